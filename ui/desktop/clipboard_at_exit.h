#pragma once

// What the program copied, handed on as it ends. On X11 the copied text
// lives in the program that copied it; a clipboard manager, where the desktop
// runs one, keeps it once the program asks. Qt asks too as it closes, and
// then waits up to five seconds for an answer, with a warning on the
// terminal where none comes. This asks instead, waiting at most
// `patienceMs` for the manager (Qt answers its requests for the text
// meanwhile, taking no input), then lets go of whatever the program still
// holds, so that Qt has nothing left to wait for. Elsewhere it does nothing.

namespace vantorel::ui {

void handOverClipboard(int patienceMs = 400);

}  // namespace vantorel::ui
