// Binding of the grid: a table whose fixed row 0 and fixed column 0 are the header
// labels (one fixed row and one fixed column at most). Every mouse press and every cursor
// key goes to the control (which moves the current cell, scrolls and fires its events);
// Qt only draws, on the control's pixel layout (grid.h): a 2-pixel frame, headers and
// sections of the control's pixel sizes, 17-pixel scroll bars where the control has them,
// and the scroll position the control holds. Cell texts are redrawn once per burst of
// changes, so that a window filling a large grid cell by cell stays fast.
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <array>

#include "platform/qt/qt_binding.h"
#include "platform/qt/qt_form_window.h"
#include "platform/qt/qt_frontend.h"
#include "platform/qt/qt_text.h"
#include "platform/ui/grid.h"

namespace qtfront {

namespace {

// A scroll bar exactly as thick as the control's layout says.
class LayoutScrollBar final : public QScrollBar {
public:
    explicit LayoutScrollBar(Qt::Orientation o) : QScrollBar(o) {}
    QSize sizeHint() const override {
        // The length stays as the style gives it and just the thickness is replaced; a scroll area
        // reserves room for its bars by their size hints, so the viewport comes out as wide and
        // high as the control's layout expects.
        QSize s = QScrollBar::sizeHint();
        if (orientation() == Qt::Vertical) {
            s.setWidth(ui::Grid::kScrollBarPx);
        } else {
            s.setHeight(ui::Grid::kScrollBarPx);
        }
        return s;
    }
};

struct NavKeyOf {
    int key;
    ui::NavKey nav;
};

// Searched from the start by GridBinding::key before it asks key_code, so a key listed here
// reaches the control as a navigation key and not as a character code.
constexpr std::array<NavKeyOf, 8> kNavKeys{{
    {Qt::Key_Left, ui::NavKey::Left},
    {Qt::Key_Right, ui::NavKey::Right},
    {Qt::Key_Up, ui::NavKey::Up},
    {Qt::Key_Down, ui::NavKey::Down},
    {Qt::Key_Home, ui::NavKey::Home},
    {Qt::Key_End, ui::NavKey::End},
    {Qt::Key_PageUp, ui::NavKey::PageUp},
    {Qt::Key_PageDown, ui::NavKey::PageDown},
}};

// The enumerator's number is the index into the array, so 0 gives left, 1 right and 2 centre. The
// array must keep the order of ui::Align, and a new enumerator needs a new entry here.
Qt::Alignment cell_alignment(ui::Align a) {
    constexpr std::array<Qt::AlignmentFlag, 3> kAlign{Qt::AlignLeft, Qt::AlignRight,
                                                      Qt::AlignHCenter};
    return kAlign[static_cast<int>(a)] | Qt::AlignVCenter;
}

// Compares before it writes, so a full redraw changes just the items whose text or alignment
// differs from what is shown.
void set_text(QTableWidgetItem& item, const QString& text, Qt::Alignment align) {
    if (item.text() != text) item.setText(text);
    if (item.textAlignment() != static_cast<int>(align)) item.setTextAlignment(align);
}

// The table holds the scrolling cells alone; fixed row 0 and column 0 go into its headers and the
// corner label. Table indexes are therefore the control's minus FixedRows or FixedCols: with one
// fixed row, grid row 5 is table row 4. State flows from the control through show_state and
// redraw, and input flows back through eventFilter, user_scrolled and deliver.
class GridBinding final : public Binding {
public:
    GridBinding(FormWindow& w, ui::Grid& c) : Binding(w, c), g_(c) {
        table_ = new QTableWidget(w.page());
        table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table_->setSelectionMode(QAbstractItemView::SingleSelection);
        table_->setSelectionBehavior(QAbstractItemView::SelectItems);
        // Scrolling by item makes a scroll bar's value a row or column index and not a pixel
        // offset; show_position and user_scrolled convert on that basis.
        table_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
        table_->setTextElideMode(Qt::ElideNone);
        table_->setWordWrap(false);
        // With auto scroll on, the view would scroll to a newly set current cell by itself and
        // disagree with the position the control holds.
        table_->setAutoScroll(false);
        table_->setCornerButtonEnabled(false);
        table_->setTabKeyNavigation(false);  // Tab leaves the grid, as the platform's does
        table_->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);  // ui::Grid::kBorderPx
        table_->setVerticalScrollBar(new LayoutScrollBar(Qt::Vertical));
        table_->setHorizontalScrollBar(new LayoutScrollBar(Qt::Horizontal));
        for (QHeaderView* h : {table_->horizontalHeader(), table_->verticalHeader()}) {
            h->setSectionResizeMode(QHeaderView::Fixed);
            // The style's own minimum could be wider than a narrow column of the control, and
            // resizeSection would then not give the width asked for.
            h->setMinimumSectionSize(1);
            h->setHighlightSections(false);
            // Qt sends the mouse events of a scroll area to its viewport, so the filter sits
            // there; keys arrive at the table itself, which has the filter too.
            h->viewport()->installEventFilter(this);
        }
        table_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
        // The text of the top-left fixed cell, over the table's corner.
        corner_ = new QLabel(table_);
        // Keeps a cell text that looks like markup from being rendered as rich text.
        corner_->setTextFormat(Qt::PlainText);
        corner_->installEventFilter(this);
        table_->viewport()->installEventFilter(this);
        table_->installEventFilter(this);
        // valueChanged also fires when show_position sets the value; user_scrolled tells the two
        // cases apart by redrawing_.
        QObject::connect(table_->verticalScrollBar(), &QScrollBar::valueChanged, this,
                         [this] { user_scrolled(); });
        QObject::connect(table_->horizontalScrollBar(), &QScrollBar::valueChanged, this,
                         [this] { user_scrolled(); });
        set_widget(table_);
    }

private:
    int fr() const { return g_.FixedRows() > 0 ? 1 : 0; }
    int fc() const { return g_.FixedCols() > 0 ? 1 : 0; }

