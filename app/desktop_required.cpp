#include "app/desktop_required.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace vantorel::app {

namespace {

struct HeldMessage {
    QtMsgType type;
    QString category;
    QString text;
};

// Qt's message handler is a plain function, so what it holds back lives
// here, for the short time that a DesktopRequired exists.
QList<HeldMessage> held;

bool isSet(const char* value) {
    return value != nullptr && *value != '\0';
}

void holdOrLeave(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const auto sentence =
            noDesktopSentence(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
        std::fprintf(stderr, "%.*s\n", static_cast<int>(sentence.size()), sentence.data());
        std::_Exit(1);  // Qt would abort next; nothing is open that needs closing
    }
    held.append({type, QString::fromUtf8(context.category), text});
}

}  // namespace

std::string_view noDesktopSentence(const char* lcAll, const char* lcMessages, const char* lang) {
    const char* locale = isSet(lcAll) ? lcAll : isSet(lcMessages) ? lcMessages : lang;
    if (isSet(locale) && std::string_view(locale).starts_with("ja")) {
        return "Vantorel を使うには、グラフィカルなデスクトップ（X11 または Wayland）が必要です。";
    }
    return "Vantorel needs a graphical desktop (X11 or Wayland) to run.";
}

DesktopRequired::DesktopRequired() : previous_(qInstallMessageHandler(holdOrLeave)) {}

DesktopRequired::~DesktopRequired() {
    qInstallMessageHandler(previous_);
    const QList<HeldMessage> messages = std::exchange(held, {});
    for (const HeldMessage& message : messages) {
        const QByteArray category = message.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

}  // namespace vantorel::app
