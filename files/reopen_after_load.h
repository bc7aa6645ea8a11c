// The editors that a whole-image load reopens, so that each shows the loaded image.
#pragma once

#include "shell/app.h"

namespace files {

void Reopen_after_load(App& app);

}  // namespace files
