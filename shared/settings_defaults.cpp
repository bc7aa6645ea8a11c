#include "shared/settings_defaults.h"

#include <string_view>

namespace vq {

namespace {

struct ParaDefault {
    Cell index;
    Cell value;
};

// Default of every settings byte with a constant, in byte order. The receive range reads
// 400 to 470 MHz (hundreds, then tens and units as two BCD digits).
constexpr std::array<ParaDefault, 57> kParaDefaults = {{
    {RadioData::Para_sql, 3},
    {RadioData::Para_byte_01, 0},
    {RadioData::Para_byte_02, 0},
    {RadioData::Para_save, 3},
    {RadioData::Para_vox, 0},
    {RadioData::Para_byte_05, 0},
    {RadioData::Para_abr, 5},
    {RadioData::Para_tdr, 0},
    {RadioData::Para_beep, 1},
    {RadioData::Para_tot, 3},
    {RadioData::Para_byte_10, 0},
    {RadioData::Para_byte_11, 0},
    {RadioData::Para_byte_12, 0},
    {RadioData::Para_byte_13, 0},
    {RadioData::Para_voice, 2},
    {RadioData::Para_byte_15, 0},
    {RadioData::Para_dtmfst, 3},
    {RadioData::Para_byte_17, 0},
    {RadioData::Para_sc_rev, 0},
    {RadioData::Para_ptt_id, 0},
    {RadioData::Para_ptt_lt, 5},
    {RadioData::Para_mdf_a, 2},
    {RadioData::Para_mdf_b, 2},
    {RadioData::Para_bcl, 0},
    {RadioData::Para_autolk, 0},
    {RadioData::Para_byte_25, 0},
    {RadioData::Para_byte_26, 0},
    {RadioData::Para_byte_27, 0},
    {RadioData::Para_byte_28, 0},
    {RadioData::Para_wt_led, 3},
    {RadioData::Para_rx_led, 1},
    {RadioData::Para_tx_led, 2},
    {RadioData::Para_al_mode, 1},
    {RadioData::Para_byte_33, 0},
    {RadioData::Para_tdr_ab, 0},
    {RadioData::Para_ste, 1},
    {RadioData::Para_rp_ste, 5},
    {RadioData::Para_rpt_rl, 0},
    {RadioData::Para_ponmsg, 0},
    {RadioData::Para_roger, 0},
    {RadioData::Para_byte_40, 1},
    {RadioData::Para_pri, 127},
    {RadioData::Para_flags, 0x1F},
    {RadioData::Para_byte_43, 0},
    {RadioData::Para_work_mode, 1},
    {RadioData::Para_lock, 0},
    {RadioData::Para_chann_total, 128},
    {RadioData::Para_pwd_1, kDefaultMenuCode[0]},
    {RadioData::Para_pwd_2, kDefaultMenuCode[1]},
    {RadioData::Para_pwd_3, kDefaultMenuCode[2]},
    {RadioData::Para_pwd_4, kDefaultMenuCode[3]},
    {RadioData::Para_pwd_5, kDefaultMenuCode[4]},
    {RadioData::Para_pwd_6, kDefaultMenuCode[5]},
    {RadioData::Para_rx_min_hi, 4},
    {RadioData::Para_rx_min_lo, 0x00},
    {RadioData::Para_rx_max_hi, 4},
    {RadioData::Para_rx_max_lo, 0x70},
}};

constexpr bool defaults_in_byte_order() {
    for (std::size_t k = 0; k < kParaDefaults.size(); ++k)
        if (kParaDefaults[k].index != static_cast<Cell>(k)) return false;
    return true;
}
static_assert(defaults_in_byte_order(), "one default per settings byte 0..56, in order");

constexpr int kParaRow = 226;  // settings block: radio 0x0E20, image rows 226..229
constexpr int kParaBytes = 64;
constexpr int kParaTableMax = 256;  // Option_para cells 0..256

// A 24-byte VFO record: frequency digits (+0..+7), offset digits (+8..+13), RX and TX
// tone words (+14..+17), band (+18), no field (+19, left as it is), shift and signal code,
// mute mode, step index, power and bandwidth (+20..+23).
constexpr int kVfoAAddress = 0x0F08;
constexpr int kVfoBAddress = 0x0F28;
constexpr int kVfoUntouched = 19;

struct VfoDefault {
    std::array<Cell, 8> freq_digits;  // one decimal digit per byte, 10 Hz units
    Cell tone_byte;                   // every byte of both tone words: both mean "off"
    Cell band;                        // 0 VHF, 1 UHF
};

constexpr VfoDefault kVfoADefault = {{1, 3, 6, 0, 2, 5, 0, 0}, 0x00, 0};  // 136.02500 MHz
constexpr VfoDefault kVfoBDefault = {{4, 7, 0, 6, 2, 5, 0, 0}, 0xFF, 1};  // 470.62500 MHz
constexpr Cell kVfoStepIndex = 0x50;  // +22: step index in the high nibble

std::array<Cell, 24> vfo_record(const VfoDefault& v) {
    std::array<Cell, 24> record{};  // offset digits and +20, +21, +23 are 0
    for (std::size_t i = 0; i < v.freq_digits.size(); ++i) record[i] = v.freq_digits[i];
    for (int i = 14; i <= 17; ++i) record[i] = v.tone_byte;
    record[18] = v.band;
    record[22] = kVfoStepIndex;
    return record;
}

// The FM band labels, 14 characters each, one ASCII code per byte.
constexpr std::string_view kFmLabelLow = "   FM   65-75M";
constexpr std::string_view kFmLabelHigh = "   FM  76-108M";
constexpr int kFmLabelRow = 244;  // radio 0x0F40; the second label at 0x0F50

Cell& image_byte(RadioData& d, int address) {
    return d.Radio_image[address / 16][address % 16];
}

void write_vfo(RadioData& d, int address, const VfoDefault& v) {
    std::array<Cell, 24> record = vfo_record(v);
    for (int offset = 0; offset < static_cast<int>(record.size()); ++offset) {
        if (offset != kVfoUntouched) image_byte(d, address + offset) = record[offset];
    }
}

void write_label(RadioData& d, int row, std::string_view text) {
    for (std::size_t c = 0; c < text.size(); ++c) {
        d.Radio_image[row][c] = static_cast<Cell>(static_cast<unsigned char>(text[c]));
    }
}

}  // namespace

bool is_para_byte(Cell index) {
    return index >= 0 && index <= kParaTableMax;
}

void store_para(RadioData& d, Cell index, Cell value) {
    if (is_para_byte(index)) d.Option_para[index] = value;
}

void Option_para_default(RadioData& d) {
    for (const ParaDefault& entry : kParaDefaults) store_para(d, entry.index, entry.value);
    for (int k = 0; k < kParaBytes; ++k) {
        d.Radio_image[kParaRow + k / 16][k % 16] = d.Option_para[k];
    }
    write_vfo(d, kVfoAAddress, kVfoADefault);
    write_vfo(d, kVfoBAddress, kVfoBDefault);
    FM_band_text(d);
}

void FM_band_text(RadioData& d) {
    write_label(d, kFmLabelRow, kFmLabelLow);
    write_label(d, kFmLabelRow + 1, kFmLabelHigh);
}

}  // namespace vq
