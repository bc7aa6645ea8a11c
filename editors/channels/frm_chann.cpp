/*
 * Runs the channel grid: grid row r shows image row r - 1 and name row 255 + r, and edits go
 * through one drop-down or one text box laid over the current cell. Opening an editor records its
 * cell in pending_; leaving the cell commits it through Commit_cell, which writes the image and
 * clears pending_. A drop-down pick writes the record at once, while typed text waits for the
 * commit. Activation, transfer, saving and loading commit the open edit first, whereas the
 * defaults and the clear button drop it. Transfers are built as plans, from the image for writing
 * and into the Rx_image buffers for reading.
 */
#include "editors/channels/frm_chann.h"

#include <algorithm>
#include <array>
#include <vector>

#include "editors/channels/chann_grid.h"
#include "editors/channels/chann_record.h"
#include "editors/channels/chann_texts.h"
#include "files/data_file.h"
#include "files/file_dialog.h"
#include "shared/conversions.h"
#include "shared/numbers.h"

namespace {

using vq::trim_blanks;
using namespace chann;  // the grid's columns and the window's texts

constexpr int kEnter = 13;
// Covers both the records in rows 0..127 and the name records in rows 256..383, so one file
// carries the two.
constexpr int kFileRows = 496;        // the channel file holds image rows 0..495
constexpr int kNameAddress = 0x1000;  // radio address of channel 0's name record

// The editors' profile with the channel texts; its identification sets no limits here.
xfer::Profile Link_profile() {
    // Whatever is not assigned below keeps the value Editor_profile gives it.
    xfer::Profile p = xfer::Editor_profile();
    p.texts.port_error = kPortError;
    p.texts.writing = kWriting;
    p.texts.read_done_label = kReadDoneLabel;
    p.texts.read_done = kReadDone;
    p.texts.write_done = kWriteDone;
    p.texts.write_done_label = kWriteDoneLabel;
    return p;
}

// RAII marker around the window's own writes to the drop-down's text.
class CodeWrite {
public:
    // Counts instead of setting a flag, because Combo_edit_Change can call Set_combo_text while
    // another such write is still under way. The counter passed in must outlive the marker.
    explicit CodeWrite(int& depth) : depth_(depth) { ++depth_; }
    ~CodeWrite() { --depth_; }
    // A copy would lower the counter twice for one raise.
    CodeWrite(const CodeWrite&) = delete;
    CodeWrite& operator=(const CodeWrite&) = delete;

private:
    int& depth_;
};

}  // namespace

frm_chann::frm_chann(App& app)
    : Radio_window(app, "frm_chann", Link_profile()),
      MSF_Chann(*this, "MSF_Chann"),
      Combo_edit(*this, "Combo_edit", ui::ComboStyle::DropdownCombo),
      Text_Edit(*this, "Text_Edit"),
      Command_def(*this, "Command_def"),
      Command_Clear(*this, "Command_Clear"),
      Command_close(*this, "Command_close"),
      Command_read(*this, "Command_read"),
      Command_Write(*this, "Command_Write"),
      Label_chann(*this, "Label_chann") {
    MinButton(false);
    MSF_Chann.FixedRows(1);
    MSF_Chann.FixedCols(0);
    // The Chinese headings stand until Label_window sets those of the chosen language at load.
    MSF_Chann.FormatString(kHeader.chinese);
    Combo_edit.Visible(false);
    Text_Edit.Visible(false);
    Command_read.Visible(false);
    Command_Write.Visible(false);
    ProgressBar1.Visible(false);
    Label_chann.Visible(false);  // no code writes it

    MSF_Chann.Click = [this] { MSF_Chann_Click(); };
    MSF_Chann.LeaveCell = [this] { MSF_Chann_LeaveCell(); };
    MSF_Chann.Scroll = [this] { MSF_Chann_Scroll(); };
    Combo_edit.Change = [this] { Combo_edit_Change(); };
    Combo_edit.GotFocus = [this] { Combo_edit_GotFocus(); };
    Combo_edit.KeyPress = [this](int& key) { Combo_edit_KeyPress(key); };
    Combo_edit.Click = [this] { Combo_edit_Click(); };
    Text_Edit.KeyPress = [this](int& key) { Text_Edit_KeyPress(key); };
    Command_def.Click = [this] { Command_def_Click(); };
    Command_Clear.Click = [this] { Command_Clear_Click(); };
    Command_close.Click = [this] { Command_close_Click(); };
    Command_read.Click = [this] { Command_read_Click(); };
    Command_Write.Click = [this] { Command_Write_Click(); };
}

// --- public methods -----------------------------------------------------------------

std::string frm_chann::Cov_Freq(int b0, int b1, int b2, int b3) const {
    // The chann:: qualifier is needed in these forwarders: without it the name finds the member
    // first, and here the call would recurse without end.
    return chann::Cov_Freq(b0, b1, b2, b3);
}

