/*
 * Runs the alignment editor window: it shows the table d_.Adj_data one page at a time, stores
 * edits back into it, and moves it to and from the radio, a file or a default set. The constructor
 * attaches the handlers, Form_Load sets limits and labels, and from then on reads, file loads,
 * defaults and page changes all end in Adj_show. Most displays store again what they show, so
 * showing a page can itself change cells. Adj_page decides which lines the power boxes stand for,
 * so it must be set before those boxes change. Transfers, defaults and file dialogs are refused
 * while the link is busy.
 */
#include "editors/alignment/frm_adj_txp.h"

#include <optional>

#include "editors/alignment/adj_form.h"
#include "editors/alignment/adj_texts.h"
#include "files/data_file.h"
#include "files/file_dialog.h"
#include "files/requests.h"
#include "platform/ui/utf8.h"
#include "shared/alignment_defaults.h"
#include "shared/numbers.h"

namespace {

using adj::Field;
using adj::List_binding;
using vq::Cell;

constexpr ui::Color kHighlightText = 0xFFFFFF;  // the system colours of the top point's box
constexpr ui::Color kButtonFace = 0xF0F0F0;     // and of the boxes after it

// A file may hold any signed 16-bit number, wider than a byte; Command_Write_Click makes the byte
// check before anything is sent.
constexpr int kFileRows = 16, kFileColumns = 16, kFileMin = -32768, kFileMax = 32767;
constexpr int kTimer4Ms = 500;
constexpr int kRxRows = 65, kRxPositions = 70;  // the receive cells the load clears

// The editors' profile, paced and timed for the alignment block; a final failure shows in
// status panel 2 only.
xfer::Profile Link_profile() {
    // Starts from the shared editor profile and replaces only what differs here, so any setting
    // not named below follows that profile.
    xfer::Profile p = xfer::Editor_profile();
    p.byte_ms = 10;
    p.send_leading_ack = true;
    p.timer2_per_byte_ms = 1000;
    p.timer2_last_ms = 1000;
    p.timer3_ms = 2000;
    p.retries = 3;
    p.texts.read_done_label = adj::kReadDoneLabel;
    p.texts.read_done = adj::kReadDone;
    p.texts.write_done = adj::kWriteDone;
    p.texts.write_done_label = adj::kWriteDoneLabel;
    p.failure.box.reset();
    return p;
}

std::string shown(Cell c) {
    return std::to_string(c);
}

// A transmit flag's check state: 0 and 1 are its states; any other cell, whatever its low
// byte, is none of them and shows greyed.
int flag_state(Cell c) {
    constexpr int kGreyed = 2;
    // The whole cell is compared: 256 has a low byte of 0 but still shows greyed.
    return c == 0 || c == 1 ? c : kGreyed;
}

}  // namespace

