#include "editors/options/frm_option.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "files/data_file.h"
#include "files/file_dialog.h"
#include "files/requests.h"
#include "shared/numbers.h"
#include "shared/settings_codecs.h"
#include "shared/settings_defaults.h"

namespace {

using vq::Cell;
using vq::Items;
using vq::number_items;
using vq::pick_items;
using vq::RadioData;

constexpr int kParaRow = 226;  // settings byte k: image row 226 + k / 16, column k % 16
constexpr int kParaBytes = 64;
constexpr int kToneDcsBase = 2000;  // tone lists: off, 60.0 .. 259.9 Hz, then the DCS codes
constexpr int kToneEntries = 2211;
constexpr int kOffsetItems = 2000;
constexpr int kFreqBoxMax = 9;  // characters of a frequency in its normal form
constexpr int kFileRows = 496;  // the settings file: image rows 0..495

// A list of the settings block: its control, its byte and its items in either language.
struct SettingsList {
    ui::ComboBox frm_option::*list;
    Cell para;
    Items (*items)(bool chinese);
};

// In the order the lists are filled.
const std::array<SettingsList, 23> kSettingsLists{{
    {&frm_option::Combo_tot, RadioData::Para_tot, [](bool) { return number_items(15, 600, 15); }},
    {&frm_option::Combo_sql, RadioData::Para_sql, [](bool) { return number_items(0, 9); }},
    {&frm_option::Combo_voice, RadioData::Para_voice,
     [](bool zh) {
         return pick_items(zh, {"关闭", "英文", "中文"}, {"OFF", "English", "Chinese"});
     }},
    {&frm_option::Combo_MDF_A, RadioData::Para_mdf_a,
     [](bool zh) {
         return pick_items(zh, {"信道号", "信道名称+信道号", "频率+信道号"},
                           {"Channel", "Channel+Name", "Channel+Frequency"});
     }},
    {&frm_option::Combo_MDF_B, RadioData::Para_mdf_b,
     [](bool zh) {
         return pick_items(zh, {"信道号", "信道名称+信道号", "频率+信道号"},
                           {"Channel", "Channel+Name", "Channel+Frequency"});
     }},
    {&frm_option::Combo_dtmfst, RadioData::Para_dtmfst,
     [](bool zh) {
         return pick_items(zh, {"关闭", "按键侧音", "发身份码侧音", "按键侧音+发身份码侧音"},
                           {"OFF All ", "KB DTMF Side Tone", "Send ANI DTMF Side Tone",
                            "KB DTMFST + Send ANI DTMFST"});
     }},
    {&frm_option::Combo_ponmsg, RadioData::Para_ponmsg,
     [](bool zh) {
         return pick_items(zh, {"满屏", "显示字符"}, {"Full", "MSG"});
     }},
    {&frm_option::Combo_roger, RadioData::Para_roger,
     [](bool zh) {
         return pick_items(zh, {"关闭", "开启"}, {"OFF", "ON"});
     }},
    {&frm_option::Combo_vox, RadioData::Para_vox,
     [](bool zh) { return number_items(1, 10, 1, {zh ? "关" : "OFF"}); }},
    {&frm_option::Combo_abr, RadioData::Para_abr,
     [](bool zh) { return number_items(1, 5, 1, {zh ? "关" : "OFF"}); }},
    {&frm_option::Combo_sc_rev, RadioData::Para_sc_rev,
     [](bool zh) {
         return pick_items(zh, {"时间", "载波", "搜索"}, {"TO", "CO", "SE"});
     }},
    {&frm_option::Combo_ptt_id, RadioData::Para_ptt_id,
     [](bool zh) {
         return pick_items(zh, {"关", "按下发码", "松开发码", "两者均发"},
                           {"OFF", "BOT", "EOT", "BOTH"});
     }},
    {&frm_option::Combo_ptt_lt, RadioData::Para_ptt_lt, [](bool) { return number_items(0, 30); }},
    {&frm_option::Combo_save, RadioData::Para_save,
     [](bool zh) {
         return pick_items(zh, {"关", "1:1", "1:2", "1:3", "1:4"},
                           {"OFF", "1:1", "1:2", "1:3", "1:4"});
     }},
    {&frm_option::Combo_wt_led, RadioData::Para_wt_led,
     [](bool zh) {
         return pick_items(zh, {"关", "蓝色", "橙色", "紫色"}, {"OFF", "Blue", "Orange", "Purple"});
     }},
    {&frm_option::Combo_rx_led, RadioData::Para_rx_led,
     [](bool zh) {
         return pick_items(zh, {"关", "蓝色", "橙色", "紫色"}, {"OFF", "Blue", "Orange", "Purple"});
     }},
    {&frm_option::Combo_tx_led, RadioData::Para_tx_led,
     [](bool zh) {
         return pick_items(zh, {"关", "蓝色", "橙色", "紫色"}, {"OFF", "Blue", "Orange", "Purple"});
     }},
    {&frm_option::Combo_ste, RadioData::Para_ste,
     [](bool zh) {
         return pick_items(zh, {"关闭", "开启"}, {"OFF", "ON"});
     }},
    {&frm_option::Combo_Rp_Ste, RadioData::Para_rp_ste,
     [](bool zh) { return number_items(100, 1000, 100, {zh ? "关闭" : "OFF"}); }},
    {&frm_option::Combo_RPT_RL, RadioData::Para_rpt_rl,
     [](bool zh) { return number_items(100, 1000, 100, {zh ? "关闭" : "OFF"}); }},
    {&frm_option::Combo_Tdr_ab, RadioData::Para_tdr_ab,
     [](bool zh) {
         return pick_items(zh, {"关", "开"}, {"OFF", "ON"});
     }},
    {&frm_option::Combo_pri, RadioData::Para_pri,
     [](bool) {
         Items items;
         for (int n = 1; n <= 128; ++n) items.push_back("CH-" + std::to_string(n));
         return items;
     }},
    {&frm_option::Combo_AL_Mode, RadioData::Para_al_mode,
     [](bool zh) {
         return pick_items(zh, {"现场", "发射报警音", "发射报警码"}, {"SITE", "TONE", "CODE"});
     }},
}};

// Check boxes that store a whole byte: 1 checked, 0 otherwise.
struct ByteCheck {
    ui::CheckBox frm_option::*box;
    Cell para;
};
const std::array<ByteCheck, 4> kByteChecks{{
    {&frm_option::Check_tdr, RadioData::Para_tdr},
    {&frm_option::Check_Beep, RadioData::Para_beep},
    {&frm_option::Check_bcl, RadioData::Para_bcl},
    {&frm_option::Check_Lock, RadioData::Para_lock},
}};

// Check boxes of the flag byte 42, in the order the display unchecks and checks them.
struct FlagCheck {
    ui::CheckBox frm_option::*box;
    Cell mask;
};
const std::array<FlagCheck, 4> kFlagChecks{{
    {&frm_option::Check_chann_menu, 0x01},
    {&frm_option::Check_chann_init, 0x02},
    {&frm_option::Check_Alarm_Sound, 0x08},
    {&frm_option::Check_radio, 0x10},
}};

template <class Control>
struct Caption {
    Control frm_option::*control;
    const char* chinese;
    const char* english;
};

const Caption<ui::Label> kLabelCaptions[] = {
    {&frm_option::Label_Sql, "静噪电平", "Squelch Level"},
    {&frm_option::Label_save, "省电模式", "Save"},
    {&frm_option::Label_Vox, "声控发射", "VOX"},
    {&frm_option::Label_Abr, "自动背光", "ABR"},
    {&frm_option::Label_Tot, "发射超时定时器（秒）", "Time Out Timer(TOT)[S]"},
    {&frm_option::Label_voice, "操作提示语音", "Voice Annunciation"},
    {&frm_option::Label_Stdtmf, "DTMF侧音", "DTMF-ST"},
    {&frm_option::Label_Scan_rev, "扫描方式", "Scan_Rev"},
    {&frm_option::Label_ptt_id, "PTT_ID", "PTT_ID"},
    {&frm_option::Label_Ptt_Lt, "发ID延迟", "PTT_Delay"},
    {&frm_option::Label_MDF_A, "A 段信道显示方式", "A Channel Disp Way"},
    {&frm_option::Label_MDF_B, "B 段信道显示方式", "B Channel Disp Way"},
    {&frm_option::Label_wt_led, "守侯背光", "Wait Back Light"},
    {&frm_option::Label_rx_led, "接收背光", "RX Back Light"},
    {&frm_option::Label_tx_led, "发射背光", "TX Back Light"},
    {&frm_option::Label_Alarm_mode, "报警模式", "Alarm Mode"},
    {&frm_option::Label_TX_Band, "过中继台证实开关", "TX Under BDR Star"},
    {&frm_option::Label_ste, "尾音消除", "Tail noise Clear "},
    {&frm_option::Label_rp_ste, "过中继尾音消除(ms)", "Pass Repert noise Clear(ms)"},
    {&frm_option::Label_Rpt_RL, "过中继尾音检测(ms)", "Pass Repert noise(ms)"},
    {&frm_option::Label_ponmsg, "开机显示方式", "Power On Disp"},
    {&frm_option::Label_roger, "发射结束提示音", "Roger"},
    {&frm_option::Label_Cht, "信道数", "CHT"},
};

const Caption<ui::CheckBox> kCheckCaptions[] = {
    {&frm_option::Check_tdr, "启动双守", "TDR"},
    {&frm_option::Check_Beep, "哔声", "Beep"},
    {&frm_option::Check_bcl, "遇忙禁发", "BCL"},
    {&frm_option::Check_Autolk, "声控发射允许", "VOX Enable"},
    {&frm_option::Check_chann_menu, "菜单设置", "Menu"},
    {&frm_option::Check_chann_init, "复位操作", "Reset"},
    {&frm_option::Check_chann_syn, "同步显示", "Synchr"},
    {&frm_option::Check_Alarm_Sound, "报警时本机是否发出报警声", "Alarm Sound"},
    {&frm_option::Check_radio, "FM 调频收音机允许使用", "FM Radio Enabled"},
    {&frm_option::Check_Lock, "键盘锁", "K_Lock"},
};

const Caption<ui::Frame> kFrameCaptions[] = {
    {&frm_option::Frame_Mode, "当前工作模式", "Work Mode"},
    {&frm_option::Frame_Chann, "信道模式下", "Channel Mode"},
    {&frm_option::Frame_band, "", "Work Band"},
};

const Caption<ui::OptionButton> kOptionCaptions[] = {
    {&frm_option::Option_freq, "频率", "Frequency "},
    {&frm_option::Option_chann, "信道", "Channel"},
};

const Caption<ui::CommandButton> kButtonCaptions[] = {
    {&frm_option::Command_def, "默 认", "Default"},
    {&frm_option::Command_close, "关  闭", "Close"},
    {&frm_option::Command_read, "读 取", "Read"},
    {&frm_option::Command_Write, "写  入", "Write"},
};

// --- VFO panels ------------------------------------------------------------------------

struct VfoCaption {
    ui::Label Vfo_panel::*label;
    const char* chinese;
    const char* english;
};

const VfoCaption kVfoCaptions[] = {
    {&Vfo_panel::Label_Freq, "当前频率", "Frequency"},
    {&Vfo_panel::Label_Freq_unit, "MHZ", "MHZ"},
    {&Vfo_panel::Label_Band, "频段", "Band"},
    {&Vfo_panel::Label_Range, "频率范围", "Freq Range"},
    {&Vfo_panel::Label_Txp, "发射功率", "TX Power"},
    {&Vfo_panel::Label_r_ctdcs, "接收哑音", "RX QT/DQT"},
    {&Vfo_panel::Label_t_ctdcs, "发射哑音", "TX QT/DQT"},
    {&Vfo_panel::Label_wn, "信道带宽", "W/N"},
    {&Vfo_panel::Label_sft_d, "频差方向", "SFT_D"},
    {&Vfo_panel::Label_step, "步进频率", "Step Frequency"},
    {&Vfo_panel::Label_Offset, "频差频率", "Offset"},
    {&Vfo_panel::Label_Offset_unit, "MHZ", "MHZ"},
    {&Vfo_panel::Label_Optsig, "可选信令", "Optional Signal"},
    {&Vfo_panel::Label_S_info, "信令编码", "Signal Code"},
    {&Vfo_panel::Label_Spmute, "信令关系", "Speak Mute"},
};

// The lists of a VFO record that keep an index in a nibble or a bit of one byte, in the order
// the display sets them.
struct VfoList {
    ui::ComboBox Vfo_panel::*list;
    int offset;  // record byte
    vq::Byte_field field;
    Items (*items)(bool chinese);
};

const std::array<VfoList, 7> kVfoLists{{
    {&Vfo_panel::Combo_sft_d, 20, vq::Byte_field::High_nibble,
     [](bool zh) {
         return pick_items(zh, {"关", "加频", "减频"}, {"OFF", "+", "-"});
     }},
    {&Vfo_panel::Combo_S_info, 20, vq::Byte_field::Low_nibble,
     [](bool) { return number_items(1, 15); }},
    {&Vfo_panel::Combo_Spmute, 21, vq::Byte_field::High_nibble,
     [](bool zh) {
         return pick_items(zh, {"哑音", "哑音与可选信令", "哑音或可选信令"},
                           {"QT/DQT", "QT/DQT AND OPTSIG", "QT/DQT OR OPTSIG"});
     }},
    {&Vfo_panel::Combo_Optsig, 21, vq::Byte_field::Low_nibble,
     [](bool zh) {
         return Items{zh ? "关" : "OFF", "DTMF"};
     }},
    {&Vfo_panel::Combo_step, 22, vq::Byte_field::High_nibble,
     [](bool) {
         return Items{"2.50 KHZ", "5.00 KHZ", "6.25 KHZ", "10.00 KHZ", "12.50 KHZ", "25.00 KHZ"};
     }},
    {&Vfo_panel::Combo_txp, 23, vq::Byte_field::Bit7,
     [](bool zh) {
         return pick_items(zh, {"高功率", "低功率"}, {"HIGH", "LOW"});
     }},
    {&Vfo_panel::Combo_wn, 23, vq::Byte_field::Bit6,
     [](bool zh) {
         return pick_items(zh, {"宽带", "窄带"}, {"WIDE", "NARROR"});
     }},
}};

struct Band {
    double low, high;  // MHz; the frequency check accepts both limits
};
constexpr std::array<Band, 2> kBands{{{136, 175}, {400, 480}}};

void fill(ui::ComboBox& list, const Items& items) {
    list.Clear();
    for (const std::string& item : items) list.AddItem(item);
}

// A label left of its list on one row of a frame; a tall label has room below for a
// caption that wraps.
void place_row(ui::Label& label, ui::ComboBox& list, int top, int label_width, int list_left,
               int list_width, int label_height = 300) {
    label.Move(120, top + 45, label_width, label_height);
    list.Move(list_left, top, list_width, 315);
}

}  // namespace

