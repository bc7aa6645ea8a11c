/*
 * Drives an open options window the way a user would and checks how its lists, check boxes and
 * text boxes correct what is entered. The window judges some entries while they change and others
 * when the focus leaves the box, so the tests type, click or move the focus and then look at three
 * places: the controls, the shared data behind d(), and the message boxes in the host's log.
 * Messages come in Chinese at the start; setting Lang_chn to 0 in the middle of a test asks for
 * the English ones.
 */
#include <gtest/gtest.h>

#include "tests/options_variants/variant_fixture.h"

namespace {

using varianttest::Variant;

class Editing : public Variant {
protected:
    // The base fixture has to be set up before open() can create the window that w() hands to each
    // test.
    void SetUp() override {
        Variant::SetUp();
        open();
    }
    // The user types into a list that has the focus (the focus selects its whole text).
    static void type(ui::ComboBox& list, const std::string& keys) {
        // Because the focus selects the old text, the first key replaces it and later keys add to
        // it: "zz" ends as "zz" whatever was shown before. The cast keeps a char above 0x7F from
        // reaching the key handler as a negative code.
        list.SetFocus();
        for (char k : keys) list.user_key_press(static_cast<unsigned char>(k));
    }
    // Puts a text into a box as the user would, then leaves the box for the Default button.
    void enter(ui::TextBox& box, const std::string& text) {
        // The order matters. The log is cleared after the text is set and before the focus moves,
        // so the boxes left in it come from leaving the field; a message raised by the change
        // itself is wiped here.
        box.SetFocus();
        box.user_set_text(text);
        h.host.clear_log();
        w().Command_def.SetFocus();
    }
    // Searches from the newest entry backwards and skips entries that are no box. The pointer
    // refers into the log, so use it before the log is cleared again. It is nullptr when no box
    // was logged, and callers dereference it at once, so they must have provoked a box first.
    const ui::LogEntry* last_box() const {
        const auto& log = h.host.log();
        for (auto it = log.rbegin(); it != log.rend(); ++it)
            if (it->what == ui::LogEntry::What::Box) return &*it;
        return nullptr;
    }
};

TEST_F(Editing, TypedTextsThatNameNoItemGiveWayToItem0) {
    Settings_variant& v = w();
    type(v.Combo_tot, "x");
    EXPECT_EQ(v.Combo_tot.ListIndex(), 0);
    EXPECT_EQ(v.Combo_tot.Text(), "15");
    type(v.Combo_Offset_A, "9");
    EXPECT_EQ(v.Combo_Offset_A.Text(), "00.000");
    type(v.Combo_offset_b, "9");
    EXPECT_EQ(v.Combo_offset_b.Text(), "00.000");
    // A text that is an item makes that item current.
    v.Combo_sql_le.SetFocus();
    // "7" is the exact text of an item, so the list takes index 7 instead of falling back to item
    // 0.
    v.Combo_sql_le.user_key_press('7');
    EXPECT_EQ(v.Combo_sql_le.ListIndex(), 7);
    // The lists without a handler keep what was typed.
    for (ui::ComboBox* l : {&v.Combo_MDF_B, &v.Combo_dtmfst, &v.Combo_ring, &v.Combo_sc_rev}) {
        type(*l, "zz");
        EXPECT_EQ(l->Text(), "zz") << l->name();
        EXPECT_EQ(l->ListIndex(), -1) << l->name();
    }
    // None of the lists typed into above may leave the tone flag raised.
    EXPECT_EQ(v.Tone_key_flag, 0);
}

TEST_F(Editing, AKeyInAToneListCorrectsItsOwnChangeOnly) {
    Settings_variant& v = w();
    // "6" names no tone, so the list falls back to item 0, "OFF". The flag is raised by the key
    // and is down again once the change has been corrected.
    type(v.Combo_r_ctdcs_a, "6");
    EXPECT_EQ(v.Combo_r_ctdcs_a.Text(), "OFF");
    EXPECT_EQ(v.Combo_r_ctdcs_a.ListIndex(), 0);
    EXPECT_EQ(v.Tone_key_flag, 0);
    // A key that changes no text leaves the flag raised; a tone the display writes next,
    // into another tone list, still shows.
    type(v.Combo_r_ctdcs_a, "\x01");
    EXPECT_EQ(v.Tone_key_flag, -1);
    // The tone is stored low byte first in tenths of a hertz: 0x0258 is 600, shown as "60.0". As
    // no item has that text, the index must be -1 while the text stays. If the raised flag were
    // applied to this list, the text would be replaced by item 0.
    d().Stage_image[13][8] = 0x58;  // VFO B transmit tone 60.0 Hz, no item
    d().Stage_image[13][9] = 0x02;
    v.Show_option_para();
    EXPECT_EQ(v.Combo_t_ctdcs_b.Text(), "60.0");
    EXPECT_EQ(v.Combo_t_ctdcs_b.ListIndex(), -1);
    EXPECT_EQ(v.Tone_key_flag, 0);
}

TEST_F(Editing, CompanderAndScramblersExcludeEachOther) {
    Settings_variant& v = w();
    // A scrambler is chosen first so that ticking the compander has something to reset. The
    // exclusion then runs the other way: choosing item 1 in the second list unticks the compander.
    v.Combo_scr_a.user_select(3);
    v.Check_comp.user_click();
    EXPECT_EQ(v.Check_comp.Value(), 1);
    EXPECT_EQ(v.Combo_scr_a.ListIndex(), 0);
    EXPECT_EQ(v.Combo_scr_b.ListIndex(), 0);
    v.Combo_scr_b.user_select(1);
    EXPECT_EQ(v.Check_comp.Value(), 0);
    EXPECT_EQ(v.Combo_scr_b.ListIndex(), 1);
}

TEST_F(Editing, SynchronousDisplayUnticksDualWatchWhichHoldsTheTransmitBand) {
    Settings_variant& v = w();
    // Dual watch must be ticked at the start, otherwise the untick expected below would prove
    // nothing.
    ASSERT_EQ(v.Check_tdr.Value(), 1);
    v.Check_chann_syn.user_click();
    EXPECT_EQ(v.Check_tdr.Value(), 0);
    EXPECT_FALSE(v.Combo_Tdr_ab.Enabled());
    v.Check_tdr.user_click();  // not prevented while synchronous display is on
    EXPECT_EQ(v.Check_tdr.Value(), 1);
    EXPECT_TRUE(v.Combo_Tdr_ab.Enabled());
    // This second click switches synchronous display off. Only switching it on unticks dual watch,
    // so the tick set by hand survives.
    v.Check_chann_syn.user_click();
    EXPECT_EQ(v.Check_tdr.Value(), 1);
}

TEST_F(Editing, ChannelCountIsCheckedAsItIsTypedAndTakenOnLeaving) {
    Settings_variant& v = w();
    v.Text_chann_total.SetFocus();
    h.host.clear_log();
    // An empty text is refused at the change, without leaving the box: one message, the text back
    // at 128, and the focus still there.
    v.Text_chann_total.user_set_text("");
    ASSERT_EQ(box_texts(), std::vector<std::string>{"信道数在 1 - 128 之间选择"});
    EXPECT_EQ(v.Text_chann_total.Text(), "128");
    EXPECT_TRUE(v.Text_chann_total.has_focus());
    // Selecting all three characters of "128" lets the typed "20" replace them. The next "0" makes
    // 200, which is above 128, so the box returns to 128 with one message.
    v.Text_chann_total.user_select(0, 3);
    h.host.clear_log();
    v.Text_chann_total.user_type("20");
    EXPECT_TRUE(box_texts().empty());
    v.Text_chann_total.user_type("0");
    EXPECT_EQ(box_texts().size(), 1u);
    EXPECT_EQ(v.Text_chann_total.Text(), "128");
    d().Lang_chn = 0;
    // The number is taken when the box is left, and its text is read leniently: "12.5" gives 12,
    // and " 1e2" with its blank and exponent gives 100.
    enter(v.Text_chann_total, "12.5");
    EXPECT_EQ(d().Chann_total, 12);
    enter(v.Text_chann_total, " 1e2");
    EXPECT_EQ(d().Chann_total, 100);
    v.Text_chann_total.SetFocus();
    // This does not go through enter(), which would clear the log after the change and lose the
    // message. The stored count stays 100 because the refused text was not taken over.
    v.Text_chann_total.user_set_text("129");
    EXPECT_EQ(last_box()->text, "Channel select from 1 to 128 .");
    EXPECT_EQ(last_box()->title, "Operate Prompt");
    EXPECT_EQ(d().Chann_total, 100);
}

TEST_F(Editing, VfoFrequenciesAreLimitedAndWrittenInTheirNormalForm) {
    d().Freq_max = 175;
    Settings_variant& v = w();
    struct Case {
        const char* typed;
        const char* shown;
        bool refused;
    };
    // Both limits are themselves accepted, 136 as well as 175. A refused value is replaced by
    // 136.02500 when too low and by 174.62500 when too high. "abc" counts as too low, "1e400",
    // which no double can hold, as too high, and blanks between digits are skipped, so " 1 4 5" is
    // 145.
    const Case cases[] = {
        {"130", "136.02500", true},       {"180", "174.62500", true},
        {"175", "175.00000", false},      {"136", "136.00000", false},
        {"136.0125", "136.01250", false}, {"136.00625", "136.00625", false},
        {"145.3", "145.30000", false},    {"136.0129", "136.01275", false},
        {"136.005", "136.00500", false},  {"abc", "136.02500", true},
        {"1e400", "174.62500", true},     {" 1 4 5", "145.00000", false},
    };
    for (ui::TextBox* box : {&v.Text_Freq_a, &v.Text_Freq_b}) {
        for (const Case& c : cases) {
            enter(*box, c.typed);
            EXPECT_EQ(box->Text(), c.shown) << box->name() << " " << c.typed;
            EXPECT_EQ(box_texts().size(), c.refused ? 1u : 0u) << box->name() << " " << c.typed;
            // A refusal brings the focus back to the box, while an accepted value lets it move on
            // to the Default button.
            EXPECT_EQ(box->has_focus(), c.refused) << box->name() << " " << c.typed;
        }
    }
    d().Lang_chn = 0;
    enter(v.Text_Freq_a, "130");
    EXPECT_EQ(last_box()->text, "当前工作频率超出范围 ！");
    EXPECT_EQ(last_box()->title, "操作提示");
    enter(v.Text_Freq_b, "130");
    EXPECT_EQ(last_box()->text, "Over the range of Work frequency .");
    EXPECT_EQ(last_box()->title, "Operate prompt");
}

TEST_F(Editing, ModeChangePasswordIsEmptyOrSixDigits) {
    Settings_variant& v = w();
    struct Case {
        const char* typed;
        const char* message;  // nullptr: accepted
    };
    // Outer blanks do not count, so "   " passes as empty and " 123456 " as six digits. Length is
    // judged before content: "12345" gets the length message, "12a456" the digit message. The
    // full-width digit counts as one character, so that text passes the length check and then
    // fails as no digit.
    const Case cases[] = {
        {"", nullptr},
        {"   ", nullptr},
        {" 123456 ", nullptr},
        {"12345", "效验码的有效长度为 6 位 ！"},
        {"1234567", "效验码的有效长度为 6 位 ！"},
        {"12a456", " 效验码的有效数字为 000000 - 999999 "},
        {"1234５6", " 效验码的有效数字为 000000 - 999999 "},
    };
    for (const Case& c : cases) {
        enter(v.Text_menu_pwd, c.typed);
        if (c.message == nullptr) {
            EXPECT_TRUE(box_texts().empty()) << c.typed;
        } else {
            EXPECT_EQ(box_texts(), std::vector<std::string>{c.message}) << c.typed;
            EXPECT_TRUE(v.Text_menu_pwd.has_focus()) << c.typed;
        }
        EXPECT_EQ(v.Text_menu_pwd.Text(), c.typed);  // a refused text stays as typed
    }
    d().Lang_chn = 0;
    enter(v.Text_menu_pwd, "1234");
    EXPECT_EQ(last_box()->text, "Password length is 6 digit.");
    EXPECT_EQ(last_box()->title, "Operate Prompt");
    enter(v.Text_menu_pwd, "abcdef");
    EXPECT_EQ(last_box()->text, "  Available Password from 000000 to 999999 ");
}

TEST_F(Editing, ReceiveAndTransmitRanges) {
    d().Freq_max = 175;
    Settings_variant& v = w();
    struct Case {
        ui::TextBox* box;
        const char* typed;
        const char* message;   // nullptr: accepted
        const char* after[4];  // d0, d1, t0, t1
    };
    // In the order of the constants, these refuse: lower receive below the radio's lowest, lower
    // receive above upper receive, upper receive above the radio's highest, upper receive below
    // lower receive, lower transmit above upper transmit, lower transmit below lower receive,
    // upper transmit above upper receive, upper transmit below lower transmit.
    const char* M1 = "下限接收频率不可小于本机最低工作频率";
    const char* M2 = "下限接收频率不可大于上限接收频率";
    const char* M3 = "上限接收频率不可大于本机最高工作频率";
    const char* M4 = "上限接收频率不可小于下限接收频率";
    const char* M5 = "下限发射频率不可大于上限发射频率";
    const char* M6 = "下限发射频率不可小于下限接收频率";
    const char* M7 = "上限发射频率不可大于上限接收频率";
    const char* M8 = "上限发射频率不可小于下限发射频率";
    // Accepted receive limits pull the transmit limits along: lower receive 140 lifts lower
    // transmit from 136 to 140, and upper receive 170 brings upper transmit from 174 down to 170.
    // Here 175 is refused although Freq_max is 175, so 174 is the highest upper limit that passes.
    const Case cases[] = {
        // From 136 174 / 136 174 each time.
        {&v.Text_pvfo_d0, "130", M1, {"136", "174", "136", "174"}},
        {&v.Text_pvfo_d0, "180", M2, {"136", "174", "136", "174"}},
        {&v.Text_pvfo_d1, "175", M3, {"136", "174", "136", "174"}},
        {&v.Text_pvfo_d1, "135", M4, {"136", "174", "136", "174"}},
        {&v.Text_pvfo_d0, "140", nullptr, {"140", "174", "140", "174"}},
        {&v.Text_pvfo_d0, "136", nullptr, {"136", "174", "136", "174"}},
        {&v.Text_pvfo_d1, "170", nullptr, {"136", "170", "136", "170"}},
        {&v.Text_pvfo_t0, "180", M5, {"136", "174", "174", "174"}},
        {&v.Text_pvfo_t0, "130", M6, {"136", "174", "130", "174"}},
        {&v.Text_pvfo_t0, "150", nullptr, {"136", "174", "150", "174"}},
        {&v.Text_pvfo_t1, "175", M7, {"136", "174", "136", "174"}},
        {&v.Text_pvfo_t1, "130", M8, {"136", "174", "136", "136"}},
        {&v.Text_pvfo_t1, "150", nullptr, {"136", "174", "136", "150"}},
    };
    ui::TextBox* boxes[4] = {&v.Text_pvfo_d0, &v.Text_pvfo_d1, &v.Text_pvfo_t0, &v.Text_pvfo_t1};
    for (const Case& c : cases) {
        const char* start[4] = {"136", "174", "136", "174"};
        // All four boxes are set back, since one case can move its neighbours and every check
        // compares against them.
        for (int i = 0; i < 4; ++i) boxes[i]->Text(start[i]);
        enter(*c.box, c.typed);
        if (c.message == nullptr) {
            EXPECT_TRUE(box_texts().empty()) << c.box->name() << " " << c.typed;
        } else {
            EXPECT_EQ(box_texts(), std::vector<std::string>{c.message})
                << c.box->name() << " " << c.typed;
            EXPECT_EQ(h.boxes().back().title, "操作提示");
            EXPECT_TRUE(c.box->has_focus()) << c.box->name() << " " << c.typed;
        }
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(boxes[i]->Text(), c.after[i]) << c.box->name() << " " << c.typed << " " << i;
    }

    // Raising RL above TL moves TL up, and TH with it when TH was lower.
    for (auto [box, text] : {std::pair{&v.Text_pvfo_d0, "136"}, std::pair{&v.Text_pvfo_d1, "174"},
                             std::pair{&v.Text_pvfo_t0, "140"}, std::pair{&v.Text_pvfo_t1, "145"}})
        box->Text(text);
    // Transmit stands at 140 to 145. The new lower receive limit of 150 lies above both, so both
    // become 150.
    enter(v.Text_pvfo_d0, "150");
    EXPECT_EQ(v.Text_pvfo_t0.Text(), "150");
    EXPECT_EQ(v.Text_pvfo_t1.Text(), "150");
    // Lowering RH below TH moves TH down, but to TL when TL lies above the new RH.
    enter(v.Text_pvfo_d0, "136");
    // With transmit at 160 to 170, following the new upper receive limit of 155 would put the
    // upper transmit limit below the lower one, so it stops at 160.
    v.Text_pvfo_t0.Text("160");
    v.Text_pvfo_t1.Text("170");
    enter(v.Text_pvfo_d1, "155");
    EXPECT_EQ(v.Text_pvfo_t1.Text(), "160");

    d().Lang_chn = 0;
    v.Text_pvfo_d0.Text("136");
    enter(v.Text_pvfo_d0, "100");
    EXPECT_EQ(last_box()->text,
              "Receive frequency of lower limit can't less than the lowest of work frequency. ");
    EXPECT_EQ(last_box()->title, "Operate Prompt");
}

}  // namespace
