#include "editors/tones/frm_2tone.h"

#include "shared/numbers.h"

using tones::Signalling_window;
using tones::Title;

namespace {

constexpr const char* kEncodeFormat_chn = "^ 信息码 |^ 第 1 个频率(HZ) |^ 第 2 个频率(HZ) ";
constexpr const char* kEncodeFormat_eng = "^ Code|^ 1st Frequency(HZ)|^ 2nd Frequency(HZ)";
constexpr const char* kDecodeFormat_chn =
    "^ 信息码|^解码1|^   响 应 方 式  |^提示|^解码2|^   响 应 方 式  |^提示|^解码3|^   响 应 方 式 "
    " |^提示|^解码4|^   响 应 方 式  |^提示";
constexpr const char* kDecodeFormat_eng =
    "^ Code|^Dec_1|^    Response   |^Alert|^Dec_2|^   Response   |^Alert|^Dec_3|^   Response  "
    " |^Alert|^Dec_4|^   Response   |^Alert";

constexpr const char* kDecFrame_chn = " 解码信息两音频率";
constexpr const char* kDecFrame_eng = " Decode 2 Tone Frequency";

constexpr const char* kRange_chn = "频率范围在 300.0 HZ - 3000.0 HZ 之间  ！";
constexpr const char* kRange_eng = "Frequency range 300Hz to 3000Hz";

// The kind of a decode column c (1..12): the slot's tone pair, response or alert.
enum class Slot_column { Pair, Response, Alert };
Slot_column slot_column(int c) {
    return static_cast<Slot_column>((c - 1) % 3);
}
int pair_column(int c) {
    return c - (c - 1) % 3;
}

}  // namespace

frm_2tone::frm_2tone(App& app)
    : Signalling_window(app, "frm_2tone", {0x2D00, 12, 0x2D00, 48}),
      Frame_encode(*this, "Frame_encode"),
      MSF_Encode(*this, "MSF_Encode"),
      Text_Encode(*this, "Text_Encode"),
      Label_1st(*this, "Label_1st"),
      Combo_Enc_ys1(*this, "Combo_Enc_ys1"),
      Label_2nd(*this, "Label_2nd"),
      Combo_Enc_ys2(*this, "Combo_Enc_ys2"),
      Label_gap(*this, "Label_gap"),
      Combo_enc_ys3(*this, "Combo_enc_ys3"),
      Frame_Decode(*this, "Frame_Decode"),
      MSF_Decode(*this, "MSF_Decode"),
      Combo_Decode(*this, "Combo_Decode"),
      Frame_Dec_xx(*this, "Frame_Dec_xx"),
      Label_A_tone(*this, "Label_A_tone"),
      Text_A(*this, "Text_A"),
      Label_B_Tone(*this, "Label_B_Tone"),
      Text_B(*this, "Text_B"),
      Label_C_Tone(*this, "Label_C_Tone"),
      Text_C(*this, "Text_C"),
      Label_D_Tone(*this, "Label_D_Tone"),
      Text_D(*this, "Text_D"),
      Label_Reset(*this, "Label_Reset"),
      Combo_Dec_Res_Time(*this, "Combo_Dec_Res_Time") {
    Frame_encode.Visible(false);
    Put_in(Frame_encode, {&MSF_Encode, &Text_Encode, &Label_1st, &Combo_Enc_ys1, &Label_2nd,
                          &Combo_Enc_ys2, &Label_gap, &Combo_enc_ys3});
    Set_grid(MSF_Encode, 120, 240, 3000, 3975, 3);
    Text_Encode.Visible(false);
    Label_1st.Move(5280, 360, 2775, 255);
    Combo_Enc_ys1.Move(7920, 360, 1095, 300);
    Label_2nd.Move(5280, 960, 2775, 255);
    Combo_Enc_ys2.Move(7920, 960, 1095, 300);
    Label_gap.Move(5280, 1560, 2655, 375);
    Combo_enc_ys3.Move(7920, 1560, 1095, 300);

    Frame_Decode.Visible(false);
    Put_in(Frame_Decode,
           {&MSF_Decode, &Combo_Decode, &Frame_Dec_xx, &Label_Reset, &Combo_Dec_Res_Time});
    Set_grid(MSF_Decode, 120, 240, 9000, 4000, 13);
    Combo_Decode.Visible(false);
    Frame_Dec_xx.Move(120, 4560, 6495, 1455);
    struct Box {
        ui::Label* label;
        ui::TextBox* text;
        int left, top;
    };
    for (const Box& b :
         {Box{&Label_A_tone, &Text_A, 360, 360}, Box{&Label_B_Tone, &Text_B, 360, 840},
          Box{&Label_C_Tone, &Text_C, 3600, 360}, Box{&Label_D_Tone, &Text_D, 3600, 840}}) {
        b.label->Container(Frame_Dec_xx);
        b.label->Move(b.left, b.top, 1215, 255);
        b.text->Container(Frame_Dec_xx);
        b.text->Move(b.left + 1320, b.top, 1215, 270);
        b.text->LostFocus = [this, box = b.text] { Tone_box_LostFocus(*box); };
    }
    Label_Reset.Move(6840, 4680, 1455, 255);
    Combo_Dec_Res_Time.Move(8400, 4680, 1215, 300);

    MSF_Encode.Click = [this] { MSF_Encode_Click(); };
    MSF_Encode.LeaveCell = [this] { MSF_Encode_LeaveCell(); };
    MSF_Encode.DblClick = [this] { MSF_Encode_DblClick(); };
    MSF_Decode.Click = [this] { MSF_Decode_Click(); };
    MSF_Decode.LeaveCell = [this] { MSF_Decode_LeaveCell(); };
    MSF_Decode.DblClick = [this] { MSF_Decode_DblClick(); };
    TabStrip1.Click = [this] { TabStrip1_Click(); };
    for (ui::ComboBox* list : Time_lists()) Read_only(*list, true);
    Read_only(Combo_Dec_Res_Time, false);
    Read_only(Combo_Decode, false);
}

