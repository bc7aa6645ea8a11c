// The loop driver takes up the loop's changes once the events or the descriptor callback
// that made them have run: a descriptor watched and dropped inside one event costs Qt no
// socket notifier, descriptors watched again from inside events are still reported, one no
// longer watched is not, and held events run as soon as the hold ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <functional>
#include <string>

#include "platform/loop/event_loop.h"
#include "platform/qt/qt_program.h"
#include "platform/ui/host.h"

namespace {

// Counts the socket notifiers thrown away (deleted later) anywhere in the application.
class NotifierCount final : public QObject {
public:
    NotifierCount() { qApp->installEventFilter(this); }
    ~NotifierCount() override { qApp->removeEventFilter(this); }
    int dropped = 0;

private:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::DeferredDelete && qobject_cast<QSocketNotifier*>(o) != nullptr)
            ++dropped;
        return false;
    }
};

class QtLoopDriverTest : public ::testing::Test {
protected:
    QtLoopDriverTest() : program(argc, argv) {}
    loop::EventLoop& loop() { return program.host().loop(); }

    int argc = 1;
    char name[8] = "test_qt";
    char* argv[2] = {name, nullptr};
    qtfront::Program program;
};

// The serial device gathers bytes so: from inside an event it watches its descriptor, reads
// what is there and, having found something, stops watching for a few milliseconds.
TEST_F(QtLoopDriverTest, ADescriptorWatchedAndDroppedInOneEventCostsNoNotifier) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    NotifierCount count;
    for (int i = 0; i < 3; ++i) {
        loop().schedule(loop().now(), [&] {
            const loop::EventLoop::Handle h = loop().watch_fd(fds[0], [] {});
            loop().unwatch_fd(h);
        });
    }
    program.process_events();
    EXPECT_EQ(count.dropped, 0);
    ::close(fds[0]);
    ::close(fds[1]);
}

// The serial device's pattern: a callback reads, stops watching and watches again from a
// later event.
TEST_F(QtLoopDriverTest, DescriptorsWatchedAgainFromInsideEventsAreStillReported) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    std::string got;
    loop::EventLoop::Handle h = 0;
    std::function<void()> on_readable = [&] {
        char c = 0;
        if (::read(fds[0], &c, 1) == 1) got += c;
        loop().unwatch_fd(h);
        h = 0;
        loop().schedule(loop().now(), [&] { h = loop().watch_fd(fds[0], on_readable); });
    };
    h = loop().watch_fd(fds[0], on_readable);
    for (char c : std::string("abc")) {
        ASSERT_EQ(::write(fds[1], &c, 1), 1);
        for (int i = 0; i < 5 && got.find(c) == std::string::npos; ++i) program.process_events();
    }
    EXPECT_EQ(got, "abc");

    loop().unwatch_fd(h);
    ASSERT_EQ(::write(fds[1], "d", 1), 1);
    program.process_events();
    EXPECT_EQ(got, "abc");
    ::close(fds[0]);
    ::close(fds[1]);
}

// While a message box holds the loop, due events are looked at again only now and then;
// the release runs them at once.
TEST_F(QtLoopDriverTest, HeldEventsRunAsSoonAsTheHoldEnds) {
    bool ran = false;
    loop().hold();
    loop().schedule(loop().now(), [&] { ran = true; });
    program.process_events();
    EXPECT_FALSE(ran);
    loop().release();
    program.process_events();
    EXPECT_TRUE(ran);
}

}  // namespace
