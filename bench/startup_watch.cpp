// Starts programs as whole processes and watches them from the X server's
// side: the time from exec to the first top-level window mapped (MapNotify)
// and painted (the first Damage on it after the map), then, one second after
// that paint, the process's peak and current resident memory. The programs
// take turns, and each figure is the median of its runs.
//
//   startup_watch RUNS NAME=PROGRAM [NAME=PROGRAM ...]
//
// Run it on a display with no other clients starting windows.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// One start's figures. Times count from just before the fork, and 0 means the event was not seen;
// a memory figure is -1 where the status file did not give it.
struct Start {
    double mappedMs = 0;
    double paintedMs = 0;
    long peakKiB = 0;  // VmHWM
    long anonKiB = 0;  // RssAnon: the process's own memory
    long fileKiB = 0;  // RssFile: mapped libraries, fonts and other files
};

struct Program {
    std::string name;
    std::string path;
    std::vector<Start> starts;
};

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Finds the line that begins with the key and a colon; strtol skips the padding and stops at the
// unit, so "VmHWM:   51200 kB" gives 51200. A process that has ended has no such line, which gives
// -1.
long statusKiB(pid_t pid, const std::string& key) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key + ":", 0) == 0) {
            return std::strtol(line.c_str() + key.size() + 1, nullptr, 10);
        }
    }
    return -1;
}

// One X connection serves the runs one after another: run starts a program and reads the events of
// the root's new windows, and drain empties the queue before the next. Events are not matched to a
// process, so runs must not overlap.
class Watcher {
public:
    Watcher() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_) != 0) {
            throw std::runtime_error("no X display");
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
        if (damage == nullptr || damage->present == 0) {
            throw std::runtime_error("the X server has no DAMAGE extension");
        }
        // The server assigns extension event codes when it runs, so the code is its base plus the
        // offset.
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        // DAMAGE wants the client to state its version before other requests; the reply is waited
        // for but not used.
        free(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
        // On the root this reports the creation and mapping of its direct children, the top-level
        // windows.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    ~Watcher() { xcb_disconnect(connection_); }

    Start run(const std::string& path) {
        Start start;
        const Clock::time_point t0 = Clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        // Every new top-level window gets a damage watch as it is created, so
        // that no paint can slip in between the map and the watch.
        std::map<xcb_window_t, xcb_damage_damage_t> watched;
        xcb_window_t shown = XCB_NONE;
        while (start.paintedMs == 0) {
            std::unique_ptr<xcb_generic_event_t, decltype(&free)> event(next(t0), &free);
            if (!event) {
                std::fprintf(stderr, "%s: no window painted within 20 s\n", path.c_str());
                break;
            }
            // The top bit marks an event sent by another client and is masked off. A protocol
            // error has type 0 and matches no branch.
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
                const xcb_damage_damage_t damage = xcb_generate_id(connection_);
                // Nothing is subtracted from the damage, so at this level a window reports once,
                // when its damage first stops being empty.
                xcb_damage_create(connection_, damage, created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                watched[created->window] = damage;
                // Polling for events does not send queued requests; unflushed, the watch could
                // reach the server after the paint.
                xcb_flush(connection_);
            } else if (type == XCB_MAP_NOTIFY && shown == XCB_NONE) {
                auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
                // Windows that bypass the window manager, such as tooltips and menus, do not
                // count; the first that does count stays the one timed.
                if (mapped->override_redirect == 0 && watched.count(mapped->window) != 0) {
                    shown = mapped->window;
                    start.mappedMs = msSince(t0);
                }
            } else if (type == damageEvent_ && shown != XCB_NONE) {
                auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event.get());
                if (damaged->drawable == shown) {
                    start.paintedMs = msSince(t0);
                }
            }
        }
        for (const auto& [window, damage] : watched) {
            xcb_damage_destroy(connection_, damage);
        }
        xcb_flush(connection_);

        std::this_thread::sleep_for(std::chrono::seconds(1));
        // Read before the kill, since these fields go when the process ends.
        start.peakKiB = statusKiB(pid, "VmHWM");
        start.anonKiB = statusKiB(pid, "RssAnon");
        start.fileKiB = statusKiB(pid, "RssFile");
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        drain();
        return start;
    }

private:
    // Waits for one event, which the caller frees; null once 20 s have passed since t0, however
    // many events came before.
    xcb_generic_event_t* next(Clock::time_point t0) {
        for (;;) {
            // Asked first because xcb may already have read events into its own queue, where poll
            // on the socket would not see them.
            if (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                return event;
            }
            const int left = 20000 - int(msSince(t0));
            if (left <= 0) {
                return nullptr;
            }
            pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&fd, 1, left);
        }
    }

    // Whatever the ended process's windows still reported.
    void drain() {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            free(event);
        }
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_NONE;
    uint8_t damageEvent_ = 0;
};

