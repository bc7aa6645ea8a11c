/*
 * Runs the FM window: a grid of sixteen presets and four band edge boxes, edited on screen,
 * exchanged with the radio and saved to a file. The visible texts are what counts; FM_row_store
 * codes them into FM_stage, from which the write and the file save take their rows. A read
 * bypasses that table: its replies land in Rx_image, and FM_unpack puts their texts straight into
 * the grid and boxes. edit_row_ and edit_col_ tie the floating cell editor to the cell it was
 * opened on until Commit_cell takes its text.
 */
#include "editors/fm/frm_fm.h"

#include <string>

#include "editors/fm/fm_layout.h"
#include "editors/fm/fm_texts.h"
#include "files/data_file.h"
#include "files/file_dialog.h"
#include "platform/ui/utf8.h"
#include "shared/conversions.h"
#include "shared/numbers.h"

namespace {

using vq::Cell;

constexpr int kFreqCol = 1, kNameCol = 2;
constexpr int kRxRows = 65, kRxPositions = 70;  // the receive cells the window resets
// The band record is the fifth address read and the replies start at row 2, hence 2 + 5 - 1 = 6. A
// change to kReadAddresses must keep this row and kReadBlocks in step.
constexpr int kBandBlock = 6;                   // Rx_image row of the band record's block
constexpr int kFirstBlock = 2, kReadBlocks = 5;
constexpr int kRecordOffset = 5;  // a reply's data bytes begin at this position
constexpr int kFileColumns = 22;  // values of a preset line of the file

// The link: presets from 0x3000, the band record at 0x3F80 (where 0x3100 would follow).
constexpr std::uint16_t kBase = 0x3000;
constexpr std::uint16_t kBandAddress = 0x3F80;
const std::vector<std::uint16_t> kReadAddresses{0x3000, 0x3040, 0x3080, 0x30C0, kBandAddress};

// Replaces only texts; everything else in the profile stays as Digit_ident_profile sets it.
xfer::Profile Link_profile(App& app) {
    xfer::Profile p = xfer::Digit_ident_profile(app);
    p.texts.port_error = {vq::texts::kPortError, vq::texts::kPrompt};
    p.texts.read_done_label = fm::kReadDone;
    p.texts.write_done = {vq::texts::kSignalWriteDone, vq::texts::kPromptCapital};
    p.texts.write_done_label = vq::texts::kSignalWritten;
    return p;
}

}  // namespace

