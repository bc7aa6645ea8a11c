// The main window: menu bar, toolbar and status bar around the client area that holds
// every other window. Its load event is the program's start-up sequence; its menus open
// the other windows, switch the language and end the program.
#pragma once

#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "shell/app.h"

class MDImain : public ui::Form, public Main_window {
public:
    explicit MDImain(App& app);

    // Menus, in menu-bar order.
    ui::Menu File, File_New, File_Open, File_save, File_saveas, File_exit;
    ui::Menu Edit, Channel_edit, Optional_edit, Dtmf_edit;
    ui::Menu Program, Prog_read, Prog_write;
    ui::Menu Adj, Adj_Edit, Adj_Online;
    ui::Menu proc_setup;
    ui::Menu Language_Setup, Language_chn, Language_eng;
    ui::Menu about;
    ui::Menu Menu_Exit;
    ui::Toolbar Toolbar1;
    ui::StatusBar StatusBar1;

    // Opening procedures that no menu item or button calls.
    void Chann_editor_open();
    void Model_dialog_open();
    void Dtmf_editor_open();
    void Fm_editor_open();
    void Tone2_editor_open();
    void Option_editor_open();
    void Tone5_editor_open();

    // What the other windows ask of the main window (Main_window).
    void Panel_text(int panel, const std::string& text) override;
    // Each twips value is rounded as a twips property rounds a number assigned to it: to
    // the nearest, halves to even.
    void Place_editor(ui::Form& editor, double width_divisor, double height_divisor) const override;
    void Place_dialog(ui::Form& dialog) const override;
    void Centre_dialog(ui::Form& dialog) const override;
    // A part of the outer size (width / 2.5, height / 4), centred across and placed at
    // 1 / 1.45 of the height left over, each value rounded to the nearest, halves away
    // from zero.
    void Place_transfer_window(ui::Form& window) const override;
    void Reopen_after_load() override;

    // File > Open and File > Save, Ctrl+O and Ctrl+S, the toolbar's open and save: the
    // whole-image dialogs, opened afresh.
    void File_Open_Click();
    void File_save_Click();
    // The exit sequence of File > Exit, the Exit menu and the toolbar's exit button.
    void Exit_program();
    // Edit > channel editor and the toolbar's edit_chann: reopens the channel editor.
    void Channel_edit_Click();
    // Program > Read and Write, also the toolbar's "read" and "write": reopen the window.
    void Prog_read_Click();
    void Prog_write_Click();
    // Debug > Parameter editing (its menu stays hidden): loads the alignment editor, an open
    // one stays as it is.
    void Adj_Edit_Click();
    // Captions, check marks, panels and the window caption for the current language.
    // At start-up panels 4 and 6 carry their longer Chinese texts.
    void Label_main_window(bool at_startup);

private:
    void Form_Load() override { MDIForm_Load(); }
    void MDIForm_Load();
    void Warn_small_screen();
    void Copy_adj_default();

    void File_exit_Click() { Exit_program(); }
    void Menu_Exit_Click() { Exit_program(); }
    void Optional_edit_Click();
    void proc_setup_Click();
    void about_Click();
    void Dtmf_edit_Click();
    void Language_chn_Click();
    void Language_eng_Click();
    void Toolbar1_ButtonClick(const ui::ToolbarButton& button);

    void Switch_language(vq::Cell lang);

    App& app_;
    vq::RadioData& d_;
};

// Starts the program: loads the main window, whose load event runs the start-up sequence.
MDImain& Start_program(App& app);
