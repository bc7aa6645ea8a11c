/*
 * Edits the DTMF block of the shared radio image in one window, and reads that block from the
 * radio or writes it back through link_. The image is the store behind the controls: Dtmf_show
 * fills them from it, and their handlers write into it. Check boxes, lists and the nine code boxes
 * store at once, whereas an encode group is stored when its box loses the focus, and
 * pending_group_ remembers it until then. Form_Load fills the lists before it calls Dtmf_show, and
 * Form_Unload commits the pending group before it stops the link.
 */
#include "editors/dtmf/frm_dtmf.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "editors/dtmf/dtmf_codes.h"
#include "files/file_dialog.h"
#include "shared/dtmf_defaults.h"
#include "shared/numbers.h"

namespace {

using dtmf::kDecodeRow;
using dtmf::kFlagsByte;
using dtmf::kFlagsRow;
using dtmf::kIdRow;
using dtmf::kRemoteRow;

namespace texts = vq::texts;

constexpr vq::Bilingual kTitle{"DTMF 编解码参数编辑", "DTMF Encode/Decode "};

constexpr Box kBusy{texts::kBusy, texts::kPrompt};  // the profile's busy box too
// Form_Unload refuses with this box, while the Close button tests first and refuses with kBusy.
constexpr Box kNoClose{texts::kCloseRefused, texts::kPrompt};
constexpr Box kTooShort{
    {"该码组位数的有效范围为 3 - 5 位 ！", " The Group Digits range is 3 - 5 Bits."},
    texts::kPromptCapital};
constexpr Box kTooLong{{"码组位数最大为 5 位 ！", "Group Digits Max 5 Bits."},
                       texts::kPromptQuoted};
constexpr Box kBadCharacter{
    {"码组字符只能是 0 - 9 或 * # A B C D  ！", "Groupdigits only by 0 to 9 and* # A B C D."},
    texts::kPromptQuoted};

// Captions the load step sets, in the language of the moment.
constexpr Caption_text<frm_dtmf> kCaptions[] = {
    {&frm_dtmf::Frame_encode, {"DTMF 编码", "DTMF Encode"}},
    {&frm_dtmf::Label_encode_xh, {"编码码组", "Number"}},
    {&frm_dtmf::Label_tx_encode, {"发送编码", " Code "}},
    {&frm_dtmf::Label_dtmf_ontime, {"发送DTMF码时码持续时间（MS）", "DTMF Speed (On Time)"}},
    {&frm_dtmf::Label_dtmf_offtime, {"发送DTMF码时码间断时间（MS）", "DTMF Speed (Off Time)"}},
    {&frm_dtmf::Label_Group_code, {"群呼码", "Group Code"}},
    {&frm_dtmf::Frame_ANI_Code, {"本机 ID 码", "ANI Code"}},
    {&frm_dtmf::Check_Ptt_P, {"PTT按下发送", "Press PTT to Send"}},
    {&frm_dtmf::Check_Ptt_S, {"PTT松开发送", "Release PTT to Send"}},
    {&frm_dtmf::Frame_State, {"本机状态", "State"}},
    {&frm_dtmf::Check_RX, {"接收禁止", "RX Disable"}},
    {&frm_dtmf::Check_Tx, {"发射禁止", "TX Disable"}},
    {&frm_dtmf::Frame_Decode, {"DTMF 解码", "DTMF Decode"}},
    {&frm_dtmf::Label_xc, {"巡 查 码", "Inspection"}},
    {&frm_dtmf::Label_jt, {"监 听 码", "Monitor"}},
    {&frm_dtmf::Label_bj, {"报 警 码", "Alarm"}},
    {&frm_dtmf::Label_yy, {"遥 晕 码", "Stun"}},
    {&frm_dtmf::Label_yb, {"遥 毙 码", "Kill"}},
    {&frm_dtmf::Label_kj, {"开 机 码", "Revive"}},
    {&frm_dtmf::Frame_Ctrl, {"控制ID码及控制权限", "Control ID code and control right"}},
    {&frm_dtmf::Check_Ctrl_En, {"接受主副ID控制", "Function Control by master and vice ID code"}},
    {&frm_dtmf::Label_xcjtyyybkj_2, {"", "Inspection             Stun                 Revive "}},
    {&frm_dtmf::Label_xcjtyyybkj_1,
     {" 巡查      监听     遥晕     遥毙      开机 ",
      "            Monitor                  Kill      "}},
    {&frm_dtmf::Label_PID, {"主控ID码", "Master Control ID"}},
    {&frm_dtmf::Label_SID, {"副控ID码", "Vice Control ID"}},
    {&frm_dtmf::Command_def, texts::kDefaultCaption},
    {&frm_dtmf::Command_close, texts::kCloseCaption},
    {&frm_dtmf::Command_Write, texts::kWriteCaption},
    {&frm_dtmf::Command_read, texts::kReadCaption},
};

// The nine single code boxes and their fields (image row, first byte), in the order the
// refresh shows them; the last one, the own ANI code, is the only one a user reaches.
struct Code_box {
    // A pointer to member, so one static table serves the window that applies it with this->*.
    ui::TextBox frm_dtmf::*box;
    int row, col;
};

// Three five-byte fields fill bytes 0..14 of each row, which leaves byte 15 for that row's flags.
const std::array<Code_box, 9> kCodeBoxes{{
    {&frm_dtmf::Text_XC, kDecodeRow, 0},
    {&frm_dtmf::Text_JT, kDecodeRow, 5},
    {&frm_dtmf::Text_BJ, kDecodeRow, 10},
    {&frm_dtmf::Text_YY, kRemoteRow, 0},
    {&frm_dtmf::Text_YB, kRemoteRow, 5},
    {&frm_dtmf::Text_KJ, kRemoteRow, 10},
    {&frm_dtmf::Text_MID, kIdRow, 0},
    {&frm_dtmf::Text_SID, kIdRow, 5},
    {&frm_dtmf::Text_Ani, kIdRow, 10},
}};
// The index of Text_Ani in kCodeBoxes. It must follow any reordering of the table, because
// Code_box_KeyPress treats this box differently.
constexpr int kAniBox = 8;

constexpr int kBackspace = 8;
// Applied by Code_box_LostFocus to the nine code boxes; encode groups have no minimum.
constexpr int kMinCodeLength = 3;

constexpr int kRights = 5;  // inspection, monitor, stun, kill, revive

// Box k lands at position k, which Show_flags takes as the bit number. The pointers refer to the
// window's own controls and serve for one call.
std::vector<ui::CheckBox*> rights(const ui::ControlArray<ui::CheckBox>& boxes) {
    std::vector<ui::CheckBox*> out;
    for (int k = 0; k < boxes.Count(); ++k) out.push_back(&boxes(k));
    return out;
}

bool is_digit(int key) {
    return key >= '0' && key <= '9';
}
// Control keys such as Backspace and Enter lie below 32, so they do not count as typed text.
bool is_printable(int key) {
    return key >= 32 && key != 127;
}

// The own transfer: seven 64-byte blocks read from 0x0B00, lines 0..28 written.
constexpr std::uint16_t kBlockBase = 0x0B00;
// Seven blocks of 64 bytes make 448 bytes, or 28 image rows, which is what Unpack_blocks expects
// to find.
constexpr int kReadBlocks = 7;
// The index of the last line, 204 - 176 = 28, so a write sends 29 lines, one more than a read
// brings in.
constexpr int kLastLine = dtmf::kLastBlockRow - dtmf::kFirstRow;

// Replaces three texts about finished transfers and keeps the rest of the shared editor profile.
// It is a free function because the constructor needs its result for the base class, before the
// window's members exist.
xfer::Profile Link_profile() {
    xfer::Profile p = xfer::Editor_profile();
    p.texts.read_done_label = texts::kSignalReadDone;
    p.texts.write_done.text = texts::kSignalWriteDone;
    p.texts.write_done_label = texts::kSignalWritten;
    return p;
}

// Design layout, in twips.
constexpr int kRowTop = 600, kRowPitch = 320, kRowHeight = 300;
constexpr int kListTop = 720, kListPitch = 720;
constexpr int kDesignWidth = 11700;  // fits the window's size on a 1024 x 768 screen

}  // namespace

