// What the whole-radio read and write windows share: the progress bar and status label,
// the Cancel and Help buttons, the three link timers and the port with the transfer
// engine on them, the auto-close timer, the layout and the rules for closing (no close
// while a transfer runs, the wait for its failure report included).
#pragma once

#include "link/transfer.h"
#include "platform/serial/mscomm.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "shell/app.h"

class Comm_window : public ui::Form {
public:
    ui::ProgressBar ProgressBar1;
    ui::Label Label_tr_count;
    ui::CommandButton Command_Cancel, Command_Help;
    ui::Timer Timer1, Timer2, Timer3, Timer4;
    serial::MSComm MSC;

    const xfer::Transfer& link() const { return link_; }
    // Unloads the window (nothing calls it).
    void Close_me();

protected:
    // start_button: the window's Read or Write button (a member of the subclass, so only
    // referred to until the window loads); loaded: its loaded flag.
    Comm_window(App& app, const char* name, ui::CommandButton& start_button,
                vq::Cell vq::RadioData::*loaded);

    // Size, position, captions and loaded flag; caption: the window's caption.
    void Load_window(const vq::Bilingual& caption, const vq::Bilingual& start_caption);
    bool Form_Unload() override;

    App& app_;
    vq::RadioData& d_;
    xfer::Transfer link_;
    vq::Cell Auto_close = vq::kFalse;

private:
    void Command_Cancel_Click();
    void Timer4_Timer();
    void Refuse_close();

    ui::CommandButton& start_button_;
    vq::Cell vq::RadioData::*loaded_;
};
