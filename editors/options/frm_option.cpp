/*
 * Joins the radio's option settings and its two VFO records to controls. Radio_image is the common
 * store: Show_option_para copies the settings block into Option_para and sets the controls from
 * there, a settings handler changes Option_para and copies the block back, and VFO handlers edit
 * image bytes directly. File loads and saves and radio writes work on Radio_image, while a radio
 * read is given Rx_image. Setting a control during a display can run its handler, so the order of
 * steps in the display functions matters.
 */
#include "editors/options/frm_option.h"

#include <cmath>
#include <initializer_list>
#include <span>
#include <vector>

#include "editors/options/option_layout.h"
#include "editors/options/option_tables.h"
#include "files/data_file.h"
#include "files/file_dialog.h"
#include "files/requests.h"
#include "shared/numbers.h"
#include "shared/settings_codecs.h"
#include "shared/settings_defaults.h"
#include "shared/settings_texts.h"

namespace {

using namespace options;
namespace texts = vq::texts;

constexpr Box kNoClose{texts::kCloseRefused, texts::kPrompt};
constexpr Box kFileLoaded{texts::kFileLoaded, texts::kPrompt};
constexpr Box kFileSaved{texts::kFileSaved, texts::kPrompt};
constexpr Box kChannelCount{vq::settings_texts::kChannelCountRange, texts::kPromptCapital};
constexpr Box kFreqOutOfRange{vq::settings_texts::kWorkFrequencyOutOfRange, texts::kPromptChinese};
constexpr Box kFreqTooLong{{"频率超出范围 ！", "Over the range of  frequency ."}, texts::kPrompt};

// Clearing first keeps a second fill from appending the same entries again.
void fill(ui::ComboBox& list, const Items& items) {
    list.Clear();
    for (const std::string& item : items) list.AddItem(item);
}

}  // namespace

// --- Vfo_panel ----------------------------------------------------------------------------

Vfo_panel::Vfo_panel(ui::Form& f, const Names& n)
    : Frame(f, n.frame),
      Label_Freq(f, n.label_freq),
      Label_Freq_unit(f, n.label_freq_unit),
      Text_Freq(f, n.text_freq),
      Label_Band(f, n.label_band),
      Combo_Band(f, n.combo_band),
      Label_Range(f, n.label_range),
      Text_Range(f, n.text_range),
      Label_Txp(f, n.label_txp),
      Label_r_ctdcs(f, n.label_r_ctdcs),
      Label_t_ctdcs(f, n.label_t_ctdcs),
      Label_wn(f, n.label_wn),
      Label_sft_d(f, n.label_sft_d),
      Label_step(f, n.label_step),
      Combo_txp(f, n.combo_txp),
      Combo_r_ctdcs(f, n.combo_r_ctdcs),
      Combo_t_ctdcs(f, n.combo_t_ctdcs),
      Combo_wn(f, n.combo_wn),
      Combo_sft_d(f, n.combo_sft_d),
      Combo_step(f, n.combo_step),
      Label_Offset(f, n.label_offset),
      Label_Offset_unit(f, n.label_offset_unit),
      Combo_Offset(f, n.combo_offset),
      Label_Optsig(f, n.label_optsig),
      Label_S_info(f, n.label_s_info),
      Label_Spmute(f, n.label_spmute),
      Combo_Optsig(f, n.combo_optsig),
      Combo_S_info(f, n.combo_s_info),
      Combo_Spmute(f, n.combo_spmute),
      row(n.row),
      band_min(n.band_min),
      band_max(n.band_max) {
    options::Lay_out(*this);
}

// --- frm_option ------------------------------------------------------------------------------

