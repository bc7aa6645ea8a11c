// The channel editor in the real front end (offscreen): its editors sit on the cell that
// was clicked, a scroll closes them, and typed text reaches the image when the cell is left.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "editors/channels/frm_chann.h"
#include "platform/qt/qt_frontend.h"
#include "platform/qt/qt_program.h"
#include "shell/app.h"
#include "tests/qt/running_program.h"

namespace {

class ChannelEditorQt : public ::testing::Test, public Running {
protected:
    ChannelEditorQt() { settle(); }

    void settle() { program.process_events(); }
    frm_chann& w() { return *app.Find<frm_chann>(); }
    QTableWidget* table() {
        return qobject_cast<QTableWidget*>(program.frontend().widget(w().MSF_Chann));
    }
    // Where grid cell (r, c) stands, in the coordinates of the editors' parent, with the
    // grid line that closes it.
    QRect cell_rect(int r, int c, QWidget* editor) {
        const QRect cell = table()->visualRect(table()->model()->index(r - 1, c));
        return {table()->viewport()->mapTo(editor->parentWidget(), cell.topLeft()),
                QSize(table()->columnWidth(c), table()->rowHeight(r - 1))};
    }
    void click(int r, int c) {
        const QRect cell = table()->visualRect(table()->model()->index(r - 1, c));
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        settle();
    }
};

TEST_F(ChannelEditorQt, EditorsSitOnTheirCellAndAScrollClosesThem) {
    ASSERT_NE(table(), nullptr);
    auto* text = qobject_cast<QLineEdit*>(program.frontend().widget(w().Text_Edit));
    auto* list = qobject_cast<QComboBox*>(program.frontend().widget(w().Combo_edit));
    ASSERT_NE(text, nullptr);
    ASSERT_NE(list, nullptr);

    click(3, 2);
    ASSERT_TRUE(text->isVisible());
    EXPECT_EQ(text->geometry(), cell_rect(3, 2, text));
    QTest::keyClicks(text, "145.5");
    settle();
    click(3, 1);  // leaving the cell stores it; the band cell's list opens there
    EXPECT_EQ(app.data().Radio_image[2][2], 0x55);
    EXPECT_EQ(w().MSF_Chann.TextMatrix(3, 2), "145.50000");
    ASSERT_TRUE(list->isVisible());
    EXPECT_FALSE(text->isVisible());
    EXPECT_EQ(list->geometry().topLeft(), cell_rect(3, 1, list).topLeft());
    EXPECT_EQ(list->width(), cell_rect(3, 1, list).width());

    click(3, 2);  // its text is selected: typing replaces it
    QTest::keyClicks(text, "146");
    settle();
    table()->verticalScrollBar()->setValue(20);
    settle();
    EXPECT_FALSE(text->isVisible());
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(app.data().Radio_image[2][3], 0x14);
    EXPECT_EQ(app.data().Radio_image[2][2], 0x55);  // pending until its cell is left
    click(25, 0);
    EXPECT_EQ(app.data().Radio_image[2][2], 0x60);
}

}  // namespace
