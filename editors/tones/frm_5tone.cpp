#include "editors/tones/frm_5tone.h"

#include <utility>

#include "platform/ui/utf8.h"
#include "shared/five_tone.h"
#include "shared/numbers.h"

using tones::Signalling_window;
using tones::Title;

namespace {

constexpr const char* kChannFormat_chn = "^ 5 TONE 标准|^发送时长(ms)|^ 群 呼 码 |^重 复 码 ";
constexpr const char* kChannFormat_eng = "^Standard|^Period(ms)|^ Group Tone|^ Repeat Tone ";
constexpr const char* kEncodeFormat_chn =
    "^ 信息码 |^第 1 帧编码|^第 2 帧编码|^第 3 帧编码|^ 确 认 码 |^使用标准";
constexpr const char* kEncodeFormat_eng =
    "^ Code |^ Frame 1 |^ Frame 2 |^ Frame 3 |^ Transpond |^ Standard ";
constexpr const char* kDecodeFormat_chn =
    "^信息码|^使用标准|^ 第1帧解码 |^ 功    能 |^ 第2帧解码 |^ 功    能 |^ 第3帧解码 |^ 功    能 "
    "|^ "
    "回复码 ";
constexpr const char* kDecodeFormat_eng =
    "^Code|^Standard|^Frame1|^          Function       |^Frame2|^     Function    |^Frame3|^    "
    "Function   |^Transpond";

constexpr const char* kEncLength_chn = "编码位数为 5 位 ！";
constexpr const char* kEncLength_eng = "Encode Digit is 5 Bits.";
constexpr const char* kDecLength_chn = "解码位数为 5 位 ！";
constexpr const char* kDecLength_eng = "Decode Digit is 5 Bits.";
constexpr const char* kDigit_chn = "码组字符只能是 0 - 9 或 A - F  ！";
constexpr const char* kDigit_eng = "Group Digits only by 0 to 9 and A to F.";

constexpr int kCodeLength = 5;
constexpr int kDigits = 16;
constexpr const char* kDigitNames = "0123456789ABCDEF";

// Grid columns.
constexpr int kEncStd = 5, kEncLastCode = 4;
constexpr int kDecStd = 1, kDecReply = 8;
bool is_dec_code(int c) {
    return c == 2 || c == 4 || c == 6 || c == 8;
}
bool is_dec_list(int c) {
    return c == 1 || c == 3 || c == 5 || c == 7;
}

bool is_code_digit(char32_t ch) {
    return (ch >= U'0' && ch <= U'9') || (ch >= U'A' && ch <= U'F');
}

std::vector<std::string> standard_names() {
    std::vector<std::string> names;
    for (int s = 0; s < tones::kCodes; ++s) names.push_back(vq::Std_name(s));
    return names;
}

}  // namespace

