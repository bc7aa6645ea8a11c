#include "editors/alignment/frm_adj_txp.h"

#include <optional>

#include "files/data_file.h"
#include "files/file_dialog.h"
#include "files/requests.h"
#include "platform/ui/host.h"
#include "platform/ui/utf8.h"
#include "shared/alignment_defaults.h"
#include "shared/numbers.h"

namespace {

using adj::Field;
using vq::Cell;
using Lists = ui::ControlArray<ui::ComboBox> frm_Adj_Txp::*;

constexpr const char* kTitle = "操作提示";
const vq::Bilingual kPromptTitle{kTitle, "Operate Prompt"};

const Box kCloseRefused{
    {"正在进行读写操作,请勿关窗口 ！,", "Read-write operating，don't close the window.,"},
    {kTitle, "Operate prompt"}};
// A cell the radio cannot take (a file can bring one): nothing is sent.
const Box kNotBytes{{"调整参数超出 0 - 255 的范围，无法写入 ！",
                     "Adjust parameters are out of the range 0 - 255, can't write ."},
                    kPromptTitle};
const Box kFileLoaded{
    {"调整参数从文件调入成功 ！", "Succeed fold the optional parameters from file."}, kPromptTitle};
const Box kFileSaved{{"调整参数保存完毕 ！", "Complete storing optional parameters."},
                     kPromptTitle};
constexpr const char* kValueRange = " 输入数字范围为 0 - 255 ！";

// The band-edge messages, by the check that failed.
const vq::Bilingual kEdgeMessages[] = {
    {"", ""},
    {"上限频率不可大于该频段最大工作频率",
     "Receive frequency of upper limit can't more than the highest of work frequency. "},
    {"上限频率不可小于该频段下限频率",
     "Receive frequency of lower limit can't more than receive frequency of upper limit."},
    {"下限频率不可小于该频段最低工作频率",
     "Receive frequency of lower limit can't less than the lowest of work frequency. "},
    {"下限频率不可大于该频段上限频率",
     "Receive frequency of lower limit can't more than receive frequency of upper limit."},
};

// The pages by tab key: the window's caption and Frame_Frame's (none: Frame_Frame hidden).
struct Page {
    const char* key;
    const char* caption;
    const char* frame_caption;
};

constexpr int kSquelchPage = 2, kOtherPage = 3;
const Page kPages[] = {
    {"Adj_Txp_High", "发射功率调整（高功率）", "发射功率调整（高功率）"},
    {"Adj_Txp_Low", "发射功率调整（低功率）", "发射功率调整（低功率）"},
    {"Adj_Rece_Tune", "静噪、调制等参数编辑", "静噪调制"},
    {"Adj_Other", "频率范围", nullptr},
    {"RDA1846_csh", "RDA1846特殊寄存器设置", nullptr},
};

struct Tab {
    const char* caption;
    const char* key;
};
const Tab kTabs[] = {
    {"发射功率（高）", "Adj_Txp_High"},
    {"发射功率（低）", "Adj_Txp_Low"},
    {"静噪调制", "Adj_Rece_Tune"},
    {"频率范围", "Adj_Other"},
};

// How a list is filled: bare digits, numbers after one blank, or its own texts.
enum class Items { Digits, Numbers, Off_on, Crystal };

struct List_binding {
    Lists list;
    const Field* field;
    Items items;
};

// Every list array with its field, in the order the lists are filled.
const List_binding kLists[] = {
    {&frm_Adj_Txp::Combo_SQL_VX, &adj::kLevelVhf, Items::Digits},
    {&frm_Adj_Txp::Combo_SQL_UX, &adj::kLevelUhf, Items::Digits},
    {&frm_Adj_Txp::Combo_dev_voice, &adj::kDevVoice, Items::Numbers},
    {&frm_Adj_Txp::Combo_dev_ctcss, &adj::kDevCtcss, Items::Numbers},
    {&frm_Adj_Txp::Combo_dev_dcs, &adj::kDevDcs, Items::Numbers},
    {&frm_Adj_Txp::Combo_RX_VH, &adj::kVolumeCoarse, Items::Numbers},
    {&frm_Adj_Txp::Combo_RX_VL, &adj::kVolumeFine, Items::Numbers},
    {&frm_Adj_Txp::Combo_CTDCS_CKBW, &adj::kDetectBandwidth, Items::Numbers},
    {&frm_Adj_Txp::Combo_Pre, &adj::kEmphasis, Items::Off_on},
    {&frm_Adj_Txp::Combo_V_hpf, &adj::kHighPass, Items::Off_on},
    {&frm_Adj_Txp::Combo_V_lpf, &adj::kLowPass, Items::Off_on},
    {&frm_Adj_Txp::Combo_batt_comp, &adj::kBattery, Items::Numbers},
};

// The lists that show lines 10 and 11 (element i: line 10 + i), in the order page 2 sets them.
bool Dev_list(const List_binding& b) {
    return b.field->line == 10;
}

// The rows of the two Frame_dev frames, top to bottom; a row without a list is a heading.
struct Dev_row {
    int frame;
    const char* caption;
    Lists list;
    int index;
};
const Dev_row kDevRows[] = {
    {0, "V 段话音调制度", &frm_Adj_Txp::Combo_dev_voice, 0},
    {0, "V 段模拟哑音", &frm_Adj_Txp::Combo_dev_ctcss, 0},
    {0, "V 段数字哑音", &frm_Adj_Txp::Combo_dev_dcs, 0},
    {0, "U 段话音调制度", &frm_Adj_Txp::Combo_dev_voice, 1},
    {0, " U 段模拟哑音", &frm_Adj_Txp::Combo_dev_ctcss, 1},
    {0, " U 段数字哑音", &frm_Adj_Txp::Combo_dev_dcs, 1},
    {0, "预加重", &frm_Adj_Txp::Combo_Pre, 0},
    {0, "话音高通滤波器", &frm_Adj_Txp::Combo_V_hpf, 0},
    {0, "语音低通滤波器", &frm_Adj_Txp::Combo_V_lpf, 0},
    {0, "哑音检测带宽", &frm_Adj_Txp::Combo_CTDCS_CKBW, 0},
    {1, "去加重", &frm_Adj_Txp::Combo_Pre, 1},
    {1, "话音高通滤波器", &frm_Adj_Txp::Combo_V_hpf, 1},
    {1, "语音低通滤波器", &frm_Adj_Txp::Combo_V_lpf, 1},
    {1, "哑音检测带宽", &frm_Adj_Txp::Combo_CTDCS_CKBW, 1},
    {1, "宽带输出音量", nullptr, 0},
    {1, "RDA1846音量粗调", &frm_Adj_Txp::Combo_RX_VH, 0},
    {1, "RDA1846音量细调", &frm_Adj_Txp::Combo_RX_VL, 0},
    {1, "窄带输出音量", nullptr, 0},
    {1, "RDA1846音量粗调", &frm_Adj_Txp::Combo_RX_VH, 1},
    {1, "RDA1846音量细调", &frm_Adj_Txp::Combo_RX_VL, 1},
};

const char* const kRegisterFrames[] = {"32H", "33H", "47H", "6EH", "70H", "71H", "4FH"};
const char* const kBatteryLabels[] = {"低电禁发", "显示 1 条", "显示 2 条", "满格显示", "超压禁发"};

constexpr ui::Color kHighlightText = 0xFFFFFF;  // the system colours of the top point's box
constexpr ui::Color kButtonFace = 0xF0F0F0;     // and of the boxes after it

// Layout, in twips.
constexpr int kPageInset = 60;
constexpr int kRowTop = 420, kRowPitch = 330, kRowHeight = 300;
constexpr int kMargin = 240;
constexpr int kButtonWidth = 1400, kButtonHeight = 450;
constexpr int kFileRows = 16, kFileColumns = 16, kFileMin = -32768, kFileMax = 32767;
constexpr int kTimer4Ms = 500;
constexpr int kRxRows = 65, kRxPositions = 70;  // the receive cells the load clears

int row_top(int k) {
    return kRowTop + k * kRowPitch;
}

std::string shown(Cell c) {
    return std::to_string(c);
}

// A transmit flag's check state: 0 and 1 are its states; any other cell, whatever its low
// byte, is none of them and shows greyed.
int flag_state(Cell c) {
    constexpr int kGreyed = 2;
    return c == 0 || c == 1 ? c : kGreyed;
}

}  // namespace

