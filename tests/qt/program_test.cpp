// The real program on the Qt front end (offscreen): its main window, a menu chosen and
// buttons pressed through Qt.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QTest>

#include "link/form_comm_read.h"
#include "platform/qt/qt_frontend.h"
#include "platform/qt/qt_program.h"
#include "platform/serial/memory_ports.h"
#include "shell/app.h"
#include "shell/form_setup.h"
#include "shell/form_type.h"
#include "shell/frm_about.h"
#include "shell/mdi_main.h"
#include "tests/qt/running_program.h"
#include "tests/support/harness.h"
#include "tests/support/radio_emulator.h"

namespace {

// Finds a top-level entry of the menu bar by its visible text, given in UTF-8, and returns null
// when there is none.
QAction* bar_action(QMainWindow* mw, const char* text) {
    for (QAction* a : mw->menuBar()->actions())
        if (a->text() == QString::fromUtf8(text)) return a;
    return nullptr;
}

TEST(Program, PortChosenThroughQtReachesTheStatusBar) {
    int argc = 1;
    char name[] = "test_qt";
    char* argv[] = {name, nullptr};
    // QApplication keeps references to argc and argv, so both are locals that outlive program.
    qtfront::Program program(argc, argv);
    std::vector<std::string> boxes;
    // Answers the boxes of the start as well, so that none of them waits for a user.
    program.answer_boxes([&](const std::string& text, int, const std::string&) {
        boxes.push_back(text);
        return ui::vbOK;
    });
    App app(program.host());
    Start_program(app);
    program.process_events();

    QMainWindow* mw = program.frontend().main_window();
    ASSERT_NE(mw, nullptr);
    EXPECT_EQ(mw->windowTitle(), QString::fromUtf8("岚拓电子 VQ-8 系列对讲机编程软件"));
    QAction* port_menu = bar_action(mw, "端口");
    ASSERT_NE(port_menu, nullptr);
    QAction* about = bar_action(mw, "关于");
    // Passes when the entry is missing from the bar and also when it is there but hidden.
    EXPECT_TRUE(about == nullptr || !about->isVisible());
    // This entry opens the port dialog directly, so triggering its action is enough.
    port_menu->trigger();
    program.process_events();

    Form_setup* dlg = app.Find<Form_setup>();
    ASSERT_NE(dlg, nullptr);
    auto* com8 = qobject_cast<QRadioButton*>(program.frontend().widget(dlg->Option8));
    auto* confirm = qobject_cast<QPushButton*>(program.frontend().widget(dlg->Command_ok));
    ASSERT_NE(com8, nullptr);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->text(), QString::fromUtf8("确 定"));
    com8->click();
    // The confirm button closes the dialog, so dlg and the two button pointers must not be used
    // after this click.
    confirm->click();
    program.process_events();

    EXPECT_EQ(app.data().Comm_port, 8);
    EXPECT_EQ(app.Find<Form_setup>(), nullptr);
    bool shown = false;
    // The panels are searched for the text, so the test does not depend on which of them shows the
    // port.
    for (QLabel* panel : mw->statusBar()->findChildren<QLabel*>())
        shown = shown || panel->text() == QString::fromUtf8("COM8");
    EXPECT_TRUE(shown);

    bar_action(mw, "退出")->trigger();
    // The exit has already ended the program, so exec() returns at once with 0.
    EXPECT_EQ(program.exec(), 0);
    EXPECT_FALSE(program.host().running());
}

// The model list has an edit field; what the user types there never stays.
TEST(Program, TypingIntoTheModelListIsUndone) {
    Running r;
    qtfront::Program& program = r.program;
    App& app = r.app;
    main_window(app).Model_dialog_open();
    program.process_events();

    Form_type* dlg = app.Find<Form_type>();
    ASSERT_NE(dlg, nullptr);
    auto* box = qobject_cast<QComboBox*>(program.frontend().widget(dlg->Combo_type));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->lineEdit(), nullptr);
    // Sent to the line edit inside the combo box, where a user's typing would arrive.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QApplication::sendEvent(box->lineEdit(), &key);
    program.process_events();
    // The text has to return to that of the selected item, and the selection must still be item 3.
    EXPECT_EQ(box->lineEdit()->text(), QString("ZP31-UHF3"));
    EXPECT_EQ(dlg->Combo_type.ListIndex(), 3);

    box->setCurrentIndex(5);  // a pick from the list, as the popup makes it
    // Qt emits activated for a user's choice but not for setCurrentIndex(), so it is emitted by
    // hand here.
    Q_EMIT box->activated(5);
    program.process_events();
    EXPECT_EQ(dlg->Label_band.Caption(), "  100 --  701");
}

