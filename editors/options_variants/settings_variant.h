// The settings editor variants: the radio's settings block (0x0E20..0x0E5F) and the two VFO
// records (0x0F08, 0x0F28) edited through a field set of their own. The controls hold the
// values; the staging table Stage_image (never the radio image) takes what a read brings and
// what a write or a save sends, and the window has its own block transfer and settings copy
// file. frm_Adj_Mod and frm_Adj_Tune are this one window under two names: each has its own
// controls, link and timers, and both share Stage_image and the file requests. Its field map
// and lists stand in variant_fields.h, its design in variant_layout.h.
// Nothing in the program opens either window: a test or a tool loads one with app.Load<W>().
#pragma once

#include <string>

#include "link/radio_window.h"
#include "platform/ui/controls.h"
#include "shell/app.h"

class Settings_variant : public Radio_window {
public:
    // --- left column ---------------------------------------------------------------------
    ui::Frame Frame1;
    ui::Label Label_Tot, Label_Sql, Label_voice;
    ui::ComboBox Combo_tot, Combo_sql_le, Combo_voice;
    ui::Frame Frame_Mode;
    ui::OptionButton Option_freq, Option_chann;
    ui::Label Label_Cht;
    ui::TextBox Text_chann_total;
    ui::Frame Frame_band;
    ui::OptionButton Option_band_a, Option_band_b;
    ui::CheckBox Check_tdr;
    ui::Frame Frame_Chann;
    ui::CheckBox Check_chann_menu, Check_chann_init, Check_chann_syn;
    ui::Label Label_MDF_A, Label_MDF_B;
    ui::ComboBox Combo_MDF_A, Combo_MDF_B;
    ui::Frame Frame5;
    ui::Label Label_Stdtmf;
    ui::ComboBox Combo_dtmfst;
    ui::Label Label_Vox;
    ui::ComboBox Combo_vox;
    ui::CheckBox Check_Lock;
    ui::Label Label_Abr;
    ui::ComboBox Combo_abr;
    ui::CheckBox Check_Autolk;
    ui::Label Label_Ring;
    ui::ComboBox Combo_ring;
    ui::CheckBox Check_bcl;
    ui::Label Label_Scan_rev;
    ui::ComboBox Combo_sc_rev;
    ui::CheckBox Check_Beep;
    ui::Label Label_ptt_id;
    ui::ComboBox Combo_ptt_id;
    ui::CheckBox Check_comp;
    ui::Label Label_Ptt_Lt;
    ui::ComboBox Combo_ptt_lt;
    ui::Label Label_save;
    ui::ComboBox Combo_save;

    // --- VFO A (middle column) and VFO B (right column) -------------------------------------
    ui::Frame Frame_A;
    ui::Label Label_Freq_a, Label_mhz_a;
    ui::TextBox Text_Freq_a;
    ui::Label Label_Txp_a, Label_r_ctdcs_a, Label_t_ctdcs_a, Label_wn_a, Label_step_a, Label_scr_a,
        Label_sft_d_a, Label_Optsig_a, Label_Spmute_a, Label_S_info_a;
    ui::ComboBox Combo_txp_a, Combo_r_ctdcs_a, Combo_t_ctdcs_a, Combo_wn_a, Combo_step_a,
        Combo_scr_a, Combo_sft_d_a, Combo_Offset_A, Combo_Optsig_a, Combo_Spmute_a, Combo_S_info_a;
    ui::Frame Frame_B;
    ui::Label Label_Freq_b, Label_mhz_b;
    ui::TextBox Text_Freq_b;
    ui::Label Label_txp_b, Label_r_ctdcs_b, Label_t_ctdcs_b, Label_wn_b, Label_step_b, Label_scr_b,
        Label_sft_d_b, Label_OptSig_b, Label_Spmute_b, Label_S_info_b;
    ui::ComboBox Combo_txp_b, Combo_r_ctdcs_b, Combo_t_ctdcs_b, Combo_wn_b, Combo_step_b,
        Combo_scr_b, Combo_sft_d_b, Combo_offset_b, Combo_OptSig_b, Combo_Spmute_b, Combo_S_info_b;