frm_Adj_Txp::frm_Adj_Txp(App& app)
    : ui::Form(app.host(), "frm_Adj_Txp"),
      TabStrip1(*this, "TabStrip1"),
      Frame_Frame(*this, "Frame_Frame"),
      Frame_Other(*this, "Frame_Other"),
      Frame_1846csh(*this, "Frame_1846csh"),
      Frame_B0(*this, "Frame_B0", 4),
      Label1(*this, "Label1", 15),
      Label2(*this, "Label2", 15),
      Label3(*this, "Label3", 15),
      Label4(*this, "Label4", 15),
      Text1(*this, "Text1", 15),
      Text2(*this, "Text2", 15),
      Text3(*this, "Text3", 15),
      Text4(*this, "Text4", 15),
      Combo_SQL_VX(*this, "Combo_SQL_VX", 10),
      Combo_SQL_UX(*this, "Combo_SQL_UX", 10),
      Frame_dev(*this, "Frame_dev", 2),
      Label_dev0(*this, "Label_dev0", 10),
      Label_dev1(*this, "Label_dev1", 10),
      Combo_dev_voice(*this, "Combo_dev_voice", 2),
      Combo_dev_ctcss(*this, "Combo_dev_ctcss", 2),
      Combo_dev_dcs(*this, "Combo_dev_dcs", 2),
      Combo_Pre(*this, "Combo_Pre", 2),
      Combo_V_hpf(*this, "Combo_V_hpf", 2),
      Combo_V_lpf(*this, "Combo_V_lpf", 2),
      Combo_CTDCS_CKBW(*this, "Combo_CTDCS_CKBW", 2),
      Combo_RX_VH(*this, "Combo_RX_VH", 2),
      Combo_RX_VL(*this, "Combo_RX_VL", 2),
      Label_head(*this, "Label_head", 4),
      Label_band(*this, "Label_band", 2),
      Label_from(*this, "Label_from", 2),
      Label_to(*this, "Label_to", 2),
      Text_Freq_L(*this, "Text_Freq_L", 2),
      Text_Freq_H(*this, "Text_Freq_H", 2),
      Check_Tx(*this, "Check_Tx", 2),
      Frame4(*this, "Frame4"),
      Label_ime(*this, "Label_ime"),
      Text_info_0(*this, "Text_info_0"),
      Text_info_1(*this, "Text_info_1"),
      Frame2(*this, "Frame2"),
      Label_batt(*this, "Label_batt", 5),
      Combo_batt_comp(*this, "Combo_batt_comp", 5),
      Check_1846csh_sele(*this, "Check_1846csh_sele"),
      Label_jt(*this, "Label_jt"),
      Combo_jt(*this, "Combo_jt"),
      Label_version(*this, "Label_version"),
      Text_version(*this, "Text_version"),
      Frame3(*this, "Frame3"),
      Label_pon(*this, "Label_pon"),
      Text_PON_MSG_U(*this, "Text_PON_MSG_U"),
      Text_PON_MSG_D(*this, "Text_PON_MSG_D"),
      Frame1(*this, "Frame1", 7),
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
    for (int bit = 0; bit < 16; ++bit)
        check_b_.push_back(std::make_unique<ui::ControlArray<ui::CheckBox>>(
            *this, "Check_b" + std::to_string(bit), 7));
    BorderStyle(ui::Border::FixedSingle);
    MaxButton(false);
    Caption(kPages[0].caption);
    for (const Tab& t : kTabs) TabStrip1.add_tab(t.caption, t.key);
    Build_page_frames();
    Build_other_page();
    Build_register_page();
    Lay_out();
    Wire();
    Timer4.Interval(kTimer4Ms);
}

