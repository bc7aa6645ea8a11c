/*
 * Drives the optional features editor through its window and compares what the controls show with
 * the settings bytes in the radio image. Those bytes start at image row 226. Opening or activating
 * the window displays them, and a list whose byte is too large writes the clamped value back; a
 * pick or a click stores into the same bytes at once. Language, reopening, window size, the
 * channel count and a whole-radio read with the editor open are covered as well.
 */
#include <gtest/gtest.h>

#include "editors/options/frm_option.h"
#include "link/form_comm_read.h"
#include "shared/numbers.h"
#include "shared/settings_defaults.h"
#include "shell/form_setup.h"
#include "tests/shared/hex_rows.h"
#include "tests/support/harness.h"
#include "tests/support/radio_emulator.h"

namespace {

using vq::Cell;

// gtest builds the fixture anew for each test, so h begins with the start-up image. SetUp leaves
// the editor closed, because several tests set the language or some bytes before opening it.
class OptionWindow : public ::testing::Test {
protected:
    void SetUp() override { h.start(); }

    // Goes through the menu item as a user does. With an editor already open this loads a fresh
    // window in its place, so don't go on using a reference from an earlier call.
    frm_option& open() {
        h.main().Optional_edit.user_click();
        return h.window<frm_option>();
    }
    vq::RadioData& d() { return h.data(); }
    // Settings byte k, sixteen to an image row: para(46) is row 228, column 14. The result refers
    // into the image, so an assignment changes the image behind the window's back until its next
    // display.
    Cell& para(int k) { return d().Radio_image[226 + k / 16][k % 16]; }
    std::string row(int r, int first = 0, int last = 15) {
        return hex_row(d().Radio_image[r], first, last);
    }
    // The cast is unchecked, so the name must belong to a ComboBox of the open window.
    ui::ComboBox& combo(const std::string& name) {
        return static_cast<ui::ComboBox&>(*h.window<frm_option>().control(name));
    }
    // Counts the boxes in the host's log, so it starts from 0 again after clear_log().
    int boxes() { return static_cast<int>(h.boxes().size()); }
    // Sets the flag alone, without the reopening that the Language_eng menu item brings; the next
    // open() shows the language.
    void english() { d().Lang_chn = vq::kFalse; }

