// The windows that the main window's sequences take in turn, in one table: each window's
// loaded flag and its place in the start-up, the language switch, the reopen after a
// whole-image load and the exit.
#pragma once

#include "shell/app.h"

namespace shell {

// Start-up: every window of the table counts as closed (its loaded flag is cleared).
void Clear_loaded_flags(vq::RadioData& d);
// Language switch: reopens, in its order, each window of its list whose loaded flag is set.
void Reopen_after_switch(App& app);
// Whole-image load: the same with the editors that show the image.
void Reopen_after_load(App& app);
// Exit: unloads, in order, the windows that close before the main window; false when one
// of them refused and the program goes on.
bool Unload_before_exit(App& app);

}  // namespace shell
