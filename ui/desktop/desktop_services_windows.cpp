// The desktop services on Windows: the default sound of the user's sound
// scheme for the beep, and the browser through the shell.

#include "ui/desktop/desktop_services.h"

#include <QtGui/QDesktopServices>

// Last, and kept out of the unity build: windows.h defines macros that would
// reach the code after it.
#include <windows.h>

namespace vantorel::ui {

// Windows always has its sound scheme; nothing is loaded for it.
struct SystemDesktopServices::SoundTheme {};

SystemDesktopServices::SystemDesktopServices() = default;
SystemDesktopServices::~SystemDesktopServices() = default;

void SystemDesktopServices::beep() {
    MessageBeep(MB_OK);
}

// The shell opens the page in the default browser and says at once whether
// it could.
void SystemDesktopServices::openWebPage(const QUrl& url, std::function<void()> failed) {
    if (!QDesktopServices::openUrl(url)) {
        failed();
    }
}

}  // namespace vantorel::ui
