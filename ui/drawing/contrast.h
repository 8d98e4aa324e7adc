/*
 * Reduces each colour to a luminance from 0 to 1, ignoring alpha, and compares two of them.
 */
#pragma once

// WCAG 2 contrast between two colours, from 1:1 to 21:1.

#include <QtGui/QColor>

#include <algorithm>
#include <cmath>

namespace vantorel::ui {

inline double luminance(QColor c) {
    const auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

inline double contrast(QColor a, QColor b) {
    const double la = luminance(a), lb = luminance(b);
    // Lighter over darker, so the argument order is irrelevant: white and black give 1.05 / 0.05 =
    // 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace vantorel::ui
