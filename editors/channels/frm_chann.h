// The channel editor: a grid of one row per channel over the channel records and their
// names in the radio image, edited in place through a drop-down and a text editor laid
// over the current cell, with the Default, Clear and Close buttons.
//
// An edit reaches the image at once: a pick when it is made, typed text when its cell is
// left. Only a cell whose editor was opened commits when it is left; moving over other
// cells (keys, code moves, rebuilds) only hides the editors.
//
// Beside it: the records' codec in chann_record.*, the grid's columns and lists in
// chann_grid.*, the window's texts in chann_texts.h.
#pragma once

#include <optional>
#include <string>

#include "link/radio_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "shell/app.h"

class frm_chann : public Radio_window, public Pending_edit_holder {
public:
    explicit frm_chann(App& app);

    ui::Grid MSF_Chann;
    ui::ComboBox Combo_edit;
    ui::TextBox Text_Edit;
    ui::CommandButton Command_def, Command_Clear, Command_close;
    ui::CommandButton Command_read, Command_Write;  // invisible: the own transfer
    ui::Label Label_chann;

    // The own transfer of the channel records and names (its buttons are invisible).
    void Command_read_Click();
    void Command_Write_Click();
    // Copies the received blocks into channels 0..Chann_total - 1 and shows them.
    void Chann_unpack();

    // Public methods of the window.
    std::string Cov_Freq(int b0, int b1, int b2, int b3) const;
    std::string Cov_i2b(int x) const;
    void Chann_para_init_VHF_bf();
    void Chann_para_init_VHF();
    void Sub_InPut(const std::string& text, int row, int col);

    // Row procedures; row is a grid row 1..Chann_total, for channel row - 1.
    void Chann_para_show(int row);
    void Chann_row_show(int row);
    void Chann_para_new(int row);
    void Chann_para_del(int row);
    void Chann_para_clr(int row);

    // The window's own channel file (image rows 0..495 at File_name) and the launchers of
    // the whole-image dialogs; nothing in the program calls them.
    void Chann_file_load();
    void Chann_file_save();
    void File_open_show();
    void File_save_show();

    // The window itself receiving the focus (no control event delivers it).
    void Form_GotFocus();
    void Form_LostFocus() {}

    // Writes the edit of the cell whose editor is open, as leaving the cell would.
    void Commit_pending_edit() override;

private:
    void Form_Load() override;
    bool Form_Unload() override;
    void Form_Activate() override;
    void Form_Deactivate() override;

    void MSF_Chann_Click();
    void MSF_Chann_LeaveCell();
    void MSF_Chann_Scroll();
    void Cell_edit_begin();
    void Combo_edit_Change();
    void Combo_edit_GotFocus();
    void Combo_edit_KeyPress(int& key);
    void Combo_edit_Click();
    void Text_Edit_KeyPress(int& key);
    void Command_def_Click();
    void Command_Clear_Click();
    void Command_close_Click();

    // Editing steps.
    struct GridCell {
        int row, col;
        bool operator==(const GridCell&) const = default;
    };
    bool Editor_open_here(const ui::Control& editor) const;
    void Open_editor(int row, int col);
    void Show_combo_over_cell();
    void Show_text_over_cell();
    void Fill_combo(int col);
    void Preselect_tone();
    void Set_combo_text(const std::string& text);
    void Pick_write(int row, int col, int index);
    void Commit_cell(int row, int col);
    void Commit_band(int row);
    void Commit_rx(int row);
    void Commit_tx(int row);
    void Commit_tone(int row);
    void Commit_name(int row);
    void Enter_rx(int row);
    void Enter_tx(int row);
    void Move_and_open(int row, int col);
    void Hide_editors();
    void Drop_pending_edit();

    // Whole-table steps.
    void Layout();
    void Label_window();
    void Rebuild_rows(int first_label);
    int Channel_rows() const;

    const std::string& Cell(int row, int col) const { return MSF_Chann.TextMatrix(row, col); }
    void Set_cell(int row, int col, const std::string& text) {
        MSF_Chann.TextMatrix(row, col, text);
    }
    xfer::Read_plan Channel_reads();
    xfer::Write_plan Channel_writes() const;

    // Edit_row, Edit_col: the cell being edited or left; Edit_text: its text when the
    // editor opened (put back when typing is undone).
    int Edit_row = 0, Edit_col = 0;
    std::string Edit_text;

    std::optional<GridCell> pending_;  // the cell whose editor was opened and not yet left
    bool typed_ = false;               // the tone editor's text was typed since it opened or picked
    bool picked_ = false;              // a pick was made in the open editor
    int code_writes_ = 0;              // the window itself is writing the drop-down's text
};
