// The alignment editor: the radio's factory alignment block, held in Adj_data, on four tab
// pages (transmit power high and low per frequency point; squelch, deviations, emphasis,
// filters and receive volume; band edges, battery thresholds, crystal, machine code and
// firmware version), with its own block transfer (the guard block at 0x0CF0 first on every
// write) and the alignment file. Every choice and entry goes into Adj_data at once; every
// display writes back what it shows. Its captions are Chinese whatever the language; its
// boxes and status texts follow the language. Nothing a user can reach opens it: the menu
// that holds its item stays hidden, so only MDImain::Adj_Edit_Click does.
//
// Its tables and layout are beside it: the block's field map in adj_table.*, the pages, the
// list bindings and the layout in adj_form.*, the texts in adj_texts.h.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editors/alignment/adj_table.h"
#include "link/radio_window.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "shell/app.h"

class frm_Adj_Txp : public Radio_window {
public:
    explicit frm_Adj_Txp(App& app);

    ui::TabStrip TabStrip1;
    ui::Frame Frame_Frame, Frame_Other, Frame_1846csh;

    // --- pages 0..2: the column frames inside Frame_Frame ---------------------------------
    ui::ControlArray<ui::Frame> Frame_B0;
    ui::ControlArray<ui::Label> Label1, Label2, Label3, Label4;
    ui::ControlArray<ui::TextBox> Text1, Text2, Text3, Text4;
    ui::ControlArray<ui::ComboBox> Combo_SQL_VX, Combo_SQL_UX;
    ui::ControlArray<ui::Frame> Frame_dev;
    ui::ControlArray<ui::Label> Label_dev0, Label_dev1;  // the rows of Frame_dev(0) and (1)
    ui::ControlArray<ui::ComboBox> Combo_dev_voice, Combo_dev_ctcss, Combo_dev_dcs;
    ui::ControlArray<ui::ComboBox> Combo_Pre, Combo_V_hpf, Combo_V_lpf, Combo_CTDCS_CKBW;
    ui::ControlArray<ui::ComboBox> Combo_RX_VH, Combo_RX_VL;

    // --- page 3: Frame_Other --------------------------------------------------------------
    ui::ControlArray<ui::Label> Label_head;  // band, maximum range, limited range, tx allowed
    ui::ControlArray<ui::Label> Label_band, Label_from, Label_to;
    ui::ControlArray<ui::TextBox> Text_Freq_L, Text_Freq_H;
    ui::ControlArray<ui::CheckBox> Check_Tx;
    ui::Frame Frame4;
    ui::Label Label_ime;
    ui::TextBox Text_info_0, Text_info_1;
    ui::Frame Frame2;
    ui::ControlArray<ui::Label> Label_batt;
    ui::ControlArray<ui::ComboBox> Combo_batt_comp;
    ui::CheckBox Check_1846csh_sele;
    ui::Label Label_jt;
    ui::ComboBox Combo_jt;
    ui::Label Label_version;
    ui::TextBox Text_version;
    ui::Frame Frame3;
    ui::Label Label_pon;
    ui::TextBox Text_PON_MSG_U, Text_PON_MSG_D;

    // --- page 4: the RF chip's registers, never shown ----------------------------------------
    ui::ControlArray<ui::Frame> Frame1;
    // Check_b15(k) .. Check_b0(k): the bits of the register of Frame1(k).
    ui::ControlArray<ui::CheckBox>& Check_b(int bit) { return *check_b_[bit]; }

    // --- buttons and the file-request timer (the transfer kit is the base's) ---------------
    ui::CommandButton Command_read, Command_Write, Command_def, Command_save, Command_open,
        Command_close;
    ui::Timer Timer4;

    // The page on screen: 0 power high, 1 power low, 2 squelch and modulation, 3 range and
    // other values, 4 the registers (no tab leads there).
    int Adj_page = 0;
    std::array<int, 5> Band_min{}, Band_max{};

    // Shows Adj_data on the controls of page Adj_page.
    void Adj_show();
    void TabStrip1_Click();

    void Command_read_Click();
    void Command_Write_Click();
    void Command_def_Click();  // its button stays disabled
    void Command_close_Click();
    void Command_open_Click();
    void Command_save_Click();
    // The Default button's work with the second default set (nothing calls it).
    void Adj_default2_load();
    void Unpack_adj_read();

    // Taken from the alignment open and save requests on Timer4's ticks.
    void Adj_file_load(const std::string& path);
    void Adj_file_save(const std::string& path);

private:
    void Form_Load() override;
    bool Form_Unload() override;

    void Wire();
    void Adj_form_init();
    void Frequency_points_init(ui::ControlArray<ui::Label>& labels,
                               ui::ControlArray<ui::TextBox>& boxes, int band);
    void Lists_init();

    void Show_power();
    void Show_squelch_page();
    void Show_dev_lists(int i);
    void Show_other_page();
    void Select(ui::ComboBox& list, std::optional<int> value);
    void Show_text(ui::TextBox& box, const std::string& text);

    void List_Click(ui::ComboBox& list, const adj::Field& f, int i);
    void List_Change(ui::ComboBox& list, const adj::Field& f, int i);
    void Check_1846csh_sele_Click();

    // The power and squelch boxes: the line follows the box and the page.
    int Value_line(int box) const;
    void Value_box_Change(ui::ControlArray<ui::TextBox>& boxes, int box, int k);
    void Text_Freq_KeyPress(ui::TextBox& box, int& key);
    void Text_Freq_L_LostFocus(int b);
    void Text_Freq_H_LostFocus(int b);
    void Refuse_edge(ui::TextBox& box, adj::Band_check failed, int limit);
    void Store_band_edges();
    void Chars_KeyPress(ui::TextBox& box, int& key, bool digits_only);
    void Text_PON_MSG_U_Change();
    void Text_PON_MSG_D_Change();
    void Text_info_0_Change();
    void Text_info_1_Change();

    void Load_defaults(void (*fill)(vq::RadioData&));

    std::vector<std::unique_ptr<ui::ControlArray<ui::CheckBox>>> check_b_;
};
