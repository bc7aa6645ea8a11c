/*
 * Checks the drive, directory and file list controls against a real directory tree, and the
 * parsing of a Linux mount table against literal text. The fixture builds the tree before it loads
 * a form, then tests set paths or simulate user input and compare the resulting lists and event
 * counts. The mount table test needs neither form nor disk. Another form takes its drives from a
 * callback, so a test can change the volumes while the form is loaded.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/ui/ui_fixture.h"

namespace {

namespace fs = std::filesystem;
using uitest::Program;

struct Dialog : ui::Form {
    explicit Dialog(ui::Host& h) : ui::Form(h, "Dialog") {}
    ui::DriveListBox Drive1{*this, "Drive1"};
    ui::DirListBox Dir1{*this, "Dir1"};
    ui::FileListBox File1{*this, "File1"};
};

struct FileListsTest : ::testing::Test {
    Program p;
    Dialog* d = nullptr;
    fs::path root;
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's tree.
        root = fs::temp_directory_path() / ("vq_ui_files_" + std::to_string(getpid()));
        // A killed run skips TearDown, and a reused process id would then find its leftovers.
        fs::remove_all(root);
        fs::create_directories(root / "zeta");
        fs::create_directories(root / "alpha");
        fs::create_directories(root / "ch.dat");  // a directory, never a file entry
        // Created out of order, with mixed case, one name without a dot and one hidden file, so
        // sorting and filtering both show in the results.
        for (const char* name : {"b.dat", "a.dat", "C.DAT", "notes.txt", "plain", ".hidden.dat"}) {
            std::ofstream(root / name) << "x";
        }
        d = &p.host.load<Dialog>([this] { return std::make_unique<Dialog>(p.host); });
    }
    void TearDown() override { fs::remove_all(root); }
    std::vector<std::string> files() const {
        std::vector<std::string> out;
        for (int i = 0; i < d->File1.ListCount(); ++i) out.push_back(d->File1.List(i));
        return out;
    }
};

TEST_F(FileListsTest, PatternsSelectFilesInAnyCaseInNameOrder) {
    d->File1.Path(root.string());
    struct Case {
        const char* pattern;
        std::vector<std::string> expected;
    };
    // Order is by byte value, so "C.DAT" precedes "a.dat". "*.*" also takes "plain", which has no
    // dot, yet leaves out ".hidden.dat" and the directory "ch.dat".
    const Case cases[] = {
        {"*.dat", {"C.DAT", "a.dat", "b.dat"}},
        {"*.dat;*.txt", {"C.DAT", "a.dat", "b.dat", "notes.txt"}},
        {"?.DAT", {"C.DAT", "a.dat", "b.dat"}},
        {"*.ADJ", {}},
        {"*.*", {"C.DAT", "a.dat", "b.dat", "notes.txt", "plain"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        d->File1.Pattern(c.pattern);
        EXPECT_EQ(files(), c.expected);
    }
}

TEST_F(FileListsTest, SelectionClicksAndNamesTheFile) {
    int clicks = 0, paths = 0;
    d->File1.Click = [&] { ++clicks; };
    d->File1.PathChange = [&] { ++paths; };
    d->File1.Pattern("*.dat");
    d->File1.Path(root.string());
    d->File1.user_click(1);
    // Index 1 is already selected by the click, so setting it again raises no second Click.
    d->File1.ListIndex(1);
    EXPECT_EQ(d->File1.FileName(), "a.dat");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(paths, 1);
    d->File1.Path((root / "missing").string());  // no such directory: stays
    EXPECT_EQ(d->File1.Path(), root.string());
}

TEST_F(FileListsTest, DirectoryListShowsAncestorsAndSortedSubdirectories) {
    int changes = 0;
    d->Dir1.Change = [&] { ++changes; };
    d->Dir1.Path(root.string() + "/");
    EXPECT_EQ(d->Dir1.Path(), root.string());
    ASSERT_EQ(d->Dir1.ListCount(), 3);
    EXPECT_EQ(d->Dir1.List(0), (root / "alpha").string());
    EXPECT_EQ(d->Dir1.List(1), (root / "ch.dat").string());
    // Negative indexes climb from the current path: -1 is the path itself, -2 its parent.
    EXPECT_EQ(d->Dir1.List(-1), root.string());
    EXPECT_EQ(d->Dir1.List(-2), root.parent_path().string());
    d->Dir1.user_dbl_click(2);
    EXPECT_EQ(d->Dir1.Path(), (root / "zeta").string());
    EXPECT_EQ(d->Dir1.ListCount(), 0);
    // One Change came from setting Path, the other from the double click.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(d->Drive1.List(0), "/");

    // Enter opens the selected entry; on the path itself it does nothing.
    d->Dir1.user_enter();
    EXPECT_EQ(d->Dir1.Path(), (root / "zeta").string());
    // The path is now zeta, so -2 is root; the click only selects it and Enter opens it.
    d->Dir1.user_click(-2);
    d->Dir1.user_enter();
    EXPECT_EQ(d->Dir1.Path(), root.string());
}

TEST(Drives, AreRootThenMountPointsOfRemovableAndMountedVolumes) {
    const char* table =
        "/dev/sda1 / ext4 rw 0 0\n"
        "proc /proc proc rw 0 0\n"
        "/dev/sdc1 /run/media/ann/My\\040Stick vfat rw 0 0\n"
        "/dev/sdb1 /media/usb0 vfat rw 0 0\n"
        "/dev/sdd1 /mnt ext4 rw 0 0\n"
        "/dev/sde1 /mnt/backup ext4 rw 0 0\n"
        "/dev/sdf1 /mediation ext4 rw 0 0\n"
        "/dev/sdb1 /media/usb0 vfat rw 0 0\n"
        "broken-line";
    // The result starts with "/", then sorted mount points without duplicates. "\040" is an octal
    // escape for a space; "/mediation" is dropped because a shared prefix with "/media" is not
    // enough.
    const std::vector<std::string> drives = ui::linux_drives(table);
    EXPECT_EQ(drives, (std::vector<std::string>{"/", "/media/usb0", "/mnt", "/mnt/backup",
                                                "/run/media/ann/My Stick"}));
    // The longest matching mount point wins, and it must end at a path separator: "/mntx/y" is not
    // under "/mnt" and falls back to "/".
    EXPECT_EQ(ui::drive_holding(drives, "/mnt/backup/x"), "/mnt/backup");
    EXPECT_EQ(ui::drive_holding(drives, "/mnt"), "/mnt");
    EXPECT_EQ(ui::drive_holding(drives, "/mntx/y"), "/");
    EXPECT_EQ(ui::drive_holding(drives, "/home/ann"), "/");
    EXPECT_EQ(ui::linux_drives(""), std::vector<std::string>{"/"});
}

struct DriveForm : ui::Form {
    DriveForm(ui::Host& h, ui::DriveListBox::Finder f)
        : ui::Form(h, "DriveForm"), Drive1(*this, "Drive1", std::move(f)) {}
    ui::DriveListBox Drive1;
};

TEST_F(FileListsTest, APickedDriveThatCannotBeReadStaysUnchosen) {
    // "vanished" is never created, so choosing it fails.
    std::vector<std::string> volumes{"/", root.string(), (root / "vanished").string()};
    auto& f = p.host.load<DriveForm>(
        [&] { return std::make_unique<DriveForm>(p.host, [&] { return volumes; }); });
    int changes = 0, unavailable = 0;
    f.Drive1.Change = [&] { ++changes; };
    f.Drive1.Unavailable = [&] { ++unavailable; };
    EXPECT_EQ(f.Drive1.Drive(), "/");  // the working directory is on no volume of the list
    f.Drive1.user_select(1);
    EXPECT_EQ(f.Drive1.Drive(), root.string());
    EXPECT_EQ(f.Drive1.ListIndex(), 1);
    // The failed choice keeps the previous drive and raises Unavailable instead of Change.
    f.Drive1.user_select(2);
    EXPECT_EQ(f.Drive1.Drive(), root.string());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(unavailable, 1);

    volumes.pop_back();  // the volume list is read again when the list opens
    EXPECT_EQ(f.Drive1.ListCount(), 3);
    f.Drive1.user_drop_down();
    EXPECT_EQ(f.Drive1.ListCount(), 2);
    EXPECT_EQ(f.Drive1.Drive(), root.string());
}

}  // namespace
