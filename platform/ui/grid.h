// The grid control: a table of cell texts with fixed (header) rows and columns, a
// current cell, the cell under the mouse, cell geometry for laying an editor control
// over a cell, and scrolling. Rows and columns count from 0 and include the fixed ones.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/controls.h"

namespace ui {

class Grid : public Control {
public:
    Grid(Form& owner, std::string name);

    int Rows() const { return rows_; }
    void Rows(int n);  // keeps the texts of rows that remain
    int Cols() const { return cols_; }
    void Cols(int n);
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

    // The current cell. Moving it (by code or by the user) fires LeaveCell while the
    // old cell is still current, then EnterCell and RowColChange with the new one.
    int Row() const { return row_; }
    void Row(int r);
    int Col() const { return col_; }
    void Col(int c);

    // Scroll position: the first non-fixed row and column shown. Fires Scroll when the
    // position changes (once for a user scroll that moves both).
    int TopRow() const { return top_row_; }
    void TopRow(int r);
    int LeftCol() const { return left_col_; }
    void LeftCol(int c);
    // How many rows and columns fit in the visible area below and right of the fixed ones.
    int visible_rows() const;
    int visible_cols() const;

    // Cell under the mouse at the last user click (or move).
    int MouseRow() const { return mouse_row_; }
    int MouseCol() const { return mouse_col_; }

    // Geometry of the current cell in twips, relative to the grid's own top-left corner,
    // after scrolling (what an editor laid over the cell needs, plus the grid's Left/Top).
    int CellLeft() const;
    int CellTop() const;
    int CellWidth() const { return ColWidth(col_); }
    int CellHeight() const { return RowHeight(row_); }
    bool can_focus() const override { return true; }

    Event<> Click;
    Event<> DblClick;
    Event<> EnterCell;
    Event<> LeaveCell;
    Event<> RowColChange;
    Event<> Scroll;
    Event<int&> KeyPress;

    // The user clicks cell (r, c): MouseRow/MouseCol become it; a click on a non-fixed
    // cell makes it current (LeaveCell, EnterCell, RowColChange); then Click.
    void user_click(int r, int c);
    // A second click of a double click on (r, c): DblClick.
    void user_dbl_click(int r, int c);
    void user_scroll(int top_row, int left_col);
    void user_key_press(int code);

private:
    void move_to(int r, int c);
    void scroll_to(int top_row, int left_col);  // one Scroll for both
    void reshape();
    bool inside(int r, int c) const;
    int rows_ = 2, cols_ = 2, fixed_rows_ = 1, fixed_cols_ = 1;
    std::vector<std::vector<std::string>> cells_;
    std::vector<int> col_width_, row_height_;
    std::vector<Align> col_align_;
    int row_ = 1, col_ = 1;
    int top_row_ = 1, left_col_ = 1;
    int mouse_row_ = 0, mouse_col_ = 0;
};

}  // namespace ui
