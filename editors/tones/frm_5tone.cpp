/*
 * Edits the five-tone settings on three pages: the standards, the encode codes and the decode
 * codes with their check boxes. Fields and Put_fields carry the controls to and from one structure
 * that the functions in tones show, default and pack. The check boxes mirror a single entry of
 * Opt_table, named by Opt_entry; a click on one writes the whole set back, and Opt_busy blocks
 * that while the code itself sets them. In the code grids, leaving a cell checks and stores its
 * editor and can refuse the move, in which case the editor for the newly clicked cell does not
 * open.
 */
#include "editors/tones/frm_5tone.h"

#include <utility>

#include "editors/tones/signalling_layout.h"
#include "editors/tones/tone5_layout.h"
#include "editors/tones/tone5_texts.h"
#include "platform/ui/utf8.h"
#include "shared/five_tone.h"
#include "shared/numbers.h"

namespace {

namespace tone5 = tones::tone5;

// A code is stored only when its trimmed text has exactly this many characters; a blank text
// counts as no entry.
constexpr int kCodeLength = 5;

// Grid columns.
constexpr int kEncStd = 5, kEncLastCode = 4;
constexpr int kDecStd = 1, kDecReply = 8;
// Columns 2, 4 and 6 each hold a code with its function in the column to the right. Column 8, the
// reply, has no function.
bool is_dec_code(int c) {
    return c == 2 || c == 4 || c == 6 || c == 8;
}
// Column 1 takes a standard. Columns 3, 5 and 7 take the function of the code just left of them,
// which is why MSF_Decode_LeaveCell looks at column b - 1.
bool is_dec_list(int c) {
    return c == 1 || c == 3 || c == 5 || c == 7;
}

// Hexadecimal digits in upper case only: 'A' passes and 'a' does not.
bool is_code_digit(char32_t ch) {
    return (ch >= U'0' && ch <= U'9') || (ch >= U'A' && ch <= U'F');
}

// The names stand in the order of the standards, so a position in a list filled from them is the
// number of the standard.
std::vector<std::string> standard_names() {
    std::vector<std::string> names;
    for (int s = 0; s < tones::kCodes; ++s) names.push_back(vq::Std_name(s));
    return names;
}

// The end of leaving a cell of a code grid: a row without its column 1 (the first frame's
// code, or the standard) has its columns 1..last_col and both editors emptied; the editors
// close.
void close_editors(ui::Grid& grid, int row, int last_col, ui::TextBox& box, ui::ComboBox& list) {
    // Judged by what the grid holds now, so the callers store the cell being left before they call
    // this; otherwise a first code just typed would not count and its row would be emptied.
    if (vq::trim_blanks(grid.TextMatrix(row, 1)).empty()) {
        for (int c = 1; c <= last_col; ++c) grid.TextMatrix(row, c, "");
        box.Text("");
        list.Text("");
    }
    list.Visible(false);
    box.Visible(false);
    // Code_cell_leave reads the box without asking whether it is visible, so a code left here
    // would be stored into the next cell.
    box.Text("");
}

// A double-click on a code row's number empties its columns 1..last_col: that row, else 0.
int clear_clicked_row(ui::Grid& grid, int last_col) {
    const int r = grid.MouseRow();
    // Row 0 is the heading row and is never cleared, which leaves 0 free to mean that nothing was
    // done.
    if (grid.MouseCol() != 0 || r < 1 || r > tones::kCodes) return 0;
    for (int c = 1; c <= last_col; ++c) grid.TextMatrix(r, c, "");
    return r;
}

}  // namespace

