/*
 * Holds the constant data that ties the editor's controls to the stored settings, together with
 * their Chinese and English texts. Entries name controls by pointer to member, so the tables exist
 * without a window and are applied to a window or a VFO panel when used. The binding of a control
 * to its cell or bit field is the same in both languages; only the texts change. The display
 * tables repeat bindings of kSettingsLists without the item functions, so a changed cell must be
 * changed in both places. One set of panel tables serves both VFO records, and kVfoA and kVfoB
 * carry what differs between them.
 */
#include "editors/options/option_tables.h"

#include <string>

#include "shared/common_texts.h"
#include "shared/settings_texts.h"

namespace options {

namespace {

using vq::number_items;
using vq::pick_items;
using vq::RadioData;
namespace st = vq::settings_texts;
namespace texts = vq::texts;

}  // namespace

// Each entry gives a list, its cell and the function that builds its items; the argument is true
// for Chinese. The functions capture nothing, so they fit in a constexpr table, and the strings
// are built only when a list is filled. The size is written out: an entry too many does not
// compile, but one too few leaves a zeroed entry with a null member pointer at the end, so change
// the number with the entries.
constexpr std::array<Settings_list, 23> kSettingsLists{{
    {&frm_option::Combo_tot, RadioData::Para_tot, [](bool) { return number_items(15, 600, 15); }},
    {&frm_option::Combo_sql, RadioData::Para_sql, [](bool) { return number_items(0, 9); }},
    {&frm_option::Combo_voice, RadioData::Para_voice,
     [](bool zh) {
         // The Chinese texts come first, the English second. No stored value stands beside an
         // item, so its place is all that identifies it: both languages must keep the same order
         // and count. Here index 1 is English and index 2 Chinese in either language.
         return pick_items(zh, {"关闭", "英文", "中文"}, {"OFF", "English", "Chinese"});
     }},
    {&frm_option::Combo_MDF_A, RadioData::Para_mdf_a, st::Mdf_items},
    {&frm_option::Combo_MDF_B, RadioData::Para_mdf_b, st::Mdf_items},
    {&frm_option::Combo_dtmfst, RadioData::Para_dtmfst,
     [](bool zh) {
         // Index 1 is the key tone, index 2 the tone of the sent identity code, and index 3 both
         // together, so the places add up like two bits (1 + 2 = 3). A new order would lose that.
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
    {&frm_option::Combo_sc_rev, RadioData::Para_sc_rev, st::Scan_items},
    {&frm_option::Combo_ptt_id, RadioData::Para_ptt_id,
     [](bool zh) {
         // The Chinese texts spell out the short English ones: send the code when the key is
         // pressed, when it is released, or both times. As with the side tone, index 3 joins 1 and
         // 2.
         return pick_items(zh, {"关", "按下发码", "松开发码", "两者均发"},
                           {"OFF", "BOT", "EOT", "BOTH"});
     }},
    {&frm_option::Combo_ptt_lt, RadioData::Para_ptt_lt, [](bool) { return number_items(0, 30); }},
    {&frm_option::Combo_save, RadioData::Para_save, st::Save_items},
    {&frm_option::Combo_wt_led, RadioData::Para_wt_led, st::Led_items},
    {&frm_option::Combo_rx_led, RadioData::Para_rx_led, st::Led_items},
    {&frm_option::Combo_tx_led, RadioData::Para_tx_led, st::Led_items},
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
         // Channels count from 1 but list places from 0: CH-1 has index 0 and CH-128 index 127.
         // The text is the same in both languages, so the argument is unused.
         for (int n = 1; n <= 128; ++n) items.push_back("CH-" + std::to_string(n));
         return items;
     }},
    {&frm_option::Combo_AL_Mode, RadioData::Para_al_mode,
     [](bool zh) {
         // The Chinese texts say more than the English: alarm on the spot, transmit an alarm tone,
         // transmit an alarm code.
         return pick_items(zh, {"现场", "发射报警音", "发射报警码"}, {"SITE", "TONE", "CODE"});
     }},
}};

// Bindings only, for lists that kSettingsLists already fills. This table and kListsLast name 20 of
// its 23 lists, each once and with the same cell; Combo_tot, Combo_sql and Combo_vox are in
// neither, so a loop over both tables does not reach them.
constexpr std::array<Shown_list, 14> kListsAfterFlags{{
    {&frm_option::Combo_MDF_A, RadioData::Para_mdf_a},
    {&frm_option::Combo_MDF_B, RadioData::Para_mdf_b},
    {&frm_option::Combo_dtmfst, RadioData::Para_dtmfst},
    {&frm_option::Combo_abr, RadioData::Para_abr},
    {&frm_option::Combo_voice, RadioData::Para_voice},
    {&frm_option::Combo_wt_led, RadioData::Para_wt_led},
    {&frm_option::Combo_rx_led, RadioData::Para_rx_led},
    {&frm_option::Combo_tx_led, RadioData::Para_tx_led},
    {&frm_option::Combo_ste, RadioData::Para_ste},
    {&frm_option::Combo_Rp_Ste, RadioData::Para_rp_ste},
    {&frm_option::Combo_RPT_RL, RadioData::Para_rpt_rl},
    {&frm_option::Combo_sc_rev, RadioData::Para_sc_rev},
    {&frm_option::Combo_ptt_id, RadioData::Para_ptt_id},
    {&frm_option::Combo_ptt_lt, RadioData::Para_ptt_lt},
}};

// The second run of bindings, kept apart from kListsAfterFlags so that the two can be walked at
// different points. A list belongs in one of them, not in both.
constexpr std::array<Shown_list, 6> kListsLast{{
    {&frm_option::Combo_save, RadioData::Para_save},
    {&frm_option::Combo_ponmsg, RadioData::Para_ponmsg},
    {&frm_option::Combo_roger, RadioData::Para_roger},
    {&frm_option::Combo_Tdr_ab, RadioData::Para_tdr_ab},
    {&frm_option::Combo_AL_Mode, RadioData::Para_al_mode},
    {&frm_option::Combo_pri, RadioData::Para_pri},
}};

// Check boxes that have a whole cell to themselves, unlike those of kFlagChecks. Check_Autolk and
// Check_chann_syn are in neither table.
constexpr std::array<Byte_check, 4> kByteChecks{{
    {&frm_option::Check_tdr, RadioData::Para_tdr},
    {&frm_option::Check_Beep, RadioData::Para_beep},
    {&frm_option::Check_bcl, RadioData::Para_bcl},
    {&frm_option::Check_Lock, RadioData::Para_lock},
}};

// Check boxes that are single bits of one shared value: an entry has a mask and no cell, as
// Check_flag_Click takes only the mask. A value of 0x19 has the bits 0x01, 0x08 and 0x10 set and
// 0x02 clear. Bit 0x04 has no box here, so a change through one mask must leave all other bits as
// they are.
constexpr std::array<Flag_check, 4> kFlagChecks{{
    {&frm_option::Check_chann_menu, 0x01},
    {&frm_option::Check_chann_init, 0x02},
    {&frm_option::Check_Alarm_Sound, 0x08},
    {&frm_option::Check_radio, 0x10},
}};

// VFO lists that fill a nibble or one bit of a record byte; the number is the byte's offset in the
// record. Bytes 20, 21 and 23 each serve two lists, so storing one must keep the other's bits:
// 0x2E at offset 20 is shift 2 in the high nibble and signal code field 14 in the low one. Offset
// 20 of VFO A is radio address 0x0F08 + 20 = 0x0F1C, image row 241, column 12. Band, offset and
// tone lists are not here; frm_option.h declares handlers of their own for them.
constexpr std::array<Vfo_list, 7> kVfoLists{{
    {&Vfo_panel::Combo_sft_d, 20, vq::Byte_field::High_nibble,
     [](bool zh) {
         // Three items for a nibble that can hold 0 to 15, so a loaded record may carry a value
         // that matches no item.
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
         // DTMF reads the same in both languages, so one list is built and only its first text is
         // chosen.
         return Items{zh ? "关" : "OFF", "DTMF"};
     }},
    {&Vfo_panel::Combo_step, 22, vq::Byte_field::High_nibble,
     [](bool) {
         return Items{"2.50 KHZ", "5.00 KHZ", "6.25 KHZ", "10.00 KHZ", "12.50 KHZ", "25.00 KHZ"};
     }},
    {&Vfo_panel::Combo_txp, 23, vq::Byte_field::Bit7,
     [](bool zh) {
         // One bit has two values, so this list and the bandwidth list below must keep exactly two
         // items.
         return pick_items(zh, {"高功率", "低功率"}, {"HIGH", "LOW"});
     }},
    {&Vfo_panel::Combo_wn, 23, vq::Byte_field::Bit6,
     [](bool zh) {
         return pick_items(zh, {"宽带", "窄带"}, {"WIDE", "NARROR"});
     }},
}};

// Filled by position, in the order of the members of Vfo_panel. The names are all plain strings,
// so two swapped lines would still compile and give controls each other's names. The row is the
// first of the record's two: 240 * 16 + 8 = 0x0F08. The last two are pointers to members, so the
// limits are looked up in the radio data when used and not copied here.
constexpr Vfo_panel::Names kVfoA = {"Frame_A",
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

// The names cannot be made from those of VFO A by changing the suffix: the unit labels are Label33
// and Label4, and the case differs in names such as Combo_offset_b and Combo_OptSig_b. Row 242
// gives 242 * 16 + 8 = 0x0F28, two rows after VFO A, as each record takes part of one row and the
// whole of the next.
constexpr Vfo_panel::Names kVfoB = {"Frame_B",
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

namespace {

// Each entry holds the Chinese text and then the English. Hidden controls have entries too, so
// they are ready in either language if the design shows them. The st and texts constants are
// defined in shared headers, so a change to one reaches every window that uses it; texts written
// out here belong to this table alone.
constexpr Caption_text<frm_option> kWindowCaptions[] = {
    {&frm_option::Label_Sql, st::kSql},
    {&frm_option::Label_save, st::kSave},
    {&frm_option::Label_Vox, st::kVox},
    {&frm_option::Label_Abr, st::kAbr},
    {&frm_option::Label_Tot, st::kTot},
    {&frm_option::Label_voice, st::kVoice},
    {&frm_option::Label_Stdtmf, st::kDtmfSideTone},
    {&frm_option::Label_Scan_rev, st::kScanRev},
    {&frm_option::Label_ptt_id, st::kPttId},
    {&frm_option::Label_Ptt_Lt, st::kPttDelay},
    {&frm_option::Label_MDF_A, st::kMdfA},
    {&frm_option::Label_MDF_B, st::kMdfB},
    {&frm_option::Label_wt_led, st::kWaitLight},
    {&frm_option::Label_rx_led, st::kRxLight},
    {&frm_option::Label_tx_led, st::kTxLight},
    {&frm_option::Label_Alarm_mode, {"报警模式", "Alarm Mode"}},
    {&frm_option::Label_TX_Band, {"过中继台证实开关", "TX Under BDR Star"}},
    {&frm_option::Label_ste, {"尾音消除", "Tail noise Clear "}},
    {&frm_option::Label_rp_ste, {"过中继尾音消除(ms)", "Pass Repert noise Clear(ms)"}},
    {&frm_option::Label_Rpt_RL, {"过中继尾音检测(ms)", "Pass Repert noise(ms)"}},
    {&frm_option::Label_ponmsg, {"开机显示方式", "Power On Disp"}},
    {&frm_option::Label_roger, {"发射结束提示音", "Roger"}},
    {&frm_option::Label_Cht, st::kChannelCount},
    {&frm_option::Check_tdr, st::kTdr},
    {&frm_option::Check_Beep, st::kBeep},
    {&frm_option::Check_bcl, st::kBcl},
    {&frm_option::Check_Autolk, {"声控发射允许", "VOX Enable"}},
    {&frm_option::Check_chann_menu, st::kChannelMenu},
    {&frm_option::Check_chann_init, st::kChannelReset},
    {&frm_option::Check_chann_syn, st::kChannelSync},
    {&frm_option::Check_Alarm_Sound, st::kAlarmSound},
    {&frm_option::Check_radio, st::kFmRadio},
    {&frm_option::Check_Lock, st::kKeyLock},
    {&frm_option::Frame_Mode, st::kWorkMode},
    {&frm_option::Frame_Chann, st::kChannelMode},
    {&frm_option::Frame_band, {"", "Work Band"}},
    {&frm_option::Option_freq, st::kFrequencyOption},
    {&frm_option::Option_chann, st::kChannelOption},
    {&frm_option::Command_def, texts::kDefaultCaption},
    {&frm_option::Command_close, texts::kCloseCaption},
    {&frm_option::Command_read, texts::kReadCaption},
    {&frm_option::Command_Write, texts::kWriteCaption},
};

// The members are those of Vfo_panel, so one table labels both panels. It covers all of a panel's
// labels, the two unit labels with the same text; the frame has no entry.
constexpr Caption_text<Vfo_panel> kPanelCaptions[] = {
    {&Vfo_panel::Label_Freq, st::kFrequency},
    {&Vfo_panel::Label_Freq_unit, st::kMhz},
    {&Vfo_panel::Label_Band, texts::kBandCaption},
    {&Vfo_panel::Label_Range, {"频率范围", "Freq Range"}},
    {&Vfo_panel::Label_Txp, st::kTxPower},
    {&Vfo_panel::Label_r_ctdcs, st::kRxTone},
    {&Vfo_panel::Label_t_ctdcs, st::kTxTone},
    {&Vfo_panel::Label_wn, st::kBandwidth},
    {&Vfo_panel::Label_sft_d, st::kShiftDirection},
    {&Vfo_panel::Label_step, st::kStep},
    {&Vfo_panel::Label_Offset, {"频差频率", "Offset"}},
    {&Vfo_panel::Label_Offset_unit, st::kMhz},
    {&Vfo_panel::Label_Optsig, st::kOptionalSignal},
    {&Vfo_panel::Label_S_info, st::kSignalCode},
    {&Vfo_panel::Label_Spmute, st::kSpeakMute},
};

}  // namespace

// The spans hide the array lengths, so captions can be added above without changing a count. They
// point into arrays of static lifetime and stay valid for the whole run.
constexpr std::span<const Caption_text<frm_option>> kCaptions{kWindowCaptions};
constexpr std::span<const Caption_text<Vfo_panel>> kVfoCaptions{kPanelCaptions};

}  // namespace options