std::string frm_chann::Cov_i2b(int x) const {
    return vq::Cov_i2b(x);
}

void frm_chann::Chann_para_init_VHF_bf() {
    chann::Chann_para_init_VHF_bf(d_);
}

void frm_chann::Chann_para_init_VHF() {
    chann::Chann_para_init_VHF(d_);
}

void frm_chann::Sub_InPut(const std::string& text, int row, int col) {
    chann::Sub_InPut(d_, text, row, col);
}

// --- rows -------------------------------------------------------------------------------

void frm_chann::Chann_para_show(int row) {
    // Grid row 0 holds the headings, so channel n sits in row n + 1.
    const int n = row - 1;
    // Showing an empty channel also writes: Chann_para_del sets its record and its name record to
    // 0xFF, so a name left behind under an empty channel disappears from the image too.
    if (chann::Channel_empty(d_, n)) {
        Set_cell(row, kColRx, "");
        Set_cell(row, kColTx, "");
        Chann_para_del(row);
        return;
    }
    // Para_texts accepts only a record in use, which the return above ensures.
    const std::array<std::string, 12> texts = chann::Para_texts(d_, n);
    for (int c = kColBand; c <= kColCode; ++c) Set_cell(row, c, texts[c]);
}

// The name is read after the record part, which has by then erased the name record of an empty
// channel.
void frm_chann::Chann_row_show(int row) {
    Chann_para_show(row);
    Set_cell(row, kColName, chann::Name_text(d_, row - 1));
}

// Leaves the band, receive and transmit cells alone. The callers write the receive cell
// themselves, and the band appears when Chann_row_show next redraws the row from the record.
void frm_chann::Chann_para_new(int row) {
    for (int c = kColDecode; c <= kColName; ++c) Set_cell(row, c, chann::kNewChannelTexts[c]);
    chann::New_channel_record(d_, row - 1);
}

// Does not touch the receive and transmit cells; the callers blank those two themselves.
void frm_chann::Chann_para_del(int row) {
    Set_cell(row, kColBand, "");
    for (int c = kColDecode; c <= kColName; ++c) Set_cell(row, c, "");
    chann::Erase_channel(d_, row - 1);
}

// Keeps the band cell, unlike Chann_para_del, because both callers set it to the new band right
// afterwards.
void frm_chann::Chann_para_clr(int row) {
    for (int c = kColRx; c <= kColName; ++c) Set_cell(row, c, "");
    chann::Erase_channel(d_, row - 1);
}

// The clamp keeps channel indexes inside 0..127 whatever Chann_total holds: 200 gives 128 rows, -1
// gives none. Without it, image rows past the record area would be treated as channels.
int frm_chann::Channel_rows() const {
    return std::clamp<int>(d_.Chann_total, 0, chann::kChannels);
}

// Row labels from first_label up, then every row shown from the image.
void frm_chann::Rebuild_rows(int first_label) {
    // first_label changes just the printed number. With 1, grid row 1 reads "1" but still stands
    // for channel 0.
    const int rows = Channel_rows();
    MSF_Chann.Rows(rows + 1);
    MSF_Chann.Col(kColLabel);
    for (int r = 1; r <= rows; ++r) {
        Set_cell(r, kColLabel, std::to_string(r - 1 + first_label));
        Chann_row_show(r);
    }
}

// --- window -----------------------------------------------------------------------------

void frm_chann::Form_Load() {
    // These limits feed Accepted_freq_text and the replacement text. 174 and 400 are accepted, 200
    // falls in the gap and is refused, and a refused entry becomes "136.00000".
    d_.Freq_min = 136;
    d_.Freq_max = 174;
    d_.Freq_uhf_min = 400;
    d_.Freq_uhf_max = 480;
    d_.Chann_loaded = vq::kTrue;

    Label_window();
    app_.main_window().Place_editor(*this, 1.24, 1.26);
    Show();
    // Layout measures the client area, so it runs after the window has been placed and shown.
    Layout();
    Text_Edit.Visible(false);

    link_.Stop();
    Reset_progress();
    Rebuild_rows(0);
}

void frm_chann::Label_window() {
    Caption(kTitle.in(d_));
    MSF_Chann.FormatString(kHeader.in(d_));
    Set_captions(*this, kCaptions, d_);
}