frm_5tone::frm_5tone(App& app)
    : Signalling_window(app, "frm_5tone", {0x2400, 20, 0x2000, 144}),
      Frame_std(*this, "Frame_std"),
      Label_std_name(*this, "Label_std_name"),
      Combo_stxh(*this, "Combo_stxh"),
      Label_code(*this, "Label_code", kDigits),
      Label_freq(*this, "Label_freq", kDigits),
      MSF_Chann(*this, "MSF_Chann"),
      Combo_edit(*this, "Combo_edit"),
      Text_Edit(*this, "Text_Edit"),
      Frame_encode(*this, "Frame_encode"),
      MSF_Encode(*this, "MSF_Encode"),
      Text_Encode(*this, "Text_Encode"),
      Combo_Encode(*this, "Combo_Encode"),
      Label_enc_ys1(*this, "Label_enc_ys1"),
      Label_enc_ys2(*this, "Label_enc_ys2"),
      Label_enc_ys3(*this, "Label_enc_ys3"),
      Label_enc_ys4(*this, "Label_enc_ys4"),
      Combo_Enc_ys1(*this, "Combo_Enc_ys1"),
      Combo_Enc_ys2(*this, "Combo_Enc_ys2"),
      Combo_enc_ys3(*this, "Combo_enc_ys3"),
      Combo_Enc_ys4(*this, "Combo_Enc_ys4"),
      Frame_Decode(*this, "Frame_Decode"),
      MSF_Decode(*this, "MSF_Decode"),
      Text_Decode(*this, "Text_Decode"),
      Combo_Decode(*this, "Combo_Decode"),
      Frame_Dec_xx(*this, "Frame_Dec_xx"),
      Label_F1(*this, "Label_F1"),
      Label_F2(*this, "Label_F2"),
      Label_F3(*this, "Label_F3"),
      Label_Disp(*this, "Label_Disp"),
      Label_led(*this, "Label_led"),
      Label_ctrl(*this, "Label_ctrl"),
      Label_Tishi(*this, "Label_Tishi"),
      Label16(*this, "Label16"),
      Label17(*this, "Label17"),
      Label18(*this, "Label18"),
      Label19(*this, "Label19"),
      Label20(*this, "Label20"),
      Label9(*this, "Label9"),
      Check_Disp(*this, "Check_Disp", 3),
      Check_Led(*this, "Check_Led", 3),
      Check_Kz(*this, "Check_Kz", 3),
      Check_Ts(*this, "Check_Ts", 3),
      Check_zh0(*this, "Check_zh0", 3),
      Check_zh1(*this, "Check_zh1", 3),
      Check_zh2(*this, "Check_zh2", 3),
      Check_zh3(*this, "Check_zh3", 3),
      Check_zh4(*this, "Check_zh4", 3),
      Label_Reset_time(*this, "Label_Reset_time"),
      Combo_Dec_Res_Time(*this, "Combo_Dec_Res_Time"),
      Check_Dec_back(*this, "Check_Dec_back"),
      Check_Dec_Bcl(*this, "Check_Dec_Bcl"),
      Label8(*this, "Label8"),
      Combo_Dec_Back_Time(*this, "Combo_Dec_Back_Time") {
    tone5::Lay_out(*this);
    // The 27 boxes share one handler. It reads Opt_entry at the time of the click, so the click
    // goes into the code selected then.
    for (int f = 0; f < 3; ++f)
        for (ui::CheckBox* box : Frame_boxes(f)) box->Click = [this] { Checks_to_opt(Opt_entry); };
    TabStrip1.Click = [this] { TabStrip1_Click(); };
    MSF_Chann.Click = [this] { MSF_Chann_Click(); };
    MSF_Chann.LeaveCell = [this] { MSF_Chann_LeaveCell(); };
    MSF_Encode.Click = [this] { MSF_Encode_Click(); };
    MSF_Encode.LeaveCell = [this] { MSF_Encode_LeaveCell(); };
    MSF_Encode.DblClick = [this] { MSF_Encode_DblClick(); };
    Text_Encode.Change = [this] { Text_Encode_Change(); };
    MSF_Decode.Click = [this] { MSF_Decode_Click(); };
    MSF_Decode.LeaveCell = [this] { MSF_Decode_LeaveCell(); };
    MSF_Decode.DblClick = [this] { MSF_Decode_DblClick(); };
    Text_Decode.Change = [this] { Text_Decode_Change(); };
    Check_Dec_back.Click = [this] { Check_Dec_back_Click(); };
    Read_only(Combo_stxh, true, [this] { Std_freq_show(); });
    for (ui::ComboBox* list : Delay_lists()) Read_only(*list, true);
    for (ui::ComboBox* list :
         {&Combo_Encode, &Combo_Decode, &Combo_Dec_Res_Time, &Combo_Dec_Back_Time})
        Read_only(*list, false);
    // The standards editor keeps to its items only while it is showing.
    Combo_edit.Change = [this] {
        if (!Combo_edit.Visible()) return;
        Combo_edit.SetFocus();
        Combo_edit.Text(Saved_combo_text);
    };
}

