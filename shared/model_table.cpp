/*
 * Copies the constant variant list into RadioData and derives the current frequency limits from
 * the selected variant.
 */
#include "shared/model_table.h"

#include <array>

#include "shared/numbers.h"

namespace vq {

namespace {

struct Variant {
    const char* name;
    Cell lower, upper;  // MHz; the upper limit is the band's top rounded to a whole MHz
};

// The position is the variant number that Model_index selects, so inserting a row in the middle
// would shift the meaning of existing indexes.
constexpr std::array<Variant, kModelVariants> kVariants = {{
    {"ZP31-VHF1", 136, 175},
    {"ZP31-UHF1", 244, 247},
    {"ZP31-UHF2", 350, 391},
    {"ZP31-UHF3", 400, 471},
    {"ZP31-UHF4", 450, 521},
    {"ZP31-FULL", 100, 701},
    {"ZP31-4417", 66, 89},
}};

bool is_variant(int i) {
    return i >= 0 && i < kModelVariants;
}

}  // namespace

void Model_table_init(RadioData& d) {
    for (int i = 0; i < kModelVariants; ++i) {
        d.Model_name[i] = kVariants[i].name;
        d.Model_band[i][0] = kVariants[i].lower;
        d.Model_band[i][1] = kVariants[i].upper;
    }
    // The table is filled in any case; an index outside 0..6 only skips the limits.
    if (!is_variant(d.Model_index)) return;
    d.Freq_min = d.Model_band[d.Model_index][0];
    d.Freq_max = d.Model_band[d.Model_index][1];
}

std::string Model_band_text(const RadioData& d, int i) {
    // Bounded by the size of Model_band, not by kModelVariants.
    if (i < 0 || i >= static_cast<int>(d.Model_band.size())) return std::string();
    return " " + default_text(d.Model_band[i][0]) + " -- " + default_text(d.Model_band[i][1]);
}

}  // namespace vq