    Harness h;
};

TEST_F(OptionWindow, OpeningOnTheStartUpImageChangesOnlyVfoBTones) {
    const auto before = d().Radio_image;
    frm_option& w = open();
    EXPECT_EQ(d().Option_loaded, vq::kTrue);
    EXPECT_EQ(boxes(), 0);
    for (int r = 0; r <= 600; ++r)
        for (int c = 0; c <= 50; ++c) {
            // Within the compared range the opening writes these four cells only, setting them to
            // 0. The loops go beyond column 15 so that a stray write past the sixteen settings
            // columns is caught too.
            const bool tone_b = r == 243 && c >= 6 && c <= 9;
            EXPECT_EQ(d().Radio_image[r][c], tone_b ? 0 : before[r][c]) << r << "," << c;
        }
    // The upper end is shown 0.005 below the stored limit: 480 appears as 479.9950.
    EXPECT_EQ(w.Vfo_b.Text_Range.Text(), "400 - 479.9950");
    EXPECT_EQ(w.Vfo_a.Text_Range.Text(), "136 - 174.9950");
    EXPECT_EQ(d().Band_a_min, 136);
    EXPECT_EQ(d().Band_b_max, 480);
}

TEST_F(OptionWindow, StartUpDefaultsShownInBothLanguages) {
    struct Shown {
        const char* list;
        const char* chinese;
        const char* english;
    };
    // The texts are list items, not bytes. Items count from 0, so the 60 of Combo_tot is byte 3
    // and CH-128 is byte 127.
    const Shown shown[] = {
        {"Combo_tot", "60", "60"},
        {"Combo_sql", "3", "3"},
        {"Combo_save", "1:3", "1:3"},
        {"Combo_vox", "关", "OFF"},
        {"Combo_voice", "中文", "Chinese"},
        {"Combo_dtmfst", "按键侧音+发身份码侧音", "KB DTMFST + Send ANI DTMFST"},
        {"Combo_ptt_lt", "5", "5"},
        {"Combo_AL_Mode", "发射报警音", "TONE"},
        {"Combo_Rp_Ste", "500", "500"},
        {"Combo_pri", "CH-128", "CH-128"},
        {"Combo_step_a", "25.00 KHZ", "25.00 KHZ"},
        {"Combo_r_ctdcs_b", "关", "OFF"},
    };
    for (bool chinese : {true, false}) {
        // Set before open(), so that the window loaded in this pass takes its texts in that
        // language.
        d().Lang_chn = chinese ? vq::kTrue : vq::kFalse;
        frm_option& w = open();
        for (const Shown& s : shown)
            EXPECT_EQ(combo(s.list).Text(), chinese ? s.chinese : s.english) << s.list;
        // The VOX list follows Check_Autolk, which is off in the start-up image.
        EXPECT_FALSE(w.Combo_vox.Enabled());
        EXPECT_TRUE(w.Check_Alarm_Sound.Enabled());
        for (ui::CheckBox* b :
             {&w.Check_chann_menu, &w.Check_chann_init, &w.Check_Alarm_Sound, &w.Check_radio})
            EXPECT_EQ(b->Value(), 1) << b->name();
        EXPECT_TRUE(w.Option_chann.Value());
        EXPECT_FALSE(w.Option_freq.Value());
        EXPECT_EQ(w.Text_chann_total.Text(), "128");
        EXPECT_EQ(w.Caption(), chinese ? "可选参数编辑" : "Optional Features");
        // This frame has no Chinese caption, so an empty text is the expected one.
        EXPECT_EQ(w.Frame_band.Caption(), chinese ? "" : "Work Band");
        EXPECT_EQ(w.Label_Tot.Caption(),
                  chinese ? "发射超时定时器（秒）" : "Time Out Timer(TOT)[S]");
        EXPECT_EQ(w.Command_close.Caption(), chinese ? "关  闭" : "Close");
        EXPECT_EQ(w.Vfo_b.Frame.Caption(), chinese ? "Ｂ段频率模式" : "B Band Frequency Mode");
    }
}

TEST_F(OptionWindow, LoadLeavesEveryListUnselectedUntilTheFirstDisplay) {
    frm_option& w = open();
    // open() has already displayed the bytes, so the lists are filled once more to get back to the
    // state before a display: items present, nothing selected.
    w.Fill_option_lists();
    for (ui::Control* c : w.controls()) {
        if (c->kind() != ui::Kind::ComboBox) continue;
        EXPECT_EQ(static_cast<ui::ComboBox*>(c)->ListIndex(), -1) << c->name();
    }
    // Item 0 comes before the tones, items 1 to 2000 begin with 60.0 and items 2001 to 2210 begin
    // with D023N: 1 + 2000 + 210 = 2211.
    EXPECT_EQ(w.Vfo_a.Combo_r_ctdcs.ListCount(), 2211);
    EXPECT_EQ(w.Vfo_a.Combo_r_ctdcs.List(1), "60.0");
    EXPECT_EQ(w.Vfo_a.Combo_r_ctdcs.List(2001), "D023N");
    // The item number times 0.05 gives the offset: 41 * 0.05 = 2.05.
    EXPECT_EQ(w.Vfo_b.Combo_Offset.List(41), "02.050MHZ");
    EXPECT_EQ(w.Vfo_b.Combo_Offset.ListCount(), 2000);
}

// Each list shows a byte beyond its last item as that item, and the first display stores it.
TEST_F(OptionWindow, EveryListClampsItsByte) {
    // k is the settings byte behind the list and items the list's length, so the highest valid
    // byte is items - 1.
    struct ByteList {
        int k;
        const char* list;
        int items;
        const char* last_zh;
        const char* last_en;
    };
    const ByteList lists[] = {
        {0, "Combo_sql", 10, "9", "9"},
        {3, "Combo_save", 5, "1:4", "1:4"},
        {4, "Combo_vox", 11, "10", "10"},
        {6, "Combo_abr", 6, "5", "5"},
        {9, "Combo_tot", 40, "600", "600"},
        {14, "Combo_voice", 3, "中文", "Chinese"},
        {16, "Combo_dtmfst", 4, "按键侧音+发身份码侧音", "KB DTMFST + Send ANI DTMFST"},
        {18, "Combo_sc_rev", 3, "搜索", "SE"},
        {19, "Combo_ptt_id", 4, "两者均发", "BOTH"},
        {20, "Combo_ptt_lt", 31, "30", "30"},
        {21, "Combo_MDF_A", 3, "频率+信道号", "Channel+Frequency"},
        {22, "Combo_MDF_B", 3, "频率+信道号", "Channel+Frequency"},
        {29, "Combo_wt_led", 4, "紫色", "Purple"},
        {30, "Combo_rx_led", 4, "紫色", "Purple"},
        {31, "Combo_tx_led", 4, "紫色", "Purple"},
        {32, "Combo_AL_Mode", 3, "发射报警码", "CODE"},
        {34, "Combo_Tdr_ab", 2, "开", "ON"},
        {35, "Combo_ste", 2, "开启", "ON"},
        {36, "Combo_Rp_Ste", 11, "1000", "1000"},
        {37, "Combo_RPT_RL", 11, "1000", "1000"},
        {38, "Combo_ponmsg", 2, "显示字符", "MSG"},
        {39, "Combo_roger", 2, "开启", "ON"},
        {41, "Combo_pri", 128, "CH-128", "CH-128"},
    };
    for (bool chinese : {true, false}) {
        d().Lang_chn = chinese ? vq::kTrue : vq::kFalse;
        // Needed in each pass, since the open() of the pass before has written the clamped values
        // back. Combo_sql has 10 items: its byte is set to 10 and comes back as 9.
        for (const ByteList& l : lists) para(l.k) = static_cast<Cell>(l.items);  // one beyond
        open();
        for (const ByteList& l : lists) {
            EXPECT_EQ(combo(l.list).ListCount(), l.items) << l.list;
            EXPECT_EQ(combo(l.list).Text(), chinese ? l.last_zh : l.last_en) << l.list;
            // The clamped value must be in both places, the image and Option_para.
            EXPECT_EQ(para(l.k), l.items - 1) << l.list;
            EXPECT_EQ(d().Option_para[l.k], l.items - 1) << l.list;
        }
    }
}

TEST_F(OptionWindow, ErasedSettingsRowsAreWrittenBackNormalised) {
    for (int r = 226; r <= 228; ++r)
        for (int c = 0; c <= 15; ++c) d().Radio_image[r][c] = 0xFF;
    frm_option& w = open();
    // Bytes behind a list fall to its last item: byte 9 becomes 0x27 = 39, the last of the 40 in
    // Combo_tot. Check box bytes such as byte 24 (row 227, column 8) become 1. Others keep 0xFF,
    // among them the flag byte 42 and the channel count in byte 46.
    EXPECT_EQ(row(226), "09 FF FF 04 0A FF 05 01 01 27 FF FF FF FF 02 FF");
    EXPECT_EQ(row(227), "03 FF 02 03 1E 02 02 01 01 FF FF FF FF 03 03 03");
    EXPECT_EQ(row(228), "02 FF 01 01 0A 0A 01 01 FF 7F FF FF 01 01 FF FF");
    EXPECT_EQ(w.Combo_sql.Text(), "9");
    EXPECT_EQ(w.Combo_vox.Text(), "10");
    EXPECT_EQ(w.Combo_tot.Text(), "600");
    EXPECT_EQ(w.Check_tdr.Value(), 1);
    EXPECT_EQ(w.Check_Beep.Value(), 1);
    EXPECT_EQ(w.Text_chann_total.Text(), "128");  // 0xFF shows as 200: the message, then 128
}

TEST_F(OptionWindow, FlagByteKeepsTheBitsWithoutABox) {
    // 0x84 has bits 7 and 2 set, and neither belongs to one of the four boxes, so they all read 0.
    para(42) = 0x84;
    frm_option& w = open();
    for (ui::CheckBox* b :
         {&w.Check_chann_menu, &w.Check_chann_init, &w.Check_Alarm_Sound, &w.Check_radio})
        EXPECT_EQ(b->Value(), 0) << b->name();
    // Check_radio is bit 4: 0x84 + 0x10 = 0x94, and the second click takes it off again.
    w.Check_radio.user_click();
    EXPECT_EQ(para(42), 0x94);
    w.Check_radio.user_click();
    EXPECT_EQ(para(42), 0x84);

    // Bits 5 and 6 are set here too and must survive the click: 0xE4 + 0x10 = 0xF4. The editor is
    // opened again so that it displays the new byte.
    para(42) = 0xE4;
    h.main().Optional_edit.user_click();
    h.window<frm_option>().Check_radio.user_click();
    EXPECT_EQ(para(42), 0xF4);

    para(42) = 0x1F;
    h.main().Optional_edit.user_click();
    frm_option& again = h.window<frm_option>();
    // Displaying the byte must not rewrite it; only the clicks below do, by 0x08 and 0x10: 0x1F -
    // 0x18 = 0x07.
    EXPECT_EQ(para(42), 0x1F);
    again.Check_Alarm_Sound.user_click();
    again.Check_radio.user_click();
    EXPECT_EQ(para(42), 0x07);  // bit 2 stays whatever the boxes do
}

TEST_F(OptionWindow, EnablingRules) {
    frm_option& w = open();
    w.Check_Autolk.user_click();
    EXPECT_EQ(para(24), 1);
    EXPECT_TRUE(w.Combo_vox.Enabled());
    w.Combo_vox.user_select(7);
    EXPECT_EQ(para(4), 7);
    // Switching the box off disables the VOX list but keeps the level, so byte 4 stays 7.
    w.Check_Autolk.user_click();
    EXPECT_EQ(para(24), 0);
    EXPECT_FALSE(w.Combo_vox.Enabled());
    EXPECT_EQ(para(4), 7);

    // Alarm mode 0 disables the alarm-sound box, which still shows bit 3.
    w.Combo_AL_Mode.user_select(0);
    EXPECT_EQ(para(32), 0);
    EXPECT_FALSE(w.Check_Alarm_Sound.Enabled());
    EXPECT_EQ(w.Check_Alarm_Sound.Value(), 1);
    EXPECT_EQ(para(42) & 0x08, 0x08);
    w.Combo_AL_Mode.user_select(2);
    EXPECT_TRUE(w.Check_Alarm_Sound.Enabled());

    // Work mode: any non-zero byte shows channel mode and becomes 1.
    para(44) = 2;
    h.main().Optional_edit.user_click();
    EXPECT_TRUE(h.window<frm_option>().Option_chann.Value());
    EXPECT_EQ(para(44), 1);
    h.window<frm_option>().Option_freq.Value(true);
    EXPECT_EQ(para(44), 0);
}

TEST_F(OptionWindow, ChannelCountBox) {
    frm_option& w = open();
    struct Case {
        const char* text;
        int stored;  // 0: refused with the message
    };
    // The range check takes the number as typed and rounding comes after it, halves going to the
    // even neighbour: 12.5 gives 12 and 127.5 gives 128, but 0.9 is refused although it would
    // round to 1. An empty text is refused like a number out of range.
    const Case cases[] = {{"12.5", 12}, {"127.5", 128}, {"1.2", 1},
                          {"0.9", 0},   {"129", 0},     {"", 0}};
    for (const Case& c : cases) {
        // 77 is none of the expected results, so a leftover value can't pass for a stored one.
        d().Chann_total = 77;
        para(46) = 77;
        const int before = boxes();
        w.Text_chann_total.Text(c.text);  // the change check runs at once
        w.Text_chann_total_LostFocus();
        if (c.stored) {
            EXPECT_EQ(boxes(), before) << c.text;
            EXPECT_EQ(d().Chann_total, c.stored) << c.text;
            EXPECT_EQ(para(46), c.stored) << c.text;
        } else {
            // One box for both steps: the refusal puts 128 into the text, and neither that change
            // nor the lost focus brings a second message.
            ASSERT_EQ(boxes(), before + 1) << c.text;
            EXPECT_EQ(h.boxes().back().text, "信道数在 1 - 128 之间选择");
            EXPECT_EQ(h.boxes().back().title, "操作提示");
            EXPECT_EQ(w.Text_chann_total.Text(), "128");
            EXPECT_EQ(d().Chann_total, 128) << c.text;  // "128" itself is then accepted
        }
    }
}

TEST_F(OptionWindow, ChannelCountOutOfRangeOnOpeningWarnsOncePerDisplay) {
    for (Cell count : {0, 250}) {
        para(46) = count;
        h.host.clear_log();
        frm_option& w = open();
        EXPECT_EQ(boxes(), 2) << count;  // the load's display and the activation's
        EXPECT_EQ(w.Text_chann_total.Text(), "128");
        // The warning corrects the text and Chann_total but leaves the image byte alone, so the
        // second display meets the same bad count and warns again.
        EXPECT_EQ(para(46), count);
        EXPECT_EQ(d().Chann_total, 128);
        // Cleared so that the count of 0 below shows that closing brings no further warning.
        h.host.clear_log();
        w.Command_close.user_click();
        EXPECT_FALSE(h.host.is_loaded<frm_option>());
        EXPECT_EQ(boxes(), 0);
    }
    english();
    para(46) = 0;
    open();
    EXPECT_EQ(h.boxes().back().text, "Channel select from 1 to 128 .");
    EXPECT_EQ(h.boxes().back().title, "Operate Prompt");
}

TEST_F(OptionWindow, ListsShowWhatIsStored) {
    frm_option& w = open();
    para(4) = 10;
    // The byte was changed behind the window, so the editor is opened again to show it; from here
    // on v is the window in use.
    h.main().Optional_edit.user_click();
    frm_option& v = h.window<frm_option>();
    v.Check_Autolk.user_click();  // enables the VOX list
    for (ui::ComboBox* list : {&v.Combo_sql, &v.Combo_vox, &v.Combo_tot}) {
        // A key press and a directly changed text must both leave the list on its stored item.
        // Combo_tot, for instance, has its 60 cut to 6 and must show 60 again.
        const std::string shown = list->Text();
        list->user_key_press('7');
        EXPECT_EQ(list->Text(), shown) << list->name();
        list->user_set_text(
            shown.substr(0, shown.size() - 1));  // Delete, which no key handler sees
        EXPECT_EQ(list->Text(), shown) << list->name();
    }
    // Cut to 1, the VOX text might match a different item, so the index and the byte are checked
    // as well.
    EXPECT_EQ(v.Combo_vox.ListIndex(), 10);
    EXPECT_EQ(para(4), 10);
    EXPECT_EQ(para(0), 3);
    (void)w;
}

TEST_F(OptionWindow, ReopenedByTheLanguageSwitch) {
    open();
    // The switch loads the editor a second time, so the window has to be fetched again after it.
    h.main().Language_eng.user_click();
    frm_option& w = h.window<frm_option>();
    EXPECT_EQ(h.loads("frm_option"), 2);
    EXPECT_EQ(w.Caption(), "Optional Features");
    EXPECT_EQ(w.Combo_voice.Text(), "Chinese");
    EXPECT_EQ(w.Frame_band.Caption(), "Work Band");
    EXPECT_EQ(d().Option_loaded, vq::kTrue);

    // Closing resets Option_loaded, and with no editor open the switch back must not bring one up.
    w.Command_close.user_click();
    EXPECT_EQ(d().Option_loaded, vq::kFalse);
    h.main().Language_chn.user_click();
    EXPECT_FALSE(h.host.is_loaded<frm_option>());
}

TEST_F(OptionWindow, ReopenedByAWholeImageLoadWhileOpen) {
    // With no editor open there is nothing to reopen, so nothing is loaded.
    h.main().Reopen_after_load();
    EXPECT_EQ(h.loads("frm_option"), 0);
    open();
    para(0) = 8;  // as the load left the image
    h.main().Reopen_after_load();
    EXPECT_EQ(h.loads("frm_option"), 2);
    EXPECT_EQ(h.window<frm_option>().Combo_sql.Text(), "8");
}

TEST_F(OptionWindow, OpeningTwiceLeavesOneFreshWindow) {
    open();
    // Replaces the first window instead of adding another: two loads, but one form left in the
    // list.
    open();
    EXPECT_EQ(h.loads("frm_option"), 2);
    EXPECT_EQ(d().Option_loaded, vq::kTrue);
    int windows = 0;
    for (ui::Form* f : h.host.open_forms()) windows += f->name() == "frm_option";
    EXPECT_EQ(windows, 1);
    h.main().Option_editor_open();  // loads only: the open window stays
    EXPECT_EQ(h.loads("frm_option"), 2);
}

TEST_F(OptionWindow, SizedFromTheMainWindowAndCentred) {
    frm_option& w = open();
    const MDImain& m = h.main();
    EXPECT_EQ(w.Width(), m.Width() / 2);
    // Height, left and top are rounded half to even, while the width is a plain integer division.
    EXPECT_EQ(w.Height(), static_cast<int>(vq::round_half_even(m.Height() / 1.7)));
    EXPECT_EQ(w.Left(), static_cast<int>(vq::round_half_even((m.ScaleWidth() - w.Width()) / 2.0)));
    EXPECT_EQ(w.Top(), static_cast<int>(vq::round_half_even((m.ScaleHeight() - w.Height()) / 2.0)));
    // These controls exist in the window but stay hidden.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&w.Command_read, &w.Command_Write, &w.Frame_Mode,
                                             &w.Frame_Chann, &w.Vfo_a.Frame, &w.Vfo_b.Frame})
        EXPECT_FALSE(c->effectively_visible()) << c->name();
    EXPECT_FALSE(w.ProgressBar1.Visible());
    EXPECT_TRUE(w.Command_def.effectively_visible());
}