// The order is the bit order in Opt_table: the first four boxes are bits 0 to 3 of the frame's
// first cell, the other five are bits 0 to 4 of its second. Moving a box in this list changes what
// its stored bit means.
std::array<ui::CheckBox*, 9> frm_5tone::Frame_boxes(int i) {
    return {&Check_Disp[i], &Check_Led[i], &Check_Kz[i],  &Check_Ts[i], &Check_zh0[i],
            &Check_zh1[i],  &Check_zh2[i], &Check_zh3[i], &Check_zh4[i]};
}

void frm_5tone::Form_Load() {
    Place(1.3, 1.25);
    Show();
    Set_tabs(1.03, tone5::kTabs);
    tone5::Size_pages(*this);
    Label_window();
    // Comes last because it numbers and fills the grids that Label_window has just given their
    // headings.
    Def_5tone();
}

void frm_5tone::Label_window() {
    Caption(tone5::kTitle.in(d_));
    Set_captions(*this, tone5::kCaptions, d_);
    MSF_Chann.FormatString(tone5::kChannFormat.in(d_));
    MSF_Encode.FormatString(tone5::kEncodeFormat.in(d_));
    MSF_Decode.FormatString(tone5::kDecodeFormat.in(d_));
    Label_buttons();
}

// The code counts from 1, one more than its entry in Opt_table.
void frm_5tone::Caption_dec_frame(int code) {
    Frame_Dec_xx.Caption(tone5::kDecFrameLead.in(d_) + std::to_string(code) +
                         tone5::kDecFrameTail.in(d_));
}

// --- the block ------------------------------------------------------------------------------

tones::Tone5_fields frm_5tone::Fields() const {
    tones::Tone5_fields f;
    // Code or standard n sits in row n + 1 and its field c in column c + 1, behind the heading row
    // and column.
    for (int n = 0; n < tones::kCodes; ++n) {
        for (int c = 0; c < 3; ++c) f.standards[n][c] = MSF_Chann.TextMatrix(n + 1, c + 1);
        for (int c = 0; c < 5; ++c) f.encode[n][c] = MSF_Encode.TextMatrix(n + 1, c + 1);
        for (int c = 0; c < 8; ++c) f.decode[n][c] = MSF_Decode.TextMatrix(n + 1, c + 1);
    }
    f.delays = {Combo_Enc_ys1.ListIndex(), Combo_Enc_ys2.ListIndex(), Combo_enc_ys3.ListIndex(),
                Combo_Enc_ys4.ListIndex()};
    f.Opt_table = Opt_table;
    f.reset_time = Combo_Dec_Res_Time.ListIndex();
    f.back = Check_Dec_back.Value();
    f.bcl = Check_Dec_Bcl.Value();
    f.back_time = Combo_Dec_Back_Time.ListIndex();
    return f;
}

