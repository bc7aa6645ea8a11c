// The base of every window that talks to the radio: the transfer kit such a window has
// (the progress bar and the label of the transfer, the three link timers and the port, with
// the engine link_ on them) and the rules they share: no close while a transfer runs or
// waits for its retry or failure report, and the reset of the progress display.
//
// A window derives from it, gives it its name and its engine profile, and declares the rest
// of its controls itself: its Read and Write buttons (the whole-radio windows have one of
// them), and Timer4 where it has one (files::Serve_requests polls the file requests on it):
//
//     class frm_x : public Radio_window {
//     public:
//         explicit frm_x(App& app);
//         ui::CommandButton Command_def, Command_close, Command_read, Command_Write;
//     private:
//         bool Form_Unload() override;
//     };
//
//     // A free or static function: it may keep `this` in a lambda, but the window is not
//     // constructed yet when it runs.
//     xfer::Profile Link_profile(frm_x* w) {
//         xfer::Profile p = xfer::Editor_profile();
//         p.ident.decode = [w](const std::vector<vq::Byte>& id) { w->Show_range(id); };
//         return p;
//     }
//     frm_x::frm_x(App& app)
//         : Radio_window(app, "frm_x", Link_profile(this)), Command_def(*this, "Command_def"), ...
//
//     bool frm_x::Form_Unload() {
//         if (Refuse_close({vq::texts::kCloseRefused, vq::texts::kPrompt})) return false;
//         link_.Stop();
//         d_.X_loaded = vq::kFalse;
//         return true;
//     }
//     void frm_x::Command_def_Click() {
//         if (link_.Refuse_if_busy()) return;        // the profile's busy box
//         Reset_progress();
//         ...
//     }
//
// The kit's controls are made before the window's own and so stand first in the window's
// control order. None of them takes the focus, so the first focus and the tab order stay
// the window's own. The front end stacks a control made later over one made earlier: a
// window that moves onto this base keeps its look only while its progress bar and label
// overlap none of its shown controls.
#pragma once

#include <string>

#include "link/transfer.h"
#include "platform/serial/mscomm.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "shell/app.h"

class Radio_window : public ui::Form {
public:
    ui::ProgressBar ProgressBar1;
    ui::Label Label_tr_count;
    ui::Timer Timer1, Timer2, Timer3;
    serial::MSComm MSC;

    // Read_busy or Write_busy: a transfer of the window runs.
    bool Busy() const { return link_.Busy(); }
    // Busy, or a failed attempt waits for its retry or its failure report.
    bool In_transfer() const { return link_.In_transfer(); }
    const xfer::Transfer& link() const { return link_; }

protected:
    Radio_window(App& app, std::string name, xfer::Profile profile);

    // While the window is in a transfer (In_transfer), shows the box and returns true: the
    // close, or the command, is refused.
    bool Refuse_close(const Box& refusal);
    // The progress bar at 0 and hidden, the label empty.
    void Reset_progress();

    App& app_;
    vq::RadioData& d_;
    xfer::Transfer link_;
};
