#include "ui/desktop/never_minimized.h"

#include <QtCore/QEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

#include "ui/desktop/platform.h"

namespace vantorel::ui {

namespace {

// On X11 the window manager minimizes and says so; the window is then shown
// normal again, which the manager honours. Elsewhere (Wayland) there is no
// request that undoes a minimize, and Qt 6.4 tells the widget nothing of it
// (only the window's own state changes, and the next configure says "normal"
// while the compositor keeps the window hidden): so the window's state is
// watched, and the window shown afresh, as a new window over the one below.
class NeverMinimized : public QObject {
public:
    explicit NeverMinimized(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (onX11() && event->type() == QEvent::WindowStateChange && window_.isMinimized()) {
            QMetaObject::invokeMethod(this, [this] { window_.showNormal(); window_.activateWindow(); },
                                      Qt::QueuedConnection);
        } else if (!onX11() && event->type() == QEvent::Show && !watch_ && window_.windowHandle() != nullptr) {
            watch_ = connect(window_.windowHandle(), &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
                if (state == Qt::WindowMinimized) {
                    QMetaObject::invokeMethod(this, &NeverMinimized::comeBack, Qt::QueuedConnection);
                }
            });
        }
        return false;
    }

private:
    void comeBack() {
        QWidget* focused = window_.focusWidget();
        window_.hide();
        window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
        window_.windowHandle()->setWindowStates(window_.windowHandle()->windowStates() & ~Qt::WindowMinimized);
        window_.show();
        window_.raise();
        window_.activateWindow();
        if (focused != nullptr) {
            focused->setFocus(Qt::OtherFocusReason);
        }
    }

    QWidget& window_;
    QMetaObject::Connection watch_;
};

}  // namespace

void keepFromStayingMinimized(QWidget& window) {
    new NeverMinimized(window);
}

}  // namespace vantorel::ui
