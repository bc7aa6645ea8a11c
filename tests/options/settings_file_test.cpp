/*
 * Saves and loads the editor's settings file and checks the image, the message boxes and the
 * status label after each. A file holds image rows 0 to 495 as text, one line of 16 numbers per
 * row. A load that fails must leave the image as it was; one that succeeds is followed by a
 * display, which adjusts some bytes again. Requests from the menu wait as flags in the shared
 * radio data until Timer4's handler takes those meant for this window.
 */
#include <gtest/gtest.h>

#include "editors/options/frm_option.h"
#include "files/file_dialog.h"
#include "files/requests.h"
#include "tests/files/temp_dir.h"
#include "tests/support/harness.h"

namespace {

using filestest::read_file;
using filestest::TempDir;
using filestest::write_file;

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        h.start();
        h.main().Optional_edit.user_click();
    }
    // Looks the window up at each call, so no reference is kept across a reload.
    frm_option& w() { return h.window<frm_option>(); }
    vq::RadioData& d() { return h.data(); }
    std::vector<std::string> box_texts() {
        std::vector<std::string> out;
        for (const ui::LogEntry& b : h.boxes()) out.push_back(b.text);
        return out;
    }
    // A file of `lines` lines of 16 values each.
    static std::string file_of(int lines, int value) {
        // A blank on each side of a number, as the editor's own files have it: 0, 1, 2 read " 0  1
        // 2 ".
        std::string line;
        for (int c = 0; c < 16; ++c) line += " " + std::to_string(value) + " ";
        std::string text;
        for (int l = 0; l < lines; ++l) text += line + "\r\n";
        return text;
    }

    Harness h;
    TempDir dir;
};

TEST_F(SettingsFile, SavesRows0To495AndLoadsThemBackExactly) {
    for (int r = 0; r <= 495; ++r)
        for (int c = 0; c <= 15; ++c) d().Radio_image[r][c] = 0xFF;
    const std::string path = dir / "erased.dat";
    w().File_save_option(path);
    // 496 lines of 82 characters: 16 values of 5 (" 255 ") plus the line end of 2 make 82, and 496
    // * 82 = 40672.
    EXPECT_EQ(read_file(path).size(), 40'672u);
    EXPECT_EQ(box_texts().back(), "参数保存完毕 ！");
    EXPECT_EQ(w().Label_tr_count.Caption(), "保存参数正常 ！");

    // Neighbouring cells differ, so a value loaded one place off would show.
    for (int r = 0; r <= 495; ++r)
        for (int c = 0; c <= 15; ++c) d().Radio_image[r][c] = static_cast<vq::Cell>((r + c) & 0xFF);
    // The pattern would give 226 here, beyond the last squelch item; 5 is valid and survives the
    // display.
    d().Radio_image[226][0] = 5;  // squelch 5
    const auto saved = d().Radio_image;
    const std::string mixed = dir / "mixed.dat";
    w().File_save_option(mixed);
    const std::string text = read_file(mixed);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 496);
    EXPECT_EQ(text.substr(0, 10), " 0  1  2  ");

    // Wiped, so that what is compared below can only come from the file.
    for (int r = 0; r <= 495; ++r)
        for (int c = 0; c <= 15; ++c) d().Radio_image[r][c] = 0;
    h.host.clear_log();
    w().Label_tr_count.Caption("x");
    w().File_load_option(mixed);
    // The display that follows the load normalises the settings and VFO bytes again.
    EXPECT_EQ(w().Combo_sql.Text(), "5");
    EXPECT_EQ(box_texts().back(), "参数从文件调入成功 ！");
    EXPECT_EQ(h.boxes().back().title, "操作提示");
    EXPECT_EQ(w().Label_tr_count.Caption(), "");
    for (int r = 0; r <= 495; ++r) {
        // The display after the load may change these rows, so they can't be compared with the
        // saved ones.
        if (r >= 226 && r <= 243) continue;
        for (int c = 0; c <= 15; ++c) ASSERT_EQ(d().Radio_image[r][c], saved[r][c]) << r;
    }
}