frm_option::frm_option(App& app)
    : Radio_window(app, "frm_option", Link_profile(this)),
      Frame1(*this, "Frame1"),
      Frame5(*this, "Frame5"),
      Frame6(*this, "Frame6"),
      Frame_band(*this, "Frame_band"),
      Label_Tot(*this, "Label_Tot"),
      Label_Sql(*this, "Label_Sql"),
      Label_voice(*this, "Label_voice"),
      Label_Vox(*this, "Label_Vox"),
      Label_Abr(*this, "Label_Abr"),
      Combo_tot(*this, "Combo_tot"),
      Combo_sql(*this, "Combo_sql"),
      Combo_voice(*this, "Combo_voice"),
      Combo_vox(*this, "Combo_vox"),
      Combo_abr(*this, "Combo_abr"),
      Check_Autolk(*this, "Check_Autolk"),
      Label_save(*this, "Label_save"),
      Label_Scan_rev(*this, "Label_Scan_rev"),
      Label_ptt_id(*this, "Label_ptt_id"),
      Label_Ptt_Lt(*this, "Label_Ptt_Lt"),
      Label_Stdtmf(*this, "Label_Stdtmf"),
      Combo_save(*this, "Combo_save"),
      Combo_sc_rev(*this, "Combo_sc_rev"),
      Combo_ptt_id(*this, "Combo_ptt_id"),
      Combo_ptt_lt(*this, "Combo_ptt_lt"),
      Combo_dtmfst(*this, "Combo_dtmfst"),
      Check_Beep(*this, "Check_Beep"),
      Check_Lock(*this, "Check_Lock"),
      Check_bcl(*this, "Check_bcl"),
      Check_radio(*this, "Check_radio"),
      Check_Alarm_Sound(*this, "Check_Alarm_Sound"),
      Label_Alarm_mode(*this, "Label_Alarm_mode"),
      Label_roger(*this, "Label_roger"),
      Combo_AL_Mode(*this, "Combo_AL_Mode"),
      Combo_roger(*this, "Combo_roger"),
      Check_tdr(*this, "Check_tdr"),
      Combo_pri(*this, "Combo_pri"),
      Label_ste(*this, "Label_ste"),
      Label_rp_ste(*this, "Label_rp_ste"),
      Label_Rpt_RL(*this, "Label_Rpt_RL"),
      Label_TX_Band(*this, "Label_TX_Band"),
      Combo_ste(*this, "Combo_ste"),
      Combo_Rp_Ste(*this, "Combo_Rp_Ste"),
      Combo_RPT_RL(*this, "Combo_RPT_RL"),
      Combo_Tdr_ab(*this, "Combo_Tdr_ab"),
      Label_ponmsg(*this, "Label_ponmsg"),
      Label_wt_led(*this, "Label_wt_led"),
      Label_rx_led(*this, "Label_rx_led"),
      Label_tx_led(*this, "Label_tx_led"),
      Combo_ponmsg(*this, "Combo_ponmsg"),
      Combo_wt_led(*this, "Combo_wt_led"),
      Combo_rx_led(*this, "Combo_rx_led"),
      Combo_tx_led(*this, "Combo_tx_led"),
      Frame_Mode(*this, "Frame_Mode"),
      Option_freq(*this, "Option_freq"),
      Option_chann(*this, "Option_chann"),
      Label_Cht(*this, "Label_Cht"),
      Text_chann_total(*this, "Text_chann_total"),
      Frame_Chann(*this, "Frame_Chann"),
      Check_chann_menu(*this, "Check_chann_menu"),
      Check_chann_init(*this, "Check_chann_init"),
      Check_chann_syn(*this, "Check_chann_syn"),
      Label_MDF_A(*this, "Label_MDF_A"),
      Label_MDF_B(*this, "Label_MDF_B"),
      Combo_MDF_A(*this, "Combo_MDF_A"),
      Combo_MDF_B(*this, "Combo_MDF_B"),
      Vfo_a(*this, kVfoA),
      Vfo_b(*this, kVfoB),
      Command_def(*this, "Command_def"),
      Command_close(*this, "Command_close"),
      Command_read(*this, "Command_read"),
      Command_Write(*this, "Command_Write"),
      Timer4(*this, "Timer4") {
    // The controls are members and already built here, so the handlers wired below may keep
    // references to them for as long as the window lives.
    options::Lay_out(*this);
    Wire_settings();
    Wire_vfo(Vfo_a);
    Wire_vfo(Vfo_b);
    Command_def.Click = [this] { Command_def_Click(); };
    Command_close.Click = [this] { Command_close_Click(); };
    // File_open_show and File_save_show only open a dialog. The chosen path comes back through
    // these two callbacks, which are served with Timer4.
    files::Serve_requests(Timer4, d_, *this, files::Request_pair::Menu,
                          {[this](const std::string& p) { File_load_option(p); },
                           [this](const std::string& p) { File_save_option(p); }});
    Command_read.Click = [this] { Command_read_Click(); };
    Command_Write.Click = [this] { Command_Write_Click(); };
}

