/*
 * Checks the five-tone tables, the lookup of standard and function names, and the copying of
 * received replies into a page. Tables and language texts have to be filled by their init calls
 * before they are read. The page tests fill the receive buffer first and compare it with the page
 * after the call.
 */
#include "shared/five_tone.h"

#include <gtest/gtest.h>

#include "shared/language_texts.h"

namespace {

class FiveTone : public ::testing::Test {
protected:
    vq::RadioData d;
};

TEST_F(FiveTone, TablesHoldTextWholeHertzAndDivider) {
    vq::Tone5_table_init(d);
    struct Case {
        int standard, digit;
        const char* text;
        int freq, divider;
    };
    // The dividers match 2304000 divided by the unrounded tone and cut to a whole number: 2304000
    // / 979.8 = 2351.5 gives 2351, where the stored 979 would give 2353. An exact quotient loses
    // one more, so 2400 gives 959 and not 960. A missing tone has divider 0.
    const Case cases[] = {
        {0, 0, "   1981.0  ", 1981, 1163},  // CCIR1
        {0, 10, "   2400.0  ", 2400, 959},  // a whole quotient: one below it
        {2, 15, "   0.0     ", 0, 0},       // PCCIR has no tone F
        {8, 11, "   886.0   ", 886, 2600},  // PDZVEI's irregular B and D
        {8, 13, "   856.0   ", 856, 2691},   {10, 14, "   459.0   ", 459, 5019},  // EIA
        {11, 0, "   979.8   ", 979, 2351},  // EURO: a fraction of a hertz
        {11, 14, "   1062.9  ", 1062, 2167}, {13, 15, "   2694.0  ", 2694, 855},  // NATEL
        {14, 0, "   657.5   ", 657, 3504},                                        // MODAT
        {14, 10, "   0.0     ", 0, 0},
    };
    for (const Case& c : cases) {
        int s = c.standard, g = c.digit;
        EXPECT_EQ(d.Tone5_freq_text[s][g], c.text) << s << "/" << g;
        EXPECT_EQ(d.Tone5_freq_lo[s][g] + 256 * d.Tone5_freq_hi[s][g], c.freq) << s << "/" << g;
        EXPECT_EQ(d.Tone5_div_lo[s][g] + 256 * d.Tone5_div_hi[s][g], c.divider) << s << "/" << g;
    }
    EXPECT_EQ(d.Tone5_div_lo[11][0], 47);  // 2351 = 9 * 256 + 47
    EXPECT_EQ(d.Tone5_div_hi[11][0], 9);
    EXPECT_EQ(d.Tone5_freq_text[15][0], "");
}

TEST_F(FiveTone, StdIndexTrimsItsArgumentAndMatchesExactly) {
    struct Case {
        const char* name;
        int index;
        const char* trimmed;
    };
    const Case cases[] = {
        {" ZVEI2 ", 4, "ZVEI2"}, {"zvei2", 255, "zvei2"},  {"", 255, ""},
        {"CCIR1", 0, "CCIR1"},   {"  MODAT", 14, "MODAT"}, {"PDZVEI", 8, "PDZVEI"},
    };
    for (const Case& c : cases) {
        std::string name = c.name;
        // Std_index trims its argument in place, so it needs a variable. 255 means no match, and
        // upper and lower case differ.
        EXPECT_EQ(vq::Std_index(name), c.index) << c.name;
        EXPECT_EQ(name, c.trimmed);
    }
    for (int i = 0; i < vq::kTone5Standards; ++i) {
        std::string name = vq::Std_name(i);
        EXPECT_EQ(vq::Std_index(name), i);
    }
    EXPECT_EQ(vq::Std_name(15), "");
    EXPECT_EQ(vq::Std_name(-1), "");
}

TEST_F(FiveTone, FunctionNamesFollowTheLanguage) {
    d.Lang_chn = 0;
    vq::Language_text_init(d);
    EXPECT_EQ(vq::Fun_name_5tone(d, 4), "4.Inspection ");
    EXPECT_EQ(vq::Fun_name_5tone(d, 9), "");
    EXPECT_EQ(vq::Fun_name_5tone(d, -1), "");
    d.Lang_chn = -1;
    // The names come from texts that Language_text_init fills, so it must run again after Lang_chn
    // changes.
    vq::Language_text_init(d);
    EXPECT_EQ(vq::Fun_name_5tone(d, 8), "8.开机");
}

TEST_F(FiveTone, GetPageCopiesTheDataOfFourReplies) {
    for (int r = 0; r <= 200; ++r) {
        // With 71 positions in a row the count runs on from row to row, so a copy shifted by a
        // position or a row shows.
        for (int p = 0; p <= 70; ++p) d.Rx_image[r][p] = static_cast<vq::Cell>((r * 71 + p) & 0xFF);
    }
    int frame = 2;
    vq::Get_page(d, frame);
    EXPECT_EQ(frame, 5);
    for (int line = 0; line < 16; ++line) {
        for (int b = 0; b < 16; ++b) {
            EXPECT_EQ(d.Page_buf[line][b], d.Rx_image[2 + line / 4][5 + 16 * (line % 4) + b]);
        }
    }
}

TEST_F(FiveTone, GetPageNeverReadsOutsideTheReceiveBuffer) {
    for (auto& row : d.Rx_image) row.fill(0x33);
    int frame = 199;
    vq::Get_page(d, frame);
    EXPECT_EQ(frame, 202);
    EXPECT_EQ(d.Page_buf[7][15], 0x33);  // row 200 is the last row
    EXPECT_EQ(d.Page_buf[8][0], 0xFF);
    EXPECT_EQ(d.Page_buf[15][15], 0xFF);
    frame = -1;
    vq::Get_page(d, frame);
    EXPECT_EQ(d.Page_buf[0][0], 0xFF);
    EXPECT_EQ(d.Page_buf[4][0], 0x33);
}

}  // namespace