    // The first call of a burst starts a zero timer and later calls return until it fires, so a
    // thousand cell changes in one handler cost one redraw. The flag is cleared before redraw
    // runs, so a change that arrives meanwhile schedules another. The binding may have been
    // detached while the timer waited, hence the alive test.
    void show_state() override {
        if (pending_) return;
        pending_ = true;
        QTimer::singleShot(0, table_, [this] {
            pending_ = false;
            if (alive()) redraw();
        });
    }

    // The counts are set first because items can be placed only at existing rows and columns, and
    // the position last because the scroll ranges depend on the section sizes. Blocking the
    // table's signals does not silence its scroll bars, which are separate objects; redrawing_
    // covers those.
    void redraw() {
        QtFrontend::Quiet quiet(window().frontend());
        redrawing_ = true;
        // The table's own signals stay silent; the selection model's are left to the view,
        // which repaints the cells that stop and start being current from them.
        const QSignalBlocker block(table_);
        const int rows = std::max(0, g_.Rows() - g_.FixedRows());
        const int cols = std::max(0, g_.Cols() - g_.FixedCols());
        if (table_->rowCount() != rows) table_->setRowCount(rows);
        if (table_->columnCount() != cols) table_->setColumnCount(cols);
        show_headers(rows, cols);
        show_cells(rows, cols);
        show_position(rows, cols);
        redrawing_ = false;
    }

