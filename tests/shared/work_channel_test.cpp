/*
 * Builds small radio images, runs vq::Fix_work_chann on them and checks which channels the two
 * work-channel cells end up naming. Rows 0 to 127 are the channels, and their first four bytes
 * decide whether one counts as used; the state cells sit in rows 228 and 231. The first test feeds
 * a table of cases through run, the second looks at a partly erased frequency.
 */
#include "shared/work_channel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Case {
    const char* name;
    std::vector<int> used;  // channels holding an RX frequency
    vq::Cell a, b;          // 0x0E76, 0x0E77 before
    vq::Cell mode;          // 0x0E4C before
    vq::Cell want_a, want_b, want_mode;
};

void run(const Case& c) {
    auto d = std::make_unique<vq::RadioData>();
    for (int n = 0; n < 128; ++n) {
        for (int col = 0; col < 16; ++col) d->Radio_image[n][col] = 0xFF;
    }
    for (int n : c.used) {
        d->Radio_image[n][0] = 0x00;
        d->Radio_image[n][1] = 0x25;
        d->Radio_image[n][2] = 0x51;
        d->Radio_image[n][3] = 0x14;
    }
    // Rows are 16 bytes wide, so address 0x0E76 is row 231, column 6 (231 * 16 + 6 = 3702).
    auto& state = d->Radio_image[231];
    // Starts nonzero so that the final check proves the call cleared it.
    state[1] = 0x5A;
    state[6] = c.a;
    state[7] = c.b;
    d->Radio_image[228][12] = c.mode;
    vq::Fix_work_chann(*d);
    EXPECT_EQ(state[6], c.want_a) << c.name;
    EXPECT_EQ(state[7], c.want_b) << c.name;
    EXPECT_EQ(d->Radio_image[228][12], c.want_mode) << c.name;
    EXPECT_EQ(state[1], 0) << c.name;
}

TEST(FixWorkChann, PointsBothBandsAtUsedChannels) {
    // An unused work channel falls back to the first used one: with 5 and 9 in use, 9 stays but 3
    // becomes 5.
    const Case cases[] = {
        {"no channel: frequency mode", {}, 0xFF, 0xFF, 1, 0, 0, 0},
        {"used work channel kept", {5, 9}, 9, 3, 1, 9, 5, 1},
        {"above 127 reset to used channel 0", {0}, 200, 0, 1, 0, 0, 1},
        {"above 127 then first used", {2, 7}, 200, 7, 1, 2, 7, 1},
        {"mode kept when a channel is used", {3}, 3, 3, 0, 3, 3, 0},
        {"127 is a channel", {127}, 127, 126, 1, 127, 127, 1},
    };
    for (const Case& c : cases) run(c);
}

TEST(FixWorkChann, OneErasedRxByteMakesAChannelEmpty) {
    auto d = std::make_unique<vq::RadioData>();
    for (int n = 0; n < 128; ++n) {
        for (int col = 0; col < 16; ++col) d->Radio_image[n][col] = 0xFF;
    }
    // Three bytes are programmed, yet the single 0xFF makes channel 0 empty, so the first band
    // moves from 0 to 4.
    const vq::Cell partial[] = {0x45, 0x01, 0xFF, 0x14};
    for (int col = 0; col < 4; ++col) d->Radio_image[0][col] = partial[col];
    for (int col = 0; col < 4; ++col) d->Radio_image[4][col] = 0x10;
    d->Radio_image[231][6] = 0;
    d->Radio_image[231][7] = 4;
    vq::Fix_work_chann(*d);
    EXPECT_EQ(d->Radio_image[231][6], 4);
    EXPECT_EQ(d->Radio_image[231][7], 4);
}

}  // namespace
