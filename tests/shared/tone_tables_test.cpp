/*
 * Fills a fresh vq::RadioData through vq::Tone_table_init before each test and checks the tone
 * tables it leaves. Tone_text holds padded display texts and Tone_list unpadded ones, and one DCS
 * code sits at a different index in each. The tests probe the borders of the index ranges, tie the
 * two tables together, check the code bytes, and finally compare whole ranges with sets typed in
 * by hand.
 */
#include "shared/tone_tables.h"

#include <gtest/gtest.h>

#include "shared/numbers.h"

namespace {

class ToneTables : public ::testing::Test {
protected:
    void SetUp() override { vq::Tone_table_init(d); }
    vq::RadioData d;
};

TEST_F(ToneTables, ToneTextKeepsItsPaddingPerRange) {
    struct Case {
        int index;
        const char* text;
    };
    // Leading blanks shrink as the index gains a digit: three up to 9, two from 10, one from 100.
    // The last three rows lie past the final DCS entry at 260 and must be empty.
    const Case cases[] = {
        {0, "   OFF      "}, {1, "   67.0    "}, {9, "   88.5    "}, {10, "  91.5    "},
        {12, "  97.4    "},  {13, "  100.0   "}, {50, "  254.1   "}, {51, "  D023N   "},
        {99, "  D266N   "},  {100, " D271N   "}, {155, " D754N   "}, {156, " D023I   "},
        {260, " D754I   "},  {261, ""},          {50 + 254, ""},     {2300, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(d.Tone_text[c.index], c.text) << c.index;
}

TEST_F(ToneTables, ToneListHoldsOffTheFreeCtcssValuesAndTheDcsNames) {
    struct Case {
        int index;
        const char* text;
    };
    // Entries 1 to 2000 rise in tenths from 60.0, so entry 401 is 60.0 + 400 tenths = 100.0.
    const Case cases[] = {
        {0, "OFF"},      {1, "60.0"},     {2, "60.1"},     {401, "100.0"},  {2000, "259.9"},
        {2001, "D023N"}, {2105, "D754N"}, {2106, "D023I"}, {2210, "D754I"}, {2211, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(d.Tone_list[c.index], c.text) << c.index;
}

TEST_F(ToneTables, ListEntryOfADcsIndexIsItsDisplayTextWithoutBlanks) {
    // k spans both DCS halves: 105 pairs list entry 2105 with text entry 155 (D754N), and 106
    // starts the inverted half at D023I.
    for (int k = 1; k <= 210; ++k) {
        EXPECT_EQ(d.Tone_list[2000 + k], vq::trim_blanks(d.Tone_text[50 + k])) << k;
    }
}

TEST_F(ToneTables, CodesAreTheToneWordsAndEndIndexesAreSet) {
    EXPECT_EQ(d.Tone_ctcss_end, 50);
    EXPECT_EQ(d.Tone_dcsn_end, 155);
    EXPECT_EQ(d.Tone_dcsi_end, 260);
    EXPECT_EQ(d.Tone_no[260], 260);
    // 67.0 Hz is 670 tenths = 0x029E; D754I is DCS index 210.
    EXPECT_EQ(d.Tone_code_lo[1], 0x9E);
    EXPECT_EQ(d.Tone_code_hi[1], 0x02);
    EXPECT_EQ(d.Tone_code_lo[260], 210);
    EXPECT_EQ(d.Tone_code_hi[260], 0);
}

}  // namespace

namespace {

// Both ends are inclusive. Only Tone_text is trimmed, so a stray blank in Tone_list would make the
// comparison fail.
std::string joined(const vq::RadioData& d, bool from_text, int first, int last) {
    std::string out;
    for (int i = first; i <= last; ++i) {
        out += from_text ? vq::trim_blanks(d.Tone_text[i]) : d.Tone_list[i];
        if (i < last) out += ' ';
    }
    return out;
}

// The whole standard sets, written out independently of the code that builds them.
TEST_F(ToneTables, StandardSetsInFull) {
    EXPECT_EQ(joined(d, true, 1, 50),
              "67.0 69.3 71.9 74.4 77.0 79.7 82.5 85.4 88.5 91.5 94.8 97.4 100.0 103.5 107.2 "
              "110.9 114.8 118.8 123.0 127.3 131.8 136.5 141.3 146.2 151.4 156.7 159.8 162.2 "
              "165.5 167.9 171.3 173.8 177.3 179.9 183.5 186.2 189.9 192.8 196.6 199.5 203.5 "
              "206.5 210.7 218.1 225.7 229.1 233.6 241.8 250.3 254.1");
    const std::string dcs =
        "023 025 026 031 032 036 043 047 051 053 054 065 071 072 073 074 114 115 116 122 125 "
        "131 132 134 143 145 152 155 156 162 165 172 174 205 212 223 225 226 243 244 245 246 "
        "251 252 255 261 263 265 266 271 274 306 311 315 325 331 332 343 346 351 356 364 365 "
        "371 411 412 413 423 431 432 445 446 452 454 455 462 464 465 466 503 506 516 523 526 "
        "532 546 565 606 612 624 627 631 632 645 654 662 664 703 712 723 731 732 734 743 754";
    std::string normal, inverted;
    // Three digits and a blank make a stride of 4; the last code has no blank after it.
    for (std::size_t i = 0; i < dcs.size(); i += 4) {
        const std::string code = dcs.substr(i, 3);
        normal += (normal.empty() ? "D" : " D") + code + "N";
        inverted += (inverted.empty() ? "D" : " D") + code + "I";
    }
    EXPECT_EQ(joined(d, false, 2001, 2105), normal);
    EXPECT_EQ(joined(d, false, 2106, 2210), inverted);
}

}  // namespace