// Layout and visibility are settled before the handlers are assigned, so these steps cannot
// trigger them. Nothing is read from the image here; that waits for Form_Load.
frm_dtmf::frm_dtmf(App& app)
    : Radio_window(app, "frm_dtmf", Link_profile()),
      Frame_encode(*this, "Frame_encode"),
      Label_encode_xh(*this, "Label_encode_xh"),
      Label_tx_encode(*this, "Label_tx_encode"),
      Label_xh(*this, "Label_xh", dtmf::kEncodeGroups),
      Text_tx_Encode(*this, "Text_tx_Encode", dtmf::kEncodeGroups),
      Label_dtmf_ontime(*this, "Label_dtmf_ontime"),
      Combo_Enc_ys1(*this, "Combo_Enc_ys1"),
      Label_dtmf_offtime(*this, "Label_dtmf_offtime"),
      Combo_Enc_ys2(*this, "Combo_Enc_ys2"),
      Label_Group_code(*this, "Label_Group_code"),
      Combo_Enc_qh(*this, "Combo_Enc_qh"),
      Frame_ANI_Code(*this, "Frame_ANI_Code"),
      Text_Ani(*this, "Text_Ani"),
      Check_Ptt_P(*this, "Check_Ptt_P"),
      Check_Ptt_S(*this, "Check_Ptt_S"),
      Frame_State(*this, "Frame_State"),
      Check_RX(*this, "Check_RX"),
      Check_Tx(*this, "Check_Tx"),
      Frame_Decode(*this, "Frame_Decode"),
      Label_xc(*this, "Label_xc"),
      Label_jt(*this, "Label_jt"),
      Label_bj(*this, "Label_bj"),
      Text_XC(*this, "Text_XC"),
      Text_JT(*this, "Text_JT"),
      Text_BJ(*this, "Text_BJ"),
      Label_yy(*this, "Label_yy"),
      Label_yb(*this, "Label_yb"),
      Label_kj(*this, "Label_kj"),
      Text_YY(*this, "Text_YY"),
      Text_YB(*this, "Text_YB"),
      Text_KJ(*this, "Text_KJ"),
      Frame_Ctrl(*this, "Frame_Ctrl"),
      Check_Ctrl_En(*this, "Check_Ctrl_En"),
      Label_xcjtyyybkj_2(*this, "Label_xcjtyyybkj_2"),
      Label_xcjtyyybkj_1(*this, "Label_xcjtyyybkj_1"),
      Label_PID(*this, "Label_PID"),
      Text_MID(*this, "Text_MID"),
      Check_M(*this, "Check_M", kRights),
      Label_SID(*this, "Label_SID"),
      Text_SID(*this, "Text_SID"),
      Check_S(*this, "Check_S", kRights),
      Command_def(*this, "Command_def"),
      Command_close(*this, "Command_close"),
      Command_Write(*this, "Command_Write"),
      Command_read(*this, "Command_read") {
    BorderStyle(ui::Border::FixedSingle);
    MaxButton(false);
    set_client_size(kDesignWidth, 10500);
    Lay_out();
    // Stays hidden until Form_Load has placed the window and centred the frame.
    Frame_encode.Visible(false);
    // While disabled, the list shows the stored group code but a user cannot pick from it.
    Combo_Enc_qh.Enabled(false);
    // Hidden does not mean idle: Dtmf_show still fills the boxes in these frames, and their
    // handlers still write to the image.
    for (ui::Control* hidden :
         std::initializer_list<ui::Control*>{&Frame_State, &Frame_Decode, &Frame_Ctrl,
                                             &Command_Write, &Command_read, &ProgressBar1})
        hidden->Visible(false);
    Check_S(0).Caption("Check2");
    Check_S(1).Caption("Check2");
    Text_tx_Encode.on(&ui::TextBox::KeyPress,
                      [this](int i, int& key) { Text_tx_Encode_KeyPress(i, key); });
    Text_tx_Encode.on(&ui::TextBox::LostFocus, [this](int i) { Text_tx_Encode_LostFocus(i); });
    // A change that does not come from Dtmf_show marks the group as not yet stored, the clearing
    // in Text_tx_Encode_KeyPress included.
    Text_tx_Encode.on(&ui::TextBox::Change, [this](int i) {
        if (!showing_) pending_group_ = i;
    });
    for (std::size_t k = 0; k < kCodeBoxes.size(); ++k) {
        ui::TextBox& box = this->*kCodeBoxes[k].box;
        // The handlers capture n by value, since k and box end with the loop while the handlers
        // live on in the controls.
        const int n = static_cast<int>(k);
        box.Change = [this, n] { Code_box_Change(n); };
        box.KeyPress = [this, n](int& key) { Code_box_KeyPress(n, key); };
        box.LostFocus = [this, n] { Code_box_LostFocus(n); };
    }
    // Each of these boxes owns one bit: the two disable flags share byte 15 of row 200, and the
    // two PTT flags share byte 15 of row 202.
    Check_RX.Click = [this] { Flag_Click(Check_RX, kDecodeRow, kFlagsByte, 0); };
    Check_Tx.Click = [this] { Flag_Click(Check_Tx, kDecodeRow, kFlagsByte, 1); };
    Check_Ptt_P.Click = [this] { Flag_Click(Check_Ptt_P, kIdRow, kFlagsByte, 0); };
    Check_Ptt_S.Click = [this] { Flag_Click(Check_Ptt_S, kIdRow, kFlagsByte, 1); };
    Check_M.on(&ui::CheckBox::Click, [this](int k) { Check_M_Click(k); });
    Check_S.on(&ui::CheckBox::Click, [this](int k) { Check_S_Click(k); });
    Check_Ctrl_En.Click = [this] { Check_Ctrl_En_Click(); };
    Combo_Enc_ys1.Click = [this] { Time_list_Click(Combo_Enc_ys1, dtmf::kOnTime); };
    Combo_Enc_ys2.Click = [this] { Time_list_Click(Combo_Enc_ys2, dtmf::kOffTime); };
    Combo_Enc_ys1.Change = [this] { Time_list_Change(Combo_Enc_ys1, dtmf::kOnTime); };
    Combo_Enc_ys2.Change = [this] { Time_list_Change(Combo_Enc_ys2, dtmf::kOffTime); };
    Combo_Enc_qh.Click = [this] { Combo_Enc_qh_Click(); };
    Command_close.Click = [this] { Command_close_Click(); };
    Command_def.Click = [this] { Command_def_Click(); };
    Command_read.Click = [this] { Command_read_Click(); };
    Command_Write.Click = [this] { Command_Write_Click(); };
}

