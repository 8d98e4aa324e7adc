#pragma once

// What the windows need from the desktop beyond drawing: the beep, keeping a
// window above all others, opening a web page, and the time (the windows'
// Clock). Behind one interface so that the tests can record these calls
// instead of making them, and move the time on themselves.

#include <QtCore/QUrl>

#include <functional>
#include <memory>

#include "ui/drawing/clock.h"

class QObject;
class QWidget;

namespace vantorel::ui {

class DesktopServices : public Clock {
public:
    // The sound of a refusal; the flash and the spoken words that go with it
    // are the window's own.
    virtual void beep() = 0;
    // Keeps `window` above every other window, where the desktop allows it.
    virtual void keepAboveOthers(QWidget& window) = 0;
    // Opens `url` in the user's browser. `failed` runs once it is known that
    // none could be started: at once, or when the desktop's opener gives up.
    virtual void openWebPage(const QUrl& url, std::function<void()> failed) = 0;
    // Ends the whole program at once: no further events run and no window is
    // asked whether it may close.
    virtual void endProgram() = 0;
};

// The real desktop. On Linux: the X server's bell (the desktop's bell
// settings apply), or the sound theme's "bell" where the platform has none
// (Wayland), and the desktop's default browser through xdg-open. On Windows:
// the default sound and the shell's browser. Everywhere the window system's
// own keeping on top.
class SystemDesktopServices final : public DesktopServices {
public:
    SystemDesktopServices();
    ~SystemDesktopServices() override;
    SystemDesktopServices(const SystemDesktopServices&) = delete;
    SystemDesktopServices& operator=(const SystemDesktopServices&) = delete;

    void beep() override;
    void keepAboveOthers(QWidget& window) override;
    void openWebPage(const QUrl& url, std::function<void()> failed) override;
    void endProgram() override;
    qint64 now() override;
    void after(int ms, QObject* context, std::function<void()> then) override;

private:
    struct SoundTheme;
    std::unique_ptr<SoundTheme> soundTheme_;  // opened on the first beep that needs it
};

}  // namespace vantorel::ui