    // Sizes apply to hidden headers as well, since the sections also lay out the cells; labels are
    // written only where the fixed row or column exists.
    void show_headers(int rows, int cols) {
        const int r0 = g_.FixedRows(), c0 = g_.FixedCols();
        QHeaderView* top = table_->horizontalHeader();
        QHeaderView* left = table_->verticalHeader();
        top->setVisible(fr() > 0);
        left->setVisible(fc() > 0);
        if (fr() > 0) top->setFixedHeight(g_.row_px(0));
        if (fc() > 0) left->setFixedWidth(g_.col_px(0));
        show_corner();
        for (int c = 0; c < cols; ++c) {
            const int w = g_.col_px(c + c0);
            // A width of 0 hides the column. This comes before the size comparison because
            // sectionSize reports 0 for a hidden section, so a column that reappears must be
            // unhidden first. Rows below follow the same order.
            table_->setColumnHidden(c, w <= 0);
            if (w > 0 && top->sectionSize(c) != w) top->resizeSection(c, w);
            if (fr() == 0) continue;
            QTableWidgetItem* h = table_->horizontalHeaderItem(c);
            // A header item does not exist until one is set; the table owns it from then on.
            if (h == nullptr) table_->setHorizontalHeaderItem(c, h = new QTableWidgetItem);
            set_text(*h, qs(g_.TextMatrix(0, c + c0)), cell_alignment(g_.ColAlignment(c + c0)));
        }
        for (int r = 0; r < rows; ++r) {
            const int h = g_.row_px(r + r0);
            table_->setRowHidden(r, h <= 0);
            if (h > 0 && left->sectionSize(r) != h) left->resizeSection(r, h);
            if (fc() == 0) continue;
            QTableWidgetItem* v = table_->verticalHeaderItem(r);
            if (v == nullptr) table_->setVerticalHeaderItem(r, v = new QTableWidgetItem);
            set_text(*v, qs(g_.TextMatrix(r + r0, 0)), Qt::AlignCenter);
        }
    }

    void show_corner() {
        corner_->setVisible(fr() > 0 && fc() > 0);
        // isHidden reflects the setVisible call above, whereas isVisible would also be false while
        // the window around the table is not yet shown, and the label would be left without text.
        if (corner_->isHidden()) return;
        const int f = table_->frameWidth();
        // The label starts inside the frame: with a 2-pixel frame, a first column of 40 pixels and
        // a first row of 17, it covers 40 by 17 pixels from (2, 2).
        corner_->setGeometry(f, f, g_.col_px(0), g_.row_px(0));
        corner_->setAlignment(cell_alignment(g_.ColAlignment(0)));
        const QString text = qs(g_.TextMatrix(0, 0));
        if (corner_->text() != text) corner_->setText(text);
        corner_->raise();
    }

    // Goes column by column so that the alignment is read once per column. Items are created the
    // first time a cell is drawn and reused afterwards; the table owns them and drops them when
    // the counts shrink.
    void show_cells(int rows, int cols) {
        const int r0 = g_.FixedRows(), c0 = g_.FixedCols();
        for (int c = 0; c < cols; ++c) {
            const Qt::Alignment align = cell_alignment(g_.ColAlignment(c + c0));
            for (int r = 0; r < rows; ++r) {
                QTableWidgetItem* item = table_->item(r, c);
                if (item == nullptr) {
                    item = new QTableWidgetItem;
                    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                    table_->setItem(r, c, item);
                }
                set_text(*item, qs(g_.TextMatrix(r + r0, c + c0)), align);
            }
        }
    }

