#include "shared/dtmf_defaults.h"

#include <initializer_list>

namespace vq {

namespace {

constexpr int kFirstRow = 176;  // radio 0x0B00
constexpr int kLastRow = 207;   // radio 0x0CF0..0x0CFF

// Writes digit codes into one row from a column on; the field's other bytes stay 0xFF.
template <std::size_t N>
void put(RadioData& d, int row, int col, const std::array<Cell, N>& codes) {
    for (std::size_t i = 0; i < N; ++i) d.Radio_image[row][col + i] = codes[i];
}

void put(RadioData& d, int row, int col, std::initializer_list<Cell> codes) {
    for (Cell code : codes) d.Radio_image[row][col++] = code;
}

}  // namespace

void Dtmf_default_init(RadioData& d) {
    for (int row = kFirstRow; row <= kLastRow; ++row) {
        for (int col = 0; col < 16; ++col) d.Radio_image[row][col] = 0xFF;
    }
    put(d, 176, 0, {2, 0, 2, 0, 2});  // encode group 1
    put(d, 190, 0, {3, 0, 3, 0, 3});  // encode group 15

    put(d, 200, 0, kDefaultInspectionCode);
    put(d, 200, 5, kDefaultMonitorCode);
    put(d, 200, 10, {1, 1, 9});  // alarm code
    put(d, 200, 15, {0});        // RX / TX disable bits

    put(d, 201, 0, kDefaultStunCode);
    put(d, 201, 5, kDefaultKillCode);
    put(d, 201, 10, kDefaultReviveCode);
    put(d, 201, 15, {1});  // accept control by the master and vice IDs

    put(d, 202, 0, kDefaultMasterId);
    put(d, 202, 5, kDefaultViceId);
    put(d, 202, 10, {8, 0, 8, 0, 8});  // own ANI code
    put(d, 202, 15, {2});              // ANI sent on PTT release

    // Master rights (all five commands), vice rights, on-time and off-time index
    // (80 ms each), group-call code ("*").
    put(d, 203, 0, {0x1F, 3, 3, 3, 11});
}

}  // namespace vq
