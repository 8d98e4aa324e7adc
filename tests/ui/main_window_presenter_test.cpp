// What the main window shows and what each act makes it do, without a window:
// a sequence of acts, then what the last one answered and what is on show.

#include <QtTest/QtTest>

#include "ui/windows/main_window_presenter.h"
#include "worked_example.h"

using vantorel::ui::EntryRefusal;
using vantorel::ui::FlashAt;
using vantorel::ui::MainWindowPresenter;
using vantorel::ui::Response;

// Drives MainWindowPresenter alone and checks the Response to the last act (beeps, flash, spoken
// lines, copied text) together with the results and unit the presenter then holds. A sequence of
// acts is written as one string, which act() splits and plays in order on a single presenter.
// Answers to earlier acts are dropped but their effects stay, so a row can ask what is said the
// second time something happens. EntryRefusal is declared as a metatype because a data table has a
// column of that type.
Q_DECLARE_METATYPE(EntryRefusal)

namespace {

// Fields in the table's order.
constexpr std::size_t kPrincipal = 0, kYears = 1, kDays = 2, kRate = 3, kStartRate = 4, kEndRate = 5;

// The five figures without the unit; rows that compare the whole screen append the unit as a sixth
// entry.
const QStringList kWorkedExample = vantorel::ui::testing::kWorkedResults;
const QString kWorkedExampleSpeech = vantorel::ui::testing::kWorkedSpeech;

// A field's whole text typed anew into the presenter's rules for it, as the
// field does, and reported.
Response enter(MainWindowPresenter& presenter, std::size_t field, const QString& text) {
    // A reference to the presenter's own rules, so the edits below change the state that execute()
    // and clear() work on.
    vantorel::ui::EntryRules& rules = presenter.field(field);
    // The old text goes first, so that the new text replaces it: a rate of 5 entered as 9 becomes
    // 9, not a mix of both.
    rules.removed({0, int(rules.text().size())});
    rules.typed(text, {0, 0});
    return presenter.fieldChanged(field);
}

// Acts apart by ";": "<field>=<text>" (the field's index), "currency=<entry>",
// "key=<entry>" (chosen with a key), "execute", "clear", "copy". Answers the last act.
Response act(MainWindowPresenter& presenter, const QString& acts) {
    Response last;
    // Empty parts must be skipped: an empty step would fall through to the last branch, where its
    // index reads as 0, and would empty the principal.
    for (const QString& step : acts.split(u';', Qt::SkipEmptyParts)) {
        if (step == u"execute") {
            last = presenter.execute();
        } else if (step == u"clear") {
            last = presenter.clear();
        } else if (step == u"copy") {
            last = presenter.copy();
        } else if (step.startsWith(u"currency=")) {
            // "currency=" is 9 characters long, and "key=" below is 4; the rest is the entry's
            // name. Both prefixes must be tested before the last branch, which takes whatever
            // remains for a field.
            last = presenter.currencyChanged(step.mid(9));
        } else if (step.startsWith(u"key=")) {  // the list closed, the entry chosen by a key
            // The flag marks a choice made by key, after which the entry's name is spoken as well;
            // a plain currency change speaks only if the results become stale.
            last = presenter.currencyChanged(step.mid(4), true);
        } else {
            // Text may hold commas, as in 0=1,000,000, since only ";" parts the acts. With nothing
            // after "=", as in "0=", the field is emptied.
            const qsizetype at = step.indexOf(u'=');
            last = enter(presenter, step.left(at).toUInt(), step.mid(at + 1));
        }
    }
    return last;
}

QString typedWorkedExample() {
    // Expands to 0=1,000,000;1=1;3=5;4=120;5=110. Field 2, the days, is left untouched, so rows
    // can add a value for it.
    return QStringLiteral("%1=1,000,000;%2=1;%3=5;%4=120;%5=110").arg(kPrincipal).arg(kYears).arg(kRate).arg(kStartRate).arg(
        kEndRate);
}

// Turns the flash into a string the tables can hold: nothing is empty, the window is "window", and
// a flash on the rate is "field 3".
QString flashOf(const Response& response) {
    switch (response.flash) {
    case FlashAt::Nothing: return {};
    case FlashAt::Window: return QStringLiteral("window");
    case FlashAt::Field: return QStringLiteral("field %1").arg(response.flashedField);
    }
    // Reached only by a value outside the cases above. The switch has no default, so compilers can
    // warn when FlashAt gains a value that is not handled.
    return {};
}

}  // namespace

