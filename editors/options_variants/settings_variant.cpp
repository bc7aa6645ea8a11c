/*
 * Drives a settings window of the radio editor: it fills the controls with defaults, turns image
 * bytes into control states and back, and exchanges the image with the radio and with files. A
 * read runs from d_.Rx_image to d_.Stage_image to the controls; a write or a file save runs from
 * the controls to d_.Stage_image and out. The tables kSettings and kVfoFields steer display and
 * collection alike, so one entry decides both directions. Lists must be filled before a display,
 * because stored indexes are fitted to the list lengths. The data in d_ outlives a single action,
 * so collection zeroes the staging rows before it writes them.
 */
#include "editors/options_variants/settings_variant.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "editors/options_variants/variant_fields.h"
#include "editors/options_variants/variant_layout.h"
#include "files/data_file.h"
#include "files/file_dialog.h"
#include "files/requests.h"
#include "shared/numbers.h"
#include "shared/settings_codecs.h"
#include "shared/settings_texts.h"

namespace {

using namespace variant;
namespace texts = vq::texts;
namespace st = vq::settings_texts;

// Each box joins a Chinese and an English text with a title; the handlers below pick a box by the
// condition that failed.
constexpr Box kNoClose{texts::kCloseRefused, texts::kPrompt};
constexpr Box kChannelCount{st::kChannelCountRange, texts::kPromptCapital};
// VFO A's box is Chinese in both languages.
constexpr Box kFreqOutOfRange[2] = {
    {st::kWorkFrequencyOutOfRange, texts::kPromptChinese},
    {{"当前工作频率超出范围 ！", "Over the range of Work frequency ."}, texts::kPrompt}};
constexpr Box kPasswordLength{{"效验码的有效长度为 6 位 ！", "Password length is 6 digit."},
                              texts::kPromptCapital};
// Reached only by a text of six characters, because the length is tested first: "12a456" gets this
// box, while "12a" gets the one above.
constexpr Box kPasswordDigits{
    {" 效验码的有效数字为 000000 - 999999 ", "  Available Password from 000000 to 999999 "},
    texts::kPromptCapital};
// When the lower receive limit breaks both of its rules, this box is the one shown, since the
// working limit is tested first.
constexpr Box kRxLowBelowWork{
    {"下限接收频率不可小于本机最低工作频率",
     "Receive frequency of lower limit can't less than the lowest of work frequency. "},
    texts::kPromptCapital};
constexpr Box kRxLowAboveHigh{
    {"下限接收频率不可大于上限接收频率",
     "Receive frequency of lower limit can't more than receive frequency of upper limit."},
    texts::kPromptCapital};
// The limit meant here is Freq_max - 1, not Freq_max. This box also takes precedence over the next
// one when both conditions hold.
constexpr Box kRxHighAboveWork{
    {"上限接收频率不可大于本机最高工作频率",
     "Receive frequency of upper limit can't more than the highest of work frequency. "},
    texts::kPromptCapital};
constexpr Box kRxHighBelowLow{
    {"上限接收频率不可小于下限接收频率",
     "Receive frequency of upper limit can't less than receive frequency of lower limit."},
    texts::kPromptCapital};
// Takes precedence over kTxLowBelowRx when the lower transmit limit breaks both rules.
constexpr Box kTxLowAboveHigh{
    {"下限发射频率不可大于上限发射频率",
     "Transmit frequency of lower limit can't more than transmit frequency of upper limit."},
    texts::kPromptCapital};
constexpr Box kTxLowBelowRx{
    {"下限发射频率不可小于下限接收频率",
     "Transmit frequency of lower limit can't less than receive frequency of lower limit's."},
    texts::kPromptCapital};
// Takes precedence over kTxHighBelowLow when the upper transmit limit breaks both rules.
constexpr Box kTxHighAboveRx{
    {"上限发射频率不可大于上限接收频率",
     "Transmit frequency of upper limit can't more than receive frequency of upper limit."},
    texts::kPromptCapital};
constexpr Box kTxHighBelowLow{
    {"上限发射频率不可小于下限发射频率",
     "Transmit frequency of upper limit can't less than transmit frequency of lower limit. "},
    texts::kPromptCapital};
constexpr Box kFileLoaded{
    {"可选参数从文件调入成功 ！", "Succeed fold the optional parameters from file."},
    texts::kPromptCapital};
constexpr Box kFileSaved{{"可选参数保存完毕 ！", "Complete storing optional parameters."},
                         texts::kPromptCapital};

// Rebuilds a list from nothing, so calling it again for a reset or another language does not pile
// up items.
void fill(ui::ComboBox& list, const Items& items, int selected) {
    list.Clear();
    for (const std::string& item : items) list.AddItem(item);
    // Selected last, because the index refers to the new items and Clear has dropped the old ones.
    list.ListIndex(selected);
}

// The default is kept as an index rather than a text, so the same entry serves both languages; the
// items are made for the language passed in.
void fill(ui::ComboBox& list, const List_default& l, bool chinese) {
    fill(list, l.items(chinese), l.selected);
}

}  // namespace

// --- construction --------------------------------------------------------------------------------

