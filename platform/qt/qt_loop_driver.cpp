#include "platform/qt/qt_loop_driver.h"

#include <algorithm>
#include <vector>

#include "platform/qt/qt_frontend.h"

namespace qtfront {

namespace {
// How soon to look again when due events are held back (a message box is open); the
// loop's release re-arms at once anyway.
constexpr int kStalledRetryMs = 20;
}  // namespace

LoopDriver::LoopDriver(loop::EventLoop& loop, QtFrontend& frontend)
    : loop_(loop), frontend_(frontend) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { run(); });
    loop_.on_schedule_changed = [this] {
        stalled_ = false;
        sync();
    };
    frontend_.set_after_settle([this] { sync(); });
    sync();
}

LoopDriver::~LoopDriver() {
    loop_.on_schedule_changed = nullptr;
    frontend_.set_after_settle(nullptr);
    for (auto& [fd, n] : notifiers_) delete n;
}

void LoopDriver::sync() {
    arm();
    watch();
}

void LoopDriver::arm() {
    const std::optional<loop::Millis> due = loop_.next_due();
    if (!due) {
        timer_.stop();
        return;
    }
    const loop::Millis wait = std::max<loop::Millis>(*due - loop_.now(), 0);
    timer_.start(static_cast<int>(stalled_ ? std::max<loop::Millis>(wait, kStalledRetryMs)
                                           : std::min<loop::Millis>(wait, INT32_MAX)));
}

void LoopDriver::run() {
    loop_.run_due();
    const std::optional<loop::Millis> due = loop_.next_due();
    stalled_ = due && *due <= loop_.now();
    frontend_.settle();  // re-arms
}

void LoopDriver::watch() {
    const std::vector<int> fds = loop_.watched_fds();
    for (auto it = notifiers_.begin(); it != notifiers_.end();) {
        if (std::find(fds.begin(), fds.end(), it->first) != fds.end()) {
            ++it;
            continue;
        }
        // It may be the notifier whose signal is running now.
        it->second->setEnabled(false);
        it->second->deleteLater();
        it = notifiers_.erase(it);
    }
    for (int fd : fds) {
        if (notifiers_.count(fd) != 0) continue;
        auto* n = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        QObject::connect(n, &QSocketNotifier::activated, this, [this, fd] { readable(fd); });
        notifiers_[fd] = n;
    }
}

void LoopDriver::readable(int fd) {
    loop_.fd_readable(fd);
    frontend_.settle();
}

}  // namespace qtfront