// The grid fills the window above a row of buttons and the progress display.
void frm_chann::Layout() {
    constexpr int kMargin = 120;
    constexpr int kButtonWidth = 1215, kButtonHeight = 375, kButtonGap = 240;
    constexpr int kBottomBand = 840;
    const int width = ScaleWidth(), height = ScaleHeight();
    // A width of 12000 gives a grid of 11764 and a left edge of (12000 - 11764) / 2 = 118.
    const int grid_width = static_cast<int>(width / 1.02);
    // The lower bound of 1000 matters in a very low window: a height of 500 would otherwise give
    // 500 - 120 - 840 = -460.
    MSF_Chann.Move((width - grid_width) / 2, kMargin, grid_width,
                   std::max(height - kMargin - kBottomBand, 1000));
    // Centres the buttons in the bottom band: they start (840 - 375) / 2 = 232 below the grid.
    const int row_top = MSF_Chann.Top() + MSF_Chann.Height() + (kBottomBand - kButtonHeight) / 2;
    // Places the buttons from the grid's right edge leftwards, each 1455 further left than the one
    // before. Write and Read come last, so while they are hidden they leave no hole between the
    // visible ones.
    int left = MSF_Chann.Left() + grid_width;
    for (ui::CommandButton* b :
         {&Command_close, &Command_Clear, &Command_def, &Command_Write, &Command_read}) {
        left -= kButtonWidth;
        b->Move(left, row_top, kButtonWidth, kButtonHeight);
        left -= kButtonGap;
    }
    ProgressBar1.Move(MSF_Chann.Left(), row_top + 60, 3000, 255);
    Label_tr_count.Move(MSF_Chann.Left() + 3120, row_top + 60, 3600, 255);
}

void frm_chann::Form_Activate() {
    // The rows are redrawn from the image, so the open edit has to be in it before the rebuild.
    Commit_pending_edit();
    Rebuild_rows(1);
}

// Another child window becomes active: the open edit is written first.
void frm_chann::Form_Deactivate() {
    Commit_pending_edit();
}

void frm_chann::Form_GotFocus() {
    Commit_pending_edit();
    Rebuild_rows(0);
}

bool frm_chann::Form_Unload() {
    // Tested before anything else, so a refused unload leaves the pending edit, the link and the
    // loaded flag as they were.
    if (Refuse_close(kNoUnload)) return false;
    Commit_pending_edit();
    link_.Stop();
    d_.Chann_loaded = vq::kFalse;
    return true;
}

// --- buttons ----------------------------------------------------------------------------

void frm_chann::Command_def_Click() {
    // Dropped, not committed: an edit left pending would later be written over the default table.
    Drop_pending_edit();
    Chann_para_init_VHF_bf();
    const int rows = Channel_rows();
    MSF_Chann.Rows(rows + 1);
    MSF_Chann.Col(kColLabel);
    for (int r = 1; r <= rows; ++r) {
        MSF_Chann.Row(r);
        MSF_Chann.Text(std::to_string(r));
        Chann_row_show(r);
    }
}

void frm_chann::Command_Clear_Click() {
    if (Refuse_close(kNoClear)) return;
    // Without this, leaving the cell later would write the old entry back into a cleared channel.
    Drop_pending_edit();
    Reset_progress();
    // Stops at the shown rows, so with Chann_total below 128 the image rows of the channels beyond
    // it keep their bytes.
    for (int r = 1; r <= Channel_rows(); ++r) {
        Set_cell(r, kColRx, "");
        Set_cell(r, kColTx, "");
        Set_cell(r, kColName, "");
        Chann_para_del(r);
    }
}

void frm_chann::Command_close_Click() {
    if (Refuse_close(kNoClose)) return;
    link_.Stop();
    app_.Unload<frm_chann>();
    app_.Unload<Form_open_chann>();
    app_.Unload<Form_save_chann>();
}

// --- own transfer -----------------------------------------------------------------------

void frm_chann::Command_read_Click() {
    if (link_.Refuse_if_busy()) return;
    // Clears pending_, so an edit opened before the read cannot be committed over the data that
    // arrives.
    Commit_pending_edit();
    if (link_.Read(Channel_reads())) d_.Name_block_flag = 0;
}

void frm_chann::Command_Write_Click() {
    if (link_.Refuse_if_busy()) return;
    // The frames are built from the image, so a typed value still in the editor must be stored
    // first.
    Commit_pending_edit();
    if (link_.Write(Channel_writes())) d_.Name_block_flag = 0;
}

