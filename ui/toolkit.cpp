#include "ui/toolkit.h"

#include <QtGui/QClipboard>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

namespace vantorel::ui {

QRect Twips::toPixels() const {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

namespace {

const QString kDesignFace = QStringLiteral("ＭＳ Ｐゴシック");

void registerFontSubstitutes() {
    // Proportional Gothic faces first, as the design's face is proportional.
    const QStringList gothic{QStringLiteral("IPAPGothic"), QStringLiteral("IPAexGothic"),
                             QStringLiteral("VL PGothic"), QStringLiteral("Noto Sans CJK JP"),
                             QStringLiteral("IPAGothic"), QStringLiteral("TakaoPGothic")};
    QFont::insertSubstitutions(kDesignFace, gothic);
    QFont::insertSubstitutions(QStringLiteral("MS PGothic"), gothic);
}

void applyBorder(QFrame& frame, Border border) {
    if (border == Border::Single) {
        frame.setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    } else {
        frame.setFrameStyle(QFrame::NoFrame);
    }
}

void fill(QWidget& widget, const QColor& background) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, background);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

// Places are measured from the inside of a bordered container, as the design draws them.
void placeInPixels(QWidget& widget, const QString& name, QRect pixels) {
    widget.setObjectName(name);
    QPoint inside;
    if (const auto* container = qobject_cast<const QFrame*>(widget.parentWidget())) {
        inside = container->contentsRect().topLeft();
    }
    widget.setGeometry(pixels.translated(inside));
}

void place(QWidget& widget, const QString& name, Twips where) {
    placeInPixels(widget, name, where.toPixels());
}

}  // namespace

QFont designFont(qreal points) {
    static const bool registered = (registerFontSubstitutes(), true);
    Q_UNUSED(registered);
    QFont font(kDesignFace);
    font.setPointSizeF(points);
    return font;
}

QPixmap artwork(const QString& name) {
    const bool dense = qApp != nullptr && qApp->devicePixelRatio() > 1.0;
    QPixmap picture(QStringLiteral(":/vantorel/%1%2.png").arg(name, dense ? QStringLiteral("@2x") : QString()));
    if (dense) {
        picture.setDevicePixelRatio(2.0);
    }
    return picture;
}

QCursor handCursor() {
    const QPixmap hand = artwork(QStringLiteral("hand"));
    QPointF fingertip(13, 9);
    // Qt 6.4's X11 backend gives the server the image in device pixels and the
    // hot spot as it stands, so there the hot spot must be in device pixels too.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        fingertip *= hand.devicePixelRatio();
    }
    return QCursor(hand, qRound(fingertip.x()), qRound(fingertip.y()));
}

// Panel

Panel::Panel(QWidget* parent, const QString& name, Twips where, const QColor& background, Border border)
    : QFrame(parent) {
    place(*this, name, where);
    fill(*this, background);
    applyBorder(*this, border);
}

void Panel::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void Panel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (!picture_.isNull()) {
        QPainter painter(this);
        painter.setClipRect(contentsRect());
        painter.drawPixmap(contentsRect().topLeft(), picture_);
    }
}

// Frame

Frame::Frame(QWidget* parent, const QString& name, Twips where, const QColor& background) : QFrame(parent) {
    place(*this, name, where);
    fill(*this, background);
    setFrameStyle(QFrame::NoFrame);
    setMouseTracking(true);
}

void Frame::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved();
    event->accept();
}

// Label

Label::Label(QWidget* parent, const QString& name, Twips where, const QString& caption, const LabelStyle& style)
    : QLabel(caption, parent) {
    place(*this, name, where);
    fill(*this, style.background);
    if (style.text.isValid()) {
        setTextColour(style.text);
    }
    if (style.points > 0) {
        setFont(designFont(style.points));
    }
    applyBorder(*this, style.border);
    setAlignment(style.alignment | Qt::AlignVCenter);
    setTextFormat(Qt::PlainText);
    setMouseTracking(true);
}

void Label::setTextColour(const QColor& colour) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
}

void Label::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved();
    // Taken here, so that the frame around the label does not hear it too.
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    event->accept();
}

// EntryField

