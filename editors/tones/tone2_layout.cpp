/*
 * Places the two-tone window's controls in two steps: Lay_out gives them containers and fixed
 * places, then Size_pages replaces the grid widths with shares of the page widths, so it has to
 * run second.
 */
#include "editors/tones/tone2_layout.h"

#include "editors/tones/signalling_layout.h"

namespace tones::tone2 {

void Lay_out(frm_2tone& w) {
    w.Frame_encode.Visible(false);
    ui::Put_in(w.Frame_encode, {&w.MSF_Encode, &w.Text_Encode, &w.Label_1st, &w.Combo_Enc_ys1,
                                &w.Label_2nd, &w.Combo_Enc_ys2, &w.Label_gap, &w.Combo_enc_ys3});
    Set_grid(w.MSF_Encode, 120, 240, 3000, 3975, 3);
    w.Text_Encode.Visible(false);
    w.Label_1st.Move(5280, 360, 2775, 255);
    w.Combo_Enc_ys1.Move(7920, 360, 1095, 300);
    w.Label_2nd.Move(5280, 960, 2775, 255);
    w.Combo_Enc_ys2.Move(7920, 960, 1095, 300);
    w.Label_gap.Move(5280, 1560, 2655, 375);
    w.Combo_enc_ys3.Move(7920, 1560, 1095, 300);

    w.Frame_Decode.Visible(false);
    ui::Put_in(w.Frame_Decode, {&w.MSF_Decode, &w.Combo_Decode, &w.Frame_Dec_xx, &w.Label_Reset,
                                &w.Combo_Dec_Res_Time});
    // Thirteen columns: the code, then three for each of the four decode slots.
    Set_grid(w.MSF_Decode, 120, 240, 9000, 4000, 13);
    w.Combo_Decode.Visible(false);
    w.Frame_Dec_xx.Move(120, 4560, 6495, 1455);
    struct Tone_box {
        ui::Label* label;
        ui::TextBox* text;
        int left, top;
    };
    // Places count from the corner of Frame_Dec_xx. Label C ends at 3600 + 1215 = 4815, its box
    // starts at 4920 and ends at 6135, inside the frame's 6495.
    for (const Tone_box& b : {Tone_box{&w.Label_A_tone, &w.Text_A, 360, 360},
                              Tone_box{&w.Label_B_Tone, &w.Text_B, 360, 840},
                              Tone_box{&w.Label_C_Tone, &w.Text_C, 3600, 360},
                              Tone_box{&w.Label_D_Tone, &w.Text_D, 3600, 840}}) {
        b.label->Container(w.Frame_Dec_xx);
        b.label->Move(b.left, b.top, 1215, 255);
        b.text->Container(w.Frame_Dec_xx);
        b.text->Move(b.left + 1320, b.top, 1215, 270);
    }
    w.Label_Reset.Move(6840, 4680, 1455, 255);
    w.Combo_Dec_Res_Time.Move(8400, 4680, 1215, 300);
}

void Size_pages(frm_2tone& w) {
    Place_page(w.TabStrip1, w.Frame_encode);
    // Taken from the page's width, so Place_page comes first. The cast drops the fraction: 12000 /
    // 2.6 gives 4615.
    w.MSF_Encode.Width(static_cast<int>(w.Frame_encode.Width() / 2.6));
    // Has to follow the new grid width, which decides where these controls can stand.
    Keep_right_of(w.MSF_Encode, w.Frame_encode,
                  {&w.Label_1st, &w.Combo_Enc_ys1, &w.Label_2nd, &w.Combo_Enc_ys2, &w.Label_gap,
                   &w.Combo_enc_ys3});
    Place_page(w.TabStrip1, w.Frame_Decode);
    w.MSF_Decode.Width(static_cast<int>(w.Frame_Decode.Width() / 1.02));
    // From top 240 the grid ends at 4240, clear of Frame_Dec_xx at 4560.
    w.MSF_Decode.Height(4000);
}

}  // namespace tones::tone2
