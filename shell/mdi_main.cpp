/*
 * Runs the main window: start-up, menus and toolbar, status panels, language switch, placing of
 * the other windows, and exit. The load event fills the shared radio data with defaults before it
 * opens the channel editor, so that editor finds its tables ready. Menu and toolbar handlers
 * mostly commit pending edits where needed and then load or reopen a window through App. Other
 * windows reach back through the placing and panel methods, which measure from this window's
 * current size.
 */
#include "shell/mdi_main.h"

#include <array>
#include <cmath>
#include <string>

#include "editors/alignment/frm_adj_txp.h"
#include "editors/channels/frm_chann.h"
#include "editors/dtmf/frm_dtmf.h"
#include "editors/fm/frm_fm.h"
#include "editors/options/frm_option.h"
#include "editors/tones/frm_2tone.h"
#include "editors/tones/frm_5tone.h"
#include "files/file_dialog.h"
#include "link/form_comm_read.h"
#include "link/form_comm_write.h"
#include "shared/alignment_defaults.h"
#include "shared/dtmf_defaults.h"
#include "shared/entry_codes.h"
#include "shared/language_texts.h"
#include "shared/model_table.h"
#include "shared/numbers.h"
#include "shared/settings_defaults.h"
#include "shared/tone_tables.h"
#include "shell/form_setup.h"
#include "shell/form_type.h"
#include "shell/frm_about.h"
#include "shell/reopen.h"
#include "shell/app.h"
#include "shell/sequences.h"

namespace {

using vq::Cell;

namespace texts = vq::texts;

// The menu captions the labelling sets.
constexpr Caption_text<MDImain> kMenuCaptions[] = {
    {&MDImain::about, {"关于", "About"}},
    {&MDImain::Menu_Exit, {"退出", "Exit"}},
    {&MDImain::Language_Setup, {"语言", "Language"}},
    {&MDImain::proc_setup, {"端口", "Communication"}},
    {&MDImain::Edit, {"编辑", "Edit"}},
    {&MDImain::Channel_edit, {"信道信息", "Channel Information "}},
    {&MDImain::Optional_edit, {"可选功能", "Optional Features"}},
    {&MDImain::Dtmf_edit, {"DTMF(双音多频)", "DTMF"}},
    {&MDImain::Program, {"编程", "Program"}},
    {&MDImain::Prog_read, {"从对讲机读取数据", "Read from radio"}},
    {&MDImain::Prog_write, {"向对讲机写入数据", "Write to radio"}},
    {&MDImain::File, {"文件", "File"}},
    {&MDImain::File_New, {"新建", "New"}},
    {&MDImain::File_Open, {"打开", "Open"}},
    {&MDImain::File_save, {"保存", "Save"}},
    {&MDImain::File_saveas, {"另存为", "Save As"}},
    {&MDImain::File_exit, {"退出", "Exit"}},
};

// Status panels 1..11, each as wide as its percent of the screen width.
constexpr std::array<int, 11> kPanelPercent{5, 15, 5, 6, 6, 6, 10, 11, 6, 6, 24};

// The panels the labelling sets to a fixed text. Panels 2 and 3 belong to their writers;
// 5 and 11 show the version and the company (Label_main_window).
struct Panel_label {
    // Counted from 1, as StatusBar1 counts its panels.
    int panel;
    vq::Bilingual text;
    // Null means that the ordinary text serves at start-up too.
    const char* at_startup = nullptr;  // the longer Chinese text of the start-up, where it has one
};

constexpr Panel_label kPanelLabels[] = {
    {1, {"状态", "State"}},
    {4, {"版本", "Version"}, "软件版本"},
    {6, {"频段", "Band"}, "工作频段"},
    {7, {"VHF:136-174MHZ", "VHF:136-174MHZ"}},
    {8, {"UHF:400-479MHZ", "UHF:400-479MHZ"}},
    {9, {"", ""}},
    {10, {"", ""}},
};

constexpr const char* kSmallScreenText = "建议将计算机的显示模式设置为 1024 X 768 ";
constexpr Box kSmallScreen{{kSmallScreenText, kSmallScreenText}, texts::kPromptChinese};

// The key ties a button to its row in kToolActions; a button whose key has no row there does
// nothing when clicked.
struct ToolButton {
    const char* key;
    const char* tooltip;  // Chinese in both languages
    const char* image;
};

const std::array<ToolButton, 6> kToolButtons{{
    {"open", "打开参数文件", "open"},
    {"save", "保存参数", "save"},
    {"edit_chann", "信道参数编辑", "edit"},
    {"read", "从对讲机读取数据", "read"},
    {"write", "将参数写入对讲机", "write"},
    {"exit", "退出", "exit"},
}};

// Toolbar keys and what they do, tried in this order; a key matches exactly.
struct ToolAction {
    const char* key;
    void (MDImain::*action)();
};

const ToolAction kToolActions[] = {
    {"open", &MDImain::File_Open_Click},          {"save", &MDImain::File_save_Click},
    {"edit_chann", &MDImain::Channel_edit_Click}, {"read", &MDImain::Prog_read_Click},
    {"write", &MDImain::Prog_write_Click},        {"exit", &MDImain::Exit_program},
};

// The smallest screen, in twips, on which every window fits.
constexpr int kMinScreenHeight = 11500;
// At 15 twips to the pixel, 1024 x 768 is 15360 x 11520 twips, just above both limits, so that
// screen raises no warning.
constexpr int kMinScreenWidth = 15300;

}  // namespace

