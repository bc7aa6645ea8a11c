/*
 * Checks when form timers tick as their interval and enabled state change, including changes made
 * by their own handlers. The fixture switches three timers off and gives them handlers that record
 * name and time, and a test then arms the ones it needs. Advancing the virtual clock makes those
 * times exact.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/ui/ui_fixture.h"

namespace {

using uitest::Program;

struct TimerForm : ui::Form {
    explicit TimerForm(ui::Host& h) : ui::Form(h, "TimerForm") {}
    ui::Timer Timer1{*this, "Timer1"};
    ui::Timer Timer2{*this, "Timer2"};
    ui::Timer Timer3{*this, "Timer3"};
};

// The form is built directly on the host and never loaded, so these timers tick without their
// window being open. The program is declared first because the form needs its host.
struct TimerTest : ::testing::Test {
    Program p;
    TimerForm f{p.host};
    std::vector<std::string> ticks;
    void SetUp() override {
        // All timers start switched off, so only those a test arms can tick or decide ties.
        for (ui::Timer* t : {&f.Timer1, &f.Timer2, &f.Timer3}) {
            t->Enabled(false);
            t->Tick = [this, t] {
                ticks.push_back(t->name() + "@" + std::to_string(p.loop.now()));
            };
        }
    }
};

TEST_F(TimerTest, TicksPeriodicallyAndIntervalZeroNeverTicks) {
    f.Timer1.Interval(100);
    f.Timer1.Enabled(true);
    f.Timer2.Enabled(true);  // interval 0
    p.loop.advance(350);
    EXPECT_EQ(ticks, (std::vector<std::string>{"Timer1@100", "Timer1@200", "Timer1@300"}));
}

// What code does to a running 1000 ms timer at t = 600, and when it then first ticks.
struct Restart {
    const char* what;
    std::function<void(ui::Timer&)> act;
    const char* first_tick;
};

TEST_F(TimerTest, IntervalRestartsTheCountdownButEnablingAgainChangesNothing) {
    // Setting the interval counts afresh from 600, even to the same value: 600 + 1000 gives 1600
    // and 600 + 200 gives 800. Enabling a running timer leaves its tick at 1000.
    const Restart cases[] = {
        {"same interval", [](ui::Timer& t) { t.Interval(1000); }, "Timer1@1600"},
        {"shorter interval", [](ui::Timer& t) { t.Interval(200); }, "Timer1@800"},
        {"enable again", [](ui::Timer& t) { t.Enabled(true); }, "Timer1@1000"},
        {"stop and start", [](ui::Timer& t) { t.Enabled(false), t.Enabled(true); }, "Timer1@1600"},
    };
    for (const Restart& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts again from time 0, so the expected times do not depend on the cases
        // before it.
        p.clock.set(0);
        ticks.clear();
        f.Timer1.Enabled(false);
        f.Timer1.Interval(1000);
        f.Timer1.Enabled(true);
        p.loop.advance(600);
        c.act(f.Timer1);
        // This reaches 1700, past the latest expected first tick at 1600.
        p.loop.advance(1100);
        ASSERT_FALSE(ticks.empty());
        EXPECT_EQ(ticks.front(), c.first_tick);
    }
}

// Windows often reach their controls as plain controls: a timer switched off that way
// stops as well.
TEST_F(TimerTest, EnabledWorksThroughAnyReference) {
    f.Timer1.Interval(100);
    f.Timer1.Enabled(true);
    // The calls below go through the base type and must still reach the timer's own start and
    // stop. Enabled again at 650, it waits a full interval and ticks at 750, not the 50 ms left
    // over from before.
    ui::Control& plain = f.Timer1;
    p.loop.advance(150);
    plain.Enabled(false);
    p.loop.advance(500);
    plain.Enabled(true);
    p.loop.advance(100);
    EXPECT_EQ(ticks, (std::vector<std::string>{"Timer1@100", "Timer1@750"}));
}

TEST_F(TimerTest, HandlerMayStopOrReArmItsOwnTimer) {
    f.Timer1.Tick = [this] {
        ticks.push_back("Timer1@" + std::to_string(p.loop.now()));
        f.Timer1.Enabled(false);
    };
    // The interval set at 100 puts the next ticks at 350 and 600. Arming once more after the
    // handler would add extra ticks.
    f.Timer2.Tick = [this] {
        ticks.push_back("Timer2@" + std::to_string(p.loop.now()));
        f.Timer2.Interval(250);  // re-armed by the handler: no second arming after it
    };
    f.Timer1.Interval(100);
    f.Timer1.Enabled(true);
    f.Timer2.Interval(100);
    f.Timer2.Enabled(true);
    p.loop.advance(700);
    EXPECT_EQ(ticks,
              (std::vector<std::string>{"Timer1@100", "Timer2@100", "Timer2@350", "Timer2@600"}));
}

// Timer2 is armed first although Timer1 is declared first, so declaration order cannot explain the
// result.
TEST_F(TimerTest, TiesGoByArmingOrder) {
    f.Timer2.Interval(100);
    f.Timer2.Enabled(true);
    f.Timer1.Interval(100);
    f.Timer1.Enabled(true);
    p.loop.advance(100);
    EXPECT_EQ(ticks, (std::vector<std::string>{"Timer2@100", "Timer1@100"}));
}

// The response timeout keeps running and re-arms the failure report on each of its ticks;
// the report must still come 1000 ms after the first timeout and stop the timeout.
TEST_F(TimerTest, ReportComesOneSecondAfterTheFirstTimeoutThatKeepsReArmingIt) {
    f.Timer3.Interval(1000);  // as designed, disabled
    // At 1000 this arms Timer3 for 2000 before Timer2 itself is armed again for 2000. Timer3
    // therefore wins the tie and stops Timer2; the other way round, each timeout would push the
    // report back another second.
    f.Timer2.Tick = [this] {
        ticks.push_back("Timer2@" + std::to_string(p.loop.now()));
        f.Timer3.Enabled(true);
        f.Timer3.Interval(1000);
    };
    f.Timer3.Tick = [this] {
        ticks.push_back("Timer3@" + std::to_string(p.loop.now()));
        f.Timer1.Enabled(false);
        f.Timer2.Enabled(false);
        f.Timer3.Enabled(false);
    };
    f.Timer2.Interval(1000);
    f.Timer2.Enabled(true);
    // Becoming idle proves that the report stopped the timers, since a running periodic timer
    // always has a next tick.
    EXPECT_TRUE(p.loop.run_until_idle());
    EXPECT_EQ(ticks, (std::vector<std::string>{"Timer2@1000", "Timer3@2000"}));
}

TEST_F(TimerTest, DestroyedTimerLeavesNothingScheduled) {
    {
        ui::Timer t(f, "Temp");
        t.Interval(100);
        t.Tick = [this] { ticks.push_back("Temp"); };
    }
    EXPECT_FALSE(p.loop.next_due().has_value());
}

}  // namespace
