/*
 * Builds the controls of a radio window, hands them to the transfer engine and answers for the
 * engine when a close is asked for.
 */
#include "link/radio_window.h"

// The engine's constructor sets handlers on these controls, so they must be built before link_.
Radio_window::Radio_window(App& app, std::string name, xfer::Profile profile)
    : ui::Form(app.host(), std::move(name)),
      ProgressBar1(*this, "ProgressBar1"),
      Label_tr_count(*this, "Label_tr_count"),
      Timer1(*this, "Timer1"),
      Timer2(*this, "Timer2"),
      Timer3(*this, "Timer3"),
      MSC(*this, "MSC", app.ports()),
      app_(app),
      d_(app.data()),
      link_(app, {MSC, Timer1, Timer2, Timer3, ProgressBar1, Label_tr_count}, std::move(profile)) {}

bool Radio_window::Refuse_close(const Box& refusal) {
    if (!link_.In_transfer()) return false;
    Say(app_, refusal);
    return true;
}

void Radio_window::Reset_progress() {
    xfer::Reset_progress(ProgressBar1, Label_tr_count);
}
