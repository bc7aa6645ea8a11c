// The few tests through the real termios code: the program on the real clock, the
// radio emulator behind a pseudo-terminal.
#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "link/form_comm_read.h"
#include "link/form_comm_write.h"
#include "platform/serial/posix_ports.h"
#include "shell/mdi_main.h"
#include "tests/link/link_fixture.h"

namespace {

struct PtyProgram : ::testing::Test {
    loop::SteadyClock clock;
    loop::EventLoop loop{clock};
    ui::Host host{loop};
    App app{host};
    emu::Pty_radio pty{loop, emu::Dialect::Whole_radio(), 0};

    void SetUp() override {
        app.use_ports(std::make_unique<serial::Posix_ports>([this](int port) {
            return port == 1 ? pty.slave_path() : std::string("/nonexistent");
        }));
        Start_program(app);
    }
    // Runs the loop until a box with this text shows, for 20 s at most.
    bool run_until_box(const std::string& text) {
        for (int i = 0; i < 200; ++i) {
            loop.run_real_for(100);
            for (const ui::LogEntry& b : host.boxes())
                if (b.text == text) return true;
        }
        return false;
    }
};

TEST_F(PtyProgram, WholeRadioReadThroughAPseudoTerminal) {
    for (int a = 0; a < 0x1800; ++a) pty.radio().memory[a] = static_cast<emu::Byte>(a ^ (a >> 8));
    main_window(app).Prog_read.user_click();
    host.find<Form_Comm_Read>()->Command_read.user_click();
    ASSERT_TRUE(run_until_box("从对讲机中读取数据完毕 ！"));
    const vq::RadioData& d = app.data();
    for (int r : {0, 100, 206, 208, 383})
        for (int c = 0; c < 16; ++c) EXPECT_EQ(d.Radio_image[r][c], pty.radio().memory[16 * r + c]);
}

TEST_F(PtyProgram, WholeRadioWriteThroughAPseudoTerminal) {
    main_window(app).Prog_write.user_click();
    host.find<Form_Comm_Write>()->Command_Write.user_click();
    ASSERT_TRUE(run_until_box("向对讲机写入参数完毕 ！"));
    EXPECT_EQ(pty.radio().writes.size(), 321u);
    EXPECT_EQ(pty.radio().writes.back().address, 0x1800);
}

TEST_F(PtyProgram, HeldAndVanishingDevice) {
    serial::Posix_ports ports([this](int) { return pty.slave_path(); });
    auto first = ports.open(1, {}, loop, [](std::span<const emu::Byte>) {});
    EXPECT_THROW(ports.open(1, {}, loop, [](std::span<const emu::Byte>) {}), serial::Comm_error);

    // The cable is pulled during a read: the transfer ends through its failure path.
    first.reset();
    main_window(app).Prog_read.user_click();
    host.find<Form_Comm_Read>()->Command_read.user_click();
    loop.run_real_for(300);
    pty.hang_up();
    ASSERT_TRUE(run_until_box(linktest::kFailBox));
    EXPECT_FALSE(host.find<Form_Comm_Read>()->MSC.PortOpen());
}

// A reader that says how many bytes it waits for still gets every byte, in order: those
// that come in parts, those beyond what it waited for, and those of a reply that stays
// short.
TEST(PtyDevice, AnAwaitedReplyLosesNoByte) {
    loop::SteadyClock clock;
    loop::EventLoop loop{clock};
    emu::Pty_pair pty;
    std::vector<emu::Byte> got;
    serial::Posix_ports ports([&](int) { return pty.slave_path(); });
    auto device = ports.open(1, {}, loop, [&](std::span<const emu::Byte> bytes) {
        got.insert(got.end(), bytes.begin(), bytes.end());
    });
    const auto send = [&](std::vector<emu::Byte> bytes) {
        ASSERT_EQ(::write(pty.master(), bytes.data(), bytes.size()),
                  static_cast<ssize_t>(bytes.size()));
    };
    const auto run_until = [&](std::size_t n) {
        for (int i = 0; i < 100 && got.size() < n; ++i) loop.run_real_for(10);
    };

    device->expect(10);
    send({1, 2, 3, 4});
    loop.run_real_for(5);
    send({5, 6, 7, 8, 9, 10, 11});  // one more than awaited
    run_until(11);
    device->expect(5);
    send({12, 13});  // the rest never comes
    run_until(13);
    send({14});
    run_until(14);

    std::vector<emu::Byte> want;
    for (emu::Byte b = 1; b <= 14; ++b) want.push_back(b);
    EXPECT_EQ(got, want);
}

}  // namespace
