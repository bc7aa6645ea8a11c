/*
 * Pins how the FM preset and band records turn into text and back, with a table of cases for most
 * conversions. A preset is 16 bytes: eight frequency digits, three before the point and five after
 * it, then eight bytes for the name. Decoding goes from bytes to the two texts, storing goes the
 * other way, and the entry cases show how typed text is brought to its final form. The tests share
 * no state, so a case can be added without touching its neighbours.
 */
#include "editors/fm/fm_records.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/shared/hex_rows.h"

namespace {

using fm::Cell;

// Unlisted trailing bytes stay 255, so a case names just the bytes it cares about. A list must
// hold at most 16 bytes, as the loop writes one array slot per entry.
std::array<Cell, 16> record_of(std::vector<int> bytes) {
    std::array<Cell, 16> r;
    r.fill(255);
    for (std::size_t i = 0; i < bytes.size(); ++i) r[i] = static_cast<Cell>(bytes[i]);
    return r;
}

TEST(FmRecords, FrequencyDigitsToText) {
    struct Case {
        std::array<Cell, 8> digits;
        const char* text;
    };
    // The first digit weighs 100 and the last 0.00001. Leading zeros vanish from the text, but one
    // digit stays before the point and five follow it. With 255 in all eight places the sum is
    // 25500 + 2550 + 255 + 28.33305 = 28333.33305, so a check for bytes above 9 belongs to the
    // caller.
    const Case cases[] = {
        {{0, 8, 8, 9, 0, 0, 0, 0}, "88.90000"},
        {{1, 0, 8, 0, 0, 0, 0, 0}, "108.00000"},
        {{0, 8, 8, 1, 2, 3, 4, 5}, "88.12345"},
        {{1, 0, 0, 0, 0, 0, 0, 0}, "100.00000"},
        {{0, 8, 8, 0, 0, 0, 0, 0}, "88.00000"},
        {{0, 0, 5, 0, 0, 0, 0, 0}, "5.00000"},
        {{9, 9, 9, 9, 9, 9, 9, 9}, "999.99999"},
        {{0, 0, 0, 0, 0, 0, 0, 1}, "0.00001"},
        {{255, 255, 255, 255, 255, 255, 255, 255}, "28333.33305"},  // digits at face value
    };
    for (const Case& c : cases) EXPECT_EQ(fm::Cov_Freq(c.digits), c.text) << c.text;
}

TEST(FmRecords, RecordTexts) {
    struct Case {
        std::vector<int> bytes;
        const char* frequency;
        const char* name;
    };
    // The name depends on the frequency: if the digits are all zero, or one of them is above 9,
    // both texts come back empty. In the last row 1 0 0 7 gives 100.70000, and of the eight name
    // bytes just D, N, Z and S remain.
    const Case cases[] = {
        {{0, 8, 8, 9, 0, 0, 0, 0, 255, 'W', 'K', 'N', 'E', 'W'}, "88.90000", "WKNEW"},
        {{0, 8, 7, 5, 0, 0, 0, 0}, "87.50000", ""},
        {{0, 0, 0, 0, 0, 0, 0, 0, 'A', 'B', 'C'}, "", ""},  // no frequency: no name either
        {{}, "", ""},                                       // erased: every byte 0xFF
        {{0, 9, 0, 10, 0, 0, 0, 0, 'X'}, "", ""},           // a byte that is no digit
        // Blanks, control codes, DEL and 0xFF drop out of the name.
        {{1, 0, 0, 7, 0, 0, 0, 0, ' ', 'D', 9, 'N', 127, 'Z', 'S', 200}, "100.70000", "DNZS"},
    };
    for (const Case& c : cases) {
        fm::PresetTexts t = fm::preset_texts(record_of(c.bytes));
        EXPECT_EQ(t.frequency, c.frequency) << c.frequency << c.name;
        EXPECT_EQ(t.name, c.name) << c.frequency << c.name;
    }
}

TEST(FmRecords, RecordNumbersFromReplyAddresses) {
    struct Case {
        Cell hi, lo;
        int number;
    };
    // The address is hi * 256 + lo, records are 16 bytes apart, and 0x3000 is number 1. So 0x3F80
    // gives 0xF80 / 16 + 1 = 249, and 0x2FC0 gives -64 / 16 + 1 = -3. The result is not clamped:
    // an address below the presets shows as a number below 1.
    const Case cases[] = {{0x30, 0x00, 1},   {0x30, 0x40, 5},  {0x30, 0x80, 9},  {0x30, 0xC0, 13},
                          {0x3F, 0x80, 249}, {0x31, 0x00, 17}, {0x2F, 0xC0, -3}, {0x30, 0x10, 2}};
    for (const Case& c : cases) EXPECT_EQ(fm::record_number(c.hi, c.lo), c.number) << c.number;
}

TEST(FmRecords, BandEdgesFromDigits) {
    // The digits weigh 100, 10 and 1. One byte above 9 voids the whole edge, so 1 10 0 gives no
    // value instead of 200.
    EXPECT_EQ(fm::edge_value(std::array<Cell, 3>{1, 3, 6}), 136);
    EXPECT_EQ(fm::edge_value(std::array<Cell, 3>{0, 8, 8}), 88);
    EXPECT_EQ(fm::edge_value(std::array<Cell, 3>{255, 255, 255}), std::nullopt);
    EXPECT_EQ(fm::edge_value(std::array<Cell, 3>{1, 10, 0}), std::nullopt);
}

TEST(FmRecords, PresetStore) {
    struct Case {
        const char* frequency;
        const char* name;
        const char* bytes;
    };
    // The name is trimmed, non-ASCII characters are dropped, and the rest is placed near the
    // middle of bytes 8 to 15 with 0xFF around it: one or two letters start at byte 11, three or
    // four at byte 10, five at byte 9, six at byte 8. An inner blank is kept as 0x20. Without a
    // frequency the name is dropped and the digits are zeros, not 0xFF. Decimals past the fifth
    // are cut.
    const Case cases[] = {
        {"88.90000", "WKNEW", "00 08 08 09 00 00 00 00 FF 57 4B 4E 45 57 FF FF"},
        {"100.70000", "DNZS3", "01 00 00 07 00 00 00 00 FF 44 4E 5A 53 33 FF FF"},
        {"99.60000", "", "00 09 09 06 00 00 00 00 FF FF FF FF FF FF FF FF"},
        {"98.30000", "FJQX", "00 09 08 03 00 00 00 00 FF FF 46 4A 51 58 FF FF"},
        {"88.00000", "A", "00 08 08 00 00 00 00 00 FF FF FF 41 FF FF FF FF"},
        {"88.00000", "AB", "00 08 08 00 00 00 00 00 FF FF FF 41 42 FF FF FF"},
        {"88.00000", "ABC", "00 08 08 00 00 00 00 00 FF FF 41 42 43 FF FF FF"},
        {"88.00000", "CCTV15", "00 08 08 00 00 00 00 00 43 43 54 56 31 35 FF FF"},
        {"88.00000", "A B", "00 08 08 00 00 00 00 00 FF FF 41 20 42 FF FF FF"},
        {"88.00000", "中A国", "00 08 08 00 00 00 00 00 FF FF FF 41 FF FF FF FF"},
        {"108.00000", "  WK  ", "01 00 08 00 00 00 00 00 FF FF FF 57 4B FF FF FF"},
        {"", "WKNEW", "00 00 00 00 00 00 00 00 FF FF FF FF FF FF FF FF"},
        {"   ", "", "00 00 00 00 00 00 00 00 FF FF FF FF FF FF FF FF"},
        {"5.00000", "", "00 00 05 00 00 00 00 00 FF FF FF FF FF FF FF FF"},
        {"88.123456", "", "00 08 08 01 02 03 04 05 FF FF FF FF FF FF FF FF"},
    };
    for (const Case& c : cases) {
        // Starts from zeros, so the 0xFF bytes expected around a name have to come from
        // store_preset itself.
        std::array<Cell, 16> r{};
        fm::store_preset(r, c.frequency, c.name);
        EXPECT_EQ(hex_row(r), c.bytes) << c.frequency << " " << c.name;
    }
}

TEST(FmRecords, BandStoreEncodesEachEdgeOnItsOwn) {
    struct Case {
        std::array<std::string, 4> boxes;
        const char* bytes;
    };
    // Halves round to the even neighbour: 150.5 stores 1 5 0 and 151.5 stores 1 5 2.
    const Case cases[] = {
        {{"136.00000", "174.00000", "400.00000", "480.00000"},
         "01 03 06 01 07 04 04 00 00 04 08 00"},
        {{"88", "108", "150.5", "151.5"}, "00 08 08 01 00 08 01 05 00 01 05 02"},
        // Blank boxes and edges outside 0..999 store three 0 digits each, and shift nothing.
        {{"", "-1.00000", "1000", "479.00000"}, "00 00 00 00 00 00 00 00 00 04 07 09"},
        {{"5", "  ", "999.4", "0"}, "00 00 05 00 00 00 09 09 09 00 00 00"},
    };
    for (const Case& c : cases) {
        std::array<Cell, 12> r{};
        fm::store_band(r, c.boxes);
        EXPECT_EQ(hex_row(r, 0, 11), c.bytes) << c.bytes;
    }
}

TEST(FmRecords, BandBoxEdges) {
    // The range is tested after rounding, so 999.4 becomes 999 and passes. Zero is a real edge,
    // distinct from a blank box, though store_band writes 0 0 0 for both.
    EXPECT_EQ(fm::box_edge("136.00000"), 136);
    EXPECT_EQ(fm::box_edge("0"), 0);
    EXPECT_EQ(fm::box_edge("999.4"), 999);
    EXPECT_EQ(fm::box_edge("999.5"), std::nullopt);  // rounds to 1000
    EXPECT_EQ(fm::box_edge("-1.00000"), std::nullopt);
    EXPECT_EQ(fm::box_edge(""), std::nullopt);
    EXPECT_EQ(fm::box_edge("   "), std::nullopt);
}

TEST(FmRecords, FrequencyEntry) {
    using fm::FreqOutcome;
    struct Case {
        const char* typed;
        FreqOutcome outcome;
        const char* text;
    };
    // The range runs from 87.5 to 108 with both ends included. Text that is no number counts as
    // out of range and is replaced by 87.50000, whereas blank text has an outcome of its own and
    // stays empty. Surplus decimals are cut, not rounded: 100.1234567 gives 100.12345.
    const Case cases[] = {
        {"100", FreqOutcome::kAccepted, "100.00000"},
        {"88", FreqOutcome::kAccepted, "88.00000"},
        {"88.5", FreqOutcome::kAccepted, "88.50000"},
        {"108", FreqOutcome::kAccepted, "108.00000"},
        {"87.5", FreqOutcome::kAccepted, "87.50000"},
        {"88.9", FreqOutcome::kAccepted, "88.90000"},
        {"105.9", FreqOutcome::kAccepted, "105.90000"},
        {"100.1234567", FreqOutcome::kAccepted, "100.12345"},
        {"88.12345", FreqOutcome::kAccepted, "88.12345"},
        {"88.", FreqOutcome::kAccepted, "88.00000"},
        {" 88.5", FreqOutcome::kAccepted, "88.50000"},
        {"+90", FreqOutcome::kAccepted, "90.00000"},
        {"1e2", FreqOutcome::kAccepted, "100.00000"},
        {"87.4", FreqOutcome::kOutOfRange, "87.50000"},
        {"108.1", FreqOutcome::kOutOfRange, "87.50000"},
        {"108.00001", FreqOutcome::kOutOfRange, "87.50000"},
        {"abc", FreqOutcome::kOutOfRange, "87.50000"},
        {"-90", FreqOutcome::kOutOfRange, "87.50000"},
        {"", FreqOutcome::kCleared, ""},
        {"   ", FreqOutcome::kCleared, ""},
    };
    for (const Case& c : cases) {
        fm::FreqEntry e = fm::frequency_entry(c.typed);
        EXPECT_EQ(e.outcome, c.outcome) << c.typed;
        EXPECT_EQ(e.text, c.text) << c.typed;
    }
}

TEST(FmRecords, NameEntry) {
    struct Case {
        const char* typed;
        bool has_frequency;
        bool too_long;
        const char* text;
    };
    // The limit of six counts typed characters, not bytes: four Chinese characters pass, though
    // none of them is kept. The ASCII rest is cut to six, trimmed and put in upper case, so "ab
    // cde" becomes "ab    " and then AB. The flag is set even when a missing frequency empties the
    // name.
    const Case cases[] = {
        {"cctv15", true, false, "CCTV15"}, {"station", true, true, "STATIO"},
        {"WKNEW", false, false, ""},       {"stations", false, true, ""},
        {"  wk  ", true, false, "WK"},     {"a b", true, false, "A B"},
        {"中国之声", true, false, ""},     {"中国之声电台a", true, true, "A"},
        {"ab    cde", true, true, "AB"},
    };
    for (const Case& c : cases) {
        fm::NameEntry e = fm::name_entry(c.typed, c.has_frequency);
        EXPECT_EQ(e.too_long, c.too_long) << c.typed;
        EXPECT_EQ(e.text, c.text) << c.typed;
    }
}

}  // namespace
