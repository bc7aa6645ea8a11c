// The built-in contents of the DTMF signalling area (radio 0x0B00..0x0CFF, image rows
// 176..207).
#pragma once

#include <array>

#include "shared/radio_data.h"

namespace vq {

// Factory remote-control codes, one DTMF digit code per byte. They are placeholders that
// every owner is told to replace with codes of their own before relying on remote control.
constexpr std::array<Cell, 3> kDefaultInspectionCode = {4, 6, 1};  // radio check decode
constexpr std::array<Cell, 3> kDefaultMonitorCode = {7, 2, 5};     // remote monitor decode
constexpr std::array<Cell, 3> kDefaultStunCode = {3, 9, 8};        // stun (disable) decode
constexpr std::array<Cell, 3> kDefaultKillCode = {6, 1, 7};        // kill decode
constexpr std::array<Cell, 3> kDefaultReviveCode = {2, 8, 4};      // revive (re-enable) decode
// Factory control IDs: the stations whose remote commands the radio accepts.
constexpr std::array<Cell, 5> kDefaultMasterId = {7, 3, 5, 1, 9};
constexpr std::array<Cell, 5> kDefaultViceId = {4, 8, 2, 6, 0};

// Erases rows 176..207 to 0xFF and writes the default encode groups, decode codes, IDs,
// control rights and timing. Touches nothing outside those rows.
void Dtmf_default_init(RadioData& d);

}  // namespace vq
