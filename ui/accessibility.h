#pragma once

// What assistive technology is told beyond Qt's own answers: the program's
// widgets' roles (a captioned panel is a group, a link label is a link, an
// entry field's text keeps the field's rules), and the announcer that speaks
// without moving the focus.

#include <QtWidgets/QWidget>

#include <functional>

namespace vantorel::ui {

// Puts the program's roles in place; safe to call more than once.
void installAccessibility();

// Drops what assistive technology was told of the widget so far, so that the
// next question makes a new interface with the widget's new role.
void renewAccessibility(QWidget& widget);

// Runs `change` without telling assistive technology how it moves the caret
// or the selection in `object`; everything else it causes is told as usual.
void withoutCaretNews(QObject& object, const std::function<void()>& change);

// Tells a screen reader `text` without moving the focus or changing what the
// window shows: a notification that assistive technology reads as it appears.
// Qt 6.4 has no announcement event of its own; Qt 6.8's
// QAccessibleAnnouncementEvent can take its place once the program requires it.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);
    void announce(const QString& text);
};

}  // namespace vantorel::ui
