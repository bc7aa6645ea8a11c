// The identification reply of the two-tone and five-tone links: 50 bytes that carry the
// radio's band edges as decimal digit bytes, its model, version and identification texts,
// and an end mark. The acceptance test and the reading of the reply, without the window.
#pragma once

#include <string>
#include <vector>

#include "shared/radio_data.h"

namespace tones {

constexpr int kIdent_length = 50;
constexpr vq::Byte kIdent_end = 0x55;

// A reply counts only with its end mark at byte 49 and a decimal digit (0..9) in each of
// the band bytes 1..12.
bool Ident_accepted(const std::vector<vq::Byte>& id);

struct Ident {
    // Band edges in MHz, as the reply gives them (the upper ones before the + 1).
    int band_a_min, band_a_max, band_b_min, band_b_max;
    std::string model;    // status panel 2: bytes 17..22
    std::string ids;      // status panel 4: bytes 33..38 "--" 39..44 "--" 45..48
    std::string version;  // status panel 6: bytes 23, 24 "." 25, 26 "." 27 "." 28
};

// An accepted reply read; the texts show printable ASCII as it stands, any other byte as
// "?".
Ident Read_ident(const std::vector<vq::Byte>& id);

// A band's status text: each edge with a sign position, " 136-- 174 MHZ".
std::string Band_text(int low_mhz, int high_mhz);

}  // namespace tones