frm_Adj_Txp::frm_Adj_Txp(App& app)
    : Radio_window(app, "frm_Adj_Txp", Link_profile()),
      TabStrip1(*this, "TabStrip1"),
      Frame_Frame(*this, "Frame_Frame"),
      Frame_Other(*this, "Frame_Other"),
      Frame_1846csh(*this, "Frame_1846csh"),
      Frame_B0(*this, "Frame_B0", 4),
      Label1(*this, "Label1", 15),
      Label2(*this, "Label2", 15),
      Label3(*this, "Label3", 15),
      Label4(*this, "Label4", 15),
      Text1(*this, "Text1", 15),
      Text2(*this, "Text2", 15),
      Text3(*this, "Text3", 15),
      Text4(*this, "Text4", 15),
      Combo_SQL_VX(*this, "Combo_SQL_VX", 10),
      Combo_SQL_UX(*this, "Combo_SQL_UX", 10),
      Frame_dev(*this, "Frame_dev", 2),
      Label_dev0(*this, "Label_dev0", 10),
      Label_dev1(*this, "Label_dev1", 10),
      Combo_dev_voice(*this, "Combo_dev_voice", 2),
      Combo_dev_ctcss(*this, "Combo_dev_ctcss", 2),
      Combo_dev_dcs(*this, "Combo_dev_dcs", 2),
      Combo_Pre(*this, "Combo_Pre", 2),
      Combo_V_hpf(*this, "Combo_V_hpf", 2),
      Combo_V_lpf(*this, "Combo_V_lpf", 2),
      Combo_CTDCS_CKBW(*this, "Combo_CTDCS_CKBW", 2),
      Combo_RX_VH(*this, "Combo_RX_VH", 2),
      Combo_RX_VL(*this, "Combo_RX_VL", 2),
      Label_head(*this, "Label_head", 4),
      Label_band(*this, "Label_band", 2),
      Label_from(*this, "Label_from", 2),
      Label_to(*this, "Label_to", 2),
      Text_Freq_L(*this, "Text_Freq_L", 2),
      Text_Freq_H(*this, "Text_Freq_H", 2),
      Check_Tx(*this, "Check_Tx", 2),
      Frame4(*this, "Frame4"),
      Label_ime(*this, "Label_ime"),
      Text_info_0(*this, "Text_info_0"),
      Text_info_1(*this, "Text_info_1"),
      Frame2(*this, "Frame2"),
      Label_batt(*this, "Label_batt", 5),
      Combo_batt_comp(*this, "Combo_batt_comp", 5),
      Check_1846csh_sele(*this, "Check_1846csh_sele"),
      Label_jt(*this, "Label_jt"),
      Combo_jt(*this, "Combo_jt"),
      Label_version(*this, "Label_version"),
      Text_version(*this, "Text_version"),
      Frame3(*this, "Frame3"),
      Label_pon(*this, "Label_pon"),
      Text_PON_MSG_U(*this, "Text_PON_MSG_U"),
      Text_PON_MSG_D(*this, "Text_PON_MSG_D"),
      Frame1(*this, "Frame1", 7),
      Command_read(*this, "Command_read"),
      Command_Write(*this, "Command_Write"),
      Command_def(*this, "Command_def"),
      Command_save(*this, "Command_save"),
      Command_open(*this, "Command_open"),
      Command_close(*this, "Command_close"),
      Timer4(*this, "Timer4") {
    // Sixteen arrays, Check_b0 to Check_b15, of seven boxes each; their names differ only in the
    // number, so a loop makes them instead of the initializer list.
    for (int bit = 0; bit < 16; ++bit)
        check_b_.push_back(std::make_unique<ui::ControlArray<ui::CheckBox>>(
            *this, "Check_b" + std::to_string(bit), 7));
    BorderStyle(ui::Border::FixedSingle);
    MaxButton(false);
    adj::Build_form(*this);
    // Attached after Build_form, so nothing set while the form is built reaches the handlers below
    // and stores into the table.
    Wire();
    // The open request first, then the save request, both in one tick.
    files::Serve_requests(Timer4, d_, *this, files::Request_pair::Adj,
                          {[this](const std::string& p) { Adj_file_load(p); },
                           [this](const std::string& p) { Adj_file_save(p); }});
    Timer4.Interval(kTimer4Ms);
}

// --- events ---------------------------------------------------------------------------------