class MainWindowPresenterTest : public QObject {
    Q_OBJECT
private slots:
    void eachActAnswersWithWhatTheWindowDoes_data();
    void eachActAnswersWithWhatTheWindowDoes();
    void aRefusedEntryRingsOnlyWhereItChangesTheNumber_data();
    void aRefusedEntryRingsOnlyWhereItChangesTheNumber();
    void aCopyHoldsTheRunNotTheScreen();
    void aCopyNamesTheCurrencyOnScreenWhileCurrent_data();
    void aCopyNamesTheCurrencyOnScreenWhileCurrent();
    void aRefusedCommitSaysWhatTheFieldHolds();
    void clearEmptiesTheFieldsItself();
    void aSelectedPartIsCopiedAsItIs();
};

void MainWindowPresenterTest::eachActAnswersWithWhatTheWindowDoes_data() {
    QTest::addColumn<QString>("acts");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QString>("flash");
    QTest::addColumn<QStringList>("speech");
    // These are what the presenter holds after the last act, which may come from an earlier one: a
    // refused run can leave the figures of the run before it.
    QTest::addColumn<QStringList>("results");  // the five boxes, then the unit
    QTest::addColumn<bool>("answer");          // the results answer the screen
    const QString example = typedWorkedExample();
    const QStringList shown = kWorkedExample + QStringList{"ドル"};
    const QStringList nothing{"", "", "", "", "", ""};
    const QString stale = QStringLiteral("表示中の計算結果は、変更前の入力によるものです");

    QTest::newRow("the worked example") << example + ";execute" << 0 << "" << QStringList{kWorkedExampleSpeech}
                                        << shown << true;
    QTest::newRow("nothing typed: the principal at fault")
        << "execute" << 1 << "field 0" << QStringList{"当初元金が未入力です"} << nothing << true;
    // The rate and both exchange rates are empty here too, yet the period is what is reported.
    // Years or days would do, so the window flashes and not one field.
    QTest::newRow("no period: no one field") << QStringLiteral("%1=5;execute").arg(kPrincipal) << 1 << "window"
                                            << QStringList{"期間が未入力です（年数か日数）"} << nothing << true;
    // 366 is one over the limit of 365. The refused run leaves the figures empty but does show the
    // unit, and a unit that matches the chosen currency still counts as answering the screen.
    QTest::newRow("out of range with nothing shown: the unit alone")
        << example + QStringLiteral(";%1=366;execute").arg(kDays) << 1 << "field 2"
        << QStringList{"日数が範囲外です（最長365日）"} << QStringList{"", "", "", "", "", "ドル"} << true;
    // The speech holds the refusal alone, because the stale notice was already given when the rate
    // was edited, one act earlier.
    QTest::newRow("out of range beside results: they stay, greyed, said once")
        << example + QStringLiteral(";execute;%1=999.01;execute").arg(kRate) << 1 << "field 3"
        << QStringList{"年利率が範囲外です（最高999％）"} << shown << false;
    QTest::newRow("a field edited: said stale once")
        << example + QStringLiteral(";execute;%1=9").arg(kRate) << 0 << "" << QStringList{stale} << shown << false;
    QTest::newRow("edited again: not said again")
        << example + QStringLiteral(";execute;%1=9;%1=99").arg(kRate) << 0 << "" << QStringList{} << shown << false;
    // Going back to 5 makes the results current again and rearms the notice, so the change to 8 is
    // spoken like a first edit.
    QTest::newRow("edited back, then away: said again")
        << example + QStringLiteral(";execute;%1=9;%1=5;%1=8").arg(kRate) << 0 << "" << QStringList{stale} << shown
        << false;
    // The shown unit stays ドル although won is now chosen: the figures on show are still dollars,
    // and only a new run may change both.
    QTest::newRow("another unit") << example + ";execute;currency=韓国・ウォン" << 0 << "" << QStringList{stale}
                                  << shown << false;
    // The Canadian and US dollars share the unit ドル, so the figures hold for both and nothing
    // becomes stale.
    QTest::newRow("by key, the same unit: the entry alone") << example + ";execute;key=カナダ・ドル" << 0 << ""
                                                            << QStringList{"カナダ・ドル"} << shown << true;
    QTest::newRow("by key, another unit: the entry, then stale")
        << example + ";execute;key=カナダ・ドル;key=ＥＵ・ユーロ" << 0 << "" << QStringList{"ＥＵ・ユーロ", stale}
        << shown << false;
    // 1,000,000 / 120 = 8,333.33; with 10 % for one year 9,166.67; times 110 gives 1,008,333.33.
    // The gain is 8,333 and the yield 0.83 %. Rounding is for show only: 9,167 * 110 would give
    // 1,008,370.
    QTest::newRow("run again after an edit: current")
        << example + QStringLiteral(";execute;%1=10;execute").arg(kRate) << 0 << ""
        << QStringList{QStringLiteral("外貨に転換 開始時 8,333 ドル、終了時 9,167 ドル、円に転換 1,008,333 円、"
                                      "運用差益 8,333 円、実質利回り 0.83 ％")}
        << QStringList{"8,333", "9,167", "1,008,333", "8,333", "0.83", "ドル"} << true;
    QTest::newRow("Clear with results") << example + ";execute;clear" << 0 << "" << QStringList{"消去しました"}
                                        << nothing << true;
    QTest::newRow("Clear with nothing anywhere: five beeps")
        << "clear" << 5 << "window" << QStringList{"消去するものがありません"} << nothing << true;
    // The refused run puts up the unit, then all six fields are emptied. A unit alone does not
    // count as something to clear, so the answer is the same as with an empty window.
    QTest::newRow("Clear with only the unit: as with nothing")
        << example + QStringLiteral(";%1=366;execute;0=;1=;2=;3=;4=;5=;clear").arg(kDays) << 5 << "window"
        << QStringList{"消去するものがありません"} << nothing << true;
    // The refused run must not put the won unit beside figures computed in dollars, so the old
    // unit stays with them.
    QTest::newRow("out of range after another currency is chosen: the unit stays")
        << example + QStringLiteral(";execute;currency=韓国・ウォン;%1=999.01;execute").arg(kRate) << 1 << "field 3"
        << QStringList{"年利率が範囲外です（最高999％）"} << shown << false;
    // With no figures on show the unit itself can become stale, once a currency with another unit
    // is chosen.
    QTest::newRow("a unit alone, another unit chosen: said stale")
        << example + QStringLiteral(";%1=366;execute;currency=韓国・ウォン").arg(kDays) << 0 << ""
        << QStringList{stale} << QStringList{"", "", "", "", "", "ドル"} << false;
    // 50 / 120 = 0.42, which rounds to nothing; with 999 % it is 4.58, shown as 5; times 110 gives
    // 503.71, shown as 504. The first box is therefore empty after a successful run, though it is
    // spoken as 0.
    const QString tiny = QStringLiteral("%1=50;%2=1;%3=999;%4=120;%5=110;execute")
                             .arg(kPrincipal).arg(kYears).arg(kRate).arg(kStartRate).arg(kEndRate);
    QTest::newRow("an amount that rounds to nothing is heard as 0")
        << tiny << 0 << ""
        << QStringList{QStringLiteral("外貨に転換 開始時 0 ドル、終了時 5 ドル、円に転換 504 円、運用差益 454 円、"
                                      "実質利回り 907.42 ％")}
        << QStringList{"", "5", "504", "454", "907.42", "ドル"} << true;
    // The days were never typed, so emptying the other five fields leaves all six empty. Only the
    // first result box is empty before one with a figure, hence one beep; and since there were
    // results to clear, the speech says so.
    QTest::newRow("Clear along the chain: one empty box, one beep")
        << tiny + QStringLiteral(";%1=;%2=;%3=;%4=;%5=;clear").arg(kPrincipal).arg(kYears).arg(kRate).arg(kStartRate).arg(kEndRate)
        << 1 << "window" << QStringList{"消去しました"} << nothing << true;
    QTest::newRow("copy with nothing computed")
        << "copy" << 0 << "" << QStringList{"コピーする計算結果がありません"} << nothing << true;
}

