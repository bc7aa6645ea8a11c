/*
 * Turns cells of the alignment table into list positions, texts and numbers and back, and works
 * out the frequency points of a band. Nothing here keeps state: the caller passes the table, and a
 * Field says which cell and which coding to use. Flat_index does the addressing behind Cell_of,
 * and List_value, Store_list and Register_cell reach their cells through it. Cells can lie outside
 * 0..255, so the decoders take the low byte or report that no list item fits. Store_band_edges
 * does not compare an edge with its band, so callers run Check_upper_edge or Check_lower_edge
 * first.
 */
#include "editors/alignment/adj_table.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <utility>

#include "platform/ui/utf8.h"
#include "shared/conversions.h"
#include "shared/numbers.h"
#include "shared/settings_codecs.h"

namespace adj {

namespace {

constexpr Cell kCrystal13Low = 0xD1;
constexpr Cell kCrystal26Low = 0xD0;
constexpr Cell kEntry9High = 0x2B;
constexpr Cell kEntry9Low = 0xEC;
constexpr int kBandLine = 12;
constexpr int kEdgeMax = 999;  // three digits: the most an edge's two bytes can hold
constexpr int kValueMax = 255;
constexpr int kBandwidthBit = 0x80;  // bit 7 of the byte after the bandwidth byte

int low8(Cell c) {
    return c & 0xFF;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Appends a digit to n, saturating far above any edge or value a box can pass.
int push_digit(int n, char c) {
    // At the cap n * 10 + 9 still fits an int; above it n stays put, which is far beyond 999 and
    // 255, so a long run of digits is refused and never wraps to a small number.
    constexpr int kCap = INT_MAX / 10 - 9;
    return n > kCap ? n : n * 10 + (c - '0');
}

}  // namespace

void Unpack_adj_read(const vq::Table<200, 70>& rx, Adj_table& adj) {
    int k = 0;
    for (int row = 2; row < 2 + static_cast<int>(kReadBlocks.size()); ++row)
        for (int pos = kReplyData; pos < kReplyLength; ++pos, ++k)
            adj[k / kLineBytes][k % kLineBytes] = rx[row][pos];
    for (int c = 0; c < kLineBytes; ++c)
        for (int line = 0; line < kLines; ++line)
            if (kLineMap[line].read_from != line) adj[line][c] = adj[kLineMap[line].read_from][c];
}

bool Set_fits_bytes(const Adj_table& adj) {
    for (int line = 0; line < kSetLines; ++line)
        for (int c = 0; c < kLineBytes; ++c)
            if (adj[line][c] < 0 || adj[line][c] > 255) return false;
    return true;
}

int Flat_index(const Field& f, int i, int offset) {
    return kLineBytes * (f.line + i * f.line_step) + f.byte + i * f.byte_step + offset;
}

Cell& Cell_of(Adj_table& t, const Field& f, int i, int offset) {
    const int k = Flat_index(f, i, offset);
    return t[k / kLineBytes][k % kLineBytes];
}

Cell Cell_of(const Adj_table& t, const Field& f, int i, int offset) {
    const int k = Flat_index(f, i, offset);
    return t[k / kLineBytes][k % kLineBytes];
}

std::optional<int> List_value(const Adj_table& t, const Field& f, int i) {
    const Cell c = Cell_of(t, f, i);
    int v = c;
    switch (f.encoding) {
        case Encoding::Bits:
            // With mask 0xF0 a byte of 0xA7 gives 0xA0 >> 4 = 10; with 0x0F the same byte gives 7.
            v = (low8(c) & f.mask) >> std::countr_zero(f.mask);
            break;
        case Encoding::Switch:
            v = (low8(c) & f.mask) != 0 ? 1 : 0;
            break;
        case Encoding::Bandwidth:
            v = 2 * low8(c) + ((low8(Cell_of(t, f, i, 1)) & kBandwidthBit) != 0 ? 1 : 0);
            break;
        default:
            break;
    }
    // Plain numbers are tested as the whole cell, not its low byte, so 256 or -1 counts as no item
    // instead of showing as 0 or 255.
    if (v < 0 || v >= f.items) return std::nullopt;
    return v;
}

void Store_list(Adj_table& t, const Field& f, int i, int s) {
    Cell& c = Cell_of(t, f, i);
    // Handled before the test for a negative position, because a check state is not a list
    // position; the greyed state 2 is stored as 1.
    if (f.encoding == Encoding::Check) {
        c = s != 0 ? 1 : 0;
        return;
    }
    if (s < 0) return;
    const int b = low8(c);
    switch (f.encoding) {
        case Encoding::Bits:
            c = static_cast<Cell>((b & ~f.mask) | ((s << std::countr_zero(f.mask)) & f.mask));
            break;
        case Encoding::Switch:
            c = static_cast<Cell>((b & ~f.mask) | (s != 0 ? f.mask : 0));
            break;
        case Encoding::Bandwidth: {
            c = static_cast<Cell>(s / 2);
            Cell& next = Cell_of(t, f, i, 1);
            // Position 5 stores 2 in this byte and sets bit 7 of the next. The low seven bits of
            // that next byte are kept, as the emphasis and filter switches live there.
            next = static_cast<Cell>((s & 1) * kBandwidthBit + (low8(next) & 0x7F));
            break;
        }
        case Encoding::Crystal:
            c = static_cast<Cell>(s);
            Register_cell(t, kCrystalLowByte) = s == 1 ? kCrystal13Low : kCrystal26Low;
            Register_cell(t, kCrystalValue) = kEntry9High;
            Register_cell(t, kCrystalValue + 1) = kEntry9Low;
            break;
        default:
            c = static_cast<Cell>(s);
            break;
    }
}

Cell& Register_cell(Adj_table& t, int offset) {
    return Cell_of(t, kRegisterList, offset);
}

std::string Band_edge_text(Cell hundreds, Cell tens_units) {
    return vq::mhz_bcd_text(hundreds, static_cast<Cell>(low8(tens_units)));
}

namespace {

template <class Char_of>
std::string built_text(const Adj_table& t, int line, int first, int n, Char_of char_of) {
    std::string text;
    // Trimming happens before each append, so a blank between two characters is lost as well: the
    // codes of "A", blank, "B" give "AB".
    for (int j = first; j < first + n; ++j)
        text = vq::trim_blanks(text) + char_of(low8(t[line][j]));
    return text;
}

}  // namespace

std::string Char_text(const Adj_table& t, int line, int first, int n) {
    return built_text(t, line, first, n, [](int code) { return vq::Code_to_chr(code); });
}

std::string Code_text(const Adj_table& t, int line, int first, int n) {
    return built_text(t, line, first, n,
                      [](int code) { return ui::utf8::encode(static_cast<char32_t>(code)); });
}

void Store_chars(Adj_table& t, int line, int first, const std::string& text) {
    const std::vector<char32_t> chars = ui::utf8::decode(vq::trim_blanks(text));
    for (int j = 0; j < kFieldChars; ++j) t[line][first + j] = ' ';
    const int n = std::min(static_cast<int>(chars.size()), kFieldChars);
    // Four characters get offset (7 - 4) / 2 = 1, one blank before and two after; an odd blank
    // goes to the right.
    const int offset = n >= kFieldChars ? 0 : (kFieldChars - n) / 2;
    for (int j = 0; j < n; ++j)
        t[line][first + offset + j] =
            vq::Chr_to_code(vq::trim_blanks(ui::utf8::encode(chars[static_cast<std::size_t>(j)])));
}

std::optional<int> Value_box_number(const std::string& text) {
    int n = 0;
    for (char c : vq::trim_blanks(text)) {
        if (!is_digit(c)) return std::nullopt;
        n = push_digit(n, c);
    }
    if (n > kValueMax) return std::nullopt;
    return n;
}

int Band_number(const std::string& text) {
    int n = 0;
    for (char c : text) {
        if (c == ' ') continue;
        if (!is_digit(c)) break;
        n = push_digit(n, c);
    }
    return n;
}

Band_check Check_upper_edge(int lower, int upper, int band_max) {
    // The band limit is tested first, so an edge that fails both tests is reported against the
    // limit. Equal edges pass.
    if (upper > band_max) return Band_check::Upper_above_max;
    if (lower > upper) return Band_check::Lower_above_upper;
    return Band_check::Pass;
}

Band_check Check_lower_edge(int lower, int upper, int band_min) {
    if (lower < band_min) return Band_check::Lower_below_min;
    if (upper < lower) return Band_check::Upper_below_lower;
    return Band_check::Pass;
}

void Store_band_edges(Adj_table& t, int band, int lower, int upper) {
    auto& line = t[kBandLine + band];
    for (const auto& [byte, mhz] : {std::pair{kBandLower.byte, lower}, {kBandUpper.byte, upper}}) {
        if (mhz < 0 || mhz > kEdgeMax) continue;
        // 174 becomes 0x01 and 0x74. Each edge is skipped on its own, so a bad lower edge does not
        // stop the upper one from being stored.
        const auto bcd = vq::mhz_bcd(mhz);
        line[byte] = bcd[0];
        line[byte + 1] = bcd[1];
    }
}

Freq_points Frequency_points(int band_min, int band_max) {
    const auto span = static_cast<std::int16_t>(band_max - band_min);
    // For 136..174 the span 38 gives 2.53 + 0.9, so step 3; for 400..479 the span 79 gives 5.27 +
    // 0.9, so step 6. A span of 0 or 1 would give step 0, and the points would never advance.
    int step = static_cast<int>(std::floor(static_cast<double>(span) / 15 + 0.9));
    if (step == 0) step = 1;
    Freq_points p;
    int offset = 0;
    for (int k = 0; k < kFreqPoints; ++k) {
        // With step 3 the 13 points 136..172 are followed by 174 in place of 175, 14 in all.
        if (band_min + offset >= band_max) {
            p.mhz.push_back(band_max);
            p.top = true;
            break;
        }
        p.mhz.push_back(band_min + offset);
        offset += step;
    }
    return p;
}

}  // namespace adj