// Block pairs k = 0..Int(N / 4 + 0.9): the record block at 64 k into Rx_image row k + 1,
// then the name block at 0x1000 + 64 k into Rx_image2 row k + 2; one pair more than the
// channels need.
xfer::Read_plan frm_chann::Channel_reads() {
    // A block of 64 bytes carries four records of 16. For 128 channels this gives 131 / 4 + 1 = 33
    // pairs, for 10 channels 13 / 4 + 1 = 4.
    const int pairs = (Channel_rows() + 3) / 4 + 1;
    xfer::Read_plan plan;
    for (int k = 0; k < pairs; ++k) {
        xfer::Read_step record;
        record.request = xfer::Read_request(static_cast<std::uint16_t>(64 * k), k == 0);
        // The row offsets, 1 here and 2 for the names below, must match those Unpack_channels
        // reads from.
        record.row = d_.Rx_image[k + 1];
        if (k > 0) record.progress = xfer::Progress{xfer::Percent(k + 1, pairs + 1), k + 1};
        plan.steps.push_back(std::move(record));
        xfer::Read_step name;
        name.request = xfer::Read_request(static_cast<std::uint16_t>(kNameAddress + 64 * k), false);
        name.row = d_.Rx_image2[k + 2];
        // The total is pairs + 1 because the last name step reports k + 2: with 33 pairs, k = 32
        // gives 34 of 34. The record step of pair k repeats the count of the name step before it.
        name.progress = xfer::Progress{xfer::Percent(k + 2, pairs + 1), k + 2};
        plan.steps.push_back(std::move(name));
    }
    // The steps target Rx_image and Rx_image2; the channel records change in Chann_unpack, when
    // the plan completes. The callback holds this window, which refuses to unload while a transfer
    // runs and stops the link when it does.
    plan.on_complete = [this] { Chann_unpack(); };
    return plan;
}

// For each channel its record, then its name record; a record or name whose byte 0 is
// 0xFF goes short, except channel 0's record.
xfer::Write_plan frm_chann::Channel_writes() const {
    const int channels = Channel_rows();
    auto frame = [this](int row, int address, bool short_frame) {
        const auto at = static_cast<std::uint16_t>(address);
        // A short frame is given the address alone; the bytes of the image row are not passed to
        // it.
        if (short_frame) return xfer::Short_frame(at, true);
        return xfer::Line_frame(xfer::Line_of(at, d_.Radio_image[row]), true);
    };
    xfer::Write_plan plan;
    for (int n = 0; n < channels; ++n) {
        // Records and names use the same offset from their own bases. Channel 5 has its record at
        // 0x0050 from image row 5 and its name at 0x1050 from image row 261.
        const int offset = chann::kRecordBytes * n;
        xfer::Write_frame record{frame(n, offset, n > 0 && chann::Channel_empty(d_, n)), {}};
        // Progress hangs on the record frames from the second channel on. With 128 channels the
        // last one reports 128 of 128 and the number 127.
        if (n > 0) record.progress = xfer::Progress{xfer::Percent(n + 1, channels), n};
        plan.frames.push_back(std::move(record));
        plan.frames.push_back(
            {frame(chann::kNameBase + n, kNameAddress + offset, chann::Name_empty(d_, n)), {}});
    }
    return plan;
}

void frm_chann::Chann_unpack() {
    const int channels = Channel_rows();
    chann::Unpack_channels(d_, channels);
    // The redraw also erases the name of a channel that arrived with an empty record.
    for (int r = 1; r <= channels; ++r) Chann_row_show(r);
}

// --- own file ---------------------------------------------------------------------------

// The whole file is checked before a byte of the image changes.
void frm_chann::Chann_file_load() {
    // Committed before the load, since an edit left pending would overwrite the loaded channel
    // when its cell is left. A load that fails therefore still leaves this edit stored.
    Commit_pending_edit();
    const files::File_error e =
        files::Load_rows(d_.File_name, d_.Radio_image, 0, kFileRows, 16, 0, 255);
    if (e != files::File_error::None) return Say(app_, files::Failure_box(e));
    const int rows = Channel_rows();
    MSF_Chann.Rows(rows + 1);
    MSF_Chann.Col(kColLabel);
    for (int r = 1; r <= rows; ++r) {
        MSF_Chann.Row(r);
        MSF_Chann.Text(std::to_string(r - 1));
    }
    // Chann_row_show erases the name records of empty channels, so the image can differ from the
    // file after this loop.
    for (int r = 1; r <= rows; ++r) Chann_row_show(r);
    Say(app_, {texts::kFileLoaded, texts::kPrompt});
    Reset_progress();
}

void frm_chann::Chann_file_save() {
    // The file is written from the image, which has to include the open edit.
    Commit_pending_edit();
    Label_tr_count.Caption(kSavingLabel.in(d_));
    const files::File_error e = files::Save_rows(d_.File_name, d_.Radio_image, 0, kFileRows, 16);
    if (e != files::File_error::None) {
        // This path returns before Reset_progress, so the saving text is removed here.
        Label_tr_count.Caption("");
        return Say(app_, files::Failure_box(e));
    }
    Label_tr_count.Caption(texts::kFileSavedLabel.in(d_));
    Say(app_, {texts::kFileSaved, texts::kPrompt});
    Reset_progress();
}

void frm_chann::File_open_show() {
    if (Refuse_close(kBusy)) return;
    app_.Load<Form_open_chann>();
}

void frm_chann::File_save_show() {
    if (Refuse_close(kBusy)) return;
    app_.Load<Form_save_chann>();
}

// --- editors ----------------------------------------------------------------------------

