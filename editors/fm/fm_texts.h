// The FM window's texts and the stations it starts with: its title, the captions its load
// sets, the grid's header row, its boxes and transfer texts, and the pieces of the band
// messages it builds around a band's letter and edges.
#pragma once

#include "editors/fm/frm_fm.h"
#include "shell/app.h"

namespace fm {

constexpr vq::Bilingual kTitle{"FM 收音机频道编辑", "FM Radio Information"};

constexpr vq::Bilingual kTo{"到", "TO"};
constexpr Caption_text<frm_FM> kCaptions[] = {
    {&frm_FM::Lb_range, {" FM 收音频率范围", "the range of FM Frequency"}},
    {&frm_FM::Lb_TO_FM, kTo},
    {&frm_FM::LB_TO_A, kTo},
    {&frm_FM::LB_TO_B, kTo},
    {&frm_FM::Label_A, {" A 段频率范围 ", "the range of A band Frequency "}},
    {&frm_FM::Label_B, {" B 段频率范围 ", "the range of B band Frequency "}},
    {&frm_FM::Command_read, vq::texts::kReadCaption},
    {&frm_FM::Command_Write, vq::texts::kWriteCaption},
    {&frm_FM::Command_Clear, {"清  除", "Clear"}},
    {&frm_FM::Command_save, vq::texts::kSaveCaption},
    {&frm_FM::Command_open, vq::texts::kOpenCaption},
    {&frm_FM::Command_close, vq::texts::kCloseCaption},
};

constexpr vq::Bilingual kGridFormat{
    "^FM 频 道 号|^  接  收  频  率 (MHZ)  |^     电    台    名    称    ",
    "^FM  Channel|^ Receive Frequency (MHZ)|^ FM Station Name  "};

// The stations a fresh window shows.
struct Default_preset {
    int row;
    const char* frequency;
    const char* name;
};
constexpr Default_preset kDefaultPresets[] = {
    {1, "88.90000", "WKNEW"},   {2, "90.40000", "CCTV1"},   {4, "92.30000", "JTZS2"},
    {6, "95.50000", "WKBBC"},   {8, "96.90000", "CCTV4"},   {10, "98.30000", "FJQX"},
    {12, "103.90000", "CCTV6"}, {14, "100.70000", "DNZS3"}, {16, "105.90000", "CCTV9"},
};

// --- boxes ---------------------------------------------------------------------------------
// Close refused while a transfer runs: by the Close button, and by any other way.
constexpr Box kNoCloseByButton{vq::texts::kCloseRefusedSpaced, vq::texts::kPrompt};
constexpr Box kNoClose{vq::texts::kCloseRefused, vq::texts::kPrompt};
constexpr Box kNoClear{vq::texts::kClearRefused, vq::texts::kPrompt};
constexpr Box kRxOutOfRange{vq::texts::kRxOutOfRange, vq::texts::kPrompt};
constexpr Box kNameTooLong{vq::texts::kNameTooLong, vq::texts::kPromptCapital};
constexpr Box kLowerAboveUpper{{"下限频率不可大于上限频率！",
                                "The lower limit frequency can not bigger than the upper limit ."},
                               vq::texts::kPrompt};
constexpr Box kUpperBelowLower{{"上限频率不可小于下限频率！",
                                "The upper limit frequency can not smaller than the lower limit ."},
                               vq::texts::kPrompt};

// A band box's message, in pieces around the band's letter ("A" or "B") and its edges:
// the valid range (lead, letter, range, lower edge, to, upper edge, kRangeEnd) and an
// edge out of range (kEdgeLead, letter, the lower or upper edge's tail).
constexpr vq::Bilingual kRangeLead{"", "The availability range of  "};
constexpr vq::Bilingual kRangeFrom{" 段频率的有效范围从 ", " band frequency is from  "};
constexpr vq::Bilingual kRangeTo{"MHZ 到 ", "MHZ to "};
constexpr const char* kRangeEnd = "MHZ   ";
constexpr vq::Bilingual kEdgeLead{" ", "Over the range of "};
constexpr vq::Bilingual kLowerOut{" 段下限频率超出范围 ！", " band lower limit frequency ."};
constexpr vq::Bilingual kUpperOut{" 段上限频率超出范围 ！", " band upper limit frequency ."};

// --- the link and the preset file ------------------------------------------------------------
constexpr vq::Bilingual kReadDone{" FM 收音机参数读出正常 ！",
                                  "Read FM Radio parameters in gear. "};
constexpr vq::Bilingual kSaving{"正在保存信道参数。。。", "Storing channel parameter parameter..."};
constexpr vq::Bilingual kSavedLabel{"保存信道参数正常 ！", "Store channel parameter in gear."};
constexpr Box kFileSaved{{"信道参数保存完毕 ！", "Complete storing channel parameter."},
                         vq::texts::kPrompt};
constexpr Box kFileLoaded{
    {"信道参数从文件调入成功 ！", "Succeed fold the channel parameter from file."},
    vq::texts::kPrompt};

}  // namespace fm
