// The CTCSS and DCS tables from which every editor names a tone: the padded display texts
// (Tone_text) and the editing list behind the tone drop-down lists (Tone_list).
#pragma once

#include "shared/radio_data.h"

namespace vq {

// Fills Tone_text (0..260), Tone_list (0..2210), Tone_no and the tone code bytes, and the
// three end indexes. Entries past the filled ranges stay empty, so a DCS index with no code
// (211..254) names an empty Tone_text entry.
void Tone_table_init(RadioData& d);

}  // namespace vq
