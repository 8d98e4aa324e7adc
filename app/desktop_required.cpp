#include "app/desktop_required.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string_view>

#include <dlfcn.h>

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

}  // namespace

// What is held back while a DesktopRequired exists: Qt's messages, and the
// Wayland client library's, which it prints itself (an unusable
// XDG_RUNTIME_DIR, say) straight to the terminal. Qt may log from any thread.
struct DesktopRequired::Held {
    std::mutex lock;
    QList<HeldMessage> fromQt;
    QList<QByteArray> fromWayland;
};

namespace {

// Qt's message handler and the Wayland library's are plain functions with no
// place for a pointer of ours: they find the DesktopRequired that holds their
// messages here, and print as they would have where there is none.
std::atomic<DesktopRequired::Held*> holder{nullptr};

void holdWaylandMessage(const char* format, va_list arguments) {
    va_list copy;
    va_copy(copy, arguments);
    const int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (size > 0) {
        QByteArray message(size, '\0');
        std::vsnprintf(message.data(), std::size_t(size) + 1, format, arguments);
        if (DesktopRequired::Held* held = holder.load()) {
            const std::lock_guard locked(held->lock);
            held->fromWayland.append(message);
        } else {
            std::fputs(message.constData(), stderr);
        }
    }
}

// As the library itself prints them.
void printWaylandMessage(const char* format, va_list arguments) {
    std::vfprintf(stderr, format, arguments);
}

// The Wayland client library's message hook, where Qt may try Wayland: the
// library is loaded here (Qt's Wayland plugin then shares it), or null.
DesktopRequired::SetWaylandLog waylandLogHook() {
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
    return reinterpret_cast<DesktopRequired::SetWaylandLog>(dlsym(library, "wl_log_set_handler_client"));
}

void holdOrLeave(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const auto sentence =
            noDesktopSentence(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
        std::fprintf(stderr, "%.*s\n", static_cast<int>(sentence.size()), sentence.data());
        std::_Exit(1);  // Qt would abort next; nothing is open that needs closing
    }
    DesktopRequired::Held* held = holder.load();
    if (held == nullptr) {
        qt_message_output(type, context, text);
        return;
    }
    const std::lock_guard locked(held->lock);
    held->fromQt.append({type, QString::fromUtf8(context.category), text});
}

}  // namespace

std::string_view noDesktopSentence(const char* lcAll, const char* lcMessages, const char* lang) {
    const char* locale = isSet(lcAll) ? lcAll : isSet(lcMessages) ? lcMessages : lang;
    if (isSet(locale) && std::string_view(locale).starts_with("ja")) {
        return "Vantorel を使うには、グラフィカルなデスクトップ（X11 または Wayland）が必要です。";
    }
    return "Vantorel needs a graphical desktop (X11 or Wayland) to run.";
}

DesktopRequired::DesktopRequired() : held_(std::make_unique<Held>()) {
    holder.store(held_.get());
    previous_ = qInstallMessageHandler(holdOrLeave);
    setWaylandLog_ = waylandLogHook();
    if (setWaylandLog_ != nullptr) {
        setWaylandLog_(holdWaylandMessage);
    }
}

DesktopRequired::~DesktopRequired() {
    qInstallMessageHandler(previous_);
    if (setWaylandLog_ != nullptr) {
        setWaylandLog_(printWaylandMessage);
    }
    holder.store(nullptr);
    // No handler of ours is left to add to what is held.
    for (const QByteArray& message : held_->fromWayland) {
        std::fputs(message.constData(), stderr);
    }
    for (const HeldMessage& message : held_->fromQt) {
        const QByteArray category = message.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

}  // namespace vantorel::app