    // The scroll bars and the scroll position are the control's.
    void show_position(int rows, int cols) {
        const ui::Grid::View v = g_.view();
        table_->setVerticalScrollBarPolicy(v.vbar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        table_->setHorizontalScrollBarPolicy(v.hbar ? Qt::ScrollBarAlwaysOn
                                                    : Qt::ScrollBarAlwaysOff);
        // A current cell in the fixed area or outside the table has no item here: Row 0 with one
        // fixed row gives -1, and the table then shows no current cell.
        const int r = g_.Row() - g_.FixedRows(), c = g_.Col() - g_.FixedCols();
        if (r >= 0 && r < rows && c >= 0 && c < cols) {
            table_->setCurrentCell(r, c);
        } else {
            table_->setCurrentCell(-1, -1);
        }
        // The scroll ranges follow the new sizes before the position is set.
        QMetaObject::invokeMethod(table_, "updateGeometries");
        // The reverse of the sums in user_scrolled: TopRow 5 with one fixed row sets the bar to 4.
        table_->verticalScrollBar()->setValue(g_.TopRow() - g_.FixedRows());
        table_->horizontalScrollBar()->setValue(g_.LeftCol() - g_.FixedCols());
    }

    // Reports the position after a scroll by the user, in the control's numbering: a bar value of
    // 4 with one fixed row is top row 5. Changes made during redraw came from the control and are
    // not sent back.
    void user_scrolled() {
        if (redrawing_ || !alive()) return;
        const int top = table_->verticalScrollBar()->value() + g_.FixedRows();
        const int left = table_->horizontalScrollBar()->value() + g_.FixedCols();
        deliver([this, top, left] { g_.user_scroll(top, left); });
    }

    // The grid cell (row, column) under a mouse position on one of the three viewports.
    bool cell_at(QObject* o, const QPoint& pos, int& r, int& c) const {
        // The corner label stands for grid cell (0, 0). When the function returns false, r and c
        // are left as they were.
        if (o == corner_) {
            r = c = 0;
            return true;
        }
        if (o == table_->viewport()) {
            const QModelIndex i = table_->indexAt(pos);
            if (!i.isValid()) return false;
            r = i.row() + g_.FixedRows();
            c = i.column() + g_.FixedCols();
            return true;
        }
        if (o == table_->horizontalHeader()->viewport()) {
            const int col = table_->horizontalHeader()->logicalIndexAt(pos);
            if (col < 0) return false;
            r = 0;
            c = col + g_.FixedCols();
            return true;
        }
        // The row header's viewport is the one filtered object left, because eventFilter sends
        // events of the table itself to key.
        const int row = table_->verticalHeader()->logicalIndexAt(pos);
        if (row < 0) return false;
        r = row + g_.FixedRows();
        c = 0;
        return true;
    }

    // Returning true keeps the event from Qt, so the view neither selects nor moves the current
    // cell by itself. Other events pass; a wheel turn over the cells moves the scroll bar and
    // reaches the control through user_scrolled.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == table_) return key(e);
        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
                return mouse(o, static_cast<QMouseEvent*>(e));
            case QEvent::MouseMove:
                return true;  // no drag selection
            default:
                return false;
        }
    }

    // A click is sent on release, and only if the press hit the same cell: press on (3, 2) and
    // release on (4, 2) sends nothing. Buttons other than the left are swallowed.
    bool mouse(QObject* o, QMouseEvent* m) {
        if (m->button() != Qt::LeftButton) return true;
        int r = 0, c = 0;
        const bool on_cell = cell_at(o, m->position().toPoint(), r, c);
        if (m->type() == QEvent::MouseButtonPress) {
            table_->setFocus(Qt::MouseFocusReason);
            pressed_ = on_cell ? std::make_pair(r, c) : std::make_pair(-1, -1);
        } else if (m->type() == QEvent::MouseButtonDblClick) {
            // Qt sends press, release, double-click, release. Clearing the pressed cell stops the
            // last release from counting as a second click.
            pressed_ = {-1, -1};
            if (on_cell) deliver([this, r, c] { g_.user_dbl_click(r, c); });
        } else if (on_cell && pressed_ == std::make_pair(r, c)) {
            pressed_ = {-1, -1};
            deliver([this, r, c] { g_.user_click(r, c); });
        }
        return true;
    }

    // A key with code 0 means nothing to the control and goes on to the table; the keys delivered
    // here are withheld from it, so its own cursor movement and type-ahead search do not run.
    bool key(QEvent* e) {
        if (e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        for (const NavKeyOf& n : kNavKeys) {
            if (k->key() != n.key) continue;
            const bool ctrl = (k->modifiers() & Qt::ControlModifier) != 0;
            deliver([this, n, ctrl] { g_.user_nav_key(n.nav, ctrl); });
            return true;
        }
        const int code = key_code(*k);
        if (code == 0) return false;
        deliver([this, code] { g_.user_key_press(code); });
        return true;
    }

    ui::Grid& g_;
    QTableWidget* table_;
    QLabel* corner_;
    // True from the first show_state of a burst until its timer fires.
    bool pending_ = false;
    // True while redraw runs, so that user_scrolled ignores the values set there.
    bool redrawing_ = false;
    // Grid cell of the last left press, or (-1, -1) for none; cell_at yields no negative indexes,
    // so that pair matches no cell.
    std::pair<int, int> pressed_{-1, -1};
};

}  // namespace

// The cast is unchecked: c must really be a ui::Grid.
std::unique_ptr<Binding> bind_grid(FormWindow& w, ui::Control& c) {
    return std::make_unique<GridBinding>(w, static_cast<ui::Grid&>(c));
}

}  // namespace qtfront
