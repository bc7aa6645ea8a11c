/*
 * Builds the five-tone lookup tables in RadioData and answers small queries on names and received
 * data. Tone5_table_init expands one constant table of tones into texts, whole hertz and clock
 * dividers, and has to run before anything reads those tables. The name lookups check their index
 * and give an empty text outside the range, while Get_page regroups received rows into one page
 * buffer and moves the caller's row counter.
 */
#include "shared/five_tone.h"

#include <array>

#include "shared/numbers.h"

namespace vq {

namespace {

// The position is the standard's number and must match the row order of kToneTenths, since both
// are indexed by the same value.
constexpr std::array<const char*, kTone5Standards> kStandardNames = {
    "CCIR1",  "CCIR2", "PCCIR", "ZVEI1", "ZVEI2", "ZVEI3", "PZVEI", "DZVEI",
    "PDZVEI", "EEA",   "EIA",   "EURO",  "CCITT", "NATEL", "MODAT"};

using ToneRow = std::array<int, kTone5Digits>;

// Tone of each digit 0..F per standard, in tenths of a hertz (0: the digit has no tone).
constexpr std::array<ToneRow, kTone5Standards> kToneTenths = {{
    // CCIR1
    {19810, 11240, 11970, 12750, 13580, 14460, 15400, 16400, 17470, 18600, 24000, 9300, 22470, 9910,
     21100, 10550},
    // CCIR2
    {19810, 11240, 11970, 12750, 13580, 14460, 15400, 16400, 17470, 18600, 24000, 9300, 22470, 9910,
     21100, 10550},
    // PCCIR
    {19810, 11240, 11970, 12750, 13580, 14460, 15400, 16400, 17470, 18600, 10500, 9300, 24000, 9910,
     21100, 0},
    // ZVEI1
    {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 22000, 28000, 8100, 9700, 8850,
     26000, 6800},
    // ZVEI2
    {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 22000, 8850, 8100, 7400, 6800,
     9700, 26000},
    // ZVEI3
    {22000, 9700, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 8850, 0, 0, 0, 24000, 0},
    // PZVEI
    {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 22000, 9700, 8100, 28000, 8850,
     26000, 6800},
    // DZVEI
    {22000, 9700, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 8250, 7400, 26000, 8850,
     24000, 6800},
    // PDZVEI
    {22000, 9700, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 8250, 8860, 26000, 8560,
     24000, 0},
    // EEA
    {19810, 11240, 11970, 12750, 13580, 14460, 15400, 16400, 17470, 18600, 10550, 9300, 24000, 9910,
     21100, 22470},
    // EIA
    {6000, 7410, 8820, 10230, 11640, 13050, 14460, 15870, 17280, 18690, 21510, 24330, 20100, 22920,
     4590, 10910},
    // EURO
    {9798, 9031, 8325, 7674, 7074, 6520, 6010, 5540, 5107, 4708, 0, 0, 0, 0, 10629, 0},
    // CCITT
    {4000, 6970, 7700, 8520, 9410, 12090, 13350, 14770, 16330, 18000, 19000, 20000, 21000, 22000,
     23000, 0},
    // NATEL
    {16330, 6310, 6970, 7700, 8520, 9410, 10400, 12090, 13360, 14770, 19950, 5710, 22050, 24370,
     18050, 26940},
    // MODAT
    {6575, 7875, 9375, 10875, 12375, 13875, 15375, 16875, 18375, 19875, 0, 0, 0, 0, 4875, 0},
}};

// Clock and tones are both in tenths of a hertz, so their quotient is the plain frequency ratio
// and integer arithmetic is enough.
constexpr int kClockTenthsHz = 23'040'000;  // the 2.304 MHz tone clock in tenths of a hertz
constexpr std::size_t kTextWidth = 11;

// Three blanks, the tone in hertz with one decimal, blanks up to 11 characters.
std::string tone_text(int tenths) {
    // 19810 gives "   1981.0" and two blanks of padding; a digit without a tone gives "0.0" in the
    // same layout.
    std::string text = "   " + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
    if (text.size() < kTextWidth) text.resize(kTextWidth, ' ');
    return text;
}

// ceil(clock / f) - 1: one below the exact quotient when it is whole.
int tone_divider(int tenths) {
    // Zero marks a digit without a tone and must be caught before the division.
    if (tenths == 0) return 0;
    // Adding tenths - 1 makes the integer division round up. For 24000 the quotient is exactly 960
    // and the result 959; for 19810 it is about 1163.05 and the result 1163.
    return (kClockTenthsHz + tenths - 1) / tenths - 1;
}

Cell low_byte(int v) {
    return static_cast<Cell>(v & 0xFF);
}
Cell high_byte(int v) {
    return static_cast<Cell>((v >> 8) & 0xFF);
}

constexpr int kRepliesPerPage = 4;
constexpr int kLinesPerReply = 4;
constexpr int kDataStart = 5;  // data bytes follow the acknowledge and the four header bytes
constexpr int kRxMaxRow = 200;

}  // namespace

void Tone5_table_init(RadioData& d) {
    for (int s = 0; s < kTone5Standards; ++s) {
        for (int digit = 0; digit < kTone5Digits; ++digit) {
            int tenths = kToneTenths[s][digit];
            // The tenth is dropped here but kept in the text and the divider: 9798 is stored as
            // 979 Hz and shown as 979.8.
            int whole = tenths / 10;
            int divider = tone_divider(tenths);
            d.Tone5_freq_text[s][digit] = tone_text(tenths);
            // Each value is split over two bytes: 1981 is 0x07BD, so the low byte is 0xBD and the
            // high byte 0x07.
            d.Tone5_freq_lo[s][digit] = low_byte(whole);
            d.Tone5_freq_hi[s][digit] = high_byte(whole);
            d.Tone5_div_lo[s][digit] = low_byte(divider);
            d.Tone5_div_hi[s][digit] = high_byte(divider);
        }
    }
}

Byte Std_index(std::string& name) {
    // The caller's string stays trimmed even when no standard matches.
    name = trim_blanks(name);
    for (std::size_t i = 0; i < kStandardNames.size(); ++i) {
        if (name == kStandardNames[i]) return static_cast<Byte>(i);
    }
    return kNoStandard;
}

std::string Std_name(int index) {
    if (index < 0 || index >= kTone5Standards) return std::string();
    return kStandardNames[index];
}

std::string Fun_name_5tone(const RadioData& d, int index) {
    // The limit comes from the table itself, so it follows a change of the table's size.
    if (index < 0 || index >= static_cast<int>(d.Str_5tone_fun.size())) return std::string();
    return d.Str_5tone_fun[index];
}

void Get_page(RadioData& d, int& frame) {
    for (int k = 0; k < kRepliesPerPage; ++k) {
        int row = frame + k;
        // Checked per row, so a page may be partly valid: from frame 199, rows 199 and 200 are
        // copied and the last eight lines become 0xFF.
        bool inside = row >= 0 && row <= kRxMaxRow;
        for (int j = 0; j < kLinesPerReply; ++j) {
            for (int i = 0; i < 16; ++i) {
                d.Page_buf[kLinesPerReply * k + j][i] =
                    inside ? d.Rx_image[row][kDataStart + 16 * j + i] : Cell{0xFF};
            }
        }
    }
    // The counter stops on the last row read, so a caller must add one more to reach the next
    // page: 0 becomes 3, and the next page starts at 4.
    frame += kRepliesPerPage - 1;
}

}  // namespace vq