Settings_variant::Settings_variant(App& app, const std::string& name)
    : Radio_window(app, name, xfer::Digit_ident_profile(app)),
      Frame1(*this, "Frame1"),
      Label_Tot(*this, "Label_Tot"),
      Label_Sql(*this, "Label_Sql"),
      Label_voice(*this, "Label_voice"),
      Combo_tot(*this, "Combo_tot"),
      Combo_sql_le(*this, "Combo_sql_le"),
      Combo_voice(*this, "Combo_voice"),
      Frame_Mode(*this, "Frame_Mode"),
      Option_freq(*this, "Option_freq"),
      Option_chann(*this, "Option_chann"),
      Label_Cht(*this, "Label_Cht"),
      Text_chann_total(*this, "Text_chann_total"),
      Frame_band(*this, "Frame_band"),
      Option_band_a(*this, "Option_band_a"),
      Option_band_b(*this, "Option_band_b"),
      Check_tdr(*this, "Check_tdr"),
      Frame_Chann(*this, "Frame_Chann"),
      Check_chann_menu(*this, "Check_chann_menu"),
      Check_chann_init(*this, "Check_chann_init"),
      Check_chann_syn(*this, "Check_chann_syn"),
      Label_MDF_A(*this, "Label_MDF_A"),
      Label_MDF_B(*this, "Label_MDF_B"),
      Combo_MDF_A(*this, "Combo_MDF_A"),
      Combo_MDF_B(*this, "Combo_MDF_B"),
      Frame5(*this, "Frame5"),
      Label_Stdtmf(*this, "Label_Stdtmf"),
      Combo_dtmfst(*this, "Combo_dtmfst"),
      Label_Vox(*this, "Label_Vox"),
      Combo_vox(*this, "Combo_vox"),
      Check_Lock(*this, "Check_Lock"),
      Label_Abr(*this, "Label_Abr"),
      Combo_abr(*this, "Combo_abr"),
      Check_Autolk(*this, "Check_Autolk"),
      Label_Ring(*this, "Label_Ring"),
      Combo_ring(*this, "Combo_ring"),
      Check_bcl(*this, "Check_bcl"),
      Label_Scan_rev(*this, "Label_Scan_rev"),
      Combo_sc_rev(*this, "Combo_sc_rev"),
      Check_Beep(*this, "Check_Beep"),
      Label_ptt_id(*this, "Label_ptt_id"),
      Combo_ptt_id(*this, "Combo_ptt_id"),
      Check_comp(*this, "Check_comp"),
      Label_Ptt_Lt(*this, "Label_Ptt_Lt"),
      Combo_ptt_lt(*this, "Combo_ptt_lt"),
      Label_save(*this, "Label_save"),
      Combo_save(*this, "Combo_save"),
      Frame_A(*this, "Frame_A"),
      Label_Freq_a(*this, "Label_Freq_a"),
      Label_mhz_a(*this, "Label_mhz_a"),
      Text_Freq_a(*this, "Text_Freq_a"),
      Label_Txp_a(*this, "Label_Txp_a"),
      Label_r_ctdcs_a(*this, "Label_r_ctdcs_a"),
      Label_t_ctdcs_a(*this, "Label_t_ctdcs_a"),
      Label_wn_a(*this, "Label_wn_a"),
      Label_step_a(*this, "Label_step_a"),
      Label_scr_a(*this, "Label_scr_a"),
      Label_sft_d_a(*this, "Label_sft_d_a"),
      Label_Optsig_a(*this, "Label_Optsig_a"),
      Label_Spmute_a(*this, "Label_Spmute_a"),
      Label_S_info_a(*this, "Label_S_info_a"),
      Combo_txp_a(*this, "Combo_txp_a"),
      Combo_r_ctdcs_a(*this, "Combo_r_ctdcs_a"),
      Combo_t_ctdcs_a(*this, "Combo_t_ctdcs_a"),
      Combo_wn_a(*this, "Combo_wn_a"),
      Combo_step_a(*this, "Combo_step_a"),
      Combo_scr_a(*this, "Combo_scr_a"),
      Combo_sft_d_a(*this, "Combo_sft_d_a"),
      Combo_Offset_A(*this, "Combo_Offset_A"),
      Combo_Optsig_a(*this, "Combo_Optsig_a"),
      Combo_Spmute_a(*this, "Combo_Spmute_a"),
      Combo_S_info_a(*this, "Combo_S_info_a"),
      Frame_B(*this, "Frame_B"),
      Label_Freq_b(*this, "Label_Freq_b"),
      Label_mhz_b(*this, "Label_mhz_b"),
      Text_Freq_b(*this, "Text_Freq_b"),
      Label_txp_b(*this, "Label_txp_b"),
      Label_r_ctdcs_b(*this, "Label_r_ctdcs_b"),
      Label_t_ctdcs_b(*this, "Label_t_ctdcs_b"),
      Label_wn_b(*this, "Label_wn_b"),
      Label_step_b(*this, "Label_step_b"),
      Label_scr_b(*this, "Label_scr_b"),
      Label_sft_d_b(*this, "Label_sft_d_b"),
      Label_OptSig_b(*this, "Label_OptSig_b"),
      Label_Spmute_b(*this, "Label_Spmute_b"),
      Label_S_info_b(*this, "Label_S_info_b"),
      Combo_txp_b(*this, "Combo_txp_b"),
      Combo_r_ctdcs_b(*this, "Combo_r_ctdcs_b"),
      Combo_t_ctdcs_b(*this, "Combo_t_ctdcs_b"),
      Combo_wn_b(*this, "Combo_wn_b"),
      Combo_step_b(*this, "Combo_step_b"),
      Combo_scr_b(*this, "Combo_scr_b"),
      Combo_sft_d_b(*this, "Combo_sft_d_b"),
      Combo_offset_b(*this, "Combo_offset_b"),
      Combo_OptSig_b(*this, "Combo_OptSig_b"),
      Combo_Spmute_b(*this, "Combo_Spmute_b"),
      Combo_S_info_b(*this, "Combo_S_info_b"),
      Frame7(*this, "Frame7"),
      Label_TX_Band(*this, "Label_TX_Band"),
      Label_PF1(*this, "Label_PF1"),
      Label_PF2(*this, "Label_PF2"),
      Label_wt_led(*this, "Label_wt_led"),
      Label_rx_led(*this, "Label_rx_led"),
      Label_tx_led(*this, "Label_tx_led"),
      Combo_Tdr_ab(*this, "Combo_Tdr_ab"),
      Combo_pf1(*this, "Combo_pf1"),
      Combo_pf2(*this, "Combo_pf2"),
      Combo_wt_led(*this, "Combo_wt_led"),
      Combo_rx_led(*this, "Combo_rx_led"),
      Combo_tx_led(*this, "Combo_tx_led"),
      Label_MODE_PASS(*this, "Label_MODE_PASS"),
      Text_menu_pwd(*this, "Text_menu_pwd"),
      Frame8(*this, "Frame8"),
      Check_ANI(*this, "Check_ANI"),
      Check_Alarm_Sound(*this, "Check_Alarm_Sound"),
      Check_radio(*this, "Check_radio"),
      Check_alarm_09old(*this, "Check_alarm_09old"),
      Frame9(*this, "Frame9"),
      Label_rf(*this, "Label_rf"),
      Label_rt(*this, "Label_rt"),
      Label_mhz_rx(*this, "Label_mhz_rx"),
      Label_tf(*this, "Label_tf"),
      Label_tt(*this, "Label_tt"),
      Label_mhz_tx(*this, "Label_mhz_tx"),
      Text_pvfo_d0(*this, "Text_pvfo_d0"),
      Text_pvfo_d1(*this, "Text_pvfo_d1"),
      Text_pvfo_t0(*this, "Text_pvfo_t0"),
      Text_pvfo_t1(*this, "Text_pvfo_t1"),
      Command_read(*this, "Command_read"),
      Command_Write(*this, "Command_Write"),
      Command_def(*this, "Command_def"),
      Command_save(*this, "Command_save"),
      Command_open(*this, "Command_open"),
      Command_close(*this, "Command_close"),
      Timer4(*this, "Timer4") {
    // The layout runs before Wire, so property changes made there cannot reach the handlers that
    // Wire installs.
    variant::Lay_out(*this);
    Wire();
    // The open and save buttons only show a dialog; the file work itself runs through these two
    // callbacks, load first and save second. They capture this window, so they must not be called
    // once it is gone.
    files::Serve_requests(Timer4, d_, *this, files::Request_pair::Menu,
                          {[this](const std::string& p) { File_load_option(p); },
                           [this](const std::string& p) { File_save_option(p); }});
    // The polling period is set after the callbacks are in place, so no tick can precede them.
    Timer4.Interval(kRequestPollMs);
}