// --- Vfo_panel ----------------------------------------------------------------------------

struct Vfo_panel::Names {
    const char* frame;
    const char* label_freq;
    const char* label_freq_unit;
    const char* text_freq;
    const char* label_band;
    const char* combo_band;
    const char* label_range;
    const char* text_range;
    const char* label_txp;
    const char* label_r_ctdcs;
    const char* label_t_ctdcs;
    const char* label_wn;
    const char* label_sft_d;
    const char* label_step;
    const char* combo_txp;
    const char* combo_r_ctdcs;
    const char* combo_t_ctdcs;
    const char* combo_wn;
    const char* combo_sft_d;
    const char* combo_step;
    const char* label_offset;
    const char* label_offset_unit;
    const char* combo_offset;
    const char* label_optsig;
    const char* label_s_info;
    const char* label_spmute;
    const char* combo_optsig;
    const char* combo_s_info;
    const char* combo_spmute;
    int row;
    double RadioData::*band_min;
    double RadioData::*band_max;
};

namespace {

const Vfo_panel::Names kVfoA = {"Frame_A",
                                "Label_Freq_a",
                                "Label28",
                                "Text_Freq_a",
                                "Label_Band_A",
                                "Combo_Band_A",
                                "Label_Range_A",
                                "Text_Range_A",
                                "Label_Txp_a",
                                "Label_r_ctdcs_a",
                                "Label_t_ctdcs_a",
                                "Label_wn_a",
                                "Label_sft_d_a",
                                "Label_step_a",
                                "Combo_txp_a",
                                "Combo_r_ctdcs_a",
                                "Combo_t_ctdcs_a",
                                "Combo_wn_a",
                                "Combo_sft_d_a",
                                "Combo_step_a",
                                "Label_Offset_A",
                                "Label3",
                                "Combo_Offset_A",
                                "Label_Optsig_a",
                                "Label_S_info_a",
                                "Label_Spmute_a",
                                "Combo_Optsig_a",
                                "Combo_S_info_a",
                                "Combo_Spmute_a",
                                240,
                                &RadioData::Band_a_min,
                                &RadioData::Band_a_max};

const Vfo_panel::Names kVfoB = {"Frame_B",
                                "Label_Freq_b",
                                "Label33",
                                "Text_Freq_b",
                                "Label_Band_B",
                                "Combo_Band_B",
                                "Label_Range_B",
                                "Text_Range_B",
                                "Label_txp_b",
                                "Label_r_ctdcs_b",
                                "Label_t_ctdcs_b",
                                "Label_wn_b",
                                "Label_sft_d_b",
                                "Label_step_b",
                                "Combo_txp_b",
                                "Combo_r_ctdcs_b",
                                "Combo_t_ctdcs_b",
                                "Combo_wn_b",
                                "Combo_sft_d_b",
                                "Combo_step_b",
                                "Label_Offset_B",
                                "Label4",
                                "Combo_offset_b",
                                "Label_OptSig_b",
                                "Label_S_info_b",
                                "Label_Spmute_b",
                                "Combo_OptSig_b",
                                "Combo_S_info_b",
                                "Combo_Spmute_b",
                                242,
                                &RadioData::Band_b_min,
                                &RadioData::Band_b_max};

}  // namespace

