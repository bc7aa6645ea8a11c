// The two-tone window's texts: its title, the captions its load sets, the grids' header
// rows and the range warning of its tone entries.
#pragma once

#include "editors/tones/frm_2tone.h"
#include "shell/app.h"

namespace tones::tone2 {

constexpr vq::Bilingual kTitle{"2 TONE 编解码参数编辑", "2 TONE"};

constexpr vq::Bilingual kTabs[] = {vq::texts::kEncodeTab, vq::texts::kDecodeTab};

constexpr Caption_text<frm_2tone> kCaptions[] = {
    {&frm_2tone::Frame_encode, {"2 TONE 编码", "2 TONE Encode"}},
    {&frm_2tone::Label_1st, {"发送第 1 个频率时间长度（MS）", "1st Tone Duration(MS)"}},
    {&frm_2tone::Label_2nd, {"发送第 2 个频率时间长度（MS）", "2nd Tone Duration(MS)"}},
    {&frm_2tone::Label_gap, {"前后两个频率的间隔时长 （MS）", "Gap of Tone (MS)"}},
    {&frm_2tone::Frame_Decode, {"2 TONE 解码", "2 TONE Decode"}},
    {&frm_2tone::Label_A_tone, {"A 音（HZ）", "A Tone( HZ )"}},
    {&frm_2tone::Label_B_Tone, {"B 音（HZ）", "B Tone( HZ )"}},
    {&frm_2tone::Label_C_Tone, {"C 音（HZ）", "C Tone( HZ )"}},
    {&frm_2tone::Label_D_Tone, {"D 音（HZ）", "D Tone( HZ )"}},
    {&frm_2tone::Label_Reset, {"复位时间（MS）", "Reset_Time (MS)"}},
};

constexpr vq::Bilingual kEncodeFormat{"^ 信息码 |^ 第 1 个频率(HZ) |^ 第 2 个频率(HZ) ",
                                      "^ Code|^ 1st Frequency(HZ)|^ 2nd Frequency(HZ)"};
constexpr vq::Bilingual kDecodeFormat{
    "^ 信息码|^解码1|^   响 应 方 式  |^提示|^解码2|^   响 应 方 式  |^提示|^解码3|^   响 应 方 式 "
    " |^提示|^解码4|^   响 应 方 式  |^提示",
    "^ Code|^Dec_1|^    Response   |^Alert|^Dec_2|^   Response   |^Alert|^Dec_3|^   Response  "
    " |^Alert|^Dec_4|^   Response   |^Alert"};

// The caption of the decode tones' frame follows the number of its code.
constexpr vq::Bilingual kDecFrame{" 解码信息两音频率", " Decode 2 Tone Frequency"};

constexpr Box kOutOfRange{
    {"频率范围在 300.0 HZ - 3000.0 HZ 之间  ！", "Frequency range 300Hz to 3000Hz"},
    vq::texts::kPromptQuoted};

}  // namespace tones::tone2
