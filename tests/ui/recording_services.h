#pragma once

// Desktop services that record what the windows ask for instead of doing it.

#include <QtCore/QList>
#include <QtCore/QUrl>
#include <QtWidgets/QWidget>

#include "ui/desktop/desktop_services.h"

namespace vantorel::ui::testing {

class RecordingDesktopServices final : public DesktopServices {
public:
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

    int beeps = 0;
    int endRequests = 0;
    bool browserAvailable = true;
    QList<QWidget*> keptAbove;
    QList<QUrl> openedPages;
};

}  // namespace vantorel::ui::testing