// The handlers keep this and raw pointers to member controls, so the window has to stay at one
// address for as long as they can be called.
void Settings_variant::Wire() {
    // These lists accept only their own items. Combo_MDF_A, Combo_MDF_B, Combo_dtmfst, Combo_ring
    // and Combo_sc_rev are not corrected on Change; should one have no selection, the index helper
    // in Collect_option_para still gives 0.
    for (ui::ComboBox* l :
         {&Combo_tot,      &Combo_sql_le,   &Combo_voice,    &Combo_vox,      &Combo_abr,
          &Combo_ptt_id,   &Combo_ptt_lt,   &Combo_save,     &Combo_Tdr_ab,   &Combo_pf1,
          &Combo_pf2,      &Combo_wt_led,   &Combo_rx_led,   &Combo_tx_led,   &Combo_txp_a,
          &Combo_txp_b,    &Combo_wn_a,     &Combo_wn_b,     &Combo_step_a,   &Combo_step_b,
          &Combo_scr_a,    &Combo_scr_b,    &Combo_sft_d_a,  &Combo_sft_d_b,  &Combo_Offset_A,
          &Combo_offset_b, &Combo_Optsig_a, &Combo_OptSig_b, &Combo_Spmute_a, &Combo_Spmute_b,
          &Combo_S_info_a, &Combo_S_info_b})
        l->Change = [this, l] { Combo_list_Change(*l); };
    // The tone lists need a rule of their own, since a text that is no item can be a valid CTCSS
    // tone shown by Show_tone.
    for (ui::ComboBox* l :
         {&Combo_r_ctdcs_a, &Combo_t_ctdcs_a, &Combo_r_ctdcs_b, &Combo_t_ctdcs_b}) {
        // The key itself is left alone; the press only marks the next Change as the user's, and
        // Combo_tone_Change uses up the mark.
        l->KeyPress = [this](int&) { Tone_key_flag = vq::kTrue; };
        l->Change = [this, l] { Combo_tone_Change(*l); };
    }
    Check_tdr.Click = [this] { Check_tdr_Click(); };
    Check_chann_syn.Click = [this] { Check_chann_syn_Click(); };
    Check_comp.Click = [this] { Check_comp_Click(); };
    Combo_scr_a.Click = [this] { Combo_scr_Click(Combo_scr_a); };
    Combo_scr_b.Click = [this] { Combo_scr_Click(Combo_scr_b); };

    // The count is checked at every change but stored in d_.Chann_total only when the focus
    // leaves, so half-typed numbers never reach the shared data.
    Text_chann_total.Change = [this] { Text_chann_total_Change(); };
    Text_chann_total.LostFocus = [this] { Text_chann_total_LostFocus(); };
    // The remaining boxes are checked only on leaving, because a number being typed passes through
    // values outside its range: 435 begins as 4 and then 43.
    Text_Freq_a.LostFocus = [this] { Text_Freq_LostFocus(Text_Freq_a); };
    Text_Freq_b.LostFocus = [this] { Text_Freq_LostFocus(Text_Freq_b); };
    Text_menu_pwd.LostFocus = [this] { Text_menu_pwd_LostFocus(); };
    Text_pvfo_d0.LostFocus = [this] { Text_pvfo_d0_LostFocus(); };
    Text_pvfo_d1.LostFocus = [this] { Text_pvfo_d1_LostFocus(); };
    Text_pvfo_t0.LostFocus = [this] { Text_pvfo_t0_LostFocus(); };
    Text_pvfo_t1.LostFocus = [this] { Text_pvfo_t1_LostFocus(); };

    Command_read.Click = [this] { Command_read_Click(); };
    Command_Write.Click = [this] { Command_Write_Click(); };
    Command_def.Click = [this] { Command_def_Click(); };
    Command_save.Click = [this] { Command_save_Click(); };
    Command_open.Click = [this] { Command_open_Click(); };
    Command_close.Click = [this] { Command_close_Click(); };
}

