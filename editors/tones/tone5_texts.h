// The five-tone window's texts: its title and tabs, the captions its load sets, the grids'
// header rows, the caption of the decode options' frame and the warnings of its code
// entries.
#pragma once

#include "editors/tones/frm_5tone.h"
#include "shell/app.h"

namespace tones::tone5 {

constexpr vq::Bilingual kTitle{"5音信令编解码参数编辑", "5 Tone Encode/Decode "};

constexpr vq::Bilingual kTabs[] = {
    {"标准", "Standard"}, vq::texts::kEncodeTab, vq::texts::kDecodeTab};

constexpr Caption_text<frm_5tone> kCaptions[] = {
    {&frm_5tone::Frame_std, {"5 TONE 标准频率", "5 TONE Standard Frequency"}},
    {&frm_5tone::Label_std_name, {"标准名称", "Standard Name"}},
    {&frm_5tone::Frame_encode, {"5 TONE 编码", "5 Tone Encode"}},
    {&frm_5tone::Label_enc_ys1, {"发送第1组码前的延迟时间（MS）", "Delay 1 (MS) "}},
    {&frm_5tone::Label_enc_ys2, {"发送第2组码前的延迟时间（MS）", "Delay 2 (MS) "}},
    {&frm_5tone::Label_enc_ys3, {"发送第3组码前的延迟时间（MS）", "Delay 3 (MS) "}},
    {&frm_5tone::Label_enc_ys4,
     {"各组码第1个音的拓展时长（MS）", "First Digit Extend Length (MS)"}},
    {&frm_5tone::Frame_Decode, {"5 TONE 解码", "5 Tone Decode"}},
    {&frm_5tone::Frame_Dec_xx,
     {" 1 信息码各组编码成功解码后执行操作  ", "Execute after Code 1 Decode Succeeded   "}},
    {&frm_5tone::Label_F1, {"帧 1", "Frame 1"}},
    {&frm_5tone::Label_F2, {"帧 2", "Frame 2"}},
    {&frm_5tone::Label_F3, {"帧 3", "Frame 3"}},
    {&frm_5tone::Label_Disp, {"屏幕显示", "DISP"}},
    {&frm_5tone::Label_led, {"指示灯", "LED"}},
    {&frm_5tone::Label_ctrl, {"控制输出", "CTRL"}},
    {&frm_5tone::Label_Tishi, {"提示音", "ALERT"}},
    {&frm_5tone::Label_Reset_time, {"复位时间（MS）", "Reset Time(ms)"}},
};

constexpr vq::Bilingual kChannFormat{"^ 5 TONE 标准|^发送时长(ms)|^ 群 呼 码 |^重 复 码 ",
                                     "^Standard|^Period(ms)|^ Group Tone|^ Repeat Tone "};
constexpr vq::Bilingual kEncodeFormat{
    "^ 信息码 |^第 1 帧编码|^第 2 帧编码|^第 3 帧编码|^ 确 认 码 |^使用标准",
    "^ Code |^ Frame 1 |^ Frame 2 |^ Frame 3 |^ Transpond |^ Standard "};
constexpr vq::Bilingual kDecodeFormat{
    "^信息码|^使用标准|^ 第1帧解码 |^ 功    能 |^ 第2帧解码 |^ 功    能 |^ 第3帧解码 |^ 功    能 "
    "|^ "
    "回复码 ",
    "^Code|^Standard|^Frame1|^          Function       |^Frame2|^     Function    |^Frame3|^    "
    "Function   |^Transpond"};

// The decode options' frame names the code clicked last: the text before its number and
// the text after it.
constexpr vq::Bilingual kDecFrameLead{"", "Execute after Code "};
constexpr vq::Bilingual kDecFrameTail{" 信息码各组编码成功解码后执行操作", " Decode Succeeded "};

constexpr Box kEncLength{{"编码位数为 5 位 ！", "Encode Digit is 5 Bits."},
                         vq::texts::kPromptQuoted};
constexpr Box kDecLength{{"解码位数为 5 位 ！", "Decode Digit is 5 Bits."},
                         vq::texts::kPromptQuoted};
constexpr Box kBadDigit{
    {"码组字符只能是 0 - 9 或 A - F  ！", "Group Digits only by 0 to 9 and A to F."},
    vq::texts::kPromptQuoted};

}  // namespace tones::tone5