frm_5tone::frm_5tone(App& app)
    : Signalling_window(app, "frm_5tone", {0x2400, 20, 0x2000, 144}),
      Frame_std(*this, "Frame_std"),
      Label_std_name(*this, "Label_std_name"),
      Combo_stxh(*this, "Combo_stxh"),
      Label_code(*this, "Label_code", kDigits),
      Label_freq(*this, "Label_freq", kDigits),
      MSF_Chann(*this, "MSF_Chann"),
      Combo_edit(*this, "Combo_edit"),
      Text_Edit(*this, "Text_Edit"),
      Frame_encode(*this, "Frame_encode"),
      MSF_Encode(*this, "MSF_Encode"),
      Text_Encode(*this, "Text_Encode"),
      Combo_Encode(*this, "Combo_Encode"),
      Label_enc_ys1(*this, "Label_enc_ys1"),
      Label_enc_ys2(*this, "Label_enc_ys2"),
      Label_enc_ys3(*this, "Label_enc_ys3"),
      Label_enc_ys4(*this, "Label_enc_ys4"),
      Combo_Enc_ys1(*this, "Combo_Enc_ys1"),
      Combo_Enc_ys2(*this, "Combo_Enc_ys2"),
      Combo_enc_ys3(*this, "Combo_enc_ys3"),
      Combo_Enc_ys4(*this, "Combo_Enc_ys4"),
      Frame_Decode(*this, "Frame_Decode"),
      MSF_Decode(*this, "MSF_Decode"),
      Text_Decode(*this, "Text_Decode"),
      Combo_Decode(*this, "Combo_Decode"),
      Frame_Dec_xx(*this, "Frame_Dec_xx"),
      Label_F1(*this, "Label_F1"),
      Label_F2(*this, "Label_F2"),
      Label_F3(*this, "Label_F3"),
      Label_Disp(*this, "Label_Disp"),
      Label_led(*this, "Label_led"),
      Label_ctrl(*this, "Label_ctrl"),
      Label_Tishi(*this, "Label_Tishi"),
      Label16(*this, "Label16"),
      Label17(*this, "Label17"),
      Label18(*this, "Label18"),
      Label19(*this, "Label19"),
      Label20(*this, "Label20"),
      Label9(*this, "Label9"),
      Check_Disp(*this, "Check_Disp", 3),
      Check_Led(*this, "Check_Led", 3),
      Check_Kz(*this, "Check_Kz", 3),
      Check_Ts(*this, "Check_Ts", 3),
      Check_zh0(*this, "Check_zh0", 3),
      Check_zh1(*this, "Check_zh1", 3),
      Check_zh2(*this, "Check_zh2", 3),
      Check_zh3(*this, "Check_zh3", 3),
      Check_zh4(*this, "Check_zh4", 3),
      Label_Reset_time(*this, "Label_Reset_time"),
      Combo_Dec_Res_Time(*this, "Combo_Dec_Res_Time"),
      Check_Dec_back(*this, "Check_Dec_back"),
      Check_Dec_Bcl(*this, "Check_Dec_Bcl"),
      Label8(*this, "Label8"),
      Combo_Dec_Back_Time(*this, "Combo_Dec_Back_Time") {
    const ui::Font large{"SimSun", 12};

    // The standards page.
    Put_in(Frame_std, {&Label_std_name, &Combo_stxh, &MSF_Chann, &Combo_edit, &Text_Edit});
    Label_std_name.Move(120, 360, 1455, 255);
    Label_std_name.Alignment(ui::Align::Right);
    Combo_stxh.Move(1680, 360, 1095, 300);
    for (int i = 0; i < kDigits; ++i) {
        const int top = 840 + 600 * (i % 8), second = i >= 8 ? 1800 : 0;
        ui::Label& code = Label_code[i];
        code.Container(Frame_std);
        code.Move(240 + second, top, i == 14 ? 615 : 255, i == 14 ? 375 : 255);
        code.Caption(std::string(1, kDigitNames[i]));
        code.SetFont(large);
        ui::Label& freq = Label_freq[i];
        freq.Container(Frame_std);
        freq.Move(600 + second, top, 1095, 375);
        freq.BorderStyle(true);
        freq.SetFont(large);
        freq.Caption("200.0");
    }
    Set_grid(MSF_Chann, 3840, 720, 4000, 4695, 4);
    MSF_Chann.SetFont(large);
    // Rows as high as the larger font needs; the 16 rows still fit the grid's height.
    for (int r = 0; r <= tones::kCodes; ++r) MSF_Chann.RowHeight(r, 285);
    Combo_edit.Visible(false);
    Text_Edit.Move(6360, 1680, 855, 375);
    Text_Edit.Visible(false);

    // The encode page.
    Frame_encode.Visible(false);
    Put_in(Frame_encode, {&MSF_Encode, &Text_Encode, &Combo_Encode});
    Set_grid(MSF_Encode, 120, 360, 6000, 3975, 6);
    Text_Encode.Visible(false);
    Combo_Encode.Visible(false);
    const std::array<ui::Label*, 4> delay_labels{&Label_enc_ys1, &Label_enc_ys2, &Label_enc_ys3,
                                                 &Label_enc_ys4};
    for (int i = 0; i < 4; ++i) {
        const int top = 480 + 600 * i;
        delay_labels[i]->Container(Frame_encode);
        delay_labels[i]->Move(6600, top, 3375, 255);
        delay_labels[i]->Alignment(ui::Align::Right);
        Delay_lists()[i]->Container(Frame_encode);
        Delay_lists()[i]->Move(10080, top, 855, 300);
    }

    // The decode page.
    Frame_Decode.Visible(false);
    Put_in(Frame_Decode,
           {&MSF_Decode, &Text_Decode, &Combo_Decode, &Frame_Dec_xx, &Label_Reset_time,
            &Combo_Dec_Res_Time, &Check_Dec_back, &Check_Dec_Bcl, &Label8, &Combo_Dec_Back_Time});
    Set_grid(MSF_Decode, 120, 240, 11000, 4000, 9);
    Text_Decode.Visible(false);
    Combo_Decode.Visible(false);
    Frame_Dec_xx.Move(120, 4560, 6495, 1455);
    Label_Reset_time.Move(7080, 4680, 1335, 255);
    Combo_Dec_Res_Time.Move(8400, 4680, 1215, 300);
    // The reply controls stay hidden; a read still sets them and a pack reads them.
    Check_Dec_back.Move(7080, 5040, 2175, 255);
    Check_Dec_back.Caption("所有帧成功解码后回复");
    Check_Dec_Bcl.Move(7080, 5400, 1575, 255);
    Check_Dec_Bcl.Caption("信道空闲时回复");
    Label8.Move(7080, 5760, 1815, 255);
    Label8.Caption("回复延迟时间（MS）");
    Combo_Dec_Back_Time.Move(8760, 5640, 855, 300);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Check_Dec_back, &Check_Dec_Bcl,
                                                              &Label8, &Combo_Dec_Back_Time})
        c->Visible(false);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&Check_Dec_Bcl, &Label8, &Combo_Dec_Back_Time})
        c->Enabled(false);

    // The options of one decode code.
    Put_in(Frame_Dec_xx, {&Label_F1, &Label_F2, &Label_F3, &Label_Disp, &Label_led, &Label_ctrl,
                          &Label_Tishi, &Label16, &Label17, &Label18, &Label19, &Label20, &Label9});
    const std::array<ui::Label*, 3> frame_labels{&Label_F1, &Label_F2, &Label_F3};
    for (int f = 0; f < 3; ++f) frame_labels[f]->Move(240, 600 + 240 * f, 855, 255);
    struct Column_label {
        ui::Label* label;
        int left, width;
    };
    for (const Column_label& c : {Column_label{&Label_Disp, 1080, 735},
                                  {&Label_led, 2040, 615},
                                  {&Label_ctrl, 2760, 735},
                                  {&Label_Tishi, 3600, 735}}) {
        c.label->Move(c.left, 360, c.width, 255);
        c.label->Alignment(ui::Align::Center);
    }
    for (ui::Label* l : frame_labels) l->Alignment(ui::Align::Center);
    const std::array<ui::Label*, 5> position_labels{&Label16, &Label17, &Label18, &Label19,
                                                    &Label20};
    for (int p = 0; p < 5; ++p) {
        position_labels[p]->Move(5160 + 240 * p, 240, 255, 255);
        position_labels[p]->Caption(std::to_string(p + 1));
    }
    Label9.Move(4920, 480, 255, 735);
    Label9.Caption("组呼位");
    Label9.Visible(false);
    constexpr std::array<int, 9> kLefts{1320, 2160, 3000, 3840, 5160, 5400, 5640, 5880, 6120};
    for (int f = 0; f < 3; ++f) {
        const std::array<ui::CheckBox*, 9> boxes = Frame_boxes(f);
        for (std::size_t k = 0; k < boxes.size(); ++k) {
            const int width = k == 3 && f == 0 ? 375 : 255;
            const int height = k == 2 ? 300 : k >= 4 ? 180 : 255;
            boxes[k]->Container(Frame_Dec_xx);
            boxes[k]->Move(kLefts[k], 600 + 240 * f, width, height);
            boxes[k]->Click = [this] { Checks_to_opt(Opt_entry); };
        }
    }

    TabStrip1.Click = [this] { TabStrip1_Click(); };
    MSF_Chann.Click = [this] { MSF_Chann_Click(); };
    MSF_Chann.LeaveCell = [this] { MSF_Chann_LeaveCell(); };
    MSF_Encode.Click = [this] { MSF_Encode_Click(); };
    MSF_Encode.LeaveCell = [this] { MSF_Encode_LeaveCell(); };
    MSF_Encode.DblClick = [this] { MSF_Encode_DblClick(); };
    Text_Encode.Change = [this] { Text_Encode_Change(); };
    MSF_Decode.Click = [this] { MSF_Decode_Click(); };
    MSF_Decode.LeaveCell = [this] { MSF_Decode_LeaveCell(); };
    MSF_Decode.DblClick = [this] { MSF_Decode_DblClick(); };
    Text_Decode.Change = [this] { Text_Decode_Change(); };
    Check_Dec_back.Click = [this] { Check_Dec_back_Click(); };
    Read_only(Combo_stxh, true, [this] { Std_freq_show(); });
    for (ui::ComboBox* list : Delay_lists()) Read_only(*list, true);
    for (ui::ComboBox* list :
         {&Combo_Encode, &Combo_Decode, &Combo_Dec_Res_Time, &Combo_Dec_Back_Time})
        Read_only(*list, false);
    // The standards editor keeps to its items only while it is showing.
    Combo_edit.Change = [this] {
        if (!Combo_edit.Visible()) return;
        Combo_edit.SetFocus();
        Combo_edit.Text(Saved_combo_text);
    };
}

