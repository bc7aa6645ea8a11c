/*
 * Places the five-tone window's controls on three pages, in two steps. Lay_out works page by page
 * with fixed design places, and fills the options frame of the decode page last. Size_pages then
 * needs the pages at their real size: it places each page, derives the grid's width from it and
 * moves the encode labels and lists clear of the widened grid. Several loops pair controls with
 * places by index, so the order of those arrays must match the order the window returns its lists
 * and boxes in.
 */
#include "editors/tones/tone5_layout.h"

#include <array>
#include <initializer_list>
#include <string>

#include "editors/tones/signalling_layout.h"

namespace tones::tone5 {

namespace {

const ui::Font kLarge{"SimSun", 12};

// The period and tone columns, the digit labels and their frequencies.
void Lay_out_standards(frm_5tone& w) {
    ui::Put_in(w.Frame_std,
               {&w.Label_std_name, &w.Combo_stxh, &w.MSF_Chann, &w.Combo_edit, &w.Text_Edit});
    w.Label_std_name.Move(120, 360, 1455, 255);
    w.Label_std_name.Alignment(ui::Align::Right);
    w.Combo_stxh.Move(1680, 360, 1095, 300);
    for (int i = 0; i < frm_5tone::kDigits; ++i) {
        // Eight digits to a column, 600 apart: i = 9 gives top 840 + 600 * 1 = 1440 and a shift of
        // 1800. The second column's frequencies end at 600 + 1800 + 1095 = 3495, before the grid
        // at 3840.
        const int top = 840 + 600 * (i % 8), second = i >= 8 ? 1800 : 0;
        ui::Label& code = w.Label_code[i];
        code.Container(w.Frame_std);
        code.Move(240 + second, top, i == 14 ? 615 : 255, i == 14 ? 375 : 255);
        code.Caption(std::string(1, frm_5tone::kDigitNames[i]));
        code.SetFont(kLarge);
        ui::Label& freq = w.Label_freq[i];
        freq.Container(w.Frame_std);
        freq.Move(600 + second, top, 1095, 375);
        freq.BorderStyle(true);
        freq.SetFont(kLarge);
        freq.Caption("200.0");
    }
    Set_grid(w.MSF_Chann, 3840, 720, 4000, 4695, 4);
    w.MSF_Chann.SetFont(kLarge);
    // Rows as high as the larger font needs; the 16 rows still fit the grid's height.
    for (int r = 0; r <= kCodes; ++r) w.MSF_Chann.RowHeight(r, 285);
    w.Combo_edit.Visible(false);
    w.Text_Edit.Move(6360, 1680, 855, 375);
    w.Text_Edit.Visible(false);
}

void Lay_out_encode(frm_5tone& w) {
    // The encode and decode pages start hidden; Lay_out_standards does not hide its own page.
    w.Frame_encode.Visible(false);
    ui::Put_in(w.Frame_encode, {&w.MSF_Encode, &w.Text_Encode, &w.Combo_Encode});
    Set_grid(w.MSF_Encode, 120, 360, 6000, 3975, 6);
    w.Text_Encode.Visible(false);
    w.Combo_Encode.Visible(false);
    const std::array<ui::Label*, 4> delay_labels{&w.Label_enc_ys1, &w.Label_enc_ys2,
                                                 &w.Label_enc_ys3, &w.Label_enc_ys4};
    for (int i = 0; i < 4; ++i) {
        const int top = 480 + 600 * i;
        delay_labels[i]->Container(w.Frame_encode);
        // The label ends at 6600 + 3375 = 9975, just before its list at 10080, and the right
        // alignment keeps short texts next to the list. Size_pages moves both later.
        delay_labels[i]->Move(6600, top, 3375, 255);
        delay_labels[i]->Alignment(ui::Align::Right);
        // Label i and list i form one line, so Delay_lists has to return the lists in the order of
        // delay_labels.
        w.Delay_lists()[i]->Container(w.Frame_encode);
        w.Delay_lists()[i]->Move(10080, top, 855, 300);
    }
}

void Lay_out_decode(frm_5tone& w) {
    w.Frame_Decode.Visible(false);
    ui::Put_in(w.Frame_Decode, {&w.MSF_Decode, &w.Text_Decode, &w.Combo_Decode, &w.Frame_Dec_xx,
                                &w.Label_Reset_time, &w.Combo_Dec_Res_Time, &w.Check_Dec_back,
                                &w.Check_Dec_Bcl, &w.Label8, &w.Combo_Dec_Back_Time});
    Set_grid(w.MSF_Decode, 120, 240, 11000, 4000, 9);
    w.Text_Decode.Visible(false);
    w.Combo_Decode.Visible(false);
    // Stands below the grid, which ends at 240 + 4000 = 4240.
    w.Frame_Dec_xx.Move(120, 4560, 6495, 1455);
    w.Label_Reset_time.Move(7080, 4680, 1335, 255);
    w.Combo_Dec_Res_Time.Move(8400, 4680, 1215, 300);
    // The reply controls stay hidden; a read still sets them and a pack reads them.
    w.Check_Dec_back.Move(7080, 5040, 2175, 255);
    // The captions of the reply controls are set here because kCaptions has no entries for them.
    w.Check_Dec_back.Caption("所有帧成功解码后回复");
    w.Check_Dec_Bcl.Move(7080, 5400, 1575, 255);
    w.Check_Dec_Bcl.Caption("信道空闲时回复");
    w.Label8.Move(7080, 5760, 1815, 255);
    w.Label8.Caption("回复延迟时间（MS）");
    w.Combo_Dec_Back_Time.Move(8760, 5640, 855, 300);
    // The list's type is written out because the controls differ in class, and a bare list of
    // their pointers has no common type to deduce.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&w.Check_Dec_back, &w.Check_Dec_Bcl,
                                                              &w.Label8, &w.Combo_Dec_Back_Time})
        c->Visible(false);
    // Check_Dec_back is left out and keeps its enabled state.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&w.Check_Dec_Bcl, &w.Label8, &w.Combo_Dec_Back_Time})
        c->Enabled(false);
}

