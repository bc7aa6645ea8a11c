/*
 * Converts the two-tone settings between received bytes, the texts and numbers of Tone2_fields,
 * and the staging rows of a write. Show_2tone goes from the received image to the fields,
 * Pack_2tone from the fields to the staging rows, and Def_2tone fills the fields with defaults.
 * Encode, decode and tone pages have 16 rows each, 15 for the codes; the last row of the encode
 * page holds the encoder times and that of the tone page the reset time. Dec_freq_table carries
 * the tones as bytes all the way, not as texts.
 */
#include "editors/tones/tone2_block.h"

#include "shared/numbers.h"

namespace tones {

// The position in this table is the byte stored on the radio, "B-A" being 3, so the order must not
// change.
const std::array<const char*, 12> kTone_pairs = {"A-B", "A-C", "A-D", "B-A", "B-C", "B-D",
                                                 "C-A", "C-B", "C-D", "D-A", "D-B", "D-C"};

namespace {

constexpr int kMinTone = 300, kMaxTone = 3000;
constexpr int kMaxAlert = 16;

// Staging rows of the three pages and the two control lines.
constexpr int kEncodePage = 0, kDecodePage = 16, kTonePage = 32;
// Both count within their page, after the 15 codes: staging rows 15 and 32 + 15 = 47.
constexpr int kTimesLine = 15, kResetEntry = 15;

// Rx_image rows of the pages of a read: blocks 0..3, 4..7 and 8..11 from row 2.
constexpr int kEncodeBlock = 2, kDecodeBlock = 6, kToneBlock = 10;

}  // namespace

// A byte outside 0..11 becomes an empty text, which Pair_text_to_index packs as kErased.
std::string Pair_index_to_text(Cell byte) {
    return byte >= 0 && byte < static_cast<int>(kTone_pairs.size()) ? kTone_pairs[byte] : "";
}

std::string Resp_index_to_text(Cell byte, const vq::List<3, std::string>& responses) {
    // Tested first, because any other byte outside 0..3 falls back to response 0, and an erased
    // slot is to stay empty.
    if (byte == kErased) return "";
    return byte >= 0 && byte <= 3 ? responses[byte] : responses[0];
}

// 0 is a value of its own and shows as "0"; 17 and above show as empty.
std::string Alert_index_to_text(Cell byte) {
    return byte >= 0 && byte <= kMaxAlert ? std::to_string(byte) : "";
}

Cell Pair_text_to_index(const std::string& text) {
    const std::string t = vq::trim_blanks(text);
    for (std::size_t i = 0; i < kTone_pairs.size(); ++i)
        if (t == kTone_pairs[i]) return static_cast<Cell>(i);
    return kErased;
}

// Only the first character counts, so the response texts have to begin with their number, in
// whichever language they are shown.
Cell Resp_text_to_index(const std::string& text) {
    const std::string t = vq::trim_blanks(text);
    if (t.empty()) return kErased;
    return Clamp_byte(Whole_part(t.substr(0, 1)));
}

// Unlike a response, an alert can have two digits, so the whole text is read.
Cell Alert_text_to_index(const std::string& text) {
    const std::string t = vq::trim_blanks(text);
    return t.empty() ? kErased : Clamp_byte(Whole_part(t));
}

// A zero word falls below the range and shows as an empty cell, which Pack_2tone in turn leaves at
// zero.
std::string Enc_tone_text(int hz) {
    return hz >= kMinTone && hz <= kMaxTone ? Hz_text(hz) : "";
}

std::array<std::string, 4> Dec_freq_texts(const Dec_freq_table_t& table, int e) {
    std::array<std::string, 4> boxes;
    for (int k = 0; k < 4; ++k) {
        int v = Get_word(table[e], 2 * k);
        boxes[k] = v != 0 ? Hz_text(v) : "";
    }
    return boxes;
}

// A tone is stored twice, as rounded Hz in bytes 0..7 and as a timer divider in bytes 8..15; box 1
// goes to bytes 2 and 10. Dec_freq_texts reads only the first half, so both must be written
// together. An empty box leaves both words as they were.
void Dec_freq_store(Dec_freq_table_t& table, int e, const std::array<std::string, 4>& boxes,
                    double tick_ms) {
    for (int k = 0; k < 4; ++k) {
        if (vq::trim_blanks(boxes[k]).empty()) continue;
        Put_word(table[e], 2 * k, Round_half_up(boxes[k]));
        Put_word(table[e], 8 + 2 * k, Tone_divider(boxes[k], tick_ms));
    }
}

void Show_2tone(vq::RadioData& d, Tone2_fields& f) {
    // The three pages pass through the same Page_buf, so the fields of one page must be filled
    // before the next is loaded.
    Load_page(d, kEncodeBlock);
    for (int n = 0; n < kCodes; ++n) f.encode[n] = Enc_tone_cells(d.Page_buf[n]);
    // The encoder times are shown too, so that a read followed by a write keeps them.
    for (int i = 0; i < 3; ++i) f.enc_times[i] = List_pick(d.Page_buf[kTimesLine][i], kTimes_10ms);

    Load_page(d, kDecodeBlock);
    for (int n = 0; n < kCodes; ++n) {
        for (int k = 0; k < kPairColumns; ++k) {
            const auto& line = d.Page_buf[n];
            // Slot k takes three bytes, pair, response and alert: slot 3 is bytes 9..11.
            f.decode[n][3 * k] = Pair_index_to_text(line[3 * k]);
            f.decode[n][3 * k + 1] = Resp_index_to_text(line[3 * k + 1], d.Str_2tone_resp);
            f.decode[n][3 * k + 2] = Alert_index_to_text(line[3 * k + 2]);
        }
    }

    Load_page(d, kToneBlock);
    // Copied as bytes, dividers included, so that a tone nobody edits is written back without
    // being converted.
    for (int e = 0; e <= kResetEntry; ++e)
        for (int b = 0; b < 16; ++b) f.Dec_freq_table[e][b] = d.Page_buf[e][b];
    f.reset_time = List_pick(f.Dec_freq_table[kResetEntry][0], kReset_times);
}

void Pack_2tone(const Tone2_fields& f, vq::Table<47, 15>& stage) {
    // Clears what an earlier pack left, and gives the bytes not set below the value 0. Empty
    // encode cells rely on this, while empty decode slots are packed as kErased.
    for (auto& row : stage) row.fill(0);
    for (int n = 0; n < kCodes; ++n) {
        for (int t = 0; t < 2; ++t) {
            if (vq::trim_blanks(f.encode[n][t]).empty()) continue;
            // The first tone's word starts at byte 0 and the second's at byte 8: "1981.0" as the
            // first tone of code 1 puts 1981 at the start of row 0.
            Put_word(stage[kEncodePage + n], 8 * t, Round_half_up(f.encode[n][t]));
        }
    }
    for (int i = 0; i < 3; ++i) stage[kEncodePage + kTimesLine][i] = Clamp_byte(f.enc_times[i]);
    for (int n = 0; n < kCodes; ++n) {
        auto& row = stage[kDecodePage + n];
        for (int k = 0; k < kPairColumns; ++k) {
            row[3 * k] = Pair_text_to_index(f.decode[n][3 * k]);
            row[3 * k + 1] = Resp_text_to_index(f.decode[n][3 * k + 1]);
            row[3 * k + 2] = Alert_text_to_index(f.decode[n][3 * k + 2]);
        }
    }
    // Stops before entry 15, whose row gets only the reset time, from its own field; its other
    // bytes stay 0.
    for (int e = 0; e < kCodes; ++e)
        for (int b = 0; b < 16; ++b) stage[kTonePage + e][b] = Clamp_byte(f.Dec_freq_table[e][b]);
    stage[kTonePage + kResetEntry][0] = Clamp_byte(f.reset_time);
}

namespace {

// row is the code number as shown, from 1; the fields are indexed from 0, hence the row - 1 in
// Def_2tone.
struct Enc_default {
    int row;
    const char *first, *second;
};
constexpr std::array<Enc_default, 8> kEnc_defaults{{
    {1, "1981.0", "1124.0"},
    {2, "1197.0", "1275.0"},
    {3, "1358.0", "1446.0"},
    {4, "1540.0", "1640.0"},
    {12, "2200.0", "970.0"},
    {13, "1060.0", "1160.0"},
    {14, "1400.0", "1530.0"},
    {15, "1670.0", "1830.0"},
}};

// A decode slot's default: tone pair, response number, alert.
struct Slot_default {
    const char* pair;
    int response;
    const char* alert;
};
using Row_default = std::array<Slot_default, kPairColumns>;
constexpr Row_default kRising{{{"A-B", 1, "1"}, {"B-C", 2, "2"}, {"C-D", 3, "3"}, {"D-A", 0, "4"}}};
constexpr Row_default kFalling{
    {{"D-A", 0, "4"}, {"C-D", 3, "3"}, {"B-C", 2, "2"}, {"A-B", 1, "1"}}};
struct Dec_default {
    int row;
    const Row_default* slots;
};
constexpr std::array<Dec_default, 4> kDec_defaults{
    {{1, &kRising}, {2, &kRising}, {14, &kRising}, {15, &kFalling}}};

// entry counts from 0, unlike row above: entries 0, 1, 13 and 14 belong to decode codes 1, 2, 14
// and 15.
struct Tone_default {
    int entry;
    std::array<const char*, 4> boxes;
};
// Each entry joins the tones of two encode defaults: entry 0 has 1981.0 and 1124.0 of code 1, then
// 1197.0 and 1275.0 of code 2. A change in one table needs the same change in the other to keep
// them matched.
constexpr std::array<Tone_default, 4> kTone_defaults{{
    {0, {"1981.0", "1124.0", "1197.0", "1275.0"}},
    {1, {"1358.0", "1446.0", "1540.0", "1640.0"}},
    {13, {"2200.0", "970.0", "1060.0", "1160.0"}},
    {14, {"1400.0", "1530.0", "1670.0", "1830.0"}},
}};

}  // namespace

// The tone table is zeroed first, since Dec_freq_store touches only the entries given to it.
// Encode and decode cells without a default keep what f brought in.
void Def_2tone(Tone2_fields& f, vq::RadioData& d) {
    Clear_received(d);
    for (int e = 0; e <= kResetEntry; ++e)
        for (int b = 0; b < 16; ++b) f.Dec_freq_table[e][b] = 0;
    f.enc_times = kDefault_enc_times;
    for (const Enc_default& e : kEnc_defaults) f.encode[e.row - 1] = {e.first, e.second};
    for (const Dec_default& r : kDec_defaults) {
        for (int k = 0; k < kPairColumns; ++k) {
            const Slot_default& s = (*r.slots)[k];
            f.decode[r.row - 1][3 * k] = s.pair;
            // Taken from the current response texts, so the default appears in the language in use
            // and Resp_text_to_index can read its number back.
            f.decode[r.row - 1][3 * k + 1] = d.Str_2tone_resp[s.response];
            f.decode[r.row - 1][3 * k + 2] = s.alert;
        }
    }
    // The dividers are worked out from Tone2_tick, which must be set before the defaults are asked
    // for.
    for (const Tone_default& t : kTone_defaults)
        Dec_freq_store(f.Dec_freq_table, t.entry, {t.boxes[0], t.boxes[1], t.boxes[2], t.boxes[3]},
                       d.Tone2_tick);
    f.reset_time = kDefault_reset_time;
}

}  // namespace tones
