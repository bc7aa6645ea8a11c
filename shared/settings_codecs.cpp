/*
 * Converts between the digit, nibble and word bytes of the radio's settings and the texts and list
 * positions shown for them. Many functions form pairs, one per direction: offset_digits turns an
 * item text into six bytes, and offset_index finds the item again from them. Numeric input is
 * parsed into a LeadingNumber and scaled to integers, while the character-based functions pick
 * digits by position from trimmed text. No function keeps state between calls. Depending on the
 * function, unusable input ends as 0, a clamped position, the trimmed text or nullopt.
 */
#include "shared/settings_codecs.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "shared/conversions.h"

namespace vq {

namespace {

// The first value that would need a ninth digit: eight digit bytes end at 99999999 units.
constexpr std::int64_t kFreqUnitsLimit = 1000 * kUnitsPerMhz;
constexpr int kOffsetStepKhz = 50;

bool is_digit_byte(Cell b) {
    return b >= 0 && b <= 9;
}

// The value of one character: a digit gives 0..9, anything else 0.
Cell digit_value(char c) {
    return c >= '0' && c <= '9' ? static_cast<Cell>(c - '0') : 0;
}

// Character n (1-based) of a text, or 0 beyond its end.
char char_at(std::string_view text, std::size_t n) {
    return n >= 1 && n <= text.size() ? text[n - 1] : '\0';
}

// The characters of a UTF-8 text, each as its code point's bytes, so that a typed letter
// outside ASCII takes one position.
std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t i = 0; i < text.size();) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character. A stray one at the start still
        // counts as one character, so the loop always advances.
        std::size_t n = 1;
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// The value of character n (1-based) of a character list: a digit 0..9, else 0.
Cell digit_at(const std::vector<std::string_view>& chars, std::size_t n) {
    // A character of several bytes is never a digit, but it still holds its position in the list.
    if (n < 1 || n > chars.size() || chars[n - 1].size() != 1) return 0;
    return digit_value(chars[n - 1][0]);
}

// The trimmed text with its whole part (before the first point) padded with "0" to three
// characters, so that a value below 100 keeps its digits in place.
std::vector<std::string_view> padded_characters(std::string_view text, std::string& storage) {
    // The returned views point into storage, so the caller must keep it alive and unchanged while
    // it uses them.
    storage = trim_blanks(text);
    // Without a point, find gives npos and min takes the whole text as the whole part: "99"
    // becomes "099".
    const std::size_t whole = std::min(storage.find('.'), storage.size());
    if (whole < 3) storage.insert(0, 3 - whole, '0');
    return characters(storage);
}

std::string zero_padded(std::int64_t value, std::size_t width) {
    std::string text = std::to_string(value);
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    return text;
}

std::string whole_mhz_text(double limit) {
    return std::to_string(static_cast<long long>(std::floor(limit)));
}

// Whether the digits of a text beyond the first `kept` fraction digits are all zero.
bool fraction_rest_zero(const LeadingNumber& n, std::size_t kept) {
    return n.fraction.size() <= kept ||
           n.fraction.find_first_not_of('0', kept) == std::string::npos;
}

}  // namespace

Items pick_items(bool chinese, Items chinese_items, Items english_items) {
    return chinese ? std::move(chinese_items) : std::move(english_items);
}

// step must be positive: with 0 or less the loop would not reach its end once first <= last.
Items number_items(int first, int last, int step, Items lead) {
    for (int n = first; n <= last; n += step) lead.push_back(std::to_string(n));
    return lead;
}

int clamp_index(Cell byte, int item_count) {
    // The empty list is tested first, since item_count - 1 would otherwise clamp every byte to -1.
    if (item_count <= 0) return -1;
    if (byte < 0) return 0;
    return byte > item_count - 1 ? item_count - 1 : byte;
}

std::string freq_digit_text(std::span<const Cell, 8> bytes) {
    std::string text;
    auto add = [&text](Cell b) { text += static_cast<char>('0' + b); };
    // Only the hundreds digit is dropped when 0, so 0 6 6 gives "66" while 0 0 5 gives "05".
    if (bytes[0] >= 1 && bytes[0] <= 9) add(bytes[0]);
    for (int i = 1; i <= 2; ++i)
        if (is_digit_byte(bytes[i])) add(bytes[i]);
    text += '.';
    for (int i = 3; i <= 7; ++i)
        if (is_digit_byte(bytes[i])) add(bytes[i]);
    return text;
}

std::optional<FreqDigits> freq_digits(std::int64_t units) {
    if (units < 0 || units >= kFreqUnitsLimit) return std::nullopt;
    FreqDigits digits{};
    // The remainder yields the lowest digit first, so the array is filled from its end and leading
    // zeros come out by themselves.
    for (int i = 7; i >= 0; --i) {
        digits[i] = static_cast<Cell>(units % 10);
        units /= 10;
    }
    return digits;
}