// Gives each table entry its handlers, so a plain setting needs only a row in the tables. The
// alarm mode list then gets a Click of its own in place of the common one, which must therefore be
// set after the loop.
void frm_option::Wire_settings() {
    for (const Settings_list& s : kSettingsLists) {
        // A reference to a member, so the lambdas can hold it after the loop has ended; para is
        // copied into them.
        ui::ComboBox& list = this->*s.list;
        const Cell para = s.para;
        list.Click = [this, &list, para] { Settings_list_Click(list, para); };
        // Dropping each key makes the list pick-only. Text that still gets in by another way is
        // undone by Change, which puts back the entry for the stored byte.
        list.KeyPress = [](int& key) { key = 0; };
        list.Change = [this, &list, para] {
            Undo_list_edit(list, vq::clamp_index(d_.Option_para[para], list.ListCount()));
        };
    }
    Combo_AL_Mode.Click = [this] { Combo_AL_Mode_Click(); };
    for (const Byte_check& c : kByteChecks) {
        ui::CheckBox& box = this->*c.box;
        const Cell para = c.para;
        box.Click = [this, &box, para] { Check_byte_Click(box, para); };
    }
    Check_Autolk.Click = [this] { Check_Autolk_Click(); };
    for (const Flag_check& c : kFlagChecks) {
        ui::CheckBox& box = this->*c.box;
        box.Click = [this, &box, mask = c.mask] { Check_flag_Click(box, mask); };
    }
    Option_chann.Click = [this] { Option_chann_Click(); };
    Option_freq.Click = [this] { Option_freq_Click(); };
    Text_chann_total.Change = [this] { Text_chann_total_Change(); };
    Text_chann_total.LostFocus = [this] { Text_chann_total_LostFocus(); };
}

// Wires one panel. The handlers are the same for both VFOs; v alone decides which record and which
// band limits they touch.
void frm_option::Wire_vfo(Vfo_panel& v) {
    for (const Vfo_list& l : kVfoLists) {
        ui::ComboBox& list = v.*l.list;
        // l is captured by reference and so refers to the entry in kVfoLists itself; that table
        // must outlive the window.
        list.Click = [this, &v, &list, &l] {
            if (list.ListIndex() < 0) return;
            Cell& b = Vfo_byte(v, l.offset);
            // The old byte goes in with the index, because the list stands for a field of the byte
            // and not necessarily the whole of it.
            b = vq::field_store(l.field, b, list.ListIndex());
        };
        list.KeyPress = [](int& key) { key = 0; };
        list.Change = [this, &v, &list, &l] {
            Undo_list_edit(list, vq::field_index(l.field, Vfo_byte(v, l.offset), list.ListCount()));
        };
    }
    v.Combo_Offset.Click = [this, &v] { Combo_Offset_Click(v); };
    v.Combo_Offset.KeyPress = [](int& key) { key = 0; };
    v.Combo_Offset.Change = [this, &v] {
        Undo_list_edit(v.Combo_Offset,
                       vq::offset_index(std::span<const Cell, 6>(&Vfo_byte(v, 8), 6),
                                        v.Combo_Offset.ListCount()));
    };
    v.Combo_Band.Click = [this, &v] { Combo_Band_Click(v); };
    v.Combo_Band.KeyPress = [](int& key) { key = 0; };
    v.Combo_Band.Change = [this, &v] {
        Undo_list_edit(v.Combo_Band, vq::clamp_index(Vfo_byte(v, 18), v.Combo_Band.ListCount()));
    };
    // Each tone takes two bytes, low first, so 14 stands for 14 and 15, and 16 for 16 and 17.
    // These lists accept typing: they have no Change handler to undo it, and LostFocus settles the
    // text instead.
    for (auto [list, low] : {std::pair{&v.Combo_r_ctdcs, 14}, std::pair{&v.Combo_t_ctdcs, 16}}) {
        list->Click = [this, &v, list, low] { Combo_tone_Click(v, *list, low); };
        list->KeyPress = [this](int& key) { Combo_tone_KeyPress(key); };
        list->LostFocus = [this, list] { Combo_tone_LostFocus(*list); };
    }
    v.Text_Freq.LostFocus = [this, &v] { Text_Freq_LostFocus(v); };
    v.Text_Freq.KeyPress = [this, &v](int& key) { Text_Freq_KeyPress(v, key); };
    v.Text_Freq.Change = [this, &v] { Text_Freq_Change(v); };
}

// --- load, activation, unload, buttons -------------------------------------------------------

void frm_option::Form_Load() {
    d_.Option_loaded = vq::kTrue;
    Label_window();
    Place_window();
    Show();
    // The lists must be filled before the display, which brings each stored value into range by
    // the list's entry count.
    Fill_option_lists();
    Show_option_para();
    ProgressBar1.Visible(false);
}