// --- load, activation, close, default ------------------------------------------------------------

void Settings_variant::Form_Load() {
    Label_window();
    Place_window();
    Show();
    link_.Stop();  // timers 1..3 stopped, busy flags clear; Timer4 keeps polling
    // Zeroes this part of the receive buffer, so that bytes received before the window was loaded
    // do not remain there.
    for (int r = 0; r < kRxClearRows; ++r)
        for (int p = 0; p < kRxClearPositions; ++p) d_.Rx_image[r][p] = 0;
    // The window opens on the defaults, not on what the staging image holds; the image reaches the
    // controls only after a read or a file load.
    Fill_option_lists();
    ProgressBar1.Visible(false);
}

// Every text is looked up in the language d_ holds at the time of the call, so a later change of
// language needs another call to show.
void Settings_variant::Label_window() {
    Caption(st::kTitle.in(d_));
    Set_captions(*this, kCaptions, d_);
    // The labels of one row share a single text, which keeps the captions of the VFO panels alike.
    for (const Vfo_row& r : kVfoRows)
        for (Member<ui::Label> l : r.label) (this->*l).Caption(r.text.in(d_));
}

// The main window's outer width / 1.48 by its height / 1.15, centred in its client area.
void Settings_variant::Place_window() {
    app_.main_window().Place_editor(*this, 1.48, 1.15);
}

// The count belongs to the shared data, so the box is refreshed on each activation. A number typed
// but not yet stored by the LostFocus handler is replaced by the stored one.
void Settings_variant::Form_Activate() {
    Text_chann_total.Text(std::to_string(d_.Chann_total));
}

// A false result refuses the close. That test comes first, so a refused close leaves the link and
// the dialogs untouched.
bool Settings_variant::Form_Unload() {
    if (Refuse_close(kNoClose)) return false;
    link_.Stop();
    // The file dialogs go with the window, because their requests are served by its Timer4.
    app_.Unload<Form_open_menu>();
    app_.Unload<Form_save_menu>();
    return true;
}

void Settings_variant::Command_close_Click() {
    host().unload_form(*this);
}

// Restores the controls and the channel count only. The staging image keeps its content until the
// next collection, and nothing is sent to the radio.
void Settings_variant::Command_def_Click() {
    if (link_.Refuse_if_busy()) return;
    Reset_progress();
    // Set before the fill, which copies d_.Chann_total into the count box; in the other order the
    // box would show the old count.
    d_.Chann_total = 128;
    Fill_option_lists();
}

// --- lists and defaults --------------------------------------------------------------------------

void Settings_variant::Fill_option_lists() {
    // Lists are rebuilt in the current language and every selection returns to its default, so
    // user entries are lost. Form_Load and the default button both rely on this.
    const bool zh = d_.Lang_chn != 0;
    Fill_vfo(0);
    Fill_vfo(1);
    fill(Combo_tot, kTot, zh);
    fill(Combo_sql_le, kSql, zh);
    fill(Combo_voice, kVoice, zh);
    Check_radio.Value(1);
    Check_ANI.Value(1);
    Check_Alarm_Sound.Value(1);
    Check_alarm_09old.Value(0);
    Option_freq.Value(true);
    Option_chann.Value(false);
    Text_chann_total.Text(std::to_string(d_.Chann_total));
    Option_band_a.Value(true);
    Option_band_b.Value(false);
    Check_tdr.Value(1);
    Check_chann_menu.Value(1);
    Check_chann_init.Value(1);
    // A value of 0 passes through Check_chann_syn_Click without effect, so Check_tdr keeps the 1
    // set above.
    Check_chann_syn.Value(0);
    fill(Combo_MDF_A, kMdfA, zh);
    fill(Combo_MDF_B, kMdfB, zh);
    fill(Combo_dtmfst, kDtmfst, zh);
    fill(Combo_vox, kVox, zh);
    fill(Combo_abr, kAbr, zh);
    fill(Combo_ring, kRing, zh);
    fill(Combo_sc_rev, kScRev, zh);
    fill(Combo_ptt_id, kPttId, zh);
    fill(Combo_ptt_lt, kPttLt, zh);
    Check_Lock.Value(0);
    Check_Autolk.Value(0);
    Check_bcl.Value(0);
    Check_Beep.Value(1);
    fill(Combo_save, kSave, zh);
    Check_comp.Value(0);
    fill(Combo_Tdr_ab, kTdrAb, zh);
    fill(Combo_pf1, kPf1, zh);
    fill(Combo_pf2, kPf2, zh);
    fill(Combo_wt_led, kWtLed, zh);
    fill(Combo_rx_led, kRxLed, zh);
    fill(Combo_tx_led, kTxLed, zh);
    Text_menu_pwd.Text(kDefaultPassword);
    // The transmit range starts equal to the receive range, which satisfies the ordering the
    // LostFocus checks ask for. With limits of 400 and 480 the boxes hold 400 and 479, the highest
    // value that Text_pvfo_d1_LostFocus accepts.
    const std::string low = vq::shortest_decimal(d_.Freq_min);
    const std::string high = vq::shortest_decimal(d_.Freq_max - 1);
    Text_pvfo_d0.Text(low);
    Text_pvfo_d1.Text(high);
    Text_pvfo_t0.Text(low);
    Text_pvfo_t1.Text(high);
}

