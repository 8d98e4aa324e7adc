#pragma once

// The thin layer between the windows and Qt Widgets: places and sizes in
// twips, the design's font, and one small class or builder per kind of
// element, so that a window's constructor reads like its table of elements.

#include <QtGui/QClipboard>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <functional>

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

// The design's colours.
namespace colour {
inline const QColor kGrey{0xC0, 0xC0, 0xC0};
inline const QColor kNavy{0x00, 0x00, 0x80};
inline const QColor kOlive{0x80, 0x80, 0x00};
inline const QColor kPink{0xFF, 0x80, 0x80};
inline const QColor kBlue{0x80, 0x80, 0xFF};
inline const QColor kCream{0xFF, 0xFF, 0xC0};
inline const QColor kRed{0xFF, 0x00, 0x00};
inline const QColor kLinkBlue{0x00, 0x00, 0xFF};
inline const QColor kBlack{0x00, 0x00, 0x00};
inline const QColor kWhite{0xFF, 0xFF, 0xFF};
}  // namespace colour

// "ＭＳ Ｐゴシック" at the given size. Linux has no such face; the first use
// registers proportional Japanese Gothic faces that Debian ships as its
// substitutes.
QFont designFont(qreal points);

// One of the program's pictures (icon, banner, version-banner, hand), sharp at
// the screen's pixel density.
QPixmap artwork(const QString& name);
// The pointing hand over a link, hot spot at the fingertip.
QCursor handCursor();

enum class Border { None, Single };

// A coloured panel, with an optional picture drawn unscaled from its top-left
// corner and clipped to the panel.
class Panel : public QFrame {
    Q_OBJECT
public:
    Panel(QWidget* parent, const QString& name, Twips place, const QColor& background, Border border);
    void setPicture(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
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
    QColor text;      // invalid: the default text colour
    qreal points = 0;  // 0: the toolkit's default interface font
    Border border = Border::None;
    Qt::Alignment alignment = Qt::AlignLeft;
};

// A label that reports clicks and the mouse moving over it.
class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, const QString& name, Twips place, const QString& caption, const LabelStyle& style);
    void setTextColour(const QColor& colour);

signals:
    void clicked();
    void mouseMoved();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A one-line text field with the three events the windows handle:
//   keyDown     every key, before anything else happens to it;
//   key press   each typed character before insertion, through a handler that
//               returns the character to insert or 0 to discard it;
//   changed     after every change of the text, the program's own included.
// Typing is bounded by the typing limit. A paste or a change that would leave
// the text longer than the limit is refused whole (changeRefused) instead of
// being cut into a different text; the input method is off, and anything it
// still commits passes the key press handler like typing.
class EntryField : public QLineEdit {
    Q_OBJECT
public:
    using KeyPressHandler = std::function<char16_t(char16_t)>;

    EntryField(QWidget* parent, const QString& name, Twips place, int typingLimit, qreal points);

    int typingLimit() const { return typingLimit_; }
    void setKeyPressHandler(KeyPressHandler handler) { keyPressHandler_ = std::move(handler); }
    // Puts back the text from before the change being handled, and reports it.
    void refuseChange();

signals:
    void keyDown(int key);
    void changed();
    void changeRefused();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QString acceptTyped(const QString& typed) const;
    bool fits(qsizetype insertedLength) const;
    void pasteFrom(QClipboard::Mode mode);
    void onTextChanged();

    int typingLimit_;
    KeyPressHandler keyPressHandler_;
    QString acceptedText_;      // the text after the last change was handled
    QString textBeforeChange_;  // acceptedText_ when the change being handled began
    int changeDepth_ = 0;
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

// A straight line from one point to another, in the parent's twips.
class Line : public QWidget {
    Q_OBJECT
public:
    Line(QWidget* parent, const QString& name, QPoint fromTwips, QPoint toTwips, QPalette::ColorRole role);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_, to_;  // in this widget's pixels
    QPalette::ColorRole role_;
};

QPushButton* makeButton(QWidget* parent, const QString& name, Twips place, const QString& caption, qreal points);
// A drop-down list that offers only its entries.
QComboBox* makeChoiceList(QWidget* parent, const QString& name, Twips place, const QStringList& entries, qreal points);

}  // namespace vantorel::ui
