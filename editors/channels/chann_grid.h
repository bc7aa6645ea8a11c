// The channel editor's grid: its columns, their headings in both languages, the items of the
// drop-down columns and the rules the tone editors apply to keys and to typed text.
#pragma once

#include <string>
#include <vector>

#include "shared/bilingual.h"

namespace chann {

// Column 0 labels the row; columns 1..12 are the fields of the row's channel.
constexpr int kColLabel = 0;
constexpr int kColBand = 1;
constexpr int kColRx = 2;
constexpr int kColTx = 3;
constexpr int kColDecode = 4;
constexpr int kColEncode = 5;
constexpr int kColPower = 6;
constexpr int kColBandwidth = 7;
constexpr int kColPttId = 8;
constexpr int kColBusyLock = 9;
constexpr int kColScanAdd = 10;
constexpr int kColCode = 11;
constexpr int kColName = 12;

// The heading row as FormatString takes it.
inline constexpr vq::Bilingual kHeader{
    "^信道号|^ 工作频段 |^接收频率(MHZ)|^发射频率(MHZ)|^QT/DQT 解码|^QT/DQT 编码|^发射功率|"
    "^信道带宽|^PTT-ID|^繁忙锁定|^扫描添加|^信令码|^信 道 名 称",
    "^Channel|^  Band  |^RX Frequency|^TX Frequency|^CTCSS/DCS Dec|^CTCSS/DCS Enc|^TX "
    "Power|^ W/N |^PTT-ID|^BusyLock|^Scan_Add|^SigCode|^CH-Name"};

// The frequencies and the name are edited in the text box, the other columns in the
// drop-down.
bool Is_text_col(int col);
bool Is_tone_col(int col);

// The items of a drop-down column other than the tone columns (whose items are the tone
// list); none for a column without a list.
const std::vector<std::string>& List_items(int col);

// The key a tone editor lets through: digits, '.', 'D', 'N' and 'I', the three letters also
// typed in lower case (and then passed on in upper case); 0 for any other key.
int Tone_key(int key);

// The list text a typed tone stands for: a CTCSS value 60..259.9 in its one-decimal form
// ("88.50" -> "88.5", "67" -> "67.0"); any other text as typed, trimmed.
std::string Typed_tone_text(const std::string& typed);

}  // namespace chann
