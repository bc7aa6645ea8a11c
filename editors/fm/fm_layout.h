// Where the FM window's controls stand, in twips: the preset grid at the left, the fixed FM
// range and the two band rows at the right, the transfer label and progress bar under
// them, the row of buttons and the readout line of the band record at the bottom.
#pragma once

#include "editors/fm/frm_fm.h"

namespace fm {

// The controls at their design places, the cell editors hidden, the FM range fixed.
void Lay_out(frm_FM& w);
// Once the window has its size: the grid as high and as wide as the window allows, never
// over the band boxes, which keep their place when a large screen widens the window.
void Size_grid(frm_FM& w);

}  // namespace fm
