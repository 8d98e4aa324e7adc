#pragma once

// What the main window shows and what each of the user's acts makes it do,
// apart from any widget: the window's model. It owns the six fields' rules
// (which hold their texts; the entry fields are views over them), the
// currency chosen, the run behind the results on show and the texts of the
// result boxes. The window reports every change of a field and of the
// currency, and each command; the presenter answers each act with what the
// window is to do besides drawing: the beeps, the flash, the sentences for a
// screen reader and a copy.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include <QtCore/QString>
#include <QtCore/QStringList>

#include "core/simulation.h"
#include "ui/fields/entry_refusal.h"
#include "ui/fields/entry_rules.h"
#include "ui/fields/fields_and_results.h"
#include "ui/windows/main_window_rules.h"

namespace vantorel::ui {

// Where a refusal's ring goes: round the field at fault, or round the whole
// window where no one field is.
enum class FlashAt { Nothing, Field, Window };

struct Response {
    int beeps = 0;
    FlashAt flash = FlashAt::Nothing;
    std::size_t flashedField = 0;  // in the table's order, where the flash is at a field
    QStringList speech;            // said in this order
    std::optional<QString> copied;  // for the clipboard
    // The result boxes, and the unit boxes, show new texts, which ends any
    // selection in them; otherwise they keep theirs, only drawn as current or not.
    bool resultsRedrawn = false;
    bool unitRedrawn = false;
    // The fields' rules were changed by the presenter itself (Clear): the
    // fields draw them again.
    bool fieldsRedrawn = false;
};

class MainWindowPresenter {
public:
    // Fields empty and the first currency of the list chosen, as the window starts.
    MainWindowPresenter();

    // The rules of each field, in the table's order, for the field that shows
    // them; they live as long as the presenter.
    std::span<EntryRules, kEntryFieldCount> fields() { return fields_; }
    EntryRules& field(std::size_t index) { return fields_.at(index); }

    // The user's acts, as the window reports them. `field` is in the table's
    // order; its rules have taken the change already.
    Response fieldChanged(std::size_t field);
    // `byKeyboard`: a key changed it while the list was closed, which says
    // nothing of itself, so the entry is said first.
    Response currencyChanged(const QString& name, bool byKeyboard = false);
    Response execute();
    // Empties the fields' rules itself, leaving nothing to undo.
    Response clear();
    // Ctrl+C, with what the user has selected of a result (empty: nothing):
    // that part, or else what was computed, naming the currency on screen
    // while the results answer it.
    Response copy(const QString& selectedResult = {}) const;
    // A keystroke, paste or commit the field would not take; a refused
    // commit also says what the field still holds.
    Response entryRefused(std::size_t field, EntryRefusal refusal) const;
    Response emptiedByDelete(std::size_t field) const;

    // What the output panel shows: each result box's text, the unit beside
    // the foreign amounts, and whether they answer the inputs on screen.
    const std::array<QString, kResultCount>& results() const { return results_; }
    const QString& unit() const { return unit_; }
    bool resultsAnswer() const { return !stale_; }

private:
    // What a run would read now: the fields' texts and the currency.
    SimulationInput onScreen() const;
    // Marks the results stale or current against the screen, and says it
    // once when they stop answering it.
    void compareWithScreen(Response& response);
    // The beep, the flash of the field at fault and the words for a screen reader.
    void refuseRun(Response& response, const SimulationStop& stop) const;
    // Each result as it is read and copied: its text, or 0 where the amount
    // rounds to nothing and the box shows nothing.
    QStringList values() const;

    std::array<EntryRules, kEntryFieldCount> fields_;
    std::string currency_;
    ShownResults shown_;
    std::array<QString, kResultCount> results_;
    QString unit_;
    bool stale_ = false;
};

}  // namespace vantorel::ui