void frm_2tone::Form_Load() {
    Place(1.2, 1.25);
    Show();
    Frame_encode.Visible(true);
    Frame_Decode.Visible(false);
    Set_tabs(1.02, {{"编码", "Encode"}, {"解码", "Decode"}});
    Place_page(Frame_encode);
    MSF_Encode.Width(static_cast<int>(Frame_encode.Width() / 2.6));
    Keep_right_of(
        MSF_Encode, Frame_encode,
        {&Label_1st, &Combo_Enc_ys1, &Label_2nd, &Combo_Enc_ys2, &Label_gap, &Combo_enc_ys3});
    Place_page(Frame_Decode);
    MSF_Decode.Width(static_cast<int>(Frame_Decode.Width() / 1.02));
    MSF_Decode.Height(4000);
    Label_window();
    Def_2tone();
}

void frm_2tone::Label_window() {
    Caption(Text("2 TONE 编解码参数编辑", "2 TONE"));
    Frame_encode.Caption(Text("2 TONE 编码", "2 TONE Encode"));
    MSF_Encode.FormatString(Text(kEncodeFormat_chn, kEncodeFormat_eng));
    Label_1st.Caption(Text("发送第 1 个频率时间长度（MS）", "1st Tone Duration(MS)"));
    Label_2nd.Caption(Text("发送第 2 个频率时间长度（MS）", "2nd Tone Duration(MS)"));
    Label_gap.Caption(Text("前后两个频率的间隔时长 （MS）", "Gap of Tone (MS)"));
    Frame_Decode.Caption(Text("2 TONE 解码", "2 TONE Decode"));
    MSF_Decode.FormatString(Text(kDecodeFormat_chn, kDecodeFormat_eng));
    Label_A_tone.Caption(Text("A 音（HZ）", "A Tone( HZ )"));
    Label_B_Tone.Caption(Text("B 音（HZ）", "B Tone( HZ )"));
    Label_C_Tone.Caption(Text("C 音（HZ）", "C Tone( HZ )"));
    Label_D_Tone.Caption(Text("D 音（HZ）", "D Tone( HZ )"));
    Label_Reset.Caption(Text("复位时间（MS）", "Reset_Time (MS)"));
    Caption_dec_frame(1);
    Label_buttons();
}

void frm_2tone::Caption_dec_frame(int code) {
    Frame_Dec_xx.Caption(std::to_string(code) + Text(kDecFrame_chn, kDecFrame_eng));
}

