// What the main window's commands decide, without a window: whether the
// results on show still answer the screen, Clear's beeps and Ctrl+C's text.
// The window tests keep the wiring (which boxes, which beeps, which clipboard).

#include <QtTest/QtTest>

#include "worked_example.h"

#include "ui/windows/main_window_rules.h"

using vantorel::SimulationInput;
using vantorel::ui::ShownResults;

namespace {

// Supplies the inputs of the worked example to three plain functions and compares their answers:
// resultsAreStale() sets what was computed against what the screen holds, clearBeeps() counts the
// beeps, and copiedResults() builds the text to copy. The functions get their whole state as
// arguments, so rows don't depend on each other and no call order matters. The currency is a
// parameter because the staleness and copy tests turn on its unit.
SimulationInput workedExample(const char* currency = "米・ドル") {
    return {.principalText = "1,000,000",
            .yearsText = "1",
            .daysText = "",
            .rateText = "5",
            .startRateText = "120",
            .endRateText = "110",
            .currencyName = currency};
}

}  // namespace

class MainWindowRulesTest : public QObject {
    Q_OBJECT
private slots:
    void staleWhenTheScreenNoLongerAnswers_data();
    void staleWhenTheScreenNoLongerAnswers();
    void clearBeepsAlongItsChain_data();
    void clearBeepsAlongItsChain();
    void copySaysWhatWasComputedFromWhat_data();
    void copySaysWhatWasComputedFromWhat();
};

void MainWindowRulesTest::staleWhenTheScreenNoLongerAnswers_data() {
    QTest::addColumn<bool>("run");             // results of the worked example on show
    QTest::addColumn<QString>("unitCurrency");  // else a unit alone, for this currency
    // Either empty for no change, or "rate " or "currency " followed by the new text. "rate " with
    // nothing after it empties the rate.
    QTest::addColumn<QString>("change");        // what the screen holds since
    QTest::addColumn<bool>("stale");
    QTest::newRow("nothing on show") << false << "" << "rate 9" << false;
    QTest::newRow("results, screen unchanged") << true << "" << "" << false;
    QTest::newRow("results, a field edited") << true << "" << "rate 9" << true;
    QTest::newRow("results, edited back") << true << "" << "rate 5" << false;
    // Rates are compared by what a run would make of them and not as text, so 5.0 and 5 are the
    // same.
    QTest::newRow("results, the rate written another way") << true << "" << "rate 5.0" << false;
    QTest::newRow("results, a fifth decimal a run rounds away") << true << "" << "rate 5.00001" << false;
    QTest::newRow("results, the rate emptied") << true << "" << "rate " << true;
    // Text that can't be read as a number can't match the run's input, so the results count as
    // stale.
    QTest::newRow("results, a rate that is no number") << true << "" << "rate 5.." << true;
    QTest::newRow("results, another dollar: the same figures") << true << "" << "currency 豪・ドル" << false;
    QTest::newRow("results, another unit") << true << "" << "currency 韓国・ウォン" << true;
    QTest::newRow("a unit alone, another dollar") << false << "米・ドル" << "currency 豪・ドル" << false;
    QTest::newRow("a unit alone, another unit") << false << "米・ドル" << "currency 韓国・ウォン" << true;
    // A unit alone was not computed from the fields, so only a change of currency can make it
    // stale.
    QTest::newRow("a unit alone, a field edited") << false << "米・ドル" << "rate 9" << false;
}

void MainWindowRulesTest::staleWhenTheScreenNoLongerAnswers() {
    QFETCH(bool, run);
    QFETCH(QString, unitCurrency);
    QFETCH(QString, change);
    QFETCH(bool, stale);
    // With neither member set, nothing is on show, and then no change to the screen can be stale.
    ShownResults shown;
    if (run) {
        shown.run = workedExample();
    } else if (!unitCurrency.isEmpty()) {
        shown.unitCurrency = unitCurrency.toStdString();
    }
    // The screen starts out equal to the run, so the one change below is the only difference the
    // rule can see.
    SimulationInput onScreen = workedExample();
    if (change.startsWith("rate ")) {
        onScreen.rateText = change.mid(5).toStdString();
    } else if (change.startsWith("currency ")) {
        onScreen.currencyName = change.mid(9).toStdString();
    }
    QCOMPARE(vantorel::ui::resultsAreStale(shown, onScreen), stale);
}

void MainWindowRulesTest::clearBeepsAlongItsChain_data() {
    QTest::addColumn<bool>("fieldsEmpty");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<int>("beeps");
    const QStringList none{"", "", "", "", ""};
    // With the fields empty, each empty box before the first figure adds a beep: five boxes, five
    // beeps. A single filled field, as in the next row, brings the count to 0.
    QTest::newRow("nothing anywhere") << true << none << 5;
    QTest::newRow("an entry, nothing else") << false << none << 0;
    QTest::newRow("results shown") << true << vantorel::ui::testing::kWorkedResults << 0;
    // Two empty boxes come before 11, so two beeps; the count ends there.
    QTest::newRow("stops at the first result shown") << true << QStringList{"", "", "11", "10", "999.00"} << 2;
    // The first box holds a figure, so the count ends at once and the four empty boxes after it
    // add nothing.
    QTest::newRow("a gap after a result rings nothing") << true << QStringList{"1", "", "", "", ""} << 0;
}

void MainWindowRulesTest::clearBeepsAlongItsChain() {
    QFETCH(bool, fieldsEmpty);
    QFETCH(QStringList, results);
    QFETCH(int, beeps);
    QCOMPARE(vantorel::ui::clearBeeps(fieldsEmpty, results), beeps);
}

void MainWindowRulesTest::copySaysWhatWasComputedFromWhat_data() {
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("copied");
    QTest::newRow("the worked example") << "米・ドル" << vantorel::ui::testing::kWorkedResults
                                        << vantorel::ui::testing::kWorkedCopy;
    // Only the two foreign amounts take the currency's unit, ウォン; the principal, the rates and the
    // converted sums stay in 円. The empty days keep their line with nothing between the tabs, so
    // every copy has the same rows. The values are given, not computed, and must appear just as
    // they are.
    QTest::newRow("the currency's own unit")
        << "韓国・ウォン" << QStringList{"8,333", "8,750", "962,500", "0", "-3.75"}
        << "通貨名\t韓国・ウォン\n当初元金\t1,000,000\t円\n年数\t1\t年\n日数\t\t日\n年利率\t5\t％\n"
           "為替相場 開始時\t120\t円\n為替相場 終了時\t110\t円\n外貨に転換 開始時\t8,333\tウォン\n"
           "外貨に転換 終了時\t8,750\tウォン\n円に転換\t962,500\t円\n運用差益\t0\t円\n実質利回り\t-3.75\t％\n";
}

void MainWindowRulesTest::copySaysWhatWasComputedFromWhat() {
    QFETCH(QString, currency);
    QFETCH(QStringList, values);
    QFETCH(QString, copied);
    // qUtf8Printable points into a temporary that lives until the end of this full expression. The
    // call must stay inside it; a pointer stored in a variable first would dangle.
    QCOMPARE(vantorel::ui::copiedResults(workedExample(qUtf8Printable(currency)), values), copied);
}

// No QApplication, no display: the rules need neither.
QTEST_APPLESS_MAIN(MainWindowRulesTest)
#include "main_window_rules_test.moc"
