// The built-in contents of the settings block (radio 0x0E20..0x0E5F), the two VFO records
// and the two FM band labels, and the store through a settings index.
#pragma once

#include <array>

#include "shared/radio_data.h"

namespace vq {

// The factory menu code, settings bytes 47..52, one decimal digit per byte. The user sets
// their own in the radio; this is only what a reset to defaults puts there.
constexpr std::array<Cell, 6> kDefaultMenuCode = {4, 7, 2, 9, 1, 6};

// Whether a settings index addresses a byte of Option_para (kNoByte and anything outside
// the table do not).
bool is_para_byte(Cell index);

// Option_para[index] := value; a store through an index that addresses no byte does
// nothing.
void store_para(RadioData& d, Cell index, Cell value);

// Writes the default settings into Option_para and image rows 226..229 (settings bytes
// 57..63 are carried from Option_para as they stand), the default VFO A and B records into
// rows 240..243, then the FM band labels. Refreshes no window; Chann_total is unchanged.
void Option_para_default(RadioData& d);

// Writes the two fixed FM band label texts into image rows 244 and 245, columns 0..13.
void FM_band_text(RadioData& d);

}  // namespace vq