// The editor was opened on the current cell and the cell has not been left (Enter or a
// scroll may have hidden it since).
bool frm_chann::Editor_open_here(const ui::Control& editor) const {
    // An empty pending_ compares unequal to a cell, so the dereference below is reached only when
    // it holds a value.
    if (pending_ != GridCell{MSF_Chann.Row(), MSF_Chann.Col()}) return false;
    // Compares addresses, so the answer is true just for the editor that belongs to the pending
    // column. The cast gives both arms of the conditional one pointer type.
    return &editor ==
           (Is_text_col(pending_->col) ? static_cast<const ui::Control*>(&Text_Edit) : &Combo_edit);
}

void frm_chann::Set_combo_text(const std::string& text) {
    // While the marker lives, Combo_edit_Change does not take the new text for typing; otherwise
    // opening a cell could set typed_ and make Commit_tone act on it.
    CodeWrite write(code_writes_);
    Combo_edit.Text(text);
}

// Leaves pending_ and the editors' texts in place, so a hidden edit can be shown again or
// committed later.
void frm_chann::Hide_editors() {
    Combo_edit.Visible(false);
    Text_Edit.Visible(false);
}

void frm_chann::Drop_pending_edit() {
    // Reset before the texts are emptied, so an event raised by those writes finds no open editor.
    // Record bytes already written by a pick are not undone.
    pending_.reset();
    Hide_editors();
    Text_Edit.Text("");
    Set_combo_text("");
}

void frm_chann::Commit_pending_edit() {
    // Uses the recorded cell and not the grid's current one, and does nothing when no editor was
    // opened.
    if (pending_) Commit_cell(pending_->row, pending_->col);
}

void frm_chann::MSF_Chann_Click() {
    if (MSF_Chann.MouseRow() < MSF_Chann.FixedRows()) return;  // a header click opens nothing
    Cell_edit_begin();
}

void frm_chann::MSF_Chann_Scroll() {
    Hide_editors();  // the edit stays pending and is committed when its cell is left
}

void frm_chann::Show_combo_over_cell() {
    Text_Edit.Visible(false);
    // The cell's position is relative to the grid, so the grid's own is added. The drop-down keeps
    // its own height, while the text box takes that of the cell.
    Combo_edit.Move(MSF_Chann.Left() + MSF_Chann.CellLeft(), MSF_Chann.Top() + MSF_Chann.CellTop(),
                    MSF_Chann.CellWidth(), Combo_edit.Height());
    Combo_edit.Visible(true);
}

void frm_chann::Show_text_over_cell() {
    Combo_edit.Visible(false);
    Text_Edit.Move(MSF_Chann.Left() + MSF_Chann.CellLeft(), MSF_Chann.Top() + MSF_Chann.CellTop(),
                   MSF_Chann.CellWidth(), MSF_Chann.CellHeight());
    Text_Edit.Visible(true);
}

void frm_chann::Cell_edit_begin() {
    const int row = MSF_Chann.Row(), col = MSF_Chann.Col();
    if (pending_ == GridCell{row, col}) {
        // The cell's editor was hidden by Enter or a scroll: show it again with its text.
        if (Is_text_col(col)) {
            Show_text_over_cell();
            Text_Edit.SetFocus();
        } else {
            Show_combo_over_cell();
            Combo_edit.SetFocus();
        }
        return;
    }
    Open_editor(row, col);
}

void frm_chann::Open_editor(int row, int col) {
    Edit_row = row;
    Edit_col = col;
    Edit_text = Cell(row, col);
    // Both flags describe this one edit. Commit_tone uses them to tell typed text, a pick and an
    // untouched editor apart.
    typed_ = false;
    picked_ = false;
    const std::string cell = Cell(row, col);
    // A filled band cell is what marks a row as having a channel whose settings can be edited.
    const bool has_band = !trim_blanks(Cell(row, kColBand)).empty();
    const bool has_rx = !trim_blanks(Cell(row, kColRx)).empty();

    if (Is_text_col(col)) {
        Show_text_over_cell();
        Text_Edit.Text(cell);
        Text_Edit.SelStart(0);  // selected whole, as the list editor's text is: typing replaces it
        Text_Edit.SelLength(chann::Char_count(cell));
        Text_Edit.SetFocus();
        pending_ = GridCell{row, col};
        return;
    }
    // The band opens in any row, the other drop-downs only once a band is there, and the encode
    // tone also needs a receive frequency. In an empty row a click on the power column opens
    // nothing.
    const bool opens = col == kColBand || (col >= kColDecode && col <= kColCode && has_band &&
                                           (col != kColEncode || has_rx));
    // pending_ is not set here, so leaving such a cell writes nothing.
    if (!opens) {
        Hide_editors();
        return;
    }
    pending_ = GridCell{row, col};
    Show_combo_over_cell();
    // Set before the focus moves, because Combo_edit_GotFocus keeps this text as the one
    // Combo_edit_Change restores. It is set again once the list has been rebuilt.
    Set_combo_text(cell);
    Combo_edit.SetFocus();
    Combo_edit.Clear();
    Fill_combo(col);
    Set_combo_text(cell);
    if (Is_tone_col(col)) Preselect_tone();
}

