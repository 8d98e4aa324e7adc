#pragma once

// The worked example, written once for every window test: 1,000,000 yen for
// one year at 5 %, the dollar from 120 to 110 yen (typed by
// WindowDriver::typeWorkedExample), and what the window shows, says and
// copies of its results. A change to how a result is shown is made here.

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace vantorel::ui::testing {

// 外貨に転換 開始時, 終了時, 円に転換, 運用差益, 実質利回り, as the boxes show them.
inline const QStringList kWorkedResults{"8,333", "8,750", "962,500", "-37,500", "-3.75"};
inline const QString kWorkedForeignStart = kWorkedResults[0];
inline const QString kWorkedYenEnd = kWorkedResults[2];
inline const QString kWorkedGain = kWorkedResults[3];
inline const QString kWorkedYield = kWorkedResults[4];
inline const QString kWorkedUnit = QStringLiteral("ドル");
// The five results, then the two unit boxes.
inline const QStringList kWorkedShown = kWorkedResults + QStringList{kWorkedUnit, kWorkedUnit};

// What a screen reader hears after the run.
inline const QString kWorkedSpeech = QStringLiteral(
    "外貨に転換 開始時 8,333 ドル、終了時 8,750 ドル、円に転換 962,500 円、運用差益 マイナス 37,500 円、"
    "実質利回り マイナス 3.75 ％");

// What Ctrl+C copies after the run, the currency and inputs first.
inline const QString kWorkedCopy = QStringLiteral(
    "通貨名\t米・ドル\n当初元金\t1,000,000\t円\n年数\t1\t年\n日数\t\t日\n年利率\t5\t％\n"
    "為替相場 開始時\t120\t円\n為替相場 終了時\t110\t円\n外貨に転換 開始時\t8,333\tドル\n"
    "外貨に転換 終了時\t8,750\tドル\n円に転換\t962,500\t円\n運用差益\t-37,500\t円\n実質利回り\t-3.75\t％\n");

}  // namespace vantorel::ui::testing