// --- design ---------------------------------------------------------------------------------

void frm_Adj_Txp::Build_page_frames() {
    Frame_Frame.Caption(kPages[0].frame_caption);
    Frame_Other.Caption("频率范围限制");
    Frame_1846csh.Caption("1846特殊寄存器设置");
    Frame_B0(2).Caption("V 段静噪等级打开值");
    Frame_B0(3).Caption("U 段静噪等级打开值");
    Frame_dev(0).Caption("发射参数");
    Frame_dev(1).Caption("接收参数");
    for (int f = 0; f < 4; ++f) Frame_B0(f).Container(Frame_Frame);
    for (int f = 0; f < 2; ++f) Frame_dev(f).Container(Frame_Frame);
    Frame_B0(2).Enabled(false);
    Frame_B0(3).Enabled(false);

    // The power columns: a frequency point's label and its box; the squelch columns: the
    // level, its open value and its per-level setting.
    ui::ControlArray<ui::Label>* power_labels[] = {&Label1, &Label2};
    ui::ControlArray<ui::TextBox>* power_boxes[] = {&Text1, &Text2};
    ui::ControlArray<ui::Label>* squelch_labels[] = {&Label3, &Label4};
    ui::ControlArray<ui::TextBox>* squelch_boxes[] = {&Text3, &Text4};
    Lists squelch_lists[] = {&frm_Adj_Txp::Combo_SQL_VX, &frm_Adj_Txp::Combo_SQL_UX};
    for (int c = 0; c < 2; ++c) {
        for (int k = 0; k < 15; ++k) {
            (*power_labels[c])(k).Container(Frame_B0(c));
            (*power_labels[c])(k).Move(180, row_top(k) + 30, 1000, kRowHeight - 60);
            (*power_boxes[c])(k).Container(Frame_B0(c));
            (*power_boxes[c])(k).Move(1200, row_top(k), 1000, kRowHeight);
            (*power_boxes[c])(k).Text("0");
            (*squelch_labels[c])(k).Container(Frame_B0(2 + c));
            (*squelch_labels[c])(k).Move(150, row_top(k) + 30, 300, kRowHeight - 60);
            (*squelch_boxes[c])(k).Container(Frame_B0(2 + c));
            (*squelch_boxes[c])(k).Move(420, row_top(k), 540, kRowHeight);
            (*squelch_boxes[c])(k).Text("0");
        }
        for (int k = 0; k < 10; ++k) {
            ui::ComboBox& list = (this->*squelch_lists[c])(k);
            list.Container(Frame_B0(2 + c));
            list.Move(1020, row_top(k), 700, kRowHeight);
        }
    }
    int label[2] = {0, 0};
    int slot[2] = {0, 0};
    for (const Dev_row& r : kDevRows) {
        // The hidden bandwidth rows take no place among the shown ones: they go last.
        const bool hidden = r.list == &frm_Adj_Txp::Combo_CTDCS_CKBW;
        const int at = hidden ? 9 : slot[r.frame]++;
        ui::Label& l = (r.frame == 0 ? Label_dev0 : Label_dev1)(label[r.frame]++);
        l.Container(Frame_dev(r.frame));
        l.Caption(r.caption);
        l.Move(120, row_top(at) + 30, r.list ? 1500 : 2400, kRowHeight - 60);
        l.Visible(!hidden);
        if (!r.list) continue;
        ui::ComboBox& list = (this->*r.list)(r.index);
        list.Container(Frame_dev(r.frame));
        list.Move(1680, row_top(at), 900, kRowHeight);
        list.Visible(!hidden);
    }
}