// bands_ lists the boxes in record order: A lower, A upper, B lower, B upper. Form_Load,
// Band_texts and FM_record_show index it by edge number, so reordering it would swap edges in the
// band record.
frm_FM::frm_FM(App& app)
    : Radio_window(app, "frm_FM", Link_profile(app)),
      MSF_Chann(*this, "MSF_Chann"),
      Text_Edit(*this, "Text_Edit"),
      Combo_edit(*this, "Combo_edit"),
      Lb_range(*this, "Lb_range"),
      Text_pvfo1_FM(*this, "Text_pvfo1_FM"),
      Lb_TO_FM(*this, "Lb_TO_FM"),
      Text_pvfo2_FM(*this, "Text_pvfo2_FM"),
      Label1(*this, "Label1"),
      Label_A(*this, "Label_A"),
      Text_pvfo1_A(*this, "Text_pvfo1_A"),
      LB_TO_A(*this, "LB_TO_A"),
      Text_pvfo2_A(*this, "Text_pvfo2_A"),
      Label2(*this, "Label2"),
      Label_B(*this, "Label_B"),
      Text_pvfo1_B(*this, "Text_pvfo1_B"),
      LB_TO_B(*this, "LB_TO_B"),
      Text_pvfo2_B(*this, "Text_pvfo2_B"),
      Label3(*this, "Label3"),
      Command_read(*this, "Command_read"),
      Command_Write(*this, "Command_Write"),
      Command_Clear(*this, "Command_Clear"),
      Command_save(*this, "Command_save"),
      Command_open(*this, "Command_open"),
      Command_close(*this, "Command_close"),
      Label_chann(*this, "Label_chann"),
      bands_{{
          {&Text_pvfo1_A, &Text_pvfo2_A, true, 'A', &vq::RadioData::Band_a_min,
           &vq::RadioData::Band_a_max},
          {&Text_pvfo2_A, &Text_pvfo1_A, false, 'A', &vq::RadioData::Band_a_min,
           &vq::RadioData::Band_a_max},
          {&Text_pvfo1_B, &Text_pvfo2_B, true, 'B', &vq::RadioData::Band_b_min,
           &vq::RadioData::Band_b_max},
          {&Text_pvfo2_B, &Text_pvfo1_B, false, 'B', &vq::RadioData::Band_b_min,
           &vq::RadioData::Band_b_max},
      }} {
    fm::Lay_out(*this);
    Command_close.Click = [this] { Command_close_Click(); };
    Command_Clear.Click = [this] { Command_Clear_Click(); };
    Command_read.Click = [this] { Command_read_Click(); };
    Command_Write.Click = [this] { Command_Write_Click(); };
    Command_open.Click = [this] { Command_open_Click(); };
    Command_save.Click = [this] { Command_save_Click(); };
    MSF_Chann.Click = [this] { MSF_Chann_Click(); };
    MSF_Chann.LeaveCell = [this] { MSF_Chann_LeaveCell(); };
    MSF_Chann.LostFocus = [this] { MSF_Chann_LostFocus(); };
    MSF_Chann.Scroll = [this] { MSF_Chann_Scroll(); };
    // The handlers keep a reference to their element of bands_, so neither the array nor the
    // window may be moved once they are connected.
    for (const BandBox& b : bands_) {
        b.box->Change = [this, &b] { Band_change(b); };
        b.box->LostFocus = [this, &b] { Band_lost_focus(b); };
    }
}

// --- loading and activation -------------------------------------------------------------

void frm_FM::Form_Load() {
    Label_window();
    app_.main_window().Place_editor(*this, 1.7, 1.8);
    Show();
    // Comes after Place_editor and Show because the grid's size is worked out from the window's.
    fm::Size_grid(*this);
    Text_Edit.Visible(false);
    MSF_Chann.Rows(fm::kPresets + 1);
    Number_rows();
    Reset_progress();
    // 255 is no digit, so a cell that still holds it decodes as an erased preset or as no band
    // edge at all.
    Fill_rx_buffers(255);
    for (int r = 1; r <= fm::kPresets; ++r) MSF_Chann.TextMatrix(r, kFreqCol, "");
    Text_pvfo1_FM.Text(fm::kFmLowestText);
    Text_pvfo2_FM.Text("108.00000");
    // The stored maximum lies 1 MHz above the highest edge a box may hold: a Band_a_max of 174
    // starts the upper box at 173.00000. Band_range_message and Band_lost_focus subtract the same
    // 1.
    const double limits[fm::kEdges] = {d_.Band_a_min, d_.Band_a_max - 1, d_.Band_b_min,
                                       d_.Band_b_max - 1};
    for (int e = 0; e < fm::kEdges; ++e) {
        ui::TextBox& box = *bands_[e].box;
        box.Text(vq::shortest_decimal(limits[e]));
        box.Text(fm::edge_text(box.Text()));
    }
    Fill_defaults();
    // The table starts out erased although the grid already shows the default stations. They get
    // into it through FM_row_store, which the write and the file save run over all sixteen rows
    // first.
    fm::Stage_init(FM_stage);
}

void frm_FM::Label_window() {
    Caption(fm::kTitle.in(d_));
    Set_captions(*this, fm::kCaptions, d_);
    MSF_Chann.FormatString(fm::kGridFormat.in(d_));
}

