#include "shared/work_channel.h"

namespace vq {

namespace {

constexpr int kChannels = 128;
constexpr int kStateRow = 231;    // radio 0x0E70..0x0E7F
constexpr int kStateCleared = 1;  // 0x0E71
constexpr int kWorkA = 6;         // 0x0E76
constexpr int kWorkB = 7;         // 0x0E77
constexpr int kModeRow = 228;     // 0x0E4C: settings byte 44, the work mode
constexpr int kModeCol = 12;
constexpr Cell kFrequencyMode = 0;

// A channel is used when none of its four RX frequency bytes is 0xFF.
bool channel_used(const RadioData& d, int n) {
    for (int c = 0; c < 4; ++c) {
        if (d.Radio_image[n][c] == 0xFF) return false;
    }
    return true;
}

int first_used_channel(const RadioData& d) {
    for (int n = 0; n < kChannels; ++n) {
        if (channel_used(d, n)) return n;
    }
    return -1;
}

Cell valid_channel(Cell n) {
    return (n < 0 || n >= kChannels) ? 0 : n;
}

}  // namespace

void Fix_work_chann(RadioData& d) {
    auto& state = d.Radio_image[kStateRow];
    Cell a = valid_channel(state[kWorkA]);
    Cell b = valid_channel(state[kWorkB]);
    state[kStateCleared] = 0;
    int first = first_used_channel(d);
    if (first < 0) {
        d.Radio_image[kModeRow][kModeCol] = kFrequencyMode;
        a = 0;
        b = 0;
    } else {
        if (!channel_used(d, a)) a = static_cast<Cell>(first);
        if (!channel_used(d, b)) b = static_cast<Cell>(first);
    }
    state[kWorkA] = a;
    state[kWorkB] = b;
}

}  // namespace vq