void frm_Adj_Txp::Wire() {
    TabStrip1.Click = [this] { TabStrip1_Click(); };
    // One set of handlers serves all the bound lists; the Field pointer tells them which cell and
    // coding to use. It is copied out of the binding, and the captured array is a member of this
    // window.
    for (const List_binding& b : adj::kLists) {
        ui::ControlArray<ui::ComboBox>& lists = this->*b.list;
        const Field* f = b.field;
        lists.on(&ui::ComboBox::Click, [this, &lists, f](int i) { List_Click(lists(i), *f, i); });
        // Clearing the key drops typed characters, so a list's text comes from its items or from
        // code.
        lists.on(&ui::ComboBox::KeyPress, [](int, int& key) { key = 0; });
        lists.on(&ui::ComboBox::Change, [this, &lists, f](int i) { List_Change(lists(i), *f, i); });
    }
    // The crystal list is a single control and not an array, so it is wired by hand with element
    // 0.
    Combo_jt.Click = [this] { List_Click(Combo_jt, adj::kCrystal, 0); };
    Combo_jt.KeyPress = [](int& key) { key = 0; };
    Combo_jt.Change = [this] { List_Change(Combo_jt, adj::kCrystal, 0); };
    Check_1846csh_sele.Click = [this] { Check_1846csh_sele_Click(); };

    ui::ControlArray<ui::TextBox>* values[] = {&Text1, &Text2, &Text3, &Text4};
    for (int box = 0; box < 4; ++box) {
        ui::ControlArray<ui::TextBox>& boxes = *values[box];
        // The loop counts from 0, but Value_line numbers the boxes 1 to 4, hence box + 1.
        boxes.on(&ui::TextBox::Change,
                 [this, &boxes, box](int k) { Value_box_Change(boxes, box + 1, k); });
    }
    Text_Freq_L.on(&ui::TextBox::KeyPress,
                   [this](int b, int& key) { Text_Freq_KeyPress(Text_Freq_L(b), key); });
    Text_Freq_H.on(&ui::TextBox::KeyPress,
                   [this](int b, int& key) { Text_Freq_KeyPress(Text_Freq_H(b), key); });
    // Edges are checked when the box is left and not at each change: a half-typed "4" would
    // already be below the band's lowest edge.
    Text_Freq_L.on(&ui::TextBox::LostFocus, [this](int b) { Text_Freq_L_LostFocus(b); });
    Text_Freq_H.on(&ui::TextBox::LostFocus, [this](int b) { Text_Freq_H_LostFocus(b); });

    Text_info_0.KeyPress = [this](int& key) { Chars_KeyPress(Text_info_0, key, true); };
    Text_info_1.KeyPress = [this](int& key) { Chars_KeyPress(Text_info_1, key, false); };
    Text_PON_MSG_U.KeyPress = [this](int& key) { Chars_KeyPress(Text_PON_MSG_U, key, false); };
    Text_PON_MSG_D.KeyPress = [this](int& key) { Chars_KeyPress(Text_PON_MSG_D, key, false); };
    Text_info_0.Change = [this] { Text_info_0_Change(); };
    Text_info_1.Change = [this] { Text_info_1_Change(); };
    Text_PON_MSG_U.Change = [this] { Text_PON_MSG_U_Change(); };
    Text_PON_MSG_D.Change = [this] { Text_PON_MSG_D_Change(); };
    // Showing the page again on leaving makes the box agree with the table, where Store_chars has
    // trimmed the text and dropped what follows the seventh character.
    for (ui::TextBox* box : {&Text_info_0, &Text_info_1, &Text_PON_MSG_U, &Text_PON_MSG_D})
        box->LostFocus = [this] { Adj_show(); };

    Command_read.Click = [this] { Command_read_Click(); };
    Command_Write.Click = [this] { Command_Write_Click(); };
    Command_def.Click = [this] { Command_def_Click(); };
    Command_save.Click = [this] { Command_save_Click(); };
    Command_open.Click = [this] { Command_open_Click(); };
    Command_close.Click = [this] { Command_close_Click(); };
}

// --- load and pages -------------------------------------------------------------------------

void frm_Adj_Txp::Form_Load() {
    // Set before anything touches the boxes: Adj_form_init blanks unused power boxes, and the
    // store this raises takes its line from Adj_page.
    Adj_page = 0;
    // Entries 0 and 1 are the limits of the two bands shown; with Band_max they bound the edge
    // boxes and place the frequency points.
    Band_min = {136, 400, 400, 480, 0};
    Band_max = {174, 479, 470, 520, 0};
    app_.main_window().Place_editor(*this, 1.48, 1.2);
    Show();
    adj::Arrange(*this);
    for (ui::Timer* t : {&Timer1, &Timer2, &Timer3}) t->Enabled(false);
    // Both bounds are inclusive, so 66 rows of 71 positions are cleared.
    for (int r = 0; r <= kRxRows; ++r)
        for (int c = 0; c <= kRxPositions; ++c) d_.Rx_image[r][c] = 0;
    ProgressBar1.Visible(false);
    Adj_form_init();
    // Leaves only the two power frames of page 0 visible; TabStrip1_Click switches these frames
    // from then on.
    for (ui::Frame* f :
         {&Frame_Other, &Frame_B0(2), &Frame_B0(3), &Frame_dev(0), &Frame_dev(1), &Frame_1846csh})
        f->Visible(false);
    Adj_show();
}