// --- the block ------------------------------------------------------------------------------

tones::Tone2_fields frm_2tone::Fields() const {
    tones::Tone2_fields f;
    for (int n = 0; n < tones::kCodes; ++n) {
        for (int c = 0; c < 2; ++c) f.encode[n][c] = MSF_Encode.TextMatrix(n + 1, c + 1);
        for (int c = 0; c < 12; ++c) f.decode[n][c] = MSF_Decode.TextMatrix(n + 1, c + 1);
    }
    f.enc_times = {Combo_Enc_ys1.ListIndex(), Combo_Enc_ys2.ListIndex(), Combo_enc_ys3.ListIndex()};
    f.Dec_freq_table = Dec_freq_table;
    f.reset_time = Combo_Dec_Res_Time.ListIndex();
    return f;
}

void frm_2tone::Put_fields(const tones::Tone2_fields& f) {
    for (int n = 0; n < tones::kCodes; ++n) {
        for (int c = 0; c < 2; ++c) MSF_Encode.TextMatrix(n + 1, c + 1, f.encode[n][c]);
        for (int c = 0; c < 12; ++c) MSF_Decode.TextMatrix(n + 1, c + 1, f.decode[n][c]);
    }
    for (int i = 0; i < 3; ++i) Time_lists()[i]->ListIndex(f.enc_times[i]);
    Dec_freq_table = f.Dec_freq_table;
    Combo_Dec_Res_Time.ListIndex(f.reset_time);
}

void frm_2tone::Show_2tone() {
    tones::Tone2_fields f = Fields();
    tones::Show_2tone(d_, f);
    Put_fields(f);
    Dec_freq_index = 0;
    Dec_freq_show(0);
    Caption_dec_frame(1);
}

void frm_2tone::Pack_2tone() {
    tones::Pack_2tone(Fields(), d_.Tone2_stage);
}

// The file's rows are encode codes 1..9; they show in the grid, so that the next pack
// keeps them.
void frm_2tone::File_load_sig(const std::string& path) {
    if (!Load_sig(path, d_.Tone2_stage)) return;
    for (int n = 0; n < kSig_rows; ++n) {
        const std::array<std::string, 2> cells = tones::Enc_tone_cells(d_.Tone2_stage[n]);
        for (int c = 0; c < 2; ++c) MSF_Encode.TextMatrix(n + 1, c + 1, cells[c]);
    }
    Loaded_sig();
}

void frm_2tone::File_save_sig(const std::string& path) {
    Pack_2tone();
    Save_sig(path, d_.Tone2_stage);
}

void frm_2tone::Def_2tone() {
    tones::Tone2_fields f = Fields();
    tones::Def_2tone(f, d_);
    for (ui::ComboBox* list : Time_lists()) Fill(*list, tones::kTimes_10ms);
    Fill(Combo_Dec_Res_Time, tones::kReset_times);
    Number_rows(MSF_Encode);
    Number_rows(MSF_Decode);
    Put_fields(f);
    ProgressBar1.Visible(false);
    // The boxes show the entry they store into, not the last default entry.
    Dec_freq_show(Dec_freq_index);
}

void frm_2tone::Dec_freq_store(vq::Cell entry) {
    tones::Dec_freq_store(Dec_freq_table, entry,
                          {Text_A.Text(), Text_B.Text(), Text_C.Text(), Text_D.Text()},
                          d_.Tone2_tick);
}

void frm_2tone::Dec_freq_show(vq::Cell entry) {
    const std::array<std::string, 4> texts = tones::Dec_freq_texts(Dec_freq_table, entry);
    for (int k = 0; k < 4; ++k) Tone_boxes()[k]->Text(texts[k]);
}

// --- the encode page ------------------------------------------------------------------------

void frm_2tone::Enc_editor_show() {
    const int r = MSF_Encode.MouseRow(), c = MSF_Encode.MouseCol();
    if (!MSF_Encode.select_cell(r, c)) return;
    if (r < 1 || c < 1) return;
    Text_Encode.Visible(true);
    Text_Encode.SetFocus();
    Lay_over(Text_Encode, MSF_Encode, true);
    Text_Encode.Text(MSF_Encode.TextMatrix(r, c));
}

