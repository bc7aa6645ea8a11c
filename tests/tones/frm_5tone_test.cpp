/*
 * Drives the five-tone signalling window through simulated clicks, keys and tab switches, then
 * checks what its grids, option boxes and message boxes show. Page 1 holds the standards, page 2
 * the encode codes and page 3 the decode codes. A click on a cell places a text box or a list over
 * it, and the entry reaches the grid when a later click leaves that cell, so the tests click a
 * second cell before they look at the stored text. The decode codes share one set of option boxes,
 * which shows and changes the Opt_table entry of the clicked code.
 */
#include "editors/tones/frm_5tone.h"

#include "tests/tones/window_fixture.h"

namespace {

// Compared character by character with the box text, so the two spaces before the exclamation mark
// count.
constexpr const char* kDigitWarning = "码组字符只能是 0 - 9 或 A - F  ！";
constexpr const char* kEncLength = "编码位数为 5 位 ！";

// Reads the option state in bulk, so that one comparison also catches a box or byte that changed
// by mistake.
class Five_tone : public Signalling_test {
protected:
    frm_5tone& open() { return five(); }
    // Entries count from 0 while the grid's codes count from 1, so code 15 is entry 14. The first
    // eight bytes of the entry are compared.
    std::vector<int> options(frm_5tone& w, int entry) {
        return std::vector<int>(w.Opt_table[entry].begin(), w.Opt_table[entry].begin() + 8);
    }
    // The nine control arrays are joined one after another, so the boxes of one frame lie apart in
    // the result. With three frames each this gives the 27 values expected further down.
    std::vector<int> boxes(frm_5tone& w) {
        std::vector<int> v;
        for (auto* a : {&w.Check_Disp, &w.Check_Led, &w.Check_Kz, &w.Check_Ts, &w.Check_zh0,
                        &w.Check_zh1, &w.Check_zh2, &w.Check_zh3, &w.Check_zh4})
            for (int f = 0; f < a->Count(); ++f) v.push_back((*a)(f).Value());
        return v;
    }
};

TEST_F(Five_tone, OpensOnTheStandardsPageWithTheDefaults) {
    frm_5tone& w = open();
    const MDImain& m = h.main();
    // The cast drops the fraction; rounding to the nearest whole number could give a width one
    // larger than the expected one.
    EXPECT_EQ(w.Width(), static_cast<int>(m.Width() / 1.3));
    EXPECT_EQ(w.Height(), static_cast<int>(m.Height() / 1.25));
    EXPECT_EQ(w.Left(), (m.ScaleWidth() - w.Width()) / 2);
    EXPECT_EQ(w.Caption(), "5音信令编解码参数编辑");
    EXPECT_EQ(w.TabStrip1.TabCount(), 3);
    EXPECT_EQ(w.TabStrip1.SelectedItem(), 1);
    EXPECT_TRUE(w.Frame_std.Visible());
    EXPECT_FALSE(w.Frame_encode.Visible());
    // The caption set on opening has one space in front and two behind, while the one a click
    // writes has none, so the two strings are not interchangeable.
    EXPECT_EQ(w.Frame_Dec_xx.Caption(), " 1 信息码各组编码成功解码后执行操作  ");
    EXPECT_EQ(w.Combo_stxh.Text(), "CCIR1");
    EXPECT_EQ(w.Label_freq[0].Caption(), "1981.0");
    EXPECT_EQ(w.Label_code[10].Caption(), "A");
    EXPECT_EQ(w.MSF_Chann.TextMatrix(10, 0), "EEA");
    EXPECT_EQ(w.MSF_Chann.TextMatrix(11, 1), "30");
    EXPECT_EQ(w.MSF_Chann.TextMatrix(15, 3), "E");
    EXPECT_EQ(w.MSF_Encode.TextMatrix(15, 5), "MODAT");
    EXPECT_EQ(w.MSF_Decode.TextMatrix(1, 3), "1.主叫");
    EXPECT_EQ(w.MSF_Decode.TextMatrix(0, 3), " 功    能 ");
    EXPECT_EQ(w.Combo_Enc_ys1.Text(), "400");
    EXPECT_EQ(w.Combo_Enc_ys4.Text(), "0");
    EXPECT_EQ(w.Combo_Dec_Back_Time.Text(), "1000");
    EXPECT_FALSE(w.Check_Dec_back.Visible());
    EXPECT_FALSE(w.Check_Dec_Bcl.Enabled());
    // Code 1: display and indicator light for frame 1.
    EXPECT_EQ(w.Check_Disp[0].Value(), 1);
    EXPECT_EQ(w.Check_Led[0].Value(), 1);
    EXPECT_EQ(w.Check_Kz[0].Value(), 0);
    EXPECT_EQ(options(w, 14), (std::vector<int>{12, 0, 0, 0, 0, 0, 0, 0}));
    // Asking for the editor again must reuse the loaded window; a second load would raise the
    // count to 2.
    h.main().Tone5_editor_open();
    EXPECT_EQ(h.loads("frm_5tone"), 1);
}

TEST_F(Five_tone, EnglishTexts) {
    english();
    frm_5tone& w = open();
    EXPECT_EQ(w.Caption(), "5 Tone Encode/Decode ");
    EXPECT_EQ(w.TabStrip1.TabCaption(1), "Standard");
    EXPECT_EQ(w.Label_enc_ys1.Caption(), "Delay 1 (MS) ");
    EXPECT_EQ(w.Frame_Dec_xx.Caption(), "Execute after Code 1 Decode Succeeded   ");
    EXPECT_EQ(w.MSF_Decode.TextMatrix(0, 3), "          Function       ");
    EXPECT_EQ(w.MSF_Decode.TextMatrix(1, 5), "2.Secondary Caller ID");
    EXPECT_EQ(w.Check_Dec_back.Caption(), "所有帧成功解码后回复");
    w.TabStrip1.user_select(2);
    w.MSF_Encode.user_click(7, 0);
    // Opening and clicking end this caption differently: three spaces after the opening, one after
    // a click.
    EXPECT_EQ(w.Frame_Dec_xx.Caption(), "Execute after Code 7 Decode Succeeded ");
}

TEST_F(Five_tone, StandardsPage) {
    frm_5tone& w = open();
    w.MSF_Chann.user_click(0, 2);  // the header row opens nothing
    EXPECT_FALSE(w.Combo_edit.Visible());
    EXPECT_EQ(w.MSF_Chann.TextMatrix(0, 2), " 群 呼 码 ");
    w.MSF_Chann.user_click(12, 0);  // a name: the standard, no editor
    EXPECT_EQ(w.Combo_stxh.Text(), "EURO");
    EXPECT_EQ(w.Label_freq[10].Caption(), "0.0");
    EXPECT_EQ(w.Label_freq[14].Caption(), "1062.9");
    EXPECT_FALSE(w.Combo_edit.Visible());
    // Column 1 opens a list of 19 numbers in steps of 10: item 8 is 100 and item 18 is 200. The
    // click also makes the standard of row 3, PCCIR, the current one in place of EURO.
    w.MSF_Chann.user_click(3, 1);
    ASSERT_TRUE(w.Combo_edit.Visible());
    EXPECT_EQ(w.Combo_stxh.Text(), "PCCIR");
    EXPECT_EQ(w.Combo_edit.ListCount(), 19);
    EXPECT_EQ(w.Combo_edit.List(18), "200");
    EXPECT_EQ(w.Combo_edit.Text(), "70");
    w.Combo_edit.user_key_press('5');  // typing puts the cell's text back
    EXPECT_EQ(w.Combo_edit.Text(), "70");
    w.Combo_edit.user_select(8);
    // This click does two things: it stores the choice for the cell being left, 100 in row 3, and
    // it refills the same list with the 16 items of column 2, where item 15 is F.
    w.MSF_Chann.user_click(4, 2);
    EXPECT_EQ(w.MSF_Chann.TextMatrix(3, 1), "100");
    EXPECT_EQ(w.Combo_edit.ListCount(), 16);
    EXPECT_EQ(w.Combo_edit.Text(), "A");
    w.Combo_edit.user_select(15);
    w.MSF_Chann.user_click(9, 0);  // hiding the editor stores it first
    EXPECT_EQ(w.MSF_Chann.TextMatrix(4, 2), "F");
    EXPECT_EQ(w.Combo_stxh.Text(), "PDZVEI");
    EXPECT_FALSE(w.Combo_edit.Visible());
    w.Combo_stxh.user_select(11);  // the list changes only the frequencies
    EXPECT_EQ(w.Label_freq[0].Caption(), "979.8");
    // The row still reads 4, the last one edited, although the latest click was on row 9. Choosing
    // a standard from the list does not move it either.
    EXPECT_EQ(w.MSF_Chann.Row(), 4);
}

TEST_F(Five_tone, ListsKeepToTheirItems) {
    frm_5tone& w = open();
    w.TabStrip1.user_select(2);
    w.Combo_Enc_ys1.user_select(3);
    // A typed key must not alter the text, since only the list's own items are valid here; the
    // chosen 30 stays.
    w.Combo_Enc_ys1.user_key_press('9');
    EXPECT_EQ(w.Combo_Enc_ys1.Text(), "30");
    w.Combo_stxh.user_key_press('x');  // a hidden page's list is out of reach
    EXPECT_EQ(w.Combo_stxh.Text(), "CCIR1");
}

TEST_F(Five_tone, EncodeCodesTakeFiveCharacters) {
    frm_5tone& w = open();
    w.TabStrip1.user_select(2);
    w.MSF_Encode.user_click(2, 1);
    ASSERT_TRUE(w.Text_Encode.Visible());
    w.Text_Encode.user_type("12345");
    w.MSF_Encode.user_click(2, 0);
    EXPECT_EQ(w.MSF_Encode.TextMatrix(2, 1), "12345");
    // Five digits pass without a message, which is the baseline for the cases below.
    EXPECT_TRUE(h.boxes().empty());
    struct Case {
        const char* typed;
        const char* stored;
        std::vector<std::string> warnings;
    };
    const std::string six(" 12345");
    // Characters are checked as they are typed, the length when the cell is left. So abcde warns
    // five times, once for each lower-case letter, and 12G45 once for the G, while a space
    // followed by 12345 makes six characters and brings only the length message. These three texts
    // are stored in spite of the warnings.
    const Case cases[] = {
        {"", "12345", {}},  // emptied: the cell keeps its text
        {" 12345", " 12345", {kEncLength}},
        {"12G45", "12G45", {kDigitWarning}},
        {"abcde", "abcde", std::vector<std::string>(5, kDigitWarning)},
    };
    for (const Case& c : cases) {
        // Each case starts from the same stored code, because the one before may have replaced it.
        w.MSF_Encode.TextMatrix(2, 1, "12345");
        w.MSF_Encode.user_click(2, 1);
        h.host.clear_log();
        type_over(w.Text_Encode, c.typed);
        w.MSF_Encode.user_click(2, 0);
        EXPECT_EQ(w.MSF_Encode.TextMatrix(2, 1), c.stored) << c.typed;
        EXPECT_EQ(box_texts(), c.warnings) << c.typed;
    }
    // The log was last cleared inside the loop, so box 0 is the first of the five warnings for
    // abcde.
    EXPECT_EQ(h.boxes()[0].title, "操作提示");
}

TEST_F(Five_tone, ARefusedCodeKeepsItsCellAndItsEditor) {
    frm_5tone& w = open();
    w.TabStrip1.user_select(2);
    w.MSF_Encode.user_click(1, 2);
    type_over(w.Text_Encode, "1234");
    w.MSF_Encode.user_click(1, 3);  // another cell: refused, no editor opens there
    EXPECT_EQ(box_texts(), (std::vector<std::string>{kEncLength}));
    EXPECT_EQ(h.boxes()[0].title, "操作提示");
    // A refusal puts the grid back on column 2, keeps the old code 34567 in the cell and leaves
    // 1234 in the box to be completed. The position check below shows that the box did not move to
    // the clicked cell.
    EXPECT_EQ(w.MSF_Encode.Col(), 2);
    EXPECT_EQ(w.MSF_Encode.TextMatrix(1, 2), "34567");
    EXPECT_TRUE(w.Text_Encode.Visible());
    EXPECT_TRUE(w.Text_Encode.has_focus());
    EXPECT_EQ(w.Text_Encode.Text(), "1234");
    EXPECT_EQ(w.Text_Encode.Left(), w.MSF_Encode.Left() + w.MSF_Encode.CellLeft());
    w.MSF_Encode.user_click(9, 0);  // a code number: refused as well, the caption stays
    EXPECT_EQ(w.Frame_Dec_xx.Caption(), "1 信息码各组编码成功解码后执行操作");
    // One box for each refused click. The next click succeeds, so the count is still 2 at the end.
    EXPECT_EQ(h.boxes().size(), 2u);
    w.Text_Encode.user_type("9");  // completed, it goes into its own cell
    w.MSF_Encode.user_click(1, 3);
    EXPECT_EQ(w.MSF_Encode.TextMatrix(1, 2), "12349");
    EXPECT_EQ(w.MSF_Encode.TextMatrix(1, 3), "56789");
    // The same box now serves column 3, so it has to take over that cell's text; if it kept 12349,
    // the next move would store that in the wrong column.
    EXPECT_EQ(w.Text_Encode.Text(), "56789");
    EXPECT_EQ(h.boxes().size(), 2u);
}

TEST_F(Five_tone, ARefusedDecodeCodeKeepsItsCell) {
    frm_5tone& w = open();
    w.TabStrip1.user_select(3);
    w.MSF_Decode.user_click(15, 8);
    type_over(w.Text_Decode, "12");
    // Drops anything logged so far, so that only the message caused by the click is compared.
    h.host.clear_log();
    w.MSF_Decode.user_click(2, 1);
    EXPECT_EQ(box_texts(), (std::vector<std::string>{"解码位数为 5 位 ！"}));
    EXPECT_EQ(w.MSF_Decode.Row(), 15);
    EXPECT_FALSE(w.Combo_Decode.Visible());
    // Row 15 stays current, so the caption must keep naming it. If it named code 2 here, the
    // option boxes would seem to belong to a code that is not open.
    EXPECT_EQ(w.Frame_Dec_xx.Caption(), "15 信息码各组编码成功解码后执行操作");
    type_over(w.Text_Decode, "");
    w.MSF_Decode.user_click(2, 1);  // emptied: the cell keeps its code
    EXPECT_EQ(w.MSF_Decode.TextMatrix(15, 8), "12345");
    // Column 1 takes its standard from a list, while column 8 above takes a typed code, so the
    // successful move also changes the kind of editor.
    EXPECT_TRUE(w.Combo_Decode.Visible());
}

TEST_F(Five_tone, AnEmptyCodeRowOpensOnlyItsFirstCell) {
    frm_5tone& w = open();
    w.TabStrip1.user_select(2);
    // A code begins in its first column, so while that is empty no box opens on column 2.
    w.MSF_Encode.user_click(5, 2);
    EXPECT_FALSE(w.Text_Encode.Visible());
    w.MSF_Encode.TextMatrix(5, 4, "99999");
    w.MSF_Encode.user_click(5, 1);  // leaving a cell of an empty code empties its row
    w.MSF_Encode.user_click(6, 0);
    EXPECT_EQ(w.MSF_Encode.TextMatrix(5, 4), "");
    w.MSF_Encode.user_click(1, 5);
    ASSERT_TRUE(w.Combo_Encode.Visible());
    EXPECT_EQ(w.Combo_Encode.ListCount(), 15);
    EXPECT_EQ(w.Combo_Encode.Text(), "CCIR1");
    w.MSF_Encode.user_click(15, 5);  // the list opens on the cell's standard
    // Items count from 0, so 14 is the last of the 15 standards, MODAT.
    EXPECT_EQ(w.Combo_Encode.ListIndex(), 14);
    w.MSF_Encode.user_click(15, 0);
    EXPECT_EQ(w.MSF_Encode.TextMatrix(15, 5), "MODAT");
    w.MSF_Encode.user_dbl_click(15, 0);
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(w.MSF_Encode.TextMatrix(15, c), "");
    // Row 0 holds the column titles, so a double click there must clear nothing.
    w.MSF_Encode.user_dbl_click(0, 0);
    EXPECT_EQ(w.MSF_Encode.TextMatrix(0, 5), "使用标准");
}

TEST_F(Five_tone, APageSwitchHidesTheCodeBoxAndKeepsItsText) {
    frm_5tone& w = open();
    w.TabStrip1.user_select(2);
    w.MSF_Encode.user_click(3, 1);
    w.Text_Encode.user_type("55555");
    w.TabStrip1.user_select(1);
    EXPECT_FALSE(w.Text_Encode.Visible());
    w.TabStrip1.user_select(2);
    // The typed text must be in its cell after the next click in the grid, even though the box was
    // hidden in between.
    w.MSF_Encode.user_click(4, 0);
    EXPECT_EQ(w.MSF_Encode.TextMatrix(3, 1), "55555");
}

TEST_F(Five_tone, DecodeTypingChecksEveryCharacter) {
    frm_5tone& w = open();
    w.TabStrip1.user_select(3);
    w.MSF_Decode.user_click(1, 2);
    type_over(w.Text_Decode, "G");
    EXPECT_EQ(box_texts(), (std::vector<std::string>{kDigitWarning}));
    h.host.clear_log();
    // A space brings the digit message here, whereas the encode page answers a leading space with
    // the length message alone.
    type_over(w.Text_Decode, "12 ");
    EXPECT_EQ(box_texts(), (std::vector<std::string>{kDigitWarning}));
}

TEST_F(Five_tone, DecodeListsAndEmptyCodes) {
    frm_5tone& w = open();
    w.TabStrip1.user_select(3);
    w.MSF_Decode.user_click(1, 5);  // functions open by their number
    EXPECT_EQ(w.Combo_Decode.ListIndex(), 2);
    EXPECT_EQ(w.Combo_Decode.ListCount(), 9);
    // Column 6 holds the code that goes with the function in column 7. Emptying it leaves the
    // choice for column 5 intact, but column 7 loses its function once that cell is left.
    w.MSF_Decode.TextMatrix(1, 6, "");
    w.Combo_Decode.user_select(4);
    w.MSF_Decode.user_click(1, 0);
    EXPECT_EQ(w.MSF_Decode.TextMatrix(1, 5), "4.巡查");
    w.MSF_Decode.user_click(1, 7);  // the frame has no code: the function goes
    w.MSF_Decode.user_click(1, 0);
    EXPECT_EQ(w.MSF_Decode.TextMatrix(1, 7), "");
    w.MSF_Decode.TextMatrix(1, 1, "");  // no standard: leaving any cell empties the row
    w.MSF_Decode.user_click(1, 2);
    EXPECT_FALSE(w.Text_Decode.Visible());
    w.MSF_Decode.user_click(2, 0);
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(w.MSF_Decode.TextMatrix(1, c), "") << c;
    EXPECT_EQ(options(w, 0), (std::vector<int>{3, 0, 0, 0, 0, 0, 0, 0}));  // options stay
}

TEST_F(Five_tone, OptionBoxesFollowTheClickedCode) {
    frm_5tone& w = open();
    w.TabStrip1.user_select(3);
    w.MSF_Decode.user_click(15, 3);
    EXPECT_EQ(w.Frame_Dec_xx.Caption(), "15 信息码各组编码成功解码后执行操作");
    EXPECT_EQ(w.Check_Kz[0].Value(), 1);
    // The two clicks show how an entry is laid out: a frame has two bytes, and frame index f uses
    // bytes 2f and 2f + 1. Check_Led counts 2 in the first of them, so index 1 adds 2 to byte 2.
    // Check_zh4 counts 16 in the second, so index 2 sets byte 5 to 16.
    w.Check_Led[1].user_click();
    EXPECT_EQ(options(w, 14), (std::vector<int>{12, 0, 2, 0, 0, 0, 0, 0}));
    w.Check_zh4[2].user_click();
    EXPECT_EQ(w.Opt_table[14][5], 16);
    EXPECT_EQ(options(w, 0), (std::vector<int>{3, 0, 0, 0, 0, 0, 0, 0}));
    // A code without a standard still shows its own options before the click ends.
    w.MSF_Decode.user_click(6, 3);
    EXPECT_EQ(w.Frame_Dec_xx.Caption(), "6 信息码各组编码成功解码后执行操作");
    EXPECT_EQ(boxes(w), std::vector<int>(27, 0));
    // The boxes now belong to entry 5, so this click must leave entry 14 with its 12, 2 and 16.
    w.Check_Disp[0].user_click();
    EXPECT_EQ(options(w, 5), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(options(w, 14), (std::vector<int>{12, 0, 2, 0, 0, 16, 0, 0}));
    // Double-clicking code 15's number clears its row and options.
    w.MSF_Decode.user_click(15, 0);
    w.MSF_Decode.user_dbl_click(15, 0);
    EXPECT_EQ(options(w, 14), std::vector<int>(8, 0));
    EXPECT_EQ(boxes(w), std::vector<int>(27, 0));
    EXPECT_EQ(w.MSF_Decode.TextMatrix(15, 1), "");
    // The decode tab shows code 1 again, and its caption names it.
    w.MSF_Encode.TextMatrix(1, 1, "12345");
    w.TabStrip1.user_select(2);
    w.MSF_Encode.user_click(7, 0);
    EXPECT_EQ(w.Frame_Dec_xx.Caption(), "7 信息码各组编码成功解码后执行操作");
    w.TabStrip1.user_select(3);
    EXPECT_EQ(w.Frame_Dec_xx.Caption(), "1 信息码各组编码成功解码后执行操作");
    // The entry index must return to 0 together with the boxes, or the next option click would go
    // into another code's entry.
    EXPECT_EQ(w.Opt_entry, 0);
    EXPECT_EQ(w.Check_Disp[0].Value(), 1);
}

TEST_F(Five_tone, DefaultKeepsWhatItDoesNotName) {
    frm_5tone& w = open();
    // Code 5 has no default and keeps its text, while code 1 and the number in row 2 of the
    // standards have one and are restored.
    w.MSF_Encode.TextMatrix(5, 1, "55555");
    w.MSF_Encode.TextMatrix(1, 1, "");
    w.MSF_Chann.TextMatrix(2, 1, "200");
    // The button is pressed on page 3, yet it also resets cells on pages 1 and 2.
    w.TabStrip1.user_select(3);
    w.Command_def.user_click();
    EXPECT_EQ(w.MSF_Encode.TextMatrix(5, 1), "55555");
    EXPECT_EQ(w.MSF_Encode.TextMatrix(1, 1), "12345");
    EXPECT_EQ(w.MSF_Chann.TextMatrix(2, 1), "70");
    EXPECT_TRUE(h.boxes().empty());
}

TEST_F(Five_tone, ReplyControlsFollowTheReplyBox) {
    frm_5tone& w = open();
    w.Check_Dec_back.Value(1);
    EXPECT_TRUE(w.Check_Dec_Bcl.Enabled());
    EXPECT_TRUE(w.Label8.Enabled());
    EXPECT_TRUE(w.Combo_Dec_Back_Time.Enabled());
    // Ticking the box only enables the controls; visibility is separate and stays off.
    EXPECT_FALSE(w.Label8.Visible());
    w.Check_Dec_back.Value(0);
    EXPECT_FALSE(w.Combo_Dec_Back_Time.Enabled());
}

}  // namespace
