// The Qt front end on the offscreen platform: real widgets over the control layer, with
// user input sent through Qt and message boxes answered by the test.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/qt_frontend.h"
#include "platform/qt/qt_program.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/host.h"

// Exported by QtGui for its own test library: runs the shortcut map for a key press.
bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int key, Qt::KeyboardModifiers mods,
                                  const QString& text, bool autorep, ushort count);

namespace {

// A small main window with a menu of two items, a menu without items, a toolbar and three status
// panels. Its handlers count or record what reached them, so a test can tell one click from two or
// from none.
class MainForm : public ui::Form {
public:
    explicit MainForm(ui::Host& h)
        : ui::Form(h, "MainForm", ui::FormKind::MdiParent),
          File(*this, "File"),
          File_Open(*this, "File_Open", &File),
          File_save(*this, "File_save", &File),
          Menu_Exit(*this, "Menu_Exit"),
          Toolbar1(*this, "Toolbar1"),
          StatusBar1(*this, "StatusBar1", 3) {
        File.Caption("文件");
        File_Open.Caption("打开");
        File_Open.Shortcut("Ctrl+O");
        File_save.Caption("保存");
        File_save.Shortcut("Ctrl+S");
        Menu_Exit.Caption("退出");
        Toolbar1.add_button("open", "打开参数文件", "open");
        Toolbar1.add_button("exit", "退出", "exit");
        File_Open.Click = [this] { ++opens; };
        File_save.Click = [this] { ++saves; };
        Menu_Exit.Click = [this] { host().unload_form(*this); };
        Toolbar1.ButtonClick = [this](const ui::ToolbarButton& b) {
            // The key is recorded before the form is unloaded, because keys belongs to the form.
            keys.push_back(b.Key);
            if (b.Key == "exit") host().unload_form(*this);
        };
    }
    void Form_Load() override {
        Caption("主窗口 Main");
        Picture("workspace");
        Move(0, 0, 15360, 11520);
        // Widths are in twips, 15 to the pixel: 1500 gives the 100 pixels a test expects of the
        // first panel, and the three add up to the form's 15360. Panels are numbered from 1, hence
        // i + 1.
        const int widths[] = {1500, 4500, 9360};
        for (int i = 0; i < 3; ++i) StatusBar1.PanelWidth(i + 1, widths[i]);
        StatusBar1.PanelText(1, "状态");
        StatusBar1.PanelText(3, "COM1");
    }

    // File is declared first because the two items take its address as their parent when they are
    // built.
    ui::Menu File, File_Open, File_save, Menu_Exit;
    ui::Toolbar Toolbar1;
    ui::StatusBar StatusBar1;
    int opens = 0, saves = 0;
    std::vector<std::string> keys;
};

// A child window of fixed size with a button, a list, a text box and two option buttons. The
// handlers keep counters for the tests, and may_close lets a test refuse the unloading.
class ChildForm : public ui::Form {
public:
    explicit ChildForm(ui::Host& h, std::string name = "ChildForm")
        : ui::Form(h, std::move(name)),
          Command1(*this, "Command1"),
          Combo1(*this, "Combo1", ui::ComboStyle::DropdownList),
          Text1(*this, "Text1"),
          Option1(*this, "Option1"),
          Option2(*this, "Option2") {
        Command1.Click = [this] { ++clicks; };
        // The key is passed by reference, and setting it to 0 discards it. It is recorded first,
        // so a test can see that a discarded x did reach the handler.
        Combo1.KeyPress = [this](int& k) {
            pressed.push_back(k);
            if (k == 'x') k = 0;
        };
        Combo1.Click = [this] { ++combo_clicks; };
        // Shows the three possible outcomes: a small letter is replaced by its capital, 'a' (97)
        // becoming 'A' (65), a digit is discarded, and anything else passes unchanged.
        Text1.KeyPress = [this](int& k) {
            if (k >= 'a' && k <= 'z') k -= 'a' - 'A';
            if (k >= '0' && k <= '9') k = 0;
        };
        Text1.Change = [this] { ++changes; };
        Option1.Click = [this] { ++option1_clicks; };
        Option2.Click = [this] { ++option2_clicks; };
    }
    void Form_Load() override {
        Caption("子窗口");
        BorderStyle(ui::Border::FixedSingle);
        MaxButton(false);
        // In pixels this is position 40, 30 and size 400 by 300, the geometry the tests expect of
        // the Qt window.
        Move(600, 450, 6000, 4500);
        Command1.Caption("确定");
        Command1.Move(240, 240, 1215, 375);
        Combo1.Move(240, 840, 2000, 315);
        // Two items start with B, so typing b twice can show the step from one match to the next.
        for (const char* item : {"Apple", "Banana", "Berry", "Cherry"}) Combo1.AddItem(item);
        Combo1.ListIndex(0);
        Text1.Move(240, 1440, 2000, 315);
        Option1.Move(240, 2040, 1500, 300);
        Option2.Move(240, 2400, 1500, 300);
        Option1.Value(true);
        // Cleared last, so clicks caused by the two selections made above are not counted as the
        // user's.
        option1_clicks = combo_clicks = 0;
    }
    // Returning false keeps the window open.
    bool Form_Unload() override { return may_close; }
    void Form_Activate() override { ++activations; }