// The encode frame fills the upper part: group numbers and codes at the left, the three
// lists at the right with the ANI frame under them, the hidden state frame between. Default
// and Close stand under it at the right. Below them, in the part of the design that the
// window's size cuts off, lie the hidden decode and control frames, the hidden transfer
// buttons and the progress.
void frm_dtmf::Lay_out() {
    struct Placement {
        ui::Control* control;
        ui::Control* container;  // nullptr: the window
        int left, top, width, height;
    };
    const Placement layout[] = {
        {&Frame_encode, nullptr, 240, 60, 11220, 5520},
        {&Label_encode_xh, &Frame_encode, 240, 330, 900, 255},
        {&Label_tx_encode, &Frame_encode, 1260, 330, 2100, 255},
        {&Frame_State, &Frame_encode, 3600, kRowTop, 1700, 1000},
        {&Check_RX, &Frame_State, 120, 280, 1400, 300},
        {&Check_Tx, &Frame_State, 120, 620, 1400, 300},
        {&Label_dtmf_ontime, &Frame_encode, 5400, kListTop + 45, 3420, 255},
        {&Combo_Enc_ys1, &Frame_encode, 9000, kListTop, 1900, 315},
        {&Label_dtmf_offtime, &Frame_encode, 5400, kListTop + kListPitch + 45, 3420, 255},
        {&Combo_Enc_ys2, &Frame_encode, 9000, kListTop + kListPitch, 1900, 315},
        {&Label_Group_code, &Frame_encode, 5400, kListTop + 2 * kListPitch + 45, 3420, 255},
        {&Combo_Enc_qh, &Frame_encode, 9000, kListTop + 2 * kListPitch, 1900, 315},
        {&Frame_ANI_Code, &Frame_encode, 5500, 2900, 5400, 2380},
        {&Text_Ani, &Frame_ANI_Code, 1500, 520, 2400, 300},
        {&Check_Ptt_P, &Frame_ANI_Code, 1500, 1120, 3600, 300},
        {&Check_Ptt_S, &Frame_ANI_Code, 1500, 1620, 3600, 300},
        {&Command_def, nullptr, 8520, 5700, 1380, 400},
        {&Command_close, nullptr, 10080, 5700, 1380, 400},

        {&Frame_Decode, nullptr, 240, 6300, 11220, 1300},
        {&Label_xc, &Frame_Decode, 240, 410, 1200, 270},
        {&Text_XC, &Frame_Decode, 1500, 380, 1500, 300},
        {&Label_jt, &Frame_Decode, 3840, 410, 1200, 270},
        {&Text_JT, &Frame_Decode, 5100, 380, 1500, 300},
        {&Label_bj, &Frame_Decode, 7440, 410, 1200, 270},
        {&Text_BJ, &Frame_Decode, 8700, 380, 1500, 300},
        {&Label_yy, &Frame_Decode, 240, 860, 1200, 270},
        {&Text_YY, &Frame_Decode, 1500, 830, 1500, 300},
        {&Label_yb, &Frame_Decode, 3840, 860, 1200, 270},
        {&Text_YB, &Frame_Decode, 5100, 830, 1500, 300},
        {&Label_kj, &Frame_Decode, 7440, 860, 1200, 270},
        {&Text_KJ, &Frame_Decode, 8700, 830, 1500, 300},
        {&Frame_Ctrl, nullptr, 240, 7700, 11220, 2100},
        {&Check_Ctrl_En, &Frame_Ctrl, 240, 300, 6000, 300},
        {&Label_xcjtyyybkj_2, &Frame_Ctrl, 3700, 700, 6000, 255},
        {&Label_xcjtyyybkj_1, &Frame_Ctrl, 3700, 950, 6000, 255},
        {&Label_PID, &Frame_Ctrl, 120, 1330, 1860, 270},
        {&Text_MID, &Frame_Ctrl, 2100, 1300, 1500, 300},
        {&Label_SID, &Frame_Ctrl, 120, 1730, 1860, 270},
        {&Text_SID, &Frame_Ctrl, 2100, 1700, 1500, 300},
        {&Command_Write, nullptr, 240, 9900, 1200, 400},
        {&Command_read, nullptr, 1560, 9900, 1200, 400},
        {&ProgressBar1, nullptr, 3000, 9950, 5000, 300},
        {&Label_tr_count, nullptr, 8200, 9980, 3200, 270},
    };
    for (const Placement& p : layout) {
        // The container is set before the move because left and top are measured inside it. With
        // nullptr the control stays directly on the window.
        if (p.container != nullptr) p.control->Container(*p.container);
        p.control->Move(p.left, p.top, p.width, p.height);
    }
    // The last of the fifteen boxes starts at 600 + 320 * 14 = 5080 and ends at 5380, inside the
    // frame's height of 5520. Another row would not fit.
    for (int i = 0; i < dtmf::kEncodeGroups; ++i) {
        const int top = kRowTop + kRowPitch * i;
        Label_xh(i).Container(Frame_encode);
        Label_xh(i).Move(240, top + 30, 900, kRowHeight - 30);
        Text_tx_Encode(i).Container(Frame_encode);
        Text_tx_Encode(i).Move(1260, top, 2100, kRowHeight);
    }
    // Both rows of boxes share their columns, so one pair of heading labels serves them: right k
    // stands at 3900 + 1100k, which puts kill, k = 3, at 7200.
    for (int k = 0; k < kRights; ++k) {
        Check_M(k).Container(Frame_Ctrl);
        Check_M(k).Move(3900 + 1100 * k, 1300, 300, 300);
        Check_S(k).Container(Frame_Ctrl);
        Check_S(k).Move(3900 + 1100 * k, 1700, 300, 300);
    }
    for (ui::Label* l : {&Label_encode_xh, &Label_tx_encode}) l->Alignment(ui::Align::Center);
    for (int i = 0; i < dtmf::kEncodeGroups; ++i) Label_xh(i).Alignment(ui::Align::Center);
    for (ui::Label* l : {&Label_dtmf_ontime, &Label_dtmf_offtime, &Label_Group_code})
        l->Alignment(ui::Align::Right);
    // Tab order: the encode groups, the lists, the ANI code and its check boxes, the buttons.
    int tab = 0;
    // The counter runs on into the next loop: the groups take 0..14 and the eight controls after
    // them 15..22.
    for (int i = 0; i < dtmf::kEncodeGroups; ++i) Text_tx_Encode(i).TabIndex(tab++);
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &Combo_Enc_ys1, &Combo_Enc_ys2, &Combo_Enc_qh, &Text_Ani, &Check_Ptt_P, &Check_Ptt_S,
             &Command_def, &Command_close})
        c->TabIndex(tab++);
}