void frm_Adj_Txp::Build_other_page() {
    const char* heads[] = {"频段", "最大工作频率范围(MHZ)", "限制工作频率范围(MHZ)", "发射允许 "};
    const int head_left[] = {240, 1100, 4200, 7700};
    for (int i = 0; i < 4; ++i) {
        Label_head(i).Container(Frame_Other);
        Label_head(i).Caption(heads[i]);
        Label_head(i).Move(head_left[i], 420, i == 0 ? 800 : 2800, 255);
    }
    const char* bands[] = {"VHF0                     136 - 174  ",
                           "UHF0                     400 - 480 "};
    for (int b = 0; b < 2; ++b) {
        const int top = 900 + 480 * b;
        Label_band(b).Caption(bands[b]);
        Label_band(b).Move(240, top + 30, 3800, 255);
        Label_from(b).Caption("从");
        Label_from(b).Move(4200, top + 30, 300, 255);
        Text_Freq_L(b).Move(4560, top, 900, kRowHeight);
        Label_to(b).Caption("到");
        Label_to(b).Move(5640, top + 30, 300, 255);
        Text_Freq_H(b).Move(6000, top, 900, kRowHeight);
        Check_Tx(b).Move(8000, top, 300, kRowHeight);
        Check_Tx(b).Enabled(false);
        ui::Control* row[] = {&Label_band(b), &Label_from(b),  &Text_Freq_L(b),
                              &Label_to(b),   &Text_Freq_H(b), &Check_Tx(b)};
        for (ui::Control* c : row) c->Container(Frame_Other);
    }

    Frame4.Container(Frame_Other);
    Frame4.Move(240, 2160, 3000, 2400);
    Label_ime.Container(Frame4);
    Label_ime.Caption("机器 IME 码");
    Label_ime.Move(240, 360, 2500, 255);
    const ui::Font big{"", 12, true};
    ui::TextBox* codes[] = {&Text_info_0, &Text_info_1};
    for (int i = 0; i < 2; ++i) {
        codes[i]->Container(Frame4);
        codes[i]->SetFont(big);
        codes[i]->Move(240, 780 + 660 * i, 2500, 450);
    }

    Frame2.Container(Frame_Other);
    Frame2.Move(3480, 2160, 3000, 2400);
    for (int i = 0; i < 5; ++i) {
        Label_batt(i).Container(Frame2);
        Label_batt(i).Caption(kBatteryLabels[i]);
        Label_batt(i).Move(240, 390 + 390 * i, 1300, 255);
        Combo_batt_comp(i).Container(Frame2);
        Combo_batt_comp(i).Move(1620, 360 + 390 * i, 1080, kRowHeight);
    }
    Check_1846csh_sele.Container(Frame2);
    Check_1846csh_sele.Caption("外挂初始化设置");
    Check_1846csh_sele.Move(240, 2340, 2400, kRowHeight);
    Check_1846csh_sele.Visible(false);

    Label_jt.Caption("温补晶体");
    Label_jt.Move(6840, 2280, 1500, 255);
    Combo_jt.Move(6840, 2640, 1500, kRowHeight);
    Label_version.Caption("固件版本号");
    Label_version.Move(6840, 3240, 1500, 255);
    Text_version.Move(6840, 3600, 1500, kRowHeight);
    Text_version.Enabled(false);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&Label_jt, &Combo_jt, &Label_version, &Text_version})
        c->Container(Frame_Other);

    Frame3.Container(Frame_Other);
    Frame3.Move(240, 4800, 4800, 1200);
    Frame3.Visible(false);
    Label_pon.Container(Frame3);
    Label_pon.Caption("开机显示字符");
    Label_pon.Move(240, 360, 1500, 255);
    Text_PON_MSG_U.Container(Frame3);
    Text_PON_MSG_U.Move(1800, 300, 1200, kRowHeight);
    Text_PON_MSG_U.Text("MORVIK");
    Text_PON_MSG_D.Container(Frame3);
    Text_PON_MSG_D.Move(3180, 300, 1200, kRowHeight);
    Text_PON_MSG_D.Text("COMM");
}

// Seven register frames of sixteen bit boxes each; nothing shows or fills them.
void frm_Adj_Txp::Build_register_page() {
    for (int k = 0; k < 7; ++k) {
        ui::Frame& f = Frame1(k);
        f.Container(Frame_1846csh);
        f.Caption(kRegisterFrames[k]);
        f.Move(240 + (k % 4) * 2350, 360 + (k / 4) * 3240, 2250, 3120);
        f.Visible(false);
        for (int bit = 15; bit >= 0; --bit) {
            ui::CheckBox& box = Check_b(bit)(k);
            box.Container(f);
            box.Caption("b" + std::to_string(bit));
            const int n = 15 - bit;
            box.Move(120 + (n / 8) * 1050, 300 + (n % 8) * 330, 1000, kRowHeight);
        }
    }
}

void frm_Adj_Txp::Lay_out() {
    Frame_B0(0).Move(240, 300, 2400, 5640);
    Frame_B0(1).Move(2880, 300, 2400, 5640);
    Frame_B0(2).Move(200, 300, 1800, 3840);
    Frame_B0(3).Move(2080, 300, 1800, 3840);
    Frame_dev(0).Move(3960, 300, 2700, 3840);
    Frame_dev(1).Move(6740, 300, 2700, 3840);
    ui::CommandButton* buttons[] = {&Command_read, &Command_Write, &Command_def,
                                    &Command_save, &Command_open,  &Command_close};
    const char* captions[] = {"读  取", "写  入", "默认值", "保  存", "打  开", "关  闭"};
    for (int i = 0; i < 6; ++i) buttons[i]->Caption(captions[i]);
    Command_def.Enabled(false);
    set_client_size(10260, 9120);
    Arrange();
}

// The tab strip over most of the window, the progress row and the buttons below it, and the
// three page frames in the strip's client area, below its row of tabs.
void frm_Adj_Txp::Arrange() {
    const int width = ScaleWidth(), height = ScaleHeight();
    const int buttons_top = height - kMargin - kButtonHeight;
    const int progress_top = buttons_top - 600;
    TabStrip1.Move(kMargin / 2, kMargin / 2, width - kMargin, progress_top - kMargin);
    ProgressBar1.Move(kMargin, progress_top, width / 2 - 2 * kMargin, 300);
    Label_tr_count.Move(width / 2, progress_top + 30, width / 2 - kMargin, 300);
    ui::CommandButton* buttons[] = {&Command_read, &Command_Write, &Command_def,
                                    &Command_save, &Command_open,  &Command_close};
    const int pitch = (width - 2 * kMargin - kButtonWidth) / 5;
    for (int i = 0; i < 6; ++i)
        buttons[i]->Move(kMargin + i * pitch, buttons_top, kButtonWidth, kButtonHeight);

    const int left = TabStrip1.ClientLeft() + kPageInset;
    const int top = TabStrip1.ClientTop() + kPageInset;
    for (ui::Frame* f : {&Frame_Other, &Frame_Frame, &Frame_1846csh})
        f->Move(left, top, TabStrip1.ClientWidth() - 2 * kPageInset,
                TabStrip1.ClientHeight() - 2 * kPageInset);
}

