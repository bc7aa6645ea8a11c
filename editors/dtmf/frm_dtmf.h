// The DTMF editor: shows the DTMF block of the radio image in its controls and writes
// every edit back at once. The user sees the fifteen encode groups, the two tone-timing
// lists and the own ANI code; the decode codes, the control IDs with their rights and the
// state flags lie in frames that are never shown but are filled by every refresh.
#pragma once

#include <vector>

#include "link/radio_window.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "shell/app.h"

class frm_dtmf : public Radio_window, public Pending_edit_holder {
public:
    explicit frm_dtmf(App& app);

    ui::Frame Frame_encode;
    ui::Label Label_encode_xh, Label_tx_encode;
    ui::ControlArray<ui::Label> Label_xh;
    ui::ControlArray<ui::TextBox> Text_tx_Encode;
    ui::Label Label_dtmf_ontime;
    ui::ComboBox Combo_Enc_ys1;
    ui::Label Label_dtmf_offtime;
    ui::ComboBox Combo_Enc_ys2;
    ui::Label Label_Group_code;
    ui::ComboBox Combo_Enc_qh;
    ui::Frame Frame_ANI_Code;
    ui::TextBox Text_Ani;
    ui::CheckBox Check_Ptt_P, Check_Ptt_S;
    ui::Frame Frame_State;
    ui::CheckBox Check_RX, Check_Tx;

    ui::Frame Frame_Decode;
    ui::Label Label_xc, Label_jt, Label_bj;
    ui::TextBox Text_XC, Text_JT, Text_BJ;
    ui::Label Label_yy, Label_yb, Label_kj;
    ui::TextBox Text_YY, Text_YB, Text_KJ;

    ui::Frame Frame_Ctrl;
    ui::CheckBox Check_Ctrl_En;
    ui::Label Label_xcjtyyybkj_2, Label_xcjtyyybkj_1;
    ui::Label Label_PID;
    ui::TextBox Text_MID;
    ui::ControlArray<ui::CheckBox> Check_M;
    ui::Label Label_SID;
    ui::TextBox Text_SID;
    ui::ControlArray<ui::CheckBox> Check_S;

    ui::CommandButton Command_def, Command_close, Command_Write, Command_read;

    // Every control from image rows 176..203; the handlers of the controls it changes write
    // the shown values back.
    void Dtmf_show();
    // An encode group typed into but not yet left is stored, as leaving its box stores it.
    void Commit_pending_edit() override;

    // The window's own transfer, started only by the hidden Read and Write buttons.
    void Command_read_Click();
    void Command_Write_Click();
    // The read's seven blocks into image rows 176..203, then the refresh.
    void Dtmf_unpack();

private:
    void Form_Load() override;
    bool Form_Unload() override;
    void Form_Activate() override;
    void Form_Deactivate() override { Commit_pending_edit(); }

    void Command_close_Click();
    void Command_def_Click();
    void Dtmf_list_init();
    void Label_window();
    void Centre_visible_part();
    void Lay_out();

    // The nine single code boxes (Text_XC .. Text_Ani) share one operation per event;
    // k indexes their table.
    void Code_box_Change(int k);
    void Code_box_KeyPress(int k, int& key);
    void Code_box_LostFocus(int k);
    void Show_code_boxes(int row);
    void Text_tx_Encode_KeyPress(int i, int& key);
    void Text_tx_Encode_LostFocus(int i);

    // Check boxes that hold one bit of a flags byte.
    void Flag_Click(ui::CheckBox& box, int row, int col, int bit);
    void Show_flags(int row, int col, const std::vector<ui::CheckBox*>& boxes);
    void Check_M_Click(int k);
    void Check_S_Click(int k);
    void Check_Ctrl_En_Click();
    void Time_list_Click(ui::ComboBox& list, int col);
    void Time_list_Change(ui::ComboBox& list, int col);
    void Combo_Enc_qh_Click();

    bool showing_ = false;    // Dtmf_show is setting the controls
    int pending_group_ = -1;  // encode group typed into since it was last shown or stored
};
