#include "shared/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace vq {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

std::string strip_leading_zeros(std::string digits) {
    std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string() : digits.substr(first);
}

// Adds one to a string of decimal digits ("199" -> "200", "99" -> "100").
void increment_digits(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

bool all_zero(std::string_view digits) {
    return digits.find_first_not_of('0') == std::string_view::npos;
}

// Whether dropping `rest` from a number whose last kept digit is `last_kept` rounds it up.
bool rounds_up(std::string_view rest, char last_kept, Rounding rounding) {
    if (rounding == Rounding::kTruncate || rest.empty()) return false;
    if (rest[0] != '5') return rest[0] > '5';
    if (!all_zero(rest.substr(1))) return true;
    return (last_kept - '0') % 2 == 1;  // an exact half goes to the even neighbour
}

// The number's digits split at `decimals` places below the point: the kept digits (whole part
// followed by `decimals` fraction digits, padded with zeros) and the dropped rest.
struct SplitDigits {
    std::string kept;
    std::string rest;
};

SplitDigits split_digits(const LeadingNumber& number, int decimals) {
    std::string fraction = number.fraction;
    if (fraction.size() < static_cast<std::size_t>(decimals)) fraction.resize(decimals, '0');
    SplitDigits split;
    split.kept = "0" + number.whole + fraction.substr(0, decimals);
    split.rest = fraction.substr(decimals);
    return split;
}

// The kept digits rounded as asked; leading zeros are kept (the first digit is the '0' pad).
std::string rounded_digits(const LeadingNumber& number, int decimals, Rounding rounding) {
    SplitDigits split = split_digits(number, decimals);
    if (rounds_up(split.rest, split.kept.back(), rounding)) increment_digits(split.kept);
    return split.kept;
}

}  // namespace

bool LeadingNumber::is_zero() const {
    return all_zero(whole) && all_zero(fraction);
}

LeadingNumber leading_number(std::string_view text) {
    LeadingNumber number;
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        number.negative = text[i] == '-';
        ++i;
    }
    std::string whole;
    while (i < text.size() && is_digit(text[i])) whole += text[i++];
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && is_digit(text[i])) number.fraction += text[i++];
    }
    number.whole = strip_leading_zeros(whole);
    return number;
}

double numeric_value(std::string_view text) {
    LeadingNumber number = leading_number(text);
    // The text is rebuilt from digits only, so from_chars sees nothing but a plain decimal.
    std::string plain = (number.whole.empty() ? "0" : number.whole) + "." + number.fraction + "0";
    double value = 0;
    std::from_chars(plain.data(), plain.data() + plain.size(), value, std::chars_format::fixed);
    return number.negative ? -value : value;
}

std::optional<std::int64_t> scaled_value(const LeadingNumber& number, int decimals,
                                         Rounding rounding) {
    if (decimals < 0 || decimals > 17) return std::nullopt;
    std::string digits = strip_leading_zeros(rounded_digits(number, decimals, rounding));
    if (digits.size() > 18) return std::nullopt;
    std::int64_t value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return number.negative ? -value : value;
}

std::optional<std::int64_t> scaled_value(std::string_view text, int decimals, Rounding rounding) {
    return scaled_value(leading_number(text), decimals, rounding);
}

std::string fixed_text(const LeadingNumber& number, int decimals) {
    if (decimals < 0) decimals = 0;
    std::string digits = rounded_digits(number, decimals, Rounding::kHalfEven);
    std::string whole = strip_leading_zeros(digits.substr(0, digits.size() - decimals));
    std::string fraction = digits.substr(digits.size() - decimals);
    if (whole.empty()) whole = "0";
    std::string text = whole;
    if (decimals > 0) text += "." + fraction;
    bool negative = number.negative && !(all_zero(whole) && all_zero(fraction));
    return negative ? "-" + text : text;
}

std::string shortest_decimal(double v) {
    if (v == 0 || !std::isfinite(v)) return "0";
    // to_chars, not printf: the user's locale (which Qt adopts) must not turn the point
    // into a comma.
    char buf[40];
    const auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15).ptr;
    std::string text(buf, end);
    std::size_t e = text.find('e');
    if (e != std::string::npos) text[e] = 'E';
    return text;
}

std::string default_text(double v) {
    return (v < 0 ? "" : " ") + shortest_decimal(v);
}

double round_half_even(double v) {
    double below = std::floor(v);
    double diff = v - below;
    if (diff > 0.5) return below + 1;
    if (diff < 0.5) return below;
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

std::string trim_blanks(std::string_view text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::string();
    std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace vq
