// UTF-8 helpers for the controls: texts are counted and edited by code point.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace ui::utf8 {

int length(const std::string& s);
// Byte offset of code point number index (the size of s when index is past the end).
std::size_t offset(const std::string& s, int index);
// Code points of s; a byte that starts no valid sequence counts as one code point.
std::vector<char32_t> decode(const std::string& s);
std::string encode(char32_t cp);
// The character with an ASCII capital letter made small, for comparing letters without
// their case; any other character as it is.
char32_t fold_case(char32_t cp);
// Columns the character takes in a fixed-pitch layout: 2 for East Asian wide ones.
int columns(char32_t cp);

}  // namespace ui::utf8
