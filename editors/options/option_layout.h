// The optional features editor's design: where each control stands, in which frame, and
// which of them the design hides. Four frames of settings and the two buttons are shown;
// the work-mode and channel-mode frames, the two VFO panels, the Read and Write buttons and
// some settings controls lie hidden, partly beyond the window's size.
#pragma once

#include "editors/options/frm_option.h"

namespace options {

void Lay_out(frm_option& w);
// One VFO panel: its controls in its hidden frame, a row per field.
void Lay_out(Vfo_panel& v);

}  // namespace options
