/*
 * Drives the serial control through in-memory lines on a virtual clock, so each arrival and event
 * happens at a chosen millisecond. The fixture opens COM1 before each of its tests; bytes enter
 * through send or the line's far_send, and the receive events come when loop.advance runs the
 * loop. The far end's side is seen in far, the control's side in events. The tests after the
 * fixture's own need no open port: they check the settings string, the choice of a device file and
 * the error for a missing one.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/serial/memory_ports.h"
#include "platform/serial/mscomm.h"
#include "platform/serial/posix_ports.h"
#include "platform/ui/form.h"
#include "platform/ui/host.h"

namespace {

using serial::Byte;

struct PortForm : ui::Form {
    PortForm(ui::Host& h, serial::Ports& ports)
        : ui::Form(h, "PortForm"), MSC(*this, "MSC", ports) {}
    serial::MSComm MSC;
};

// A port on COM1 whose receive events are recorded as the number of bytes buffered.
struct SerialTest : ::testing::Test {
    // The order of these members matters: each one is built from those above it, and destruction
    // runs backwards, so the form and its control go before the ports and the loop they refer to.
    loop::VirtualClock clock;
    loop::EventLoop loop{clock};
    ui::Host host{loop};
    serial::Memory_ports ports{loop};
    serial::Memory_line& line = ports.line(1);
    PortForm form{host, ports};
    serial::MSComm& msc = form.MSC;
    std::vector<int> events;  // InBufferCount at each receive event
    std::vector<Byte> far;    // what the far end received

    void SetUp() override {
        line.far_receive = [this](std::span<const Byte> b) {
            far.insert(far.end(), b.begin(), b.end());
        };
        // With a threshold of 1 each byte makes its own event, and an InputLen of 1 makes Input
        // hand out one byte at a time, so counts in the tests can be read as bytes.
        msc.InputLen(1);
        msc.RThreshold(1);
        msc.InputMode(serial::comInputModeBinary);
        msc.OnComm = [this] {
            if (msc.CommEvent() == serial::comEvReceive) events.push_back(msc.InBufferCount());
        };
        msc.PortOpen(true);
    }
    void send(std::vector<Byte> b) { line.far_send(b); }
};

TEST_F(SerialTest, OneEventPerByteAfterTheRunningHandler) {
    // A far end that answers at once: the answer's events still come after Output returns.
    line.far_receive = [this](std::span<const Byte> b) { line.far_send(b); };
    // True while Output runs; an event raised from inside the call would trip the check in the
    // handler.
    bool in_output = false;
    msc.OnComm = [&] {
        EXPECT_FALSE(in_output);
        events.push_back(msc.InBufferCount());
    };
    in_output = true;
    msc.Output({1, 2, 3});
    in_output = false;
    EXPECT_TRUE(events.empty());
    loop.advance(0);
    // The handler takes nothing out, so the count is still 3 at the second and third event.
    EXPECT_EQ(events, (std::vector<int>{3, 3, 3}));  // all three had arrived together
    EXPECT_EQ(msc.Input(), (std::vector<Byte>{1}));  // InputLen 1: one byte per Input
}

TEST_F(SerialTest, EventsForBytesAlreadyTakenOrDroppedDoNothing) {
    struct Case {
        const char* what;
        std::function<void(serial::MSComm&)> handle;
    };
    // InputLen 0 makes a single Input take the whole buffer. Either way the first of three due
    // events leaves nothing for the other two, which then must not reach the handler: {3} for the
    // first send, {1} for the second.
    const Case cases[] = {
        {"Input takes all", [](serial::MSComm& m) { m.InputLen(0), m.Input(); }},
        {"buffer emptied", [](serial::MSComm& m) { m.InBufferCount(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        msc.OnComm = [&] {
            events.push_back(msc.InBufferCount());
            c.handle(msc);
        };
        send({1, 2, 3});
        loop.advance(0);
        send({4});
        loop.advance(0);
        EXPECT_EQ(events, (std::vector<int>{3, 1}));
    }
}

TEST_F(SerialTest, InputBufferIsBoundedAndDropsTheExcess) {
    // With no handler nothing is taken out: of 1030 bytes 1024 stay and 6 are lost.
    msc.OnComm = nullptr;
    send(std::vector<Byte>(1030, 0x55));
    loop.advance(0);
    EXPECT_EQ(msc.InBufferCount(), 1024);
}

TEST_F(SerialTest, PortIsHeldByOneControlAndMustExist) {
    // This control has not been given a port number, so its first open shows that the default is
    // COM1.
    PortForm other(host, ports);
    EXPECT_THROW(other.MSC.PortOpen(true), serial::Comm_error);  // COM1 is held
    other.MSC.CommPort(2);
    EXPECT_THROW(other.MSC.PortOpen(true), serial::Comm_error);  // no COM2 at all
    EXPECT_THROW(other.MSC.CommPort(0), serial::Comm_error);
    EXPECT_THROW(msc.CommPort(2), serial::Comm_error);  // not while open
    msc.PortOpen(false);
    other.MSC.CommPort(1);
    other.MSC.PortOpen(true);
    EXPECT_TRUE(other.MSC.PortOpen());
}

TEST_F(SerialTest, ClosingKeepsWhatWasSentAndDropsWhatComesLater) {
    msc.Output({0x06});
    msc.PortOpen(false);  // drains: the acknowledge still reaches the radio
    send({1});
    loop.advance(0);
    EXPECT_EQ(far, (std::vector<Byte>{0x06}));
    EXPECT_TRUE(events.empty());
    msc.Output({2});  // closed: nothing
    loop.advance(0);
    EXPECT_EQ(far.size(), 1u);
}

TEST_F(SerialTest, VanishedDeviceNeitherSendsNorReceivesNorCrashes) {
    line.unplug();
    msc.Output({1, 2});
    send({3});
    loop.advance(10);
    EXPECT_TRUE(far.empty());
    EXPECT_TRUE(events.empty());
    // Losing the device does not close the port by itself; the program has to close it, and can
    // open it again once the device is back.
    EXPECT_TRUE(msc.PortOpen());
    msc.PortOpen(false);
    EXPECT_THROW(msc.PortOpen(true), serial::Comm_error);  // the device is not there
    line.plug();
    msc.PortOpen(true);
}

TEST_F(SerialTest, PacedLineCarriesAByteIn10BitTimes) {
    line.pace(9600);
    std::vector<loop::Millis> at;
    msc.OnComm = [&] { at.push_back(loop.now()); };
    send({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    loop.advance(100);
    // 1.0417 ms a byte: the tenth arrives in the eleventh millisecond.
    ASSERT_EQ(at.size(), 10u);
    // The first byte is complete after 1.04 ms, so the millisecond clock shows it at 2.
    EXPECT_EQ(at.front(), 2);
    EXPECT_EQ(at.back(), 11);
}

TEST(SerialSettings, ParsesTheSettingsString) {
    const serial::Line_settings s = serial::Parse_settings("9600,N,8,1");
    EXPECT_EQ(s.baud, 9600);
    EXPECT_EQ(s.parity, 'N');
    EXPECT_EQ(s.data_bits, 8);
    EXPECT_EQ(s.stop_bits, 1);
    // A lower-case parity letter is accepted and stored in upper case.
    EXPECT_EQ(serial::Parse_settings("19200,e,7,2").parity, 'E');
    for (const char* bad : {"", "9600", "9600,N,8", "9600,X,8,1", "9600,N,9,1", "9600,N,8,3",
                            "9600;N;8;1", "9600,N,8,1,0", "-5,N,8,1"}) {
        EXPECT_THROW(serial::Parse_settings(bad), serial::Comm_error) << bad;
    }
}

TEST(SerialDevicePath, UsbThenAcmThenSerialDevice) {
    // mkdtemp writes the final name into this array, so it cannot be a string literal.
    char tmpl[] = "/tmp/vq8-devXXXXXX";
    const std::string dir = ::mkdtemp(tmpl);
    auto touch = [&](const std::string& name) { std::ofstream(dir + "/" + name).put('x'); };
    // Port n maps to device number n - 1. With no device file present the plain serial name is the
    // fallback, whether or not it exists.
    EXPECT_EQ(serial::Device_path(1, dir), dir + "/ttyS0");
    touch("ttyACM0");
    EXPECT_EQ(serial::Device_path(1, dir), dir + "/ttyACM0");
    touch("ttyUSB0");
    EXPECT_EQ(serial::Device_path(1, dir), dir + "/ttyUSB0");
    // The files made above have number 0, so port 8 finds neither a USB nor an ACM device 7 and
    // falls back.
    EXPECT_EQ(serial::Device_path(8, dir), dir + "/ttyS7");
    // rmdir removes an empty directory only, so the files go first.
    for (const char* f : {"ttyUSB0", "ttyACM0"}) ::unlink((dir + "/" + f).c_str());
    ::rmdir(dir.c_str());
}

TEST(SerialDevicePath, MissingDeviceIsAPortError) {
    loop::VirtualClock clock;
    loop::EventLoop loop{clock};
    serial::Posix_ports ports([](int) { return std::string("/nonexistent/ttyUSB0"); });
    EXPECT_THROW(ports.open(1, {}, loop, [](std::span<const Byte>) {}), serial::Comm_error);
}

}  // namespace
