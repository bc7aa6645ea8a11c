/*
 * Drives the FM preset window as a user would, with clicks, typed text and focus changes, and
 * reads its message boxes back from a log. An edit goes from the text box laid over the grid into
 * a cell when that cell is left, and the row is then coded into the staging table FM_stage. A read
 * goes from the receive rows to the grid and leaves that table alone. Limits set before the window
 * opens fill the band boxes at load. The derived fixtures add radio replies, identified limits or
 * a temporary directory.
 */
#include "editors/fm/frm_fm.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "editors/channels/frm_chann.h"
#include "files/data_file.h"
#include "files/file_dialog.h"
#include "tests/files/temp_dir.h"

#include "tests/shared/hex_rows.h"
#include "tests/support/harness.h"

namespace {

class FmWindow : public ::testing::Test {
protected:
    void SetUp() override {
        h.start();
        open();
    }
    void open() {
        // The log is cleared once the window is up, so later counts of messages and loads cover
        // just what the test itself does.
        h.main().Fm_editor_open();
        h.host.clear_log();
    }
    // Looked up at each call, so a test that unloads the window and opens it again reaches the new
    // one.
    frm_FM& w() { return h.window<frm_FM>(); }
    ui::Grid& grid() { return w().MSF_Chann; }
    const std::string& cell(int r, int c) { return grid().TextMatrix(r, c); }

    // The user clicks cell (r, c), types `text` into the editor laid over it and leaves the
    // cell by clicking the name cell of another row.
    void type_into(int r, int c, const std::string& text) {
        grid().user_click(r, c);
        // A fatal assertion leaves just this helper, not the calling test, which goes on with its
        // own checks.
        ASSERT_TRUE(w().Text_Edit.Visible());
        w().Text_Edit.user_set_text(text);
        // The click must land on a row other than r, so that both the cell and its row are left;
        // hence row 15 when row 16 is being edited.
        grid().user_click(r == 16 ? 15 : 16, 2);
    }
    // The user types `text` into a band box and leaves it for a button.
    void type_into(ui::TextBox& box, const std::string& text) {
        // Leaving the box is what runs its check, so the focus has to be in the box first and then
        // move to another control. Command_Clear merely receives the focus here; it is not
        // clicked.
        box.SetFocus();
        box.user_set_text(text);
        w().Command_Clear.SetFocus();
    }
    // Keeps the order in which the messages appeared, so one comparison checks both their number
    // and their sequence.
    std::vector<std::string> box_texts() {
        std::vector<std::string> out;
        for (const ui::LogEntry& e : h.boxes()) out.push_back(e.text);
        return out;
    }
    // Plays the part of the radio's identification. The boxes treat the upper limits as exclusive:
    // 175 allows values up to 174.
    void set_limits(double a_min, double a_max, double b_min, double b_max) {
        h.data().Band_a_min = a_min;
        h.data().Band_a_max = a_max;
        h.data().Band_b_min = b_min;
        h.data().Band_b_max = b_max;
    }

