#include "platform/ui/grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/ui/ui_fixture.h"

namespace {

using uitest::Program;

struct GridForm : ui::Form {
    explicit GridForm(ui::Host& h) : ui::Form(h, "GridForm") {}
    ui::Grid Grid1{*this, "Grid1"};
};

struct GridTest : ::testing::Test {
    Program p;
    GridForm* f = nullptr;
    ui::Grid* g = nullptr;
    std::vector<std::string> ev;
    void SetUp() override {
        f = &p.host.load<GridForm>([this] { return std::make_unique<GridForm>(p.host); });
        g = &f->Grid1;
        g->Move(0, 0, 7000, 3000);  // all columns fit, a vertical scroll bar
        g->Rows(20);
        g->Cols(6);
        auto cell = [this] { return std::to_string(g->Row()) + "," + std::to_string(g->Col()); };
        g->LeaveCell = [this, cell] { ev.push_back("Leave " + cell()); };
        g->EnterCell = [this, cell] { ev.push_back("Enter " + cell()); };
        g->RowColChange = [this] { ev.push_back("RowColChange"); };
        g->Click = [this] { ev.push_back("Click"); };
        g->Scroll = [this] { ev.push_back("Scroll"); };
    }
};

TEST_F(GridTest, FormatStringSetsHeadersAlignmentAndWidths) {
    g->FormatString("^No |Name|^频段");
    EXPECT_EQ(g->Cols(), 3);
    EXPECT_EQ(g->TextMatrix(0, 0), "No ");  // blanks belong to the header
    EXPECT_EQ(g->TextMatrix(0, 1), "Name");
    EXPECT_EQ(g->TextMatrix(0, 2), "频段");
    EXPECT_EQ(g->ColAlignment(0), ui::Align::Center);
    EXPECT_EQ(g->ColAlignment(1), ui::Align::Left);
    const int per_char = g->ColWidth(1) - g->ColWidth(0);  // one character more
    EXPECT_GT(per_char, 0);
    EXPECT_EQ(g->ColWidth(2), g->ColWidth(1));  // two wide characters take four columns
    EXPECT_EQ(g->RowHeight(5), 255);
}

TEST_F(GridTest, MovingTheCurrentCellLeavesTheOldCellFirst) {
    g->Row(3);
    g->Col(2);
    g->Col(2);  // already current: nothing
    EXPECT_EQ(ev, (std::vector<std::string>{"Leave 1,1", "Enter 3,1", "RowColChange", "Leave 3,1",
                                            "Enter 3,2", "RowColChange"}));
    ev.clear();
    EXPECT_TRUE(g->select_cell(4, 1));  // both at once: one move
    EXPECT_EQ(ev, (std::vector<std::string>{"Leave 3,2", "Enter 4,1", "RowColChange"}));
}

// A user's move is one move: the cell between is never entered nor left.
TEST_F(GridTest, KeyboardMovesAreOneMoveEach) {
    g->select_cell(7, 4);
    ev.clear();
    g->user_nav_key(ui::NavKey::Home, true);
    g->user_nav_key(ui::NavKey::Right);
    g->user_nav_key(ui::NavKey::Up);  // at the top already: nothing
    g->user_nav_key(ui::NavKey::End, true);
    EXPECT_EQ(ev, (std::vector<std::string>{"Leave 7,4", "Enter 1,1", "RowColChange", "Leave 1,1",
                                            "Enter 1,2", "RowColChange", "Leave 1,2", "Enter 19,5",
                                            "RowColChange", "Scroll"}));
}

TEST_F(GridTest, ALeaveCellHandlerMayRefuseTheMove) {
    bool refuse = true;
    g->LeaveCell = [&] {
        ev.push_back("Leave");
        if (refuse) g->refuse_move();
    };
    g->user_click(5, 3);  // refused: no Click, no EnterCell
    EXPECT_FALSE(g->select_cell(2, 2));
    g->Row(4);
    g->user_nav_key(ui::NavKey::Down);
    EXPECT_EQ(ev, std::vector<std::string>(4, "Leave"));
    EXPECT_EQ(g->Row(), 1);
    EXPECT_EQ(g->Col(), 1);
    EXPECT_EQ(g->MouseRow(), 5);  // the mouse was there all the same
    ev.clear();
    refuse = false;
    g->user_click(5, 3);
    EXPECT_EQ(ev, (std::vector<std::string>{"Leave", "Enter 5,3", "RowColChange", "Click"}));
}

TEST_F(GridTest, ClickOnAFixedCellOnlyMovesTheMouseCell) {
    g->user_click(0, 3);
    EXPECT_EQ(ev, std::vector<std::string>{"Click"});
    EXPECT_EQ(g->MouseRow(), 0);
    EXPECT_EQ(g->MouseCol(), 3);
    ev.clear();
    g->user_click(4, 3);
    EXPECT_EQ(ev, (std::vector<std::string>{"Leave 1,1", "Enter 4,3", "RowColChange", "Click"}));
}

// Cells lie on whole pixels inside the 2-pixel border: 500 twips are 33 pixels, 1000
// twips 67, a row of 255 twips 17.
TEST_F(GridTest, CellGeometryIsOnWholePixelsAndFollowsTheScrollPosition) {
    g->Move(0, 0, 3000, 2000);
    g->ColWidth(0, 500);
    for (int c = 1; c < 6; ++c) g->ColWidth(c, 1000);
    g->select_cell(5, 3);
    EXPECT_EQ(g->CellLeft(), (2 + 33 + 2 * 67) * 15);
    EXPECT_EQ(g->CellTop(), (2 + 5 * 17) * 15);
    EXPECT_EQ(g->CellWidth(), 67 * 15);
    EXPECT_EQ(g->CellHeight(), 17 * 15);
    g->user_scroll(4, 2);
    EXPECT_EQ(g->TopRow(), 4);
    EXPECT_EQ(g->CellLeft(), (2 + 33 + 67) * 15);
    EXPECT_EQ(g->CellTop(), (2 + 2 * 17) * 15);
    g->TopRow(4);  // no move, no Scroll
    EXPECT_EQ(std::count(ev.begin(), ev.end(), "Scroll"), 1);
}

// Columns 1 and 2 show whole, column 3 in part: a click on it scrolls it into view before
// Click, as a key move does.
TEST_F(GridTest, AClickOnACellShownInPartScrollsItIntoViewFirst) {
    g->Move(0, 0, 3000, 2000);
    g->ColWidth(0, 500);
    for (int c = 1; c < 6; ++c) g->ColWidth(c, 1000);
    g->user_click(5, 3);
    EXPECT_EQ(ev, (std::vector<std::string>{"Leave 1,1", "Enter 5,3", "RowColChange", "Scroll",
                                            "Click"}));
    EXPECT_EQ(g->LeftCol(), 2);
    EXPECT_EQ(g->CellLeft(), (2 + 33 + 67) * 15);
    ev.clear();
    g->user_click(5, 2);  // whole in view
    EXPECT_EQ(ev, (std::vector<std::string>{"Leave 5,3", "Enter 5,2", "RowColChange", "Click"}));
}

// The channel grid has no fixed column: the first column is 0, where the view starts.
TEST_F(GridTest, WithoutAFixedColumnTheViewStartsAtColumnZero) {
    g->FixedCols(0);
    EXPECT_EQ(g->LeftCol(), 0);
    EXPECT_EQ(g->Col(), 0);
    g->user_click(3, 0);
    EXPECT_EQ(g->CellLeft(), 2 * 15);
    EXPECT_EQ(g->Col(), 0);
    g->Col(1);
    EXPECT_EQ(g->CellLeft(), (2 + 64) * 15);
}

// The view shows whole rows between the header and the horizontal scroll bar; it never
// scrolls past the position where the last row is the last one shown.
TEST_F(GridTest, TheViewScrollsWithinItsRangeAndKeepsTheCurrentCellVisible) {
    g->Move(0, 0, 7000, 17 * 15 * 7 + 4 * 15);  // a header and six rows fit, no more
    ASSERT_FALSE(g->horizontal_bar());
    ASSERT_TRUE(g->vertical_bar());
    EXPECT_EQ(g->visible_rows(), 6);
    g->TopRow(17);
    EXPECT_EQ(g->TopRow(), 14);  // rows 14..19 fill the view
    g->TopRow(1);
    ev.clear();
    for (int i = 0; i < 6; ++i) g->user_nav_key(ui::NavKey::Down);
    EXPECT_EQ(g->Row(), 7);
    EXPECT_EQ(g->TopRow(), 2);
    EXPECT_EQ(std::count(ev.begin(), ev.end(), "Scroll"), 1);
    g->user_nav_key(ui::NavKey::PageDown);
    EXPECT_EQ(g->Row(), 13);
    EXPECT_EQ(g->TopRow(), 8);
    g->user_nav_key(ui::NavKey::Home, true);
    EXPECT_EQ(g->TopRow(), 1);
}

TEST_F(GridTest, ResizingKeepsTheTextsThatRemain) {
    g->TextMatrix(2, 3, "x");
    g->Rows(3);
    g->Cols(4);
    EXPECT_EQ(g->TextMatrix(2, 3), "x");
    g->Rows(2);
    g->Rows(3);
    EXPECT_EQ(g->TextMatrix(2, 3), "");
    EXPECT_EQ(g->TextMatrix(9, 9), "");
}

TEST_F(GridTest, ShrinkingUnderTheCurrentCellMovesItToTheLastRow) {
    g->select_cell(15, 2);
    ev.clear();
    g->Rows(10);
    EXPECT_EQ(ev, (std::vector<std::string>{"Leave 15,2", "Enter 9,2", "RowColChange"}));
    ev.clear();
    g->Rows(12);  // growing moves nothing
    EXPECT_TRUE(ev.empty());
}

}  // namespace