    ui::CommandButton Command1;
    ui::ComboBox Combo1;
    ui::TextBox Text1;
    ui::OptionButton Option1, Option2;
    int clicks = 0, combo_clicks = 0, changes = 0, option1_clicks = 0, option2_clicks = 0;
    int activations = 0;
    bool may_close = true;
    std::vector<int> pressed;
};

// Windows are loaded and looked up by type, so a second child beside the first needs a type of its
// own.
class OtherChild : public ChildForm {
public:
    explicit OtherChild(ui::Host& h) : ChildForm(h, "OtherChild") {}
};

// A window whose tabs are added after it and its tab strip are shown, as the editors do.
class TabbedChild : public ui::Form {
public:
    explicit TabbedChild(ui::Host& h) : ui::Form(h, "TabbedChild"), TabStrip1(*this, "TabStrip1") {
        TabStrip1.Move(120, 120, 4000, 3000);
        TabStrip1.Click = [this] { ++tab_clicks; };
        // MSF_Code is built by its member initialiser, so it already exists when the constructor
        // body runs.
        MSF_Code.Move(240, 900, 3000, 1500);
        MSF_Code.Rows(4);
        // A bar separates the columns. The leading space of " Code" belongs to the header text,
        // and the corner test expects it.
        MSF_Code.FormatString("^ Code|^Tone A|^Tone B");
        // Records the cell under the mouse as row and column; the corner between the headers is 0,
        // 0.
        MSF_Code.Click = [this] { clicked.emplace_back(MSF_Code.MouseRow(), MSF_Code.MouseCol()); };
    }
    void Form_Load() override {
        Move(0, 0, 6000, 4500);
        // The order is the point of this class: the strip is already on show when its tabs arrive.
        // Adding the tabs first would no longer test that case.
        Show();
        TabStrip1.add_tab("编码");
        TabStrip1.add_tab("解码");
    }
    ui::TabStrip TabStrip1;
    ui::Grid MSF_Code{*this, "MSF_Code"};
    int tab_clicks = 0;
    std::vector<std::pair<int, int>> clicked;
};

class QtFrontendTest : public ::testing::Test {
protected:
    QtFrontendTest() : program(argc, argv) {
        // Message boxes are answered with Yes at once and their texts kept, so no test waits for a
        // user.
        program.answer_boxes([this](const std::string& text, int, const std::string&) {
            box_texts.push_back(text);
            return ui::vbYes;
        });
    }

