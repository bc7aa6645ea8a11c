#include "editors/options_variants/settings_variant.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <utility>

#include "files/data_file.h"
#include "files/file_dialog.h"
#include "files/requests.h"
#include "shared/numbers.h"
#include "shared/settings_codecs.h"

namespace {

using vq::Cell;
using vq::RadioData;
using SV = Settings_variant;
using vq::Items;
using vq::number_items;
using vq::pick_items;
template <class C>
using Member = C Settings_variant::*;

constexpr int kParaBytes = 64;
constexpr int kStageRows = 33;    // Stage_image rows 0..32
constexpr int kToneDcsBase = 50;  // tone lists: OFF, the 50 standard tones, then the DCS codes
constexpr int kToneItems = 261;
constexpr int kOffsetItems = 2000;
constexpr int kShownCountMax = 200;  // a larger channel-count byte shows as 200
constexpr int kRxClearRows = 66, kRxClearPositions = 71;
constexpr int kFileRows = 12;  // the settings copy file: staging rows 0..11
constexpr int kRequestPollMs = 500;

// Staging rows of the VFO records (bytes +0..+7 in columns 8..15, +8..+23 in the next row).
constexpr int kReceivedVfoRow[2] = {10, 12};
constexpr int kTransmitVfoRow[2] = {6, 8};

// Received blocks and the staging rows they fill: Rx_image rows 2, 3, 5 and 6 (row 4,
// 0x0EA0..0x0EDF, is not kept).
constexpr std::pair<int, int> kReceivedBlocks[] = {{2, 0}, {3, 4}, {5, 8}, {6, 12}};
constexpr int kReplyData = 5;  // a reply's data bytes begin at this position

// The link: five blocks read from 0x0E20 on; ten lines written, frames 4..9 to fixed places.
constexpr std::uint16_t kBase = 0x0E20;
const std::vector<std::uint16_t> kReadAddresses{0x0E20, 0x0E60, 0x0EA0, 0x0EE0, 0x0F20};
constexpr std::uint16_t kWriteAddresses[10] = {0x0E20, 0x0E30, 0x0E40, 0x0E50, 0x0F00,
                                               0x0F00, 0x0F00, 0x0F10, 0x0F20, 0x0F30};

// --- the field map ------------------------------------------------------------------------

// How a settings byte holds its control's value.
enum class Enc {
    List,       // the list's index; shown clamped to the list
    Check,      // 1 checked, 0 not; shown checked when not 0
    Flag,       // one bit (mask) of the byte, for a check box
    Work_mode,  // 1 when `on` (Option_chann), 0 when `off` (Option_freq)
    Work_band,  // the mask bit set when `on` (Option_band_b), clear when `off` (Option_band_a)
    Count,      // the number in the box; shown as its decimal text, at most 200
    Code,       // six bytes, one per character: a digit's value, else 0
    Range,      // two bytes: whole MHz as a hundreds byte and a BCD pair
};

struct Setting {
    Cell para;  // the byte (the first of a Code's six, a Range's two)
    Enc enc;
    Member<ui::ComboBox> list = nullptr;
    Member<ui::CheckBox> check = nullptr;
    Member<ui::TextBox> text = nullptr;
    Member<ui::OptionButton> on = nullptr, off = nullptr;
    Cell mask = 0;
};

Setting list(Cell para, Member<ui::ComboBox> l) {
    return {para, Enc::List, l};
}
Setting check(Cell para, Member<ui::CheckBox> c) {
    return {para, Enc::Check, nullptr, c};
}
Setting flag(Member<ui::CheckBox> c, Cell mask) {
    return {RadioData::Para_flags, Enc::Flag, nullptr, c, nullptr, nullptr, nullptr, mask};
}
Setting text(Cell para, Enc enc, Member<ui::TextBox> t) {
    return {para, enc, nullptr, nullptr, t};
}

// Every control of the settings block with its byte, in the order the display sets them (a
// check box's Click may change another control, so the order decides). Bytes without a
// field here are collected as 0; Check_ANI, Combo_ring, Combo_pf1, Combo_pf2, Check_comp and
// the transmit range have no byte and stay as the set-up or the user left them.
const std::array<Setting, 35> kSettings{{
    list(RadioData::Para_tot, &SV::Combo_tot),
    list(RadioData::Para_sql, &SV::Combo_sql_le),
    list(RadioData::Para_voice, &SV::Combo_voice),
    {RadioData::Para_work_mode, Enc::Work_mode, nullptr, nullptr, nullptr, &SV::Option_chann,
     &SV::Option_freq},
    text(RadioData::Para_chann_total, Enc::Count, &SV::Text_chann_total),
    {RadioData::Para_flags, Enc::Work_band, nullptr, nullptr, nullptr, &SV::Option_band_b,
     &SV::Option_band_a, 0x80},
    check(RadioData::Para_tdr, &SV::Check_tdr),
    flag(&SV::Check_chann_menu, 0x01),
    flag(&SV::Check_chann_init, 0x02),
    flag(&SV::Check_chann_syn, 0x20),
    flag(&SV::Check_alarm_09old, 0x40),
    list(RadioData::Para_mdf_a, &SV::Combo_MDF_A),
    list(RadioData::Para_mdf_b, &SV::Combo_MDF_B),
    list(RadioData::Para_dtmfst, &SV::Combo_dtmfst),
    list(RadioData::Para_vox, &SV::Combo_vox),
    list(RadioData::Para_abr, &SV::Combo_abr),
    list(RadioData::Para_sc_rev, &SV::Combo_sc_rev),
    list(RadioData::Para_ptt_id, &SV::Combo_ptt_id),
    list(RadioData::Para_ptt_lt, &SV::Combo_ptt_lt),
    check(RadioData::Para_lock, &SV::Check_Lock),
    check(RadioData::Para_autolk, &SV::Check_Autolk),
    check(RadioData::Para_bcl, &SV::Check_bcl),
    check(RadioData::Para_beep, &SV::Check_Beep),
    list(RadioData::Para_save, &SV::Combo_save),
    flag(&SV::Check_Alarm_Sound, 0x08),
    flag(&SV::Check_radio, 0x10),
    list(RadioData::Para_tdr_ab, &SV::Combo_Tdr_ab),
    list(RadioData::Para_wt_led, &SV::Combo_wt_led),
    list(RadioData::Para_rx_led, &SV::Combo_rx_led),
    list(RadioData::Para_tx_led, &SV::Combo_tx_led),
    text(RadioData::Para_pwd_1, Enc::Code, &SV::Text_menu_pwd),
    text(RadioData::Para_rx_min_hi, Enc::Range, &SV::Text_pvfo_d0),
    text(RadioData::Para_rx_max_hi, Enc::Range, &SV::Text_pvfo_d1),
    // Byte 43 has no control and always goes out as 0, as every byte without a field.
    {RadioData::Para_byte_43, Enc::List},
    // Bit 2 of byte 42 likewise: no entry sets it.
    {RadioData::Para_flags, Enc::Flag, nullptr, nullptr, nullptr, nullptr, nullptr, 0},
}};

// How a VFO record byte holds its control's value.
enum class Vfo_enc {
    Freq,    // +0..+7: one decimal digit per byte
    Offset,  // +8..+13: 0, then the offset's digits of 10 MHz .. 1 kHz
    Tone,    // two bytes, low first
    Field,   // a nibble or a bit (field) of the byte holds the list's index
};

struct Vfo_field {
    int offset;  // record byte
    Vfo_enc enc;
    Member<ui::TextBox> text[2] = {nullptr, nullptr};  // VFO A, VFO B
    Member<ui::ComboBox> list[2] = {nullptr, nullptr};
    vq::Byte_field field = vq::Byte_field::High_nibble;
};

Vfo_field vfo_list(int offset, Vfo_enc enc, Member<ui::ComboBox> a, Member<ui::ComboBox> b,
                   vq::Byte_field f = vq::Byte_field::High_nibble) {
    return {offset, enc, {nullptr, nullptr}, {a, b}, f};
}

// Both records' controls, in the order the display sets them. Bytes +18 and +19 have no
// field and go out as 0.
const std::array<Vfo_field, 12> kVfoFields{{
    {0, Vfo_enc::Freq, {&SV::Text_Freq_a, &SV::Text_Freq_b}},
    vfo_list(8, Vfo_enc::Offset, &SV::Combo_Offset_A, &SV::Combo_offset_b),
    vfo_list(14, Vfo_enc::Tone, &SV::Combo_r_ctdcs_a, &SV::Combo_r_ctdcs_b),
    vfo_list(16, Vfo_enc::Tone, &SV::Combo_t_ctdcs_a, &SV::Combo_t_ctdcs_b),
    vfo_list(20, Vfo_enc::Field, &SV::Combo_sft_d_a, &SV::Combo_sft_d_b),
    vfo_list(20, Vfo_enc::Field, &SV::Combo_S_info_a, &SV::Combo_S_info_b,
             vq::Byte_field::Low_nibble),
    vfo_list(21, Vfo_enc::Field, &SV::Combo_Spmute_a, &SV::Combo_Spmute_b),
    vfo_list(21, Vfo_enc::Field, &SV::Combo_Optsig_a, &SV::Combo_OptSig_b,
             vq::Byte_field::Low_nibble),
    vfo_list(22, Vfo_enc::Field, &SV::Combo_step_a, &SV::Combo_step_b),
    vfo_list(22, Vfo_enc::Field, &SV::Combo_scr_a, &SV::Combo_scr_b, vq::Byte_field::Low_nibble),
    vfo_list(23, Vfo_enc::Field, &SV::Combo_txp_a, &SV::Combo_txp_b, vq::Byte_field::Bit7),
    vfo_list(23, Vfo_enc::Field, &SV::Combo_wn_a, &SV::Combo_wn_b, vq::Byte_field::Bit6),
}};

// Record byte +k of the record whose bytes +0..+7 are columns 8..15 of `row`.
Cell& vfo_byte(RadioData& d, int row, int k) {
    return d.Stage_image[row + (8 + k) / 16][(8 + k) % 16];
}

// --- lists and their defaults -----------------------------------------------------------------

struct List_default {
    Items (*items)(bool chinese);
    int selected;
};

// The VFO lists, in the order the set-up fills them (the frequency box comes first).
struct Vfo_list_default {
    Member<ui::ComboBox> list[2];
    List_default fill;
};

Items tone_items(const RadioData& d) {
    Items items;
    for (int i = 0; i < kToneItems; ++i) items.push_back(vq::trim_blanks(d.Tone_text[i]));
    return items;
}

const std::array<Vfo_list_default, 9> kVfoDefaults{{
    {{&SV::Combo_txp_a, &SV::Combo_txp_b},
     {[](bool) {
          return Items{"HIGH", "LOW"};
      },
      0}},
    {{&SV::Combo_wn_a, &SV::Combo_wn_b},
     {[](bool) {
          return Items{"WIDE", "NARROR"};
      },
      0}},
    {{&SV::Combo_sft_d_a, &SV::Combo_sft_d_b},
     {[](bool) {
          return Items{"OFF", "+", "-"};
      },
      0}},
    {{&SV::Combo_Offset_A, &SV::Combo_offset_b},
     {[](bool) {
          Items items;
          for (int i = 0; i < kOffsetItems; ++i) items.push_back(vq::offset_item_text(i, ""));
          return items;
      },
      12}},
    {{&SV::Combo_scr_a, &SV::Combo_scr_b},
     {[](bool) { return number_items(1, 8, 1, {"OFF"}); }, 0}},
    {{&SV::Combo_step_a, &SV::Combo_step_b},
     {[](bool) {
          return Items{"5.00 KHZ", "6.25 KHZ", "10.00 KHZ", "12.50 KHZ", "25.00 KHZ"};
      },
      3}},
    {{&SV::Combo_Optsig_a, &SV::Combo_OptSig_b},
     {[](bool) {
          return Items{"OFF", "DTMF"};
      },
      0}},
    {{&SV::Combo_Spmute_a, &SV::Combo_Spmute_b},
     {[](bool) {
          return Items{"QT/DQT", "QT/DQT AND OPTSIG", "QT/DQT OR OPTSIG"};
      },
      0}},
    {{&SV::Combo_S_info_a, &SV::Combo_S_info_b}, {[](bool) { return number_items(1, 15); }, 0}},
}};

Items led_items(bool zh) {
    return pick_items(zh, {"关", "蓝色", "橙色", "紫色"}, {"OFF", "Blue", "Orange", "Purple"});
}
Items mdf_items(bool zh) {
    return pick_items(zh, {"信道号", "信道名称+信道号", "频率+信道号"},
                      {"Channel", "Channel+Name", "Channel+Frequency"});
}

// The settings lists with their items and defaults.
const List_default kTot{[](bool) { return number_items(15, 600, 15); }, 3};
const List_default kSql{[](bool) { return number_items(0, 9); }, 5};
const List_default kVoice{
    [](bool zh) {
        return pick_items(zh, {"关", "英语", "中文"}, {"OFF", "English", "Chinese"});
    },
    1};
const List_default kMdfA{mdf_items, 2};
const List_default kMdfB{mdf_items, 1};
const List_default kDtmfst{
    [](bool zh) {
        return pick_items(
            zh, {"全部关闭", "发射时按键侧音", "发射身份码侧音", "发射时按键侧音+发射身份码侧音"},
            {"OFF All ", "KB DTMF Side Tone", "Send ANI DTMF Side Tone",
             "KB DTMFST + Send ANI DTMFST"});
    },
    1};
const List_default kVox{[](bool) { return number_items(1, 10, 1, {"OFF"}); }, 0};
const List_default kAbr{[](bool) { return number_items(1, 5, 1, {"OFF"}); }, 3};
const List_default kRing{[](bool) { return number_items(1, 10, 1, {"OFF"}); }, 5};
const List_default kScRev{[](bool zh) {
                              return pick_items(zh, {"时间", "载波", "搜索"}, {"TO", "CO", "SE"});
                          },
                          0};
const List_default kPttId{[](bool zh) {
                              return pick_items(zh, {"关", "按下发射", "松开发射", "两者均发"},
                                                {"OFF", "BOT", "EOT", "BOTH"});
                          },
                          0};
const List_default kPttLt{[](bool) { return number_items(0, 30); }, 10};
const List_default kSave{[](bool zh) {
                             return pick_items(zh, {"关", "1:1", "1:2", "1:3", "1:4"},
                                               {"OFF", "1:1", "1:2", "1:3", "1:4"});
                         },
                         3};
const List_default kTdrAb{[](bool) { return Items{"A Band", "B Band"}; }, 0};
const List_default kPf1{
    [](bool zh) {
        return pick_items(zh, {"关", "扫描", "收音"}, {"OFF", "Scan", "FM Radio"});
    },
    2};
const List_default kPf2{[](bool zh) {
                            return pick_items(zh, {"关", "报警"}, {"OFF", "Alarm"});
                        },
                        1};
const List_default kWtLed{led_items, 3};
const List_default kRxLed{led_items, 1};
const List_default kTxLed{led_items, 2};

void fill(ui::ComboBox& list, const Items& items, int selected) {
    list.Clear();
    for (const std::string& item : items) list.AddItem(item);
    list.ListIndex(selected);
}

void fill(ui::ComboBox& list, const List_default& l, bool chinese) {
    fill(list, l.items(chinese), l.selected);
}

// --- captions ----------------------------------------------------------------------------------

struct Caption_row {
    Member<ui::Label> label = nullptr;
    Member<ui::CheckBox> check = nullptr;
    Member<ui::OptionButton> option = nullptr;
    Member<ui::Frame> frame = nullptr;
    Member<ui::CommandButton> button = nullptr;
    const char* chinese;
    const char* english;
};

Caption_row label(Member<ui::Label> l, const char* zh, const char* en) {
    return {l, nullptr, nullptr, nullptr, nullptr, zh, en};
}
Caption_row check_caption(Member<ui::CheckBox> c, const char* zh, const char* en) {
    return {nullptr, c, nullptr, nullptr, nullptr, zh, en};
}
Caption_row option(Member<ui::OptionButton> o, const char* zh, const char* en) {
    return {nullptr, nullptr, o, nullptr, nullptr, zh, en};
}
Caption_row frame(Member<ui::Frame> f, const char* zh, const char* en) {
    return {nullptr, nullptr, nullptr, f, nullptr, zh, en};
}
Caption_row button(Member<ui::CommandButton> b, const char* zh, const char* en) {
    return {nullptr, nullptr, nullptr, nullptr, b, zh, en};
}

// The window's 75 captions; the four "MHZ" labels read the same in both languages.
const Caption_row kCaptions[] = {
    label(&SV::Label_Tot, "发射超时定时器（秒）", "Time Out Timer(TOT)[S]"),
    label(&SV::Label_Sql, "静噪电平", "Squelch Level"),
    label(&SV::Label_voice, "操作提示语音", "Voice Annunciation"),
    frame(&SV::Frame_Mode, "当前工作模式", "Work Mode"),
    option(&SV::Option_freq, "频率", "Frequency "),
    option(&SV::Option_chann, "信道", "Channel"),
    label(&SV::Label_Cht, "信道数", "CHT"),
    frame(&SV::Frame_band, "当前工作频段", "Work Band"),
    option(&SV::Option_band_a, "A 频段", "A Band"),
    option(&SV::Option_band_b, "B 频段", "B Bans"),
    check_caption(&SV::Check_tdr, "启动双守", "TDR"),
    frame(&SV::Frame_Chann, "信道模式下", "Channel Mode"),
    check_caption(&SV::Check_chann_menu, "菜单设置", "Menu"),
    check_caption(&SV::Check_chann_init, "复位操作", "Reset"),
    check_caption(&SV::Check_chann_syn, "同步显示", "Synchr"),
    label(&SV::Label_MDF_A, "A 段信道显示方式", "A Channel Disp Way"),
    label(&SV::Label_MDF_B, "B 段信道显示方式", "B Channel Disp Way"),
    label(&SV::Label_Stdtmf, "DTMF侧音", "DTMF-ST"),
    label(&SV::Label_Vox, "声控发射", "VOX"),
    check_caption(&SV::Check_Lock, "键盘锁", "K_Lock"),
    label(&SV::Label_Abr, "自动背光", "ABR"),
    check_caption(&SV::Check_Autolk, "自动锁", "Auto Lock"),
    label(&SV::Label_Ring, "振铃时间", "Ring_Time"),
    check_caption(&SV::Check_bcl, "遇忙禁发", "BCL"),
    label(&SV::Label_Scan_rev, "扫描方式", "Scan_Rev"),
    check_caption(&SV::Check_Beep, "哔声", "Beep"),
    label(&SV::Label_ptt_id, "PTT_ID", "PTT_ID"),
    check_caption(&SV::Check_comp, "压扩", "Comp"),
    label(&SV::Label_Ptt_Lt, "发ID延迟", "PTT_Delay"),
    label(&SV::Label_save, "省电模式", "Save"),
    frame(&SV::Frame_A, "Ａ段频率模式", "A Band Frequency Mode"),
    frame(&SV::Frame_B, "Ｂ段频率模式", "B Band Frequency Mode"),
    label(&SV::Label_TX_Band, "双守启动后发射选择", "TX Band Under TDR Star"),
    label(&SV::Label_PF1, "侧键自定义", "PF1"),
    label(&SV::Label_PF2, "顶键自定义", "PF2"),
    label(&SV::Label_wt_led, "守侯背光", "Wait Back Light"),
    label(&SV::Label_rx_led, "接收背光", "RX Back Light"),
    label(&SV::Label_tx_led, "发射背光", "TX Back Light"),
    label(&SV::Label_MODE_PASS, "模式切换密码", "Mode Change Password"),
    check_caption(&SV::Check_ANI, "身份码开关", "ANI"),
    check_caption(&SV::Check_Alarm_Sound, "报警时本机是否发出报警声", "Alarm Sound"),
    check_caption(&SV::Check_radio, "FM 调频收音机允许使用", "FM Radio Enabled"),
    check_caption(&SV::Check_alarm_09old, "报警时是否兼容09系列旧版",
                  "Alarm Compatible With ZP9XX"),
    label(&SV::Label_rf, "接收从", "RX From"),
    label(&SV::Label_rt, "到", "to"),
    label(&SV::Label_tf, "发射从", "TX From"),
    label(&SV::Label_tt, "到", "to"),
    button(&SV::Command_read, "读 取", "Read"),
    button(&SV::Command_Write, "写  入", "Write"),
    button(&SV::Command_def, "默 认", "Default"),
    button(&SV::Command_save, "保  存", "Save"),
    button(&SV::Command_open, "打  开", "Open"),
    button(&SV::Command_close, "关  闭", "Close"),
};

// The rows of a VFO panel: the label and its caption, then the controls of A and of B.
struct Vfo_row {
    Member<ui::Label> label[2];
    const char* chinese;
    const char* english;
};

const Vfo_row kVfoRows[] = {
    {{&SV::Label_Freq_a, &SV::Label_Freq_b}, "当前频率", "Frequency"},
    {{&SV::Label_Txp_a, &SV::Label_txp_b}, "发射功率", "TX Power"},
    {{&SV::Label_r_ctdcs_a, &SV::Label_r_ctdcs_b}, "接收哑音", "RX QT/DQT"},
    {{&SV::Label_t_ctdcs_a, &SV::Label_t_ctdcs_b}, "发射哑音", "TX QT/DQT"},
    {{&SV::Label_wn_a, &SV::Label_wn_b}, "信道带宽", "W/N"},
    {{&SV::Label_step_a, &SV::Label_step_b}, "步进频率", "Step Frequency"},
    {{&SV::Label_scr_a, &SV::Label_scr_b}, "保密通话", "Scrambler"},
    {{&SV::Label_sft_d_a, &SV::Label_sft_d_b}, "频差方向", "SFT_D"},
    {{&SV::Label_Optsig_a, &SV::Label_OptSig_b}, "可选信令", "Optional Signal"},
    {{&SV::Label_Spmute_a, &SV::Label_Spmute_b}, "信令关系", "Speak Mute"},
    {{&SV::Label_S_info_a, &SV::Label_S_info_b}, "信令编码", "Signal Code"},
};

// --- numbers of the text boxes
// ---------------------------------------------------------------------

// The numeric value of a box text; a magnitude beyond every double counts as infinite.
double value_of(const std::string& text) {
    if (std::optional<double> v = vq::entered_value(text)) return *v;
    const std::string t = vq::trim_blanks(text);
    const double inf = std::numeric_limits<double>::infinity();
    return !t.empty() && t[0] == '-' ? -inf : inf;
}

// The number in the text rounded to a whole byte value (a half to the even one), kept to 0..255.
Cell byte_of(const std::string& text) {
    std::optional<vq::LeadingNumber> n = vq::entered_number(text);
    std::optional<std::int64_t> v;
    if (n) v = vq::scaled_value(*n, 0, vq::Rounding::kHalfEven);
    if (!v || *v < 0) return 0;
    return static_cast<Cell>(*v > 255 ? 255 : *v);
}

int code_points(const std::string& text) {
    int n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

void put_in(ui::Frame& frame, std::initializer_list<ui::Control*> controls) {
    for (ui::Control* c : controls) c->Container(frame);
}

// A label left of its control on one row of a frame.
void place_row(ui::Label& label, ui::Control& control, int top, int label_width, int left,
               int width) {
    label.Move(120, top + 45, label_width, 285);
    control.Move(left, top, width, 315);
}

}  // namespace

// --- construction and layout -----------------------------------------------------------------

Settings_variant::Settings_variant(App& app, const std::string& name)
    : ui::Form(app.host(), name),
      Frame1(*this, "Frame1"),
      Label_Tot(*this, "Label_Tot"),
      Label_Sql(*this, "Label_Sql"),
      Label_voice(*this, "Label_voice"),
      Combo_tot(*this, "Combo_tot"),
      Combo_sql_le(*this, "Combo_sql_le"),
      Combo_voice(*this, "Combo_voice"),
      Frame_Mode(*this, "Frame_Mode"),
      Option_freq(*this, "Option_freq"),
      Option_chann(*this, "Option_chann"),
      Label_Cht(*this, "Label_Cht"),
      Text_chann_total(*this, "Text_chann_total"),
      Frame_band(*this, "Frame_band"),
      Option_band_a(*this, "Option_band_a"),
      Option_band_b(*this, "Option_band_b"),
      Check_tdr(*this, "Check_tdr"),
      Frame_Chann(*this, "Frame_Chann"),
      Check_chann_menu(*this, "Check_chann_menu"),
      Check_chann_init(*this, "Check_chann_init"),
      Check_chann_syn(*this, "Check_chann_syn"),
      Label_MDF_A(*this, "Label_MDF_A"),
      Label_MDF_B(*this, "Label_MDF_B"),
      Combo_MDF_A(*this, "Combo_MDF_A"),
      Combo_MDF_B(*this, "Combo_MDF_B"),
      Frame5(*this, "Frame5"),
      Label_Stdtmf(*this, "Label_Stdtmf"),
      Combo_dtmfst(*this, "Combo_dtmfst"),
      Label_Vox(*this, "Label_Vox"),
      Combo_vox(*this, "Combo_vox"),
      Check_Lock(*this, "Check_Lock"),
      Label_Abr(*this, "Label_Abr"),
      Combo_abr(*this, "Combo_abr"),
      Check_Autolk(*this, "Check_Autolk"),
      Label_Ring(*this, "Label_Ring"),
      Combo_ring(*this, "Combo_ring"),
      Check_bcl(*this, "Check_bcl"),
      Label_Scan_rev(*this, "Label_Scan_rev"),
      Combo_sc_rev(*this, "Combo_sc_rev"),
      Check_Beep(*this, "Check_Beep"),
      Label_ptt_id(*this, "Label_ptt_id"),
      Combo_ptt_id(*this, "Combo_ptt_id"),
      Check_comp(*this, "Check_comp"),
      Label_Ptt_Lt(*this, "Label_Ptt_Lt"),
      Combo_ptt_lt(*this, "Combo_ptt_lt"),
      Label_save(*this, "Label_save"),
      Combo_save(*this, "Combo_save"),
      Frame_A(*this, "Frame_A"),
      Label_Freq_a(*this, "Label_Freq_a"),
      Label_mhz_a(*this, "Label_mhz_a"),
      Text_Freq_a(*this, "Text_Freq_a"),
      Label_Txp_a(*this, "Label_Txp_a"),
      Label_r_ctdcs_a(*this, "Label_r_ctdcs_a"),
      Label_t_ctdcs_a(*this, "Label_t_ctdcs_a"),
      Label_wn_a(*this, "Label_wn_a"),
      Label_step_a(*this, "Label_step_a"),
      Label_scr_a(*this, "Label_scr_a"),
      Label_sft_d_a(*this, "Label_sft_d_a"),
      Label_Optsig_a(*this, "Label_Optsig_a"),
      Label_Spmute_a(*this, "Label_Spmute_a"),
      Label_S_info_a(*this, "Label_S_info_a"),
      Combo_txp_a(*this, "Combo_txp_a"),
      Combo_r_ctdcs_a(*this, "Combo_r_ctdcs_a"),
      Combo_t_ctdcs_a(*this, "Combo_t_ctdcs_a"),
      Combo_wn_a(*this, "Combo_wn_a"),
      Combo_step_a(*this, "Combo_step_a"),
      Combo_scr_a(*this, "Combo_scr_a"),
      Combo_sft_d_a(*this, "Combo_sft_d_a"),
      Combo_Offset_A(*this, "Combo_Offset_A"),
      Combo_Optsig_a(*this, "Combo_Optsig_a"),
      Combo_Spmute_a(*this, "Combo_Spmute_a"),
      Combo_S_info_a(*this, "Combo_S_info_a"),
      Frame_B(*this, "Frame_B"),
      Label_Freq_b(*this, "Label_Freq_b"),
      Label_mhz_b(*this, "Label_mhz_b"),
      Text_Freq_b(*this, "Text_Freq_b"),
      Label_txp_b(*this, "Label_txp_b"),
      Label_r_ctdcs_b(*this, "Label_r_ctdcs_b"),
      Label_t_ctdcs_b(*this, "Label_t_ctdcs_b"),
      Label_wn_b(*this, "Label_wn_b"),
      Label_step_b(*this, "Label_step_b"),
      Label_scr_b(*this, "Label_scr_b"),
      Label_sft_d_b(*this, "Label_sft_d_b"),
      Label_OptSig_b(*this, "Label_OptSig_b"),
      Label_Spmute_b(*this, "Label_Spmute_b"),
      Label_S_info_b(*this, "Label_S_info_b"),
      Combo_txp_b(*this, "Combo_txp_b"),
      Combo_r_ctdcs_b(*this, "Combo_r_ctdcs_b"),
      Combo_t_ctdcs_b(*this, "Combo_t_ctdcs_b"),
      Combo_wn_b(*this, "Combo_wn_b"),
      Combo_step_b(*this, "Combo_step_b"),
      Combo_scr_b(*this, "Combo_scr_b"),
      Combo_sft_d_b(*this, "Combo_sft_d_b"),
      Combo_offset_b(*this, "Combo_offset_b"),
      Combo_OptSig_b(*this, "Combo_OptSig_b"),
      Combo_Spmute_b(*this, "Combo_Spmute_b"),
      Combo_S_info_b(*this, "Combo_S_info_b"),
      Frame7(*this, "Frame7"),
      Label_TX_Band(*this, "Label_TX_Band"),
      Label_PF1(*this, "Label_PF1"),
      Label_PF2(*this, "Label_PF2"),
      Label_wt_led(*this, "Label_wt_led"),
      Label_rx_led(*this, "Label_rx_led"),
      Label_tx_led(*this, "Label_tx_led"),
      Combo_Tdr_ab(*this, "Combo_Tdr_ab"),
      Combo_pf1(*this, "Combo_pf1"),
      Combo_pf2(*this, "Combo_pf2"),
      Combo_wt_led(*this, "Combo_wt_led"),
      Combo_rx_led(*this, "Combo_rx_led"),
      Combo_tx_led(*this, "Combo_tx_led"),
      Label_MODE_PASS(*this, "Label_MODE_PASS"),
      Text_menu_pwd(*this, "Text_menu_pwd"),
      Frame8(*this, "Frame8"),
      Check_ANI(*this, "Check_ANI"),
      Check_Alarm_Sound(*this, "Check_Alarm_Sound"),
      Check_radio(*this, "Check_radio"),
      Check_alarm_09old(*this, "Check_alarm_09old"),
      Frame9(*this, "Frame9"),
      Label_rf(*this, "Label_rf"),
      Label_rt(*this, "Label_rt"),
      Label_mhz_rx(*this, "Label_mhz_rx"),
      Label_tf(*this, "Label_tf"),
      Label_tt(*this, "Label_tt"),
      Label_mhz_tx(*this, "Label_mhz_tx"),
      Text_pvfo_d0(*this, "Text_pvfo_d0"),
      Text_pvfo_d1(*this, "Text_pvfo_d1"),
      Text_pvfo_t0(*this, "Text_pvfo_t0"),
      Text_pvfo_t1(*this, "Text_pvfo_t1"),
      ProgressBar1(*this, "ProgressBar1"),
      Label_tr_count(*this, "Label_tr_count"),
      Command_read(*this, "Command_read"),
      Command_Write(*this, "Command_Write"),
      Command_def(*this, "Command_def"),
      Command_save(*this, "Command_save"),
      Command_open(*this, "Command_open"),
      Command_close(*this, "Command_close"),
      Timer1(*this, "Timer1"),
      Timer2(*this, "Timer2"),
      Timer3(*this, "Timer3"),
      Timer4(*this, "Timer4"),
      MSC(*this, "MSC", app.ports()),
      app_(app),
      d_(app.data()),
      link_(app, {MSC, Timer1, Timer2, Timer3, ProgressBar1, Label_tr_count}, Link_profile()) {
    Lay_out();
    Wire();
    Timer4.Tick = [this] { Timer4_Timer(); };
    Timer4.Interval(kRequestPollMs);
}

void Settings_variant::Lay_out() {
    // Left column.
    Frame1.Move(120, 120, 3855, 1455);
    put_in(Frame1, {&Label_Tot, &Combo_tot, &Label_Sql, &Combo_sql_le, &Label_voice, &Combo_voice});
    place_row(Label_Tot, Combo_tot, 240, 2220, 2400, 1335);
    place_row(Label_Sql, Combo_sql_le, 620, 2220, 2400, 1335);
    place_row(Label_voice, Combo_voice, 1000, 2220, 2400, 1335);

    Frame_Mode.Move(120, 1680, 3855, 735);
    put_in(Frame_Mode, {&Option_freq, &Option_chann, &Label_Cht, &Text_chann_total});
    Option_freq.Move(120, 300, 1260, 315);
    Option_chann.Move(1380, 300, 1050, 315);
    Label_Cht.Move(2460, 345, 600, 255);
    Text_chann_total.Move(3060, 300, 675, 315);

    Frame_band.Move(120, 2520, 3855, 735);
    put_in(Frame_band, {&Option_band_a, &Option_band_b, &Check_tdr});
    Option_band_a.Move(120, 300, 1140, 315);
    Option_band_b.Move(1260, 300, 1140, 315);
    Check_tdr.Move(2520, 300, 1215, 315);

    Frame_Chann.Move(120, 3360, 3855, 1575);
    put_in(Frame_Chann, {&Check_chann_menu, &Check_chann_init, &Check_chann_syn, &Label_MDF_A,
                         &Combo_MDF_A, &Label_MDF_B, &Combo_MDF_B});
    Check_chann_menu.Move(120, 300, 1200, 315);
    Check_chann_init.Move(1320, 300, 1200, 315);
    Check_chann_syn.Move(2520, 300, 1215, 315);
    place_row(Label_MDF_A, Combo_MDF_A, 720, 1680, 1800, 1935);
    place_row(Label_MDF_B, Combo_MDF_B, 1140, 1680, 1800, 1935);

    Frame5.Move(120, 4920, 3855, 2895);
    put_in(Frame5, {&Label_Stdtmf, &Combo_dtmfst,   &Label_Vox,    &Combo_vox,    &Check_Lock,
                    &Label_Abr,    &Combo_abr,      &Check_Autolk, &Label_Ring,   &Combo_ring,
                    &Check_bcl,    &Label_Scan_rev, &Combo_sc_rev, &Check_Beep,   &Label_ptt_id,
                    &Combo_ptt_id, &Check_comp,     &Label_Ptt_Lt, &Combo_ptt_lt, &Label_save,
                    &Combo_save});
    place_row(Label_Stdtmf, Combo_dtmfst, 240, 1080, 1200, 2535);
    const std::pair<ui::Label*, ui::ComboBox*> rows[] = {
        {&Label_Vox, &Combo_vox},       {&Label_Abr, &Combo_abr},
        {&Label_Ring, &Combo_ring},     {&Label_Scan_rev, &Combo_sc_rev},
        {&Label_ptt_id, &Combo_ptt_id},
    };
    ui::CheckBox* checks[] = {&Check_Lock, &Check_Autolk, &Check_bcl, &Check_Beep, &Check_comp};
    int top = 610;
    for (std::size_t i = 0; i < std::size(rows); ++i, top += 370) {
        place_row(*rows[i].first, *rows[i].second, top, 1080, 1200, 1095);
        checks[i]->Move(2460, top, 1275, 315);
    }
    place_row(Label_Ptt_Lt, Combo_ptt_lt, top, 1080, 1200, 735);
    Label_save.Move(1995, top + 45, 780, 285);
    Combo_save.Move(2790, top, 945, 315);

    // The VFO panels, A in the middle column and B in the right one.
    const struct {
        ui::Frame& frame;
        int left;
        std::array<ui::Control*, 11> controls;
        ui::ComboBox& offset;
        ui::Label& mhz;
    } panels[] = {
        {Frame_A,
         4080,
         {&Text_Freq_a, &Combo_txp_a, &Combo_r_ctdcs_a, &Combo_t_ctdcs_a, &Combo_wn_a,
          &Combo_step_a, &Combo_scr_a, &Combo_sft_d_a, &Combo_Optsig_a, &Combo_Spmute_a,
          &Combo_S_info_a},
         Combo_Offset_A,
         Label_mhz_a},
        {Frame_B,
         7200,
         {&Text_Freq_b, &Combo_txp_b, &Combo_r_ctdcs_b, &Combo_t_ctdcs_b, &Combo_wn_b,
          &Combo_step_b, &Combo_scr_b, &Combo_sft_d_b, &Combo_OptSig_b, &Combo_Spmute_b,
          &Combo_S_info_b},
         Combo_offset_b,
         Label_mhz_b},
    };
    for (int v = 0; v < 2; ++v) {
        const auto& p = panels[v];
        p.frame.Move(p.left, 120, 3015, 4815);
        for (std::size_t r = 0; r < std::size(kVfoRows); ++r) {
            ui::Label& l = this->*kVfoRows[r].label[v];
            ui::Control& c = *p.controls[r];
            l.Container(p.frame);
            c.Container(p.frame);
            place_row(l, c, 300 + 400 * static_cast<int>(r), 1380, 1515, 1380);
        }
        p.controls[0]->Width(1020);
        p.mhz.Container(p.frame);
        p.mhz.Move(2550, 345, 435, 285);
        // The short "SFT_D" leaves room for the shift direction and the offset beside it.
        p.controls[7]->Move(900, 300 + 400 * 7, 735, 315);
        p.offset.Container(p.frame);
        p.offset.Move(1680, 300 + 400 * 7, 1215, 315);
    }

    Frame7.Move(4080, 4920, 3015, 2895);
    const std::pair<ui::Label*, ui::Control*> rows7[] = {
        {&Label_TX_Band, &Combo_Tdr_ab},    {&Label_PF1, &Combo_pf1},
        {&Label_PF2, &Combo_pf2},           {&Label_wt_led, &Combo_wt_led},
        {&Label_rx_led, &Combo_rx_led},     {&Label_tx_led, &Combo_tx_led},
        {&Label_MODE_PASS, &Text_menu_pwd},
    };
    // The first caption takes two lines in English, the last one a row of its own width.
    top = 300;
    for (auto [l, c] : rows7) {
        put_in(Frame7, {l, c});
        place_row(*l, *c, top, 1560, 1680, 1215);
        top += top == 300 ? 460 : 325;
    }
    Label_TX_Band.Move(120, Label_TX_Band.Top() - 105, 1560, 480);
    Label_MODE_PASS.Width(2100);
    Text_menu_pwd.Move(2220, Text_menu_pwd.Top(), 735, 315);

    Frame8.Move(7200, 4920, 3015, 1815);
    top = 240;
    for (ui::CheckBox* c : {&Check_ANI, &Check_Alarm_Sound, &Check_radio, &Check_alarm_09old}) {
        put_in(Frame8, {c});
        c->Move(120, top, 2835, 315);
        top += 370;
    }

    Frame9.Move(7200, 6720, 3015, 1095);
    put_in(Frame9, {&Label_rf, &Text_pvfo_d0, &Label_rt, &Text_pvfo_d1, &Label_mhz_rx, &Label_tf,
                    &Text_pvfo_t0, &Label_tt, &Text_pvfo_t1, &Label_mhz_tx});
    const std::array<std::array<ui::Control*, 5>, 2> range_rows{{
        {&Label_rf, &Text_pvfo_d0, &Label_rt, &Text_pvfo_d1, &Label_mhz_rx},
        {&Label_tf, &Text_pvfo_t0, &Label_tt, &Text_pvfo_t1, &Label_mhz_tx},
    }};
    top = 240;
    for (const auto& r : range_rows) {
        r[0]->Move(120, top + 45, 780, 285);
        r[1]->Move(900, top, 615, 315);
        r[2]->Move(1560, top + 45, 300, 285);
        r[3]->Move(1860, top, 615, 315);
        r[4]->Move(2520, top + 45, 435, 285);
        top += 420;
    }

    ProgressBar1.Move(120, 7920, 7575, 495);
    Label_tr_count.Move(7800, 8040, 2415, 255);
    const std::pair<ui::CommandButton*, int> buttons[] = {
        {&Command_read, 720},  {&Command_Write, 2280}, {&Command_def, 3840},
        {&Command_save, 5400}, {&Command_open, 7080},  {&Command_close, 8520},
    };
    for (auto [b, left] : buttons) b->Move(left, 8520, 855, 495);
}

void Settings_variant::Wire() {
    for (ui::ComboBox* l :
         {&Combo_tot,      &Combo_sql_le,   &Combo_voice,    &Combo_vox,      &Combo_abr,
          &Combo_ptt_id,   &Combo_ptt_lt,   &Combo_save,     &Combo_Tdr_ab,   &Combo_pf1,
          &Combo_pf2,      &Combo_wt_led,   &Combo_rx_led,   &Combo_tx_led,   &Combo_txp_a,
          &Combo_txp_b,    &Combo_wn_a,     &Combo_wn_b,     &Combo_step_a,   &Combo_step_b,
          &Combo_scr_a,    &Combo_scr_b,    &Combo_sft_d_a,  &Combo_sft_d_b,  &Combo_Offset_A,
          &Combo_offset_b, &Combo_Optsig_a, &Combo_OptSig_b, &Combo_Spmute_a, &Combo_Spmute_b,
          &Combo_S_info_a, &Combo_S_info_b})
        l->Change = [this, l] { Combo_list_Change(*l); };
    for (ui::ComboBox* l :
         {&Combo_r_ctdcs_a, &Combo_t_ctdcs_a, &Combo_r_ctdcs_b, &Combo_t_ctdcs_b}) {
        l->KeyPress = [this](int&) { Tone_key_flag = vq::kTrue; };
        l->Change = [this, l] { Combo_tone_Change(*l); };
    }
    Check_tdr.Click = [this] { Check_tdr_Click(); };
    Check_chann_syn.Click = [this] { Check_chann_syn_Click(); };
    Check_comp.Click = [this] { Check_comp_Click(); };
    Combo_scr_a.Click = [this] { Combo_scr_Click(Combo_scr_a); };
    Combo_scr_b.Click = [this] { Combo_scr_Click(Combo_scr_b); };

    Text_chann_total.Change = [this] { Text_chann_total_Change(); };
    Text_chann_total.LostFocus = [this] { Text_chann_total_LostFocus(); };
    Text_Freq_a.LostFocus = [this] { Text_Freq_LostFocus(Text_Freq_a); };
    Text_Freq_b.LostFocus = [this] { Text_Freq_LostFocus(Text_Freq_b); };
    Text_menu_pwd.LostFocus = [this] { Text_menu_pwd_LostFocus(); };
    Text_pvfo_d0.LostFocus = [this] { Text_pvfo_d0_LostFocus(); };
    Text_pvfo_d1.LostFocus = [this] { Text_pvfo_d1_LostFocus(); };
    Text_pvfo_t0.LostFocus = [this] { Text_pvfo_t0_LostFocus(); };
    Text_pvfo_t1.LostFocus = [this] { Text_pvfo_t1_LostFocus(); };

    Command_read.Click = [this] { Command_read_Click(); };
    Command_Write.Click = [this] { Command_Write_Click(); };
    Command_def.Click = [this] { Command_def_Click(); };
    Command_save.Click = [this] { Command_save_Click(); };
    Command_open.Click = [this] { Command_open_Click(); };
    Command_close.Click = [this] { Command_close_Click(); };
}

// --- load, activation, close, default ------------------------------------------------------------

void Settings_variant::Form_Load() {
    Label_window();
    Place_window();
    Show();
    link_.Stop();  // timers 1..3 stopped, busy flags clear; Timer4 keeps polling
    for (int r = 0; r < kRxClearRows; ++r)
        for (int p = 0; p < kRxClearPositions; ++p) d_.Rx_image[r][p] = 0;
    Fill_option_lists();
    ProgressBar1.Visible(false);
}

void Settings_variant::Label_window() {
    const bool zh = d_.Lang_chn != 0;
    Caption(zh ? "可选参数编辑" : "Optional Features");
    for (const Caption_row& c : kCaptions) {
        const std::string t = zh ? c.chinese : c.english;
        if (c.label) (this->*c.label).Caption(t);
        if (c.check) (this->*c.check).Caption(t);
        if (c.option) (this->*c.option).Caption(t);
        if (c.frame) (this->*c.frame).Caption(t);
        if (c.button) (this->*c.button).Caption(t);
    }
    for (const Vfo_row& r : kVfoRows)
        for (Member<ui::Label> l : r.label) (this->*l).Caption(zh ? r.chinese : r.english);
    for (ui::Label* l : {&Label_mhz_a, &Label_mhz_b, &Label_mhz_rx, &Label_mhz_tx})
        l->Caption("MHZ");
}

// The main window's outer width / 1.48 by its height / 1.15, centred in its client area.
void Settings_variant::Place_window() {
    app_.main_window().Place_editor(*this, 1.48, 1.15);
}

void Settings_variant::Form_Activate() {
    Text_chann_total.Text(std::to_string(d_.Chann_total));
}

bool Settings_variant::Form_Unload() {
    if (link_.In_transfer()) {
        Warn("正在进行读写操作,请勿关窗口 ！,", "Read-write operating，don't close the window.,",
             "Operate prompt");
        return false;
    }
    link_.Stop();
    app_.Unload<Form_open_menu>();
    app_.Unload<Form_save_menu>();
    return true;
}

void Settings_variant::Command_close_Click() {
    host().unload_form(*this);
}

void Settings_variant::Command_def_Click() {
    if (link_.Refuse_if_busy()) return;
    ProgressBar1.Visible(false);
    ProgressBar1.Value(0);
    Label_tr_count.Caption("");
    d_.Chann_total = 128;
    Fill_option_lists();
}

void Settings_variant::Warn(const char* chinese, const char* english, const char* english_title) {
    const bool zh = d_.Lang_chn != 0;
    host().MsgBox(zh ? chinese : english, ui::vbExclamation, zh ? "操作提示" : english_title);
}

// --- lists and defaults
// ----------------------------------------------------------------------------

void Settings_variant::Fill_option_lists() {
    const bool zh = d_.Lang_chn != 0;
    Fill_vfo(0);
    Fill_vfo(1);
    fill(Combo_tot, kTot, zh);
    fill(Combo_sql_le, kSql, zh);
    fill(Combo_voice, kVoice, zh);
    Check_radio.Value(1);
    Check_ANI.Value(1);
    Check_Alarm_Sound.Value(1);
    Check_alarm_09old.Value(0);
    Option_freq.Value(true);
    Option_chann.Value(false);
    Text_chann_total.Text(std::to_string(d_.Chann_total));
    Option_band_a.Value(true);
    Option_band_b.Value(false);
    Check_tdr.Value(1);
    Check_chann_menu.Value(1);
    Check_chann_init.Value(1);
    Check_chann_syn.Value(0);
    fill(Combo_MDF_A, kMdfA, zh);
    fill(Combo_MDF_B, kMdfB, zh);
    fill(Combo_dtmfst, kDtmfst, zh);
    fill(Combo_vox, kVox, zh);
    fill(Combo_abr, kAbr, zh);
    fill(Combo_ring, kRing, zh);
    fill(Combo_sc_rev, kScRev, zh);
    fill(Combo_ptt_id, kPttId, zh);
    fill(Combo_ptt_lt, kPttLt, zh);
    Check_Lock.Value(0);
    Check_Autolk.Value(0);
    Check_bcl.Value(0);
    Check_Beep.Value(1);
    fill(Combo_save, kSave, zh);
    Check_comp.Value(0);
    fill(Combo_Tdr_ab, kTdrAb, zh);
    fill(Combo_pf1, kPf1, zh);
    fill(Combo_pf2, kPf2, zh);
    fill(Combo_wt_led, kWtLed, zh);
    fill(Combo_rx_led, kRxLed, zh);
    fill(Combo_tx_led, kTxLed, zh);
    Text_menu_pwd.Text("418273");
    const std::string low = vq::shortest_decimal(d_.Freq_min);
    const std::string high = vq::shortest_decimal(d_.Freq_max - 1);
    Text_pvfo_d0.Text(low);
    Text_pvfo_d1.Text(high);
    Text_pvfo_t0.Text(low);
    Text_pvfo_t1.Text(high);
}

// The frequency box, then the lists in the order of their table; the two tone lists come
// after the power list.
void Settings_variant::Fill_vfo(int vfo) {
    const bool zh = d_.Lang_chn != 0;
    (vfo == 0 ? Text_Freq_a : Text_Freq_b)
        .Text(vfo == 0 ? vq::freq_low_default(d_.Freq_min) : vq::freq_high_default(d_.Freq_max));
    const Items tones = tone_items(d_);
    for (std::size_t i = 0; i < kVfoDefaults.size(); ++i) {
        const Vfo_list_default& l = kVfoDefaults[i];
        fill(this->*l.list[vfo], l.fill, zh);
        if (i == 0) {
            fill(vfo == 0 ? Combo_r_ctdcs_a : Combo_r_ctdcs_b, tones, 0);
            fill(vfo == 0 ? Combo_t_ctdcs_a : Combo_t_ctdcs_b, tones, 0);
        }
    }
}

// --- interlocks and list corrections -------------------------------------------------------------

void Settings_variant::Check_tdr_Click() {
    Combo_Tdr_ab.Enabled(Check_tdr.Value() == 1);
}

void Settings_variant::Check_chann_syn_Click() {
    if (Check_chann_syn.Value() == 1) Check_tdr.Value(0);
}

void Settings_variant::Check_comp_Click() {
    if (Check_comp.Value() != 1) return;
    Combo_scr_a.ListIndex(0);
    Combo_scr_b.ListIndex(0);
}

void Settings_variant::Combo_scr_Click(ui::ComboBox& list) {
    if (list.ListIndex() > 0) Check_comp.Value(0);
}

// A typed text that is no item gives way to item 0.
void Settings_variant::Combo_list_Change(ui::ComboBox& list) {
    if (list.ListIndex() < 0) list.ListIndex(0);
}

// Only a key's change is corrected: a tone the display wrote stays as text.
void Settings_variant::Combo_tone_Change(ui::ComboBox& list) {
    if (Tone_key_flag == vq::kFalse) return;
    if (list.ListIndex() < 0) list.ListIndex(0);
    Tone_key_flag = vq::kFalse;
}

// --- display and collection ----------------------------------------------------------------------

void Settings_variant::Rx_frames_to_image() {
    for (auto [block, first] : kReceivedBlocks)
        for (int j = 0; j < 4; ++j)
            for (int c = 0; c < 16; ++c)
                d_.Stage_image[first + j][c] = d_.Rx_image[block][kReplyData + 16 * j + c];
    Show_option_para();
}

void Settings_variant::Show_option_para() {
    auto byte = [this](int n) { return d_.Stage_image[n / 16][n % 16]; };
    for (const Setting& s : kSettings) {
        const int n = s.para;
        const Cell b = byte(n);
        switch (s.enc) {
            case Enc::List:
                if (s.list)
                    (this->*s.list).ListIndex(vq::clamp_index(b, (this->*s.list).ListCount()));
                break;
            case Enc::Check:
                (this->*s.check).Value(0);
                if (b != 0) (this->*s.check).Value(1);
                break;
            case Enc::Flag:
                if (!s.check) break;
                (this->*s.check).Value(0);
                if (b & s.mask) (this->*s.check).Value(1);
                break;
            case Enc::Work_mode:
            case Enc::Work_band: {
                const bool set = s.enc == Enc::Work_mode ? b != 0 : (b & s.mask) != 0;
                (this->*s.on).Value(set);
                (this->*s.off).Value(!set);
                break;
            }
            case Enc::Count:
                (this->*s.text).Text(std::to_string(b > kShownCountMax ? kShownCountMax : b));
                break;
            case Enc::Code: {
                const std::array<Cell, 6> code{byte(n),     byte(n + 1), byte(n + 2),
                                               byte(n + 3), byte(n + 4), byte(n + 5)};
                (this->*s.text).Text(vq::code_digits_text(code));
                break;
            }
            case Enc::Range:
                (this->*s.text).Text(vq::mhz_bcd_text(b, byte(n + 1)));
                break;
        }
    }
    Show_vfo(0, kReceivedVfoRow[0]);
    Show_vfo(1, kReceivedVfoRow[1]);
}

void Settings_variant::Show_vfo(int vfo, int row) {
    auto at = [&](int k) { return vfo_byte(d_, row, k); };
    for (const Vfo_field& f : kVfoFields) {
        switch (f.enc) {
            case Vfo_enc::Freq: {
                const std::array<Cell, 8> digits{at(0), at(1), at(2), at(3),
                                                 at(4), at(5), at(6), at(7)};
                (this->*f.text[vfo]).Text(vq::freq_digit_text(digits));
                break;
            }
            case Vfo_enc::Offset: {
                ui::ComboBox& list = this->*f.list[vfo];
                const std::array<Cell, 6> digits{at(8), at(9), at(10), at(11), at(12), at(13)};
                list.ListIndex(vq::offset_index(digits, list.ListCount()));
                break;
            }
            case Vfo_enc::Tone:
                Show_tone(this->*f.list[vfo], at(f.offset), at(f.offset + 1));
                break;
            case Vfo_enc::Field: {
                ui::ComboBox& list = this->*f.list[vfo];
                list.ListIndex(vq::field_index(f.field, at(f.offset), list.ListCount()));
                break;
            }
        }
    }
}

// Off and DCS select their item; a CTCSS tone is written as text (an item when it is one of
// the fifty standard tones). A DCS word beyond the codes shows OFF, which it collects as. A
// key that changed nothing earlier must not turn the written tone into OFF: the flag is
// lowered first.
void Settings_variant::Show_tone(ui::ComboBox& list, Cell low, Cell high) {
    const vq::ToneShown shown = vq::tone_shown(low, high, kToneDcsBase);
    switch (shown.kind) {
        case vq::ToneKind::Off:
        case vq::ToneKind::NoEntry:
            list.ListIndex(0);
            break;
        case vq::ToneKind::Dcs:
            list.ListIndex(shown.entry);
            break;
        case vq::ToneKind::Ctcss:
            Tone_key_flag = vq::kFalse;
            list.Text(shown.text);
            break;
    }
}

void Settings_variant::Collect_option_para() {
    for (int r = 0; r < kStageRows; ++r) d_.Stage_image[r].fill(0);
    std::array<Cell, kParaBytes> buf{};
    auto index = [](const ui::ComboBox& l) {
        return static_cast<Cell>(std::max(l.ListIndex(), 0));
    };
    for (const Setting& s : kSettings) {
        const int n = s.para;
        switch (s.enc) {
            case Enc::List:
                buf[n] = s.list ? index(this->*s.list) : 0;
                break;
            case Enc::Check:
                buf[n] = (this->*s.check).Value() != 0 ? 1 : 0;
                break;
            case Enc::Flag:
                if (s.check && (this->*s.check).Value() != 0)
                    buf[n] = static_cast<Cell>(buf[n] | s.mask);
                break;
            case Enc::Work_mode:
                buf[n] = (this->*s.on).Value() ? 1 : 0;
                break;
            case Enc::Work_band:
                if ((this->*s.on).Value()) buf[n] = static_cast<Cell>(buf[n] | s.mask);
                break;
            case Enc::Count:
                buf[n] = byte_of((this->*s.text).Text());
                break;
            case Enc::Code: {
                const std::array<Cell, 6> code = vq::code_text_digits((this->*s.text).Text());
                for (int k = 0; k < 6; ++k) buf[n + k] = code[k];
                break;
            }
            case Enc::Range: {
                const std::array<Cell, 2> bcd = vq::mhz_text_bcd((this->*s.text).Text());
                buf[n] = bcd[0];
                buf[n + 1] = bcd[1];
                break;
            }
        }
    }
    for (int n = 0; n < kParaBytes; ++n) d_.Stage_image[n / 16][n % 16] = buf[n];
    Collect_vfo(0, kTransmitVfoRow[0]);
    Collect_vfo(1, kTransmitVfoRow[1]);
}

void Settings_variant::Collect_vfo(int vfo, int row) {
    auto at = [&](int k) -> Cell& { return vfo_byte(d_, row, k); };
    for (const Vfo_field& f : kVfoFields) {
        switch (f.enc) {
            case Vfo_enc::Freq: {
                const vq::FreqDigits digits = vq::freq_text_digits((this->*f.text[vfo]).Text());
                for (int k = 0; k < 8; ++k) at(k) = digits[k];
                break;
            }
            case Vfo_enc::Offset: {
                const vq::OffsetDigits digits =
                    vq::offset_digits(vq::trim_blanks((this->*f.list[vfo]).Text()));
                for (int k = 0; k < 6; ++k) at(8 + k) = digits[k];
                break;
            }
            case Vfo_enc::Tone: {
                // Off, a DCS item, or the tone the text reads as (kept only as a CTCSS word).
                const ui::ComboBox& list = this->*f.list[vfo];
                const std::array<Cell, 2> word = vq::tone_word_bytes(
                    list.ListIndex(), vq::entered_number(list.Text()).value_or(vq::LeadingNumber{}),
                    kToneDcsBase);
                at(f.offset) = word[0];
                at(f.offset + 1) = word[1];
                break;
            }
            case Vfo_enc::Field: {
                const int i = std::max((this->*f.list[vfo]).ListIndex(), 0);
                at(f.offset) = vq::field_store(f.field, at(f.offset), i);
                break;
            }
        }
    }
}

// --- entry checks
// ------------------------------------------------------------------------------------

bool Settings_variant::Chann_total_refused() {
    std::optional<vq::LeadingNumber> n = vq::entered_number(Text_chann_total.Text());
    if (n && vq::channel_count(*n)) return false;
    Warn("信道数在 1 - 128 之间选择", "Channel select from 1 to 128 .", "Operate Prompt");
    Text_chann_total.SetFocus();
    Text_chann_total.Text("128");
    return true;
}

void Settings_variant::Text_chann_total_Change() {
    Chann_total_refused();
}

void Settings_variant::Text_chann_total_LostFocus() {
    if (Chann_total_refused()) return;
    d_.Chann_total = *vq::channel_count(*vq::entered_number(Text_chann_total.Text()));
}

void Settings_variant::Text_Freq_LostFocus(ui::TextBox& box) {
    const bool a = &box == &Text_Freq_a;
    const double f = value_of(box.Text());
    if (f < d_.Freq_min || f > d_.Freq_max) {
        if (a)
            Warn("当前工作频率超出范围 ！", "当前工作频率超出范围 ！", "操作提示");
        else
            Warn("当前工作频率超出范围 ！", "Over the range of Work frequency .", "Operate prompt");
        box.SetFocus();
        box.Text(f < d_.Freq_min ? vq::freq_low_default(d_.Freq_min)
                                 : vq::freq_high_default(d_.Freq_max));
        return;
    }
    std::optional<vq::LeadingNumber> n = vq::entered_number(box.Text());
    std::optional<std::int64_t> units = vq::freq_units_half_up(*n);
    if (units && *units >= 0) box.Text(vq::freq_normal_text(*units));
}

void Settings_variant::Text_menu_pwd_LostFocus() {
    const std::string t = vq::trim_blanks(Text_menu_pwd.Text());
    if (t.empty()) return;
    if (code_points(t) != 6) {
        Warn("效验码的有效长度为 6 位 ！", "Password length is 6 digit.", "Operate Prompt");
        Text_menu_pwd.SetFocus();
        return;
    }
    if (t.find_first_not_of("0123456789") == std::string::npos) return;
    Warn(" 效验码的有效数字为 000000 - 999999 ", "  Available Password from 000000 to 999999 ",
         "Operate Prompt");
    Text_menu_pwd.SetFocus();
}

void Settings_variant::Reset_rx_range() {
    Text_pvfo_d0.Text(vq::shortest_decimal(d_.Freq_min));
    Text_pvfo_d1.Text(vq::shortest_decimal(d_.Freq_max - 1));
}

void Settings_variant::Text_pvfo_d0_LostFocus() {
    const double rl = value_of(Text_pvfo_d0.Text()), rh = value_of(Text_pvfo_d1.Text());
    const double tl = value_of(Text_pvfo_t0.Text());
    if (rl < d_.Freq_min || rh < rl) {
        if (rl < d_.Freq_min)
            Warn("下限接收频率不可小于本机最低工作频率",
                 "Receive frequency of lower limit can't less than the lowest of work frequency. ",
                 "Operate Prompt");
        else
            Warn("下限接收频率不可大于上限接收频率",
                 "Receive frequency of lower limit can't more than receive frequency of upper "
                 "limit.",
                 "Operate Prompt");
        Reset_rx_range();
        Text_pvfo_d0.SetFocus();
        return;
    }
    if (rl > tl) Text_pvfo_t0.Text(Text_pvfo_d0.Text());
    if (value_of(Text_pvfo_t1.Text()) < value_of(Text_pvfo_t0.Text()))
        Text_pvfo_t1.Text(Text_pvfo_t0.Text());
}

void Settings_variant::Text_pvfo_d1_LostFocus() {
    const double rl = value_of(Text_pvfo_d0.Text()), rh = value_of(Text_pvfo_d1.Text());
    const double th = value_of(Text_pvfo_t1.Text());
    if (rh > d_.Freq_max - 1 || rl > rh) {
        if (rh > d_.Freq_max - 1)
            Warn("上限接收频率不可大于本机最高工作频率",
                 "Receive frequency of upper limit can't more than the highest of work frequency. ",
                 "Operate Prompt");
        else
            Warn("上限接收频率不可小于下限接收频率",
                 "Receive frequency of upper limit can't less than receive frequency of lower "
                 "limit.",
                 "Operate Prompt");
        Reset_rx_range();
        Text_pvfo_d1.SetFocus();
        return;
    }
    if (th > rh) Text_pvfo_t1.Text(Text_pvfo_d1.Text());
    if (value_of(Text_pvfo_t1.Text()) < value_of(Text_pvfo_t0.Text()))
        Text_pvfo_t1.Text(Text_pvfo_t0.Text());
}

void Settings_variant::Text_pvfo_t0_LostFocus() {
    const double rl = value_of(Text_pvfo_d0.Text()), tl = value_of(Text_pvfo_t0.Text());
    const double th = value_of(Text_pvfo_t1.Text());
    if (th < tl) {
        Warn("下限发射频率不可大于上限发射频率",
             "Transmit frequency of lower limit can't more than transmit frequency of upper "
             "limit.",
             "Operate Prompt");
        Text_pvfo_t0.Text(Text_pvfo_t1.Text());
        Text_pvfo_t0.SetFocus();
    } else if (rl > tl) {
        Warn("下限发射频率不可小于下限接收频率",
             "Transmit frequency of lower limit can't less than receive frequency of lower "
             "limit's.",
             "Operate Prompt");
        Text_pvfo_t0.SetFocus();
    }
}

void Settings_variant::Text_pvfo_t1_LostFocus() {
    const double rh = value_of(Text_pvfo_d1.Text()), tl = value_of(Text_pvfo_t0.Text());
    const double th = value_of(Text_pvfo_t1.Text());
    if (rh < th) {
        Warn("上限发射频率不可大于上限接收频率",
             "Transmit frequency of upper limit can't more than receive frequency of upper "
             "limit.",
             "Operate Prompt");
        Text_pvfo_t1.Text(Text_pvfo_d1.Text());
        Text_pvfo_t1.SetFocus();
    } else if (tl > th) {
        Warn("上限发射频率不可小于下限发射频率",
             "Transmit frequency of upper limit can't less than transmit frequency of lower "
             "limit. ",
             "Operate Prompt");
        Text_pvfo_t1.Text(Text_pvfo_t0.Text());
        Text_pvfo_t1.SetFocus();
    }
}

// --- the link ------------------------------------------------------------------------------------

xfer::Profile Settings_variant::Link_profile() {
    return xfer::Digit_ident_profile(app_);
}

void Settings_variant::Command_read_Click() {
    if (link_.Refuse_if_busy()) return;
    xfer::Read_plan plan = xfer::Editor_reads(kReadAddresses, d_.Rx_image, kBase);
    plan.on_complete = [this] { Rx_frames_to_image(); };
    link_.Read(std::move(plan));
}

// The write sends a copy of rows 0..9 taken after the collection: a retry resends it, and a
// file load or the other window's collection meanwhile changes nothing sent. It ends with
// the acknowledge of frame 9, which fills the bar; the label keeps frame 8, the last one
// acknowledged before it, until the completion text.
void Settings_variant::Command_Write_Click() {
    if (link_.Refuse_if_busy()) return;
    Collect_option_para();
    std::vector<xfer::Line> lines;
    for (int n = 0; n < 10; ++n)
        lines.push_back(xfer::Line_of(kWriteAddresses[n], d_.Stage_image[n]));
    xfer::Write_plan plan = xfer::Editor_writes(lines, 10, kBase);
    plan.final_progress = xfer::Progress{xfer::Percent(10, 10), std::nullopt};
    link_.Write(std::move(plan));
}

// --- the settings copy file
// ------------------------------------------------------------------------

void Settings_variant::Command_open_Click() {
    if (!link_.Refuse_if_busy()) files::Show_request_dialog<Form_open_menu>(app_, *this);
}

void Settings_variant::Command_save_Click() {
    if (!link_.Refuse_if_busy()) files::Show_request_dialog<Form_save_menu>(app_, *this);
}

void Settings_variant::Timer4_Timer() {
    files::Poll_requests(d_, *this, files::Request_pair::Menu,
                         {[this](const std::string& p) { File_load_option(p); },
                          [this](const std::string& p) { File_save_option(p); }});
}

// The whole file is read and checked before a staging cell changes.
void Settings_variant::File_load_option(const std::string& path) {
    const files::File_error e = files::Load_rows(path, d_.Stage_image, 0, kFileRows, 16, 0, 255);
    if (e != files::File_error::None) return Say(app_, files::Failure_box(e));
    Show_option_para();
    Show_vfo(0, kTransmitVfoRow[0]);
    Show_vfo(1, kTransmitVfoRow[1]);
    Warn("可选参数从文件调入成功 ！", "Succeed fold the optional parameters from file.",
         "Operate Prompt");
    ProgressBar1.Visible(false);
    ProgressBar1.Value(0);
    Label_tr_count.Caption("");
}

void Settings_variant::File_save_option(const std::string& path) {
    Collect_option_para();
    const files::File_error e = files::Save_rows(path, d_.Stage_image, 0, kFileRows, 16);
    if (e != files::File_error::None) return Say(app_, files::Failure_box(e));
    Warn("可选参数保存完毕 ！", "Complete storing optional parameters.", "Operate Prompt");
}
