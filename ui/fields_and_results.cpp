/*
 * Finds an entry field's row by scanning the constant table, and works out a result's caption and
 * unit from its own row. The returned row points into that table, so it stays valid for the whole
 * run.
 */
#include "ui/fields_and_results.h"

#include <algorithm>

#include <QtCore/QString>

namespace vantorel::ui {

const EntryFieldRow* entryFieldRow(SimulationField field) {
    const auto row = std::find_if(kEntryFields.begin(), kEntryFields.end(),
                                  [field](const EntryFieldRow& r) { return r.field == field; });
    return row != kEntryFields.end() ? &*row : nullptr;
}

QString fullCaption(const ResultRow& row) {
    const QString caption = QString::fromUtf8(row.caption);
    return row.group != nullptr ? QString::fromUtf8(row.group) + u' ' + caption : caption;
}

// Gives nullptr for a unit that lives in a unit box, so the caller must test for it and read the
// box instead.
const char* fixedUnit(ResultUnit unit) {
    switch (unit) {
    case ResultUnit::Yen: return "円";
    case ResultUnit::Percent: return "％";
    case ResultUnit::StartUnitBox:
    case ResultUnit::EndUnitBox: return nullptr;
    }
    return nullptr;
}

}  // namespace vantorel::ui