    // Loads a form through the host with a factory that builds it on the same host, then processes
    // the events so that its widgets are ready. The reference is good until the form is unloaded.
    template <class F>
    F& load() {
        F& f = host().load<F>([this] { return std::make_unique<F>(host()); });
        program.process_events();
        return f;
    }
    ui::Host& host() { return program.host(); }
    qtfront::QtFrontend& fe() { return program.frontend(); }
    // Finds the Qt widget behind a control, or null if it is of another class than W.
    template <class W>
    W* widget(const ui::Control& c) {
        return qobject_cast<W*>(fe().widget(c));
    }
    // Carries both the key code and the text, since a line edit inserts the text and not the code.
    // The event goes directly to the widget, so no focus is needed.
    void key(QWidget* w, Qt::Key k, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
        program.process_events();
    }

    // Declared before program, as QApplication refers to them for its whole life; argv ends with a
    // null pointer as in main().
    int argc = 1;
    char name[8] = "test_qt";
    char* argv[2] = {name, nullptr};
    qtfront::Program program;
    std::vector<std::string> box_texts;
};

TEST_F(QtFrontendTest, MainWindowShowsMenusToolbarAndPanels) {
    MainForm& main = load<MainForm>();
    QMainWindow* mw = fe().main_window();
    ASSERT_NE(mw, nullptr);
    EXPECT_TRUE(mw->isVisible());
    EXPECT_EQ(mw->windowTitle(), QString::fromUtf8("主窗口 Main"));

    const QList<QAction*> bar = mw->menuBar()->actions();
    // Two entries, since the items built with File as their parent belong in its menu and not on
    // the bar.
    ASSERT_EQ(bar.size(), 2);
    EXPECT_EQ(bar[0]->text(), QString::fromUtf8("文件"));
    ASSERT_NE(bar[0]->menu(), nullptr);
    EXPECT_EQ(bar[0]->menu()->actions()[0]->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(bar[1]->menu(), nullptr);  // a menu without items is a command on the bar

    main.File_save.Visible(false);
    // Hiding an item keeps its action in the menu, so it is still found at index 1.
    EXPECT_FALSE(bar[0]->menu()->actions()[1]->isVisible());

    auto* tools = mw->findChild<QToolBar*>();
    ASSERT_NE(tools, nullptr);
    ASSERT_EQ(tools->actions().size(), 2);
    EXPECT_EQ(tools->actions()[0]->toolTip(), QString::fromUtf8("打开参数文件"));
    EXPECT_FALSE(tools->actions()[0]->icon().isNull());
    // The press must arrive with the key of the button, "open", and not with its tooltip.
    tools->actions()[0]->trigger();
    EXPECT_EQ(main.keys, std::vector<std::string>{"open"});

    const QList<QLabel*> panels = mw->statusBar()->findChildren<QLabel*>();
    ASSERT_EQ(panels.size(), 3);
    EXPECT_EQ(panels[0]->text(), QString::fromUtf8("状态"));
    EXPECT_EQ(panels[0]->width(), 100);

    // The client area the windows lay themselves out in is the real one.
    const QSize viewport = fe().mdi_area()->viewport()->size();
    EXPECT_EQ(main.ScaleWidth(), viewport.width() * ui::kTwipsPerPixel);
    EXPECT_EQ(main.ScaleHeight(), viewport.height() * ui::kTwipsPerPixel);

    // The picture goes to the test's temporary directory and is removed again; the test checks
    // just that it could be taken.
    const std::string png = ::testing::TempDir() + "qt_main_window.png";
    EXPECT_TRUE(program.grab_main_window(png));
    std::remove(png.c_str());
}

TEST_F(QtFrontendTest, ButtonClickedThroughQtRunsItsHandler) {
    load<MainForm>();
    ChildForm& child = load<ChildForm>();
    QMdiSubWindow* sub = fe().sub_window(child);
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isVisible());
    EXPECT_EQ(sub->windowTitle(), QString::fromUtf8("子窗口"));
    EXPECT_EQ(sub->geometry(), QRect(40, 30, 400, 300));
    // The geometry above includes the window frame, while the inner widget must match the form's
    // client size, converted from twips.
    EXPECT_EQ(sub->widget()->size(), QSize(child.ScaleWidth() / 15, child.ScaleHeight() / 15));

    auto* button = widget<QPushButton>(child.Command1);
    ASSERT_NE(button, nullptr);
    // 240, 240, 1215 and 375 twips divided by 15.
    EXPECT_EQ(button->geometry(), QRect(16, 16, 81, 25));
    button->click();
    EXPECT_EQ(child.clicks, 1);
    // QPushButton::click() does not move the focus by itself, so this shows that the host was told
    // of it.
    EXPECT_EQ(host().focused(), &child.Command1);

    child.Command1.Enabled(false);
    // Qt ignores click() on a disabled button, so the unchanged count shows that Enabled(false)
    // reached the widget.
    button->click();
    EXPECT_EQ(child.clicks, 1);
}

TEST_F(QtFrontendTest, TabsAddedAfterTheStripIsPlacedShowAndSwitch) {
    load<MainForm>();
    TabbedChild& child = load<TabbedChild>();
    QWidget* strip = fe().widget(child.TabStrip1);
    ASSERT_NE(strip, nullptr);
    QTabBar* bar = strip->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->count(), 2);
    // A bar that was laid out while it had no tabs could be left without height, so its size is
    // checked as well as its count.
    EXPECT_GT(bar->height(), 0);
    EXPECT_EQ(bar->width(), strip->width());
    // Qt counts tabs from 0 and the control from 1, so index 1 becomes SelectedItem 2.
    bar->setCurrentIndex(1);
    program.process_events();
    EXPECT_EQ(child.TabStrip1.SelectedItem(), 2);
    EXPECT_EQ(child.tab_clicks, 1);
}