std::array<ui::CheckBox*, 9> frm_5tone::Frame_boxes(int i) {
    return {&Check_Disp[i], &Check_Led[i], &Check_Kz[i],  &Check_Ts[i], &Check_zh0[i],
            &Check_zh1[i],  &Check_zh2[i], &Check_zh3[i], &Check_zh4[i]};
}

void frm_5tone::Form_Load() {
    Place(1.3, 1.25);
    Show();
    Set_tabs(1.03, {{"标准", "Standard"}, {"编码", "Encode"}, {"解码", "Decode"}});
    Place_page(Frame_std);
    MSF_Chann.Width(static_cast<int>(Frame_std.Width() / 1.8));
    Place_page(Frame_encode);
    MSF_Encode.Width(static_cast<int>(Frame_encode.Width() / 1.6));
    Keep_right_of(MSF_Encode, Frame_encode,
                  {&Label_enc_ys1, &Label_enc_ys2, &Label_enc_ys3, &Label_enc_ys4, &Combo_Enc_ys1,
                   &Combo_Enc_ys2, &Combo_enc_ys3, &Combo_Enc_ys4});
    Place_page(Frame_Decode);
    MSF_Decode.Width(static_cast<int>(Frame_Decode.Width() / 1.02));
    MSF_Decode.Height(4000);
    Label_window();
    Def_5tone();
}

