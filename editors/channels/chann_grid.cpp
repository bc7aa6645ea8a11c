/*
 * Supplies the grid's editors with fixed drop-down items, a filter for single tone keys and the
 * list spelling of a finished tone entry. Apart from the constant item table, no state is kept.
 */
#include "editors/channels/chann_grid.h"

#include <array>
#include <cmath>
#include <optional>

#include "shared/numbers.h"

namespace chann {

bool Is_text_col(int col) {
    return col == kColRx || col == kColTx || col == kColName;
}

bool Is_tone_col(int col) {
    return col == kColDecode || col == kColEncode;
}

// The table is built on the first call and indexed without a check, so col must be 0..12; a column
// given no items yields an empty list.
const std::vector<std::string>& List_items(int col) {
    static const std::array<std::vector<std::string>, kColName + 1> kItems = [] {
        std::array<std::vector<std::string>, kColName + 1> items;
        items[kColBand] = {"VHF/UHF"};
        items[kColPower] = {"HIGH", "LOW"};
        items[kColBandwidth] = {"W", "N"};
        items[kColPttId] = {"OFF", "BOT", "EOT", "BOTH"};
        items[kColBusyLock] = {"OFF", "ON"};
        items[kColScanAdd] = {"OFF", "ON"};
        for (int code = 1; code <= 15; ++code) items[kColCode].push_back(std::to_string(code));
        return items;
    }();
    return kItems[col];
}

int Tone_key(int key) {
    if ((key >= '0' && key <= '9') || key == '.' || key == 'D' || key == 'N' || key == 'I')
        return key;
    if (key == 'd' || key == 'n' || key == 'i') return key - 'a' + 'A';
    return 0;
}

std::string Typed_tone_text(const std::string& typed) {
    std::string s = vq::trim_blanks(typed);
    const std::optional<double> v = vq::entered_value(s);
    if (v && *v >= 60 && *v <= 259.9) {
        s = vq::shortest_decimal(*v);
        // The shortest form of a whole number has no point: 67 gives "67" and needs the ".0",
        // while 88.50 already gives "88.5".
        if (*v == std::floor(*v)) s += ".0";
    }
    return s;
}

}  // namespace chann
