#pragma once

// Where the characters of one drawn line of text stand, for assistive
// technology, which reads by character: the entry fields, the result boxes
// and the currency list's entry all answer from here.

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QFont>

namespace vantorel::ui {

struct DrawnLine {
    QString text;
    QFont font;
    qreal left = 0;  // where the first character starts
    int top = 0;     // the rows the line takes
    int height = 0;
};

// Character `offset`'s box; null past the text.
QRect characterBox(const DrawnLine& line, int offset);

// The character whose box holds `point`, or -1.
int characterAt(const DrawnLine& line, const QPoint& point);

}  // namespace vantorel::ui
