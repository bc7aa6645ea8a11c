/*
 * Translates between the channel bytes in Radio_image and the texts and list choices of an editor.
 * Row n holds a channel's frequencies, tones, signal code, power and flags, and row kNameBase + n
 * its name. Replies from the radio are unpacked into these rows and read back as texts, while the
 * storing functions each change only their own bytes of a row. Two built-in tables fill channels
 * through the same storing functions. No state is kept here; everything lives in the RadioData
 * passed in.
 */
#include "editors/channels/chann_record.h"

#include <cstdint>

#include "platform/ui/utf8.h"
#include "shared/conversions.h"
#include "shared/numbers.h"

namespace chann {

namespace {

using vq::Cell;
using vq::RadioData;

constexpr int kDcsTextBase = 50;  // Tone_text entry of DCS index k is 50 + k
// Tone list items 1..2000 are 60.0..259.9 Hz in steps of 0.1, items 2001..2210 are DCS indexes
// 1..210, and item 0 is off.
constexpr int kListCtcssLast = 2000;
constexpr int kListDcsLast = 2210;
constexpr int kListTenthsBase = 599;  // list item i (1..2000) is (599 + i) / 10 Hz

constexpr Cell kNewFlags = kWide | kScanAdd;  // 0x44
// The signal-code byte of the second table's channels 8..15: code "1" under a high
// nibble of 1, which the editor does not interpret.
constexpr Cell kUhfSignalByte = 0x10;
constexpr int kRecordsPerReply = 4;  // a reply's 64 data bytes

const std::array<const char*, 4> kPttIdTexts = {"OFF", "BOT", "EOT", "BOTH"};

int nibble_high(int b) {
    return (b >> 4) & 0x0F;
}
int nibble_low(int b) {
    return b & 0x0F;
}

bool is_byte(int v) {
    return v >= 0 && v <= 0xFF;
}

// A tenths value with exactly one decimal: 885 -> "88.5".
std::string tenths_text(int tenths) {
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// A tone word takes two neighbouring cells, low byte first; Tone_show is given them in the same
// order.
void set_tone(RadioData& d, int row, int col, ToneWord w) {
    d.Radio_image[row][col] = w.lo;
    d.Radio_image[row][col + 1] = w.hi;
}

bool name_char(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z');
}

void fill(RadioData& d, int row, int first, int count, Cell value) {
    for (int c = first; c < first + count; ++c) d.Radio_image[row][c] = value;
}

// Base bytes of a channel of a built-in table: frequencies 0, tones off, power high,
// signal code 1, wide and scan add on.
void table_base(RadioData& d, int n) {
    fill(d, n, kRxFreq, 2 * kFreqBytes, 0);
    fill(d, n, kRxTone, 4, kEmpty);  // both tone words
    fill(d, n, kSignalCode, 3, 0);   // signal code, the unused byte, power
    d.Radio_image[n][kFlags] = kNewFlags;
}

// Receive and transmit frequency of a built-in table's channel.
void table_freq(RadioData& d, int n, const char* mhz) {
    Store_rx_freq(d, n, mhz);
    Store_tx_freq(d, n, mhz);
}

// A reply's data bytes follow its 'X' header, at 0 or 1 of the stored row.
template <typename Rx>
void unpack_replies(RadioData& d, const Rx& rx, int first_reply, int first_row, int channels) {
    for (int n = 0; n < channels; ++n) {
        // With 16-byte records, channel 5 is record 1 of the second reply, so its bytes start 16
        // after the start of that reply's data.
        const auto& reply = rx[first_reply + n / kRecordsPerReply];
        // Data starts at 4 with the header at 0 and at 5 with the header at 1; an 'X' at 0 takes
        // precedence, and 4 is also used when neither cell holds one.
        const int data = reply[0] != 'X' && reply[1] == 'X' ? 5 : 4;
        const int at = data + kRecordBytes * (n % kRecordsPerReply);
        for (int c = 0; c < kRecordBytes; ++c) d.Radio_image[first_row + n][c] = reply[at + c];
    }
}

}  // namespace

// The first receive frequency cell alone decides, so a record whose other bytes are filled still
// counts as empty until a frequency is stored.
bool Channel_empty(const RadioData& d, int n) {
    return d.Radio_image[n][kRxFreq] == kEmpty;
}

bool Name_empty(const RadioData& d, int n) {
    return d.Radio_image[kNameBase + n][0] == kEmpty;
}

// Bytes come in stored order, least significant first: 0x00, 0x00, 0x65, 0x43 make 43650000 units,
// which is 436.5 MHz. Nibbles above 9 are not refused, so callers should test for an empty
// frequency first.
std::string Cov_Freq(int b0, int b1, int b2, int b3) {
    // 10 Hz units, most significant byte first, each nibble at face value.
    std::int64_t units = 0;
    for (int b : {b3, b2, b1, b0}) units = units * 100 + nibble_high(b) * 10 + nibble_low(b);
    return vq::freq_five_decimals(units);
}

// The off patterns are tested first, then the high byte picks the kind of tone. Low 0x75 with high
// 0x03 is 3 * 256 + 117 = 885, shown as "88.5"; a high byte of 0 makes the low byte a DCS index
// into Tone_text. Only the encode column gets that text trimmed.
std::string Tone_show(const RadioData& d, int lo, int hi, ToneColumn column) {
    if (!is_byte(lo) || !is_byte(hi)) return "OFF";
    if ((lo == 0 && hi == 0) || lo == 0xFF || hi == 0xFF) return "OFF";
    if (hi != 0) return tenths_text(256 * hi + lo);
    const std::string& text = d.Tone_text[kDcsTextBase + lo];
    return column == ToneColumn::Decode ? text : vq::trim_blanks(text);
}

// The array index is the grid column; entry 0 stays blank and the name comes from Name_text. An
// empty channel is not recognised here, so test Channel_empty before the call. With transmission
// off, both the transmit frequency and its tone are blank.
std::array<std::string, 12> Para_texts(const RadioData& d, int n) {
    const auto& r = d.Radio_image[n];
    const bool tx_on = r[kTxFreq] != kEmpty;
    auto freq = [&r](int at) { return Cov_Freq(r[at], r[at + 1], r[at + 2], r[at + 3]); };
    const int flags = r[kFlags];
    std::array<std::string, 12> t;
    t[1] = "VHF/UHF ";
    t[2] = freq(kRxFreq);
    t[3] = tx_on ? freq(kTxFreq) : "";
    t[4] = Tone_show(d, r[kRxTone], r[kRxTone + 1], ToneColumn::Decode);
    t[5] = tx_on ? Tone_show(d, r[kTxTone], r[kTxTone + 1], ToneColumn::Encode) : "";
    t[6] = (r[kPower] & kLowPower) ? "LOW" : "HIGH";
    t[7] = (flags & kWide) ? "W" : "N";
    t[8] = kPttIdTexts[flags & kPttIdMask];
    t[9] = (flags & kBusyLock) ? "ON" : "OFF";
    t[10] = (flags & kScanAdd) ? "ON" : "OFF";
    const int code = r[kSignalCode] & kSignalCodeMask;
    // Codes are stored from 0 and shown from 1, so 0..14 read "1".."15"; a larger value has no
    // list item and shows blank.
    t[11] = code > 14 ? "" : std::to_string(code + 1);
    return t;
}

// Cells that are not digits or capital letters are skipped rather than shown as gaps, which also
// drops the kEmpty cells behind a short name.
std::string Name_text(const RadioData& d, int n) {
    const auto& r = d.Radio_image[kNameBase + n];
    std::string name;
    if (r[0] >= 0xFF) return name;
    for (int k = 0; k < kNameLength; ++k)
        if (name_char(static_cast<char32_t>(r[k]))) name += static_cast<char>(r[k]);
    return name;
}

// Returns just the last character that is not a space, not the text with its spaces removed: "AB C
// " gives "C", and a text of spaces gives an empty string.
std::string Str_del_space(const std::string& text) {
    const std::vector<char32_t> cps = ui::utf8::decode(text);
    for (auto it = cps.rbegin(); it != cps.rend(); ++it)
        if (*it != ' ') return ui::utf8::encode(*it);
    return std::string();
}

// Item 1 gives 600, stored as low 88 and high 2; item 2000 gives 2599, low 39 and high 10. The
// high byte of a CTCSS item is therefore never 0, which is how Tone_show tells it from a DCS item
// such as 2001, stored as {1, 0}. An index outside the list means off.
ToneWord List_tone_word(int i) {
    if (i >= 1 && i <= kListCtcssLast) {
        const int t = kListTenthsBase + i;
        return {static_cast<Cell>(t % 256), static_cast<Cell>(t / 256)};
    }
    if (i > kListCtcssLast && i <= kListDcsLast) return {static_cast<Cell>(i - kListCtcssLast), 0};
    return {0, 0};
}

void Sub_InPut(RadioData& d, const std::string& text, int row, int col) {
    if (text == "FF") {
        set_tone(d, row, col, {kEmpty, kEmpty});
        return;
    }
    const std::optional<double> v = vq::entered_value(text);
    // Text that is no number, or not strictly between 0 and 255, leaves the stored tone as it was.
    // The bound also keeps the tenths within two bytes.
    if (!v || !(*v > 0 && *v < 255)) return;
    // Tenths of a hertz are stored: "250.3" becomes 2503, low byte 199 and high byte 9.
    const std::optional<std::int64_t> t =
        vq::scaled_value(*vq::entered_number(text), 1, vq::Rounding::kHalfEven);
    set_tone(d, row, col, {static_cast<Cell>(*t % 256), static_cast<Cell>(*t / 256)});
}

// A decode choice overwrites the encode tone as well, so a different encode tone has to be stored
// after it.
void Store_tone(RadioData& d, int n, ToneColumn column, int i) {
    const ToneWord w = List_tone_word(i);
    if (column == ToneColumn::Encode) return set_tone(d, n, kTxTone, w);
    set_tone(d, n, kRxTone, w);
    set_tone(d, n, kTxTone, w);  // the transmit tone follows
}

void Store_choice(RadioData& d, int n, Choice field, int index) {
    // byte := (byte And keep) + unit x value, the value being the index, or (index = 0)
    // where the first item sets the bit.
    struct Field {
        int byte, keep, unit;
        bool first_item_sets;
    };
    constexpr int kHighNibble = 0xF0;
    // The rows are picked by the numeric value of Choice, so their order must match its
    // enumerators.
    static constexpr std::array<Field, 6> kFields{{
        {kPower, kHighNibble, 1, false},
        {kFlags, 0xFF & ~kWide, kWide, true},
        {kFlags, 0xFF & ~kPttIdMask, 1, false},
        {kFlags, 0xFF & ~kBusyLock, kBusyLock, false},
        {kFlags, 0xFF & ~kScanAdd, kScanAdd, false},
        {kSignalCode, kHighNibble, 1, false},
    }};
    const Field& f = kFields[static_cast<int>(field)];
    const int value = f.first_item_sets ? (index == 0) : index;
    Cell& b = d.Radio_image[n][f.byte];
    // The index is added without a mask and must fit the bits that keep has cleared. Signal code
    // item 3 on a byte of 0x10 gives 0x13, leaving the high nibble alone.
    b = static_cast<Cell>((b & f.keep) + f.unit * value);
}

void Store_rx_freq(RadioData& d, int n, std::string text) {
    vq::Freq_store(d, text, n, kRxFreq);
}

void Store_tx_freq(RadioData& d, int n, std::string text) {
    vq::Freq_store(d, text, n, kTxFreq);
}

// An empty first transmit byte is what Para_texts takes as transmission off; the receive side is
// not touched.
void Transmission_off(RadioData& d, int n) {
    fill(d, n, kTxFreq, kFreqBytes, kEmpty);
    Tx_tone_off(d, n);
}

void Tx_tone_off(RadioData& d, int n) {
    set_tone(d, n, kTxTone, {kEmpty, kEmpty});
}

// Channel records start at reply 1 of Rx_image and names at reply 2 of Rx_image2. For 16 channels
// that means replies 1..4 and 2..5, which must have been received before this call.
void Unpack_channels(RadioData& d, int channels) {
    unpack_replies(d, d.Rx_image, 1, 0, channels);
    unpack_replies(d, d.Rx_image2, 2, kNameBase, channels);
}

void Chann_para_init_VHF_bf(RadioData& d) {
    struct Channel {
        int n;
        const char* mhz;
    };
    static constexpr std::array<Channel, 6> kTable{{
        {1, "136.1"},
        {2, "173.95"},
        {3, "400.025"},
        {4, "479.95"},
        {5, "436.5"},
        {6, "155.5"},
    }};
    // The whole channel range is cleared first, so only channels 1..6 hold data afterwards and
    // channel 0 stays empty.
    for (int n = 0; n < kChannels; ++n) fill(d, n, 0, kRecordBytes, kEmpty);
    for (const Channel& ch : kTable) table_base(d, ch.n);
    for (const Channel& ch : kTable) table_freq(d, ch.n, ch.mhz);
    // Tones and low power for channels 5 and 6 must come after table_base, which sets tones off
    // and power high.
    Sub_InPut(d, "250.3", 5, kRxTone);
    Sub_InPut(d, "250.3", 5, kTxTone);
    d.Radio_image[5][kPower] = kLowPower;
    const ToneWord d754i = List_tone_word(kListDcsLast);
    set_tone(d, 6, kRxTone, d754i);
    set_tone(d, 6, kTxTone, d754i);
    d.Radio_image[6][kPower] = kLowPower;
}

void Chann_para_init_VHF(RadioData& d) {
    struct Channel {
        const char* mhz;
        const char* tone;  // a CTCSS value, "D023N" or "" for off
    };
    static constexpr std::array<Channel, 16> kTable{{
        {"136.125", "67.0"},
        {"140.025", "100.0"},
        {"150.125", "127.3"},
        {"166.025", "203.5"},
        {"155.35", "D023N"},
        {"136.025", ""},
        {"150.025", ""},
        {"174.995", ""},
        {"450.025", "67.0"},
        {"460.04375", "100.0"},
        {"469.925", "203.5"},
        {"400.125", "250.3"},
        {"459.9", "D023N"},
        {"400.025", ""},
        {"430.025", ""},
        {"479.995", ""},
    }};
    // Only rows 0..15 are written; channels beyond them keep their contents.
    for (int n = 0; n < static_cast<int>(kTable.size()); ++n) table_base(d, n);
    for (int n = 8; n < static_cast<int>(kTable.size()); ++n)
        d.Radio_image[n][kSignalCode] = kUhfSignalByte;
    for (int n = 0; n < static_cast<int>(kTable.size()); ++n) {
        const std::string tone = kTable[n].tone;
        table_freq(d, n, kTable[n].mhz);
        // Sub_InPut takes numbers only, so the DCS tone is stored directly as index 1, the same
        // word as list item 2001. A blank tone keeps the off state from table_base.
        if (tone == "D023N") {
            set_tone(d, n, kRxTone, {1, 0});
            set_tone(d, n, kTxTone, {1, 0});
        } else if (!tone.empty()) {
            Sub_InPut(d, tone, n, kRxTone);
            Sub_InPut(d, tone, n, kTxTone);
        }
    }
}

// Indexed by grid column, these texts describe the record New_channel_record writes, so the two
// must change together.
const std::array<const char*, 13> kNewChannelTexts = {"",  "",    "",    "",   "OFF", "OFF", "HIGH",
                                                      "W", "OFF", "OFF", "ON", "1",   ""};

// The frequency bytes are left alone, so the receive frequency has to be stored separately before
// the channel stops counting as empty. Tone words of 0 show as OFF, just like kEmpty ones.
void New_channel_record(RadioData& d, int n) {
    fill(d, n, kRxTone, kFlags - kRxTone, 0);  // tones off, power high, signal code 1
    d.Radio_image[n][kFlags] = kNewFlags;
    fill(d, kNameBase + n, 0, kRecordBytes, kEmpty);
}

void Erase_channel(RadioData& d, int n) {
    fill(d, n, 0, kRecordBytes, kEmpty);
    fill(d, kNameBase + n, 0, kRecordBytes, kEmpty);
}

// Counts characters, not bytes, so a multi-byte character is never split. Only a..z are raised to
// capitals, and other characters stay in the cell text.
std::string Name_cell_text(const std::string& typed) {
    const std::string trimmed = vq::trim_blanks(typed);
    std::string cut;
    int count = 0;
    for (char32_t c : ui::utf8::decode(trimmed)) {
        if (count++ == kNameLength) break;
        if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
        cut += ui::utf8::encode(c);
    }
    // The cut can fall just behind a blank inside the name, hence the second trim.
    return vq::trim_blanks(cut);
}

int Char_count(const std::string& text) {
    return ui::utf8::length(text);
}

// Lower-case letters are not accepted, so the text should have passed through Name_cell_text.
// Clearing the cells first keeps the tail of a longer old name from surviving.
void Store_name(RadioData& d, int n, const std::string& cell_text) {
    auto& r = d.Radio_image[kNameBase + n];
    for (int k = 0; k < kNameLength; ++k) r[k] = kEmpty;
    const std::vector<char32_t> cps = ui::utf8::decode(cell_text);
    for (int k = 0; k < kNameLength && k < static_cast<int>(cps.size()); ++k)
        if (name_char(cps[k])) r[k] = static_cast<Cell>(cps[k]);
}

// Both bands include their edges; only the gap between them is refused. With limits of 136, 174,
// 400 and 480, 174 and 400 pass while 300 does not.
bool Freq_in_range(const RadioData& d, double f) {
    return f >= d.Freq_min && f <= d.Freq_uhf_max && !(f > d.Freq_max && f < d.Freq_uhf_min);
}

std::optional<std::string> Accepted_freq_text(const RadioData& d, const std::string& typed) {
    const std::optional<double> f = vq::entered_value(typed);
    if (!f || !Freq_in_range(d, *f)) return std::nullopt;
    // Extra decimals are cut off, not rounded: "136.123456" becomes "136.12345".
    return vq::fixed_text(*vq::entered_number(typed), 5, vq::Rounding::kTruncate);
}

std::string Replacement_freq_text(const RadioData& d) {
    // Going through the shortest decimal text avoids losing a unit in the fifth place when the
    // binary value lies just below the decimal it stands for.
    const std::optional<vq::LeadingNumber> min =
        vq::entered_number(vq::shortest_decimal(d.Freq_min));
    return vq::fixed_text(min.value_or(vq::LeadingNumber{}), 5, vq::Rounding::kTruncate);
}

}  // namespace chann