TEST_F(QtFrontendTest, GridCornerShowsItsTextAndTakesClicks) {
    load<MainForm>();
    TabbedChild& child = load<TabbedChild>();
    program.process_events();
    QWidget* table = fe().widget(child.MSF_Code);
    ASSERT_NE(table, nullptr);
    // The corner text is held by a label inside the table widget and is looked up there.
    QLabel* corner = table->findChild<QLabel*>();
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->text().toStdString(), " Code");
    EXPECT_TRUE(corner->isVisible());
    EXPECT_GT(corner->width(), 0);
    // The last button argument is the state after the event: the left button is down after the
    // press and none is down after the release.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(corner, &press);
    QApplication::sendEvent(corner, &release);
    program.process_events();
    // The click on the corner has to reach the grid's own handler, once, as row 0 and column 0.
    EXPECT_EQ(child.clicked, (std::vector<std::pair<int, int>>{{0, 0}}));
}

TEST_F(QtFrontendTest, TypedLetterInDropDownListSelectsThroughKeyPress) {
    load<MainForm>();
    ChildForm& child = load<ChildForm>();
    auto* combo = widget<QComboBox>(child.Combo1);
    ASSERT_NE(combo, nullptr);

    // The letter passes KeyPress first and then selects Banana, item 1; the control and the Qt box
    // must agree on it.
    key(combo, Qt::Key_B, "b");
    EXPECT_EQ(child.pressed, std::vector<int>{'b'});
    EXPECT_EQ(child.Combo1.ListIndex(), 1);
    EXPECT_EQ(combo->currentIndex(), 1);
    key(combo, Qt::Key_B, "b");  // the next item with that letter
    EXPECT_EQ(child.Combo1.ListIndex(), 2);
    // One Click for each of the two selections.
    EXPECT_EQ(child.combo_clicks, 2);

    key(combo, Qt::Key_X, "x");  // discarded by KeyPress: Qt must not select by itself
    key(combo, Qt::Key_C, "c");
    // Had Qt's own search kept the x, the c could have been looked up as "xc" and found nothing.
    // Cherry, item 3, shows that it was not kept.
    EXPECT_EQ(child.Combo1.ListIndex(), 3);
    EXPECT_EQ(combo->currentIndex(), 3);
    EXPECT_EQ(child.pressed, (std::vector<int>{'b', 'b', 'x', 'c'}));
}