Vfo_panel::Vfo_panel(ui::Form& f, const Names& n)
    : Frame(f, n.frame),
      Label_Freq(f, n.label_freq),
      Label_Freq_unit(f, n.label_freq_unit),
      Text_Freq(f, n.text_freq),
      Label_Band(f, n.label_band),
      Combo_Band(f, n.combo_band),
      Label_Range(f, n.label_range),
      Text_Range(f, n.text_range),
      Label_Txp(f, n.label_txp),
      Label_r_ctdcs(f, n.label_r_ctdcs),
      Label_t_ctdcs(f, n.label_t_ctdcs),
      Label_wn(f, n.label_wn),
      Label_sft_d(f, n.label_sft_d),
      Label_step(f, n.label_step),
      Combo_txp(f, n.combo_txp),
      Combo_r_ctdcs(f, n.combo_r_ctdcs),
      Combo_t_ctdcs(f, n.combo_t_ctdcs),
      Combo_wn(f, n.combo_wn),
      Combo_sft_d(f, n.combo_sft_d),
      Combo_step(f, n.combo_step),
      Label_Offset(f, n.label_offset),
      Label_Offset_unit(f, n.label_offset_unit),
      Combo_Offset(f, n.combo_offset),
      Label_Optsig(f, n.label_optsig),
      Label_S_info(f, n.label_s_info),
      Label_Spmute(f, n.label_spmute),
      Combo_Optsig(f, n.combo_optsig),
      Combo_S_info(f, n.combo_s_info),
      Combo_Spmute(f, n.combo_spmute),
      row(n.row),
      band_min(n.band_min),
      band_max(n.band_max) {
    Frame.Visible(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &Label_Freq,        &Label_Freq_unit, &Text_Freq,    &Label_Band,    &Combo_Band,
             &Label_Range,       &Text_Range,      &Label_Txp,    &Label_r_ctdcs, &Label_t_ctdcs,
             &Label_wn,          &Label_sft_d,     &Label_step,   &Combo_txp,     &Combo_r_ctdcs,
             &Combo_t_ctdcs,     &Combo_wn,        &Combo_sft_d,  &Combo_step,    &Label_Offset,
             &Label_Offset_unit, &Combo_Offset,    &Label_Optsig, &Label_S_info,  &Label_Spmute,
             &Combo_Optsig,      &Combo_S_info,    &Combo_Spmute})
        c->Container(Frame);
    // One row per field, label left of its control.
    struct Row {
        ui::Label* label;
        ui::Control* control;
    };
    const Row rows[] = {{&Label_Freq, &Text_Freq},        {&Label_Band, &Combo_Band},
                        {&Label_Range, &Text_Range},      {&Label_Txp, &Combo_txp},
                        {&Label_r_ctdcs, &Combo_r_ctdcs}, {&Label_t_ctdcs, &Combo_t_ctdcs},
                        {&Label_wn, &Combo_wn},           {&Label_sft_d, &Combo_sft_d},
                        {&Label_step, &Combo_step},       {&Label_Offset, &Combo_Offset},
                        {&Label_S_info, &Combo_S_info},   {&Label_Optsig, &Combo_Optsig},
                        {&Label_Spmute, &Combo_Spmute}};
    int top = 240;
    for (const Row& r : rows) {
        r.label->Move(120, top + 45, 1200, 300);
        r.control->Move(1320, top, 1200, 315);
        top += 320;
    }
    Label_Freq_unit.Move(2540, 240 + 45, 420, 300);
    Label_Offset_unit.Move(2540, 240 + 9 * 320 + 45, 420, 300);
    Text_Range.Enabled(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Combo_Optsig, &Label_Optsig,
                                                              &Combo_Spmute, &Label_Spmute})
        c->Visible(false);
}