void frm_option::Label_window() {
    namespace st = vq::settings_texts;
    Caption(st::kTitle.in(d_));
    Set_captions(*this, kCaptions, d_);
    Vfo_a.Frame.Caption(st::kVfoA.in(d_));
    Vfo_b.Frame.Caption(st::kVfoB.in(d_));
    for (Vfo_panel* v : {&Vfo_a, &Vfo_b}) Set_captions(*v, kVfoCaptions, d_);
}

// Half the main window's width by its height / 1.7, centred in its client area.
void frm_option::Place_window() {
    app_.main_window().Place_editor(*this, 2.0, 1.7);
}

// Displays again on each activation, so changes made to the image while another window was in
// front appear. The count box ends up with the image's count byte, since Show_settings sets it
// after the line below.
void frm_option::Form_Activate() {
    Text_chann_total.Text(std::to_string(d_.Chann_total));
    Show_option_para();
}

// While a transfer runs, the wait for its retry or failure report included, the window
// stays: closing it would end the transfer without a word.
bool frm_option::Form_Unload() {
    if (Refuse_close(kNoClose)) return false;
    // Reached only when the close is not refused. The loaded flag is cleared here and not earlier,
    // so a refused close leaves it set.
    link_.Stop();
    d_.Option_loaded = vq::kFalse;
    return true;
}

void frm_option::Command_def_Click() {
    if (link_.Refuse_if_busy()) return;
    Reset_progress();
    d_.Chann_total = 128;
    vq::Option_para_default(d_);
    // The display reloads Option_para from Radio_image, so a default shows only if it has reached
    // the image by now.
    Show_option_para();
}

void frm_option::Command_close_Click() {
    if (Refuse_close(kNoClose)) return;
    // Unloading can be refused by Form_Unload; the two file dialogs are then left open as well.
    if (!app_.Unload<frm_option>()) return;
    app_.Unload<Form_open_menu>();
    app_.Unload<Form_save_menu>();
}

// --- block transfer ----------------------------------------------------------------------------

xfer::Profile frm_option::Link_profile(frm_option* w) {
    xfer::Profile p = xfer::Editor_profile();
    p.ident.decode = [w](const std::vector<vq::Byte>& ident) { w->Show_radio_range(ident); };
    return p;
}

// The range after the 0xAA: two whole-MHz values, each a hundreds byte and a BCD pair. The
// upper limit is taken as one above the radio's last MHz, as the band lists take theirs.
void frm_option::Show_radio_range(const std::vector<vq::Byte>& ident) {
    // Needs an identification in which Ident_start finds its mark, with at least four more bytes
    // after it.
    const std::size_t p = *xfer::Ident_start(ident, 0xDD);
    const int low = vq::mhz_bcd_value(ident[p + 1], ident[p + 2]);
    const int high = vq::mhz_bcd_value(ident[p + 3], ident[p + 4]);
    app_.main_window().Panel_text(
        7, " " + std::to_string(low) + "--" + " " + std::to_string(high) + " MHZ");
    // Both VFOs get the radio's whole range, until Combo_Band_Click sets narrower limits for its
    // own panel. With a last MHz of 173 the upper limit becomes 174, so 173.9950 still passes the
    // check in Text_Freq_LostFocus.
    d_.Band_a_min = d_.Band_b_min = d_.Freq_min = low;
    d_.Band_a_max = d_.Band_b_max = d_.Freq_max = high + 1;
}

void frm_option::Command_read_Click() {
    if (link_.Refuse_if_busy()) return;
    // Five blocks, 0x40 apart. They are received into Rx_image, whereas the controls show
    // Radio_image, so this call alone changes nothing on screen.
    link_.Read(xfer::Editor_reads({0x0E00, 0x0E40, 0x0E80, 0x0EC0, 0x0F00}, d_.Rx_image, 0x0E00));
}

// Image rows 224..244 as they stand now, line n to 0x0E00 + 16 n, but line 7 to 0x0F00; a
// retry sends the same copy.
void frm_option::Command_Write_Click() {
    if (link_.Refuse_if_busy()) return;
    std::vector<xfer::Line> lines;
    // Both ends count, which makes 21 lines; the last, n = 20, sends row 244 to 0x0E00 + 320 =
    // 0x0F40.
    for (int n = 0; n <= 20; ++n) {
        const auto address = static_cast<std::uint16_t>(n == 7 ? 0x0F00 : 0x0E00 + 16 * n);
        lines.push_back(xfer::Line_of(address, d_.Radio_image[224 + n]));
    }
    link_.Write(xfer::Editor_writes(lines, 20, 0x0E00));
}

// --- settings file ---------------------------------------------------------------------------

