/*
 * Checks saving and loading signalling parameters as text files, through requests that wait in the
 * shared data until the addressed window picks them up on its poll. A save packs the window's
 * grids into its staging table and writes the first nine rows of 16 values as decimal text; a load
 * parses 144 values back into those rows. The two-tone window then also refreshes its encode grid,
 * while the five-tone window changes only the staging rows. A test therefore raises a request,
 * advances the clock and only then looks at files, boxes or tables.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "editors/tones/frm_2tone.h"
#include "editors/tones/frm_5tone.h"
#include "files/data_file.h"
#include "files/file_dialog.h"
#include "files/requests.h"
#include "tests/shared/hex_rows.h"
#include "tests/tones/window_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kLoaded = "信令参数从文件调入成功 ！";
constexpr const char* kSaved = "信令参数保存完毕 ！";

// Gives each test a folder of its own under the system's temporary directory and removes it
// afterwards.
class Signalling_file : public Signalling_test {
protected:
    void SetUp() override {
        Signalling_test::SetUp();
        // The running test's name is part of the folder name, so different tests cannot delete
        // each other's files. The removal that follows clears what an interrupted run may have
        // left.
        dir = fs::temp_directory_path() /
              ("tones_file_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string file(const std::string& name, const std::string& text) {
        const std::string path = (dir / name).string();
        // Binary mode keeps the line ends exactly as given; text mode on Windows would write each
        // \n as \r\n. The temporary stream closes at the end of the statement, so the file is
        // complete before its path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // What a dialog of the window raises, then one tick of its poll.
    void request(files::Request r, const std::string& window, const std::string& path) {
        files::Raise(h.data(), r, window, path);
        h.advance(500);
    }
    // 144 values: row r, column c holds 16 r + c + 1, with the given separator between.
    static std::string values(const std::string& separator) {
        std::string text;
        // The separator also follows the last value. The highest value is 144, in row 8, column
        // 15, so each one fits a byte.
        for (int i = 0; i < 144; ++i) text += std::to_string(i + 1) + separator;
        return text;
    }

    fs::path dir;
};

TEST_F(Signalling_file, SaveWritesNineRowsOfThePackedBlock) {
    frm_2tone& w = two();
    w.MSF_Encode.TextMatrix(9, 2, "3000.0");
    const std::string path = (dir / "sig.dat").string();
    request(files::Request::Menu_save, "frm_2tone", path);
    const std::string text = read(path);
    std::istringstream lines(text);
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) rows.push_back(line);
    ASSERT_EQ(rows.size(), 9u);
    // Tones are stored as whole hertz, low byte first: 189 + 7 * 256 = 1981, and at byte 8 the
    // second tone, 100 + 4 * 256 = 1124. The \r at the end remains because getline removes only
    // the \n.
    EXPECT_EQ(rows[0], " 189  7  0  0  0  0  0  0  100  4  0  0  0  0  0  0 \r");
    // Code 9 has no first tone, so its bytes are zero; 184 + 11 * 256 = 3000 is the second tone
    // entered above.
    EXPECT_EQ(rows[8], " 0  0  0  0  0  0  0  0  184  11  0  0  0  0  0  0 \r");
    EXPECT_EQ(box_texts(), (std::vector<std::string>{kSaved}));
    EXPECT_EQ(h.boxes()[0].title, "操作提示");
    // The flag is cleared once the request is served, or the next poll would save again.
    EXPECT_EQ(h.data().Menu_save_req, 0);
}

TEST_F(Signalling_file, TwoToneLoadTakesAnySeparatorsAndShowsTheEncodeCodes) {
    frm_2tone& w = two();
    // Put up as if a transfer had left them, so that the load can be seen to remove them.
    w.ProgressBar1.Visible(true);
    w.Label_tr_count.Caption("x");
    std::string text;
    for (int r = 0; r < 9; ++r) {  // tone 1000 + r Hz as first tones, a 250 Hz second tone
        const int hz = 1000 + r;
        // A row is 16 values: two tone bytes, six zeros, 250 and seven zeros. Row 8 holds 1008,
        // written as 240 and 3, which appears as F0 03 in the staging row.
        text +=
            std::to_string(hz & 0xFF) + "," + std::to_string(hz >> 8) + ", 0,0,0,0,0,0,\n250\r\n";
        text += " 0 0 0 0 0 0 0\t";
    }
    text += " 77 78 79";  // past the 144 values: never read
    request(files::Request::Menu_open, "frm_2tone", file("a.dat", text));
    EXPECT_EQ(box_texts(), (std::vector<std::string>{kLoaded}));
    EXPECT_EQ(h.boxes()[0].title, "操作提示");
    EXPECT_EQ(hex_row(h.data().Tone2_stage[8]), "F0 03 00 00 00 00 00 00 FA 00 00 00 00 00 00 00");
    EXPECT_EQ(h.data().Tone2_stage[9][0], 0xFF);  // rows past the file's stay
    EXPECT_EQ(w.MSF_Encode.TextMatrix(9, 1), "1008.0");
    EXPECT_EQ(w.MSF_Encode.TextMatrix(9, 2), "");  // 250 Hz shows empty, as a read would
    // Code 12 lies beyond the nine rows of the file and keeps its default.
    EXPECT_EQ(w.MSF_Encode.TextMatrix(12, 1), "2200.0");
    EXPECT_FALSE(w.ProgressBar1.Visible());
    EXPECT_EQ(w.Label_tr_count.Caption(), "");
    // The next save keeps what the grid shows.
    const std::string saved = (dir / "b.dat").string();
    request(files::Request::Menu_save, "frm_2tone", saved);
    // 232 + 3 * 256 = 1000, so the loaded tone went through the grid and came back unchanged.
    EXPECT_EQ(read(saved).substr(0, 20), " 232  3  0  0  0  0 ");
}

TEST_F(Signalling_file, BadFilesChangeNothing) {
    frm_2tone& w = two();
    // A copy of the whole table, so that a load which stores some values before it meets the bad
    // one is noticed.
    const auto before = h.data().Tone2_stage;
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"short.dat", values(" ").substr(0, values(" ").rfind("144"))},
        {"range.dat", "256 " + values(" ")},
        {"fraction.dat", "1.5 " + values(" ")},
        {"word.dat", "12x " + values(" ")},
    };
    for (const Case& c : cases) {
        h.host.clear_log();
        request(files::Request::Menu_open, "frm_2tone", file(c.name, c.text));
        EXPECT_EQ(box_texts(),
                  (std::vector<std::string>{files::Failure(files::File_error::Invalid).in(true)}))
            << c.name;
        EXPECT_EQ(h.data().Tone2_stage, before) << c.name;
    }
    h.host.clear_log();
    request(files::Request::Menu_open, "frm_2tone", (dir / "missing.dat").string());
    EXPECT_EQ(box_texts(),
              (std::vector<std::string>{files::Failure(files::File_error::Unreadable).in(true)}));
    EXPECT_EQ(w.MSF_Encode.TextMatrix(1, 1), "1981.0");
    h.host.clear_log();
    // The folder in between was not created, so the file cannot be opened for writing.
    request(files::Request::Menu_save, "frm_2tone", (dir / "no" / "such.dat").string());
    EXPECT_EQ(box_texts(),
              (std::vector<std::string>{files::Failure(files::File_error::Unwritable).in(true)}));
}

TEST_F(Signalling_file, BothRequestsInOneTickLoadFirst) {
    five();
    const std::string in = file("in.dat", values("\r\n")), out = (dir / "out.dat").string();
    files::Raise(h.data(), files::Request::Menu_open, "frm_5tone", in);
    files::Raise(h.data(), files::Request::Menu_save, "frm_5tone", out);
    h.advance(500);
    EXPECT_EQ(box_texts(), (std::vector<std::string>{kLoaded, kSaved}));
    // The five-tone rows are the standards' tone tables: a pack writes them anew.
    EXPECT_EQ(read(out).substr(0, 10), " 189  100 ");
    EXPECT_EQ(h.data().Tone5_stage[0][0], 189);
}

TEST_F(Signalling_file, FiveToneLoadFillsTheStagingRowsOnly) {
    frm_5tone& w = five();
    request(files::Request::Menu_open, "frm_5tone", file("in.dat", values(",")));
    // 16 * 8 + 15 + 1 = 144, the last value of the file. Row 9 lies past it and keeps 0xFF.
    EXPECT_EQ(h.data().Tone5_stage[8][15], 144);
    EXPECT_EQ(h.data().Tone5_stage[9][0], 0xFF);
    EXPECT_EQ(w.MSF_Chann.TextMatrix(1, 1), "100");
    EXPECT_EQ(w.Label_freq[0].Caption(), "1981.0");
}

TEST_F(Signalling_file, OpenAndSaveShowTheSignallingDialogs) {
    frm_2tone& w = two();
    w.Command_save.user_click();
    Form_save_sig& dialog = h.window<Form_save_sig>();
    dialog.Dir1.Path(dir.string());
    dialog.Text1.Text("mine.dat");
    dialog.Command_enter.user_click();
    // The dialog only raises the request and closes; the file is expected after the window's next
    // poll.
    EXPECT_FALSE(h.host.is_loaded<Form_save_sig>());
    h.advance(500);
    EXPECT_TRUE(fs::exists(dir / "mine.dat"));
    // A request of the five-tone window waits for it; the two-tone window leaves it.
    five();
    h.window<frm_5tone>().Command_open.user_click();
    h.window<Form_open_sig>().Dir1.Path(dir.string());
    h.window<Form_open_sig>().Text1.Text("mine.dat");
    h.window<Form_open_sig>().Command_enter.user_click();
    h.advance(500);
    EXPECT_EQ(h.data().Menu_open_req, 0);
    EXPECT_EQ(box_texts().back(), kLoaded);
    // The first value of the two-tone save, 189, arrives here as it is: the file holds bare
    // numbers and does not tell which window wrote it.
    EXPECT_EQ(h.data().Tone5_stage[0][0], 189);
}

TEST_F(Signalling_file, CloseTakesTheFileDialogsAlong) {
    frm_2tone& w = two();
    w.Command_open.user_click();
    // Loaded directly and not through a button of the window, yet the close must take it along
    // too.
    h.app.Load<Form_open_menu>();
    ASSERT_TRUE(h.host.is_loaded<Form_open_sig>());
    w.Command_close.user_click();
    EXPECT_FALSE(h.host.is_loaded<frm_2tone>());
    EXPECT_FALSE(h.host.is_loaded<Form_open_sig>());
    EXPECT_FALSE(h.host.is_loaded<Form_open_menu>());
}

}  // namespace