    // The framework builds a new fixture object for each test, so edits made in one test do not
    // reach the next.
    Harness h;
};

TEST_F(FmWindow, LoadsTheDefaultStationsAndTheBandLimits) {
    EXPECT_EQ(w().Caption(), "FM 收音机频道编辑");
    EXPECT_EQ(w().Command_Write.Caption(), "写  入");
    EXPECT_EQ(w().Label_A.Caption(), " A 段频率范围 ");
    EXPECT_EQ(grid().Rows(), 17);
    EXPECT_EQ(cell(0, 1), "  接  收  频  率 (MHZ)  ");
    // Indexed by grid row; entry 0 stands for the header row and is not compared.
    const char* expected[17][2] = {
        {},
        {"88.90000", "WKNEW"},
        {"90.40000", "CCTV1"},
        {"", ""},
        {"92.30000", "JTZS2"},
        {"", ""},
        {"95.50000", "WKBBC"},
        {"", ""},
        {"96.90000", "CCTV4"},
        {"", ""},
        {"98.30000", "FJQX"},
        {"", ""},
        {"103.90000", "CCTV6"},
        {"", ""},
        {"100.70000", "DNZS3"},
        {"", ""},
        {"105.90000", "CCTV9"},
    };
    for (int r = 1; r <= 16; ++r) {
        EXPECT_EQ(cell(r, 0), std::to_string(r));
        EXPECT_EQ(cell(r, 1), expected[r][0]) << r;
        EXPECT_EQ(cell(r, 2), expected[r][1]) << r;
    }
    EXPECT_EQ(w().Text_pvfo1_FM.Text(), "87.50000");
    EXPECT_EQ(w().Text_pvfo2_FM.Text(), "108.00000");
    EXPECT_FALSE(w().Text_pvfo1_FM.Enabled());
    // No identification yet: the limits are 0, and the upper boxes show 0 - 1.
    EXPECT_EQ(w().Text_pvfo1_A.Text(), "0.00000");
    EXPECT_EQ(w().Text_pvfo2_A.Text(), "-1.00000");
    EXPECT_EQ(w().Text_pvfo2_B.Text(), "-1.00000");
    EXPECT_FALSE(w().Text_Edit.Visible());
    EXPECT_FALSE(w().ProgressBar1.Visible());
    // Loading fills the receive rows with 255, the erased value. Row 66 lies past the rows it
    // fills and keeps its 0.
    EXPECT_EQ(h.data().Rx_image[65][70], 255);
    EXPECT_EQ(h.data().Rx_image2[0][0], 255);
    EXPECT_EQ(h.data().Rx_image[66][0], 0);
    // Activation leaves the current cell on row 16, column 0.
    EXPECT_EQ(grid().Row(), 16);
    EXPECT_EQ(grid().Col(), 0);

    const MDImain& m = h.main();
    // The sizes are fractions of the main window, and the tolerance of 1 absorbs rounding. The
    // position is compared exactly, because it is derived from the window's resulting size.
    EXPECT_NEAR(w().Width(), m.Width() / 1.7, 1);
    EXPECT_NEAR(w().Height(), m.Height() / 1.8, 1);
    EXPECT_EQ(w().Left(), (m.ScaleWidth() - w().Width()) / 2);
    EXPECT_EQ(w().Top(), (m.ScaleHeight() - w().Height()) / 2);
    EXPECT_NEAR(grid().Width(), w().ScaleWidth() / 1.95, 1);  // 1024 x 768: it fits
    EXPECT_NEAR(grid().Height(), w().Height() / 1.47, 1);
    EXPECT_TRUE(h.boxes().empty());
}

TEST(FmWindowLayout, OnALargeScreenTheGridStaysLeftOfTheBandBoxes) {
    // Needs its own harness, because the screen size is given at construction. The height must
    // still follow the usual fraction, while for the grid's width just the clearance to the band
    // boxes is required.
    Harness h(1600, 1200);
    h.start();
    h.main().Fm_editor_open();
    frm_FM& w = h.window<frm_FM>();
    EXPECT_NEAR(w.Width(), h.main().Width() / 1.7, 1);
    EXPECT_LT(w.MSF_Chann.Left() + w.MSF_Chann.Width(), w.Text_pvfo1_A.Left());
    EXPECT_NEAR(w.MSF_Chann.Height(), w.Height() / 1.47, 1);
}

TEST_F(FmWindow, LoadsInEnglishWithTheReportedRange) {
    // An open window keeps its language, so the first one is unloaded before the switch. The
    // limits also have to be in place before open(): the upper boxes show the limit minus 1, here
    // 175 - 1 = 174 and 480 - 1 = 479.
    h.app.Unload<frm_FM>();
    h.main().Language_eng.user_click();
    set_limits(136, 175, 400, 480);
    open();
    EXPECT_EQ(w().Caption(), "FM Radio Information");
    EXPECT_EQ(w().Command_read.Caption(), "Read");
    EXPECT_EQ(w().Lb_TO_FM.Caption(), "TO");
    EXPECT_EQ(cell(0, 0), "FM  Channel");
    EXPECT_EQ(cell(0, 2), " FM Station Name  ");
    EXPECT_EQ(w().Text_pvfo1_A.Text(), "136.00000");
    EXPECT_EQ(w().Text_pvfo2_A.Text(), "174.00000");
    EXPECT_EQ(w().Text_pvfo1_B.Text(), "400.00000");
    EXPECT_EQ(w().Text_pvfo2_B.Text(), "479.00000");
}

TEST(FmWindowOpening, ClosesTheChannelEditorFirst) {
    Harness h;
    h.start();
    // Without this precondition the test would pass even if there had been no channel editor to
    // close.
    ASSERT_TRUE(h.host.is_loaded<frm_chann>());
    h.main().Fm_editor_open();
    EXPECT_FALSE(h.host.is_loaded<frm_chann>());
    EXPECT_TRUE(h.host.is_loaded<frm_FM>());
    EXPECT_EQ(h.host.active(), &h.window<frm_FM>());
}

TEST_F(FmWindow, OpeningLeavesAnOpenWindowAndTheLanguageSwitchLeavesItToo) {
    grid().user_click(3, 1);
    // The uncommitted 99 serves as a marker: a reload of the window would lose it.
    w().Text_Edit.user_set_text("99");
    h.main().Fm_editor_open();
    h.main().Language_eng.user_click();
    EXPECT_EQ(h.loads("frm_FM"), 0);  // none since the first
    EXPECT_EQ(w().Caption(), "FM 收音机频道编辑");
    EXPECT_EQ(w().Text_Edit.Text(), "99");
}

TEST_F(FmWindow, ExitClosesTheWindow) {
    h.main().File_exit.user_click();
    EXPECT_FALSE(h.host.running());
}

TEST_F(FmWindow, FrequencyCommit) {
    struct Case {
        const char* typed;
        const char* shown;
        bool message;
    };
    // The cases run one after another on row 3, which starts empty, and each overwrites the result
    // of the one before. A value outside 87.5 to 108, or text that is no number, becomes 87.50000
    // with one message; cutting decimals or rewriting 1e2 gives none.
    const Case cases[] = {
        {"100", "100.00000", false},         {"88", "88.00000", false},
        {"88.5", "88.50000", false},         {"108", "108.00000", false},
        {"87.5", "87.50000", false},         {"87.4", "87.50000", true},
        {"108.1", "87.50000", true},         {"FM", "87.50000", true},
        {"100.1234567", "100.12345", false}, {"88.", "88.00000", false},
        {" 88.5", "88.50000", false},        {"+90", "90.00000", false},
        {"1e2", "100.00000", false},
    };
    for (const Case& c : cases) {
        h.host.clear_log();
        type_into(3, 1, c.typed);
        EXPECT_EQ(cell(3, 1), c.shown) << c.typed;
        ASSERT_EQ(h.boxes().size(), c.message ? 1u : 0u) << c.typed;
        if (c.message) {
            EXPECT_EQ(h.boxes()[0].text, "接收频率超出范围 ！");
            EXPECT_EQ(h.boxes()[0].title, "操作提示");
        }
    }
    // Every commit has stored the row: staging row 2 holds what row 3 shows.
    EXPECT_EQ(hex_row(w().FM_stage[2]), "01 00 00 00 00 00 00 00 FF FF FF FF FF FF FF FF");
}

TEST_F(FmWindow, EmptiedFrequencyClearsThePreset) {
    // Blanks count as empty, and the name goes with the frequency. The stored record then has
    // zeros for the digits and 0xFF for the name, unlike an erased record, whose sixteen bytes are
    // all 0xFF.
    type_into(1, 1, "  ");
    EXPECT_EQ(cell(1, 1), "");
    EXPECT_EQ(cell(1, 2), "");
    EXPECT_EQ(hex_row(w().FM_stage[0]), "00 00 00 00 00 00 00 00 FF FF FF FF FF FF FF FF");
    EXPECT_TRUE(h.boxes().empty());
    // The click that leaves the cell may open the editor on the clicked cell, so visibility alone
    // is no failure; it just must not be on row 1.
    EXPECT_FALSE(w().Text_Edit.Visible() && grid().Row() == 1);
}

TEST_F(FmWindow, NameCommit) {
    struct Case {
        int row;
        const char* typed;
        const char* shown;
        bool message;
    };
    // Row 3 has no frequency, so its name is dropped without a message. On row 1 the seven letters
    // of "station" give one message and the first six are kept, while four Chinese characters are
    // within the limit but leave the name empty.
    const Case cases[] = {
        {1, "cctv15", "CCTV15", false}, {1, "station", "STATIO", true}, {3, "wknew", "", false},
        {1, "中国之声", "", false},     {1, "a b", "A B", false},
    };
    for (const Case& c : cases) {
        h.host.clear_log();
        type_into(c.row, 2, c.typed);
        EXPECT_EQ(cell(c.row, 2), c.shown) << c.typed;
        ASSERT_EQ(h.boxes().size(), c.message ? 1u : 0u) << c.typed;
        if (c.message) {
            EXPECT_EQ(h.boxes()[0].text, "信道名称的字符个数最大为 6 位 ！");
        }
    }
    EXPECT_EQ(hex_row(w().FM_stage[0]), "00 08 08 09 00 00 00 00 FF FF 41 20 42 FF FF FF");

    // Messages follow the language in force when they are shown, although a window already open
    // keeps its Chinese captions.
    h.main().Language_eng.user_click();
    h.host.clear_log();
    type_into(2, 2, "toolongname");
    ASSERT_EQ(h.boxes().size(), 1u);
    EXPECT_EQ(h.boxes()[0].text, "The letter of channel name max 6 bit . ");
    EXPECT_EQ(h.boxes()[0].title, "Operate Prompt");
}

TEST_F(FmWindow, LeavingACellWithoutItsEditorCommitsNothing) {
    // The current cell moves by code and through activation: nothing is cleared, and the
    // rows left are stored as they stand.
    w().FM_stage[0].fill(0);
    grid().select_cell(1, 1);
    grid().SetFocus();
    // Right moves to the name cell and Down to row 2, so both a change of column and a change of
    // row happen with no editor open.
    grid().user_nav_key(ui::NavKey::Right);
    grid().user_nav_key(ui::NavKey::Down);
    ASSERT_EQ(grid().Row(), 2);
    grid().Col(1);
    EXPECT_EQ(cell(1, 1), "88.90000");
    EXPECT_EQ(cell(1, 2), "WKNEW");
    EXPECT_EQ(hex_row(w().FM_stage[0]), "00 08 08 09 00 00 00 00 FF 57 4B 4E 45 57 FF FF");
    EXPECT_TRUE(h.boxes().empty());

    // An editor opened on row 4 is committed when its own cell is left, however late.
    grid().user_click(4, 1);
    w().Text_Edit.user_set_text("101");
    // Scrolling hides the editor but does not discard its text; once the current cell moves to row
    // 5, row 4 shows the 101.
    grid().user_scroll(3, 1);
    EXPECT_FALSE(w().Text_Edit.Visible());
    grid().Row(5);
    EXPECT_EQ(cell(4, 1), "101.00000");
}

TEST_F(FmWindow, HeaderAndNumberClicksKeepTheOpenEditor) {
    grid().user_click(5, 1);
    w().Text_Edit.user_set_text("99.1");
    // Row 0 and column 0 hold captions and numbers, so clicks there do not count as leaving cell
    // (5, 1). The click on a preset cell does, and commits 99.1 as 99.10000.
    grid().user_click(0, 1);
    grid().user_click(7, 0);
    EXPECT_EQ(w().Text_Edit.Text(), "99.1");
    grid().user_click(6, 2);
    EXPECT_EQ(cell(5, 1), "99.10000");
}

TEST_F(FmWindow, RowStoreCodesTheRowAndTheBandBoxes) {
    set_limits(136, 175, 400, 480);
    // Text set by code does not go through the check made on leaving a box, so 480 stays, although
    // a user could enter no more than 479 with these limits.
    w().Text_pvfo1_A.Text("136.00000");
    w().Text_pvfo2_A.Text("174.00000");
    w().Text_pvfo1_B.Text("400.00000");
    w().Text_pvfo2_B.Text("480.00000");
    // Grid row 10 goes to index 9. The same call codes the four boxes into index 16, behind the
    // sixteen presets, with three digits per box. Label_chann then lists the first sixteen bytes
    // of that band record in decimal.
    w().FM_row_store(10);
    EXPECT_EQ(hex_row(w().FM_stage[9]), "00 09 08 03 00 00 00 00 FF FF 46 4A 51 58 FF FF");
    EXPECT_EQ(hex_row(w().FM_stage[16], 0, 11), "01 03 06 01 07 04 04 00 00 04 08 00");
    EXPECT_EQ(hex_row(w().FM_stage[16], 12, 21), "FF FF FF FF 00 00 00 00 00 00");
    EXPECT_EQ(w().Label_chann.Caption(), " 1 3 6 1 7 4 4 0 0 4 8 0 255 255 255 255");
    // Grid row 2 has not been stored, so index 1 still has its initial form: 16 erased bytes
    // followed by six zeros.
    EXPECT_EQ(hex_row(w().FM_stage[1], 0, 21),
              "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF 00 00 00 00 00 00");
}

TEST_F(FmWindow, ClearEmptiesPresetsBandBoxesAndReceiveRows) {
    // Gives the editor a text beforehand, so that the later check for "" shows that the button
    // empties it too.
    w().Text_Edit.Text("x");
    w().Command_Clear.user_click();
    for (int r = 1; r <= 16; ++r) {
        EXPECT_EQ(cell(r, 1), "") << r;
        EXPECT_EQ(cell(r, 2), "") << r;
    }
    EXPECT_EQ(w().Text_pvfo1_A.Text(), "");
    EXPECT_EQ(w().Text_pvfo2_B.Text(), "");
    EXPECT_EQ(w().Text_pvfo1_FM.Text(), "87.50000");
    EXPECT_EQ(w().Text_pvfo2_FM.Text(), "108.00000");
    EXPECT_EQ(w().Text_Edit.Text(), "");
    // Loading had set the receive rows to 255, so the zeros here come from the button.
    EXPECT_EQ(h.data().Rx_image[2][5], 0);
    EXPECT_EQ(h.data().Rx_image2[65][70], 0);
    EXPECT_TRUE(h.boxes().empty());
    // The staging table waits for the next store (activation stored row 1).
    EXPECT_EQ(hex_row(w().FM_stage[0], 0, 3), "00 08 08 09");
}

TEST_F(FmWindow, CloseUnloadsTheWindow) {
    w().Command_close.user_click();
    EXPECT_FALSE(h.host.is_loaded<frm_FM>());
}

// --- a read's display -------------------------------------------------------------------

class FmUnpack : public FmWindow {
protected:
    // A reply as the read stores it in Rx_image row `row`: address, then 64 data bytes
    // from position 5.
    void reply(int row, int hi, int lo, const std::vector<std::vector<int>>& records) {
        // Bytes that the lists leave out stay 0xFF and so read as erased. Record j starts at
        // position 5 + 16 * j: the fourth starts at 53 and ends at 68, so at most four records fit
        // the data part.
        auto& r = h.data().Rx_image[row];
        r.fill(0xFF);
        r[1] = 0x58;
        r[2] = static_cast<vq::Cell>(hi);
        r[3] = static_cast<vq::Cell>(lo);
        r[4] = 0x40;
        for (std::size_t j = 0; j < records.size(); ++j)
            for (std::size_t b = 0; b < records[j].size(); ++b)
                r[5 + 16 * j + b] = static_cast<vq::Cell>(records[j][b]);
    }
    // Builds a frequency below 100: the digits 8, 9, 1, 0 become 0 8 9 1 0 0 0 0, which reads
    // 89.10000. The name starts at byte 9 after one 0xFF, which leaves room for at most seven
    // letters.
    static std::vector<int> preset(int d1, int d2, int d3, int d4, const std::string& name) {
        std::vector<int> p{0, d1, d2, d3, d4, 0, 0, 0, 255};
        for (char c : name) p.push_back(c);
        return p;
    }
    void fill_all_blocks() {
        // Block k covers grid rows 4k + 1 to 4k + 4, and the address rises by 0x40, or 64 bytes,
        // per block. Even blocks get 88.j and odd ones 89.j: k = 1, j = 1 is row 6 with 89.10000
        // and the name ST6.
        for (int k = 0; k < 4; ++k) {
            std::vector<std::vector<int>> recs;
            for (int j = 0; j < 4; ++j)
                recs.push_back(preset(8, 8 + k % 2, j, 0, "ST" + std::to_string(4 * k + j + 1)));
            reply(2 + k, 0x30, 0x40 * k, recs);
        }
        // The band record holds four edges of three digits each: 136, 173, 400 and 479.
        reply(6, 0x3F, 0x80, {{1, 3, 6, 1, 7, 3, 4, 0, 0, 4, 7, 9}});
    }
};

TEST_F(FmUnpack, ShowsPresetsAndBandRecord) {
    fill_all_blocks();
    // Copied before the call, so that a store anywhere in the display path would show up as a
    // difference.
    const fm::Stage before = w().FM_stage;
    w().FM_unpack();
    EXPECT_EQ(cell(1, 1), "88.00000");
    EXPECT_EQ(cell(1, 2), "ST1");
    EXPECT_EQ(cell(6, 1), "89.10000");
    EXPECT_EQ(cell(16, 1), "89.30000");
    EXPECT_EQ(cell(16, 2), "ST16");
    EXPECT_EQ(w().Text_pvfo1_A.Text(), "136.00000");
    EXPECT_EQ(w().Text_pvfo2_A.Text(), "173.00000");
    EXPECT_EQ(w().Text_pvfo1_B.Text(), "400.00000");
    EXPECT_EQ(w().Text_pvfo2_B.Text(), "479.00000");
    // A read shows; it stores nothing.
    EXPECT_EQ(w().FM_stage, before);
}

TEST_F(FmUnpack, ErasedEmptyAndMisplacedRecords) {
    fill_all_blocks();
    // Address 0x3040 makes these records 5, 6 and 7: one wholly erased, one with zero digits but a
    // name, and one with a frequency and an erased name.
    reply(3, 0x30, 0x40, {{}, {0, 0, 0, 0, 0, 0, 0, 0, 'X'}, {0, 8, 7, 5, 0, 0, 0, 0}});
    // 0x3100 gives record number 17, past the 16 rows, although the reply sits where the fourth
    // block belongs. The address decides, not the position, so rows 13 and 14 keep the texts they
    // had at load.
    reply(5, 0x31, 0x00, {preset(9, 9, 9, 9, "NO")});  // not in the preset area
    reply(6, 0x3F, 0x80, {{1, 3, 6, 255, 255, 255, 4, 0, 0, 4, 7, 9}});
    // No default or reply in this test holds 170, so a box left alone can be told from one that
    // was rewritten.
    w().Text_pvfo2_A.Text("170.00000");
    w().FM_unpack();
    EXPECT_EQ(cell(5, 1), "");  // 0xFF x 8: erased
    EXPECT_EQ(cell(5, 2), "");
    EXPECT_EQ(cell(6, 1), "");  // all-zero frequency: empty, name ignored
    EXPECT_EQ(cell(6, 2), "");
    EXPECT_EQ(cell(7, 1), "87.50000");
    EXPECT_EQ(cell(13, 1), "");  // the default there was empty; the block was not shown
    EXPECT_EQ(cell(14, 1), "100.70000");
    EXPECT_EQ(w().Text_pvfo1_A.Text(), "136.00000");
    EXPECT_EQ(w().Text_pvfo2_A.Text(), "170.00000");  // erased edge: box unchanged
}

TEST_F(FmUnpack, ANamesBlankAndControlBytesDropOut) {
    fill_all_blocks();
    // Eight name bytes yield five letters, and the dropped ones leave no gap: the byte 1 between N
    // and Z simply disappears.
    reply(2, 0x30, 0x00, {{1, 0, 0, 7, 0, 0, 0, 0, ' ', 'D', 'N', 1, 'Z', 'S', '3', 255}});
    w().FM_unpack();
    EXPECT_EQ(cell(1, 1), "100.70000");
    EXPECT_EQ(cell(1, 2), "DNZS3");
}

// --- band boxes -------------------------------------------------------------------------

class FmBandBoxes : public FmWindow {
protected:
    // Replaces the base version to put the limits in place before the window loads. The boxes then
    // accept 136 to 174 and 400 to 479.
    void SetUp() override {
        h.start();
        set_limits(136, 175, 400, 480);
        open();
    }
};

TEST_F(FmBandBoxes, LeavingABoxChecksRangeAndOrder) {
    struct Case {
        // A member pointer names the box without tying the table to one window object.
        ui::TextBox frm_FM::*box;
        const char* other_text;  // the other box of the pair
        const char* typed;
        const char* shown;
        const char* message;  // Chinese; "" for none
    };
    // The range is tested before rounding: 174.5 is refused, although rounding it to even would
    // give 174. A refused lower edge falls back to the lower limit and a refused upper edge to the
    // highest allowed value, also when just the order is wrong. Equal edges pass. Accepted values
    // become whole numbers, with halves going to the even neighbour: 150.5 gives 150 and 151.5
    // gives 152.
    const Case cases[] = {
        {&frm_FM::Text_pvfo1_A, "174.00000", "150", "150.00000", ""},
        {&frm_FM::Text_pvfo1_A, "174.00000", "135", "136.00000", " A 段下限频率超出范围 ！"},
        {&frm_FM::Text_pvfo2_A, "136.00000", "174.5", "174.00000", " A 段上限频率超出范围 ！"},
        {&frm_FM::Text_pvfo1_A, "150.00000", "160", "136.00000", "下限频率不可大于上限频率！"},
        {&frm_FM::Text_pvfo2_A, "160.00000", "150", "174.00000", "上限频率不可小于下限频率！"},
        {&frm_FM::Text_pvfo2_A, "150", "150", "150.00000", ""},
        {&frm_FM::Text_pvfo1_A, "174.00000", "150.7", "151.00000", ""},
        {&frm_FM::Text_pvfo1_A, "174.00000", "150.5", "150.00000", ""},
        {&frm_FM::Text_pvfo1_A, "174.00000", "151.5", "152.00000", ""},
        {&frm_FM::Text_pvfo1_A, "174.00000", "1.5e2", "150.00000", ""},
        {&frm_FM::Text_pvfo1_A, "174.00000", "136", "136.00000", ""},
        {&frm_FM::Text_pvfo2_B, "400.00000", "abc", "479.00000", " B 段上限频率超出范围 ！"},
        {&frm_FM::Text_pvfo1_B, "479.00000", "", "400.00000", " B 段下限频率超出范围 ！"},
        {&frm_FM::Text_pvfo1_B, "479.00000", "479", "479.00000", ""},
    };
    for (const Case& c : cases) {
        ui::TextBox& box = w().*c.box;
        ui::TextBox& other = &box == &w().Text_pvfo1_A   ? w().Text_pvfo2_A
                             : &box == &w().Text_pvfo2_A ? w().Text_pvfo1_A
                             : &box == &w().Text_pvfo1_B ? w().Text_pvfo2_B
                                                         : w().Text_pvfo1_B;
        other.Text(c.other_text);
        // Cleared after the partner box is set, so the log holds just the messages caused by the
        // typed text.
        h.host.clear_log();
        type_into(box, c.typed);
        EXPECT_EQ(box.Text(), c.shown) << c.typed;
        // An order conflict corrects the box being left and not its partner.
        EXPECT_EQ(other.Text(), c.other_text) << c.typed;
        const std::vector<std::string> expected =
            *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(box_texts(), expected) << c.typed;
    }
}

TEST_F(FmBandBoxes, EnglishMessages) {
    h.main().Language_eng.user_click();
    type_into(w().Text_pvfo2_A, "174.5");
    type_into(w().Text_pvfo1_B, "10");
    // 450 lies within the band, so the 460 typed next passes the range check and fails on the
    // order alone. The 150 and 140 below do the same for the upper edge of the A band.
    w().Text_pvfo2_B.Text("450.00000");
    type_into(w().Text_pvfo1_B, "460");
    w().Text_pvfo1_A.Text("150.00000");
    type_into(w().Text_pvfo2_A, "140");
    EXPECT_EQ(box_texts(), (std::vector<std::string>{
                               "Over the range of A band upper limit frequency .",
                               "Over the range of B band lower limit frequency .",
                               "The lower limit frequency can not bigger than the upper limit .",
                               "The upper limit frequency can not smaller than the lower limit .",
                           }));
    for (const ui::LogEntry& e : h.boxes()) EXPECT_EQ(e.title, "Operate prompt");
}

TEST_F(FmBandBoxes, OverlongTextWarnsOnEveryChangeAndKeepsTheFocus) {
    ui::TextBox& box = w().Text_pvfo1_A;
    box.SetFocus();
    // Nine characters draw no warning; ten and eleven draw one per change. The text is neither cut
    // nor replaced while the box has the focus.
    box.user_set_text("136.00000");
    box.user_set_text("136.000001");
    box.user_set_text("136.0000012");
    EXPECT_EQ(box_texts(), (std::vector<std::string>(2,
                                                     "A 段频率的有效范围从 136.00000MHZ 到 "
                                                     "174.00000MHZ   ")));
    EXPECT_EQ(h.host.focused(), &box);
    EXPECT_EQ(box.Text(), "136.0000012");

    h.main().Language_eng.user_click();
    h.host.clear_log();
    // A text set by code counts as a change too, even though the box does not have the focus. The
    // message names the limits of the box's own band.
    w().Text_pvfo2_B.Text("  400.000000  ");
    EXPECT_EQ(box_texts(), (std::vector<std::string>{"The availability range of  B band frequency "
                                                     "is from  400.00000MHZ to 479.00000MHZ   "}));
}

TEST(FmBandBoxesUnidentified, EveryValueIsOutOfRange) {
    Harness h;
    h.start();
    h.main().Fm_editor_open();
    frm_FM& w = h.window<frm_FM>();
    h.host.clear_log();
    // With limits of 0 the range runs from 0 to -1 and holds no number. Moving the focus to the
    // second box is what checks the first.
    w.Text_pvfo1_A.SetFocus();
    w.Text_pvfo1_A.user_set_text("150");
    w.Text_pvfo2_A.SetFocus();
    w.Text_pvfo2_A.user_set_text("150");
    w.Command_Clear.SetFocus();
    EXPECT_EQ(w.Text_pvfo1_A.Text(), "0.00000");
    EXPECT_EQ(w.Text_pvfo2_A.Text(), "-1.00000");
    // One message per box and no more: the fallback values 0 and -1 are out of order, yet they
    // cause no order message.
    ASSERT_EQ(h.boxes().size(), 2u);
    EXPECT_EQ(h.boxes()[0].text, " A 段下限频率超出范围 ！");
    EXPECT_EQ(h.boxes()[1].text, " A 段上限频率超出范围 ！");
}

}  // namespace

