// Runs the program's one event loop inside Qt's: a single-shot timer armed for the next
// due event, and a socket notifier per watched descriptor (serial devices).
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <map>

#include "platform/loop/event_loop.h"

namespace qtfront {

class QtFrontend;

class LoopDriver final : public QObject {
public:
    LoopDriver(loop::EventLoop& loop, QtFrontend& frontend);
    ~LoopDriver() override;
    LoopDriver(const LoopDriver&) = delete;
    LoopDriver& operator=(const LoopDriver&) = delete;

    // Re-arms the timer for the next due event and watches the current descriptors.
    void sync();

private:
    class Inside;
    void changed();
    void arm();
    void watch();
    void run();
    void readable(int fd);

    loop::EventLoop& loop_;
    QtFrontend& frontend_;
    QTimer timer_;
    bool stalled_ = false;  // due events could not run (a message box holds the loop)
    struct Armed {
        loop::Millis due = 0;
        bool stalled = false;
        bool operator==(const Armed&) const = default;
    };
    Armed armed_;           // what the running timer was set for
    int inside_ = 0;        // running the loop's events or a descriptor's callback
    bool pending_ = false;  // the loop changed meanwhile: sync() once they are done
    // One per descriptor ever watched; disabled while it is not watched.
    std::map<int, QSocketNotifier*> notifiers_;
};

}  // namespace qtfront
