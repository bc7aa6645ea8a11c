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

TEST_F(GridTest, CellGeometryFollowsTheScrollPositionBesideFixedCells) {
    g->ColWidth(0, 500);
    for (int c = 1; c < 6; ++c) g->ColWidth(c, 1000);
    g->user_click(5, 3);
    EXPECT_EQ(g->CellLeft(), 500 + 2 * 1000);
    EXPECT_EQ(g->CellTop(), 255 * 5);
    g->user_scroll(4, 2);
    EXPECT_EQ(g->TopRow(), 4);
    EXPECT_EQ(g->CellLeft(), 500 + 1000);
    EXPECT_EQ(g->CellTop(), 255 * 2);
    EXPECT_EQ(g->CellWidth(), 1000);
    g->TopRow(4);  // no move, no Scroll
    EXPECT_EQ(std::count(ev.begin(), ev.end(), "Scroll"), 1);
}

TEST_F(GridTest, VisibleRowsAreThoseThatFitBelowTheFixedRow) {
    g->Height(255 * 6 + 100);
    EXPECT_EQ(g->visible_rows(), 5);
    g->TopRow(17);  // three rows left to show
    EXPECT_EQ(g->visible_rows(), 3);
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

}  // namespace