// --- frm_option ------------------------------------------------------------------------------

frm_option::frm_option(App& app)
    : ui::Form(app.host(), "frm_option"),
      Frame1(*this, "Frame1"),
      Frame5(*this, "Frame5"),
      Frame6(*this, "Frame6"),
      Frame_band(*this, "Frame_band"),
      Label_Tot(*this, "Label_Tot"),
      Label_Sql(*this, "Label_Sql"),
      Label_voice(*this, "Label_voice"),
      Label_Vox(*this, "Label_Vox"),
      Label_Abr(*this, "Label_Abr"),
      Combo_tot(*this, "Combo_tot"),
      Combo_sql(*this, "Combo_sql"),
      Combo_voice(*this, "Combo_voice"),
      Combo_vox(*this, "Combo_vox"),
      Combo_abr(*this, "Combo_abr"),
      Check_Autolk(*this, "Check_Autolk"),
      Label_save(*this, "Label_save"),
      Label_Scan_rev(*this, "Label_Scan_rev"),
      Label_ptt_id(*this, "Label_ptt_id"),
      Label_Ptt_Lt(*this, "Label_Ptt_Lt"),
      Label_Stdtmf(*this, "Label_Stdtmf"),
      Combo_save(*this, "Combo_save"),
      Combo_sc_rev(*this, "Combo_sc_rev"),
      Combo_ptt_id(*this, "Combo_ptt_id"),
      Combo_ptt_lt(*this, "Combo_ptt_lt"),
      Combo_dtmfst(*this, "Combo_dtmfst"),
      Check_Beep(*this, "Check_Beep"),
      Check_Lock(*this, "Check_Lock"),
      Check_bcl(*this, "Check_bcl"),
      Check_radio(*this, "Check_radio"),
      Check_Alarm_Sound(*this, "Check_Alarm_Sound"),
      Label_Alarm_mode(*this, "Label_Alarm_mode"),
      Label_roger(*this, "Label_roger"),
      Combo_AL_Mode(*this, "Combo_AL_Mode"),
      Combo_roger(*this, "Combo_roger"),
      Check_tdr(*this, "Check_tdr"),
      Combo_pri(*this, "Combo_pri"),
      Label_ste(*this, "Label_ste"),
      Label_rp_ste(*this, "Label_rp_ste"),
      Label_Rpt_RL(*this, "Label_Rpt_RL"),
      Label_TX_Band(*this, "Label_TX_Band"),
      Combo_ste(*this, "Combo_ste"),
      Combo_Rp_Ste(*this, "Combo_Rp_Ste"),
      Combo_RPT_RL(*this, "Combo_RPT_RL"),
      Combo_Tdr_ab(*this, "Combo_Tdr_ab"),
      Label_ponmsg(*this, "Label_ponmsg"),
      Label_wt_led(*this, "Label_wt_led"),
      Label_rx_led(*this, "Label_rx_led"),
      Label_tx_led(*this, "Label_tx_led"),
      Combo_ponmsg(*this, "Combo_ponmsg"),
      Combo_wt_led(*this, "Combo_wt_led"),
      Combo_rx_led(*this, "Combo_rx_led"),
      Combo_tx_led(*this, "Combo_tx_led"),
      Frame_Mode(*this, "Frame_Mode"),
      Option_freq(*this, "Option_freq"),
      Option_chann(*this, "Option_chann"),
      Label_Cht(*this, "Label_Cht"),
      Text_chann_total(*this, "Text_chann_total"),
      Frame_Chann(*this, "Frame_Chann"),
      Check_chann_menu(*this, "Check_chann_menu"),
      Check_chann_init(*this, "Check_chann_init"),
      Check_chann_syn(*this, "Check_chann_syn"),
      Label_MDF_A(*this, "Label_MDF_A"),
      Label_MDF_B(*this, "Label_MDF_B"),
      Combo_MDF_A(*this, "Combo_MDF_A"),
      Combo_MDF_B(*this, "Combo_MDF_B"),
      Vfo_a(*this, kVfoA),
      Vfo_b(*this, kVfoB),
      Command_def(*this, "Command_def"),
      Command_close(*this, "Command_close"),
      Command_read(*this, "Command_read"),
      Command_Write(*this, "Command_Write"),
      ProgressBar1(*this, "ProgressBar1"),
      Label_tr_count(*this, "Label_tr_count"),
      Timer4(*this, "Timer4"),
      Timer1(*this, "Timer1"),
      Timer2(*this, "Timer2"),
      Timer3(*this, "Timer3"),
      MSC(*this, "MSC", app.ports()),
      app_(app),
      d_(app.data()),
      link_(app, {MSC, Timer1, Timer2, Timer3, ProgressBar1, Label_tr_count}, Link_profile()) {
    Lay_out();
    Wire_settings();
    Wire_vfo(Vfo_a);
    Wire_vfo(Vfo_b);
    Command_def.Click = [this] { Command_def_Click(); };
    Command_close.Click = [this] { Command_close_Click(); };
    Timer4.Tick = [this] { Timer4_Timer(); };
    Command_read.Click = [this] { Command_read_Click(); };
    Command_Write.Click = [this] { Command_Write_Click(); };
}

