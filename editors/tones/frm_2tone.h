// The two-tone signalling editor: an encode page (15 tone pairs and the three send
// times) and a decode page (15 codes of four detection slots, the four decode tones of the
// code clicked last and the reset time), each grid edited through one control laid over
// the clicked cell. Its data live in its controls; a read shows in them, a write or a
// save packs them into Tone2_stage. Its texts are in tone2_texts.h, its layout in
// tone2_layout.*. Nothing a user can reach opens it: MDImain::Tone2_editor_open loads it.
#pragma once

#include <array>

#include "editors/tones/signalling_window.h"
#include "editors/tones/tone2_block.h"

class frm_2tone : public tones::Signalling_window {
public:
    explicit frm_2tone(App& app);

    ui::Frame Frame_encode;
    ui::Grid MSF_Encode;
    ui::TextBox Text_Encode;
    ui::Label Label_1st;
    ui::ComboBox Combo_Enc_ys1;
    ui::Label Label_2nd;
    ui::ComboBox Combo_Enc_ys2;
    ui::Label Label_gap;
    ui::ComboBox Combo_enc_ys3;
    ui::Frame Frame_Decode;
    ui::Grid MSF_Decode;
    ui::ComboBox Combo_Decode;
    ui::Frame Frame_Dec_xx;
    ui::Label Label_A_tone;
    ui::TextBox Text_A;
    ui::Label Label_B_Tone;
    ui::TextBox Text_B;
    ui::Label Label_C_Tone;
    ui::TextBox Text_C;
    ui::Label Label_D_Tone;
    ui::TextBox Text_D;
    ui::Label Label_Reset;
    ui::ComboBox Combo_Dec_Res_Time;

    // Decode-tone entries of decode codes 1..15 (0..14) and the reset line of a read (15).
    tones::Dec_freq_table_t Dec_freq_table{};
    // The entry that Text_A..Text_D show and store.
    vq::Cell Dec_freq_index = 0;

    void Show_2tone();
    void Pack_2tone();
    void Def_2tone();
    void Dec_freq_store(vq::Cell entry);
    void Dec_freq_show(vq::Cell entry);

private:
    void Form_Load() override;
    void Defaults() override { Def_2tone(); }
    void Pack_block() override { Pack_2tone(); }
    Stage_rows Stage() const override { return d_.Tone2_stage; }
    void Show_block() override { Show_2tone(); }
    void File_load_sig(const std::string& path) override;
    void File_save_sig(const std::string& path) override;
    void Label_window();

    void MSF_Encode_Click() { Enc_editor_show(); }
    void MSF_Encode_LeaveCell();
    void MSF_Encode_DblClick();
    void MSF_Decode_Click() { Dec_editor_show(); }
    void MSF_Decode_LeaveCell();
    void MSF_Decode_DblClick();
    void Tone_box_LostFocus(ui::TextBox& box);
    void TabStrip1_Click();
    void Enc_editor_show();
    void Dec_editor_show();
    void Caption_dec_frame(int code);

    tones::Tone2_fields Fields() const;
    void Put_fields(const tones::Tone2_fields& f);
    std::array<ui::TextBox*, 4> Tone_boxes() { return {&Text_A, &Text_B, &Text_C, &Text_D}; }
    std::array<ui::ComboBox*, 3> Time_lists() {
        return {&Combo_Enc_ys1, &Combo_Enc_ys2, &Combo_enc_ys3};
    }
};