TEST_F(SettingsFile, BadFilesChangeNothing) {
    // One file ends after 481 good rows, one holds 256, which no byte can take, and one has a
    // letter among the numbers.
    const std::pair<const char*, std::string> bad[] = {
        {"image.dat", file_of(481, 1)},  // a whole-image file is too short
        {"big.dat", file_of(496, 256)},
        {"text.dat", "1 2 x 4\r\n" + file_of(496, 1)},
    };
    // Differs from the 1 in the files, so even a single stored value would be noticed.
    d().Radio_image[0][0] = 0x42;
    const auto before = d().Radio_image;
    for (const auto& [name, text] : bad) {
        write_file(dir / name, text);
        h.host.clear_log();
        w().File_load_option(dir / name);
        ASSERT_EQ(h.boxes().size(), 1u) << name;
        EXPECT_NE(box_texts().back(), "参数从文件调入成功 ！");
        EXPECT_EQ(d().Radio_image, before) << name;
    }
    h.host.clear_log();
    w().File_load_option(dir / "missing.dat");
    ASSERT_EQ(h.boxes().size(), 1u);
    EXPECT_EQ(d().Radio_image, before);
}

TEST_F(SettingsFile, AFailingSaveIsReportedAsAFailure) {
    h.host.clear_log();
    // The folder doesn't exist, so the file can't be created; one box reports it and the success
    // caption must not appear.
    w().File_save_option(dir / "no-such-folder/settings.dat");
    ASSERT_EQ(h.boxes().size(), 1u);
    EXPECT_NE(box_texts().back(), "参数保存完毕 ！");
    EXPECT_EQ(w().Label_tr_count.Caption(), "");
}

TEST_F(SettingsFile, ThePollTakesOnlyThisWindowsRequestsOpenFirst) {
    const std::string path = dir / "settings.dat";
    write_file(path, file_of(496, 7));
    files::Raise(d(), files::Request::Menu_open, "frm_Adj_Mod", path);
    // Called by hand, since the timer doesn't fire by itself.
    w().Timer4.Tick();
    EXPECT_EQ(d().Menu_open_req, vq::kTrue);  // another window's request waits
    EXPECT_EQ(d().Radio_image[0][0], 0xFF);

    // Both raised for this window: one tick loads, then saves to the same path.
    files::Raise(d(), files::Request::Menu_open, "frm_option", path);
    files::Raise(d(), files::Request::Menu_save, "frm_option", path);
    w().Timer4.Tick();
    EXPECT_EQ(d().Menu_open_req, vq::kFalse);
    EXPECT_EQ(d().Menu_save_req, vq::kFalse);
    // 7 is the file's value, so the load was done; the order of the boxes shows that it came
    // before the save.
    EXPECT_EQ(d().Radio_image[0][0], 7);
    EXPECT_EQ(box_texts(), (std::vector<std::string>{"参数从文件调入成功 ！", "参数保存完毕 ！"}));
}

TEST_F(SettingsFile, Timer4NeverTicks) {
    // With an interval of 0 the timer stays still, and the request is left waiting however far the
    // clock moves.
    EXPECT_EQ(w().Timer4.Interval(), 0);
    files::Raise(d(), files::Request::Menu_open, "frm_option", dir / "x.dat");
    h.advance(60'000);
    EXPECT_EQ(d().Menu_open_req, vq::kTrue);
}

TEST_F(SettingsFile, TheDialogsShowForThisWindowAndCloseWithIt) {
    w().File_open_show();
    ASSERT_TRUE(h.host.is_loaded<Form_open_menu>());
    // The dialog carries the name of the window that asked for it.
    EXPECT_EQ(h.window<Form_open_menu>().requester(), "frm_option");
    w().File_save_show();
    ASSERT_TRUE(h.host.is_loaded<Form_save_menu>());
    // Closing the editor must take both dialogs along, or they would outlive the window they were
    // opened for.
    w().Command_close.user_click();
    EXPECT_FALSE(h.host.is_loaded<frm_option>());
    EXPECT_FALSE(h.host.is_loaded<Form_open_menu>());
    EXPECT_FALSE(h.host.is_loaded<Form_save_menu>());
}

}  // namespace
