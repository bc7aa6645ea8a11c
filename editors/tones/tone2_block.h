// The two-tone block (radio 0x2D00-0x2FFF) as the two-tone window holds it: what its
// controls and its decode-tone table contain, how a read of the block shows in them, how
// they pack into the staging table, and the window's defaults. Plain functions, so the
// rules are tested without the window.
#pragma once

#include <array>
#include <string>

#include "editors/tones/tone_values.h"
#include "shared/radio_data.h"

namespace tones {

constexpr int kTone2Lines = 48;  // staging rows 0..47: encode, decode, decode-tone page
constexpr int kPairColumns = 4;  // decode slots, three grid columns each

// Entries 0..14 hold the decode tones A..D and their dividers of decode codes 1..15 (the
// radio line 0x2F00 + 16 e); entry 15 takes the reset line of a read. Columns 0..15 used.
using Dec_freq_table_t = vq::Table<16, 60>;

// What the window shows of the block. Cell [r - 1][c - 1] is grid cell (r, c).
struct Tone2_fields {
    std::array<std::array<std::string, 2>, kCodes> encode;   // MSF_Encode: first, second tone
    std::array<int, 3> enc_times{};                          // Combo_Enc_ys1, _ys2, enc_ys3
    std::array<std::array<std::string, 12>, kCodes> decode;  // MSF_Decode: 4 x pair, resp, alert
    Dec_freq_table_t Dec_freq_table{};
    int reset_time = 0;  // Combo_Dec_Res_Time
};

// The twelve tone pairs of a decode slot, index 0..11.
extern const std::array<const char*, 12> kTone_pairs;

// Decode cells and their bytes.
std::string Pair_index_to_text(Cell byte);
std::string Resp_index_to_text(Cell byte, const vq::List<3, std::string>& responses);
std::string Alert_index_to_text(Cell byte);
Cell Pair_text_to_index(const std::string& text);
Cell Resp_text_to_index(const std::string& text);
Cell Alert_text_to_index(const std::string& text);

// An encode tone of the radio as its cell shows it: "v.0" within 300..3000 Hz, else empty.
std::string Enc_tone_text(int hz);

// The two cells of an encode line (staging row or page line): first and second tone.
template <class Line>
std::array<std::string, 2> Enc_tone_cells(const Line& line) {
    return {Enc_tone_text(Get_word(line, 0)), Enc_tone_text(Get_word(line, 8))};
}

// The four decode-tone boxes of entry e: "v.0" for a tone v, empty for 0.
std::array<std::string, 4> Dec_freq_texts(const Dec_freq_table_t& table, int e);
// Stores the four boxes into entry e: tone and divider of each box that is not blank.
void Dec_freq_store(Dec_freq_table_t& table, int e, const std::array<std::string, 4>& boxes,
                    double tick_ms);

// The three pages of a read (Rx_image rows 2..13, through Page_buf) into the fields.
// Every field is written.
void Show_2tone(vq::RadioData& d, Tone2_fields& f);

// The fields into Tone2_stage rows 0..47; unused bytes are 0.
void Pack_2tone(const Tone2_fields& f, vq::Table<47, 15>& stage);

// Default list selections.
constexpr std::array<int, 3> kDefault_enc_times{60, 60, 30};  // 600, 600, 300 ms

// The defaults: Rx_image rows 0..65 cleared to 0, the decode-tone table cleared and
// filled with its default entries, the default list selections and the default codes.
// Grid cells the defaults do not name keep their text.
void Def_2tone(Tone2_fields& f, vq::RadioData& d);

}  // namespace tones
