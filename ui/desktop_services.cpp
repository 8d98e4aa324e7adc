#include "ui/desktop_services.h"

#include <QtGui/QDesktopServices>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <canberra.h>

namespace vantorel::ui {

struct SystemDesktopServices::SoundTheme {
    SoundTheme() {
        if (ca_context_create(&context) != CA_SUCCESS) {
            context = nullptr;
        }
    }
    ~SoundTheme() {
        if (context != nullptr) {
            ca_context_destroy(context);
        }
    }
    SoundTheme(const SoundTheme&) = delete;
    SoundTheme& operator=(const SoundTheme&) = delete;

    ca_context* context = nullptr;
};

SystemDesktopServices::SystemDesktopServices() = default;
SystemDesktopServices::~SystemDesktopServices() = default;

namespace {

// QApplication::beep rings the X server's bell, but Qt 6.4's Wayland backend
// has no bell at all and the beep is silently lost there. Wayland bells came
// with the system-bell protocol in later Qt; re-check when raising this bound.
bool platformHasBell() {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
#else
    return true;
#endif
}

}  // namespace

void SystemDesktopServices::beep() {
    if (platformHasBell()) {
        QApplication::beep();
        return;
    }
    if (!soundTheme_) {
        soundTheme_ = std::make_unique<SoundTheme>();
    }
    if (soundTheme_->context != nullptr) {
        ca_context_play(soundTheme_->context, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION,
                        "Vantorel rejected the input", nullptr);
    }
}

void SystemDesktopServices::keepAboveOthers(QWidget& window) {
    // Changing window flags hides a shown window; show it again, unmoved.
    const bool wasVisible = window.isVisible();
    window.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (wasVisible) {
        window.show();
    }
}

bool SystemDesktopServices::openWebPage(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

void SystemDesktopServices::endProgram() {
    // Leaves the event loop without closing any window; main returns.
    QCoreApplication::exit(0);
}

}  // namespace vantorel::ui
