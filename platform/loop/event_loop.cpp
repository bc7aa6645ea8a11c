/*
 * Runs timed callbacks one at a time from an ordered queue and passes readable descriptors to
 * their watchers. schedule() files an event in queue_ by due time and sequence number and in
 * index_ by handle; run_one() takes it out of both before calling it. run_due(), advance() and
 * run_until_idle() share that step and differ in how they treat the clock. dispatching_ and holds_
 * gate all three through may_run(), so an event that calls back into them starts no second one.
 */
#include "platform/loop/event_loop.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <stdexcept>

namespace loop {

Millis SteadyClock::now() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

namespace {

// Resets a flag when the scope ends, also when a handler throws.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

}  // namespace

EventLoop::EventLoop(Clock& clock) : clock_(clock) {}

EventLoop::Handle EventLoop::schedule(Millis due, std::function<void()> fn) {
    const Handle h = next_handle_++;
    // The sequence number breaks ties: two events due at 100 get keys such as {100, 1} and {100,
    // 2} and run in that order. It also keeps keys unique, so emplace never drops an event.
    const Key key{due, next_seq_++};
    queue_.emplace(key, std::make_pair(h, std::move(fn)));
    index_.emplace(h, key);
    changed();
    return h;
}

void EventLoop::cancel(Handle h) {
    auto it = index_.find(h);
    // The handle of an event that has started or was cancelled is gone from index_, so a late or
    // repeated cancel does nothing.
    if (it == index_.end()) return;
    queue_.erase(it->second);
    index_.erase(it);
    changed();
}

bool EventLoop::pending(Handle h) const {
    return index_.count(h) != 0;
}

std::optional<Millis> EventLoop::next_due() const {
    if (queue_.empty()) return std::nullopt;
    return queue_.begin()->first.due;
}

void EventLoop::run_one(std::map<Key, std::pair<Handle, std::function<void()>>>::iterator it) {
    // The callback is moved out and both entries are erased before it runs, so it can schedule or
    // cancel without upsetting the iterator. index_ goes first because the handle is read from the
    // queue entry.
    std::function<void()> fn = std::move(it->second.second);
    index_.erase(it->second.first);
    queue_.erase(it);
    {
        FlagScope scope(dispatching_);
        fn();
    }
    if (after_event) after_event();
}

bool EventLoop::may_run() const {
    return !dispatching_ && holds_ == 0;
}

void EventLoop::run_due() {
    // Front and clock are read again on each pass: an event that a callback schedules for now runs
    // in this same call, and a callback that takes a hold stops the loop.
    while (may_run() && !queue_.empty() && queue_.begin()->first.due <= now()) {
        run_one(queue_.begin());
    }
}

VirtualClock& EventLoop::virtual_clock() {
    auto* v = dynamic_cast<VirtualClock*>(&clock_);
    if (v == nullptr) throw std::logic_error("EventLoop: virtual time on a real clock");
    return *v;
}

void EventLoop::advance(Millis ms) {
    VirtualClock& clock = virtual_clock();
    const Millis end = clock.now() + std::max<Millis>(ms, 0);
    while (may_run() && !queue_.empty() && queue_.begin()->first.due <= end) {
        // The clock never goes back for an overdue event: at 50, an event due at 30 runs at 50,
        // while one due at 80 moves the clock to 80.
        clock.set(std::max(clock.now(), queue_.begin()->first.due));
        run_one(queue_.begin());
    }
    // A nested call (from inside an event) must not move time under the running event.
    if (!dispatching_) clock.set(std::max(clock.now(), end));
}

bool EventLoop::run_until_idle(Millis limit) {
    VirtualClock& clock = virtual_clock();
    const Millis end = clock.now() + std::max<Millis>(limit, 0);
    while (may_run() && !queue_.empty()) {
        const Millis due = queue_.begin()->first.due;
        if (due > end) {
            clock.set(end);
            return false;
        }
        clock.set(std::max(clock.now(), due));
        run_one(queue_.begin());
    }
    // When held or called from inside an event, the loop ends with events still queued and gives
    // false without moving the clock on to the limit.
    return queue_.empty();
}

void EventLoop::release() {
    if (holds_ > 0) --holds_;
    changed();
}

void EventLoop::changed() {
    if (on_schedule_changed) on_schedule_changed();
}

EventLoop::Handle EventLoop::watch_fd(int fd, std::function<void()> on_readable) {
    const Handle h = next_handle_++;
    watches_.emplace(h, Watch{fd, std::move(on_readable)});
    changed();
    return h;
}

void EventLoop::unwatch_fd(Handle h) {
    if (watches_.erase(h) != 0) changed();
}

std::vector<int> EventLoop::watched_fds() const {
    std::vector<int> fds;
    for (const auto& [h, w] : watches_) {
        if (std::find(fds.begin(), fds.end(), w.fd) == fds.end()) fds.push_back(w.fd);
    }
    return fds;
}

void EventLoop::fd_readable(int fd) {
    // Copy first: a callback may unwatch (itself or another descriptor).
    std::vector<std::pair<Handle, std::function<void()>>> hit;
    for (const auto& [h, w] : watches_) {
        if (w.fd == fd) hit.emplace_back(h, w.on_readable);
    }
    for (auto& [h, fn] : hit) {
        // An earlier callback in this round may have unwatched this handle; its copy is then
        // skipped.
        if (watches_.count(h) != 0 && fn) fn();
    }
}

void EventLoop::run_real_for(Millis ms) {
    if (dynamic_cast<VirtualClock*>(&clock_) != nullptr) {
        throw std::logic_error("EventLoop: run_real_for on a virtual clock");
    }
    const Millis end = now() + std::max<Millis>(ms, 0);
    // At least one look at the descriptors, however slow the machine.
    for (bool first = true; first || now() < end; first = false) {
        run_due();
        const Millis t = now();
        Millis wait = std::max<Millis>(end - t, 0);
        // With 100 ms left and an event due in 30, the wait is 30; an overdue event gives 0.
        // During a hold the due time is ignored, since a wait of 0 for an event that cannot run
        // would spin.
        if (auto due = next_due(); due && may_run()) wait = std::clamp<Millis>(*due - t, 0, wait);
        std::vector<pollfd> fds;
        for (int fd : watched_fds()) fds.push_back(pollfd{fd, POLLIN, 0});
        const int n = ::poll(fds.data(), fds.size(), static_cast<int>(wait));
        if (n < 0 && errno != EINTR) throw std::runtime_error("EventLoop: poll failed");
        for (const pollfd& p : fds) {
            // A hang-up or error is passed on too: the reader finds out and unwatches.
            if (n > 0 && (p.revents & (POLLIN | POLLHUP | POLLERR)) != 0) fd_readable(p.fd);
        }
    }
    // Runs what came due during the last wait.
    run_due();
}

}  // namespace loop
