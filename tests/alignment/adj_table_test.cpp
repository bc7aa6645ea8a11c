/*
 * Checks the rules of the alignment table on plain tables, with no window, radio or clock. The
 * first tests follow the lines between received blocks, radio addresses and the range a write
 * accepts. The next ones hold the field map to its bits: fields may not overlap, and storing
 * through a list may change nothing but the cells of its field. The rest cover the texts, number
 * boxes, band edges and frequency points that are derived from the cells. Most tests run a list of
 * cases, each with a fresh table or plain arguments, so a new case can be added without regard to
 * order.
 */
#include "editors/alignment/adj_table.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/shared/hex_rows.h"

namespace {

using adj::Adj_table;
using adj::Encoding;
using adj::Field;

TEST(AlignmentLines, ReadFillsLinesZeroToNineteenAndRemapsFourteenAndFifteen) {
    vq::Table<200, 70> rx{};
    // Block b (rx row 2 + b), data byte i: 0x10 x line + column, so each line reads 0xL0..0xLF;
    // the bytes from 0x1FE0 (block 3, bytes 32..63) carry a marker.
    for (int b = 0; b < 5; ++b)
        for (int i = 0; i < 64; ++i)
            rx[2 + b][5 + i] =
                (b == 3 && i >= 32) ? 0xEE : ((4 * b + i / 16) << 4 | (i % 16)) & 0xFF;
    rx[2][0] = 0x77;  // header positions are not data
    Adj_table t{};
    // The table is wider than the 16 bytes of a line. The 99 in column 16 shows whether unpacking
    // runs past column 15.
    for (auto& line : t) line[16] = 99;
    adj::Unpack_adj_read(rx, t);

    for (int line = 0; line < 20; ++line) {
        const int from = line == 14 ? 18 : line == 15 ? 17 : line;
        for (int c = 0; c < 16; ++c) {
            ASSERT_EQ(t[line][c], ((from << 4) | c) & 0xFF) << line << "," << c;
            ASSERT_NE(t[line][c], 0xEE);
        }
        EXPECT_EQ(t[line][16], 99);
    }
    EXPECT_EQ(t[20][0], 0);
}

TEST(AlignmentLines, EachLineStandsForOneRadioRow) {
    for (int line = 0; line < 14; ++line)
        EXPECT_EQ(adj::kLineMap[line].address, 0x1F00 + 16 * line);
    EXPECT_EQ(adj::kLineMap[14].address, 0x1EE0);
    EXPECT_EQ(adj::kLineMap[15].address, 0x1ED0);
    EXPECT_EQ(adj::kLineMap[16].address, 0x1EC0);
    EXPECT_EQ(adj::kLineMap[19].address, 0x1EF0);
}

TEST(AlignmentLines, OnlyByteValuesInTheSetFitTheWire) {
    Adj_table t{};
    EXPECT_TRUE(adj::Set_fits_bytes(t));
    t[16][0] = -1;  // lines 16..19 are never sent
    EXPECT_TRUE(adj::Set_fits_bytes(t));
    t[15][15] = 256;
    EXPECT_FALSE(adj::Set_fits_bytes(t));
    // Back to the highest valid value, so that the next refusal comes from the -5 alone.
    t[15][15] = 255;
    t[3][7] = -5;
    EXPECT_FALSE(adj::Set_fits_bytes(t));
}

// The bits of the table a field's element covers, keyed by flat index.
std::map<int, int> bits_of(const Field& f, int i) {
    std::map<int, int> bits;
    auto add = [&](int offset, int mask) { bits[adj::Flat_index(f, i, offset)] |= mask; };
    // A field claims each byte it reaches, not just its first. A bandwidth, for example, takes a
    // whole byte and bit 7 of the next one; a new encoding wider than one byte needs its own case
    // here, or an overlap in its further bytes would go unnoticed.
    switch (f.encoding) {
        case Encoding::Bits:
        case Encoding::Switch:
            add(0, f.mask);
            break;
        case Encoding::Bandwidth:
            add(0, 0xFF);
            add(1, 0x80);
            break;
        case Encoding::Mhz_bcd:
            add(0, 0xFF);
            add(1, 0xFF);
            break;
        case Encoding::Chars:
        case Encoding::Codes:
            for (int k = 0; k < 7; ++k) add(k, 0xFF);
            break;
        case Encoding::Version:
            for (int k = 0; k < 6; ++k) add(k, 0xFF);
            break;
        default:
            add(0, 0xFF);
    }
    return bits;
}

TEST(AlignmentFieldMap, FieldsLieInTheirLinesAndNeverShareABit) {
    // Collects the bits claimed so far and the last field to claim each byte; the name serves the
    // failure message only. Two fields may share a byte as long as their masks do not meet, as the
    // coarse and the fine volume do.
    std::map<int, int> owner_bits;
    std::map<int, std::string> owner;
    for (const Field* f : adj::kFieldMap) {
        if (f == &adj::kCrystalCheck) continue;  // the hidden check box shows the crystal byte
        for (int i = 0; i < f->elements; ++i) {
            for (const auto& [flat, mask] : bits_of(*f, i)) {
                ASSERT_LT(flat, 20 * 16) << f->control;
                EXPECT_EQ(owner_bits[flat] & mask, 0)
                    << f->control << "(" << i << ") and " << owner[flat] << " share line "
                    << flat / 16 << " byte " << flat % 16;
                owner_bits[flat] |= mask;
                owner[flat] = f->control;
            }
        }
    }
    // This equality justifies leaving the check box out above: it lies on the same byte as the
    // crystal list and would count as an overlap.
    EXPECT_EQ(adj::Flat_index(adj::kCrystalCheck, 0), adj::Flat_index(adj::kCrystal, 0));
    // What stays unchanged: byte 15 of the power lines, bits 2 and 6 of the filter bytes,
    // line 14 bytes 14..15, the rest of line 19 but for the version.
    EXPECT_EQ(owner_bits.count(0 * 16 + 15), 0u);
    // 0xFF without 0x44 is 0xBB: the filter, emphasis and bandwidth fields together own these six
    // bits and leave the other two alone.
    EXPECT_EQ(owner_bits[10 * 16 + 15], 0xFF & ~0x44);
    EXPECT_EQ(owner_bits[11 * 16 + 15], 0xFF & ~0x44);
    EXPECT_EQ(owner_bits.count(14 * 16 + 14), 0u);
    EXPECT_EQ(owner_bits.count(19 * 16 + 6), 0u);
    EXPECT_EQ(owner_bits[19 * 16 + 12], 0xFF);
    // The register list runs from line 4 byte 0 to line 9 byte 9.
    EXPECT_EQ(adj::Flat_index(adj::kRegisterList, 89), 9 * 16 + 9);
}

// One list box case: the cells set beforehand, the entry the list should show for them, the entry
// then chosen and the cells that should differ afterwards.
struct ListCase {
    const Field* field;
    int element;
    std::vector<std::pair<std::pair<int, int>, vq::Cell>> before;  // (line, byte) := value
    // Empty when the stored value matches no entry of the list.
    std::optional<int> shown;
    int choose;                                                   // -1: no store
    std::vector<std::pair<std::pair<int, int>, vq::Cell>> after;  // cells then
};

TEST(AlignmentFieldMap, ListsShowTheirFieldAndStoreOnlyItsBits) {
    // In the detect bandwidth the entry is twice byte 14 plus bit 7 of byte 15: 2 with the bit set
    // shows 5, and choosing 6 stores 3 with the bit clear, so 0xC4 becomes 0x44. A byte 14 of 4
    // would be entry 8, which the list lacks, so nothing is shown. A volume cell holding 0x19F is
    // stored back as a byte, 0x95, after fine entry 5 is chosen.
    const std::vector<ListCase> cases = {
        // a filter pair of 01 shows ON and is stored as 11
        {&adj::kHighPass, 0, {{{10, 15}, 0x01}}, 1, 1, {{{10, 15}, 0x03}}},
        {&adj::kHighPass, 1, {{{11, 15}, 0x47}}, 1, 0, {{{11, 15}, 0x44}}},
        {&adj::kLowPass, 1, {{{11, 15}, 0x8C}}, 0, 1, {{{11, 15}, 0xBC}}},
        {&adj::kEmphasis, 0, {{{10, 15}, 0xFF}}, 1, 0, {{{10, 15}, 0xF7}}},
        {&adj::kEmphasis, 1, {{{11, 15}, 0x00}}, 0, 1, {{{11, 15}, 0x08}}},
        // detect bandwidth 5 = byte 14 of 2 and bit 7; 6 stores 3 and clears bit 7 only
        {&adj::kDetectBandwidth,
         1,
         {{{11, 14}, 2}, {{11, 15}, 0xC4}},
         5,
         6,
         {{{11, 14}, 3}, {{11, 15}, 0x44}}},
        {&adj::kDetectBandwidth,
         0,
         {{{10, 14}, 4}},
         std::nullopt,
         7,
         {{{10, 14}, 3}, {{10, 15}, 0x80}}},
        // the coarse volume keeps the fine one and the other way round
        {&adj::kVolumeCoarse, 0, {{{10, 13}, 0x9F}}, 9, 9, {{{10, 13}, 0x9F}}},
        {&adj::kVolumeCoarse, 0, {{{10, 13}, 0x9F}}, 9, 3, {{{10, 13}, 0x3F}}},
        {&adj::kVolumeFine, 1, {{{11, 13}, 0x19F}}, 15, 5, {{{11, 13}, 0x95}}},
        {&adj::kDevVoice, 1, {{{11, 10}, 127}}, 127, 60, {{{11, 10}, 60}}},
        {&adj::kDevVoice, 0, {{{10, 10}, 128}}, std::nullopt, -1, {{{10, 10}, 128}}},
        {&adj::kDevCtcss, 0, {{{10, 11}, -1}}, std::nullopt, 22, {{{10, 11}, 22}}},
        {&adj::kDevDcs, 1, {{{11, 12}, 63}}, 63, 13, {{{11, 12}, 13}}},
        {&adj::kLevelVhf, 9, {{{12, 9}, 7}}, 7, 2, {{{12, 9}, 2}}},
        {&adj::kLevelUhf, 3, {{{13, 3}, 8}}, std::nullopt, 7, {{{13, 3}, 7}}},
        {&adj::kBattery, 2, {{{9, 12}, 16}}, 16, 31, {{{9, 12}, 31}}},
        // the crystal rewrites the register list at fixed offsets
        {&adj::kCrystal,
         0,
         {{{9, 15}, 0}, {{4, 9}, 0}, {{5, 13}, 0}, {{5, 14}, 0}},
         0,
         1,
         {{{9, 15}, 1}, {{4, 9}, 0xD1}, {{5, 13}, 0x2B}, {{5, 14}, 0xEC}}},
        {&adj::kCrystal,
         0,
         {{{9, 15}, 2}, {{4, 9}, 0xD1}},
         std::nullopt,
         0,
         {{{9, 15}, 0}, {{4, 9}, 0xD0}, {{5, 13}, 0x2B}, {{5, 14}, 0xEC}}},
        {&adj::kCrystalCheck, 0, {{{9, 15}, 0}}, std::nullopt, 2, {{{9, 15}, 1}}},
    };
    for (const ListCase& c : cases) {
        Adj_table t{};
        for (const auto& [at, v] : c.before) t[at.first][at.second] = v;
        const Adj_table untouched_check = t;
        // A field without list entries, such as a check box, has no list value to compare; only
        // its store is tested.
        if (c.field->items > 0) {
            EXPECT_EQ(adj::List_value(t, *c.field, c.element), c.shown)
                << c.field->control << "(" << c.element << ")";
        }
        adj::Store_list(t, *c.field, c.element, c.choose);
        Adj_table want = untouched_check;
        for (const auto& [at, v] : c.after) want[at.first][at.second] = v;
        for (int line = 0; line < 20; ++line)
            EXPECT_EQ(hex_row(t[line]), hex_row(want[line]))
                << c.field->control << "(" << c.element << ") line " << line;
    }
}

// The text is the low nibble of the first byte and then both nibbles of the second, each written
// as a decimal number. A nibble above 9 therefore takes two digits: 0x01 and 0xFF give 1, 15 and
// 15.
TEST(AlignmentTexts, BandEdgesShowTheirNibbles) {
    EXPECT_EQ(adj::Band_edge_text(0x01, 0x36), "136");
    EXPECT_EQ(adj::Band_edge_text(0x14, 0x36), "436");  // only the low nibble of the first
    EXPECT_EQ(adj::Band_edge_text(0x04, 0x00), "400");
    EXPECT_EQ(adj::Band_edge_text(0x01, 0xFF), "11515");
    // A cell outside 0..255 (from a file) shows its low byte.
    EXPECT_EQ(adj::Band_edge_text(0x01, 0x136), "136");
    // The low byte of -0xFF is 0x01 and that of -1 is 0xFF, so this pair reads like the one two
    // checks above.
    EXPECT_EQ(adj::Band_edge_text(-0xFF, -1), "11515");
}

TEST(AlignmentTexts, CharacterTextsDropInnerBlanksAndUnknownCodes) {
    Adj_table t{};
    // Code 11 is what the store writes for a character it does not support, so it has no character
    // to show. Of the blanks only one at the end survives in both texts.
    const std::vector<vq::Cell> a{32, 65, 66, 32, 67, 68, 32}, b{32, 65, 66, 11, 67, 32, 32},
        code{'F', '1', '6', '0', '0', '0', '1'};
    for (int j = 0; j < 7; ++j) {
        t[14][j] = a[j];
        t[14][7 + j] = b[j];
        t[15][7 + j] = code[j];
    }
    EXPECT_EQ(adj::Char_text(t, 14, 0, 7), "ABCD ");
    EXPECT_EQ(adj::Char_text(t, 14, 7, 7), "ABC ");
    EXPECT_EQ(adj::Code_text(t, 15, 7, 7), "F160001");
    // The same cell read as a plain code is neither dropped nor replaced: 0xE9 comes out as the
    // character with that code.
    t[15][13] = 0xE9;  // plain codes show every byte value
    EXPECT_EQ(adj::Code_text(t, 15, 7, 7), "F16000\u00E9");
    t[19][7] = 'V';
    t[19][8] = 'Q' + 256;  // a byte value: the low 8 bits
    EXPECT_EQ(adj::Char_text(t, 19, 7, 2), "VQ");
}

// Outer blanks are trimmed, letters become capitals, and the text is cut to seven characters. The
// blanks before it are half of the free places, rounded down: "AB" leaves five, so two go before
// it and three after it. An inner blank or an unsupported character is stored as 0x0B and keeps
// its place, so "A B" still counts as three characters.
TEST(AlignmentTexts, SevenCharacterFieldsAreCentredInBlanks) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"AB", "20 20 41 42 20 20 20"},       {"A B", "20 20 41 0B 42 20 20"},
        {"", "20 20 20 20 20 20 20"},         {"X", "20 20 20 58 20 20 20"},
        {"  ab  ", "20 20 41 42 20 20 20"},   {"ABCDEF", "41 42 43 44 45 46 20"},
        {"ABCDEFGH", "41 42 43 44 45 46 47"}, {"\u4E2D", "20 20 20 0B 20 20 20"},
        {"+-?", "20 20 2B 2D 0B 20 20"},
    };
    for (const auto& [text, bytes] : cases) {
        Adj_table t{};
        // Marks the byte just before the field; the byte just after it, 14, is left at 0. Both
        // have to survive the store.
        t[15][6] = 0x55;  // the first field does not reach the second
        adj::Store_chars(t, 15, 7, text);
        EXPECT_EQ(hex_row(t[15], 7, 13), bytes) << text;
        EXPECT_EQ(t[15][6], 0x55);
        EXPECT_EQ(t[15][14], 0);
    }
}

