// Repair of the two work-channel numbers before the whole radio is written.
#pragma once

#include "shared/radio_data.h"

namespace vq {

// Clears state byte 0x0E71 and points the work channels of band A (0x0E76) and band B
// (0x0E77) at a channel that holds an RX frequency: a number above 127 or an empty channel
// is replaced by the first used channel. With no used channel at all both become 0 and the
// work mode (0x0E4C) becomes frequency mode. Touches the image only.
void Fix_work_chann(RadioData& d);

}  // namespace vq
