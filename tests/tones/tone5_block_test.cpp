/*
 * Checks how the 5-tone settings move between the radio's bytes, the window's texts and the table
 * that is sent. Show_5tone fills Tone5_fields from the pages 0x2400..0x28FF, Def_5tone fills them
 * with defaults, and Pack_5tone builds the 144 rows of Tone5_stage, where row r stands for 0x2000
 * + 16 * r and the read pages begin at row 64. Packing works through Page_buf in RadioData, which
 * keeps its last contents between calls, so the result must not depend on them.
 */
#include "editors/tones/tone5_block.h"

#include <gtest/gtest.h>

#include "shared/five_tone.h"
#include "tests/tones/block_fixture.h"

namespace {

using namespace tones;

class Tone5Block : public ::testing::Test {
protected:
    vq::RadioData d = started_data();
    Tone5_fields f;

    // The pages 0x2400..0x28FF as read from the radio, all `fill` but for the given bytes.
    void read_block(int fill, std::initializer_list<std::pair<int, int>> bytes = {}) {
        std::vector<int> block(0x500, fill);
        for (auto [at, v] : bytes) block[at - 0x2400] = v;
        put_read(d, block);
        Show_5tone(d, f);
    }
    std::string stage(int row) const { return hex_row(d.Tone5_stage[row]); }
};

TEST_F(Tone5Block, FreshDefaultsPackToTheKnownRows) {
    Def_5tone(f, d);
    Pack_5tone(d, f);
    const char* periods = "0A 07 07 07 07 07 07 07 07 04 03 0A 07 07 04";
    for (int s = 0; s < 15; ++s) {
        // The period is stored in tens: the "40" of standard 14 packs as 04. The two digits after
        // it are the same for each standard.
        EXPECT_EQ(stage(64 + s), std::string(periods).substr(3 * s, 2) +
                                     " 0A 0E FF FF FF FF FF FF FF FF FF FF FF FF FF")
            << s;
    }
    struct Row {
        int row;
        const char* hex;
    };
    // Rows 80..94 hold three five-digit codes and, in byte 15, the position of the standard: row
    // 94 ends in 0E = 14. Rows 128..142 hold five digits, three function numbers and six option
    // bytes, then two bytes left at FF.
    const Row rows[] = {
        {0, "BD 64 AD FB 4E A6 04 68 D3 44 60 A2 C7 DF 3E 1F"},   // CCIR1 frequencies, low bytes
        {15, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},  // no standard 15
        {79, "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF"},
        {80, "01 02 03 04 05 03 04 05 06 07 05 06 07 08 09 00"},
        {81, "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF"},
        {94, "02 03 04 05 06 04 05 06 07 08 06 07 08 09 00 0E"},
        {95, "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF"},
        {96, "00 01 02 03 04 FF FF FF FF FF FF FF FF FF FF FF"},
        {111, "28 14 14 00 FF FF FF FF FF FF FF FF FF FF FF FF"},
        {112, "01 02 03 04 05 03 04 05 06 07 05 06 07 08 09 00"},
        {127, "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF"},
        {128, "00 01 02 03 04 01 02 00 03 00 00 00 00 00 FF FF"},
        {129, "FF FF FF FF FF FF FF FF 00 00 00 00 00 00 FF FF"},
        {142, "01 02 03 04 05 01 02 00 0C 00 00 00 00 00 FF FF"},
        {143, "3B 00 00 05 FF FF FF FF FF FF FF FF FF FF FF FF"},
    };
    for (const Row& r : rows) EXPECT_EQ(stage(r.row), r.hex) << "row " << r.row;
}

TEST_F(Tone5Block, CodesPackDigitByDigit) {
    struct Case {
        const char* cell;
        const char* bytes;
    };
    // Leading blanks are dropped before the digits are placed, so "  123" starts at the first
    // byte. Inside the text, a character that is no digit keeps its place as FF, as in 12ab5.
    // Short codes are filled up with FF and a sixth character is cut off.
    const Case cases[] = {
        {"123", "01 02 03 FF FF"},    {"", "FF FF FF FF FF"},      {"     ", "FF FF FF FF FF"},
        {"  123", "01 02 03 FF FF"},  {"12ab5", "01 02 FF FF 05"}, {"ABCDEF", "0A 0B 0C 0D 0E"},
        {"1中345", "01 FF 03 04 05"},  // a character, not a byte, per digit
    };
    for (const Case& c : cases) {
        Code_to_page(d, c.cell, 3, 5);
        EXPECT_EQ(hex_row(d.Page_buf[3], 5, 9), c.bytes) << c.cell;
    }
    // Reading back keeps positions: 0xFF and 16 become a blank where they stand. So FF FF 01 02 03
    // shows as "  123", which would pack as 01 02 03 FF FF, moved to the left.
    d.Page_buf[0] = {0xFF, 0xFF, 1, 2, 3, 10, 15, 16, 9, 0};
    EXPECT_EQ(Code_from_page(d, 0, 0), "  123");
    EXPECT_EQ(Code_from_page(d, 0, 5), "AF 90");
}

TEST_F(Tone5Block, DigitCodes) {
    struct Case {
        const char* text;
        int index;
    };
    // A single character is matched as an upper-case hex digit. A longer text is taken by its
    // leading number, so "5x" is 5 and "12" is 12, while 90 and 999 are too large and give 255.
    const Case cases[] = {{"0", 0},   {"9", 9},    {"A", 10},  {"F", 15},
                          {"a", 255}, {"", 255},   {"G", 255}, {" ", 255},
                          {"12", 12}, {"90", 255}, {"5x", 5},  {"0999", 255}};
    for (const Case& c : cases) EXPECT_EQ(Digit_to_index(c.text), c.index) << c.text;
    EXPECT_EQ(Index_to_digit(0), "0");
    EXPECT_EQ(Index_to_digit(15), "F");
    EXPECT_EQ(Index_to_digit(16), " ");
    EXPECT_EQ(Index_to_digit(0xFF), " ");
}

TEST_F(Tone5Block, ErasedBlockShowsBlanksAndLastItems) {
    read_block(0xFF);
    for (int n = 0; n < kCodes; ++n) {
        EXPECT_EQ(f.standards[n], (std::array<std::string, 3>{"2550", " ", " "}));
        for (int c : {0, 1, 2, 3}) EXPECT_EQ(f.encode[n][c], "     ");
        EXPECT_EQ(f.encode[n][4], "");
        for (int c : {0, 2, 4, 6}) EXPECT_EQ(f.decode[n][c], "");
        for (int c : {1, 3, 5, 7}) EXPECT_EQ(f.decode[n][c], "     ");
    }
    EXPECT_EQ(f.delays, (std::array<int, 4>{100, 100, 100, 100}));
    EXPECT_EQ(f.reset_time, 79);
    EXPECT_EQ(f.back_time, 20);
    EXPECT_EQ(f.back, 1);
    EXPECT_EQ(f.bcl, 1);
    for (int c = 0; c < 8; ++c) EXPECT_EQ(f.Opt_table[0][c], 0xFF);
}

TEST_F(Tone5Block, ReadShowsEveryPage) {
    // An encode row is drawn from two pages: its first three codes and its standard from 0x2500 +
    // 16 * n, its fourth code from 0x2600 + 16 * n. That is why the 3 and the 9 both turn up in
    // encode[1].
    read_block(0, {{0x2400, 7},
                   {0x2401, 0xFF},
                   {0x2402, 14},
                   {0x2510, 3},
                   {0x251F, 14},
                   {0x2610, 9},
                   {0x26F0, 40},
                   {0x26F1, 20},
                   {0x26F2, 20},
                   {0x26F3, 0},
                   {0x270F, 11},
                   {0x2805, 8},
                   {0x2806, 9},
                   {0x2808, 5},
                   {0x280F, 0x77},
                   {0x28F0, 0x10},
                   {0x28F1, 0},
                   {0x28F2, 2},
                   {0x28F3, 30}});
    EXPECT_EQ(f.standards[0], (std::array<std::string, 3>{"70", " ", "E"}));
    EXPECT_EQ(f.encode[1],
              (std::array<std::string, 5>{"30000", "00000", "00000", "90000", "MODAT"}));
    EXPECT_EQ(f.delays, (std::array<int, 4>{40, 20, 20, 0}));
    EXPECT_EQ(f.decode[0][0], "EURO");
    EXPECT_EQ(f.decode[0][2], "8.开机");
    EXPECT_EQ(f.decode[0][4], "");  // function 9 is none
    EXPECT_EQ(f.decode[0][6], "0.通话");
    EXPECT_EQ(f.Opt_table[0][0], 5);
    EXPECT_EQ(f.Opt_table[0][7], 0x77);
    EXPECT_EQ(f.reset_time, 16);
    EXPECT_EQ(f.back, 0);
    // The byte 2 counts as set, and the delay byte 30 below lies past its list and falls to the
    // last item, 20.
    EXPECT_EQ(f.bcl, 1);
    EXPECT_EQ(f.back_time, 20);
}

TEST_F(Tone5Block, StandardsCellsPack) {
    Def_5tone(f, d);
    // The last digit of 75 is lost, as 75 / 10 is 7, and 9999 is held at 255. A digit cell may
    // also hold a number: "12" packs as 0C, while a lower-case "a" is unknown and packs as FF.
    f.standards[0] = {"75", " ", "F"};
    f.standards[1] = {"2550", "12", ""};
    f.standards[2] = {"9999", "a", "A "};
    Pack_5tone(d, f);
    EXPECT_EQ(hex_row(d.Tone5_stage[64], 0, 2), "07 FF 0F");
    EXPECT_EQ(hex_row(d.Tone5_stage[65], 0, 2), "FF 0C FF");
    EXPECT_EQ(hex_row(d.Tone5_stage[66], 0, 2), "FF FF 0A");  // no byte beyond 255
}

TEST_F(Tone5Block, PackingIsTheSameWhateverPageBufHeld) {
    Def_5tone(f, d);
    Pack_5tone(d, f);
    const auto first = d.Tone5_stage;
    // With 0x42 in every cell, a byte that Pack_5tone takes from Page_buf without setting it first
    // would reach the stage and differ from the first run.
    for (auto& line : d.Page_buf) line.fill(0x42);
    Pack_5tone(d, f);
    EXPECT_EQ(d.Tone5_stage, first);
    Pack_5tone(d, f);
    EXPECT_EQ(d.Tone5_stage, first);
    EXPECT_EQ(hex_row(d.Page_buf[15]), hex_row(first[143]));  // the options page stays there
}

TEST_F(Tone5Block, ShowThenPackKeepsWhatTheWindowShows) {
    std::vector<int> block(0x500, 0xFF);
    for (int s = 0; s < 15; ++s)
        block[16 * s] = 3 + s, block[16 * s + 1] = s, block[16 * s + 2] = 15 - s;
    for (int n = 0; n < 15; ++n) {
        // The values stay within what the window can show: digits 0..15, standards 0..14 and
        // functions 0..8. A function of 9 would be shown empty, so it could not come back.
        for (int b = 0; b < 15; ++b) block[0x100 + 16 * n + b] = (n + b) % 16;
        block[0x100 + 16 * n + 15] = n;
        for (int b = 0; b < 5; ++b) block[0x200 + 16 * n + b] = (n * b) % 16;
        for (int b = 0; b < 15; ++b) block[0x300 + 16 * n + b] = (2 * n + b) % 16;
        block[0x300 + 16 * n + 15] = 14 - n;
        for (int b = 0; b < 5; ++b) block[0x400 + 16 * n + b] = (n + 3 * b) % 16;
        for (int g = 0; g < 3; ++g) block[0x400 + 16 * n + 5 + g] = (n + g) % 9;
        for (int b = 8; b < 14; ++b) block[0x400 + 16 * n + b] = (n * b) & 0x1F;
    }
    for (int i = 0; i < 4; ++i) block[0x2F0 + i] = 10 * i;
    block[0x4F0] = 3, block[0x4F1] = 1, block[0x4F2] = 2, block[0x4F3] = 7;
    put_read(d, block);
    Show_5tone(d, f);
    vq::Tone5_table_init(d);
    Pack_5tone(d, f);
    // Line l of 0x2400..0x28FF: the bytes each line carries come back; the others are erased.
    auto carried = [](int l, int b) {
        if (l == 15 || l == 31 || l == 63) return false;  // 0x24F0, 0x25F0, 0x27F0
        if (l >= 32 && l < 47) return b < 5;              // transpond codes
        if (l == 47 || l == 79) return b < 4;             // encoder delays, decoder options
        if (l >= 64) return b < 14;                       // reply, functions, options
        return true;
    };
    for (int l = 0; l < 0x50; ++l) {
        for (int b = 0; b < 16; ++b) {
            if (l < 15 && b > 2) continue;  // packing leaves the rest of a standard's line
            int expected = carried(l, b) ? block[16 * l + b] : 0xFF;
            EXPECT_EQ(d.Tone5_stage[64 + l][b], expected) << std::hex << 0x2400 + 16 * l + b;
        }
    }
}

TEST_F(Tone5Block, DefaultsKeepWhatTheyDoNotName) {
    f.encode[4][0] = "55555";
    f.Opt_table[3][2] = 9;
    f.back = 1;
    Def_5tone(f, d);
    EXPECT_EQ(f.encode[4][0], "55555");
    EXPECT_EQ(f.Opt_table[3][2], 9);
    EXPECT_EQ(f.back, 1);
    EXPECT_EQ(f.decode[14][2], "1.主叫");
    EXPECT_EQ(f.standards[14], (std::array<std::string, 3>{"40", "A", "E"}));
    EXPECT_EQ(d.Tone5_freq_text[0][0], "   1981.0  ");
}

}  // namespace
