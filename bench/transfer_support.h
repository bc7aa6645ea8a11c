// What the transfer benchmarks share: the radio emulator behind a pseudo-terminal in a
// child process, with the line timed to the microsecond at 9600 baud on the real clock (a
// byte takes 10 bit times each way; being a process of its own, the radio's work is not
// counted as the program's), and a whole-radio read or write timed from its button to
// the completion text in the window's status label.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

#include "tests/support/radio_emulator.h"

class App;

namespace bench {

constexpr int kBaud = 9600;

// The radio's memory: every byte different from its neighbours, no empty channel.
void fill(emu::Radio& radio);

class Paced_radio {
public:
    // Forks the radio; call before any threads start (before Qt's application object).
    Paced_radio();
    // Stops the radio and waits for it.
    ~Paced_radio();
    Paced_radio(const Paced_radio&) = delete;
    Paced_radio& operator=(const Paced_radio&) = delete;

    // The device the program opens; empty when the radio did not start.
    const std::string& path() const { return path_; }

private:
    pid_t child_ = -1;
    int control_ = -1;  // closing it tells the radio to stop
    std::string path_;
};

// What the process (every thread) has used so far.
struct Usage {
    double cpu = 0;     // seconds, user and system
    long sleeps = 0;    // voluntary context switches: a thread waited and was woken
    long preempts = 0;  // involuntary ones
    static Usage now();
    Usage operator-(const Usage& o) const {
        return Usage{cpu - o.cpu, sleeps - o.sleeps, preempts - o.preempts};
    }
};

struct Run {
    double wall = 0;  // seconds
    Usage used;
    double core_share() const { return wall > 0 ? used.cpu / wall : 0; }
};

// Opens the read (or write) window from the main window's Program menu, lets ready()
// run (the window shows), then clicks its Read (Write) button and calls step() until the
// label shows that the transfer is complete. The window stays open.
Run timed_transfer(App& app, bool write, const std::function<void()>& ready,
                   const std::function<void()>& step);

}  // namespace bench
