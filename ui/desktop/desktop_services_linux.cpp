// The desktop services on Linux, X11 and Wayland: the X server's bell, or
// the sound theme's where the platform has none; the browser through
// xdg-open.

#include "ui/desktop/desktop_services.h"

#include <QtCore/QProcess>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>

#include <canberra.h>
#include <dlfcn.h>

#include "ui/desktop/platform.h"

namespace vantorel::ui {

namespace {

// ALSA's error printer, with its signature, doing nothing.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

// The desktop's sound theme, through libcanberra. It is needed only where the
// platform has no bell, so the library is loaded at the first beep there and
// never costs the start-up anything.
struct SystemDesktopServices::SoundTheme {
    SoundTheme() {
        // Without a sound card, ALSA (libcanberra's last resort) prints its
        // failure to the terminal at every beep; the flash and the spoken
        // reason already tell what the beep would. Loaded first, the library
        // is the one libcanberra then uses, and keeps its complaints.
        alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (alsa != nullptr) {
            using SetErrorPrinter = int (*)(decltype(&quietAlsa));
            if (auto* setPrinter = reinterpret_cast<SetErrorPrinter>(dlsym(alsa, "snd_lib_error_set_handler"))) {
                setPrinter(quietAlsa);
            }
        }
        library = dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (library == nullptr) {
            return;
        }
        auto* create = reinterpret_cast<decltype(&ca_context_create)>(dlsym(library, "ca_context_create"));
        destroy = reinterpret_cast<decltype(&ca_context_destroy)>(dlsym(library, "ca_context_destroy"));
        play = reinterpret_cast<decltype(&ca_context_play)>(dlsym(library, "ca_context_play"));
        if (create == nullptr || destroy == nullptr || play == nullptr || create(&context) != CA_SUCCESS) {
            context = nullptr;
        }
    }
    ~SoundTheme() {
        if (context != nullptr) {
            destroy(context);
        }
        if (library != nullptr) {
            dlclose(library);
        }
        if (alsa != nullptr) {
            dlclose(alsa);
        }
    }
    SoundTheme(const SoundTheme&) = delete;
    SoundTheme& operator=(const SoundTheme&) = delete;

    void* alsa = nullptr;
    void* library = nullptr;
    ca_context* context = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
    decltype(&ca_context_play) play = nullptr;
};

SystemDesktopServices::SystemDesktopServices() = default;
SystemDesktopServices::~SystemDesktopServices() = default;

namespace {

// QApplication::beep rings the X server's bell, but the Wayland backends of
// Qt 6.4 and 6.8.2 (Debian 12 and 13; checked 2027-01-04) have no bell at
// all and the beep is silently lost there. Re-check when a Qt whose Wayland
// client speaks the system-bell protocol is the oldest one supported.
bool platformHasBell() {
    return !onWayland();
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
        soundTheme_->play(soundTheme_->context, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION,
                        "Vantorel rejected the input", nullptr);
    }
}

void SystemDesktopServices::openWebPage(const QUrl& url, std::function<void()> failed) {
    // xdg-open is what QDesktopServices starts too, but detached, so its
    // answer is lost: with no browser installed it ends with status 3 and
    // nothing else happens. Watched here, its answer reaches the user. The
    // address is one argument, never read by a shell.
    auto* opener = new QProcess;
    QObject::connect(opener, &QProcess::finished, opener, [opener, failed](int status, QProcess::ExitStatus exit) {
        if (status != 0 || exit != QProcess::NormalExit) {
            failed();
        }
        opener->deleteLater();
    });
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, failed](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            failed();
            opener->deleteLater();
        }
    });
    // Its output is the desktop's business; a browser it starts outlives it
    // and this program alike.
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    opener->start(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)});
}

}  // namespace vantorel::ui
