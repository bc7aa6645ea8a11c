/*
 * Moves the two-tone settings between the staged block and the window's controls, and runs the
 * cell editors of both grids. Fields and Put_fields copy the controls to and from one plain
 * structure, and the functions in tones work on that structure, so showing, defaulting and packing
 * share one path. A grid's Click opens an editor over the cell and its LeaveCell writes the value
 * back, so an entry counts only once the cell has been left. The decode tones live outside the
 * grid in Dec_freq_table, and Dec_freq_index has to match what the four boxes show, because a box
 * that loses the focus stores into that entry.
 */
#include "editors/tones/frm_2tone.h"

#include "editors/tones/signalling_layout.h"
#include "editors/tones/tone2_layout.h"
#include "editors/tones/tone2_texts.h"
#include "shared/numbers.h"

namespace {

namespace tone2 = tones::tone2;

// The kind of a decode column c (1..12): the slot's tone pair, response or alert.
enum class Slot_column { Pair, Response, Alert };
// The columns repeat in threes from 1, so column 5 gives 4 % 3 = 1, a Response. The cast relies on
// the order of the enumerators, and c must be at least 1: column 0 would give -1, which is no
// enumerator.
Slot_column slot_column(int c) {
    return static_cast<Slot_column>((c - 1) % 3);
}
// The tone-pair column of the slot that c lies in: 6 gives 6 - 5 % 3 = 4, and a pair column gives
// itself.
int pair_column(int c) {
    return c - (c - 1) % 3;
}

}  // namespace

frm_2tone::frm_2tone(App& app)
    : Signalling_window(app, "frm_2tone", {0x2D00, 12, 0x2D00, 48}),
      Frame_encode(*this, "Frame_encode"),
      MSF_Encode(*this, "MSF_Encode"),
      Text_Encode(*this, "Text_Encode"),
      Label_1st(*this, "Label_1st"),
      Combo_Enc_ys1(*this, "Combo_Enc_ys1"),
      Label_2nd(*this, "Label_2nd"),
      Combo_Enc_ys2(*this, "Combo_Enc_ys2"),
      Label_gap(*this, "Label_gap"),
      Combo_enc_ys3(*this, "Combo_enc_ys3"),
      Frame_Decode(*this, "Frame_Decode"),
      MSF_Decode(*this, "MSF_Decode"),
      Combo_Decode(*this, "Combo_Decode"),
      Frame_Dec_xx(*this, "Frame_Dec_xx"),
      Label_A_tone(*this, "Label_A_tone"),
      Text_A(*this, "Text_A"),
      Label_B_Tone(*this, "Label_B_Tone"),
      Text_B(*this, "Text_B"),
      Label_C_Tone(*this, "Label_C_Tone"),
      Text_C(*this, "Text_C"),
      Label_D_Tone(*this, "Label_D_Tone"),
      Text_D(*this, "Text_D"),
      Label_Reset(*this, "Label_Reset"),
      Combo_Dec_Res_Time(*this, "Combo_Dec_Res_Time") {
    tone2::Lay_out(*this);
    // The four boxes share one handler; each closure holds its own box pointer, so that the
    // handler can correct the box that lost the focus.
    for (ui::TextBox* box : Tone_boxes())
        box->LostFocus = [this, box] { Tone_box_LostFocus(*box); };
    MSF_Encode.Click = [this] { MSF_Encode_Click(); };
    MSF_Encode.LeaveCell = [this] { MSF_Encode_LeaveCell(); };
    MSF_Encode.DblClick = [this] { MSF_Encode_DblClick(); };
    MSF_Decode.Click = [this] { MSF_Decode_Click(); };
    MSF_Decode.LeaveCell = [this] { MSF_Decode_LeaveCell(); };
    MSF_Decode.DblClick = [this] { MSF_Decode_DblClick(); };
    TabStrip1.Click = [this] { TabStrip1_Click(); };
    for (ui::ComboBox* list : Time_lists()) Read_only(*list, true);
    Read_only(Combo_Dec_Res_Time, false);
    Read_only(Combo_Decode, false);
}