// Returning false keeps the window open, and Command_close_Click relies on that answer. The link
// is stopped only once closing is certain.
bool frm_Adj_Txp::Form_Unload() {
    if (Refuse_close(adj::kCloseRefused)) return false;  // it would end the transfer unsaid
    link_.Stop();
    return true;
}

// Finds the page by the key of the selected tab; its index in kPages becomes Adj_page. The page
// must be set before the final Adj_show, which picks the controls and lines to show from it. A key
// that matches no page leaves the page as it was and only shows it again.
void frm_Adj_Txp::TabStrip1_Click() {
    const std::string& key = TabStrip1.SelectedKey();
    for (int p = 0; p < static_cast<int>(std::size(adj::kPages)); ++p) {
        const adj::Page& page = adj::kPages[p];
        if (key != page.key) continue;
        Adj_page = p;
        Caption(page.caption);
        const bool frames = page.frame_caption != nullptr;
        Frame_Frame.Visible(frames);
        if (frames) {
            Frame_Frame.Caption(page.frame_caption);
            const bool squelch = p == adj::kSquelchPage;
            // Frames 0 and 1 hold the power boxes of the two bands, 2 and 3 the squelch boxes, so
            // exactly one pair is visible on a page with frames.
            for (int f = 0; f < 2; ++f) {
                Frame_B0(f).Visible(!squelch);
                Frame_B0(2 + f).Visible(squelch);
                Frame_dev(f).Visible(squelch);
            }
            if (squelch) {
                Frame_B0(2).Enabled(true);
                Frame_B0(3).Enabled(true);
                Frame_B0(2).Caption(adj::kSquelchFrames[0]);
                Frame_B0(3).Caption(adj::kSquelchFrames[1]);
                for (int k = 0; k < 15; ++k) {
                    // A squelch line has ten levels, 0 to 9. Boxes 10 to 14 must stay out of use,
                    // since bytes 10 onwards of the same line belong to the deviation, volume and
                    // filter lists.
                    if (k < 10) {
                        Label3(k).Caption(std::to_string(k));
                        Label4(k).Caption(std::to_string(k));
                    } else {
                        ui::Control* unused[] = {&Label3(k), &Text3(k), &Label4(k), &Text4(k)};
                        for (ui::Control* c : unused) c->Visible(false);
                    }
                }
            }
        }
        Frame_Other.Visible(p == adj::kOtherPage);
        Frame_1846csh.Visible(p == adj::kRegisterPage);
        break;
    }
    Adj_show();
}

// Prepares what stays the same whatever the table holds: band captions, point labels and list
// items. It needs Band_min, Band_max and Adj_page to be set.
void frm_Adj_Txp::Adj_form_init() {
    Frame_B0(0).Caption(" 136 - 174  MHZ ");
    Frame_B0(1).Caption(" 400 - 479  MHZ ");
    // All labels are emptied first, because the calls below fill only those that have a frequency
    // point.
    for (int k = 0; k < 15; ++k) {
        Label1(k).Caption("");
        Label2(k).Caption("");
    }
    Frequency_points_init(Label1, Text1, 0);
    Frequency_points_init(Label2, Text2, 1);
    Lists_init();
}

// The labels of a band's frequency points; the box of the top point is marked and the rows
// after it are blanked and disabled (blanking a box stores its 0 in the current page's line).
void frm_Adj_Txp::Frequency_points_init(ui::ControlArray<ui::Label>& labels,
                                        ui::ControlArray<ui::TextBox>& boxes, int band) {
    // 136..174 gives 14 points, so box 13 is marked as the top and box 14 is blanked; 400..479
    // gives 15 points, so box 14 is the top and none is blanked.
    const adj::Freq_points p = adj::Frequency_points(Band_min[band], Band_max[band]);
    const int n = static_cast<int>(p.mhz.size());
    for (int k = 0; k < n; ++k) {
        labels(k).Visible(true);
        labels(k).Caption(std::to_string(p.mhz[k]) + "MHZ");
    }
    // Without a top point all fifteen rows carry ordinary points, so there is nothing to mark or
    // disable.
    if (!p.top) return;
    boxes(n - 1).Visible(true);
    boxes(n - 1).BackColor(kHighlightText);
    for (int j = n; j < adj::kFreqPoints; ++j) {
        labels(j).Caption("");
        boxes(j).Text("");
        boxes(j).Enabled(false);
        boxes(j).BackColor(kButtonFace);
    }
}

