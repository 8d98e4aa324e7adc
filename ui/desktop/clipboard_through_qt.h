#pragma once

// The clipboard and the primary selection as QClipboard gives them: the
// program's own text, and on Wayland (and any window system but X11) every
// text. Qt answers at once where the program owns the text. On Wayland it
// reads another program's pipe itself, synchronously: Qt 6.4 and 6.8 give up
// after a second in which nothing comes, and return nothing. One form is
// read, not two (QMimeData::text() tries UTF-8 and then plain text, a second
// each), so the window waits at most that one second, once, for an owner
// that never writes; one that keeps sending a byte a second would hold it
// longer, and Qt gives no way to read the pipe in the background.

#include <QtGui/QClipboard>

#include "ui/desktop/selection_text.h"

namespace vantorel::ui {

// Whether text is on offer, from the forms offered, without reading any.
bool clipboardOffersText(QClipboard::Mode mode);

// The text: empty where none is offered; NoAnswer where text was offered and
// nothing came; NotText where what came is not UTF-8.
SelectionText clipboardTextThroughQt(QClipboard::Mode mode);

}  // namespace vantorel::ui
