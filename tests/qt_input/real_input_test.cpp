// The real program on a virtual X display, driven as a user drives it: clicks and keys
// through the active window's own input path (QTest on the window, so that modal blocking
// and focus-by-click happen as for the window system's events), the wheel as real X
// events (xdotool), and the screen read back where the question is what it shows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QMainWindow>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

#include "editors/channels/frm_chann.h"
#include "editors/dtmf/frm_dtmf.h"
#include "editors/options/frm_option.h"
#include "platform/qt/qt_frontend.h"
#include "shell/mdi_main.h"
#include "tests/qt/running_program.h"
#include "tests/support/harness.h"

namespace {

// Counts the wheel events the window system delivers.
class WheelSeen final : public QObject {
public:
    int count = 0;

private:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Wheel && e->spontaneous()) ++count;
        return false;
    }
};

class RealInput : public ::testing::Test, public Running {
protected:
    explicit RealInput(int screen_width_px = 0, int screen_height_px = 0)
        : Running(screen_width_px, screen_height_px) {}

    void SetUp() override {
        QMainWindow* mw = program.frontend().main_window();
        ASSERT_NE(mw, nullptr);
        mw->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mw));
        settle();
    }

    void settle() { program.process_events(); }
    ui::Host& host() { return program.host(); }
    QWindow* window() { return program.frontend().main_window()->windowHandle(); }
    template <class W = QWidget>
    W* widget(const ui::Control& c) {
        return qobject_cast<W*>(program.frontend().widget(c));
    }

    void click(QWidget* w, QPoint at = {}) {
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
        settle();
    }
    void key(Qt::Key k) {
        QTest::keyClick(window(), k);
        settle();
    }
    void type(const char* text) {
        for (const char* ch = text; *ch != '\0'; ++ch) QTest::keyClick(window(), *ch);
        settle();
    }

    // One notch of the wheel, down, with the pointer over the middle of w.
    bool wheel_down_over(QWidget* w) {
        const QPoint at = w->mapToGlobal(w->rect().center());
        WheelSeen seen;
        qApp->installEventFilter(&seen);
        const int rc = QProcess::execute("xdotool", {"mousemove", "--sync", QString::number(at.x()),
                                                     QString::number(at.y()), "click", "5"});
        const bool arrived = rc == 0 && QTest::qWaitFor([&] { return seen.count > 0; });
        qApp->removeEventFilter(&seen);
        settle();
        return arrived;
    }

    static QMessageBox* open_box() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box != nullptr && box->isVisible()) return box;
        }
        return nullptr;
    }
};

// The optional features editor, with the focus in one of its lists.
TEST_F(RealInput, TheWheelOverAListWithoutTheFocusNeitherFocusesNorChangesIt) {
    main_window(app).Optional_edit.user_click();
    settle();
    frm_option* w = app.Find<frm_option>();
    ASSERT_NE(w, nullptr);
    w->Combo_tot.SetFocus();
    settle();
    ASSERT_EQ(QApplication::focusWidget(), widget(w->Combo_tot));
    const auto image = app.data().Radio_image;
    for (ui::ComboBox* list : {&w->Combo_sql, &w->Combo_ptt_lt, &w->Combo_Rp_Ste}) {
        const int shown = list->ListIndex();
        ASSERT_TRUE(wheel_down_over(widget(*list))) << list->name() << ": no wheel from xdotool";
        EXPECT_EQ(list->ListIndex(), shown) << list->name();
        EXPECT_EQ(widget<QComboBox>(*list)->currentIndex(), shown) << list->name();
        EXPECT_EQ(host().focused(), &w->Combo_tot) << list->name();
        EXPECT_EQ(QApplication::focusWidget(), widget(w->Combo_tot)) << list->name();
    }
    EXPECT_TRUE(app.data().Radio_image == image);
}