void MainWindowPresenterTest::eachActAnswersWithWhatTheWindowDoes() {
    QFETCH(QString, acts);
    QFETCH(int, beeps);
    QFETCH(QString, flash);
    QFETCH(QStringList, speech);
    QFETCH(QStringList, results);
    QFETCH(bool, answer);
    MainWindowPresenter presenter;
    const Response response = act(presenter, acts);
    QCOMPARE(response.beeps, beeps);
    QCOMPARE(flashOf(response), flash);
    QCOMPARE(response.speech, speech);
    // The order must match the results column: the boxes first, the unit last.
    QStringList shown(presenter.results().begin(), presenter.results().end());
    shown << presenter.unit();
    QCOMPARE(shown, results);
    QCOMPARE(presenter.resultsAnswer(), answer);
}

void MainWindowPresenterTest::aRefusedEntryRingsOnlyWhereItChangesTheNumber_data() {
    QTest::addColumn<EntryRefusal>("refusal");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QString>("speech");
    // A dropped letter leaves the number as meant, so it is spoken without a bell. The rows with
    // one beep are those where the field may now hold another number than the user believes.
    QTest::newRow("a letter") << EntryRefusal::KeyNotAccepted << 0 << "年利率に入力できない文字です";
    QTest::newRow("Ctrl+C in a field") << EntryRefusal::CopyKeyOff << 0
                                       << "年利率ではCtrl+Cでコピーできません（メニューの「コピー」でコピーします）";
    QTest::newRow("Ctrl+V in a field") << EntryRefusal::EditKeyOff << 0
                                       << "年利率ではCtrl+V、Ctrl+X、Ctrl+Zは使えません（貼り付けはShift+Insertか"
                                          "右クリックメニュー、切り取りと元に戻すは右クリックメニューで行います）";
    QTest::newRow("a digit too many") << EntryRefusal::KeyTooLong << 1 << "年利率はこれ以上入力できません";
    // With the comma refused, typing 5,5 would leave 55, ten times the rate meant.
    QTest::newRow("a comma for the point") << EntryRefusal::CommaForPoint << 1
                                           << "年利率の小数点は「.」です（「,」は入力できません）";
    QTest::newRow("a paste that never came") << EntryRefusal::PasteNotReceived << 1
                                             << "年利率に貼り付けられません（貼り付ける内容が届きません）";
    QTest::newRow("an input method's commit") << EntryRefusal::CommitNotAccepted << 1 << "年利率に入力できない文字です";
    QTest::newRow("a reordered paste") << EntryRefusal::Reordered << 1
                                       << "年利率に入力できません（数字の並びを入れ替える制御文字があります）";
}

