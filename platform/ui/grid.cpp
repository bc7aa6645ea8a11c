#include "platform/ui/grid.h"

#include <algorithm>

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

void Grid::Rows(int n) {
    rows_ = std::max(n, 0);
    reshape();
}
void Grid::Cols(int n) {
    cols_ = std::max(n, 0);
    reshape();
}
void Grid::FixedRows(int n) {
    fixed_rows_ = std::max(n, 0);
    reshape();
}
void Grid::FixedCols(int n) {
    fixed_cols_ = std::max(n, 0);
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

void Grid::move_to(int r, int c) {
    if (!inside(r, c) || (r == row_ && c == col_)) return;
    LeaveCell();
    row_ = r;
    col_ = c;
    changed();
    EnterCell();
    RowColChange();
}

void Grid::Row(int r) {
    move_to(r, col_);
}
void Grid::Col(int c) {
    move_to(row_, c);
}

void Grid::scroll_to(int top_row, int left_col) {
    top_row = std::clamp(top_row, fixed_rows_, std::max(fixed_rows_, rows_ - 1));
    left_col = std::clamp(left_col, fixed_cols_, std::max(fixed_cols_, cols_ - 1));
    if (top_row == top_row_ && left_col == left_col_) return;
    top_row_ = top_row;
    left_col_ = left_col;
    changed();
    Scroll();
}

void Grid::TopRow(int r) {
    scroll_to(r, left_col_);
}
void Grid::LeftCol(int c) {
    scroll_to(top_row_, c);
}

// Sizes from `first` on that fit, whole, into `space`.
static int fitting(const std::vector<int>& sizes, int first, int space) {
    int n = 0;
    for (int i = first; i < static_cast<int>(sizes.size()) && sizes[i] <= space; ++i, ++n) {
        space -= sizes[i];
    }
    return n;
}

static int sum(const std::vector<int>& sizes, int from, int to) {
    int total = 0;
    for (int i = std::max(from, 0); i < to && i < static_cast<int>(sizes.size()); ++i) {
        total += sizes[i];
    }
    return total;
}

int Grid::visible_rows() const {
    return fitting(row_height_, top_row_, Height() - sum(row_height_, 0, fixed_rows_));
}

int Grid::visible_cols() const {
    return fitting(col_width_, left_col_, Width() - sum(col_width_, 0, fixed_cols_));
}

// Offset of cell index i along one axis: fixed cells stay put, the others move with the
// scroll position (a cell scrolled out of view gets a negative offset from the first one).
static int cell_offset(const std::vector<int>& sizes, int fixed, int first, int i) {
    if (i < fixed) return sum(sizes, 0, i);
    const int base = sum(sizes, 0, fixed);
    return i >= first ? base + sum(sizes, first, i) : base - sum(sizes, i, first);
}

int Grid::CellLeft() const {
    return cell_offset(col_width_, fixed_cols_, left_col_, col_);
}
int Grid::CellTop() const {
    return cell_offset(row_height_, fixed_rows_, top_row_, row_);
}

void Grid::user_click(int r, int c) {
    if (!user_focus()) return;
    mouse_row_ = r;
    mouse_col_ = c;
    if (r >= fixed_rows_ && c >= fixed_cols_) move_to(r, c);
    Click();
}

void Grid::user_dbl_click(int r, int c) {
    if (!user_ok()) return;
    mouse_row_ = r;
    mouse_col_ = c;
    DblClick();
}

void Grid::user_scroll(int top_row, int left_col) {
    if (user_ok()) scroll_to(top_row, left_col);
}

void Grid::user_key_press(int code) {
    if (user_ok()) KeyPress(code);
}

}  // namespace ui
