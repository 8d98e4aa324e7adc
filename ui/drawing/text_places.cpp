/*
 * Maps a character offset to its pixel box, and a point back to an offset by testing each box in
 * turn.
 */
#include "ui/drawing/text_places.h"

#include <QtGui/QFontMetricsF>

namespace vantorel::ui {

QRect characterBox(const DrawnLine& line, int offset) {
    if (offset < 0 || offset >= line.text.size()) {
        return {};
    }
    const QFontMetricsF metrics(line.font);
    // Both edges measure whole prefixes, so neighbouring boxes share a rounded edge without
    // overlapping: edges 10.4 and 17.6 cover pixels 10 to 17.
    const qreal left = line.left + metrics.horizontalAdvance(line.text.left(offset));
    const qreal right = line.left + metrics.horizontalAdvance(line.text.left(offset + 1));
    return QRect(QPoint(qRound(left), line.top), QPoint(qRound(right) - 1, line.top + line.height - 1));
}

int characterAt(const DrawnLine& line, const QPoint& point) {
    for (int i = 0; i < line.text.size(); ++i) {
        if (characterBox(line, i).contains(point)) {
            return i;
        }
    }
    return -1;
}

}  // namespace vantorel::ui
