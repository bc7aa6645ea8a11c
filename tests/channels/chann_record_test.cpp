/*
 * Checks the functions that turn a 16-byte channel record into grid texts and typed entries back
 * into bytes, with no window involved. The fixture holds one radio image: rows 0..127 are channel
 * records, and the name of channel n is in row 256 + n. Tests set bytes or call a writer, then
 * compare the texts or the row's hex dump.
 */
#include "editors/channels/chann_record.h"

#include <gtest/gtest.h>

#include "shared/numbers.h"
#include "shared/tone_tables.h"
#include "tests/shared/hex_rows.h"

namespace {

using chann::ToneColumn;

constexpr const char* kErased = "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF";

class ChannRecord : public ::testing::Test {
protected:
    void SetUp() override {
        vq::Tone_table_init(d);
        d.Freq_min = 136;
        d.Freq_max = 174;
        d.Freq_uhf_min = 400;
        d.Freq_uhf_max = 480;
        // 0xFF is the erased state, so a test starts with every channel empty and without a name.
        for (int r = 0; r <= 495; ++r)
            for (int c = 0; c < 16; ++c) d.Radio_image[r][c] = 0xFF;
    }
    // Bytes after the end of the list keep their old values. There is no length check, so a list
    // may hold at most 16 values.
    void set_row(int row, std::initializer_list<int> bytes) {
        int c = 0;
        for (int b : bytes) d.Radio_image[row][c++] = static_cast<vq::Cell>(b);
    }
    vq::RadioData d;
};

// The four bytes are packed decimal, least significant pair first: 00 25 51 14 is read backwards
// as 14 51 25 00, with the point after the third digit, giving 145.12500. Leading zeros are
// dropped, as in 5.50000.
TEST_F(ChannRecord, FrequencyTextHasFiveDecimals) {
    EXPECT_EQ(chann::Cov_Freq(0x00, 0x25, 0x51, 0x14), "145.12500");
    EXPECT_EQ(chann::Cov_Freq(0x00, 0x00, 0x60, 0x13), "136.00000");
    EXPECT_EQ(chann::Cov_Freq(0x50, 0x12, 0x50, 0x14), "145.01250");
    EXPECT_EQ(chann::Cov_Freq(0x00, 0x00, 0x00, 0x48), "480.00000");
    EXPECT_EQ(chann::Cov_Freq(0x00, 0x00, 0x55, 0x00), "5.50000");
    EXPECT_EQ(chann::Cov_Freq(0x00, 0x50, 0x05, 0x05), "50.55000");
    EXPECT_EQ(chann::Cov_Freq(0x0F, 0x00, 0x00, 0x00), "0.00015");  // nibbles at face value
}

// With a high byte other than 0 and 0xFF the word counts tenths of a hertz: 0x029E is 670, shown
// as 67.0. With a high byte of 0 the low byte is a DCS index. Zero in both bytes, or 0xFF in
// either, means off. The decode column pads DCS texts with blanks.
TEST_F(ChannRecord, ToneWordTextsInBothColumns) {
    struct Case {
        int lo, hi;
        const char* decode;
        const char* encode;
    };
    const Case cases[] = {
        {0x9E, 0x02, "67.0", "67.0"},
        {0x75, 0x03, "88.5", "88.5"},
        {0xC7, 0x09, "250.3", "250.3"},
        {0x00, 0x01, "25.6", "25.6"},
        {0x01, 0x00, "  D023N   ", "D023N"},
        {0xD2, 0x00, " D754I   ", "D754I"},
        {0xD3, 0x00, "", ""},  // DCS indexes 211..254 name no code
        {0xFE, 0x00, "", ""},
        {0x00, 0x00, "OFF", "OFF"},
        {0x12, 0xFF, "OFF", "OFF"},
        {0xFF, 0x00, "OFF", "OFF"},
        {0x00, 0x80, "3276.8", "3276.8"},  // outside what the editors write: the value shown
        {0x27, 0xFE, "6506.3", "6506.3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chann::Tone_show(d, c.lo, c.hi, ToneColumn::Decode), c.decode) << c.lo;
        EXPECT_EQ(chann::Tone_show(d, c.lo, c.hi, ToneColumn::Encode), c.encode) << c.lo;
    }
}

TEST_F(ChannRecord, RowTextsOfARecord) {
    // Bytes 0..3 are the receive and 4..7 the transmit frequency, 8..9 the decode and 10..11 the
    // encode tone. The low nibble of byte 12 plus one is the last text: 0x1E gives 14 + 1 = 15,
    // while a nibble of 0xF gives none.
    set_row(0, {0x00, 0x00, 0x55, 0x14, 0x00, 0x50, 0x55, 0x14, 0x75, 0x03, 0x01, 0x00, 0x1E, 0x00,
                0x11, 0x0B});
    const auto t = chann::Para_texts(d, 0);
    const std::array<std::string, 12> expected = {"",     "VHF/UHF ", "145.50000", "145.55000",
                                                  "88.5", "D023N",    "LOW",       "N",
                                                  "BOTH", "ON",       "OFF",       "15"};
    EXPECT_EQ(t, expected);

    struct FlagCase {
        int b12, b14, b15;
        const char *power, *width, *ptt, *busy, *scan, *code;
    };
    const FlagCase flags[] = {
        {0x00, 0x02, 0x44, "HIGH", "W", "OFF", "OFF", "ON", "1"},  // only bit 0 is power
        {0x0F, 0x01, 0x01, "LOW", "N", "BOT", "OFF", "OFF", ""},
        {0x10, 0x00, 0x02, "HIGH", "N", "EOT", "OFF", "OFF", "1"},
    };
    for (const FlagCase& f : flags) {
        d.Radio_image[0][12] = static_cast<vq::Cell>(f.b12);
        d.Radio_image[0][14] = static_cast<vq::Cell>(f.b14);
        d.Radio_image[0][15] = static_cast<vq::Cell>(f.b15);
        const auto r = chann::Para_texts(d, 0);
        EXPECT_EQ(r[6], f.power);
        EXPECT_EQ(r[7], f.width);
        EXPECT_EQ(r[8], f.ptt);
        EXPECT_EQ(r[9], f.busy);
        EXPECT_EQ(r[10], f.scan);
        EXPECT_EQ(r[11], f.code) << f.b12;
    }

    d.Radio_image[0][4] = 0xFF;  // transmission off: no TX frequency, no encode tone
    // Byte 4 alone decides this: bytes 5..7 still hold their old digits, and the decode tone stays
    // visible.
    const auto off = chann::Para_texts(d, 0);
    EXPECT_EQ(off[3], "");
    EXPECT_EQ(off[4], "88.5");
    EXPECT_EQ(off[5], "");
}

TEST_F(ChannRecord, NamesCloseUpTheirValidCharacters) {
    // Invalid bytes are skipped and the rest move together; here these are 0xFF, the lower-case
    // 0x61 and the hyphen 0x2D.
    set_row(256, {0x41, 0x42, 0xFF, 0x31, 0x61, 0x2D});
    EXPECT_EQ(chann::Name_text(d, 0), "AB1");
    // 0xFF in the first byte means there is no name, whatever follows it.
    set_row(257, {0xFF, 0x41, 0x41, 0x41, 0x41, 0x41});
    EXPECT_EQ(chann::Name_text(d, 1), "");
    set_row(258, {0x2D, 0x41, 0x42});  // a leading invalid byte does not hide the rest
    EXPECT_EQ(chann::Name_text(d, 2), "AB");
}

// The cell text is trimmed, cut to six characters, upper-cased and trimmed again. Storing keeps
// each character at its position and puts 0xFF where it has no valid byte, so four Chinese
// characters fill bytes 0..3 and OK lands in bytes 4 and 5. Char_count is given the text before
// the cut, hence 7 for abc-12x.
TEST_F(ChannRecord, NameEntriesAreCutUpperCasedAndStoredByPosition) {
    struct Case {
        const char* typed;
        const char* cell;
        const char* bytes;  // name bytes 0..5
        int chars;
    };
    const Case cases[] = {
        {"abc-12x", "ABC-12", "41 42 43 FF 31 32", 7},
        {"  ab   ", "AB", "41 42 FF FF FF FF", 2},
        {"-AB", "-AB", "FF 41 42 FF FF FF", 3},
        {"中文名字ok", "中文名字OK", "FF FF FF FF 4F 4B", 6},
        {"é1", "é1", "FF 31 FF FF FF FF", 2},  // only a..z change case
        {"abcdef g", "ABCDEF", "41 42 43 44 45 46", 8},
        {"ab    cd", "AB", "41 42 FF FF FF FF", 8},  // trimmed again after the cut
    };
    for (const Case& c : cases) {
        const std::string cell = chann::Name_cell_text(c.typed);
        EXPECT_EQ(cell, c.cell) << c.typed;
        EXPECT_EQ(chann::Char_count(vq::trim_blanks(c.typed)), c.chars) << c.typed;
        for (int k = 0; k < 16; ++k) d.Radio_image[256][k] = 0x20;
        chann::Store_name(d, 0, cell);
        EXPECT_EQ(hex_row(d.Radio_image[256], 0, 5), c.bytes) << c.typed;
        EXPECT_EQ(d.Radio_image[256][6], 0x20);  // bytes 6..15 are not touched
    }
}

// Item 0 is off. Items 1..2000 are CTCSS tones 0.1 Hz apart with the word 599 + i: item 401 gives
// 1000, or 0x03E8, shown as 100.0. Items from 2001 on are DCS indexes, so 2210 gives 210, or 0xD2.
TEST_F(ChannRecord, ListItemsGiveTheirToneWords) {
    struct Case {
        int i, lo, hi;
    };
    const Case cases[] = {{0, 0, 0},          {1, 0x58, 0x02}, {401, 0xE8, 0x03},
                          {2000, 0x27, 0x0A}, {2001, 0x01, 0}, {2210, 0xD2, 0}};
    for (const Case& c : cases) {
        const chann::ToneWord w = chann::List_tone_word(c.i);
        EXPECT_EQ(w.lo, c.lo) << c.i;
        EXPECT_EQ(w.hi, c.hi) << c.i;
    }
    // Every item's word shows as the item itself in the encode column, except the eight
    // CTCSS values whose low byte is 0xFF: the format reads those as off.
    int off = 0;
    for (int i = 1; i <= 2210; ++i) {
        const chann::ToneWord w = chann::List_tone_word(i);
        // The encode column is used because its DCS texts carry no padding blanks.
        const std::string shown = chann::Tone_show(d, w.lo, w.hi, ToneColumn::Encode);
        if (w.lo == 0xFF) {
            EXPECT_EQ(shown, "OFF") << i;
            ++off;
        } else {
            ASSERT_EQ(shown, d.Tone_list[i]) << i;
        }
    }
    EXPECT_EQ(off, 8);  // 76.7, 102.3, 127.9, 153.5, 179.1, 204.7, 230.3, 255.9
}

TEST_F(ChannRecord, SubInPutWritesCtcssOrOffOnly) {
    struct Case {
        const char* text;
        const char* bytes;
    };
    const Case cases[] = {
        {"250.3", "C7 09"}, {"67.0", "9E 02"}, {"254.9", "F5 09"}, {"FF", "FF FF"},
        {"ff", "11 11"},    {"0", "11 11"},    {"255", "11 11"},   {"abc", "11 11"},
    };
    for (const Case& c : cases) {
        // The 0x11 marker shows that a refused text leaves both bytes as they were. The match for
        // FF is case-sensitive, so ff is refused too.
        d.Radio_image[3][8] = d.Radio_image[3][9] = 0x11;
        chann::Sub_InPut(d, c.text, 3, 8);
        EXPECT_EQ(hex_row(d.Radio_image[3], 8, 9), c.bytes) << c.text;
    }
}

// The table replaces all 128 records: record 0 and records 7..127 become empty, and 1..6 get fixed
// settings. The name rows are left alone, as the 0x41 in row 259 shows.
TEST_F(ChannRecord, DefaultTableWritesAllRecordsAndNoName) {
    for (int n = 0; n < 128; ++n)
        for (int c = 0; c < 16; ++c) d.Radio_image[n][c] = 0x33;
    d.Radio_image[259][0] = 0x41;
    chann::Chann_para_init_VHF_bf(d);
    const char* const expected[] = {
        kErased,
        "00 00 61 13 00 00 61 13 FF FF FF FF 00 00 00 44",
        "00 50 39 17 00 50 39 17 FF FF FF FF 00 00 00 44",
        "00 25 00 40 00 25 00 40 FF FF FF FF 00 00 00 44",
        "00 50 99 47 00 50 99 47 FF FF FF FF 00 00 00 44",
        "00 00 65 43 00 00 65 43 C7 09 C7 09 00 00 01 44",
        "00 00 55 15 00 00 55 15 D2 00 D2 00 00 00 01 44",
    };
    for (int n = 0; n < 7; ++n) EXPECT_EQ(hex_row(d.Radio_image[n]), expected[n]) << n;
    for (int n = 7; n < 128; ++n) ASSERT_EQ(hex_row(d.Radio_image[n]), kErased) << n;
    EXPECT_EQ(d.Radio_image[259][0], 0x41);
}

TEST_F(ChannRecord, SecondTableCoversSixteenChannels) {
    // Record 16 is the first one past the table, so this byte must survive.
    d.Radio_image[16][0] = 0x12;
    chann::Chann_para_init_VHF(d);
    EXPECT_EQ(hex_row(d.Radio_image[0]), "00 25 61 13 00 25 61 13 9E 02 9E 02 00 00 00 44");
    EXPECT_EQ(hex_row(d.Radio_image[4]), "00 50 53 15 00 50 53 15 01 00 01 00 00 00 00 44");
    EXPECT_EQ(hex_row(d.Radio_image[7]), "00 95 49 17 00 95 49 17 FF FF FF FF 00 00 00 44");
    EXPECT_EQ(hex_row(d.Radio_image[9]), "75 43 00 46 75 43 00 46 E8 03 E8 03 10 00 00 44");
    EXPECT_EQ(hex_row(d.Radio_image[11]), "00 25 01 40 00 25 01 40 C7 09 C7 09 10 00 00 44");
    EXPECT_EQ(d.Radio_image[16][0], 0x12);
}

TEST_F(ChannRecord, NewDeleteAndLastCharacter) {
    set_row(2, {0x00, 0x00, 0x55, 0x14, 0x00, 0x00, 0x55, 0x14, 9, 9, 9, 9, 9, 9, 9, 9});
    d.Radio_image[258][0] = 0x41;
    chann::New_channel_record(d, 2);
    // The frequencies in bytes 0..7 stay, bytes 8..14 are cleared, byte 15 becomes 0x44 and the
    // old name is erased.
    EXPECT_EQ(hex_row(d.Radio_image[2]), "00 00 55 14 00 00 55 14 00 00 00 00 00 00 00 44");
    EXPECT_EQ(hex_row(d.Radio_image[258]), kErased);
    d.Radio_image[258][3] = 0x41;
    chann::Erase_channel(d, 2);
    EXPECT_EQ(hex_row(d.Radio_image[2]), kErased);
    EXPECT_EQ(hex_row(d.Radio_image[258]), kErased);

    // Trailing blanks are removed before the last character is taken, hence c.
    EXPECT_EQ(chann::Str_del_space("ab c  "), "c");
    EXPECT_EQ(chann::Str_del_space("   "), "");
}

// Blanks inside the number are dropped and exponents are understood, so 14 5.5 and 1.455E2 both
// give 145.50000. The ends of both bands are included, and the gap between 174 and 400 is refused.
// Extra decimals are cut, not rounded: 145.123456 becomes 145.12345.
TEST_F(ChannRecord, FrequencyEntriesAreRangeCheckedAndCut) {
    struct Case {
        const char* typed;
        const char* accepted;  // nullptr: out of range
    };
    const Case cases[] = {
        {"145.5", "145.50000"},  {"1.455E2", "145.50000"},
        {"14 5.5", "145.50000"}, {"00000145.5", "145.50000"},
        {"145", "145.00000"},    {"136", "136.00000"},
        {"174", "174.00000"},    {"400", "400.00000"},
        {"480", "480.00000"},    {"145.123456", "145.12345"},
        {"174.00001", nullptr},  {"399.99999", nullptr},
        {"175", nullptr},        {"480.5", nullptr},
        {"135.99999", nullptr},  {"1.455E200", nullptr},
        {"1e400", nullptr},      {"abc", nullptr},
        {"", nullptr},           {"-145", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> text = chann::Accepted_freq_text(d, c.typed);
        if (c.accepted) {
            EXPECT_EQ(text, c.accepted) << c.typed;
        } else {
            EXPECT_EQ(text, std::nullopt) << c.typed;
        }
    }
    EXPECT_EQ(chann::Replacement_freq_text(d), "136.00000");
}

}  // namespace
