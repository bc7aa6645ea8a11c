/*
 * Checks the settings variant window, which exists as two form types, frm_Adj_Mod and
 * frm_Adj_Tune, through its defaults, language, list contents, size and closing. A test starts
 * from the fixture's fresh program, sets the shared radio data first where the load has to see it,
 * loads the window with open() and then compares its controls or the data. open() also clears the
 * host's log, so log entries read later come from what the test did itself. The typed tests run
 * for both forms, while the others work on frm_Adj_Mod, some with frm_Adj_Tune beside it.
 */
#include <gtest/gtest.h>

#include <set>

#include "files/file_dialog.h"
#include "tests/options_variants/variant_fixture.h"

namespace {

using varianttest::Variant;

// Both windows are the same window under two names.
template <class W>
class BothVariants : public Variant {};
using Windows = ::testing::Types<frm_Adj_Mod, frm_Adj_Tune>;
// Runs the typed tests below once with TypeParam as frm_Adj_Mod and once as frm_Adj_Tune. The base
// class is reached through a template here, so fixture members need this-> and open needs the
// template keyword.
TYPED_TEST_SUITE(BothVariants, Windows);

TYPED_TEST(BothVariants, OpenWithTheirOwnDefaultsNotTheImage) {
    // Non-zero values show which cells the load touches: [65][70] comes back as 0, while [66][0]
    // and the staging cell keep their 9.
    this->d().Rx_image[65][70] = 7;
    this->d().Rx_image[66][0] = 9;
    this->d().Stage_image[0][0] = 9;  // neither the staging table nor the image is shown
    Settings_variant& w = this->template open<TypeParam>();
    // The form name is the one expectation in this test that depends on the type; the rest must
    // hold for both.
    EXPECT_EQ(w.name(), typeid(TypeParam) == typeid(frm_Adj_Mod) ? "frm_Adj_Mod" : "frm_Adj_Tune");
    EXPECT_EQ(w.Caption(), "可选参数编辑");
    EXPECT_TRUE(this->box_texts().empty());
    EXPECT_EQ(this->d().Rx_image[65][70], 0);
    EXPECT_EQ(this->d().Rx_image[66][0], 9);
    EXPECT_EQ(this->d().Stage_image[0][0], 9);

    // The controls are held as pointers so that one loop can compare them, and the control's name
    // is printed when a text differs.
    const std::pair<ui::ComboBox*, const char*> lists[] = {
        {&w.Combo_tot, "60"},
        {&w.Combo_sql_le, "5"},
        {&w.Combo_voice, "英语"},
        {&w.Combo_MDF_A, "频率+信道号"},
        {&w.Combo_MDF_B, "信道名称+信道号"},
        {&w.Combo_dtmfst, "发射时按键侧音"},
        {&w.Combo_vox, "OFF"},
        {&w.Combo_abr, "3"},
        {&w.Combo_ring, "5"},
        {&w.Combo_sc_rev, "时间"},
        {&w.Combo_ptt_id, "关"},
        {&w.Combo_ptt_lt, "10"},
        {&w.Combo_save, "1:3"},
        {&w.Combo_Tdr_ab, "A Band"},
        {&w.Combo_pf1, "收音"},
        {&w.Combo_pf2, "报警"},
        {&w.Combo_wt_led, "紫色"},
        {&w.Combo_rx_led, "蓝色"},
        {&w.Combo_tx_led, "橙色"},
        {&w.Combo_txp_a, "HIGH"},
        {&w.Combo_r_ctdcs_a, "OFF"},
        {&w.Combo_t_ctdcs_b, "OFF"},
        {&w.Combo_wn_b, "WIDE"},
        {&w.Combo_sft_d_a, "OFF"},
        {&w.Combo_Offset_A, "00.600"},
        {&w.Combo_offset_b, "00.600"},
        {&w.Combo_scr_b, "OFF"},
        {&w.Combo_step_a, "12.50 KHZ"},
        {&w.Combo_OptSig_b, "OFF"},
        {&w.Combo_Spmute_a, "QT/DQT"},
        {&w.Combo_S_info_b, "1"},
    };
    for (auto [list, text] : lists) EXPECT_EQ(list->Text(), text) << list->name();
    const std::pair<ui::CheckBox*, int> checks[] = {
        {&w.Check_radio, 1}, {&w.Check_ANI, 1},         {&w.Check_Alarm_Sound, 1},
        {&w.Check_tdr, 1},   {&w.Check_chann_menu, 1},  {&w.Check_chann_init, 1},
        {&w.Check_Beep, 1},  {&w.Check_alarm_09old, 0}, {&w.Check_chann_syn, 0},
        {&w.Check_Lock, 0},  {&w.Check_Autolk, 0},      {&w.Check_bcl, 0},
        {&w.Check_comp, 0},
    };
    for (auto [box, value] : checks) EXPECT_EQ(box->Value(), value) << box->name();
    EXPECT_TRUE(w.Option_freq.Value());
    EXPECT_FALSE(w.Option_chann.Value());
    EXPECT_TRUE(w.Option_band_a.Value());
    EXPECT_FALSE(w.Option_band_b.Value());
    // With the fixture's limits of 136 and 174, the first frequency lies 0.025 above the lower
    // limit and the second 0.375 below the upper one; the upper range boxes show 173, one less
    // than Freq_max.
    const std::pair<ui::TextBox*, const char*> texts[] = {
        {&w.Text_Freq_a, "136.02500"}, {&w.Text_Freq_b, "173.62500"}, {&w.Text_chann_total, "128"},
        {&w.Text_menu_pwd, "418273"},  {&w.Text_pvfo_d0, "136"},      {&w.Text_pvfo_d1, "173"},
        {&w.Text_pvfo_t0, "136"},      {&w.Text_pvfo_t1, "173"},
    };
    for (auto [box, text] : texts) EXPECT_EQ(box->Text(), text) << box->name();
    EXPECT_TRUE(w.Combo_Tdr_ab.Enabled());
    EXPECT_FALSE(w.ProgressBar1.Visible());
    // Timer4 runs from the load on, twice a second; the other three timers must still be off.
    EXPECT_TRUE(w.Timer4.Enabled());
    EXPECT_EQ(w.Timer4.Interval(), 500);
    for (ui::Timer* t : {&w.Timer1, &w.Timer2, &w.Timer3}) EXPECT_FALSE(t->Enabled());
}

TYPED_TEST(BothVariants, TheLanguageSwitchLeavesThemAndExitClosesThem) {
    Settings_variant& w = this->template open<TypeParam>();
    this->h.main().Language_eng.user_click();
    // The address is compared, so a new window of the same type would not pass. The test stops
    // here on failure, because w is used below.
    ASSERT_EQ(this->h.app.template Find<TypeParam>(), &w);
    EXPECT_EQ(w.Caption(), "可选参数编辑");
    EXPECT_EQ(w.Command_read.Caption(), "读 取");
    for (const ui::LogEntry& e : this->h.host.log()) EXPECT_NE(e.form, w.name());  // not reopened
    this->h.main().Exit_program();
    // w refers to a window that is no longer loaded after the exit, so the check goes through
    // Find.
    EXPECT_EQ(this->h.app.template Find<TypeParam>(), nullptr);
    EXPECT_FALSE(this->h.host.running());
}

TEST_F(Variant, EnglishCaptionsAndListItemsAfterAnEnglishLoad) {
    // Set before open(), because the load chooses the captions and list texts; switching the
    // language later leaves an open window as it is.
    d().Lang_chn = 0;
    Settings_variant& w = open();
    EXPECT_EQ(w.Caption(), "Optional Features");
    // The comparison is exact, so the trailing space of "Frequency " counts.
    const std::pair<std::string, std::string> captions[] = {
        {w.Option_band_b.Caption(), "B Bans"},
        {w.Option_freq.Caption(), "Frequency "},
        {w.Label_TX_Band.Caption(), "TX Band Under TDR Star"},
        {w.Check_alarm_09old.Caption(), "Alarm Compatible With ZP9XX"},
        {w.Frame_A.Caption(), "A Band Frequency Mode"},
        {w.Label_OptSig_b.Caption(), "Optional Signal"},
        {w.Label_mhz_rx.Caption(), "MHZ"},
        {w.Command_close.Caption(), "Close"},
        {w.Frame1.Caption(), ""},
    };
    for (const auto& [shown, want] : captions) EXPECT_EQ(shown, want);
    EXPECT_EQ(w.Combo_voice.Text(), "English");
    EXPECT_EQ(w.Combo_dtmfst.List(0), "OFF All ");
    EXPECT_EQ(w.Combo_ptt_id.Text(), "OFF");
    EXPECT_EQ(w.Combo_pf1.Text(), "FM Radio");
    EXPECT_EQ(w.Combo_wn_a.List(1), "NARROR");
}

TEST_F(Variant, ListsHoldTheirItemsOnceAfterEveryFill) {
    Settings_variant& w = open();
    // The load has filled the lists once in Chinese, and the two clicks fill them again in
    // English. A fill that did not empty its list first would leave 120 items in Combo_tot instead
    // of 40.
    d().Lang_chn = 0;
    w.Command_def_Click();
    w.Command_def_Click();
    struct Case {
        ui::ComboBox* list;
        int count;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {&w.Combo_tot, 40, "15", "600"},
        {&w.Combo_sql_le, 10, "0", "9"},
        {&w.Combo_vox, 11, "OFF", "10"},
        {&w.Combo_abr, 6, "OFF", "5"},
        {&w.Combo_ring, 11, "OFF", "10"},
        {&w.Combo_ptt_lt, 31, "0", "30"},
        {&w.Combo_sc_rev, 3, "TO", "SE"},
        {&w.Combo_save, 5, "OFF", "1:4"},
        {&w.Combo_Tdr_ab, 2, "A Band", "B Band"},
        {&w.Combo_pf2, 2, "OFF", "Alarm"},
        {&w.Combo_tx_led, 4, "OFF", "Purple"},
        {&w.Combo_MDF_B, 3, "Channel", "Channel+Frequency"},
        {&w.Combo_scr_a, 9, "OFF", "8"},
        {&w.Combo_step_b, 5, "5.00 KHZ", "25.00 KHZ"},
        {&w.Combo_Spmute_b, 3, "QT/DQT", "QT/DQT OR OPTSIG"},
        {&w.Combo_S_info_a, 15, "1", "15"},
        {&w.Combo_sft_d_b, 3, "OFF", "-"},
        {&w.Combo_r_ctdcs_b, 261, "OFF", "D754I"},
        {&w.Combo_Offset_A, 2000, "00.000", "99.950"},
    };
    // Count, first and last item together catch a list that was filled twice, cut short or left in
    // the other language.
    for (const Case& c : cases) {
        EXPECT_EQ(c.list->ListCount(), c.count) << c.list->name();
        EXPECT_EQ(c.list->List(0), c.first) << c.list->name();
        EXPECT_EQ(c.list->List(c.count - 1), c.last) << c.list->name();
    }
    // Index 0 is OFF, 1 to 50 are tones, 51 to 155 the codes ending in N and 156 to 260 those
    // ending in I. The indexes are the ends of these runs, and 1 + 50 + 105 + 105 gives the 261
    // items counted above.
    const std::pair<int, const char*> tones[] = {{1, "67.0"},    {50, "254.1"},  {51, "D023N"},
                                                 {155, "D754N"}, {156, "D023I"}, {260, "D754I"}};
    for (auto [i, text] : tones) EXPECT_EQ(w.Combo_t_ctdcs_a.List(i), text);
    // Item i stands for i times 0.050: item 12 is 00.600 and the last, item 1999, is 99.950.
    const std::pair<int, const char*> offsets[] = {{1, "00.050"}, {12, "00.600"}, {20, "01.000"}};
    for (auto [i, text] : offsets) EXPECT_EQ(w.Combo_offset_b.List(i), text);
    // The count and the ends would not reveal a value that was repeated in the middle; 2000
    // different texts do.
    std::set<std::string> distinct;
    for (int i = 0; i < 2000; ++i) distinct.insert(w.Combo_Offset_A.List(i));
    EXPECT_EQ(distinct.size(), 2000u);
}

// A front end that reports the main window's client area.
class Client_area final : public ui::Frontend {
public:
    Client_area(int w, int h) : w_(w), h_(h) {}
    void form_loaded(ui::Form&) override {}
    void form_unloaded(ui::Form&) override {}
    void form_activated(ui::Form&) override {}
    void focus_changed(ui::Control*) override {}
    // Answers at once, so a message box cannot hold up the test.
    int message_box(const std::string&, int, const std::string&) override { return ui::vbOK; }
    // Gives the fixed size whatever form is asked about, which lets a test work out the expected
    // position by hand.
    bool client_size(const ui::Form&, int& w, int& h) override {
        w = w_;
        h = h_;
        return true;
    }
    void quit() override {}

private:
    int w_, h_;
};

TEST_F(Variant, SizedFromTheMainWindowAndCentredInItsClientArea) {
    Client_area area(14700, 10400);
    h.host.set_frontend(&area);
    // The main window gets its size before open(), as the variant window is sized and placed while
    // it loads.
    h.main().Move(0, 0, 14800, 11500);
    Settings_variant& w = open();
    EXPECT_EQ(w.Width(), 10000);
    EXPECT_EQ(w.Height(), 10000);
    // Centred in the client area, not in the outer window: (14700 - 10000) / 2 = 2350 across and
    // (10400 - 10000) / 2 = 200 down.
    EXPECT_EQ(w.Left(), 2350);
    EXPECT_EQ(w.Top(), 200);
    // The host was given the address of a local object, so it is taken back before area goes out
    // of scope; the harness lives longer.
    h.host.set_frontend(nullptr);
}

TEST_F(Variant, ActivationShowsTheSharedChannelCount) {
    Settings_variant& w = open();
    // Changed after w was loaded, so its box can show 64 only if the activation reads the count
    // again. The value also has to survive the load of the second window.
    d().Chann_total = 64;
    h.app.Load<frm_Adj_Tune>();
    h.host.user_activate(w);
    EXPECT_EQ(w.Text_chann_total.Text(), "64");
}

TEST_F(Variant, DefaultRestoresTheControlsAndTheChannelCountOnly) {
    Settings_variant& w = open();
    // The staging cell and the radio image are compared after the click and must be untouched,
    // while Chann_total has to return from 20 to 128.
    d().Stage_image[3][3] = 77;
    const auto image = d().Radio_image;
    d().Chann_total = 20;
    // These controls are moved off their defaults first, otherwise the checks after the click
    // would pass without it doing anything.
    w.Combo_tot.ListIndex(9);
    w.Check_tdr.Value(0);
    w.Combo_scr_a.ListIndex(4);
    w.Text_Freq_a.Text("150.00000");
    w.Option_band_b.Value(true);
    w.ProgressBar1.Visible(true);
    w.ProgressBar1.Value(40);
    w.Label_tr_count.Caption("x");
    w.Command_def_Click();
    EXPECT_EQ(d().Chann_total, 128);
    EXPECT_EQ(w.Text_chann_total.Text(), "128");
    EXPECT_EQ(w.Combo_tot.Text(), "60");
    EXPECT_EQ(w.Check_tdr.Value(), 1);
    EXPECT_TRUE(w.Combo_Tdr_ab.Enabled());
    EXPECT_EQ(w.Combo_scr_a.ListIndex(), 0);
    EXPECT_EQ(w.Text_Freq_a.Text(), "136.02500");
    EXPECT_TRUE(w.Option_band_a.Value());
    EXPECT_FALSE(w.ProgressBar1.Visible());
    EXPECT_EQ(w.ProgressBar1.Value(), 0);
    EXPECT_EQ(w.Label_tr_count.Caption(), "");
    EXPECT_EQ(d().Stage_image[3][3], 77);
    EXPECT_EQ(d().Radio_image, image);
    EXPECT_TRUE(box_texts().empty());
}

TEST_F(Variant, CloseTakesTheSettingsFileDialogsAlong) {
    Settings_variant& w = open();
    w.Command_open_Click();
    w.Command_save_Click();
    // Both dialogs must really be open, or finding none after the close would prove nothing.
    ASSERT_NE(h.app.Find<Form_open_menu>(), nullptr);
    ASSERT_NE(h.app.Find<Form_save_menu>(), nullptr);
    w.Command_close_Click();
    EXPECT_EQ(h.app.Find<frm_Adj_Mod>(), nullptr);
    EXPECT_EQ(h.app.Find<Form_open_menu>(), nullptr);
    EXPECT_EQ(h.app.Find<Form_save_menu>(), nullptr);
    // Closing with no dialog open closes nothing else.
    open<frm_Adj_Tune>();
    // Both variant windows are loaded now, and closing one must leave the other.
    h.app.Load<frm_Adj_Mod>();
    h.window<frm_Adj_Mod>().Command_close_Click();
    EXPECT_NE(h.app.Find<frm_Adj_Tune>(), nullptr);
}

}  // namespace