void frm_FM::Number_rows() {
    for (int r = 1; r <= fm::kPresets; ++r) MSF_Chann.TextMatrix(r, 0, std::to_string(r));
}

void frm_FM::Fill_defaults() {
    for (const fm::Default_preset& p : fm::kDefaultPresets) {
        MSF_Chann.TextMatrix(p.row, kFreqCol, p.frequency);
        MSF_Chann.TextMatrix(p.row, kNameCol, p.name);
    }
}

void frm_FM::Fill_rx_buffers(Cell value) {
    for (int r = 0; r <= kRxRows; ++r)
        for (int p = 0; p <= kRxPositions; ++p) {
            d_.Rx_image[r][p] = value;
            d_.Rx_image2[r][p] = value;
        }
}

void frm_FM::Form_Activate() {
    MSF_Chann.Rows(fm::kPresets + 1);
    Number_rows();
    // Puts the selection on a number cell, a column for which Cell_edit opens no editor.
    MSF_Chann.select_cell(fm::kPresets, 0);
}

// --- closing and clearing ------------------------------------------------------------------

void frm_FM::Command_close_Click() {
    if (Refuse_close(fm::kNoCloseByButton)) return;
    link_.Stop();
    app_.Unload<frm_FM>();
    // The image dialogs are shown without waiting for them, so they can still be open when this
    // window closes.
    app_.Unload<Form_open_chann>();
    app_.Unload<Form_save_chann>();
}

// Repeats the busy check and the stop of the link for closings that do not come from the Close
// button; false refuses the closing.
bool frm_FM::Form_Unload() {
    if (Refuse_close(fm::kNoClose)) return false;
    link_.Stop();
    return true;
}

void frm_FM::Command_Clear_Click() {
    if (Busy()) return Say(app_, fm::kNoClear);
    Reset_progress();
    Fill_rx_buffers(0);
    Text_Edit.Text("");
    for (int r = 1; r <= fm::kPresets; ++r) {
        MSF_Chann.TextMatrix(r, kFreqCol, "");
        MSF_Chann.TextMatrix(r, kNameCol, "");
    }
    // box_edge finds no edge in a blank box, so a write is refused until the boxes have been
    // filled again.
    for (const BandBox& b : bands_) b.box->Text("");
}

// --- the grid and its cell editor -----------------------------------------------------------

void frm_FM::MSF_Chann_Click() {
    // A click on the header or the number column hits no preset cell: it opens nothing (and
    // leaves an editor that is open as it is).
    if (MSF_Chann.MouseRow() < 1 || MSF_Chann.MouseCol() < 1) return;
    Cell_edit();
}

// Lays the text box exactly over the selected cell. Cell positions count from the grid's corner,
// so the grid's own Left and Top are added. The cell is remembered in edit_row_ and edit_col_, by
// which MSF_Chann_LeaveCell later knows that there is a text to commit.
void frm_FM::Cell_edit() {
    const int r = MSF_Chann.Row(), c = MSF_Chann.Col();
    if (c != kFreqCol && c != kNameCol) return;
    Combo_edit.Visible(false);
    Text_Edit.Move(MSF_Chann.Left() + MSF_Chann.CellLeft(), MSF_Chann.Top() + MSF_Chann.CellTop(),
                   MSF_Chann.CellWidth(), MSF_Chann.CellHeight());
    Text_Edit.Text(MSF_Chann.TextMatrix(r, c));
    Text_Edit.Visible(true);
    edit_row_ = r;
    edit_col_ = c;
    Text_Edit.SetFocus();
}

void frm_FM::MSF_Chann_LeaveCell() {
    const int r = MSF_Chann.Row(), c = MSF_Chann.Col();
    // Relies on Row and Col still naming the cell being left. If the editor was opened on it,
    // Commit_cell takes the text and stores the row itself; otherwise the row is coded from the
    // grid as it stands.
    if (r == edit_row_ && c == edit_col_) {
        Commit_cell(r, c);
        return;
    }
    if (r >= 1 && r <= fm::kPresets) FM_row_store(r);
}

