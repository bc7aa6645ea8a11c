#include "platform/qt/qt_loop_driver.h"

#include <QAbstractEventDispatcher>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/qt/qt_frontend.h"

namespace qtfront {

namespace {
// How soon to look again when due events are held back (a message box is open); the
// loop's release re-arms at once anyway.
constexpr int kStalledRetryMs = 20;
}  // namespace

// While the loop's events or a descriptor's callback run, the loop's changes are only
// noted: a serial device that stops watching its descriptor to gather bytes and watches it
// again in the same event then costs Qt nothing. sync() follows when they are done (the
// front end's settle), or before Qt waits, should they open a modal box meanwhile.
class LoopDriver::Inside {
public:
    explicit Inside(LoopDriver& d) : d_(d) { ++d_.inside_; }
    ~Inside() { --d_.inside_; }
    Inside(const Inside&) = delete;
    Inside& operator=(const Inside&) = delete;

private:
    LoopDriver& d_;
};

LoopDriver::LoopDriver(loop::EventLoop& loop, QtFrontend& frontend)
    : loop_(loop), frontend_(frontend) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { run(); });
    loop_.on_schedule_changed = [this] { changed(); };
    frontend_.set_after_settle([this] { sync(); });
    if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance()) {
        const auto catch_up = [this] {
            if (pending_) sync();
        };
        QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, this, catch_up);
        QObject::connect(d, &QAbstractEventDispatcher::awake, this, catch_up);
    }
    sync();
}

LoopDriver::~LoopDriver() {
    loop_.on_schedule_changed = nullptr;
    frontend_.set_after_settle(nullptr);
    for (auto& [fd, n] : notifiers_) delete n;
}

void LoopDriver::changed() {
    stalled_ = false;
    if (inside_ > 0) {
        pending_ = true;
    } else {
        sync();
    }
}

void LoopDriver::sync() {
    pending_ = false;
    arm();
    watch();
}

// A timer already running for the same due event, in the same state, is left as it is.
void LoopDriver::arm() {
    const std::optional<loop::Millis> due = loop_.next_due();
    if (!due) {
        timer_.stop();
        return;
    }
    const Armed armed{*due, stalled_};
    if (timer_.isActive() && armed_ == armed) return;
    armed_ = armed;
    const loop::Millis wait = std::max<loop::Millis>(*due - loop_.now(), 0);
    timer_.start(static_cast<int>(stalled_ ? std::max<loop::Millis>(wait, kStalledRetryMs)
                                           : std::min<loop::Millis>(wait, INT32_MAX)));
}

void LoopDriver::run() {
    {
        Inside inside(*this);
        loop_.run_due();
    }
    const std::optional<loop::Millis> due = loop_.next_due();
    stalled_ = due && *due <= loop_.now();
    frontend_.settle();  // re-arms
}

void LoopDriver::watch() {
    const std::vector<int> fds = loop_.watched_fds();
    for (auto& [fd, n] : notifiers_) {
        const bool watched = std::find(fds.begin(), fds.end(), fd) != fds.end();
        // It may be the notifier whose signal is running now: disabling is safe then.
        if (n->isEnabled() != watched) n->setEnabled(watched);
    }
    for (int fd : fds) {
        if (notifiers_.count(fd) != 0) continue;
        auto* n = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        QObject::connect(n, &QSocketNotifier::activated, this, [this, fd] { readable(fd); });
        notifiers_[fd] = n;
    }
}

void LoopDriver::readable(int fd) {
    {
        Inside inside(*this);
        loop_.fd_readable(fd);
    }
    frontend_.settle();
}

}  // namespace qtfront