// --- the preset file --------------------------------------------------------------------

class FmFile : public FmWindow {
protected:
    // The paths used below start here, which keeps saved files out of the working directory.
    filestest::TempDir dir;
};

TEST_F(FmFile, SaveStoresTheGridAndWritesCountAndSixteenRows) {
    // Set after the window has loaded, so the A boxes still hold 0.00000 and -1.00000. The B boxes
    // are filled by code to give the band record some digits.
    set_limits(136, 175, 400, 480);
    w().Text_pvfo2_B.Text("479.00000");
    w().Text_pvfo1_B.Text("400.00000");
    h.data().File_name = dir / "fm.adj";
    // Codes the grid rows before writing, so rows that had not been stored one by one reach the
    // file as well.
    w().FM_file_save();
    const std::string text = filestest::read_file(dir / "fm.adj");
    std::vector<std::string> lines;
    // Collects the pieces that end in CR LF. A last piece without that ending would be missed
    // here; the size check further down catches it.
    for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(text.substr(at, end - at));
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[0], " 16 ");
    // A blank stands on both sides of each number, which makes two between neighbours. A row has
    // 22 numbers: the 16 record bytes and the six zeros that end a staging row.
    EXPECT_EQ(lines[1],
              " 0  8  8  9  0  0  0  0  255  87  75  78  69  87  255  255  0  0  0  0  0  0 ");
    // An empty preset is written with zero digits and 255 for the name, not as an erased record.
    EXPECT_EQ(lines[3],
              " 0  0  0  0  0  0  0  0  255  255  255  255  255  255  255  255 "
              " 0  0  0  0  0  0 ");
    EXPECT_EQ(lines[16],
              " 1  0  5  9  0  0  0  0  255  67  67  84  86  57  255  255  0  0  0  0  0  0 ");
    EXPECT_EQ(text.size(), text.rfind("\r\n") + 2);
    // The band record goes into the staging table, not into the file.
    EXPECT_EQ(hex_row(w().FM_stage[16], 0, 11), "00 00 00 00 00 00 04 00 00 04 07 09");
    ASSERT_EQ(h.boxes().size(), 1u);
    EXPECT_EQ(h.boxes()[0].text, "信道参数保存完毕 ！");
    EXPECT_EQ(w().Label_tr_count.Caption(), "");
    EXPECT_FALSE(w().ProgressBar1.Visible());
}

