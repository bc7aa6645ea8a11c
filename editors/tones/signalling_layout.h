// How the signalling windows place their controls: the pages over the tab strip, the code
// grids in the grid font, controls kept clear of a grid that grew, and an editor laid over
// the cell it edits. Free functions over the controls; each window's own layout (its
// tone2_layout or tone5_layout) is built from them.
#pragma once

#include <initializer_list>

#include "platform/ui/controls.h"
#include "platform/ui/grid.h"

namespace tones {

// The font of the tab strip and the code grids.
inline const ui::Font kGrid_font{"SimSun", 9.75};

// A page frame over the tab strip's client area.
void Place_page(const ui::TabStrip& strip, ui::Frame& page);
// A code grid: placed, a header row and 15 code rows, the grid font.
void Set_grid(ui::Grid& grid, int left, int top, int width, int height, int cols);
// Column 0 of grid rows 1..15: "1".."15".
void Number_rows(ui::Grid& grid);
// Moves controls that stand to the right of a grid on its page further right, as one
// block, where the grid has grown into them with the window, as far as the page allows.
void Keep_right_of(const ui::Grid& grid, const ui::Frame& page,
                   std::initializer_list<ui::Control*> controls);
// Lays an editor over the grid's current cell: top, left and width, and the height when
// `with_height`.
void Lay_over(ui::Control& editor, const ui::Grid& grid, bool with_height);

}  // namespace tones
