// The grid control: a table of cell texts with fixed (header) rows and columns, a
// current cell, the cell under the mouse, cell geometry for laying an editor control
// over a cell, and scrolling. Rows and columns count from 0 and include the fixed ones.
//
// Geometry is on whole pixels, as the grid is drawn: a 2-pixel border, then the fixed
// rows and columns, then the scrolled area; each row and column is as many whole pixels
// as its size in twips rounds to. Scroll bars (17 pixels) stand at the right and the
// bottom when the cells do not fit. The front end draws exactly this, so an editor laid
// over a cell (grid Left + CellLeft, grid Top + CellTop) covers the cell to the pixel.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/controls.h"

namespace ui {

// The keys that move the current cell (with Ctrl for Ctrl+Home and Ctrl+End).
enum class NavKey { Left, Right, Up, Down, Home, End, PageUp, PageDown };

class Grid : public Control {
public:
    static constexpr int kBorderPx = 2;
    static constexpr int kScrollBarPx = 17;

    Grid(Form& owner, std::string name);

    int Rows() const { return rows_; }
    // Keeps the texts of rows that remain. Shrinking the grid under the current cell
    // moves it to the last row (column), with LeaveCell for the old cell and EnterCell.
    void Rows(int n);
    int Cols() const { return cols_; }
    void Cols(int n);
    // Design properties: setting them puts the current cell and the scroll position on the
    // first non-fixed row (column), without events; with none fixed that is row 0.
    int FixedRows() const { return fixed_rows_; }
    void FixedRows(int n);
    int FixedCols() const { return fixed_cols_; }
    void FixedCols(int n);

    const std::string& TextMatrix(int r, int c) const;  // empty outside the grid
    void TextMatrix(int r, int c, const std::string& text);
    // The text of the current cell.
    const std::string& Text() const { return TextMatrix(row_, col_); }
    void Text(const std::string& text) { TextMatrix(row_, col_, text); }

    int ColWidth(int c) const;  // twips
    void ColWidth(int c, int twips);
    int RowHeight(int r) const;  // twips
    void RowHeight(int r, int twips);
    Align ColAlignment(int c) const;
    void ColAlignment(int c, Align a);
    // "|"-separated fields, one per column: a leading "^" centres the column, the rest
    // of the field (blanks included) is the header text of fixed row 0, and the column
    // is as wide as that text. Sets Cols.
    void FormatString(const std::string& fmt);

    // The current cell. Every move, by code or by the user, is one move: LeaveCell runs
    // while the old cell is still current; then the new cell becomes current, and
    // EnterCell and RowColChange follow. A LeaveCell handler may refuse the move
    // (refuse_move()): the old cell stays current, nothing more is raised, and a user's
    // click or key that asked for the move is not delivered (no Click).
    // Row(r) and Col(c) move along one axis, as the platform's properties do;
    // select_cell(r, c) moves to another row and column at once (one LeaveCell for the old
    // cell, one EnterCell for the new one). A move to a cell outside the grid, or to the
    // current cell, does nothing. select_cell returns false when the cell is not current
    // afterwards (refused or outside).
    int Row() const { return row_; }
    void Row(int r);
    int Col() const { return col_; }
    void Col(int c);
    bool select_cell(int r, int c);
    void refuse_move();

    // Scroll position: the first non-fixed row and column shown, kept from the first
    // non-fixed one to the last position that still fills the view. Fires Scroll when the
    // position changes (once for a move of both).
    int TopRow() const;
    void TopRow(int r);
    int LeftCol() const;
    void LeftCol(int c);
    // How many rows and columns fit whole in the scrolled area, from TopRow and LeftCol.
    int visible_rows() const;
    int visible_cols() const;
    bool vertical_bar() const { return view().vbar; }
    bool horizontal_bar() const { return view().hbar; }

    // Cell under the mouse at the last user click (or move).
    int MouseRow() const { return mouse_row_; }
    int MouseCol() const { return mouse_col_; }

    // Geometry of the current cell in twips (whole pixels), relative to the grid's own
    // top-left corner (its border included), after scrolling.
    int CellLeft() const;
    int CellTop() const;
    int CellWidth() const;
    int CellHeight() const;
    bool can_focus() const override { return true; }

    Event<> Click;
    Event<> DblClick;
    Event<> EnterCell;
    Event<> LeaveCell;
    Event<> RowColChange;
    Event<> Scroll;
    Event<int&> KeyPress;

    // The user clicks cell (r, c): the grid takes the focus, MouseRow/MouseCol become
    // (r, c); a click on a non-fixed cell makes it current (one move) and scrolls it into
    // view as a key move does; then Click, unless the move was refused.
    void user_click(int r, int c);
    // A second click of a double click on (r, c): DblClick.
    void user_dbl_click(int r, int c);
    void user_scroll(int top_row, int left_col);
    // A character key on the focused grid: Enter and Esc go to the window's Default and
    // Cancel buttons where it has them, every other one to KeyPress.
    void user_key_press(int code);
    // A cursor key moves the current cell (one move), then scrolls it into view. Home and
    // End go to the first and last column of the row, with Ctrl to the first and last
    // cell; Page Up and Page Down move by the rows in view.
    void user_nav_key(NavKey key, bool ctrl = false);

    // Pixel layout, for the front end.
    struct View {
        int fixed_w, fixed_h;  // pixels of the fixed columns and rows
        int area_w, area_h;    // pixels of the scrolled area (scroll bars excluded)
        bool vbar, hbar;
    };
    View view() const;
    int col_px(int c) const;  // width of column c in pixels
    int row_px(int r) const;

private:
    bool move_to(int r, int c);
    void shrink_under_current(int rows, int cols);
    void scroll_to(int top_row, int left_col);  // one Scroll for both
    void scroll_into_view(int top);
    void reshape();
    bool inside(int r, int c) const;
    int max_top_row() const;
    int max_left_col() const;
    int rows_ = 2, cols_ = 2, fixed_rows_ = 1, fixed_cols_ = 1;
    std::vector<std::vector<std::string>> cells_;
    std::vector<int> col_width_, row_height_;
    std::vector<Align> col_align_;
    int row_ = 1, col_ = 1;
    int top_row_ = 1, left_col_ = 1;
    int mouse_row_ = 0, mouse_col_ = 0;
    bool refused_ = false;
};

}  // namespace ui
