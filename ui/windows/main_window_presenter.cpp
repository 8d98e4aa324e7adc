#include "ui/windows/main_window_presenter.h"

#include <algorithm>
#include <utility>

#include "ui/accessibility/speech.h"

namespace vantorel::ui {

namespace {

// The core's texts are UTF-8 strings; the window's are QStrings.
std::string toCore(const QString& text) { return text.toStdString(); }
QString fromCore(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

namespace {

template <std::size_t... I>
std::array<EntryRules, kEntryFieldCount> rulesOfEachField(std::index_sequence<I...>) {
    return {EntryRules(kEntryFields[I])...};
}

}  // namespace

MainWindowPresenter::MainWindowPresenter()
    : fields_(rulesOfEachField(std::make_index_sequence<kEntryFieldCount>())),
      currency_(CurrencyUnitTable.front().currency) {}

SimulationInput MainWindowPresenter::onScreen() const {
    SimulationInput input;
    for (std::size_t i = 0; i < kEntryFields.size(); ++i) {
        input.*kEntryFields[i].input = toCore(fields_[i].text());
    }
    input.currencyName = currency_;
    return input;
}

Response MainWindowPresenter::fieldChanged(std::size_t) {
    Response response;
    compareWithScreen(response);
    return response;
}

Response MainWindowPresenter::currencyChanged(const QString& name, bool byKeyboard) {
    currency_ = toCore(name);
    Response response;
    if (byKeyboard) {
        response.speech << name;
    }
    compareWithScreen(response);
    return response;
}

Response MainWindowPresenter::execute() {
    const SimulationInput input = onScreen();
    const SimulationOutcome outcome = runSimulation(input);
    Response response;
    if (outcome.stage == SimulationStage::RejectedMissing) {
        refuseRun(response, *outcome.stoppedBy);
        return response;
    }
    // A refused run shows its unit only where no results are shown: beside
    // results of another run it would put their numbers in the wrong currency.
    if (outcome.unitLabel && (outcome.stage == SimulationStage::Completed || !shown_.run)) {
        unit_ = fromCore(*outcome.unitLabel);
        shown_.unitCurrency = currency_;
        response.unitRedrawn = true;
    }
    if (outcome.stage == SimulationStage::RejectedRange) {
        compareWithScreen(response);
        refuseRun(response, *outcome.stoppedBy);
        return response;
    }
    shown_.run = input;
    compareWithScreen(response);
    for (std::size_t i = 0; i < kResults.size(); ++i) {
        results_[i] = fromCore(outcome.*kResults[i].text);
    }
    response.resultsRedrawn = true;
    QStringList units;
    for (const ResultRow& row : kResults) {
        const char* fixed = fixedUnit(row.unit);
        units << (fixed != nullptr ? QString::fromUtf8(fixed) : unit_);
    }
    response.speech << resultsSpeech(values(), units);
    return response;
}

Response MainWindowPresenter::clear() {
    Response response;
    const bool fieldsEmpty =
        std::all_of(fields_.begin(), fields_.end(), [](const EntryRules& rules) { return rules.text().isEmpty(); });
    response.beeps = clearBeeps(fieldsEmpty, QStringList(results_.begin(), results_.end()));
    if (response.beeps > 0) {
        response.flash = FlashAt::Window;  // no one field is at fault
    }
    for (EntryRules& rules : fields_) {
        rules.clear();
    }
    shown_ = {};
    results_ = {};
    unit_.clear();
    response.resultsRedrawn = response.unitRedrawn = response.fieldsRedrawn = true;
    compareWithScreen(response);
    // Heard as it sounds: the five beeps of a window with nothing in it say
    // there was nothing to clear, even where a refused run left a unit.
    response.speech << clearSpeech(response.beeps == int(kResults.size()));
    return response;
}

Response MainWindowPresenter::copy(const QString& selectedResult) const {
    Response response;
    // Part of a result selected with the mouse: that part, said by nothing
    // but the clipboard.
    if (!selectedResult.isEmpty()) {
        response.copied = selectedResult;
        return response;
    }
    if (shown_.run) {
        // Results that answer the screen answer its currency too: every
        // dollar gives the same figures.
        SimulationInput run = *shown_.run;
        if (!stale_) {
            run.currencyName = currency_;
        }
        response.copied = copiedResults(run, values());
    }
    response.speech << copySpeech(shown_.run.has_value());
    return response;
}

Response MainWindowPresenter::entryRefused(std::size_t field, EntryRefusal refusal) const {
    Response response;
    // A letter or sign typed, and a clipboard or undo key in a field, flash the
    // field without a beep: the key plainly did nothing, and the ear is spared
    // a beep for each. A digit the full field could not hold, a point or comma
    // that changed the number typed, and a paste or commit refused whole, beep
    // as well, since a run would otherwise use a number the user did not type.
    if (refusal != EntryRefusal::KeyNotAccepted && refusal != EntryRefusal::CopyKeyOff &&
        refusal != EntryRefusal::EditKeyOff) {
        response.beeps = 1;
    }
    response.flash = FlashAt::Field;
    response.flashedField = field;
    const EntryFieldRow& row = kEntryFields.at(field);
    QString sentence = entryRefusalSpeech(row, refusal);
    // "3" and then 「ヶ月」: the field keeps 3, which a run reads as days.
    if (const QString& held = fields_.at(field).text(); refusal == EntryRefusal::CommitNotAccepted && !held.isEmpty()) {
        sentence += QStringLiteral("（%1）").arg(stillHeldSpeech(row, held));
    }
    response.speech << sentence;
    return response;
}

Response MainWindowPresenter::emptiedByDelete(std::size_t field) const {
    Response response;
    response.speech << emptiedSpeech(kEntryFields.at(field));
    return response;
}

void MainWindowPresenter::compareWithScreen(Response& response) {
    const bool stale = resultsAreStale(shown_, onScreen());
    if (stale && !stale_) {
        response.speech << staleResultsSpeech();
    }
    stale_ = stale;
}

void MainWindowPresenter::refuseRun(Response& response, const SimulationStop& stop) const {
    response.beeps = 1;
    // The period as a whole, and a result too large to hold, are no one field.
    if (const EntryFieldRow* row = entryFieldRow(stop.field)) {
        response.flash = FlashAt::Field;
        response.flashedField = std::size_t(row - kEntryFields.data());
    } else {
        response.flash = FlashAt::Window;
    }
    response.speech << refusalSpeech(stop);
}

QStringList MainWindowPresenter::values() const {
    QStringList values;
    for (const QString& result : results_) {
        values << (result.isEmpty() ? QStringLiteral("0") : result);
    }
    return values;
}

}  // namespace vantorel::ui
