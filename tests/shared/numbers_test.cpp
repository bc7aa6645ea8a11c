#include "shared/numbers.h"

#include <gtest/gtest.h>

namespace {

TEST(NumericValue, ReadsOnlyThePlainDecimalAtTheStart) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"145.125", 145.125},
        {"  -12.50abc", -12.5},
        {"+3.5", 3.5},
        {".5", 0.5},
        {"5.", 5},
        {"1.2.3", 1.2},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"- 5", 0},
        {"1e5", 1},
        {"2E3", 2},
        {"0x1A", 0},
        {"&H1A", 0},
        {"inf", 0},
        {"nan", 0},
        {"\t7", 7},
        {"007.50", 7.5},
    };
    for (const Case& c : cases) EXPECT_EQ(vq::numeric_value(c.text), c.value) << c.text;
}

TEST(ScaledValue, IsExactAndRoundsAsAsked) {
    using vq::Rounding;
    EXPECT_EQ(vq::scaled_value("145.12345678", 5, Rounding::kTruncate), 14512345);
    EXPECT_EQ(vq::scaled_value("145.12345678", 5, Rounding::kHalfEven), 14512346);
    EXPECT_EQ(vq::scaled_value("0.000025", 5, Rounding::kHalfEven), 2);  // half to even
    EXPECT_EQ(vq::scaled_value("0.000035", 5, Rounding::kHalfEven), 4);
    EXPECT_EQ(vq::scaled_value("-1.5", 0, Rounding::kHalfEven), -2);
    EXPECT_EQ(vq::scaled_value("-1.9", 0, Rounding::kTruncate), -1);
    EXPECT_EQ(vq::scaled_value("256.025", 5, Rounding::kTruncate), 25602500);
    EXPECT_EQ(vq::scaled_value("x", 3, Rounding::kTruncate), 0);
    EXPECT_EQ(vq::scaled_value("99999999999999999999", 0, Rounding::kTruncate), std::nullopt);
}

TEST(FixedText, RoundsTheDigitsThemselves) {
    struct Case {
        const char* text;
        int decimals;
        const char* expected;
    };
    const Case cases[] = {
        {"150.7", 0, "151"},
        {"87.5", 0, "88"},
        {"88.5", 0, "88"},
        {"-1", 0, "-1"},
        {"-1.5", 0, "-2"},
        {"-0.2", 0, "0"},
        {"88.25", 5, "88.25000"},
        {"88.123455", 5, "88.12346"},
        {"", 0, "0"},
        {"99999999999999999999.5", 0, "100000000000000000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vq::fixed_text(vq::leading_number(c.text), c.decimals), c.expected) << c.text;
    }
}

TEST(DefaultText, HasASignPositionAndTheShortestForm) {
    EXPECT_EQ(vq::default_text(400), " 400");
    EXPECT_EQ(vq::default_text(0), " 0");
    EXPECT_EQ(vq::default_text(-2.5), "-2.5");
    EXPECT_EQ(vq::shortest_decimal(145.5), "145.5");
    EXPECT_EQ(vq::shortest_decimal(0.1 + 0.2), "0.3");  // 15 significant digits
    EXPECT_EQ(vq::shortest_decimal(1e15), "1E+15");
}

TEST(RoundHalfEven, SendsExactHalvesToTheEvenNeighbour) {
    EXPECT_EQ(vq::round_half_even(2.5), 2);
    EXPECT_EQ(vq::round_half_even(3.5), 4);
    EXPECT_EQ(vq::round_half_even(-2.5), -2);
    EXPECT_EQ(vq::round_half_even(-3.5), -4);
    EXPECT_EQ(vq::round_half_even(2.4999), 2);
    EXPECT_EQ(vq::round_half_even(-0.6), -1);
}

TEST(TrimBlanks, RemovesOnlyOuterSpaces) {
    EXPECT_EQ(vq::trim_blanks("  a b  "), "a b");
    EXPECT_EQ(vq::trim_blanks("   "), "");
}

}  // namespace
