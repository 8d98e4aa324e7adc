#include "ui/windows/main_window_rules.h"

#include "ui/fields/fields_and_results.h"

namespace vantorel::ui {

bool resultsAreStale(const ShownResults& shown, const SimulationInput& onScreen) {
    if (shown.run) {
        return onScreen != *shown.run;
    }
    if (shown.unitCurrency) {
        return unitForCurrency(onScreen.currencyName) != unitForCurrency(*shown.unitCurrency);
    }
    return false;
}

int clearBeeps(bool fieldsEmpty, const QStringList& results) {
    if (!fieldsEmpty) {
        return 0;
    }
    int beeps = 0;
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
        copied += line(fullCaption(kResults[i]), values.value(qsizetype(i)),
                       fixed != nullptr ? QString::fromUtf8(fixed) : currencyUnit);
    }
    return copied;
}

}  // namespace vantorel::ui
