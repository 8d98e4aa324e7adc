/*
 * Links the selection signals of boxes and fields once, at construction, and remembers the last
 * box selected in for selectedResult() to ask.
 */
#include "ui/windows/one_selection.h"

#include <vector>

#include "ui/fields/entry_field.h"
#include "ui/fields/result_box.h"

namespace vantorel::ui {

OneSelection::OneSelection(QObject* parent, std::span<ResultBox* const> boxes, std::span<EntryField* const> fields)
    : QObject(parent) {
    // The slots run after the caller's span may be gone, so they capture a copy.
    const std::vector<EntryField*> allFields(fields.begin(), fields.end());
    for (ResultBox* box : boxes) {
        connect(box, &ResultBox::selected, this, [this, box, allFields] {
            if (selectedBox_ && selectedBox_ != box) {
                selectedBox_->clearSelection();
            }
            selectedBox_ = box;
            for (EntryField* field : allFields) {
                field->deselect();
            }
        });
    }
    for (EntryField* field : fields) {
        connect(field, &QLineEdit::selectionChanged, this, [this, field] {
            // deselect() above also emits selectionChanged, but with nothing selected; without
            // this test it would clear the box just selected in.
            if (field->hasSelectedText() && selectedBox_) {
                selectedBox_->clearSelection();
            }
        });
    }
}

QString OneSelection::selectedResult() const {
    // The pointer outlasts a cleared selection, and turns null if the box is destroyed.
    return selectedBox_ ? selectedBox_->selection() : QString();
}

}  // namespace vantorel::ui
