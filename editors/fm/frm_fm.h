// The FM preset window: a grid of the radio's 16 FM broadcast presets (frequency and
// station name) and four boxes for the band record's edges. The window keeps its data in
// its controls and builds what it sends or saves in a staging table of its own. Its texts
// and starting stations are in fm_texts.h, its layout in fm_layout.*. Nothing a user can
// reach opens it: MDImain::Fm_editor_open loads it.
#pragma once

#include <array>

#include "editors/fm/fm_records.h"
#include "link/radio_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "shell/app.h"

class frm_FM : public Radio_window {
public:
    explicit frm_FM(App& app);

    ui::Grid MSF_Chann;
    ui::TextBox Text_Edit;
    ui::ComboBox Combo_edit;
    ui::Label Lb_range;
    ui::TextBox Text_pvfo1_FM;
    ui::Label Lb_TO_FM;
    ui::TextBox Text_pvfo2_FM;
    ui::Label Label1;
    ui::Label Label_A;
    ui::TextBox Text_pvfo1_A;
    ui::Label LB_TO_A;
    ui::TextBox Text_pvfo2_A;
    ui::Label Label2;
    ui::Label Label_B;
    ui::TextBox Text_pvfo1_B;
    ui::Label LB_TO_B;
    ui::TextBox Text_pvfo2_B;
    ui::Label Label3;
    ui::CommandButton Command_read, Command_Write, Command_Clear, Command_save, Command_open,
        Command_close;
    ui::Label Label_chann;

    // The staging table: presets 1..16 in rows 0..15, the band record in row 16.
    fm::Stage FM_stage{};

    // Stores grid row r (1..16) into staging row r - 1 and the band boxes into row 16.
    void FM_row_store(int r);
    // Shows the received preset at offset o (0, 16, 32, 48) of Rx_image row b in grid row
    // r, and the band record of Rx_image row 6 in the band boxes.
    void FM_record_show(int b, int r, int o);
    // Shows every preset and the band record of a complete read (Rx_image rows 2..6).
    void FM_unpack();

    // The preset file: stores the grid, then writes a count line and staging rows 0..15,
    // 22 values each, to File_name.
    void FM_file_save();
    // Shows the presets of the staging table in the grid again and reports it.
    void FM_file_loaded();
    // Shows grid row k (1..16) from staging row k - 1.
    void FM_row_show(int k);

private:
    // One band box: its edge, its band's limits and the other box of its pair.
    struct BandBox {
        ui::TextBox* box;
        ui::TextBox* other;
        bool lower;
        char band;  // 'A' or 'B'
        double vq::RadioData::*min;
        double vq::RadioData::*max;
    };

    void Form_Load() override;
    void Form_Activate() override;
    bool Form_Unload() override;
    void Command_close_Click();
    void Command_Clear_Click();
    void Command_open_Click();
    void Command_save_Click();
    void Command_read_Click();
    void Command_Write_Click();
    std::vector<xfer::Line> Write_lines() const;
    void Band_out_of_range(const BandBox& b);
    void MSF_Chann_Click();
    void MSF_Chann_LeaveCell();
    void MSF_Chann_LostFocus();
    void MSF_Chann_Scroll();
    void Cell_edit();

    void Label_window();
    void Number_rows();
    void Fill_defaults();
    void Fill_rx_buffers(vq::Cell value);
    void Commit_cell(int r, int c);
    void Band_change(const BandBox& b);
    void Band_lost_focus(const BandBox& b);
    void Band_range_message(const BandBox& b);
    void Hide_editors();
    std::array<std::string, fm::kEdges> Band_texts() const;

    std::array<BandBox, fm::kEdges> bands_;  // record order
    // The cell an opened editor belongs to; only leaving that cell commits the editor.
    int edit_row_ = -1, edit_col_ = -1;
};