// The whole text must be a number from 0 to 255. Blanks around it are ignored, a blank inside it
// is refused, and an empty box counts as 0. The fourteen nines must be refused as well, not
// overflow into some valid value.
TEST(AlignmentNumbers, ValueBoxesTakeDigitsUpTo255) {
    const std::vector<std::pair<std::string, std::optional<int>>> cases = {
        {"255", 255},
        {"256", std::nullopt},
        {"12a", std::nullopt},
        {"", 0},
        {"007", 7},
        {" 12 ", 12},
        {"-1", std::nullopt},
        {"1 2", std::nullopt},
        {"99999999999999", std::nullopt},
    };
    for (const auto& [text, want] : cases) EXPECT_EQ(adj::Value_box_number(text), want) << text;
}

// Unlike a value box this never refuses a text. Blanks are skipped even between digits, reading
// stops at the first other character, and a text without leading digits gives 0.
TEST(AlignmentNumbers, BandEdgeBoxesReadTheirLeadingDigits) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"1745", 1745}, {"0174", 174}, {"174x", 174}, {"1 36", 136},
        {" 136", 136},  {"abc", 0},    {"", 0},       {"4x00", 4},
    };
    for (const auto& [text, want] : cases) EXPECT_EQ(adj::Band_number(text), want) << text;
}

