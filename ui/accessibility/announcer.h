#pragma once

// The announcer: a widget that tells a screen reader a sentence without
// moving the focus or changing what the window shows. Assistive technology
// sees it as a notification and reads it as it appears.
// Qt 6.4 has no announcement event of its own; Qt 6.8's
// QAccessibleAnnouncementEvent can take its place once the program requires it.

#include <QtWidgets/QWidget>

namespace vantorel::ui {

class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);
    void announce(const QString& text);
};

}  // namespace vantorel::ui
