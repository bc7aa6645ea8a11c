/*
 * Pins down the number rules beneath the tone cells: reading a text as a number, testing and
 * rounding it, turning a tone into a clock divider, and holding words, bytes and list positions in
 * range. Many cases sit at the limits, where a change in rounding or order would show first.
 */
#include "editors/tones/tone_values.h"

#include <gtest/gtest.h>

namespace {

using namespace tones;

TEST(ToneValues, RoundHalfUpIsExact) {
    struct Case {
        const char* text;
        std::int64_t value;
    };
    // A half goes towards plus infinity, so -1.5 gives -1 and not -2.
    const Case cases[] = {
        {"1981.4", 1981}, {"1981.5", 1982}, {"300.49999999", 300},
        {" 300.5 ", 301}, {"1200Hz", 1200}, {"abc", 0},
        {"", 0},          {"-1.5", -1},     {"-1.6", -2},
        {"-1.4", -1},     {"7", 7},         {"2.50000000001", 3},
    };
    for (const Case& c : cases) EXPECT_EQ(Round_half_up(c.text), c.value) << c.text;
}

TEST(ToneValues, ToneRangeIsTestedBeforeRounding) {
    struct Case {
        const char* text;
        bool inside;
    };
    // 299.6 would round to 300 and 3000.2 to 3000, so a test after rounding would let both in.
    const Case cases[] = {
        {"300", true},     {"3000", true},       {"3000.0", true},   {"299.6", false},
        {"3000.2", false}, {"3000.0001", false}, {"299.999", false}, {"-300", false},
        {"abc", false},    {"", false},          {" 1200Hz", true},  {"1500.75", true},
    };
    for (const Case& c : cases) EXPECT_EQ(In_tone_range(c.text), c.inside) << c.text;
}

TEST(ToneValues, DividerOfTheToneClock) {
    // The divider is 1000 / (tone * tick), rounded: 1000 / (1000 * 0.000434028) gives 2304.
    constexpr double kTick = 0.000434028;
    struct Case {
        const char* text;
        std::int64_t divider;
    };
    const Case cases[] = {
        {"1000.0", 2304}, {"1981.0", 1163}, {"2400.0", 960}, {"3000.0", 768},
        {"300.0", 7680},  {"1124.0", 2050}, {"1197", 1925},  {"1275.0", 1807},
        {"0", 0},         {"abc", 0},       {"-5", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Tone_divider(c.text, kTick), c.divider) << c.text;
    EXPECT_EQ(Tone_divider("1000", 0), 0);  // no clock yet: no division by zero
}

TEST(ToneValues, WordsAndBytesStayInRange) {
    // Too large a word is held at 0xFFFF, not cut to its low 16 bits, which would store 0x2345.
    std::array<Cell, 16> row{};
    Put_word(row, 0, 0x12345);
    EXPECT_EQ(row[0], 0xFF);
    EXPECT_EQ(row[1], 0xFF);
    Put_word(row, 2, -4);
    EXPECT_EQ(Get_word(row, 2), 0);
    Put_word(row, 4, 1981);
    EXPECT_EQ(row[4], 0xBD);
    EXPECT_EQ(row[5], 0x07);
    EXPECT_EQ(Clamp_byte(300), 255);
    EXPECT_EQ(Clamp_byte(-1), 0);
    EXPECT_EQ(List_pick(0xFF, kTimes_10ms), 100);
    EXPECT_EQ(List_pick(0xFF, kReset_times), 79);
    EXPECT_EQ(List_pick(20, kReply_delays), 20);
    EXPECT_EQ(kReply_delays.item(20), "2500");
}

}  // namespace
