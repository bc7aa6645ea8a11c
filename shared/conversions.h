// Frequency and character conversions shared by the editors: the channel frequency format
// (eight packed BCD digits in 10 Hz units, least significant byte first) and the texts of a
// frequency, the one-byte character code of the alignment texts, the hexadecimal text of a
// byte, and the five-decimal FM band-limit text.
//
// Frequencies are handled as whole 10 Hz units read exactly from the text's digits; the
// 1 Hz digit and anything below it is dropped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shared/radio_data.h"

namespace vq {

// 10 Hz units in one MHz: every frequency of the program counts in 10 Hz units.
constexpr std::int64_t kUnitsPerMhz = 100'000;

// Highest frequency the BCD format holds, in 10 Hz units (999.99999 MHz).
constexpr std::int64_t kFreqUnitsMax = 99'999'999;

// The frequency in MHz that a text starts with, in whole 10 Hz units (digits below 10 Hz
// dropped). nullopt when it lies outside 0 <= f < 1000 MHz.
std::optional<std::int64_t> freq_units(std::string_view text);

// Moves a frequency down onto the 2.5 kHz or the 6.25 kHz raster, whichever leaves the
// smaller remainder; on equal remainders the 2.5 kHz raster wins.
std::int64_t snap_to_raster(std::int64_t units);

// A frequency in 10 Hz units as whole MHz, a point and five decimals (units >= 0):
// 14550000 -> "145.50000", 500000 -> "5.00000", 0 -> "0.00000".
std::string freq_five_decimals(std::int64_t units);

// The channel-frequency text Freq_store writes back: the five-decimal text filled with "0"
// to nine characters, which is the shortest decimal form with a trailing point for a whole
// number, filled (0 <= units <= kFreqUnitsMax): 14550000 -> "145.50000",
// 5050000 -> "50.500000", 0 -> "0.0000000".
std::string freq_nine_chars(std::int64_t units);

// Snaps the frequency of `text` to the raster, rewrites `text` to the canonical form and
// stores its four BCD bytes into Radio_image (row, col .. col + 3), least significant byte
// at col. Returns false, leaving text and image untouched, when the frequency lies outside
// 0 <= f < 1000 MHz or (row, col) does not address four cells of the image.
bool Freq_store(RadioData& d, std::string& text, int row, int col);

// Splits the frequency of `text` into the BCD bytes Freq_bcd1 (100 and 10 MHz) ..
// Freq_bcd4 (100 and 10 Hz) and returns Freq_bcd1. A frequency outside 0 <= f < 1000 MHz
// has no BCD form: all four bytes become 0xFF (the "no frequency" marker) and 0xFF is
// returned.
Byte Freq_to_bcd(RadioData& d, const std::string& text);

// The one-character text of a character code of the alignment texts, or "" for a code
// outside the character set (11, the "no character" code, included).
std::string Code_to_chr(int code);

// The character code of a one-character text; lower-case letters code as upper case.
// Any other text (empty, two or more characters, a character outside the set) gives 11.
Byte Chr_to_code(const std::string& text);

// The code that Chr_to_code gives for a text outside the character set.
constexpr Byte kNoCharCode = 11;

// A byte as two upper-case hexadecimal digits and a blank: 0x9E -> "9E ". Only the low
// byte of x counts, so the text always has two digits.
std::string Cov_i2b(int x);

// The FM band-limit text: with flag 0 (every caller's) the number the text starts with
// (read as a typed entry, see entered_number; 0 when too large), rounded to a whole number
// (halves to even), then ".00000" ("150.7" -> "151.00000", "-1" -> "-1.00000"); with flag 1
// the number rounded to five decimals ("88.25" -> "88.25000"). Exact for typed numbers of
// any length.
std::string FM_freq_text(const std::string& text, int flag);

}  // namespace vq
