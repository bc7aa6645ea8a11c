/*
 * Shows the open and save dialogs and carries out what the user confirms, driven by one table row
 * per window. The constructor picks the row, and the later steps take their texts, extension and
 * action from it. Picking a drive refreshes the directory list, which feeds the file list, which
 * fills the name box; only the name box is read on confirm. An accepted name becomes a full path
 * in the shared File_name, and then the dialog either moves the whole image itself or raises a
 * request for the window that showed it. A refused name or a failed read or write leaves the
 * dialog open.
 */
#include "files/file_dialog.h"

#include <array>

#include "files/data_file.h"
#include "platform/ui/utf8.h"
#include "shell/app.h"

namespace files {

namespace {

using vq::Bilingual;
namespace texts = vq::texts;

// The first two do their file work in this class; Request only passes the path on, without opening
// the file.
enum class Action { Open_image, Save_image, Request };

}  // namespace

// Rows are found by casting a Dialog value to an index, so the table and that enum must keep the
// same order.
struct Dialog_spec {
    const char* window;
    const char* name_label;  // the name label's control name
    Bilingual caption;
    Bilingual invalid_name;
    Bilingual wrong_extension;
    const char* extension;  // in lower case; its upper case is accepted too
    bool opens;             // an open dialog (its name label), else a save dialog
    Action action;
    // Null in the request rows, so Form_Load and Form_Unload test it before use.
    vq::Cell vq::RadioData::*loaded;  // the whole-image pair only
    Request request;                  // the flag it raises; the whole-image pair clears it instead
};

namespace {

constexpr Bilingual kOpenFileName{"打开文件名无效 ", "Open the file name is nullity. "};
constexpr Bilingual kSaveFileName{"保存文件所需要的文件名无效 ", "Store the file name is nullity."};
constexpr Bilingual kWrongSuffix{"无效的文件后缀名！", "Nullity file suffix name."};
constexpr Bilingual kKeepSuffix{"建议不要修改系统默认的文件后缀名！",
                                "Advice don't modify file suffix name of system default ！"};
constexpr Bilingual kKeepSuffixDot{"建议不要修改系统默认的文件后缀名！",
                                   "Advice don't modify file suffix name of system default."};

// Indexed by Dialog.
// clang-format off
const std::array<Dialog_spec, 8> kDialogs{{
    {"Form_open_chann", "Label_Name", {"打开文件", "Open File"},
     {"打开文件名无效 ", "Open the file name is nullity "}, kWrongSuffix,
     ".dat", true, Action::Open_image, &vq::RadioData::Open_chann_loaded, Request::Adj_open},
    {"Form_save_chann", "Label_name", {"保存文件", "Save File"},
     {"保存文件所需要的文件名无效 ", "Store the file name is nullity. "}, kKeepSuffix,
     ".dat", false, Action::Save_image, &vq::RadioData::Save_chann_loaded, Request::Adj_save},
    {"Form_open_adj", "Label_Name", {"打开调整参数文件", "Open Adjust File"},
     {"打开信道参数文件名无效 ", "Open the file name of channel parameter is nullity "},
     {"无效的调整参数文件后缀名！", "Nullity file suffix name of adjust parameter."},
     ".adj", true, Action::Request, nullptr, Request::Adj_open},
    {"Form_save_adj", "Label_name", {"保存调整参数文件", "Save Adjust File"},
     {"保存调整参数所需要的文件名无效 ", "Store the file name of adjust parameter need is nullity. "},
     kKeepSuffix,
     ".adj", false, Action::Request, nullptr, Request::Adj_save},
    {"Form_open_menu", "Label_name", {"打开文件", "Open Optional File"}, kOpenFileName, kWrongSuffix,
     ".dat", true, Action::Request, nullptr, Request::Menu_open},
    {"Form_save_menu", "Label_name", {"保存文件", "Save File "}, kSaveFileName, kKeepSuffixDot,
     ".dat", false, Action::Request, nullptr, Request::Menu_save},
    {"Form_open_sig", "Label_name", {"打开文件", "Open Signal File"}, kOpenFileName,
     {"无效的文件后缀名！", "Nullity file suffix name !"},
     ".dat", true, Action::Request, nullptr, Request::Menu_open},
    {"Form_save_sig", "Label_name", {"保存文件", "Save File "}, kSaveFileName, kKeepSuffixDot,
     ".dat", false, Action::Request, nullptr, Request::Menu_save},
}};
// clang-format on

// The whole-image data file: image rows 0..480, columns 0..15.
constexpr int kImageRows = 481;
// Load and save share these two sizes: 481 rows of 16 make 7696 values, and a file with fewer is
// refused on loading.
constexpr int kImageColumns = 16;

constexpr Caption_text<File_dialog> kCaptions[] = {
    {&File_dialog::Label_drive, {"驱动器：", "Drive:"}},
    {&File_dialog::Command_enter, {"确  定", "Confirm"}},
    {&File_dialog::Command_close, {"取  消", "Cancel"}},
};
constexpr Bilingual kOpenName{"打开文件名：", "Open File:"};
constexpr Bilingual kSaveName{"保存文件名：", "Save File:"};

// Characters no accepted name holds; NUL too, which no Linux name can hold and which would
// cut the path short.
constexpr std::string_view kRefused{"*$\\/#\0", 6};

// Client size of the dialog, in twips.
constexpr int kClientWidth = 6600;
constexpr int kClientHeight = 4140;

// Strips blanks only, not tabs. For "  a.dat " the first kept index is 2 and the last 6, so 5
// characters remain; a text of blanks alone gives an empty name.
std::string trimmed(const std::string& s) {
    const std::size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Changes ASCII letters only; the bytes of multi-byte UTF-8 characters lie outside a..z and pass
// through unchanged.
std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// The last four characters (not bytes) of a name, or empty when it has fewer.
std::string last_four(const std::string& name) {
    const int n = ui::utf8::length(name);
    return n < 4 ? "" : name.substr(ui::utf8::offset(name, n - 4));
}

}  // namespace

// The base class and Label_name index the table directly because they are initialised before
// spec_, which is declared after the controls.
File_dialog::File_dialog(App& app, Dialog id)
    : ui::Form(app.host(), kDialogs[static_cast<std::size_t>(id)].window),
      Label_drive(*this, "Label_drive"),
      Drive1(*this, "Drive1"),
      Dir1(*this, "Dir1"),
      File1(*this, "File1"),
      Label_name(*this, kDialogs[static_cast<std::size_t>(id)].name_label),
      Text1(*this, "Text1"),
      Command_enter(*this, "Command_enter"),
      Command_close(*this, "Command_close"),
      app_(app),
      d_(app.data()),
      spec_(kDialogs[static_cast<std::size_t>(id)]) {
    BorderStyle(ui::Border::FixedDialog);
    MinButton(false);
    MaxButton(false);
    set_client_size(kClientWidth, kClientHeight);
    // The right edges line up at 6360 (1260 + 5100, 3360 + 3000, 5340 + 1020), leaving the same
    // 240 margin as on the left.
    Label_drive.Move(240, 285, 1000, 255);
    Drive1.Move(1260, 225, 5100, 330);
    Dir1.Move(240, 720, 3000, 2700);
    File1.Move(3360, 720, 3000, 2700);
    Label_name.Move(240, 3645, 1440, 255);
    Text1.Move(1680, 3585, 2400, 330);
    Command_enter.Move(4200, 3555, 1020, 390);
    Command_close.Move(5340, 3555, 1020, 390);
    Drive1.TabIndex(0);
    Dir1.TabIndex(1);
    File1.TabIndex(2);
    Text1.TabIndex(3);
    Command_enter.TabIndex(4);
    Command_close.TabIndex(5);
    Command_enter.Default(true);
    Command_close.Cancel(true);

    const std::string pattern = std::string("*") + spec_.extension;
    File1.Pattern(pattern);
    File1.Path(Dir1.Path());
    Text1.Text(pattern);

    // Handlers are attached after the starting path, pattern and text are set, so that setup runs
    // none of them.
    Drive1.Change = [this] { Drive1_Change(); };
    Drive1.Unavailable = [this] { Say(app_, Failure_box(File_error::Drive_unreadable)); };
    Dir1.Change = [this] { Dir1_Change(); };
    File1.Click = [this] { File1_Click(); };
    File1.DblClick = [this] { Command_enter_Click(); };
    Command_close.Click = [this] { Command_close_Click(); };
    Command_enter.Click = [this] { Command_enter_Click(); };
}

void File_dialog::Form_Load() {
    if (spec_.loaded != nullptr) d_.*spec_.loaded = vq::kTrue;
    Caption(spec_.caption.in(d_));
    Set_captions(*this, kCaptions, d_);
    Label_name.Caption((spec_.opens ? kOpenName : kSaveName).in(d_));

    app_.main_window().Centre_dialog(*this);
    Show();
}

bool File_dialog::Form_Unload() {
    if (spec_.loaded != nullptr) d_.*spec_.loaded = vq::kFalse;
    return true;
}

// Sets the file list here as well, so it follows the new drive without relying on Dir1 to report a
// path set by code.
void File_dialog::Drive1_Change() {
    Dir1.Path(Drive1.Drive());
    File1.Path(Dir1.Path());
}

void File_dialog::Dir1_Change() {
    File1.Path(Dir1.Path());
}

void File_dialog::File1_Click() {
    Text1.Text(File1.FileName());
}

void File_dialog::Command_close_Click() {
    Close();
}

void File_dialog::Command_enter_Click() {
    const std::string name = trimmed(Text1.Text());
    if (!Name_accepted(name)) return;
    const std::string& dir = Dir1.Path();
    // The root is emptied first, so "/" and "a.dat" give "/a.dat" rather than "//a.dat".
    d_.File_name = (dir == "/" ? "" : dir) + "/" + name;
    switch (spec_.action) {
        case Action::Open_image:
            return Open_image();
        case Action::Save_image:
            return Save_image();
        case Action::Request:
            return Raise_request();
    }
}

bool File_dialog::Name_accepted(const std::string& name) const {
    // Refusing slashes keeps the file in the directory shown. The star also stops the untouched
    // starting pattern, such as "*.dat".
    if (name.find_first_of(kRefused) != std::string::npos) {
        Say(app_, {spec_.invalid_name, texts::kPrompt});
        return false;
    }
    const std::string ending = last_four(name);
    // Only all-lower or all-upper endings match: ".dat" and ".DAT" pass, ".Dat" does not. An empty
    // name fails here too.
    if (ending != spec_.extension && ending != upper(spec_.extension)) {
        Say(app_, {spec_.wrong_extension, texts::kPrompt});
        return false;
    }
    return true;
}

// The file is read and checked whole before any row changes; on a failure the image stays
// as it was and the dialog stays open.
void File_dialog::Open_image() {
    Flag(d_, spec_.request) = vq::kFalse;
    // Pending edits are committed before the loaded rows are stored, not after them.
    app_.Commit_pending_edits();
    const Read_result r = Read_values(d_.File_name, kImageRows * kImageColumns, 0, 255);
    if (!r) return Say(app_, Failure_box(r.error));
    Store_rows(d_.Radio_image, 0, kImageColumns, r.values);
    Say(app_, {texts::kFileLoaded, texts::kPrompt});
    // Comes after Store_rows, so the reopened windows start from the new image.
    app_.main_window().Reopen_after_load();
    Close();
}

void File_dialog::Save_image() {
    Flag(d_, spec_.request) = vq::kFalse;
    // Must precede Save_rows, which formats the image as it stands at that moment.
    app_.Commit_pending_edits();
    const File_error e = Save_rows(d_.File_name, d_.Radio_image, 0, kImageRows, kImageColumns);
    if (e != File_error::None) return Say(app_, Failure_box(e));
    Say(app_, {texts::kFileSaved, texts::kPrompt});
    Close();
}

// The request carries the name set through Shown_by, which must therefore be called before the
// user confirms.
void File_dialog::Raise_request() {
    Raise(d_, spec_.request, requester_, d_.File_name);
    Close();
}

// Callers make this their last step and touch no member afterwards, since the host unloads the
// form here.
void File_dialog::Close() {
    host().unload_form(*this);
}

}  // namespace files
