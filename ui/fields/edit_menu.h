#pragma once

// The context menu of the entry fields and the result boxes: Qt's own
// editing entries in Qt's own words, so that both read as every Qt program's
// do in the desktop's language. No entry shows a shortcut: the fields take
// none of the control-key shortcuts themselves.

#include <QtWidgets/QMenu>

namespace vantorel::ui {

enum class EditCommand { Undo, Redo, Cut, Copy, Paste, Delete, SelectAll };

class EditMenu : public QMenu {
    Q_OBJECT
public:
    // A menu that deletes itself once closed.
    explicit EditMenu(QWidget* owner);

    // Adds the command's entry, named for tests and assistive technology
    // ("edit-copy", "select-all", ...).
    QAction* add(EditCommand command, bool enabled);
};

}  // namespace vantorel::ui
