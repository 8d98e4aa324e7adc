#pragma once

// How a refusal shows itself besides the beep: a short flash of the field
// that stopped it (or of the window, where no one field did), for people who
// cannot hear the bell, and the words a screen reader hears: the refusal
// itself, and the results read as numbers.

#include <QtCore/QString>

#include "core/simulation.h"
#include "ui/entry_field.h"

class QWidget;

namespace vantorel::ui {

// A ring drawn round `target` for a quarter of a second, then gone without a
// trace; at most three flashes a second, whatever asks for them.
void flashRefusal(QWidget& target);

// "当初元金が未入力です", "年利率が範囲外です（最高999％）", "開始時が数値ではありません"...
QString refusalSpeech(const SimulationStop& stop);

// What follows the field's caption when the field refuses an edit:
// "に入力できない文字です", "はこれ以上入力できません"...
QString entryRefusalWords(EntryField::Refusal refusal);

// A result as it should be heard: "-37,500" -> "マイナス 37,500"; an empty box is 0.
QString spokenNumber(const QString& shown);

}  // namespace vantorel::ui