void frm_2tone::MSF_Encode_LeaveCell() {
    if (MSF_Encode.Col() >= 1) {
        const std::string& typed = Text_Encode.Text();
        if (tones::In_tone_range(typed)) {
            MSF_Encode.Text(tones::Hz_text(tones::Round_half_up(typed)));
        } else if (!vq::trim_blanks(typed).empty()) {
            Warn(kRange_chn, kRange_eng, Title::Prompt_quote);
            Text_Encode.Text("");
        }
    }
    Text_Encode.Visible(false);
    Text_Encode.Text("");
}

void frm_2tone::MSF_Encode_DblClick() {
    const int r = MSF_Encode.MouseRow();
    if (MSF_Encode.MouseCol() != 0 || r < 1) return;
    MSF_Encode.TextMatrix(r, 1, "");
    MSF_Encode.TextMatrix(r, 2, "");
}

// --- the decode page ------------------------------------------------------------------------

void frm_2tone::Dec_editor_show() {
    const int r = MSF_Decode.MouseRow(), c = MSF_Decode.MouseCol();
    if (!MSF_Decode.select_cell(r, c)) return;
    if (r == 0) return;
    Caption_dec_frame(r);
    Dec_freq_index = static_cast<vq::Cell>(r - 1);
    Dec_freq_show(Dec_freq_index);
    if (c < 1) return;
    Combo_Decode.Visible(true);
    Combo_Decode.SetFocus();
    Lay_over(Combo_Decode, MSF_Decode, false);
    Combo_Decode.Clear();
    const Slot_column kind = slot_column(c);
    int start = 0;
    if (kind == Slot_column::Pair) {
        for (const char* pair : tones::kTone_pairs) Combo_Decode.AddItem(pair);
    } else if (kind == Slot_column::Response) {
        for (const std::string& response : d_.Str_2tone_resp) Combo_Decode.AddItem(response);
        start = 2;
    } else {
        for (int alert = 1; alert <= 16; ++alert) Combo_Decode.AddItem(std::to_string(alert));
    }
    // The list opens on the cell's own item, so that a click alone changes no cell.
    const std::string& cell = MSF_Decode.TextMatrix(r, c);
    Combo_Decode.ListIndex(Item_of(Combo_Decode, cell, kind == Slot_column::Response, start));
}

void frm_2tone::MSF_Decode_LeaveCell() {
    const int r = MSF_Decode.Row(), c = MSF_Decode.Col();
    if (c >= 1 && Combo_Decode.Visible()) MSF_Decode.Text(Combo_Decode.Text());
    if (c >= 1 && slot_column(c) != Slot_column::Pair &&
        MSF_Decode.TextMatrix(r, pair_column(c)).empty())
        MSF_Decode.Text("");
    Combo_Decode.Visible(false);
}

void frm_2tone::MSF_Decode_DblClick() {
    const int r = MSF_Decode.MouseRow();
    if (MSF_Decode.MouseCol() != 0 || r < 1) return;
    for (int c = 1; c <= 12; ++c) MSF_Decode.TextMatrix(r, c, "");
    for (int b = 0; b < 16; ++b) Dec_freq_table[r - 1][b] = 0;
    Dec_freq_show(static_cast<vq::Cell>(r - 1));
}

void frm_2tone::Tone_box_LostFocus(ui::TextBox& box) {
    const std::string typed = box.Text();
    if (tones::In_tone_range(typed)) {
        box.Text(tones::Hz_text(tones::Round_half_up(typed)));
    } else if (!vq::trim_blanks(typed).empty()) {
        Warn(kRange_chn, kRange_eng, Title::Prompt_quote);
        box.Text("");
        box.SetFocus();
    }
    Dec_freq_store(Dec_freq_index);
}

void frm_2tone::TabStrip1_Click() {
    if (TabStrip1.SelectedItem() == 1) {
        Frame_Decode.Visible(false);
        Frame_encode.Visible(true);
    } else {
        Frame_encode.Visible(false);
        Frame_Decode.Visible(true);
        // The page starts again at code 1, and the caption says so.
        Dec_freq_index = 0;
        Dec_freq_show(0);
        Caption_dec_frame(1);
    }
    Text_Encode.Visible(false);
}
