/*
 * Builds each menu entry from a fixed table of object names and English texts, translated when the
 * entry is added.
 */
#include "ui/fields/edit_menu.h"

#include <QtCore/QCoreApplication>

namespace vantorel::ui {

namespace {

struct EditEntry {
    const char* name;
    const char* qtText;  // as QLineEdit's own menu says it, translated by Qt
};

EditEntry entryOf(EditCommand command) {
    switch (command) {
    case EditCommand::Undo: return {"edit-undo", "&Undo"};
    case EditCommand::Redo: return {"edit-redo", "&Redo"};
    case EditCommand::Cut: return {"edit-cut", "Cu&t"};
    case EditCommand::Copy: return {"edit-copy", "&Copy"};
    case EditCommand::Paste: return {"edit-paste", "&Paste"};
    case EditCommand::Delete: return {"edit-delete", "Delete"};
    case EditCommand::SelectAll: return {"select-all", "Select All"};
    }
    // A command without a case above gets a blank, unnamed entry.
    return {"", ""};
}

}  // namespace

EditMenu::EditMenu(QWidget* owner) : QMenu(owner) {
    // Closing deletes the menu, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
}

QAction* EditMenu::add(EditCommand command, bool enabled) {
    const EditEntry entry = entryOf(command);
    // Context and text together are the lookup key: alter "Cu&t" by one character and it shows
    // untranslated.
    QAction* action = addAction(QCoreApplication::translate("QLineEdit", entry.qtText));
    action->setObjectName(QLatin1String(entry.name));
    action->setEnabled(enabled);
    return action;
}

}  // namespace vantorel::ui