// Takes a copy to sort. An even count gives the upper of the two middle values: 1, 2, 3, 4 gives
// 3. There must be at least one value.
template <typename T>
T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS NAME=PROGRAM [NAME=PROGRAM ...]\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<Program> programs;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        // Splits at the first "=", so a path may contain more. Without one, npos + 1 wraps to 0
        // and the whole argument is both name and path.
        const auto eq = arg.find('=');
        programs.push_back({arg.substr(0, eq), arg.substr(eq + 1), {}});
    }
    try {
        Watcher watcher;
        for (auto& program : programs) {  // one start each that is not counted: a warm disk cache for all
            watcher.run(program.path);
        }
        // Rounds rather than one program's runs together, so that a slow spell of the machine
        // falls on all of them.
        for (int i = 0; i < runs; ++i) {
            for (auto& program : programs) {
                program.starts.push_back(watcher.run(program.path));
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }

    // The field is a member pointer, so one lambda serves the double times and the long sizes;
    // remove_cvref strips the reference that the member access yields.
    auto pick = [](const Program& p, auto field) {
        std::vector<std::remove_cvref_t<decltype(Start{}.*field)>> values;
        for (const Start& s : p.starts) {
            values.push_back(s.*field);
        }
        return median(values);
    };
    // Each program against each one named before it.
    std::vector<std::pair<std::string, std::pair<const Program*, const Program*>>> ratios;
    for (std::size_t i = 1; i < programs.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            ratios.push_back({programs[i].name + " / " + programs[j].name, {&programs[i], &programs[j]}});
        }
    }
    // Wide enough for the heading with a two-digit run count; longer names widen the column for
    // every row.
    int width = 24;
    for (const Program& p : programs) {
        width = std::max(width, static_cast<int>(p.name.size()));
    }
    for (const auto& [label, pair] : ratios) {
        width = std::max(width, static_cast<int>(label.size()));
    }
    std::printf("%-*s    mapped    painted    peak RSS   private    file-backed\n", width,
                ("median of " + std::to_string(runs) + " starts each").c_str());
    for (const Program& p : programs) {
        std::printf("%-*s %7.1f ms %7.1f ms %8ld KiB %6ld KiB %7ld KiB\n", width, p.name.c_str(),
                    pick(p, &Start::mappedMs), pick(p, &Start::paintedMs), pick(p, &Start::peakKiB),
                    pick(p, &Start::anonKiB), pick(p, &Start::fileKiB));
    }
    for (const auto& [label, pair] : ratios) {
        const Program& p = *pair.first;
        const Program& base = *pair.second;
        // Ratios of medians, not medians of ratios. The sizes are cast since whole-number division
        // would turn 300 / 200 into 1, not 1.50.
        std::printf("%-*s %7.2fx   %7.2fx   %8.2fx     %6.2fx     %7.2fx\n", width, label.c_str(),
                    pick(p, &Start::mappedMs) / pick(base, &Start::mappedMs),
                    pick(p, &Start::paintedMs) / pick(base, &Start::paintedMs),
                    double(pick(p, &Start::peakKiB)) / double(pick(base, &Start::peakKiB)),
                    double(pick(p, &Start::anonKiB)) / double(pick(base, &Start::anonKiB)),
                    double(pick(p, &Start::fileKiB)) / double(pick(base, &Start::fileKiB)));
    }
    return 0;
}
