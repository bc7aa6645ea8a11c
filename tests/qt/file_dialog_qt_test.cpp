// The file dialog through Qt (offscreen): Enter and a double-click in the directory list
// enter a directory, a double-click in the file list picks and confirms, Esc cancels.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <filesystem>
#include <string>
#include <vector>

#include "files/data_file.h"
#include "files/file_dialog.h"
#include "platform/qt/qt_frontend.h"
#include "platform/qt/qt_program.h"
#include "shell/app.h"
#include "shell/mdi_main.h"
#include "tests/files/temp_dir.h"
#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;

class FileDialogQt : public ::testing::Test {
protected:
    FileDialogQt() : program(argc, argv) {
        // Installed before the program starts, so boxes raised during the start are answered too.
        // The texts are collected in order, and the tests compare the whole list.
        program.answer_boxes([this](const std::string& text, int, const std::string&) {
            boxes.push_back(text);
            return ui::vbOK;
        });
        Start_program(app);
        boxes.clear();  // the screen-size advice of the start
        fs::create_directory(dir.path() / "sub");
        // Written with the program's own save routine, so the double-click test has a file that
        // the dialog can load.
        vq::RadioData image;
        EXPECT_EQ(files::Save_rows(dir / "sub/inner.dat", image.Radio_image, 0, 481, 16),
                  files::File_error::None);
    }
    // Opens the dialog through the menu as a user would and points it at the temporary directory.
    // The events are processed before returning, so the Qt lists already show that directory.
    Form_open_chann& open_dialog() {
        main_window(app).File_Open.user_click();
        Form_open_chann& d = *app.Find<Form_open_chann>();
        d.Dir1.Path(dir.path().string());
        program.process_events();
        return d;
    }
    // Gives null when the control's widget is of another Qt class, which is why the tests assert
    // the pointer before using it.
    template <class W>
    W* widget(const ui::Control& c) {
        return qobject_cast<W*>(program.frontend().widget(c));
    }
    // Sends the press straight to the widget, whether or not it has the focus.
    void key(QWidget* w, Qt::Key k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        program.process_events();
    }

    // Members are built in the order declared: QApplication refers to argc and argv for as long as
    // it lives, so they come before program, and program comes before app, which is built on its
    // host.
    int argc = 1;
    char name[8] = "test_qt";
    char* argv[2] = {name, nullptr};
    filestest::TempDir dir;
    qtfront::Program program;
    App app{program.host()};
    std::vector<std::string> boxes;
};

TEST_F(FileDialogQt, EnterOpensTheDirectoryAndADoubleClickedFileIsLoaded) {
    Form_open_chann& d = open_dialog();
    auto* dirs = widget<QListWidget>(d.Dir1);
    auto* names = widget<QListWidget>(d.File1);
    ASSERT_NE(dirs, nullptr);
    ASSERT_NE(names, nullptr);
    dirs->setFocus();
    dirs->setCurrentRow(dirs->count() - 1);  // the arrow keys move to "sub"
    // "sub" is the sole subdirectory, so it has ListIndex 0 in the control although it stands in
    // the last row of the Qt list.
    EXPECT_EQ(d.Dir1.ListIndex(), 0);
    key(dirs, Qt::Key_Return);
    EXPECT_EQ(d.Dir1.Path(), (dir.path() / "sub").string());
    EXPECT_TRUE(boxes.empty());  // Enter in the directory list confirms nothing
    ASSERT_EQ(names->count(), 1);
    EXPECT_EQ(names->item(0)->text(), QString("inner.dat"));

    // The signal is emitted by hand, so no mouse position is needed. It both picks and confirms:
    // the file is loaded and the dialog goes, so d and the widget pointers must not be used
    // afterwards.
    emit names->itemDoubleClicked(names->item(0));
    program.process_events();
    EXPECT_EQ(boxes, std::vector<std::string>{"参数从文件调入成功 ！"});
    EXPECT_EQ(app.Find<Form_open_chann>(), nullptr);
}

TEST_F(FileDialogQt, EnterElsewhereConfirmsAndEscCancels) {
    Form_open_chann& d = open_dialog();
    auto* names = widget<QListWidget>(d.File1);
    names->setFocus();
    key(names, Qt::Key_Return);  // the default button: "*.dat" is refused
    EXPECT_EQ(boxes, std::vector<std::string>{"打开文件名无效 "});
    // The refused name left the dialog open, so Esc still has something to close.
    key(names, Qt::Key_Escape);
    EXPECT_EQ(app.Find<Form_open_chann>(), nullptr);
}

// A name an assistive tool sets into the name box through the accessibility bus is the
// name the dialog saves under.
TEST_F(FileDialogQt, ANameSetThroughTheAccessibilityBusIsSavedUnder) {
    main_window(app).File_save.user_click();
    Form_save_chann& d = *app.Find<Form_save_chann>();
    d.Dir1.Path(dir.path().string());
    program.process_events();
    auto* name = widget<QLineEdit>(d.Text1);
    ASSERT_NE(name, nullptr);
    // This changes the line edit without a key press, so the control has to learn the new text
    // from the widget itself.
    QAccessible::queryAccessibleInterface(name)->setText(QAccessible::Value, "mine.dat");
    program.process_events();
    EXPECT_EQ(d.Text1.Text(), "mine.dat");
    widget<QPushButton>(d.Command_enter)->click();
    program.process_events();
    EXPECT_EQ(boxes, std::vector<std::string>{"参数保存完毕 ！"});
    EXPECT_TRUE(fs::exists(dir.path() / "mine.dat"));
}

TEST_F(FileDialogQt, DriveListShowsTheDrivesAndTheCurrentOne) {
    Form_open_chann& d = open_dialog();
    auto* drives = widget<QComboBox>(d.Drive1);
    ASSERT_NE(drives, nullptr);
    // Compared with the control and not with a fixed number, as the drives depend on the machine.
    ASSERT_EQ(drives->count(), d.Drive1.ListCount());
    EXPECT_EQ(drives->itemText(0), QString("/"));
    EXPECT_EQ(drives->currentIndex(), d.Drive1.ListIndex());
    drives->showPopup();  // read again as it opens
    program.process_events();
    EXPECT_EQ(drives->count(), d.Drive1.ListCount());
    drives->hidePopup();
}

}  // namespace
