/*
 * Forks a child that plays the radio on a pseudo-terminal, and times one whole-radio transfer of
 * the program against it. The child first sends the terminal's path back through one pipe, then
 * carries bytes both ways through two queues, each byte released when a 9600 baud line would have
 * delivered it. A second pipe carries no data; closing the parent's end stops the child. The
 * timing side opens the transfer window, hooks its status label and steps the caller's loop until
 * the completion text appears.
 */
#include "bench/transfer_support.h"

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <optional>
#include <vector>

#include "link/form_comm_read.h"
#include "link/form_comm_write.h"
#include "platform/loop/event_loop.h"
#include "shell/app.h"
#include "shell/mdi_main.h"
#include "tests/support/harness.h"

namespace bench {

namespace {

std::int64_t now_ns() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

// The child: the radio until the parent closes the control pipe.
[[noreturn]] void run_radio(int path_out, int control_in) {
    struct Timed {
        std::int64_t at;
        emu::Byte byte;
    };
    // Ten bit times a byte: 10,000,000,000 / 9600 gives 1,041,666 ns, the fraction dropped.
    constexpr std::int64_t kByteNs = 10'000'000'000LL / kBaud;
    std::deque<Timed> in, out;  // bytes on their way to the radio and to the program
    std::int64_t in_free = 0, out_free = 0;
    // A byte starts when the line falls free, or now if it is idle, and is due one byte time
    // later. Three bytes queued at once on an idle line are due after about 1.04, 2.08 and 3.13
    // ms. Each direction has its own free time, so the two do not delay each other.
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
        // Sleeps until the earliest due byte, at most 100 ms; a byte already overdue makes the
        // wait zero, not negative.
        std::int64_t next = now_ns() + 100'000'000;
        if (!in.empty()) next = std::min(next, in.front().at);
        if (!out.empty()) next = std::min(next, out.front().at);
        const std::int64_t wait = std::max<std::int64_t>(next - now_ns(), 0);
        const timespec ts{static_cast<time_t>(wait / 1'000'000'000),
                          static_cast<long>(wait % 1'000'000'000)};
        pollfd fds[2] = {{pty.master(), POLLIN, 0}, {control_in, POLLIN, 0}};
        ::ppoll(fds, 2, &ts, nullptr);
        // A closed pipe is reported as a hang-up even though only POLLIN was asked for, so any
        // event here means stop.
        if (fds[1].revents != 0) break;
        if ((fds[0].revents & POLLIN) != 0) {
            emu::Byte buf[256];
            for (ssize_t n; (n = ::read(pty.master(), buf, sizeof buf)) > 0;)
                for (ssize_t i = 0; i < n; ++i) carry(in, in_free, buf[i]);
        }
        // One time serves both queues. An answer the radio gives during receive is due at least
        // one byte time later, so it waits for a later pass.
        const std::int64_t t = now_ns();
        for (; !in.empty() && in.front().at <= t; in.pop_front())
            radio.receive({&in.front().byte, 1});
        std::vector<emu::Byte> due;
        for (; !out.empty() && out.front().at <= t; out.pop_front())
            due.push_back(out.front().byte);
        if (!due.empty() && ::write(pty.master(), due.data(), due.size()) < 0) break;
    }
    // Leaves without running destructors, exit handlers or stdio flushes, which the child copied
    // from the parent at the fork.
    std::_Exit(0);
}

// Notes when the status label first shows its completion text; the label's own view (a
// front end's widget) is still told of every change.
class Finish final : public ui::ControlView {
public:
    Finish(ui::Label& label, std::string done)
        : label_(label), done_(std::move(done)), next_(label.view()) {
        label_.attach(this);
    }
    // Gives the label back the view it had. The label must therefore outlive this object.
    ~Finish() override { label_.attach(next_); }
    Finish(const Finish&) = delete;
    Finish& operator=(const Finish&) = delete;
    void refresh() override {
        if (next_ != nullptr) next_->refresh();
        // Only the first match is kept. The time is taken here and not after step() returns, so a
        // long step, such as one of 250 ms, does not lengthen the wall time.
        if (!at && label_.Caption() == done_) at = std::chrono::steady_clock::now();
    }
    std::optional<std::chrono::steady_clock::time_point> at;

private:
    ui::Label& label_;
    std::string done_;
    ui::ControlView* next_;
};

// The timed part: its own function, so that a profiler can be told to count only it
// (valgrind --tool=callgrind --toggle-collect='bench::*clicked_until_done*').
[[gnu::noinline]] Run clicked_until_done(ui::CommandButton& start, const Finish& finish,
                                         const std::function<void()>& step) {
    const Usage u0 = Usage::now();
    const auto t0 = std::chrono::steady_clock::now();
    start.user_click();
    while (!finish.at) step();
    const Usage used = Usage::now() - u0;
    const std::chrono::duration<double> wall = *finish.at - t0;
    return Run{wall.count(), used};
}

}  // namespace

void fill(emu::Radio& radio) {
    // Neighbouring bytes differ by 13 modulo 256: addresses 0, 1 and 2 hold 1, 14 and 27, and
    // address 20 wraps from 261 to 5.
    for (int a = 0; a < 0x1810; ++a) radio.memory[a] = static_cast<emu::Byte>(a * 13 + 1);
}

Paced_radio::Paced_radio() {
    int path_pipe[2], control_pipe[2];
    if (::pipe(path_pipe) != 0) return;
    if (::pipe(control_pipe) != 0) {
        ::close(path_pipe[0]);
        ::close(path_pipe[1]);
        return;
    }
    child_ = ::fork();
    if (child_ == 0) {
        ::close(path_pipe[0]);
        ::close(control_pipe[1]);
        // Never returns, so the child does not go on into the parent's code below.
        run_radio(path_pipe[1], control_pipe[0]);
    }
    ::close(path_pipe[1]);
    ::close(control_pipe[0]);
    control_ = control_pipe[1];
    char buf[256] = {};
    // Reads until end of file, which comes only once both write ends are closed: the parent's just
    // above, the child's after it has sent the path. If the fork failed, nothing is read and the
    // path stays empty.
    for (ssize_t n; child_ > 0 && (n = ::read(path_pipe[0], buf, sizeof buf)) > 0;)
        path_.append(buf, static_cast<std::size_t>(n));
    ::close(path_pipe[0]);
    if (!path_.empty() && path_.back() == '\n') path_.pop_back();
}

Paced_radio::~Paced_radio() {
    // The close must come before the wait, since the child runs until it sees this pipe closed.
    if (control_ >= 0) ::close(control_);
    if (child_ > 0) ::waitpid(child_, nullptr, 0);
}

Usage Usage::now() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    auto s = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return Usage{s(u.ru_utime) + s(u.ru_stime), u.ru_nvcsw, u.ru_nivcsw};
}

Run timed_transfer(App& app, bool write, const std::function<void()>& ready,
                   const std::function<void()>& step) {
    Comm_window* w = nullptr;
    ui::CommandButton* start = nullptr;
    if (write) {
        main_window(app).Prog_write.user_click();
        auto* f = app.Find<Form_Comm_Write>();
        w = f;
        start = &f->Command_Write;
    } else {
        main_window(app).Prog_read.user_click();
        auto* f = app.Find<Form_Comm_Read>();
        w = f;
        start = &f->Command_read;
    }
    if (ready) ready();
    const xfer::Texts& texts = w->link().profile().texts;
    // Attached before the click, so the completion text cannot be missed, and detached on return
    // while the window stays open.
    Finish finish(w->Label_tr_count,
                  (write ? texts.write_done_label : texts.read_done_label).in(app.data()));
    return clicked_until_done(*start, finish, step);
}

}  // namespace bench