void frm_option::Lay_out() {
    Frame1.Move(120, 120, 3855, 2175);
    Frame5.Move(120, 2400, 3855, 2415);
    Frame6.Move(4200, 120, 3255, 2295);
    Frame_band.Move(4200, 2640, 3255, 2175);
    Command_def.Move(4560, 5040, 855, 495);
    Command_close.Move(6240, 5040, 855, 495);
    Command_read.Move(4320, 8520, 855, 495);
    Command_Write.Move(5760, 8520, 855, 495);
    ProgressBar1.Move(120, 7920, 7575, 495);
    Label_tr_count.Move(7800, 8040, 2415, 255);
    Frame_Mode.Move(10800, 5640, 3855, 855);
    Frame_Chann.Move(10920, 6720, 3855, 1575);
    Vfo_a.Frame.Move(10320, 7920, 3015, 4455);
    Vfo_b.Frame.Move(11040, 720, 3015, 4455);
    Command_read.Visible(false);
    Command_Write.Visible(false);
    Frame_Mode.Visible(false);
    Frame_Chann.Visible(false);

    // Frame1: time-out, squelch, voice, VOX and VOX enable; the backlight time hidden.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &Label_Tot, &Combo_tot, &Label_Sql, &Combo_sql, &Label_voice, &Combo_voice, &Label_Vox,
             &Combo_vox, &Check_Autolk, &Label_Abr, &Combo_abr})
        c->Container(Frame1);
    place_row(Label_Tot, Combo_tot, 240, 2160, 2400, 1335);
    place_row(Label_Sql, Combo_sql, 620, 2160, 2400, 1335);
    place_row(Label_voice, Combo_voice, 1000, 2160, 2400, 1335);
    place_row(Label_Vox, Combo_vox, 1380, 2160, 2400, 1335);
    Check_Autolk.Move(120, 1760, 3000, 315);
    place_row(Label_Abr, Combo_abr, 1760, 1000, 2400, 1335);
    Label_Abr.Visible(false);
    Combo_abr.Visible(false);

    // Frame5: battery save, scan with the beep beside it, PTT-ID, its delay and the side tone.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &Label_save, &Combo_save, &Label_Scan_rev, &Combo_sc_rev, &Check_Beep, &Label_ptt_id,
             &Combo_ptt_id, &Label_Ptt_Lt, &Combo_ptt_lt, &Label_Stdtmf, &Combo_dtmfst, &Check_Lock,
             &Check_bcl})
        c->Container(Frame5);
    place_row(Label_save, Combo_save, 240, 1320, 1560, 1215);
    place_row(Label_Scan_rev, Combo_sc_rev, 600, 1320, 1560, 1215);
    Check_Beep.Move(2880, 600, 900, 315);
    place_row(Label_ptt_id, Combo_ptt_id, 960, 1320, 1560, 1215);
    place_row(Label_Ptt_Lt, Combo_ptt_lt, 1320, 1320, 1560, 1215);
    Label_Stdtmf.Move(120, 1700, 3000, 255);
    Combo_dtmfst.Move(120, 1980, 3615, 315);
    Check_Lock.Move(2880, 960, 900, 315);
    Check_bcl.Move(2880, 1320, 900, 315);
    Check_Lock.Visible(false);
    Check_bcl.Visible(false);

    // Frame6: FM radio, alarm sound and mode, end tone, dual watch with the priority channel.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &Check_radio, &Check_Alarm_Sound, &Label_Alarm_mode, &Combo_AL_Mode, &Label_roger,
             &Combo_roger, &Check_tdr, &Combo_pri})
        c->Container(Frame6);
    Check_radio.Move(120, 240, 3000, 315);
    Check_Alarm_Sound.Move(120, 620, 3000, 315);
    place_row(Label_Alarm_mode, Combo_AL_Mode, 1000, 1500, 1620, 1515);
    place_row(Label_roger, Combo_roger, 1380, 1500, 1620, 1515);
    Check_tdr.Move(120, 1800, 1500, 315);
    Combo_pri.Move(1620, 1800, 1515, 315);

    // Frame_band: tail elimination, repeater tails and the OFF/ON switch; the power-on
    // display and the three backlight colours hidden.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &Label_ste, &Combo_ste, &Label_rp_ste, &Combo_Rp_Ste, &Label_Rpt_RL, &Combo_RPT_RL,
             &Label_TX_Band, &Combo_Tdr_ab, &Label_ponmsg, &Combo_ponmsg, &Label_wt_led,
             &Combo_wt_led, &Label_rx_led, &Combo_rx_led, &Label_tx_led, &Combo_tx_led})
        c->Container(Frame_band);
    place_row(Label_ste, Combo_ste, 300, 2040, 2160, 975);
    place_row(Label_rp_ste, Combo_Rp_Ste, 750, 2040, 2160, 975, 540);  // wraps in English
    place_row(Label_Rpt_RL, Combo_RPT_RL, 1290, 2040, 2160, 975);
    place_row(Label_TX_Band, Combo_Tdr_ab, 1740, 2040, 2160, 975);
    for (auto [label, list] :
         {std::pair{&Label_ponmsg, &Combo_ponmsg}, std::pair{&Label_wt_led, &Combo_wt_led},
          std::pair{&Label_rx_led, &Combo_rx_led}, std::pair{&Label_tx_led, &Combo_tx_led}}) {
        place_row(*label, *list, 1740, 2040, 2160, 975);
        label->Visible(false);
        list->Visible(false);
    }

    // Frame_Mode and Frame_Chann: never shown.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Option_freq, &Option_chann,
                                                              &Label_Cht, &Text_chann_total})
        c->Container(Frame_Mode);
    Option_freq.Move(120, 360, 1080, 315);
    Option_chann.Move(1200, 360, 1080, 315);
    Label_Cht.Move(2280, 405, 600, 255);
    Text_chann_total.Move(2880, 360, 855, 315);
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &Check_chann_menu, &Check_chann_init, &Check_chann_syn, &Label_MDF_A, &Combo_MDF_A,
             &Label_MDF_B, &Combo_MDF_B})
        c->Container(Frame_Chann);
    Check_chann_menu.Move(120, 240, 1200, 315);
    Check_chann_init.Move(1320, 240, 1200, 315);
    Check_chann_syn.Move(2520, 240, 1200, 315);
    Check_chann_syn.Visible(false);
    place_row(Label_MDF_A, Combo_MDF_A, 660, 1800, 1920, 1815);
    place_row(Label_MDF_B, Combo_MDF_B, 1080, 1800, 1920, 1815);
}

void frm_option::Wire_settings() {
    for (const SettingsList& s : kSettingsLists) {
        ui::ComboBox& list = this->*s.list;
        const Cell para = s.para;
        list.Click = [this, &list, para] { Settings_list_Click(list, para); };
        list.KeyPress = [](int& key) { key = 0; };
        list.Change = [this, &list, para] {
            Undo_list_edit(list, vq::clamp_index(d_.Option_para[para], list.ListCount()));
        };
    }
    Combo_AL_Mode.Click = [this] { Combo_AL_Mode_Click(); };
    for (const ByteCheck& c : kByteChecks) {
        ui::CheckBox& box = this->*c.box;
        const Cell para = c.para;
        box.Click = [this, &box, para] { Check_byte_Click(box, para); };
    }
    Check_Autolk.Click = [this] { Check_Autolk_Click(); };
    for (const FlagCheck& c : kFlagChecks) {
        ui::CheckBox& box = this->*c.box;
        box.Click = [this, &box, mask = c.mask] { Check_flag_Click(box, mask); };
    }
    Option_chann.Click = [this] { Option_chann_Click(); };
    Option_freq.Click = [this] { Option_freq_Click(); };
    Text_chann_total.Change = [this] { Text_chann_total_Change(); };
    Text_chann_total.LostFocus = [this] { Text_chann_total_LostFocus(); };
}