std::optional<std::int64_t> freq_units_half_up(const LeadingNumber& mhz) {
    // One digit more than the unit, then half up: only that digit decides.
    std::optional<std::int64_t> tenth_units = scaled_value(mhz, 6, Rounding::kTruncate);
    if (!tenth_units) return std::nullopt;
    // Six decimals of a MHz are tenths of the 10 Hz unit, so adding 5 and dividing by 10 rounds:
    // 136.000245 gives 136000245, then 136000250, then 13600025.
    std::int64_t t = *tenth_units + 5;
    // Integer division cuts toward zero, so a negative sum is divided downward by hand: -10 gives
    // -1 and -11 gives -2.
    return t >= 0 ? t / 10 : -((-t + 9) / 10);
}

std::int64_t snap_to_250hz(std::int64_t units) {
    // 100 units make 1 kHz and 25 make 250 Hz: a remainder of 45 becomes 25, one of 99 becomes 75.
    std::int64_t below_khz = units % 100;
    return units - below_khz + below_khz / 25 * 25;
}

std::string freq_normal_text(std::int64_t units) {
    return freq_five_decimals(snap_to_250hz(units));
}

std::string freq_low_default(double low_limit) {
    return whole_mhz_text(low_limit) + ".02500";
}

std::string freq_high_default(double high_limit) {
    return whole_mhz_text(high_limit - 1) + ".62500";
}

std::string offset_item_text(int item, std::string_view suffix) {
    const int khz = kOffsetStepKhz * item;
    return zero_padded(khz / 1000, 2) + "." + zero_padded(khz % 1000, 3) + std::string(suffix);
}

int offset_index(std::span<const Cell, 6> bytes, int item_count) {
    std::string joined;
    // A byte above 9 adds two or three characters and shifts the later digits, which is how erased
    // bytes grow into a huge number that ends at the last item.
    for (Cell b : bytes) joined += std::to_string(b);
    std::optional<std::int64_t> khz = scaled_value(leading_number(joined), 0, Rounding::kTruncate);
    if (!khz) return item_count - 1;  // more digits than any offset has
    std::int64_t index = *khz / kOffsetStepKhz;
    const std::int64_t rest = *khz % kOffsetStepKhz;
    // Exactly 25 kHz over goes to the even position: 75 kHz lies between 1 and 2 and gives 2,
    // while 25 kHz stays at 0.
    if (rest > kOffsetStepKhz / 2 || (rest == kOffsetStepKhz / 2 && index % 2 == 1)) ++index;
    return index > item_count - 1 ? item_count - 1 : static_cast<int>(index);
}

OffsetDigits offset_digits(std::string_view item_text) {
    OffsetDigits digits{};
    constexpr std::size_t kPositions[5] = {1, 2, 4, 5, 6};
    // Byte 0 stays 0 and character 3, the point, is skipped. "12.350MHZ" gives 0 1 2 3 5 0, which
    // offset_index reads as 12350 kHz, item 247.
    for (std::size_t i = 0; i < 5; ++i)
        digits[i + 1] = digit_value(char_at(item_text, kPositions[i]));
    return digits;
}

ToneShown tone_shown(Cell low, Cell high, int dcs_base) {
    // This test must come before the DCS branch: a low byte of 0xFF with high byte 0 would
    // otherwise be NoEntry instead of Off.
    if ((low == 0 && high == 0) || low == 0xFF || high == 0xFF) return {ToneKind::Off, 0, ""};
    if (high == 0) {
        if (low >= 1 && low <= kDcsCodes) return {ToneKind::Dcs, dcs_base + low, ""};
        return {ToneKind::NoEntry, -1, ""};
    }
    return {ToneKind::Ctcss, -1, tone_tenths_text(256 * high + low)};
}

