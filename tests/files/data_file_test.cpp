/*
 * Checks how tables of numbers are written to text files and read back. Format_lines and
 * Parse_values are tried on plain strings first, then Save_rows, Load_rows and Read_values on real
 * files in a temporary folder. The save tests demand that a target is either replaced whole,
 * keeping its mode and the links to it, or left as it was with no extra file beside it. Those
 * about access rights run the save in a child process when the suite is root, since root's rights
 * would hide a refusal. The messages for failures come last.
 */
#include "files/data_file.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/event_loop.h"
#include "platform/ui/host.h"
#include "shell/app.h"
#include "tests/files/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using files::File_error;
using filestest::read_file;
using filestest::TempDir;
using filestest::write_file;

// An image whose rows 0..480 all differ, so that a shifted or dropped value shows.
std::unique_ptr<vq::RadioData> patterned() {
    auto d = std::make_unique<vq::RadioData>();
    // A value grows by 7 from row to row and by 1 from column to column, kept within 0 to 255: row
    // 40, column 5 gives 285 - 256 = 29.
    for (int r = 0; r <= 600; ++r)
        for (int c = 0; c <= 50; ++c)
            d->Radio_image[r][c] = static_cast<vq::Cell>((r * 7 + c) % 256);
    return d;
}

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

TEST(DataFileWriter, WritesSignedValuesWithBlanksAndCrLf) {
    // A number has a place for the sign in front, blank unless it is negative, and a blank behind.
    // Two neighbours are therefore two blanks apart, or a blank and a minus.
    EXPECT_EQ(files::Format_lines({{255, 0, 12}, {0, -5, 3}}), " 255  0  12 \r\n 0 -5  3 \r\n");
    EXPECT_EQ(files::Format_lines({{-32768, 32767}, {16}}), "-32768  32767 \r\n 16 \r\n");

    vq::RadioData d;
    for (auto& row : d.Radio_image) row.fill(255);
    const std::string image = files::Format_lines(files::Table_lines(d.Radio_image, 0, 481, 16));
    // A line is 16 values of 5 characters plus CR and LF, 82 in all, and 481 such lines make
    // 39,442.
    EXPECT_EQ(image.size(), 39'442u);
    EXPECT_EQ(image.substr(0, 82), repeat(" 255 ", 16) + "\r\n");
    const std::string zeros = files::Format_lines({files::Line(22, 0)});
    EXPECT_EQ(zeros, repeat(" 0 ", 22) + "\r\n");
    EXPECT_EQ(zeros.size(), 68u);
}

TEST(DataFileWriter, RoundTripRestoresImageRowsAndLeavesTheRestAlone) {
    TempDir dir;
    const std::string path = dir / "image.dat";
    auto saved = patterned();
    ASSERT_EQ(files::Save_rows(path, saved->Radio_image, 0, 481, 16), File_error::None);

    vq::RadioData loaded;
    // The pattern has no -1, so a cell that the load should not have touched can be recognised.
    for (auto& row : loaded.Radio_image) row.fill(-1);
    ASSERT_EQ(files::Load_rows(path, loaded.Radio_image, 0, 481, 16, 0, 255), File_error::None);
    for (int r = 0; r <= 600; ++r)
        for (int c = 0; c <= 50; ++c) {
            const bool in_file = r <= 480 && c <= 15;
            ASSERT_EQ(loaded.Radio_image[r][c], in_file ? saved->Radio_image[r][c] : -1)
                << r << "," << c;
        }
}

TEST(DataFileReader, TakesValuesInOrderWhateverTheSeparators) {
    struct Case {
        const char* text;
        std::vector<vq::Cell> expected;
    };
    // A comma with blanks around it is one separator, and line ends count as blanks. Leading zeros
    // and a minus before 0 are accepted.
    const Case cases[] = {
        {" 1  2 \r\n 3 ", {1, 2, 3}},    {"1,2 , 3", {1, 2, 3}},
        {"\t1\t,\r\n2\n\n3", {1, 2, 3}}, {"1 2 3 4 5 6", {1, 2, 3}},  // more values: ignored
        {"1 2 3 junk ,, x", {1, 2, 3}},  // past the values asked for: never looked at
        {"1 2 3,", {1, 2, 3}},           {"007 -0 255", {7, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The flag says whether the text is complete; it is followed by the number of values
        // wanted and the lowest and highest allowed.
        const files::Read_result r = files::Parse_values(c.text, true, 3, 0, 255);
        ASSERT_TRUE(r);
        EXPECT_EQ(r.values, c.expected);
    }
    const files::Read_result wide = files::Parse_values("-32768 32767", true, 2, -32768, 32767);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide.values, (std::vector<vq::Cell>{-32768, 32767}));
}

TEST(DataFileReader, RefusesAnythingButEnoughIntegersInRange) {
    // Two commas with nothing between them, or one at the start, mean a missing value. A value
    // must end at a separator, so "3x" fails although three numbers could be read. Form feeds are
    // no separators, digits other than ASCII are no digits, and a number too big for the type must
    // be refused instead of wrapping round.
    const char* bad[] = {
        "",
        "1 2",
        "1,,2 3",
        ",1 2 3",
        "1 , , 2 3",
        "1 2 12x",
        "1 1.5 2",
        "+5 1 2",
        "1e2 1 2",
        "&HFF 1 2",
        "1 - 2 3",
        "256 1 2",
        "-1 1 2",
        "1 2 3x",
        "1;2;3",
        "1\f2 3",
        "99999999999 1 2",
        "1 2 ٣",
        "\x01\x02\x03 1 2 3",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        const files::Read_result r = files::Parse_values(text, true, 3, 0, 255);
        EXPECT_EQ(r.error, File_error::Invalid);
        // A refusal hands out no values, not even those read before the bad one.
        EXPECT_TRUE(r.values.empty());
    }
    EXPECT_FALSE(files::Parse_values("32768", true, 1, -32768, 32767));
    EXPECT_FALSE(files::Parse_values("-32769", true, 1, -32768, 32767));
    // A value reaching the end of a cut text may go on beyond it.
    EXPECT_FALSE(files::Parse_values("1 2 25", false, 3, 0, 255));
    EXPECT_TRUE(files::Parse_values("1 2 25 ", false, 3, 0, 255));
}

TEST(DataFileReader, ReadsOnlyRegularFilesAndAtMostOneMebibyte) {
    TempDir dir;
    // One value short of the 481 * 16 = 7,696 that are asked for below.
    const std::string seven_thousand = repeat(" 1 ", 7'695);
    write_file(dir / "short.dat", seven_thousand);
    write_file(dir / "empty.dat", "");
    write_file(dir / "blanks.dat", std::string(2 << 20, ' '));
    // The literal is split because E is a hex digit and would be taken into the escape before it.
    // The length is given so that the two zero bytes are kept.
    write_file(dir / "binary.dat", std::string("\x7f"
                                               "ELF\x02\x01\x01\0\0",
                                               9));
    // The values wanted fill the first 23,088 bytes, so the rest, which is no number and goes past
    // the limit, does no harm.
    write_file(dir / "long.dat", repeat(" 2 ", 7'696) + std::string(2 << 20, 'x'));
    // The value straddles the end of the part that is read.
    write_file(dir / "cut.dat", std::string(files::kMaxReadBytes - 2, ' ') + "255");
    // Opening a FIFO for reading normally waits for a writer, so the reader has to turn it down
    // without hanging.
    ASSERT_EQ(mkfifo((dir / "fifo.dat").c_str(), 0600), 0);
    fs::create_directory(dir / "folder.dat");

    struct Case {
        const char* name;
        File_error expected;
    };
    const Case cases[] = {
        {"missing.dat", File_error::Unreadable}, {"folder.dat", File_error::Unreadable},
        {"fifo.dat", File_error::Unreadable},    {"short.dat", File_error::Invalid},
        {"empty.dat", File_error::Invalid},      {"blanks.dat", File_error::Invalid},
        {"binary.dat", File_error::Invalid},     {"long.dat", File_error::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(files::Read_values(dir / c.name, 7'696, 0, 255).error, c.expected);
    }
    EXPECT_EQ(files::Read_values(dir / "cut.dat", 1, 0, 255).error, File_error::Invalid);
    // With one blank fewer the value ends exactly at the limit, which is also the end of the file,
    // so it is known to be complete.
    write_file(dir / "cut.dat", std::string(files::kMaxReadBytes - 3, ' ') + "255");
    EXPECT_EQ(files::Read_values(dir / "cut.dat", 1, 0, 255).values, std::vector<vq::Cell>{255});
}

TEST(DataFileReader, FailedLoadLeavesTheTableUntouched) {
    TempDir dir;
    // The count is right, 100 + 1 + 7,595, so only the 300 is at fault. The 100 good values before
    // it must not reach the table either.
    write_file(dir / "bad.dat", repeat(" 9 ", 100) + " 300 " + repeat(" 9 ", 7'595));
    auto d = patterned();
    const auto before = d->Radio_image;
    EXPECT_EQ(files::Load_rows(dir / "bad.dat", d->Radio_image, 0, 481, 16, 0, 255),
              File_error::Invalid);
    EXPECT_EQ(d->Radio_image, before);
}

// --- safe save -------------------------------------------------------------------------

std::vector<std::string> names_in(const fs::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted to make them
    // comparable.
    std::sort(out.begin(), out.end());
    return out;
}

TEST(DataFileSave, ReplacesTheTargetKeepingItsModeAndFollowingLinks) {
    TempDir dir;
    const std::string real = dir / "real.dat";
    write_file(real, "old");
    // Differs from the 0644 a new file gets below, so a mode that was not carried over would show.
    ASSERT_EQ(chmod(real.c_str(), 0640), 0);
    fs::create_symlink("real.dat", dir / "link.dat");

    ASSERT_EQ(files::Save_text(dir / "link.dat", "new"), File_error::None);
    EXPECT_TRUE(fs::is_symlink(dir / "link.dat"));
    EXPECT_EQ(read_file(real), "new");
    struct stat st {};
    ASSERT_EQ(stat(real.c_str(), &st), 0);
    // The mask drops the file type and leaves the permission bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"link.dat", "real.dat"}));

    // A new file gets the usual mode: 0666 less the umask.
    const mode_t mask = umask(022);
    ASSERT_EQ(files::Save_text(dir / "fresh.dat", "x"), File_error::None);
    umask(mask);
    ASSERT_EQ(stat((dir / "fresh.dat").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);

    // A dangling link creates the file it points to.
    fs::create_symlink("sub/target.dat", dir / "dangling.dat");
    fs::create_directory(dir / "sub");
    ASSERT_EQ(files::Save_text(dir / "dangling.dat", "y"), File_error::None);
    EXPECT_EQ(read_file(dir / "sub/target.dat"), "y");
}

TEST(DataFileSave, FailuresLeaveTheOldFileAndNoTemporaryFile) {
    TempDir dir;
    write_file(dir / "keep.dat", "old contents");
    fs::create_directory(dir / "folder.dat");
    ASSERT_EQ(mkfifo((dir / "fifo.dat").c_str(), 0600), 0);
    // A link to itself can never be resolved to a file.
    fs::create_symlink("loop.dat", dir / "loop.dat");
    const std::vector<std::string> before = names_in(dir.path());

    for (const std::string& path : {dir / "folder.dat", dir / "fifo.dat", dir / "loop.dat",
                                    dir / "gone/x.dat", dir / "keep.dat/x.dat"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(files::Save_text(path, "new"), File_error::Unwritable);
    }

    // The disk fills up half-way through the write.
    files::Save_io full;
    std::size_t written = 0;
    // The first call writes only half, 6 of 12 bytes, as a real write may, and reports that. The
    // saver has to call again for the rest, and that call fails.
    full.write = [&](int fd, const void* data, std::size_t size) -> ssize_t {
        if (written > 0) {
            errno = ENOSPC;
            return -1;
        }
        written = size / 2;
        return ::write(fd, data, written);
    };
    EXPECT_EQ(files::Save_text(dir / "keep.dat", "new contents", full), File_error::Unwritable);
    // Shows that the replaced write was really used, so the failure above comes from the full
    // disk.
    EXPECT_GT(written, 0u);
    EXPECT_EQ(read_file(dir / "keep.dat"), "old contents");
    EXPECT_EQ(names_in(dir.path()), before);
}

// A save by a user who is not root, on a folder the user owns. As root the save runs in a
// forked child that drops to uid and gid 65534 (files the test gives to "the user" are
// chowned to it); otherwise it runs as the user of the suite. The child reports the result
// by its exit status and touches nothing else.
struct Unprivileged {
    bool root = geteuid() == 0;
    uid_t uid = root ? 65534 : geteuid();
    gid_t gid = root ? 65534 : getegid();

    void give(const std::string& path) const {
        // lchown changes a link itself and not the file it points to.
        ASSERT_EQ(lchown(path.c_str(), uid, gid), 0) << path;
    }
    File_error save(const std::string& path, const std::string& text) const {
        const pid_t pid = fork();
        if (pid == 0) {
            // The order matters: once the uid is given up, the process may no longer change its
            // groups or its gid.
            if (root && (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0))
                _exit(100);
            // _exit ends the child without running the exit handlers or flushing the buffers it
            // copied from the test process.
            _exit(static_cast<int>(files::Save_text(path, text)));
        }
        int status = 0;
        // A child that could not drop its rights ends with 100, which is above the last File_error
        // and so is not mistaken for a result.
        if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
            WEXITSTATUS(status) > static_cast<int>(File_error::Drive_unreadable)) {
            ADD_FAILURE() << "the unprivileged save did not run: status " << status;
            return File_error::None;
        }
        return static_cast<File_error>(WEXITSTATUS(status));
    }
};

TEST(DataFileSave, AFileTheUserMayNotWriteIsNotReplaced) {
    const Unprivileged user;
    struct Case {
        const char* name;
        bool users_own;  // else root's (only where the suite runs as root)
        mode_t mode;
        File_error want;
    };
    // A write-only file may be replaced, so the save must not depend on reading the old contents.
    const std::vector<Case> cases = {
        {"read-only", true, 0444, File_error::Unwritable},
        {"root's", false, 0644, File_error::Unwritable},
        {"writable", true, 0640, File_error::None},
        {"write-only", true, 0200, File_error::None},
        {"root's, writable by all", false, 0666, File_error::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.users_own && !user.root) continue;  // needs a file of another user
        TempDir dir;
        const std::string file = dir / "target.dat";
        write_file(file, "old");
        ASSERT_EQ(chmod(file.c_str(), c.mode), 0);
        // The folder belongs to the user in each case, so its rights would allow replacing any
        // file in it; a refusal has to come from the rights of the file itself.
        user.give(dir.path().string());
        if (c.users_own) user.give(file);
        fs::create_symlink("target.dat", dir / "link.dat");
        user.give(dir / "link.dat");

        // The link is tried after the file on the same target, and must lead to the same result
        // while staying a link beside it.
        for (const std::string& path : {file, dir / "link.dat"}) {
            EXPECT_EQ(user.save(path, "new"), c.want) << path;
            EXPECT_EQ(read_file(file), c.want == File_error::None ? "new" : "old");
            struct stat st {};
            ASSERT_EQ(stat(file.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, c.mode);
            EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"link.dat", "target.dat"}));
        }
    }
}

TEST(DataFileFailures, WarnInTheCurrentLanguage) {
    loop::VirtualClock clock;
    loop::EventLoop loop{clock};
    ui::Host host{loop};
    App app{host};
    // The language is taken from the data when the message is shown, so changing the flag between
    // the two calls is enough.
    app.data().Lang_chn = vq::kTrue;
    Say(app, files::Failure_box(File_error::Invalid));
    app.data().Lang_chn = vq::kFalse;
    Say(app, files::Failure_box(File_error::Unwritable));
    const auto boxes = host.boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "文件内容无效，参数未调入 ！");
    EXPECT_EQ(boxes[0].title, "操作提示");
    EXPECT_EQ(boxes[0].style, ui::vbExclamation);
    EXPECT_EQ(boxes[1].text, "The file can not be written; the parameters were not stored.");
    EXPECT_EQ(boxes[1].title, "Operate prompt");
    for (File_error e : {File_error::Unreadable, File_error::Invalid, File_error::Unwritable,
                         File_error::Drive_unreadable})
        for (vq::Cell lang : {vq::kTrue, vq::kFalse})
            EXPECT_FALSE(std::string(files::Failure(e).in(lang != 0)).empty());
}

}  // namespace
