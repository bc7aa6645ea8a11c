#include "platform/ui/grid.h"

#include <algorithm>
#include <utility>

#include "platform/ui/utf8.h"

namespace ui {

namespace {

const std::string kEmpty;

constexpr int kDefaultColWidth = 960;
constexpr int kDefaultRowHeight = 255;
// A column set by a format text is as wide as its header: a fixed 8 pixels (120 twips)
// per character column (East Asian wide characters take two), plus 8 pixels of padding.
// Fixed, not measured from a font, so the layout is the same headless and on screen.
constexpr int kHeaderCharTwips = 8 * kTwipsPerPixel;
constexpr int kHeaderPaddingTwips = 8 * kTwipsPerPixel;

int header_width(const std::string& text) {
    int cols = 0;
    for (char32_t cp : utf8::decode(text)) cols += utf8::columns(cp);
    return cols * kHeaderCharTwips + kHeaderPaddingTwips;
}

// Pixels of sizes[from..to), each size rounded to whole pixels.
int span(const std::vector<int>& sizes, int from, int to) {
    int total = 0;
    for (int i = std::max(from, 0); i < to && i < static_cast<int>(sizes.size()); ++i) {
        total += pixels(sizes[i]);
    }
    return total;
}

// How many of sizes[first..] fit whole into `space` pixels.
int fitting(const std::vector<int>& sizes, int first, int space) {
    int n = 0;
    for (int i = std::max(first, 0); i < static_cast<int>(sizes.size()); ++i, ++n) {
        space -= pixels(sizes[i]);
        if (space < 0) break;
    }
    return n;
}

// The last first index (of the scrolled ones, from `fixed`) that still fills `space`.
int last_first(const std::vector<int>& sizes, int fixed, int space) {
    const int count = static_cast<int>(sizes.size());
    int n = 0;
    for (int i = count - 1; i >= fixed; --i, ++n) {
        space -= pixels(sizes[i]);
        if (space < 0) break;
    }
    return std::max(fixed, count - std::max(n, 1));
}

// Offset in pixels of index i along one axis: fixed cells stay put, the others move with
// the scroll position (a cell scrolled out of view gets a negative offset from the first).
int offset_px(const std::vector<int>& sizes, int fixed, int first, int i) {
    if (i < fixed) return span(sizes, 0, i);
    const int base = span(sizes, 0, fixed);
    return i >= first ? base + span(sizes, first, i) : base - span(sizes, i, first);
}

// The first index from which `last` is the last one wholly inside `space` (or `first`,
// when it already shows whole).
int first_showing(const std::vector<int>& sizes, int first, int last, int space) {
    while (first < last && span(sizes, first, last + 1) > space) ++first;
    return first;
}

}  // namespace

Grid::Grid(Form& owner, std::string name) : Control(owner, std::move(name), Kind::Grid) {
    reshape();
}

// Sizes the tables to Rows x Cols and keeps the current cell and scroll position inside.
void Grid::reshape() {
    cells_.resize(static_cast<std::size_t>(rows_));
    for (auto& row : cells_) row.resize(static_cast<std::size_t>(cols_));
    row_height_.resize(static_cast<std::size_t>(rows_), kDefaultRowHeight);
    col_width_.resize(static_cast<std::size_t>(cols_), kDefaultColWidth);
    col_align_.resize(static_cast<std::size_t>(cols_), Align::Left);
    fixed_rows_ = std::min(fixed_rows_, rows_);
    fixed_cols_ = std::min(fixed_cols_, cols_);
    row_ = std::clamp(row_, std::min(fixed_rows_, rows_ - 1), std::max(rows_ - 1, 0));
    col_ = std::clamp(col_, std::min(fixed_cols_, cols_ - 1), std::max(cols_ - 1, 0));
    top_row_ = std::clamp(top_row_, fixed_rows_, std::max(fixed_rows_, rows_ - 1));
    left_col_ = std::clamp(left_col_, fixed_cols_, std::max(fixed_cols_, cols_ - 1));
    changed();
}

// The grid shrinks under the current cell: the old cell is left, then the cell on the
// last row or column that remains is entered.
void Grid::shrink_under_current(int rows, int cols) {
    const bool moves = (rows < rows_ && row_ >= rows && rows > fixed_rows_) ||
                       (cols < cols_ && col_ >= cols && cols > fixed_cols_);
    if (moves) LeaveCell();
    rows_ = rows;
    cols_ = cols;
    reshape();
    if (!moves) return;
    EnterCell();
    RowColChange();
}

void Grid::Rows(int n) {
    shrink_under_current(std::max(n, 0), cols_);
}
void Grid::Cols(int n) {
    shrink_under_current(rows_, std::max(n, 0));
}
void Grid::FixedRows(int n) {
    fixed_rows_ = std::max(n, 0);
    row_ = top_row_ = fixed_rows_;
    reshape();
}
void Grid::FixedCols(int n) {
    fixed_cols_ = std::max(n, 0);
    col_ = left_col_ = fixed_cols_;
    reshape();
}

bool Grid::inside(int r, int c) const {
    return r >= 0 && r < rows_ && c >= 0 && c < cols_;
}

const std::string& Grid::TextMatrix(int r, int c) const {
    return inside(r, c) ? cells_[r][c] : kEmpty;
}

void Grid::TextMatrix(int r, int c, const std::string& text) {
    if (!inside(r, c) || cells_[r][c] == text) return;
    cells_[r][c] = text;
    changed();
}

int Grid::ColWidth(int c) const {
    return c >= 0 && c < cols_ ? col_width_[c] : 0;
}

void Grid::ColWidth(int c, int twips) {
    if (c < 0 || c >= cols_) return;
    col_width_[c] = std::max(twips, 0);
    changed();
}

int Grid::RowHeight(int r) const {
    return r >= 0 && r < rows_ ? row_height_[r] : 0;
}

void Grid::RowHeight(int r, int twips) {
    if (r < 0 || r >= rows_) return;
    row_height_[r] = std::max(twips, 0);
    changed();
}

Align Grid::ColAlignment(int c) const {
    return c >= 0 && c < cols_ ? col_align_[c] : Align::Left;
}

void Grid::ColAlignment(int c, Align a) {
    if (c < 0 || c >= cols_) return;
    col_align_[c] = a;
    changed();
}

void Grid::FormatString(const std::string& fmt) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t bar; (bar = fmt.find('|', start)) != std::string::npos; start = bar + 1) {
        fields.push_back(fmt.substr(start, bar - start));
    }
    fields.push_back(fmt.substr(start));
    if (rows_ < 1) rows_ = 1;
    cols_ = static_cast<int>(fields.size());
    reshape();
    for (int c = 0; c < cols_; ++c) {
        std::string text = fields[c];
        const bool centred = !text.empty() && text.front() == '^';
        if (centred) text.erase(0, 1);
        col_align_[c] = centred ? Align::Center : Align::Left;
        cells_[0][c] = text;
        col_width_[c] = header_width(text);
    }
    changed();
}

