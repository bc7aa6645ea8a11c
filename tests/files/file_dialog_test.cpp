/*
 * Drives the file dialogs with simulated clicks and checks the logged windows and message boxes,
 * the state in RadioData and the files on disk. The fixture starts the program, closes its first
 * editor and empties the log; a test then opens a whole-image dialog from the main window, or a
 * request dialog through Show_request_dialog. Whole-image dialogs read or write the file once
 * confirmed, while request dialogs only leave a flag, a window name and a path for the window that
 * asked. Box and event checks cover everything logged since the last clear, so clear the log right
 * before the step under test.
 */
#include "files/file_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "editors/channels/frm_chann.h"
#include "files/data_file.h"
#include "shell/form_setup.h"
#include "shell/reopen.h"
#include "tests/files/temp_dir.h"
#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;
using filestest::read_file;
using filestest::TempDir;
using filestest::write_file;

// Builds data files with an exact number of values, such as one too few; an n of 0 or less gives
// an empty string.
std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// A window that asks for files, as the editors do.
class Requester : public ui::Form {
public:
    // The request test compares the recorded window with this name literally, so both must change
    // together.
    explicit Requester(App& app) : ui::Form(app.host(), "frm_requester") {}
};

// Members are destroyed in reverse order, so the directory is removed while the harness still
// exists.
struct DialogTest : ::testing::Test {
    Harness h;
    TempDir dir;
    void SetUp() override {
        h.start();
        h.app.Unload<frm_chann>();  // start-up's editor: these tests open their own windows
        // Drops the entries of start-up and of the unload above, so that later lists hold only
        // what the test itself causes.
        h.host.clear_log();
    }
    template <class D>
    D& at_dir(D& dialog) {
        // Moving Dir1 takes the file list along, so typed names and listed files both refer to the
        // temporary directory.
        dialog.Dir1.Path(dir.path().string());
        return dialog;
    }
    // Types a name into the dialog and confirms it.
    template <class D>
    void confirm(D& dialog, const std::string& name) {
        // Replaces the initial pattern text, then goes through the button's click handler. A
        // successful confirm closes the dialog, so a caller must not use its reference afterwards;
        // a refused one leaves it open for another try.
        dialog.Text1.Text(name);
        dialog.Command_enter.user_click();
    }
    // Keeps the order of appearance; comparing the whole vector also shows that no extra box came
    // up.
    std::vector<std::string> box_texts() const {
        std::vector<std::string> out;
        for (const ui::LogEntry& b : h.boxes()) out.push_back(b.text);
        return out;
    }
    // Gives an empty string when no box has appeared, so back() is not called on an empty list.
    std::string last_box() const { return h.boxes().empty() ? "" : h.boxes().back().text; }
    // Searches by name, because tests that hold a dialog through its base File_dialog do not have
    // the concrete type that is_loaded needs.
    bool is_open(const std::string& name) const {
        for (const ui::Form* f : h.host.open_forms())
            if (f->name() == name) return true;
        return false;
    }
};

// --- opening, texts, placement -----------------------------------------------------------