TEST_F(FmFile, AFailingSaveReportsTheFailure) {
    h.main().Language_eng.user_click();
    h.host.clear_log();
    // The directory does not exist, so the file cannot be created; the save has to report that and
    // must not create the directory itself.
    h.data().File_name = dir / "missing/fm.adj";
    w().FM_file_save();
    ASSERT_EQ(h.boxes().size(), 1u);
    // The argument false picks the English text, in line with the language chosen above.
    EXPECT_EQ(h.boxes()[0].text, files::Failure(files::File_error::Unwritable).in(false));
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
    EXPECT_EQ(w().Label_tr_count.Caption(), "");
}

TEST_F(FmFile, RefreshShowsTheStagedPresets) {
    w().FM_row_store(1);
    w().FM_row_store(2);
    // The grid is changed without a store, so the old texts can come back only from the staging
    // table.
    grid().TextMatrix(1, 1, "");
    grid().TextMatrix(2, 2, "X");
    grid().TextMatrix(4, 1, "99.00000");
    // Made visible by hand, so that the call can be seen to hide it.
    w().ProgressBar1.Visible(true);
    w().FM_file_loaded();
    EXPECT_EQ(cell(1, 1), "88.90000");
    EXPECT_EQ(cell(1, 2), "WKNEW");
    EXPECT_EQ(cell(2, 2), "CCTV1");
    EXPECT_EQ(cell(4, 1), "");  // staging row 3 was never stored: erased, empty
    ASSERT_EQ(h.boxes().size(), 1u);
    EXPECT_EQ(h.boxes()[0].text, "信道参数从文件调入成功 ！");
    EXPECT_EQ(h.boxes()[0].title, "操作提示");
    EXPECT_FALSE(w().ProgressBar1.Visible());
    EXPECT_EQ(w().ProgressBar1.Value(), 0);
}