void frm_Adj_Txp::Wire() {
    TabStrip1.Click = [this] { TabStrip1_Click(); };
    for (const List_binding& b : kLists) {
        ui::ControlArray<ui::ComboBox>& lists = this->*b.list;
        const Field* f = b.field;
        lists.on(&ui::ComboBox::Click, [this, &lists, f](int i) { List_Click(lists(i), *f, i); });
        lists.on(&ui::ComboBox::KeyPress, [](int, int& key) { key = 0; });
        lists.on(&ui::ComboBox::Change, [this, &lists, f](int i) { List_Change(lists(i), *f, i); });
    }
    Combo_jt.Click = [this] { List_Click(Combo_jt, adj::kCrystal, 0); };
    Combo_jt.KeyPress = [](int& key) { key = 0; };
    Combo_jt.Change = [this] { List_Change(Combo_jt, adj::kCrystal, 0); };
    Check_1846csh_sele.Click = [this] { Check_1846csh_sele_Click(); };

    ui::ControlArray<ui::TextBox>* values[] = {&Text1, &Text2, &Text3, &Text4};
    for (int box = 0; box < 4; ++box) {
        ui::ControlArray<ui::TextBox>& boxes = *values[box];
        boxes.on(&ui::TextBox::Change,
                 [this, &boxes, box](int k) { Value_box_Change(boxes, box + 1, k); });
    }
    Text_Freq_L.on(&ui::TextBox::KeyPress,
                   [this](int b, int& key) { Text_Freq_KeyPress(Text_Freq_L(b), key); });
    Text_Freq_H.on(&ui::TextBox::KeyPress,
                   [this](int b, int& key) { Text_Freq_KeyPress(Text_Freq_H(b), key); });
    Text_Freq_L.on(&ui::TextBox::LostFocus, [this](int b) { Text_Freq_L_LostFocus(b); });
    Text_Freq_H.on(&ui::TextBox::LostFocus, [this](int b) { Text_Freq_H_LostFocus(b); });

    Text_info_0.KeyPress = [this](int& key) { Chars_KeyPress(Text_info_0, key, true); };
    Text_info_1.KeyPress = [this](int& key) { Chars_KeyPress(Text_info_1, key, false); };
    Text_PON_MSG_U.KeyPress = [this](int& key) { Chars_KeyPress(Text_PON_MSG_U, key, false); };
    Text_PON_MSG_D.KeyPress = [this](int& key) { Chars_KeyPress(Text_PON_MSG_D, key, false); };
    Text_info_0.Change = [this] { Text_info_0_Change(); };
    Text_info_1.Change = [this] { Text_info_1_Change(); };
    Text_PON_MSG_U.Change = [this] { Text_PON_MSG_U_Change(); };
    Text_PON_MSG_D.Change = [this] { Text_PON_MSG_D_Change(); };
    for (ui::TextBox* box : {&Text_info_0, &Text_info_1, &Text_PON_MSG_U, &Text_PON_MSG_D})
        box->LostFocus = [this] { Adj_show(); };

    Command_read.Click = [this] { Command_read_Click(); };
    Command_Write.Click = [this] { Command_Write_Click(); };
    Command_def.Click = [this] { Command_def_Click(); };
    Command_save.Click = [this] { Command_save_Click(); };
    Command_open.Click = [this] { Command_open_Click(); };
    Command_close.Click = [this] { Command_close_Click(); };
    Timer4.Tick = [this] { Timer4_Timer(); };
}

// --- load and pages -------------------------------------------------------------------------

void frm_Adj_Txp::Form_Load() {
    Adj_page = 0;
    Band_min = {136, 400, 400, 480, 0};
    Band_max = {174, 479, 470, 520, 0};
    app_.main_window().Place_editor(*this, 1.48, 1.2);
    Show();
    Arrange();
    for (ui::Timer* t : {&Timer1, &Timer2, &Timer3}) t->Enabled(false);
    for (int r = 0; r <= kRxRows; ++r)
        for (int c = 0; c <= kRxPositions; ++c) d_.Rx_image[r][c] = 0;
    ProgressBar1.Visible(false);
    Adj_form_init();
    for (ui::Frame* f :
         {&Frame_Other, &Frame_B0(2), &Frame_B0(3), &Frame_dev(0), &Frame_dev(1), &Frame_1846csh})
        f->Visible(false);
    Adj_show();
}

bool frm_Adj_Txp::Form_Unload() {
    if (link_.In_transfer()) {  // closing now would end the transfer without a word
        Warn(kCloseRefused);
        return false;
    }
    link_.Stop();
    return true;
}