void frm_5tone::Put_fields(const tones::Tone5_fields& f) {
    for (int n = 0; n < tones::kCodes; ++n) {
        for (int c = 0; c < 3; ++c) MSF_Chann.TextMatrix(n + 1, c + 1, f.standards[n][c]);
        for (int c = 0; c < 5; ++c) MSF_Encode.TextMatrix(n + 1, c + 1, f.encode[n][c]);
        for (int c = 0; c < 8; ++c) MSF_Decode.TextMatrix(n + 1, c + 1, f.decode[n][c]);
    }
    for (int i = 0; i < 4; ++i) Delay_lists()[i]->ListIndex(f.delays[i]);
    // Only the table changes here, not the check boxes. The callers go on with Opt_to_checks, or
    // the next click would write the boxes of the old state over the new entry.
    Opt_table = f.Opt_table;
    Combo_Dec_Res_Time.ListIndex(f.reset_time);
    Check_Dec_back.Value(f.back);
    Check_Dec_Bcl.Value(f.bcl);
    Combo_Dec_Back_Time.ListIndex(f.back_time);
}

void frm_5tone::Show_5tone() {
    // The present controls are the starting point, so a field that the call below does not set
    // keeps its value.
    tones::Tone5_fields f = Fields();
    tones::Show_5tone(d_, f);
    Put_fields(f);
    // The entry, the boxes and the caption return to code 1 together, so that a box clicked next
    // changes the code that the caption names.
    Opt_entry = 0;
    Opt_to_checks(0);
    Caption_dec_frame(1);
}

void frm_5tone::Pack_5tone() {
    tones::Pack_5tone(d_, Fields());
}

// The file's rows are the tone tables of the standards, which every pack writes anew from
// the built-in table; nothing of them shows in the window.
void frm_5tone::File_load_sig(const std::string& path) {
    // After a failed load Loaded_sig is not called.
    if (Load_sig(path, d_.Tone5_stage)) Loaded_sig();
}

void frm_5tone::File_save_sig(const std::string& path) {
    // Save_sig writes the stage and not the controls, so the present state is packed into it
    // first.
    Pack_5tone();
    Save_sig(path, d_.Tone5_stage);
}

void frm_5tone::Def_5tone() {
    tones::Tone5_fields f = Fields();
    tones::Def_5tone(f, d_);
    Combo_stxh.Clear();
    for (const std::string& name : standard_names()) Combo_stxh.AddItem(name);
    Combo_stxh.ListIndex(0);
    // Needs the selection made just above, and the frequency texts in d_ as they stand after
    // tones::Def_5tone.
    Std_freq_show();
    // This grid carries the names of the standards in column 0, where the two code grids carry row
    // numbers.
    for (int s = 0; s < tones::kCodes; ++s) MSF_Chann.TextMatrix(s + 1, 0, vq::Std_name(s));
    for (ui::ComboBox* list : Delay_lists()) Fill(*list, tones::kTimes_10ms);
    tones::Number_rows(MSF_Encode);
    tones::Number_rows(MSF_Decode);
    Fill(Combo_Dec_Res_Time, tones::kReset_times);
    Fill(Combo_Dec_Back_Time, tones::kReply_delays);
    // Follows the filling of the lists, because the delays and times are set as positions in them.
    Put_fields(f);
    Opt_entry = 0;
    Opt_to_checks(0);
    ProgressBar1.Visible(false);
}

void frm_5tone::Std_freq_show() {
    const int s = Combo_stxh.ListIndex();
    for (int g = 0; g < kDigits; ++g) {
        // Tested before the table is indexed: with nothing selected the index is out of range and
        // the labels are blanked instead.
        const bool known = s >= 0 && s < tones::kCodes;
        Label_freq[g].Caption(known ? vq::trim_blanks(d_.Tone5_freq_text[s][g]) : "");
    }
}

void frm_5tone::Opt_to_checks(vq::Cell entry) {
    // Holds off Checks_to_opt while the boxes change one by one. A write-back halfway would store
    // boxes that still show the previous entry.
    Opt_busy = vq::kTrue;
    for (int i = 0; i < 3; ++i) {
        // Each frame takes two neighbouring cells of the entry: frame 2 reads cells 4 and 5.
        const int bits[2] = {Opt_table[entry][2 * i], Opt_table[entry][2 * i + 1]};
        const std::array<ui::CheckBox*, 9> boxes = Frame_boxes(i);
        for (int k = 0; k < 9; ++k) {
            // With the cells 5 and 16, boxes 0 and 2 are checked from the first cell and box 8
            // from the second, since 16 >> (8 - 4) is 1.
            const int bit = k < 4 ? (bits[0] >> k) & 1 : (bits[1] >> (k - 4)) & 1;
            boxes[k]->Value(bit);
        }
    }
    Opt_busy = vq::kFalse;
}

