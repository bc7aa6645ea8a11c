// The programming-mode entry sequences the PC sends first in every transfer.
#pragma once

#include <array>

#include "shared/radio_data.h"

namespace vq {

// Whole-radio transfers send bytes 0..6; the editors' own links send all eight, so that
// byte 7 doubles as the identification request (0x02) that follows the entry there.
constexpr std::array<Byte, 8> kProgCode{'V', 'Q', '8', 'P', 'R', 'O', 'G', 0x02};
// Entry sequence of the two-tone, five-tone and FM links.
constexpr std::array<Byte, 8> kProgCode2{'V', 'Q', '8', 'S', 'I', 'G', 'F', 0x02};

inline void fill_entry_codes(RadioData& d) {
    for (std::size_t i = 0; i < kProgCode.size(); ++i) {
        d.Prog_code[i] = kProgCode[i];
        d.Prog_code2[i] = kProgCode2[i];
    }
}

}  // namespace vq