void frm_5tone::Label_window() {
    Caption(Text("5音信令编解码参数编辑", "5 Tone Encode/Decode "));
    Frame_std.Caption(Text("5 TONE 标准频率", "5 TONE Standard Frequency"));
    Label_std_name.Caption(Text("标准名称", "Standard Name"));
    MSF_Chann.FormatString(Text(kChannFormat_chn, kChannFormat_eng));
    Frame_encode.Caption(Text("5 TONE 编码", "5 Tone Encode"));
    MSF_Encode.FormatString(Text(kEncodeFormat_chn, kEncodeFormat_eng));
    Label_enc_ys1.Caption(Text("发送第1组码前的延迟时间（MS）", "Delay 1 (MS) "));
    Label_enc_ys2.Caption(Text("发送第2组码前的延迟时间（MS）", "Delay 2 (MS) "));
    Label_enc_ys3.Caption(Text("发送第3组码前的延迟时间（MS）", "Delay 3 (MS) "));
    Label_enc_ys4.Caption(Text("各组码第1个音的拓展时长（MS）", "First Digit Extend Length (MS)"));
    Frame_Decode.Caption(Text("5 TONE 解码", "5 Tone Decode"));
    MSF_Decode.FormatString(Text(kDecodeFormat_chn, kDecodeFormat_eng));
    Frame_Dec_xx.Caption(
        Text(" 1 信息码各组编码成功解码后执行操作  ", "Execute after Code 1 Decode Succeeded   "));
    Label_F1.Caption(Text("帧 1", "Frame 1"));
    Label_F2.Caption(Text("帧 2", "Frame 2"));
    Label_F3.Caption(Text("帧 3", "Frame 3"));
    Label_Disp.Caption(Text("屏幕显示", "DISP"));
    Label_led.Caption(Text("指示灯", "LED"));
    Label_ctrl.Caption(Text("控制输出", "CTRL"));
    Label_Tishi.Caption(Text("提示音", "ALERT"));
    Label_Reset_time.Caption(Text("复位时间（MS）", "Reset Time(ms)"));
    Label_buttons();
}