void frm_chann::Fill_combo(int col) {
    if (Is_tone_col(col)) {
        // The list position is the item number that List_tone_word decodes: 0 is off, 1 is 60.0
        // Hz, 2000 is 259.9 Hz and 2001 is DCS index 1. Items must not be skipped or sorted, as
        // Pick_write passes the position on.
        for (int i = 0; i <= 2210; ++i) Combo_edit.AddItem(d_.Tone_list[i]);
        return;
    }
    // Store_choice works from the list position as well, so the order of these items decides the
    // bits that are stored.
    for (const std::string& item : List_items(col)) Combo_edit.AddItem(item);
}

// The current tone becomes the list's current item ("OFF" when it is none): no pick, and
// the editor keeps the cell's text.
void frm_chann::Preselect_tone() {
    // Trimmed because the decode column shows DCS names padded with blanks.
    const std::string current = trim_blanks(Cell(Edit_row, Edit_col));
    int index = 0;
    for (int i = 0; i < Combo_edit.ListCount(); ++i) {
        if (Combo_edit.List(i) == current) {
            index = i;
            break;
        }
    }
    Combo_edit.select_quiet(index);
}

void frm_chann::Combo_edit_GotFocus() {
    Edit_text = Combo_edit.Text();
}

void frm_chann::Combo_edit_Change() {
    Edit_row = MSF_Chann.Row();
    Edit_col = MSF_Chann.Col();
    // Counts as typing only if the text was not set by the window itself and the drop-down is
    // visible over its own pending cell.
    if (code_writes_ == 0 && Combo_edit.Visible() && Editor_open_here(Combo_edit)) typed_ = true;
    if (Combo_edit.Visible() && !Is_tone_col(Edit_col)) {
        Combo_edit.SetFocus();
        Set_combo_text(Edit_text);  // typing is undone outside the tone columns
    }
}

void frm_chann::Combo_edit_KeyPress(int& key) {
    if (!Editor_open_here(Combo_edit)) {
        key = 0;
        return;
    }
    if (key == kEnter) {
        key = 0;
        // Enter goes one column to the right, from the signal code on to the name. In the band
        // column the key is swallowed and the cell stays.
        if (Edit_col >= kColDecode && Edit_col <= kColCode) Move_and_open(Edit_row, Edit_col + 1);
        return;
    }
    if (Is_tone_col(Edit_col)) key = Tone_key(key);
}

void frm_chann::Combo_edit_Click() {
    if (!Editor_open_here(Combo_edit)) return;
    Edit_text = Combo_edit.Text();
    Edit_row = MSF_Chann.Row();
    Edit_col = MSF_Chann.Col();
    const int index = Combo_edit.ListIndex();
    if (index < 0) return;
    // A pick replaces whatever was typed before it, so Commit_tone has nothing left to look up and
    // just copies the text into the cell.
    typed_ = false;
    picked_ = true;
    if (Edit_col == kColBand) {
        // A different band empties the whole channel, record and name included; picking the same
        // band again keeps it. Writing the cell below makes Commit_band find equal texts later, so
        // the channel is not cleared a second time.
        if (trim_blanks(Combo_edit.Text()) != trim_blanks(Cell(Edit_row, kColBand)))
            Chann_para_clr(Edit_row);
        Set_cell(Edit_row, kColBand, Combo_edit.Text());
        return;
    }
    Pick_write(Edit_row, Edit_col, index);
}

void frm_chann::Pick_write(int row, int col, int index) {
    const int n = row - 1;
    if (col == kColDecode) {
        chann::Store_tone(d_, n, chann::ToneColumn::Decode, index);
        // Store_tone copies a receive tone into the transmit tone, so the encode cell has to be
        // redrawn as well.
        Chann_row_show(row);  // the encode tone followed
    } else if (col == kColEncode) {
        chann::Store_tone(d_, n, chann::ToneColumn::Encode, index);
    } else {
        // Relies on Choice listing the fields in the order of the columns from kColPower on: two
        // columns further right gives 2, Ptt_id. A new column or field has to go into both.
        chann::Store_choice(d_, n, static_cast<chann::Choice>(col - kColPower), index);
    }
}

void frm_chann::Text_Edit_KeyPress(int& key) {
    if (key != kEnter || !Editor_open_here(Text_Edit)) return;
    key = 0;
    Edit_row = MSF_Chann.Row();
    Edit_col = MSF_Chann.Col();
    // Hides the box but keeps the edit pending. The frequency columns then commit when Enter moves
    // on; the name column has no move here and commits when its cell is left.
    Text_Edit.Visible(false);
    if (Edit_col == kColRx) {
        Enter_rx(Edit_row);
    } else if (Edit_col == kColTx) {
        Enter_tx(Edit_row);
    }
}

