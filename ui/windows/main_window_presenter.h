#pragma once

// What the main window shows and what each of the user's acts makes it do,
// apart from any widget. The window reports every change of a field and of
// the currency, and each command; the presenter holds the inputs on screen,
// the run behind the results on show and the texts of the result boxes, and
// answers each act with what the window is to do besides drawing them: the
// beeps, the flash, the sentences for a screen reader and a copy.

#include <array>
#include <cstddef>
#include <optional>

#include <QtCore/QString>
#include <QtCore/QStringList>

#include "core/simulation.h"
#include "ui/fields/entry_refusal.h"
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
};

class MainWindowPresenter {
public:
    // Fields empty and the first currency of the list chosen, as the window starts.
    MainWindowPresenter();

    // The user's acts, as the window reports them. `field` is in the table's order.
    Response fieldChanged(std::size_t field, const QString& text);
    // `byKeyboard`: a key changed it while the list was closed, which says
    // nothing of itself, so the entry is said first.
    Response currencyChanged(const QString& name, bool byKeyboard = false);
    Response execute();
    // The window empties its fields after this.
    Response clear();
    // Ctrl+C where no result is selected: what was computed, naming the
    // currency on screen while the results answer it.
    Response copy() const;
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
    // Marks the results stale or current against the screen, and says it
    // once when they stop answering it.
    void compareWithScreen(Response& response);
    // The beep, the flash of the field at fault and the words for a screen reader.
    void refuseRun(Response& response, const SimulationStop& stop) const;
    // Each result as it is read and copied: its text, or 0 where the amount
    // rounds to nothing and the box shows nothing.
    QStringList values() const;

    SimulationInput onScreen_;
    ShownResults shown_;
    std::array<QString, kResultCount> results_;
    QString unit_;
    bool stale_ = false;
};

}  // namespace vantorel::ui