// --- the current cell --------------------------------------------------------------------

bool Grid::move_to(int r, int c) {
    if (!inside(r, c)) return false;
    if (r == row_ && c == col_) return true;
    const bool outer = std::exchange(refused_, false);  // a move made inside a LeaveCell
    LeaveCell();
    const bool refused = std::exchange(refused_, outer);
    if (refused || !inside(r, c)) return false;
    row_ = r;
    col_ = c;
    changed();
    EnterCell();
    RowColChange();
    return true;
}

void Grid::Row(int r) {
    if (r != row_) move_to(r, col_);
}
void Grid::Col(int c) {
    if (c != col_) move_to(row_, c);
}

bool Grid::select_cell(int r, int c) {
    return move_to(r, c) && r == row_ && c == col_;
}

void Grid::refuse_move() {
    refused_ = true;
}

// --- scrolling -----------------------------------------------------------------------------

int Grid::col_px(int c) const {
    return c >= 0 && c < cols_ ? pixels(col_width_[c]) : 0;
}

int Grid::row_px(int r) const {
    return r >= 0 && r < rows_ ? pixels(row_height_[r]) : 0;
}

Grid::View Grid::view() const {
    View v{};
    v.fixed_w = span(col_width_, 0, fixed_cols_);
    v.fixed_h = span(row_height_, 0, fixed_rows_);
    const int avail_w = std::max(0, pixels(Width()) - 2 * kBorderPx - v.fixed_w);
    const int avail_h = std::max(0, pixels(Height()) - 2 * kBorderPx - v.fixed_h);
    const int content_w = span(col_width_, fixed_cols_, cols_);
    const int content_h = span(row_height_, fixed_rows_, rows_);
    v.vbar = content_h > avail_h;
    v.hbar = content_w > avail_w - (v.vbar ? kScrollBarPx : 0);
    if (v.hbar && !v.vbar) v.vbar = content_h > avail_h - kScrollBarPx;
    v.area_w = std::max(0, avail_w - (v.vbar ? kScrollBarPx : 0));
    v.area_h = std::max(0, avail_h - (v.hbar ? kScrollBarPx : 0));
    return v;
}