void frm_5tone::Checks_to_opt(vq::Cell entry) {
    // The boxes are being filled from the table, so there is nothing of the user's to store.
    if (Opt_busy != 0) return;
    for (int i = 0; i < 3; ++i) {
        int bits[2] = {0, 0};
        const std::array<ui::CheckBox*, 9> boxes = Frame_boxes(i);
        for (int k = 0; k < 9; ++k) {
            if (boxes[k]->Value() == 0) continue;
            // The reverse of the shifts in Opt_to_checks: box 6 is bit 2 of the second cell and
            // adds 1 << (6 - 4) = 4.
            bits[k < 4 ? 0 : 1] |= 1 << (k < 4 ? k : k - 4);
        }
        // The cells are rebuilt from the boxes, not altered, so they hold at most 15 and 31, and
        // any other bit they had is dropped.
        Opt_table[entry][2 * i] = static_cast<vq::Cell>(bits[0]);
        Opt_table[entry][2 * i + 1] = static_cast<vq::Cell>(bits[1]);
    }
}

// --- pages and the standards page -----------------------------------------------------------

void frm_5tone::TabStrip1_Click() {
    const int tab = TabStrip1.SelectedItem();
    Frame_std.Visible(tab == 1);
    Frame_encode.Visible(tab == 2);
    Frame_Decode.Visible(tab == 3);
    if (tab == 3) {  // the page starts again at code 1, and the caption says so
        Opt_entry = 0;
        Opt_to_checks(0);
        Caption_dec_frame(1);
    }
    Combo_Encode.Visible(false);
    Text_Encode.Visible(false);
}

void frm_5tone::MSF_Chann_Click() {
    const int r = MSF_Chann.MouseRow();
    // The row under the mouse names the standard, also for a click on its name.
    if (r > 0) Combo_stxh.ListIndex(r - 1);
    // A click on a standard's name only selects it and closes the editor; the other columns open
    // the editor over the cell.
    if (MSF_Chann.MouseCol() != 0)
        Std_editor_show();
    else
        Std_editor_hide();
}

void frm_5tone::Std_editor_show() {
    const int r = MSF_Chann.MouseRow(), c = MSF_Chann.MouseCol();
    if (r == 0) return;
    // Leaving the old cell stores the same Combo_edit into it, so the new cell's text is read only
    // after the move.
    if (!MSF_Chann.select_cell(r, c)) return;
    const std::string cell = MSF_Chann.TextMatrix(r, c);
    // Set before the editor is shown, because its Change handler puts this text back as long as
    // the list is visible.
    Saved_combo_text = cell;
    if (c == 0) return;
    Combo_edit.Visible(true);
    tones::Lay_over(Combo_edit, MSF_Chann, false);
    Combo_edit.Text(cell);
    Combo_edit.SetFocus();
    Combo_edit.Clear();
    if (c == 1) {
        Fill(Combo_edit, {20, 10, 19});
    } else {
        // Columns 2 and 3 offer the digit names, one character each.
        for (int g = 0; g < kDigits; ++g) Combo_edit.AddItem(std::string(1, kDigitNames[g]));
    }
    // Set again now that the list has been emptied and refilled, so that the editor opens on the
    // cell's own value.
    Combo_edit.Text(cell);
}

void frm_5tone::MSF_Chann_LeaveCell() {
    // Once hidden, the list still holds the text of an earlier cell, so it is stored only while
    // visible.
    if (Combo_edit.Visible()) MSF_Chann.Text(Combo_edit.Text());
    Combo_edit.Visible(false);
}

// Hiding the standards editor stores what it holds, as leaving its cell does.
void frm_5tone::Std_editor_hide() {
    MSF_Chann_LeaveCell();
    Text_Edit.Visible(false);
}

