/*
 * Starts the program on screens of different sizes and checks the state it is in before the user
 * does anything. Start-up fills the shared data, erases the channel image and then writes defaults
 * over parts of it, shows the main window, warns if the screen is small, and last opens the
 * channel editor. Later steps overwrite earlier ones, so the values checked are those left at the
 * end. The host's log of loads and message boxes gives the order.
 */
#include <gtest/gtest.h>

#include "shell/form_setup.h"
#include "tests/support/harness.h"

namespace {

int count_boxes(const Harness& h, const std::string& text) {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const ui::LogEntry& b : h.boxes()) n += b.text == text;
    return n;
}

const char* const kSizeWarning = "建议将计算机的显示模式设置为 1024 X 768 ";

TEST(StartUp, SharedDataAfterStartUp) {
    Harness h;
    h.start();
    const vq::RadioData& d = h.data();

    struct Scalar {
        const char* name;
        // Doubles hold the integers exactly, so whole numbers and fractions fit one table and can
        // be compared with plain equality.
        double actual, expected;
    };
    const Scalar scalars[] = {
        {"Lang_chn", double(d.Lang_chn), -1},
        {"Comm_port", double(d.Comm_port), 1},
        {"Model_index", double(d.Model_index), 3},
        {"Chann_total", double(d.Chann_total), 128},
        // The model table's 400..471 MHz, then the channel editor's load (the last step).
        {"Freq_min", d.Freq_min, 136},
        {"Freq_max", d.Freq_max, 174},
        {"Freq_uhf_min", d.Freq_uhf_min, 400},
        {"Freq_uhf_max", d.Freq_uhf_max, 480},
        {"Chann_loaded", double(d.Chann_loaded), -1},
        {"Tone2_tick", d.Tone2_tick, 0.000434028},
        {"Port_err", double(d.Port_err), 0},
        {"Setup_loaded", double(d.Setup_loaded), 0},
    };
    for (const Scalar& s : scalars) EXPECT_EQ(s.actual, s.expected) << s.name;

    EXPECT_EQ(d.Soft_ver, "V12.05.03");
    EXPECT_EQ(d.Title_chn, "岚拓电子 VQ-8 系列对讲机编程软件");
    EXPECT_EQ(d.Title_eng, "VQ-8 Series Program Software. ");
    EXPECT_EQ(d.Company_eng, "Tellmark Vardeno Electronic Co.,Ltd. ");
    EXPECT_EQ(d.Prog_code[7], 0x02);  // the editors' entry ends with the identification request
    EXPECT_NE(d.Prog_code[0], 0x06);

    // Channels and names erased; outside the radio layout untouched.
    for (int r : {0, 127, 256, 383, 495})
        for (int c = 0; c <= 15; ++c) ASSERT_EQ(d.Radio_image[r][c], 255) << r << "," << c;
    // The radio layout uses columns 0 to 15 of a row; the wider columns and the rows from 496 on
    // keep their zeros.
    for (int c = 16; c <= 50; ++c) EXPECT_EQ(d.Radio_image[10][c], 0);
    for (int r = 496; r <= 600; ++r) ASSERT_EQ(d.Radio_image[r][0], 0);
    // Defaults written after the erase: settings, DTMF and the alignment copy.
    EXPECT_EQ(d.Radio_image[226][0], 3);
    // Not 255, so this default must be written after the erase, or the erase would wipe it out.
    EXPECT_EQ(d.Radio_image[176][0], 2);
    // The working alignment data starts as a full copy of the defaults.
    for (int l = 0; l <= 15; ++l)
        for (int b = 0; b <= 15; ++b) ASSERT_EQ(d.Adj_data[l][b], d.Adj_default[l][b]);

    const MDImain& m = h.main();
    EXPECT_EQ(m.Caption(), d.Title_chn);
    EXPECT_EQ(m.StatusBar1.PanelText(3), "COM1");
    EXPECT_EQ(m.StatusBar1.PanelText(4), "软件版本");
    EXPECT_EQ(m.StatusBar1.PanelText(6), "工作频段");
    EXPECT_EQ(m.StatusBar1.PanelText(11), "云岭岚拓电子有限公司");
    EXPECT_TRUE(m.Language_chn.Checked());
    EXPECT_FALSE(m.Language_eng.Checked());
    EXPECT_FALSE(m.Adj.Visible());
    EXPECT_FALSE(m.about.Visible());
    EXPECT_TRUE(m.Visible());
}

TEST(StartUp, WindowTakesTheScreenAndPanelsShareItsWidth) {
    Harness h(1280, 1024);
    h.start();
    const MDImain& m = h.main();
    // Forms measure in twips, 15 to a pixel here: 1280 pixels are 19200 twips.
    EXPECT_EQ(m.Width(), 1280 * 15);
    EXPECT_EQ(m.Height(), 1024 * 15);
    const int percents[11] = {5, 15, 5, 6, 6, 6, 10, 11, 6, 6, 24};
    int total = 0;
    for (int i = 0; i < 11; ++i) {
        // Multiplying before dividing keeps the integer result exact: 5 percent of 19200 is 960.
        EXPECT_EQ(m.StatusBar1.PanelWidth(i + 1), percents[i] * 1280 * 15 / 100) << i + 1;
        total += percents[i];
    }
    EXPECT_EQ(total, 100);
}

TEST(StartUp, SmallScreenWarning) {
    struct Case {
        int w, h;
        int boxes;
    };
    // One short side is enough for the warning, and both sides short still give a single box.
    const Case cases[] = {
        {1024, 768, 0},  // 15360 x 11520 twips: large enough
        {800, 600, 1},
        {1024, 766, 1},  // 11490 twips high
        {1019, 768, 1},  // 15285 twips wide
    };
    for (const Case& c : cases) {
        Harness h(c.w, c.h);
        h.start();
        EXPECT_EQ(count_boxes(h, kSizeWarning), c.boxes) << c.w << "x" << c.h;
        if (c.boxes) {
            // Start-up raises no box ahead of the warning, so it is the first in the list.
            const ui::LogEntry box = h.boxes().front();
            EXPECT_EQ(box.title, "操作提示");
            EXPECT_EQ(box.style, ui::vbExclamation);
        }
    }
}

TEST(StartUp, WarningComesAfterTheMainWindowShowsAndBeforeAnyChildLoads) {
    Harness h(800, 600);
    h.start();
    const auto& log = h.host.log();
    // Guards the two indexed reads that follow.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0].what, ui::LogEntry::What::Load);
    EXPECT_EQ(log[0].form, "MDImain");
    // The box directly follows the main window's load, so the user sees the warning before the
    // channel editor opens.
    EXPECT_EQ(log[1].what, ui::LogEntry::What::Box);
    // The channel editor is the one child window start-up opens, as its last step.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[2].what, ui::LogEntry::What::Load);
    EXPECT_EQ(log[2].form, "frm_chann");
}

}  // namespace