void frm_2tone::Form_Load() {
    Place(1.2, 1.25);
    Show();
    // The same page state that TabStrip1_Click sets for tab 1.
    Frame_encode.Visible(true);
    Frame_Decode.Visible(false);
    Set_tabs(1.02, tone2::kTabs);
    tone2::Size_pages(*this);
    Label_window();
    Def_2tone();
}

void frm_2tone::Label_window() {
    Caption(tone2::kTitle.in(d_));
    Set_captions(*this, tone2::kCaptions, d_);
    MSF_Encode.FormatString(tone2::kEncodeFormat.in(d_));
    MSF_Decode.FormatString(tone2::kDecodeFormat.in(d_));
    // Matches Dec_freq_index, which starts at 0: entry 0 belongs to code 1.
    Caption_dec_frame(1);
    Label_buttons();
}

// The code counts from 1 like the grid rows, one more than its entry in Dec_freq_table.
void frm_2tone::Caption_dec_frame(int code) {
    Frame_Dec_xx.Caption(std::to_string(code) + tone2::kDecFrame.in(d_));
}

// --- the block ------------------------------------------------------------------------------

tones::Tone2_fields frm_2tone::Fields() const {
    tones::Tone2_fields f;
    // Row 0 and column 0 are headings, so code n sits in row n + 1 and its field c in column c +
    // 1.
    for (int n = 0; n < tones::kCodes; ++n) {
        for (int c = 0; c < 2; ++c) f.encode[n][c] = MSF_Encode.TextMatrix(n + 1, c + 1);
        for (int c = 0; c < 12; ++c) f.decode[n][c] = MSF_Decode.TextMatrix(n + 1, c + 1);
    }
    // The times travel as list positions, not as texts.
    f.enc_times = {Combo_Enc_ys1.ListIndex(), Combo_Enc_ys2.ListIndex(), Combo_enc_ys3.ListIndex()};
    f.Dec_freq_table = Dec_freq_table;
    f.reset_time = Combo_Dec_Res_Time.ListIndex();
    return f;
}

// The reverse of Fields. The lists must be filled beforehand, because their values are set by
// position.
void frm_2tone::Put_fields(const tones::Tone2_fields& f) {
    for (int n = 0; n < tones::kCodes; ++n) {
        for (int c = 0; c < 2; ++c) MSF_Encode.TextMatrix(n + 1, c + 1, f.encode[n][c]);
        for (int c = 0; c < 12; ++c) MSF_Decode.TextMatrix(n + 1, c + 1, f.decode[n][c]);
    }
    // Time_lists gives the lists in the order in which Fields reads them, so index i means the
    // same time in both directions.
    for (int i = 0; i < 3; ++i) Time_lists()[i]->ListIndex(f.enc_times[i]);
    Dec_freq_table = f.Dec_freq_table;
    Combo_Dec_Res_Time.ListIndex(f.reset_time);
}

void frm_2tone::Show_2tone() {
    // Starting from the present controls means that a field which the call below leaves alone
    // keeps its value.
    tones::Tone2_fields f = Fields();
    tones::Show_2tone(d_, f);
    Put_fields(f);
    // The index, the boxes and the caption go back to code 1 together, so that the next edit of a
    // tone lands in the code that the caption names.
    Dec_freq_index = 0;
    Dec_freq_show(0);
    Caption_dec_frame(1);
}

void frm_2tone::Pack_2tone() {
    tones::Pack_2tone(Fields(), d_.Tone2_stage);
}

