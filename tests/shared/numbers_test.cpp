/*
 * Checks how text becomes numbers and numbers become text. Plain fields are read up to the first
 * character that does not fit, while typed entries also allow inner blanks and exponents. Both
 * forms keep their decimal digits, which scaled_value and fixed_text then round or cut, so results
 * are compared exactly. The remaining tests cover default number text, half-even rounding and
 * trimming.
 */
#include "shared/numbers.h"

#include <gtest/gtest.h>

namespace {

// Reading stops at the first character that cannot continue the number, so 1.2.3 gives 1.2 and 1e5
// gives 1; without a digit the result is 0. A sign must touch its number, so a minus, a blank and
// 5 give 0.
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

// What a user types into an entry cell: inner blanks, tabs and line feeds are skipped and an
// exponent counts; the value is kept exact and a magnitude beyond a double is out of range.
TEST(EnteredNumber, ReadsTypedEntriesExactly) {
    struct Case {
        const char* text;
        std::optional<double> value;
        const char* five_decimals;  // the exact digits, cut to five decimals
    };
    // An empty optional stands for out of range, which differs from the 0 returned for text
    // without a number.
    const std::optional<double> kOut;
    // An exponent needs a digit before and after it: e5 gives 0 and 1e gives 1. The range is
    // judged on the final value: 0.0000000000000000001e400 is 1e381 and out of range, while 1e-500
    // simply becomes 0.
    const Case cases[] = {
        {"145.5", 145.5, "145.50000"},
        {"1.455E2", 145.5, "145.50000"},
        {"14 5.5", 145.5, "145.50000"},
        {" \t1\n4 5 . 5 e 0 ", 145.5, "145.50000"},
        {"00000145.5", 145.5, "145.50000"},
        {"1455e-1", 145.5, "145.50000"},
        {"145.123456789", 145.123456789, "145.12345"},
        {"- 2.5", -2.5, "-2.50000"},
        {"+.5", 0.5, "0.50000"},
        {"5.", 5, "5.00000"},
        {"1.2.3", 1.2, "1.20000"},
        {"1e", 1, "1.00000"},
        {"1e+", 1, "1.00000"},
        {"1e+2x", 100, "100.00000"},
        {"2E-3", 0.002, "0.00200"},
        {"145.5MHz", 145.5, "145.50000"},
        {"D023N", 0, "0.00000"},
        {"e5", 0, "0.00000"},
        {".e5", 0, "0.00000"},
        {"", 0, "0.00000"},
        {"-", 0, "0.00000"},
        {"-0", 0, "0.00000"},
        {"inf", 0, "0.00000"},
        {"nan", 0, "0.00000"},
        {"0x1A", 0, "0.00000"},
        {"1e-500", 0, "0.00000"},
        {"1e308", 1e308, nullptr},
        {"1e400", kOut, nullptr},
        {"-1e400", kOut, nullptr},
        {"1.8e308", kOut, nullptr},
        {"1e99999999999999999999", kOut, nullptr},
        {"0.0000000000000000001e400", kOut, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vq::entered_value(c.text), c.value) << c.text;
        std::optional<vq::LeadingNumber> number = vq::entered_number(c.text);
        EXPECT_EQ(number.has_value(), c.value.has_value()) << c.text;
        // 1e308 has no expected text, and an out-of-range entry has no digits to print.
        if (number && c.five_decimals) {
            EXPECT_EQ(vq::fixed_text(*number, 5, vq::Rounding::kTruncate), c.five_decimals)
                << c.text;
        }
    }
}

TEST(EnteredNumber, RoundsLikeThePlainForm) {
    using vq::Rounding;
    EXPECT_EQ(vq::scaled_value(*vq::entered_number("12.5"), 0, Rounding::kHalfEven), 12);
    EXPECT_EQ(vq::scaled_value(*vq::entered_number("1.35e1"), 0, Rounding::kHalfEven), 14);
    EXPECT_EQ(vq::fixed_text(*vq::entered_number("1507e-1"), 0), "151");
    EXPECT_EQ(vq::scaled_value(*vq::entered_number("2.5e-7"), 7, Rounding::kTruncate), 2);
}

TEST(ScaledValue, IsExactAndRoundsAsAsked) {
    using vq::Rounding;
    EXPECT_EQ(vq::scaled_value("145.12345678", 5, Rounding::kTruncate), 14512345);
    EXPECT_EQ(vq::scaled_value("145.12345678", 5, Rounding::kHalfEven), 14512346);
    // Scaled by 10^5 this is 2.5 and goes to 2, while 0.000035 gives 3.5 and goes to 4.
    EXPECT_EQ(vq::scaled_value("0.000025", 5, Rounding::kHalfEven), 2);  // half to even
    EXPECT_EQ(vq::scaled_value("0.000035", 5, Rounding::kHalfEven), 4);
    EXPECT_EQ(vq::scaled_value("-1.5", 0, Rounding::kHalfEven), -2);
    EXPECT_EQ(vq::scaled_value("-1.9", 0, Rounding::kTruncate), -1);
    EXPECT_EQ(vq::scaled_value("256.025", 5, Rounding::kTruncate), 25602500);
    EXPECT_EQ(vq::scaled_value("x", 3, Rounding::kTruncate), 0);
    // Twenty nines exceed a 64-bit integer, so the result is empty instead of a wrapped number.
    EXPECT_EQ(vq::scaled_value("99999999999999999999", 0, Rounding::kTruncate), std::nullopt);
}

TEST(FixedText, RoundsTheDigitsThemselves) {
    struct Case {
        const char* text;
        int decimals;
        const char* expected;
    };
    // The carry runs through the digits without an integer limit, so twenty nines and a half
    // become 1 with twenty zeros. -0.2 rounds to 0 and loses its sign.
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
    // A blank takes the place of the minus sign for zero and positive numbers.
    EXPECT_EQ(vq::default_text(400), " 400");
    EXPECT_EQ(vq::default_text(0), " 0");
    EXPECT_EQ(vq::default_text(-2.5), "-2.5");
    EXPECT_EQ(vq::shortest_decimal(145.5), "145.5");
    EXPECT_EQ(vq::shortest_decimal(0.1 + 0.2), "0.3");  // 15 significant digits
    // Written out, this needs sixteen digits, one more than are kept, so it appears with an
    // exponent.
    EXPECT_EQ(vq::shortest_decimal(1e15), "1E+15");
}

TEST(RoundHalfEven, SendsExactHalvesToTheEvenNeighbour) {
    EXPECT_EQ(vq::round_half_even(2.5), 2);
    EXPECT_EQ(vq::round_half_even(3.5), 4);
    EXPECT_EQ(vq::round_half_even(-2.5), -2);
    EXPECT_EQ(vq::round_half_even(-3.5), -4);
    EXPECT_EQ(vq::round_half_even(2.4999), 2);
    // This is no exact half, so it goes to the nearest integer.
    EXPECT_EQ(vq::round_half_even(-0.6), -1);
}

TEST(TrimBlanks, RemovesOnlyOuterSpaces) {
    EXPECT_EQ(vq::trim_blanks("  a b  "), "a b");
    EXPECT_EQ(vq::trim_blanks("   "), "");
}

}  // namespace
