#pragma once

// Desktop services that record what the windows ask for instead of doing it,
// on the real time or on a test's own clock.

#include <QtCore/QElapsedTimer>
#include <QtCore/QList>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtWidgets/QWidget>

#include "manual_clock.h"
#include "ui/desktop/desktop_services.h"

namespace vantorel::ui::testing {

class RecordingDesktopServices final : public DesktopServices {
public:
    // `clock`, where given, keeps the time for the windows made with these services.
    explicit RecordingDesktopServices(ManualClock* clock = nullptr) : clock_(clock) { realTime_.start(); }

    void beep() override { ++beeps; }
    void keepAboveOthers(QWidget& window) override {
        keptAbove << &window;
        window.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    }
    void openWebPage(const QUrl& url, std::function<void()> failed) override {
        openedPages << url;
        if (!browserAvailable) {
            failed();
        }
    }
    void endProgram() override { ++endRequests; }
    qint64 now() override { return clock_ != nullptr ? clock_->now() : realTime_.elapsed(); }
    void after(int ms, QObject* context, std::function<void()> then) override {
        if (clock_ != nullptr) {
            clock_->after(ms, context, std::move(then));
        } else {
            QTimer::singleShot(ms, context, std::move(then));
        }
    }

    int beeps = 0;
    int endRequests = 0;
    bool browserAvailable = true;
    QList<QWidget*> keptAbove;
    QList<QUrl> openedPages;

private:
    ManualClock* clock_;
    QElapsedTimer realTime_;
};

}  // namespace vantorel::ui::testing