// Takes the editor's text into the cell it was opened on, by the rules of its column.
void frm_FM::Commit_cell(int r, int c) {
    // Cleared before any message box appears, so that another LeaveCell meanwhile finds no open
    // editor and cannot commit the same text twice.
    edit_row_ = edit_col_ = -1;
    Text_Edit.Visible(false);
    const std::string t = Text_Edit.Text();
    if (c == kFreqCol) {
        const fm::FreqEntry e = fm::frequency_entry(t);
        // The message does not keep the old value: typing 110 brings the box, and the cell then
        // becomes 87.50000.
        if (e.outcome == fm::FreqOutcome::kOutOfRange) Say(app_, fm::kRxOutOfRange);
        MSF_Chann.TextMatrix(r, kFreqCol, e.text);
        // store_preset drops the name of a preset without a frequency, so the grid drops it too.
        if (e.outcome == fm::FreqOutcome::kCleared) MSF_Chann.TextMatrix(r, kNameCol, "");
    } else {
        const bool has_frequency = !vq::trim_blanks(MSF_Chann.TextMatrix(r, kFreqCol)).empty();
        const fm::NameEntry e = fm::name_entry(t, has_frequency);
        if (e.too_long) Say(app_, fm::kNameTooLong);
        MSF_Chann.TextMatrix(r, kNameCol, e.text);
    }
    // Has to follow the changes above, since the row is coded from the grid's texts and not from
    // the editor.
    FM_row_store(r);
    Hide_editors();
}

void frm_FM::Hide_editors() {
    Text_Edit.Visible(false);
    Combo_edit.Visible(false);
    Text_Edit.Text("");
    Combo_edit.Text("");
}

// Codes the selected row from the grid's texts; a text still in the cell editor is not taken here.
void frm_FM::MSF_Chann_LostFocus() {
    const int r = MSF_Chann.Row();
    if (r >= 1 && r <= fm::kPresets) FM_row_store(r);
}

// The editor would not move along with its cell, so it is hidden. edit_row_ and edit_col_ stay
// set, and leaving the cell still commits the typed text.
void frm_FM::MSF_Chann_Scroll() {
    Text_Edit.Visible(false);
}

// --- staging and display ----------------------------------------------------------------------

std::array<std::string, fm::kEdges> frm_FM::Band_texts() const {
    std::array<std::string, fm::kEdges> texts;
    for (int e = 0; e < fm::kEdges; ++e) texts[e] = bands_[e].box->Text();
    return texts;
}

// Codes grid row r into table row r - 1 and, on each call, the four band boxes into row 16. Later
// edits in the grid or the boxes do not reach the table until this runs again.
void frm_FM::FM_row_store(int r) {
    if (r < 1 || r > fm::kPresets) return;
    auto& row = FM_stage[r - 1];
    fm::store_preset(std::span<Cell, fm::kRecordBytes>(row.data(), fm::kRecordBytes),
                     MSF_Chann.TextMatrix(r, kFreqCol), MSF_Chann.TextMatrix(r, kNameCol));
    auto& band = FM_stage[fm::kBandRow];
    fm::store_band(std::span<Cell, fm::kBandBytes>(band.data(), fm::kBandBytes), Band_texts());
    std::string readout;
    // Lists sixteen values although store_band sets only the first twelve; edges 136 and 173 begin
    // the line with 1 3 6 1 7 3.
    for (int k = 0; k < fm::kRecordBytes; ++k) readout += " " + std::to_string(band[k]);
    Label_chann.Caption("");
    Label_chann.Caption(readout);
}