// Prepares the cells and the text box; the frequency bytes are stored by Commit_rx, which runs
// when Move_and_open leaves the cell.
void frm_chann::Enter_rx(int row) {
    const std::string typed = Text_Edit.Text();
    if (const std::optional<std::string> text = chann::Accepted_freq_text(d_, typed)) {
        // Tested before the receive cell is filled, since a blank cell is the sign of a new
        // channel. A channel that already has a frequency keeps its tones and settings.
        if (trim_blanks(Cell(row, kColRx)).empty()) Chann_para_new(row);
        Text_Edit.Text(*text);
        Set_cell(row, kColRx, *text);
    } else if (!trim_blanks(typed).empty()) {
        Say(app_, kRxOutOfRange);
        const std::string replacement = chann::Replacement_freq_text(d_);
        Set_cell(row, kColRx, replacement);
        Text_Edit.Text(replacement);
        // Asks the record, because the receive cell already holds the replacement by now.
        if (chann::Channel_empty(d_, row - 1)) Chann_para_new(row);
    } else {
        Set_cell(row, kColRx, "");
        Set_cell(row, kColTx, "");
        Chann_para_del(row);
    }
    // Hands Commit_rx the corrected text. After "200" it reads "136.00000", which is in range, so
    // the message does not appear a second time.
    Text_Edit.Text(Cell(row, kColRx));
    if (trim_blanks(Cell(row, kColTx)).empty()) Set_cell(row, kColTx, Cell(row, kColRx));
    Move_and_open(row, kColTx);
}

void frm_chann::Enter_tx(int row) {
    const std::string typed = Text_Edit.Text();
    const std::optional<std::string> text = chann::Accepted_freq_text(d_, typed);
    // Checked first, so that even a valid transmit frequency is refused while the receive cell is
    // blank.
    if (trim_blanks(Cell(row, kColRx)).empty() && !trim_blanks(typed).empty()) {
        Say(app_, kRxFirst);
        Text_Edit.Text("");
    } else if (text) {
        Text_Edit.Text(*text);
        Set_cell(row, kColTx, *text);
    } else if (!trim_blanks(typed).empty()) {
        Say(app_, kTxOutOfRange);
        Set_cell(row, kColTx, chann::Replacement_freq_text(d_));
        Set_cell(row, kColEncode, "OFF");
    } else {
        Set_cell(row, kColTx, "");
        Set_cell(row, kColEncode, "");
    }
    // Commit_tx reads this box next. It finds the accepted or replaced text, or a blank after a
    // refusal in an empty row, and so does not repeat the message.
    Text_Edit.Text(Cell(row, kColTx));
    if (trim_blanks(Cell(row, kColRx)).empty() && trim_blanks(Cell(row, kColTx)).empty()) {
        // With both frequencies blank, Enter goes on to the band of the next channel; in the last
        // row it stays in that row.
        Move_and_open(row < Channel_rows() ? row + 1 : row, kColBand);
    } else {
        Move_and_open(row, kColDecode);
    }
}

// Enter's move: the cell left commits on the way, then the new cell's editor opens.
void frm_chann::Move_and_open(int row, int col) {
    MSF_Chann.select_cell(row, col);
    Cell_edit_begin();
}

// --- leaving a cell ---------------------------------------------------------------------

void frm_chann::MSF_Chann_LeaveCell() {
    // The grid still reports the cell being left at this point, which is why it can be compared
    // with pending_.
    const int row = MSF_Chann.Row(), col = MSF_Chann.Col();
    Edit_row = row;
    Edit_col = col;
    if (pending_ != GridCell{row, col}) {
        Hide_editors();  // only a cell whose editor was opened commits
        return;
    }
    Commit_cell(row, col);
}

void frm_chann::Commit_cell(int row, int col) {
    // Commit_tone takes its column from Edit_col, so the two fields are set even when the commit
    // does not come from the grid.
    Edit_row = row;
    Edit_col = col;
    Text_Edit.Visible(false);
    switch (col) {
        case kColBand:
            Commit_band(row);
            break;
        case kColRx:
            Commit_rx(row);
            break;
        case kColTx:
            Commit_tx(row);
            break;
        case kColDecode:
        case kColEncode:
            Commit_tone(row);
            break;
        case kColName:
            Commit_name(row);
            break;
        default:
            Set_cell(row, col, Combo_edit.Text());  // the pick wrote the record
            break;
    }
    // Reset only after the switch, because Commit_tone's pick goes through Combo_edit_Click, which
    // ignores a cell that is not pending. The texts are emptied after the reset, so that is not
    // taken for typing.
    pending_.reset();
    Hide_editors();
    Text_Edit.Text("");
    Set_combo_text("");
}

