#pragma once

// Every sentence the main window says to a screen reader: refusals, results,
// Clear and Copy, each built from the captions in the table of fields and
// results. A grey result box describes itself (result_box.cpp), below this
// folder.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include "core/simulation.h"
#include "ui/fields/entry_refusal.h"

namespace vantorel::ui {

struct EntryFieldRow;

// "当初元金が未入力です", "年利率が範囲外です（最高999％）", "開始時が数値ではありません"...
QString refusalSpeech(const SimulationStop& stop);

// "年数はこれ以上入力できません", "当初元金に入力できない文字です"...
QString entryRefusalSpeech(const EntryFieldRow& row, EntryRefusal refusal);

// "日数は3のままです": what a field still holds after a refusal.
QString stillHeldSpeech(const EntryFieldRow& row, const QString& text);

// "年利率 空": Delete emptied the field.
QString emptiedSpeech(const EntryFieldRow& row);

// The results as the window shows them, captions and units included, in the
// order of the table: "外貨に転換 開始時 8,333 ドル、終了時 8,750 ドル、円に転換
// 962,500 円、..." (a caption already said is not said again); `shown` and
// `units` hold each result's text and unit.
QString resultsSpeech(const QStringList& shown, const QStringList& units);

// The results on show no longer answer the inputs and currency on screen.
QString staleResultsSpeech();

QString clearSpeech(bool nothingToClear);
QString copySpeech(bool copied);

}  // namespace vantorel::ui
