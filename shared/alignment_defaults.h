// The two built-in sets of the radio's factory alignment block, written into Adj_default:
// transmit power per frequency point, the RF chip's register list, battery thresholds,
// squelch and deviation values, band edges, the power-on message and the machine code.
#pragma once

#include <string_view>

#include "shared/radio_data.h"

namespace vq {

// Power-on message of the second default set: twelve characters of the alignment
// character set, shown by the radio when it is switched on.
constexpr std::string_view kAdjDefault2PowerOnText = "    VQ-8    ";

// The default set. Line 15 bytes 0..6 carry the date and time read from d.Local_clock():
// year, month and day as two digits each and "A" (hour below 13), "P" (below 18) or "N".
void Adj_default_init(RadioData& d);

// The second default set; lines 0..14 except line 9 bytes 14..15 and line 14 bytes 12..15.
void Adj_default_init2(RadioData& d);

}  // namespace vq
