#include "ui/desktop/menu_bar_keys.h"

#include <QtCore/QDateTime>
#include <QtGui/QKeyEvent>
#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include "ui/desktop/platform.h"

namespace vantorel::ui {

namespace {

// On Linux, while a screen reader listens for keys, Qt's AT-SPI bridge holds
// each key press and release back and delivers a copy of it later. The menu
// bar then sees one lone Alt twice, from the window system and from the
// copy, and closes again as it opens (or opens again as it closes), as often
// as not. The copy's shortcut check is what arms the menu bar a second time:
// it is dropped. A copy carries no time stamp, as every key from the window
// system does. Seen with Qt 6.4 and Orca 43. Qt 6.8.2's bridge still copies
// keys so (checked 2027-01-04); Orca 48 no longer listens for them that way,
// and with it Alt, Escape, Alt are each taken once either way.
class SecondAltFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        return key->timestamp() == 0 && key->key() == Qt::Key_Alt;
    }
};

}  // namespace

void keepLoneAltToOnePress() {
    // Only the AT-SPI bridge (X11, Wayland) sends copies.
    if (!onX11() && !onWayland()) {
        return;
    }
    // The copies reach the application before any window.
    qApp->installEventFilter(new SecondAltFilter(qApp));
}

void installMenuBarKeys(QWidget& window) {
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_F10), &window), &QShortcut::activated, &window,
                     [&window] { openMenuBarFromKeyboard(window); });
}

void sendLoneAlt(QWidget& target) {
    // Qt makes the press's shortcut check with the press's time stamp, which
    // tells it from a copy. The menu bar takes the release wherever it goes.
    const auto now = static_cast<ulong>(QDateTime::currentMSecsSinceEpoch());
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    press.setTimestamp(now);
    QApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    release.setTimestamp(now);
    QWidget* focus = QApplication::focusWidget();
    QApplication::sendEvent(focus != nullptr ? focus : &target, &release);
}

void openMenuBarFromKeyboard(QWidget& window) {
    sendLoneAlt(window);
}

}  // namespace vantorel::ui