EntryField::EntryField(QWidget* parent, const QString& name, Twips where, int typingLimit, qreal points)
    : QLineEdit(parent), typingLimit_(typingLimit) {
    place(*this, name, where);
    setFont(designFont(points));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextMargins(0, 0, 0, 0);
    // Digit keys must arrive as plain digits, not as a composing input method's text.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // A drop would be one more way around the limit; the fields take none.
    setAcceptDrops(false);
    connect(this, &QLineEdit::textChanged, this, &EntryField::onTextChanged);
}

QString EntryField::acceptTyped(const QString& typed) const {
    QString accepted;
    for (const QChar c : typed) {
        const char16_t code = keyPressHandler_ ? keyPressHandler_(c.unicode()) : c.unicode();
        if (code != 0) {
            accepted.append(QChar(code));
        }
    }
    return accepted;
}

bool EntryField::fits(qsizetype insertedLength) const {
    return text().size() - selectedText().size() + insertedLength <= typingLimit_;
}

void EntryField::keyPressEvent(QKeyEvent* event) {
    emit keyDown(event->key());
    const QString typed = event->text();
    if (typed.isEmpty()) {
        // Keys without a character: caret movement, Delete, Shift+Insert...
        if (event->matches(QKeySequence::Paste)) {
            pasteFrom(QClipboard::Clipboard);
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString accepted = acceptTyped(typed);
    event->accept();
    if (accepted.isEmpty()) {
        return;
    }
    if (accepted == QStringLiteral("\b")) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (!fits(accepted.size())) {
        return;
    }
    if (accepted == typed) {
        QLineEdit::keyPressEvent(event);
    } else {
        insert(accepted);
    }
}

void EntryField::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    QString accepted = acceptTyped(commit);
    accepted.remove(QChar(u'\b'));
    if (!fits(accepted.size())) {
        accepted.clear();
    }
    if (accepted == commit) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(accepted, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

void EntryField::pasteFrom(QClipboard::Mode mode) {
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (pasted.isEmpty()) {
        return;
    }
    // Measured before inserting anything, so a huge paste costs no layout.
    if (!fits(pasted.size())) {
        emit changeRefused();
        return;
    }
    insert(pasted);
}

void EntryField::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void EntryField::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
    }
    menu->popup(event->globalPos());
}

void EntryField::refuseChange() {
    setText(textBeforeChange_);
    emit changeRefused();
}

void EntryField::onTextChanged() {
    // The handler's own write raises one nested change, which finds the text
    // settled; anything deeper would be a loop, and stops here.
    constexpr int kMaxDepth = 2;
    if (changeDepth_ == 0) {
        textBeforeChange_ = acceptedText_;
    }
    if (changeDepth_ >= kMaxDepth) {
        return;
    }
    ++changeDepth_;
    if (text().size() > typingLimit_) {
        refuseChange();
    } else {
        emit changed();
    }
    --changeDepth_;
    if (changeDepth_ == 0) {
        acceptedText_ = text();
    }
}

// Shape and Line

Shape::Shape(QWidget* parent, const QString& name, Twips where, const QColor& outline)
    : QWidget(parent), outline_(outline) {
    place(*this, name, where);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(outline_);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

Line::Line(QWidget* parent, const QString& name, QPoint fromTwips, QPoint toTwips, QPalette::ColorRole role)
    : QWidget(parent), role_(role) {
    const QPoint from(twipsToPixels(fromTwips.x()), twipsToPixels(fromTwips.y()));
    const QPoint to(twipsToPixels(toTwips.x()), twipsToPixels(toTwips.y()));
    const QRect bounds = QRect(from, to).normalized();
    placeInPixels(*this, name, bounds);
    from_ = from - bounds.topLeft();
    to_ = to - bounds.topLeft();
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(role_));
    painter.drawLine(from_, to_);
}

QPushButton* makeButton(QWidget* parent, const QString& name, Twips where, const QString& caption, qreal points) {
    auto* button = new QPushButton(caption, parent);
    place(*button, name, where);
    if (points > 0) {
        button->setFont(designFont(points));
    }
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QComboBox* makeChoiceList(QWidget* parent, const QString& name, Twips where, const QStringList& entries, qreal points) {
    auto* list = new QComboBox(parent);
    place(*list, name, where);
    list->setEditable(false);
    list->setFont(designFont(points));
    list->addItems(entries);
    list->setMaxVisibleItems(static_cast<int>(entries.size()));
    return list;
}

}  // namespace vantorel::ui
