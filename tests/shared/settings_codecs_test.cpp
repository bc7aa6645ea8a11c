/*
 * Checks the codecs that turn stored setting bytes into list indexes or display text and back.
 * Frequencies, offsets, tones, MHz limits and codes are covered in both directions, and some tests
 * feed one direction's result into the other. Bytes outside their normal range are clamped,
 * skipped or taken as they come, depending on the codec. The tone tests use two list layouts that
 * differ in where the DCS entries start.
 */
#include "shared/settings_codecs.h"

#include <gtest/gtest.h>

#include "hex_rows.h"

namespace {

using vq::Cell;

// Tones 60.0 to 259.9 in steps of 0.1 make 2000 entries after entry 0, so DCS code n is entry 2000
// + n.
constexpr int kOptionDcsBase = 2000;  // tone list: off, 60.0 .. 259.9 Hz, then DCS
constexpr int kVariantDcsBase = 50;   // tone list: off, 50 standard tones, then DCS

TEST(ClampIndex, ByteBeyondTheListShowsTheLastItem) {
    struct Case {
        Cell byte;
        int count;
        int index;
    };
    // The result stays within 0 to count - 1: 255 of 4 gives 3 and -1 gives 0. An empty list has
    // no item, hence -1.
    const Case cases[] = {{5, 10, 5}, {9, 10, 9}, {10, 10, 9}, {255, 4, 3},
                          {0, 1, 0},  {-1, 4, 0}, {3, 0, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(vq::clamp_index(c.byte, c.count), c.index) << c.byte << " of " << c.count;
}

TEST(FreqDigitText, AddsOnlyDigitsInTheirRange) {
    struct Case {
        vq::FreqDigits bytes;
        const char* text;
    };
    // The point follows the third byte. A byte of 10 or more adds no character, so the text gets
    // shorter: 1, 0xFF, 6 gives 16 before the point.
    const Case cases[] = {
        {{1, 3, 6, 0, 2, 5, 0, 0}, "136.02500"},
        {{4, 7, 0, 6, 2, 5, 0, 0}, "470.62500"},
        {{0, 8, 7, 5, 0, 0, 0, 0}, "87.50000"},  // a first digit 0 is left out
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "."},
        {{1, 0xFF, 6, 0, 2, 5, 0, 0}, "16.02500"},  // the next byte is read all the same
        {{10, 3, 6, 0, 2, 5, 10, 0}, "36.0250"},
    };
    for (const Case& c : cases) EXPECT_EQ(vq::freq_digit_text(c.bytes), c.text) << c.text;
}

TEST(FreqNormalForm, TextAndDigitsComeFromTheHalfUpUnitsSnappedTo250Hz) {
    struct Case {
        const char* typed;
        const char* normal;
        const char* digits;
    };
    // Units are 10 Hz, so 250 Hz is 25 units: 136.12345 is 13612345 units, 20 above a multiple of
    // 25, and becomes 13612325. Rounding comes first: 136.000245 is 13600024.5 units, goes up to
    // 13600025 and stays there.
    const Case cases[] = {
        {"145.0125", "145.01250", "01 04 05 00 01 02 05 00"},
        {"136.00625", "136.00625", "01 03 06 00 00 06 02 05"},
        {"136.005", "136.00500", "01 03 06 00 00 05 00 00"},
        {"136.12345", "136.12325", "01 03 06 01 02 03 02 05"},
        {"136.9999", "136.99975", "01 03 06 09 09 09 07 05"},
        {"438.0075", "438.00750", "04 03 08 00 00 07 05 00"},
        {"446.00625", "446.00625", "04 04 06 00 00 06 02 05"},
        {"175", "175.00000", "01 07 05 00 00 00 00 00"},
        {"136.000245", "136.00025", "01 03 06 00 00 00 02 05"},   // half up at 10 Hz
        {"136.0002449", "136.00000", "01 03 06 00 00 00 00 00"},  // below the half
        {"66.0125", "66.01250", "00 06 06 00 01 02 05 00"},       // below 100 MHz: no shift
        {"999.99999", "999.99975", "09 09 09 09 09 09 07 05"},
    };
    for (const Case& c : cases) {
        std::optional<std::int64_t> units = vq::freq_units_half_up(vq::leading_number(c.typed));
        ASSERT_TRUE(units) << c.typed;
        // The text function takes the raw units and snaps them itself; the digits are made from
        // snapped units, so text and bytes describe the same frequency.
        EXPECT_EQ(vq::freq_normal_text(*units), c.normal) << c.typed;
        std::optional<vq::FreqDigits> digits = vq::freq_digits(vq::snap_to_250hz(*units));
        ASSERT_TRUE(digits) << c.typed;
        EXPECT_EQ(hex_row(*digits, 0, 7), c.digits) << c.typed;
    }
}

TEST(FreqNormalForm, FrequenciesFromAThousandMhzHaveNoDigits) {
    // 999.999995 is 99999999.5 units and rounds up to a nine-digit number, which eight digit bytes
    // cannot hold.
    EXPECT_EQ(*vq::freq_units_half_up(vq::leading_number("999.999995")), 100'000'000);
    EXPECT_FALSE(vq::freq_digits(100'000'000));
    EXPECT_FALSE(vq::freq_digits(-1));
    EXPECT_EQ(*vq::freq_units_half_up(vq::leading_number("")), 0);
    EXPECT_EQ(vq::freq_normal_text(0), "0.00000");
}

TEST(FreqNormalForm, ReplacementTextsOfTheLimits) {
    // The low text is the limit plus 0.025 MHz, the high text the limit minus 0.375 MHz: 175 -
    // 0.375 = 174.625.
    EXPECT_EQ(vq::freq_low_default(136), "136.02500");
    EXPECT_EQ(vq::freq_low_default(400), "400.02500");
    EXPECT_EQ(vq::freq_high_default(175), "174.62500");
    EXPECT_EQ(vq::freq_high_default(480), "479.62500");
    EXPECT_EQ(vq::freq_high_default(471), "470.62500");
}

TEST(Offset, ItemTexts) {
    EXPECT_EQ(vq::offset_item_text(0, "MHZ"), "00.000MHZ");
    EXPECT_EQ(vq::offset_item_text(1, "MHZ"), "00.050MHZ");
    // Items are 50 kHz apart: 41 * 50 = 2050 kHz.
    EXPECT_EQ(vq::offset_item_text(41, "MHZ"), "02.050MHZ");
    EXPECT_EQ(vq::offset_item_text(1999, "MHZ"), "99.950MHZ");
    EXPECT_EQ(vq::offset_item_text(12, ""), "00.600");
    EXPECT_EQ(vq::offset_item_text(20, ""), "01.000");
    EXPECT_EQ(vq::offset_item_text(200, ""), "10.000");
}

TEST(Offset, BytesShowTheNearestItemHalvesToEven) {
    struct Case {
        vq::OffsetDigits bytes;
        int index;
    };
    // The six bytes are weighted from 100 MHz down to 1 kHz and the sum is divided by 50 kHz. 125
    // / 50 = 2.5 goes to 2 and 175 / 50 = 3.5 goes to 4. 99999 / 50 rounds to 2000, past the end
    // of the list, and is clamped to 1999.
    const Case cases[] = {
        {{0, 0, 0, 6, 0, 0}, 12},   {{0, 1, 2, 3, 4, 5}, 247},
        {{0, 0, 0, 1, 2, 5}, 2},    {{0, 0, 0, 1, 7, 5}, 4},
        {{0, 0, 0, 0, 2, 5}, 0},    {{0, 0, 0, 0, 7, 5}, 2},
        {{0, 1, 0, 0, 0, 0}, 200},  {{0, 9, 9, 9, 5, 0}, 1999},
        {{0, 9, 9, 9, 9, 9}, 1999}, {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 1999},
        {{0, 0, 0, 12, 0, 0}, 24},  // a byte of 10 or more adds all its digits: 1200 kHz
    };
    for (const Case& c : cases)
        EXPECT_EQ(vq::offset_index(c.bytes, 2000), c.index) << hex_row(c.bytes, 0, 5);
}

TEST(Offset, DigitsOfAnItemText) {
    EXPECT_EQ(hex_row(vq::offset_digits("00.600MHZ"), 0, 5), "00 00 00 06 00 00");
    EXPECT_EQ(hex_row(vq::offset_digits("99.950MHZ"), 0, 5), "00 09 09 09 05 00");
    EXPECT_EQ(hex_row(vq::offset_digits("12.350"), 0, 5), "00 01 02 03 05 00");
    // A character that is missing or no digit counts as 0 in its place.
    EXPECT_EQ(hex_row(vq::offset_digits("1x"), 0, 5), "00 01 00 00 00 00");
    for (int i : {0, 1, 247, 1999})
        EXPECT_EQ(vq::offset_index(vq::offset_digits(vq::offset_item_text(i, "MHZ")), 2000), i);
}

TEST(ToneWord, ShownByKind) {
    struct Case {
        Cell low, high;
        vq::ToneKind kind;
        int option_entry, variant_entry;
        const char* text;
    };
    using K = vq::ToneKind;
    // The word is 256 * high + low. From 256 up it is a CTCSS tone in tenths of a hertz: 0x029E is
    // 670, or 67.0. With high 0, a low byte of 1 to 210 is a DCS code and 211 to 254 match no
    // entry. A 0xFF in either byte means off and wins over the other readings, so 0xFF 0x02 is not
    // 76.7.
    const Case cases[] = {
        {0x00, 0x00, K::Off, 0, 0, ""},         {0xFF, 0xFF, K::Off, 0, 0, ""},
        {0xFF, 0x02, K::Off, 0, 0, ""},         {0x12, 0xFF, K::Off, 0, 0, ""},
        {0xFF, 0x00, K::Off, 0, 0, ""},         {0x01, 0x00, K::Dcs, 2001, 51, ""},
        {0x05, 0x00, K::Dcs, 2005, 55, ""},     {210, 0x00, K::Dcs, 2210, 260, ""},
        {211, 0x00, K::NoEntry, -1, -1, ""},    {254, 0x00, K::NoEntry, -1, -1, ""},
        {0x9E, 0x02, K::Ctcss, -1, -1, "67.0"}, {0x75, 0x03, K::Ctcss, -1, -1, "88.5"},
        {0x58, 0x02, K::Ctcss, -1, -1, "60.0"}, {0x00, 0x01, K::Ctcss, -1, -1, "25.6"},
    };
    for (const Case& c : cases) {
        // Kind and text must not depend on the list layout; only a DCS entry number moves with the
        // base.
        for (auto [base, entry] : {std::pair{kOptionDcsBase, c.option_entry},
                                   std::pair{kVariantDcsBase, c.variant_entry}}) {
            vq::ToneShown shown = vq::tone_shown(c.low, c.high, base);
            EXPECT_EQ(shown.kind, c.kind) << c.low << "/" << c.high;
            EXPECT_EQ(shown.entry, entry) << c.low << "/" << c.high << " base " << base;
            EXPECT_EQ(shown.text, c.text) << c.low << "/" << c.high;
        }
    }
}

TEST(ToneWord, BytesOfAnEntry) {
    struct Case {
        int entry;
        const char* text;
        int base;
        const char* bytes;  // low, high
    };
    // An entry above the base stores its distance from the base as a DCS code, with high byte 0.
    // Otherwise the tone comes from the text in tenths, and a result outside 256 to 65535 is
    // stored as off: 5 would be 50 tenths, whose high byte is 0.
    const Case cases[] = {
        {0, "OFF", kOptionDcsBase, "00 00"},      {1, "60.0", kOptionDcsBase, "58 02"},
        {71, "67.0", kOptionDcsBase, "9E 02"},    {2000, "259.9", kOptionDcsBase, "27 0A"},
        {2001, "D023N", kOptionDcsBase, "01 00"}, {2210, "D754I", kOptionDcsBase, "D2 00"},
        {51, "D023N", kVariantDcsBase, "01 00"},  {1, "67.0", kVariantDcsBase, "9E 02"},
        {-1, "60.0", kVariantDcsBase, "58 02"},    // no item: the list's text
        {-1, "67.05", kVariantDcsBase, "9E 02"},   // 670.5 tenths: half to even
        {-1, "67.15", kVariantDcsBase, "A0 02"},   // 671.5 tenths: half to even
        {-1, "5", kVariantDcsBase, "00 00"},       // would read back as a DCS code
        {-1, "25.6", kVariantDcsBase, "00 01"},    // the lowest CTCSS word
        {-1, "6553.5", kVariantDcsBase, "FF FF"},  // the highest
        {-1, "6553.6", kVariantDcsBase, "00 00"}, {-1, "-67", kVariantDcsBase, "00 00"},
    };
    for (const Case& c : cases) {
        std::array<Cell, 2> bytes =
            vq::tone_word_bytes(c.entry, vq::leading_number(c.text), c.base);
        EXPECT_EQ(hex_row(bytes, 0, 1), c.bytes) << c.entry << " " << c.text;
    }
}

TEST(ToneWord, EveryCtcssTextOfTheOptionListStoresItsTenths) {
    for (int tenths = 600; tenths <= 2599; ++tenths) {
        std::string text = vq::tone_tenths_text(tenths);
        // 600 tenths is entry 1 and 2599 is entry 2000, hence the 599.
        std::array<Cell, 2> bytes =
            vq::tone_word_bytes(tenths - 599, vq::leading_number(text), kOptionDcsBase);
        ASSERT_EQ(256 * bytes[1] + bytes[0], tenths) << text;
        // A low byte 0xFF marks the word off, whatever its high byte (76.7 Hz, 102.3 Hz ...).
        const std::string shown = bytes[0] == 0xFF ? "" : text;
        ASSERT_EQ(vq::tone_shown(bytes[0], bytes[1], kOptionDcsBase).text, shown);
    }
}

TEST(ToneWord, TypedToneTexts) {
    struct Case {
        const char* typed;
        const char* text;
    };
    // A number from 60.0 to 259.9 that falls on a whole tenth is rewritten with one decimal. Other
    // text, such as 67.25 or 259.91, stays as typed.
    const Case cases[] = {
        {"67", "67.0"},   {"067.00", "67.0"}, {" 88.50 ", "88.5"},
        {"60", "60.0"},   {"259.9", "259.9"}, {"259.91", "259.91"},
        {"59.9", "59.9"}, {"D023N", "D023N"}, {"1.2.3", "1.2.3"},
        {".", "."},       {"", ""},           {"67.25", "67.25"},
    };
    for (const Case& c : cases) EXPECT_EQ(vq::typed_tone_text(c.typed), c.text) << c.typed;
}

TEST(MhzBcd, BothWays) {
    EXPECT_EQ(vq::mhz_bcd_value(0x01, 0x36), 136);
    EXPECT_EQ(vq::mhz_bcd_value(0x01, 0x74), 174);
    EXPECT_EQ(vq::mhz_bcd_value(0x00, 0x66), 66);
    // The first byte counts hundreds as a plain number and the second adds its two nibbles: 255 *
    // 100 + 15 * 10 + 15 = 25665.
    EXPECT_EQ(vq::mhz_bcd_value(0xFF, 0xFF), 25665);  // taken as it comes
    EXPECT_EQ(hex_row(vq::mhz_bcd(136), 0, 1), "01 36");
    EXPECT_EQ(hex_row(vq::mhz_bcd(470), 0, 1), "04 70");
    EXPECT_EQ(hex_row(vq::mhz_bcd(99), 0, 1), "00 99");
}

TEST(MhzBcd, RangeTextsCharacterByCharacter) {
    struct Case {
        const char* text;
        const char* bytes;
    };
    // At most three characters count after trimming, and shorter text is aligned to the right, so
    // 99 gives 00 99. A character that is no digit counts as 0: 1a6 becomes 106.
    const Case cases[] = {
        {"136", "01 36"}, {" 174 ", "01 74"}, {"99", "00 99"},  {"5", "00 05"},
        {"", "00 00"},    {"136.5", "01 36"}, {"1a6", "01 06"}, {"1360", "01 36"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hex_row(vq::mhz_text_bcd(c.text), 0, 1), c.bytes) << c.text;
    EXPECT_EQ(vq::mhz_bcd_text(0x01, 0x36), "136");
    EXPECT_EQ(vq::mhz_bcd_text(0x00, 0x99), "099");
    EXPECT_EQ(vq::mhz_bcd_text(0x21, 0x74), "174");  // only the low nibble of the hundreds
    // Each nibble is printed as a decimal number, so 15 takes two characters.
    EXPECT_EQ(vq::mhz_bcd_text(0xFF, 0xFF), "151515");
}

TEST(FreqTextDigits, CharactersOfTheBoxText) {
    struct Case {
        const char* text;
        const char* digits;
    };
    // Three places stand before the point and five after it. The part before the point is aligned
    // to the right, the decimals to the left, and a sixth decimal is dropped.
    const Case cases[] = {
        {"136.02500", "01 03 06 00 02 05 00 00"},  {"136.0250", "01 03 06 00 02 05 00 00"},
        {" 470.6250 ", "04 07 00 06 02 05 00 00"}, {"87.50000", "00 08 07 05 00 00 00 00"},
        {"5.5", "00 00 05 05 00 00 00 00"},        {"", "00 00 00 00 00 00 00 00"},
        {"145", "01 04 05 00 00 00 00 00"},        {"1x6.0y500", "01 00 06 00 00 05 00 00"},
        {"136.025001", "01 03 06 00 02 05 00 00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hex_row(vq::freq_text_digits(c.text), 0, 7), c.digits) << c.text;
}

TEST(CodeDigits, SixCharactersEachADigitOrZero) {
    EXPECT_EQ(hex_row(vq::code_text_digits("418273"), 0, 5), "04 01 08 02 07 03");
    EXPECT_EQ(hex_row(vq::code_text_digits("  123  "), 0, 5), "01 02 03 00 00 00");
    EXPECT_EQ(hex_row(vq::code_text_digits(""), 0, 5), "00 00 00 00 00 00");
    // The accented letter is two bytes in UTF-8 but must use up one position; counted by bytes, a
    // second 0 would push the 5 out.
    EXPECT_EQ(hex_row(vq::code_text_digits("1é2345"), 0, 5), "01 00 02 03 04 05");
    EXPECT_EQ(hex_row(vq::code_text_digits("12345678"), 0, 5), "01 02 03 04 05 06");
    const Cell bytes[6] = {4, 1, 8, 2, 7, 3};
    EXPECT_EQ(vq::code_digits_text(bytes), "418273");
    // Bytes above 9 print in full, so the text can be longer than six characters.
    const Cell wide[6] = {10, 0, 255, 0, 0, 0};
    EXPECT_EQ(vq::code_digits_text(wide), "100255000");
}

TEST(ByteField, NibblesClampAndBitsReadAsOneOrZero) {
    using F = vq::Byte_field;
    EXPECT_EQ(vq::field_index(F::High_nibble, 0x18, 3), 1);
    EXPECT_EQ(vq::field_index(F::Low_nibble, 0x18, 15), 8);
    // The nibble is 15 but the list has 5 items, so the last index is shown.
    EXPECT_EQ(vq::field_index(F::High_nibble, 0xF0, 5), 4);
    EXPECT_EQ(vq::field_index(F::Bit7, 0xC0, 2), 1);
    EXPECT_EQ(vq::field_index(F::Bit6, 0x3F, 2), 0);
    // Storing replaces one field and keeps the other bits, since several fields share a byte.
    EXPECT_EQ(vq::field_store(F::High_nibble, 0x57, 2), 0x27);
    EXPECT_EQ(vq::field_store(F::Low_nibble, 0x57, 2), 0x52);
    EXPECT_EQ(vq::field_store(F::Bit7, 0x40, 0), 0x40);
    EXPECT_EQ(vq::field_store(F::Bit7, 0x40, 1), 0xC0);
    EXPECT_EQ(vq::field_store(F::Bit6, 0xC0, 0), 0x80);
}

TEST(ChannelCount, ValidFromOneTo128ThenRoundedHalfToEven) {
    struct Case {
        const char* text;
        int count;  // 0: invalid
    };
    // The range 1 to 128 is tested before rounding: 128.4 and 0.9 would round to 128 and 1 but are
    // invalid, while 127.5 passes and becomes 128.
    const Case cases[] = {
        {"12.5", 12}, {"13.5", 14},   {"127.5", 128}, {"1.2", 1},        {"1", 1},
        {"128", 128}, {"128.0", 128}, {"0128", 128},  {"64abc", 64},     {"128.4", 0},
        {"0.9", 0},   {"129", 0},     {"", 0},        {"0", 0},          {"-5", 0},
        {"abc", 0},   {"1000", 0},    {"  7", 7},     {"128.000001", 0},
    };
    for (const Case& c : cases) {
        std::optional<Cell> count = vq::channel_count(vq::leading_number(c.text));
        EXPECT_EQ(count.value_or(0), c.count) << '"' << c.text << '"';
    }
}

}  // namespace
