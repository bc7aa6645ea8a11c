/*
 * Builds the alignment window once from tables and fixed coordinates, and places its resizable
 * parts from the window's current size. Build_form sets captions and tabs, then has one helper for
 * each group of pages put controls into their frames, and ends with Arrange. Arrange can run again
 * by itself, as it computes every position afresh from the window and the tab strip. Inside the
 * page frames the coordinates are relative to the containing frame and do not change with the
 * window. Fill_list stands apart: it gives a list its items, which the layout leaves out.
 */
#include "editors/alignment/adj_form.h"

#include <initializer_list>
#include <string>

#include "shared/common_texts.h"
#include "shell/app.h"

namespace adj {

namespace {

using W = frm_Adj_Txp;

// A caption that is Chinese in either language.
constexpr vq::Bilingual chinese(const char* text) {
    // The same text fills both halves, so choosing either language gives the Chinese caption.
    return {text, text};
}

// The design's captions of single controls, set in Chinese.
constexpr Caption_text<W> kCaptions[] = {
    {&W::Frame_Other, chinese("频率范围限制")},
    {&W::Frame_1846csh, chinese("1846特殊寄存器设置")},
    {&W::Label_ime, chinese("机器 IME 码")},
    {&W::Check_1846csh_sele, chinese("外挂初始化设置")},
    {&W::Label_jt, chinese("温补晶体")},
    {&W::Label_version, chinese("固件版本号")},
    {&W::Label_pon, chinese("开机显示字符")},
    {&W::Command_read, chinese("读  取")},
    {&W::Command_Write, vq::texts::kWriteCaption},
    {&W::Command_def, chinese("默认值")},
    {&W::Command_save, vq::texts::kSaveCaption},
    {&W::Command_open, vq::texts::kOpenCaption},
    {&W::Command_close, vq::texts::kCloseCaption},
};

// The rows of the two Frame_dev frames, top to bottom; a row without a list is a heading.
struct Dev_row {
    // Picks Frame_dev(frame), and with it Label_dev0 or Label_dev1. The list is a pointer to a
    // member array and index picks its element, so two rows can share one array: Combo_Pre(0)
    // stands in frame 0 and Combo_Pre(1) in frame 1.
    int frame;
    const char* caption;
    Lists list;
    int index;
};
constexpr Dev_row kDevRows[] = {
    {0, "V 段话音调制度", &W::Combo_dev_voice, 0},
    {0, "V 段模拟哑音", &W::Combo_dev_ctcss, 0},
    {0, "V 段数字哑音", &W::Combo_dev_dcs, 0},
    {0, "U 段话音调制度", &W::Combo_dev_voice, 1},
    {0, " U 段模拟哑音", &W::Combo_dev_ctcss, 1},
    {0, " U 段数字哑音", &W::Combo_dev_dcs, 1},
    {0, "预加重", &W::Combo_Pre, 0},
    {0, "话音高通滤波器", &W::Combo_V_hpf, 0},
    {0, "语音低通滤波器", &W::Combo_V_lpf, 0},
    {0, "哑音检测带宽", &W::Combo_CTDCS_CKBW, 0},
    {1, "去加重", &W::Combo_Pre, 1},
    {1, "话音高通滤波器", &W::Combo_V_hpf, 1},
    {1, "语音低通滤波器", &W::Combo_V_lpf, 1},
    {1, "哑音检测带宽", &W::Combo_CTDCS_CKBW, 1},
    {1, "宽带输出音量", nullptr, 0},
    {1, "RDA1846音量粗调", &W::Combo_RX_VH, 0},
    {1, "RDA1846音量细调", &W::Combo_RX_VL, 0},
    {1, "窄带输出音量", nullptr, 0},
    {1, "RDA1846音量粗调", &W::Combo_RX_VH, 1},
    {1, "RDA1846音量细调", &W::Combo_RX_VL, 1},
};

// The position in this table and the three below is the index of the control that gets the
// caption, so reordering one moves its texts to other controls.
constexpr const char* kHeads[] = {"频段", "最大工作频率范围(MHZ)", "限制工作频率范围(MHZ)",
                                  "发射允许 "};
constexpr const char* kBands[] = {"VHF0                     136 - 174  ",
                                  "UHF0                     400 - 480 "};
constexpr const char* kBatteryLabels[] = {"低电禁发", "显示 1 条", "显示 2 条", "满格显示",
                                          "超压禁发"};
constexpr const char* kRegisterFrames[] = {"32H", "33H", "47H", "6EH", "70H", "71H", "4FH"};

// Layout, in twips.
constexpr int kPageInset = 60;
// Row k starts at 420 + 330k and is 300 high, which leaves 30 between rows. Fifteen rows end at
// 5040 + 300 = 5340, inside the 5640 of the power frames.
constexpr int kRowTop = 420, kRowPitch = 330, kRowHeight = 300;
constexpr int kMargin = 240;
constexpr int kButtonWidth = 1400, kButtonHeight = 450;
constexpr int kClientWidth = 10260, kClientHeight = 9120;

int row_top(int k) {
    return kRowTop + k * kRowPitch;
}

void Build_page_frames(W& w) {
    w.Frame_Frame.Caption(kPages[0].frame_caption);
    w.Frame_B0(2).Caption(kSquelchFrames[0]);
    w.Frame_B0(3).Caption(kSquelchFrames[1]);
    w.Frame_dev(0).Caption("发射参数");
    w.Frame_dev(1).Caption("接收参数");
    // The power columns and the squelch and modulation frames all sit in Frame_Frame, so one outer
    // frame serves several tabs.
    for (int f = 0; f < 4; ++f) w.Frame_B0(f).Container(w.Frame_Frame);
    for (int f = 0; f < 2; ++f) w.Frame_dev(f).Container(w.Frame_Frame);
    w.Frame_B0(2).Enabled(false);
    w.Frame_B0(3).Enabled(false);

    // The power columns: a frequency point's label and its box; the squelch columns: the
    // level, its open value and its per-level setting.
    ui::ControlArray<ui::Label>* power_labels[] = {&w.Label1, &w.Label2};
    // The twin arrays are reached through pointers, so that one loop builds both columns: c = 0
    // takes the first of each pair, c = 1 the second.
    ui::ControlArray<ui::TextBox>* power_boxes[] = {&w.Text1, &w.Text2};
    ui::ControlArray<ui::Label>* squelch_labels[] = {&w.Label3, &w.Label4};
    ui::ControlArray<ui::TextBox>* squelch_boxes[] = {&w.Text3, &w.Text4};
    Lists squelch_lists[] = {&W::Combo_SQL_VX, &W::Combo_SQL_UX};
    // Power column c goes into Frame_B0(c) and squelch column c into Frame_B0(2 + c). Labels start
    // 30 lower than their boxes and are 60 shorter, which centres them on the row.
    for (int c = 0; c < 2; ++c) {
        for (int k = 0; k < 15; ++k) {
            (*power_labels[c])(k).Container(w.Frame_B0(c));
            (*power_labels[c])(k).Move(180, row_top(k) + 30, 1000, kRowHeight - 60);
            (*power_boxes[c])(k).Container(w.Frame_B0(c));
            (*power_boxes[c])(k).Move(1200, row_top(k), 1000, kRowHeight);
            (*power_boxes[c])(k).Text("0");
            (*squelch_labels[c])(k).Container(w.Frame_B0(2 + c));
            (*squelch_labels[c])(k).Move(150, row_top(k) + 30, 300, kRowHeight - 60);
            (*squelch_boxes[c])(k).Container(w.Frame_B0(2 + c));
            (*squelch_boxes[c])(k).Move(420, row_top(k), 540, kRowHeight);
            (*squelch_boxes[c])(k).Text("0");
        }
        // Only ten lists a column: the last row ends at 3390 + 300 = 3690, inside the frame's
        // height of 3840.
        for (int k = 0; k < 10; ++k) {
            ui::ComboBox& list = (w.*squelch_lists[c])(k);
            list.Container(w.Frame_B0(2 + c));
            list.Move(1020, row_top(k), 700, kRowHeight);
        }
    }
    // Two counters for each frame: label numbers every table row, while slot numbers only the
    // shown ones. In frame 1 the hidden row is label 3 and the heading after it label 4, yet that
    // heading takes row 3, so no gap is left.
    int label[2] = {0, 0};
    int slot[2] = {0, 0};
    for (const Dev_row& r : kDevRows) {
        // The hidden bandwidth rows take no place among the shown ones: they go last.
        const bool hidden = r.list == &W::Combo_CTDCS_CKBW;
        // The slot advances only for a shown row. Each frame has nine of these, in rows 0 to 8, so
        // row 9 is free for the hidden one; adding a shown row to the table means changing this 9.
        const int at = hidden ? 9 : slot[r.frame]++;
        ui::Label& l = (r.frame == 0 ? w.Label_dev0 : w.Label_dev1)(label[r.frame]++);
        l.Container(w.Frame_dev(r.frame));
        l.Caption(r.caption);
        l.Move(120, row_top(at) + 30, r.list ? 1500 : 2400, kRowHeight - 60);
        l.Visible(!hidden);
        // A heading is finished here: it has no list, and its label was made 2400 wide instead of
        // 1500 to use the free space.
        if (!r.list) continue;
        ui::ComboBox& list = (w.*r.list)(r.index);
        list.Container(w.Frame_dev(r.frame));
        list.Move(1680, row_top(at), 900, kRowHeight);
        list.Visible(!hidden);
    }
}

void Build_other_page(W& w) {
    // The left edges of the four headings. The third, 4200, is also where the row's first range
    // label starts, so the two have to move together.
    const int head_left[] = {240, 1100, 4200, 7700};
    for (int i = 0; i < 4; ++i) {
        w.Label_head(i).Container(w.Frame_Other);
        w.Label_head(i).Caption(kHeads[i]);
        // The first heading is narrow because the second begins at 1100: 240 + 800 ends at 1040.
        w.Label_head(i).Move(head_left[i], 420, i == 0 ? 800 : 2800, 255);
    }
    for (int b = 0; b < 2; ++b) {
        // The two band rows start at 900 and 1380, below the headings, which end at 675.
        const int top = 900 + 480 * b;
        w.Label_band(b).Caption(kBands[b]);
        w.Label_band(b).Move(240, top + 30, 3800, 255);
        w.Label_from(b).Caption("从");
        w.Label_from(b).Move(4200, top + 30, 300, 255);
        w.Text_Freq_L(b).Move(4560, top, 900, kRowHeight);
        w.Label_to(b).Caption("到");
        w.Label_to(b).Move(5640, top + 30, 300, 255);
        w.Text_Freq_H(b).Move(6000, top, 900, kRowHeight);
        w.Check_Tx(b).Move(8000, top, 300, kRowHeight);
        w.Check_Tx(b).Enabled(false);
        // Collected as base pointers, so that controls of different types can be put into the
        // frame by one loop.
        ui::Control* row[] = {&w.Label_band(b), &w.Label_from(b),  &w.Text_Freq_L(b),
                              &w.Label_to(b),   &w.Text_Freq_H(b), &w.Check_Tx(b)};
        for (ui::Control* c : row) c->Container(w.Frame_Other);
    }

    w.Frame4.Container(w.Frame_Other);
    w.Frame4.Move(240, 2160, 3000, 2400);
    w.Label_ime.Container(w.Frame4);
    w.Label_ime.Move(240, 360, 2500, 255);
    const ui::Font big{"", 12, true};
    ui::TextBox* codes[] = {&w.Text_info_0, &w.Text_info_1};
    for (int i = 0; i < 2; ++i) {
        codes[i]->Container(w.Frame4);
        codes[i]->SetFont(big);
        codes[i]->Move(240, 780 + 660 * i, 2500, 450);
    }

    w.Frame2.Container(w.Frame_Other);
    w.Frame2.Move(3480, 2160, 3000, 2400);
    for (int i = 0; i < 5; ++i) {
        w.Label_batt(i).Container(w.Frame2);
        w.Label_batt(i).Caption(kBatteryLabels[i]);
        // Starts 30 lower than the list beside it, to line the text up; the fifth list ends at
        // 1920 + 300 = 2220.
        w.Label_batt(i).Move(240, 390 + 390 * i, 1300, 255);
        w.Combo_batt_comp(i).Container(w.Frame2);
        w.Combo_batt_comp(i).Move(1620, 360 + 390 * i, 1080, kRowHeight);
    }
    w.Check_1846csh_sele.Container(w.Frame2);
    w.Check_1846csh_sele.Move(240, 2340, 2400, kRowHeight);
    w.Check_1846csh_sele.Visible(false);

    w.Label_jt.Move(6840, 2280, 1500, 255);
    w.Combo_jt.Move(6840, 2640, 1500, kRowHeight);
    w.Label_version.Move(6840, 3240, 1500, 255);
    w.Text_version.Move(6840, 3600, 1500, kRowHeight);
    w.Text_version.Enabled(false);
    // The element type is spelled out because the pointers have different types, from which a bare
    // braced list could not deduce one.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&w.Label_jt, &w.Combo_jt,
                                                              &w.Label_version, &w.Text_version})
        c->Container(w.Frame_Other);

