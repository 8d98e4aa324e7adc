/*
 * Turns a window-wide shortcut into a keyboard context-menu event sent straight to the focused
 * widget.
 */
#include "ui/desktop/context_menu_key.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QShortcut>
#include <QtWidgets/QWidget>

namespace vantorel::ui {

void installContextMenuKey(QWidget& window) {
    // The window is both parent and connection context, so the captured reference never outlives
    // it.
    QObject::connect(new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), &window), &QShortcut::activated, &window,
                     [&window] {
                         QWidget* focused = window.focusWidget();
                         if (focused == nullptr) {
                             return;
                         }
                         const QRect caret = focused->inputMethodQuery(Qt::ImCursorRectangle).toRect();
                         // An invalid rectangle, as from an empty answer, falls back to the
                         // middle; both points are in widget coordinates.
                         const QPoint at = caret.isValid() ? caret.center() : focused->rect().center();
                         QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, at, focused->mapToGlobal(at));
                         QCoreApplication::sendEvent(focused, &menuEvent);
                     });
}

}  // namespace vantorel::ui