void MainWindowPresenterTest::aRefusedEntryRingsOnlyWhereItChangesTheNumber() {
    QFETCH(EntryRefusal, refusal);
    QFETCH(int, beeps);
    QFETCH(QString, speech);
    // The presenter is fresh and the rate empty, so no row's speech goes on to say what the field
    // holds; aRefusedCommitSaysWhatTheFieldHolds covers a field with text in it.
    const Response response = MainWindowPresenter().entryRefused(kRate, refusal);
    QCOMPARE(response.beeps, beeps);
    QCOMPARE(flashOf(response), QStringLiteral("field 3"));
    QCOMPARE(response.speech, QStringList{speech});
}

// What was computed from what: the inputs of the run, not what the fields hold since.
void MainWindowPresenterTest::aCopyHoldsTheRunNotTheScreen() {
    MainWindowPresenter presenter;
    // The rate is edited to 9 after the run, so the screen and the run differ when the copy is
    // made.
    const Response response = act(presenter, typedWorkedExample() + QStringLiteral(";execute;%1=9;copy").arg(kRate));
    QCOMPARE(response.speech, QStringList{"計算結果をコピーしました"});
    QVERIFY(response.copied);
    // Each input is a line of name, value and unit parted by tabs. The rate must be the 5 of the
    // run.
    QVERIFY(response.copied->contains(u"年利率\t5\t％\n"));
    QVERIFY(response.copied->endsWith(QStringLiteral("運用差益\t") + vantorel::ui::testing::kWorkedGain +
                                      QStringLiteral("\t円\n実質利回り\t") + vantorel::ui::testing::kWorkedYield +
                                      QStringLiteral("\t％\n")));
}