// Submenus are given the address of their parent menu. Members are built in the order the header
// declares them, so a parent must stay declared ahead of its children there.
MDImain::MDImain(App& app)
    : ui::Form(app.host(), "MDImain", ui::FormKind::MdiParent),
      File(*this, "File"),
      File_New(*this, "File_New", &File),
      File_Open(*this, "File_Open", &File),
      File_save(*this, "File_save", &File),
      File_saveas(*this, "File_saveas", &File),
      File_exit(*this, "File_exit", &File),
      Edit(*this, "Edit"),
      Channel_edit(*this, "Channel_edit", &Edit),
      Optional_edit(*this, "Optional_edit", &Edit),
      Dtmf_edit(*this, "Dtmf_edit", &Edit),
      Program(*this, "Program"),
      Prog_read(*this, "Prog_read", &Program),
      Prog_write(*this, "Prog_write", &Program),
      Adj(*this, "Adj"),
      Adj_Edit(*this, "Adj_Edit", &Adj),
      Adj_Online(*this, "Adj_Online", &Adj),
      proc_setup(*this, "proc_setup"),
      Language_Setup(*this, "Language_Setup"),
      Language_chn(*this, "Language_chn", &Language_Setup),
      Language_eng(*this, "Language_eng", &Language_Setup),
      about(*this, "about"),
      Menu_Exit(*this, "Menu_Exit"),
      Toolbar1(*this, "Toolbar1"),
      StatusBar1(*this, "StatusBar1", 11),
      app_(app),
      d_(app.data()) {
    Picture("workspace");
    Set_captions(*this, kMenuCaptions, true);
    // These five menus have no row in kMenuCaptions, so their texts stay the same when the
    // language is switched.
    Adj.Caption("调试");
    Adj_Edit.Caption("参数编辑");
    Adj_Online.Caption("在线测试");
    Language_chn.Caption("中文");
    Language_eng.Caption("English");
    // Adj_Edit needs no hiding of its own, since it hangs under the hidden Adj.
    for (ui::Menu* hidden : {&Adj, &Adj_Online, &about}) {
        hidden->Enabled(false);
        hidden->Visible(false);
    }
    File_New.Shortcut("Ctrl+N");
    File_Open.Shortcut("Ctrl+O");
    File_save.Shortcut("Ctrl+S");
    Prog_read.Shortcut("Ctrl+R");
    Prog_write.Shortcut("Ctrl+W");
    for (const ToolButton& b : kToolButtons) Toolbar1.add_button(b.key, b.tooltip, b.image);

    File_Open.Click = [this] { File_Open_Click(); };
    File_save.Click = [this] { File_save_Click(); };
    File_exit.Click = [this] { File_exit_Click(); };
    Menu_Exit.Click = [this] { Menu_Exit_Click(); };
    Optional_edit.Click = [this] { Optional_edit_Click(); };
    Prog_read.Click = [this] { Prog_read_Click(); };
    Prog_write.Click = [this] { Prog_write_Click(); };
    Adj_Edit.Click = [this] { Adj_Edit_Click(); };
    proc_setup.Click = [this] { proc_setup_Click(); };
    about.Click = [this] { about_Click(); };
    Channel_edit.Click = [this] { Channel_edit_Click(); };
    Dtmf_edit.Click = [this] { Dtmf_edit_Click(); };
    Language_chn.Click = [this] { Language_chn_Click(); };
    Language_eng.Click = [this] { Language_eng_Click(); };
    Toolbar1.ButtonClick = [this](const ui::ToolbarButton& b) { Toolbar1_ButtonClick(b); };
}

