// Whole-radio read and write against the radio emulator behind a pseudo-terminal paced
// at 9600 baud, on the real clock. Prints the wall time of each transfer, its ratio to
// the floor the protocol sets (bytes on the line at 960 a second, plus the sender's
// 15 ms first tick of each frame) and the share of one core the program used meanwhile.
// The emulator runs in a child process, so that only the program's time is counted.
// Run: build/bench/vq8_transfer_bench
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "link/form_comm_read.h"
#include "link/form_comm_write.h"
#include "platform/serial/posix_ports.h"
#include "shell/mdi_main.h"
#include "tests/support/harness.h"
#include "tests/support/radio_emulator.h"

namespace {

constexpr int kBaud = 9600;
constexpr double kBytesPerSecond = kBaud / 10.0;
constexpr double kFirstTickS = 0.015;
constexpr int kHandshakeFrames = 3;  // entry, identification request, acknowledge

struct Floor {
    std::size_t bytes = 0;  // both directions
    std::size_t frames = 0;
    double seconds() const { return bytes / kBytesPerSecond + frames * kFirstTickS; }
};

// The radio's memory: every byte different from its neighbours, no empty channel.
void fill(emu::Radio& radio) {
    for (int a = 0; a < 0x1810; ++a) radio.memory[a] = static_cast<emu::Byte>(a * 13 + 1);
}

// The same read and then write in memory on the virtual clock, to count what goes on the
// line; the write sends what the read brought, as in the timed run.
std::pair<Floor, Floor> count() {
    Harness h;
    emu::Radio_emulator radio(h.line(1));
    fill(radio);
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

std::int64_t now_ns() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

// The child: the radio behind the pseudo-terminal, with the line timed to the
// microsecond (a byte takes 10 bit times each way), until the parent closes the
// control pipe.
[[noreturn]] void run_radio(int path_out, int control_in) {
    struct Timed {
        std::int64_t at;
        emu::Byte byte;
    };
    constexpr std::int64_t kByteNs = 10'000'000'000LL / kBaud;
    std::deque<Timed> in, out;  // bytes on their way to the radio and to the program
    std::int64_t in_free = 0, out_free = 0;
    auto carry = [](std::deque<Timed>& q, std::int64_t& free, emu::Byte b) {
        free = std::max(now_ns(), free) + kByteNs;
        q.push_back(Timed{free, b});
    };

    loop::SteadyClock clock;
    loop::EventLoop loop(clock);  // the radio's clock for its logs
    emu::Pty_pair pty;
    emu::Radio radio(
        loop, emu::Dialect::Whole_radio(),
        [&](std::span<const emu::Byte> bytes) {
            for (emu::Byte b : bytes) carry(out, out_free, b);
        },
        [] {});
    fill(radio);
    const std::string path = pty.slave_path() + "\n";
    if (::write(path_out, path.data(), path.size()) < 0) std::_Exit(1);
    ::close(path_out);

    for (;;) {
        std::int64_t next = now_ns() + 100'000'000;
        if (!in.empty()) next = std::min(next, in.front().at);
        if (!out.empty()) next = std::min(next, out.front().at);
        const std::int64_t wait = std::max<std::int64_t>(next - now_ns(), 0);
        const timespec ts{static_cast<time_t>(wait / 1'000'000'000),
                          static_cast<long>(wait % 1'000'000'000)};
        pollfd fds[2] = {{pty.master(), POLLIN, 0}, {control_in, POLLIN, 0}};
        ::ppoll(fds, 2, &ts, nullptr);
        if (fds[1].revents != 0) break;
        if ((fds[0].revents & POLLIN) != 0) {
            emu::Byte buf[256];
            for (ssize_t n; (n = ::read(pty.master(), buf, sizeof buf)) > 0;)
                for (ssize_t i = 0; i < n; ++i) carry(in, in_free, buf[i]);
        }
        const std::int64_t t = now_ns();
        for (; !in.empty() && in.front().at <= t; in.pop_front())
            radio.receive({&in.front().byte, 1});
        std::vector<emu::Byte> due;
        for (; !out.empty() && out.front().at <= t; out.pop_front())
            due.push_back(out.front().byte);
        if (!due.empty() && ::write(pty.master(), due.data(), due.size()) < 0) break;
    }
    std::_Exit(0);
}

double cpu_seconds() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    auto s = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return s(u.ru_utime) + s(u.ru_stime);
}

struct Run {
    double wall, cpu;
};

// Notes when the window's status label shows its completion text.
class Finish final : public ui::ControlView {
public:
    Finish(ui::Label& label, std::string done) : label_(label), done_(std::move(done)) {
        label_.attach(this);
    }
    ~Finish() override { label_.attach(nullptr); }
    void refresh() override {
        if (!at && label_.Caption() == done_) at = std::chrono::steady_clock::now();
    }
    std::optional<std::chrono::steady_clock::time_point> at;

private:
    ui::Label& label_;
    std::string done_;
};

Run transfer(loop::EventLoop& loop, App& app, bool write) {
    Comm_window* w = nullptr;
    if (write) {
        main_window(app).Prog_write.user_click();
        w = app.Find<Form_Comm_Write>();
    } else {
        main_window(app).Prog_read.user_click();
        w = app.Find<Form_Comm_Read>();
    }
    const xfer::Texts& texts = w->link().profile().texts;
    Finish finish(w->Label_tr_count,
                  (write ? texts.write_done_label : texts.read_done_label).in(app.data()));
    const double cpu0 = cpu_seconds();
    const auto t0 = std::chrono::steady_clock::now();
    if (write) {
        app.Find<Form_Comm_Write>()->Command_Write.user_click();
    } else {
        app.Find<Form_Comm_Read>()->Command_read.user_click();
    }
    while (!finish.at) loop.run_real_for(250);
    const std::chrono::duration<double> wall = *finish.at - t0;
    return Run{wall.count(), cpu_seconds() - cpu0};
}

void report(const char* what, const Run& r, const Floor& f) {
    std::printf(
        "%s: %.3f s, floor %.3f s (%zu bytes on the line, %zu frames), ratio %.4f, "
        "CPU %.2f %% of a core\n",
        what, r.wall, f.seconds(), f.bytes, f.frames, r.wall / f.seconds(), 100 * r.cpu / r.wall);
}

}  // namespace

int main() {
    int path_pipe[2], control_pipe[2];
    if (::pipe(path_pipe) != 0 || ::pipe(control_pipe) != 0) return 1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(path_pipe[0]);
        ::close(control_pipe[1]);
        run_radio(path_pipe[1], control_pipe[0]);
    }
    ::close(path_pipe[1]);
    ::close(control_pipe[0]);
    char buf[256] = {};
    std::string path;
    for (ssize_t n; (n = ::read(path_pipe[0], buf, sizeof buf)) > 0;) path.append(buf, n);
    if (!path.empty() && path.back() == '\n') path.pop_back();

    const auto [read_floor, write_floor] = count();

    loop::SteadyClock clock;
    loop::EventLoop loop(clock);
    ui::Host host(loop);
    App app(host);
    app.use_ports(std::make_unique<serial::Posix_ports>([&](int) { return path; }));
    Start_program(app);
    const Run read = transfer(loop, app, false);
    const Run write = transfer(loop, app, true);

    ::close(control_pipe[1]);
    ::waitpid(child, nullptr, 0);
    report("whole-radio read ", read, read_floor);
    report("whole-radio write", write, write_floor);
    return 0;
}
