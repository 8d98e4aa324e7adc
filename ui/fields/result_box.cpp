/*
 * Shows one result as a label whose font shrinks until the text fits, and adds a mouse selection
 * of its own. The selection is two caret positions and the text they were taken in; once the
 * label's text differs from that, it counts as empty. Mouse events turn an x into a caret
 * position, releasing the button offers the chosen text, and painting draws it again over the
 * label. All of these go through textLeft, which has to agree with where QLabel draws the text.
 */
#include "ui/fields/result_box.h"

#include <algorithm>

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include "ui/fields/edit_menu.h"
#include "ui/drawing/colours.h"
#include "ui/drawing/text_places.h"
#include "ui/desktop/fonts.h"

namespace vantorel::ui {

ResultBox::ResultBox(QWidget* parent, const QString& name, Twips place, const LabelStyle& style)
    : Label(parent, name, place, QString(), style), designPoints_(style.points) {
    setCursor(Qt::IBeamCursor);
    setFocusPolicy(Qt::NoFocus);  // selectable, but out of the keyboard's way
}

void ResultBox::setResult(const QString& text) {
    // Needed even when the new text equals the old one, as selection() would then still find its
    // text unchanged and keep the highlight.
    clearSelection();
    setText(text);
    // Never cut, never elided: the longest amounts the calculation gives are
    // wider than the box at the design's size. The ink keeps clear of the
    // border on the far side too, by two pixels.
    constexpr qreal kStep = 0.25;
    constexpr qreal kClearOfBorder = 2;
    // Starts from the design's size, not the current font, so that a short result after a long one
    // is shown at full size again.
    QFont fitted = designFont(designPoints_);
    // The indent is measured anew at each size, since half an "x" shrinks with the font. The
    // larger of advance and bounding box is taken because a last glyph may reach past its advance.
    // With 120 pixels inside and an "x" of 9, the indent is 4 and the ink may be 114 wide.
    const auto fits = [&] {
        const int indent = QFontMetrics(fitted).horizontalAdvance(u'x') / 2;
        const QFontMetricsF metrics(fitted);
        const qreal ink = std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).right());
        return ink + kClearOfBorder <= contentsRect().width() - indent;
    };
    // The second condition keeps the size above zero and ends the loop for a text that fits at no
    // size.
    while (!fits() && fitted.pointSizeF() > kStep) {
        fitted.setPointSizeF(fitted.pointSizeF() - kStep);
    }
    takeFont(*this, fitted);
}

// The old result stays readable while its inputs change; the description tells a screen reader
// what the grey tells the eye.
void ResultBox::setCurrent(bool current) {
    setTextColour(current ? colour::kBlack : colour::kStaleGrey);
    setAccessibleDescription(current ? QString() : QStringLiteral("変更前の入力による計算結果"));
}

void ResultBox::clearSelection() {
    selectedIn_.clear();
    anchor_ = end_ = 0;
    update();
}

QString ResultBox::selection() const {
    // After a change of text the positions would cut out unrelated characters, so they count for
    // nothing.
    if (selectedIn_ != text() || anchor_ == end_) {
        return {};
    }
    // A drag to the left puts end_ before anchor_: in "1,234", anchor 5 and end 2 give mid(2, 3),
    // "234".
    return text().mid(std::min(anchor_, end_), std::abs(end_ - anchor_));
}

// QLabel sets the text of a framed label in from the side it is aligned to
// by half an "x".
int ResultBox::textIndent() const {
    return indent() < 0 && frameWidth() > 0 ? fontMetrics().horizontalAdvance(u'x') / 2 : indent();
}

qreal ResultBox::textLeft() const {
    const QRect inside = contentsRect();
    const qreal width = fontMetrics().horizontalAdvance(text());
    // QRect::right() is the last pixel inside, hence the + 1: with left 2, width 100, indent 4 and
    // a text 50 wide, the text starts at 102 - 4 - 50 = 48.
    return alignment() & Qt::AlignRight ? inside.right() + 1 - textIndent() - width : inside.left() + textIndent();
}

int ResultBox::caretAt(qreal x) const {
    const QFontMetricsF metrics(font());
    const qreal left = textLeft();
    const QString shown = text();
    for (int i = 0; i < shown.size(); ++i) {
        // The caret goes to the nearer side of a character. With the text at 48 and digits 8 wide,
        // the first middle is 52, so x = 51 gives 0 and x = 55 gives 1. Whole prefixes are
        // measured, so that kerning is counted.
        const qreal middle = left + (metrics.horizontalAdvance(shown.left(i)) + metrics.horizontalAdvance(shown.left(i + 1))) / 2;
        if (x < middle) {
            return i;
        }
    }
    return static_cast<int>(shown.size());
}

DrawnLine ResultBox::drawnLine() const {
    const QRect inside = contentsRect();
    return {.text = text(), .font = font(), .left = textLeft(), .top = inside.top(), .height = inside.height()};
}

void ResultBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        selectedIn_ = text();
        anchor_ = end_ = caretAt(event->position().x());
        update();
    }
    Label::mousePressEvent(event);
}

void ResultBox::mouseMoveEvent(QMouseEvent* event) {
    // A result that arrives during a drag clears selectedIn_, so the drag selects nothing more
    // until the next press.
    if ((event->buttons() & Qt::LeftButton) && selectedIn_ == text()) {
        end_ = caretAt(event->position().x());
        update();
    }
    Label::mouseMoveEvent(event);
}

void ResultBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        offerSelection();
    }
    Label::mouseReleaseEvent(event);
}

void ResultBox::mouseDoubleClickEvent(QMouseEvent* event) {
    selectedIn_ = text();
    anchor_ = 0;
    end_ = static_cast<int>(text().size());
    update();
    offerSelection();
    event->accept();
}

void ResultBox::offerSelection() {
    const QString chosen = selection();
    // A plain click selects nothing, and must not replace what the primary selection holds with an
    // empty text.
    if (chosen.isEmpty()) {
        return;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection()) {
        clipboard->setText(chosen, QClipboard::Selection);  // for a middle click elsewhere
    }
    emit selected();
}

void ResultBox::paintEvent(QPaintEvent* event) {
    // The label paints first and its painter is finished before ours begins, as a widget takes one
    // painter at a time; the band then covers the text beneath it.
    Label::paintEvent(event);
    const QString selected = selection();
    if (selected.isEmpty()) {
        return;
    }
    const QFontMetricsF metrics(font());
    const int from = std::min(anchor_, end_);
    const qreal x = textLeft() + metrics.horizontalAdvance(text().left(from));
    const QRectF band(x, contentsRect().top(), metrics.horizontalAdvance(selected), contentsRect().height());
    QPainter painter(this);
    painter.fillRect(band, palette().color(QPalette::Highlight));
    painter.setPen(palette().color(QPalette::HighlightedText));
    painter.setFont(font());
    painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, selected);
}

void ResultBox::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new EditMenu(this);
    // The selection when there is one, else the whole result.
    connect(menu->add(EditCommand::Copy, !text().isEmpty()), &QAction::triggered, this, [this] {
        // Read when Copy is chosen, not when the menu opens: popup() returns at once, and the
        // result may change while the menu is up.
        const QString selected = selection();
        QGuiApplication::clipboard()->setText(selected.isEmpty() ? text() : selected);
    });
    menu->popup(event->globalPos());
    event->accept();
}

}  // namespace vantorel::ui
