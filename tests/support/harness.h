// A fresh program, headless, on the virtual clock: the shared data, the window host
// without a front end and the main window, as the tests drive them.
#pragma once

#include <string>
#include <vector>

#include "platform/loop/event_loop.h"
#include "platform/serial/memory_ports.h"
#include "platform/ui/host.h"
#include "shell/app.h"
#include "shell/mdi_main.h"

[[noreturn]] void fail_not_open(const char* name);

// The open window F of a program; fails the test when it is not open.
template <class F>
F& open_window(App& app) {
    F* f = app.Find<F>();
    if (!f) fail_not_open(typeid(F).name());
    return *f;
}

// The main window of a started program (Start_program).
inline MDImain& main_window(App& app) {
    return open_window<MDImain>(app);
}

class Harness {
public:
    explicit Harness(int screen_width_px = 1024, int screen_height_px = 768);

    void start();  // runs the start-up sequence (loads the main window)

    vq::RadioData& data() { return app.data(); }
    MDImain& main() { return main_window(app); }
    // The open window F; fails the test when it is not open.
    template <class F>
    F& window() {
        return open_window<F>(app);
    }
    std::vector<ui::LogEntry> boxes() const { return host.boxes(); }
    int loads(const std::string& form) const;  // how often window `form` has loaded
    void advance(loop::Millis ms) { loop.advance(ms); }
    // The windows' serial ports lead to cables in memory: port n exists once line(n) has
    // been asked for (a radio emulator is attached to it).
    serial::Memory_line& line(int port) { return ports_->line(port); }

    loop::VirtualClock clock;
    loop::EventLoop loop{clock};
    ui::Host host{loop};
    App app{host};

private:
    serial::Memory_ports* ports_ = nullptr;
};