TEST_F(FmFile, OpenAndSaveShowTheWholeImageDialogsAndCloseClosesThem) {
    // Checking index 480, the last of the 481 lines, tells a complete load from a partial one.
    const files::Lines image(481, files::Line(16, 7));
    ASSERT_EQ(files::Save_lines(dir / "image.dat", image), files::File_error::None);
    const std::string band = w().Text_pvfo1_A.Text();
    w().Command_open.user_click();
    // Copied with the dialog already open, so the comparison covers the load itself: it fills
    // Radio_image and leaves this window's staging table, grid and band boxes as they were.
    const fm::Stage stage = w().FM_stage;
    Form_open_chann& open = h.window<Form_open_chann>();
    EXPECT_TRUE(open.Visible());
    open.Dir1.Path(dir.path().string());
    open.Text1.Text("image.dat");
    open.Command_enter.user_click();
    EXPECT_FALSE(h.host.is_loaded<Form_open_chann>());
    EXPECT_EQ(h.data().Radio_image[480][0], 7);
    EXPECT_EQ(h.boxes().size(), 1u);  // the dialog's own; none of this window
    EXPECT_EQ(w().FM_stage, stage);
    EXPECT_EQ(cell(1, 1), "88.90000");
    EXPECT_EQ(w().Text_pvfo1_A.Text(), band);
    EXPECT_EQ(h.loads("frm_FM"), 0);

    // Both dialogs are left open, so that closing the window has two of them to unload.
    w().Command_save.user_click();
    w().Command_open.user_click();
    EXPECT_TRUE(h.host.is_loaded<Form_save_chann>());
    w().Command_close.user_click();
    EXPECT_FALSE(h.host.is_loaded<frm_FM>());
    EXPECT_FALSE(h.host.is_loaded<Form_open_chann>());
    EXPECT_FALSE(h.host.is_loaded<Form_save_chann>());
}