void frm_option::Wire_vfo(Vfo_panel& v) {
    for (const VfoList& l : kVfoLists) {
        ui::ComboBox& list = v.*l.list;
        list.Click = [this, &v, &list, &l] {
            if (list.ListIndex() < 0) return;
            Cell& b = Vfo_byte(v, l.offset);
            b = vq::field_store(l.field, b, list.ListIndex());
        };
        list.KeyPress = [](int& key) { key = 0; };
        list.Change = [this, &v, &list, &l] {
            Undo_list_edit(list, vq::field_index(l.field, Vfo_byte(v, l.offset), list.ListCount()));
        };
    }
    v.Combo_Offset.Click = [this, &v] { Combo_Offset_Click(v); };
    v.Combo_Offset.KeyPress = [](int& key) { key = 0; };
    v.Combo_Offset.Change = [this, &v] {
        Undo_list_edit(v.Combo_Offset,
                       vq::offset_index(std::span<const Cell, 6>(&Vfo_byte(v, 8), 6),
                                        v.Combo_Offset.ListCount()));
    };
    v.Combo_Band.Click = [this, &v] { Combo_Band_Click(v); };
    v.Combo_Band.KeyPress = [](int& key) { key = 0; };
    v.Combo_Band.Change = [this, &v] {
        Undo_list_edit(v.Combo_Band, vq::clamp_index(Vfo_byte(v, 18), v.Combo_Band.ListCount()));
    };
    for (auto [list, low] : {std::pair{&v.Combo_r_ctdcs, 14}, std::pair{&v.Combo_t_ctdcs, 16}}) {
        list->Click = [this, &v, list, low] { Combo_tone_Click(v, *list, low); };
        list->KeyPress = [this](int& key) { Combo_tone_KeyPress(key); };
        list->LostFocus = [this, list] { Combo_tone_LostFocus(*list); };
    }
    v.Text_Freq.LostFocus = [this, &v] { Text_Freq_LostFocus(v); };
    v.Text_Freq.KeyPress = [this, &v](int& key) { Text_Freq_KeyPress(v, key); };
    v.Text_Freq.Change = [this, &v] { Text_Freq_Change(v); };
}

// --- load, activation, unload, buttons -------------------------------------------------------

void frm_option::Form_Load() {
    d_.Option_loaded = vq::kTrue;
    Label_window();
    Place_window();
    Show();
    Fill_option_lists();
    Show_option_para();
    ProgressBar1.Visible(false);
}

void frm_option::Label_window() {
    const bool zh = d_.Lang_chn != 0;
    Caption(zh ? "可选参数编辑" : "Optional Features");
    for (const auto& c : kLabelCaptions) (this->*c.control).Caption(zh ? c.chinese : c.english);
    for (const auto& c : kCheckCaptions) (this->*c.control).Caption(zh ? c.chinese : c.english);
    for (const auto& c : kFrameCaptions) (this->*c.control).Caption(zh ? c.chinese : c.english);
    for (const auto& c : kOptionCaptions) (this->*c.control).Caption(zh ? c.chinese : c.english);
    for (const auto& c : kButtonCaptions) (this->*c.control).Caption(zh ? c.chinese : c.english);
    Vfo_a.Frame.Caption(zh ? "Ａ段频率模式" : "A Band Frequency Mode");
    Vfo_b.Frame.Caption(zh ? "Ｂ段频率模式" : "B Band Frequency Mode");
    for (Vfo_panel* v : {&Vfo_a, &Vfo_b})
        for (const VfoCaption& c : kVfoCaptions) (v->*c.label).Caption(zh ? c.chinese : c.english);
}

// Half the main window's width by its height / 1.7, centred in its client area.
void frm_option::Place_window() {
    app_.main_window().Place_editor(*this, 2.0, 1.7);
}

void frm_option::Form_Activate() {
    Text_chann_total.Text(std::to_string(d_.Chann_total));
    Show_option_para();
}

// While a transfer runs, the wait for its retry or failure report included, the window
// stays: closing it would end the transfer without a word.
bool frm_option::Form_Unload() {
    if (link_.In_transfer()) {
        Refuse_close();
        return false;
    }
    link_.Stop();
    d_.Option_loaded = vq::kFalse;
    return true;
}

void frm_option::Refuse_close() {
    Say(app_, {vq::texts::kCloseRefused, vq::texts::kPrompt});
}

void frm_option::Command_def_Click() {
    if (Busy()) return Warn_busy();
    ProgressBar1.Visible(false);
    ProgressBar1.Value(0);
    Label_tr_count.Caption("");
    d_.Chann_total = 128;
    vq::Option_para_default(d_);
    Show_option_para();
}

void frm_option::Command_close_Click() {
    if (link_.In_transfer()) return Refuse_close();
    if (!app_.Unload<frm_option>()) return;
    app_.Unload<Form_open_menu>();
    app_.Unload<Form_save_menu>();
}

void frm_option::Warn_busy() {
    Say(app_, {vq::texts::kBusy, vq::texts::kPrompt});
}

// --- block transfer ----------------------------------------------------------------------------

xfer::Profile frm_option::Link_profile() {
    xfer::Profile p = xfer::Editor_profile();
    p.ident.decode = [this](const std::vector<vq::Byte>& ident) { Show_radio_range(ident); };
    return p;
}

// The range after the 0xAA: two whole-MHz values, each a hundreds byte and a BCD pair. The
// upper limit is taken as one above the radio's last MHz, as the band lists take theirs.
void frm_option::Show_radio_range(const std::vector<vq::Byte>& ident) {
    const std::size_t p = *xfer::Ident_start(ident, 0xDD);
    const int low = vq::mhz_bcd_value(ident[p + 1], ident[p + 2]);
    const int high = vq::mhz_bcd_value(ident[p + 3], ident[p + 4]);
    app_.main_window().Panel_text(
        7, " " + std::to_string(low) + "--" + " " + std::to_string(high) + " MHZ");
    d_.Band_a_min = d_.Band_b_min = d_.Freq_min = low;
    d_.Band_a_max = d_.Band_b_max = d_.Freq_max = high + 1;
}

void frm_option::Command_read_Click() {
    if (link_.Refuse_if_busy()) return;
    link_.Read(xfer::Editor_reads({0x0E00, 0x0E40, 0x0E80, 0x0EC0, 0x0F00}, d_.Rx_image, 0x0E00));
}

// Image rows 224..244 as they stand now, line n to 0x0E00 + 16 n, but line 7 to 0x0F00; a
// retry sends the same copy.
void frm_option::Command_Write_Click() {
    if (link_.Refuse_if_busy()) return;
    std::vector<xfer::Line> lines;
    for (int n = 0; n <= 20; ++n) {
        const auto address = static_cast<std::uint16_t>(n == 7 ? 0x0F00 : 0x0E00 + 16 * n);
        lines.push_back(xfer::Line_of(address, d_.Radio_image[224 + n]));
    }
    link_.Write(xfer::Editor_writes(lines, 20, 0x0E00));
}

// --- settings file ---------------------------------------------------------------------------

void frm_option::Timer4_Timer() {
    files::Poll_requests(d_, *this, files::Request_pair::Menu,
                         {[this](const std::string& p) { File_load_option(p); },
                          [this](const std::string& p) { File_save_option(p); }});
}

// The whole file is checked before a byte of the image changes.
void frm_option::File_load_option(const std::string& path) {
    const files::File_error e = files::Load_rows(path, d_.Radio_image, 0, kFileRows, 16, 0, 255);
    if (e != files::File_error::None) return Say(app_, files::Failure_box(e));
    Show_option_para();
    Say(app_, {vq::texts::kFileLoaded, vq::texts::kPrompt});
    ProgressBar1.Visible(false);
    ProgressBar1.Value(0);
    Label_tr_count.Caption("");
}