void frm_5tone::Check_Dec_back_Click() {
    // Switching off only disables the dependent controls. They keep their values, and Fields still
    // reads them.
    const bool on = Check_Dec_back.Value() != 0;
    Check_Dec_Bcl.Enabled(on);
    Combo_Dec_Back_Time.Enabled(on);
    Label8.Enabled(on);
}

// --- the code grids -------------------------------------------------------------------------

void frm_5tone::Open_list(ui::ComboBox& list, ui::Grid& grid, const std::vector<std::string>& items,
                          bool by_digit) {
    list.Visible(true);
    list.SetFocus();
    tones::Lay_over(list, grid, false);
    list.Clear();
    for (const std::string& item : items) list.AddItem(item);
    // Reads the grid's current cell, so the caller must have selected the clicked cell first.
    list.ListIndex(Item_of(list, grid.Text(), by_digit, 0));
}

void frm_5tone::Open_code_box(ui::TextBox& box, ui::Grid& grid) {
    box.Visible(true);
    box.SetFocus();
    tones::Lay_over(box, grid, true);
    // Like Open_list, this takes the current cell, which the caller has already selected.
    box.Text(grid.Text());
}

// The encode box checks its digits once it holds five, each digit of the trimmed text (a
// position past its end is empty and passes); the decode box checks at every length, each
// position of the text, so that one past the end of the trimmed text is refused too.
void frm_5tone::Code_box_change(const ui::TextBox& box, const Box& too_long, bool every_position) {
    const std::string& text = box.Text();
    // Counts characters and not bytes, so a character of several bytes counts once.
    const int n = ui::utf8::length(text);
    // A text that is too long gets this one message and no digit messages.
    if (n > kCodeLength) return Say(app_, too_long);
    if (!every_position && n != kCodeLength) return;
    const std::vector<char32_t> chars = ui::utf8::decode(vq::trim_blanks(text));
    const int shown = static_cast<int>(chars.size());
    // In the decode box "12" with a blank after it has n = 3 but shown = 2, so position 2 is
    // refused. Each bad position gives its own message, and the text itself is not changed.
    for (int i = 0; i < (every_position ? n : shown); ++i)
        if (i >= shown || !is_code_digit(chars[i])) Say(app_, tone5::kBadDigit);
}

bool frm_5tone::Code_cell_leave(ui::Grid& grid, ui::TextBox& editor, bool encode) {
    // Five characters are stored, a blank text leaves the cell as it was, and any other length is
    // refused.
    const int length = ui::utf8::length(vq::trim_blanks(editor.Text()));
    if (length == kCodeLength) {
        grid.Text(editor.Text());
    } else if (length != 0) {
        if (encode)
            Say(app_, tone5::kEncLength);
        else
            Say(app_, tone5::kDecLength);
        // The user stays in the editor: it gets the focus back, the grid is told not to move, and
        // the false result makes the caller skip close_editors, which would empty the typed text.
        editor.SetFocus();
        grid.refuse_move();
        return false;
    }
    editor.Visible(false);
    return true;
}

void frm_5tone::MSF_Encode_Click() {
    Enc_editor_show();
    // A click on a row number also closes the standards editor, which stores what that held.
    if (MSF_Encode.MouseCol() == 0) Std_editor_hide();
}

void frm_5tone::Enc_editor_show() {
    const int r = MSF_Encode.MouseRow(), c = MSF_Encode.MouseCol();
    if (r == 0) return;
    // If the old cell refuses to be left, the caption and Opt_entry stay with the old code.
    if (!MSF_Encode.select_cell(r, c)) return;
    Caption_dec_frame(r);
    Opt_entry = static_cast<vq::Cell>(r - 1);
    // Columns 2 to 5 open only once the row has its first code, since close_editors empties a row
    // without one.
    if (c > 1 && MSF_Encode.TextMatrix(r, 1).empty()) return;
    if (c == kEncStd) Open_list(Combo_Encode, MSF_Encode, standard_names(), false);
    if (c >= 1 && c <= kEncLastCode) Open_code_box(Text_Encode, MSF_Encode);
}