// The frequency box, then the lists in the order of their table; the two tone lists come
// after the power list.
void Settings_variant::Fill_vfo(int vfo) {
    // Index 0 stands for panel A and 1 for panel B, here and in the pairs of member pointers in
    // the tables. Panel A starts from the low end of the band and panel B from the high end.
    const bool zh = d_.Lang_chn != 0;
    (vfo == 0 ? Text_Freq_a : Text_Freq_b)
        .Text(vfo == 0 ? vq::freq_low_default(d_.Freq_min) : vq::freq_high_default(d_.Freq_max));
    // Made once and used for both tone lists of the panel. The items are built from d_, whereas
    // the table's lists need only the language, so they are not table entries.
    const Items tones = Tone_items(d_);
    for (std::size_t i = 0; i < kVfoDefaults.size(); ++i) {
        const Vfo_list_default& l = kVfoDefaults[i];
        fill(this->*l.list[vfo], l.fill, zh);
        // Tied to the position in kVfoDefaults: whichever entry stands first is followed by the
        // tone lists.
        if (i == 0) {
            fill(vfo == 0 ? Combo_r_ctdcs_a : Combo_r_ctdcs_b, tones, 0);
            fill(vfo == 0 ? Combo_t_ctdcs_a : Combo_t_ctdcs_b, tones, 0);
        }
    }
}

// --- interlocks and list corrections -------------------------------------------------------------

void Settings_variant::Check_tdr_Click() {
    // Disabling the list does not change its selection, and collection does not look at Enabled,
    // so the chosen index survives while the box is unchecked.
    Combo_Tdr_ab.Enabled(Check_tdr.Value() == 1);
}

// Works in one direction: checking this box clears Check_tdr, while unchecking it does not bring
// Check_tdr back.
void Settings_variant::Check_chann_syn_Click() {
    if (Check_chann_syn.Value() == 1) Check_tdr.Value(0);
}

// Together with Combo_scr_Click this keeps Check_comp and a nonzero Combo_scr_a or Combo_scr_b
// from standing together; the latest choice wins. The two cannot chase each other, because index 0
// fails the test there and an unchecked box returns here at once.
void Settings_variant::Check_comp_Click() {
    if (Check_comp.Value() != 1) return;
    Combo_scr_a.ListIndex(0);
    Combo_scr_b.ListIndex(0);
}

void Settings_variant::Combo_scr_Click(ui::ComboBox& list) {
    // Only an index above 0 clears the box. Accepting 0 as well would uncheck it as soon as
    // Check_comp_Click reset the lists.
    if (list.ListIndex() > 0) Check_comp.Value(0);
}

// A typed text that is no item gives way to item 0.
void Settings_variant::Combo_list_Change(ui::ComboBox& list) {
    // A text matching no item leaves the index negative. After the correction the index is 0, so a
    // further Change from this assignment would do nothing.
    if (list.ListIndex() < 0) list.ListIndex(0);
}

// Only a key's change is corrected: a tone the display wrote stays as text.
void Settings_variant::Combo_tone_Change(ui::ComboBox& list) {
    if (Tone_key_flag == vq::kFalse) return;
    // Corrected while the flag is still up: a Change raised by this assignment would find index 0,
    // lower the flag and stop.
    if (list.ListIndex() < 0) list.ListIndex(0);
    Tone_key_flag = vq::kFalse;
}

// --- display and collection ----------------------------------------------------------------------

void Settings_variant::Rx_frames_to_image() {
    // Each received block carries four image rows of 16 bytes behind its reply header. For j = 2
    // and c = 5 the source is kReplyData + 37 and the target is row first + 2, column 5.
    for (auto [block, first] : kReceivedBlocks)
        for (int j = 0; j < 4; ++j)
            for (int c = 0; c < 16; ++c)
                d_.Stage_image[first + j][c] = d_.Rx_image[block][kReplyData + 16 * j + c];
    // Shown only after all the blocks are copied, so the controls never mix new rows with old
    // ones.
    Show_option_para();
}

void Settings_variant::Show_option_para() {
    // Settings byte n lies at row n / 16, column n % 16: byte 37 is row 2, column 5.
    // Collect_option_para stores with the same arithmetic, so the two must change together.
    auto byte = [this](int n) { return d_.Stage_image[n / 16][n % 16]; };
    for (const Setting& s : kSettings) {
        const int n = s.para;
        const Cell b = byte(n);
        switch (s.enc) {
            case Enc::List:
                // An entry may have no list; its byte is then skipped here and stored as 0 on
                // collection. The current item count limits the index, so a byte beyond the list
                // does not depend on an item that is absent.
                if (s.list)
                    (this->*s.list).ListIndex(vq::clamp_index(b, (this->*s.list).ListCount()));
                break;
            case Enc::Check:
                (this->*s.check).Value(0);
                // Any nonzero byte shows as checked, but collection stores 1, so a byte of 5 comes
                // back as 1 after a read and a write.
                if (b != 0) (this->*s.check).Value(1);
                break;
            case Enc::Flag:
                // A flag without a box is not shown, and its bit stays 0 on collection.
                if (!s.check) break;
                (this->*s.check).Value(0);
                // Only the entry's own bit counts: with mask 4 a byte of 6 checks the box, while a
                // byte of 3 does not.
                if (b & s.mask) (this->*s.check).Value(1);
                break;
            case Enc::Work_mode:
            // The two kinds differ only in the test: the mode looks at the whole byte, the band at
            // the bits of its mask. Both buttons are set explicitly to opposite states.
            case Enc::Work_band: {
                const bool set = s.enc == Enc::Work_mode ? b != 0 : (b & s.mask) != 0;
                (this->*s.on).Value(set);
                (this->*s.off).Value(!set);
                break;
            }
            // A stored count above kShownCountMax is shown as that maximum, and the next
            // collection stores the shown value instead of the original byte.
            case Enc::Count:
                (this->*s.text).Text(std::to_string(b > kShownCountMax ? kShownCountMax : b));
                break;
            // One entry covers six consecutive bytes, n to n + 5, so no other entry may use the
            // five after n.
            case Enc::Code: {
                const std::array<Cell, 6> code{byte(n),     byte(n + 1), byte(n + 2),
                                               byte(n + 3), byte(n + 4), byte(n + 5)};
                (this->*s.text).Text(vq::code_digits_text(code));
                break;
            }
            // A limit takes two bytes, n and n + 1, which are decoded as a pair.
            case Enc::Range:
                (this->*s.text).Text(vq::mhz_bcd_text(b, byte(n + 1)));
                break;
        }
    }
    // After a read the VFO records lie in the received rows. Collected or loaded ones lie in the
    // transmit rows, which File_load_option therefore shows afterwards.
    Show_vfo(0, kReceivedVfoRow[0]);
    Show_vfo(1, kReceivedVfoRow[1]);
}