TEST_F(QtFrontendTest, TextBoxKeysGoThroughKeyPressFirst) {
    load<MainForm>();
    ChildForm& child = load<ChildForm>();
    auto* edit = widget<QLineEdit>(child.Text1);
    ASSERT_NE(edit, nullptr);

    key(edit, Qt::Key_A, "a");       // replaced by 'A'
    key(edit, Qt::Key_1, "1");       // discarded
    key(edit, Qt::Key_Period, ".");  // let through: the line edit types it
    EXPECT_EQ(edit->text(), QString("A."));
    EXPECT_EQ(child.Text1.Text(), "A.");
    // The A and the full stop changed the text; the discarded digit did not, so there are two
    // changes for three keys.
    EXPECT_EQ(child.changes, 2);

    // Backspace is character 8, outside both ranges the handler treats, so it passes through and
    // removes the full stop.
    key(edit, Qt::Key_Backspace, "\b");
    EXPECT_EQ(child.Text1.Text(), "A");
}

TEST_F(QtFrontendTest, OptionButtonSwitchedOffFiresNothing) {
    load<MainForm>();
    ChildForm& child = load<ChildForm>();
    auto* first = widget<QRadioButton>(child.Option1);
    auto* second = widget<QRadioButton>(child.Option2);
    ASSERT_TRUE(first->isChecked());

    // Qt reports a change on both buttons, but Click belongs to the one switched on; the first has
    // to go off without firing.
    second->click();
    EXPECT_EQ(child.option2_clicks, 1);
    EXPECT_EQ(child.option1_clicks, 0);
    EXPECT_TRUE(child.Option2.Value());
    EXPECT_FALSE(first->isChecked());

    second->click();  // Qt would switch a checked radio off; the group keeps it on
    EXPECT_TRUE(second->isChecked());
    EXPECT_TRUE(child.Option2.Value());
    EXPECT_EQ(child.option1_clicks, 0);
}

TEST_F(QtFrontendTest, ActivationFiresOnRealSwitchesOnly) {
    load<MainForm>();
    ChildForm& child = load<ChildForm>();
    OtherChild& other = load<OtherChild>();
    // Loading a window activates it once, and loading the next one does not count again for the
    // first.
    EXPECT_EQ(child.activations, 1);
    EXPECT_EQ(other.activations, 1);
    QMdiArea* area = fe().mdi_area();
    EXPECT_EQ(area->activeSubWindow(), fe().sub_window(other));

    // A message box takes the activation away and gives it back to the same window.
    EXPECT_EQ(host().MsgBox("确认？", ui::vbYesNo | ui::vbQuestion, "标题"), ui::vbYes);
    // Imitates the box at Qt level: no window is active for a moment and then the same one again.
    // The host must not take this for a switch, so the count stays at 1.
    area->setActiveSubWindow(nullptr);
    area->setActiveSubWindow(fe().sub_window(other));
    EXPECT_EQ(other.activations, 1);
    EXPECT_EQ(box_texts, std::vector<std::string>{"确认？"});

    // A different window becomes active this time, so Form_Activate runs and the host follows.
    area->setActiveSubWindow(fe().sub_window(child));  // the user switches
    EXPECT_EQ(child.activations, 2);
    EXPECT_EQ(host().active(), &child);
    area->setActiveSubWindow(fe().sub_window(other));
    EXPECT_EQ(other.activations, 2);
}

TEST_F(QtFrontendTest, MenuShortcutReachesItsClick) {
    MainForm& main = load<MainForm>();
    QMainWindow* mw = fe().main_window();
    mw->activateWindow();
    program.process_events();
    auto press = [&](Qt::Key k) {
        // Offscreen there may be no focus widget, and the main window then takes its place.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : mw;
        return qt_sendShortcutOverrideEvent(target, 0, k, Qt::ControlModifier, QString(), false, 1);
    };
    // True means that a shortcut took the key.
    EXPECT_TRUE(press(Qt::Key_O));
    EXPECT_EQ(main.opens, 1);

    main.File_Open.Enabled(false);
    // The result is not looked at here; what counts is that the disabled item's handler did not
    // run.
    press(Qt::Key_O);
    EXPECT_EQ(main.opens, 1);
    // Save is still enabled and must answer although Open no longer does.
    EXPECT_TRUE(press(Qt::Key_S));
    EXPECT_EQ(main.saves, 1);
}

