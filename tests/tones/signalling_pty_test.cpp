// One signalling transfer through the real termios code, on the real clock: the entry
// must reach the radio as one burst there too.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editors/tones/frm_5tone.h"
#include "platform/serial/posix_ports.h"
#include "shell/mdi_main.h"
#include "tests/support/harness.h"
#include "tests/support/radio_emulator.h"

namespace {

TEST(SignallingPty, FiveToneWriteThroughAPseudoTerminal) {
    loop::SteadyClock clock;
    loop::EventLoop loop{clock};
    ui::Host host{loop};
    App app{host};
    emu::Pty_radio pty{loop, emu::Dialect::Signalling_editor(), 0};
    // Port 1 leads to the emulator's pseudo-terminal and every other number to a path that cannot
    // be opened, so the write can only arrive through port 1.
    app.use_ports(std::make_unique<serial::Posix_ports>(
        [&pty](int port) { return port == 1 ? pty.slave_path() : std::string("/nonexistent"); }));
    Start_program(app);
    main_window(app).Tone5_editor_open();
    host.find<frm_5tone>()->Command_Write.user_click();
    bool done = false;
    // The wait ends as soon as the success box is logged, or after 200 slices, so a stalled
    // transfer fails the assertion below instead of hanging.
    for (int i = 0; i < 200 && !done; ++i) {
        loop.run_real_for(100);
        for (const ui::LogEntry& b : host.boxes()) done |= b.text == "向对讲机写入信令参数完毕 ！";
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(pty.radio().attempts, 1);
    // 144 writes, one for each row of 16 bytes, cover 0x2000..0x28FF.
    ASSERT_EQ(pty.radio().writes.size(), 144u);
    for (int r = 0; r < 144; ++r)
        for (int c = 0; c < 16; ++c)
            ASSERT_EQ(pty.radio().memory[0x2000 + 16 * r + c], app.data().Tone5_stage[r][c]) << r;
}

}  // namespace
