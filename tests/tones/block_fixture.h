// Radio blocks as a read leaves them in Rx_image, and staging rows as hex text.
#pragma once

#include <string>
#include <vector>

#include "shared/language_texts.h"
#include "shared/radio_data.h"
#include "tests/shared/hex_rows.h"

// A fresh shared-data object with the texts and the tone clock the program starts with.
inline vq::RadioData started_data(vq::Cell lang = vq::kTrue) {
    vq::RadioData d;
    d.Lang_chn = lang;
    vq::Language_text_init(d);
    d.Tone2_tick = 0.000434028;
    return d;
}

// Puts the bytes of a block as 64-byte read replies into Rx_image from row 2: each row an
// acknowledge and four header bytes, then the data at positions 5..68.
inline void put_read(vq::RadioData& d, const std::vector<int>& block) {
    for (std::size_t i = 0; i < block.size(); ++i) {
        int row = 2 + static_cast<int>(i / 64);
        d.Rx_image[row][5 + i % 64] = static_cast<vq::Cell>(block[i]);
    }
}
