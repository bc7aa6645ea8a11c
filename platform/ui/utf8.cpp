#include "platform/ui/utf8.h"

namespace ui::utf8 {

namespace {

bool continuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// Length of the sequence that starts with b, 1 for a stray byte.
int sequence_length(unsigned char b) {
    if (b >= 0xF0 && b < 0xF8) return 4;
    if (b >= 0xE0) return b < 0xF0 ? 3 : 1;
    if (b >= 0xC0) return 2;
    return 1;
}

// End of the code point that starts at pos, and its value.
std::size_t next(const std::string& s, std::size_t pos, char32_t& cp) {
    const auto b = static_cast<unsigned char>(s[pos]);
    const std::size_t n = static_cast<std::size_t>(sequence_length(b));
    bool ok = n > 1 && pos + n <= s.size();
    for (std::size_t k = 1; ok && k < n; ++k) ok = continuation(s[pos + k]);
    if (!ok) {
        cp = b;
        return pos + 1;
    }
    cp = b & (0xFF >> (n + 1));
    for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (s[pos + k] & 0x3F);
    return pos + n;
}

}  // namespace

int length(const std::string& s) {
    return static_cast<int>(decode(s).size());
}

std::size_t offset(const std::string& s, int index) {
    std::size_t pos = 0;
    char32_t cp = 0;
    for (int i = 0; i < index && pos < s.size(); ++i) pos = next(s, pos, cp);
    return pos;
}

std::vector<char32_t> decode(const std::string& s) {
    std::vector<char32_t> out;
    char32_t cp = 0;
    for (std::size_t pos = 0; pos < s.size(); out.push_back(cp)) pos = next(s, pos, cp);
    return out;
}

std::string encode(char32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

char32_t fold_case(char32_t cp) {
    return cp >= 'A' && cp <= 'Z' ? cp - 'A' + 'a' : cp;
}

int columns(char32_t cp) {
    // Hangul Jamo, CJK radicals to Yi, Hangul syllables, compatibility ideographs and
    // the full-width forms: the blocks a CJK font draws at double width.
    const bool wide = (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
                      (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
                      (cp >= 0xFF00 && cp <= 0xFF60) || (cp >= 0xFFE0 && cp <= 0xFFE6) ||
                      (cp >= 0x20000 && cp <= 0x3FFFD);
    return wide ? 2 : 1;
}

}  // namespace ui::utf8
