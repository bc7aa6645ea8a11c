// The number forms that the program's texts use again and again: reading the number a
// text starts with, writing a number the way the program shows it, and rounding.
//
// Texts are read digit by digit and kept exact, so that callers can scale them to integer
// units (10 Hz, tenths of a hertz, ...) without passing through binary floating point.
// Two forms read a number: the plain one (leading_number) and the one for what a user types
// into the editors' entry cells (entered_number), which also takes inner blanks and an
// exponent. Neither accepts hexadecimal forms, "inf" or "nan".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vq {

// The decimal number at the start of a text: leading blanks (spaces, tabs) are skipped, then
// an optional sign, then digits with at most one point. Anything after that is ignored.
// "  -12.50abc" reads as negative, whole "12", fraction "50"; "abc", "", "-", "." read as 0.
struct LeadingNumber {
    bool negative = false;  // a '-' sign was given (kept even for "-0")
    std::string whole;      // digits before the point, leading zeros removed ("" for none)
    std::string fraction;   // digits after the point exactly as typed

    bool is_zero() const;  // every digit is 0 (or there are none)
};

LeadingNumber leading_number(std::string_view text);

// The numeric value of a text as a double: the leading number, 0 when there is none.
double numeric_value(std::string_view text);

// The number a typed entry starts with: blanks, tabs and line feeds are skipped wherever they
// stand, then an optional sign, digits with at most one point and an optional exponent ("E" or
// "e", an optional sign, digits); reading stops at the first character that cannot continue
// the number, so "1e" and "1e+" read as 1. A text without digits before the exponent reads
// as 0. The result is exact, the exponent applied to the digits ("1.455E2" -> whole "145",
// fraction "5"); a magnitude so small that no double holds it reads as 0.
// nullopt when the magnitude is too large for a double ("1e400"): out of every range.
std::optional<LeadingNumber> entered_number(std::string_view text);

// The same entry as a double; nullopt exactly when entered_number gives nullopt.
std::optional<double> entered_value(std::string_view text);

enum class Rounding {
    kTruncate,  // toward zero: the digits below the unit are dropped
    kHalfEven,  // to the nearest unit, an exact half to the even neighbour
};

// The leading number times 10^decimals as an exact integer, rounded to a whole unit as asked.
// nullopt when the magnitude does not fit (10^18 units or more). decimals must be 0..17.
std::optional<std::int64_t> scaled_value(const LeadingNumber& number, int decimals,
                                         Rounding rounding);
std::optional<std::int64_t> scaled_value(std::string_view text, int decimals, Rounding rounding);

// The leading number rounded to `decimals` places (halves to even unless asked otherwise) and
// written with exactly that many decimals, without blanks: a "-" for a negative result, at
// least one whole digit. Works on the digits themselves, so any length of typed number is
// exact. (" 150.7", 0) -> "151"; ("-1", 0) -> "-1"; ("88.25", 5) -> "88.25000";
// ("-0.2", 0) -> "0"; ("145.123456", 5, kTruncate) -> "145.12345".
std::string fixed_text(const LeadingNumber& number, int decimals,
                       Rounding rounding = Rounding::kHalfEven);

// The shortest decimal form of v with at most 15 significant digits, without blanks:
// 145.5 -> "145.5", 136 -> "136", -2.5 -> "-2.5", 0.5 -> "0.5"; magnitudes of 1e15 and up or
// below 1e-4 use the exponent form "1E+15", "1E-05".
std::string shortest_decimal(double v);

// The default number-to-text conversion: a sign position (one blank for zero and positive
// values, "-" for negative ones) followed by the shortest decimal form: 400 -> " 400".
std::string default_text(double v);

// v rounded to the nearest whole number, exact halves to the even neighbour (2.5 -> 2).
double round_half_even(double v);

// The text without the blanks (spaces) at its start and end.
std::string trim_blanks(std::string_view text);

}  // namespace vq
