// Where the two-tone window's controls stand: the encode page (the grid, its editor and
// the three time lists) and the decode page (the grid, its list, the frame of the four
// decode tones and the reset time), in twips.
#pragma once

#include "editors/tones/frm_2tone.h"

namespace tones::tone2 {

// The controls into their pages and frames, at their design places; the pages hidden.
void Lay_out(frm_2tone& w);
// Once the window has its size and its tabs: the pages over the tab strip, each grid as
// wide as its page allows and the time lists kept clear of the encode grid.
void Size_pages(frm_2tone& w);

}  // namespace tones::tone2
