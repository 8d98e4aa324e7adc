// Prints the Win32 frame of each shown top-level window of the given title,
// as Windows (or Wine) holds it, one line a window:
//   sizing=<0|1> maximize=<0|1> minimize=<0|1>
// Exits 1 when no such window is shown.
//   window_styles.exe TITLE

#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>

namespace {

struct Search {
    std::wstring title;
    int found = 0;
};

BOOL CALLBACK look(HWND window, LPARAM search) {
    auto& s = *reinterpret_cast<Search*>(search);
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    if (IsWindowVisible(window) && s.title == title) {
        const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
        std::printf("sizing=%d maximize=%d minimize=%d\n", (style & WS_THICKFRAME) != 0, (style & WS_MAXIMIZEBOX) != 0,
                    (style & WS_MINIMIZEBOX) != 0);
        ++s.found;
    }
    return TRUE;
}

}  // namespace

int main() {
    // The title as it was given, whatever the console's code page.
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr || count < 2) {
        return 2;
    }
    Search search{arguments[1]};
    LocalFree(arguments);
    EnumWindows(look, reinterpret_cast<LPARAM>(&search));
    return search.found > 0 ? 0 : 1;
}
