// The optional features editor: the radio's settings block (radio 0x0E20..0x0E5F) and the
// two VFO records (0x0F08, 0x0F28) on one window. Every edit goes into Option_para and the
// radio image at once; the first display after each load writes back every value its lists
// normalise. The VFO controls and several settings controls sit in frames that are never
// shown, but they are filled and they store all the same. Its data tables stand in
// option_tables.h, its design in option_layout.h.
#pragma once

#include <string>
#include <vector>

#include "link/radio_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "shell/app.h"

// The controls of one VFO record; the window has one for VFO A and one for VFO B. Members
// are named as the record's controls without their A/B suffix; each control carries its full
// name ("Combo_step_a", "Combo_OptSig_b").
struct Vfo_panel {
    struct Names;
    Vfo_panel(ui::Form& form, const Names& names);

    ui::Frame Frame;  // Frame_A / Frame_B
    ui::Label Label_Freq, Label_Freq_unit;
    ui::TextBox Text_Freq;
    ui::Label Label_Band;
    ui::ComboBox Combo_Band;
    ui::Label Label_Range;
    ui::TextBox Text_Range;
    ui::Label Label_Txp, Label_r_ctdcs, Label_t_ctdcs, Label_wn, Label_sft_d, Label_step;
    ui::ComboBox Combo_txp, Combo_r_ctdcs, Combo_t_ctdcs, Combo_wn, Combo_sft_d, Combo_step;
    ui::Label Label_Offset, Label_Offset_unit;
    ui::ComboBox Combo_Offset;
    ui::Label Label_Optsig, Label_S_info, Label_Spmute;
    ui::ComboBox Combo_Optsig, Combo_S_info, Combo_Spmute;

    int row;  // image row of record bytes +0..+7 (columns 8..15); +8..+23 are row + 1
    double vq::RadioData::*band_min;  // the limits its band list sets
    double vq::RadioData::*band_max;
};

class frm_option : public Radio_window {
public:
    explicit frm_option(App& app);

    // --- settings block, shown frames -------------------------------------------------
    ui::Frame Frame1, Frame5, Frame6, Frame_band;
    ui::Label Label_Tot, Label_Sql, Label_voice, Label_Vox, Label_Abr;
    ui::ComboBox Combo_tot, Combo_sql, Combo_voice, Combo_vox, Combo_abr;
    ui::CheckBox Check_Autolk;
    ui::Label Label_save, Label_Scan_rev, Label_ptt_id, Label_Ptt_Lt, Label_Stdtmf;
    ui::ComboBox Combo_save, Combo_sc_rev, Combo_ptt_id, Combo_ptt_lt, Combo_dtmfst;
    ui::CheckBox Check_Beep, Check_Lock, Check_bcl;
    ui::CheckBox Check_radio, Check_Alarm_Sound;
    ui::Label Label_Alarm_mode, Label_roger;
    ui::ComboBox Combo_AL_Mode, Combo_roger;
    ui::CheckBox Check_tdr;
    ui::ComboBox Combo_pri;
    ui::Label Label_ste, Label_rp_ste, Label_Rpt_RL, Label_TX_Band;
    ui::ComboBox Combo_ste, Combo_Rp_Ste, Combo_RPT_RL, Combo_Tdr_ab;
    ui::Label Label_ponmsg, Label_wt_led, Label_rx_led, Label_tx_led;
    ui::ComboBox Combo_ponmsg, Combo_wt_led, Combo_rx_led, Combo_tx_led;

    // --- settings block, hidden frames -----------------------------------------------------
    ui::Frame Frame_Mode;
    ui::OptionButton Option_freq, Option_chann;
    ui::Label Label_Cht;
    ui::TextBox Text_chann_total;
    ui::Frame Frame_Chann;
    ui::CheckBox Check_chann_menu, Check_chann_init, Check_chann_syn;
    ui::Label Label_MDF_A, Label_MDF_B;
    ui::ComboBox Combo_MDF_A, Combo_MDF_B;

    // --- VFO records, hidden frames --------------------------------------------------------
    Vfo_panel Vfo_a, Vfo_b;

    // --- buttons ---------------------------------------------------------------------------
    ui::CommandButton Command_def, Command_close, Command_read, Command_Write;
    ui::Timer Timer4;  // the settings-file poll: created without an interval, it never ticks

    // --- the block transfer of 0x0E00..0x0F4F; its Read and Write buttons are never shown ---
    void Command_read_Click();
    void Command_Write_Click();

    // Refills every list in the language in force; they are left without a selection.
    void Fill_option_lists();
    // Shows the settings block and then both VFO records from the image.
    void Show_option_para();

    // The frequency check of a VFO's box (its lost-focus handler), the band change of its band
    // list, and the frequency box's key filter and length check.
    void Text_Freq_LostFocus(Vfo_panel& v);
    void Combo_Band_Click(Vfo_panel& v);
    void Text_Freq_KeyPress(Vfo_panel& v, int& key);
    void Text_Freq_Change(Vfo_panel& v);
    // A tone typed into one of the four tone lists, judged when the list is left.
    void Combo_tone_KeyPress(int& key);
    void Combo_tone_LostFocus(ui::ComboBox& list);

    void Text_chann_total_Change();
    void Text_chann_total_LostFocus();

    // The settings file (its requests polled on Timer4): the load and the save of image rows
    // 0..495, and the two procedures that show the settings-file dialogs (nothing calls them).
    void File_load_option(const std::string& path);
    void File_save_option(const std::string& path);
    void File_open_show();
    void File_save_show();

private:
    void Form_Load() override;
    bool Form_Unload() override;
    void Form_Activate() override;

    void Command_def_Click();
    void Command_close_Click();

    void Label_window();
    void Place_window();
    void Wire_settings();
    void Wire_vfo(Vfo_panel& v);

    // Settings half of the display and of the handlers.
    void Show_settings();
    void Show_list(ui::ComboBox& list, vq::Cell para);
    void Show_check(ui::CheckBox& box, vq::Cell para);
    void Settings_list_Click(ui::ComboBox& list, vq::Cell para);
    void Check_byte_Click(ui::CheckBox& box, vq::Cell para);
    void Check_flag_Click(ui::CheckBox& box, vq::Cell mask);
    void Combo_AL_Mode_Click();
    void Check_Autolk_Click();
    void Option_chann_Click();
    void Option_freq_Click();
    void Block_copy();
    bool Chann_total_invalid();  // shows the message and puts "128" in when the text is invalid

    // VFO half.
    void Show_vfo(Vfo_panel& v);
    void Show_tone(ui::ComboBox& list, int low_offset, const Vfo_panel& v);
    void Combo_Offset_Click(Vfo_panel& v);
    void Combo_tone_Click(Vfo_panel& v, ui::ComboBox& list, int low_offset);
    vq::Cell& Vfo_byte(const Vfo_panel& v, int offset);

    // Built before the window: it only keeps w for the identification's decoding.
    static xfer::Profile Link_profile(frm_option* w);
    void Show_radio_range(const std::vector<vq::Byte>& ident);

    // A list's text edited without a key (Delete): the list shows its stored item again.
    void Undo_list_edit(ui::ComboBox& list, int shown);

    int display_depth_ = 0;      // Show_option_para nests through the band change
    bool count_warned_ = false;  // the channel-count message came in this display
};
