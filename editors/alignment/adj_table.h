// The radio's factory alignment block (0x1EC0..0x1FFF) as the alignment editor holds it in
// Adj_data: which radio row each line of the table stands for, and every field of the lines
// with its encoding, its range and the control that shows it; the rules by which the
// window's lists store a choice, and the codings of its texts and band edges.
//
// Lines 0..15 are the alignment set (written to the radio, kept in the alignment file, reset
// by the defaults); lines 16..19 only keep what the last read brought.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shared/radio_data.h"

namespace adj {

using vq::Byte;
using vq::Cell;
using Adj_table = vq::Table<32, 16>;

// --- lines -------------------------------------------------------------------------------

constexpr int kLines = 20;      // lines 0..19 are in use
constexpr int kSetLines = 16;   // lines 0..15: the alignment set
constexpr int kLineBytes = 16;  // bytes 0..15 of a line; byte 16 is never used

struct Line_place {
    std::uint16_t address;  // the radio row the line stands for
    int read_from;          // the line whose read bytes it ends up with (itself, or a copy)
};

// Line 14 stands for 0x1EE0 and line 15 for 0x1ED0: a read lays the 320 bytes of its five
// blocks into lines 0..19 in order and then copies lines 18 and 17 over them, so the bytes
// read from 0x1FE0..0x1FFF are dropped.
constexpr std::array<Line_place, kLines> kLineMap{{
    {0x1F00, 0},  {0x1F10, 1},  {0x1F20, 2},  {0x1F30, 3},  {0x1F40, 4},
    {0x1F50, 5},  {0x1F60, 6},  {0x1F70, 7},  {0x1F80, 8},  {0x1F90, 9},
    {0x1FA0, 10}, {0x1FB0, 11}, {0x1FC0, 12}, {0x1FD0, 13}, {0x1EE0, 18},
    {0x1ED0, 17}, {0x1EC0, 16}, {0x1ED0, 17}, {0x1EE0, 18}, {0x1EF0, 19},
}};

// The five 64-byte blocks a read fetches, in the order their bytes fill lines 0..19.
constexpr std::array<std::uint16_t, 5> kReadBlocks{0x1F00, 0x1F40, 0x1F80, 0x1FC0, 0x1EC0};
constexpr int kReplyLength = 69;  // a reply as stored: a leading byte, 'X' hi lo 0x40, data
constexpr int kReplyData = 5;     // position of the first data byte in a stored reply

// Lines 0..19 from the replies stored in rx rows 2..6, then lines 14 and 15 from their
// copies (lines 18 and 17). Byte 16 and lines 20..32 are not touched.
void Unpack_adj_read(const vq::Table<200, 70>& rx, Adj_table& adj);

// True when every cell of lines 0..15, bytes 0..15, holds a byte value 0..255.
bool Set_fits_bytes(const Adj_table& adj);

// --- the guard block ---------------------------------------------------------------------

// Every write sends this 16-byte block to 0x0CF0 before the alignment lines. Data bytes
// 0..11 are ours: erased memory, the least a radio can take amiss (not verified on a
// radio); bytes 12..15 are always 0.
constexpr std::uint16_t kGuardAddress = 0x0CF0;
constexpr std::array<Byte, 16> kGuardBlock{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                           0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00};

// --- the field map -----------------------------------------------------------------------

enum class Encoding {
    Number,     // the cell as a number
    Bits,       // a bit field of the byte: (byte & mask) shifted down
    Switch,     // OFF / ON over the bits of mask: ON when any is set, stored as all or none
    Bandwidth,  // 2 x this byte + bit 7 of the next byte
    Crystal,    // 0 or 1; a choice also rewrites two values of the register list
    Check,      // a check box's state (0, 1, 2); stored as 1 when not unchecked
    Mhz_bcd,    // a band edge in whole MHz: hundreds, then tens and units as two nibbles
    Chars,      // seven character codes, the text centred in blanks
    Codes,      // seven bytes shown as plain codes, stored as character codes
    Version,    // six character codes, shown only
    Registers,  // the RF chip's register list: count, then register, value high, value low
};

// One field: element i of its control array edits the cell (line + i x line_step,
// byte + i x byte_step); a field of two or more bytes goes on from there.
struct Field {
    const char* control;  // the control (array) that shows it; "" when none does
    int line, byte;
    int line_step, byte_step;
    int elements;
    Encoding encoding;
    Byte mask;  // Bits, Switch: the field's bits
    int items;  // a list: the positions 0 .. items - 1 are the values; 0 for other controls
    int page;   // the Adj_page that shows it; -1: no page
};

// clang-format off
// Transmit power per frequency point: Text1 on the left, Text2 on the right, line by page.
inline constexpr Field kPowerHighVhf{"Text1", 0, 0, 0, 1, 15, Encoding::Number, 0, 0, 0};
inline constexpr Field kPowerHighUhf{"Text2", 1, 0, 0, 1, 15, Encoding::Number, 0, 0, 0};
inline constexpr Field kPowerLowVhf{"Text1", 2, 0, 0, 1, 15, Encoding::Number, 0, 0, 1};
inline constexpr Field kPowerLowUhf{"Text2", 3, 0, 0, 1, 15, Encoding::Number, 0, 0, 1};
inline constexpr Field kRegisterList{"", 4, 0, 0, 1, 90, Encoding::Registers, 0, 0, -1};
inline constexpr Field kBattery{"Combo_batt_comp", 9, 10, 0, 1, 5, Encoding::Number, 0, 32, 3};
inline constexpr Field kCrystal{"Combo_jt", 9, 15, 0, 0, 1, Encoding::Crystal, 0, 2, 3};
inline constexpr Field kCrystalCheck{"Check_1846csh_sele", 9, 15, 0, 0, 1, Encoding::Check, 0, 0, 3};
inline constexpr Field kSquelchVhf{"Text3", 10, 0, 0, 1, 10, Encoding::Number, 0, 0, 2};
inline constexpr Field kSquelchUhf{"Text4", 11, 0, 0, 1, 10, Encoding::Number, 0, 0, 2};
inline constexpr Field kDevVoice{"Combo_dev_voice", 10, 10, 1, 0, 2, Encoding::Number, 0, 128, 2};
inline constexpr Field kDevCtcss{"Combo_dev_ctcss", 10, 11, 1, 0, 2, Encoding::Number, 0, 64, 2};
inline constexpr Field kDevDcs{"Combo_dev_dcs", 10, 12, 1, 0, 2, Encoding::Number, 0, 64, 2};
inline constexpr Field kVolumeCoarse{"Combo_RX_VH", 10, 13, 1, 0, 2, Encoding::Bits, 0xF0, 16, 2};
inline constexpr Field kVolumeFine{"Combo_RX_VL", 10, 13, 1, 0, 2, Encoding::Bits, 0x0F, 16, 2};
inline constexpr Field kDetectBandwidth{"Combo_CTDCS_CKBW", 10, 14, 1, 0, 2, Encoding::Bandwidth, 0, 8, 2};
inline constexpr Field kEmphasis{"Combo_Pre", 10, 15, 1, 0, 2, Encoding::Switch, 0x08, 2, 2};
inline constexpr Field kHighPass{"Combo_V_hpf", 10, 15, 1, 0, 2, Encoding::Switch, 0x03, 2, 2};
inline constexpr Field kLowPass{"Combo_V_lpf", 10, 15, 1, 0, 2, Encoding::Switch, 0x30, 2, 2};
inline constexpr Field kLevelVhf{"Combo_SQL_VX", 12, 0, 0, 1, 10, Encoding::Number, 0, 8, 2};
inline constexpr Field kLevelUhf{"Combo_SQL_UX", 13, 0, 0, 1, 10, Encoding::Number, 0, 8, 2};
inline constexpr Field kTxAllowed{"Check_Tx", 12, 10, 1, 0, 2, Encoding::Check, 0, 0, 3};
inline constexpr Field kBandLower{"Text_Freq_L", 12, 11, 1, 0, 2, Encoding::Mhz_bcd, 0, 0, 3};
inline constexpr Field kBandUpper{"Text_Freq_H", 12, 13, 1, 0, 2, Encoding::Mhz_bcd, 0, 0, 3};
inline constexpr Field kMessageUpper{"Text_PON_MSG_U", 14, 0, 0, 0, 1, Encoding::Chars, 0, 0, 3};
inline constexpr Field kMessageLower{"Text_PON_MSG_D", 14, 7, 0, 0, 1, Encoding::Chars, 0, 0, 3};
inline constexpr Field kMachineCode0{"Text_info_0", 15, 0, 0, 0, 1, Encoding::Chars, 0, 0, 3};
inline constexpr Field kMachineCode1{"Text_info_1", 15, 7, 0, 0, 1, Encoding::Codes, 0, 0, 3};
inline constexpr Field kVersion{"Text_version", 19, 7, 0, 0, 1, Encoding::Version, 0, 0, 3};
// clang-format on

// Every field, in line order. Bytes no field names (byte 15 of lines 0..3 and 12..15, line
// 14 bytes 14..15, bits 2 and 6 of byte 15 of lines 10 and 11, lines 16..19 but for the
// version) are never stored by a control.
inline constexpr std::array<const Field*, 29> kFieldMap{
    &kPowerHighVhf, &kPowerHighUhf, &kPowerLowVhf,  &kPowerLowUhf,     &kRegisterList, &kBattery,
    &kCrystal,      &kCrystalCheck, &kSquelchVhf,   &kSquelchUhf,      &kDevVoice,     &kDevCtcss,
    &kDevDcs,       &kVolumeCoarse, &kVolumeFine,   &kDetectBandwidth, &kEmphasis,     &kHighPass,
    &kLowPass,      &kLevelVhf,     &kLevelUhf,     &kTxAllowed,       &kBandLower,    &kBandUpper,
    &kMessageUpper, &kMessageLower, &kMachineCode0, &kMachineCode1,    &kVersion,
};

// The cell of element i of a field (offset: the field's further bytes), counted through the
// table as one run of bytes (so the register list runs on from line to line), and its index
// in that run (16 x line + byte).
int Flat_index(const Field& f, int i, int offset = 0);
Cell& Cell_of(Adj_table& t, const Field& f, int i, int offset = 0);
Cell Cell_of(const Adj_table& t, const Field& f, int i, int offset = 0);

// The list position that shows element i of a list field; nullopt when the table holds a
// value the list has no item for (the list then shows no item).
std::optional<int> List_value(const Adj_table& t, const Field& f, int i);

// Stores the list position s (or, for Check, the check state) into element i of a field,
// keeping the bits outside the field. A position below 0 (no item) stores nothing.
void Store_list(Adj_table& t, const Field& f, int i, int s);

// The crystal's two register-list values: offset 9 (the low value byte of entry 2) holds
// 0xD1 with the 13 MHz crystal and 0xD0 otherwise; offsets 29 and 30 (the value of entry 9)
// are always 0x2B, 0xEC. Fixed offsets, whatever the list's count.
constexpr int kCrystalLowByte = 9;
constexpr int kCrystalValue = 29;
Cell& Register_cell(Adj_table& t, int offset);

// --- texts -------------------------------------------------------------------------------

// A band edge's text from its two bytes: the low nibble of the first byte, then the two
// nibbles of the second, each in decimal, joined (0x01 0x36 -> "136", 0x01 0xFF -> "11515"):
// the settings' range text (vq::mhz_bcd_text) of the cells' low bytes, as a file can bring
// cells outside 0..255.
std::string Band_edge_text(Cell hundreds, Cell tens_units);

// The text of n character codes: each byte's character (Code_to_chr) appended to the text
// built so far with its blanks trimmed, so only a blank in the last byte survives.
std::string Char_text(const Adj_table& t, int line, int first, int n);
// The same with the character whose code is the byte, for every byte value (Latin-1).
std::string Code_text(const Adj_table& t, int line, int first, int n);

// A seven-character field: the trimmed text centred in seven blanks, one character code per
// character (a blank inside the text, trimmed to nothing, codes as 11); characters after the
// seventh are dropped.
constexpr int kFieldChars = 7;
void Store_chars(Adj_table& t, int line, int first, const std::string& text);

// --- number boxes ------------------------------------------------------------------------

// The number of a power or squelch box: its trimmed text must be digits only (an empty text
// is 0) and at most 255; nullopt otherwise.
std::optional<int> Value_box_number(const std::string& text);

// The number of a band-edge box: its digits from the start, blanks skipped, up to any other
// character (a text that begins with no digit is 0): "0174" is 174, "1 36" is 136, "174x"
// is 174.
int Band_number(const std::string& text);

enum class Band_check {
    Pass,
    Upper_above_max,    // A: the upper edge is above the band's highest edge
    Lower_above_upper,  // B: left the upper box with the lower edge above it
    Lower_below_min,    // C: the lower edge is below the band's lowest edge
    Upper_below_lower,  // D: left the lower box with the upper edge below it
};
Band_check Check_upper_edge(int lower, int upper, int band_max);
Band_check Check_lower_edge(int lower, int upper, int band_min);

// Stores a band's edges into line 12 + band: bytes 11, 12 the lower edge, 13, 14 the upper
// one, each as hundreds then 16 x tens + units. An edge above 999 is no number the bytes
// can hold, only what a box shows for bytes with a nibble above 9 (an erased edge shows
// "151515"): its bytes stay as they are.
void Store_band_edges(Adj_table& t, int band, int lower, int upper);

// --- frequency points --------------------------------------------------------------------

// The frequency points of a band: from the lower edge every step MHz, step the whole part
// of (span / 15 + 0.9) (at least 1), while below the upper edge; the upper edge then ends
// the list as its last point (top) unless 15 points came first.
struct Freq_points {
    std::vector<int> mhz;  // 1..15 points
    bool top = false;      // the last point is the upper edge
};
constexpr int kFreqPoints = 15;
Freq_points Frequency_points(int band_min, int band_max);

}  // namespace adj