// Shows the record at byte offset o of the reply in Rx_image row b as preset r. The band boxes are
// refreshed on the same call from the band record's own row, whichever preset is being shown.
void frm_FM::FM_record_show(int b, int r, int o) {
    const auto& block = d_.Rx_image[b];
    const fm::PresetTexts t = fm::preset_texts(std::span<const Cell, fm::kRecordBytes>(
        block.data() + kRecordOffset + o, fm::kRecordBytes));
    MSF_Chann.TextMatrix(r, kFreqCol, t.frequency);
    MSF_Chann.TextMatrix(r, kNameCol, t.name);
    const auto& band = d_.Rx_image[kBandBlock];
    for (int e = 0; e < fm::kEdges; ++e) {
        const std::optional<int> edge =
            fm::edge_value(std::span<const Cell, 3>(band.data() + kRecordOffset + 3 * e, 3));
        // An erased edge leaves its box with the text it had.
        if (edge) bands_[e].box->Text(fm::edge_text(std::to_string(*edge)));
    }
}

void frm_FM::FM_unpack() {
    const int last = kFirstBlock + kReadBlocks - 1;
    for (int i = kFirstBlock; i <= last; ++i) {
        const auto& block = d_.Rx_image[i];
        // Bytes 2 and 3 of a reply hold its address, so presets are placed by address and not by
        // arrival: 0x3040 gives 5, and its four records fill rows 5..8.
        const int n = fm::record_number(block[2], block[3]);
        // The last block is the band record. Its address gives number 249, which the check below
        // rejects, so it never lands in the grid; its edges are shown along with the presets.
        const int records = i == last ? 1 : 4;
        for (int j = 0; j < records; ++j)
            if (n + j >= 1 && n + j <= fm::kPresets) FM_record_show(i, n + j, 16 * j);
    }
}

// The whole-image dialogs, shown without waiting for them: they read and write the image
// file themselves and leave this window as it is.
void frm_FM::Command_open_Click() {
    if (link_.Refuse_if_busy()) return;
    app_.Load<Form_open_chann>().Show();
}

void frm_FM::Command_save_Click() {
    if (link_.Refuse_if_busy()) return;
    app_.Load<Form_save_chann>().Show();
}

// --- the link ------------------------------------------------------------------------------------

void frm_FM::Command_read_Click() {
    if (link_.Refuse_if_busy()) return;
    xfer::Read_plan plan = xfer::Editor_reads(kReadAddresses, d_.Rx_image, kBase);
    // The callback holds this window, which is a reason to keep link_.Stop in both ways of closing
    // it.
    plan.on_complete = [this] { FM_unpack(); };
    link_.Read(std::move(plan));
}

// The write sends the presets and the band record as they stand when it starts; a retry
// sends the same lines again.
void frm_FM::Command_Write_Click() {
    // Presets that a read or the defaults only put in the grid enter the table here.
    for (int r = 1; r <= fm::kPresets; ++r) FM_row_store(r);
    if (link_.Refuse_if_busy()) return;
    for (const BandBox& b : bands_) {
        // store_band has already coded a refused edge as 0 0 0; stopping at the first such box
        // keeps those zeros from being sent.
        if (!fm::box_edge(b.box->Text())) {
            Band_out_of_range(b);  // an edge the band record cannot hold
            return;
        }
    }
    link_.Write(xfer::Editor_writes(Write_lines(), fm::kPresets + 1, kBase));
}

std::vector<xfer::Line> frm_FM::Write_lines() const {
    std::vector<xfer::Line> lines;
    // Presets lie 16 bytes apart, so the sixteenth goes to 0x3000 + 240 = 0x30F0. With the band
    // record this makes the 17 lines announced to Editor_writes.
    for (int n = 0; n < fm::kPresets; ++n)
        lines.push_back(xfer::Line_of(static_cast<std::uint16_t>(kBase + 16 * n), FM_stage[n]));
    lines.push_back(xfer::Line_of(kBandAddress, FM_stage[fm::kBandRow]));
    return lines;
}

// --- the preset file ---------------------------------------------------------------------------