// The caller names the record's row, so one routine serves the received and the transmit layout.
// The record has digits of the frequency in bytes 0 to 7 and of the offset in 8 to 13; the other
// fields carry their own offsets.
void Settings_variant::Show_vfo(int vfo, int row) {
    auto at = [&](int k) { return Vfo_byte(d_, row, k); };
    for (const Vfo_field& f : kVfoFields) {
        switch (f.enc) {
            case Vfo_enc::Freq: {
                const std::array<Cell, 8> digits{at(0), at(1), at(2), at(3),
                                                 at(4), at(5), at(6), at(7)};
                (this->*f.text[vfo]).Text(vq::freq_digit_text(digits));
                break;
            }
            case Vfo_enc::Offset: {
                ui::ComboBox& list = this->*f.list[vfo];
                const std::array<Cell, 6> digits{at(8), at(9), at(10), at(11), at(12), at(13)};
                // The digits are turned into a list position bounded by the item count, so the
                // offset list has to be filled first.
                list.ListIndex(vq::offset_index(digits, list.ListCount()));
                break;
            }
            case Vfo_enc::Tone:
                // The tone word is two bytes, the low one first; Collect_vfo writes them in that
                // order.
                Show_tone(this->*f.list[vfo], at(f.offset), at(f.offset + 1));
                break;
            case Vfo_enc::Field: {
                ui::ComboBox& list = this->*f.list[vfo];
                list.ListIndex(vq::field_index(f.field, at(f.offset), list.ListCount()));
                break;
            }
        }
    }
}

// Off and DCS select their item; a CTCSS tone is written as text (an item when it is one of
// the fifty standard tones). A DCS word beyond the codes shows OFF, which it collects as. A
// key that changed nothing earlier must not turn the written tone into OFF: the flag is
// lowered first.
void Settings_variant::Show_tone(ui::ComboBox& list, Cell low, Cell high) {
    // kToneDcsBase is the list position where the DCS codes begin. Collect_vfo passes the same
    // base, so a code shown at an entry is stored again as the same code.
    const vq::ToneShown shown = vq::tone_shown(low, high, kToneDcsBase);
    switch (shown.kind) {
        case vq::ToneKind::Off:
        case vq::ToneKind::NoEntry:
            list.ListIndex(0);
            break;
        case vq::ToneKind::Dcs:
            list.ListIndex(shown.entry);
            break;
        case vq::ToneKind::Ctcss:
            Tone_key_flag = vq::kFalse;
            list.Text(shown.text);
            break;
    }
}

// Rebuilds the staging image from the controls alone, for a radio write and for a file save.
// Nothing is validated here; the checks run when the entry boxes lose the focus.
void Settings_variant::Collect_option_para() {
    // Clears what a read or a file left in the staging rows, so bytes without a control go out as
    // 0. It must come before the VFO records are collected, or they would be wiped.
    for (int r = 0; r < kStageRows; ++r) d_.Stage_image[r].fill(0);
    // Starts at zero because the flag and band entries only add bits.
    std::array<Cell, kParaBytes> buf{};
    // A list without a selection reports a negative index; raising it to 0 before the cast keeps
    // it from becoming a large stored value.
    auto index = [](const ui::ComboBox& l) {
        return static_cast<Cell>(std::max(l.ListIndex(), 0));
    };
    for (const Setting& s : kSettings) {
        const int n = s.para;
        switch (s.enc) {
            case Enc::List:
                buf[n] = s.list ? index(this->*s.list) : 0;
                break;
            case Enc::Check:
                buf[n] = (this->*s.check).Value() != 0 ? 1 : 0;
                break;
            // Bits are added with OR, so entries can share a byte: masks 1 and 4, both checked,
            // give 5. List, check and mode entries assign the whole byte, so one placed later in
            // the table on the same byte would erase those bits.
            case Enc::Flag:
                if (s.check && (this->*s.check).Value() != 0)
                    buf[n] = static_cast<Cell>(buf[n] | s.mask);
                break;
            // The on button alone decides; the off button is not consulted, here or for the band.
            case Enc::Work_mode:
                buf[n] = (this->*s.on).Value() ? 1 : 0;
                break;
            case Enc::Work_band:
                if ((this->*s.on).Value()) buf[n] = static_cast<Cell>(buf[n] | s.mask);
                break;
            case Enc::Count:
                // Taken from the box as it stands, not from d_.Chann_total, which changes only
                // when the box loses the focus.
                buf[n] = Byte_of((this->*s.text).Text());
                break;
            case Enc::Code: {
                const std::array<Cell, 6> code = vq::code_text_digits((this->*s.text).Text());
                for (int k = 0; k < 6; ++k) buf[n + k] = code[k];
                break;
            }
            case Enc::Range: {
                const std::array<Cell, 2> bcd = vq::mhz_text_bcd((this->*s.text).Text());
                buf[n] = bcd[0];
                buf[n + 1] = bcd[1];
                break;
            }
        }
    }
    // The buffer is copied whole after the table has run, so the order of the entries matters only
    // within the buffer.
    for (int n = 0; n < kParaBytes; ++n) d_.Stage_image[n / 16][n % 16] = buf[n];
    // Stored in the transmit rows, so a display of collected data must use kTransmitVfoRow rather
    // than the received rows.
    Collect_vfo(0, kTransmitVfoRow[0]);
    Collect_vfo(1, kTransmitVfoRow[1]);
}

