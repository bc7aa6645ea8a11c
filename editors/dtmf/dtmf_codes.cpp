/*
 * Translates between characters and the one-byte codes kept in Radio_image, and moves received
 * blocks into that image. These are plain functions over the caller's data, with no state of their
 * own. Showing a field goes from bytes through Field_text to a text; storing runs back through
 * Store_field and Dtmf_code. Check_code only judges a text: the storing functions do not call it
 * and turn unknown characters into 0xFF.
 */
#include "editors/dtmf/dtmf_codes.h"

#include <array>
#include <vector>

#include "platform/ui/utf8.h"
#include "shared/numbers.h"

namespace dtmf {

namespace {

struct Character {
    const char* text;
    vq::Cell code;
};

// The DTMF set as the radio codes it; code 10 and 17..254 stand for no character.
constexpr std::array<Character, 16> kCharacters{{
    {"0", 0},
    {"1", 1},
    {"2", 2},
    {"3", 3},
    {"4", 4},
    {"5", 5},
    {"6", 6},
    {"7", 7},
    {"8", 8},
    {"9", 9},
    {"*", 11},
    {"#", 12},
    {"A", 13},
    {"B", 14},
    {"C", 15},
    {"D", 16},
}};

constexpr int kReplyRow = 2;    // Rx_image row of the first reply
constexpr int kReadBlocks = 7;  // 64 bytes each
constexpr int kLinesPerBlock = 4;
constexpr int kHeaderLength = 4;  // 'X', address high, address low, 0x40
constexpr vq::Cell kFrameStart = 0x58;

// Splits by code point rather than by byte, so a multi-byte character takes one position in a
// code.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (char32_t cp : ui::utf8::decode(text)) out.push_back(ui::utf8::encode(cp));
    return out;
}

bool in_dtmf_set(const std::string& ch) {
    for (const Character& c : kCharacters)
        if (ch == c.text) return true;
    return false;
}

}  // namespace

std::string Time_item(int i) {
    return std::to_string(50 + 10 * i);
}

std::string Dtmf_chr(int code) {
    for (const Character& c : kCharacters)
        if (code == c.code) return c.text;
    return "";
}

std::string Dtmf_text(int b0, int b1, int b2, int b3, int b4) {
    return Dtmf_chr(b0) + Dtmf_chr(b1) + Dtmf_chr(b2) + Dtmf_chr(b3) + Dtmf_chr(b4);
}

// Lower case is accepted here but not by in_dtmf_set, so "a" can be stored as 13 while Check_code
// refuses it.
vq::Cell Dtmf_code(const std::string& ch) {
    static constexpr std::array<Character, 4> kLowerCase{
        {{"a", 13}, {"b", 14}, {"c", 15}, {"d", 16}}};
    for (const Character& c : kCharacters)
        if (ch == c.text) return c.code;
    for (const Character& c : kLowerCase)
        if (ch == c.text) return c.code;
    return kNoChar;
}

std::string Field_text(const vq::RadioData& d, int row, int col) {
    const auto& r = d.Radio_image[row];
    // Only the first byte decides that a field is empty. Later 0xFF bytes add nothing, so 1, 2,
    // 13, 0xFF, 0xFF reads "12A".
    if (r[col] == kNoChar) return "";
    return Dtmf_text(r[col], r[col + 1], r[col + 2], r[col + 3], r[col + 4]);
}

void Store_field(vq::RadioData& d, int row, int col, const std::string& text) {
    auto& r = d.Radio_image[row];
    // Clearing first removes the tail of a longer old code: "12" over 1, 2, 3, 4, 5 leaves 1, 2,
    // 0xFF, 0xFF, 0xFF.
    for (int k = 0; k < kFieldLength; ++k) r[col + k] = kNoChar;
    const std::vector<std::string> chars = characters(vq::trim_blanks(text));
    for (std::size_t k = 0; k < chars.size() && k < kFieldLength; ++k)
        r[col + k] = Dtmf_code(chars[k]);
}

void Store_group(vq::RadioData& d, int group, const std::string& text) {
    auto& r = d.Radio_image[kFirstRow + group];
    for (int c = 0; c < 16; ++c) r[c] = kNoChar;
    Store_field(d, kFirstRow + group, 0, text);
}

int Text_length(const std::string& text) {
    return ui::utf8::length(text);
}

Code_fault Check_code(const std::string& text) {
    const int length = Text_length(text);
    if (length >= 6) return Code_fault::Too_long;
    // Positions are counted on the untrimmed text but read from the trimmed one, so a
    // blank anywhere, at either end included, fails.
    const std::vector<std::string> chars = characters(vq::trim_blanks(text));
    // For " 12" the length is 3 but two characters remain after trimming, so k = 2 fails. An empty
    // text skips the loop and passes.
    for (int k = 0; k < length; ++k)
        if (k >= static_cast<int>(chars.size()) || !in_dtmf_set(chars[k]))
            return Code_fault::Bad_character;
    return Code_fault::None;
}

void Store_bit(vq::Cell& byte, int bit, bool set) {
    const int mask = 1 << bit;
    byte = static_cast<vq::Cell>(set ? (byte | mask) : (byte & ~mask));
}

void Unpack_blocks(vq::RadioData& d) {
    // Reply b fills rows 176 + 4b to 179 + 4b, so the last, b = 6, ends at row 203 and row 204
    // keeps its bytes.
    for (int b = 0; b < kReadBlocks; ++b) {
        const auto& reply = d.Rx_image[kReplyRow + b];
        int start = kHeaderLength;
        for (int p = 0; p <= 1; ++p) {
            if (reply[p] == kFrameStart) {
                start = p + kHeaderLength;
                break;
            }
        }
        for (int k = 0; k < kLinesPerBlock; ++k)
            for (int c = 0; c < 16; ++c)
                d.Radio_image[kFirstRow + kLinesPerBlock * b + k][c] = reply[start + 16 * k + c];
    }
}

}  // namespace dtmf