// --- load, activation, unload ---------------------------------------------------------

void frm_dtmf::Form_Load() {
    // The order of the steps matters. Place_editor runs before the centring, which reads the
    // window's width, and the lists are filled before Dtmf_show, which caps its indexes by
    // ListCount().
    d_.Dtmf_loaded = vq::kTrue;
    app_.main_window().Place_editor(*this, 1.3, 1.7);
    Centre_visible_part();
    Show();
    Frame_encode.Visible(true);
    Label_window();
    Timer1.Enabled(false);
    Timer2.Enabled(false);
    Timer3.Enabled(false);
    Dtmf_list_init();
    Dtmf_show();
}

// On a screen wider than the design's, the encode frame and its buttons stay in the middle.
void frm_dtmf::Centre_visible_part() {
    // A width of 13700 gives a shift of 1000, and a window narrower than the design gives 0. The
    // shift is added to the present positions, so a second call would move the controls again.
    const int shift = std::max(0, (ScaleWidth() - kDesignWidth) / 2);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&Frame_encode, &Command_def, &Command_close})
        c->Left(c->Left() + shift);
}

void frm_dtmf::Label_window() {
    Caption(kTitle.in(d_));
    Set_captions(*this, kCaptions, d_);
    // Unlike the fixed alignments in Lay_out, this one depends on the language: centred when
    // Lang_chn is nonzero, else right-aligned. It therefore has to be set along with the captions.
    const ui::Align id_align = d_.Lang_chn != 0 ? ui::Align::Center : ui::Align::Right;
    Label_PID.Alignment(id_align);
    Label_SID.Alignment(id_align);
}

