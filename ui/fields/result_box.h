#pragma once

// A value or unit box of the main window: a label whose text the mouse can
// select and the context menu can copy, without the box taking the keyboard
// focus.

#include "ui/drawing/text_places.h"
#include "ui/elements/label.h"

namespace vantorel::ui {

class ResultBox : public Label {
    Q_OBJECT
public:
    ResultBox(QWidget* parent, const QString& name, Twips place, const LabelStyle& style);
    // Shows `text` whole: in a smaller size of the same face when it would
    // not fit at the design's size. Any selection ends.
    void setResult(const QString& text);
    // Whether the text answers the inputs on screen: a result kept from
    // other inputs is drawn in grey, still readable, and says so to
    // assistive technology.
    void setCurrent(bool current);
    // The unit beside the value ("ドル", "円"), for assistive technology.
    void setUnit(const QString& unit) { unit_ = unit; }
    const QString& unit() const { return unit_; }
    // The selected part of the text; empty when nothing is selected.
    QString selection() const;
    void clearSelection();
    // The text as drawn, in the box's coordinates, for assistive technology.
    DrawnLine drawnLine() const;

signals:
    // The mouse has selected part of the text (which the desktop's primary selection now holds, where it has one).
    void selected();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The selection is kept here rather than by QLabel's own selectable text:
    // in Qt 6.4 that keeps a text document that grows with every repaint of a
    // changed text (6.5 MB in 9,000 repaints). Qt 6.8.2's no longer grows
    // (checked 2027-01-04); one way of selecting serves both until Qt 6.4 goes.
    int textIndent() const;
    qreal textLeft() const;
    int caretAt(qreal x) const;
    void offerSelection();
    qreal designPoints_;
    QString unit_;
    QString selectedIn_;  // the text the selection was made in; a new text drops it
    int anchor_ = 0;
    int end_ = 0;
};

}  // namespace vantorel::ui
