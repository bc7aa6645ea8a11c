/*
 * Builds the headless program around serial ports held in memory, starts it on request and counts
 * window loads from the host's log.
 */
#include "tests/support/harness.h"

#include <cstdlib>
#include <iostream>
#include <memory>

Harness::Harness(int screen_width_px, int screen_height_px) {
    host.screen().width_px = screen_width_px;
    host.screen().height_px = screen_height_px;
    auto ports = std::make_unique<serial::Memory_ports>(loop);
    // Taken before the move below empties ports; line() reaches the ports through it later.
    ports_ = ports.get();
    app.use_ports(std::move(ports));
}

void Harness::start() {
    Start_program(app);
}

void fail_not_open(const char* name) {
    std::cerr << "window not open: " << name << '\n';
    std::abort();
}

int Harness::loads(const std::string& form) const {
    int n = 0;
    for (const ui::LogEntry& e : host.log())
        n += e.what == ui::LogEntry::What::Load && e.form == form;
    return n;
}