    w.Frame3.Container(w.Frame_Other);
    w.Frame3.Move(240, 4800, 4800, 1200);
    w.Frame3.Visible(false);
    w.Label_pon.Container(w.Frame3);
    w.Label_pon.Move(240, 360, 1500, 255);
    w.Text_PON_MSG_U.Container(w.Frame3);
    w.Text_PON_MSG_U.Move(1800, 300, 1200, kRowHeight);
    w.Text_PON_MSG_U.Text("MORVIK");
    w.Text_PON_MSG_D.Container(w.Frame3);
    w.Text_PON_MSG_D.Move(3180, 300, 1200, kRowHeight);
    w.Text_PON_MSG_D.Text("COMM");
}

// Seven register frames of sixteen bit boxes each; nothing shows or fills them.
void Build_register_page(W& w) {
    for (int k = 0; k < 7; ++k) {
        ui::Frame& f = w.Frame1(k);
        f.Container(w.Frame_1846csh);
        f.Caption(kRegisterFrames[k]);
        // Four frames to a row: k = 5 gives column 1 of row 1, so left 240 + 2350 = 2590 and top
        // 360 + 3240 = 3600.
        f.Move(240 + (k % 4) * 2350, 360 + (k / 4) * 3240, 2250, 3120);
        f.Visible(false);
        for (int bit = 15; bit >= 0; --bit) {
            // The bit is the outer index and the register frame the inner one, the reverse of the
            // loops' order.
            ui::CheckBox& box = w.Check_b(bit)(k);
            box.Container(f);
            box.Caption("b" + std::to_string(bit));
            // Counts down from the highest bit, so that bits 15 to 8 fill the left column and 7 to
            // 0 the right. Bit 7 gives n = 8: left 120 + 1050 = 1170, top 300.
            const int n = 15 - bit;
            box.Move(120 + (n / 8) * 1050, 300 + (n % 8) * 330, 1000, kRowHeight);
        }
    }
}

}  // namespace

