#include "ui/toolkit.h"

#include <sys/mman.h>

#include <algorithm>

#include <QtCore/QLibraryInfo>
#include <QtCore/QTranslator>
#include <QtGui/QBackingStore>
#include <QtGui/QClipboard>
#include <QtGui/QCursor>
#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>
#include <QtGui/QIconEngine>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QAccessibleWidget>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLayout>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

#include "ui/embedded_artwork.h"
#include "ui/program_icon.h"

namespace vantorel::ui {

QRect Twips::toPixels() const {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

namespace {

const QString kDesignFace = QStringLiteral("ＭＳ Ｐゴシック");

// The design's face if the system has it, else the first of its substitutes
// that it has: asked for a face it lacks, Qt has fontconfig sort every font
// for a stand-in for each script in the text, before it reaches the
// substitutes, which costs milliseconds at start-up.
QString installedDesignFace() {
    // Proportional Gothic faces first, as the design's face is proportional.
    const QStringList gothic{QStringLiteral("IPAPGothic"), QStringLiteral("IPAexGothic"),
                             QStringLiteral("VL PGothic"), QStringLiteral("Noto Sans CJK JP"),
                             QStringLiteral("IPAGothic"), QStringLiteral("TakaoPGothic")};
    QFont::insertSubstitutions(kDesignFace, gothic);
    QFont::insertSubstitutions(QStringLiteral("MS PGothic"), gothic);
    for (const QString& face : QStringList{kDesignFace, QStringLiteral("MS PGothic")} + gothic) {
        if (QFontDatabase::hasFamily(face)) {
            return face;
        }
    }
    return kDesignFace;  // left to Qt's own stand-ins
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

void placeInPixels(QWidget& widget, const QString& name, QRect pixels) {
    widget.setObjectName(name);
    QPoint inside;
    if (const auto* container = qobject_cast<const QFrame*>(widget.parentWidget())) {
        inside = container->contentsRect().topLeft();
    }
    widget.setGeometry(pixels.translated(inside));
}

}  // namespace

void placeWidget(QWidget& widget, const QString& name, Twips where) {
    placeInPixels(widget, name, where.toPixels());
}

ScopedApplicationFont::ScopedApplicationFont(const QFont& font) : before_(QApplication::font()) {
    QApplication::setFont(font);
}

ScopedApplicationFont::~ScopedApplicationFont() {
    QApplication::setFont(before_);
}

void takeFont(QWidget& widget, const QFont& font) {
    if (widget.font() != font) {
        widget.setFont(font);
    }
}

QFont designFont(qreal points) {
    static const QString face = installedDesignFace();
    QFont font(face);
    font.setPointSizeF(points);
    return font;
}

bool installQtJapaneseTexts() {
    auto* translator = new QTranslator(qApp);
    if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

namespace {

// The program's icon at any size, drawn when asked for and kept nowhere: the
// desktop takes it once, at each of these sizes.
class DrawnIcon : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->drawImage(rect, drawProgramIcon(std::min(rect.width(), rect.height())));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        QImage image = drawProgramIcon(std::min(size.width(), size.height()));
        // Opaque, so its premultiplied pixels are its plain ones: the form the
        // X11 icon property is sent in, taken without a further copy.
        image.reinterpretAsFormat(QImage::Format_ARGB32);
        return QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        // Largest first: the X11 icon property is gathered size after size
        // into one array, which then grows in place instead of moving.
        QList<QSize> sizes;
        for (int pixels : kProgramIconSizes) {
            sizes.append(QSize(pixels, pixels));
        }
        return sizes;
    }
    QIconEngine* clone() const override { return new DrawnIcon; }
    QString key() const override { return QStringLiteral("vantorel-drawn"); }
};

}  // namespace

QImage artworkAt(const QString& name, int density) {
    QImage picture;
    if (name == QLatin1String("icon")) {
        picture = drawProgramIcon(32 * density);
    } else {
        for (const EmbeddedPicture& embedded : embeddedPictures()) {
            if (embedded.density == density && name == QLatin1String(embedded.name)) {
                // The pixels stay where the program carries them; nothing is copied.
                picture = QImage(reinterpret_cast<const uchar*>(embedded.pixels), embedded.width, embedded.height,
                                 QImage::Format_ARGB32_Premultiplied);
                break;
            }
        }
    }
    picture.setDevicePixelRatio(density);
    return picture;
}

QImage artwork(const QString& name) {
    const bool dense = qApp != nullptr && qApp->devicePixelRatio() > 1.0;
    return artworkAt(name, dense ? 2 : 1);
}

QIcon programIcon() {
    return QIcon(new DrawnIcon);
}

QCursor handCursor() {
    const QPixmap hand = QPixmap::fromImage(artwork(QStringLiteral("hand")));
    QPointF fingertip(13, 9);
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // Qt 6.4's X11 backend hands the server the image in device pixels but the
    // hot spot unscaled, which puts the hot spot off the fingertip on a
    // high-density screen; there the hot spot must be in device pixels too.
    // Seen with 6.4, the version Debian 12 ships; re-check when raising this bound.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        fingertip *= hand.devicePixelRatio();
    }
#endif
    return QCursor(hand, qRound(fingertip.x()), qRound(fingertip.y()));
}

// Panel

Panel::Panel(QWidget* parent, const QString& name, Twips where, const QColor& background, Border border)
    : QFrame(parent) {
    placeWidget(*this, name, where);
    fill(*this, background);
    applyBorder(*this, border);
}

void Panel::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void Panel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (!picture_.isNull()) {
        QPainter painter(this);
        painter.setClipRect(contentsRect());
        painter.drawImage(contentsRect().topLeft(), picture_);
    }
}

