/*
 * Checks how the 2-tone settings move between the radio's bytes and the texts a user sees.
 * Show_2tone turns the block read from 0x2D00..0x2FFF into the cells and list positions of
 * Tone2_fields, Pack_2tone turns those fields into 48 rows of 16 bytes, and Def_2tone fills in
 * defaults. The read bytes must be in RadioData before Show_2tone runs. Packing sees only the
 * fields, so a byte that was shown as something else is not written back unchanged.
 */
#include "editors/tones/tone2_block.h"

#include <gtest/gtest.h>

#include "tests/tones/block_fixture.h"

namespace {

using namespace tones;

class Tone2Block : public ::testing::Test {
protected:
    vq::RadioData d = started_data();
    Tone2_fields f;
    // The two numbers are the highest indices, so this is 48 rows of 16 bytes. The 0xFF filling
    // proves that an expected 00 was written by the packing.
    vq::Table<47, 15> stage = vq::filled_table<47, 15>(0xFF);

    // A block of 768 bytes read from the radio, all `fill` but for the given bytes.
    void read_block(int fill, std::initializer_list<std::pair<int, int>> bytes = {}) {
        std::vector<int> block(768, fill);
        // Keys are radio addresses: 0x2E01 lands at offset 0x101, which is row 16, byte 1 of the
        // packed table.
        for (auto [at, v] : bytes) block[at - 0x2D00] = v;
        put_read(d, block);
        Show_2tone(d, f);
    }
};

TEST_F(Tone2Block, FreshDefaultsPackToTheKnownRows) {
    Def_2tone(f, d);
    Pack_2tone(f, stage);
    struct Row {
        int row;
        const char* hex;
    };
    // Words are stored low byte first: BD 07 is 0x07BD, 1981 Hz. Row 32 holds four tones and then
    // their four clock dividers, so its bytes 8 and 9, 8B 04, are 0x048B = 1163, the divider of
    // 1981 Hz.
    const Row rows[] = {
        {0, "BD 07 00 00 00 00 00 00 64 04 00 00 00 00 00 00"},
        {4, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},  // rows 5..11 have no default
        {14, "86 06 00 00 00 00 00 00 26 07 00 00 00 00 00 00"},
        {15, "3C 3C 1E 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {16, "00 01 01 04 02 02 08 03 03 09 00 04 00 00 00 00"},
        {18, "FF FF FF FF FF FF FF FF FF FF FF FF 00 00 00 00"},
        {30, "09 00 04 08 03 03 04 02 02 00 01 01 00 00 00 00"},
        {31, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {32, "BD 07 64 04 AD 04 FB 04 8B 04 02 08 85 07 0F 07"},
        {33, "4E 05 A6 05 04 06 68 06 A1 06 39 06 D8 05 7D 05"},
        {45, "98 08 CA 03 24 04 88 04 17 04 47 09 7E 08 C2 07"},
        {46, "78 05 FA 05 86 06 26 07 6E 06 E2 05 64 05 EB 04"},
        {47, "3B 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
    };
    for (const Row& r : rows) EXPECT_EQ(hex_row(stage[r.row]), r.hex) << "row " << r.row;
}

TEST_F(Tone2Block, ErasedBlockShowsEmptyCellsAndLastItems) {
    read_block(0xFF);
    for (int n = 0; n < kCodes; ++n) {
        for (const std::string& cell : f.encode[n]) EXPECT_EQ(cell, "");
        for (const std::string& cell : f.decode[n]) EXPECT_EQ(cell, "");
    }
    EXPECT_EQ(f.reset_time, 79);  // "8000"
    EXPECT_EQ(f.enc_times, (std::array<int, 3>{100, 100, 100}));
    // The decoder words are shown without the range test of the encode cells, so 0xFFFF appears as
    // 65535.0 instead of an empty box.
    auto boxes = Dec_freq_texts(f.Dec_freq_table, 0);
    EXPECT_EQ(boxes, (std::array<std::string, 4>{"65535.0", "65535.0", "65535.0", "65535.0"}));
}

TEST_F(Tone2Block, ReadShowsTonesCodesAndTimes) {
    read_block(0, {{0x2D10, 0xFA}, {0x2D11, 0x00},  // 250 Hz: outside, empty
                   {0x2D18, 0xB9}, {0x2D19, 0x0B},  // 3001 Hz: outside, empty
                   {0x2D20, 0x2C}, {0x2D21, 0x01},  // 300 Hz
                   {0x2D28, 0xB8}, {0x2D29, 0x0B},  // 3000 Hz
                   {0x2DF0, 40},   {0x2DF1, 101},  {0x2DF2, 7},  {0x2E00, 11},
                   {0x2E01, 7},    {0x2E02, 0},  // D-C, response 0, "0"
                   {0x2E03, 12},   {0x2E04, 0xFF}, {0x2E05, 17}, {0x2E06, 5},
                   {0x2E07, 3},    {0x2E08, 16},   {0x2FF0, 200}});
    EXPECT_EQ(f.encode[1][0], "");
    EXPECT_EQ(f.encode[1][1], "");
    EXPECT_EQ(f.encode[2][0], "300.0");
    EXPECT_EQ(f.encode[2][1], "3000.0");
    EXPECT_EQ(f.enc_times, (std::array<int, 3>{40, 100, 7}));
    // Each group of three bytes is code, response and alert. Code 11 and alert 16 still show,
    // while 12 and 17 are blank; a response of 7 falls back to item 0, but 0xFF shows blank.
    const std::array<std::string, 9> slots{"D-C", "0.无", "0",          "",  "",
                                           "",    "B-D",  "3.提醒并回", "16"};
    for (int c = 0; c < 9; ++c) EXPECT_EQ(f.decode[0][c], slots[c]) << c;
    EXPECT_EQ(f.reset_time, 79);
    EXPECT_EQ(f.Dec_freq_table[15][0], 200);  // the reset line comes in as entry 15
}

TEST_F(Tone2Block, OutOfRangeBytesPackAsTheirShownTexts) {
    read_block(0, {{0x2D10, 0xFA}, {0x2E01, 7}, {0x2E02, 0}, {0x2E05, 17}});
    Pack_2tone(f, stage);
    EXPECT_EQ(hex_row(stage[1], 0, 1), "00 00");  // 250 Hz shown empty packs as no tone
    EXPECT_EQ(stage[16][1], 0);                   // response 7 showed as response 0
    EXPECT_EQ(stage[16][2], 0);                   // alert 0 showed "0"
    EXPECT_EQ(stage[16][5], 0xFF);                // alert 17 showed empty
}

TEST_F(Tone2Block, CellTextsPack) {
    f.encode[0] = {"1981.4", "1981.5"};
    f.encode[1] = {"   ", "300"};
    f.decode[0] = {"a-b", "2.回复", "12", " D-A ", "x", "", "B-C", "", "300"};
    Pack_2tone(f, stage);
    EXPECT_EQ(hex_row(stage[0], 0, 9), "BD 07 00 00 00 00 00 00 BE 07");
    EXPECT_EQ(hex_row(stage[1], 0, 9), "00 00 00 00 00 00 00 00 2C 01");
    // Case counts, so "a-b" is no known pair and gives FF, while " D-A " is trimmed and gives 9.
    // The unknown response "x" becomes 0 but an empty one FF; alert 300 is out of range, so FF.
    EXPECT_EQ(hex_row(stage[16], 0, 11), "FF 02 0C 09 00 FF 04 FF FF FF FF FF");
}

TEST_F(Tone2Block, StoringLeavesTheToneOfABlankBox) {
    Dec_freq_table_t table{};
    for (int b = 0; b < 16; ++b) table[3][b] = 0x11;
    Dec_freq_store(table, 3, {"1981.0", "  ", "1000", "300.5"}, d.Tone2_tick);
    // The tone word is rounded, but the divider comes from the text as typed: 300.5 stores 301 (2D
    // 01), yet its divider is 7667 (F3 1D), where 301 would give about 7654. The blank box leaves
    // both its tone and its divider at 11 11.
    EXPECT_EQ(hex_row(table[3]), "BD 07 11 11 E8 03 2D 01 8B 04 11 11 00 09 F3 1D");
    table[3][4] = table[3][5] = 0;
    EXPECT_EQ(Dec_freq_texts(table, 3),
              (std::array<std::string, 4>{"1981.0", "4369.0", "", "301.0"}));
}

TEST_F(Tone2Block, ShowThenPackKeepsAValidBlock) {
    std::vector<int> block(768, 0);
    for (int n = 0; n < 15; ++n) {
        int a = 0x2D00 - 0x2D00 + 16 * n;
        block[a] = (400 + 100 * n) & 0xFF, block[a + 1] = (400 + 100 * n) >> 8;
        block[a + 8] = (2900 - 50 * n) & 0xFF, block[a + 9] = (2900 - 50 * n) >> 8;
        // Only bytes that survive the trip through text are used: codes 0..11, responses 0..3,
        // alerts 0..16, or 0xFF for blank. A code of 12 would come back as 0xFF.
        for (int k = 0; k < 4; ++k) {
            int s = 0x100 + 16 * n + 3 * k;
            block[s] = (n + k) % 13 == 12 ? 0xFF : (n + k) % 13;
            block[s + 1] = (n * k) % 5 == 4 ? 0xFF : (n * k) % 5;
            block[s + 2] = (n + 3 * k) % 18 == 17 ? 0xFF : (n + 3 * k) % 18;
        }
        for (int b = 0; b < 16; ++b) block[0x200 + 16 * n + b] = (n * 16 + b * 7) & 0xFF;
    }
    block[0xF0] = 20, block[0xF1] = 30, block[0xF2] = 100, block[0x2F0] = 79;
    for (int b : {3, 4, 7, 15}) block[0xF0 + b] = 0x55;  // not used: packs as 0
    put_read(d, block);
    Show_2tone(d, f);
    Pack_2tone(f, stage);
    for (int r = 0; r < 48; ++r) {
        for (int b = 0; b < 16; ++b) {
            bool unused = (r == 15 && b > 2) || r == 31 || (r == 47 && b > 0) ||
                          (r >= 16 && r < 31 && b >= 12) ||
                          (r < 15 && b != 0 && b != 1 && b != 8 && b != 9);
            EXPECT_EQ(stage[r][b], unused ? 0 : block[16 * r + b]) << r << "/" << b;
        }
    }
}

TEST_F(Tone2Block, DefaultsKeepCellsTheyDoNotName) {
    f.encode[4] = {"1500.0", ""};
    f.decode[5][0] = "C-A";
    Def_2tone(f, d);
    EXPECT_EQ(f.encode[4][0], "1500.0");
    EXPECT_EQ(f.decode[5][0], "C-A");
    EXPECT_EQ(f.decode[14][1], "0.无");
    EXPECT_EQ(d.Rx_image[65][70], 0);
    EXPECT_EQ(Dec_freq_texts(f.Dec_freq_table, 13),
              (std::array<std::string, 4>{"2200.0", "970.0", "1060.0", "1160.0"}));
}

}  // namespace