void frm_Adj_Txp::TabStrip1_Click() {
    const std::string& key = TabStrip1.SelectedKey();
    for (int p = 0; p < static_cast<int>(std::size(kPages)); ++p) {
        if (key != kPages[p].key) continue;
        Adj_page = p;
        Caption(kPages[p].caption);
        const bool frames = kPages[p].frame_caption != nullptr;
        Frame_Frame.Visible(frames);
        if (frames) {
            Frame_Frame.Caption(kPages[p].frame_caption);
            const bool squelch = p == kSquelchPage;
            for (int f = 0; f < 2; ++f) {
                Frame_B0(f).Visible(!squelch);
                Frame_B0(2 + f).Visible(squelch);
                Frame_dev(f).Visible(squelch);
            }
            if (squelch) {
                Frame_B0(2).Enabled(true);
                Frame_B0(3).Enabled(true);
                Frame_B0(2).Caption("V 段静噪等级打开值");
                Frame_B0(3).Caption("U 段静噪等级打开值");
                for (int k = 0; k < 15; ++k) {
                    if (k < 10) {
                        Label3(k).Caption(std::to_string(k));
                        Label4(k).Caption(std::to_string(k));
                    } else {
                        ui::Control* unused[] = {&Label3(k), &Text3(k), &Label4(k), &Text4(k)};
                        for (ui::Control* c : unused) c->Visible(false);
                    }
                }
            }
        }
        Frame_Other.Visible(p == kOtherPage);
        Frame_1846csh.Visible(p == 4);
        break;
    }
    Adj_show();
}

void frm_Adj_Txp::Adj_form_init() {
    Frame_B0(0).Caption(" 136 - 174  MHZ ");
    Frame_B0(1).Caption(" 400 - 479  MHZ ");
    for (int k = 0; k < 15; ++k) {
        Label1(k).Caption("");
        Label2(k).Caption("");
    }
    Frequency_points_init(Label1, Text1, 0);
    Frequency_points_init(Label2, Text2, 1);
    Lists_init();
}

// The labels of a band's frequency points; the box of the top point is marked and the rows
// after it are blanked and disabled (blanking a box stores its 0 in the current page's line).
void frm_Adj_Txp::Frequency_points_init(ui::ControlArray<ui::Label>& labels,
                                        ui::ControlArray<ui::TextBox>& boxes, int band) {
    const adj::Freq_points p = adj::Frequency_points(Band_min[band], Band_max[band]);
    const int n = static_cast<int>(p.mhz.size());
    for (int k = 0; k < n; ++k) {
        labels(k).Visible(true);
        labels(k).Caption(std::to_string(p.mhz[k]) + "MHZ");
    }
    if (!p.top) return;
    boxes(n - 1).Visible(true);
    boxes(n - 1).BackColor(kHighlightText);
    for (int j = n; j < adj::kFreqPoints; ++j) {
        labels(j).Caption("");
        boxes(j).Text("");
        boxes(j).Enabled(false);
        boxes(j).BackColor(kButtonFace);
    }
}

void frm_Adj_Txp::Lists_init() {
    auto fill = [](ui::ComboBox& list, Items items, int count) {
        list.Clear();
        if (items == Items::Off_on) {
            list.AddItem("OFF");
            list.AddItem("ON");
        } else if (items == Items::Crystal) {
            list.AddItem("26.000MHZ");
            list.AddItem("13.000MHZ");
        } else {
            for (int n = 0; n < count; ++n)
                list.AddItem((items == Items::Numbers ? " " : "") + std::to_string(n));
        }
    };
    for (const List_binding& b : kLists) {
        ui::ControlArray<ui::ComboBox>& lists = this->*b.list;
        for (int i = 0; i < lists.Count(); ++i) fill(lists(i), b.items, b.field->items);
    }
    fill(Combo_jt, Items::Crystal, 2);
}

// --- display --------------------------------------------------------------------------------

void frm_Adj_Txp::Adj_show() {
    if (Adj_page == 0 || Adj_page == 1) return Show_power();
    if (Adj_page == kSquelchPage) return Show_squelch_page();
    if (Adj_page == kOtherPage) Show_other_page();
    Text_version.Text(adj::Char_text(d_.Adj_data, adj::kVersion.line, adj::kVersion.byte, 6));
}

// A box shown with the text it holds stores it again, as a changed text does, so that every
// display writes back what it shows.
void frm_Adj_Txp::Show_text(ui::TextBox& box, const std::string& text) {
    if (box.Text() == text) {
        box.Change();
    } else {
        box.Text(text);
    }
}

// The same for a list: its choice is stored again, as a new choice is; a value it has no
// item for selects nothing.
void frm_Adj_Txp::Select(ui::ComboBox& list, std::optional<int> value) {
    if (value) {
        list.pick(*value);
    } else {
        list.ListIndex(-1);
    }
}

void frm_Adj_Txp::Show_power() {
    const int p = Adj_page;
    for (int k = 0; k < 15; ++k) {
        Show_text(Text1(k), shown(d_.Adj_data[2 * p][k]));
        Show_text(Text2(k), shown(d_.Adj_data[2 * p + 1][k]));
    }
}

void frm_Adj_Txp::Show_squelch_page() {
    for (int k = 0; k < 10; ++k) Show_text(Text3(k), shown(d_.Adj_data[10][k]));
    Show_dev_lists(0);
    for (int k = 0; k < 10; ++k) Show_text(Text4(k), shown(d_.Adj_data[11][k]));
    Show_dev_lists(1);
    for (int k = 0; k < 10; ++k) {
        Select(Combo_SQL_VX(k), adj::List_value(d_.Adj_data, adj::kLevelVhf, k));
        Select(Combo_SQL_UX(k), adj::List_value(d_.Adj_data, adj::kLevelUhf, k));
    }
}