// The file's rows are encode codes 1..9; they show in the grid, so that the next pack
// keeps them.
void frm_2tone::File_load_sig(const std::string& path) {
    // After a failed load the grid stays as it was and Loaded_sig is not called.
    if (!Load_sig(path, d_.Tone2_stage)) return;
    for (int n = 0; n < kSig_rows; ++n) {
        const std::array<std::string, 2> cells = tones::Enc_tone_cells(d_.Tone2_stage[n]);
        for (int c = 0; c < 2; ++c) MSF_Encode.TextMatrix(n + 1, c + 1, cells[c]);
    }
    Loaded_sig();
}

void frm_2tone::File_save_sig(const std::string& path) {
    // Save_sig writes from the stage, which does not follow the user's edits, so the controls are
    // packed into it first.
    Pack_2tone();
    Save_sig(path, d_.Tone2_stage);
}

void frm_2tone::Def_2tone() {
    // The snapshot is taken before the lists are refilled and put back afterwards, so that the
    // positions are set on lists that have their items.
    tones::Tone2_fields f = Fields();
    tones::Def_2tone(f, d_);
    for (ui::ComboBox* list : Time_lists()) Fill(*list, tones::kTimes_10ms);
    Fill(Combo_Dec_Res_Time, tones::kReset_times);
    tones::Number_rows(MSF_Encode);
    tones::Number_rows(MSF_Decode);
    Put_fields(f);
    ProgressBar1.Visible(false);
    // The boxes show the entry they store into, not the last default entry.
    Dec_freq_show(Dec_freq_index);
}

// The texts go in the order A, B, C, D, the same in which Tone_boxes lets Dec_freq_show fill them.
void frm_2tone::Dec_freq_store(vq::Cell entry) {
    tones::Dec_freq_store(Dec_freq_table, entry,
                          {Text_A.Text(), Text_B.Text(), Text_C.Text(), Text_D.Text()},
                          d_.Tone2_tick);
}

// Leaves Dec_freq_index alone. The index must name the same entry by the time a box loses the
// focus, or the texts shown here are stored into another code.
void frm_2tone::Dec_freq_show(vq::Cell entry) {
    const std::array<std::string, 4> texts = tones::Dec_freq_texts(Dec_freq_table, entry);
    for (int k = 0; k < 4; ++k) Tone_boxes()[k]->Text(texts[k]);
}

// --- the encode page ------------------------------------------------------------------------

void frm_2tone::Enc_editor_show() {
    const int r = MSF_Encode.MouseRow(), c = MSF_Encode.MouseCol();
    // The move comes before the editor is filled, because leaving the old cell stores and empties
    // the same Text_Encode. If the grid does not move, no editor opens.
    if (!MSF_Encode.select_cell(r, c)) return;
    if (r < 1 || c < 1) return;
    Text_Encode.Visible(true);
    Text_Encode.SetFocus();
    tones::Lay_over(Text_Encode, MSF_Encode, true);
    Text_Encode.Text(MSF_Encode.TextMatrix(r, c));
}

void frm_2tone::MSF_Encode_LeaveCell() {
    // A valid tone is rounded half up and written. A blank or refused entry writes nothing, so the
    // cell keeps its old tone; a double-click on the row number is what empties it.
    if (MSF_Encode.Col() >= 1) {
        const std::string& typed = Text_Encode.Text();
        if (tones::In_tone_range(typed)) {
            MSF_Encode.Text(tones::Hz_text(tones::Round_half_up(typed)));
        } else if (!vq::trim_blanks(typed).empty()) {
            Say(app_, tone2::kOutOfRange);
            Text_Encode.Text("");
        }
    }
    Text_Encode.Visible(false);
    // This handler does not ask whether the box is visible, so a text left in it would be written
    // into the next cell that is left.
    Text_Encode.Text("");
}

void frm_2tone::MSF_Encode_DblClick() {
    const int r = MSF_Encode.MouseRow();
    // Column 0 holds the row number; a double-click on any other cell changes nothing.
    if (MSF_Encode.MouseCol() != 0 || r < 1) return;
    MSF_Encode.TextMatrix(r, 1, "");
    MSF_Encode.TextMatrix(r, 2, "");
}

