/*
 * Gives the window's controls their frames, their places and their first visibility; it reads no
 * radio data. One overload of Lay_out arranges the window and places both VFO frames, the other
 * fills one VFO frame and hides it. Neither calls the other, so the full design takes the first
 * once and the second for each panel. Positions inside a frame count from that frame's own corner,
 * so a frame can be moved without touching its rows.
 */
#include "editors/options/option_layout.h"

#include <initializer_list>
#include <utility>

namespace options {

namespace {

// A label left of its list on one row of a frame; a tall label has room below for a
// caption that wraps.
void place_row(ui::Label& label, ui::ComboBox& list, int top, int label_width, int list_left,
               int list_width, int label_height = 300) {
    // At the default height the label spans top + 45 to top + 345, so rows need a pitch of at
    // least 315, the list's height, to keep both labels and lists from overlapping.
    label.Move(120, top + 45, label_width, label_height);
    list.Move(list_left, top, list_width, 315);
}

}  // namespace

// Uses only the panel's own members, so the same code lays out VFO A and VFO B. The frame's own
// place is set by the window's overload.
void Lay_out(Vfo_panel& v) {
    v.Frame.Visible(false);
    ui::Put_in(v.Frame,
               {&v.Label_Freq,        &v.Label_Freq_unit, &v.Text_Freq,     &v.Label_Band,
                &v.Combo_Band,        &v.Label_Range,     &v.Text_Range,    &v.Label_Txp,
                &v.Label_r_ctdcs,     &v.Label_t_ctdcs,   &v.Label_wn,      &v.Label_sft_d,
                &v.Label_step,        &v.Combo_txp,       &v.Combo_r_ctdcs, &v.Combo_t_ctdcs,
                &v.Combo_wn,          &v.Combo_sft_d,     &v.Combo_step,    &v.Label_Offset,
                &v.Label_Offset_unit, &v.Combo_Offset,    &v.Label_Optsig,  &v.Label_S_info,
                &v.Label_Spmute,      &v.Combo_Optsig,    &v.Combo_S_info,  &v.Combo_Spmute});
    // One row per field, label left of its control.
    struct Row {
        ui::Label* label;
        // The base type lets text boxes and lists share one table; a row only needs Move.
        ui::Control* control;
    };
    // The order here is the order on the panel. The place of Label_Offset_unit below counts on the
    // offset having index 9, so a row added before it must change that number too.
    const Row rows[] = {{&v.Label_Freq, &v.Text_Freq},        {&v.Label_Band, &v.Combo_Band},
                        {&v.Label_Range, &v.Text_Range},      {&v.Label_Txp, &v.Combo_txp},
                        {&v.Label_r_ctdcs, &v.Combo_r_ctdcs}, {&v.Label_t_ctdcs, &v.Combo_t_ctdcs},
                        {&v.Label_wn, &v.Combo_wn},           {&v.Label_sft_d, &v.Combo_sft_d},
                        {&v.Label_step, &v.Combo_step},       {&v.Label_Offset, &v.Combo_Offset},
                        {&v.Label_S_info, &v.Combo_S_info},   {&v.Label_Optsig, &v.Combo_Optsig},
                        {&v.Label_Spmute, &v.Combo_Spmute}};
    int top = 240;
    for (const Row& r : rows) {
        r.label->Move(120, top + 45, 1200, 300);
        r.control->Move(1320, top, 1200, 315);
        // Controls are 315 high, so a step of 320 leaves 5 between them. The thirteenth row ends
        // at 240 + 12 * 320 + 315 = 4395, inside the frame's 4455; one more would end at 4715 and
        // be cut off.
        top += 320;
    }
    // The units have no rows of their own: they start 20 to the right of the controls' edge at
    // 1320 + 1200 = 2520, level with the caption of their row.
    v.Label_Freq_unit.Move(2540, 240 + 45, 420, 300);
    v.Label_Offset_unit.Move(2540, 240 + 9 * 320 + 45, 420, 300);
    // Display only: frm_option.h declares no handler for text typed here.
    v.Text_Range.Enabled(false);
    // Hidden one by one, so showing the frame alone would not bring them up. They fill the last
    // two rows and leave no hole above. The element type is written out because a braced mix of
    // list and label pointers gives no single type to deduce.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&v.Combo_Optsig, &v.Label_Optsig,
                                                              &v.Combo_Spmute, &v.Label_Spmute})
        c->Visible(false);
}

