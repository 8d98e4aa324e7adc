// Starts like the program does (or as a bare one-label Qt program), waits for
// the first expose of the window and prints, in one line:
//   <milliseconds from launch to the window shown> <peak resident KiB>
//
//   startup_probe vantorel|label <launch time in ns since the epoch>

#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "ui/desktop_services.h"
#include "ui/form1.h"

namespace {

class FirstExpose : public QObject {
public:
    explicit FirstExpose(long long launchedNs) : launchedNs_(launchedNs) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && qobject_cast<QWindow*>(watched) != nullptr) {
            const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            std::printf("%.1f %ld\n", static_cast<double>(now - launchedNs_) / 1e6, usage.ru_maxrss);
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }

private:
    long long launchedNs_;
};

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: startup_probe vantorel|label <launch-ns>\n");
        return 2;
    }
    const bool bare = std::strcmp(argv[1], "label") == 0;
    FirstExpose probe(std::atoll(argv[2]));
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    app.installEventFilter(&probe);

    vantorel::ui::SystemDesktopServices services;
    std::unique_ptr<QWidget> window;
    if (bare) {
        window = std::make_unique<QLabel>(QStringLiteral("Vantorel"));
    } else {
        window = std::make_unique<vantorel::ui::Form1>(services);
    }
    window->show();
    return QApplication::exec();
}