// The lists of line 10 + i, from a copy of the table taken first: the stores they raise do
// not change what the others of the line show.
void frm_Adj_Txp::Show_dev_lists(int i) {
    const adj::Adj_table copy = d_.Adj_data;
    for (const List_binding& b : kLists)
        if (Dev_list(b)) Select((this->*b.list)(i), adj::List_value(copy, *b.field, i));
}

void frm_Adj_Txp::Show_other_page() {
    const adj::Adj_table& t = d_.Adj_data;
    for (int i = 0; i < 2; ++i) {
        const auto& line = t[12 + i];
        Text_Freq_L(i).Text(adj::Band_edge_text(line[11], line[12]));
        Text_Freq_H(i).Text(adj::Band_edge_text(line[13], line[14]));
        Check_Tx(i).Value(flag_state(line[adj::kTxAllowed.byte]));
    }
    Show_text(Text_PON_MSG_U, adj::Char_text(t, 14, 0, adj::kFieldChars));
    Show_text(Text_PON_MSG_D, adj::Char_text(d_.Adj_data, 14, 7, adj::kFieldChars));
    Show_text(Text_info_0, adj::Char_text(d_.Adj_data, 15, 0, adj::kFieldChars));
    Show_text(Text_info_1, adj::Code_text(d_.Adj_data, 15, 7, adj::kFieldChars));
    for (int k = 0; k < 5; ++k)
        Combo_batt_comp(k).Text(shown(adj::Cell_of(d_.Adj_data, adj::kBattery, k)));
    Check_1846csh_sele.Value(adj::Cell_of(d_.Adj_data, adj::kCrystal, 0) > 0 ? 1 : 0);
    Select(Combo_jt, adj::List_value(d_.Adj_data, adj::kCrystal, 0));
}

// --- stores ---------------------------------------------------------------------------------

void frm_Adj_Txp::List_Click(ui::ComboBox& list, const Field& f, int i) {
    adj::Store_list(d_.Adj_data, f, i, list.ListIndex());
}

// An edit no key handler sees (Delete) is undone: a list shows only what the table holds.
void frm_Adj_Txp::List_Change(ui::ComboBox& list, const Field& f, int i) {
    std::string held = shown(adj::Cell_of(d_.Adj_data, f, i));  // a battery list shows the number
    if (&f != &adj::kBattery) {
        const std::optional<int> v = adj::List_value(d_.Adj_data, f, i);
        held = v ? list.List(*v) : "";
    }
    if (list.Text() != held) list.Text(held);
}

void frm_Adj_Txp::Check_1846csh_sele_Click() {
    adj::Store_list(d_.Adj_data, adj::kCrystalCheck, 0, Check_1846csh_sele.Value());
}

int frm_Adj_Txp::Value_line(int box) const {
    switch (box) {
        case 1:
            return 2 * Adj_page;
        case 2:
            return 2 * Adj_page + 1;
        case 3:
            return adj::kSquelchVhf.line;
        default:
            return adj::kSquelchUhf.line;
    }
}

// A refused entry is replaced by the default value, whose own change then stores it.
void frm_Adj_Txp::Value_box_Change(ui::ControlArray<ui::TextBox>& boxes, int box, int k) {
    const int line = Value_line(box);
    const std::optional<int> n = adj::Value_box_number(boxes(k).Text());
    if (!n) {
        host().MsgBox(kValueRange, ui::vbInformation, kTitle);
        boxes(k).SetFocus();
        boxes(k).Text(shown(d_.Adj_default[line][k]));
        return;
    }
    d_.Adj_data[line][k] = static_cast<Cell>(*n);
}

void frm_Adj_Txp::Text_Freq_KeyPress(ui::TextBox& box, int& key) {
    if (ui::utf8::length(vq::trim_blanks(box.Text())) > 3) key = 0;
}

void frm_Adj_Txp::Text_Freq_H_LostFocus(int b) {
    const adj::Band_check c =
        adj::Check_upper_edge(adj::Band_number(Text_Freq_L(b).Text()),
                              adj::Band_number(Text_Freq_H(b).Text()), Band_max[b]);
    if (c != adj::Band_check::Pass) return Refuse_edge(Text_Freq_H(b), c, Band_max[b]);
    Store_band_edges();
}

void frm_Adj_Txp::Text_Freq_L_LostFocus(int b) {
    const adj::Band_check c =
        adj::Check_lower_edge(adj::Band_number(Text_Freq_L(b).Text()),
                              adj::Band_number(Text_Freq_H(b).Text()), Band_min[b]);
    if (c != adj::Band_check::Pass) return Refuse_edge(Text_Freq_L(b), c, Band_min[b]);
    Store_band_edges();
}

void frm_Adj_Txp::Refuse_edge(ui::TextBox& box, adj::Band_check failed, int limit) {
    Warn({kEdgeMessages[static_cast<int>(failed)], kPromptTitle});
    box.Text(std::to_string(limit));
    box.SetFocus();
}

// Both bands, whichever box was left.
void frm_Adj_Txp::Store_band_edges() {
    for (int b = 0; b < 2; ++b)
        adj::Store_band_edges(d_.Adj_data, b, adj::Band_number(Text_Freq_L(b).Text()),
                              adj::Band_number(Text_Freq_H(b).Text()));
}

void frm_Adj_Txp::Chars_KeyPress(ui::TextBox& box, int& key, bool digits_only) {
    const bool full = ui::utf8::length(vq::trim_blanks(box.Text())) > adj::kFieldChars;
    if (full || (digits_only && (key < '0' || key > '9'))) key = 0;
}

void frm_Adj_Txp::Text_PON_MSG_U_Change() {
    adj::Store_chars(d_.Adj_data, 14, 0, Text_PON_MSG_U.Text());
}