// Which checks apply depends on the box that was edited: an upper edge is held against the maximum
// and the lower edge, a lower edge against the minimum and the upper edge. Equal edges pass.
TEST(AlignmentNumbers, BandEdgeChecks) {
    using adj::Band_check;
    struct Case {
        bool upper_box;
        int lower, upper;
        Band_check want;
    };
    const std::vector<Case> cases = {
        {true, 136, 174, Band_check::Pass},
        {true, 136, 175, Band_check::Upper_above_max},
        {true, 150, 140, Band_check::Lower_above_upper},
        {true, 150, 150, Band_check::Pass},
        {true, 100, 120, Band_check::Pass},  // a lower edge is never compared with the minimum
        {false, 136, 174, Band_check::Pass},
        {false, 135, 174, Band_check::Lower_below_min},
        {false, 150, 140, Band_check::Upper_below_lower},
        {false, 180, 190, Band_check::Pass},  // an upper edge is never compared with the maximum
    };
    for (const Case& c : cases) {
        // The limit passed is the one that belongs to the edited box, 174 as maximum or 136 as
        // minimum.
        const Band_check got = c.upper_box ? adj::Check_upper_edge(c.lower, c.upper, 174)
                                           : adj::Check_lower_edge(c.lower, c.upper, 136);
        EXPECT_EQ(got, c.want) << c.upper_box << " " << c.lower << " " << c.upper;
    }
}

