#pragma once

// The thin layer between the windows and Qt Widgets: places and sizes in
// twips, the design's font, and one small class or builder per kind of
// element, so that a window's constructor reads like its table of elements.

#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>

#include "ui/colours.h"

class QComboBox;
class QPushButton;

namespace vantorel::ui {

// The design is drawn at 15 twips per pixel (96 dpi). Qt scales these
// device-independent pixels on high-density screens.
constexpr int kTwipsPerPixel = 15;
constexpr int twipsToPixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

struct Twips {
    int left, top, width, height;
    QRect toPixels() const;
};

// Names the widget and puts it at its place in its container; places are
// measured from the inside of a bordered container, as the design draws them.
void placeWidget(QWidget& widget, const QString& name, Twips place);


// "ＭＳ Ｐゴシック" at the given size. Linux seldom has that face; then the
// font names the first of the proportional Japanese Gothic faces that Debian
// ships that is installed, and these stay registered as its substitutes.
QFont designFont(qreal points);

// Makes `font` the application's font until the end of the scope, and then
// gives back the one before. A line edit lays its empty text out in the
// application's font as it is made, whatever font it is given afterwards:
// made in the design's font, the fields load no font file the window never
// shows. Tooltips and menus, made later, keep the desktop's font.
class ScopedApplicationFont {
public:
    explicit ScopedApplicationFont(const QFont& font);
    ~ScopedApplicationFont();
    ScopedApplicationFont(const ScopedApplicationFont&) = delete;
    ScopedApplicationFont& operator=(const ScopedApplicationFont&) = delete;

private:
    QFont before_;
};

// Gives the widget the font unless it has it already from its container. A
// change of font costs some controls real work: a line edit lays its text out
// again and a drop-down list builds its list at once, not when first opened.
void takeFont(QWidget& widget, const QFont& font);

// The size of the toolkit's default interface font, in the design's face:
// the texts that use it must fit their boxes whatever the desktop's font is.
constexpr qreal kInterfacePoints = 9;

// Loads Qt's own Japanese texts (context menus, window decorations), so that
// everything drawn for the program is Japanese whatever the locale. False
// when the translations are not installed.
bool installQtJapaneseTexts();

// One of the program's pictures (icon, banner, version-banner, hand), sharp at
// the screen's pixel density.
QImage artwork(const QString& name);
// The picture at density 1 or 2; null for a name there is no picture of.
QImage artworkAt(const QString& name, int density);
// The program's icon at every size a desktop asks for, 16 to 256 pixels.
QIcon programIcon();
// Hands the window's icon, at every size, to the desktop: on X11 straight
// into the window's icon property, a strip at a time, leaving Qt's own icon
// of the window unset; elsewhere as Qt's window icon.
void giveWindowIcon(QWidget& window);
// The pointing hand over a link, hot spot at the fingertip.
QCursor handCursor();

enum class Border { None, Single };

// A coloured panel, with an optional picture drawn unscaled from its top-left
// corner and clipped to the panel.
class Panel : public QFrame {
    Q_OBJECT
public:
    Panel(QWidget* parent, const QString& name, Twips place, const QColor& background, Border border);
    void setPicture(const QImage& picture);
    // Makes the panel a named group for screen readers, so that the fields
    // inside it are read with the group's caption.
    void setGroupCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

// A borderless frame that reports the mouse moving over it.
class Frame : public QFrame {
    Q_OBJECT
public:
    Frame(QWidget* parent, const QString& name, Twips place, const QColor& background);

signals:
    void mouseMoved();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

struct LabelStyle {
    QColor background;
    QColor text;
    qreal points = 0;
    Border border = Border::None;
    Qt::Alignment alignment = Qt::AlignLeft;
};

// A label that reports clicks and the mouse moving over it.
class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, const QString& name, Twips place, const QString& caption, const LabelStyle& style);
    void setTextColour(const QColor& colour);
    // Lets the mouse select the text and offers "コピー" on the context menu,
    // without the label taking the keyboard focus.
    void makeCopyable();
    QString selection() const;
    // Makes the label a link to assistive technology, which can click it.
    void makeLink();

signals:
    void clicked();
    void mouseMoved();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Qt's own selectable labels keep a text document that grows with every
    // repaint of a changed text (Qt 6.4); a one-line result needs far less.
    qreal textLeft() const;
    int characterAt(qreal x) const;
    bool copyable_ = false;
    QString selectedIn_;  // the text the selection was made in; a new text drops it
    int anchor_ = 0;
    int end_ = 0;
};

// A rectangle outline.
class Shape : public QWidget {
    Q_OBJECT
public:
    Shape(QWidget* parent, const QString& name, Twips place, const QColor& outline);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor outline_;
};

// A horizontal or vertical line from one point to another, in the parent's twips.
class Line : public QWidget {
    Q_OBJECT
public:
    Line(QWidget* parent, const QString& name, QPoint fromTwips, QPoint toTwips, QPalette::ColorRole role);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPalette::ColorRole role_;
};

// Tells a screen reader `text` without moving the focus or changing what the
// window shows: a notification that assistive technology reads as it appears
// (Qt 6.4 has no announcement event of its own).
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);
    void announce(const QString& text);
};

// The program's style: the desktop's, with what keyboard users need on top
// of it: a focus ring on buttons that reads at 3:1 or better on the button's
// face, and a lone Alt that moves into the menu bar. Set before the first
// window is built.
void installApplicationStyle();

// Lays the window out and makes its native window and its backing store,
// with the store's memory mapped in at once: otherwise the first paint takes
// a page fault for every 4 KiB it fills. Call just before show().
void prepareFirstPaint(QWidget& window);

QPushButton* makeButton(QWidget* parent, const QString& name, Twips place, const QString& caption, qreal points);
// A drop-down list that offers only its entries.
QComboBox* makeChoiceList(QWidget* parent, const QString& name, Twips place, const QStringList& entries, qreal points);

}  // namespace vantorel::ui