namespace {

// A label that opens something when clicked is a link, with a "click" action,
// to assistive technology.
class LinkAccessibility : public QAccessibleWidget {
public:
    explicit LinkAccessibility(QWidget* label) : QAccessibleWidget(label, QAccessible::Link) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<QLabel*>(widget())->text() : QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction()) {
            emit static_cast<Label*>(widget())->clicked();
        }
    }
};

QAccessibleInterface* accessibilityOf(const QString& className, QObject* object) {
    auto* widget = static_cast<QWidget*>(object);
    // A panel with a group caption is a grouping to assistive technology, not
    // a frame: Orca reads a frame as a window of its own.
    if (className == QLatin1String("vantorel::ui::Panel")) {
        const bool group = !widget->accessibleName().isEmpty();
        return new QAccessibleWidget(widget, group ? QAccessible::Grouping : QAccessible::Pane);
    }
    if (className == QLatin1String("vantorel::ui::Label") && widget->property("link").toBool()) {
        return new LinkAccessibility(widget);
    }
    if (className == QLatin1String("vantorel::ui::Announcer")) {
        return new QAccessibleWidget(widget, QAccessible::Notification);
    }
    return nullptr;
}

void installAccessibility() {
    static const bool installed = (QAccessible::installFactory(accessibilityOf), true);
    Q_UNUSED(installed);
}

// Drops what assistive technology was told of the widget so far, so that the
// next question makes a new interface with the widget's new role.
void renewAccessibility(QWidget& widget) {
    installAccessibility();
    if (QAccessibleInterface* cached = QAccessible::queryAccessibleInterface(&widget)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
    }
}

}  // namespace

void Panel::setGroupCaption(const QString& caption) {
    setAccessibleName(caption);
    renewAccessibility(*this);
}

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    installAccessibility();
    setObjectName(QStringLiteral("announcer"));
    // One transparent pixel that draws nothing and takes no input.
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Announcer::announce(const QString& text) {
    // Only for a listening screen reader: each showing also costs Qt 6.4 a
    // little memory that it keeps.
    if (!QAccessible::isActive()) {
        return;
    }
    // Orca reads a notification when it starts showing; a new one each time.
    hide();
    setAccessibleName(text);
    show();
}

// Frame

Frame::Frame(QWidget* parent, const QString& name, Twips where, const QColor& background) : QFrame(parent) {
    placeWidget(*this, name, where);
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
    placeWidget(*this, name, where);
    fill(*this, style.background);
    setTextColour(style.text);
    if (style.points > 0) {
        takeFont(*this, designFont(style.points));
    }
    applyBorder(*this, style.border);
    setAlignment(style.alignment | Qt::AlignVCenter);
    setTextFormat(Qt::PlainText);
    setMouseTracking(true);
}

void Label::makeLink() {
    setProperty("link", true);
    renewAccessibility(*this);
}

void Label::setTextColour(const QColor& colour) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
}

void Label::makeCopyable() {
    copyable_ = true;
    setCursor(Qt::IBeamCursor);
    setFocusPolicy(Qt::NoFocus);  // selectable, but out of the keyboard's way
}

QString Label::selection() const {
    if (selectedIn_ != text() || anchor_ == end_) {
        return {};
    }
    return text().mid(std::min(anchor_, end_), std::abs(end_ - anchor_));
}

qreal Label::textLeft() const {
    const QRect inside = contentsRect();
    const qreal width = fontMetrics().horizontalAdvance(text());
    return alignment() & Qt::AlignRight ? inside.right() + 1 - width : inside.left();
}

