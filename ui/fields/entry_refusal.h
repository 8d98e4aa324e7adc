#pragma once

// Why an entry field did not take what came in.

namespace vantorel::ui {

enum class EntryRefusal {
    KeyNotAccepted,            // a letter or sign typed
    PointInWholeNumber,        // a point typed where the field holds whole numbers
    CommaForPoint,             // a comma typed where the field's fraction takes a point
    KeyTooLong,                // a digit the full field cannot hold
    PasteTooLong,
    PasteHasControlCharacter,  // a tab, bell, escape... inside the pasted text
    PasteNotWhole,             // a decimal where the field holds whole numbers
    PasteNotReceived,          // the program owning the pasted text did not hand it over in time
    PasteNotText,              // the program owning it sent something that is not readable text
    CommitNotAccepted,         // an input method's text with a character the field does not take
    CommitTooLong,
    Reordered,                 // a paste or commit holding bidirectional overrides, embeddings or isolates
    PasteUnreadable,           // no number, in a script the field does not show
    CopyKeyOff,                // Ctrl+C over the field's own selection: the clipboard keys are off here
    EditKeyOff                 // Ctrl+V, Ctrl+X, Ctrl+Z (and redo): off in the fields
};

}  // namespace vantorel::ui