int Grid::max_top_row() const {
    return last_first(row_height_, fixed_rows_, view().area_h);
}

int Grid::max_left_col() const {
    return last_first(col_width_, fixed_cols_, view().area_w);
}

int Grid::TopRow() const {
    return std::max(fixed_rows_, std::min(top_row_, max_top_row()));
}

int Grid::LeftCol() const {
    return std::max(fixed_cols_, std::min(left_col_, max_left_col()));
}

void Grid::scroll_to(int top_row, int left_col) {
    top_row = std::max(fixed_rows_, std::min(top_row, max_top_row()));
    left_col = std::max(fixed_cols_, std::min(left_col, max_left_col()));
    if (top_row == TopRow() && left_col == LeftCol()) return;
    top_row_ = top_row;
    left_col_ = left_col;
    changed();
    Scroll();
}

void Grid::TopRow(int r) {
    scroll_to(r, LeftCol());
}
void Grid::LeftCol(int c) {
    scroll_to(TopRow(), c);
}

int Grid::visible_rows() const {
    return fitting(row_height_, TopRow(), view().area_h);
}

int Grid::visible_cols() const {
    return fitting(col_width_, LeftCol(), view().area_w);
}

// Scrolls from `top` on so that the current cell shows whole (as far as it fits).
void Grid::scroll_into_view(int top) {
    const View v = view();
    int left = LeftCol();
    top = std::max(fixed_rows_, std::min(top, max_top_row()));
    if (row_ >= fixed_rows_) {
        top = row_ < top ? row_ : first_showing(row_height_, top, row_, v.area_h);
    }
    if (col_ >= fixed_cols_) {
        left = col_ < left ? col_ : first_showing(col_width_, left, col_, v.area_w);
    }
    scroll_to(top, left);
}

// --- geometry ------------------------------------------------------------------------------

int Grid::CellLeft() const {
    return (kBorderPx + offset_px(col_width_, fixed_cols_, LeftCol(), col_)) * kTwipsPerPixel;
}
int Grid::CellTop() const {
    return (kBorderPx + offset_px(row_height_, fixed_rows_, TopRow(), row_)) * kTwipsPerPixel;
}
int Grid::CellWidth() const {
    return col_px(col_) * kTwipsPerPixel;
}
int Grid::CellHeight() const {
    return row_px(row_) * kTwipsPerPixel;
}

// --- the user ------------------------------------------------------------------------------

void Grid::user_click(int r, int c) {
    if (!user_focus()) return;
    mouse_row_ = r;
    mouse_col_ = c;
    if (r >= fixed_rows_ && c >= fixed_cols_) {
        if (!move_to(r, c)) return;
        scroll_into_view(TopRow());  // a cell shown in part, as after a key
    }
    Click();
}

void Grid::user_dbl_click(int r, int c) {
    if (!user_begin()) return;
    mouse_row_ = r;
    mouse_col_ = c;
    DblClick();
}

void Grid::user_scroll(int top_row, int left_col) {
    if (user_begin()) scroll_to(top_row, left_col);
}

void Grid::user_key_press(int code) {
    if (!user_begin() || user_form_key(code)) return;
    KeyPress(code);
}

void Grid::user_nav_key(NavKey key, bool ctrl) {
    if (!user_begin() || rows_ <= fixed_rows_ || cols_ <= fixed_cols_) return;
    const int page = std::max(1, visible_rows());
    int r = row_, c = col_;
    switch (key) {
        case NavKey::Left:
            c = std::max(fixed_cols_, c - 1);
            break;
        case NavKey::Right:
            c = std::min(cols_ - 1, c + 1);
            break;
        case NavKey::Up:
            r = std::max(fixed_rows_, r - 1);
            break;
        case NavKey::Down:
            r = std::min(rows_ - 1, r + 1);
            break;
        case NavKey::Home:
            c = fixed_cols_;
            if (ctrl) r = fixed_rows_;
            break;
        case NavKey::End:
            c = cols_ - 1;
            if (ctrl) r = rows_ - 1;
            break;
        case NavKey::PageUp:
            r = std::max(fixed_rows_, r - page);
            break;
        case NavKey::PageDown:
            r = std::min(rows_ - 1, r + page);
            break;
    }
    const int top = TopRow();
    if (!move_to(r, c)) return;
    // Page keys move the view by the page too, as far as it can.
    const int step = key == NavKey::PageDown ? page : key == NavKey::PageUp ? -page : 0;
    scroll_into_view(top + step);
}

}  // namespace ui