TEST_F(QtFrontendTest, ClosingByTheFrameAsksTheWindow) {
    load<MainForm>();
    ChildForm& child = load<ChildForm>();
    QMdiSubWindow* sub = fe().sub_window(child);

    // Closing by the frame goes through Form_Unload, which returns may_close, so the form stays
    // loaded and its window visible.
    child.may_close = false;
    sub->close();
    program.process_events();
    ASSERT_TRUE(host().is_loaded<ChildForm>());
    EXPECT_TRUE(sub->isVisible());

    child.may_close = true;
    sub->close();
    EXPECT_FALSE(host().is_loaded<ChildForm>());
    // The form is unloaded as soon as close() returns, but the Qt window may go later, so the
    // events are processed before the windows are counted.
    program.process_events();
    EXPECT_EQ(fe().mdi_area()->subWindowList().size(), 0);
}

// The client area follows a maximised child window into every window activated after it,
// but a window without a maximise button keeps its size and place, with its title bar.
TEST_F(QtFrontendTest, AWindowWithoutAMaximiseButtonIsNeverShownMaximised) {
    load<MainForm>();
    TabbedChild& big = load<TabbedChild>();
    fe().sub_window(big)->showMaximized();
    program.process_events();
    // Asserted first, because the test says nothing unless a maximised window was there to pass
    // its state on.
    ASSERT_TRUE(fe().sub_window(big)->isMaximized());
    ChildForm& fixed = load<ChildForm>();
    program.process_events();
    QMdiSubWindow* sub = fe().sub_window(fixed);
    EXPECT_FALSE(sub->isMaximized());
    EXPECT_EQ(sub->pos(), QPoint(fixed.Left() / 15, fixed.Top() / 15));
    EXPECT_EQ(sub->size(), QSize(fixed.Width() / 15, fixed.Height() / 15));
}

TEST_F(QtFrontendTest, ExitFromTheToolbarEndsTheProgram) {
    load<MainForm>();
    load<ChildForm>();
    // Action 1 is the "exit" button, whose handler unloads the main form; the child must go with
    // it.
    fe().main_window()->findChild<QToolBar*>()->actions()[1]->trigger();
    EXPECT_FALSE(host().running());
    EXPECT_FALSE(host().is_loaded<ChildForm>());
    EXPECT_EQ(program.exec(), 0);  // returns at once
    // After the exit the front end must not hand out the window that has gone.
    EXPECT_EQ(fe().main_window(), nullptr);
}

TEST_F(QtFrontendTest, LoopEventsRunInsideQtAndUnloadedWindowsGo) {
    load<MainForm>();
    load<ChildForm>();
    loop::EventLoop& loop = host().loop();
    // Due at once, but run when the events are processed, so the form is unloaded from inside Qt's
    // loop.
    loop.schedule(loop.now(), [this] { host().unload<ChildForm>(); });
    program.process_events();
    EXPECT_FALSE(host().is_loaded<ChildForm>());
    EXPECT_EQ(fe().mdi_area()->subWindowList().size(), 0);

    // A watched descriptor reaches the loop when it becomes readable.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    std::string got;
    // The handler takes one byte each time it is called and adds it only if the read succeeded.
    loop.watch_fd(fds[0], [&] {
        char c = 0;
        if (::read(fds[0], &c, 1) == 1) got += c;
    });
    // The byte makes the reading end ready, and the next pass through Qt's events has to call the
    // handler.
    ASSERT_EQ(::write(fds[1], "k", 1), 1);
    program.process_events();
    EXPECT_EQ(got, "k");
    ::close(fds[0]);
    ::close(fds[1]);
}

}  // namespace
