/*
 * Drives the 2-tone window by clicks, typing and page changes, then checks its grids, boxes,
 * lists, tone table and messages. Edits are stored when the user leaves a field, so the tests type
 * or choose first and then click or focus elsewhere before they look at the result. Tones in
 * Dec_freq_table are read back as low byte plus 256 times high byte, and the entry index is one
 * below the code number shown. Texts are expected in Chinese unless a test calls english().
 */
#include "editors/tones/frm_2tone.h"

#include "tests/tones/window_fixture.h"

namespace {

class Two_tone : public Signalling_test {
protected:
    frm_2tone& open() { return two(); }
    // Types into the encode cell (r, c) and leaves it by a click on a code number.
    std::string enter(frm_2tone& w, int r, int c, const std::string& text) {
        w.MSF_Encode.user_click(r, c);
        type_over(w.Text_Encode, text);
        w.MSF_Encode.user_click(15, 0);
        return w.MSF_Encode.TextMatrix(r, c);
    }
    std::vector<std::string> boxes(frm_2tone& w) {
        return {w.Text_A.Text(), w.Text_B.Text(), w.Text_C.Text(), w.Text_D.Text()};
    }
};

TEST_F(Two_tone, OpensOnceSizedFromTheMainWindow) {
    frm_2tone& w = open();
    const MDImain& m = h.main();
    EXPECT_EQ(w.Width(), static_cast<int>(m.Width() / 1.2));
    EXPECT_EQ(w.Height(), static_cast<int>(m.Height() / 1.25));
    // Centred in the inner area of the main window, hence its ScaleWidth and ScaleHeight rather
    // than its outer size.
    EXPECT_EQ(w.Left(), (m.ScaleWidth() - w.Width()) / 2);
    EXPECT_EQ(w.Top(), (m.ScaleHeight() - w.Height()) / 2);
    EXPECT_EQ(w.Caption(), "2 TONE 编解码参数编辑");
    EXPECT_EQ(w.TabStrip1.TabCount(), 2);
    EXPECT_EQ(w.TabStrip1.TabCaption(2), "解码");
    EXPECT_TRUE(w.Frame_encode.Visible());
    EXPECT_FALSE(w.Frame_Decode.Visible());
    EXPECT_EQ(w.MSF_Decode.TextMatrix(0, 2), "   响 应 方 式  ");
    // A marker: this cell is empty in a fresh window, so finding the value after the second open()
    // shows that nothing was loaded or filled again.
    w.MSF_Encode.TextMatrix(5, 1, "1500.0");
    open();  // an open window is left as it is
    EXPECT_EQ(w.MSF_Encode.TextMatrix(5, 1), "1500.0");
    EXPECT_EQ(h.loads("frm_2tone"), 1);
    english();  // no loaded flag: the switch leaves it in its language
    EXPECT_EQ(h.loads("frm_2tone"), 1);
    EXPECT_EQ(w.Label_2nd.Caption(), "发送第 2 个频率时间长度（MS）");
}

TEST_F(Two_tone, EnglishTexts) {
    // Must come before open(), because this window keeps the language it was opened in.
    english();
    frm_2tone& w = open();
    EXPECT_EQ(w.Caption(), "2 TONE");
    EXPECT_EQ(w.Label_1st.Caption(), "1st Tone Duration(MS)");
    EXPECT_EQ(w.Label_2nd.Caption(), "2nd Tone Duration(MS)");
    EXPECT_EQ(w.Frame_Dec_xx.Caption(), "1 Decode 2 Tone Frequency");
    EXPECT_EQ(w.MSF_Decode.TextMatrix(0, 2), "    Response   ");
    EXPECT_EQ(w.MSF_Decode.TextMatrix(0, 5), "   Response   ");
    EXPECT_EQ(w.MSF_Decode.TextMatrix(1, 2), "1.Alert");
    EXPECT_EQ(w.Command_Write.Caption(), "Write");
}

TEST_F(Two_tone, FreshWindowShowsTheDefaults) {
    frm_2tone& w = open();
    EXPECT_EQ(w.MSF_Encode.TextMatrix(1, 1), "1981.0");
    EXPECT_EQ(w.MSF_Encode.TextMatrix(15, 2), "1830.0");
    EXPECT_EQ(w.MSF_Encode.TextMatrix(5, 1), "");
    EXPECT_EQ(w.MSF_Encode.TextMatrix(7, 0), "7");
    EXPECT_EQ(w.MSF_Decode.TextMatrix(15, 1), "D-A");
    EXPECT_EQ(w.Combo_Enc_ys1.Text(), "600");
    EXPECT_EQ(w.Combo_enc_ys3.Text(), "300");
    EXPECT_EQ(w.Combo_Dec_Res_Time.Text(), "6000");
    EXPECT_EQ(w.Combo_Dec_Res_Time.ListCount(), 80);
    EXPECT_FALSE(w.ProgressBar1.Visible());
    // The boxes show the entry they edit (code 1), not the last default entry.
    EXPECT_EQ(boxes(w), (std::vector<std::string>{"1981.0", "1124.0", "1197.0", "1275.0"}));
}

TEST_F(Two_tone, DefaultShowsTheEntryTheBoxesEdit) {
    frm_2tone& w = open();
    w.TabStrip1.user_select(2);
    // The single click makes code 2 the entry shown in the boxes; the double click then clears it.
    w.MSF_Decode.user_click(2, 0);
    w.MSF_Decode.user_dbl_click(2, 0);  // code 2 cleared
    EXPECT_EQ(boxes(w), (std::vector<std::string>{"", "", "", ""}));
    w.Command_def.user_click();
    EXPECT_EQ(w.Frame_Dec_xx.Caption(), "2 解码信息两音频率");
    EXPECT_EQ(boxes(w), (std::vector<std::string>{"1358.0", "1446.0", "1540.0", "1640.0"}));
    type_over(w.Text_A, "2000");
    w.Text_B.SetFocus();
    // Code 2 is entry 1. The tone 2000 is held as 208 and 7: 208 + 256 * 7 = 2000.
    EXPECT_EQ(w.Dec_freq_table[1][0] + 256 * w.Dec_freq_table[1][1], 2000);
    // The last entry still holds its default, so the typed tone did not land there although the
    // defaults were filled in just before.
    EXPECT_EQ(w.Dec_freq_table[14][0] + 256 * w.Dec_freq_table[14][1], 1400);
    EXPECT_TRUE(h.boxes().empty());
}

TEST_F(Two_tone, EncodeEntriesAreRangeCheckedAndRounded) {
    frm_2tone& w = open();
    struct Case {
        const char* typed;
        const char* cell;
        bool warned;
    };
    // The range is checked before rounding: 299.6 and 3000.2 would round to 300 and 3000, yet both
    // are refused. Halves round up, text after the number is ignored, and a blank entry keeps the
    // old value without a message.
    const Case cases[] = {
        {"300", "300.0", false},    {"3000", "3000.0", false},   {"300.5", "301.0", false},
        {"300.4", "300.0", false},  {"1200Hz", "1200.0", false}, {"299.6", "1981.0", true},
        {"3000.2", "1981.0", true}, {"abc", "1981.0", true},     {"   ", "1981.0", false},
    };
    for (const Case& c : cases) {
        // Restores a known value, so that a refused entry shows up as 1981.0 left in place.
        w.MSF_Encode.TextMatrix(1, 1, "1981.0");
        h.host.clear_log();
        EXPECT_EQ(enter(w, 1, 1, c.typed), c.cell) << c.typed;
        // Stops the test on a wrong count, since the lines below index the first message.
        ASSERT_EQ(h.boxes().size(), c.warned ? 1u : 0u) << c.typed;
        if (c.warned) {
            EXPECT_EQ(h.boxes()[0].text, "频率范围在 300.0 HZ - 3000.0 HZ 之间  ！");
            EXPECT_EQ(h.boxes()[0].title, "操作提示");
        }
        EXPECT_FALSE(w.Text_Encode.Visible());
    }
}

TEST_F(Two_tone, AnEditReachesItsCellOnlyWhenTheCellChanges) {
    frm_2tone& w = open();
    w.MSF_Encode.user_click(5, 2);
    EXPECT_TRUE(w.Text_Encode.Visible());
    EXPECT_EQ(w.Text_Encode.Top(), w.MSF_Encode.Top() + w.MSF_Encode.CellTop());
    EXPECT_EQ(w.Text_Encode.Width(), w.MSF_Encode.ColWidth(2));
    type_over(w.Text_Encode, "1500");
    w.Pack_2tone();
    // The 1500 is still in the edit box and has not reached the grid, so packing at this moment
    // stages 0.
    EXPECT_EQ(h.data().Tone2_stage[4][8], 0);
    w.TabStrip1.user_select(2);  // the page switch hides the editor and keeps its text
    EXPECT_FALSE(w.Text_Encode.Visible());
    w.TabStrip1.user_select(1);
    // Choosing another cell is what finally stores the text, even though the box was hidden in
    // between.
    w.MSF_Encode.user_click(6, 1);
    EXPECT_EQ(w.MSF_Encode.TextMatrix(5, 2), "1500.0");
}

TEST_F(Two_tone, DecodeListsOpenOnTheCellsItem) {
    frm_2tone& w = open();
    w.TabStrip1.user_select(2);
    struct Case {
        int row, col;
        const char* before;
        int item;
        const char* after;
    };
    // Each case gives the cell's text before the click, the list index from 0 expected on opening,
    // and the text after leaving. The order matters: the response in row 3 is tried while the row
    // has no pair, and the next case then gives it A-B.
    const Case cases[] = {
        {1, 2, "1.提醒", 1, "1.提醒"},  // a click alone changes nothing
        {1, 4, "B-C", 4, "B-C"},
        {1, 6, "2", 1, "2"},
        {3, 2, "", 2, ""},     // no pair in the slot: the response stays empty
        {3, 1, "", 0, "A-B"},  // an empty pair takes the first pair
        {4, 12, "", 0, ""},
        {1, 3, "0", 0, "1"},  // an alert the list lacks takes the first alert
    };
    for (const Case& c : cases) {
        w.MSF_Decode.TextMatrix(c.row, c.col, c.before);
        w.MSF_Decode.user_click(c.row, c.col);
        ASSERT_TRUE(w.Combo_Decode.Visible());
        EXPECT_EQ(w.Combo_Decode.ListIndex(), c.item) << c.row << "/" << c.col;
        w.MSF_Decode.user_click(15, 0);
        EXPECT_EQ(w.MSF_Decode.TextMatrix(c.row, c.col), c.after) << c.row << "/" << c.col;
        EXPECT_FALSE(w.Combo_Decode.Visible());
    }
    // Relies on the A-B that the loop left in row 3.
    w.MSF_Decode.user_click(3, 2);  // an empty response cell with a pair: the third response
    EXPECT_EQ(w.Combo_Decode.Text(), "2.回复");
    w.Combo_Decode.user_select(3);
    // Clicking the neighbouring cell stores the choice just made.
    w.MSF_Decode.user_click(3, 3);
    EXPECT_EQ(w.MSF_Decode.TextMatrix(3, 2), "3.提醒并回");
}

TEST_F(Two_tone, ResponseOfTheOtherLanguageFoundByItsDigit) {
    frm_2tone& w = open();
    // Switched after opening, so the grid still holds Chinese responses while the list offers
    // English ones; the leading digit is what they share.
    english();
    w.TabStrip1.user_select(2);
    w.MSF_Decode.user_click(1, 5);
    EXPECT_EQ(w.Combo_Decode.Text(), "2.Transpond");
}

TEST_F(Two_tone, ADecodeClickChoosesTheToneEntry) {
    frm_2tone& w = open();
    w.TabStrip1.user_select(2);
    w.MSF_Decode.user_click(14, 0);
    EXPECT_EQ(w.Frame_Dec_xx.Caption(), "14 解码信息两音频率");
    EXPECT_EQ(w.Dec_freq_index, 13);
    EXPECT_EQ(boxes(w), (std::vector<std::string>{"2200.0", "970.0", "1060.0", "1160.0"}));
    type_over(w.Text_C, "1060.6");
    w.MSF_Decode.user_click(2, 1);  // leaving the box stores all four into entry 13
    // 1060.6 is rounded to 1061, held as 37 and 4: 37 + 256 * 4. Text_C uses bytes 4 and 5 of the
    // entry, after two bytes each for Text_A and Text_B.
    EXPECT_EQ(w.Dec_freq_table[13][4] + 256 * w.Dec_freq_table[13][5], 1061);
    w.TabStrip1.user_select(1);
    w.TabStrip1.user_select(2);  // the decode page starts again at code 1
    EXPECT_EQ(w.Dec_freq_index, 0);
    EXPECT_EQ(w.Text_A.Text(), "1981.0");
    EXPECT_EQ(w.Frame_Dec_xx.Caption(), "1 解码信息两音频率");
}

TEST_F(Two_tone, AToneBoxOutOfRangeIsEmptiedAndKeepsTheFocus) {
    frm_2tone& w = open();
    w.TabStrip1.user_select(2);
    type_over(w.Text_B, "3000.2");
    // Typing here takes the focus from Text_B, which triggers the range check on 3000.2.
    w.Text_C.user_type("1");
    EXPECT_EQ(box_texts(), (std::vector<std::string>{"频率范围在 300.0 HZ - 3000.0 HZ 之间  ！"}));
    EXPECT_EQ(w.Text_B.Text(), "");
    EXPECT_TRUE(w.Text_B.has_focus());
    EXPECT_EQ(w.Dec_freq_table[0][2] + 256 * w.Dec_freq_table[0][3], 1124);  // unchanged
    type_over(w.Text_B, "   ");
    w.Text_C.SetFocus();  // blank: no message, the stored tone stays
    // Still the single message from the refused 3000.2; the blank added none.
    EXPECT_EQ(h.boxes().size(), 1u);
    EXPECT_EQ(w.Dec_freq_table[0][2] + 256 * w.Dec_freq_table[0][3], 1124);
}

TEST_F(Two_tone, DoubleClickOnTheCodeColumnClearsARow) {
    frm_2tone& w = open();
    w.MSF_Encode.user_dbl_click(1, 0);
    EXPECT_EQ(w.MSF_Encode.TextMatrix(1, 1), "");
    EXPECT_EQ(w.MSF_Encode.TextMatrix(1, 2), "");
    w.MSF_Encode.user_dbl_click(0, 0);
    // Column 1 is not the code column, so row 2 must keep its tones.
    w.MSF_Encode.user_dbl_click(2, 1);
    EXPECT_EQ(w.MSF_Encode.TextMatrix(2, 1), "1197.0");
    w.TabStrip1.user_select(2);
    // Selects code 15 first, so that the boxes show the entry about to be cleared.
    w.MSF_Decode.user_click(15, 0);
    w.MSF_Decode.user_dbl_click(15, 0);
    for (int c = 1; c <= 12; ++c) EXPECT_EQ(w.MSF_Decode.TextMatrix(15, c), "");
    // Clearing must empty all 16 bytes of the entry in the tone table, not just the cells of the
    // grid row.
    for (int b = 0; b < 16; ++b) EXPECT_EQ(w.Dec_freq_table[14][b], 0);
    EXPECT_EQ(w.Text_D.Text(), "");
    EXPECT_EQ(w.MSF_Decode.TextMatrix(0, 0), " 信息码");
}

TEST_F(Two_tone, ListsTakeOnlyTheirItems) {
    frm_2tone& w = open();
    w.Combo_Enc_ys2.user_select(10);
    // The key must be swallowed: the box keeps the chosen item's text and the focus.
    w.Combo_Enc_ys2.user_key_press('5');
    EXPECT_EQ(w.Combo_Enc_ys2.Text(), "100");
    EXPECT_TRUE(w.Combo_Enc_ys2.has_focus());
    w.TabStrip1.user_select(2);
    w.Combo_Dec_Res_Time.SetFocus();
    w.Combo_Dec_Res_Time.user_key_press('x');
    EXPECT_EQ(w.Combo_Dec_Res_Time.Text(), "6000");
}

TEST_F(Two_tone, DefaultAndCloseWhenIdle) {
    frm_2tone& w = open();
    w.MSF_Encode.TextMatrix(1, 1, "");
    // The bar and the count are set by hand to stand for what a transfer leaves behind, so that
    // the default button can be seen to reset them.
    w.ProgressBar1.Visible(true);
    w.Label_tr_count.Caption("x");
    w.Command_def.user_click();
    EXPECT_EQ(w.MSF_Encode.TextMatrix(1, 1), "1981.0");
    EXPECT_FALSE(w.ProgressBar1.Visible());
    EXPECT_EQ(w.Label_tr_count.Caption(), "");
    EXPECT_TRUE(h.boxes().empty());
    w.Command_close.user_click();
    EXPECT_FALSE(h.host.is_loaded<frm_2tone>());
}

TEST_F(Two_tone, ExitClosesIt) {
    open();
    // The window is still open here and must not keep the program from ending.
    h.main().Exit_program();
    EXPECT_FALSE(h.host.running());
}

}  // namespace
