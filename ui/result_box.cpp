/*
 * Shows a text that can't be edited but can be selected with the mouse and copied from a context
 * menu. A press sets both ends of the selection, a drag moves one of them and a double click takes
 * the whole text; painting then draws the selected part again in highlight colours. The text
 * selected in is remembered, so a selection lapses by itself once the box shows something else.
 */
#include "ui/result_box.h"

#include <algorithm>

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>

namespace vantorel::ui {

ResultBox::ResultBox(QWidget* parent, const QString& name, Twips place, const LabelStyle& style)
    : Label(parent, name, place, QString(), style) {
    setCursor(Qt::IBeamCursor);
    setFocusPolicy(Qt::NoFocus);  // selectable, but out of the keyboard's way
}

QString ResultBox::selection() const {
    if (selectedIn_ != text() || anchor_ == end_) {
        return {};
    }
    // A drag to the left leaves end_ below anchor_: from 5 back to 2 gives three characters
    // starting at 2.
    return text().mid(std::min(anchor_, end_), std::abs(end_ - anchor_));
}

qreal ResultBox::textLeft() const {
    const QRect inside = contentsRect();
    const qreal width = fontMetrics().horizontalAdvance(text());
    // QRect::right() is the last pixel inside, one short of the edge, hence the + 1.
    return alignment() & Qt::AlignRight ? inside.right() + 1 - width : inside.left();
}

int ResultBox::characterAt(qreal x) const {
    const QFontMetricsF metrics(font());
    const qreal left = textLeft();
    const QString shown = text();
    for (int i = 0; i < shown.size(); ++i) {
        // The border between two positions is the middle of a character. With characters 10 wide
        // and the text at 0, x = 14 gives position 1 and x = 16 gives 2.
        const qreal middle = left + (metrics.horizontalAdvance(shown.left(i)) + metrics.horizontalAdvance(shown.left(i + 1))) / 2;
        if (x < middle) {
            return i;
        }
    }
    return static_cast<int>(shown.size());
}

void ResultBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        selectedIn_ = text();
        anchor_ = end_ = characterAt(event->position().x());
        update();
    }
    Label::mousePressEvent(event);
}

void ResultBox::mouseMoveEvent(QMouseEvent* event) {
    // If the text changed during the drag, the old anchor no longer fits it and the move is
    // ignored.
    if ((event->buttons() & Qt::LeftButton) && selectedIn_ == text()) {
        end_ = characterAt(event->position().x());
        update();
    }
    Label::mouseMoveEvent(event);
}

void ResultBox::mouseDoubleClickEvent(QMouseEvent* event) {
    selectedIn_ = text();
    anchor_ = 0;
    end_ = static_cast<int>(text().size());
    update();
    event->accept();
}

void ResultBox::paintEvent(QPaintEvent* event) {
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
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy = menu->addAction(QStringLiteral("コピー"));
    copy->setObjectName(QStringLiteral("copy"));
    copy->setEnabled(!text().isEmpty());
    // The selection when there is one, else the whole result.
    connect(copy, &QAction::triggered, this, [this] {
        const QString selected = selection();
        QGuiApplication::clipboard()->setText(selected.isEmpty() ? text() : selected);
    });
    // popup() returns at once, so the menu lives on the heap and deletes itself on closing.
    menu->popup(event->globalPos());
    event->accept();
}

}  // namespace vantorel::ui
