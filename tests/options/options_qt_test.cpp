// The optional features editor on the Qt front end (offscreen): keys as a user gives them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <string>

#include "editors/options/frm_option.h"
#include "platform/qt/qt_frontend.h"
#include "platform/qt/qt_program.h"
#include "shell/app.h"
#include "shell/mdi_main.h"
#include "tests/support/harness.h"

namespace {

// Runs the program on Qt with the editor open and sends key events to the Qt widgets behind its
// lists.
class OptionsQt : public ::testing::Test {
protected:
    void SetUp() override {
        // Answers boxes in code, as no user is there to press OK.
        program.answer_boxes([](const std::string&, int, const std::string&) { return ui::vbOK; });
        Start_program(app);
        main_window(app).Optional_edit.user_click();
        program.process_events();
        w = app.Find<frm_option>();
        ASSERT_NE(w, nullptr);
    }
    // Sends the press straight to the widget, then lets the program deal with what follows before
    // the caller looks at the text.
    void key(QWidget* target, Qt::Key k, const QString& text = "") {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
        program.process_events();
    }

    // The order matters: program is built from argc and argv, and app from program.host(), so each
    // must be declared before its user.
    int argc = 1;
    char name[12] = "test_option";
    char* argv[2] = {name, nullptr};
    qtfront::Program program{argc, argv};
    App app{program.host()};
    frm_option* w = nullptr;
};

// Neither a typed character, nor Backspace, nor an edit no key handler sees (Delete) changes
// what a list shows or stores.
TEST_F(OptionsQt, ListsTakeNoTyping) {
    for (ui::ComboBox* c : {&w->Combo_sql, &w->Combo_tot}) {
        auto* list = qobject_cast<QComboBox*>(program.frontend().widget(*c));
        ASSERT_NE(list, nullptr);
        ASSERT_NE(list->lineEdit(), nullptr);
        const QString shown = list->lineEdit()->text();
        list->lineEdit()->setFocus();
        program.process_events();
        // End puts the cursor behind the text for the digit and Backspace; Home puts it in front,
        // where Delete has a character to remove.
        key(list->lineEdit(), Qt::Key_End);
        key(list->lineEdit(), Qt::Key_7, "7");
        key(list->lineEdit(), Qt::Key_Backspace, "\b");
        key(list->lineEdit(), Qt::Key_Home);
        key(list->lineEdit(), Qt::Key_Delete);
        EXPECT_EQ(list->lineEdit()->text(), shown) << c->name();
        EXPECT_EQ(c->Text(), shown.toStdString()) << c->name();
    }
    // Both lists stood at item 3, so their bytes must still be 3.
    EXPECT_EQ(app.data().Radio_image[226][0], 3);
    EXPECT_EQ(app.data().Radio_image[226][9], 3);
}

}  // namespace
