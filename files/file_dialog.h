// The file dialog of every open and save command: drive, directory and file lists over a
// name box. One class serves eight windows that differ in texts, pattern and action:
//  - Form_open_chann, Form_save_chann load and save the whole-image data file themselves
//    (image rows 0..480);
//  - Form_open_adj, Form_save_adj, Form_open_menu, Form_save_menu, Form_open_sig and
//    Form_save_sig raise a file request for the editor that showed them (files/requests.h).
//
// An editor shows a request dialog through Show_request_dialog, so that only it takes the
// request:
//     files::Show_request_dialog<Form_open_adj>(app, *this);
#pragma once

#include <string>

#include "files/requests.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "shell/app.h"

namespace files {

struct Dialog_spec;

// The eight windows, in the order of their table.
enum class Dialog {
    open_chann,
    save_chann,
    open_adj,
    save_adj,
    open_menu,
    save_menu,
    open_sig,
    save_sig,
};

class File_dialog : public ui::Form {
public:
    ui::Label Label_drive;
    ui::DriveListBox Drive1;
    ui::DirListBox Dir1;
    ui::FileListBox File1;
    ui::Label Label_name;  // named Label_Name in Form_open_chann and Form_open_adj
    ui::TextBox Text1;
    ui::CommandButton Command_enter, Command_close;

    // The window whose request this dialog raises (request dialogs only).
    void Shown_by(const ui::Form& window) { requester_ = window.name(); }
    const std::string& requester() const { return requester_; }

protected:
    File_dialog(App& app, Dialog id);

private:
    void Form_Load() override;
    bool Form_Unload() override;
    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    void Command_close_Click();
    void Command_enter_Click();

    bool Name_accepted(const std::string& name) const;
    void Open_image();
    void Save_image();
    void Raise_request();
    void Close();

    App& app_;
    vq::RadioData& d_;
    const Dialog_spec& spec_;
    std::string requester_;
};

// Window type of one dialog: each of the eight is a window of its own.
template <Dialog Id>
class File_dialog_window final : public File_dialog {
public:
    explicit File_dialog_window(App& app) : File_dialog(app, Id) {}
};

// Loads the request dialog D (an open one stays as it is) for the given window and shows it.
template <class D>
D& Show_request_dialog(App& app, const ui::Form& requester) {
    D& dialog = app.Load<D>();
    dialog.Shown_by(requester);
    dialog.Show();
    return dialog;
}

}  // namespace files

using Form_open_chann = files::File_dialog_window<files::Dialog::open_chann>;
using Form_save_chann = files::File_dialog_window<files::Dialog::save_chann>;
using Form_open_adj = files::File_dialog_window<files::Dialog::open_adj>;
using Form_save_adj = files::File_dialog_window<files::Dialog::save_adj>;
using Form_open_menu = files::File_dialog_window<files::Dialog::open_menu>;
using Form_save_menu = files::File_dialog_window<files::Dialog::save_menu>;
using Form_open_sig = files::File_dialog_window<files::Dialog::open_sig>;
using Form_save_sig = files::File_dialog_window<files::Dialog::save_sig>;
