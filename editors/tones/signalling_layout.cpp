/*
 * Works out places and sizes from the present geometry of the tab strip, the page and the grid, so
 * these need their final sizes before a function that measures them is called.
 */
#include "editors/tones/signalling_layout.h"

#include <algorithm>
#include <string>

#include "editors/tones/tone_values.h"

namespace tones {

namespace {

constexpr int kPageHeight = 6100;
constexpr int kPageGap = 200;  // pages stand this far below the client area's top

}  // namespace

void Place_page(const ui::TabStrip& strip, ui::Frame& page) {
    page.Height(kPageHeight);
    page.Width(strip.ClientWidth());
    page.Top(strip.ClientTop() + kPageGap);
    page.Left(strip.ClientLeft());
}

void Set_grid(ui::Grid& grid, int left, int top, int width, int height, int cols) {
    grid.Move(left, top, width, height);
    grid.Rows(kCodes + 1);
    grid.Cols(cols);
    grid.SetFont(kGrid_font);
}

void Number_rows(ui::Grid& grid) {
    for (int r = 1; r <= kCodes; ++r) grid.TextMatrix(r, 0, std::to_string(r));
}

// The outer edges of the whole block are measured first, so that one shift serves every control
// and their spacing stays. The shift is the smaller of what clears the grid and what the page has
// left, and never negative. With the grid ending at 5000, the leftmost control at 4800 and room
// for 500, dx is 5000 + 120 - 4800 = 320.
void Keep_right_of(const ui::Grid& grid, const ui::Frame& page,
                   std::initializer_list<ui::Control*> controls) {
    constexpr int kGap = 120;
    int left = page.Width(), right = 0;
    for (const ui::Control* c : controls) {
        left = std::min(left, c->Left());
        right = std::max(right, c->Left() + c->Width());
    }
    const int wanted = grid.Left() + grid.Width() + kGap - left;
    const int room = page.Width() - kGap - right;
    const int dx = std::max(0, std::min(wanted, room));
    for (ui::Control* c : controls) c->Left(c->Left() + dx);
}

// The cell's position counts from the grid's own corner, so the grid's position is added; editor
// and grid must share a container.
void Lay_over(ui::Control& editor, const ui::Grid& grid, bool with_height) {
    editor.Top(grid.Top() + grid.CellTop());
    editor.Left(grid.Left() + grid.CellLeft());
    editor.Width(grid.CellWidth());
    if (with_height) editor.Height(grid.CellHeight());
}

}  // namespace tones