// Clearing first lets a list be filled again without doubling its items. The count matters only
// for Digits and Numbers, where the item at position n reads n: a count of 3 gives "0", "1", "2",
// or the same with a leading blank for Numbers. A count of zero leaves the list empty.
void Fill_list(ui::ComboBox& list, Items items, int count) {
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
}

// The order matters at the end: the tabs and the client size have to be set before Arrange, which
// works from the window's size and from the area the strip leaves below its tabs.
void Build_form(W& w) {
    w.Caption(kPages[0].caption);
    for (const Tab& t : kTabs) w.TabStrip1.add_tab(t.caption, t.key);
    Set_captions(w, kCaptions, true);
    Build_page_frames(w);
    Build_other_page(w);
    Build_register_page(w);
    w.Frame_B0(0).Move(240, 300, 2400, 5640);
    w.Frame_B0(1).Move(2880, 300, 2400, 5640);
    // These two cover much the same place in Frame_Frame as the power columns above: 200 to 2000
    // against 240 to 2640. The two sets are therefore not meant to be visible together.
    w.Frame_B0(2).Move(200, 300, 1800, 3840);
    w.Frame_B0(3).Move(2080, 300, 1800, 3840);
    w.Frame_dev(0).Move(3960, 300, 2700, 3840);
    w.Frame_dev(1).Move(6740, 300, 2700, 3840);
    w.Command_def.Enabled(false);
    w.set_client_size(kClientWidth, kClientHeight);
    Arrange(w);
}