// Clearing first keeps a repeated call from doubling the items. The position in a time list is the
// byte the image stores, so order and count carry meaning: item 5 is 100 ms and the last, item
// 195, is 2000 ms.
void frm_dtmf::Dtmf_list_init() {
    Combo_Enc_ys1.Clear();
    Combo_Enc_ys2.Clear();
    for (int i = 0; i < dtmf::kTimeItems; ++i) {
        Combo_Enc_ys1.AddItem(dtmf::Time_item(i));
        Combo_Enc_ys2.AddItem(dtmf::Time_item(i));
    }
    Combo_Enc_qh.Clear();
    // The order is free here, because this list is stored and shown by its character and not by
    // its position.
    for (const char* item : {"*", "#", "A", "B", "C"}) Combo_Enc_qh.AddItem(item);
    for (int i = 0; i < dtmf::kEncodeGroups; ++i) Label_xh(i).Caption(std::to_string(i + 1));
}

// Refreshes on each activation, so changes made to the image elsewhere in the meantime become
// visible.
void frm_dtmf::Form_Activate() {
    Dtmf_show();
}

// Returning false keeps the window open. Once closing is allowed, the group still being typed is
// stored while its box exists. Then the link is stopped, because a completed read calls back into
// this window, and the loaded flag is cleared last.
bool frm_dtmf::Form_Unload() {
    if (Refuse_close(kNoClose)) return false;
    Commit_pending_edit();
    link_.Stop();
    d_.Dtmf_loaded = vq::kFalse;
    return true;
}