// At 1024 pixels, the screen the program recommends, every status panel shows its whole
// text in both languages (the panels are fixed shares of the screen's width).
TEST(Program, StatusPanelsShowTheirWholeTextAt1024Pixels) {
    Running r(1024, 768);
    qtfront::Program& program = r.program;
    App& app = r.app;
    // Chinese comes first because the program starts in it; the second pass switches the same
    // running program to English.
    for (bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "Chinese");
        if (english) main_window(app).Language_eng.user_click();
        program.process_events();
        int shown = 0;
        for (QLabel* panel :
             program.frontend().main_window()->statusBar()->findChildren<QLabel*>()) {
            // Hidden and empty panels have no text that could be cut off.
            if (panel->isHidden() || panel->text().isEmpty()) continue;
            ++shown;
            // The width of the text in the panel's own font is compared with the contents
            // rectangle, which leaves out the frame and margins.
            const int text = QFontMetrics(panel->font()).horizontalAdvance(panel->text());
            EXPECT_LE(text, panel->contentsRect().width()) << panel->text().toStdString();
        }
        // Without a minimum count the loop would also pass if it had skipped every panel.
        EXPECT_GE(shown, 8);
    }
}

// English captions are longer than the Chinese ones the windows were laid out for: they
// are measured with the real font and fit (the about box's two).
TEST(Program, EnglishCaptionsOfTheAboutBoxFit) {
    Running r;
    qtfront::Program& program = r.program;
    App& app = r.app;
    main_window(app).Language_eng.user_click();
    main_window(app).about.Click();
    program.process_events();
    frmAbout* about = app.Find<frmAbout>();
    ASSERT_NE(about, nullptr);
    auto* button = qobject_cast<QPushButton*>(program.frontend().widget(about->cmdSysInfo));
    ASSERT_NE(button, nullptr);
    const QStyle* style = button->style();
    // Margin and frame take room at both ends of the caption, hence the factor of 2.
    const int padding = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                             style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
    // With TextShowMnemonic an ampersand that marks the access key is not measured as a character.
    const QSize text = QFontMetrics(button->font()).size(Qt::TextShowMnemonic, button->text());
    EXPECT_LE(text.width() + padding, button->width());
    EXPECT_LE(text.height(), button->height());
    // A smaller font may make the caption fit, but not one below 6.5 points.
    EXPECT_GE(button->font().pointSizeF(), 6.5);
    auto* rights = qobject_cast<QLabel*>(program.frontend().widget(about->lblVersion));
    ASSERT_NE(rights, nullptr);
    EXPECT_EQ(rights->text(), QString("All rights reserved."));
    EXPECT_GE(rights->height(), rights->sizeHint().height());
}

// A whole-radio read goes on under the busy warning the user leaves open, and completes:
// the box does not wait, the serial input and the timers keep running.
TEST(Program, AReadCompletesUnderABusyWarningLeftOpen) {
    int argc = 1;
    char name[] = "test_qt";
    char* argv[] = {name, nullptr};
    qtfront::Program program(argc, argv);
    // Set before the start, which looks at the screen size. No automatic answer is installed in
    // this test, so a box stays open as a real window.
    program.host().screen().width_px = 1024;  // no warning about the screen at start-up
    program.host().screen().height_px = 768;
    App app(program.host());
    auto ports = std::make_unique<serial::Memory_ports>(program.host().loop());
    emu::Radio_emulator radio{ports->line(1)};
    // 0x1800 bytes are 384 rows of 16. a * 7 alone would repeat after 256 bytes; adding a >> 8
    // makes the blocks differ, so address 0 holds 0 and address 256 holds 1. Data stored in the
    // wrong block is therefore noticed.
    for (int a = 0; a < 0x1800; ++a) radio.memory[a] = static_cast<emu::Byte>(a * 7 + (a >> 8));
    app.use_ports(std::move(ports));
    Start_program(app);
    main_window(app).Prog_read.user_click();
    Form_Comm_Read* w = app.Find<Form_Comm_Read>();
    ASSERT_NE(w, nullptr);
    w->Command_read.user_click();
    w->Command_read.user_click();  // busy: the warning, left open
    const std::string busy = "正在与对讲机进行读写操作 ！";
    ASSERT_EQ(program.host().boxes().back().text, busy);
    // Searches the host's record of boxes by text, since the success message need not be the last
    // one.
    auto shown = [&](const std::string& text) {
        for (const ui::LogEntry& b : program.host().boxes())
            if (b.text == text) return true;
        return false;
    };
    // qWait runs the event loop in slices of 20 ms, which lets the read go on; the 30 second limit
    // ends the test if it never completes.
    QElapsedTimer clock;
    clock.start();
    while (!shown("从对讲机中读取数据完毕 ！") && clock.elapsed() < 30'000) QTest::qWait(20);
    EXPECT_TRUE(shown("从对讲机中读取数据完毕 ！"));
    // Counts visible boxes with the busy text. Exactly one means that the finished read neither
    // closed the warning nor raised it again.
    int busy_open = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(top);
        busy_open +=
            box != nullptr && box->isVisible() && box->text() == QString::fromStdString(busy);
    }
    EXPECT_EQ(busy_open, 1);
    // Samples the first row, one in between and the last, 383. Byte c of row r comes from address
    // 16 * r + c.
    for (int r : {0, 100, 383})
        for (int c = 0; c < 16; ++c)
            EXPECT_EQ(app.data().Radio_image[r][c], radio.memory[16 * r + c]);
}

}  // namespace