// --- the decode page ------------------------------------------------------------------------

void frm_2tone::Dec_editor_show() {
    const int r = MSF_Decode.MouseRow(), c = MSF_Decode.MouseCol();
    if (!MSF_Decode.select_cell(r, c)) return;
    if (r == 0) return;
    Caption_dec_frame(r);
    Dec_freq_index = static_cast<vq::Cell>(r - 1);
    Dec_freq_show(Dec_freq_index);
    // A click on the row number has already switched the caption and the tone boxes to that code;
    // it just opens no list.
    if (c < 1) return;
    Combo_Decode.Visible(true);
    Combo_Decode.SetFocus();
    tones::Lay_over(Combo_Decode, MSF_Decode, false);
    Combo_Decode.Clear();
    const Slot_column kind = slot_column(c);
    int start = 0;
    if (kind == Slot_column::Pair) {
        for (const char* pair : tones::kTone_pairs) Combo_Decode.AddItem(pair);
    } else if (kind == Slot_column::Response) {
        for (const std::string& response : d_.Str_2tone_resp) Combo_Decode.AddItem(response);
        start = 2;
    } else {
        for (int alert = 1; alert <= 16; ++alert) Combo_Decode.AddItem(std::to_string(alert));
    }
    // The list opens on the cell's own item, so that a click alone changes no cell.
    const std::string& cell = MSF_Decode.TextMatrix(r, c);
    Combo_Decode.ListIndex(Item_of(Combo_Decode, cell, kind == Slot_column::Response, start));
}

void frm_2tone::MSF_Decode_LeaveCell() {
    const int r = MSF_Decode.Row(), c = MSF_Decode.Col();
    // A hidden list still holds the text of an earlier cell, so it is stored only while visible.
    if (c >= 1 && Combo_Decode.Visible()) MSF_Decode.Text(Combo_Decode.Text());
    // A response or an alert needs a tone pair in its slot: leaving column 6 while column 4 is
    // empty clears column 6 again.
    if (c >= 1 && slot_column(c) != Slot_column::Pair &&
        MSF_Decode.TextMatrix(r, pair_column(c)).empty())
        MSF_Decode.Text("");
    Combo_Decode.Visible(false);
}

void frm_2tone::MSF_Decode_DblClick() {
    const int r = MSF_Decode.MouseRow();
    if (MSF_Decode.MouseCol() != 0 || r < 1) return;
    for (int c = 1; c <= 12; ++c) MSF_Decode.TextMatrix(r, c, "");
    // The tones are not in the grid, so their entry is zeroed separately. The boxes are then
    // refreshed, or the old texts would go back into the table when a box next loses the focus.
    for (int b = 0; b < 16; ++b) Dec_freq_table[r - 1][b] = 0;
    Dec_freq_show(static_cast<vq::Cell>(r - 1));
}

void frm_2tone::Tone_box_LostFocus(ui::TextBox& box) {
    const std::string typed = box.Text();
    if (tones::In_tone_range(typed)) {
        box.Text(tones::Hz_text(tones::Round_half_up(typed)));
    } else if (!vq::trim_blanks(typed).empty()) {
        Say(app_, tone2::kOutOfRange);
        box.Text("");
        box.SetFocus();
    }
    // Stores the four boxes whatever the check gave, a refused one as blank. The entry is the one
    // that Dec_freq_index names at this moment, so the index may move on only after this has run.
    Dec_freq_store(Dec_freq_index);
}

void frm_2tone::TabStrip1_Click() {
    if (TabStrip1.SelectedItem() == 1) {
        Frame_Decode.Visible(false);
        Frame_encode.Visible(true);
    } else {
        Frame_encode.Visible(false);
        Frame_Decode.Visible(true);
        // The page starts again at code 1, and the caption says so.
        Dec_freq_index = 0;
        Dec_freq_show(0);
        Caption_dec_frame(1);
    }
    Text_Encode.Visible(false);
}
