#pragma once

// Where a text's characters stand, as assistive technology asks by character.

#include <QtCore/QPoint>
#include <QtCore/QRect>

namespace vantorel::ui {

// The character whose box holds `point`, or -1; `boxOf(i)` is character i's box.
template <typename BoxOf>
int characterAtPoint(int count, const QPoint& point, BoxOf boxOf) {
    for (int i = 0; i < count; ++i) {
        if (boxOf(i).contains(point)) {
            return i;
        }
    }
    return -1;
}

}  // namespace vantorel::ui
