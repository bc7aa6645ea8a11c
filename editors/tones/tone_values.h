// The value forms both signalling editors share: tone texts in hertz, the exact rounding
// of entered numbers, the tone-clock divider, bytes and 16-bit words of the staging
// tables, and the stepped time lists with their byte indexes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shared/radio_data.h"

namespace tones {

using vq::Cell;

constexpr int kCodes = 15;  // encode and decode codes of each block, grid rows 1..15
constexpr Cell kErased = 0xFF;

// A tone as the windows show it: whole hertz followed by ".0" ("1981.0").
std::string Hz_text(std::int64_t hz);

// Whether the number a text starts with lies within 300..3000 Hz, tested on the entered
// value itself (3000.2 is outside, 299.96 too).
bool In_tone_range(std::string_view text);

// The number a text starts with, rounded half up (Int(x + 0.5)), exactly; 0 when the text
// starts with no number.
std::int64_t Round_half_up(std::string_view text);

// The whole part, toward zero, of the number a text starts with.
std::int64_t Whole_part(std::string_view text);

// Periods of the radio's tone clock in one period of the tone whose frequency is the
// number a text starts with, rounded half up: Int(1000 / f / tick + 0.5), with the tick in
// milliseconds. Computed exactly from the digits. 0 for a frequency of 0 or below.
std::int64_t Tone_divider(std::string_view text, double tick_ms);

// v kept within 0..255, and within 0..65535 for a word.
Cell Clamp_byte(std::int64_t v);
std::int64_t Clamp_word(std::int64_t v);

// A 16-bit value as two bytes, low first, at row[at] and row[at + 1]; and back.
template <class Row>
void Put_word(Row& row, int at, std::int64_t v) {
    std::int64_t w = Clamp_word(v);
    row[at] = static_cast<Cell>(w & 0xFF);
    row[at + 1] = static_cast<Cell>(w >> 8);
}
template <class Row>
int Get_word(const Row& row, int at) {
    return (row[at] & 0xFF) + 256 * (row[at + 1] & 0xFF);
}

// A drop-down list of evenly stepped numbers: first, first + step, ... (count items).
struct Step_list {
    int first, step, count;
    std::string item(int i) const { return std::to_string(first + step * i); }
};
constexpr Step_list kTimes_10ms{0, 10, 101};      // "0", "10" .. "1000"
constexpr Step_list kReset_times{100, 100, 80};   // "100", "200" .. "8000"
constexpr Step_list kReply_delays{500, 100, 21};  // "500", "600" .. "2500"

constexpr int kDefault_reset_time = 59;  // both decoders reset after 6000 ms

// The list index a byte read from the radio selects: the byte, or the last item when the
// byte lies beyond the list.
int List_pick(Cell byte, const Step_list& list);

// Page_buf := the page of the four read replies from Rx_image row `block`.
void Load_page(vq::RadioData& d, int block);

// Rx_image rows 0..65, positions 0..70 := 0, as both windows' defaults clear them.
void Clear_received(vq::RadioData& d);

}  // namespace tones