// --- buttons --------------------------------------------------------------------------

void frm_dtmf::Command_close_Click() {
    if (Refuse_close(kBusy)) return;
    // The two menu windows are unloaded only after this one has agreed to go; a refused unload
    // leaves them as they are.
    if (!app_.Unload<frm_dtmf>()) return;
    app_.Unload<Form_open_menu>();
    app_.Unload<Form_save_menu>();
}

// The defaults go into the image and not into the controls; the refresh then brings them to the
// screen. It also resets pending_group_, so text typed earlier cannot be stored over them
// afterwards.
void frm_dtmf::Command_def_Click() {
    if (link_.Refuse_if_busy()) return;
    vq::Dtmf_default_init(d_);
    Dtmf_show();
}

// --- the window's own transfer ------------------------------------------------------------

void frm_dtmf::Command_read_Click() {
    if (link_.Refuse_if_busy()) return;
    // Block k starts at 0x0B00 + 64k, so the seven starts run from 0x0B00 to 0x0C80. The replies
    // gather in Rx_image and reach Radio_image only through Dtmf_unpack, so a read that does not
    // complete leaves the edited values alone.
    std::vector<std::uint16_t> blocks;
    for (int k = 0; k < kReadBlocks; ++k) blocks.push_back(kBlockBase + 64 * k);
    xfer::Read_plan plan = xfer::Editor_reads(blocks, d_.Rx_image, kBlockBase);
    // The callback holds a pointer to this window, so the link has to be stopped before the window
    // goes, as Form_Unload does.
    plan.on_complete = [this] { Dtmf_unpack(); };
    link_.Read(std::move(plan));
}

// The write sends image rows 176..204 as they stand now, and the same again on a retry.
void frm_dtmf::Command_Write_Click() {
    if (link_.Refuse_if_busy()) return;
    std::vector<xfer::Line> lines;
    for (int n = 0; n <= kLastLine; ++n)
        lines.push_back(xfer::Line_of(kBlockBase + 16 * n, d_.Radio_image[dtmf::kFirstRow + n]));
    link_.Write(xfer::Editor_writes(lines, kLastLine, kBlockBase));
}

