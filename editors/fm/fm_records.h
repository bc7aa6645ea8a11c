// The FM presets as the radio stores them: 16 preset records at 0x3000 (eight frequency
// digits and a station name each) and the band record at 0x3F80 (four band edges in whole
// MHz, three digits each); their texts as the FM window shows them; and the rules by which
// a typed frequency, name or band edge is taken.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "shared/radio_data.h"

namespace fm {

using vq::Cell;

constexpr int kPresets = 16;
constexpr int kRecordBytes = 16;
constexpr int kBandRow = 16;    // staging row of the band record
constexpr int kBandBytes = 12;  // four edges of three digits
constexpr int kEdges = 4;       // band A lower, band A upper, band B lower, band B upper
constexpr int kNameMax = 6;

// Base address of the preset area.
constexpr vq::Byte kBaseHi = 0x30;
constexpr vq::Byte kBaseLo = 0x00;

// The staging table: row k - 1 holds preset k, row 16 the band record; columns 16..21 are
// kept for the file layout and hold what the window's load put there.
using Stage = vq::Table<16, 21>;

// The preset frequency range in MHz, both ends included.
constexpr double kFmLowest = 87.5;
constexpr double kFmHighest = 108.0;
constexpr const char* kFmLowestText = "87.50000";

// Fills the staging table as the window's load does: preset columns 0xFF, the rest 0.
void Stage_init(Stage& stage);

// Eight frequency digits (100 MHz .. 10 Hz) to the frequency text with five decimals
// (8 8 9 0 0 0 0 0 -> "88.90000"; digits above 9 count at face value).
std::string Cov_Freq(std::span<const Cell, 8> digits);

// What a preset record shows: both texts empty for an empty preset (all frequency digits
// 0) and for an erased one (a frequency byte that is no digit); else the frequency text
// and the name's printable characters (codes 33..126) in byte order.
struct PresetTexts {
    std::string frequency, name;
};
PresetTexts preset_texts(std::span<const Cell, kRecordBytes> record);

// A band edge of three digits in whole MHz; nullopt when a byte is no digit (erased).
std::optional<int> edge_value(std::span<const Cell, 3> digits);

// The preset number of the first record of a reply from address (hi, lo), counted from
// the preset area's base: 0x3000 -> 1, 0x3040 -> 5, 0x3F80 -> 249.
int record_number(Cell hi, Cell lo);

// Codes a preset record from its two cell texts: the frequency digits of the number the
// frequency text holds (five decimals kept), the name's characters placed by its length
// (bytes 8..13); an empty frequency stores an empty preset, name included.
void store_preset(std::span<Cell, kRecordBytes> record, std::string_view frequency,
                  std::string_view name);

// The band edge a band box holds: its value to the nearest whole MHz (halves to even);
// nullopt for a blank box or an edge outside 0..999.
std::optional<int> box_edge(std::string_view text);

// Codes the band record from the four band boxes, in record order; an edge that
// box_edge refuses is stored as three 0 digits.
void store_band(std::span<Cell, kBandBytes> record, const std::array<std::string, kEdges>& boxes);

// --- entry rules of the grid -------------------------------------------------------------

// The value of a typed text as the window reads it; nullopt when it is not a finite number
// in range (a text without a number reads as 0).
std::optional<double> typed_value(std::string_view text);

// A band box's text after the user has left it: its value rounded to whole MHz (halves
// to even), a point and five zeros (136.00000, -1.00000).
std::string edge_text(std::string_view text);

enum class FreqOutcome { kAccepted, kOutOfRange, kCleared };
struct FreqEntry {
    FreqOutcome outcome;
    std::string text;  // the cell's new text
};
// A typed preset frequency: within 87.5..108 MHz it becomes the typed number cut to five
// decimals; any other number, or a text without one, gives 87.50000; a blank text clears
// the preset.
FreqEntry frequency_entry(std::string_view typed);

struct NameEntry {
    bool too_long;     // more than six characters were typed
    std::string text;  // the cell's new text
};
// A typed station name: trimmed, printable ASCII only, its first six characters in upper
// case; empty for a preset without a frequency.
NameEntry name_entry(std::string_view typed, bool has_frequency);

}  // namespace fm