// The order matters: language and title texts must be set before the window is labelled, and the
// window must have its size before a child window is placed in it. The tables and defaults come
// before the channel editor, which is loaded last.
void MDImain::MDIForm_Load() {
    d_.Soft_ver = "V12.05.03";
    d_.Title_eng = "VQ-8 Series Program Software. ";
    d_.Company_eng = "Tellmark Vardeno Electronic Co.,Ltd. ";
    d_.Title_chn = "岚拓电子 VQ-8 系列对讲机编程软件";
    d_.Company_chn = "云岭岚拓电子有限公司";

    Adj.Enabled(false);
    Adj.Visible(false);

    vq::fill_entry_codes(d_);

    // Set before Language_text_init, which prepares the texts for the language of the moment.
    d_.Lang_chn = vq::kTrue;
    vq::Language_text_init(d_);

    const int screen_width = host().screen().width_twips();
    for (int i = 0; i < static_cast<int>(kPanelPercent.size()); ++i)
        StatusBar1.PanelWidth(i + 1, kPanelPercent[i] * screen_width / 100);

    Label_main_window(true);

    Height(host().screen().height_twips());
    Width(screen_width);
    Show();

    Warn_small_screen();

    // Indexes count from 0, so this selects the fourth variant.
    d_.Model_index = 3;
    d_.Chann_total = 128;

    vq::Tone_table_init(d_);
    vq::Model_table_init(d_);

    d_.Tone2_tick = 0.000434028;
    d_.Comm_port = 1;
    // Label_main_window leaves panel 3 alone, so the port name survives a language switch.
    StatusBar1.PanelText(3, "COM" + std::to_string(d_.Comm_port));

    vq::Adj_default_init(d_);
    Copy_adj_default();

    // Sets all 496 lines of 16 bytes, 7936 bytes in total, to 255.
    for (int r = 0; r <= 495; ++r)
        for (int c = 0; c <= 15; ++c) d_.Radio_image[r][c] = 255;

    vq::Option_para_default(d_);
    vq::Dtmf_default_init(d_);
    vq::Adj_default_init(d_);
    Copy_adj_default();

    // Must come before the channel editor loads, because that window's flag is among those
    // cleared.
    shell::Clear_loaded_flags(d_);

    app_.Load<frm_chann>();
}

// The current alignment table starts as the default one (lines 0..15, bytes 0..15).
void MDImain::Copy_adj_default() {
    for (int l = 0; l <= 15; ++l)
        for (int b = 0; b <= 15; ++b) d_.Adj_data[l][b] = d_.Adj_default[l][b];
}

// Either side being too small is enough: 800 x 600 at 15 twips to the pixel is 12000 x 9000 and
// warns. Start-up goes on after the message.
void MDImain::Warn_small_screen() {
    const ui::Screen& s = host().screen();
    if (s.height_twips() < kMinScreenHeight || s.width_twips() < kMinScreenWidth)
        Say(app_, kSmallScreen);
}

void MDImain::Label_main_window(bool at_startup) {
    const bool chinese = d_.Lang_chn != 0;
    host().chinese(chinese);  // the platform's own texts (system menus) follow
    Language_chn.Checked(chinese);
    Language_eng.Checked(!chinese);
    Set_captions(*this, kMenuCaptions, chinese);
    for (const Panel_label& p : kPanelLabels) {
        // In Chinese, panel 4 reads "软件版本" at start-up, but "版本" once the language has been
        // switched and switched back. Panel 1 has no longer text and reads the same both times.
        const bool startup_text = chinese && at_startup && p.at_startup != nullptr;
        StatusBar1.PanelText(p.panel, startup_text ? p.at_startup : p.text.in(chinese));
    }
    StatusBar1.PanelText(5, d_.Soft_ver);
    StatusBar1.PanelText(11, chinese ? d_.Company_chn : d_.Company_eng);
    Caption(chinese ? d_.Title_chn : d_.Title_eng);
}

void MDImain::Panel_text(int panel, const std::string& text) {
    StatusBar1.PanelText(panel, text);
}

// The size is a fraction of the outer size, while the centring uses the client area. The size has
// to be set first, since the position is worked out from the editor's own width and height. With
// 4961 twips left over across, 2480.5 rounds to the even 2480.
void MDImain::Place_editor(ui::Form& editor, double width_divisor, double height_divisor) const {
    auto twips = [](double v) { return static_cast<int>(vq::round_half_even(v)); };
    editor.Width(twips(Width() / width_divisor));
    editor.Height(twips(Height() / height_divisor));
    editor.Top(twips((ScaleHeight() - editor.Height()) / 2.0));
    editor.Left(twips((ScaleWidth() - editor.Width()) / 2.0));
}

// Takes a third of the client area each way, dropping any remainder. Centre_dialog reads the new
// size, so it must come last.
void MDImain::Place_dialog(ui::Form& dialog) const {
    dialog.Width(ScaleWidth() / 3);
    dialog.Height(ScaleHeight() / 3);
    Centre_dialog(dialog);
}

// Keeps the dialog's size and puts it 500 twips above the middle. A client height of 10000 and a
// dialog of 3000 give 7000 / 2 - 500 = 3000; with less than 1000 twips to spare the top turns
// negative.
void MDImain::Centre_dialog(ui::Form& dialog) const {
    dialog.Left((ScaleWidth() - dialog.Width()) / 2);
    dialog.Top((ScaleHeight() - dialog.Height()) / 2 - 500);
}