void frm_FM::FM_file_save() {
    Label_tr_count.Caption(fm::kSaving.in(d_));
    for (int k = 1; k <= fm::kPresets; ++k) FM_row_store(k);
    // The file opens with a line holding the preset count, 16; the table's rows follow with 22
    // values each.
    files::Lines lines{{fm::kPresets}};
    for (const files::Line& l : files::Table_lines(FM_stage, 0, fm::kPresets, kFileColumns))
        lines.push_back(l);
    const files::File_error e = files::Save_lines(d_.File_name, lines);
    if (e == files::File_error::None) {
        Label_tr_count.Caption(fm::kSavedLabel.in(d_));
        Say(app_, fm::kFileSaved);
    } else {
        Say(app_, files::Failure_box(e));
    }
    Reset_progress();
}

// Expects the loaded rows to be in FM_stage already. It refreshes the presets only; the band boxes
// keep their texts.
void frm_FM::FM_file_loaded() {
    for (int k = 1; k <= fm::kPresets; ++k) FM_row_show(k);
    Say(app_, fm::kFileLoaded);
    Reset_progress();
}

void frm_FM::FM_row_show(int k) {
    if (k < 1 || k > fm::kPresets) return;
    const fm::PresetTexts t = fm::preset_texts(
        std::span<const Cell, fm::kRecordBytes>(FM_stage[k - 1].data(), fm::kRecordBytes));
    MSF_Chann.TextMatrix(k, kFreqCol, t.frequency);
    MSF_Chann.TextMatrix(k, kNameCol, t.name);
}

// --- band boxes ---------------------------------------------------------------------------------

void frm_FM::Band_range_message(const BandBox& b) {
    const double lo = d_.*b.min, hi = d_.*b.max - 1;
    const std::string l = fm::edge_text(vq::shortest_decimal(lo));
    const std::string h = fm::edge_text(vq::shortest_decimal(hi));
    Say(app_,
        fm::kRangeLead.in(d_) + std::string(1, b.band) + fm::kRangeFrom.in(d_) + l +
            fm::kRangeTo.in(d_) + h + fm::kRangeEnd,
        vq::texts::kPrompt);
}

void frm_FM::Band_change(const BandBox& b) {
    // A regular edge such as 136.00000 has exactly nine characters, so only a longer text brings
    // the message and the focus back.
    if (ui::utf8::length(vq::trim_blanks(b.box->Text())) <= 9) return;
    Band_range_message(b);
    b.box->SetFocus();
}

void frm_FM::Band_out_of_range(const BandBox& b) {
    const vq::Bilingual& tail = b.lower ? fm::kLowerOut : fm::kUpperOut;
    Say(app_, fm::kEdgeLead.in(d_) + std::string(1, b.band) + tail.in(d_), vq::texts::kPrompt);
}

// Checks the edge against the band's limits first and then against the other box; equal edges are
// allowed. A refused edge is replaced by the band's own limit on that side.
void frm_FM::Band_lost_focus(const BandBox& b) {
    const double lo = d_.*b.min, hi = d_.*b.max - 1;
    const std::optional<double> v = fm::typed_value(b.box->Text());
    // An unreadable text in the other box counts as 0, so beside it an upper edge passes the order
    // check while a lower edge above 0 does not.
    const double other = fm::typed_value(b.other->Text()).value_or(0);
    const std::string edge = vq::shortest_decimal(b.lower ? lo : hi);
    // The value is judged before rounding: with a highest edge of 173, typing 173.4 is refused
    // although it would round to 173.
    if (!v || *v < lo || *v > hi) {
        Band_out_of_range(b);
        b.box->Text(edge);
    } else if (b.lower ? other < *v : other > *v) {
        Say(app_, b.lower ? fm::kLowerAboveUpper : fm::kUpperBelowLower);
        b.box->Text(edge);
    }
    // Runs for accepted and replaced edges alike, so 150.6 ends as 151.00000 and a limit gets the
    // same five decimals.
    b.box->Text(fm::edge_text(b.box->Text()));
}
