// The byte forms of the settings block and the VFO records, and the text forms the settings
// windows show them in: list clamping, the one-digit-per-byte frequency and offset, tone
// words, the whole-MHz BCD pair, the channel count and the frequency normal form. Pure
// functions, so every settings window uses the same rules.
//
// Frequencies travel as whole 10 Hz units and tones as tenths of a hertz, read exactly from
// the digits of a text (see shared/numbers.h); nothing passes through binary fractions.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shared/numbers.h"
#include "shared/radio_data.h"

namespace vq {

// --- lists ---------------------------------------------------------------------------------

using Items = std::vector<std::string>;

// The items of the language in force: the Chinese ones when `chinese`.
Items pick_items(bool chinese, Items chinese_items, Items english_items);

// `lead`, then first, first + step, ... up to last, as plain decimal texts ("7", not " 7").
Items number_items(int first, int last, int step = 1, Items lead = {});

// The list position that shows a byte: the byte itself, or the last position when the byte
// lies beyond the list (a negative cell shows the first). -1 for an empty list.
int clamp_index(Cell byte, int item_count);

// --- frequency, one decimal digit per byte (10 Hz units, most significant first) -----------

using FreqDigits = std::array<Cell, 8>;

// The text of eight digit bytes: the first byte's digit only when it is 1..9, then each of
// the next two when it is 0..9, a ".", then each of the last five when it is 0..9. A byte
// outside its range adds nothing: 1 3 6 0 2 5 0 0 -> "136.02500", eight 0xFF -> ".".
std::string freq_digit_text(std::span<const Cell, 8> bytes);

// The eight digits of a frequency in 10 Hz units; nullopt outside 0 .. 999.99999 MHz.
std::optional<FreqDigits> freq_digits(std::int64_t units);

// The number in MHz, in 10 Hz units rounded half up (136.000245 -> 13600025). nullopt when
// it does not fit.
std::optional<std::int64_t> freq_units_half_up(const LeadingNumber& mhz);

// Moves the part below 1 kHz down onto a multiple of 250 Hz, so that every frequency of the
// 2.5 kHz and 6.25 kHz rasters keeps its value (units >= 0).
std::int64_t snap_to_250hz(std::int64_t units);

// The normal form of a frequency: whole MHz, ".", and five digits after snap_to_250hz:
// 14501250 -> "145.01250", 13612345 -> "136.12325", 6601250 -> "66.01250" (units >= 0).
std::string freq_normal_text(std::int64_t units);

// The texts that replace a frequency outside the limits: the low limit's whole MHz with
// ".02500", and the MHz below the high limit with ".62500" (136 -> "136.02500",
// 175 -> "174.62500").
std::string freq_low_default(double low_limit);
std::string freq_high_default(double high_limit);

// --- repeater offset, one decimal digit per byte (1 kHz units) ---------------------------

using OffsetDigits = std::array<Cell, 6>;

// Item i of an offset list: 50 x i kHz as two MHz digits, ".", three kHz digits, then the
// suffix: (1, "MHZ") -> "00.050MHZ", (1999, "") -> "99.950".
std::string offset_item_text(int item, std::string_view suffix);

// The offset list position that shows six offset bytes: their decimal texts joined and read
// in kHz, divided by 50 to the nearest position (a half to the even one), at most the last.
// 0 0 0 6 0 0 -> 12; 0 1 2 3 4 5 -> 247; six 0xFF -> the last.
int offset_index(std::span<const Cell, 6> bytes, int item_count);

// The six offset bytes of an item text: 0, then the digits at characters 1, 2, 4, 5 and 6
// (a character that is no digit, or is missing, gives 0). "12.350MHZ" -> 0 1 2 3 5 0.
OffsetDigits offset_digits(std::string_view item_text);

// --- tone words (low byte first) -----------------------------------------------------------

// A tone list holds entry 0 = off, then CTCSS entries, then the 210 DCS codes from entry
// dcs_base + 1 on (a DCS word with low byte n is entry dcs_base + n).
constexpr int kDcsCodes = 210;

enum class ToneKind {
    Off,      // both bytes 0, or either byte 0xFF
    Dcs,      // high byte 0, low byte 1..210: the list entry
    Ctcss,    // any other high byte: shown by its text in tenths of a hertz
    NoEntry,  // high byte 0, low byte beyond the DCS codes: names no entry
};

struct ToneShown {
    ToneKind kind;
    int entry = -1;    // Off: 0; Dcs: dcs_base + low byte; otherwise -1
    std::string text;  // Ctcss: "67.0", "88.5"; otherwise empty
};

ToneShown tone_shown(Cell low, Cell high, int dcs_base);

// The text of a tone in tenths of a hertz, always with one decimal: 670 -> "67.0".
std::string tone_tenths_text(int tenths);

// The two bytes {low, high} that list entry `entry` stores; `value` is the number the
// entry's text (or, with no entry, the list's text) reads as. Entry 0 is off (0, 0); a DCS
// entry stores its code in the low byte; otherwise the value in tenths of a hertz (half to
// even), which must lie in 25.6 .. 6553.5 Hz to name a CTCSS tone, else the word is off.
std::array<Cell, 2> tone_word_bytes(int entry, const LeadingNumber& value, int dcs_base);

// A tone typed into a tone list: when the text (blanks trimmed) is a plain number from 60 to
// 259.9 it is written in its shortest form with ".0" for a whole number ("067.00" -> "67.0",
// "88.50" -> "88.5"); any other text comes back trimmed.
std::string typed_tone_text(std::string_view text);

// --- whole MHz as a BCD pair: hundreds digit, then tens and units nibbles ------------------

int mhz_bcd_value(Cell hundreds, Cell tens_units);  // 0x01, 0x36 -> 136
std::array<Cell, 2> mhz_bcd(int mhz);               // 136 -> 0x01, 0x36 (mhz 0..999)

// The receive-range text of a BCD pair: the hundreds byte's low nibble, then the tens and the
// units nibble, each as its decimal text: 0x01, 0x36 -> "136"; 0xFF, 0xFF -> "151515".
std::string mhz_bcd_text(Cell hundreds, Cell tens_units);

// The BCD pair of a range text, character by character: the trimmed text's whole part padded
// with "0" to three characters, then the first character's digit, and the second's times 16
// plus the third's ("136" -> 0x01, 0x36; "99" -> 0x00, 0x99). A character that is no digit,
// or is missing, counts 0.
std::array<Cell, 2> mhz_text_bcd(std::string_view text);

// --- characters of a text, as the settings variants store them ------------------------------

// The eight frequency digit bytes of a box text: trimmed, the whole part padded with "0" to
// three characters, a "0" appended when that leaves eight characters; then the digits of
// characters 1, 2, 3, 5, 6, 7, 8 and 9 (the fourth is the point). "136.02500" and "136.0250"
// -> 1 3 6 0 2 5 0 0; "87.50000" -> 0 8 7 5 0 0 0 0. No digit, or no character: 0.
FreqDigits freq_text_digits(std::string_view text);

// A six-digit code of one byte per digit: the trimmed text's characters 1..6, each a digit's
// value or 0 ("418273" -> 4 1 8 2 7 3; "" -> six 0). Back, the bytes' decimal texts joined.
std::array<Cell, 6> code_text_digits(std::string_view text);
std::string code_digits_text(std::span<const Cell, 6> bytes);

// --- fields of a record byte that hold a list position --------------------------------------

enum class Byte_field { High_nibble, Low_nibble, Bit7, Bit6 };

// The list position a byte shows: a nibble clamped to the list, a bit as 1 or 0.
int field_index(Byte_field f, Cell byte, int item_count);
// The byte with a list position stored into its field; its other bits stay.
Cell field_store(Byte_field f, Cell byte, int index);

// --- channel count ---------------------------------------------------------------------------

// The channel count a number gives: valid when it lies in 1..128 as a real number (0.9 and
// 128.4 do not), then rounded to a whole count with halves to the even one (12.5 -> 12,
// 127.5 -> 128). nullopt when invalid.
std::optional<Cell> channel_count(const LeadingNumber& number);

}  // namespace vq
