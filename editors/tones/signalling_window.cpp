/*
 * Runs the part of a signalling window that does not depend on its pages: buttons, file requests
 * and the radio link. A command is refused while a transfer runs. A read collects 64-byte blocks
 * in Rx_image and then has the derived window show them through Show_block; a write calls
 * Pack_block first and sends the rows that Stage returns. The identification reply on the way sets
 * the band limits in the shared radio data and the main window's status panels.
 */
#include "editors/tones/signalling_window.h"

#include "editors/tones/signalling_ident.h"
#include "editors/tones/signalling_layout.h"
#include "files/file_dialog.h"
#include "files/requests.h"
#include "shared/numbers.h"

namespace tones {

namespace {

namespace texts = vq::texts;

// While a transfer runs, a close is refused as any other command is.
constexpr Box kBusy{texts::kBusy, texts::kPrompt};
constexpr Box kLoaded{
    {"信令参数从文件调入成功 ！", "Succeed fold the Signal parameters from file."},
    texts::kPromptCapital};
constexpr Box kSaved{{"信令参数保存完毕 ！", "Complete storing Signal parameters."},
                     texts::kPromptCapital};

// Label_buttons walks this table; a member pointer names the button, so the table holds no window
// and can be constant.
constexpr Caption_text<Signalling_window> kButtonCaptions[] = {
    {&Signalling_window::Command_read, texts::kReadCaption},
    {&Signalling_window::Command_Write, texts::kWriteCaption},
    {&Signalling_window::Command_def, texts::kDefaultCaption},
    {&Signalling_window::Command_save, texts::kSaveCaption},
    {&Signalling_window::Command_open, texts::kOpenCaption},
    {&Signalling_window::Command_close, texts::kCloseCaption},
};

// A path chosen in a file dialog waits up to about this long before Timer4 picks it up.
constexpr int kRequestPoll_ms = 500;

}  // namespace

// The handlers set here reach pure virtual functions of the derived window, which is not built
// yet. They may be stored now but must not run before the derived constructor has begun its own
// work, so nothing here calls them directly.
Signalling_window::Signalling_window(App& app, const std::string& name, Block_area area)
    : Radio_window(app, name, Link_profile(this)),
      TabStrip1(*this, "TabStrip1"),
      Command_read(*this, "Command_read"),
      Command_Write(*this, "Command_Write"),
      Command_def(*this, "Command_def"),
      Command_save(*this, "Command_save"),
      Command_open(*this, "Command_open"),
      Command_close(*this, "Command_close"),
      Timer4(*this, "Timer4"),
      area_(area) {
    TabStrip1.Move(120, 120, 9615, 6735);
    TabStrip1.SetFont(kGrid_font);
    ProgressBar1.Move(120, 6960, 7575, 495);
    Label_tr_count.Move(7800, 7080, 2055, 255);
    // Six buttons at a pitch of 1560, so their left edges run from 720 to 720 + 5 * 1560 = 8520.
    int left = 720;
    for (ui::CommandButton* b : {&Command_read, &Command_Write, &Command_def, &Command_save,
                                 &Command_open, &Command_close}) {
        b->Move(left, 7680, 855, 495);
        left += 1560;
    }
    Command_def.Click = [this] { Command_def_Click(); };
    Command_close.Click = [this] { Command_close_Click(); };
    Command_read.Click = [this] { Command_read_Click(); };
    Command_Write.Click = [this] { Command_Write_Click(); };
    Command_open.Click = [this] { Command_open_Click(); };
    Command_save.Click = [this] { Command_save_Click(); };
    files::Serve_requests(Timer4, d_, *this, files::Request_pair::Menu,
                          {[this](const std::string& path) { File_load_sig(path); },
                           [this](const std::string& path) { File_save_sig(path); }});
    Timer4.Interval(kRequestPoll_ms);
}

void Signalling_window::Place(double width_divisor, double height_divisor) {
    app_.main_window().Place_editor(*this, width_divisor, height_divisor);
}

void Signalling_window::Set_tabs(double width_divisor, std::span<const vq::Bilingual> captions) {
    // Taken from the window's present inner width, so the window has to be sized before the tabs
    // are set.
    TabStrip1.Width(static_cast<int>(ScaleWidth() / width_divisor));
    // Emptied first, so that a second call replaces the tabs instead of adding to them.
    TabStrip1.Clear();
    for (const vq::Bilingual& c : captions) TabStrip1.add_tab(c.in(d_));
}

void Signalling_window::Label_buttons() {
    Set_captions(*this, kButtonCaptions, d_);
}

// The file dialogs go with the window: the pair the window shows and the settings pair.
void Signalling_window::Command_close_Click() {
    if (Refuse_close(kBusy)) return;
    // The dialogs are unloaded only once the window itself has gone; a window that refuses keeps
    // them.
    if (!host().unload_form(*this)) return;
    app_.Unload<Form_open_menu>();
    app_.Unload<Form_save_menu>();
    app_.Unload<Form_open_sig>();
    app_.Unload<Form_save_sig>();
}

void Signalling_window::Command_def_Click() {
    // Tested before anything changes, so a running transfer keeps its progress display and the
    // controls their contents.
    if (link_.Refuse_if_busy()) return;
    Reset_progress();
    Defaults();
}

void Signalling_window::Command_open_Click() {
    if (!link_.Refuse_if_busy()) files::Show_request_dialog<Form_open_sig>(app_, *this);
}

void Signalling_window::Command_save_Click() {
    if (!link_.Refuse_if_busy()) files::Show_request_dialog<Form_save_sig>(app_, *this);
}

void Signalling_window::Loaded_sig() {
    Say(app_, kLoaded);
    Reset_progress();
}

void Signalling_window::Saved_sig(files::File_error e) {
    Say(app_, e != files::File_error::None ? files::Failure_box(e) : kSaved);
}

// Closed by any means, the window refuses while its transfer runs; else it lets go of
// its port and timers.
bool Signalling_window::Form_Unload() {
    if (Refuse_close(kBusy)) return false;
    link_.Stop();
    return true;
}

// --- the link -------------------------------------------------------------------------------

xfer::Profile Signalling_window::Link_profile(Signalling_window* w) {
    // The constructor calls this before its base class is built, so w must not be used here, only
    // captured for later. Settings not named below keep the values of Editor_profile.
    xfer::Profile p = xfer::Editor_profile();
    p.code = xfer::Entry_code::Prog_code2;
    p.entry_length = 8;
    p.ident.length = kIdent_length;
    p.ident.accept = Ident_accepted;
    p.ident.decode = [w](const std::vector<vq::Byte>& id) { w->Show_ident(id); };
    p.connected.reset();  // panel 2 shows the radio's model instead
    p.byte_ms = 0;        // a frame leaves whole, its stored leading 0x06 with it
    p.send_leading_ack = true;
    p.timer2_per_byte_ms = 0;
    p.timer3_ms = 3000;
    p.retries = 3;
    p.texts.read_done_label = texts::kSignalReadDone;
    p.texts.write_done = {texts::kSignalWriteDone, texts::kPromptCapital};
    p.texts.write_done_label = texts::kSignalWritten;
    p.failure.zero_progress = true;  // the bar stays, at 0
    p.failure.label = texts::kCommFault;
    p.failure.panel2.reset();
    return p;
}

void Signalling_window::Command_read_Click() {
    if (link_.Refuse_if_busy()) return;
    std::vector<std::uint16_t> addresses;
    // Block k starts 64 * k bytes after the base: from a base of 0x0100, block 2 is read at
    // 0x0180. The sum is cut to 16 bits, so the area must end within that address range.
    for (int k = 0; k < area_.blocks; ++k)
        addresses.push_back(static_cast<std::uint16_t>(area_.read_base + 64 * k));
    xfer::Read_plan plan = xfer::Editor_reads(addresses, d_.Rx_image, area_.read_base);
    // Set before the plan is moved into the link. The handler keeps a pointer to this window,
    // which must therefore outlive the read; Form_Unload sees to that by refusing while a transfer
    // runs.
    plan.on_complete = [this] { Show_block(); };
    link_.Read(std::move(plan));
}

// The write sends the staging rows as they stand once packed; a retry sends them again.
void Signalling_window::Command_Write_Click() {
    if (link_.Refuse_if_busy()) return;
    Pack_block();
    // A view of the staging table, not a copy. It must hold at least area_.lines rows, since the
    // loop indexes it without a check; row n goes to write_base + 16 * n.
    const Stage_rows rows = Stage();
    std::vector<xfer::Line> lines;
    for (int n = 0; n < area_.lines; ++n)
        lines.push_back(xfer::Line_of(static_cast<std::uint16_t>(area_.write_base + 16 * n),
                                      rows[static_cast<std::size_t>(n)]));
    link_.Write(xfer::Editor_writes(lines, area_.lines, area_.write_base));
}

void Signalling_window::Show_ident(const std::vector<vq::Byte>& id) {
    const Ident i = Read_ident(id);
    Main_window& main = app_.main_window();
    d_.Band_a_min = i.band_a_min;
    d_.Band_a_max = i.band_a_max;
    d_.Band_b_min = i.band_b_min;
    d_.Band_b_max = i.band_b_max;
    // The panels show the edges as the radio reported them, so they take the values in i and not
    // the limits raised below.
    main.Panel_text(8, Band_text(i.band_a_min, i.band_a_max));
    main.Panel_text(10, Band_text(i.band_b_min, i.band_b_max));
    d_.Freq_min = d_.Band_a_min;
    // Raised before it is copied, so that Freq_max gets the raised limit too: a reported 136 to
    // 174 leaves 136 in Freq_min and 175 in both Band_a_max and Freq_max. The working limits
    // follow band A; band B sets only its own pair.
    d_.Band_a_max += 1;
    d_.Freq_max = d_.Band_a_max;
    d_.Band_b_max += 1;
    main.Panel_text(2, i.model);
    main.Panel_text(4, i.ids);
    main.Panel_text(6, i.version);
}

// The handlers hold the list by reference, so it must live as long as they do; picked is copied
// and may be empty.
void Signalling_window::Read_only(ui::ComboBox& list, bool refocus, std::function<void()> picked) {
    list.Click = [this, &list, picked] {
        Saved_combo_text = list.Text();
        if (picked) picked();
    };
    // One saved text serves all the lists set up here. It has to be renewed when a list gets the
    // focus, or an edit would put back the text of the list used before.
    list.GotFocus = [this, &list] { Saved_combo_text = list.Text(); };
    list.Change = [this, &list, refocus] {
        if (refocus) list.SetFocus();
        list.Text(Saved_combo_text);
    };
}

// The first match wins, so with by_digit the items need different first characters: a cell
// starting with "2" opens on the first item that starts with "2", whatever follows. A blank cell
// then gives start; without by_digit it can still match an empty item.
int Signalling_window::Item_of(const ui::ComboBox& list, const std::string& cell, bool by_digit,
                               int start) {
    const std::string t = vq::trim_blanks(cell);
    for (int i = 0; i < list.ListCount(); ++i) {
        const std::string& item = list.List(i);
        if (by_digit ? !t.empty() && item.substr(0, 1) == t.substr(0, 1) : item == t) return i;
    }
    return start;
}

void Signalling_window::Fill(ui::ComboBox& list, const Step_list& items) {
    list.Clear();
    for (int i = 0; i < items.count; ++i) list.AddItem(items.item(i));
}

}  // namespace tones