// The shown frames form two columns, 120 to 3975 and 4200 to 7455 across. Both columns end at
// 4815, and the two shown buttons stand below them at 5040.
void Lay_out(frm_option& w) {
    w.Frame1.Move(120, 120, 3855, 2175);
    w.Frame5.Move(120, 2400, 3855, 2415);
    w.Frame6.Move(4200, 120, 3255, 2295);
    w.Frame_band.Move(4200, 2640, 3255, 2175);
    w.Command_def.Move(4560, 5040, 855, 495);
    w.Command_close.Move(6240, 5040, 855, 495);
    w.Command_read.Move(4320, 8520, 855, 495);
    w.Command_Write.Move(5760, 8520, 855, 495);
    // These two come from the base class. They are only moved here; their visibility is left as it
    // is.
    w.ProgressBar1.Move(120, 7920, 7575, 495);
    w.Label_tr_count.Move(7800, 8040, 2415, 255);
    w.Frame_Mode.Move(10800, 5640, 3855, 855);
    w.Frame_Chann.Move(10920, 6720, 3855, 1575);
    // Only the place is set for the VFO frames; hiding them is left to the panel's own overload.
    w.Vfo_a.Frame.Move(10320, 7920, 3015, 4455);
    w.Vfo_b.Frame.Move(11040, 720, 3015, 4455);
    w.Command_read.Visible(false);
    w.Command_Write.Visible(false);
    w.Frame_Mode.Visible(false);
    w.Frame_Chann.Visible(false);

    // Frame1: time-out, squelch, voice, VOX and VOX enable; the backlight time hidden.
    ui::Put_in(w.Frame1, {&w.Label_Tot, &w.Combo_tot, &w.Label_Sql, &w.Combo_sql, &w.Label_voice,
                          &w.Combo_voice, &w.Label_Vox, &w.Combo_vox, &w.Check_Autolk, &w.Label_Abr,
                          &w.Combo_abr});
    // The lists end at 2400 + 1335 = 3735, which leaves the same margin of 120 on the right of the
    // frame as on the left.
    place_row(w.Label_Tot, w.Combo_tot, 240, 2160, 2400, 1335);
    place_row(w.Label_Sql, w.Combo_sql, 620, 2160, 2400, 1335);
    place_row(w.Label_voice, w.Combo_voice, 1000, 2160, 2400, 1335);
    place_row(w.Label_Vox, w.Combo_vox, 1380, 2160, 2400, 1335);
    w.Check_Autolk.Move(120, 1760, 3000, 315);
    // Shares its row with Check_Autolk, which reaches to 3120 and so runs under this list at 2400.
    // Only one of them can be shown unless the other moves.
    place_row(w.Label_Abr, w.Combo_abr, 1760, 1000, 2400, 1335);
    w.Label_Abr.Visible(false);
    w.Combo_abr.Visible(false);

    // Frame5: battery save, scan with the beep beside it, PTT-ID, its delay and the side tone.
    ui::Put_in(w.Frame5,
               {&w.Label_save, &w.Combo_save, &w.Label_Scan_rev, &w.Combo_sc_rev, &w.Check_Beep,
                &w.Label_ptt_id, &w.Combo_ptt_id, &w.Label_Ptt_Lt, &w.Combo_ptt_lt, &w.Label_Stdtmf,
                &w.Combo_dtmfst, &w.Check_Lock, &w.Check_bcl});
    place_row(w.Label_save, w.Combo_save, 240, 1320, 1560, 1215);
    place_row(w.Label_Scan_rev, w.Combo_sc_rev, 600, 1320, 1560, 1215);
    w.Check_Beep.Move(2880, 600, 900, 315);
    place_row(w.Label_ptt_id, w.Combo_ptt_id, 960, 1320, 1560, 1215);
    place_row(w.Label_Ptt_Lt, w.Combo_ptt_lt, 1320, 1320, 1560, 1215);
    // The caption goes above its list, not beside it, so the list can be 3615 wide instead of the
    // 1215 of the other rows and hold its long items.
    w.Label_Stdtmf.Move(120, 1700, 3000, 255);
    w.Combo_dtmfst.Move(120, 1980, 3615, 315);
    w.Check_Lock.Move(2880, 960, 900, 315);
    w.Check_bcl.Move(2880, 1320, 900, 315);
    w.Check_Lock.Visible(false);
    w.Check_bcl.Visible(false);

    // Frame6: FM radio, alarm sound and mode, end tone, dual watch with the priority channel.
    ui::Put_in(w.Frame6,
               {&w.Check_radio, &w.Check_Alarm_Sound, &w.Label_Alarm_mode, &w.Combo_AL_Mode,
                &w.Label_roger, &w.Combo_roger, &w.Check_tdr, &w.Combo_pri});
    w.Check_radio.Move(120, 240, 3000, 315);
    w.Check_Alarm_Sound.Move(120, 620, 3000, 315);
    place_row(w.Label_Alarm_mode, w.Combo_AL_Mode, 1000, 1500, 1620, 1515);
    place_row(w.Label_roger, w.Combo_roger, 1380, 1500, 1620, 1515);
    w.Check_tdr.Move(120, 1800, 1500, 315);
    w.Combo_pri.Move(1620, 1800, 1515, 315);

    // Frame_band: tail elimination, repeater tails and the OFF/ON switch; the power-on
    // display and the three backlight colours hidden.
    ui::Put_in(w.Frame_band, {&w.Label_ste, &w.Combo_ste, &w.Label_rp_ste, &w.Combo_Rp_Ste,
                              &w.Label_Rpt_RL, &w.Combo_RPT_RL, &w.Label_TX_Band, &w.Combo_Tdr_ab,
                              &w.Label_ponmsg, &w.Combo_ponmsg, &w.Label_wt_led, &w.Combo_wt_led,
                              &w.Label_rx_led, &w.Combo_rx_led, &w.Label_tx_led, &w.Combo_tx_led});
    place_row(w.Label_ste, w.Combo_ste, 300, 2040, 2160, 975);
    // The label reaches from 795 to 1335, just where the next row's label starts (1290 + 45). That
    // is why the next row follows after 540 and not after 450 as the others do.
    place_row(w.Label_rp_ste, w.Combo_Rp_Ste, 750, 2040, 2160, 975, 540);  // wraps in English
    place_row(w.Label_Rpt_RL, w.Combo_RPT_RL, 1290, 2040, 2160, 975);
    place_row(w.Label_TX_Band, w.Combo_Tdr_ab, 1740, 2040, 2160, 975);
    // The pairs hold pointers, so the copies made by the loop still act on the window's own
    // controls.
    for (auto [label, list] :
         {std::pair{&w.Label_ponmsg, &w.Combo_ponmsg}, std::pair{&w.Label_wt_led, &w.Combo_wt_led},
          std::pair{&w.Label_rx_led, &w.Combo_rx_led},
          std::pair{&w.Label_tx_led, &w.Combo_tx_led}}) {
        // All four pairs lie on the row of Combo_Tdr_ab. Showing one needs a new place for it, and
        // another row at 2190 would already start below the frame's height of 2175.
        place_row(*label, *list, 1740, 2040, 2160, 975);
        label->Visible(false);
        list->Visible(false);
    }

    // Frame_Mode and Frame_Chann: never shown.
    ui::Put_in(w.Frame_Mode, {&w.Option_freq, &w.Option_chann, &w.Label_Cht, &w.Text_chann_total});
    w.Option_freq.Move(120, 360, 1080, 315);
    w.Option_chann.Move(1200, 360, 1080, 315);
    w.Label_Cht.Move(2280, 405, 600, 255);
    w.Text_chann_total.Move(2880, 360, 855, 315);
    ui::Put_in(w.Frame_Chann, {&w.Check_chann_menu, &w.Check_chann_init, &w.Check_chann_syn,
                               &w.Label_MDF_A, &w.Combo_MDF_A, &w.Label_MDF_B, &w.Combo_MDF_B});
    w.Check_chann_menu.Move(120, 240, 1200, 315);
    w.Check_chann_init.Move(1320, 240, 1200, 315);
    w.Check_chann_syn.Move(2520, 240, 1200, 315);
    // Hidden by itself as well, so it stays out of sight even if Frame_Chann is shown.
    w.Check_chann_syn.Visible(false);
    place_row(w.Label_MDF_A, w.Combo_MDF_A, 660, 1800, 1920, 1815);
    place_row(w.Label_MDF_B, w.Combo_MDF_B, 1080, 1800, 1920, 1815);
}

}  // namespace options
