#pragma once

// What a read of the primary selection or the clipboard brought: the text,
// or why there is none.

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace vantorel::ui {

struct SelectionText {
    enum class Outcome {
        Text,       // `text` holds it, empty where the owner offered none
        TooLarge,   // larger than anything a field could take
        NotText,    // sent in a form that is not readable text (a wrong width, broken UTF-8)
        NoAnswer,   // the owner did not hand it over in time, refused, or sent nothing
        Withdrawn   // a later paste or Clear took its place: nothing is to be said
    };
    Outcome outcome = Outcome::Text;
    QString text;
};

// Bytes another program sent as UTF-8: the text, or NotText where they are
// not valid UTF-8 ("\xff" "10000"). One NUL at the end, which some programs
// add, is not part of the text; a byte-order mark at the start is dropped.
SelectionText utf8SelectionText(QByteArray bytes);

}  // namespace vantorel::ui
