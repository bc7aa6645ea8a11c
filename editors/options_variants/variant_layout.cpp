/*
 * Puts the window's controls into their frames and gives them fixed positions and sizes, working
 * down the left column, then through the two VFO panels, the frames below them and the button row.
 * Positions inside a frame count from the frame's own corner. Repeated rows go through a common
 * helper or loop, and the few controls that differ are corrected afterwards, so those corrections
 * have to stay behind the loops. Captions, list items and the size of the window itself are not
 * set here.
 */
#include "editors/options_variants/variant_layout.h"

#include <array>
#include <utility>

#include "editors/options_variants/variant_fields.h"

namespace variant {

namespace {

// A label left of its control on one row of a frame.
void place_row(ui::Label& label, ui::Control& control, int top, int label_width, int left,
               int width) {
    // The label starts 45 lower than its control and always at 120, so a caller has to keep 120 +
    // label_width within left: 120 + 2220 = 2340 stays short of 2400. The helper sets no
    // container; the caller does that.
    label.Move(120, top + 45, label_width, 285);
    control.Move(left, top, width, 315);
}

}  // namespace

void Lay_out(Settings_variant& w) {
    // Left column.
    w.Frame1.Move(120, 120, 3855, 1455);
    ui::Put_in(w.Frame1, {&w.Label_Tot, &w.Combo_tot, &w.Label_Sql, &w.Combo_sql_le, &w.Label_voice,
                          &w.Combo_voice});
    // Rows in the left column end at 3735 (here 2400 + 1335), which leaves 120 to the frame's edge
    // at 3855.
    place_row(w.Label_Tot, w.Combo_tot, 240, 2220, 2400, 1335);
    place_row(w.Label_Sql, w.Combo_sql_le, 620, 2220, 2400, 1335);
    place_row(w.Label_voice, w.Combo_voice, 1000, 2220, 2400, 1335);

    w.Frame_Mode.Move(120, 1680, 3855, 735);
    ui::Put_in(w.Frame_Mode, {&w.Option_freq, &w.Option_chann, &w.Label_Cht, &w.Text_chann_total});
    w.Option_freq.Move(120, 300, 1260, 315);
    w.Option_chann.Move(1380, 300, 1050, 315);
    w.Label_Cht.Move(2460, 345, 600, 255);
    w.Text_chann_total.Move(3060, 300, 675, 315);

    w.Frame_band.Move(120, 2520, 3855, 735);
    ui::Put_in(w.Frame_band, {&w.Option_band_a, &w.Option_band_b, &w.Check_tdr});
    w.Option_band_a.Move(120, 300, 1140, 315);
    w.Option_band_b.Move(1260, 300, 1140, 315);
    w.Check_tdr.Move(2520, 300, 1215, 315);

    w.Frame_Chann.Move(120, 3360, 3855, 1575);
    ui::Put_in(w.Frame_Chann, {&w.Check_chann_menu, &w.Check_chann_init, &w.Check_chann_syn,
                               &w.Label_MDF_A, &w.Combo_MDF_A, &w.Label_MDF_B, &w.Combo_MDF_B});
    w.Check_chann_menu.Move(120, 300, 1200, 315);
    w.Check_chann_init.Move(1320, 300, 1200, 315);
    w.Check_chann_syn.Move(2520, 300, 1215, 315);
    place_row(w.Label_MDF_A, w.Combo_MDF_A, 720, 1680, 1800, 1935);
    place_row(w.Label_MDF_B, w.Combo_MDF_B, 1140, 1680, 1800, 1935);

    w.Frame5.Move(120, 4920, 3855, 2895);
    ui::Put_in(w.Frame5, {&w.Label_Stdtmf, &w.Combo_dtmfst, &w.Label_Vox,    &w.Combo_vox,
                          &w.Check_Lock,   &w.Label_Abr,    &w.Combo_abr,    &w.Check_Autolk,
                          &w.Label_Ring,   &w.Combo_ring,   &w.Check_bcl,    &w.Label_Scan_rev,
                          &w.Combo_sc_rev, &w.Check_Beep,   &w.Label_ptt_id, &w.Combo_ptt_id,
                          &w.Check_comp,   &w.Label_Ptt_Lt, &w.Combo_ptt_lt, &w.Label_save,
                          &w.Combo_save});
    place_row(w.Label_Stdtmf, w.Combo_dtmfst, 240, 1080, 1200, 2535);
    // Row i of this list shares its line with checks[i]. The loop runs to the length of rows, so a
    // row added here needs a check box added below, or the loop would read past the end of checks.
    const std::pair<ui::Label*, ui::ComboBox*> rows[] = {
        {&w.Label_Vox, &w.Combo_vox},       {&w.Label_Abr, &w.Combo_abr},
        {&w.Label_Ring, &w.Combo_ring},     {&w.Label_Scan_rev, &w.Combo_sc_rev},
        {&w.Label_ptt_id, &w.Combo_ptt_id},
    };
    ui::CheckBox* checks[] = {&w.Check_Lock, &w.Check_Autolk, &w.Check_bcl, &w.Check_Beep,
                              &w.Check_comp};
    int top = 610;
    for (std::size_t i = 0; i < std::size(rows); ++i, top += 370) {
        place_row(*rows[i].first, *rows[i].second, top, 1080, 1200, 1095);
        checks[i]->Move(2460, top, 1275, 315);
    }
    // The loop leaves top at 610 + 5 * 370 = 2460, the last line of the frame, which this pair
    // shares with the save list. The narrower box ends at 1935, before the save label at 1995.
    place_row(w.Label_Ptt_Lt, w.Combo_ptt_lt, top, 1080, 1200, 735);
    w.Label_save.Move(1995, top + 45, 780, 285);
    w.Combo_save.Move(2790, top, 945, 315);

    // The VFO panels, A in the middle column and B in the right one.
    const struct {
        // References to members of w, valid for this call only. The controls have to stand in the
        // order of kVfoRows, since labels and controls are paired by position alone; the offset
        // list and the "MHZ" label have no row and are kept apart.
        ui::Frame& frame;
        int left;
        std::array<ui::Control*, 11> controls;
        ui::ComboBox& offset;
        ui::Label& mhz;
    } panels[] = {
        {w.Frame_A,
         4080,
         {&w.Text_Freq_a, &w.Combo_txp_a, &w.Combo_r_ctdcs_a, &w.Combo_t_ctdcs_a, &w.Combo_wn_a,
          &w.Combo_step_a, &w.Combo_scr_a, &w.Combo_sft_d_a, &w.Combo_Optsig_a, &w.Combo_Spmute_a,
          &w.Combo_S_info_a},
         w.Combo_Offset_A,
         w.Label_mhz_a},
        {w.Frame_B,
         7200,
         {&w.Text_Freq_b, &w.Combo_txp_b, &w.Combo_r_ctdcs_b, &w.Combo_t_ctdcs_b, &w.Combo_wn_b,
          &w.Combo_step_b, &w.Combo_scr_b, &w.Combo_sft_d_b, &w.Combo_OptSig_b, &w.Combo_Spmute_b,
          &w.Combo_S_info_b},
         w.Combo_offset_b,
         w.Label_mhz_b},
    };
    // v picks the panel here and the label of the same VFO in kVfoRows: 0 is A, 1 is B.
    for (int v = 0; v < 2; ++v) {
        const auto& p = panels[v];
        p.frame.Move(p.left, 120, 3015, 4815);
        for (std::size_t r = 0; r < std::size(kVfoRows); ++r) {
            ui::Label& l = w.*kVfoRows[r].label[v];
            ui::Control& c = *p.controls[r];
            l.Container(p.frame);
            c.Container(p.frame);
            // Rows are 400 apart, from 300 for the first to 4300 for the eleventh, which ends at
            // 4615 in a frame 4815 high. One more row would not fit.
            place_row(l, c, 300 + 400 * static_cast<int>(r), 1380, 1515, 1380);
        }
        // Row 0 is the frequency box. Narrowed from 1380 to 1020 it ends at 2535, just before the
        // "MHZ" label at 2550; done before the loop, this would be overwritten.
        p.controls[0]->Width(1020);
        p.mhz.Container(p.frame);
        p.mhz.Move(2550, 345, 435, 285);
        // The short "SFT_D" leaves room for the shift direction and the offset beside it.
        p.controls[7]->Move(900, 300 + 400 * 7, 735, 315);
        p.offset.Container(p.frame);
        p.offset.Move(1680, 300 + 400 * 7, 1215, 315);
    }

    w.Frame7.Move(4080, 4920, 3015, 2895);
    const std::pair<ui::Label*, ui::Control*> rows7[] = {
        {&w.Label_TX_Band, &w.Combo_Tdr_ab},    {&w.Label_PF1, &w.Combo_pf1},
        {&w.Label_PF2, &w.Combo_pf2},           {&w.Label_wt_led, &w.Combo_wt_led},
        {&w.Label_rx_led, &w.Combo_rx_led},     {&w.Label_tx_led, &w.Combo_tx_led},
        {&w.Label_MODE_PASS, &w.Text_menu_pwd},
    };
    // The first caption takes two lines in English, the last one a row of its own width.
    top = 300;
    for (auto [l, c] : rows7) {
        ui::Put_in(w.Frame7, {l, c});
        place_row(*l, *c, top, 1560, 1680, 1215);
        // The test for 300 stands for "first row" and works because top only grows. The rows fall
        // at 300, 760, 1085 and so on to 2385; a changed start value has to be changed here too.
        top += top == 300 ? 460 : 325;
    }
    // Reads the position the loop gave, 345, and moves the label up to 240. At 480 high it ends at
    // 720, clear of the second row at 760.
    w.Label_TX_Band.Move(120, w.Label_TX_Band.Top() - 105, 1560, 480);
    // The wider label ends at 2220, exactly where the password box is moved to; the box keeps the
    // row the loop chose.
    w.Label_MODE_PASS.Width(2100);
    w.Text_menu_pwd.Move(2220, w.Text_menu_pwd.Top(), 735, 315);

    w.Frame8.Move(7200, 4920, 3015, 1815);
    top = 240;
    for (ui::CheckBox* c :
         {&w.Check_ANI, &w.Check_Alarm_Sound, &w.Check_radio, &w.Check_alarm_09old}) {
        ui::Put_in(w.Frame8, {c});
        c->Move(120, top, 2835, 315);
        top += 370;
    }

    // Ends at 6720 + 1095 = 7815, level with Frame5 and Frame7, so the progress bar at 7920 clears
    // all three.
    w.Frame9.Move(7200, 6720, 3015, 1095);
    ui::Put_in(w.Frame9,
               {&w.Label_rf, &w.Text_pvfo_d0, &w.Label_rt, &w.Text_pvfo_d1, &w.Label_mhz_rx,
                &w.Label_tf, &w.Text_pvfo_t0, &w.Label_tt, &w.Text_pvfo_t1, &w.Label_mhz_tx});
    const std::array<std::array<ui::Control*, 5>, 2> range_rows{{
        {&w.Label_rf, &w.Text_pvfo_d0, &w.Label_rt, &w.Text_pvfo_d1, &w.Label_mhz_rx},
        {&w.Label_tf, &w.Text_pvfo_t0, &w.Label_tt, &w.Text_pvfo_t1, &w.Label_mhz_tx},
    }};
    top = 240;
    for (const auto& r : range_rows) {
        // The five places of a row are fixed by index: caption, lower limit, "to", upper limit,
        // unit. Both rows use the same columns, so the boxes line up.
        r[0]->Move(120, top + 45, 780, 285);
        r[1]->Move(900, top, 615, 315);
        r[2]->Move(1560, top + 45, 300, 285);
        r[3]->Move(1860, top, 615, 315);
        r[4]->Move(2520, top + 45, 435, 285);
        top += 420;
    }

    // The progress bar and the count label are inherited, not declared by the window class, but
    // are placed here with the rest. The count label ends at 10215, the right edge of the right
    // column.
    w.ProgressBar1.Move(120, 7920, 7575, 495);
    w.Label_tr_count.Move(7800, 8040, 2415, 255);
    // Each button has its own left edge, as the gaps are not all equal; only the top and the size
    // are common.
    const std::pair<ui::CommandButton*, int> buttons[] = {
        {&w.Command_read, 720},  {&w.Command_Write, 2280}, {&w.Command_def, 3840},
        {&w.Command_save, 5400}, {&w.Command_open, 7080},  {&w.Command_close, 8520},
    };
    for (auto [b, left] : buttons) b->Move(left, 8520, 855, 495);
}

}  // namespace variant