// The whole file is checked before a byte of the image changes.
void frm_option::File_load_option(const std::string& path) {
    const files::File_error e = files::Load_rows(path, d_.Radio_image, 0, kFileRows, 16, 0, 255);
    // On failure the controls keep what they show, which still matches the unchanged image.
    if (e != files::File_error::None) return Say(app_, files::Failure_box(e));
    Show_option_para();
    Say(app_, kFileLoaded);
    Reset_progress();
}

void frm_option::File_save_option(const std::string& path) {
    // Nothing is collected from the controls first, because each handler has already put its
    // change into the image. Text still being typed is not included until its box loses the focus.
    const files::File_error e = files::Save_rows(path, d_.Radio_image, 0, kFileRows, 16);
    if (e != files::File_error::None) return Say(app_, files::Failure_box(e));
    Label_tr_count.Caption(texts::kFileSavedLabel.in(d_));
    Say(app_, kFileSaved);
}

void frm_option::File_open_show() {
    if (link_.Refuse_if_busy()) return;
    files::Show_request_dialog<Form_open_menu>(app_, *this);
}

void frm_option::File_save_show() {
    if (link_.Refuse_if_busy()) return;
    files::Show_request_dialog<Form_save_menu>(app_, *this);
}

// --- lists and display ------------------------------------------------------------------------

void frm_option::Fill_option_lists() {
    const bool zh = d_.Lang_chn != 0;
    for (Vfo_panel* v : {&Vfo_a, &Vfo_b}) {
        fill(v->Combo_Band, {"VHF", "UHF"});
        // Entry 0 is the word for off, and entry i is Tone_list[i]. Combo_tone_LostFocus searches
        // Tone_list and picks the same index here, so the two must stay in step.
        Items tones{zh ? "关" : "OFF"};
        for (int i = 1; i < kToneEntries; ++i) tones.push_back(d_.Tone_list[i]);
        fill(v->Combo_r_ctdcs, tones);
        fill(v->Combo_t_ctdcs, tones);
        Items offsets;
        // Combo_Offset_Click turns the entry's text back into digits, so a change to this format
        // must also suit vq::offset_digits.
        for (int i = 0; i < kOffsetItems; ++i) offsets.push_back(vq::offset_item_text(i, "MHZ"));
        fill(v->Combo_Offset, offsets);
        for (const Vfo_list& l : kVfoLists) fill(v->*l.list, l.items(zh));
    }
    for (const Settings_list& s : kSettingsLists) fill(this->*s.list, s.items(zh));
}

// Brings the controls in line with Radio_image. A nested call finds display_depth_ above 0 and
// leaves count_warned_ alone, so a warning already given in the outer display is not repeated.
void frm_option::Show_option_para() {
    // The band change ends in a display of its own, so displays nest; the channel-count
    // message comes once per outermost display.
    if (display_depth_++ == 0) count_warned_ = false;
    Show_settings();
    Show_vfo(Vfo_a);
    Show_vfo(Vfo_b);
    --display_depth_;
}

void frm_option::Show_settings() {
    // Loads the working copy, 16 bytes to an image row: k = 37 comes from row kParaRow + 2, column
    // 5. This must come first, since the rest of the function reads Option_para.
    for (int k = 0; k < kParaBytes; ++k)
        d_.Option_para[k] = d_.Radio_image[kParaRow + k / 16][k % 16];
    const vq::List<256>& p = d_.Option_para;

    Show_list(Combo_tot, d_.Para_tot);
    Show_list(Combo_sql, d_.Para_sql);
    Show_list(Combo_vox, d_.Para_vox);

    if (p[d_.Para_work_mode] != 0)
        Option_chann.Value(true);
    else
        Option_freq.Value(true);

    const Cell count = p[d_.Para_chann_total];
    // Larger bytes are shown as 200, so 255 appears as 200. Setting the text also runs the check
    // in Text_chann_total_Change.
    Text_chann_total.Text(std::to_string(count > 200 ? 200 : count));

    Check_tdr.Value(p[d_.Para_tdr] != 0 ? 1 : 0);

    // A copy, not a reference: unchecking a box can run Check_flag_Click, which clears that bit in
    // Option_para. With flags 5, unchecking the box for mask 4 leaves 1 in the live byte, but the
    // copy still says 5 and the second loop checks the box again.
    const Cell flags = p[d_.Para_flags];
    for (const Flag_check& c : kFlagChecks) (this->*c.box).Value(0);
    for (const Flag_check& c : kFlagChecks)
        if (flags & c.mask) (this->*c.box).Value(1);

    for (const Shown_list& l : kListsAfterFlags) Show_list(this->*l.list, l.para);

    Show_check(Check_Lock, d_.Para_lock);
    // Read before Show_check, which may clear the byte for a moment through Check_Autolk_Click.
    // The list's enabled state then follows the value found, even if no Click runs.
    const bool vox = p[d_.Para_autolk] != 0;
    Show_check(Check_Autolk, d_.Para_autolk);
    Combo_vox.Enabled(vox);
    Show_check(Check_bcl, d_.Para_bcl);
    Show_check(Check_Beep, d_.Para_beep);

    for (const Shown_list& l : kListsLast) Show_list(this->*l.list, l.para);
}