int Label::characterAt(qreal x) const {
    const QFontMetricsF metrics(font());
    const qreal left = textLeft();
    const QString shown = text();
    for (int i = 0; i < shown.size(); ++i) {
        const qreal middle = left + (metrics.horizontalAdvance(shown.left(i)) + metrics.horizontalAdvance(shown.left(i + 1))) / 2;
        if (x < middle) {
            return i;
        }
    }
    return static_cast<int>(shown.size());
}

void Label::mousePressEvent(QMouseEvent* event) {
    if (copyable_ && event->button() == Qt::LeftButton) {
        selectedIn_ = text();
        anchor_ = end_ = characterAt(event->position().x());
        update();
    }
    QLabel::mousePressEvent(event);
}

void Label::mouseMoveEvent(QMouseEvent* event) {
    if (copyable_ && (event->buttons() & Qt::LeftButton) && selectedIn_ == text()) {
        end_ = characterAt(event->position().x());
        update();
    }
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

void Label::mouseDoubleClickEvent(QMouseEvent* event) {
    if (copyable_) {
        selectedIn_ = text();
        anchor_ = 0;
        end_ = static_cast<int>(text().size());
        update();
    }
    event->accept();
}

void Label::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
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

void Label::contextMenuEvent(QContextMenuEvent* event) {
    if (!copyable_) {
        QLabel::contextMenuEvent(event);
        return;
    }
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
    menu->popup(event->globalPos());
    event->accept();
}

// Shape and Line

Shape::Shape(QWidget* parent, const QString& name, Twips where, const QColor& outline)
    : QWidget(parent), outline_(outline) {
    placeWidget(*this, name, where);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Lines are filled as rectangles one pixel thick, never stroked with a pen:
// at a fractional scale a stroke can round to just outside the widget's clip
// and vanish, while a filled pixel-wide band always covers at least one
// device pixel, and lands where the widget's own area does.
void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), outline_);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), outline_);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), outline_);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), outline_);
}

Line::Line(QWidget* parent, const QString& name, QPoint fromTwips, QPoint toTwips, QPalette::ColorRole role)
    : QWidget(parent), role_(role) {
    const QPoint from(twipsToPixels(fromTwips.x()), twipsToPixels(fromTwips.y()));
    const QPoint to(twipsToPixels(toTwips.x()), twipsToPixels(toTwips.y()));
    // A horizontal or vertical line is exactly its one-pixel-thick bounds.
    placeInPixels(*this, name, QRect(from, to).normalized());
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(role_));
}

namespace {

class KeyboardStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
        // A menu bar makes the arrow for its overflow button as it is built,
        // and Qt reads that file by asking every image format plugin,
        // loading each of them. The menu bar here never overflows.
        if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
            return {};
        }
        return QProxyStyle::standardIcon(icon, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton && (option->state & State_HasFocus)) {
            // Two pixels of the button's text colour, inside its face: it reads
            // on the face as the caption does, on every scheme.
            const QRect ring = option->rect.adjusted(3, 3, -3, -3);
            painter->save();
            painter->setPen(QPen(option->palette.color(QPalette::ButtonText), 2));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(QRectF(ring).adjusted(0.5, 0.5, -0.5, -0.5));
            painter->restore();
        }
    }
};

}  // namespace

void installApplicationStyle() {
    if (dynamic_cast<KeyboardStyle*>(QApplication::style()) == nullptr) {
        QApplication::setStyle(new KeyboardStyle);
    }
}

void prepareFirstPaint(QWidget& window) {
    window.ensurePolished();
    if (QLayout* layout = window.layout()) {
        layout->activate();
    }
    window.winId();
    // The X11 store is one picture, made as it is sized; Wayland's buffers,
    // for one, come into being only as the window paints.
    QBackingStore* store = window.backingStore();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || store == nullptr) {
        return;
    }
    store->resize(window.size());
    auto* image = dynamic_cast<QImage*>(store->paintDevice());
    if (image == nullptr || image->isNull()) {
        return;
    }
    // One call maps in every page of the store, which the first paint fills
    // whole; page by page, that paint would take a fault for each 4 KiB.
    madvise(image->bits(), static_cast<size_t>(image->sizeInBytes()), MADV_POPULATE_WRITE);
}

QPushButton* makeButton(QWidget* parent, const QString& name, Twips where, const QString& caption, qreal points) {
    auto* button = new QPushButton(caption, parent);
    placeWidget(*button, name, where);
    if (points > 0) {
        takeFont(*button, designFont(points));
    }
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QComboBox* makeChoiceList(QWidget* parent, const QString& name, Twips where, const QStringList& entries, qreal points) {
    auto* list = new QComboBox(parent);
    placeWidget(*list, name, where);
    list->setEditable(false);
    takeFont(*list, designFont(points));
    list->addItems(entries);
    list->setMaxVisibleItems(static_cast<int>(entries.size()));
    return list;
}

}  // namespace vantorel::ui
