/*
 * Checks saving the optional parameters of a settings window to a text file and loading them back.
 * A save collects the controls into Stage_image and writes rows 0 to 11 as 192 decimal numbers; a
 * load fills the same rows and shows them in the controls. The tests call these two methods
 * directly, or raise a request that the window's timer picks up, which is also how the file
 * dialogs reach the window. Results are judged by the file text, the rows, the controls and the
 * message boxes.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "files/data_file.h"
#include "files/file_dialog.h"
#include "files/requests.h"
#include "tests/files/temp_dir.h"
#include "tests/options_variants/variant_fixture.h"

namespace {

using filestest::read_file;
using filestest::TempDir;
using filestest::write_file;
using varianttest::Variant;

// A line of the file as the save writes it: each number with a sign blank and a trailing blank.
std::string line(std::initializer_list<int> values) {
    // The two blanks meet between numbers, so line({5, 0}) gives " 5  0 " and then CR LF.
    std::string text;
    for (int v : values) text += " " + std::to_string(v) + " ";
    return text + "\r\n";
}

// Adds no line end, so zeros(8) followed by a line() of eight values makes up one row of sixteen.
std::string zeros(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += " 0 ";
    return text;
}

class CopyFile : public Variant {
protected:
    void SetUp() override {
        Variant::SetUp();
        open();
    }
    // 192 numbers, value i at position i % 256, as `lines` lines (the rest on the last one).
    static std::string numbers_file(const std::string& separator, int lines = 12) {
        // With 12 lines, CR LF replaces the separator after 15, 31 and so on up to 175, and 191 is
        // followed by the separator. With 1 line the break condition cannot hold, so the separator
        // follows each number.
        std::string text;
        for (int i = 0; i < 192; ++i) {
            text += std::to_string(i % 256);
            text += (i % 16 == 15 && i / 16 < lines - 1) ? "\r\n" : separator;
        }
        return text;
    }
    // Returns the table by value, so a test can keep it while the window goes on changing the live
    // one. The cast is there because this method is const and d() is called on a non-const object.
    vq::Table<32, 15> stage_copy() const { return const_cast<CopyFile*>(this)->d().Stage_image; }

    TempDir dir;
};

TEST_F(CopyFile, AFreshWindowSavesItsDefaultsInTwelveLines) {
    const std::string path = dir / "fresh.dat";
    w().File_save_option(path);
    // Values are decimal, while some bytes hold two decimal digits as nibbles: 1, 54 is 1 and
    // 0x36, the lower limit 136, and 1, 115 is 1 and 0x73, the upper limit 173. Rows 6 and 7 carry
    // VFO A at 136.025 MHz, rows 8 and 9 VFO B at 173.625 MHz, with the frequency in the right
    // half of the first row.
    const std::string want =
        line({5, 0, 0, 3, 0, 0, 3, 1, 1, 3, 0, 0, 0, 0, 1, 0}) +
        line({1, 0, 0, 0, 10, 2, 1, 0, 0, 0, 0, 0, 0, 3, 1, 2}) +
        line({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 27, 0, 0, 0, 128, 4}) +
        line({1, 8, 2, 7, 3, 1, 54, 1, 115, 0, 0, 0, 0, 0, 0, 0}) + zeros(16) + "\r\n" + zeros(16) +
        "\r\n" + zeros(8) + line({1, 3, 6, 0, 2, 5, 0, 0}) +
        line({0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 48, 0}) + zeros(8) +
        line({1, 7, 3, 6, 2, 5, 0, 0}) + line({0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 48, 0}) +
        zeros(16) + "\r\n" + zeros(16) + "\r\n";
    EXPECT_EQ(read_file(path), want);
    EXPECT_EQ(box_texts(), std::vector<std::string>{"可选参数保存完毕 ！"});
    EXPECT_EQ(h.boxes().back().title, "操作提示");
    d().Lang_chn = 0;
    w().File_save_option(path);
    EXPECT_EQ(h.boxes().back().text, "Complete storing optional parameters.");
    EXPECT_EQ(h.boxes().back().title, "Operate Prompt");
}

TEST_F(CopyFile, ASavedFileLoadsBackIntoTheSameRowsAndControls) {
    Settings_variant& v = w();
    v.Combo_tot.ListIndex(20);
    v.Check_chann_syn.Value(1);
    v.Text_Freq_a.Text("145.51250");
    v.Combo_r_ctdcs_a.Text("100.0");
    v.Combo_t_ctdcs_b.ListIndex(200);
    v.Combo_Offset_A.ListIndex(1999);
    v.Combo_scr_b.ListIndex(8);
    v.Combo_txp_b.ListIndex(1);
    const std::string path = dir / "edited.dat";
    v.File_save_option(path);
    // Taken after the save, because the save is what collects the controls into the rows.
    const auto saved = stage_copy();
    // Forty characters are thirteen numbers. Number 9 is the 20 just selected, and number 7 has
    // gone from 1 to 0 because ticking Check_chann_syn unticks Check_tdr.
    EXPECT_EQ(read_file(path).substr(0, 40), " 5  0  0  3  0  0  3  0  1  20  0  0  0 ");

    v.Command_def_Click();
    d().Stage_image[12][0] = 77;  // rows 12 and up are left as they were
    h.host.clear_log();
    v.File_load_option(path);
    EXPECT_EQ(box_texts(), std::vector<std::string>{"可选参数从文件调入成功 ！"});
    EXPECT_EQ(h.boxes().back().title, "操作提示");
    for (int r = 0; r < 12; ++r) EXPECT_EQ(d().Stage_image[r], saved[r]) << r;
    EXPECT_EQ(d().Stage_image[12][0], 77);
    EXPECT_EQ(v.Combo_tot.ListIndex(), 20);
    EXPECT_EQ(v.Check_chann_syn.Value(), 1);
    EXPECT_EQ(v.Check_tdr.Value(), 0);
    EXPECT_EQ(v.Text_Freq_a.Text(), "145.51250");  // the VFO panels again from rows 6..9
    EXPECT_EQ(v.Combo_r_ctdcs_a.Text(), "100.0");
    EXPECT_EQ(v.Combo_t_ctdcs_b.ListIndex(), 200);
    EXPECT_EQ(v.Combo_Offset_A.ListIndex(), 1999);
    EXPECT_EQ(v.Combo_scr_b.ListIndex(), 8);
    EXPECT_EQ(v.Combo_txp_b.ListIndex(), 1);
    EXPECT_FALSE(v.ProgressBar1.Visible());
    EXPECT_EQ(v.Label_tr_count.Caption(), "");
    // Saving again right after the load must give the same text, which shows that no field is
    // changed by being shown and collected.
    const std::string again = dir / "again.dat";
    v.File_save_option(again);
    EXPECT_EQ(read_file(again), read_file(path));
    d().Lang_chn = 0;
    v.File_load_option(path);
    EXPECT_EQ(h.boxes().back().text, "Succeed fold the optional parameters from file.");
    EXPECT_EQ(h.boxes().back().title, "Operate Prompt");
}

TEST_F(CopyFile, NumbersCountWhateverSeparatesThem) {
    // Reading stops after 192 numbers, so a thirteenth line or a trailing "300 x" does no harm,
    // although both 300 and x would be refused earlier in the file.
    const std::pair<std::string, std::string> files[] = {
        {"one line", numbers_file(" ", 1)},
        {"commas", numbers_file(",")},
        {"thirteen lines",
         numbers_file(" ") + "\r\n" + line({9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9})},
        {"more numbers on the last line", numbers_file(" ") + " 300 x"},
    };
    for (const auto& [what, text] : files) {
        const std::string path = dir / "n.dat";
        write_file(path, text);
        // Emptied for each file, so that the rows of the previous load cannot satisfy the checks.
        d().Stage_image = {};
        w().File_load_option(path);
        for (int i = 0; i < 192; ++i)
            ASSERT_EQ(d().Stage_image[i / 16][i % 16], i % 256) << what << " " << i;
    }
}

TEST_F(CopyFile, ABadFileChangesNothingAndIsReportedAsAFailure) {
    // Ones differ from nearly all the numbers in the files below, so a load that stored part of a
    // file before failing would show up.
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 16; ++c) d().Stage_image[r][c] = 1;
    const auto before = stage_copy();
    std::string short_text = numbers_file(" ");
    // The text ends in "190 191 ". The search starts before the last blank, finds the one between
    // the two numbers, and the erase leaves 190 at the end, which is 191 numbers.
    short_text.erase(short_text.rfind(' ', short_text.size() - 2));
    // 255 is the largest value taken. Replacing character 20 hits the first digit of 10, since 0
    // to 9 with their blanks fill characters 0 to 19, and makes it "x0".
    const std::pair<std::string, std::string> files[] = {
        {"191 numbers", short_text},
        {"256", " 256 " + numbers_file(" ")},
        {"negative", "-1 " + numbers_file(" ")},
        {"not a number", numbers_file(" ").replace(20, 1, "x")},
        {"empty", ""},
    };
    for (const auto& [what, text] : files) {
        const std::string path = dir / "bad.dat";
        write_file(path, text);
        h.host.clear_log();
        w().File_load_option(path);
        EXPECT_EQ(box_texts(),
                  std::vector<std::string>{files::Failure(files::File_error::Invalid).in(d())})
            << what;
        EXPECT_EQ(d().Stage_image, before) << what;
        // The list keeps its 5 while the rows hold ones: a failed load does not refresh the
        // controls.
        EXPECT_EQ(w().Combo_sql_le.ListIndex(), 5) << what;  // not shown
    }
    h.host.clear_log();
    w().File_load_option(dir / "missing.dat");
    EXPECT_EQ(box_texts(),
              std::vector<std::string>{files::Failure(files::File_error::Unreadable).in(d())});
    h.host.clear_log();
    w().File_save_option(dir / "no such folder/x.dat");
    EXPECT_EQ(box_texts(),
              std::vector<std::string>{files::Failure(files::File_error::Unwritable).in(d())});
    EXPECT_FALSE(std::filesystem::exists(dir / "no such folder"));
}

TEST_F(CopyFile, OneTickLoadsThenSavesTheRequestsOfThisWindowsDialogs) {
    const std::string from = dir / "from.dat";
    write_file(from, numbers_file(" "));
    const std::string to = dir / "to.dat";
    Settings_variant& tune = open<frm_Adj_Tune>();
    files::Raise(d(), files::Request::Menu_open, w().name(), from);
    files::Raise(d(), files::Request::Menu_save, w().name(), to);
    // One tick serves the load before the save, so the saved file reflects the loaded one. Numbers
    // 0 to 9 went in; 1, 2 and 5 come out as 0, 6 is limited to 5, and 8 comes out as 1.
    w().Timer4.Tick();
    EXPECT_EQ(d().Menu_open_req, 0);
    EXPECT_EQ(d().Menu_save_req, 0);
    EXPECT_EQ(box_texts(),
              (std::vector<std::string>{"可选参数从文件调入成功 ！", "可选参数保存完毕 ！"}));
    // The save collected the controls as the load had just set them.
    // Byte 6 beyond its list, byte 7 unticked by byte 42's synchronous display (0x2A).
    EXPECT_EQ(read_file(to).substr(0, 30), " 0  0  0  3  4  0  5  0  1  9 ");
    // A request of the other window's dialog waits for that window's tick.
    files::Raise(d(), files::Request::Menu_save, tune.name(), to);
    h.host.clear_log();
    w().Timer4.Tick();
    // Still pending: -1 marks a raised request and 0 a finished one. The tick compares the name in
    // the request with its own window's name and leaves this one alone.
    EXPECT_EQ(d().Menu_save_req, -1);
    h.advance(500);
    EXPECT_EQ(d().Menu_save_req, 0);
    EXPECT_EQ(box_texts(), std::vector<std::string>{"可选参数保存完毕 ！"});
    EXPECT_EQ(h.boxes()[0].form, tune.name());
}

TEST_F(CopyFile, OpenShowsTheSettingsDialogWhoseNameReachesThisWindow) {
    write_file(dir / "SET.DAT", numbers_file(" "));
    w().Command_open_Click();
    Form_open_menu& dialog = h.window<Form_open_menu>();
    w().Command_open_Click();  // the same dialog, brought forward
    EXPECT_EQ(&h.window<Form_open_menu>(), &dialog);
    EXPECT_EQ(h.loads("Form_open_menu"), 1);
    w().Combo_tot.user_select(7);  // the window stays usable meanwhile
    EXPECT_EQ(w().Combo_tot.ListIndex(), 7);
    dialog.Dir1.Path(dir.path().string());
    dialog.Text1.Text("SET.DAT");
    dialog.Command_enter.user_click();
    EXPECT_EQ(h.app.Find<Form_open_menu>(), nullptr);
    // The dialog has closed but nothing is loaded yet; it left a request, which the window's timer
    // takes up within these 500 ms.
    h.advance(500);
    EXPECT_EQ(d().Stage_image[11][15], 191);
    EXPECT_EQ(box_texts().back(), "可选参数从文件调入成功 ！");

    w().Command_save_Click();
    Form_save_menu& save = h.window<Form_save_menu>();
    save.Dir1.Path(dir.path().string());
    save.Text1.Text("out.dat");
    save.Command_enter.user_click();
    h.advance(500);
    EXPECT_EQ(box_texts().back(), "可选参数保存完毕 ！");
    EXPECT_TRUE(std::filesystem::exists(dir / "out.dat"));
}

}  // namespace