// The counterpart of Show_vfo. The helper returns a reference, so each assignment goes straight
// into the staging image, whose rows Collect_option_para has already zeroed.
void Settings_variant::Collect_vfo(int vfo, int row) {
    auto at = [&](int k) -> Cell& { return Vfo_byte(d_, row, k); };
    for (const Vfo_field& f : kVfoFields) {
        switch (f.enc) {
            case Vfo_enc::Freq: {
                const vq::FreqDigits digits = vq::freq_text_digits((this->*f.text[vfo]).Text());
                for (int k = 0; k < 8; ++k) at(k) = digits[k];
                break;
            }
            case Vfo_enc::Offset: {
                // Read from the visible text, not from the index, although the display selects by
                // index; blanks around the text are removed before it is turned into digits.
                const vq::OffsetDigits digits =
                    vq::offset_digits(vq::trim_blanks((this->*f.list[vfo]).Text()));
                for (int k = 0; k < 6; ++k) at(8 + k) = digits[k];
                break;
            }
            case Vfo_enc::Tone: {
                // Off, a DCS item, or the tone the text reads as (kept only as a CTCSS word).
                const ui::ComboBox& list = this->*f.list[vfo];
                // A text that is no number, such as OFF, passes an empty number instead. Both the
                // index and the text are needed, because a CTCSS tone outside the list has no
                // index.
                const std::array<Cell, 2> word = vq::tone_word_bytes(
                    list.ListIndex(), vq::entered_number(list.Text()).value_or(vq::LeadingNumber{}),
                    kToneDcsBase);
                at(f.offset) = word[0];
                at(f.offset + 1) = word[1];
                break;
            }
            case Vfo_enc::Field: {
                const int i = std::max((this->*f.list[vfo]).ListIndex(), 0);
                // The present byte is passed along with the index, so that a field kept in a
                // nibble or a bit can be merged with its neighbours. That relies on the record
                // having been zeroed beforehand.
                at(f.offset) = vq::field_store(f.field, at(f.offset), i);
                break;
            }
        }
    }
}

// --- entry checks --------------------------------------------------------------------------------

bool Settings_variant::Chann_total_refused() {
    // Returns true when the text was refused and replaced. A text that yields no number is treated
    // like a count out of range, and d_.Chann_total is left as it was.
    std::optional<vq::LeadingNumber> n = vq::entered_number(Text_chann_total.Text());
    if (n && vq::channel_count(*n)) return false;
    Say(app_, kChannelCount);
    Text_chann_total.SetFocus();
    Text_chann_total.Text("128");
    return true;
}

void Settings_variant::Text_chann_total_Change() {
    Chann_total_refused();
}

void Settings_variant::Text_chann_total_LostFocus() {
    if (Chann_total_refused()) return;
    // Both values are known to exist, since the refusal test has just accepted the same text.
    d_.Chann_total = *vq::channel_count(*vq::entered_number(Text_chann_total.Text()));
}

void Settings_variant::Text_Freq_LostFocus(ui::TextBox& box) {
    const double f = Value_of(box.Text());
    // Both limits are accepted: with 400 and 480, a frequency of exactly 480 passes, although the
    // receive range boxes stop at 479.
    if (f < d_.Freq_min || f > d_.Freq_max) {
        Say(app_, kFreqOutOfRange[&box == &Text_Freq_a ? 0 : 1]);
        box.SetFocus();
        // The replacement follows the side that was missed: too low gives the low default, too
        // high the high default, whichever panel the box belongs to.
        box.Text(f < d_.Freq_min ? vq::freq_low_default(d_.Freq_min)
                                 : vq::freq_high_default(d_.Freq_max));
        return;
    }
    std::optional<vq::LeadingNumber> n = vq::entered_number(box.Text());
    std::optional<std::int64_t> units = vq::freq_units_half_up(*n);
    // An accepted frequency is rewritten in its normal form, rounded half up to whole units. If no
    // unit count results, the text stays as typed.
    if (units && *units >= 0) box.Text(vq::freq_normal_text(*units));
}

void Settings_variant::Text_menu_pwd_LostFocus() {
    const std::string t = vq::trim_blanks(Text_menu_pwd.Text());
    // An empty password is accepted without a message.
    if (t.empty()) return;
    // Characters are counted rather than bytes: two Chinese characters take six bytes in UTF-8 but
    // count as 2 and are refused.
    if (Code_points(t) != 6) {
        Say(app_, kPasswordLength);
        Text_menu_pwd.SetFocus();
        return;
    }
    if (t.find_first_not_of("0123456789") == std::string::npos) return;
    Say(app_, kPasswordDigits);
    Text_menu_pwd.SetFocus();
}

// Both receive limits go back to the full range even when only one was wrong, so the pair is
// consistent again. The transmit boxes are left alone.
void Settings_variant::Reset_rx_range() {
    Text_pvfo_d0.Text(vq::shortest_decimal(d_.Freq_min));
    Text_pvfo_d1.Text(vq::shortest_decimal(d_.Freq_max - 1));
}

// A lower receive limit equal to the upper one is allowed. A refused entry returns before the
// transmit boxes are touched.
void Settings_variant::Text_pvfo_d0_LostFocus() {
    const double rl = Value_of(Text_pvfo_d0.Text()), rh = Value_of(Text_pvfo_d1.Text());
    const double tl = Value_of(Text_pvfo_t0.Text());
    if (rl < d_.Freq_min || rh < rl) {
        Say(app_, rl < d_.Freq_min ? kRxLowBelowWork : kRxLowAboveHigh);
        Reset_rx_range();
        Text_pvfo_d0.SetFocus();
        return;
    }
    // An accepted limit pushes the transmit range up with it. With 450 entered and a transmit
    // range of 400 to 440, the lower limit becomes 450 and then the upper one too.
    if (rl > tl) Text_pvfo_t0.Text(Text_pvfo_d0.Text());
    // Both boxes are read again, because the line above may just have changed the lower transmit
    // limit.
    if (Value_of(Text_pvfo_t1.Text()) < Value_of(Text_pvfo_t0.Text()))
        Text_pvfo_t1.Text(Text_pvfo_t0.Text());
}

