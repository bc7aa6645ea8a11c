/*
 * Tests a raw identification reply and splits an accepted one into band edges and display texts;
 * Read_ident and its helpers index fixed byte positions unchecked, so Ident_accepted has to pass
 * first.
 */
#include "editors/tones/signalling_ident.h"

#include "shared/numbers.h"

namespace tones {

namespace {

constexpr int kBandFirst = 1, kBandLast = 12;

// The three bytes are digit values, hundreds first, not characters: 1, 3, 6 give 136.
int mhz_at(const std::vector<vq::Byte>& id, int first) {
    return 100 * id[first] + 10 * id[first + 1] + id[first + 2];
}

// Bytes first..last as characters.
std::string chars(const std::vector<vq::Byte>& id, int first, int last) {
    std::string text;
    for (int i = first; i <= last; ++i) {
        const vq::Byte b = id[i];
        text += b >= 0x20 && b < 0x7F ? static_cast<char>(b) : '?';
    }
    return text;
}

}  // namespace

bool Ident_accepted(const std::vector<vq::Byte>& id) {
    // The length is tested first, so the end mark and the band bytes are indexed only in a reply
    // that has them.
    if (id.size() != static_cast<std::size_t>(kIdent_length) || id[kIdent_length - 1] != kIdent_end)
        return false;
    for (int i = kBandFirst; i <= kBandLast; ++i)
        if (id[i] > 9) return false;
    return true;
}

Ident Read_ident(const std::vector<vq::Byte>& id) {
    Ident i;
    // Four edges of three digits take up bytes 1..12, the ones the acceptance test holds to 0..9,
    // so an edge lies in 0..999.
    i.band_a_min = mhz_at(id, 1);
    i.band_a_max = mhz_at(id, 4);
    i.band_b_min = mhz_at(id, 7);
    i.band_b_max = mhz_at(id, 10);
    i.model = chars(id, 17, 22);
    i.ids = chars(id, 33, 38) + "--" + chars(id, 39, 44) + "--" + chars(id, 45, 48);
    i.version = chars(id, 23, 24) + "." + chars(id, 25, 26) + "." + chars(id, 27, 27) + "." +
                chars(id, 28, 28);
    return i;
}

std::string Band_text(int low_mhz, int high_mhz) {
    return vq::default_text(low_mhz) + "--" + vq::default_text(high_mhz) + " MHZ";
}

}  // namespace tones
