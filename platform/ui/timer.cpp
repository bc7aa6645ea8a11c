#include <algorithm>

#include "platform/loop/event_loop.h"
#include "platform/ui/controls.h"
#include "platform/ui/host.h"

namespace ui {

Timer::Timer(Form& owner, std::string name) : Control(owner, std::move(name), Kind::Timer) {}

Timer::~Timer() {
    disarm();
}

void Timer::Interval(int ms) {
    interval_ = std::max(ms, 0);
    changed();
    // Assigning the interval restarts the countdown, even with the same value.
    if (Enabled()) arm();
}

void Timer::enabled_changed() {
    if (Enabled()) {
        arm();
    } else {
        disarm();
    }
}

void Timer::stop_for_unload() {
    disarm();
    dead_ = true;
}

// Every arm and disarm starts a new generation, so that a tick can tell whether its
// handler re-armed or stopped the timer.
void Timer::arm() {
    disarm();
    if (dead_ || !Enabled() || interval_ <= 0) return;
    loop::EventLoop& loop = host().loop();
    handle_ = loop.schedule(loop.now() + interval_, [this] { fire(); });
}

void Timer::disarm() {
    ++generation_;
    if (handle_ == 0) return;
    host().loop().cancel(handle_);
    handle_ = 0;
}

void Timer::fire() {
    handle_ = 0;  // this event is over
    const unsigned long long gen = generation_;
    Tick();
    if (gen == generation_) arm();  // the handler left the timer alone: next period
}

}  // namespace ui