void MainWindowPresenterTest::aCopyNamesTheCurrencyOnScreenWhileCurrent_data() {
    QTest::addColumn<QString>("acts");
    QTest::addColumn<QString>("named");
    QTest::newRow("another dollar: current") << ";key=カナダ・ドル" << "カナダ・ドル";
    // The copy falls back to the currency of the run, the US dollar, and not to the Canadian
    // dollar that was chosen in between and was still current.
    QTest::newRow("another unit: what was computed") << ";key=カナダ・ドル;key=ＥＵ・ユーロ" << "米・ドル";
    // Returning to a currency with the run's unit makes the results current again, so the one now
    // chosen is named.
    QTest::newRow("back to a dollar") << ";currency=ＥＵ・ユーロ;currency=豪・ドル" << "豪・ドル";
}

void MainWindowPresenterTest::aCopyNamesTheCurrencyOnScreenWhileCurrent() {
    QFETCH(QString, acts);
    QFETCH(QString, named);
    MainWindowPresenter presenter;
    const Response response = act(presenter, typedWorkedExample() + ";execute" + acts + ";copy");
    QVERIFY(response.copied);
    // The first line names the currency and has no unit after it.
    QCOMPARE(response.copied->section(u'\n', 0, 0), QStringLiteral("通貨名\t") + named);
}

// Digits, then a commit the field refuses: heard with the bell, and with what
// the field still holds, since a run would read it as it stands.
void MainWindowPresenterTest::aRefusedCommitSaysWhatTheFieldHolds() {
    MainWindowPresenter presenter;
    enter(presenter, kDays, QStringLiteral("3"));
    const Response response = presenter.entryRefused(kDays, EntryRefusal::CommitNotAccepted);
    QCOMPARE(response.beeps, 1);
    QCOMPARE(response.speech, QStringList{"日数に入力できない文字です（日数は3のままです）"});
}

// Clear empties the rules it owns, with nothing left to undo, and has the
// fields drawn again: nothing goes round through the fields' change reports.
void MainWindowPresenterTest::clearEmptiesTheFieldsItself() {
    MainWindowPresenter presenter;
    const Response response = act(presenter, typedWorkedExample() + ";execute;clear");
    QVERIFY(response.fieldsRedrawn);
    for (std::size_t i = 0; i < vantorel::ui::kEntryFieldCount; ++i) {
        QCOMPARE(presenter.field(i).text(), QString());
        QVERIFY(!presenter.field(i).canUndo());
    }
    QVERIFY(presenter.resultsAnswer());
    // The same presenter is cleared again: five beeps come only when both the fields and the
    // result boxes are empty, which confirms that the first clear left nothing behind.
    QCOMPARE(act(presenter, "clear").beeps, 5);  // now truly empty
}

// Ctrl+C over part of a result copies that part alone, whatever was computed.
void MainWindowPresenterTest::aSelectedPartIsCopiedAsItIs() {
    MainWindowPresenter presenter;
    act(presenter, typedWorkedExample() + ";execute");
    // A stretch from the middle of the worked example's gain, -37,500. It is no valid figure by
    // itself, which shows that the text is passed on without being parsed or completed.
    const Response response = presenter.copy(QStringLiteral("37,5"));
    QCOMPARE(response.copied, std::optional<QString>(QStringLiteral("37,5")));
    // Unlike a copy of all results, this one is silent: no confirmation is spoken.
    QCOMPARE(response.speech, QStringList());
    QCOMPARE(response.beeps, 0);
}

// No QApplication, no display: the presenter needs neither.
QTEST_APPLESS_MAIN(MainWindowPresenterTest)
#include "main_window_presenter_test.moc"
