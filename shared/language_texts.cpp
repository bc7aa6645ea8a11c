/*
 * Holds the shared window texts in Chinese and English and copies one set into RadioData according
 * to Lang_chn. The copied tables do not follow the flag by themselves, so Language_text_init has
 * to run again after the language changes.
 */
#include "shared/language_texts.h"

#include <array>

namespace vq {

namespace {

// Both languages fill this by position, so a new field needs its text at the same place in each. A
// text left out of the arrays compiles silently and leaves a null pointer.
struct Texts {
    const char* about_title;
    const char* about_rights;
    const char* about_desc;
    const char* about_warning;
    const char* about_ok;
    const char* about_sysinfo;
    std::array<const char*, 4> tone2_resp;
    std::array<const char*, 9> tone5_fun;
};

// The number at the start of each list entry equals its array index, so the entries cannot be
// reordered freely.
const Texts kChinese = {
    "VQ-8 系列对讲机编程软件",
    "版权所有，保留一切权利。",
    "本软件由 VQ-8 系列编程软件开发组设计。",
    "警告：本软件受著作权法保护。未经授权，不得复制或传播本软件的全部或任何部分。",
    "确定",
    "系统信息(&S)...",
    {"0.无", "1.提醒", "2.回复", "3.提醒并回"},
    {"0.通话", "1.主叫", "2.被叫", "3.监听", "4.巡查", "5.报警", "6.遥晕", "7.遥毙", "8.开机"},
};

const Texts kEnglish = {
    "VQ-8 Series Programming Software",
    "All rights reserved.",
    "Designed by the VQ-8 series programming software team.",
    "Warning: this software is protected by copyright law. Copying or distributing it, in "
    "whole or in any part, without permission is prohibited.",
    "Confirm",
    "System Information(&S)...",
    {"0.None", "1.Alert", "2.Transpond", "3.Alert+Transpond"},
    {"0.Open Speak", "1.Primary Caller ID", "2.Secondary Caller ID", "3.Monitor", "4.Inspection ",
     "5.Emergency", "6.Stun", "7.Kill", "8.Revive"},
};

}  // namespace

void Language_text_init(RadioData& d) {
    const Texts& t = d.Lang_chn != 0 ? kChinese : kEnglish;
    d.About_title = t.about_title;
    d.About_rights = t.about_rights;
    d.About_desc = t.about_desc;
    d.About_warning = t.about_warning;
    d.About_ok = t.about_ok;
    d.About_sysinfo = t.about_sysinfo;
    // The loops are bounded by the source lists, so the target tables need room for at least 4 and
    // 9 entries.
    for (std::size_t i = 0; i < t.tone2_resp.size(); ++i) d.Str_2tone_resp[i] = t.tone2_resp[i];
    for (std::size_t i = 0; i < t.tone5_fun.size(); ++i) d.Str_5tone_fun[i] = t.tone5_fun[i];
}

}  // namespace vq
