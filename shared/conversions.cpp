/*
 * Converts frequency texts to 10 Hz units and packed BCD bytes, and translates single characters
 * and bytes for the editors. Freq_store drives the channel path: it parses the text, snaps the
 * units to a raster, rewrites the text, and has Freq_to_bcd split that text into the Freq_bcd
 * fields before copying them to the image. Those fields in RadioData are therefore overwritten by
 * each successful store. The character, hexadecimal and FM helpers keep no state.
 */
#include "shared/conversions.h"

#include <array>
#include <utility>

#include "shared/numbers.h"

namespace vq {

namespace {

constexpr int kUnitsDecimals = 5;            // 10 Hz units: five decimals of MHz
constexpr std::int64_t kRasterFine = 250;    // 2.5 kHz in 10 Hz units
constexpr std::int64_t kRasterCoarse = 625;  // 6.25 kHz in 10 Hz units
constexpr std::size_t kFreqTextWidth = 9;

// The image cells a store may touch: rows 0..600, columns 0..50.
constexpr int kImageMaxRow = 600;
constexpr int kImageMaxCol = 50;

// Both digits must be 0..9 to give valid BCD: 1 and 4 give 0x14.
Byte bcd_pair(std::int64_t high_digit, std::int64_t low_digit) {
    return static_cast<Byte>(high_digit * 16 + low_digit);
}

// Characters of the alignment texts and their codes; letters code in both cases.
constexpr std::array<std::pair<char, Byte>, 3> kSignCodes = {{{'+', 43}, {'-', 45}, {' ', 32}}};

}  // namespace

std::optional<std::int64_t> freq_units(std::string_view text) {
    LeadingNumber number = leading_number(text);
    // A minus sign is tolerated only on zero, so "-0" reads as 0 while "-0.000001" is rejected
    // before truncation could turn it into 0.
    if (number.negative && !number.is_zero()) return std::nullopt;
    if (number.whole.size() > 3) return std::nullopt;  // 1000 MHz or more
    std::optional<std::int64_t> units = scaled_value(number, kUnitsDecimals, Rounding::kTruncate);
    if (!units || *units < 0 || *units > kFreqUnitsMax) return std::nullopt;
    return units;
}

std::int64_t snap_to_raster(std::int64_t units) {
    std::int64_t fine_rest = units % kRasterFine;
    std::int64_t coarse_rest = units % kRasterCoarse;
    // Subtracting the smaller remainder moves the frequency least: 14550625 leaves 125 on the fine
    // raster and 0 on the coarse one, so it stays unchanged.
    return coarse_rest >= fine_rest ? units - fine_rest : units - coarse_rest;
}

std::string freq_five_decimals(std::int64_t units) {
    std::string fraction = std::to_string(units % kUnitsPerMhz);
    // The remainder loses its leading zeros in to_string, so they are put back: 123 becomes
    // "00123". A negative remainder would carry a minus sign into the fraction.
    fraction.insert(0, static_cast<std::size_t>(kUnitsDecimals) - fraction.size(), '0');
    return std::to_string(units / kUnitsPerMhz) + "." + fraction;
}

std::string freq_nine_chars(std::int64_t units) {
    std::string text = freq_five_decimals(units);
    // The added zeros land behind the point, so parsing the text again gives the same units.
    if (text.size() < kFreqTextWidth) text.resize(kFreqTextWidth, '0');
    return text;
}

bool Freq_store(RadioData& d, std::string& text, int row, int col) {
    // Four cells are written, so the last usable start column is 47.
    if (row < 0 || row > kImageMaxRow || col < 0 || col + 3 > kImageMaxCol) return false;
    std::optional<std::int64_t> units = freq_units(text);
    if (!units) return false;
    text = freq_nine_chars(snap_to_raster(*units));
    // Parses the snapped text, not the user's, so the bytes and the rewritten text agree. Snapping
    // only lowers a valid value and cannot go below 0, so this parse succeeds.
    Freq_to_bcd(d, text);
    auto& cells = d.Radio_image[row];
    // Least significant byte first: 145.50000 is stored as 00 00 55 14.
    cells[col] = d.Freq_bcd4;
    cells[col + 1] = d.Freq_bcd3;
    cells[col + 2] = d.Freq_bcd2;
    cells[col + 3] = d.Freq_bcd1;
    return true;
}

Byte Freq_to_bcd(RadioData& d, const std::string& text) {
    std::optional<std::int64_t> units = freq_units(text);
    if (!units) {
        d.Freq_bcd1 = d.Freq_bcd2 = d.Freq_bcd3 = d.Freq_bcd4 = 0xFF;
        return d.Freq_bcd1;
    }
    // Digits from the 10 Hz digit upwards.
    std::array<std::int64_t, 8> digit{};
    std::int64_t rest = *units;
    for (auto& x : digit) {
        x = rest % 10;
        rest /= 10;
    }
    d.Freq_bcd1 = bcd_pair(digit[7], digit[6]);
    d.Freq_bcd2 = bcd_pair(digit[5], digit[4]);
    d.Freq_bcd3 = bcd_pair(digit[3], digit[2]);
    d.Freq_bcd4 = bcd_pair(digit[1], digit[0]);
    return d.Freq_bcd1;
}

std::string Code_to_chr(int code) {
    if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z')) {
        return std::string(1, static_cast<char>(code));
    }
    for (const auto& [c, value] : kSignCodes) {
        if (value == code) return std::string(1, c);
    }
    return std::string();
}

Byte Chr_to_code(const std::string& text) {
    if (text.size() != 1) return kNoCharCode;
    char c = text[0];
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) return static_cast<Byte>(c);
    if (c >= 'a' && c <= 'z') return static_cast<Byte>(c - 'a' + 'A');
    for (const auto& [sign, value] : kSignCodes) {
        if (sign == c) return value;
    }
    return kNoCharCode;
}

std::string Cov_i2b(int x) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    // The mask also keeps both table indexes within 0..15 for a negative x: -1 gives "FF ".
    const int b = x & 0xFF;
    return {kHex[b >> 4], kHex[b & 15], ' '};
}

std::string FM_freq_text(const std::string& text, int flag) {
    // Its texts are what the user typed into a band box: read as a typed entry.
    LeadingNumber number = entered_number(text).value_or(LeadingNumber{});
    if (flag == 1) return fixed_text(number, 5);
    // Any flag other than 1 ends here; the point and zeros are appended after rounding, so the
    // fraction is always zero.
    return fixed_text(number, 0) + ".00000";
}

}  // namespace vq