TEST_F(DialogTest, MenusShortcutsAndToolbarOpenTheWholeImageDialogsAfresh) {
    MDImain& m = h.main();
    m.File_Open.user_click();
    Form_open_chann& open = h.window<Form_open_chann>();
    // The loaded flag is -1 while the window is open and returns to 0 when it closes.
    EXPECT_EQ(h.data().Open_chann_loaded, -1);
    EXPECT_EQ(open.Caption(), "打开文件");
    EXPECT_EQ(open.Label_drive.Caption(), "驱动器：");
    // The name of this label differs in case between the two dialogs: Label_Name here, Label_name
    // in the save dialog below.
    EXPECT_EQ(open.Label_name.name(), "Label_Name");
    EXPECT_EQ(open.Label_name.Caption(), "打开文件名：");
    EXPECT_EQ(open.Command_enter.Caption(), "确  定");
    EXPECT_EQ(open.Command_close.Caption(), "取  消");
    EXPECT_EQ(open.Text1.Text(), "*.dat");
    EXPECT_EQ(open.File1.Pattern(), "*.dat");
    EXPECT_EQ(open.Left(), (m.ScaleWidth() - open.Width()) / 2);
    // Centred across the width of the main window, but 500 units above the middle in height.
    EXPECT_EQ(open.Top(), (m.ScaleHeight() - open.Height()) / 2 - 500);
    EXPECT_EQ(open.Dir1.Path(), fs::current_path().string());
    EXPECT_EQ(open.File1.Path(), open.Dir1.Path());
    EXPECT_TRUE(open.Command_enter.Default());
    EXPECT_TRUE(open.Command_close.Cancel());

    // This text would survive if the toolbar only raised the existing window. The returning
    // pattern and the load count of 2 prove a new load; the window is fetched again because open
    // refers to the closed one.
    open.Text1.Text("half typed");
    m.Toolbar1.user_click("open");  // closed and opened again
    EXPECT_EQ(h.window<Form_open_chann>().Text1.Text(), "*.dat");
    EXPECT_EQ(h.loads("Form_open_chann"), 2);

    m.Toolbar1.user_click("save");
    m.File_save.user_click();
    // One load from the toolbar and one from the menu, although the dialog was already open the
    // second time.
    EXPECT_EQ(h.loads("Form_save_chann"), 2);
    Form_save_chann& save = h.window<Form_save_chann>();
    EXPECT_EQ(save.Caption(), "保存文件");
    EXPECT_EQ(save.Label_name.name(), "Label_name");
    EXPECT_EQ(save.Label_name.Caption(), "保存文件名：");
    EXPECT_EQ(h.data().Save_chann_loaded, -1);

    save.Command_close.user_click();
    EXPECT_FALSE(h.host.is_loaded<Form_save_chann>());
    EXPECT_EQ(h.data().Save_chann_loaded, 0);
    EXPECT_TRUE(h.boxes().empty());
}

// The windows are opened in the order open, save, setup but must load again as setup, save, open.
// Exit then has to run their unloading, which shows in both loaded flags going back to 0.
TEST_F(DialogTest, LanguageSwitchReopensSetupThenSaveThenOpenAndExitClosesThem) {
    MDImain& m = h.main();
    m.File_Open.user_click();
    m.File_save.user_click();
    m.proc_setup.user_click();
    h.host.clear_log();
    m.Language_eng.user_click();
    // Only Load entries are collected; the unloads in between are not part of what is compared.
    std::vector<std::string> loads;
    for (const ui::LogEntry& e : h.host.log())
        if (e.what == ui::LogEntry::What::Load) loads.push_back(e.form);
    EXPECT_EQ(loads,
              (std::vector<std::string>{"Form_setup", "Form_save_chann", "Form_open_chann"}));

    // Fetched after the switch, because the window opened in the other language has been replaced.
    Form_open_chann& open = h.window<Form_open_chann>();
    EXPECT_EQ(open.Caption(), "Open File");
    EXPECT_EQ(open.Label_drive.Caption(), "Drive:");
    EXPECT_EQ(open.Label_name.Caption(), "Open File:");
    EXPECT_EQ(open.Command_enter.Caption(), "Confirm");
    EXPECT_EQ(open.Command_close.Caption(), "Cancel");
    EXPECT_EQ(h.window<Form_save_chann>().Label_name.Caption(), "Save File:");
    EXPECT_EQ(h.window<Form_save_chann>().Caption(), "Save File");

    m.File_exit.user_click();
    EXPECT_FALSE(h.host.running());
    EXPECT_EQ(h.data().Open_chann_loaded, 0);
    EXPECT_EQ(h.data().Save_chann_loaded, 0);
}

// --- the name check ------------------------------------------------------------------------

struct Expected {
    // One row per dialog. A std::function returning the common base lets a single loop handle
    // eight unrelated dialog types. Texts are compared exactly, so trailing spaces and the kind of
    // exclamation mark count; ext has no leading dot.
    std::function<files::File_dialog&(App&, const ui::Form&)> show;
    const char* caption_zh;
    const char* caption_en;
    const char* invalid_zh;
    const char* invalid_en;
    const char* suffix_zh;
    const char* suffix_en;
    const char* ext;
};

