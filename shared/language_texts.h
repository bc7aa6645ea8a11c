// The language-dependent text tables shared by several windows: the about box texts, the
// two-tone response names and the five-tone call-function names.
#pragma once

#include "shared/radio_data.h"

namespace vq {

// Sets every table for the current language: Chinese when Lang_chn is not 0, else English.
void Language_text_init(RadioData& d);

}  // namespace vq
