// The alignment window's form: its tabs and pages, its list arrays with the fields they show
// and the items they hold, and the layout that builds and places its controls. Its captions
// are Chinese whatever the language. Only the window's source includes it.
#pragma once

#include "editors/alignment/adj_table.h"
#include "editors/alignment/frm_adj_txp.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"

namespace adj {

// --- tabs and pages ------------------------------------------------------------------------

struct Tab {
    const char* caption;
    const char* key;
};
inline constexpr Tab kTabs[] = {
    {"发射功率（高）", "Adj_Txp_High"},
    {"发射功率（低）", "Adj_Txp_Low"},
    {"静噪调制", "Adj_Rece_Tune"},
    {"频率范围", "Adj_Other"},
};

// The pages (Adj_page) by tab key: the window's caption and Frame_Frame's (none: Frame_Frame
// hidden). No tab leads to the register page.
struct Page {
    const char* key;
    const char* caption;
    const char* frame_caption;
};
constexpr int kSquelchPage = 2, kOtherPage = 3, kRegisterPage = 4;
inline constexpr Page kPages[] = {
    {"Adj_Txp_High", "发射功率调整（高功率）", "发射功率调整（高功率）"},
    {"Adj_Txp_Low", "发射功率调整（低功率）", "发射功率调整（低功率）"},
    {"Adj_Rece_Tune", "静噪、调制等参数编辑", "静噪调制"},
    {"Adj_Other", "频率范围", nullptr},
    {"RDA1846_csh", "RDA1846特殊寄存器设置", nullptr},
};

// The squelch columns Frame_B0(2) and (3), captioned by the design and again by page 2.
inline constexpr const char* kSquelchFrames[] = {"V 段静噪等级打开值", "U 段静噪等级打开值"};

// --- lists -------------------------------------------------------------------------------------

// How a list is filled: bare digits, numbers after one blank, or its own texts.
enum class Items { Digits, Numbers, Off_on, Crystal };

using Lists = ui::ControlArray<ui::ComboBox> frm_Adj_Txp::*;

struct List_binding {
    Lists list;
    const Field* field;
    Items items;
};

// Every list array with its field, in the order the lists are filled. Combo_jt, a single
// list, shows kCrystal with the Crystal items.
inline constexpr List_binding kLists[] = {
    {&frm_Adj_Txp::Combo_SQL_VX, &kLevelVhf, Items::Digits},
    {&frm_Adj_Txp::Combo_SQL_UX, &kLevelUhf, Items::Digits},
    {&frm_Adj_Txp::Combo_dev_voice, &kDevVoice, Items::Numbers},
    {&frm_Adj_Txp::Combo_dev_ctcss, &kDevCtcss, Items::Numbers},
    {&frm_Adj_Txp::Combo_dev_dcs, &kDevDcs, Items::Numbers},
    {&frm_Adj_Txp::Combo_RX_VH, &kVolumeCoarse, Items::Numbers},
    {&frm_Adj_Txp::Combo_RX_VL, &kVolumeFine, Items::Numbers},
    {&frm_Adj_Txp::Combo_CTDCS_CKBW, &kDetectBandwidth, Items::Numbers},
    {&frm_Adj_Txp::Combo_Pre, &kEmphasis, Items::Off_on},
    {&frm_Adj_Txp::Combo_V_hpf, &kHighPass, Items::Off_on},
    {&frm_Adj_Txp::Combo_V_lpf, &kLowPass, Items::Off_on},
    {&frm_Adj_Txp::Combo_batt_comp, &kBattery, Items::Numbers},
};

// The lists that show lines 10 and 11 (element i: line 10 + i), in the order page 2 sets them.
constexpr bool Dev_list(const List_binding& b) {
    return b.field->line == 10;
}

// Empties the list and adds its items: for Digits and Numbers the positions 0 .. count - 1.
void Fill_list(ui::ComboBox& list, Items items, int count);

// --- layout --------------------------------------------------------------------------------

// The design, as the window is made: the window's caption and tabs, every control's
// container, place, caption and first state on the four pages and the register page, the
// buttons and the window's client size; then Arrange.
void Build_form(frm_Adj_Txp& w);

// The tab strip over most of the window, the progress row and the buttons below it, and the
// page frames in the strip's client area, below its row of tabs: from the window's size.
void Arrange(frm_Adj_Txp& w);

}  // namespace adj
