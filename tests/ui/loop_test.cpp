/*
 * Checks the order, cancelling, holding and limits of the event loop, and its watching of file
 * descriptors. Most tests use the fixture's virtual clock, where time moves only when the loop is
 * told to advance, so run times can be compared exactly. The last two build their own loops,
 * because they need a real clock.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/loop/event_loop.h"

namespace {

using loop::EventLoop;
using loop::Millis;
using loop::VirtualClock;

struct LoopTest : ::testing::Test {
    VirtualClock clock;
    EventLoop loop{clock};
    std::vector<std::string> ran;
    // Records the time at which the event really runs, not its due time, so a delayed event shows
    // its delay. The name is captured by value because the event runs after this call has
    // returned.
    void at(Millis due, const std::string& name) {
        loop.schedule(due,
                      [this, name] { ran.push_back(name + "@" + std::to_string(loop.now())); });
    }
};

// The clock ends at the full 500 although the last event ran at 300, and the event due at 900
// stays queued.
TEST_F(LoopTest, RunsByDueTimeThenSchedulingOrderOnTheVirtualClock) {
    at(300, "c");
    at(100, "a");
    at(300, "d");
    at(100, "b");
    at(900, "late");
    loop.advance(500);
    EXPECT_EQ(ran, (std::vector<std::string>{"a@100", "b@100", "c@300", "d@300"}));
    EXPECT_EQ(loop.now(), 500);
    EXPECT_EQ(loop.next_due(), 900);
}

// A cancelled event must also vanish from next_due, or a driver would wake up for nothing.
TEST_F(LoopTest, CancelledEventNeverRuns) {
    const EventLoop::Handle h = loop.schedule(10, [this] { ran.push_back("x"); });
    EXPECT_TRUE(loop.pending(h));
    loop.cancel(h);
    EXPECT_FALSE(loop.pending(h));
    EXPECT_FALSE(loop.next_due().has_value());
    loop.advance(100);
    EXPECT_TRUE(ran.empty());
}

TEST_F(LoopTest, EventsNeverNest) {
    loop.schedule(0, [this] {
        ran.push_back("first begins");
        loop.run_due();  // the second is due, but must wait for this one to end
        loop.advance(10);
        ran.push_back("first ends");
    });
    loop.schedule(0, [this] { ran.push_back("second"); });
    loop.run_due();
    EXPECT_EQ(ran, (std::vector<std::string>{"first begins", "first ends", "second"}));
}

// Two holds need two releases. The event was due at 10 but runs at 50, the time reached while the
// loop was held.
TEST_F(LoopTest, HoldDefersEventsAndReleaseAsksTheDriverToRunThem) {
    int schedule_changes = 0;
    loop.on_schedule_changed = [&] { ++schedule_changes; };
    at(10, "held");
    loop.hold();
    loop.hold();
    loop.advance(50);
    loop.release();
    loop.run_due();
    EXPECT_TRUE(ran.empty());  // holds nest
    // Reset so that only the last release is counted, not earlier changes to the schedule.
    schedule_changes = 0;
    loop.release();
    EXPECT_EQ(schedule_changes, 1);
    loop.run_due();
    EXPECT_EQ(ran, (std::vector<std::string>{"held@50"}));
}

TEST_F(LoopTest, AfterEventRunsAfterEachEvent) {
    loop.after_event = [this] { ran.push_back("after"); };
    at(1, "a");
    at(2, "b");
    loop.advance(5);
    EXPECT_EQ(ran, (std::vector<std::string>{"a@1", "after", "b@2", "after"}));
}

TEST_F(LoopTest, RunUntilIdleStopsAtTheLimit) {
    at(100, "a");
    EXPECT_TRUE(loop.run_until_idle());
    EXPECT_EQ(loop.now(), 100);

    // Each run schedules the next, so the loop never becomes idle. The limit counts from the
    // current time: starting at 100, a limit of 5000 stops at 5100.
    std::function<void()> forever = [&] { loop.schedule(loop.now() + 1000, forever); };
    loop.schedule(loop.now() + 1000, forever);
    EXPECT_FALSE(loop.run_until_idle(5000));
    EXPECT_EQ(loop.now(), 5100);
}

// Advancing needs a clock the loop can set, and waiting needs one that moves by itself. The wrong
// pairing throws.
TEST(Loop, VirtualTimeOnARealClockFailsLoudly) {
    loop::SteadyClock real;
    EventLoop l(real);
    EXPECT_THROW(l.advance(10), std::logic_error);
    EXPECT_THROW(l.run_until_idle(), std::logic_error);
    VirtualClock virt;
    EventLoop v(virt);
    EXPECT_THROW(v.run_real_for(10), std::logic_error);
}

TEST(Loop, ReadableDescriptorReachesItsWatcher) {
    loop::SteadyClock real;
    EventLoop l(real);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::string got;
    // The watcher only reads and queues. Each byte is captured by value, since the buffer is gone
    // when its event runs.
    EventLoop::Handle w = l.watch_fd(fds[0], [&] {
        char buf[16];
        const ssize_t n = read(fds[0], buf, sizeof buf);
        // One event per byte, as the serial input delivers them.
        for (ssize_t i = 0; i < n; ++i) l.schedule(l.now(), [&got, c = buf[i]] { got += c; });
    });
    EXPECT_EQ(l.watched_fds(), std::vector<int>{fds[0]});
    ASSERT_EQ(write(fds[1], "ok", 2), 2);
    l.run_real_for(20);
    EXPECT_EQ(got, "ok");
    // Stop watching before the descriptor is closed, so the loop never polls a closed one.
    l.unwatch_fd(w);
    EXPECT_TRUE(l.watched_fds().empty());
    close(fds[0]);
    close(fds[1]);
}

}  // namespace
