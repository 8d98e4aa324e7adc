#include "app/desktop_required.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <xcb/xcb.h>

namespace vantorel::app {

namespace {

struct HeldMessage {
    QtMsgType type;
    QString category;
    QString text;
};

bool isSet(const char* value) {
    return value != nullptr && *value != '\0';
}

// The Wayland client library's wl_log_set_handler_client.
using SetWaylandLog = void (*)(void (*handler)(const char* format, va_list arguments));

// What is held back while a DesktopRequired exists: Qt's messages, and the
// Wayland client library's, which it prints itself (an unusable
// XDG_RUNTIME_DIR, say) straight to the terminal. Qt may log from any thread,
// and its handler and the library's are plain functions with no place for a
// pointer of ours: so this lives as long as the program, and a handler that
// comes after the holding ended finds it still there and prints at once.
struct Held {
    std::mutex lock;
    bool holding = false;
    QList<HeldMessage> fromQt;
    QList<QByteArray> fromWayland;
    SetWaylandLog setWaylandLog = nullptr;  // where the library is loaded
};

Held& held() {
    static Held* const theHeld = new Held;  // never destroyed: a thread may still log as the program ends
    return *theHeld;
}

void holdWaylandMessage(const char* format, va_list arguments) {
    va_list copy;
    va_copy(copy, arguments);
    const int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (size <= 0) {
        return;
    }
    QByteArray message(size, '\0');
    std::vsnprintf(message.data(), std::size_t(size) + 1, format, arguments);
    const std::lock_guard locked(held().lock);
    if (held().holding) {
        held().fromWayland.append(message);
    } else {
        std::fputs(message.constData(), stderr);
    }
}

// As the library itself prints them.
void printWaylandMessage(const char* format, va_list arguments) {
    std::vfprintf(stderr, format, arguments);
}

// The Wayland client library's message hook, where Qt may try Wayland: the
// library is loaded here (Qt's Wayland plugin then shares it), or null.
SetWaylandLog waylandLogHook() {
    const auto named = [](const char* name) { return isSet(std::getenv(name)); };
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* session = std::getenv("XDG_SESSION_TYPE");
    const bool mayTryWayland = named("WAYLAND_DISPLAY") || (isSet(platform) && std::strstr(platform, "wayland")) ||
                               (isSet(session) && std::string_view(session) == "wayland");
    if (!mayTryWayland) {
        return nullptr;
    }
    void* library = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_GLOBAL);
    if (library == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<SetWaylandLog>(dlsym(library, "wl_log_set_handler_client"));
}

// Whether an X server or a Wayland compositor takes connections where the
// environment points: where neither does, there is no desktop to open.
bool anyDisplayAnswers() {
    if (isSet(std::getenv("DISPLAY"))) {
        xcb_connection_t* x = xcb_connect(nullptr, nullptr);
        const bool answers = xcb_connection_has_error(x) == 0;
        xcb_disconnect(x);
        if (answers) {
            return true;
        }
    }
    const char* name = isSet(std::getenv("WAYLAND_DISPLAY")) ? std::getenv("WAYLAND_DISPLAY") : "wayland-0";
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string path = name[0] == '/' ? std::string(name) : isSet(runtime) ? std::string(runtime) + '/' + name : "";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path) {
        return false;
    }
    path.copy(address.sun_path, path.size());
    const int wayland = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool answers = wayland >= 0 && connect(wayland, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (wayland >= 0) {
        close(wayland);
    }
    return answers;
}

// Ends the holding and passes on what was held, as it would have been
// printed, under the lock: a handler on another thread waits, and prints
// after. Qt's handler must be its own again first, or the messages would only
// be held once more.
void stopHolding() {
    const std::lock_guard locked(held().lock);
    held().holding = false;
    for (const QByteArray& message : std::exchange(held().fromWayland, {})) {
        std::fputs(message.constData(), stderr);
    }
    for (const HeldMessage& message : std::exchange(held().fromQt, {})) {
        const QByteArray category = message.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

void holdOrLeave(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        if (anyDisplayAnswers()) {
            // A desktop is there and Qt failed for another reason (a missing
            // platform plugin, say): what Qt said is the reason.
            qInstallMessageHandler(nullptr);
            stopHolding();
            std::fprintf(stderr, "%s\n", qPrintable(text));
        } else {
            const auto sentence =
                noDesktopSentence(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
            std::fprintf(stderr, "%.*s\n", static_cast<int>(sentence.size()), sentence.data());
        }
        std::_Exit(1);  // Qt would abort next, with a core dump; nothing is open that needs closing
    }
    std::unique_lock locked(held().lock);
    if (!held().holding) {
        locked.unlock();
        qt_message_output(type, context, text);
        return;
    }
    held().fromQt.append({type, QString::fromUtf8(context.category), text});
}

}  // namespace

std::string_view noDesktopSentence(const char* lcAll, const char* lcMessages, const char* lang) {
    const char* locale = isSet(lcAll) ? lcAll : isSet(lcMessages) ? lcMessages : lang;
    if (isSet(locale) && std::string_view(locale).starts_with("ja")) {
        return "Vantorel を使うには、グラフィカルなデスクトップ（X11 または Wayland）が必要です。";
    }
    return "Vantorel needs a graphical desktop (X11 or Wayland) to run.";
}

DesktopRequired::DesktopRequired() {
    {
        const std::lock_guard locked(held().lock);
        held().holding = true;
    }
    previous_ = qInstallMessageHandler(holdOrLeave);
    held().setWaylandLog = waylandLogHook();
    if (held().setWaylandLog != nullptr) {
        held().setWaylandLog(holdWaylandMessage);
    }
}

DesktopRequired::~DesktopRequired() {
    qInstallMessageHandler(previous_);
    if (held().setWaylandLog != nullptr) {
        held().setWaylandLog(printWaylandMessage);
    }
    stopHolding();
}

}  // namespace vantorel::app
