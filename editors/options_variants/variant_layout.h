// The settings variants' design: the settings frames in the left column, VFO A in the
// middle one and VFO B in the right one, the frames of the rest below the VFO panels, the
// progress under them all and the six buttons along the bottom.
#pragma once

#include "editors/options_variants/settings_variant.h"

namespace variant {

void Lay_out(Settings_variant& w);

}  // namespace variant