void frm_option::Show_list(ui::ComboBox& list, Cell para) {
    list.ListIndex(vq::clamp_index(d_.Option_para[para], list.ListCount()));
}

// Unchecked, then checked when the byte (as the display found it) is not 0.
void frm_option::Show_check(ui::CheckBox& box, Cell para) {
    const bool set = d_.Option_para[para] != 0;
    box.Value(0);
    if (set) box.Value(1);
}

// Sets one panel from its record. The frequency text must be in place before the band is selected,
// because Combo_Band_Click reads that text and may replace and store it.
void frm_option::Show_vfo(Vfo_panel& v) {
    v.Text_Freq.Text("");
    v.Text_Freq.Text(vq::freq_digit_text(std::span<const Cell, 8>(&Vfo_byte(v, 0), 8)));
    v.Combo_Offset.ListIndex(
        vq::offset_index(std::span<const Cell, 6>(&Vfo_byte(v, 8), 6), v.Combo_Offset.ListCount()));
    Show_tone(v.Combo_r_ctdcs, 14, v);
    Show_tone(v.Combo_t_ctdcs, 16, v);
    // Selecting a different band runs Combo_Band_Click, which ends in a nested Show_option_para.
    // That pass finds the band already selected, so the nesting goes no deeper.
    v.Combo_Band.ListIndex(vq::clamp_index(Vfo_byte(v, 18), v.Combo_Band.ListCount()));
    for (const Vfo_list& l : kVfoLists) {
        ui::ComboBox& list = v.*l.list;
        list.ListIndex(vq::field_index(l.field, Vfo_byte(v, l.offset), list.ListCount()));
    }
}

// Off and DCS select their entry; a CTCSS tone is written into the edit field; a word that
// names no entry shows an empty field and keeps its bytes.
void frm_option::Show_tone(ui::ComboBox& list, int low_offset, const Vfo_panel& v) {
    // Needs the same kToneDcsBase as Combo_tone_Click, or a stored DCS entry would come back as a
    // different one.
    vq::ToneShown shown =
        vq::tone_shown(Vfo_byte(v, low_offset), Vfo_byte(v, low_offset + 1), kToneDcsBase);
    switch (shown.kind) {
        case vq::ToneKind::Off:
        case vq::ToneKind::Dcs:
            list.ListIndex(shown.entry);
            break;
        case vq::ToneKind::Ctcss:
        case vq::ToneKind::NoEntry:
            // Only the text is set, with no entry selected, and these lists have no Change
            // handler, so displaying a tone this way stores nothing.
            list.Text(shown.text);
            break;
    }
}

// Returns a reference into the live image, so assigning to it edits the record. Offset 14 gives
// column 22, which is column 6 of the next row. Offsets 0..7 fill columns 8..15 of the first row
// and offsets 8..13 fill columns 0..5 of the next, so each span taken from &Vfo_byte stays within
// a single row.
Cell& frm_option::Vfo_byte(const Vfo_panel& v, int offset) {
    const int column = 8 + offset;  // the record starts at column 8 of its first row
    return d_.Radio_image[v.row + column / 16][column % 16];
}

void frm_option::Undo_list_edit(ui::ComboBox& list, int shown) {
    // A negative index leaves the text alone. The comparison also ends the recursion: setting the
    // text raises Change again, and that call finds the text already equal.
    if (shown >= 0 && list.Text() != list.List(shown)) list.Text(list.List(shown));
}

// --- settings handlers ---------------------------------------------------------------------------

void frm_option::Block_copy() {
    for (int k = 0; k < kParaBytes; ++k)
        d_.Radio_image[kParaRow + k / 16][k % 16] = d_.Option_para[k];
}

void frm_option::Settings_list_Click(ui::ComboBox& list, Cell para) {
    vq::store_para(d_, para, static_cast<Cell>(list.ListIndex()));
    Block_copy();
}