void frm_5tone::Caption_dec_frame(int code) {
    const std::string n = std::to_string(code);
    Frame_Dec_xx.Caption(Chinese() ? n + " 信息码各组编码成功解码后执行操作"
                                   : "Execute after Code " + n + " Decode Succeeded ");
}

// --- the block ------------------------------------------------------------------------------

tones::Tone5_fields frm_5tone::Fields() const {
    tones::Tone5_fields f;
    for (int n = 0; n < tones::kCodes; ++n) {
        for (int c = 0; c < 3; ++c) f.standards[n][c] = MSF_Chann.TextMatrix(n + 1, c + 1);
        for (int c = 0; c < 5; ++c) f.encode[n][c] = MSF_Encode.TextMatrix(n + 1, c + 1);
        for (int c = 0; c < 8; ++c) f.decode[n][c] = MSF_Decode.TextMatrix(n + 1, c + 1);
    }
    f.delays = {Combo_Enc_ys1.ListIndex(), Combo_Enc_ys2.ListIndex(), Combo_enc_ys3.ListIndex(),
                Combo_Enc_ys4.ListIndex()};
    f.Opt_table = Opt_table;
    f.reset_time = Combo_Dec_Res_Time.ListIndex();
    f.back = Check_Dec_back.Value();
    f.bcl = Check_Dec_Bcl.Value();
    f.back_time = Combo_Dec_Back_Time.ListIndex();
    return f;
}

void frm_5tone::Put_fields(const tones::Tone5_fields& f) {
    for (int n = 0; n < tones::kCodes; ++n) {
        for (int c = 0; c < 3; ++c) MSF_Chann.TextMatrix(n + 1, c + 1, f.standards[n][c]);
        for (int c = 0; c < 5; ++c) MSF_Encode.TextMatrix(n + 1, c + 1, f.encode[n][c]);
        for (int c = 0; c < 8; ++c) MSF_Decode.TextMatrix(n + 1, c + 1, f.decode[n][c]);
    }
    for (int i = 0; i < 4; ++i) Delay_lists()[i]->ListIndex(f.delays[i]);
    Opt_table = f.Opt_table;
    Combo_Dec_Res_Time.ListIndex(f.reset_time);
    Check_Dec_back.Value(f.back);
    Check_Dec_Bcl.Value(f.bcl);
    Combo_Dec_Back_Time.ListIndex(f.back_time);
}

void frm_5tone::Show_5tone() {
    tones::Tone5_fields f = Fields();
    tones::Show_5tone(d_, f);
    Put_fields(f);
    Opt_entry = 0;
    Opt_to_checks(0);
    Caption_dec_frame(1);
}

void frm_5tone::Pack_5tone() {
    tones::Pack_5tone(d_, Fields());
}

// The file's rows are the tone tables of the standards, which every pack writes anew from
// the built-in table; nothing of them shows in the window.
void frm_5tone::File_load_sig(const std::string& path) {
    if (Load_sig(path, d_.Tone5_stage)) Loaded_sig();
}

void frm_5tone::File_save_sig(const std::string& path) {
    Pack_5tone();
    Save_sig(path, d_.Tone5_stage);
}

