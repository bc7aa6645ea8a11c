#include "editors/tones/signalling_window.h"

#include <algorithm>

#include "editors/tones/signalling_ident.h"
#include "files/file_dialog.h"
#include "files/requests.h"
#include "shared/numbers.h"

namespace tones {

namespace {

constexpr const char* kBusyChinese = "正在与对讲机进行读写操作 ！";
constexpr const char* kBusyEnglish = "Read-write operating with transceiver .";

const char* english_title(Title t) {
    switch (t) {
        case Title::Prompt:
            return "Operate prompt";
        case Title::Prompt_upper:
            return "Operate Prompt";
        case Title::Prompt_quote:
            return "Operate Prompt\"";
    }
    return "";
}

constexpr int kPageHeight = 6100;
constexpr int kPageGap = 200;  // pages stand this far below the client area's top

constexpr int kRequestPoll_ms = 500;

const ui::Font kGrid_font{"SimSun", 9.75};

}  // namespace

Signalling_window::Signalling_window(App& app, const std::string& name, Block_area area)
    : ui::Form(app.host(), name),
      TabStrip1(*this, "TabStrip1"),
      ProgressBar1(*this, "ProgressBar1"),
      Label_tr_count(*this, "Label_tr_count"),
      Command_read(*this, "Command_read"),
      Command_Write(*this, "Command_Write"),
      Command_def(*this, "Command_def"),
      Command_save(*this, "Command_save"),
      Command_open(*this, "Command_open"),
      Command_close(*this, "Command_close"),
      Timer1(*this, "Timer1"),
      Timer2(*this, "Timer2"),
      Timer3(*this, "Timer3"),
      Timer4(*this, "Timer4"),
      MSC(*this, "MSC", app.ports()),
      app_(app),
      d_(app.data()),
      area_(area),
      link_(app, {MSC, Timer1, Timer2, Timer3, ProgressBar1, Label_tr_count}, Link_profile()) {
    TabStrip1.Move(120, 120, 9615, 6735);
    TabStrip1.SetFont(kGrid_font);
    ProgressBar1.Move(120, 6960, 7575, 495);
    Label_tr_count.Move(7800, 7080, 2055, 255);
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
    Timer4.Tick = [this] { Timer4_Timer(); };
    Timer4.Interval(kRequestPoll_ms);
}

void Signalling_window::Warn(const char* chinese, const char* english, Title title) {
    host().MsgBox(Text(chinese, english), ui::vbExclamation,
                  Text("操作提示", english_title(title)));
}

void Signalling_window::Place(double width_divisor, double height_divisor) {
    app_.main_window().Place_editor(*this, width_divisor, height_divisor);
}

void Signalling_window::Set_tabs(double width_divisor,
                                 std::initializer_list<Tab_caption> captions) {
    TabStrip1.Width(static_cast<int>(ScaleWidth() / width_divisor));
    TabStrip1.Clear();
    for (const Tab_caption& c : captions) TabStrip1.add_tab(Text(c.chinese, c.english));
}

void Signalling_window::Place_page(ui::Frame& page) {
    page.Height(kPageHeight);
    page.Width(TabStrip1.ClientWidth());
    page.Top(TabStrip1.ClientTop() + kPageGap);
    page.Left(TabStrip1.ClientLeft());
}

void Signalling_window::Label_buttons() {
    Command_read.Caption(Text("读 取", "Read"));
    Command_Write.Caption(Text("写  入", "Write"));
    Command_def.Caption(Text("默 认", "Default"));
    Command_save.Caption(Text("保  存", "Save"));
    Command_open.Caption(Text("打  开", "Open"));
    Command_close.Caption(Text("关  闭", "Close"));
}

bool Signalling_window::Refuse_close() {
    if (!link_.In_transfer()) return false;
    Warn(kBusyChinese, kBusyEnglish, Title::Prompt);
    return true;
}

// The file dialogs go with the window: the pair the window shows and the settings pair.
void Signalling_window::Command_close_Click() {
    if (Refuse_close()) return;
    if (!host().unload_form(*this)) return;
    app_.Unload<Form_open_menu>();
    app_.Unload<Form_save_menu>();
    app_.Unload<Form_open_sig>();
    app_.Unload<Form_save_sig>();
}

void Signalling_window::Command_def_Click() {
    if (Refuse_if_busy()) return;
    ProgressBar1.Visible(false);
    ProgressBar1.Value(0);
    Label_tr_count.Caption("");
    Defaults();
}

void Signalling_window::Timer4_Timer() {
    files::Poll_requests(d_, *this, files::Request_pair::Menu,
                         {[this](const std::string& path) { File_load_sig(path); },
                          [this](const std::string& path) { File_save_sig(path); }});
}

void Signalling_window::Command_open_Click() {
    if (!Refuse_if_busy()) files::Show_request_dialog<Form_open_sig>(app_, *this);
}

void Signalling_window::Command_save_Click() {
    if (!Refuse_if_busy()) files::Show_request_dialog<Form_save_sig>(app_, *this);
}

void Signalling_window::Loaded_sig() {
    Warn("信令参数从文件调入成功 ！", "Succeed fold the Signal parameters from file.",
         Title::Prompt_upper);
    ProgressBar1.Visible(false);
    ProgressBar1.Value(0);
    Label_tr_count.Caption("");
}

void Signalling_window::Saved_sig(files::File_error e) {
    if (e != files::File_error::None)
        Say(app_, files::Failure_box(e));
    else
        Warn("信令参数保存完毕 ！", "Complete storing Signal parameters.", Title::Prompt_upper);
}

// Closed by any means, the window refuses while its transfer runs; else it lets go of
// its port and timers.
bool Signalling_window::Form_Unload() {
    if (Refuse_close()) return false;
    link_.Stop();
    return true;
}

// --- the link -------------------------------------------------------------------------------

xfer::Profile Signalling_window::Link_profile() {
    xfer::Profile p = xfer::Editor_profile();
    p.code = xfer::Entry_code::Prog_code2;
    p.entry_length = 8;
    p.ident.length = kIdent_length;
    p.ident.accept = Ident_accepted;
    p.ident.decode = [this](const std::vector<vq::Byte>& id) { Show_ident(id); };
    p.connected.reset();  // panel 2 shows the radio's model instead
    p.byte_ms = 0;        // a frame leaves whole, its stored leading 0x06 with it
    p.send_leading_ack = true;
    p.timer2_per_byte_ms = 0;
    p.timer3_ms = 3000;
    p.retries = 3;
    const vq::Bilingual done_title{"操作提示", "Operate Prompt"};
    p.texts.read_done_label = {"信令参数读出正常 ！", "Read Signal parameters in gear. "};
    p.texts.write_done = {
        {"向对讲机写入信令参数完毕 ！", "Complete writing Signal parameters to the transceiver."},
        done_title};
    p.texts.write_done_label = {"信令参数写入完毕 ！", "Complete writing Signal parameters "};
    p.failure.zero_progress = true;  // the bar stays, at 0
    p.failure.label = vq::Bilingual{"与对讲机通讯故障 ！", "Communication fault."};
    p.failure.panel2.reset();
    return p;
}

void Signalling_window::Command_read_Click() {
    if (link_.Refuse_if_busy()) return;
    std::vector<std::uint16_t> addresses;
    for (int k = 0; k < area_.blocks; ++k)
        addresses.push_back(static_cast<std::uint16_t>(area_.read_base + 64 * k));
    xfer::Read_plan plan = xfer::Editor_reads(addresses, d_.Rx_image, area_.read_base);
    plan.on_complete = [this] { Show_block(); };
    link_.Read(std::move(plan));
}

// The write sends the staging rows as they stand once packed; a retry sends them again.
void Signalling_window::Command_Write_Click() {
    if (link_.Refuse_if_busy()) return;
    Pack_block();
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
    main.Panel_text(8, Band_text(i.band_a_min, i.band_a_max));
    main.Panel_text(10, Band_text(i.band_b_min, i.band_b_max));
    d_.Freq_min = d_.Band_a_min;
    d_.Band_a_max += 1;
    d_.Freq_max = d_.Band_a_max;
    d_.Band_b_max += 1;
    main.Panel_text(2, i.model);
    main.Panel_text(4, i.ids);
    main.Panel_text(6, i.version);
}

void Signalling_window::Read_only(ui::ComboBox& list, bool refocus, std::function<void()> picked) {
    list.Click = [this, &list, picked] {
        Saved_combo_text = list.Text();
        if (picked) picked();
    };
    list.GotFocus = [this, &list] { Saved_combo_text = list.Text(); };
    list.Change = [this, &list, refocus] {
        if (refocus) list.SetFocus();
        list.Text(Saved_combo_text);
    };
}

void Signalling_window::Lay_over(ui::Control& editor, const ui::Grid& grid, bool with_height) {
    editor.Top(grid.Top() + grid.CellTop());
    editor.Left(grid.Left() + grid.CellLeft());
    editor.Width(grid.CellWidth());
    if (with_height) editor.Height(grid.CellHeight());
}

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

void Signalling_window::Keep_right_of(const ui::Grid& grid, const ui::Frame& page,
                                      std::initializer_list<ui::Control*> controls) {
    constexpr int kGap = 120;
    int left = page.Width(), right = 0;
    for (const ui::Control* c : controls) {
        left = std::min(left, c->Left());
        right = std::max(right, c->Left() + c->Width());
    }
    const int wanted = grid.Left() + grid.Width() + kGap - left;
    const int room = page.Width() - kGap - right;
    const int dx = std::max(0, std::min(wanted, room));
    for (ui::Control* c : controls) c->Left(c->Left() + dx);
}

void Signalling_window::Put_in(ui::Frame& frame, std::initializer_list<ui::Control*> controls) {
    for (ui::Control* c : controls) c->Container(frame);
}

void Signalling_window::Set_grid(ui::Grid& grid, int left, int top, int width, int height,
                                 int cols) {
    grid.Move(left, top, width, height);
    grid.Rows(kCodes + 1);
    grid.Cols(cols);
    grid.SetFont(kGrid_font);
}

void Signalling_window::Number_rows(ui::Grid& grid) {
    for (int r = 1; r <= kCodes; ++r) grid.TextMatrix(r, 0, std::to_string(r));
}

}  // namespace tones