void frm_option::Combo_AL_Mode_Click() {
    Settings_list_Click(Combo_AL_Mode, d_.Para_al_mode);
    // Entry 0 switches the alarm sound box off; any later entry makes it available.
    Check_Alarm_Sound.Enabled(Combo_AL_Mode.ListIndex() >= 1);
}

void frm_option::Check_byte_Click(ui::CheckBox& box, Cell para) {
    vq::store_para(d_, para, box.Value() == 1 ? 1 : 0);
    Block_copy();
}

void frm_option::Check_Autolk_Click() {
    const bool on = Check_Autolk.Value() == 1;
    vq::store_para(d_, d_.Para_autolk, on ? 1 : 0);
    Combo_vox.Enabled(on);
    Block_copy();
}

void frm_option::Check_flag_Click(ui::CheckBox& box, Cell mask) {
    Cell& flags = d_.Option_para[d_.Para_flags];
    // Only the box's own bit changes, and the others share the byte untouched. With mask 2,
    // checking turns 9 into 11 and unchecking turns 11 back into 9.
    flags = static_cast<Cell>(box.Value() == 1 ? flags | mask : (flags & 0xFF) & ~mask);
    Block_copy();
}

void frm_option::Option_chann_Click() {
    // Both mode buttons store the same coding, 1 for channel mode and 0 for frequency mode, so the
    // result does not depend on which of the two handlers runs.
    vq::store_para(d_, d_.Para_work_mode, Option_chann.Value() ? 1 : 0);
    Block_copy();
}

void frm_option::Option_freq_Click() {
    vq::store_para(d_, d_.Para_work_mode, Option_freq.Value() ? 0 : 1);
    Block_copy();
}

// Returns true after replacing a bad count, false if the text is usable. The message is held back
// only for repeats within a display; outside one, each bad text is reported.
bool frm_option::Chann_total_invalid() {
    if (vq::channel_count(vq::leading_number(Text_chann_total.Text()))) return false;
    const bool repeat = display_depth_ > 0 && count_warned_;
    if (!repeat) {
        Say(app_, kChannelCount);
        count_warned_ = display_depth_ > 0;
    }
    Text_chann_total.SetFocus();  // a silent no-op: the box lies in a hidden frame
    // This raises Change, which runs the same check again, so the replacement must itself be a
    // valid count or the calls would never end.
    Text_chann_total.Text("128");
    return true;
}

void frm_option::Text_chann_total_Change() {
    Chann_total_invalid();
}

void frm_option::Text_chann_total_LostFocus() {
    // Typing is only checked; the count is stored here, on leaving the box. When the text was bad,
    // the 128 now shown is not stored by this call. Past this line the count is known to exist, so
    // it can be dereferenced.
    if (Chann_total_invalid()) return;
    d_.Chann_total = *vq::channel_count(vq::leading_number(Text_chann_total.Text()));
    vq::store_para(d_, d_.Para_chann_total, d_.Chann_total);
    Block_copy();
}

// --- VFO handlers ------------------------------------------------------------------------------

void frm_option::Combo_Offset_Click(Vfo_panel& v) {
    const int i = v.Combo_Offset.ListIndex();
    if (i < 0) return;
    const vq::OffsetDigits digits = vq::offset_digits(v.Combo_Offset.List(i));
    // The six digits go to offsets 8..13, the same bytes from which Show_vfo finds the entry
    // again.
    for (int n = 0; n < 6; ++n) Vfo_byte(v, 8 + n) = digits[n];
}

void frm_option::Combo_tone_Click(Vfo_panel& v, ui::ComboBox& list, int low_offset) {
    const int i = list.ListIndex();
    if (i < 0) return;
    // The entry's position and the number at the start of its text both go in, as DCS entries and
    // CTCSS tones are coded differently.
    const std::array<Cell, 2> word =
        vq::tone_word_bytes(i, vq::leading_number(list.List(i)), kToneDcsBase);
    Vfo_byte(v, low_offset) = word[0];
    Vfo_byte(v, low_offset + 1) = word[1];
}

void frm_option::Combo_tone_KeyPress(int& key) {
    // Raises the three letters to capitals before the test: 'd' is 100, and 100 - 32 gives 68,
    // 'D'.
    if (key == 'd' || key == 'n' || key == 'i') key -= 'a' - 'A';
    const bool passes =
        (key >= '0' && key <= '9') || key == '.' || key == 'D' || key == 'N' || key == 'I';
    if (!passes) key = 0;
}

