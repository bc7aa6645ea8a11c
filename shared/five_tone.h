// The five-tone standards tables and the small lookups of the two-tone and five-tone
// editors: standard names, call-function names and the assembly of a received page.
#pragma once

#include <string>

#include "shared/radio_data.h"

namespace vq {

// Number of five-tone standards (0..14) and of digits per standard (0..F).
constexpr int kTone5Standards = 15;
constexpr int kTone5Digits = 16;

// The index Std_index gives for a name that is no standard.
constexpr Byte kNoStandard = 255;

// Fills Tone5_freq_text, Tone5_freq_lo/hi and Tone5_div_lo/hi for standards 0..14 and
// digits 0..15: the padded text of each tone in hertz, the whole hertz as two bytes and the
// divider of the 2.304 MHz tone clock (the largest whole number below 2304000 / f; 0 when
// the digit has no tone). Standard 15 is left as it is.
void Tone5_table_init(RadioData& d);

// Trims the blanks at both ends of `name` in place and returns the number of the standard
// of exactly that name (case counts), or kNoStandard.
Byte Std_index(std::string& name);

// The name of standard 0..14, "" for any other index.
std::string Std_name(int index);

// The name of five-tone call function 0..8 in the current language (Str_5tone_fun), ""
// for any other index.
std::string Fun_name_5tone(const RadioData& d, int index);

// Copies the 64 data bytes (positions 5..68) of Rx_image rows frame .. frame + 3 into
// Page_buf lines 0..3, 4..7, 8..11 and 12..15, and leaves frame at frame + 3. A row outside
// Rx_image gives its four page lines as erased bytes (0xFF).
void Get_page(RadioData& d, int& frame);

}  // namespace vq
