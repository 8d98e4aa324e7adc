#pragma once

// Why an entry field did not take what came in.

namespace vantorel::ui {

enum class EntryRefusal {
    KeyNotAccepted,            // a letter or sign typed
    KeyTooLong,                // a digit the full field cannot hold
    PasteTooLong,
    PasteHasControlCharacter,  // a tab, bell, escape... inside the pasted text
    PasteNotWhole,             // a decimal where the field holds whole numbers
    CommitNotAccepted,         // an input method's text with a character the field does not take
    CommitTooLong
};

}  // namespace vantorel::ui
