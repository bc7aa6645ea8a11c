/*
 * Checks the conversions between DTMF characters, their byte codes and the rows of the radio
 * image, from single characters up to whole replies. Most tests are tables run against free
 * functions on a fresh or refilled image. The marker bytes 0x44 and 0x99 are laid down before a
 * call, so that a write outside the expected range shows. The unpack tests build replies in
 * Rx_image by a formula, so that each expected image byte can be computed from its block, line and
 * column.
 */
#include "editors/dtmf/dtmf_codes.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/shared/hex_rows.h"

namespace {

using dtmf::Code_fault;

TEST(DtmfCodes, CharactersAndCodesBothWays) {
    struct Case {
        int code;
        const char* shown;
    };
    // 10 and 17 lie beside valid codes and show nothing. 0x10B has the low byte 11, which alone
    // would show "*", so the empty result proves that the code is not cut to a byte first.
    const Case cases[] = {{0, "0"},  {1, "1"},   {9, "9"},   {10, ""},  {11, "*"},
                          {12, "#"}, {13, "A"},  {14, "B"},  {15, "C"}, {16, "D"},
                          {17, ""},  {0xFE, ""}, {0xFF, ""}, {-1, ""},  {0x10B, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(dtmf::Dtmf_chr(c.code), c.shown) << c.code;
        // Every character that is shown codes back to its code.
        if (*c.shown) {
            EXPECT_EQ(dtmf::Dtmf_code(c.shown), c.code) << c.shown;
        }
    }
    struct Text {
        const char* ch;
        int code;
    };
    // Small letters a to d code like the capitals. Text that is not exactly one known character
    // gives 0xFF, and so does the full-width zero.
    const Text texts[] = {{"a", 13},    {"b", 14},    {"c", 15},   {"d", 16},
                          {"E", 0xFF},  {"e", 0xFF},  {" ", 0xFF}, {"", 0xFF},
                          {"12", 0xFF}, {"中", 0xFF}, {"０", 0xFF}};
    for (const Text& t : texts) EXPECT_EQ(dtmf::Dtmf_code(t.ch), t.code) << t.ch;
}

TEST(DtmfCodes, FieldTextsSkipNonCharactersAndEmptyFirstByte) {
    vq::RadioData d;
    struct Case {
        vq::Cell bytes[5];
        const char* shown;
    };
    // 0xFF in the first byte empties the field whatever follows, but further on it is skipped like
    // 10 and 17: 1, 0xFF, 2, 10, 3 still shows "123".
    const Case cases[] = {
        {{2, 0, 2, 0, 2}, "20202"},     {{0xFF, 1, 2, 3, 4}, ""},
        {{13, 11, 12, 16, 0}, "A*#D0"}, {{1, 10, 2, 17, 3}, "123"},
        {{1, 0xFF, 2, 10, 3}, "123"},   {{10, 0xFF, 0xFF, 0xFF, 0xFF}, ""},
    };
    for (const Case& c : cases) {
        for (int k = 0; k < 5; ++k) d.Radio_image[202][10 + k] = c.bytes[k];
        EXPECT_EQ(dtmf::Field_text(d, 202, 10), c.shown);
    }
}

TEST(DtmfCodes, StoringATextWritesOnlyItsFiveBytes) {
    struct Case {
        const char* text;
        const char* field;
    };
    // Blanks at the ends are trimmed, while one inside keeps its place as FF: "1 2" becomes 01 FF
    // 02. The Chinese character takes one place, not one for each of its bytes, so D lands in the
    // third.
    const Case cases[] = {
        {"123", "01 02 03 FF FF"},   {"1234567", "01 02 03 04 05"}, {"1a2", "01 0D 02 FF FF"},
        {"  *9 ", "0B 09 FF FF FF"}, {"1 2", "01 FF 02 FF FF"},     {"", "FF FF FF FF FF"},
        {"E中D", "FF FF 10 FF FF"},
    };
    for (const Case& c : cases) {
        vq::RadioData d;
        for (int col = 0; col < 16; ++col) d.Radio_image[202][col] = 0x44;
        dtmf::Store_field(d, 202, 10, c.text);
        EXPECT_EQ(hex_row(d.Radio_image[202], 10, 14), c.field) << c.text;
        EXPECT_EQ(hex_row(d.Radio_image[202], 0, 9), "44 44 44 44 44 44 44 44 44 44");
        EXPECT_EQ(d.Radio_image[202][15], 0x44) << "the ANI sending byte is no code";
    }
}

TEST(DtmfCodes, StoringAGroupErasesItsWholeRow) {
    vq::RadioData d;
    for (int r = 189; r <= 191; ++r)
        for (int col = 0; col < 16; ++col) d.Radio_image[r][col] = 0x44;
    // Group 14 is row 190, which is 176 + 14. The rows on both sides are filled too, to catch a
    // write that runs over.
    dtmf::Store_group(d, 14, "12");
    EXPECT_EQ(hex_row(d.Radio_image[190]), "01 02 FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
    EXPECT_EQ(d.Radio_image[189][15], 0x44);
    EXPECT_EQ(d.Radio_image[191][0], 0x44);
    // F has no code, so even the first byte becomes FF and the old 01 02 must be gone.
    dtmf::Store_group(d, 14, "F");
    EXPECT_EQ(hex_row(d.Radio_image[190]), "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
}

TEST(DtmfCodes, CheckOfACodeBox) {
    struct Case {
        const char* text;
        Code_fault fault;
    };
    // The length is judged before the characters: "abcdef" holds letters without a code and is
    // still Too_long. Small letters are refused here, although Dtmf_code accepts a to d.
    const Case cases[] = {
        {"", Code_fault::None},
        {"55", Code_fault::None},  // the length is the window's rule, not the check's
        {"*12", Code_fault::None},
        {"A#0D9", Code_fault::None},
        {"123456", Code_fault::Too_long},
        {"abcdef", Code_fault::Too_long},
        {"12a", Code_fault::Bad_character},
        {"1E3", Code_fault::Bad_character},
        {"1 2", Code_fault::Bad_character},
        {" 12", Code_fault::Bad_character},
        {"12 ", Code_fault::Bad_character},
        {"   ", Code_fault::Bad_character},
        {"中文12", Code_fault::Bad_character},
    };
    for (const Case& c : cases) EXPECT_EQ(dtmf::Check_code(c.text), c.fault) << c.text;
}

TEST(DtmfCodes, StoreBitKeepsTheOtherBits) {
    // In binary, 0110 loses bit 1 and becomes 0100, then gains bit 0 and becomes 0101.
    vq::Cell b = 0x06;
    dtmf::Store_bit(b, 1, false);
    EXPECT_EQ(b, 0x04);
    dtmf::Store_bit(b, 0, true);
    EXPECT_EQ(b, 0x05);
    b = 0x07;
    dtmf::Store_bit(b, 3, true);
    EXPECT_EQ(b, 0x0F);
    dtmf::Store_bit(b, 3, true);
    EXPECT_EQ(b, 0x0F);
}

TEST(DtmfCodes, TimeItems) {
    EXPECT_EQ(dtmf::Time_item(0), "50");
    EXPECT_EQ(dtmf::Time_item(3), "80");
    EXPECT_EQ(dtmf::Time_item(dtmf::kTimeItems - 1), "2000");
}

// Seven replies of 69 bytes; reply b carries data bytes 16 b + ... so each line is known.
class Unpack : public ::testing::Test {
protected:
    void SetUp() override {
        for (int r = 170; r <= 210; ++r)
            for (int c = 0; c < 16; ++c) d.Radio_image[r][c] = 0x99;
    }
    // Puts a reply with its 'X' at position x (-1: none) into Rx_image row 2 + b; its
    // data bytes, from x + 4 (from 4 without 'X'), are 0x10 b + line, then the column.
    void reply(int b, int x) {
        auto& row = d.Rx_image[2 + b];
        for (int p = 0; p <= 70; ++p) row[p] = 0x77;
        if (x >= 0) row[x] = 0x58;
        const int start = x >= 0 ? x + 4 : 4;
        for (int i = 0; i < 64 && start + i <= 70; ++i)
            row[start + i] = (0x10 * b + i / 16) ^ (i % 16);
    }
    vq::RadioData d;
};

TEST_F(Unpack, DataAfterAnXAtTheHeadOrBehindOneLeadingByte) {
    for (int b = 0; b < 7; ++b) reply(b, b % 2);  // 'X' at 0 and at 1 in turn
    dtmf::Unpack_blocks(d);
    for (int b = 0; b < 7; ++b)
        for (int k = 0; k < 4; ++k)
            for (int c = 0; c < 16; ++c)
                ASSERT_EQ(d.Radio_image[176 + 4 * b + k][c], (0x10 * b + k) ^ c) << b << k << c;
    // Row 191 is 176 + 4 * 3 + 3, the last line of reply 3, so it starts with 0x33 ^ 0, 0x33 ^ 1
    // and so on.
    EXPECT_EQ(hex_row(d.Radio_image[191], 0, 3), "33 32 31 30") << "never shown, still read";
    EXPECT_EQ(d.Radio_image[175][0], 0x99);
    EXPECT_EQ(d.Radio_image[204][0], 0x99) << "row 204 is not read";
}

TEST_F(Unpack, AnyOtherReplyIsTakenFromPositionFour) {
    // An 'X' at 2..5 is not searched for: the data would run past the stored reply.
    for (int x : {-1, 2, 4, 5}) {
        reply(0, x);
        // Position 0 holds a byte other than 'X' in each round, so the unpack has to fall back to
        // position 4. With 'X' at 2 the data proper starts at 6, yet the image takes the bytes
        // from 4 on.
        d.Rx_image[2][0] = 0x06;
        dtmf::Unpack_blocks(d);
        for (int c = 0; c < 16; ++c)
            EXPECT_EQ(d.Radio_image[176][c], d.Rx_image[2][4 + c]) << x << ' ' << c;
        // The last of the 64 bytes comes from 4 + 63 = 67.
        EXPECT_EQ(d.Radio_image[179][15], d.Rx_image[2][67]) << x;
    }
}

}  // namespace
