// Walks the UI Automation tree of a running program's window from outside
// it, as a Windows screen reader does, and prints one line an element:
//   <depth> <control type id> <focusable 0|1> <name>
// (control types: 50000 button, 50003 combo box, 50004 edit, 50020 text,
// 50033 pane). Exits 1 when no window of that title is shown.
//   uia_names.exe TITLE

#include <windows.h>
#include <shellapi.h>
#include <uiautomation.h>

#include <cstdio>
#include <string>

namespace {

void print(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(std::size_t(size > 0 ? size : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), utf8.data(), size, nullptr, nullptr);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
}

void walk(IUIAutomationTreeWalker* walker, IUIAutomationElement* element, int depth) {
    BSTR name = nullptr;
    CONTROLTYPEID type = 0;
    BOOL focusable = FALSE;
    element->get_CurrentName(&name);
    element->get_CurrentControlType(&type);
    element->get_CurrentIsKeyboardFocusable(&focusable);
    std::printf("%d %d %d ", depth, int(type), focusable ? 1 : 0);
    print(name != nullptr ? std::wstring(name, SysStringLen(name)) : std::wstring());
    std::printf("\n");
    SysFreeString(name);
    IUIAutomationElement* child = nullptr;
    walker->GetFirstChildElement(element, &child);
    while (child != nullptr) {
        walk(walker, child, depth + 1);
        IUIAutomationElement* next = nullptr;
        walker->GetNextSiblingElement(child, &next);
        child->Release();
        child = next;
    }
}

}  // namespace

int main() {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr || count < 2) {
        return 2;
    }
    const HWND window = FindWindowW(nullptr, arguments[1]);
    LocalFree(arguments);
    if (window == nullptr) {
        return 1;
    }
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    IUIAutomation* automation = nullptr;
    if (const HRESULT made = CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER, IID_IUIAutomation,
                                              reinterpret_cast<void**>(&automation));
        FAILED(made)) {
        std::fprintf(stderr, "no UI Automation client: 0x%08lx\n", static_cast<unsigned long>(made));
        return 3;
    }
    IUIAutomationElement* root = nullptr;
    IUIAutomationTreeWalker* walker = nullptr;
    if (const HRESULT found = automation->ElementFromHandle(window, &root); FAILED(found) || root == nullptr) {
        std::fprintf(stderr, "no element for the window: 0x%08lx\n", static_cast<unsigned long>(found));
        return 3;
    }
    // Wine 10's walkers of the named views are stubs; one made from the true
    // condition walks every element.
    IUIAutomationCondition* everything = nullptr;
    if (FAILED(automation->CreateTrueCondition(&everything)) ||
        FAILED(automation->CreateTreeWalker(everything, &walker)) || walker == nullptr) {
        std::fprintf(stderr, "no tree walker\n");
        return 3;
    }
    walk(walker, root, 0);
    std::fflush(stdout);
    walker->Release();
    everything->Release();
    root->Release();
    automation->Release();
    CoUninitialize();
    return 0;
}
