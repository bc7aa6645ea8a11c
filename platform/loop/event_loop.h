// The one event loop of the program: timer ticks and serial input, one event at a
// time, never nested. It runs on a virtual clock in tests (advance() runs what is due)
// and on the real clock inside Qt's loop for the program (a driver calls run_due()
// whenever next_due() is reached or a watched descriptor becomes readable).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace loop {

using Millis = std::int64_t;

class Clock {
public:
    virtual ~Clock() = default;
    virtual Millis now() const = 0;
};

// Time that moves only when a test (or the loop's advance()) moves it.
class VirtualClock final : public Clock {
public:
    Millis now() const override { return t_; }
    void set(Millis t) { t_ = t; }

private:
    Millis t_ = 0;
};

// Monotonic wall time in milliseconds.
class SteadyClock final : public Clock {
public:
    Millis now() const override;
};

class EventLoop {
public:
    using Handle = std::uint64_t;  // 0 is never a valid handle

    explicit EventLoop(Clock& clock);
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    Millis now() const { return clock_.now(); }
    Clock& clock() { return clock_; }

    // Schedules fn at the given due time. Events run ordered by due time, then by the
    // order in which they were scheduled.
    Handle schedule(Millis due, std::function<void()> fn);
    void cancel(Handle h);
    bool pending(Handle h) const;
    std::optional<Millis> next_due() const;

    // Runs, one by one, every event already due on the clock. Does nothing when called
    // from inside a running event (events never nest; the caller's event finishes first).
    void run_due();

    // Virtual clock only (throws std::logic_error on a real clock): runs every event due
    // within the next ms milliseconds, moving the clock to each event's due time, and
    // leaves the clock at now + ms. While held, the clock moves but nothing runs.
    void advance(Millis ms);
    // Virtual clock only: runs events until none is pending or the clock would pass
    // now + limit (the clock then stays at now + limit). Returns true when the loop
    // became idle.
    bool run_until_idle(Millis limit = 60'000);

    bool dispatching() const { return dispatching_; }

    // While held (a modal message box is open), run_due() runs nothing; held events run
    // once the hold is released. Holds nest.
    void hold() { ++holds_; }
    void release();
    bool held() const { return holds_ > 0; }

    // Called after every event the loop runs, for deferred clean-up (the window host
    // destroys unloaded windows here).
    std::function<void()> after_event;
    // Called whenever next_due() may have changed, so a real-clock driver can re-arm.
    std::function<void()> on_schedule_changed;

    // Readable descriptors (serial devices). The driver watches them and calls
    // fd_readable(fd); the callback reads what is there and schedules one event per
    // byte received.
    Handle watch_fd(int fd, std::function<void()> on_readable);
    void unwatch_fd(Handle h);
    std::vector<int> watched_fds() const;
    void fd_readable(int fd);
    // Real clock without Qt: waits on the watched descriptors (poll) and runs due events
    // until the given time has passed (used by the few tests on a real pseudo-terminal).
    // Throws std::logic_error on a virtual clock.
    void run_real_for(Millis ms);

private:
    struct Key {
        Millis due;
        std::uint64_t seq;
        bool operator<(const Key& o) const { return due != o.due ? due < o.due : seq < o.seq; }
    };
    struct Watch {
        int fd;
        std::function<void()> on_readable;
    };
    void run_one(std::map<Key, std::pair<Handle, std::function<void()>>>::iterator it);
    void changed();
    bool may_run() const;           // not inside an event and not held
    VirtualClock& virtual_clock();  // throws std::logic_error on a real clock

    Clock& clock_;
    std::uint64_t next_seq_ = 1;
    Handle next_handle_ = 1;
    std::map<Key, std::pair<Handle, std::function<void()>>> queue_;
    std::map<Handle, Key> index_;
    std::map<Handle, Watch> watches_;
    bool dispatching_ = false;
    int holds_ = 0;
};

}  // namespace loop