void frm_Adj_Txp::Text_PON_MSG_D_Change() {
    adj::Store_chars(d_.Adj_data, 14, 7, Text_PON_MSG_D.Text());
}

void frm_Adj_Txp::Text_info_0_Change() {
    adj::Store_chars(d_.Adj_data, 15, 0, Text_info_0.Text());
}

void frm_Adj_Txp::Text_info_1_Change() {
    adj::Store_chars(d_.Adj_data, 15, 7, Text_info_1.Text());
}

// --- transfer and buttons -------------------------------------------------------------------

xfer::Profile frm_Adj_Txp::Link_profile() const {
    xfer::Profile p = xfer::Editor_profile();
    p.byte_ms = 10;
    p.send_leading_ack = true;
    p.timer2_per_byte_ms = 1000;
    p.timer2_last_ms = 1000;
    p.timer3_ms = 2000;
    p.retries = 3;
    p.texts.read_done_label = {"调整参数读出正常 ！", "Read optional parameters in gear. "};
    p.texts.read_done = {
        {"从对讲机中读取调整数据完毕 ！", "Complete reading the data from transceiver."},
        kPromptTitle};
    p.texts.write_done = {
        {"调整参数写入完毕 ！", "Complete writing optional parameters to the transceiver."},
        kPromptTitle};
    p.texts.write_done_label = {"调整参数写入完毕 ！", "Complete writing optional parameters "};
    p.failure.box.reset();  // the failure shows in status panel 2 only
    return p;
}

void frm_Adj_Txp::Command_read_Click() {
    if (link_.Refuse_if_busy()) return;
    xfer::Read_plan plan = xfer::Editor_reads({adj::kReadBlocks.begin(), adj::kReadBlocks.end()},
                                              d_.Rx_image, adj::kLineMap[0].address);
    plan.on_complete = [this] { Unpack_adj_read(); };
    link_.Read(std::move(plan));
}

// The guard block, then lines 0..15 as they stand now; a retry sends the same frames.
void frm_Adj_Txp::Command_Write_Click() {
    if (link_.Refuse_if_busy()) return;
    if (!adj::Set_fits_bytes(d_.Adj_data)) return Warn(kNotBytes);
    std::vector<xfer::Line> lines{{adj::kGuardAddress, adj::kGuardBlock}};
    for (int l = 0; l < adj::kSetLines; ++l)
        lines.push_back(xfer::Line_of(adj::kLineMap[l].address, d_.Adj_data[l]));
    link_.Write(xfer::Editor_writes(lines, adj::kSetLines, adj::kLineMap[0].address, 0));
}

void frm_Adj_Txp::Unpack_adj_read() {
    adj::Unpack_adj_read(d_.Rx_image, d_.Adj_data);
    Adj_show();
}

void frm_Adj_Txp::Command_def_Click() {
    Load_defaults(vq::Adj_default_init);
}

void frm_Adj_Txp::Adj_default2_load() {
    Load_defaults(vq::Adj_default_init2);
}

// Lines 0..15 from a default set; lines 16..19 keep what the last read brought.
void frm_Adj_Txp::Load_defaults(void (*fill)(vq::RadioData&)) {
    if (link_.Refuse_if_busy()) return;
    Reset_progress();
    fill(d_);
    for (int l = 0; l < adj::kSetLines; ++l)
        for (int c = 0; c < adj::kLineBytes; ++c) d_.Adj_data[l][c] = d_.Adj_default[l][c];
    Adj_show();
}

void frm_Adj_Txp::Reset_progress() {
    ProgressBar1.Visible(false);
    ProgressBar1.Value(0);
    Label_tr_count.Caption("");
}

// The settings-file dialogs close with the window; the alignment-file dialogs stay.
void frm_Adj_Txp::Command_close_Click() {
    if (!host().unload_form(*this)) return;
    app_.Unload<Form_open_menu>();
    app_.Unload<Form_save_menu>();
}

void frm_Adj_Txp::Warn(const Box& box) {
    host().MsgBox(box.text.in(d_), ui::vbExclamation, box.title.in(d_));
}

// --- file -----------------------------------------------------------------------------------

void frm_Adj_Txp::Command_open_Click() {
    if (link_.Refuse_if_busy()) return;
    files::Show_request_dialog<Form_open_adj>(app_, *this);
}

void frm_Adj_Txp::Command_save_Click() {
    if (link_.Refuse_if_busy()) return;
    files::Show_request_dialog<Form_save_adj>(app_, *this);
}

// The open request first, then the save request, both in one tick.
void frm_Adj_Txp::Timer4_Timer() {
    files::Poll_requests(d_, *this, files::Request_pair::Adj,
                         {[this](const std::string& p) { Adj_file_load(p); },
                          [this](const std::string& p) { Adj_file_save(p); }});
}

// The whole file is read and checked first; a bad file changes nothing.
void frm_Adj_Txp::Adj_file_load(const std::string& path) {
    const files::File_error e =
        files::Load_rows(path, d_.Adj_data, 0, kFileRows, kFileColumns, kFileMin, kFileMax);
    if (e != files::File_error::None) return Say(app_, files::Failure_box(e));
    Adj_show();
    Warn(kFileLoaded);
    Reset_progress();
}

void frm_Adj_Txp::Adj_file_save(const std::string& path) {
    const files::File_error e = files::Save_rows(path, d_.Adj_data, 0, kFileRows, kFileColumns);
    if (e != files::File_error::None) return Say(app_, files::Failure_box(e));
    Warn(kFileSaved);
}
