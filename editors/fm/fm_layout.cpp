/*
 * Places the FM window's controls in two steps. Lay_out gives them fixed places and their first
 * state, drawing on place_box_row for the three rows of boxes and on kButtons for the buttons.
 * Size_grid then adds the grid's width and height, which Lay_out leaves open because they follow
 * the window's size.
 */
#include "editors/fm/fm_layout.h"

#include <algorithm>
#include <cmath>

namespace fm {

namespace {

// One row of band boxes (or of the fixed FM range): two boxes, "TO" and "MHZ".
constexpr int kBoxWidth = 1095, kBoxHeight = 285;
// Each box or label ends 105 twips before the next begins (5400 + 1095 = 6495, then "TO" at 6600),
// so a wider box means moving everything to its right.
constexpr int kLowerLeft = 5400, kToLeft = 6600, kUpperLeft = 6960, kMhzLeft = 8160;

constexpr int kGridLeft = 480, kGridGap = 120;

struct Button_place {
    ui::CommandButton frm_FM::*button;
    int left;
};
constexpr Button_place kButtons[] = {
    {&frm_FM::Command_read, 480},  {&frm_FM::Command_Write, 1920}, {&frm_FM::Command_Clear, 3360},
    {&frm_FM::Command_save, 4800}, {&frm_FM::Command_open, 6240},  {&frm_FM::Command_close, 7680},
};

void place_box_row(ui::TextBox& lower, ui::Label& to, ui::TextBox& upper, ui::Label& mhz, int top) {
    lower.Move(kLowerLeft, top, kBoxWidth, kBoxHeight);
    to.Move(kToLeft, top, 255, 255);
    upper.Move(kUpperLeft, top, kBoxWidth, kBoxHeight);
    mhz.Move(kMhzLeft, top, 495, 255);
    mhz.Caption("MHZ");
}

int scaled(int twips, double divisor) {
    return static_cast<int>(std::lround(twips / divisor));
}

}  // namespace

void Lay_out(frm_FM& w) {
    w.MSF_Chann.Move(kGridLeft, 120);
    w.Combo_edit.Move(3000, 2040, 975, 300);
    w.Combo_edit.Visible(false);
    w.Text_Edit.Visible(false);
    w.Lb_range.Move(5400, 120, 2775, 255);  // as wide as the band headings: its English text fits
    place_box_row(w.Text_pvfo1_FM, w.Lb_TO_FM, w.Text_pvfo2_FM, w.Label1, 480);
    w.Text_pvfo1_FM.Enabled(false);
    w.Text_pvfo2_FM.Enabled(false);
    w.Label_A.Move(5400, 1440, 2775, 255);
    place_box_row(w.Text_pvfo1_A, w.LB_TO_A, w.Text_pvfo2_A, w.Label2, 1800);
    w.Label_B.Move(5400, 2400, 2655, 255);
    place_box_row(w.Text_pvfo1_B, w.LB_TO_B, w.Text_pvfo2_B, w.Label3, 2760);
    w.Label_tr_count.Move(5160, 3840, 3735, 255);
    w.ProgressBar1.Move(480, 4560, 8055, 375);
    for (const Button_place& b : kButtons) (w.*b.button).Move(b.left, 5040, 855, 495);
    w.Label_chann.Move(1440, 6000, 7575, 375);
}

void Size_grid(frm_FM& w) {
    // From 480 the grid may be at most 4800 wide, which ends it 120 short of the boxes at 5400. A
    // ScaleWidth of 7800 gives 4000; from 9360 on the cap holds.
    w.MSF_Chann.Width(std::min(scaled(w.ScaleWidth(), 1.95), kLowerLeft - kGridLeft - kGridGap));
    w.MSF_Chann.Height(scaled(w.Height(), 1.47));
}

}  // namespace fm