// The number of items comes from the field itself, the same number List_value tests against, so
// each position it returns has an item in the list.
void frm_Adj_Txp::Lists_init() {
    for (const List_binding& b : adj::kLists) {
        ui::ControlArray<ui::ComboBox>& lists = this->*b.list;
        for (int i = 0; i < lists.Count(); ++i) adj::Fill_list(lists(i), b.items, b.field->items);
    }
    adj::Fill_list(Combo_jt, adj::Items::Crystal, 2);
}

// --- display --------------------------------------------------------------------------------

void frm_Adj_Txp::Adj_show() {
    // Only the current page is shown. Text1 and Text2 serve both power pages and store what they
    // show, so filling them for another page would write to the wrong lines.
    if (Adj_page == 0 || Adj_page == 1) return Show_power();
    if (Adj_page == adj::kSquelchPage) return Show_squelch_page();
    if (Adj_page == adj::kOtherPage) Show_other_page();
    Text_version.Text(adj::Char_text(d_.Adj_data, adj::kVersion.line, adj::kVersion.byte, 6));
}

// A box shown with the text it holds stores it again, as a changed text does, so that every
// display writes back what it shows.
void frm_Adj_Txp::Show_text(ui::TextBox& box, const std::string& text) {
    if (box.Text() == text) {
        box.Change();
    } else {
        box.Text(text);
    }
}

// The same for a list: its choice is stored again, as a new choice is; a value it has no
// item for selects nothing.
void frm_Adj_Txp::Select(ui::ComboBox& list, std::optional<int> value) {
    if (value) {
        list.pick(*value);
    } else {
        // No selection leaves the cell alone, because Store_list ignores positions below 0; a
        // value the list cannot show survives being displayed.
        list.ListIndex(-1);
    }
}

void frm_Adj_Txp::Show_power() {
    const int p = Adj_page;
    for (int k = 0; k < 15; ++k) {
        // A cell outside 0..255, such as 300 from a file, is refused by the box's own change
        // handler, which reports it and puts the default in its place.
        Show_text(Text1(k), shown(d_.Adj_data[2 * p][k]));
        Show_text(Text2(k), shown(d_.Adj_data[2 * p + 1][k]));
    }
}

void frm_Adj_Txp::Show_squelch_page() {
    for (int k = 0; k < 10; ++k) Show_text(Text3(k), shown(d_.Adj_data[10][k]));
    Show_dev_lists(0);
    for (int k = 0; k < 10; ++k) Show_text(Text4(k), shown(d_.Adj_data[11][k]));
    Show_dev_lists(1);
    for (int k = 0; k < 10; ++k) {
        Select(Combo_SQL_VX(k), adj::List_value(d_.Adj_data, adj::kLevelVhf, k));
        Select(Combo_SQL_UX(k), adj::List_value(d_.Adj_data, adj::kLevelUhf, k));
    }
}

// The lists of line 10 + i, from a copy of the table taken first: the stores they raise do
// not change what the others of the line show.
void frm_Adj_Txp::Show_dev_lists(int i) {
    // Several lists share bytes: picking a bandwidth rewrites bit 7 of byte 15, the byte the
    // emphasis and filter lists are read from.
    const adj::Adj_table copy = d_.Adj_data;
    for (const List_binding& b : adj::kLists)
        if (adj::Dev_list(b)) Select((this->*b.list)(i), adj::List_value(copy, *b.field, i));
}