// A typed text that names an entry picks it, which stores it; any other text brings the
// stored tone back.
void frm_option::Combo_tone_LostFocus(ui::ComboBox& list) {
    // Kept so that a text matching no entry can put the earlier selection back.
    const int before = list.ListIndex();
    const std::string t = vq::typed_tone_text(list.Text());
    for (int i = 0; i < kToneEntries; ++i) {
        if (d_.Tone_list[i] != t) continue;
        list.pick(i);  // typing may have made it current already: it still stores
        return;
    }
    list.ListIndex(before);
    // The selection alone may not tell the stored tone, since Show_tone writes a CTCSS tone as
    // text. The display rebuilds the field from the bytes.
    Show_option_para();
}

void frm_option::Combo_Band_Click(Vfo_panel& v) {
    const int i = v.Combo_Band.ListIndex();
    if (i < 0) return;
    const Band& band = kBands[i];
    // The limits come first, because Text_Freq_LostFocus at the end checks the frequency against
    // them.
    d_.*v.band_min = band.low;
    d_.*v.band_max = band.high;
    // Compares whole MHz, with the upper limit excluded. For limits of 136 and 174, 173.995 gives
    // 173 and is kept, while 174 is replaced by the band's low default. The range text for those
    // limits reads up to 173.9950.
    const double whole = std::floor(vq::numeric_value(v.Text_Freq.Text()));
    if (!(whole >= band.low && whole < band.high)) v.Text_Freq.Text(vq::freq_low_default(band.low));
    v.Text_Range.Text(vq::shortest_decimal(band.low) + " - " + vq::shortest_decimal(band.high - 1) +
                      ".9950");
    // Must be stored before the call below: its display selects the band from this byte, and an
    // old value would switch the list back.
    Vfo_byte(v, 18) = static_cast<Cell>(i);
    Text_Freq_LostFocus(v);
}

// Checks, normalises and stores the typed frequency, then displays everything again.
// Combo_Band_Click calls it too, so that a band change stores a frequency to match.
void frm_option::Text_Freq_LostFocus(Vfo_panel& v) {
    const double low = d_.*v.band_min, high = d_.*v.band_max;
    const double value = vq::numeric_value(v.Text_Freq.Text());
    // Both limits themselves pass here, unlike in Combo_Band_Click, where the upper one is
    // excluded.
    if (value < low || value > high) {
        Say(app_, kFreqOutOfRange);
        v.Text_Freq.SetFocus();
        // The replacement is not the end of it: the text is read again below, so the default is
        // what gets stored.
        v.Text_Freq.Text(value < low ? vq::freq_low_default(low) : vq::freq_high_default(high));
    }
    // Text and digits both come from the frequency in 10 Hz units, so a limit below 100 MHz
    // cannot shift the digits; a frequency of 1000 MHz or more has no digits to store.
    std::optional<std::int64_t> units =
        vq::freq_units_half_up(vq::leading_number(v.Text_Freq.Text()));
    // Text without a usable number stores nothing, and the display at the end brings the stored
    // frequency back.
    if (units && *units >= 0) {
        v.Text_Freq.Text(vq::freq_normal_text(*units));
        // The digits are snapped to 250 Hz steps, 25 units of 10 Hz, but the text set above is
        // not; the display below then shows the snapped value. For scale, 145 MHz is 14500000
        // units, which just fills the eight digits.
        if (std::optional<vq::FreqDigits> digits = vq::freq_digits(vq::snap_to_250hz(*units)))
            for (int n = 0; n < 8; ++n) Vfo_byte(v, n) = (*digits)[n];
    }
    Show_option_para();
}

void frm_option::Text_Freq_KeyPress(Vfo_panel& v, int& key) {
    const std::string text = vq::trim_blanks(v.Text_Freq.Text());
    if (key == '.') {
        // A point cannot be the first character. Elsewhere it passes whatever the length, as the
        // size test below applies to digits.
        if (text.empty()) key = 0;
        return;
    }
    if (key == 8) return;  // backspace
    const bool digit = key >= '0' && key <= '9';
    // A digit is accepted while at most eight characters are present, so typing can reach nine, as
    // in 145.12500.
    if (!digit || text.size() > 8) key = 0;
}

// Catches long text that did not come through KeyPress, such as a paste. Emptying the box raises
// Change again, and that call returns at once because the length is 0.
void frm_option::Text_Freq_Change(Vfo_panel& v) {
    if (v.Text_Freq.Text().size() <= kFreqBoxMax) return;
    Say(app_, kFreqTooLong);
    v.Text_Freq.Text("");
    v.Text_Freq.SetFocus();
}