// The options of one decode code: a row of boxes per frame under the column labels, the
// group-call positions at the right.
void Lay_out_options(frm_5tone& w) {
    ui::Put_in(w.Frame_Dec_xx, {&w.Label_F1, &w.Label_F2, &w.Label_F3, &w.Label_Disp, &w.Label_led,
                                &w.Label_ctrl, &w.Label_Tishi, &w.Label16, &w.Label17, &w.Label18,
                                &w.Label19, &w.Label20, &w.Label9});
    const std::array<ui::Label*, 3> frame_labels{&w.Label_F1, &w.Label_F2, &w.Label_F3};
    // Rows at 600, 840 and 1080, the same tops as the check boxes below, so each label heads its
    // frame's row.
    for (int f = 0; f < 3; ++f) frame_labels[f]->Move(240, 600 + 240 * f, 855, 255);
    struct Column_label {
        ui::Label* label;
        int left, width;
    };
    // Naming Column_label in the first entry fixes the list's type; the others can then be plain
    // braces.
    for (const Column_label& c : {Column_label{&w.Label_Disp, 1080, 735},
                                  {&w.Label_led, 2040, 615},
                                  {&w.Label_ctrl, 2760, 735},
                                  {&w.Label_Tishi, 3600, 735}}) {
        c.label->Move(c.left, 360, c.width, 255);
        c.label->Alignment(ui::Align::Center);
    }
    for (ui::Label* l : frame_labels) l->Alignment(ui::Align::Center);
    const std::array<ui::Label*, 5> position_labels{&w.Label16, &w.Label17, &w.Label18, &w.Label19,
                                                    &w.Label20};
    for (int p = 0; p < 5; ++p) {
        // Gives 5160, 5400, 5640, 5880 and 6120, the last five values of kLefts; change both
        // together or the numbers no longer stand over their boxes.
        position_labels[p]->Move(5160 + 240 * p, 240, 255, 255);
        position_labels[p]->Caption(std::to_string(p + 1));
    }
    w.Label9.Move(4920, 480, 255, 735);
    w.Label9.Caption("组呼位");
    w.Label9.Visible(false);
    // The first four stand under the column labels: box 0 has its middle at 1320 + 127.5 = 1447.5,
    // as has Label_Disp at 1080 + 367.5.
    constexpr std::array<int, 9> kLefts{1320, 2160, 3000, 3840, 5160, 5400, 5640, 5880, 6120};
    for (int f = 0; f < 3; ++f) {
        // Frame_boxes must return the four action boxes first and then the five group-call boxes,
        // since k picks both place and size.
        const std::array<ui::CheckBox*, 9> boxes = w.Frame_boxes(f);
        for (std::size_t k = 0; k < boxes.size(); ++k) {
            const int width = k == 3 && f == 0 ? 375 : 255;
            const int height = k == 2 ? 300 : k >= 4 ? 180 : 255;
            boxes[k]->Container(w.Frame_Dec_xx);
            boxes[k]->Move(kLefts[k], 600 + 240 * f, width, height);
        }
    }
}

}  // namespace

void Lay_out(frm_5tone& w) {
    Lay_out_standards(w);
    Lay_out_encode(w);
    Lay_out_decode(w);
    Lay_out_options(w);
}

void Size_pages(frm_5tone& w) {
    Place_page(w.TabStrip1, w.Frame_std);
    // Needs the page placed first, as its width sets the grid's: 12000 / 1.8 gives 6666, the
    // fraction dropped.
    w.MSF_Chann.Width(static_cast<int>(w.Frame_std.Width() / 1.8));
    Place_page(w.TabStrip1, w.Frame_encode);
    w.MSF_Encode.Width(static_cast<int>(w.Frame_encode.Width() / 1.6));
    // Comes after the new grid width, since the labels and lists are placed by the grid's right
    // edge.
    Keep_right_of(w.MSF_Encode, w.Frame_encode,
                  {&w.Label_enc_ys1, &w.Label_enc_ys2, &w.Label_enc_ys3, &w.Label_enc_ys4,
                   &w.Combo_Enc_ys1, &w.Combo_Enc_ys2, &w.Combo_enc_ys3, &w.Combo_Enc_ys4});
    Place_page(w.TabStrip1, w.Frame_Decode);
    w.MSF_Decode.Width(static_cast<int>(w.Frame_Decode.Width() / 1.02));
    // Only the width follows the page; a taller grid would run into Frame_Dec_xx at 4560.
    w.MSF_Decode.Height(4000);
}

}  // namespace tones::tone5
