// The alignment file: lines 0..15 of the table, 16 numbers a line, through the shared reader
// and writer, requested through the alignment dialogs and taken by the window's Timer4.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editors/alignment/frm_adj_txp.h"
#include "files/file_dialog.h"
#include "files/requests.h"
#include "tests/alignment/window_fixture.h"
#include "tests/files/temp_dir.h"

namespace {

using filestest::read_file;
using filestest::TempDir;
using filestest::write_file;

// The failure tests only require the last box to differ from these two texts, so the wording of an
// error box is left open.
constexpr const char* kLoaded = "调整参数从文件调入成功 ！";
constexpr const char* kSaved = "调整参数保存完毕 ！";

// Each test starts with the window already open, so its 500 ms timer runs from time zero of the
// test.
class AlignmentFile : public adjtest::AlignmentWindow {
protected:
    void SetUp() override {
        AlignmentWindow::SetUp();
        open();
    }
    // Raises a request under the window's name, as a confirmed dialog would. Nothing is read or
    // written until the next tick, so the caller has to advance the clock by 500 ms.
    void request(files::Request r, const std::string& path) {
        files::Raise(h.data(), r, "frm_Adj_Txp", path);
    }
    // count numbers, `per_line` to a line.
    static std::string numbers(int count, int per_line, int value) {
        // A line end follows a full group only. With 255 numbers at 16 a line the last 15 stay
        // open, which lets a test append one more number as the 256th.
        std::string text;
        for (int i = 0; i < count; ++i) {
            text += " " + std::to_string(value) + " ";
            if ((i + 1) % per_line == 0) text += "\r\n";
        }
        return text;
    }

    TempDir dir;
};

TEST_F(AlignmentFile, SavesSixteenLinesAndLoadsThemBackNegativesIncluded) {
    for (int line = 0; line < 16; ++line)
        for (int c = 0; c < 16; ++c) adj()[line][c] = static_cast<vq::Cell>(line * 16 + c);
    // A line of zeros has a known width: 16 times the three characters of " 0 " plus CR LF makes
    // 50.
    adj()[3].fill(0);
    adj()[5][0] = -32768;  // lines the page shown does not rewrite
    adj()[7][15] = 32767;
    adj()[15][2] = -1;
    adj()[18][0] = 77;  // not in the file
    // A copy, since the table is overwritten before the file is loaded back.
    const auto saved = adj();
    const std::string path = dir / "set.adj";
    request(files::Request::Adj_save, path);
    h.advance(500);
    EXPECT_EQ(box_texts(), std::vector<std::string>{kSaved});
    EXPECT_EQ(h.boxes().back().title, "操作提示");
    EXPECT_EQ(h.data().Adj_save_req, vq::kFalse);

    const std::string text = read_file(path);
    std::string zero_line;
    for (int c = 0; c < 16; ++c) zero_line += " 0 ";
    zero_line += "\r\n";
    EXPECT_EQ(zero_line.size(), 50u);
    std::vector<std::string> lines;
    // Each piece keeps its CR LF, so that a whole line, ending included, can be compared.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        lines.push_back(text.substr(at, end + 2 - at));
        at = end + 2;
    }
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[3], zero_line);
    EXPECT_EQ(lines[0].substr(0, 12), " 0  1  2  3 ");
    // A negative number has its sign where the leading blank would be. The second blank here
    // already belongs to the next number, " 81 ".
    EXPECT_EQ(lines[5].substr(0, 8), "-32768  ");
    EXPECT_EQ(lines[15].substr(0, 13), " 240  241 -1 ");

    for (int line = 0; line < 20; ++line) adj()[line].fill(9);
    // Leftovers of an earlier transfer, set here to see that a load hides the bar and empties the
    // label.
    w().ProgressBar1.Visible(true);
    w().Label_tr_count.Caption("x");
    h.host.clear_log();
    request(files::Request::Adj_open, path);
    h.advance(500);
    EXPECT_EQ(box_texts(), std::vector<std::string>{kLoaded});
    for (int line = 0; line < 16; ++line)
        for (int c = 0; c < 16; ++c) ASSERT_EQ(adj()[line][c], saved[line][c]) << line;
    for (int line = 16; line < 20; ++line) EXPECT_EQ(adj()[line][0], 9) << line;
    EXPECT_EQ(w().Text1(1).Text(), "1");  // shown
    EXPECT_FALSE(w().ProgressBar1.Visible());
    EXPECT_EQ(w().Label_tr_count.Caption(), "");
}