TEST_F(OptionWindow, ShowsWhatAReadBroughtWhenActivatedAgain) {
    frm_option& w = open();
    h.main().proc_setup.user_click();  // another window becomes the active one
    para(0) = 7;                       // a whole-radio read overwrites the block
    para(3) = 1;
    para(20) = 12;
    h.host.user_activate(w);
    EXPECT_EQ(w.Combo_sql.Text(), "7");
    // The pick may store byte 3 alone. Bytes 0 and 20 would lose what the read brought if the
    // window wrote back values it held from before.
    w.Combo_save.user_select(2);
    EXPECT_EQ(para(0), 7);
    EXPECT_EQ(para(3), 2);
    EXPECT_EQ(para(20), 12);
    h.app.Unload<Form_setup>();
}

TEST_F(OptionWindow, AWholeRadioReadWhileOpenThenAListClick) {
    emu::Radio_emulator radio(h.line(1));
    // 0x0E20 is image row 226 (226 * 16 = 3616), so this fills the 64 settings bytes. 0 and 1 are
    // valid in each list and nothing gets clamped; byte 46 needs a count from 1 to 128 and gets
    // 100.
    for (int k = 0; k < 64; ++k)
        radio.memory[0x0E20 + k] = static_cast<emu::Byte>(k == 46 ? 100 : k % 2);
    frm_option& w = open();
    h.main().Prog_read.user_click();
    h.window<Form_Comm_Read>().Command_read.user_click();
    h.advance(60'000);
    ASSERT_EQ(h.boxes().back().text, "从对讲机中读取数据完毕 ！");
    h.app.Unload<Form_Comm_Read>();  // the editor is the active window again
    w.Combo_save.user_select(4);
    for (int k = 0; k < 64; ++k) {
        // Combo_save has just stored 4 here, which is checked after the loop.
        if (k == 3) continue;
        EXPECT_EQ(para(k), k == 46 ? 100 : k % 2) << k;
    }
    EXPECT_EQ(para(3), 4);
    EXPECT_EQ(w.Text_chann_total.Text(), "100");
}

TEST_F(OptionWindow, DefaultButtonRestoresTheDefaults) {
    frm_option& w = open();
    w.Text_chann_total.Text("50");
    w.Text_chann_total_LostFocus();
    EXPECT_EQ(para(46), 50);
    w.Combo_sql.user_select(9);
    para(60) = 0x42;  // a byte without a control, taken into Option_para by the next display
    // Away and back again, so that a display runs before the defaults are restored.
    h.main().proc_setup.user_click();
    h.host.user_activate(w);
    // Any text will do; it makes the clearing by the button visible.
    w.Label_tr_count.Caption("x");
    w.Command_def.user_click();
    EXPECT_EQ(d().Chann_total, 128);
    EXPECT_EQ(para(46), 128);
    EXPECT_EQ(para(0), 3);
    EXPECT_EQ(w.Combo_sql.Text(), "3");
    // The defaults reach the bytes behind the controls, while byte 60 keeps its value.
    EXPECT_EQ(para(60), 0x42);
    EXPECT_EQ(w.Label_tr_count.Caption(), "");
    EXPECT_FALSE(w.ProgressBar1.Visible());
}

TEST_F(OptionWindow, ExitClosesTheWindow) {
    open();
    // Leaving the program has to unload the editor too, which shows in Option_loaded.
    h.main().File_exit.user_click();
    EXPECT_FALSE(h.host.running());
    EXPECT_EQ(d().Option_loaded, vq::kFalse);
}

}  // namespace
