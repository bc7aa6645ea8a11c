/*
 * Checks the conversions between frequency text, counts of 10 Hz units and BCD bytes, plus the hex
 * byte, character code and FM text helpers. The frequency store tests share a fixture with a fresh
 * RadioData: its helper stores a text into one image row and reads the bytes back as hex, while
 * the text itself is rewritten in place. A sweep over both tuning rasters then confirms that a
 * raster point is stored without change.
 */
#include "shared/conversions.h"

#include <gtest/gtest.h>

#include "hex_rows.h"

namespace {

class FreqStore : public ::testing::Test {
protected:
    // Stores text into channel row 3, RX position, and returns the four bytes b0..b3.
    std::string store(std::string& text) {
        // The text goes in by reference because Freq_store rewrites it in canonical form, so
        // callers pass a variable and compare it afterwards.
        EXPECT_TRUE(vq::Freq_store(d, text, 3, 0)) << text;
        return hex_row(d.Radio_image[3], 0, 3);
    }
    vq::RadioData d;
};

// The text is cut to 10 Hz units and lowered by the smaller of its remainders modulo 250 and 625.
// For 145.044 these are 14504400 % 250 = 150 and 14504400 % 625 = 25, so 14504375 is stored. The
// digit pairs fill b3 down to b0, hence 14 50 43 75 appears reversed.
TEST_F(FreqStore, SnapsDownToTheRasterWithTheSmallerRemainder) {
    struct Case {
        const char* text;
        const char* canonical;
        const char* bytes;  // b0 first
    };
    const Case cases[] = {
        {"145.5", "145.50000", "00 00 55 14"},
        {"145.125", "145.12500", "00 25 51 14"},
        {"145.044", "145.04375", "75 43 50 14"},    // 6.25 kHz remainder smaller
        {"145.003", "145.00250", "50 02 50 14"},    // 2.5 kHz remainder smaller
        {"145.00125", "145.00000", "00 00 50 14"},  // equal remainders: 2.5 kHz wins
        {"145.0125", "145.01250", "50 12 50 14"},   // on both rasters
        {"136", "136.00000", "00 00 60 13"},
        {"50.5", "50.500000", "00 00 05 05"},
        {"256.025", "256.02500", "00 25 60 25"},  // lost a step through binary fractions
        {"1.5", "1.5000000", "00 00 15 00"},      // already has a point: none appended
        {"0.5", "0.5000000", "00 00 05 00"},
        {"abc", "0.0000000", "00 00 00 00"},
        {"", "0.0000000", "00 00 00 00"},
        {"  145.00625999", "145.00625", "25 06 50 14"},  // digits below 10 Hz dropped
        {"999.99999", "999.99750", "50 97 99 99"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(store(text), c.bytes) << c.text;
        EXPECT_EQ(text, c.canonical) << c.text;
    }
}

TEST_F(FreqStore, OutOfRangeLeavesTextAndImageUntouched) {
    for (const char* bad : {"1000", "1000.5", "-1", "-0.00001", "123456789012345678901234"}) {
        // A non-zero first byte makes a stray write visible: a rejected text must leave this 11
        // and the zeros of the fresh row after it.
        d.Radio_image[3][0] = 0x11;
        std::string text = bad;
        EXPECT_FALSE(vq::Freq_store(d, text, 3, 0)) << bad;
        EXPECT_EQ(text, bad);
        EXPECT_EQ(hex_row(d.Radio_image[3], 0, 3), "11 00 00 00") << bad;
    }
    // The value is valid here, so the indexes alone decide: row 600 and position 47 are the last
    // ones accepted.
    std::string text = "145.5";
    EXPECT_FALSE(vq::Freq_store(d, text, 601, 0));
    EXPECT_FALSE(vq::Freq_store(d, text, 0, 48));
    EXPECT_FALSE(vq::Freq_store(d, text, -1, 0));
    EXPECT_TRUE(vq::Freq_store(d, text, 600, 47));
}

// Every raster point from 0 to 999.99375 MHz must store as itself: both the text and the
// BCD bytes, which are the frequency's decimal digits.
TEST_F(FreqStore, EveryRasterPointComesBackUnchanged) {
    int failures = 0;
    for (std::int64_t step : {250, 625}) {  // 2.5 kHz and 6.25 kHz in 10 Hz units
        for (std::int64_t units = 0; units <= vq::kFreqUnitsMax; units += step) {
            std::string text = vq::freq_nine_chars(units);
            const std::string expected = text;
            bool stored = vq::Freq_store(d, text, 0, 0);
            std::int64_t decoded = 0;
            // b3 holds the leading digit pair, so decoding runs downwards: 14 55 00 00 gives 14,
            // 1455, 145500 and finally 14550000 units.
            for (int b = 3; b >= 0; --b) {
                int v = d.Radio_image[0][b];
                decoded = decoded * 100 + (v >> 4) * 10 + (v & 0xF);
            }
            if (!stored || text != expected || decoded != units) {
                if (++failures <= 5) ADD_FAILURE() << "raster point " << expected;
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

// The two texts of a frequency differ only below 100 MHz, where the nine-character one has
// one "0" more, and at 0.
TEST(FreqTexts, FiveDecimalsAndNineCharacters) {
    struct Case {
        std::int64_t units;
        const char* five_decimals;
        const char* nine_chars;
    };
    // The nine-character form pads with zeros on the right: 5050000 units need one more, 500000
    // units need two.
    const Case cases[] = {
        {14550000, "145.50000", "145.50000"}, {99999999, "999.99999", "999.99999"},
        {5050000, "50.50000", "50.500000"},   {500000, "5.00000", "5.0000000"},
        {1, "0.00001", "0.0000100"},          {0, "0.00000", "0.0000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vq::freq_five_decimals(c.units), c.five_decimals) << c.units;
        EXPECT_EQ(vq::freq_nine_chars(c.units), c.nine_chars) << c.units;
    }
    EXPECT_EQ(vq::freq_five_decimals(166'666'665), "1666.66665");  // beyond the BCD format
}

TEST(ByteHexText, TwoUpperCaseDigitsAndABlank) {
    const std::pair<int, const char*> cases[] = {
        {0x9E, "9E "}, {5, "05 "}, {0, "00 "}, {0x3F, "3F "}, {0xAB, "AB "}, {0xFF, "FF "},
    };
    for (const auto& [x, text] : cases) EXPECT_EQ(vq::Cov_i2b(x), text) << x;
}

// The leading byte is the return value and the other three are left in RadioData, so a caller must
// read them before converting another text.
TEST(FreqToBcd, SplitsTheDigitsMostSignificantFirst) {
    vq::RadioData d;
    EXPECT_EQ(vq::Freq_to_bcd(d, "145.12345"), 0x14);
    EXPECT_EQ(d.Freq_bcd2, 0x51);
    EXPECT_EQ(d.Freq_bcd3, 0x23);
    EXPECT_EQ(d.Freq_bcd4, 0x45);
    EXPECT_EQ(vq::Freq_to_bcd(d, "1000"), 0xFF);  // no BCD form: the no-frequency marker
    EXPECT_EQ(d.Freq_bcd4, 0xFF);
}

// 11 is the answer for text without a code: empty, two characters long, or a byte such as 0xE4.
// Small letters are folded to capitals, so a gives 65 like A.
TEST(CharacterCode, CodesTheAlignmentCharacterSet) {
    struct Case {
        const char* text;
        int code;
    };
    const Case cases[] = {
        {"0", 48}, {"9", 57}, {"A", 65}, {"Z", 90}, {"a", 65},  {"q", 81}, {"Q", 81},
        {"+", 43}, {"-", 45}, {" ", 32}, {"", 11},  {"AB", 11}, {"?", 11}, {"\xE4", 11},
    };
    for (const Case& c : cases) EXPECT_EQ(vq::Chr_to_code(c.text), c.code) << c.text;
    EXPECT_EQ(vq::Code_to_chr(11), "");
    EXPECT_EQ(vq::Code_to_chr(32), " ");
    EXPECT_EQ(vq::Code_to_chr(97), "");  // lower case exists only when coding
}

TEST(CharacterCode, EveryDecodableCodeCodesBackToItself) {
    int decodable = 0;
    for (int code = 0; code <= 255; ++code) {
        std::string text = vq::Code_to_chr(code);
        if (text.empty()) continue;
        ++decodable;
        EXPECT_EQ(vq::Chr_to_code(text), code);
    }
    // The count keeps the loop from passing merely because the decoder returned empty text for too
    // many codes.
    EXPECT_EQ(decodable, 10 + 26 + 3);
}

// With flag 0 the value is rounded half to even, so 87.5 and 88.5 both give 88; with flag 1 the
// decimals stay. Blanks inside the number are skipped, exponents count, and a magnitude beyond a
// double gives 0.
TEST(FmFreqText, RoundsToAWholeNumberWithFiveZeros) {
    struct Case {
        const char* text;
        int flag;
        const char* expected;
    };
    const Case cases[] = {
        {"76", 0, "76.00000"},     {"108", 0, "108.00000"}, {"107.5", 0, "108.00000"},
        {"87.5", 0, "88.00000"},   {"88.5", 0, "88.00000"}, {"150.7", 0, "151.00000"},
        {"-1", 0, "-1.00000"},     {"", 0, "0.00000"},      {"99999", 0, "99999.00000"},
        {"88.25", 1, "88.25000"},  {"88.9", 1, "88.90000"}, {"1.507E2", 0, "151.00000"},
        {" 1 36", 0, "136.00000"}, {"1e400", 0, "0.00000"},
    };
    for (const Case& c : cases) EXPECT_EQ(vq::FM_freq_text(c.text, c.flag), c.expected) << c.text;
}

}  // namespace
