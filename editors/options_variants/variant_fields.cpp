/*
 * Ties bytes of the settings block and of a VFO record to the controls that show them, and
 * supplies the item lists, opening choices, captions and text conversions that go with them. The
 * tables hold pointers to members, not to objects, so one constant copy serves both window
 * classes. For List and Field entries the radio's byte holds the position in the list, so the
 * order of the items is part of the data format and has to agree with the field tables. The order
 * of kVfoRows is also the order in which the layout places a panel's controls. The text functions
 * at the end keep no state.
 */
#include "editors/options_variants/variant_fields.h"

#include <limits>
#include <optional>

#include "shared/common_texts.h"
#include "shared/numbers.h"
#include "shared/settings_texts.h"

namespace variant {

namespace {

using vq::number_items;
using vq::pick_items;
using vq::RadioData;
using SV = Settings_variant;
namespace st = vq::settings_texts;
namespace texts = vq::texts;

// The four makers below set one kind of control pointer and leave the rest null, so code that
// walks kSettings has to go by enc, and test the pointer, before it uses a control.
constexpr Setting list(Cell para, Member<ui::ComboBox> l) {
    return {para, Enc::List, l};
}
constexpr Setting check(Cell para, Member<ui::CheckBox> c) {
    return {para, Enc::Check, nullptr, c};
}
constexpr Setting flag(Member<ui::CheckBox> c, Cell mask) {
    // Flag boxes share the single byte Para_flags, so a collection has to merge their bits instead
    // of storing each box over the one before; the mask tells them apart.
    return {RadioData::Para_flags, Enc::Flag, nullptr, c, nullptr, nullptr, nullptr, mask};
}
// The encoding is a parameter because a text box may stand for one byte (Count), two (Range) or
// six (Code).
constexpr Setting text(Cell para, Enc enc, Member<ui::TextBox> t) {
    return {para, enc, nullptr, nullptr, t};
}

// The text pair stays null, since the frequency entry alone uses text boxes. Offset and Tone take
// whole bytes and leave f at its default, which only a Field entry gives a meaning.
constexpr Vfo_field vfo_list(int offset, Vfo_enc enc, Member<ui::ComboBox> a,
                             Member<ui::ComboBox> b,
                             vq::Byte_field f = vq::Byte_field::High_nibble) {
    return {offset, enc, {nullptr, nullptr}, {a, b}, f};
}

}  // namespace

// The masks on Para_flags do not overlap and cover 0xFB: a byte of 0xA2 means band B (0x80),
// Check_chann_syn (0x20) and Check_chann_init (0x02). The last two entries have no control at all,
// so every pointer in them is null. Keep the array size equal to the number of entries: a size too
// large would add zeroed entries, which read as a List at byte 0.
constexpr std::array<Setting, 35> kSettings{{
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

// Two Field entries may share a byte, so writing one must keep the other's bits. With Combo_step_a
// at index 3 and Combo_scr_a at index 2, byte 22 is 0x32; with both lists of byte 23 at index 1,
// that byte is 0xC0. A nibble holds an index up to 15 and a single bit only 0 or 1, which limits
// how many items these lists may get.
constexpr std::array<Vfo_field, 12> kVfoFields{{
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

// --- lists and their defaults -----------------------------------------------------------------

constexpr std::array<Vfo_list_default, 9> kVfoDefaults{{
    {{&SV::Combo_txp_a, &SV::Combo_txp_b},
     {[](bool) {
          // Index 0 leaves bit 7 of record byte 23 clear, so a clear bit means HIGH and a set one
          // LOW. Swapping the items would invert the setting.
          return Items{"HIGH", "LOW"};
      },
      0}},
    {{&SV::Combo_wn_a, &SV::Combo_wn_b},
     {[](bool) {
          // The same holds for bit 6: clear for the first item, set for the second.
          return Items{"WIDE", "NARROR"};
      },
      0}},
    {{&SV::Combo_sft_d_a, &SV::Combo_sft_d_b},
     {[](bool) {
          // The index goes into the high nibble of byte 20, so "+" adds 0x10 and "-" adds 0x20 to
          // the signal code below it.
          return Items{"OFF", "+", "-"};
      },
      0}},
    {{&SV::Combo_Offset_A, &SV::Combo_offset_b},
     {[](bool) {
          // Built anew on each call, with i as both the list position and the argument of the
          // item's text, so no item may be skipped or reordered.
          Items items;
          for (int i = 0; i < kOffsetItems; ++i) items.push_back(vq::offset_item_text(i, ""));
          return items;
      },
      12}},
    {{&SV::Combo_scr_a, &SV::Combo_scr_b},
     {[](bool) { return number_items(1, 8, 1, {"OFF"}); }, 0}},
    {{&SV::Combo_step_a, &SV::Combo_step_b},
     {[](bool) {
          // The opening choice 3 is a position, here "12.50 KHZ"; an item put in before it would
          // change both the default and the meaning of stored bytes.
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

// Item i is Tone_text[i] for all 261 entries, blank ones included, since dropping one would shift
// every code after it. Position 0 is OFF, 1 to 50 are the standard tones, and the DCS codes take
// 51 to 260. The shared texts themselves are not changed.
Items Tone_items(const vq::RadioData& d) {
    Items items;
    for (int i = 0; i < kToneItems; ++i) items.push_back(vq::trim_blanks(d.Tone_text[i]));
    return items;
}

// The second member is a position, not a value: of the 40 items 15, 30, 45, 60 and so on, position
// 3 is 60. Lists whose numbers start at 0, such as kSql and kPttLt, have position and number
// equal.
constexpr List_default kTot{[](bool) { return number_items(15, 600, 15); }, 3};
constexpr List_default kSql{[](bool) { return number_items(0, 9); }, 5};
constexpr List_default kVoice{
    [](bool zh) {
        // Both languages need the same number of items in the same order, because the selected
        // position and the stored byte do not depend on the language.
        return pick_items(zh, {"关", "英语", "中文"}, {"OFF", "English", "Chinese"});
    },
    1};
constexpr List_default kMdfA{st::Mdf_items, 2};
constexpr List_default kMdfB{st::Mdf_items, 1};
constexpr List_default kDtmfst{
    [](bool zh) {
        // The position is stored as a plain number from 0 to 3, so the last item, which joins the
        // two middle ones, has an entry of its own.
        return pick_items(
            zh, {"全部关闭", "发射时按键侧音", "发射身份码侧音", "发射时按键侧音+发射身份码侧音"},
            {"OFF All ", "KB DTMF Side Tone", "Send ANI DTMF Side Tone",
             "KB DTMFST + Send ANI DTMFST"});
    },
    1};
constexpr List_default kVox{[](bool) { return number_items(1, 10, 1, {"OFF"}); }, 0};
constexpr List_default kAbr{[](bool) { return number_items(1, 5, 1, {"OFF"}); }, 3};
constexpr List_default kRing{[](bool) { return number_items(1, 10, 1, {"OFF"}); }, 5};
constexpr List_default kScRev{st::Scan_items, 0};
constexpr List_default kPttId{[](bool zh) {
                                  return pick_items(zh, {"关", "按下发射", "松开发射", "两者均发"},
                                                    {"OFF", "BOT", "EOT", "BOTH"});
                              },
                              0};
constexpr List_default kPttLt{[](bool) { return number_items(0, 30); }, 10};
constexpr List_default kSave{st::Save_items, 3};
constexpr List_default kTdrAb{[](bool) { return Items{"A Band", "B Band"}; }, 0};
constexpr List_default kPf1{
    [](bool zh) {
        return pick_items(zh, {"关", "扫描", "收音"}, {"OFF", "Scan", "FM Radio"});
    },
    2};
constexpr List_default kPf2{[](bool zh) {
                                return pick_items(zh, {"关", "报警"}, {"OFF", "Alarm"});
                            },
                            1};
// The three lights offer the same items and differ only in the opening choice, so each needs its
// own List_default.
constexpr List_default kWtLed{st::Led_items, 3};
constexpr List_default kRxLed{st::Led_items, 1};
constexpr List_default kTxLed{st::Led_items, 2};

// --- captions ----------------------------------------------------------------------------------

namespace {

// Shared by the receive and the transmit range, which both read "from, to".
constexpr vq::Bilingual kTo{"到", "to"};

// The four "MHZ" labels read the same in both languages.
constexpr Caption_text<Settings_variant> kWindowCaptions[] = {
    {&SV::Label_Tot, st::kTot},
    {&SV::Label_Sql, st::kSql},
    {&SV::Label_voice, st::kVoice},
    {&SV::Frame_Mode, st::kWorkMode},
    {&SV::Option_freq, st::kFrequencyOption},
    {&SV::Option_chann, st::kChannelOption},
    {&SV::Label_Cht, st::kChannelCount},
    {&SV::Frame_band, {"当前工作频段", "Work Band"}},
    {&SV::Option_band_a, {"A 频段", "A Band"}},
    {&SV::Option_band_b, {"B 频段", "B Bans"}},
    {&SV::Check_tdr, st::kTdr},
    {&SV::Frame_Chann, st::kChannelMode},
    {&SV::Check_chann_menu, st::kChannelMenu},
    {&SV::Check_chann_init, st::kChannelReset},
    {&SV::Check_chann_syn, st::kChannelSync},
    {&SV::Label_MDF_A, st::kMdfA},
    {&SV::Label_MDF_B, st::kMdfB},
    {&SV::Label_Stdtmf, st::kDtmfSideTone},
    {&SV::Label_Vox, st::kVox},
    {&SV::Check_Lock, st::kKeyLock},
    {&SV::Label_Abr, st::kAbr},
    {&SV::Check_Autolk, {"自动锁", "Auto Lock"}},
    {&SV::Label_Ring, {"振铃时间", "Ring_Time"}},
    {&SV::Check_bcl, st::kBcl},
    {&SV::Label_Scan_rev, st::kScanRev},
    {&SV::Check_Beep, st::kBeep},
    {&SV::Label_ptt_id, st::kPttId},
    {&SV::Check_comp, {"压扩", "Comp"}},
    {&SV::Label_Ptt_Lt, st::kPttDelay},
    {&SV::Label_save, st::kSave},
    {&SV::Frame_A, st::kVfoA},
    {&SV::Frame_B, st::kVfoB},
    {&SV::Label_TX_Band, {"双守启动后发射选择", "TX Band Under TDR Star"}},
    {&SV::Label_PF1, {"侧键自定义", "PF1"}},
    {&SV::Label_PF2, {"顶键自定义", "PF2"}},
    {&SV::Label_wt_led, st::kWaitLight},
    {&SV::Label_rx_led, st::kRxLight},
    {&SV::Label_tx_led, st::kTxLight},
    {&SV::Label_MODE_PASS, {"模式切换密码", "Mode Change Password"}},
    {&SV::Check_ANI, {"身份码开关", "ANI"}},
    {&SV::Check_Alarm_Sound, st::kAlarmSound},
    {&SV::Check_radio, st::kFmRadio},
    {&SV::Check_alarm_09old, {"报警时是否兼容09系列旧版", "Alarm Compatible With ZP9XX"}},
    {&SV::Label_rf, {"接收从", "RX From"}},
    {&SV::Label_rt, kTo},
    {&SV::Label_tf, {"发射从", "TX From"}},
    {&SV::Label_tt, kTo},
    {&SV::Command_read, texts::kReadCaption},
    {&SV::Command_Write, texts::kWriteCaption},
    {&SV::Command_def, texts::kDefaultCaption},
    {&SV::Command_save, texts::kSaveCaption},
    {&SV::Command_open, texts::kOpenCaption},
    {&SV::Command_close, texts::kCloseCaption},
    {&SV::Label_mhz_a, st::kMhz},
    {&SV::Label_mhz_b, st::kMhz},
    {&SV::Label_mhz_rx, st::kMhz},
    {&SV::Label_mhz_tx, st::kMhz},
};

}  // namespace

// The span carries the length of the table, so a caption can be added above without changing a
// count in the header. It only refers to the table, which lives as long as the program.
constexpr std::span<const Caption_text<Settings_variant>> kCaptions{kWindowCaptions};

// Row r here is matched with control r of each panel in Lay_out, which also treats row 0
// (frequency) and row 7 (shift direction) specially by number. Reordering or inserting a row means
// changing both places. The offset list has no row, as it shares that of the shift direction.
constexpr std::array<Vfo_row, 11> kVfoRows{{
    {{&SV::Label_Freq_a, &SV::Label_Freq_b}, st::kFrequency},
    {{&SV::Label_Txp_a, &SV::Label_txp_b}, st::kTxPower},
    {{&SV::Label_r_ctdcs_a, &SV::Label_r_ctdcs_b}, st::kRxTone},
    {{&SV::Label_t_ctdcs_a, &SV::Label_t_ctdcs_b}, st::kTxTone},
    {{&SV::Label_wn_a, &SV::Label_wn_b}, st::kBandwidth},
    {{&SV::Label_step_a, &SV::Label_step_b}, st::kStep},
    {{&SV::Label_scr_a, &SV::Label_scr_b}, {"保密通话", "Scrambler"}},
    {{&SV::Label_sft_d_a, &SV::Label_sft_d_b}, st::kShiftDirection},
    {{&SV::Label_Optsig_a, &SV::Label_OptSig_b}, st::kOptionalSignal},
    {{&SV::Label_Spmute_a, &SV::Label_Spmute_b}, st::kSpeakMute},
    {{&SV::Label_S_info_a, &SV::Label_S_info_b}, st::kSignalCode},
}};

// --- numbers of the text boxes -------------------------------------------------------------

double Value_of(const std::string& text) {
    // When entered_value gives no number, the result is infinite, so it compares as beyond any
    // finite limit.
    if (std::optional<double> v = vq::entered_value(text)) return *v;
    // Trimmed first, so that leading blanks do not hide the minus sign that decides between the
    // two infinities.
    const std::string t = vq::trim_blanks(text);
    const double inf = std::numeric_limits<double>::infinity();
    return !t.empty() && t[0] == '-' ? -inf : inf;
}

// Rounding comes before the limits: "2.5" gives 2, "3.5" gives 4, "-7" gives 0 and "300" gives
// 255. A text without a number gives 0, so a caller cannot tell it from an entered zero.
Cell Byte_of(const std::string& text) {
    std::optional<vq::LeadingNumber> n = vq::entered_number(text);
    std::optional<std::int64_t> v;
    if (n) v = vq::scaled_value(*n, 0, vq::Rounding::kHalfEven);
    // An empty result is tested before its value is read, and shares the return of 0 with negative
    // numbers.
    if (!v || *v < 0) return 0;
    // The limit is applied to the 64-bit value, before it is narrowed to a Cell.
    return static_cast<Cell>(*v > 255 ? 255 : *v);
}

int Code_points(const std::string& text) {
    int n = 0;
    // In UTF-8 each byte after the first of a character has the form 10xxxxxx, so only the other
    // bytes are counted. "关1" is the four bytes E5 85 B3 31 and counts as 2; an empty text counts
    // as 0.
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace variant