    // --- below the VFO panels -------------------------------------------------------------
    ui::Frame Frame7;
    ui::Label Label_TX_Band, Label_PF1, Label_PF2, Label_wt_led, Label_rx_led, Label_tx_led;
    ui::ComboBox Combo_Tdr_ab, Combo_pf1, Combo_pf2, Combo_wt_led, Combo_rx_led, Combo_tx_led;
    ui::Label Label_MODE_PASS;
    ui::TextBox Text_menu_pwd;
    ui::Frame Frame8;
    ui::CheckBox Check_ANI, Check_Alarm_Sound, Check_radio, Check_alarm_09old;
    ui::Frame Frame9;
    ui::Label Label_rf, Label_rt, Label_mhz_rx, Label_tf, Label_tt, Label_mhz_tx;
    ui::TextBox Text_pvfo_d0, Text_pvfo_d1, Text_pvfo_t0, Text_pvfo_t1;

    // --- buttons -----------------------------------------------------------------------------
    ui::CommandButton Command_read, Command_Write, Command_def, Command_save, Command_open,
        Command_close;
    ui::Timer Timer4;  // the settings-file poll, every 500 ms while the window is open

    // -1 after a key in one of the four tone lists, 0 after their next Change.
    vq::Cell Tone_key_flag = 0;

    // The display and the collection: the received blocks into the staging table and shown;
    // the staging table shown (settings rows 0..3, VFO rows 10..13); the controls into the
    // staging table (rows 0..32 rebuilt: settings rows 0..3, VFO rows 6..9).
    void Rx_frames_to_image();
    void Show_option_para();
    void Collect_option_para();
    // Every list refilled in the language in force, every control at the window's default.
    void Fill_option_lists();

    // The settings copy file (its requests polled on Timer4): the load and the save.
    void File_load_option(const std::string& path);
    void File_save_option(const std::string& path);

    // Buttons.
    void Command_read_Click();
    void Command_Write_Click();
    void Command_def_Click();
    void Command_save_Click();
    void Command_open_Click();
    void Command_close_Click();

    // Entry checks of the text boxes.
    void Text_chann_total_Change();
    void Text_chann_total_LostFocus();
    void Text_Freq_LostFocus(ui::TextBox& box);
    void Text_menu_pwd_LostFocus();
    void Text_pvfo_d0_LostFocus();
    void Text_pvfo_d1_LostFocus();
    void Text_pvfo_t0_LostFocus();
    void Text_pvfo_t1_LostFocus();

protected:
    Settings_variant(App& app, const std::string& name);

private:
    void Form_Load() override;
    void Form_Activate() override;
    // Every close is Close's: refused while a transfer runs (its retry wait included),
    // else the link stopped and the settings-file dialogs closed.
    bool Form_Unload() override;

    void Label_window();
    void Place_window();
    void Wire();
    void Fill_vfo(int vfo);
    // One VFO panel from the record whose bytes +0..+7 are columns 8..15 of a staging row.
    void Show_vfo(int vfo, int row);
    void Show_tone(ui::ComboBox& list, vq::Cell low, vq::Cell high);
    void Collect_vfo(int vfo, int row);

    // Interlocks and list corrections.
    void Check_tdr_Click();
    void Check_chann_syn_Click();
    void Check_comp_Click();
    void Combo_scr_Click(ui::ComboBox& list);
    void Combo_list_Change(ui::ComboBox& list);
    void Combo_tone_Change(ui::ComboBox& list);

    bool Chann_total_refused();  // shows the message and puts "128" in when refused
    void Reset_rx_range();
};

class frm_Adj_Mod final : public Settings_variant {
public:
    explicit frm_Adj_Mod(App& app) : Settings_variant(app, "frm_Adj_Mod") {}
};

class frm_Adj_Tune final : public Settings_variant {
public:
    explicit frm_Adj_Tune(App& app) : Settings_variant(app, "frm_Adj_Tune") {}
};
