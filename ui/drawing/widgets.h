#pragma once

// The design's elements on Qt Widgets: panel, frame, label, rectangle, line,
// push button and drop-down list, each made at its place in twips, so that a
// window's constructor reads like its table of elements.

#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>

#include "ui/drawing/colours.h"
#include "ui/drawing/geometry.h"

class QPushButton;

namespace vantorel::ui {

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
    bool isGroup() const { return !accessibleName().isEmpty(); }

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
    void paintEvent(QPaintEvent* event) override;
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
    // Makes the label a link: Tab reaches it, Enter or Space clicks it, and
    // assistive technology can click it too.
    void makeLink();
    bool isLink() const { return link_; }

signals:
    void clicked();
    void mouseMoved();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool link_ = false;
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

// A drop-down list that offers only its entries, and says when a key changed
// the entry chosen while the list was closed; open, it bears the closed
// list's name. It is drawn as the entry fields are, in the desktop scheme's
// colours for text to be entered: white on a light desktop, dark on a dark one.
class ChoiceList : public QComboBox {
    Q_OBJECT
public:
    explicit ChoiceList(QWidget* parent);

    void showPopup() override;

signals:
    void chosenByKeyboard();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void takeEntryColours();
};

// A push button that is no default button unless made one.
QPushButton* makeButton(QWidget* parent, const QString& name, Twips place, const QString& caption, qreal points);
ChoiceList* makeChoiceList(QWidget* parent, const QString& name, Twips place, const QStringList& entries,
                           qreal points);

}  // namespace vantorel::ui
