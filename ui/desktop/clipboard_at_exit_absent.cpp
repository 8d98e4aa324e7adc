// Where there is no X11 (Windows), the system keeps what was copied.

#include "ui/desktop/clipboard_at_exit.h"

namespace vantorel::ui {

void handOverClipboard(int) {}

}  // namespace vantorel::ui