void frm_chann::Commit_band(int row) {
    if (trim_blanks(Cell(row, kColBand)) != trim_blanks(Combo_edit.Text())) Chann_para_clr(row);
    Set_cell(row, kColBand, Combo_edit.Text());
}

void frm_chann::Commit_rx(int row) {
    const int n = row - 1;
    const std::string typed = Text_Edit.Text();
    if (const std::optional<std::string> text = chann::Accepted_freq_text(d_, typed)) {
        // A blank cell means a new channel, so the defaults are written before the frequencies.
        // After Enter the cell is already filled and this step was done in Enter_rx.
        if (trim_blanks(Cell(row, kColRx)).empty()) Chann_para_new(row);
        Set_cell(row, kColRx, *text);
        chann::Store_tx_freq(d_, n, *text);  // every accepted receive frequency: simplex
        if (trim_blanks(Cell(row, kColTx)).empty()) {
            Set_cell(row, kColTx, Cell(row, kColRx));
            MSF_Chann.SetFocus();
        }
        // Has to come before the redraw at the end: a record whose byte 0 is still 0xFF would be
        // erased there.
        chann::Store_rx_freq(d_, n, Cell(row, kColRx));
    } else if (trim_blanks(typed).empty()) {
        Set_cell(row, kColRx, "");
        Set_cell(row, kColTx, "");
        Chann_para_del(row);
    } else {
        Say(app_, kRxOutOfRange);
        const std::string replacement = chann::Replacement_freq_text(d_);
        Set_cell(row, kColRx, replacement);
        Text_Edit.Text(replacement);
        // Reached when the cell is left without Enter. A new channel gets the replacement as its
        // transmit frequency too, while an existing one keeps its own.
        if (chann::Channel_empty(d_, n)) {
            Chann_para_new(row);
            chann::Store_tx_freq(d_, n, replacement);
        }
        chann::Store_rx_freq(d_, n, replacement);
    }
    // Redraws from the record, so the cell shows the frequency as snapped to the raster, which can
    // differ from the typed one.
    Chann_row_show(row);
}

void frm_chann::Commit_tx(int row) {
    const int n = row - 1;
    const std::string typed = Text_Edit.Text();
    const std::optional<std::string> text = chann::Accepted_freq_text(d_, typed);
    // Returns before any store or redraw, so the record stays as it was.
    if (trim_blanks(Cell(row, kColRx)).empty() && !trim_blanks(typed).empty()) {
        Say(app_, kRxFirst);
        Text_Edit.Text("");
        return;
    }
    if (text) {
        Set_cell(row, kColTx, *text);
        chann::Store_tx_freq(d_, n, *text);
    } else if (trim_blanks(typed).empty()) {
        Set_cell(row, kColTx, "");
        Set_cell(row, kColEncode, "");
        chann::Transmission_off(d_, n);
    } else {
        Say(app_, kTxOutOfRange);
        const std::string replacement = chann::Replacement_freq_text(d_);
        Set_cell(row, kColTx, replacement);
        Text_Edit.Text(replacement);
        Set_cell(row, kColEncode, "OFF");
        chann::Store_tx_freq(d_, n, replacement);
        // Clears the stored transmit tone as well, so the redraw below shows it as off.
        chann::Tx_tone_off(d_, n);
    }
    Chann_row_show(row);
}

// A typed tone picks the list item it stands for; an editor left untouched writes nothing.
void frm_chann::Commit_tone(int row) {
    if (!typed_) {
        if (picked_) Set_cell(row, Edit_col, Combo_edit.Text());
        return;
    }
    const std::string s = Typed_tone_text(Combo_edit.Text());
    // When no item matches, the cell and the record keep the old tone and Commit_cell discards the
    // typed text.
    for (int i = 0; i < Combo_edit.ListCount(); ++i) {
        if (Combo_edit.List(i) == s) {
            // Saved first, because the pick runs Combo_edit_Click, which assigns Edit_col again.
            const int col = Edit_col;
            Combo_edit.pick(i);  // the pick's writes happen even for the current item
            Set_cell(row, col, Combo_edit.Text());
            return;
        }
    }
}

void frm_chann::Commit_name(int row) {
    // The message does not stop the commit; Name_cell_text cuts the text, so "station7" is stored
    // as "STATIO".
    if (chann::Char_count(trim_blanks(Text_Edit.Text())) > chann::kNameLength)
        Say(app_, kNameTooLong);
    if (trim_blanks(Cell(row, kColBand)).empty()) Text_Edit.Text("");  // no name without a channel
    Set_cell(row, kColName, chann::Name_cell_text(Text_Edit.Text()));
    // Stored by position from the finished cell text: "AB-1" gives A, B, 0xFF, 1, 0xFF, 0xFF. The
    // cell shows "AB-1" until the next redraw, when Name_text closes the gap to "AB1".
    chann::Store_name(d_, row - 1, Cell(row, kColName));
}
