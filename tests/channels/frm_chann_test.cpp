/*
 * Drives the channel editor window through simulated clicks and typing in a started program, and
 * compares its grid with the rows of the radio image. Grid row 0 holds the headings; grid row r
 * shows record r - 1 and, in column 12, the name from image row 255 + r. Rebuilding the grid also
 * writes to the image: a shown channel whose record starts with 0xFF has its record and name
 * erased. Changes made directly to the image reach the grid at a reopen or an activation.
 */
#include "editors/channels/frm_chann.h"

#include "files/data_file.h"
#include "files/file_dialog.h"
#include "shared/numbers.h"
#include "shell/form_setup.h"
#include "tests/channels/channel_fixture.h"
#include "tests/files/temp_dir.h"

namespace {

using Texts = std::vector<std::string>;

TEST_F(ChannelEditor, OpensAtStartUpWithEveryChannelEmpty) {
    EXPECT_EQ(d().Chann_loaded, vq::kTrue);
    EXPECT_EQ(w().Caption(), "信道参数编辑");
    // 129 rows are the heading row plus 128 channels, and 13 columns are the channel number plus
    // twelve texts.
    EXPECT_EQ(w().MSF_Chann.Rows(), 129);
    EXPECT_EQ(w().MSF_Chann.Cols(), 13);
    EXPECT_EQ(w().MSF_Chann.FixedCols(), 0);
    EXPECT_EQ(w().MSF_Chann.TextMatrix(0, 2), "接收频率(MHZ)");
    EXPECT_EQ(w().Command_Clear.Caption(), "清 除");
    EXPECT_FALSE(w().Command_read.Visible());
    EXPECT_FALSE(w().Command_Write.Visible());
    EXPECT_FALSE(w().Text_Edit.Visible());
    EXPECT_FALSE(w().Combo_edit.Visible());
    // Loading activates the window: the activation's labels 1..128 are the last ones.
    EXPECT_EQ(cell(1, 0), "1");
    EXPECT_EQ(cell(128, 0), "128");
    for (int r = 1; r <= 128; ++r) ASSERT_EQ(row_texts(r), Texts(12, "")) << r;
    w().Form_GotFocus();  // the focus rebuild numbers from 0
    EXPECT_EQ(cell(1, 0), "0");
    EXPECT_EQ(cell(128, 0), "127");
}

// Width, height and left are rounded half to even, while the grid's width is truncated by the
// cast.
TEST_F(ChannelEditor, SizesItselfFromTheMainWindow) {
    const MDImain& m = h.main();
    EXPECT_EQ(w().Width(), vq::round_half_even(m.Width() / 1.24));
    EXPECT_EQ(w().Height(), vq::round_half_even(m.Height() / 1.26));
    EXPECT_EQ(w().Left(), vq::round_half_even((m.ScaleWidth() - w().Width()) / 2.0));
    EXPECT_EQ(w().MSF_Chann.Width(), static_cast<int>(w().ScaleWidth() / 1.02));
}

TEST_F(ChannelEditor, RowsShowTheRecordsAndPurgeEmptyOnes) {
    set_row(0, "00 00 55 14 FF 00 00 00 75 03 9E 02 00 00 00 44");  // TX off
    set_row(256, "41 42 FF 31 61 2D FF FF FF FF FF FF FF FF FF FF");
    // The first byte 0xFF makes channel 1 empty although the rest looks like a record, so the
    // reopen erases this row and its name in row 257.
    set_row(1, "FF 25 51 14 00 25 51 14 00 00 00 00 00 00 00 44");  // empty, with a name
    set_row(257, "43 44 FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
    set_row(127, "00 00 00 48 00 00 60 13 D2 00 01 00 0E 00 11 0B");
    set_row(383, "FF 41 41 41 41 41 FF FF FF FF FF FF FF FF FF FF");
    set_row(128, "11 22 33 44 55 66 77 88 99 AA BB CC DD EE FF 00");  // not a channel
    reopen();
    // With 0xFF in byte 4 the transmit frequency and the encode tone are blank, although bytes
    // 10..11 hold 67.0.
    EXPECT_EQ(row_texts(1), (Texts{"VHF/UHF ", "145.50000", "", "88.5", "", "HIGH", "W", "OFF",
                                   "OFF", "ON", "1", "AB1"}));
    EXPECT_EQ(row_texts(2), Texts(12, ""));
    EXPECT_EQ(row_hex(1), kErased);
    EXPECT_EQ(row_hex(257), kErased);
    EXPECT_EQ(row_texts(128), (Texts{"VHF/UHF ", "480.00000", "136.00000", " D754I   ", "D023N",
                                     "LOW", "N", "BOTH", "ON", "OFF", "15", ""}));
    EXPECT_EQ(row_hex(128), "11 22 33 44 55 66 77 88 99 AA BB CC DD EE FF 00");
}

TEST_F(ChannelEditor, FewerChannelsShowFewerRowsAndTouchNoOthers) {
    d().Chann_total = 1;
    // This record starts with 0xFF and would be erased if it were shown; with one channel the
    // rebuild stops before it.
    set_row(1, "FF 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    reopen();
    EXPECT_EQ(w().MSF_Chann.Rows(), 2);
    EXPECT_EQ(row_hex(1), "FF 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
}

// A row changed directly in the image stays unseen until the window is activated again, so another
// window takes the activation first.
TEST_F(ChannelEditor, ActivationShowsWhatChangedTheImage) {
    h.main().proc_setup.user_click();  // another child window becomes active
    set_row(2, "00 25 51 14 00 25 51 14 00 00 00 00 00 00 00 44");
    EXPECT_EQ(cell(3, 2), "");
    h.host.user_activate(w());
    EXPECT_EQ(cell(3, 2), "145.12500");
    EXPECT_EQ(cell(3, 0), "3");
}

// The default table leaves the name rows alone, but the rebuild after it erases the names of shown
// channels that are empty. Channel 3 has a record in the table and keeps ABC, while channel 20 has
// none and loses its name.
TEST_F(ChannelEditor, DefaultWritesTheTableAndErasesTheNamesOfShownEmptyChannels) {
    set_row(259, "41 42 43 FF FF FF FF FF FF FF FF FF FF FF FF FF");  // channel 3
    set_row(276, "41 42 43 FF FF FF FF FF FF FF FF FF FF FF FF FF");  // channel 20
    w().Command_def.user_click();
    EXPECT_EQ(row_texts(1), Texts(12, ""));
    const char* const freqs[] = {"136.10000", "173.95000", "400.02500", "479.95000"};
    for (int r = 2; r <= 5; ++r) {
        EXPECT_EQ(row_texts(r), (Texts{"VHF/UHF ", freqs[r - 2], freqs[r - 2], "OFF", "OFF", "HIGH",
                                       "W", "OFF", "OFF", "ON", "1", r == 4 ? "ABC" : ""}))
            << r;
    }
    EXPECT_EQ(row_texts(6), (Texts{"VHF/UHF ", "436.50000", "436.50000", "250.3", "250.3", "LOW",
                                   "W", "OFF", "OFF", "ON", "1", ""}));
    EXPECT_EQ(row_texts(7), (Texts{"VHF/UHF ", "155.50000", "155.50000", " D754I   ", "D754I",
                                   "LOW", "W", "OFF", "OFF", "ON", "1", ""}));
    for (int r = 8; r <= 128; ++r) ASSERT_EQ(row_texts(r), Texts(12, "")) << r;
    EXPECT_EQ(row_hex(259), "41 42 43 FF FF FF FF FF FF FF FF FF FF FF FF FF");
    EXPECT_EQ(row_hex(276), kErased);
    EXPECT_EQ(cell(1, 0), "1");
    EXPECT_EQ(cell(128, 0), "128");
    EXPECT_TRUE(new_boxes().empty());  // no confirmation
}

TEST_F(ChannelEditor, DefaultWithFewerChannelsLeavesTheUnseenOnes) {
    d().Chann_total = 3;
    reopen();
    set_row(260, "41 FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF");  // channel 4, unseen
    type_in(2, 2, "145.5");  // an open edit is dropped, not saved
    w().Command_def.user_click();
    EXPECT_EQ(w().MSF_Chann.Rows(), 4);
    EXPECT_EQ(cell(2, 2), "136.10000");
    EXPECT_EQ(cell(3, 2), "173.95000");
    // The table is written in full whatever the channel count, so record 4 changes although three
    // channels are shown.
    EXPECT_EQ(row_hex(4), "00 50 99 47 00 50 99 47 FF FF FF FF 00 00 00 44");
    EXPECT_EQ(row_hex(260), "41 FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
    EXPECT_FALSE(w().Text_Edit.Visible());
    click(1, 0);  // leaving the cell commits nothing
    // Record 1 lies behind grid row 2, where 145.5 was typed; it still holds the table's
    // 136.10000.
    EXPECT_EQ(row_hex(1), "00 00 61 13 00 00 61 13 FF FF FF FF 00 00 00 44");
}

// With ten channels the last one shown is record 9, whose name is in row 265. Record 10 and row
// 266 lie just past the limit and must survive.
TEST_F(ChannelEditor, ClearErasesTheShownChannelsOnly) {
    w().Command_def.user_click();
    d().Chann_total = 10;
    reopen();
    set_row(265, "41 FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
    set_row(10, "00 00 55 14 00 00 55 14 00 00 00 00 00 00 00 44");
    set_row(266, "41 FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
    type_in(3, 2, "150");
    w().Command_Clear.user_click();
    for (int n = 0; n < 10; ++n) {
        EXPECT_EQ(row_hex(n), kErased) << n;
        EXPECT_EQ(row_hex(256 + n), kErased) << n;
        EXPECT_EQ(row_texts(n + 1), Texts(12, "")) << n;
    }
    EXPECT_EQ(row_hex(10), "00 00 55 14 00 00 55 14 00 00 00 00 00 00 00 44");
    EXPECT_EQ(row_hex(266), "41 FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
    click(1, 0);
    EXPECT_EQ(row_hex(2), kErased);  // the dropped edit stays dropped
    EXPECT_TRUE(new_boxes().empty());
}

// The toolbar loads the window anew even when it is open, the language switch does so if it is
// open, and Chann_editor_open loads it if it is closed. The load counts tell these cases apart.
TEST_F(ChannelEditor, OpenedFromTheMenuTheToolbarAndTheLanguageSwitch) {
    set_row(0, "00 00 55 14 00 00 55 14 00 00 00 00 00 00 00 44");
    const int loads = h.loads("frm_chann");
    h.main().Toolbar1.user_click("edit_chann");
    EXPECT_EQ(h.loads("frm_chann"), loads + 1);
    EXPECT_EQ(cell(1, 2), "145.50000");
    h.main().Language_eng.user_click();
    EXPECT_EQ(h.loads("frm_chann"), loads + 2);
    EXPECT_EQ(w().Caption(), "Channel Information");
    EXPECT_EQ(w().MSF_Chann.TextMatrix(0, 9), "BusyLock");
    EXPECT_EQ(w().Command_def.Caption(), "Default");
    w().Command_close.user_click();
    h.main().Language_chn.user_click();  // closed: not reopened
    EXPECT_FALSE(h.host.is_loaded<frm_chann>());
    h.main().Chann_editor_open();
    h.main().Chann_editor_open();  // opening an open window changes nothing
    EXPECT_EQ(h.loads("frm_chann"), loads + 3);
    h.main().Menu_Exit.user_click();
    EXPECT_FALSE(h.host.running());
}

// The text still being typed is committed before the file is written. A receive frequency typed
// into an empty channel creates a record with the same transmit frequency, so 145.5 puts 0x55 in
// byte 2 and 0x14 in byte 7.
TEST_F(ChannelEditor, APendingEditReachesTheSavedFile) {
    filestest::TempDir dir;
    type_in(1, 2, "145.5");
    h.main().File_save.user_click();
    Form_save_chann& save = h.window<Form_save_chann>();
    save.Dir1.Path(dir.path().string());
    save.Text1.Text("a.dat");
    save.Command_enter.user_click();
    const files::Read_result saved = files::Read_values(dir / "a.dat", 16, 0, 255);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved.values[2], 0x55);
    EXPECT_EQ(saved.values[7], 0x14);
}

// The file covers rows 0..480, hence the count of 481 given to Save_rows. Loading it opens the
// editor anew, and that rebuild erases the name of empty channel 1. The frequency bytes 00 00 00
// 14 read as 140.00000.
TEST_F(ChannelEditor, AWholeImageLoadReopensTheEditorOnTheLoadedImage) {
    filestest::TempDir dir;
    vq::RadioData file;
    for (int r = 0; r <= 480; ++r)
        for (int c = 0; c <= 15; ++c) file.Radio_image[r][c] = 0xFF;
    file.Radio_image[0][0] = file.Radio_image[0][1] = file.Radio_image[0][2] = 0;
    file.Radio_image[0][3] = 0x14;
    file.Radio_image[257][0] = 0x41;  // the name of an empty channel
    ASSERT_EQ(files::Save_rows(dir / "image.dat", file.Radio_image, 0, 481, 16),
              files::File_error::None);
    const int loads = h.loads("frm_chann");
    h.main().File_Open.user_click();
    Form_open_chann& open = h.window<Form_open_chann>();
    open.Dir1.Path(dir.path().string());
    open.Text1.Text("image.dat");
    open.Command_enter.user_click();
    EXPECT_EQ(h.loads("frm_chann"), loads + 1);
    EXPECT_EQ(cell(1, 2), "140.00000");
    EXPECT_EQ(row_hex(257), kErased);  // shown empty, its name goes
}

TEST_F(ChannelEditor, CloseAlsoClosesTheChannelFileDialogs) {
    h.main().File_Open.user_click();
    h.main().File_save.user_click();
    h.host.user_activate(w());
    w().Command_close.user_click();
    EXPECT_FALSE(h.host.is_loaded<frm_chann>());
    EXPECT_FALSE(h.host.is_loaded<Form_open_chann>());
    EXPECT_FALSE(h.host.is_loaded<Form_save_chann>());
    EXPECT_TRUE(new_boxes().empty());
}

// A lost focus neither commits the typed text nor closes its editor; the edit stays pending until
// a later step commits or drops it.
TEST_F(ChannelEditor, LosingTheFocusChangesNothing) {
    type_in(1, 2, "145.5");
    w().Form_LostFocus();
    EXPECT_EQ(row_hex(0), kErased);
    EXPECT_TRUE(w().Text_Edit.Visible());
}

// Cov_i2b gives two hex digits and a trailing blank. Row 15 is the last of the sixteen records
// that Chann_para_init_VHF writes, here 479.99500 MHz.
TEST_F(ChannelEditor, PublicHelpers) {
    EXPECT_EQ(w().Cov_Freq(0x00, 0x25, 0x51, 0x14), "145.12500");
    EXPECT_EQ(w().Cov_i2b(0x9E), "9E ");
    w().Sub_InPut("250.3", 9, 8);
    EXPECT_EQ(hex_row(d().Radio_image[9], 8, 9), "C7 09");
    w().Chann_para_init_VHF();
    EXPECT_EQ(row_hex(15), "00 95 99 47 00 95 99 47 FF FF FF FF 10 00 00 44");
}

}  // namespace