void frm_option::File_save_option(const std::string& path) {
    const files::File_error e = files::Save_rows(path, d_.Radio_image, 0, kFileRows, 16);
    if (e != files::File_error::None) return Say(app_, files::Failure_box(e));
    Label_tr_count.Caption(d_.Lang_chn != 0 ? "保存参数正常 ！" : "Store  parameter in gear.");
    Say(app_, {vq::texts::kFileSaved, vq::texts::kPrompt});
}

void frm_option::File_open_show() {
    if (Busy()) return Warn_busy();
    files::Show_request_dialog<Form_open_menu>(app_, *this);
}

void frm_option::File_save_show() {
    if (Busy()) return Warn_busy();
    files::Show_request_dialog<Form_save_menu>(app_, *this);
}

// --- lists and display ------------------------------------------------------------------------

void frm_option::Fill_option_lists() {
    const bool zh = d_.Lang_chn != 0;
    for (Vfo_panel* v : {&Vfo_a, &Vfo_b}) {
        fill(v->Combo_Band, {"VHF", "UHF"});
        Items tones{zh ? "关" : "OFF"};
        for (int i = 1; i < kToneEntries; ++i) tones.push_back(d_.Tone_list[i]);
        fill(v->Combo_r_ctdcs, tones);
        fill(v->Combo_t_ctdcs, tones);
        Items offsets;
        for (int i = 0; i < kOffsetItems; ++i) offsets.push_back(vq::offset_item_text(i, "MHZ"));
        fill(v->Combo_Offset, offsets);
        for (const VfoList& l : kVfoLists) fill(v->*l.list, l.items(zh));
    }
    for (const SettingsList& s : kSettingsLists) fill(this->*s.list, s.items(zh));
}

void frm_option::Show_option_para() {
    // The band change ends in a display of its own, so displays nest; the channel-count
    // message comes once per outermost display.
    if (display_depth_++ == 0) count_warned_ = false;
    Show_settings();
    Show_vfo(Vfo_a);
    Show_vfo(Vfo_b);
    --display_depth_;
}

void frm_option::Show_settings() {
    for (int k = 0; k < kParaBytes; ++k)
        d_.Option_para[k] = d_.Radio_image[kParaRow + k / 16][k % 16];
    const vq::List<256>& p = d_.Option_para;

    Show_list(Combo_tot, d_.Para_tot);
    Show_list(Combo_sql, d_.Para_sql);
    Show_list(Combo_vox, d_.Para_vox);

    if (p[d_.Para_work_mode] != 0)
        Option_chann.Value(true);
    else
        Option_freq.Value(true);

    const Cell count = p[d_.Para_chann_total];
    Text_chann_total.Text(std::to_string(count > 200 ? 200 : count));

    Check_tdr.Value(p[d_.Para_tdr] != 0 ? 1 : 0);

    const Cell flags = p[d_.Para_flags];
    for (const FlagCheck& c : kFlagChecks) (this->*c.box).Value(0);
    for (const FlagCheck& c : kFlagChecks)
        if (flags & c.mask) (this->*c.box).Value(1);

    const std::pair<ui::ComboBox*, Cell> step7[] = {
        {&Combo_MDF_A, d_.Para_mdf_a},   {&Combo_MDF_B, d_.Para_mdf_b},
        {&Combo_dtmfst, d_.Para_dtmfst}, {&Combo_abr, d_.Para_abr},
        {&Combo_voice, d_.Para_voice},   {&Combo_wt_led, d_.Para_wt_led},
        {&Combo_rx_led, d_.Para_rx_led}, {&Combo_tx_led, d_.Para_tx_led},
        {&Combo_ste, d_.Para_ste},       {&Combo_Rp_Ste, d_.Para_rp_ste},
        {&Combo_RPT_RL, d_.Para_rpt_rl}, {&Combo_sc_rev, d_.Para_sc_rev},
        {&Combo_ptt_id, d_.Para_ptt_id}, {&Combo_ptt_lt, d_.Para_ptt_lt}};
    for (auto [list, para] : step7) Show_list(*list, para);

    Show_check(Check_Lock, d_.Para_lock);
    const bool vox = p[d_.Para_autolk] != 0;
    Show_check(Check_Autolk, d_.Para_autolk);
    Combo_vox.Enabled(vox);
    Show_check(Check_bcl, d_.Para_bcl);
    Show_check(Check_Beep, d_.Para_beep);

    const std::pair<ui::ComboBox*, Cell> step11[] = {
        {&Combo_save, d_.Para_save},       {&Combo_ponmsg, d_.Para_ponmsg},
        {&Combo_roger, d_.Para_roger},     {&Combo_Tdr_ab, d_.Para_tdr_ab},
        {&Combo_AL_Mode, d_.Para_al_mode}, {&Combo_pri, d_.Para_pri}};
    for (auto [list, para] : step11) Show_list(*list, para);
}

void frm_option::Show_list(ui::ComboBox& list, Cell para) {
    list.ListIndex(vq::clamp_index(d_.Option_para[para], list.ListCount()));
}

// Unchecked, then checked when the byte (as the display found it) is not 0.
void frm_option::Show_check(ui::CheckBox& box, Cell para) {
    const bool set = d_.Option_para[para] != 0;
    box.Value(0);
    if (set) box.Value(1);
}

void frm_option::Show_vfo(Vfo_panel& v) {
    v.Text_Freq.Text("");
    v.Text_Freq.Text(vq::freq_digit_text(std::span<const Cell, 8>(&Vfo_byte(v, 0), 8)));
    v.Combo_Offset.ListIndex(
        vq::offset_index(std::span<const Cell, 6>(&Vfo_byte(v, 8), 6), v.Combo_Offset.ListCount()));
    Show_tone(v.Combo_r_ctdcs, 14, v);
    Show_tone(v.Combo_t_ctdcs, 16, v);
    v.Combo_Band.ListIndex(vq::clamp_index(Vfo_byte(v, 18), v.Combo_Band.ListCount()));
    for (const VfoList& l : kVfoLists) {
        ui::ComboBox& list = v.*l.list;
        list.ListIndex(vq::field_index(l.field, Vfo_byte(v, l.offset), list.ListCount()));
    }
}

// Off and DCS select their entry; a CTCSS tone is written into the edit field; a word that
// names no entry shows an empty field and keeps its bytes.
void frm_option::Show_tone(ui::ComboBox& list, int low_offset, const Vfo_panel& v) {
    vq::ToneShown shown =
        vq::tone_shown(Vfo_byte(v, low_offset), Vfo_byte(v, low_offset + 1), kToneDcsBase);
    switch (shown.kind) {
        case vq::ToneKind::Off:
        case vq::ToneKind::Dcs:
            list.ListIndex(shown.entry);
            break;
        case vq::ToneKind::Ctcss:
        case vq::ToneKind::NoEntry:
            list.Text(shown.text);
            break;
    }
}

Cell& frm_option::Vfo_byte(const Vfo_panel& v, int offset) {
    const int column = 8 + offset;  // the record starts at column 8 of its first row
    return d_.Radio_image[v.row + column / 16][column % 16];
}

void frm_option::Undo_list_edit(ui::ComboBox& list, int shown) {
    if (shown >= 0 && list.Text() != list.List(shown)) list.Text(list.List(shown));
}

// --- settings handlers ---------------------------------------------------------------------------