TEST(AlignmentNumbers, BandEdgesAreStoredAsHundredsAndPackedDigits) {
    Adj_table t{};
    t[12][10] = 1;
    t[12][15] = 0x77;
    adj::Store_band_edges(t, 0, 140, 170);
    adj::Store_band_edges(t, 1, adj::Band_number("0400"), 479);
    EXPECT_EQ(hex_row(t[12], 10, 15), "01 01 40 01 70 77");
    EXPECT_EQ(hex_row(t[13], 11, 14), "04 00 04 79");
}

TEST(AlignmentFrequencyPoints, StepAndTopPoint) {
    // Both ends count, but the upper one is reached only if the step falls on it.
    auto range = [](int from, int to, int step) {
        std::vector<int> v;
        for (int n = from; n <= to; n += step) v.push_back(n);
        return v;
    };
    struct Case {
        int min, max;
        std::vector<int> mhz;
        bool top;
    };
    // From 136 in steps of 3 the last point below the edge is 172, since 175 would pass it; the
    // edge 174 is then added as a point of its own. From 400 in steps of 6 the same happens at 478
    // and 479.
    std::vector<int> vhf = range(136, 172, 3);
    vhf.push_back(174);
    std::vector<int> uhf = range(400, 478, 6);
    uhf.push_back(479);
    const std::vector<Case> cases = {
        {136, 174, vhf, true},
        {400, 479, uhf, true},
        {100, 100, {100}, true},
        {100, 101, {100, 101}, true},
        {100, 115, range(100, 114, 1), false},  // 15 points before the top edge
        {110, 100, {100}, true},                // inverted: the top edge alone
    };
    for (const Case& c : cases) {
        const adj::Freq_points p = adj::Frequency_points(c.min, c.max);
        EXPECT_EQ(p.mhz, c.mhz) << c.min << ".." << c.max;
        // The flag tells whether the upper edge is among the points. With 100..115 the points
        // 100..114 are already fifteen, as many as the longest list here, and the edge is left
        // out.
        EXPECT_EQ(p.top, c.top) << c.min << ".." << c.max;
    }
    EXPECT_EQ(vhf.size(), 14u);
    EXPECT_EQ(uhf.size(), 15u);
}

}  // namespace