std::string tone_tenths_text(int tenths) {
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::array<Cell, 2> tone_word_bytes(int entry, const LeadingNumber& value, int dcs_base) {
    if (entry == 0) return {0, 0};
    if (entry > dcs_base) {
        const int code = entry - dcs_base;
        if (code <= kDcsCodes) return {static_cast<Cell>(code), 0};
        return {0, 0};
    }
    // Reached for a CTCSS entry and also for a negative entry, where only the number counts. 88.5
    // gives 885, stored as 0x75, 0x03.
    std::optional<std::int64_t> tenths = scaled_value(value, 1, Rounding::kHalfEven);
    // Below 256 the high byte would be 0 and tone_shown would read the word as a DCS code; above
    // 65535 two bytes do not suffice.
    if (!tenths || *tenths < 256 || *tenths > 65535) return {0, 0};
    return {static_cast<Cell>(*tenths & 0xFF), static_cast<Cell>(*tenths >> 8)};
}

std::string typed_tone_text(std::string_view text) {
    std::string t = trim_blanks(text);
    LeadingNumber n = leading_number(t);
    // Only a text that is nothing but a number: digits with at most one point.
    const bool is_number = !t.empty() && t.find_first_not_of("0123456789.") == std::string::npos &&
                           t.find('.') == t.rfind('.') && t != ".";
    if (!is_number) return t;
    // Truncating keeps the lower bound strict: 59.99 gives 599 and is refused. At the top, 259.95
    // also gives 2599, so the digits after the first decimal must be zero as well.
    std::optional<std::int64_t> tenths = scaled_value(n, 1, Rounding::kTruncate);
    if (!tenths || *tenths < 600 || *tenths > 2599 ||
        (*tenths == 2599 && !fraction_rest_zero(n, 1)))
        return t;
    std::string fraction = n.fraction;
    // For a fraction of zeros only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // whole fraction is erased and "0" takes its place.
    fraction.erase(fraction.find_last_not_of('0') + 1);
    return n.whole + "." + (fraction.empty() ? "0" : fraction);
}

int mhz_bcd_value(Cell hundreds, Cell tens_units) {
    const int packed = tens_units;
    return 100 * hundreds + 10 * (packed >> 4) + (packed & 15);
}

std::array<Cell, 2> mhz_bcd(int mhz) {
    return {static_cast<Cell>(mhz / 100), static_cast<Cell>((mhz / 10 % 10) << 4 | mhz % 10)};
}

std::string mhz_bcd_text(Cell hundreds, Cell tens_units) {
    // Nibbles are written as numbers, not hex digits, so one above 9 takes two characters.
    return std::to_string(hundreds & 15) + std::to_string(tens_units / 16) +
           std::to_string(tens_units % 16);
}

std::array<Cell, 2> mhz_text_bcd(std::string_view text) {
    std::string storage;
    const std::vector<std::string_view> c = padded_characters(text, storage);
    return {digit_at(c, 1), static_cast<Cell>(digit_at(c, 2) * 16 + digit_at(c, 3))};
}

FreqDigits freq_text_digits(std::string_view text) {
    std::string storage;
    std::vector<std::string_view> c = padded_characters(text, storage);
    // Views of a string literal stay valid, so this extra character needs no room in storage. A
    // text of any other length is not extended; its missing positions read as 0.
    if (c.size() == 8) c.push_back("0");
    constexpr std::size_t kPositions[8] = {1, 2, 3, 5, 6, 7, 8, 9};
    FreqDigits digits{};
    for (std::size_t i = 0; i < 8; ++i) digits[i] = digit_at(c, kPositions[i]);
    return digits;
}

std::array<Cell, 6> code_text_digits(std::string_view text) {
    const std::string trimmed = trim_blanks(text);
    const std::vector<std::string_view> c = characters(trimmed);
    std::array<Cell, 6> digits{};
    for (std::size_t k = 0; k < digits.size(); ++k) digits[k] = digit_at(c, k + 1);
    return digits;
}

std::string code_digits_text(std::span<const Cell, 6> bytes) {
    std::string text;
    // Bytes are not limited to one digit here: a 0xFF adds "255", so the text can be longer than
    // six characters.
    for (Cell b : bytes) text += std::to_string(b);
    return text;
}

int field_index(Byte_field f, Cell byte, int item_count) {
    switch (f) {
        case Byte_field::High_nibble:
            return clamp_index(static_cast<Cell>(byte >> 4), item_count);
        case Byte_field::Low_nibble:
            return clamp_index(static_cast<Cell>(byte & 0x0F), item_count);
        case Byte_field::Bit7:
            return (byte & 0x80) ? 1 : 0;
        case Byte_field::Bit6:
            return (byte & 0x40) ? 1 : 0;
    }
    return 0;
}

Cell field_store(Byte_field f, Cell byte, int index) {
    switch (f) {
        case Byte_field::High_nibble:
            // index must be 0..15, because the sum is not masked and a larger one would leave the
            // byte. Storing 10 into 0x35 gives 0x05 + 160 = 0xA5.
            return static_cast<Cell>((byte & 0x0F) + 16 * index);
        case Byte_field::Low_nibble:
            // An index above 15 would carry into the high nibble that is meant to stay.
            return static_cast<Cell>((byte & 0xF0) + index);
        case Byte_field::Bit7:
            return static_cast<Cell>(index > 0 ? byte | 0x80 : byte & 0x7F);
        case Byte_field::Bit6:
            return static_cast<Cell>(index < 1 ? byte & 0xBF : byte | 0x40);
    }
    return byte;
}

std::optional<Cell> channel_count(const LeadingNumber& number) {
    // leading_number strips leading zeros, so "0.9" and "0" both arrive with an empty whole part.
    if (number.negative || number.whole.empty()) return std::nullopt;  // below 1
    // At most three digits remain, so stoi below cannot overflow.
    if (number.whole.size() > 3) return std::nullopt;
    const int whole = std::stoi(number.whole);
    // The limit is tested before rounding; otherwise 128.4 would round to 128 and pass.
    if (whole > 128 || (whole == 128 && !fraction_rest_zero(number, 0))) return std::nullopt;
    // The result always holds a value, since the number is at most 128 here.
    return static_cast<Cell>(*scaled_value(number, 0, Rounding::kHalfEven));
}

}  // namespace vq
