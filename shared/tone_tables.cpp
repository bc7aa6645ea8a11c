#include "shared/tone_tables.h"

#include <array>
#include <string>

#include "shared/numbers.h"

namespace vq {

namespace {

// The 50 standard CTCSS tones in tenths of a hertz, ascending.
constexpr std::array<int, 50> kCtcssTenths = {
    670,  693,  719,  744,  770,  797,  825,  854,  885,  915,  948,  974,  1000,
    1035, 1072, 1109, 1148, 1188, 1230, 1273, 1318, 1365, 1413, 1462, 1514, 1567,
    1598, 1622, 1655, 1679, 1713, 1738, 1773, 1799, 1835, 1862, 1899, 1928, 1966,
    1995, 2035, 2065, 2107, 2181, 2257, 2291, 2336, 2418, 2503, 2541};

// The 105 DCS codes in ascending octal order, as their three octal digits.
constexpr std::array<const char*, 105> kDcsCodes = {
    "023", "025", "026", "031", "032", "036", "043", "047", "051", "053", "054", "065",
    "071", "072", "073", "074", "114", "115", "116", "122", "125", "131", "132", "134",
    "143", "145", "152", "155", "156", "162", "165", "172", "174", "205", "212", "223",
    "225", "226", "243", "244", "245", "246", "251", "252", "255", "261", "263", "265",
    "266", "271", "274", "306", "311", "315", "325", "331", "332", "343", "346", "351",
    "356", "364", "365", "371", "411", "412", "413", "423", "431", "432", "445", "446",
    "452", "454", "455", "462", "464", "465", "466", "503", "506", "516", "523", "526",
    "532", "546", "565", "606", "612", "624", "627", "631", "632", "645", "654", "662",
    "664", "703", "712", "723", "731", "732", "734", "743", "754"};

constexpr int kCtcssEnd = 50;          // last Tone_text index of the CTCSS tones
constexpr int kDcsNormalEnd = 155;     // last index of the normal DCS codes
constexpr int kDcsInvertedEnd = 260;   // last index of the inverted DCS codes
constexpr int kListCtcssCount = 2000;  // Tone_list CTCSS entries: 60.0 .. 259.9 Hz

// A tenths-of-a-hertz value with exactly one decimal: 670 -> "67.0".
std::string tenths_text(int tenths) {
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// The display text of CTCSS tone i (1..50): the blanks differ by range, as the radio's
// own lists show them.
std::string ctcss_display(int i) {
    std::string value = tenths_text(kCtcssTenths[i - 1]);
    if (i <= 9) return "   " + value + "    ";
    if (i <= 12) return "  " + value + "    ";
    return "  " + value + "   ";
}

// The display text of DCS index k (1..105 normal, 106..210 inverted).
std::string dcs_display(int k) {
    bool inverted = k > 105;
    std::string name = std::string("D") + kDcsCodes[(k - 1) % 105] + (inverted ? "I" : "N");
    std::string lead = (!inverted && k <= 49) ? "  " : " ";
    return lead + name + "   ";
}

void fill_tone_text(RadioData& d) {
    d.Tone_text[0] = "   OFF      ";
    d.Tone_code_lo[0] = 0;
    d.Tone_code_hi[0] = 0;
    for (int i = 1; i <= kCtcssEnd; ++i) {
        d.Tone_text[i] = ctcss_display(i);
        // The tone word of a CTCSS tone: tenths of a hertz, low byte first.
        d.Tone_code_lo[i] = static_cast<Cell>(kCtcssTenths[i - 1] & 0xFF);
        d.Tone_code_hi[i] = static_cast<Cell>(kCtcssTenths[i - 1] >> 8);
    }
    for (int i = kCtcssEnd + 1; i <= kDcsInvertedEnd; ++i) {
        int k = i - kCtcssEnd;
        d.Tone_text[i] = dcs_display(k);
        // The tone word of a DCS code: its index in the low byte, 0 in the high byte.
        d.Tone_code_lo[i] = static_cast<Cell>(k);
        d.Tone_code_hi[i] = 0;
    }
}

void fill_tone_list(RadioData& d) {
    int n = 0;
    d.Tone_list[n] = "OFF";
    for (int tenths = 600; tenths < 600 + kListCtcssCount; ++tenths)
        d.Tone_list[++n] = tenths_text(tenths);
    for (int i = kCtcssEnd + 1; i <= kDcsInvertedEnd; ++i) {
        d.Tone_list[++n] = trim_blanks(d.Tone_text[i]);
    }
}

}  // namespace

void Tone_table_init(RadioData& d) {
    for (int i = 0; i <= kDcsInvertedEnd; ++i) d.Tone_no[i] = static_cast<Cell>(i);
    fill_tone_text(d);
    d.Tone_ctcss_end = kCtcssEnd;
    d.Tone_dcsn_end = kDcsNormalEnd;
    d.Tone_dcsi_end = kDcsInvertedEnd;
    fill_tone_list(d);
}

}  // namespace vq
