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
        root = fs::temp_directory_path() / ("vq_ui_files_" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "zeta");
        fs::create_directories(root / "alpha");
        fs::create_directories(root / "ch.dat");  // a directory, never a file entry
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

TEST_F(FileListsTest, PatternsSelectFilesCaseSensitivelyInNameOrder) {
    d->File1.Path(root.string());
    struct Case {
        const char* pattern;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"*.dat", {"a.dat", "b.dat"}},
        {"*.dat;*.txt", {"a.dat", "b.dat", "notes.txt"}},
        {"?.DAT", {"C.DAT"}},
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
    d->File1.ListIndex(1);
    EXPECT_EQ(d->File1.FileName(), "b.dat");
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
    EXPECT_EQ(d->Dir1.List(-1), root.string());
    EXPECT_EQ(d->Dir1.List(-2), root.parent_path().string());
    d->Dir1.user_dbl_click(2);
    EXPECT_EQ(d->Dir1.Path(), (root / "zeta").string());
    EXPECT_EQ(d->Dir1.ListCount(), 0);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(d->Drive1.List(0), "/");
}

}  // namespace
