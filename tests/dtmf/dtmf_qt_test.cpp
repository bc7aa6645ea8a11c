// The DTMF editor on the Qt front end (offscreen): keys and clicks as a user gives them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <string>
#include <vector>

#include "editors/dtmf/frm_dtmf.h"
#include "platform/qt/qt_frontend.h"
#include "platform/qt/qt_program.h"
#include "shell/app.h"
#include "shell/mdi_main.h"
#include "tests/support/harness.h"

namespace {

// Runs the real program on Qt widgets and compares what they show with the bytes in the radio
// image. The order of the members matters: program takes argc and argv, app is built on the host
// of program, and app is therefore destroyed first.
class DtmfQt : public ::testing::Test {
protected:
    void SetUp() override {
        // Message boxes are answered with OK at once and their texts kept, so no test waits for a
        // user.
        program.answer_boxes([this](const std::string& text, int, const std::string&) {
            boxes.push_back(text);
            return ui::vbOK;
        });
        Start_program(app);
        main_window(app).Dtmf_edit.user_click();
        program.process_events();
        w = app.Find<frm_dtmf>();
        ASSERT_NE(w, nullptr);
        boxes.clear();  // the start-up's screen-size note
    }
    template <class W>
    W* widget(ui::Control& c) {
        // The cast gives null if the control is shown by another kind of widget, so the tests
        // assert the pointer before using it.
        return qobject_cast<W*>(program.frontend().widget(c));
    }
    // Sends the press straight to the widget and then lets the program handle what follows from
    // it.
    void key(QWidget* target, Qt::Key k, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
        program.process_events();
    }
    vq::Cell at(int address) { return app.data().Radio_image[address / 16][address % 16]; }

    int argc = 1;
    char name[8] = "test_qt";
    char* argv[2] = {name, nullptr};
    qtfront::Program program{argc, argv};
    App app{program.host()};
    std::vector<std::string> boxes;
    frm_dtmf* w = nullptr;
};

TEST_F(DtmfQt, AniKeysAndTheTimeListsEditField) {
    auto* ani = widget<QLineEdit>(w->Text_Ani);
    ASSERT_NE(ani, nullptr);
    ani->setFocus();
    program.process_events();
    key(ani, Qt::Key_End, "");
    key(ani, Qt::Key_A, "a");  // no digit: dropped, the full code stays
    EXPECT_EQ(ani->text(), QString("80808"));
    key(ani, Qt::Key_7, "7");  // a sixth digit starts a new code
    EXPECT_EQ(ani->text(), QString("7"));
    // 0x0CAA is row 202, column 10, the first byte of the ANI code. The key alone stores it, and
    // the FF behind it shows that the old digits are gone.
    EXPECT_EQ(at(0x0CAA), 7);
    EXPECT_EQ(at(0x0CAB), 0xFF);

    auto* list = widget<QComboBox>(w->Combo_Enc_ys1);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->lineEdit(), nullptr);
    key(list->lineEdit(), Qt::Key_9, "9");
    // The typed 9 is dropped. The text "80" is item 3 of the time list, and that index is the byte
    // stored.
    EXPECT_EQ(list->lineEdit()->text(), QString("80"));
    EXPECT_EQ(at(0x0CB2), 3);
}

TEST_F(DtmfQt, AShortAniCodeSwallowsTheClickOnDefault) {
    auto* ani = widget<QLineEdit>(w->Text_Ani);
    auto* def = widget<QPushButton>(w->Command_def);
    ASSERT_NE(ani, nullptr);
    ASSERT_NE(def, nullptr);
    ani->setFocus();
    program.process_events();
    key(ani, Qt::Key_End, "");
    // Takes "80808" down to two digits, one below the shortest valid code.
    for (int i = 0; i < 3; ++i) key(ani, Qt::Key_Backspace, "\b");
    EXPECT_EQ(ani->text(), QString("80"));
    app.data().Radio_image[182][0] = 7;  // Default would clear it
    def->click();
    program.process_events();
    EXPECT_EQ(boxes, std::vector<std::string>{"该码组位数的有效范围为 3 - 5 位 ！"});
    // The 7 is still there, so the length check came before Default could restore anything, and
    // the focus is on the code to be mended.
    EXPECT_EQ(app.data().Radio_image[182][0], 7);
    EXPECT_EQ(program.host().focused(), &w->Text_Ani);
}

}  // namespace