// Unpacking comes first because the refresh looks at Radio_image and not at the replies.
void frm_dtmf::Dtmf_unpack() {
    dtmf::Unpack_blocks(d_);
    Dtmf_show();
}

// --- refresh ----------------------------------------------------------------------------

void frm_dtmf::Dtmf_show() {
    // While this is set, the Change handler ignores the texts written here, so a refresh does not
    // mark a group as pending.
    showing_ = true;
    for (int i = 0; i < dtmf::kEncodeGroups; ++i)
        Text_tx_Encode(i).Text(dtmf::Field_text(d_, dtmf::kFirstRow + i, 0));
    showing_ = false;
    // The boxes now match the image, and text that was typed but not stored is gone. A caller that
    // wants to keep it must store it before the refresh.
    pending_group_ = -1;

    Show_code_boxes(kDecodeRow);
    Show_flags(kDecodeRow, kFlagsByte, {&Check_RX, &Check_Tx});
    Show_code_boxes(kRemoteRow);
    // Any nonzero byte ticks the box, whereas a click stores exactly 1 or 0.
    Check_Ctrl_En.Value(d_.Radio_image[kRemoteRow][kFlagsByte] != 0 ? 1 : 0);
    Show_code_boxes(kIdRow);
    Show_flags(kIdRow, kFlagsByte, {&Check_Ptt_P, &Check_Ptt_S});
    Show_flags(kFlagsRow, dtmf::kMasterRights, rights(Check_M));
    Show_flags(kFlagsRow, dtmf::kViceRights, rights(Check_S));
    const auto& flags = d_.Radio_image[kFlagsRow];
    // The cap turns a byte beyond the list into a valid index: 255 becomes 195, the last item.
    Combo_Enc_ys1.ListIndex(std::min<int>(flags[dtmf::kOnTime], Combo_Enc_ys1.ListCount() - 1));
    Combo_Enc_ys2.ListIndex(std::min<int>(flags[dtmf::kOffTime], Combo_Enc_ys2.ListCount() - 1));
    // A code without a character, such as 0xFF, shows as an empty text.
    Combo_Enc_qh.Text(dtmf::Dtmf_chr(flags[dtmf::kGroupCall]));
}

void frm_dtmf::Show_code_boxes(int row) {
    // The text is worked out from the image before the box is set, because the box's Change
    // handler stores into the same field.
    for (const Code_box& b : kCodeBoxes)
        if (b.row == row) (this->*b.box).Text(dtmf::Field_text(d_, b.row, b.col));
}

// The byte is taken before the boxes are cleared: each box's handler changes its own bit
// only, so the byte ends as it was.
void frm_dtmf::Show_flags(int row, int col, const std::vector<ui::CheckBox*>& boxes) {
    const int value = d_.Radio_image[row][col];
    for (ui::CheckBox* box : boxes) box->Value(0);
    // Bit k belongs to box k, so a value of 0x05 ticks boxes 0 and 2. Bits above the last box are
    // not shown, and the handlers leave them as they are.
    for (std::size_t k = 0; k < boxes.size(); ++k)
        if (value & (1 << k)) boxes[k]->Value(1);
}

// --- check boxes and lists ----------------------------------------------------------------

void frm_dtmf::Flag_Click(ui::CheckBox& box, int row, int col, int bit) {
    // The bit is taken from the box's state rather than toggled, so a repeated call with the same
    // state changes nothing. This lets Show_flags set the boxes without harm.
    dtmf::Store_bit(d_.Radio_image[row][col], bit, box.Value() == 1);
}

void frm_dtmf::Check_M_Click(int k) {
    // Bit k is right k in the order of kRights: stun, k = 2, has the mask 0x04.
    Flag_Click(Check_M(k), kFlagsRow, dtmf::kMasterRights, k);
}

void frm_dtmf::Check_S_Click(int k) {
    // The same bit order as for the master, one byte further on.
    Flag_Click(Check_S(k), kFlagsRow, dtmf::kViceRights, k);
}

void frm_dtmf::Check_Ctrl_En_Click() {
    // The whole byte is written here, not one bit as for the other check boxes. Switching off
    // disables the ID and rights boxes but leaves their codes and bits in the image.
    const bool on = Check_Ctrl_En.Value() == 1;
    d_.Radio_image[kRemoteRow][kFlagsByte] = on ? 1 : 0;
    Text_MID.Enabled(on);
    Text_SID.Enabled(on);
    for (int k = 0; k < kRights; ++k) {
        Check_M(k).Enabled(on);
        Check_S(k).Enabled(on);
    }
}

