/*
 * Greys out a main window's contents, menu bar and one action while a modal dialog blocks it, then
 * enables them and restores the focus.
 */
#include "ui/windows/blocked_look.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenuBar>

namespace vantorel::ui {

namespace {

class BlockedLook : public QObject {
public:
    BlockedLook(QMainWindow& window, QAction& menuItem) : QObject(&window), window_(window), menuItem_(menuItem) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ &&
            (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked)) {
            show(event->type() == QEvent::WindowBlocked);
        }
        return false;
    }

private:
    void show(bool blocked) {
        if (blocked) {
            // Read before the disabling below, which takes the focus from a widget inside the
            // central widget.
            focusBefore_ = window_.focusWidget();
        }
        window_.centralWidget()->setEnabled(!blocked);
        window_.menuBar()->setEnabled(!blocked);
        menuItem_.setEnabled(!blocked);
        // Comes after the enabling, as a disabled widget can't take focus; the pointer is null if
        // the widget died meanwhile.
        if (!blocked && focusBefore_) {
            focusBefore_->setFocus(Qt::OtherFocusReason);
        }
    }

    QMainWindow& window_;
    QAction& menuItem_;
    QPointer<QWidget> focusBefore_;
};

}  // namespace

void showWhenBlocked(QMainWindow& window, QAction& menuItem) {
    // The window owns the filter as its QObject parent and deletes it.
    new BlockedLook(window, menuItem);
}

}  // namespace vantorel::ui
