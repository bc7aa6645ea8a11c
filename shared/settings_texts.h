// The texts that both settings editors show, the optional features editor and the settings
// variants, each named once: the title, the captions they share, the texts of the boxes they
// share and the items of the lists they both fill alike. A text only one of them shows stays
// in that window; a text that other windows say as well is in shared/common_texts.h.
//
//     {&frm_x::Label_Sql, vq::settings_texts::kSql},   // a caption table's row
//     fill(Combo_wt_led, vq::settings_texts::Led_items(chinese));
#pragma once

#include "shared/bilingual.h"
#include "shared/settings_codecs.h"

namespace vq::settings_texts {

constexpr Bilingual kTitle{"可选参数编辑", "Optional Features"};

// --- captions of the settings block ----------------------------------------------------------
constexpr Bilingual kTot{"发射超时定时器（秒）", "Time Out Timer(TOT)[S]"};
constexpr Bilingual kSql{"静噪电平", "Squelch Level"};
constexpr Bilingual kVoice{"操作提示语音", "Voice Annunciation"};
constexpr Bilingual kVox{"声控发射", "VOX"};
constexpr Bilingual kAbr{"自动背光", "ABR"};
constexpr Bilingual kSave{"省电模式", "Save"};
constexpr Bilingual kScanRev{"扫描方式", "Scan_Rev"};
constexpr Bilingual kPttId{"PTT_ID", "PTT_ID"};
constexpr Bilingual kPttDelay{"发ID延迟", "PTT_Delay"};
constexpr Bilingual kDtmfSideTone{"DTMF侧音", "DTMF-ST"};
constexpr Bilingual kMdfA{"A 段信道显示方式", "A Channel Disp Way"};
constexpr Bilingual kMdfB{"B 段信道显示方式", "B Channel Disp Way"};
constexpr Bilingual kWaitLight{"守侯背光", "Wait Back Light"};
constexpr Bilingual kRxLight{"接收背光", "RX Back Light"};
constexpr Bilingual kTxLight{"发射背光", "TX Back Light"};
constexpr Bilingual kChannelCount{"信道数", "CHT"};
constexpr Bilingual kTdr{"启动双守", "TDR"};
constexpr Bilingual kBeep{"哔声", "Beep"};
constexpr Bilingual kBcl{"遇忙禁发", "BCL"};
constexpr Bilingual kKeyLock{"键盘锁", "K_Lock"};
constexpr Bilingual kChannelMenu{"菜单设置", "Menu"};
constexpr Bilingual kChannelReset{"复位操作", "Reset"};
constexpr Bilingual kChannelSync{"同步显示", "Synchr"};
constexpr Bilingual kAlarmSound{"报警时本机是否发出报警声", "Alarm Sound"};
constexpr Bilingual kFmRadio{"FM 调频收音机允许使用", "FM Radio Enabled"};
constexpr Bilingual kWorkMode{"当前工作模式", "Work Mode"};
constexpr Bilingual kChannelMode{"信道模式下", "Channel Mode"};
constexpr Bilingual kFrequencyOption{"频率", "Frequency "};
constexpr Bilingual kChannelOption{"信道", "Channel"};

// --- captions of the VFO panels --------------------------------------------------------------
constexpr Bilingual kVfoA{"Ａ段频率模式", "A Band Frequency Mode"};
constexpr Bilingual kVfoB{"Ｂ段频率模式", "B Band Frequency Mode"};
constexpr Bilingual kFrequency{"当前频率", "Frequency"};
constexpr Bilingual kTxPower{"发射功率", "TX Power"};
constexpr Bilingual kRxTone{"接收哑音", "RX QT/DQT"};
constexpr Bilingual kTxTone{"发射哑音", "TX QT/DQT"};
constexpr Bilingual kBandwidth{"信道带宽", "W/N"};
constexpr Bilingual kShiftDirection{"频差方向", "SFT_D"};
constexpr Bilingual kStep{"步进频率", "Step Frequency"};
constexpr Bilingual kOptionalSignal{"可选信令", "Optional Signal"};
constexpr Bilingual kSignalCode{"信令编码", "Signal Code"};
constexpr Bilingual kSpeakMute{"信令关系", "Speak Mute"};
constexpr Bilingual kMhz{"MHZ", "MHZ"};

// --- texts of the boxes ------------------------------------------------------------------------
constexpr Bilingual kChannelCountRange{"信道数在 1 - 128 之间选择",
                                       "Channel select from 1 to 128 ."};
// Chinese in both languages.
constexpr Bilingual kWorkFrequencyOutOfRange{"当前工作频率超出范围 ！", "当前工作频率超出范围 ！"};

// --- items of the lists both fill alike, in the language chosen ------------------------------
Items Mdf_items(bool chinese);   // the channel display ways
Items Scan_items(bool chinese);  // the scan resume ways
Items Save_items(bool chinese);  // the battery save ratios
Items Led_items(bool chinese);   // the backlight colours

}  // namespace vq::settings_texts