void frm_dtmf::Time_list_Click(ui::ComboBox& list, int col) {
    // Without a selection the index is -1, which must not be cast into the stored byte. Valid
    // indexes end at 195 and fit.
    if (list.ListIndex() >= 0)
        d_.Radio_image[kFlagsRow][col] = static_cast<vq::Cell>(list.ListIndex());
}

// A list shows only what is stored: typed text is put back at once.
void frm_dtmf::Time_list_Change(ui::ComboBox& list, int col) {
    // Uses the same cap as Dtmf_show, so one byte always leads to one item. With 15 stored, the
    // text goes back to "200" whatever was typed; the typed number is not interpreted.
    const int stored = std::min<int>(d_.Radio_image[kFlagsRow][col], list.ListCount() - 1);
    list.Text(list.List(stored));
}

void frm_dtmf::Combo_Enc_qh_Click() {
    // Stores the character's code and not the list position: "A" is item 2 but is stored as 13.
    d_.Radio_image[kFlagsRow][dtmf::kGroupCall] = dtmf::Dtmf_code(Combo_Enc_qh.Text());
}

// --- code boxes -----------------------------------------------------------------------------

void frm_dtmf::Code_box_Change(int k) {
    // The field follows the box with each change, so these boxes need no pending mark. An emptied
    // box leaves five 0xFF bytes.
    const Code_box& b = kCodeBoxes[k];
    dtmf::Store_field(d_, b.row, b.col, (this->*b.box).Text());
}

// Setting key to 0 cancels the keystroke. Only digits and Backspace get through, although a field
// may also hold letters, "*" and "#", which are then shown but cannot be typed.
void frm_dtmf::Code_box_KeyPress(int k, int& key) {
    if (key == kBackspace) return;
    if (!is_digit(key)) {
        key = 0;
        return;
    }
    ui::TextBox& box = this->*kCodeBoxes[k].box;
    // Four characters or fewer leave room for one more in the five-byte field. Blanks around the
    // code do not count.
    if (dtmf::Text_length(vq::trim_blanks(box.Text())) <= 4) return;
    // A full ANI box starts a new code with the digit; the others take no more.
    if (k == kAniBox)
        box.Text("");
    else
        key = 0;
}

// A faultless code of three to five characters returns quietly. A shorter one, such as "12",
// brings a message and stays in the box to be completed. Other text is named as too long or badly
// formed and removed. An empty text takes that last path too, without a message, and the box gets
// the focus back.
void frm_dtmf::Code_box_LostFocus(int k) {
    ui::TextBox& box = this->*kCodeBoxes[k].box;
    const std::string text = box.Text();
    const dtmf::Code_fault fault = dtmf::Check_code(text);
    if (!text.empty() && fault == dtmf::Code_fault::None) {
        if (dtmf::Text_length(text) >= kMinCodeLength) return;
        Say(app_, kTooShort);
        box.SetFocus();
        return;
    }
    if (fault == dtmf::Code_fault::Too_long) Say(app_, kTooLong);
    if (fault == dtmf::Code_fault::Bad_character) Say(app_, kBadCharacter);
    // Emptying the box also runs Code_box_Change, which clears the field, so a rejected code does
    // not stay in the image.
    box.Text("");
    box.SetFocus();
}

// A printable key in a full box starts a new code: "12345" followed by 7 leaves "7". No key is
// cancelled here, unlike in the code boxes; characters outside the set are dealt with when the
// group is stored.
void frm_dtmf::Text_tx_Encode_KeyPress(int i, int& key) {
    ui::TextBox& box = Text_tx_Encode(i);
    if (key != kBackspace && is_printable(key) && dtmf::Text_length(box.Text()) > 4) box.Text("");
}

void frm_dtmf::Text_tx_Encode_LostFocus(int i) {
    // The refresh shows what the image holds instead of what was typed. "12x4" is stored as 1, 2,
    // 0xFF, 4, 0xFF and comes back as "124", and "d" comes back as "D". No message tells the user
    // about a dropped character.
    dtmf::Store_group(d_, i, Text_tx_Encode(i).Text());
    Dtmf_show();
}

void frm_dtmf::Commit_pending_edit() {
    // Groups count from 0, so -1 stands for nothing pending. Otherwise the edit takes the same
    // path as leaving the box, whose refresh sets -1 again, so a second call does nothing. One
    // number is enough because a box stores its group when the focus moves on.
    if (pending_group_ < 0) return;
    Text_tx_Encode_LostFocus(pending_group_);
}