void frm_5tone::Def_5tone() {
    tones::Tone5_fields f = Fields();
    tones::Def_5tone(f, d_);
    Combo_stxh.Clear();
    for (const std::string& name : standard_names()) Combo_stxh.AddItem(name);
    Combo_stxh.ListIndex(0);
    Std_freq_show();
    for (int s = 0; s < tones::kCodes; ++s) MSF_Chann.TextMatrix(s + 1, 0, vq::Std_name(s));
    for (ui::ComboBox* list : Delay_lists()) Fill(*list, tones::kTimes_10ms);
    Number_rows(MSF_Encode);
    Number_rows(MSF_Decode);
    Fill(Combo_Dec_Res_Time, tones::kReset_times);
    Fill(Combo_Dec_Back_Time, tones::kReply_delays);
    Put_fields(f);
    Opt_entry = 0;
    Opt_to_checks(0);
    ProgressBar1.Visible(false);
}

void frm_5tone::Std_freq_show() {
    const int s = Combo_stxh.ListIndex();
    for (int g = 0; g < kDigits; ++g) {
        const bool known = s >= 0 && s < tones::kCodes;
        Label_freq[g].Caption(known ? vq::trim_blanks(d_.Tone5_freq_text[s][g]) : "");
    }
}

void frm_5tone::Opt_to_checks(vq::Cell entry) {
    Opt_busy = vq::kTrue;
    for (int i = 0; i < 3; ++i) {
        const int bits[2] = {Opt_table[entry][2 * i], Opt_table[entry][2 * i + 1]};
        const std::array<ui::CheckBox*, 9> boxes = Frame_boxes(i);
        for (int k = 0; k < 9; ++k) {
            const int bit = k < 4 ? (bits[0] >> k) & 1 : (bits[1] >> (k - 4)) & 1;
            boxes[k]->Value(bit);
        }
    }
    Opt_busy = vq::kFalse;
}

void frm_5tone::Checks_to_opt(vq::Cell entry) {
    if (Opt_busy != 0) return;
    for (int i = 0; i < 3; ++i) {
        int bits[2] = {0, 0};
        const std::array<ui::CheckBox*, 9> boxes = Frame_boxes(i);
        for (int k = 0; k < 9; ++k) {
            if (boxes[k]->Value() == 0) continue;
            bits[k < 4 ? 0 : 1] |= 1 << (k < 4 ? k : k - 4);
        }
        Opt_table[entry][2 * i] = static_cast<vq::Cell>(bits[0]);
        Opt_table[entry][2 * i + 1] = static_cast<vq::Cell>(bits[1]);
    }
}

// --- pages and the standards page -----------------------------------------------------------

void frm_5tone::TabStrip1_Click() {
    const int tab = TabStrip1.SelectedItem();
    Frame_std.Visible(tab == 1);
    Frame_encode.Visible(tab == 2);
    Frame_Decode.Visible(tab == 3);
    if (tab == 3) {  // the page starts again at code 1, and the caption says so
        Opt_entry = 0;
        Opt_to_checks(0);
        Caption_dec_frame(1);
    }
    Combo_Encode.Visible(false);
    Text_Encode.Visible(false);
}

void frm_5tone::MSF_Chann_Click() {
    const int r = MSF_Chann.MouseRow();
    // The row under the mouse names the standard, also for a click on its name.
    if (r > 0) Combo_stxh.ListIndex(r - 1);
    if (MSF_Chann.MouseCol() != 0)
        Std_editor_show();
    else
        Std_editor_hide();
}

void frm_5tone::Std_editor_show() {
    const int r = MSF_Chann.MouseRow(), c = MSF_Chann.MouseCol();
    if (r == 0) return;
    if (!MSF_Chann.select_cell(r, c)) return;
    const std::string cell = MSF_Chann.TextMatrix(r, c);
    Saved_combo_text = cell;
    if (c == 0) return;
    Combo_edit.Visible(true);
    Lay_over(Combo_edit, MSF_Chann, false);
    Combo_edit.Text(cell);
    Combo_edit.SetFocus();
    Combo_edit.Clear();
    if (c == 1) {
        Fill(Combo_edit, {20, 10, 19});
    } else {
        for (int g = 0; g < kDigits; ++g) Combo_edit.AddItem(std::string(1, kDigitNames[g]));
    }
    Combo_edit.Text(cell);
}

