// Whole-radio read and write against the radio emulator behind a pseudo-terminal paced
// at 9600 baud, on the real clock. Prints the wall time of each transfer, its ratio to
// the floor the protocol sets (bytes on the line at 960 a second, plus the sender's
// 15 ms first tick of each frame) and the share of one core the program used meanwhile.
// The emulator runs in a child process, so that only the program's time is counted.
// Run: build/bench/vq8_transfer_bench
#include <cstdio>
#include <memory>
#include <utility>

#include "bench/transfer_support.h"
#include "link/form_comm_read.h"
#include "link/form_comm_write.h"
#include "platform/serial/posix_ports.h"
#include "shell/mdi_main.h"
#include "tests/support/harness.h"

namespace {

constexpr double kBytesPerSecond = bench::kBaud / 10.0;
constexpr double kFirstTickS = 0.015;
constexpr int kHandshakeFrames = 3;  // entry, identification request, acknowledge

struct Floor {
    std::size_t bytes = 0;  // both directions
    std::size_t frames = 0;
    double seconds() const { return bytes / kBytesPerSecond + frames * kFirstTickS; }
};

// The same read and then write in memory on the virtual clock, to count what goes on the
// line; the write sends what the read brought, as in the timed run.
std::pair<Floor, Floor> count() {
    Harness h;
    emu::Radio_emulator radio(h.line(1));
    bench::fill(radio);
    h.start();
    h.main().Prog_read.user_click();
    h.window<Form_Comm_Read>().Command_read.user_click();
    h.advance(60'000);
    const Floor read{radio.received.size() + radio.bytes_sent,
                     kHandshakeFrames + radio.reads.size()};
    h.main().Prog_write.user_click();
    h.window<Form_Comm_Write>().Command_Write.user_click();
    h.advance(60'000);
    const Floor write{radio.received.size() + radio.bytes_sent - read.bytes,
                      kHandshakeFrames + radio.writes.size()};
    return {read, write};
}

void report(const char* what, const bench::Run& r, const Floor& f) {
    std::printf(
        "%s: %.3f s, floor %.3f s (%zu bytes on the line, %zu frames), ratio %.4f, "
        "CPU %.2f %% of a core, %ld wake-ups, %ld preemptions\n",
        what, r.wall, f.seconds(), f.bytes, f.frames, r.wall / f.seconds(), 100 * r.core_share(),
        r.used.sleeps, r.used.preempts);
}

}  // namespace

int main() {
    const bench::Paced_radio radio;
    if (radio.path().empty()) return 1;
    const auto [read_floor, write_floor] = count();

    loop::SteadyClock clock;
    loop::EventLoop loop(clock);
    ui::Host host(loop);
    App app(host);
    app.use_ports(std::make_unique<serial::Posix_ports>([&](int) { return radio.path(); }));
    Start_program(app);
    const auto step = [&] { loop.run_real_for(250); };
    const bench::Run read = bench::timed_transfer(app, false, nullptr, step);
    const bench::Run write = bench::timed_transfer(app, true, nullptr, step);
    report("whole-radio read ", read, read_floor);
    report("whole-radio write", write, write_floor);
    return 0;
}