void frm_Adj_Txp::Show_other_page() {
    // A reference and not a copy, so a store raised by one control is seen by the reads that
    // follow.
    const adj::Adj_table& t = d_.Adj_data;
    for (int i = 0; i < 2; ++i) {
        const auto& line = t[12 + i];
        // Setting these boxes stores nothing, as they have no change handler; the edges go to the
        // table when one of the boxes is left.
        Text_Freq_L(i).Text(adj::Band_edge_text(line[11], line[12]));
        Text_Freq_H(i).Text(adj::Band_edge_text(line[13], line[14]));
        Check_Tx(i).Value(flag_state(line[adj::kTxAllowed.byte]));
    }
    // Showing a text also centres it again in the table: "AB" in the first two bytes moves to the
    // third and fourth, as (7 - 2) / 2 = 2.
    Show_text(Text_PON_MSG_U, adj::Char_text(t, 14, 0, adj::kFieldChars));
    Show_text(Text_PON_MSG_D, adj::Char_text(d_.Adj_data, 14, 7, adj::kFieldChars));
    Show_text(Text_info_0, adj::Char_text(d_.Adj_data, 15, 0, adj::kFieldChars));
    Show_text(Text_info_1, adj::Code_text(d_.Adj_data, 15, 7, adj::kFieldChars));
    for (int k = 0; k < 5; ++k)
        Combo_batt_comp(k).Text(shown(adj::Cell_of(d_.Adj_data, adj::kBattery, k)));
    Check_1846csh_sele.Value(adj::Cell_of(d_.Adj_data, adj::kCrystal, 0) > 0 ? 1 : 0);
    Select(Combo_jt, adj::List_value(d_.Adj_data, adj::kCrystal, 0));
}

// --- stores ---------------------------------------------------------------------------------

void frm_Adj_Txp::List_Click(ui::ComboBox& list, const Field& f, int i) {
    // The position is passed as it is, and Store_list turns it into bits. With nothing selected it
    // is -1 and the cell keeps its value.
    adj::Store_list(d_.Adj_data, f, i, list.ListIndex());
}

// An edit no key handler sees (Delete) is undone: a list shows only what the table holds.
void frm_Adj_Txp::List_Change(ui::ComboBox& list, const Field& f, int i) {
    std::string held = shown(adj::Cell_of(d_.Adj_data, f, i));  // a battery list shows the number
    if (&f != &adj::kBattery) {
        const std::optional<int> v = adj::List_value(d_.Adj_data, f, i);
        // With no matching item the text held is empty, the same as a list with nothing selected.
        held = v ? list.List(*v) : "";
    }
    // The comparison also ends the recursion: setting the text raises another change, which finds
    // the texts equal and stops.
    if (list.Text() != held) list.Text(held);
}

// Goes through the Check coding, so only the crystal's cell changes; the register list values are
// rewritten only by a choice in Combo_jt.
void frm_Adj_Txp::Check_1846csh_sele_Click() {
    adj::Store_list(d_.Adj_data, adj::kCrystalCheck, 0, Check_1846csh_sele.Value());
}

int frm_Adj_Txp::Value_line(int box) const {
    switch (box) {
        case 1:
            return 2 * Adj_page;
        case 2:
            return 2 * Adj_page + 1;
        case 3:
            return adj::kSquelchVhf.line;
        default:
            return adj::kSquelchUhf.line;
    }
}

// A refused entry is replaced by the default value, whose own change then stores it.
void frm_Adj_Txp::Value_box_Change(ui::ControlArray<ui::TextBox>& boxes, int box, int k) {
    const int line = Value_line(box);
    // Runs at every change, so typing 120 stores 1, then 12, then 120, and an emptied box stores
    // 0.
    const std::optional<int> n = adj::Value_box_number(boxes(k).Text());
    if (!n) {
        Say(app_, adj::kValueRange);
        boxes(k).SetFocus();
        // Setting the text calls this handler again, and that inner call stores the value; the
        // default must itself be within 0..255 for it to pass. Returning afterwards keeps the
        // empty result from being used.
        boxes(k).Text(shown(d_.Adj_default[line][k]));
        return;
    }
    d_.Adj_data[line][k] = static_cast<Cell>(*n);
}

