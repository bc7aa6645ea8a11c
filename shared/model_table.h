// The radio's model variants: names and frequency bands in whole MHz.
#pragma once

#include <string>

#include "shared/radio_data.h"

namespace vq {

constexpr int kModelVariants = 7;  // variants 0..6

// Fills Model_name and Model_band for variants 0..6 and sets Freq_min and Freq_max from
// the band of Model_index (left as they are when Model_index names no variant).
void Model_table_init(RadioData& d);

// The band text of variant i as the model dialog shows it: a blank, then both limits in
// the default conversion joined by " -- " (variant 3: "  400 --  471").
std::string Model_band_text(const RadioData& d, int i);

}  // namespace vq