void Settings_variant::Text_pvfo_d1_LostFocus() {
    const double rl = Value_of(Text_pvfo_d0.Text()), rh = Value_of(Text_pvfo_d1.Text());
    const double th = Value_of(Text_pvfo_t1.Text());
    // The highest accepted value is Freq_max - 1: with Freq_max at 480, an entry of 479 passes and
    // 480 is refused.
    if (rh > d_.Freq_max - 1 || rl > rh) {
        Say(app_, rh > d_.Freq_max - 1 ? kRxHighAboveWork : kRxHighBelowLow);
        Reset_rx_range();
        Text_pvfo_d1.SetFocus();
        return;
    }
    // Lowering the receive limit pulls the upper transmit limit down: 430 entered over a transmit
    // limit of 479 makes that 430 as well.
    if (th > rh) Text_pvfo_t1.Text(Text_pvfo_d1.Text());
    if (Value_of(Text_pvfo_t1.Text()) < Value_of(Text_pvfo_t0.Text()))
        Text_pvfo_t1.Text(Text_pvfo_t0.Text());
}

// Compared with the upper transmit limit first: 450 typed above a limit of 440 falls back to 440.
// An entry below the receive range keeps its text and only gets the focus back.
void Settings_variant::Text_pvfo_t0_LostFocus() {
    const double rl = Value_of(Text_pvfo_d0.Text()), tl = Value_of(Text_pvfo_t0.Text());
    const double th = Value_of(Text_pvfo_t1.Text());
    if (th < tl) {
        Say(app_, kTxLowAboveHigh);
        Text_pvfo_t0.Text(Text_pvfo_t1.Text());
        Text_pvfo_t0.SetFocus();
    } else if (rl > tl) {
        Say(app_, kTxLowBelowRx);
        Text_pvfo_t0.SetFocus();
    }
}

// An entry outside the allowed span takes the nearer bound: with a receive limit of 479 and a
// lower transmit limit of 440, 490 becomes 479 and 430 becomes 440.
void Settings_variant::Text_pvfo_t1_LostFocus() {
    const double rh = Value_of(Text_pvfo_d1.Text()), tl = Value_of(Text_pvfo_t0.Text());
    const double th = Value_of(Text_pvfo_t1.Text());
    if (rh < th) {
        Say(app_, kTxHighAboveRx);
        Text_pvfo_t1.Text(Text_pvfo_d1.Text());
        Text_pvfo_t1.SetFocus();
    } else if (tl > th) {
        Say(app_, kTxHighBelowLow);
        Text_pvfo_t1.Text(Text_pvfo_t0.Text());
        Text_pvfo_t1.SetFocus();
    }
}

// --- the link ------------------------------------------------------------------------------------

void Settings_variant::Command_read_Click() {
    if (link_.Refuse_if_busy()) return;
    xfer::Read_plan plan =
        xfer::Editor_reads({kReadBlocks.begin(), kReadBlocks.end()}, d_.Rx_image, kBase);
    // The controls keep their old state until the whole read has completed. The callback has to be
    // set before the plan is moved into the link.
    plan.on_complete = [this] { Rx_frames_to_image(); };
    link_.Read(std::move(plan));
}

// The write sends a copy of rows 0..9 taken after the collection: a retry resends it, and a
// file load or the other window's collection meanwhile changes nothing sent. It ends with
// the acknowledge of frame 9, which fills the bar; the label keeps frame 8, the last one
// acknowledged before it, until the completion text.
void Settings_variant::Command_Write_Click() {
    if (link_.Refuse_if_busy()) return;
    // Comes after the busy test, so a refused write leaves the staging image unchanged.
    Collect_option_para();
    std::vector<xfer::Line> lines;
    // Row n goes to address n of kWriteAddresses, so the order of the addresses has to match the
    // layout of the staging rows.
    for (int n = 0; n < 10; ++n)
        lines.push_back(xfer::Line_of(kWriteAddresses[n], d_.Stage_image[n]));
    xfer::Write_plan plan = xfer::Editor_writes(lines, 10, kBase);
    plan.final_progress = xfer::Progress{xfer::Percent(10, 10), std::nullopt};
    link_.Write(std::move(plan));
}

// --- the settings copy file ----------------------------------------------------------------------

void Settings_variant::Command_open_Click() {
    // Only shows the dialog; the load happens later, when Timer4 serves the request and calls
    // File_load_option.
    if (!link_.Refuse_if_busy()) files::Show_request_dialog<Form_open_menu>(app_, *this);
}

void Settings_variant::Command_save_Click() {
    if (!link_.Refuse_if_busy()) files::Show_request_dialog<Form_save_menu>(app_, *this);
}

// The whole file is read and checked before a staging cell changes.
void Settings_variant::File_load_option(const std::string& path) {
    // Accepts cell values from 0 to 255 in rows of 16. On failure the function leaves before any
    // control is redrawn.
    const files::File_error e = files::Load_rows(path, d_.Stage_image, 0, kFileRows, 16, 0, 255);
    if (e != files::File_error::None) return Say(app_, files::Failure_box(e));
    Show_option_para();
    // Must follow Show_option_para, which has just filled both panels from the received rows; a
    // saved file keeps its collected records in the transmit rows.
    Show_vfo(0, kTransmitVfoRow[0]);
    Show_vfo(1, kTransmitVfoRow[1]);
    Say(app_, kFileLoaded);
    Reset_progress();
}

void Settings_variant::File_save_option(const std::string& path) {
    // The file gets the state of the controls, not the bytes last read. The staging image is
    // rebuilt even if the save then fails.
    Collect_option_para();
    const files::File_error e = files::Save_rows(path, d_.Stage_image, 0, kFileRows, 16);
    if (e != files::File_error::None) return Say(app_, files::Failure_box(e));
    Say(app_, kFileSaved);
}
