// The few tests through the real termios code: the program on the real clock, the
// radio emulator behind a pseudo-terminal.
#include <gtest/gtest.h>

#include <memory>
#include <string>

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

}  // namespace