void frm_Adj_Txp::Text_Freq_KeyPress(ui::TextBox& box, int& key) {
    // Refuses keys once four characters are present, which leaves room for a leading zero:
    // Band_number reads "0174" as 174.
    if (ui::utf8::length(vq::trim_blanks(box.Text())) > 3) key = 0;
}

// Checks the upper edge against the band's highest and then against the lower box. For the first
// band 180 is refused and replaced by 174; an empty box counts as 0, below the lower edge, and
// also becomes 174. Nothing is stored on a refusal.
void frm_Adj_Txp::Text_Freq_H_LostFocus(int b) {
    const adj::Band_check c =
        adj::Check_upper_edge(adj::Band_number(Text_Freq_L(b).Text()),
                              adj::Band_number(Text_Freq_H(b).Text()), Band_max[b]);
    if (c != adj::Band_check::Pass) return Refuse_edge(Text_Freq_H(b), c, Band_max[b]);
    Store_band_edges();
}

// The mirror of the upper check. A lower edge of 180 with an upper one of 174 passes the minimum
// but fails the comparison, and the box goes back to 136.
void frm_Adj_Txp::Text_Freq_L_LostFocus(int b) {
    const adj::Band_check c =
        adj::Check_lower_edge(adj::Band_number(Text_Freq_L(b).Text()),
                              adj::Band_number(Text_Freq_H(b).Text()), Band_min[b]);
    if (c != adj::Band_check::Pass) return Refuse_edge(Text_Freq_L(b), c, Band_min[b]);
    Store_band_edges();
}

// The check result indexes kEdgeRefused, so the texts there must keep the order of Band_check. The
// box gets the band's own limit even when the other edge caused the refusal. The new text is not
// stored here; the focus returns to the box, and leaving it again runs the check and the store.
void frm_Adj_Txp::Refuse_edge(ui::TextBox& box, adj::Band_check failed, int limit) {
    Say(app_, adj::kEdgeRefused[static_cast<int>(failed)]);
    box.Text(std::to_string(limit));
    box.SetFocus();
}

// Both bands, whichever box was left.
void frm_Adj_Txp::Store_band_edges() {
    // The band that was not left is stored without a check. Erased edges shown as "151515" read as
    // a number above 999, and adj::Store_band_edges leaves their bytes alone.
    for (int b = 0; b < 2; ++b)
        adj::Store_band_edges(d_.Adj_data, b, adj::Band_number(Text_Freq_L(b).Text()),
                              adj::Band_number(Text_Freq_H(b).Text()));
}

void frm_Adj_Txp::Chars_KeyPress(ui::TextBox& box, int& key, bool digits_only) {
    // Typing stops only after an eighth character; Store_chars keeps the first seven.
    const bool full = ui::utf8::length(vq::trim_blanks(box.Text())) > adj::kFieldChars;
    if (full || (digits_only && (key < '0' || key > '9'))) key = 0;
}

// Each change rewrites all seven bytes, centred anew, while the box keeps the text as typed until
// it is left.
void frm_Adj_Txp::Text_PON_MSG_U_Change() {
    adj::Store_chars(d_.Adj_data, 14, 0, Text_PON_MSG_U.Text());
}

// Uses bytes 7..13, right after the upper message; bytes 14 and 15 of the line are not touched.
void frm_Adj_Txp::Text_PON_MSG_D_Change() {
    adj::Store_chars(d_.Adj_data, 14, 7, Text_PON_MSG_D.Text());
}

void frm_Adj_Txp::Text_info_0_Change() {
    adj::Store_chars(d_.Adj_data, 15, 0, Text_info_0.Text());
}

// Stored as character codes like the other texts, although Show_other_page displays these bytes
// through Code_text.
void frm_Adj_Txp::Text_info_1_Change() {
    adj::Store_chars(d_.Adj_data, 15, 7, Text_info_1.Text());
}

// --- transfer and buttons -------------------------------------------------------------------

