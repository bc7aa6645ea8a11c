// The five-tone signalling editor: a standards page (period, group and repeat tone of the
// 15 standards and the digit frequencies of one of them), an encode page (15 codes of
// three frames, a transpond code and a standard, and four send delays) and a decode page
// (15 codes with a function per frame, a reply code and a standard, the action options of
// the code clicked last, the reset time). Its data live in its controls; a read shows in
// them, a write or a save packs them with the standards' tone tables into Tone5_stage.
// Its texts are in tone5_texts.h, its layout in tone5_layout.*. Nothing a user can reach
// opens it: MDImain::Tone5_editor_open loads it.
#pragma once

#include <array>

#include "editors/tones/signalling_window.h"
#include "editors/tones/tone5_block.h"
#include "platform/ui/control_array.h"

class frm_5tone : public tones::Signalling_window {
public:
    explicit frm_5tone(App& app);

    // The sixteen tone digits.
    static constexpr int kDigits = 16;
    static constexpr const char* kDigitNames = "0123456789ABCDEF";

    ui::Frame Frame_std;
    ui::Label Label_std_name;
    ui::ComboBox Combo_stxh;
    ui::ControlArray<ui::Label> Label_code, Label_freq;  // element i for digit i
    ui::Grid MSF_Chann;
    ui::ComboBox Combo_edit;
    ui::TextBox Text_Edit;

    ui::Frame Frame_encode;
    ui::Grid MSF_Encode;
    ui::TextBox Text_Encode;
    ui::ComboBox Combo_Encode;
    ui::Label Label_enc_ys1, Label_enc_ys2, Label_enc_ys3, Label_enc_ys4;
    ui::ComboBox Combo_Enc_ys1, Combo_Enc_ys2, Combo_enc_ys3, Combo_Enc_ys4;

    ui::Frame Frame_Decode;
    ui::Grid MSF_Decode;
    ui::TextBox Text_Decode;
    ui::ComboBox Combo_Decode;
    ui::Frame Frame_Dec_xx;
    ui::Label Label_F1, Label_F2, Label_F3;
    ui::Label Label_Disp, Label_led, Label_ctrl, Label_Tishi;
    ui::Label Label16, Label17, Label18, Label19, Label20, Label9;
    // Element f for frame f + 1.
    ui::ControlArray<ui::CheckBox> Check_Disp, Check_Led, Check_Kz, Check_Ts;
    ui::ControlArray<ui::CheckBox> Check_zh0, Check_zh1, Check_zh2, Check_zh3, Check_zh4;
    ui::Label Label_Reset_time;
    ui::ComboBox Combo_Dec_Res_Time;
    ui::CheckBox Check_Dec_back, Check_Dec_Bcl;
    ui::Label Label8;
    ui::ComboBox Combo_Dec_Back_Time;

    // Options of decode codes 1..15 (entries 0..14), the code the boxes show, and the flag
    // that keeps the boxes' own clicks from storing while they are being set.
    tones::Opt_table_t Opt_table{};
    vq::Cell Opt_entry = 0;
    vq::Cell Opt_busy = 0;

    void Show_5tone();
    void Pack_5tone();
    void Def_5tone();
    void Std_freq_show();
    void Opt_to_checks(vq::Cell entry);
    void Checks_to_opt(vq::Cell entry);

    std::array<ui::ComboBox*, 4> Delay_lists() {
        return {&Combo_Enc_ys1, &Combo_Enc_ys2, &Combo_enc_ys3, &Combo_Enc_ys4};
    }
    // The nine boxes of frame i: action bits 0..3, then group-call bits 0..4.
    std::array<ui::CheckBox*, 9> Frame_boxes(int i);

private:
    void Form_Load() override;
    void Defaults() override { Def_5tone(); }
    void Pack_block() override { Pack_5tone(); }
    Stage_rows Stage() const override { return d_.Tone5_stage; }
    void Show_block() override { Show_5tone(); }
    void File_load_sig(const std::string& path) override;
    void File_save_sig(const std::string& path) override;
    void Label_window();
    void Caption_dec_frame(int code);

    void TabStrip1_Click();
    void MSF_Chann_Click();
    void MSF_Chann_LeaveCell();
    void Std_editor_show();
    void Std_editor_hide();
    void Check_Dec_back_Click();

    void MSF_Encode_Click();
    void MSF_Encode_LeaveCell();
    void MSF_Encode_DblClick();
    void Text_Encode_Change();
    void Enc_editor_show();
    void MSF_Decode_Click();
    void MSF_Decode_LeaveCell();
    void MSF_Decode_DblClick();
    void Text_Decode_Change();
    void Dec_editor_show();
    // Leaving a code cell: stores a five-digit code; false when the typed text is refused.
    bool Code_cell_leave(ui::Grid& grid, ui::TextBox& editor, bool encode);
    // A code box typed into: the length warning (too_long) past five characters, else the
    // digit warning once per character that is no code digit.
    void Code_box_change(const ui::TextBox& box, const Box& too_long, bool every_position);
    void Open_list(ui::ComboBox& list, ui::Grid& grid, const std::vector<std::string>& items,
                   bool by_digit);
    void Open_code_box(ui::TextBox& box, ui::Grid& grid);

    tones::Tone5_fields Fields() const;
    void Put_fields(const tones::Tone5_fields& f);
};