// Gives each instantiation the same signature, so that the tables can store them side by side. The
// whole-image dialogs pass through it as well when only their name check is tested.
template <class D>
files::File_dialog& show(App& app, const ui::Form& requester) {
    return files::Show_request_dialog<D>(app, requester);
}

// The invalid texts answer a forbidden character in the name, the suffix texts a name whose ending
// is not accepted.
const Expected kExpected[] = {
    {show<Form_open_chann>, "打开文件", "Open File", "打开文件名无效 ",
     "Open the file name is nullity ", "无效的文件后缀名！", "Nullity file suffix name.", "dat"},
    {show<Form_save_chann>, "保存文件", "Save File", "保存文件所需要的文件名无效 ",
     "Store the file name is nullity. ", "建议不要修改系统默认的文件后缀名！",
     "Advice don't modify file suffix name of system default ！", "dat"},
    {show<Form_open_adj>, "打开调整参数文件", "Open Adjust File", "打开信道参数文件名无效 ",
     "Open the file name of channel parameter is nullity ", "无效的调整参数文件后缀名！",
     "Nullity file suffix name of adjust parameter.", "adj"},
    {show<Form_save_adj>, "保存调整参数文件", "Save Adjust File", "保存调整参数所需要的文件名无效 ",
     "Store the file name of adjust parameter need is nullity. ",
     "建议不要修改系统默认的文件后缀名！",
     "Advice don't modify file suffix name of system default ！", "adj"},
    {show<Form_open_menu>, "打开文件", "Open Optional File", "打开文件名无效 ",
     "Open the file name is nullity. ", "无效的文件后缀名！", "Nullity file suffix name.", "dat"},
    {show<Form_save_menu>, "保存文件", "Save File ", "保存文件所需要的文件名无效 ",
     "Store the file name is nullity.", "建议不要修改系统默认的文件后缀名！",
     "Advice don't modify file suffix name of system default.", "dat"},
    {show<Form_open_sig>, "打开文件", "Open Signal File", "打开文件名无效 ",
     "Open the file name is nullity. ", "无效的文件后缀名！", "Nullity file suffix name !", "dat"},
    {show<Form_save_sig>, "保存文件", "Save File ", "保存文件所需要的文件名无效 ",
     "Store the file name is nullity.", "建议不要修改系统默认的文件后缀名！",
     "Advice don't modify file suffix name of system default.", "dat"},
};