TEST_F(AlignmentFile, TheFirst256NumbersCountHoweverTheLinesBreak) {
    const std::string path = dir / "wide.adj";
    // Eight lines of 32 numbers fill the table. What follows the 256th number is not examined, so
    // even the "x" does no harm.
    write_file(path, numbers(256, 32, 5) + " 1 2 3 x\r\n");
    request(files::Request::Adj_open, path);
    h.advance(500);
    EXPECT_EQ(box_texts(), std::vector<std::string>{kLoaded});
    for (int line = 0; line < 16; ++line)
        for (int c = 0; c < 16; ++c) ASSERT_EQ(adj()[line][c], 5);
}

TEST_F(AlignmentFile, ABadFileChangesNothing) {
    // One number too few, a word in second place, and a last number above 32767, the highest value
    // a cell takes in these tests.
    const std::pair<const char*, std::string> bad[] = {
        {"short.adj", numbers(255, 16, 1)},
        {"text.adj", " 1  x " + numbers(255, 16, 1)},
        {"big.adj", numbers(255, 16, 1) + " 40000 "},
    };
    adj()[0][0] = 42;
    const auto before = adj();
    for (const auto& [name, text] : bad) {
        write_file(dir / name, text);
        h.host.clear_log();
        // Called directly, so the box appears without waiting for a tick.
        w().Adj_file_load(dir / name);
        ASSERT_EQ(h.boxes().size(), 1u) << name;
        EXPECT_NE(box_texts().back(), kLoaded) << name;
        // The whole table must be as before. In text.adj the first number is valid, so a load that
        // stored while it parsed would leave 1 in the first cell instead of 42.
        EXPECT_EQ(adj(), before) << name;
    }
    h.host.clear_log();
    w().Adj_file_load(dir / "missing.adj");
    ASSERT_EQ(h.boxes().size(), 1u);
    EXPECT_EQ(adj(), before);
}

TEST_F(AlignmentFile, AFailingSaveShowsAFailure) {
    w().Adj_file_save(dir / "no-such-folder/set.adj");
    ASSERT_EQ(h.boxes().size(), 1u);
    EXPECT_NE(box_texts().back(), kSaved);
}

TEST_F(AlignmentFile, BothRequestsInOneTickLoadFirst) {
    const std::string in = dir / "in.adj", out = dir / "out.adj";
    write_file(in, numbers(256, 16, 3));
    request(files::Request::Adj_open, in);
    request(files::Request::Adj_save, out);
    h.advance(500);
    // The order of the boxes gives the order of the work, and the saved 3s confirm it: a save done
    // first would have written the table as it stood before the load.
    EXPECT_EQ(box_texts(), (std::vector<std::string>{kLoaded, kSaved}));
    EXPECT_EQ(read_file(out), numbers(256, 16, 3));
}

TEST_F(AlignmentFile, ARequestRaisedWhileClosedWaitsForTheFirstTick) {
    const std::string path = dir / "later.adj";
    write_file(path, numbers(256, 16, 4));
    w().Command_close_Click();
    request(files::Request::Adj_open, path);
    // Ten timer periods pass without effect, because the closed window has no tick to take the
    // request; the flag stays set.
    h.advance(5000);
    EXPECT_EQ(h.data().Adj_open_req, vq::kTrue);
    h.main().Adj_Edit_Click();
    // Opening the window does not take the request by itself. The period starts at the opening, so
    // 250 is still there at 499 ms and the file's 4 appears at 500.
    h.advance(499);
    EXPECT_EQ(adj()[1][1], 250);
    h.advance(1);
    EXPECT_EQ(adj()[1][1], 4);
}

TEST_F(AlignmentFile, OpenAndSaveShowTheAlignmentDialogsWhichCloseDoesNotClose) {
    w().Command_open_Click();
    ASSERT_TRUE(h.host.is_loaded<Form_open_adj>());
    EXPECT_TRUE(h.window<Form_open_adj>().Visible());
    EXPECT_EQ(h.window<Form_open_adj>().requester(), "frm_Adj_Txp");
    w().Command_save_Click();
    ASSERT_TRUE(h.host.is_loaded<Form_save_adj>());

    // The user confirms a name: the next tick saves there.
    Form_save_adj& save = h.window<Form_save_adj>();
    save.Dir1.Path(dir.path().string());
    save.Text1.Text("mine.adj");
    save.Command_enter.user_click();
    EXPECT_EQ(h.data().Adj_save_for.path, dir / "mine.adj");
    h.host.clear_log();
    h.advance(500);
    EXPECT_EQ(box_texts(), std::vector<std::string>{kSaved});
    const std::string text = read_file(dir / "mine.adj");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 16);

    // Loaded only to show the difference: closing the window takes this menu with it but leaves
    // the open dialog loaded.
    h.app.Load<Form_open_menu>();
    w().Command_close.user_click();
    EXPECT_FALSE(h.host.is_loaded<frm_Adj_Txp>());
    EXPECT_FALSE(h.host.is_loaded<Form_open_menu>());
    EXPECT_TRUE(h.host.is_loaded<Form_open_adj>());
}

}  // namespace
