// The channel record and its name record as the channel editor reads and writes them: their
// layout, the texts of one grid row, the tone word in both directions, the name rule, the
// frequency entry rule, the stores of the cell editors, the new-channel defaults and the
// two built-in channel tables. The window reads and writes the records only through these.
//
// Channel n (0..127) is image row n (record) and image row 256 + n (name record).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "shared/radio_data.h"

namespace chann {

constexpr int kChannels = 128;
constexpr int kNameBase = 256;  // image row of channel 0's name record
constexpr int kNameLength = 6;  // characters a name record holds
constexpr int kRecordBytes = 16;
constexpr vq::Cell kEmpty = 0xFF;

// Chann_para, the channel record:
//
//   byte 0..3    receive frequency   Freq_bcd, least significant byte first;
//                                    byte 0 = 0xFF: the channel is empty
//   byte 4..7    transmit frequency  Freq_bcd; byte 4 = 0xFF: transmission off
//   byte 8, 9    receive tone        Tone_word of the decode column, low byte first
//   byte 10, 11  transmit tone       Tone_word of the encode column, low byte first
//   byte 12      signal code         low nibble 0..14, shown "1".."15"; high nibble kept
//   byte 13      (not used)          0 in a new or a default channel
//   byte 14      transmit power      bit 0: 1 low; the power pick keeps bits 4..7
//   byte 15      flags               bit 6 wide, bit 3 busy channel lock, bit 2 add to
//                                    scan list, bits 1..0 PTT-ID; bits 7, 5, 4 kept
//
// Chann_name, the name record: bytes 0..5 the characters "0".."9", "A".."Z" by position
// (0xFF where there is none), bytes 6..15 0xFF.
constexpr int kRxFreq = 0;
constexpr int kTxFreq = 4;
constexpr int kFreqBytes = 4;
constexpr int kRxTone = 8;
constexpr int kTxTone = 10;
constexpr int kSignalCode = 12;
constexpr int kNotUsed = 13;
constexpr int kPower = 14;
constexpr int kFlags = 15;

// Bits of the flags byte and of the power byte; the signal code's nibble.
constexpr int kWide = 0x40;
constexpr int kBusyLock = 0x08;
constexpr int kScanAdd = 0x04;
constexpr int kPttIdMask = 0x03;
constexpr int kLowPower = 0x01;
constexpr int kSignalCodeMask = 0x0F;

// Whether channel n's record is empty (byte 0 is 0xFF), and whether its name record is.
bool Channel_empty(const vq::RadioData& d, int n);
bool Name_empty(const vq::RadioData& d, int n);

// The frequency text of a BCD field (least significant byte first) with five decimals;
// every nibble counts at face value. 00 25 51 14 -> "145.12500".
std::string Cov_Freq(int b0, int b1, int b2, int b3);

enum class ToneColumn { Decode, Encode };

// The text of a tone word (low byte, high byte) in the decode or the encode column: "OFF",
// a CTCSS value with one decimal, a DCS name (padded in the decode column, trimmed in the
// encode column), or empty for a DCS index without a code.
std::string Tone_show(const vq::RadioData& d, int lo, int hi, ToneColumn column);

// The texts of columns 1..11 of the grid row of channel n (index 0 unused). Only for a
// record in use (byte 0 not 0xFF).
std::array<std::string, 12> Para_texts(const vq::RadioData& d, int n);

// The name column of channel n: the valid characters (0-9, A-Z) of name bytes 0..5 closed
// up, or empty when byte 0 is 0xFF.
std::string Name_text(const vq::RadioData& d, int n);

// The last character of text that is not a blank, or "" when there is none.
std::string Str_del_space(const std::string& text);

struct ToneWord {
    vq::Cell lo = 0, hi = 0;
};

// The tone word of item i of the tone list: 0 off, 1..2000 CTCSS 60.0..259.9 Hz, 2001..2210
// the DCS indexes 1..210.
ToneWord List_tone_word(int i);

// Writes the tone word of a CTCSS text ("250.3") or "FF" (off) at (row, col) and (row,
// col + 1); a value outside 0 < v < 255 writes nothing.
void Sub_InPut(vq::RadioData& d, const std::string& text, int row, int col);

// The tone of list item i (List_tone_word) into the receive or the transmit tone of
// channel n; a receive tone is copied into the transmit tone too.
void Store_tone(vq::RadioData& d, int n, ToneColumn column, int i);

// The fields the drop-down columns 6..11 set, in the order of the columns.
enum class Choice { Power, Bandwidth, Ptt_id, Busy_lock, Scan_add, Signal_code };

// The choice at list position index into its field of channel n: power and signal code
// take the index as their low nibble, PTT-ID as bits 1..0, busy lock and scan add as their
// bit; the bandwidth's first item (W) sets its bit. The other bits of the byte stay.
void Store_choice(vq::RadioData& d, int n, Choice field, int index);

// The frequency of a text into the receive or the transmit frequency of channel n
// (Freq_store: snapped to the raster).
void Store_rx_freq(vq::RadioData& d, int n, std::string text);
void Store_tx_freq(vq::RadioData& d, int n, std::string text);

// Transmission off: the transmit frequency and the transmit tone of channel n 0xFF.
void Transmission_off(vq::RadioData& d, int n);
// The transmit tone of channel n off (0xFF, 0xFF).
void Tx_tone_off(vq::RadioData& d, int n);

// Copies the replies of the own read into the records and the names of channels
// 0..channels - 1: Rx_image rows 1.. and Rx_image2 rows 2.. hold four records each, the
// data after their 'X' header at 0 or 1.
void Unpack_channels(vq::RadioData& d, int channels);

// The default channel table: records 0..127, channels 1..6 set, every other one empty.
void Chann_para_init_VHF_bf(vq::RadioData& d);
// The second built-in table, channels 0..15 (nothing uses it).
void Chann_para_init_VHF(vq::RadioData& d);

// The record bytes a channel gets when its receive frequency is first entered: tones off,
// high power, wide, PTT-ID off, busy lock off, scan add on, signal code 1, no name.
void New_channel_record(vq::RadioData& d, int n);
// The texts of columns 4..12 of a new channel (index 4..12; 0..3 unused).
extern const std::array<const char*, 13> kNewChannelTexts;

// Record and name record of channel n made 0xFF.
void Erase_channel(vq::RadioData& d, int n);

// What the name cell shows after an entry: the first 6 characters of the trimmed text,
// a..z in upper case, trimmed again.
std::string Name_cell_text(const std::string& typed);
// Characters of a text, counted as the user sees them (code points).
int Char_count(const std::string& text);
// Name bytes 0..5 of channel n from a name cell text, by position: 0-9 and A-Z as their
// codes, any other character 0xFF. Bytes 6..15 stay.
void Store_name(vq::RadioData& d, int n, const std::string& cell_text);

// A channel frequency f in MHz is valid between Freq_min and Freq_uhf_max, outside the gap
// between Freq_max and Freq_uhf_min, edges included.
bool Freq_in_range(const vq::RadioData& d, double f);

// The text a frequency entry becomes when its value is in range: the value cut to five
// decimals ("1.455E2" -> "145.50000"); nullopt when it is not in range.
std::optional<std::string> Accepted_freq_text(const vq::RadioData& d, const std::string& typed);
// The text that replaces an out-of-range frequency: Freq_min with five decimals.
std::string Replacement_freq_text(const vq::RadioData& d);

}  // namespace chann
