// What the whole-radio read and write windows share over the transfer kit: the Cancel and
// Help buttons, the auto-close timer, the layout and the rules for closing (no close while
// a transfer runs, the wait for its failure report included).
#pragma once

#include "link/radio_window.h"
#include "platform/ui/controls.h"
#include "shell/app.h"

class Comm_window : public Radio_window {
public:
    ui::CommandButton Command_Cancel, Command_Help;
    ui::Timer Timer4;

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

    vq::Cell Auto_close = vq::kFalse;

private:
    void Command_Cancel_Click();
    void Timer4_Timer();

    ui::CommandButton& start_button_;
    vq::Cell vq::RadioData::*loaded_;
};
