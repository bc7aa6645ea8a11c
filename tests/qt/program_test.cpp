// The real program on the Qt front end (offscreen): its main window, a menu chosen and
// buttons pressed through Qt.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

#include "platform/qt/qt_frontend.h"
#include "platform/qt/qt_program.h"
#include "shell/app.h"
#include "shell/form_setup.h"
#include "shell/form_type.h"
#include "shell/mdi_main.h"

namespace {

QAction* bar_action(QMainWindow* mw, const char* text) {
    for (QAction* a : mw->menuBar()->actions())
        if (a->text() == QString::fromUtf8(text)) return a;
    return nullptr;
}

TEST(Program, PortChosenThroughQtReachesTheStatusBar) {
    int argc = 1;
    char name[] = "test_qt";
    char* argv[] = {name, nullptr};
    qtfront::Program program(argc, argv);
    std::vector<std::string> boxes;
    program.answer_boxes([&](const std::string& text, int, const std::string&) {
        boxes.push_back(text);
        return ui::vbOK;
    });
    App app(program.host());
    app.start();
    program.process_events();

    QMainWindow* mw = program.frontend().main_window();
    ASSERT_NE(mw, nullptr);
    EXPECT_EQ(mw->windowTitle(), QString::fromUtf8("岚拓电子 VQ-8 系列对讲机编程软件"));
    QAction* port_menu = bar_action(mw, "端口");
    ASSERT_NE(port_menu, nullptr);
    QAction* about = bar_action(mw, "关于");
    EXPECT_TRUE(about == nullptr || !about->isVisible());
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
    confirm->click();
    program.process_events();

    EXPECT_EQ(app.data().Comm_port, 8);
    EXPECT_EQ(app.Find<Form_setup>(), nullptr);
    bool shown = false;
    for (QLabel* panel : mw->statusBar()->findChildren<QLabel*>())
        shown = shown || panel->text() == QString::fromUtf8("COM8");
    EXPECT_TRUE(shown);

    bar_action(mw, "退出")->trigger();
    EXPECT_EQ(program.exec(), 0);
    EXPECT_FALSE(program.host().running());
}

// The model list has an edit field; what the user types there never stays.
TEST(Program, TypingIntoTheModelListIsUndone) {
    int argc = 1;
    char name[] = "test_qt";
    char* argv[] = {name, nullptr};
    qtfront::Program program(argc, argv);
    program.answer_boxes([](const std::string&, int, const std::string&) { return ui::vbOK; });
    App app(program.host());
    app.start();
    app.main().Model_dialog_open();
    program.process_events();

    Form_type* dlg = app.Find<Form_type>();
    ASSERT_NE(dlg, nullptr);
    auto* box = qobject_cast<QComboBox*>(program.frontend().widget(dlg->Combo_type));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->lineEdit(), nullptr);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QApplication::sendEvent(box->lineEdit(), &key);
    program.process_events();
    EXPECT_EQ(box->lineEdit()->text(), QString("ZP31-UHF3"));
    EXPECT_EQ(dlg->Combo_type.ListIndex(), 3);

    box->setCurrentIndex(5);  // a pick from the list, as the popup makes it
    Q_EMIT box->activated(5);
    program.process_events();
    EXPECT_EQ(dlg->Label_band.Caption(), "  100 --  701");
}

}  // namespace