// Runs 13 bad names through 8 dialogs in 2 languages, 208 refusals in total, each of which must
// show exactly one box and leave the dialog open.
TEST_F(DialogTest, EveryDialogRefusesBadNamesWithItsOwnWarningInBothLanguages) {
    Requester& r = h.app.Load<Requester>();
    for (vq::Cell lang : {vq::kTrue, vq::kFalse}) {
        // Set directly and before the dialog is shown, so the dialog is created in this language
        // without a menu switch.
        h.data().Lang_chn = lang;
        const bool zh = lang != 0;
        for (const Expected& e : kExpected) {
            files::File_dialog& d = at_dir(e.show(h.app, r));
            SCOPED_TRACE(d.name() + (zh ? " zh" : " en"));
            EXPECT_EQ(d.Caption(), zh ? e.caption_zh : e.caption_en);
            const std::string ext = e.ext;
            const std::string invalid = zh ? e.invalid_zh : e.invalid_en;
            const std::string suffix = zh ? e.suffix_zh : e.suffix_en;
            // Characters are checked before the suffix: "a$b.x" has both faults and gets the
            // invalid text. The explicit length 4 keeps the zero byte in the name, where a plain
            // literal would end after "a". With ext "dat" the mixed-case entry is "x.Dat", which
            // is refused although lower and upper case pass elsewhere.
            const std::pair<std::string, std::string> cases[] = {
                {"*." + ext, invalid},  // the initial text
                {"a#b." + ext, invalid},
                {"a$b.x", invalid},
                {"sub/x." + ext, invalid},
                {"a\\b." + ext, invalid},
                {std::string("a\0b.", 4) + ext, invalid},
                {"x.D" + ext.substr(1), suffix},  // mixed case
                {"x." + ext + "x", suffix},
                {"", suffix},
                {"   ", suffix},
                {"ab", suffix},
                {"x.txt", suffix},
                {"数据数据", suffix},
            };
            // A marker value: it must still be there after all the refusals, so a refused name
            // never reaches File_name.
            h.data().File_name = "before";
            for (const auto& [name, warning] : cases) {
                SCOPED_TRACE(name);
                h.host.clear_log();
                d.Text1.Text(name);
                d.Command_enter.user_click();
                // Has to be an ASSERT, since the next lines index the first box.
                ASSERT_EQ(h.boxes().size(), 1u);
                EXPECT_EQ(h.boxes()[0].text, warning);
                EXPECT_EQ(h.boxes()[0].title, zh ? "操作提示" : "Operate prompt");
                EXPECT_EQ(h.boxes()[0].style, ui::vbExclamation);
                EXPECT_TRUE(is_open(d.name()));
            }
            EXPECT_EQ(h.data().File_name, "before");
            d.Command_close.user_click();
        }
    }
    // Raised flags are -1, so they cannot cancel each other out and a sum of 0 means that none was
    // raised.
    EXPECT_EQ(h.data().Menu_open_req + h.data().Menu_save_req + h.data().Adj_open_req +
                  h.data().Adj_save_req,
              0);
}

TEST_F(DialogTest, RequestDialogsRecordTheirWindowAndPathAndRaiseTheirFlag) {
    Requester& r = h.app.Load<Requester>();
    // Member pointers let one loop check whichever flag and record a dialog writes. The settings
    // and signal dialogs share the Menu pair, while the adjust dialogs have their own.
    struct Case {
        std::function<files::File_dialog&()> show;
        const char* name;
        vq::Cell vq::RadioData::*flag;
        vq::File_request vq::RadioData::*record;
    };
    // The names also cover what the check lets through: surrounding spaces, an upper-case suffix,
    // non-ASCII characters, and ":" and "?".
    const Case cases[] = {
        {[&]() -> files::File_dialog& { return show<Form_open_adj>(h.app, r); }, " Cal.ADJ ",
         &vq::RadioData::Adj_open_req, &vq::RadioData::Adj_open_for},
        {[&]() -> files::File_dialog& { return show<Form_save_adj>(h.app, r); }, "cal.adj",
         &vq::RadioData::Adj_save_req, &vq::RadioData::Adj_save_for},
        {[&]() -> files::File_dialog& { return show<Form_open_menu>(h.app, r); }, "set.dat",
         &vq::RadioData::Menu_open_req, &vq::RadioData::Menu_open_for},
        {[&]() -> files::File_dialog& { return show<Form_save_menu>(h.app, r); }, "set.DAT",
         &vq::RadioData::Menu_save_req, &vq::RadioData::Menu_save_for},
        {[&]() -> files::File_dialog& { return show<Form_open_sig>(h.app, r); }, "数据.dat",
         &vq::RadioData::Menu_open_req, &vq::RadioData::Menu_open_for},
        {[&]() -> files::File_dialog& { return show<Form_save_sig>(h.app, r); }, "a:b?.dat",
         &vq::RadioData::Menu_save_req, &vq::RadioData::Menu_save_for},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two dialogs share each Menu flag, so without this reset the second would find -1 left by
        // the first and pass without raising anything.
        h.data().*c.flag = 0;
        files::File_dialog& d = at_dir(c.show());
        // Copied before confirm closes the window and d can no longer be relied on.
        const std::string dialog = d.name();
        EXPECT_EQ(d.Left(), (h.main().ScaleWidth() - d.Width()) / 2);
        confirm(d, c.name);
        EXPECT_FALSE(is_open(dialog));
        EXPECT_EQ(h.data().*c.flag, -1);
        EXPECT_EQ((h.data().*c.record).window, "frm_requester");
        EXPECT_EQ((h.data().*c.record).path, h.data().File_name);
        // rfind with position 0 can match only at the start, so a result of 0 means that the path
        // begins with the directory and one slash.
        EXPECT_EQ(h.data().File_name.rfind(dir.path().string() + "/", 0), 0u);
        EXPECT_TRUE(h.boxes().empty());
        EXPECT_FALSE(fs::exists(h.data().File_name));  // nothing is read or written
    }
    EXPECT_EQ(h.data().Adj_open_for.path, dir / "Cal.ADJ");  // trimmed
    // The signal dialog ran last and has overwritten the "set.DAT" that the settings dialog left
    // in the same record.
    EXPECT_EQ(h.data().Menu_save_for.path, dir / "a:b?.dat");

    // Cancel raises nothing; the root directory gives "/name".
    h.data().Menu_open_req = 0;
    show<Form_open_menu>(h.app, r).Command_close.user_click();
    EXPECT_EQ(h.data().Menu_open_req, 0);
    files::File_dialog& d = show<Form_open_menu>(h.app, r);
    d.Dir1.Path("/");
    confirm(d, "x.dat");
    EXPECT_EQ(h.data().Menu_open_for.path, "/x.dat");
    // Request dialogs leave the loaded flag of the whole-image open dialog alone.
    EXPECT_EQ(h.data().Open_chann_loaded, 0);
}

