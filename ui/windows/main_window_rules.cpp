/*
 * Compares, counts and formats for the main window without keeping any state: each function works
 * only from its arguments. The staleness check compares the recorded run with the screen through
 * two helpers, one for number texts and one for currencies. The copy is built from that same kind
 * of recorded run, joined by position with the result texts.
 */
#include "ui/windows/main_window_rules.h"

#include "ui/fields/fields_and_results.h"

namespace vantorel::ui {

namespace {

// Two texts a run reads as one value ("5" and "5.0"); texts that are no
// number, or empty, only where they are the same.
bool readAlike(const std::string& a, const std::string& b) {
    if (a == b) {
        return true;
    }
    // Reached only when the spellings differ, so "5" against "abc" is unlike because one side
    // gives no number.
    const NumberReading<Fixed4> first = parseFixed4(a);
    const NumberReading<Fixed4> second = parseFixed4(b);
    return first && second && *first == *second;
}

// A run reads a currency for its unit alone.
bool sameUnit(const std::string& a, const std::string& b) {
    return unitForCurrency(a) == unitForCurrency(b);
}

}  // namespace

bool resultsAreStale(const ShownResults& shown, const SimulationInput& onScreen) {
    if (shown.run) {
        const SimulationInput& run = *shown.run;
        return !(readAlike(run.principalText, onScreen.principalText) && readAlike(run.yearsText, onScreen.yearsText) &&
                 readAlike(run.daysText, onScreen.daysText) && readAlike(run.rateText, onScreen.rateText) &&
                 readAlike(run.startRateText, onScreen.startRateText) &&
                 readAlike(run.endRateText, onScreen.endRateText) && sameUnit(run.currencyName, onScreen.currencyName));
    }
    // With no run recorded, only the unit is on show, so edits to the number fields cannot make it
    // stale.
    if (shown.unitCurrency) {
        return !sameUnit(*shown.unitCurrency, onScreen.currencyName);
    }
    return false;
}

int clearBeeps(bool fieldsEmpty, const QStringList& results) {
    if (!fieldsEmpty) {
        return 0;
    }
    int beeps = 0;
    // Counting stops at the first box with text: "", "", "7", "" gives 2. The size test must come
    // first to keep the index in range.
    while (beeps < results.size() && results[beeps].isEmpty()) {
        ++beeps;
    }
    return beeps;
}

QString copiedResults(const SimulationInput& run, const QStringList& values) {
    const auto line = [](const QString& caption, const QString& value, const QString& unit) {
        return caption + u'\t' + value + u'\t' + unit + u'\n';
    };
    const QString currencyUnit = QString::fromStdString(unitForCurrency(run.currencyName).value_or(std::string()));
    QString copied = QString::fromUtf8(kCurrencyCaption) + u'\t' + QString::fromStdString(run.currencyName) + u'\n';
    for (const EntryFieldRow& row : kEntryFields) {
        copied += line(copyCaption(row), QString::fromStdString(run.*row.input), QString::fromUtf8(row.unit));
    }
    for (std::size_t i = 0; i < kResults.size(); ++i) {
        const char* fixed = fixedUnit(kResults[i].unit);
        // value() yields an empty string past the list's end, so a short list still gives complete
        // rows.
        copied += line(fullCaption(kResults[i]), values.value(qsizetype(i)),
                       fixed != nullptr ? QString::fromUtf8(fixed) : currencyUnit);
    }
    return copied;
}

}  // namespace vantorel::ui
