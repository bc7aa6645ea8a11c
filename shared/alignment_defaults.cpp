#include "shared/alignment_defaults.h"

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "shared/conversions.h"

namespace vq {

namespace {

// One entry of the RF chip's initialisation list: register, value high byte, low byte.
struct Register {
    Cell reg, high, low;
};

constexpr std::array<Register, 26> kRegisters = {{
    {0x30, 0x00, 0x01}, {0x30, 0x00, 0x04}, {0x04, 0x0F, 0xD0}, {0x0B, 0x1A, 0x10},
    {0x2B, 0x32, 0xC8}, {0x2C, 0x19, 0x64}, {0x31, 0x3F, 0xC0}, {0x32, 0x62, 0x7C},
    {0x33, 0x0A, 0xF2}, {0x47, 0x2B, 0xEC}, {0x4F, 0x10, 0x40}, {0x4E, 0x29, 0x3A},
    {0x56, 0x06, 0x52}, {0x6E, 0x06, 0x2D}, {0x70, 0x18, 0x1B}, {0x71, 0x6C, 0x1E},
    {0x7F, 0x00, 0x01}, {0x05, 0x00, 0x1F}, {0x7F, 0x00, 0x00}, {0x3C, 0x0A, 0x78},
    {0x3D, 0x20, 0x0B}, {0x1F, 0x10, 0x01}, {0x0A, 0x03, 0x40}, {0x02, 0x06, 0x98},
    {0x54, 0x1D, 0x40}, {0x30, 0x30, 0xA4},
}};

// The second set's list: without entry 7 (register 0x31) and the last entry, with other
// values for registers 0x47 and 0x54.
std::vector<Register> second_register_list() {
    std::vector<Register> list;
    for (std::size_t i = 0; i + 1 < kRegisters.size(); ++i) {
        Register r = kRegisters[i];
        if (r.reg == 0x31) continue;
        if (r.reg == 0x47) r = {0x47, 0x2B, 0xAA};
        if (r.reg == 0x54) r = {0x54, 0x1D, 0x4C};
        list.push_back(r);
    }
    return list;
}

constexpr int kListLine = 4;  // the register list starts at line 4 byte 0

using Line = std::array<Cell, 17>;

void fill(Line& line, int from, int to, Cell value) {
    for (int b = from; b <= to; ++b) line[b] = value;
}

void put(Line& line, int from, std::initializer_list<Cell> values) {
    for (Cell v : values) line[from++] = v;
}

// Writes the count and the entries from line 4 byte 0 on, then zeros up to the cell
// (last_line, last_byte).
template <class List>
void write_register_list(RadioData& d, const List& list, int last_line, int last_byte) {
    std::vector<Cell> bytes = {static_cast<Cell>(list.size())};
    for (const Register& r : list) bytes.insert(bytes.end(), {r.reg, r.high, r.low});
    int end = (last_line - kListLine) * 16 + last_byte;
    for (int pos = 0; pos <= end; ++pos) {
        d.Adj_default[kListLine + pos / 16][pos % 16] =
            pos < static_cast<int>(bytes.size()) ? bytes[pos] : Cell{0};
    }
}

// Transmission allowed, band edges 136..173 MHz and 400..479 MHz (hundreds, then tens and
// units as two BCD digits).
void write_band_edges(RadioData& d) {
    put(d.Adj_default[12], 10, {1, 1, 0x36, 1, 0x73});
    put(d.Adj_default[13], 10, {1, 4, 0x00, 4, 0x79});
}

// Writes a text as alignment character codes from line/byte on.
void write_chr_text(Line& line, int from, std::string_view text) {
    for (char c : text) line[from++] = Chr_to_code(std::string(1, c));
}

constexpr std::string_view kPowerOnText = " VQ-3T ";
constexpr std::string_view kMachineCodePart2 = "F160001";

char hour_letter(int hour) {
    if (hour < 13) return 'A';
    if (hour < 18) return 'P';
    return 'N';
}

std::string two_digits(int v) {
    v %= 100;
    return std::string{static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
}

// Machine code part 1: yymmdd and the time-of-day letter, from the clock.
std::string machine_code_part1(const LocalTime& t) {
    return two_digits(t.year) + two_digits(t.month) + two_digits(t.day) + hour_letter(t.hour);
}

void write_ascii(Line& line, int from, std::string_view text) {
    for (char c : text) line[from++] = static_cast<Cell>(static_cast<unsigned char>(c));
}

}  // namespace

void Adj_default_init(RadioData& d) {
    auto& a = d.Adj_default;
    write_register_list(d, kRegisters, 9, 15);
    put(a[9], 10, {14, 15, 16, 17, 21, 0});  // battery thresholds; 26 MHz crystal

    fill(a[0], 0, 15, 250);
    fill(a[1], 0, 15, 250);
    fill(a[2], 0, 15, 130);
    fill(a[2], 0, 5, 150);
    a[2][6] = 140;
    fill(a[3], 0, 15, 120);

    put(a[10], 0, {0, 37, 37, 37, 37, 38, 39, 40, 41, 42, 60, 22, 13, 0x9F, 2, 0x80});
    put(a[12], 0, {0, 0, 0, 2, 2, 2, 1, 0, 0, 0});
    put(a[11], 0, {0, 38, 38, 38, 38, 39, 40, 41, 42, 43, 60, 22, 13, 0xFF, 3, 0x80});
    fill(a[13], 0, 9, 0);
    write_band_edges(d);

    write_chr_text(a[14], 0, kPowerOnText);
    fill(a[14], 7, 13, 32);

    write_ascii(a[15], 0, machine_code_part1(d.Local_clock()));
    write_ascii(a[15], 7, kMachineCodePart2);
}

void Adj_default_init2(RadioData& d) {
    auto& a = d.Adj_default;
    fill(a[0], 0, 15, 120);
    fill(a[1], 0, 15, 120);
    fill(a[2], 0, 15, 55);
    fill(a[3], 0, 15, 55);
    write_register_list(d, second_register_list(), 9, 13);

    put(a[10], 0, {0, 11, 21, 31, 34, 37, 39, 41, 43, 45, 60, 18, 12, 0xFF, 0, 0x88});
    put(a[11], 0, {0, 1, 1, 1, 1, 37, 39, 41, 43, 45, 60, 18, 12, 0xFF, 0, 0x80});
    fill(a[12], 0, 7, 2);
    fill(a[12], 8, 9, 0);
    fill(a[13], 0, 9, 0);
    write_band_edges(d);

    write_chr_text(a[14], 0, kAdjDefault2PowerOnText);
}

}  // namespace vq