// --- whole-image open and save ---------------------------------------------------------

std::unique_ptr<vq::RadioData> patterned_file(const std::string& path, int lines) {
    // Returns the table it wrote, so a test can compare cell by cell after a load. Neighbouring
    // rows differ by 5, which makes a shift by one row visible; row 480, column 15 holds (2400 +
    // 15) % 256 = 111.
    auto d = std::make_unique<vq::RadioData>();
    for (int r = 0; r < lines; ++r)
        for (int c = 0; c <= 15; ++c)
            d->Radio_image[r][c] = static_cast<vq::Cell>((r * 5 + c) % 256);
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_EQ(files::Save_rows(path, d->Radio_image, 0, lines, 16), files::File_error::None);
    return d;
}

// A whole image is 481 rows of 16 values; further lines in the file are accepted and ignored. Of
// the two adjust requests only the one for opening is dropped, since its data would compete with
// the image just loaded.
TEST_F(DialogTest, OpenLoadsRowsZeroTo480AtOnceAndCancelsAnAlignmentRequest) {
    auto file = patterned_file(dir / "settings.dat", 496);  // a settings file: 15 more lines
    h.data().Adj_open_req = -1;
    h.data().Adj_save_req = -1;
    // The row just past the image is marked with 7. The file holds (481 * 5) % 256 = 101 for its
    // first cell, so a load running one row too far would show.
    for (int c = 0; c <= 50; ++c) h.data().Radio_image[481][c] = 7;
    h.main().File_Open.user_click();
    Form_open_chann& d = at_dir(h.window<Form_open_chann>());
    confirm(d, "settings.dat");
    EXPECT_EQ(box_texts(), std::vector<std::string>{"参数从文件调入成功 ！"});
    EXPECT_FALSE(h.host.is_loaded<Form_open_chann>());
    EXPECT_EQ(h.data().Open_chann_loaded, 0);
    EXPECT_EQ(h.data().Adj_open_req, 0);
    EXPECT_EQ(h.data().Adj_save_req, -1);
    for (int r = 0; r <= 480; ++r)
        for (int c = 0; c <= 15; ++c)
            ASSERT_EQ(h.data().Radio_image[r][c], file->Radio_image[r][c]);
    // Table rows are wider than file lines. Reading on without a row break would put the first
    // value of row 1, a 5, here.
    EXPECT_EQ(h.data().Radio_image[0][16], 0);
    EXPECT_EQ(h.data().Radio_image[481][0], 7);
    EXPECT_EQ(h.data().File_name, dir / "settings.dat");
}