void frm_option::Block_copy() {
    for (int k = 0; k < kParaBytes; ++k)
        d_.Radio_image[kParaRow + k / 16][k % 16] = d_.Option_para[k];
}

void frm_option::Settings_list_Click(ui::ComboBox& list, Cell para) {
    vq::store_para(d_, para, static_cast<Cell>(list.ListIndex()));
    Block_copy();
}

void frm_option::Combo_AL_Mode_Click() {
    Settings_list_Click(Combo_AL_Mode, d_.Para_al_mode);
    Check_Alarm_Sound.Enabled(Combo_AL_Mode.ListIndex() >= 1);
}

void frm_option::Check_byte_Click(ui::CheckBox& box, Cell para) {
    vq::store_para(d_, para, box.Value() == 1 ? 1 : 0);
    Block_copy();
}

void frm_option::Check_Autolk_Click() {
    const bool on = Check_Autolk.Value() == 1;
    vq::store_para(d_, d_.Para_autolk, on ? 1 : 0);
    Combo_vox.Enabled(on);
    Block_copy();
}

void frm_option::Check_flag_Click(ui::CheckBox& box, Cell mask) {
    Cell& flags = d_.Option_para[d_.Para_flags];
    flags = static_cast<Cell>(box.Value() == 1 ? flags | mask : (flags & 0xFF) & ~mask);
    Block_copy();
}

void frm_option::Option_chann_Click() {
    vq::store_para(d_, d_.Para_work_mode, Option_chann.Value() ? 1 : 0);
    Block_copy();
}

void frm_option::Option_freq_Click() {
    vq::store_para(d_, d_.Para_work_mode, Option_freq.Value() ? 0 : 1);
    Block_copy();
}

bool frm_option::Chann_total_invalid() {
    if (vq::channel_count(vq::leading_number(Text_chann_total.Text()))) return false;
    const bool repeat = display_depth_ > 0 && count_warned_;
    if (!repeat) {
        const bool zh = d_.Lang_chn != 0;
        host().MsgBox(zh ? "信道数在 1 - 128 之间选择" : "Channel select from 1 to 128 .",
                      ui::vbExclamation, zh ? "操作提示" : "Operate Prompt");
        count_warned_ = display_depth_ > 0;
    }
    Text_chann_total.SetFocus();  // a silent no-op: the box lies in a hidden frame
    Text_chann_total.Text("128");
    return true;
}

void frm_option::Text_chann_total_Change() {
    Chann_total_invalid();
}

void frm_option::Text_chann_total_LostFocus() {
    if (Chann_total_invalid()) return;
    d_.Chann_total = *vq::channel_count(vq::leading_number(Text_chann_total.Text()));
    vq::store_para(d_, d_.Para_chann_total, d_.Chann_total);
    Block_copy();
}

// --- VFO handlers ------------------------------------------------------------------------------

void frm_option::Combo_Offset_Click(Vfo_panel& v) {
    const int i = v.Combo_Offset.ListIndex();
    if (i < 0) return;
    const vq::OffsetDigits digits = vq::offset_digits(v.Combo_Offset.List(i));
    for (int n = 0; n < 6; ++n) Vfo_byte(v, 8 + n) = digits[n];
}

void frm_option::Combo_tone_Click(Vfo_panel& v, ui::ComboBox& list, int low_offset) {
    const int i = list.ListIndex();
    if (i < 0) return;
    const std::array<Cell, 2> word =
        vq::tone_word_bytes(i, vq::leading_number(list.List(i)), kToneDcsBase);
    Vfo_byte(v, low_offset) = word[0];
    Vfo_byte(v, low_offset + 1) = word[1];
}

void frm_option::Combo_tone_KeyPress(int& key) {
    if (key == 'd' || key == 'n' || key == 'i') key -= 'a' - 'A';
    const bool passes =
        (key >= '0' && key <= '9') || key == '.' || key == 'D' || key == 'N' || key == 'I';
    if (!passes) key = 0;
}

// A typed text that names an entry picks it, which stores it; any other text brings the
// stored tone back.
void frm_option::Combo_tone_LostFocus(ui::ComboBox& list) {
    const int before = list.ListIndex();
    const std::string t = vq::typed_tone_text(list.Text());
    for (int i = 0; i < kToneEntries; ++i) {
        if (d_.Tone_list[i] != t) continue;
        list.pick(i);  // typing may have made it current already: it still stores
        return;
    }
    list.ListIndex(before);
    Show_option_para();
}

void frm_option::Combo_Band_Click(Vfo_panel& v) {
    const int i = v.Combo_Band.ListIndex();
    if (i < 0) return;
    const Band& band = kBands[i];
    d_.*v.band_min = band.low;
    d_.*v.band_max = band.high;
    const double whole = std::floor(vq::numeric_value(v.Text_Freq.Text()));
    if (!(whole >= band.low && whole < band.high)) v.Text_Freq.Text(vq::freq_low_default(band.low));
    v.Text_Range.Text(vq::shortest_decimal(band.low) + " - " + vq::shortest_decimal(band.high - 1) +
                      ".9950");
    Vfo_byte(v, 18) = static_cast<Cell>(i);
    Text_Freq_LostFocus(v);
}

void frm_option::Text_Freq_LostFocus(Vfo_panel& v) {
    const double low = d_.*v.band_min, high = d_.*v.band_max;
    const double value = vq::numeric_value(v.Text_Freq.Text());
    if (value < low || value > high) {
        host().MsgBox("当前工作频率超出范围 ！", ui::vbExclamation, "操作提示");
        v.Text_Freq.SetFocus();
        v.Text_Freq.Text(value < low ? vq::freq_low_default(low) : vq::freq_high_default(high));
    }
    // Text and digits both come from the frequency in 10 Hz units, so a limit below 100 MHz
    // cannot shift the digits; a frequency of 1000 MHz or more has no digits to store.
    std::optional<std::int64_t> units =
        vq::freq_units_half_up(vq::leading_number(v.Text_Freq.Text()));
    if (units && *units >= 0) {
        v.Text_Freq.Text(vq::freq_normal_text(*units));
        if (std::optional<vq::FreqDigits> digits = vq::freq_digits(vq::snap_to_250hz(*units)))
            for (int n = 0; n < 8; ++n) Vfo_byte(v, n) = (*digits)[n];
    }
    Show_option_para();
}

void frm_option::Text_Freq_KeyPress(Vfo_panel& v, int& key) {
    const std::string text = vq::trim_blanks(v.Text_Freq.Text());
    if (key == '.') {
        if (text.empty()) key = 0;
        return;
    }
    if (key == 8) return;  // backspace
    const bool digit = key >= '0' && key <= '9';
    if (!digit || text.size() > 8) key = 0;
}

void frm_option::Text_Freq_Change(Vfo_panel& v) {
    if (v.Text_Freq.Text().size() <= kFreqBoxMax) return;
    const bool zh = d_.Lang_chn != 0;
    host().MsgBox(zh ? "频率超出范围 ！" : "Over the range of  frequency .", ui::vbExclamation,
                  zh ? "操作提示" : "Operate prompt");
    v.Text_Freq.Text("");
    v.Text_Freq.SetFocus();
}
