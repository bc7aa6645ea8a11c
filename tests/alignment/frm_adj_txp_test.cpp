/*
 * Drives the alignment window against a freshly started program and checks both directions between
 * its controls and the Adj_data table. Tests plant cells in the table, open the window, pick a tab
 * by its key, and compare what the boxes and lists show; then they edit controls as code or as a
 * user and compare the cells. Cells must be planted before the page that shows them is drawn,
 * because a page copies the table into its controls when it is shown. The fixture's open() clears
 * the host log, so load counts and message boxes cover what happens after opening.
 */
#include "editors/alignment/frm_adj_txp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/alignment/window_fixture.h"
#include "tests/shared/hex_rows.h"

namespace {

using adjtest::AlignmentWindow;

// Compared as a whole, with its leading blank, so a change to the wording or spacing of the
// message fails the test.
constexpr const char* kValueBox = " 输入数字范围为 0 - 255 ！";

TEST_F(AlignmentWindow, OnlyAdjEditClickOpensItAndNothingReopensIt) {
    MDImain& m = h.main();
    EXPECT_FALSE(m.Adj.Visible());
    EXPECT_FALSE(m.Adj.Enabled());
    m.Adj_Edit.user_click();  // the menu is hidden: a user cannot give the command
    EXPECT_EQ(h.host.find<frm_Adj_Txp>(), nullptr);

    frm_Adj_Txp& win = open();
    // The fourth tab is page 3. Moving off page 0, where a new window starts, makes a reload
    // visible: it would put Adj_page back to 0.
    win.TabStrip1.user_select(4);
    m.Adj_Edit_Click();                    // open: nothing happens
    EXPECT_EQ(h.loads("frm_Adj_Txp"), 0);  // none since it opened
    EXPECT_EQ(win.Adj_page, 3);

    m.Language_eng.user_click();  // no loaded flag: the switch leaves it, captions stay
    // Comparing addresses shows that the same window object is still there, not a new one with the
    // same contents.
    EXPECT_EQ(&w(), &win);
    EXPECT_EQ(h.loads("frm_Adj_Txp"), 0);
    EXPECT_EQ(win.Command_read.Caption(), "读  取");

    m.Exit_program();
    EXPECT_FALSE(h.host.running());
}

TEST_F(AlignmentWindow, OpensOnPageZeroWithTheFrequencyPoints) {
    // Planted so that the 0 stored while the page is blanked can be told from a cell that was 0
    // from the start: 99 must become 0.
    adj()[0][14] = 99;
    frm_Adj_Txp& win = open();
    const MDImain& m = h.main();
    // The window takes a fixed fraction of the main window's size and is then centred in its scale
    // area; the tolerance of 1 allows for rounding.
    EXPECT_NEAR(win.Width(), m.Width() / 1.48, 1);
    EXPECT_NEAR(win.Height(), m.Height() / 1.2, 1);
    EXPECT_NEAR(win.Left(), (m.ScaleWidth() - win.Width()) / 2.0, 1);
    EXPECT_NEAR(win.Top(), (m.ScaleHeight() - win.Height()) / 2.0, 1);

    EXPECT_EQ(win.Caption(), "发射功率调整（高功率）");
    EXPECT_EQ(win.Frame_Frame.Caption(), "发射功率调整（高功率）");
    EXPECT_EQ(win.TabStrip1.SelectedKey(), "Adj_Txp_High");
    EXPECT_EQ(win.Adj_page, 0);
    EXPECT_EQ(win.Frame_B0(0).Caption(), " 136 - 174  MHZ ");
    EXPECT_EQ(win.Frame_B0(1).Caption(), " 400 - 479  MHZ ");
    // The VHF points step by 3 from 136, so k = 12 gives 172. The next step would be 175, past the
    // band end, which is why label 13 is checked on its own as 174.
    for (int k = 0; k < 13; ++k)
        EXPECT_EQ(win.Label1(k).Caption(), std::to_string(136 + 3 * k) + "MHZ");
    EXPECT_EQ(win.Label1(13).Caption(), "174MHZ");
    // VHF has fourteen points, so the fifteenth box has no label, is disabled and is greyed.
    EXPECT_EQ(win.Label1(14).Caption(), "");
    EXPECT_FALSE(win.Text1(14).Enabled());
    EXPECT_EQ(win.Text1(14).BackColor(), 0xF0F0F0u);
    EXPECT_EQ(win.Text1(14).Text(), "0");
    EXPECT_EQ(adj()[0][14], 0);  // blanking the fifteenth box stored its 0
    // The UHF points step by 6 from 400: k = 13 gives 478, and 484 would pass the band end, so the
    // last label is 479. UHF therefore uses all fifteen boxes.
    for (int k = 0; k < 14; ++k)
        EXPECT_EQ(win.Label2(k).Caption(), std::to_string(400 + 6 * k) + "MHZ");
    EXPECT_EQ(win.Label2(14).Caption(), "479MHZ");
    EXPECT_TRUE(win.Text2(14).Enabled());
    EXPECT_EQ(win.Text1(0).Text(), "250");

    EXPECT_TRUE(win.Frame_B0(0).effectively_visible());
    EXPECT_TRUE(win.Frame_B0(1).effectively_visible());
    for (ui::Frame* f : {&win.Frame_B0(2), &win.Frame_B0(3), &win.Frame_dev(0), &win.Frame_dev(1),
                         &win.Frame_Other, &win.Frame_1846csh})
        EXPECT_FALSE(f->Visible()) << f->name();
    EXPECT_FALSE(win.ProgressBar1.Visible());
    EXPECT_FALSE(win.Command_def.Enabled());
    EXPECT_TRUE(win.Timer4.Enabled());
    EXPECT_EQ(win.Timer4.Interval(), 500);
    EXPECT_EQ(h.data().Rx_image[65][70], 0);
}

TEST_F(AlignmentWindow, TheLoadClearsTheReceiveRowsItUses) {
    h.data().Rx_image[65][70] = 7;
    // A neighbour that must survive: it shows that the clearing stops before row 66.
    h.data().Rx_image[66][0] = 7;
    open();
    EXPECT_EQ(h.data().Rx_image[65][70], 0);
    EXPECT_EQ(h.data().Rx_image[66][0], 7);
}

TEST_F(AlignmentWindow, TabsSwitchPagesByKey) {
    frm_Adj_Txp& win = open();
    page("Adj_Rece_Tune");
    EXPECT_EQ(win.Adj_page, 2);
    EXPECT_EQ(win.Caption(), "静噪、调制等参数编辑");
    EXPECT_EQ(win.Frame_Frame.Caption(), "静噪调制");
    EXPECT_FALSE(win.Frame_B0(0).Visible());
    for (ui::Frame* f : {&win.Frame_B0(2), &win.Frame_B0(3), &win.Frame_dev(0), &win.Frame_dev(1)})
        EXPECT_TRUE(f->effectively_visible() && f->effectively_enabled()) << f->name();
    // This page uses ten of the fifteen boxes in the row, so the labels run from 0 to 9 and the
    // remaining boxes are hidden.
    for (int k = 0; k < 10; ++k) EXPECT_EQ(win.Label3(k).Caption(), std::to_string(k));
    for (int k = 10; k < 15; ++k) EXPECT_FALSE(win.Text4(k).Visible());
    EXPECT_FALSE(win.Combo_CTDCS_CKBW(1).Visible());

    page("Adj_Other");
    EXPECT_EQ(win.Adj_page, 3);
    EXPECT_EQ(win.Caption(), "频率范围");
    EXPECT_FALSE(win.Frame_Frame.Visible());
    EXPECT_EQ(win.Frame_Frame.Caption(), "静噪调制");  // kept while hidden
    EXPECT_TRUE(win.Frame_Other.effectively_visible());
    EXPECT_FALSE(win.Frame3.effectively_visible());
    EXPECT_FALSE(win.Check_1846csh_sele.effectively_visible());
    EXPECT_FALSE(win.Check_Tx(0).Enabled());
    EXPECT_FALSE(win.Text_version.Enabled());

    // Coming from the page that hides Frame_Frame, this checks that a power page brings the shared
    // frames back and hides those of the two pages visited before it.
    page("Adj_Txp_Low");
    EXPECT_EQ(win.Adj_page, 1);
    EXPECT_EQ(win.Caption(), "发射功率调整（低功率）");
    EXPECT_TRUE(win.Frame_B0(0).effectively_visible());
    EXPECT_FALSE(win.Frame_B0(2).Visible());
    EXPECT_FALSE(win.Frame_dev(1).Visible());
    EXPECT_FALSE(win.Frame_Other.Visible());
    EXPECT_EQ(win.Text1(0).Text(), "150");  // line 2
    EXPECT_EQ(win.Label1(13).Caption(), "174MHZ");
    EXPECT_EQ(win.TabStrip1.TabCount(), 4);
}

TEST_F(AlignmentWindow, PowerPagesShowEveryBoxAndStoreIntoTheirPagesLine) {
    for (int k = 0; k < 15; ++k) adj()[3][k] = 250;
    frm_Adj_Txp& win = open();
    page("Adj_Txp_Low");
    for (int k = 0; k < 15; ++k) EXPECT_EQ(win.Text2(k).Text(), "250") << k;
    win.Text1(2).Text("77");
    EXPECT_EQ(adj()[2][2], 77);
    page("Adj_Txp_High");
    win.Text1(2).Text("88");
    EXPECT_EQ(adj()[0][2], 88);
    EXPECT_EQ(adj()[2][2], 77);
}

TEST_F(AlignmentWindow, ValueBoxesRefuseWhatIsNoByteAndTakeTheDefault) {
    frm_Adj_Txp& win = open();
    // The default table has the same layout as the data: the box that stores into [1][4] falls
    // back to the default at [1][4].
    h.data().Adj_default[1][4] = 240;
    struct Case {
        std::string text;
        bool refused;
        vq::Cell stored;
    };
    // 255 is the largest value taken. An empty box counts as 0 and leading zeros are dropped,
    // while a letter, a minus sign or 256 brings in the default, 240.
    const std::vector<Case> cases = {
        {"255", false, 255}, {"256", true, 240}, {"12a", true, 240},
        {"", false, 0},      {"007", false, 7},  {"-3", true, 240},
    };
    for (const Case& c : cases) {
        // The log is emptied for each case, so the box check sees what this one text caused.
        h.host.clear_log();
        win.Text2(4).Text(c.text);
        EXPECT_EQ(adj()[1][4], c.stored) << c.text;
        if (c.refused) {
            // Exactly one box is expected: writing the default back into the text is itself a
            // change, and it must pass without a second message.
            EXPECT_EQ(box_texts(), std::vector<std::string>{kValueBox}) << c.text;
            EXPECT_EQ(h.boxes().back().style, ui::vbInformation);
            EXPECT_EQ(h.boxes().back().title, "操作提示");
            EXPECT_EQ(win.Text2(4).Text(), "240");
            EXPECT_TRUE(win.Text2(4).has_focus());
        } else {
            EXPECT_TRUE(h.boxes().empty()) << c.text;
        }
    }
    page("Adj_Rece_Tune");
    win.Text4(9).Text("19");
    EXPECT_EQ(adj()[11][9], 19);
}

// One expected cell: its line and byte in the table and the value it must hold.
struct Stored {
    int line, byte;
    vq::Cell value;
};

TEST_F(AlignmentWindow, SquelchPageShowsFromCopiesAndWritesBackWhatItShows) {
    adj()[10][15] = 0x01;  // a filter pair of 01: shown ON, stored as 11
    // The value 2 shows as item 5, and picking item 6 further down stores 3, so the list index is
    // the stored value plus 3.
    adj()[11][14] = 2;
    adj()[11][15] = 0x80;
    adj()[12][4] = 6;
    // The high nibble, 9, is what Combo_RX_VH(0) shows; the low nibble F must outlive picks in
    // that list.
    adj()[10][13] = 0x9F;
    frm_Adj_Txp& win = open();
    page("Adj_Rece_Tune");
    EXPECT_EQ(win.Combo_V_hpf(0).ListIndex(), 1);
    EXPECT_EQ(adj()[10][15], 0x03);
    EXPECT_EQ(win.Combo_CTDCS_CKBW(1).ListIndex(), 5);
    EXPECT_EQ(win.Combo_SQL_VX(4).ListIndex(), 6);
    EXPECT_EQ(win.Combo_SQL_VX(4).Text(), "6");
    // The items are padded to three characters, so the text has a leading blank.
    EXPECT_EQ(win.Combo_dev_voice(1).Text(), " 60");
    EXPECT_EQ(win.Text3(1).Text(), "37");

    // The user's picks store only their bits.
    win.Combo_CTDCS_CKBW(1).Visible(true);  // hidden by design; shown here to pick from it
    win.Combo_CTDCS_CKBW(1).user_select(6);
    // Changed behind the controls' back after the page was shown. The pick that follows must merge
    // its pair into the table's present byte: 0x8C with bits 4 and 5 set gives 0xBC, and the new C
    // in the low nibble stays.
    adj()[11][15] = 0x8C;
    win.Combo_V_lpf(1).user_select(1);
    // Item 9 is the one already shown, so the byte stays 0x9F. Picking item 3 afterwards replaces
    // the high nibble alone and gives 0x3F.
    win.Combo_RX_VH(0).user_select(9);
    const std::vector<Stored> after_picks = {{11, 14, 3}, {11, 15, 0xBC}, {10, 13, 0x9F}};
    for (const Stored& s : after_picks)
        EXPECT_EQ(adj()[s.line][s.byte], s.value) << s.line << "," << s.byte;
    win.Combo_RX_VH(0).user_select(3);
    EXPECT_EQ(adj()[10][13], 0x3F);

    // Keys typed into a list are discarded.
    const std::string text = win.Combo_dev_voice(0).Text();
    win.Combo_dev_voice(0).user_key_press('5');
    win.Combo_SQL_UX(0).user_key_press('3');
    EXPECT_EQ(win.Combo_dev_voice(0).Text(), text);
    EXPECT_EQ(adj()[10][10], 60);
    EXPECT_EQ(adj()[13][0], 0);
    // An edit without a key (Delete in the edit field) is undone.
    win.Combo_dev_voice(0).user_set_text(" 6");
    EXPECT_EQ(win.Combo_dev_voice(0).Text(), text);
    EXPECT_EQ(win.Combo_dev_voice(0).ListIndex(), 60);
    EXPECT_EQ(adj()[10][10], 60);
}

TEST_F(AlignmentWindow, ValuesTheListsCannotShowSelectNothingAndStoreNothing) {
    // The planted values must come through the page being shown unchanged. A list that fell back
    // to some item instead of selecting none could write that item over the cell.
    adj()[10][10] = 200;  // beyond the 128 items
    adj()[13][2] = -1;
    adj()[10][14] = 4;  // a detect bandwidth of 8 or 9
    frm_Adj_Txp& win = open();
    page("Adj_Rece_Tune");
    EXPECT_EQ(win.Combo_dev_voice(0).ListIndex(), -1);
    EXPECT_EQ(win.Combo_SQL_UX(2).ListIndex(), -1);
    EXPECT_EQ(win.Combo_CTDCS_CKBW(0).ListIndex(), -1);
    EXPECT_EQ(adj()[10][10], 200);
    EXPECT_EQ(adj()[13][2], -1);
    EXPECT_EQ(adj()[10][14], 4);
}

TEST_F(AlignmentWindow, OtherPageShowsEdgesTextsAndTheCrystal) {
    // The edge is read as the nibble 4 followed by the digits 36, so the box shows 436. Storing it
    // would write 04 36, so the 0x14 found later shows that no store took place.
    adj()[12][11] = 0x14;  // only the low nibble of the hundreds byte shows
    adj()[12][12] = 0x36;
    // Showing this drops the leading blank and the 11 and keeps one trailing blank, giving "ABC ".
    // The three letters then go back with two blanks on either side, filling the seven cells.
    const std::vector<vq::Cell> message{32, 65, 66, 11, 67, 32, 32};
    for (int j = 0; j < 7; ++j) adj()[14][j] = message[j];
    adj()[9][12] = 16;
    adj()[9][15] = 1;
    // Zeroed so that the D1 found after the page is shown must have been written by showing it,
    // from the crystal choice in [9][15].
    adj()[4][9] = 0;
    adj()[13][10] = 5;  // a transmit flag above 2 shows greyed
    const std::string version = "V12-03";
    for (int j = 0; j < 6; ++j) adj()[19][7 + j] = version[j];
    frm_Adj_Txp& win = open();
    page("Adj_Other");
    EXPECT_EQ(win.Text_Freq_L(0).Text(), "436");
    EXPECT_EQ(win.Text_Freq_H(0).Text(), "173");
    EXPECT_EQ(win.Text_Freq_L(1).Text(), "400");
    EXPECT_EQ(win.Check_Tx(0).Value(), 1);
    EXPECT_EQ(win.Check_Tx(1).Value(), 2);
    EXPECT_EQ(win.Text_PON_MSG_U.Text(), "ABC ");
    EXPECT_EQ(hex_row(adj()[14], 0, 6), "20 20 41 42 43 20 20");  // stored again, centred
    EXPECT_EQ(win.Text_PON_MSG_D.Text(), " ");
    EXPECT_EQ(win.Text_info_1.Text(), "F160001");
    EXPECT_EQ(win.Combo_batt_comp(2).Text(), "16");
    EXPECT_EQ(win.Combo_batt_comp(2).ListIndex(), -1);  // the text only: no store
    EXPECT_EQ(win.Check_1846csh_sele.Value(), 1);
    EXPECT_EQ(win.Combo_jt.Text(), "13.000MHZ");
    EXPECT_EQ(hex_row(adj()[4], 9, 9), "D1");
    EXPECT_EQ(hex_row(adj()[5], 13, 14), "2B EC");
    EXPECT_EQ(win.Text_version.Text(), "V12-03");
    EXPECT_EQ(adj()[12][11], 0x14);  // the edge boxes store nothing when shown

    // A pick updates both places: the choice in [9][15] and the byte in [4][9] that goes with it,
    // D1 becoming D0.
    win.Combo_jt.user_select(0);
    EXPECT_EQ(hex_row(adj()[4], 9, 9), "D0");
    EXPECT_EQ(adj()[9][15], 0);
    win.Combo_batt_comp(4).user_select(31);
    EXPECT_EQ(adj()[9][14], 31);
    win.Combo_batt_comp(2).user_set_text("1");  // undone to the number shown
    EXPECT_EQ(win.Combo_batt_comp(2).Text(), "16");
    // The edit is undone to the item picked above, not to the 13.000MHZ item that the typed text
    // nearly matches.
    win.Combo_jt.user_set_text("13.000MH");
    EXPECT_EQ(win.Combo_jt.Text(), "26.000MHZ");
}

// Only 0 and 1 are a state of the transmit flag; every other cell shows greyed, whatever
// its low byte.
TEST_F(AlignmentWindow, TransmitFlagsShowGreyedUnlessZeroOrOne) {
    frm_Adj_Txp& win = open();
    page("Adj_Other");
    // The wide values matter here. 257 is 0x0101 and -255 is 0xFF01, so both have a low byte of 1,
    // and 256 has a low byte of 0; testing the low byte alone would show them as on or off.
    const std::vector<std::pair<vq::Cell, int>> cases = {
        {0, 0},   {1, 1},  {2, 2},    {3, 2},    {255, 2},    {256, 2},   {257, 2},
        {513, 2}, {-1, 2}, {-255, 2}, {-256, 2}, {-32768, 2}, {32767, 2},
    };
    for (const auto& [cell, state] : cases) {
        for (int i = 0; i < 2; ++i) adj()[12 + i][10] = cell;
        // The table was changed directly, so the open page has to be drawn again before the boxes
        // reflect it.
        win.Adj_show();
        for (int i = 0; i < 2; ++i) EXPECT_EQ(win.Check_Tx(i).Value(), state) << cell << " " << i;
        for (int i = 0; i < 2; ++i) EXPECT_EQ(adj()[12 + i][10], cell);  // shown, never stored
    }
}

TEST_F(AlignmentWindow, TheRegisterPageShowsOnlyTheVersion) {
    frm_Adj_Txp& win = open();
    // auto drops the reference that adj() returns, so this is a copy of the whole table and not a
    // second name for it.
    const auto before = adj();
    adj()[19][7] = 'X';
    // Set directly because the four tabs lead to pages 0 to 3 and none of them selects page 4.
    win.Adj_page = 4;
    win.Adj_show();
    EXPECT_EQ(win.Text_version.Text(), "X");
    // Puts the one planted byte back, so the comparison of the whole table fails on any cell that
    // showing the page changed.
    adj()[19][7] = before[19][7];
    EXPECT_EQ(adj(), before);
}

TEST_F(AlignmentWindow, BandEdgeBoxesCheckWhenLeft) {
    frm_Adj_Txp& win = open();
    page("Adj_Other");
    ui::TextBox& vhf_low = win.Text_Freq_L(0);
    ui::TextBox& vhf_high = win.Text_Freq_H(0);
    // A fourth character is taken, then every key, Backspace included, is refused.
    vhf_high.Text("");
    vhf_high.user_type("17459");
    EXPECT_EQ(vhf_high.Text(), "1745");
    EXPECT_EQ(vhf_high.user_key_press(8), 0);
    h.host.clear_log();
    // Moving the focus away is what runs the check. 1745 is above 174, so the box returns to the
    // band limit and takes the focus back.
    win.Combo_jt.SetFocus();
    EXPECT_EQ(box_texts(), std::vector<std::string>{"上限频率不可大于该频段最大工作频率"});
    EXPECT_EQ(vhf_high.Text(), "174");
    EXPECT_TRUE(vhf_high.has_focus());
    EXPECT_EQ(h.boxes().back().title, "操作提示");

    // The VHF boxes hold these texts, then the user leaves one of them.
    auto leave = [&](ui::TextBox& box, const std::string& low, const std::string& high) {
        // A refused box still has the focus, so it is left first, before new texts are set. The
        // log is cleared just before the final move, so messages from the earlier moves are not
        // counted.
        win.Combo_jt.SetFocus();
        vhf_low.Text(low);
        vhf_high.Text(high);
        box.SetFocus();
        h.host.clear_log();
        win.Combo_jt.SetFocus();
    };
    struct Case {
        bool upper;
        std::string low, high, message, shown;
    };
    // A refused box gets its own band limit, 136 or 174, not the value it had before. The last two
    // cases have both numbers inside the band but in the wrong order, and the message depends on
    // which box is left.
    const std::vector<Case> cases = {
        {true, "136", "175", "上限频率不可大于该频段最大工作频率", "174"},
        {false, "135", "174", "下限频率不可小于该频段最低工作频率", "136"},
        {true, "150", "140", "上限频率不可小于该频段下限频率", "174"},
        {false, "150", "140", "下限频率不可大于该频段上限频率", "136"},
    };
    for (const Case& c : cases) {
        ui::TextBox& box = c.upper ? vhf_high : vhf_low;
        // The box refused in the previous case passes when it is left now, and that stores. After
        // the third case, for example, it stores 01 50 01 74. Doing this before the snapshot keeps
        // that store out of the comparison.
        win.Combo_jt.SetFocus();
        const std::string stored = hex_row(adj()[12], 11, 14);
        leave(box, c.low, c.high);
        EXPECT_EQ(box_texts(), std::vector<std::string>{c.message}) << c.low << " " << c.high;
        EXPECT_EQ(box.Text(), c.shown);
        EXPECT_TRUE(box.has_focus());
        EXPECT_EQ(hex_row(adj()[12], 11, 14), stored);  // the table keeps the edges stored last
    }
    // Set directly, this flag switches the messages to English for the rest of the test.
    h.data().Lang_chn = 0;
    leave(vhf_high, "136", "180");
    EXPECT_EQ(box_texts(), std::vector<std::string>{
                               "Receive frequency of upper limit can't more than the highest "
                               "of work frequency. "});
    EXPECT_EQ(h.boxes().back().title, "Operate Prompt");

    // Passing edges store both bands, from the numbers that passed.
    leave(vhf_high, "140", "0170");
    EXPECT_TRUE(h.boxes().empty());
    EXPECT_EQ(hex_row(adj()[12], 11, 14), "01 40 01 70");
    EXPECT_EQ(hex_row(adj()[13], 11, 14), "04 00 04 79");
    // Reading stops at the first character that cannot belong to the number, so 174x is 174;
    // blanks inside it are skipped, so 1 36 below is 136.
    leave(vhf_high, "140", "174x");
    EXPECT_EQ(hex_row(adj()[12], 13, 14), "01 74");
    leave(vhf_low, "1 36", "174");
    EXPECT_EQ(hex_row(adj()[12], 11, 12), "01 36");
    leave(vhf_low, "174", "174");  // equal edges pass
    EXPECT_EQ(hex_row(adj()[12], 11, 14), "01 74 01 74");
    EXPECT_TRUE(h.boxes().empty());
}

// An edge whose box shows no number 0..999 (its bytes hold a nibble above 9, as an erased
// edge does) keeps its bytes when a box is left; the other edges are stored from their boxes.
TEST_F(AlignmentWindow, AnEdgeItsBoxCannotShowAsANumberKeepsItsBytes) {
    frm_Adj_Txp& win = open();
    page("Adj_Other");
    // Edges 0..3: VHF lower, VHF upper, UHF lower, UHF upper; the line and first byte of each,
    // and bytes that show a number but store as other bytes, so that a store shows.
    struct Edge {
        ui::TextBox& box;
        int line, byte;
        vq::Cell shown_hi, shown_lo;
        std::string stored;
    };
    // For edge 0, the bytes 11 40 show as 140, because the high nibble of the first byte is
    // ignored, but they are stored as 01 40. The changed first byte is the proof that the box was
    // stored.
    const Edge edges[4] = {
        {win.Text_Freq_L(0), 12, 11, 0x11, 0x40, "01 40"},
        {win.Text_Freq_H(0), 12, 13, 0x21, 0x70, "01 70"},
        {win.Text_Freq_L(1), 13, 11, 0x14, 0x10, "04 10"},
        {win.Text_Freq_H(1), 13, 13, 0x34, 0x70, "04 70"},
    };
    struct Case {
        int edge;
        vq::Cell hi, lo;
        std::string text;
    };
    // Each nibble is shown as a decimal number, so F becomes 15: FF FF shows 15, 15, 15 and 05 B3
    // shows 5, 11, 3. All these texts read as numbers above 999.
    const std::vector<Case> cases = {
        {0, 0xFF, 0xFF, "151515"}, {1, 0xFF, 0xFF, "151515"}, {2, 0xFF, 0xFF, "151515"},
        {3, 0xFF, 0xFF, "151515"}, {1, 0x01, 0xFF, "11515"},  {2, 0x01, 0xFF, "11515"},
        {0, 0x05, 0xB3, "5113"},   {3, 0x04, 0x7A, "4710"},
    };
    for (const Case& c : cases) {
        // Leave each box of the other band, whose edges pass their checks.
        for (int left : {c.edge < 2 ? 2 : 0, c.edge < 2 ? 3 : 1}) {
            SCOPED_TRACE(c.text + " in edge " + std::to_string(c.edge) + ", leaving edge " +
                         std::to_string(left));
            // Planted again for every box that is left, because the store in the round before has
            // already turned 11 40 into 01 40.
            for (int e = 0; e < 4; ++e) {
                const bool kept = e == c.edge;
                adj()[edges[e].line][edges[e].byte] = kept ? c.hi : edges[e].shown_hi;
                adj()[edges[e].line][edges[e].byte + 1] = kept ? c.lo : edges[e].shown_lo;
            }
            win.Adj_show();
            EXPECT_EQ(edges[c.edge].box.Text(), c.text);
            edges[left].box.SetFocus();
            win.Combo_jt.SetFocus();
            EXPECT_TRUE(h.boxes().empty());
            for (int e = 0; e < 4; ++e) {
                const std::string bytes =
                    hex_row(adj()[edges[e].line], edges[e].byte, edges[e].byte + 1);
                EXPECT_EQ(bytes, e == c.edge ? hex_row(std::vector<vq::Cell>{c.hi, c.lo}, 0, 1)
                                             : edges[e].stored)
                    << "edge " << e;
            }
        }
    }
}

TEST_F(AlignmentWindow, SevenCharacterBoxes) {
    frm_Adj_Txp& win = open();
    page("Adj_Other");
    // The machine code's first half takes digits only, and an eighth character at most.
    win.Text_info_0.Text("");
    // The letter is refused and the digits go on until eight are in the box. The table has seven
    // cells for them, so the 8 is shown but not stored.
    win.Text_info_0.user_type("12a34567890");
    EXPECT_EQ(win.Text_info_0.Text(), "12345678");
    EXPECT_EQ(win.Text_info_0.user_key_press(8), 0);
    EXPECT_EQ(hex_row(adj()[15], 0, 6), "31 32 33 34 35 36 37");
    // The second half takes any character.
    win.Text_info_1.Text("");
    // Letters are stored as capitals and the blank between them as 0B. The three characters are
    // centred in seven cells with two blanks on either side.
    win.Text_info_1.user_type("a b");
    EXPECT_EQ(hex_row(adj()[15], 7, 13), "20 20 41 0B 42 20 20");
    win.Combo_jt.SetFocus();  // leaving it shows the page again
    EXPECT_EQ(win.Text_info_1.Text(),
              "A\x0B"
              "B ");
    EXPECT_EQ(hex_row(adj()[15], 7, 13), "20 20 41 0B 42 20 20");
    // The eighth digit was not in the table, so showing the page again removes it from the box.
    EXPECT_EQ(win.Text_info_0.Text(), "1234567");
}

TEST_F(AlignmentWindow, ExitClosesIt) {
    open();
    // The first test checks that the program stops; this one checks that the window is gone as
    // well.
    h.main().Exit_program();
    EXPECT_EQ(h.host.find<frm_Adj_Txp>(), nullptr);
}

}  // namespace