void Arrange(W& w) {
    const int width = w.ScaleWidth(), height = w.ScaleHeight();
    // Worked upwards from the bottom edge. A height of 9120 puts the buttons at 8430 and the
    // progress row at 7830, and the tab strip runs from 120 to 7710.
    const int buttons_top = height - kMargin - kButtonHeight;
    const int progress_top = buttons_top - 600;
    w.TabStrip1.Move(kMargin / 2, kMargin / 2, width - kMargin, progress_top - kMargin);
    w.ProgressBar1.Move(kMargin, progress_top, width / 2 - 2 * kMargin, 300);
    w.Label_tr_count.Move(width / 2, progress_top + 30, width / 2 - kMargin, 300);
    ui::CommandButton* buttons[] = {&w.Command_read, &w.Command_Write, &w.Command_def,
                                    &w.Command_save, &w.Command_open,  &w.Command_close};
    // Five gaps between six buttons, so that the last ends at the right margin. A width of 10260
    // gives a pitch of 1676: the last button starts at 8620 and ends at 10020, which is 240 from
    // the edge.
    const int pitch = (width - 2 * kMargin - kButtonWidth) / 5;
    for (int i = 0; i < 6; ++i)
        buttons[i]->Move(kMargin + i * pitch, buttons_top, kButtonWidth, kButtonHeight);

    // Read only after the strip has been moved, because its client area follows from its new size.
    const int left = w.TabStrip1.ClientLeft() + kPageInset;
    const int top = w.TabStrip1.ClientTop() + kPageInset;
    // All three frames get the same rectangle and so lie on top of one another; which of them is
    // visible decides the page seen.
    for (ui::Frame* f : {&w.Frame_Other, &w.Frame_Frame, &w.Frame_1846csh})
        f->Move(left, top, w.TabStrip1.ClientWidth() - 2 * kPageInset,
                w.TabStrip1.ClientHeight() - 2 * kPageInset);
}

}  // namespace adj