TEST_F(DialogTest, ALoadReopensTheOpenEditorsOnly) {
    patterned_file(dir / "image.dat", 481);
    h.main().Dtmf_edit.user_click();
    h.main().File_Open.user_click();
    // Cleared after both windows are open, so the events start with the confirm.
    h.host.clear_log();
    confirm(at_dir(h.window<Form_open_chann>()), "image.dat");
    std::vector<std::string> events;
    for (const ui::LogEntry& e : h.host.log())
        events.push_back((e.what == ui::LogEntry::What::Load     ? "load "
                          : e.what == ui::LogEntry::What::Unload ? "unload "
                                                                 : "box ") +
                         e.form);
    // The success box comes first, then the open editor is replaced, and the dialog closes last.
    // The count must hold before begin() + 1 is used below.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].substr(0, 4), "box ");
    EXPECT_EQ(
        std::vector<std::string>(events.begin() + 1, events.end()),
        (std::vector<std::string>{"unload frm_dtmf", "load frm_dtmf", "unload Form_open_chann"}));
}

TEST_F(DialogTest, ABadFileLeavesTheImageAndTheDialogAsTheyWere) {
    // 7,695 values are one short of 481 * 16 = 7,696.
    write_file(dir / "short.dat", repeat(" 1 ", 7'695));
    // The count is right here, 7,000 + 1 + 695 = 7,696, but 256 is above the largest cell value
    // 255. It stands at row 437, column 8, so checking while storing would already have changed
    // 437 rows.
    write_file(dir / "wide.dat", repeat(" 1 ", 7'000) + " 256 " + repeat(" 1 ", 695));
    // The name passes the check, and only the attempt to read it as a file fails.
    fs::create_directory(dir / "folder.dat");
    h.data().Lang_chn = 0;
    const auto before = h.data().Radio_image;
    h.main().File_Open.user_click();
    Form_open_chann& d = at_dir(h.window<Form_open_chann>());
    const std::pair<const char*, const char*> cases[] = {
        {"short.dat", "The file holds no valid parameters; nothing was loaded."},
        {"wide.dat", "The file holds no valid parameters; nothing was loaded."},
        {"missing.dat", "The file can not be opened or read."},
        {"folder.dat", "The file can not be opened or read."},
    };
    for (const auto& [name, warning] : cases) {
        SCOPED_TRACE(name);
        // Raised anew for each file, because the previous attempt has already dropped it.
        h.data().Adj_open_req = -1;
        h.host.clear_log();
        confirm(d, name);
        EXPECT_EQ(box_texts(), std::vector<std::string>{warning});
        EXPECT_EQ(h.boxes()[0].title, "Operate prompt");
        EXPECT_EQ(h.data().Radio_image, before);
        EXPECT_EQ(h.data().Adj_open_req, 0);  // the alignment request is dropped all the same
        EXPECT_TRUE(h.host.is_loaded<Form_open_chann>());
    }
}

TEST_F(DialogTest, SaveWrites481LinesAndAFailedSaveSaysSo) {
    // Fills more rows and columns than a save may write, so a wrong row count or width would
    // change the text compared below.
    for (int r = 0; r <= 600; ++r)
        for (int c = 0; c <= 50; ++c)
            h.data().Radio_image[r][c] = static_cast<vq::Cell>((r + c) % 256);
    h.data().Adj_save_req = -1;
    h.data().Adj_open_req = -1;
    write_file(dir / "old.DAT", "old");
    h.main().File_save.user_click();
    Form_save_chann& d = at_dir(h.window<Form_save_chann>());
    confirm(d, "old.DAT");  // replaced unasked
    EXPECT_EQ(box_texts(), std::vector<std::string>{"参数保存完毕 ！"});
    EXPECT_FALSE(h.host.is_loaded<Form_save_chann>());
    // The mirror image of a load: saving drops the adjust save request and keeps the one for
    // opening.
    EXPECT_EQ(h.data().Adj_save_req, 0);
    EXPECT_EQ(h.data().Adj_open_req, -1);
    const std::string text = read_file(dir / "old.DAT");
    EXPECT_EQ(text, files::Format_lines(files::Table_lines(h.data().Radio_image, 0, 481, 16)));
    // Pins the literal form, independent of Format_lines: a value has a space on either side, so
    // the first five take 15 characters, and 14 without the last space.
    EXPECT_EQ(text.substr(0, 14), " 0  1  2  3  4");

    // The directory vanishes under the open dialog.
    h.data().Lang_chn = 0;
    h.main().File_save.user_click();
    Form_save_chann& again = h.window<Form_save_chann>();
    fs::create_directory(dir.path() / "gone");
    again.Dir1.Path((dir.path() / "gone").string());
    fs::remove(dir.path() / "gone");
    // Removes the success box of the first save from the list checked next.
    h.host.clear_log();
    confirm(again, "new.dat");
    EXPECT_EQ(box_texts(), std::vector<std::string>{
                               "The file can not be written; the parameters were not stored."});
    EXPECT_TRUE(h.host.is_loaded<Form_save_chann>());
}

// --- the lists ---------------------------------------------------------------------------

TEST_F(DialogTest, ListsPickNamesInAnyCaseAndADoubleClickConfirms) {
    // The pattern "*.dat" matches "X.DAT" and "y.Dat" whatever their case, but not "z.adj", and
    // the directory "sub" does not appear among the files.
    auto file = patterned_file(dir / "X.DAT", 481);
    write_file(dir / "y.Dat", "1");
    write_file(dir / "z.adj", "1");
    fs::create_directory(dir.path() / "sub");
    write_file(dir / "sub/inner.dat", "1");
    h.main().File_Open.user_click();
    Form_open_chann& d = at_dir(h.window<Form_open_chann>());
    ASSERT_EQ(d.File1.ListCount(), 2);
    EXPECT_EQ(d.File1.List(0), "X.DAT");
    EXPECT_EQ(d.File1.List(1), "y.Dat");

    // A single click only copies the name into the text box. The list ignores case, while the name
    // check is stricter and refuses the mixed "Dat".
    d.File1.user_click(1);
    EXPECT_EQ(d.Text1.Text(), "y.Dat");
    d.Command_enter.user_click();  // listed, but refused
    EXPECT_EQ(last_box(), "无效的文件后缀名！");

    d.Dir1.user_dbl_click(0);  // into sub: the file list follows, the name stays
    EXPECT_EQ(d.File1.Path(), (dir.path() / "sub").string());
    EXPECT_EQ(d.File1.ListCount(), 1);
    EXPECT_EQ(d.Text1.Text(), "y.Dat");
    // In a Visual Basic directory list, index -1 is the current directory and -2 its parent.
    d.Dir1.user_click(-2);
    d.Dir1.user_enter();  // Enter goes back up
    EXPECT_EQ(d.File1.Path(), dir.path().string());

    h.host.clear_log();
    d.File1.user_dbl_click(0);
    EXPECT_EQ(box_texts(), std::vector<std::string>{"参数从文件调入成功 ！"});
    EXPECT_FALSE(h.host.is_loaded<Form_open_chann>());
    // The last cell of the image, so the whole file has been loaded.
    EXPECT_EQ(h.data().Radio_image[480][15], file->Radio_image[480][15]);
}

TEST_F(DialogTest, ADriveThatCannotBeReadWarnsAndChangesNothing) {
    h.main().File_save.user_click();
    Form_save_chann& d = at_dir(h.window<Form_save_chann>());
    const std::string drive = d.Drive1.Drive();
    // This directory does not exist, so the change must be undone: the drive returns to its former
    // value and the directory list stays where it was.
    d.Drive1.Drive((dir.path() / "vanished").string());
    EXPECT_EQ(box_texts(), std::vector<std::string>{"驱动器无法读取 ！"});
    EXPECT_EQ(d.Drive1.Drive(), drive);
    EXPECT_EQ(d.Dir1.Path(), dir.path().string());

    d.Drive1.Drive(dir.path().string());  // a readable one: the lists go there
    d.Drive1.Drive("/");
    EXPECT_EQ(d.Dir1.Path(), "/");
    EXPECT_EQ(d.File1.Path(), "/");
}

// --- pending edits and the reopen after a load -----------------------------------------------

class Editing : public ui::Form, public Pending_edit_holder {
public:
    explicit Editing(App& app) : ui::Form(app.host(), "Editing"), d_(app.data()) {}
    void Commit_pending_edit() override {
        ++commits;
        d_.Radio_image[3][3] = 99;  // the edit reaches the image
    }
    // Counts how often the program asked for the pending edit.
    int commits = 0;

private:
    vq::RadioData& d_;
};

// Opening either dialog, confirming a save, switching the language and exiting each ask the editor
// for its edit once, so the counter rises by exactly one per step.
TEST_F(DialogTest, PendingEditsAreCommittedBeforeTheImageIsSavedOrReplaced) {
    Editing& e = h.app.Load<Editing>();
    h.main().File_save.user_click();
    EXPECT_EQ(e.commits, 1);
    Form_save_chann& d = at_dir(h.window<Form_save_chann>());
    // The commit writes 99 over this 1. Finding 99 in the file proves that the commit ran before
    // the image was written.
    h.data().Radio_image[3][3] = 1;  // a later edit, still pending when the save runs
    confirm(d, "a.dat");
    EXPECT_EQ(e.commits, 2);
    // The values come back as one flat list, 16 per row, so row 3, column 3 is index 51.
    EXPECT_EQ(files::Read_values(dir / "a.dat", 7'696, 0, 255).values[3 * 16 + 3], 99);

    h.main().File_Open.user_click();
    EXPECT_EQ(e.commits, 3);
    h.main().Language_eng.user_click();
    EXPECT_EQ(e.commits, 4);
    h.main().File_exit.user_click();
    EXPECT_EQ(e.commits, 5);
}

// Stand-ins for the editors a load reopens; the second refuses to close.
template <int N>
class Editor : public ui::Form {
public:
    explicit Editor(App& app)
        : ui::Form(app.host(), "editor_" + std::to_string(N)), d_(app.data()) {}
    // Static, because the table needs the member pointer before any window of the type exists.
    static vq::Cell vq::RadioData::*flag() {
        return N == 1   ? &vq::RadioData::Chann_loaded
               : N == 2 ? &vq::RadioData::Option_loaded
                        : &vq::RadioData::Dtmf_loaded;
    }
    void Form_Load() override { d_.*flag() = vq::kTrue; }
    bool Form_Unload() override {
        // Returns before the flag is cleared, so a window that refuses to close still counts as
        // loaded.
        if (N == 2) return false;
        d_.*flag() = vq::kFalse;
        return true;
    }

private:
    vq::RadioData& d_;
};

// Editor 3 is closed and loaded again, editor 2 refuses and leaves no log entry, and editor 1 is
// skipped because it was never open.
TEST_F(DialogTest, ReopenFollowsTheTableAndAWindowThatRefusesStaysOpen) {
    const Reopenable table[] = {
        {Editor<1>::flag(), &reopen<Editor<1>>},
        {Editor<2>::flag(), &reopen<Editor<2>>},
        {Editor<3>::flag(), &reopen<Editor<3>>},
    };
    h.app.Load<Editor<3>>();
    h.app.Load<Editor<2>>();
    h.host.clear_log();
    Reopen_loaded(h.app, table);
    std::vector<std::string> events;
    for (const ui::LogEntry& e : h.host.log())
        events.push_back((e.what == ui::LogEntry::What::Load ? "load " : "unload ") + e.form);
    EXPECT_EQ(events, (std::vector<std::string>{"unload editor_3", "load editor_3"}));
    EXPECT_TRUE(h.host.is_loaded<Editor<2>>());
    EXPECT_FALSE(h.host.is_loaded<Editor<1>>());
}

}  // namespace