void frm_5tone::MSF_Encode_LeaveCell() {
    // While this runs, the current cell is still the one being left.
    const int a = MSF_Encode.Row(), b = MSF_Encode.Col();
    if (b == kEncStd && Combo_Encode.Visible()) MSF_Encode.Text(Combo_Encode.Text());
    // A refused code returns here, before the editors are closed, so that the typed text can be
    // corrected.
    if (b >= 1 && b <= kEncLastCode && !Code_cell_leave(MSF_Encode, Text_Encode, true)) return;
    close_editors(MSF_Encode, a, kEncStd, Text_Encode, Combo_Encode);
}

void frm_5tone::Text_Encode_Change() {
    Code_box_change(Text_Encode, tone5::kEncLength, false);
}

void frm_5tone::MSF_Encode_DblClick() {
    // The returned row is not needed: unlike a decode row, an encode row has no check boxes to
    // clear with it.
    clear_clicked_row(MSF_Encode, kEncStd);
}

void frm_5tone::MSF_Decode_Click() {
    Dec_editor_show();
    if (MSF_Decode.MouseCol() == 0) Std_editor_hide();
}

void frm_5tone::Dec_editor_show() {
    const int r = MSF_Decode.MouseRow(), c = MSF_Decode.MouseCol();
    if (!MSF_Decode.select_cell(r, c)) return;
    if (r == 0) return;
    Caption_dec_frame(r);
    Opt_entry = static_cast<vq::Cell>(r - 1);
    // The boxes show the code the caption names, so that a box clicked next stores into
    // that code what it shows.
    Opt_to_checks(Opt_entry);
    // Without a standard in column 1 the rest of the row stays shut, because leaving a cell there
    // would empty the row anyway.
    if (c > 1 && MSF_Decode.TextMatrix(r, kDecStd).empty()) return;
    if (is_dec_list(c)) {
        std::vector<std::string> functions(d_.Str_5tone_fun.begin(), d_.Str_5tone_fun.end());
        // Column 1 offers the standards; columns 3, 5 and 7 offer the functions held in d_.
        Open_list(Combo_Decode, MSF_Decode, c == kDecStd ? standard_names() : functions,
                  c != kDecStd);
    }
    if (is_dec_code(c)) Open_code_box(Text_Decode, MSF_Decode);
}

void frm_5tone::MSF_Decode_LeaveCell() {
    const int a = MSF_Decode.Row(), b = MSF_Decode.Col();
    if (is_dec_list(b)) {
        if (Combo_Decode.Visible()) MSF_Decode.Text(Combo_Decode.Text());
        // A function needs its code: with column 4 empty, what was just stored in column 5 is
        // removed again. The standard has no code before it and is exempt.
        if (b != kDecStd && MSF_Decode.TextMatrix(a, b - 1).empty()) MSF_Decode.Text("");
    }
    if (is_dec_code(b) && !Code_cell_leave(MSF_Decode, Text_Decode, false)) return;
    // Runs after the list has been stored, so a standard chosen just now already counts and its
    // row is kept.
    close_editors(MSF_Decode, a, kDecReply, Text_Decode, Combo_Decode);
}

void frm_5tone::Text_Decode_Change() {
    Code_box_change(Text_Decode, tone5::kDecLength, true);
}

void frm_5tone::MSF_Decode_DblClick() {
    const int r = clear_clicked_row(MSF_Decode, kDecReply);
    if (r == 0) return;
    // The check boxes are not part of the grid, so their entry is cleared separately. They use
    // cells 0 to 5; the last two cells are zeroed along with them.
    for (int c = 0; c < 8; ++c) Opt_table[r - 1][c] = 0;
    // The entry and the boxes move to the cleared code together, so that a later click starts from
    // empty boxes and not from those of another code.
    Opt_entry = static_cast<vq::Cell>(r - 1);
    Opt_to_checks(Opt_entry);
}
