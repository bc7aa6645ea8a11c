#include "shared/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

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

// Reads a typed entry while never seeing the blanks, tabs and line feeds in it.
class EntryReader {
public:
    explicit EntryReader(std::string_view text) : text_(text) {}
    char peek() {
        while (pos_ < text_.size() && is_skipped(text_[pos_])) ++pos_;
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    void take() { ++pos_; }

private:
    static bool is_skipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
    std::string_view text_;
    std::size_t pos_ = 0;
};

// An entry's significant digits (no leading or trailing zeros) and the power of ten they
// are scaled by: value = digits x 10^scale.
struct EntryDigits {
    bool negative = false;
    std::string digits;
    std::int64_t scale = 0;
};

// Past this the exponent stops growing: any larger one is out of range or reads as 0 anyway.
constexpr std::int64_t kExponentCap = 1'000'000'000'000'000;
// Decimal positions of the leading digit beyond which a double overflows or underflows to 0.
constexpr std::int64_t kTopOverflow = 309;
constexpr std::int64_t kTopUnderflow = -400;

std::int64_t read_exponent(EntryReader& in) {
    if (char c = in.peek(); c != 'E' && c != 'e') return 0;
    in.take();
    bool negative = false;
    if (char c = in.peek(); c == '+' || c == '-') {
        negative = c == '-';
        in.take();
    }
    std::int64_t exponent = 0;
    for (char c = in.peek(); is_digit(c); c = in.peek()) {
        if (exponent < kExponentCap) exponent = exponent * 10 + (c - '0');
        in.take();
    }
    return negative ? -exponent : exponent;
}

EntryDigits read_entry(std::string_view text) {
    EntryReader in(text);
    EntryDigits entry;
    if (char c = in.peek(); c == '+' || c == '-') {
        entry.negative = c == '-';
        in.take();
    }
    bool point = false;
    std::int64_t fraction_digits = 0;
    for (char c = in.peek();; c = in.peek()) {
        if (is_digit(c)) {
            entry.digits += c;
            if (point) ++fraction_digits;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        in.take();
    }
    // No mantissa digits: the exponent cannot start a number.
    if (!entry.digits.empty()) entry.scale = read_exponent(in) - fraction_digits;
    entry.digits = strip_leading_zeros(entry.digits);
    std::size_t last = entry.digits.find_last_not_of('0');
    if (last == std::string::npos) return EntryDigits{};
    entry.scale += static_cast<std::int64_t>(entry.digits.size() - last - 1);
    entry.digits.resize(last + 1);
    return entry;
}

// The digits placed around the point.
LeadingNumber placed_digits(const EntryDigits& entry) {
    LeadingNumber number;
    number.negative = entry.negative;
    const auto size = static_cast<std::int64_t>(entry.digits.size());
    if (entry.scale >= 0) {
        number.whole = entry.digits + std::string(entry.scale, '0');
    } else if (-entry.scale >= size) {
        number.fraction = std::string(-entry.scale - size, '0') + entry.digits;
    } else {
        number.whole = entry.digits.substr(0, size + entry.scale);
        number.fraction = entry.digits.substr(size + entry.scale);
    }
    return number;
}

struct ScannedEntry {
    LeadingNumber number;
    double value = 0;
};

std::optional<ScannedEntry> scan_entry(std::string_view text) {
    EntryDigits entry = read_entry(text);
    const std::int64_t top = static_cast<std::int64_t>(entry.digits.size()) - 1 + entry.scale;
    if (entry.digits.empty() || top < kTopUnderflow) return ScannedEntry{};
    if (top >= kTopOverflow) return std::nullopt;
    std::string plain = entry.digits + "e" + std::to_string(entry.scale);
    double value = 0;
    auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value,
                                        std::chars_format::scientific);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        if (top > 0) return std::nullopt;
        value = 0;  // below the smallest double
    }
    if (!std::isfinite(value)) return std::nullopt;
    return ScannedEntry{placed_digits(entry), entry.negative ? -value : value};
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

std::optional<LeadingNumber> entered_number(std::string_view text) {
    std::optional<ScannedEntry> entry = scan_entry(text);
    if (!entry) return std::nullopt;
    return entry->number;
}

std::optional<double> entered_value(std::string_view text) {
    std::optional<ScannedEntry> entry = scan_entry(text);
    if (!entry) return std::nullopt;
    return entry->value;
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

std::string fixed_text(const LeadingNumber& number, int decimals, Rounding rounding) {
    if (decimals < 0) decimals = 0;
    std::string digits = rounded_digits(number, decimals, rounding);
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