// The DTMF editor's ID box refuses to lose the focus with one digit: the click on the
// close button shows one warning, whose OK button then takes the first click.
TEST_F(RealInput, AClickRefusedByAFocusCheckLeavesTheNextClickWhole) {
    main_window(app).Dtmf_edit.user_click();
    settle();
    frm_dtmf* w = app.Find<frm_dtmf>();
    ASSERT_NE(w, nullptr);
    click(widget(w->Text_Ani));
    ASSERT_EQ(host().focused(), &w->Text_Ani);
    key(Qt::Key_End);
    for (int i = 0; i < 10 && !w->Text_Ani.Text().empty(); ++i) key(Qt::Key_Backspace);
    type("1");
    ASSERT_EQ(w->Text_Ani.Text(), "1");

    program.answer_boxes({});  // the boxes are shown from here on
    click(widget(w->Command_close));
    QPointer<QMessageBox> box = open_box();
    ASSERT_FALSE(box.isNull());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
    EXPECT_EQ(app.Find<frm_dtmf>(), w);
    EXPECT_EQ(host().focused(), &w->Text_Ani);

    click(box->buttons().front());
    EXPECT_TRUE(QTest::qWaitFor([&] { return box.isNull() || !box->isVisible(); }));
    EXPECT_EQ(open_box(), nullptr);
}

// The channel editor on the screen size the program recommends.
class ChannelGridInput : public RealInput {
protected:
    ChannelGridInput() : RealInput(1024, 768) {}

    frm_chann& editor() { return *app.Find<frm_chann>(); }
    QTableWidget* table() { return widget<QTableWidget>(editor().MSF_Chann); }
    QRect cell(int r, int c) { return table()->visualRect(table()->model()->index(r - 1, c)); }
    void click_cell(int r, int c) { click(table()->viewport(), cell(r, c).center()); }

    // How many cells of column c that show whole are drawn on the screen in the colour of
    // the current cell.
    int cells_drawn_current(int c) {
        QTableWidget* t = table();
        const QImage screen = t->screen()->grabWindow(0).toImage();
        auto colour = [&](int r) {
            const QRect at = cell(r, c);
            return screen.pixel(
                t->viewport()->mapToGlobal(at.topLeft() + QPoint(4, at.height() / 2)));
        };
        const QRgb current = colour(editor().MSF_Chann.Row());
        int n = 0;
        for (int r = 1; r <= t->rowCount(); ++r) {
            if (t->viewport()->rect().contains(cell(r, c)) && colour(r) == current) ++n;
        }
        return n;
    }
    // The same, once the window system has the paints (up to two seconds for them).
    int cells_drawn_current_when_painted(int c) {
        if (QTest::qWaitFor([&] { return cells_drawn_current(c) == 1; }, 2000)) return 1;
        return cells_drawn_current(c);
    }
};

TEST_F(ChannelGridInput, CellsPassedWhileTheViewScrollsAreNotLeftDrawnCurrent) {
    ui::Grid& grid = editor().MSF_Chann;
    click_cell(3, 0);
    ASSERT_EQ(grid.Row(), 3);
    for (int i = 0; i < 40; ++i) key(Qt::Key_Down);
    ASSERT_EQ(grid.Row(), 43);
    ASSERT_GT(grid.TopRow(), 3);  // the view followed
    EXPECT_EQ(cells_drawn_current_when_painted(0), 1);
    key(Qt::Key_Up);
    EXPECT_EQ(cells_drawn_current_when_painted(0), 1);
}

// In English the columns are wider: the last one in view shows only in part.
TEST_F(ChannelGridInput, AClickOnAPartlyShownCellScrollsItIntoViewBeforeItsEditorOpens) {
    main_window(app).Language_eng.user_click();
    settle();
    click_cell(3, 2);  // a channel in row 3, so that its list cells open their editors
    type("145.5");
    key(Qt::Key_Return);
    ASSERT_EQ(editor().MSF_Chann.TextMatrix(3, 2), "145.50000");

    const int right = table()->viewport()->width();
    int c = 0;
    while (c < table()->columnCount() && cell(3, c).right() < right) ++c;
    ASSERT_LT(c, table()->columnCount());
    ASSERT_LT(cell(3, c).left(), right - 4);
    click(table()->viewport(), QPoint((cell(3, c).left() + right) / 2, cell(3, c).center().y()));

    ASSERT_EQ(editor().MSF_Chann.Col(), c);
    EXPECT_TRUE(table()->viewport()->rect().contains(cell(3, c)));
    QWidget* open = nullptr;
    for (QWidget* e : {widget(editor().Combo_edit), widget(editor().Text_Edit)})
        if (e->isVisible()) open = e;
    ASSERT_NE(open, nullptr);
    const QRect view(table()->viewport()->mapTo(open->parentWidget(), QPoint(0, 0)),
                     table()->viewport()->size());
    EXPECT_TRUE(view.contains(open->geometry()))
        << "editor " << open->geometry().x() << "+" << open->geometry().width() << ", view "
        << view.x() << "+" << view.width();
}

}  // namespace