void frm_Adj_Txp::Command_read_Click() {
    if (link_.Refuse_if_busy()) return;
    // Replies are collected in Rx_image, and the table is filled from there only in on_complete,
    // not block by block.
    xfer::Read_plan plan = xfer::Editor_reads({adj::kReadBlocks.begin(), adj::kReadBlocks.end()},
                                              d_.Rx_image, adj::kLineMap[0].address);
    plan.on_complete = [this] { Unpack_adj_read(); };
    link_.Read(std::move(plan));
}

// The guard block, then lines 0..15 as they stand now; a retry sends the same frames.
void frm_Adj_Txp::Command_Write_Click() {
    if (link_.Refuse_if_busy()) return;
    // Tested before any frame is built, since a loaded file can hold cells that do not fit a byte.
    if (!adj::Set_fits_bytes(d_.Adj_data)) return Say(app_, adj::kNotBytes);
    std::vector<xfer::Line> lines{{adj::kGuardAddress, adj::kGuardBlock}};
    for (int l = 0; l < adj::kSetLines; ++l)
        lines.push_back(xfer::Line_of(adj::kLineMap[l].address, d_.Adj_data[l]));
    link_.Write(xfer::Editor_writes(lines, adj::kSetLines, adj::kLineMap[0].address, 0));
}

void frm_Adj_Txp::Unpack_adj_read() {
    adj::Unpack_adj_read(d_.Rx_image, d_.Adj_data);
    Adj_show();
}

void frm_Adj_Txp::Command_def_Click() {
    Load_defaults(vq::Adj_default_init);
}

// Differs from Command_def_Click only in the function that fills the default set.
void frm_Adj_Txp::Adj_default2_load() {
    Load_defaults(vq::Adj_default_init2);
}

// Lines 0..15 from a default set; lines 16..19 keep what the last read brought.
void frm_Adj_Txp::Load_defaults(void (*fill)(vq::RadioData&)) {
    if (link_.Refuse_if_busy()) return;
    Reset_progress();
    // Fills Adj_default, which the loop below copies. The set stays there, so a power or squelch
    // entry refused later is replaced from the set loaded last.
    fill(d_);
    for (int l = 0; l < adj::kSetLines; ++l)
        for (int c = 0; c < adj::kLineBytes; ++c) d_.Adj_data[l][c] = d_.Adj_default[l][c];
    Adj_show();
}

// The settings-file dialogs close with the window; the alignment-file dialogs stay.
void frm_Adj_Txp::Command_close_Click() {
    // If the window refuses to close during a transfer, the dialogs stay open too.
    if (!host().unload_form(*this)) return;
    app_.Unload<Form_open_menu>();
    app_.Unload<Form_save_menu>();
}

// --- file -----------------------------------------------------------------------------------

void frm_Adj_Txp::Command_open_Click() {
    if (link_.Refuse_if_busy()) return;
    // Only the dialog is opened here; the chosen path comes back as a request served on Timer4,
    // which calls Adj_file_load. Saving works the same way with Adj_file_save.
    files::Show_request_dialog<Form_open_adj>(app_, *this);
}

void frm_Adj_Txp::Command_save_Click() {
    if (link_.Refuse_if_busy()) return;
    files::Show_request_dialog<Form_save_adj>(app_, *this);
}

// The whole file is read and checked first; a bad file changes nothing.
void frm_Adj_Txp::Adj_file_load(const std::string& path) {
    const files::File_error e =
        files::Load_rows(path, d_.Adj_data, 0, kFileRows, kFileColumns, kFileMin, kFileMax);
    if (e != files::File_error::None) return Say(app_, files::Failure_box(e));
    // Shown before the success message, so a cell the current page refuses is reported and
    // replaced first.
    Adj_show();
    Say(app_, adj::kFileLoaded);
    Reset_progress();
}

// Writes the same 16 rows of 16 cells that Adj_file_load expects. The cells go out as the table
// holds them, so a band edge still being edited is not included until its box has been left.
void frm_Adj_Txp::Adj_file_save(const std::string& path) {
    const files::File_error e = files::Save_rows(path, d_.Adj_data, 0, kFileRows, kFileColumns);
    if (e != files::File_error::None) return Say(app_, files::Failure_box(e));
    Say(app_, adj::kFileSaved);
}