void MDImain::Place_transfer_window(ui::Form& window) const {
    auto twips = [](double v) { return static_cast<int>(std::lround(v)); };
    window.Width(twips(Width() / 2.5));
    window.Height(twips(Height() / 4.0));
    window.Left(twips((Width() - window.Width()) / 2.0));
    window.Top(twips((Height() - window.Height()) / 1.45));
}

// Covers the channel, option and DTMF editors, in that order and only where their loaded flags are
// set, so an open DTMF editor ends up in front.
void MDImain::Reopen_after_load() {
    shell::Reopen_after_load(app_);
}

// The windows the exit sequence lists first (a window whose transfer runs may refuse and
// keep the program running), then the main window, which closes every other window
// through its own unload and ends the program.
void MDImain::Exit_program() {
    app_.Commit_pending_edits();
    // A refusal doesn't bring back windows that were already closed: if the option editor refuses,
    // the model dialog and the channel editor have been unloaded before it.
    if (!shell::Unload_before_exit(app_)) return;
    host().unload_form(*this);
}

void MDImain::File_Open_Click() {
    // Commits first, so that a half-typed edit isn't left waiting while a file replaces the image.
    app_.Commit_pending_edits();
    reopen<Form_open_chann>(app_);
}

void MDImain::File_save_Click() {
    // Without this, a value still being typed would be missing from the saved image.
    app_.Commit_pending_edits();
    reopen<Form_save_chann>(app_);
}

// A transfer window refuses to close while its transfer runs; it then stays as it is.
void MDImain::Prog_read_Click() {
    app_.Commit_pending_edits();
    reopen<Form_Comm_Read>(app_);
}

void MDImain::Prog_write_Click() {
    // The radio must receive the image with the edit in progress included.
    app_.Commit_pending_edits();
    reopen<Form_Comm_Write>(app_);
}

void MDImain::Adj_Edit_Click() {
    app_.Load<frm_Adj_Txp>();
}

void MDImain::proc_setup_Click() {
    app_.Load<Form_setup>();
}

void MDImain::about_Click() {
    // The about box doesn't show itself in its load event, as the model dialog does, so it is
    // shown here.
    app_.Load<frmAbout>().Show();
}

void MDImain::Optional_edit_Click() {
    reopen<frm_option>(app_);
}

// Loads without unloading first, unlike the menu handler, so an editor that is already open isn't
// refreshed. The channel and DTMF counterparts below differ from their menu handlers in the same
// way.
void MDImain::Option_editor_open() {
    app_.Load<frm_option>();
}

void MDImain::Model_dialog_open() {
    app_.Load<Form_type>();
}

void MDImain::Channel_edit_Click() {
    // The editor about to be closed may itself hold the edit; once written, it shows up when the
    // editor is loaded afresh.
    app_.Commit_pending_edits();
    reopen<frm_chann>(app_);
}

void MDImain::Chann_editor_open() {
    app_.Load<frm_chann>();
}

void MDImain::Dtmf_edit_Click() {
    reopen<frm_dtmf>(app_);
}

void MDImain::Dtmf_editor_open() {
    app_.Load<frm_dtmf>();
}

// An FM window already open stays as it is.
void MDImain::Fm_editor_open() {
    // The result isn't checked: if the channel editor refuses to close, the FM window opens all
    // the same.
    app_.Unload<frm_chann>();
    app_.Load<frm_FM>();
}

// The signalling editors open without closing an open one first.
void MDImain::Tone2_editor_open() {
    app_.Load<frm_2tone>();
}

void MDImain::Tone5_editor_open() {
    app_.Load<frm_5tone>();
}

void MDImain::Language_chn_Click() {
    Switch_language(vq::kTrue);
}

void MDImain::Language_eng_Click() {
    Switch_language(vq::kFalse);
}

// Choosing the language already in use skips rebuilding the texts, but still relabels this window
// and reopens the others. Lang_chn has to change first, since every later step picks its texts by
// it.
void MDImain::Switch_language(Cell lang) {
    if (d_.Lang_chn != lang) {
        d_.Lang_chn = lang;
        vq::Language_text_init(d_);
    }
    Label_main_window(false);
    // Comes before the reopening, which unloads the windows that hold the edits.
    app_.Commit_pending_edits();
    shell::Reopen_after_switch(app_);
}

void MDImain::Toolbar1_ButtonClick(const ui::ToolbarButton& button) {
    for (const ToolAction& a : kToolActions) {
        if (button.Key == a.key) {
            (this->*a.action)();
            // Leaves at once, since the exit action may have unloaded this window.
            return;
        }
    }
}

// The window keeps references to the app and its data, so both must outlive it.
MDImain& Start_program(App& app) {
    return app.Load<MDImain>();
}
