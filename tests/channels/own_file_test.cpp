/*
 * Checks that the editor's own save and load carry the 496 image rows of 16 bytes through a file
 * and back, and that a failed load leaves the image as it was. The main test fills some rows,
 * saves, wipes, loads and compares, checking the message boxes along the way.
 */
#include "files/data_file.h"
#include "files/file_dialog.h"
#include "tests/channels/channel_fixture.h"
#include "tests/files/temp_dir.h"

namespace {

using Texts = std::vector<std::string>;

class ChannelFile : public ChannelEditor {
protected:
    filestest::TempDir dir;
};

TEST_F(ChannelFile, SavedRowsComeBackAndTheGridShowsThem) {
    w().Command_def.user_click();
    set_row(400, "01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10");
    set_row(495, "10 0F 0E 0D 0C 0B 0A 09 08 07 06 05 04 03 02 01");
    type_in(1, 2, "145.5");  // pending: the save commits it first
    d().File_name = dir / "chann.dat";
    w().Chann_file_save();
    EXPECT_EQ(new_boxes(), Texts{"参数保存完毕 ！"});
    EXPECT_EQ(w().Label_tr_count.Caption(), "");
    // Taken after the save, so that it contains the edit the save committed into record 0.
    const auto saved = d().Radio_image;
    EXPECT_EQ(row_hex(0), "00 00 55 14 00 00 55 14 00 00 00 00 00 00 00 44");

    const files::Read_result file = files::Read_values(d().File_name, 496 * 16, 0, 255);
    ASSERT_TRUE(file);
    EXPECT_EQ(file.values[495 * 16], 0x10);

    w().Command_Clear.user_click();
    // Clear does not reach row 495, so it is wiped by hand to prove that the load restores the
    // last row.
    for (int c = 0; c < 16; ++c) d().Radio_image[495][c] = 0;
    w().Chann_file_load();
    EXPECT_EQ(new_boxes(), Texts{"参数从文件调入成功 ！"});
    for (int r = 0; r <= 495; ++r)
        for (int c = 0; c < 16; ++c) ASSERT_EQ(d().Radio_image[r][c], saved[r][c]) << r;
    EXPECT_EQ(cell(1, 2), "145.50000");
    EXPECT_EQ(cell(3, 2), "173.95000");
    EXPECT_EQ(cell(1, 0), "0");
    EXPECT_EQ(cell(128, 0), "127");
}

TEST_F(ChannelFile, AShortOrMissingFileChangesNothing) {
    // A single number, far fewer than the 496 * 16 = 7936 values of a full file.
    filestest::write_file(dir / "short.dat", " 0 \r\n");
    const auto before = d().Radio_image;
    for (const char* name : {"short.dat", "missing.dat"}) {
        d().File_name = dir / name;
        w().Chann_file_load();
        EXPECT_EQ(new_boxes().size(), 1u) << name;
        EXPECT_EQ(d().Radio_image, before) << name;
    }
    d().File_name = dir / "no-such-dir/x.dat";
    w().Chann_file_save();
    EXPECT_EQ(new_boxes(), Texts{files::Failure(files::File_error::Unwritable).in(true)});
    EXPECT_EQ(w().Label_tr_count.Caption(), "");
}

}  // namespace