void frm_5tone::MSF_Chann_LeaveCell() {
    if (Combo_edit.Visible()) MSF_Chann.Text(Combo_edit.Text());
    Combo_edit.Visible(false);
}

// Hiding the standards editor stores what it holds, as leaving its cell does.
void frm_5tone::Std_editor_hide() {
    MSF_Chann_LeaveCell();
    Text_Edit.Visible(false);
}

void frm_5tone::Check_Dec_back_Click() {
    const bool on = Check_Dec_back.Value() != 0;
    Check_Dec_Bcl.Enabled(on);
    Combo_Dec_Back_Time.Enabled(on);
    Label8.Enabled(on);
}

// --- the code grids -------------------------------------------------------------------------

void frm_5tone::Open_list(ui::ComboBox& list, ui::Grid& grid, const std::vector<std::string>& items,
                          bool by_digit) {
    list.Visible(true);
    list.SetFocus();
    Lay_over(list, grid, false);
    list.Clear();
    for (const std::string& item : items) list.AddItem(item);
    list.ListIndex(Item_of(list, grid.Text(), by_digit, 0));
}

void frm_5tone::Open_code_box(ui::TextBox& box, ui::Grid& grid) {
    box.Visible(true);
    box.SetFocus();
    Lay_over(box, grid, true);
    box.Text(grid.Text());
}

bool frm_5tone::Code_cell_leave(ui::Grid& grid, ui::TextBox& editor, bool encode) {
    const int length = ui::utf8::length(vq::trim_blanks(editor.Text()));
    if (length == kCodeLength) {
        grid.Text(editor.Text());
    } else if (length != 0) {
        if (encode)
            Warn(kEncLength_chn, kEncLength_eng, Title::Prompt_quote);
        else
            Warn(kDecLength_chn, kDecLength_eng, Title::Prompt_quote);
        editor.SetFocus();
        grid.refuse_move();
        return false;
    }
    editor.Visible(false);
    return true;
}

void frm_5tone::MSF_Encode_Click() {
    Enc_editor_show();
    if (MSF_Encode.MouseCol() == 0) Std_editor_hide();
}

void frm_5tone::Enc_editor_show() {
    const int r = MSF_Encode.MouseRow(), c = MSF_Encode.MouseCol();
    if (r == 0) return;
    if (!MSF_Encode.select_cell(r, c)) return;
    Caption_dec_frame(r);
    Opt_entry = static_cast<vq::Cell>(r - 1);
    if (c > 1 && MSF_Encode.TextMatrix(r, 1).empty()) return;
    if (c == kEncStd) Open_list(Combo_Encode, MSF_Encode, standard_names(), false);
    if (c >= 1 && c <= kEncLastCode) Open_code_box(Text_Encode, MSF_Encode);
}

void frm_5tone::MSF_Encode_LeaveCell() {
    const int a = MSF_Encode.Row(), b = MSF_Encode.Col();
    if (b == kEncStd && Combo_Encode.Visible()) MSF_Encode.Text(Combo_Encode.Text());
    if (b >= 1 && b <= kEncLastCode && !Code_cell_leave(MSF_Encode, Text_Encode, true)) return;
    if (vq::trim_blanks(MSF_Encode.TextMatrix(a, 1)).empty()) Enc_row_clear(a);
    Combo_Encode.Visible(false);
    Text_Encode.Visible(false);
    Text_Encode.Text("");
}

void frm_5tone::Text_Encode_Change() {
    const std::string& text = Text_Encode.Text();
    const int n = ui::utf8::length(text);
    if (n > kCodeLength) {
        Warn(kEncLength_chn, kEncLength_eng, Title::Prompt_quote);
    } else if (n == kCodeLength) {
        // Positions past the end of the trimmed text are empty and pass.
        for (char32_t ch : ui::utf8::decode(vq::trim_blanks(text)))
            if (!is_code_digit(ch)) Warn(kDigit_chn, kDigit_eng, Title::Prompt_quote);
    }
}

