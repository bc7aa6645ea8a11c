/*
 * Translates between the radio's FM records and the window's texts, in both directions. Reading
 * goes from digits to text through preset_texts and edge_value; storing goes through store_preset
 * and store_band, which read the texts as numbers again. The entry rules turn typed text into the
 * cell text that store_preset codes later, and they share its character filter and 10 Hz scaling.
 * The functions keep no state: callers pass in the record or table to fill.
 */
#include "editors/fm/fm_records.h"

#include "platform/ui/utf8.h"
#include "shared/conversions.h"
#include "shared/numbers.h"
#include "shared/settings_codecs.h"

namespace fm {

namespace {

constexpr int kDigits = 8;
constexpr int kNameByte = 8;  // first byte of the name field

// First byte of a name of 1..6 characters; the name always ends at byte 12 or 13.
constexpr std::array<int, kNameMax + 1> kNameStart{0, 11, 11, 10, 10, 9, 8};

bool is_digit(Cell c) {
    return c >= 0 && c <= 9;
}

// Characters of a name that have a byte code: printable ASCII, blanks included.
std::string ascii_only(std::string_view text) {
    std::string out;
    for (char32_t cp : ui::utf8::decode(std::string(text)))
        if (cp >= 0x20 && cp <= 0x7E) out += static_cast<char>(cp);
    return out;
}

// The name a text can store: its first six characters with a byte code, blanks trimmed.
std::string name_chars(std::string_view text) {
    // The second trim removes a blank that the cut leaves at the end: "ABCDE FG" is cut to "ABCDE
    // " and stored as "ABCDE".
    return vq::trim_blanks(vq::trim_blanks(ascii_only(text)).substr(0, kNameMax));
}

std::string upper_ascii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The frequency of a text in 10 Hz units, decimals below 10 Hz cut off; nullopt for a
// negative or a huge number.
std::optional<std::int64_t> freq_units(std::string_view text) {
    std::optional<vq::LeadingNumber> number = vq::entered_number(text);
    if (!number) return std::nullopt;
    // Five decimals make the unit 10 Hz: 98.123456 becomes 9812345, its last digit dropped.
    std::optional<std::int64_t> units = vq::scaled_value(*number, 5, vq::Rounding::kTruncate);
    if (!units || *units < 0) return std::nullopt;
    return units;
}

}  // namespace

void Stage_init(Stage& stage) {
    for (auto& row : stage)
        for (int c = 0; c < static_cast<int>(row.size()); ++c) row[c] = c < kRecordBytes ? 255 : 0;
}

std::string Cov_Freq(std::span<const Cell, 8> digits) {
    std::int64_t units = 0;
    // The digits 0 8 8 9 0 0 0 0 add up to 8890000 units of 10 Hz, shown as 88.90000.
    for (Cell d : digits) units = units * 10 + d;
    return vq::freq_five_decimals(units);
}

PresetTexts preset_texts(std::span<const Cell, kRecordBytes> record) {
    std::span<const Cell, kDigits> digits = record.first<kDigits>();
    bool empty = true;
    for (Cell d : digits) {
        if (!is_digit(d)) return {};
        empty = empty && d == 0;
    }
    if (empty) return {};
    PresetTexts texts{Cov_Freq(digits), ""};
    // The 255 bytes around a name lie outside 33..126 and drop out, so the name's start position
    // need not be known here.
    for (Cell c : record.subspan<kNameByte>())
        if (c >= 33 && c <= 126) texts.name += static_cast<char>(c);
    return texts;
}

std::optional<int> edge_value(std::span<const Cell, 3> digits) {
    int value = 0;
    for (Cell d : digits) {
        if (!is_digit(d)) return std::nullopt;
        value = value * 10 + d;
    }
    return value;
}

int record_number(Cell hi, Cell lo) {
    // One step of the high byte is 256 bytes, or 16 records; 0x30C0 gives 0 + 12 + 1 = 13.
    return (hi - kBaseHi) * 16 + (lo - kBaseLo) / 16 + 1;
}

void store_preset(std::span<Cell, kRecordBytes> record, std::string_view frequency,
                  std::string_view name) {
    // Filled first, so that bytes which neither the digits nor the name overwrite stay 255.
    std::fill(record.begin(), record.end(), Cell{255});
    std::optional<vq::FreqDigits> digits;
    if (!vq::trim_blanks(frequency).empty())
        if (std::optional<std::int64_t> units = freq_units(frequency))
            digits = vq::freq_digits(*units);
    // Without usable digits eight zeros are written, which preset_texts shows as an empty preset.
    std::copy_n(digits.value_or(vq::FreqDigits{}).begin(), kDigits, record.begin());
    if (!digits) return;  // a name is kept only with a frequency
    const std::string m = name_chars(name);
    if (m.empty()) return;
    // The start depends on the length: the five characters of WKNEW fill bytes 9..13, the four of
    // FJQX bytes 10..13.
    int b = kNameStart[m.size()];
    for (char c : m) record[b++] = static_cast<unsigned char>(c);
}

std::optional<int> box_edge(std::string_view text) {
    if (vq::trim_blanks(text).empty()) return std::nullopt;
    std::optional<double> v = typed_value(text);
    if (!v) return std::nullopt;
    const double whole = vq::round_half_even(*v);
    // The limit is what three digits can hold. It is applied after rounding, so 999.4 passes as
    // 999.
    if (whole < 0 || whole > 999) return std::nullopt;
    return static_cast<int>(whole);
}

void store_band(std::span<Cell, kBandBytes> record, const std::array<std::string, kEdges>& boxes) {
    for (int e = 0; e < kEdges; ++e) {
        int v = box_edge(boxes[e]).value_or(0);
        // Works from the last digit back: 136 puts 6 at offset 2, then 3 at offset 1 and 1 at
        // offset 0.
        for (int k = 2; k >= 0; --k, v /= 10) record[3 * e + k] = static_cast<Cell>(v % 10);
    }
}

// --- entry rules ----------------------------------------------------------------------------

std::optional<double> typed_value(std::string_view text) {
    return vq::entered_value(text);
}

std::string edge_text(std::string_view text) {
    return vq::FM_freq_text(std::string(text), 0);
}

FreqEntry frequency_entry(std::string_view typed) {
    std::optional<double> v = typed_value(typed);
    // A text such as "abc" reads as 0 and so counts as out of range. The bounds also rule out the
    // negative and huge numbers for which freq_units has no value to dereference.
    if (v && *v >= kFmLowest && *v <= kFmHighest)
        return {FreqOutcome::kAccepted, vq::freq_five_decimals(*freq_units(typed))};
    if (!vq::trim_blanks(typed).empty()) return {FreqOutcome::kOutOfRange, kFmLowestText};
    return {FreqOutcome::kCleared, ""};
}

NameEntry name_entry(std::string_view typed, bool has_frequency) {
    const std::string trimmed = vq::trim_blanks(typed);
    // The length is taken before the ASCII filter, so too_long can be set even when little or
    // nothing of the name is kept.
    NameEntry entry{ui::utf8::length(trimmed) > kNameMax, ""};
    if (has_frequency)
        entry.text =
            upper_ascii(vq::trim_blanks(vq::trim_blanks(ascii_only(trimmed)).substr(0, kNameMax)));
    return entry;
}

}  // namespace fm
