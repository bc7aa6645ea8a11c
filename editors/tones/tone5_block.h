// The five-tone block (radio 0x2000-0x28FF) as the five-tone window holds it: what its
// standards, encode and decode grids, lists, reply boxes and option table contain, how a
// read shows in them, how they and the standards' tone tables pack into the staging
// table, and the window's defaults. Plain functions, tested without the window.
#pragma once

#include <array>
#include <string>

#include "editors/tones/tone_values.h"
#include "shared/radio_data.h"

namespace tones {

constexpr int kTone5Lines = 144;  // staging rows 0..143
constexpr int kFrames = 3;        // frames (groups) of an encode or decode code

// Entry n (decode code n + 1): columns 0, 2, 4 the action bits and 1, 3, 5 the group-call
// bits of frames 1..3; 6, 7 what a read brings in bytes 14, 15.
using Opt_table_t = vq::Table<16, 60>;

// What the window shows of the block. Cell [r - 1][c - 1] is grid cell (r, c).
struct Tone5_fields {
    std::array<std::array<std::string, 3>, kCodes> standards;  // MSF_Chann: period, group, repeat
    std::array<std::array<std::string, 5>, kCodes> encode;  // MSF_Encode: 3 frames, transpond, std
    std::array<int, 4> delays{};                            // Combo_Enc_ys1, _ys2, enc_ys3, _ys4
    // MSF_Decode: standard, code 1, function 1, code 2, function 2, code 3, function 3, reply
    std::array<std::array<std::string, 8>, kCodes> decode;
    Opt_table_t Opt_table{};
    int reset_time = 0;  // Combo_Dec_Res_Time
    int back = 0;        // Check_Dec_back
    int bcl = 0;         // Check_Dec_Bcl
    int back_time = 0;   // Combo_Dec_Back_Time
};

// The digit code: "0".."9", "A".."F" as 0..15; a blank for any other byte.
std::string Index_to_digit(Cell byte);
// A text that sorts between "0" and "9" gives its number, "A".."F" give 10..15, any other
// text 255.
Cell Digit_to_index(const std::string& text);

// A code of five digit bytes of a page line, from the given byte.
std::string Code_from_page(const vq::RadioData& d, int line, int first);
// A code cell's text into five digit bytes of a page line: trimmed, filled up with blanks
// to five characters, the first five each through Digit_to_index.
void Code_to_page(vq::RadioData& d, const std::string& cell, int line, int first);

// The five pages of a read (Rx_image rows 2..21, through Page_buf) into the fields.
// Every field is written; entries 15 and 16 of the option table stay.
void Show_5tone(vq::RadioData& d, Tone5_fields& f);

// The tone tables (built by the defaults) and the fields into Tone5_stage rows 0..63 and 80..143
// and bytes 0..2 of rows 64..78. Each page is built in Page_buf from erased bytes, so nothing of a
// read or of an earlier page shows in it; Page_buf ends holding the decode options page.
void Pack_5tone(vq::RadioData& d, const Tone5_fields& f);

constexpr std::array<int, 4> kDefault_delays{40, 20, 20, 0};  // 400, 200, 200, 0 ms
constexpr int kDefault_reply_delay = 5;                       // 1000 ms

// The defaults: Rx_image rows 0..65 cleared to 0, the tone tables built, the standards
// grid, the delays, the default codes, the decode lists and the two default options.
// Cells and options the defaults do not name keep their value; so do the reply boxes.
void Def_5tone(Tone5_fields& f, vq::RadioData& d);

// The default tone period of each standard, in ms.
extern const std::array<const char*, kCodes> kStd_periods;

}  // namespace tones