void frm_5tone::MSF_Encode_DblClick() {
    const int r = MSF_Encode.MouseRow();
    if (MSF_Encode.MouseCol() != 0 || r < 1 || r > tones::kCodes) return;
    for (int c = 1; c <= kEncStd; ++c) MSF_Encode.TextMatrix(r, c, "");
}

void frm_5tone::Enc_row_clear(int row) {
    for (int c = 1; c <= kEncStd; ++c) MSF_Encode.TextMatrix(row, c, "");
    Text_Encode.Text("");
    Combo_Encode.Text("");
}

void frm_5tone::MSF_Decode_Click() {
    Dec_editor_show();
    if (MSF_Decode.MouseCol() == 0) Std_editor_hide();
}

void frm_5tone::Dec_editor_show() {
    const int r = MSF_Decode.MouseRow(), c = MSF_Decode.MouseCol();
    if (!MSF_Decode.select_cell(r, c)) return;
    if (r == 0) return;
    Caption_dec_frame(r);
    Opt_entry = static_cast<vq::Cell>(r - 1);
    // The boxes show the code the caption names, so that a box clicked next stores into
    // that code what it shows.
    Opt_to_checks(Opt_entry);
    if (c > 1 && MSF_Decode.TextMatrix(r, kDecStd).empty()) return;
    if (is_dec_list(c)) {
        std::vector<std::string> functions(d_.Str_5tone_fun.begin(), d_.Str_5tone_fun.end());
        Open_list(Combo_Decode, MSF_Decode, c == kDecStd ? standard_names() : functions,
                  c != kDecStd);
    }
    if (is_dec_code(c)) Open_code_box(Text_Decode, MSF_Decode);
}

void frm_5tone::MSF_Decode_LeaveCell() {
    const int a = MSF_Decode.Row(), b = MSF_Decode.Col();
    if (is_dec_list(b)) {
        if (Combo_Decode.Visible()) MSF_Decode.Text(Combo_Decode.Text());
        if (b != kDecStd && MSF_Decode.TextMatrix(a, b - 1).empty()) MSF_Decode.Text("");
    }
    if (is_dec_code(b) && !Code_cell_leave(MSF_Decode, Text_Decode, false)) return;
    if (vq::trim_blanks(MSF_Decode.TextMatrix(a, kDecStd)).empty()) Dec_row_clear(a);
    Combo_Decode.Visible(false);
    Text_Decode.Visible(false);
    Text_Decode.Text("");
}

void frm_5tone::Text_Decode_Change() {
    const std::string& text = Text_Decode.Text();
    const int n = ui::utf8::length(text);
    if (n > kCodeLength) {
        Warn(kDecLength_chn, kDecLength_eng, Title::Prompt_quote);
        return;
    }
    // Every position counts here: one past the end of the trimmed text is refused too.
    const std::vector<char32_t> chars = ui::utf8::decode(vq::trim_blanks(text));
    for (int i = 0; i < n; ++i)
        if (i >= static_cast<int>(chars.size()) || !is_code_digit(chars[i]))
            Warn(kDigit_chn, kDigit_eng, Title::Prompt_quote);
}

void frm_5tone::MSF_Decode_DblClick() {
    const int r = MSF_Decode.MouseRow();
    if (MSF_Decode.MouseCol() != 0 || r < 1 || r > tones::kCodes) return;
    for (int c = 1; c <= kDecReply; ++c) MSF_Decode.TextMatrix(r, c, "");
    for (int c = 0; c < 8; ++c) Opt_table[r - 1][c] = 0;
    Opt_entry = static_cast<vq::Cell>(r - 1);
    Opt_to_checks(Opt_entry);
}

void frm_5tone::Dec_row_clear(int row) {
    for (int c = 1; c <= kDecReply; ++c) MSF_Decode.TextMatrix(row, c, "");
    Text_Decode.Text("");
    Combo_Decode.Text("");
}
