// Where the five-tone window's controls stand: the standards page (the standard's name
// list, the digit frequencies in two columns and the standards grid with its editors),
// the encode page (the grid, its editors and the four delay lists) and the decode page
// (the grid, its editors, the frame of one code's options and the reply controls that stay
// hidden), in twips, with the texts of the design that do not follow the language.
#pragma once

#include "editors/tones/frm_5tone.h"

namespace tones::tone5 {

// The controls into their pages and frames, at their design places.
void Lay_out(frm_5tone& w);
// Once the window has its size and its tabs: the pages over the tab strip, each grid as
// wide as its page allows and the delay lists kept clear of the encode grid.
void Size_pages(frm_5tone& w);

}  // namespace tones::tone5
