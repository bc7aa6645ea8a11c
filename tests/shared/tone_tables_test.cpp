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
    const Case cases[] = {
        {0, "OFF"},      {1, "60.0"},     {2, "60.1"},     {401, "100.0"},  {2000, "259.9"},
        {2001, "D023N"}, {2105, "D754N"}, {2106, "D023I"}, {2210, "D754I"}, {2211, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(d.Tone_list[c.index], c.text) << c.index;
}

TEST_F(ToneTables, ListEntryOfADcsIndexIsItsDisplayTextWithoutBlanks) {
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
