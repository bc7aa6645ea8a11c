#include "editors/tones/tone_values.h"

#include <algorithm>
#include <cmath>

#include "shared/five_tone.h"
#include "shared/numbers.h"

namespace tones {

namespace {

constexpr std::int64_t kHuge = std::int64_t{1} << 40;  // beyond every range used here

// The whole part of a number, saturated far outside every range these forms use.
std::int64_t whole_of(const vq::LeadingNumber& n) {
    std::optional<std::int64_t> t = vq::scaled_value(n, 0, vq::Rounding::kTruncate);
    if (!t || *t > kHuge || *t < -kHuge) return n.negative ? -kHuge : kHuge;
    return *t;
}

bool fraction_is_zero(const vq::LeadingNumber& n) {
    return n.fraction.find_first_not_of('0') == std::string::npos;
}

}  // namespace

std::string Hz_text(std::int64_t hz) {
    return std::to_string(hz) + ".0";
}

bool In_tone_range(std::string_view text) {
    vq::LeadingNumber n = vq::leading_number(text);
    if (n.negative) return false;
    std::int64_t whole = whole_of(n);
    return (whole >= 300 && whole < 3000) || (whole == 3000 && fraction_is_zero(n));
}

std::int64_t Round_half_up(std::string_view text) {
    vq::LeadingNumber n = vq::leading_number(text);
    std::int64_t whole = whole_of(n);
    if (n.fraction.empty()) return whole;
    const char first = n.fraction[0];
    if (!n.negative) return whole + (first >= '5' ? 1 : 0);
    // Below zero a half rounds toward zero: Int(-1.5 + 0.5) = -1, Int(-1.6 + 0.5) = -2.
    bool beyond_half =
        first > '5' || (first == '5' && n.fraction.find_first_not_of('0', 1) != std::string::npos);
    return whole - (beyond_half ? 1 : 0);
}

std::int64_t Whole_part(std::string_view text) {
    return whole_of(vq::leading_number(text));
}

std::int64_t Tone_divider(std::string_view text, double tick_ms) {
    // The tick is a decimal number of nanoseconds of a millisecond (0.000434028 ms); with
    // f = digits / 10^k, 1000 / f / tick = 10^(12 + k) / (digits * tick_ns).
    const auto tick_ns = static_cast<std::int64_t>(std::llround(tick_ms * 1e9));
    vq::LeadingNumber n = vq::leading_number(text);
    if (n.negative || tick_ns <= 0 || n.whole.size() > 9) return 0;
    std::string fraction = n.fraction.substr(0, 12);  // finer digits cannot move the result
    using Wide = unsigned __int128;
    Wide digits = 0;
    for (char c : n.whole + fraction) digits = digits * 10 + static_cast<unsigned>(c - '0');
    if (digits == 0) return 0;
    Wide numerator = 1;
    for (std::size_t i = 0; i < 12 + fraction.size(); ++i) numerator *= 10;
    const Wide denominator = digits * static_cast<Wide>(tick_ns);
    // Int(q + 0.5) = (2 numerator + denominator) div (2 denominator)
    Wide q = (2 * numerator + denominator) / (2 * denominator);
    return q > static_cast<Wide>(kHuge) ? kHuge : static_cast<std::int64_t>(q);
}

Cell Clamp_byte(std::int64_t v) {
    return static_cast<Cell>(std::clamp<std::int64_t>(v, 0, 255));
}

std::int64_t Clamp_word(std::int64_t v) {
    return std::clamp<std::int64_t>(v, 0, 65535);
}

int List_pick(Cell byte, const Step_list& list) {
    return std::clamp<int>(byte, 0, list.count - 1);
}

void Load_page(vq::RadioData& d, int block) {
    vq::Get_page(d, block);
}

void Clear_received(vq::RadioData& d) {
    constexpr int kRows = 65, kPositions = 70;
    for (int r = 0; r <= kRows; ++r)
        for (int p = 0; p <= kPositions; ++p) d.Rx_image[r][p] = 0;
}

}  // namespace tones
