#include "ui/desktop/fixed_size.h"

#include <QtWidgets/QLayout>
#include <QtWidgets/QWidget>

#include "ui/desktop/platform.h"

namespace vantorel::ui {

// Qt 6.4's own Wayland title bar (drawn by the program on weston and GNOME)
// has a maximize box whatever the window's flags say. Pressing it has the
// compositor configure the maximized state, whose size the window must then
// take exactly: a window held to a fixed size was cut off by weston with a
// protocol error at its next repaint, and vanished with everything on
// screen. So on Wayland the window sets no limits of its own. Qt 6.8.2's
// title bar still draws the box and maximizes on it whatever the window's
// flags and limits (checked 2027-01-04).
void keepFixedSize(QWidget& window, QSize size) {
    // Windows draws a window of fixed size with a sizing border and, for a
    // main window, a maximize box, unless it is told the size is fixed: then
    // a dialog's border, with no resize cursor on its edges.
    if (onWindows()) {
        window.setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    }
    if (onWayland()) {
        if (!size.isValid()) {
            window.layout()->setSizeConstraint(QLayout::SetNoConstraint);
            window.layout()->activate();
            size = window.sizeHint();
        }
        window.resize(size);
    } else if (size.isValid()) {
        window.setFixedSize(size);
    } else {
        window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
}

}  // namespace vantorel::ui
