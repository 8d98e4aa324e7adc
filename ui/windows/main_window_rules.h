#pragma once

// What the main window's commands decide, apart from any widget: whether the
// results on show still answer what is on screen, how many beeps Clear
// sounds, and what Ctrl+C copies.

#include <optional>
#include <string>

#include <QtCore/QString>
#include <QtCore/QStringList>

#include "core/simulation.h"

namespace vantorel::ui {

// What the results on show were computed from: the run behind the five
// results, or, where a refused run showed only the unit, its currency.
struct ShownResults {
    std::optional<SimulationInput> run;
    std::optional<std::string> unitCurrency;
};

// Whether what is on show no longer answers the inputs and currency on
// screen, compared as a run reads them: a field's text by its value ("5" and
// "5.0" give the same figures), a currency by its unit (ドル for every
// dollar). Nothing on show is never stale.
bool resultsAreStale(const ShownResults& shown, const SimulationInput& onScreen);

// Clear's chain of beeps: each sounds only when the one before it did, one
// for each empty result box, so a window with nothing in it gets five and one
// with any entry gets none. `results` holds the result boxes' texts.
int clearBeeps(bool fieldsEmpty, const QStringList& results);

// What a copy says was computed from what: the currency and the inputs of
// `run` (not what the fields hold since), then one line a result, caption,
// value and unit apart by tabs, as a spreadsheet takes them. `values` holds
// each result as read (0 where the box shows nothing).
QString copiedResults(const SimulationInput& run, const QStringList& values);

}  // namespace vantorel::ui
