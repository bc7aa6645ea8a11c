// The control layer's rules, kept by the Qt front end (offscreen) for real user input:
// clicks and keys sent through Qt's own input path (QTest), real message boxes.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/qt_frontend.h"
#include "platform/qt/qt_program.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/host.h"

namespace {

class Main : public ui::Form {
public:
    explicit Main(ui::Host& h) : ui::Form(h, "Main", ui::FormKind::MdiParent) {
        Prog.Caption("编程");
        Prog_write.Caption("写入");
        Prog_write.Shortcut("Ctrl+W");
        Prog_write.Click = [this] { ++writes; };
    }
    void Form_Load() override { Move(0, 0, 15360, 11520); }
    ui::Menu Prog{*this, "Prog"};
    ui::Menu Prog_write{*this, "Prog_write", &Prog};
    int writes = 0;
};

// A window with a grid and the two editors that are laid over its cells, a list, a box
// that refuses to lose the focus while it is empty, and a button.
class Editor : public ui::Form {
public:
    explicit Editor(ui::Host& h, std::string name = "Editor") : ui::Form(h, std::move(name)) {}
    void Form_Load() override {
        Move(300, 300, 9000, 7000);
        Text_code.TabIndex(0);
        Text_code.Move(120, 120, 1500, 300);
        Text_code.Text("123");
        Command1.Move(1800, 120, 1215, 375);
        Combo_tone.Move(3200, 120, 1500, 300);
        Combo_tone.Visible(false);
        Text_Edit.Visible(false);
        Grid1.Move(120, 600, 6000, 3000);
        Grid1.FixedCols(0);
        Grid1.Rows(40);
        Grid1.Cols(8);
        for (int c = 0; c < 8; ++c) Grid1.ColWidth(c, 1000 + 7 * c);
        Grid1.TextMatrix(0, 0, "No");
        Grid1.ColWidth(0, 500);
        Combo_other.Move(120, 4000, 1500, 300);
        for (const char* item : {"OFF", "67.0", "88.5"}) Combo_other.AddItem(item);
        Combo_other.ListIndex(0);
        Command1.Click = [this] { note("Command1.Click"); };
        Text_code.LostFocus = [this] {
            note("Text_code.LostFocus");
            if (!Text_code.Text().empty()) return;
            host().MsgBox("empty", ui::vbExclamation, "t");
            Text_code.SetFocus();
        };
        Combo_tone.Click = [this] { note("Combo_tone.Click"); };
        Combo_other.Click = [this] { note("Combo_other.Click"); };
        Grid1.LeaveCell = [this] { note("Leave " + cell()); };
        Grid1.EnterCell = [this] { note("Enter " + cell()); };
        Grid1.Scroll = [this] { note("Scroll"); };
        for (ui::OptionButton* o : {&Option1, &Option2, &Option3}) {
            o->Container(Frame1);
            o->Click = [this, o] { note(o->name() + ".Click"); };
        }
        Frame1.Move(6300, 600, 2000, 1500);
        Option1.Move(120, 240, 1500, 300);
        Option2.Move(120, 600, 1500, 300);
        Option3.Move(120, 960, 1500, 300);
        Option2.Value(true);
        TabStrip1.Move(120, 4500, 6000, 2000);
        TabStrip1.SetFont({"SimSun", 9.75, false});
        TabStrip1.add_tab("编码", "enc");
        TabStrip1.add_tab("解码", "dec");
    }
    void Form_Activate() override { note(name() + ".Activate"); }
    void Form_Deactivate() override { note(name() + ".Deactivate"); }
    void note(const std::string& what) { (sink != nullptr ? *sink : journal).push_back(what); }
    std::string cell() const {
        return std::to_string(Grid1.Row()) + "," + std::to_string(Grid1.Col());
    }

    ui::TextBox Text_code{*this, "Text_code"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::ComboBox Combo_tone{*this, "Combo_tone"};
    ui::TextBox Text_Edit{*this, "Text_Edit"};
    ui::Grid Grid1{*this, "Grid1"};
    ui::ComboBox Combo_other{*this, "Combo_other", ui::ComboStyle::DropdownList};
    ui::Timer Timer1{*this, "Timer1"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::OptionButton Option1{*this, "Option1"}, Option2{*this, "Option2"},
        Option3{*this, "Option3"};
    ui::TabStrip TabStrip1{*this, "TabStrip1"};
    std::vector<std::string> journal;
    std::vector<std::string>* sink = nullptr;  // where the journal goes instead, when set
};

class Other : public Editor {
public:
    explicit Other(ui::Host& h) : Editor(h, "Other") {}
};

class QtSemantics : public ::testing::Test {
protected:
    QtSemantics() : program(argc, argv) {}

    template <class F>
    F& load() {
        F& f = host().load<F>([this] { return std::make_unique<F>(host()); });
        settle();
        return f;
    }
    void settle() { program.process_events(); }
    ui::Host& host() { return program.host(); }
    qtfront::QtFrontend& fe() { return program.frontend(); }
    template <class W>
    W* widget(const ui::Control& c) {
        return qobject_cast<W*>(fe().widget(c));
    }
    // The boxes shown and still open, answered by closing them.
    std::vector<QMessageBox*> open_boxes() {
        std::vector<QMessageBox*> out;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->isVisible()) {
                out.push_back(box);
            }
        }
        return out;
    }
    // Closes them; the main window becomes active again, as the window manager makes it.
    void close_boxes() {
        for (QMessageBox* b : open_boxes()) b->close();
        fe().main_window()->activateWindow();
        settle();
    }

    int argc = 1;
    char name[8] = "test_qt";
    char* argv[2] = {name, nullptr};
    qtfront::Program program;
};

// An editor laid over a cell covers it to the pixel, also without a fixed column, and a
// scroll position set by code moves the view, not only the thumb.
TEST_F(QtSemantics, EditorOverACellLinesUpWithTheCellToThePixel) {
    load<Main>();
    Editor& e = load<Editor>();
    auto* table = widget<QTableWidget>(e.Grid1);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(e.Grid1.LeftCol(), 0);
    e.Grid1.TopRow(5);
    e.Grid1.LeftCol(2);
    for (auto [r, c] : {std::pair{1, 0}, {7, 3}, {12, 5}}) {
        SCOPED_TRACE(std::to_string(r) + "," + std::to_string(c));
        e.Grid1.select_cell(r, c);
        e.Text_Edit.Move(e.Grid1.Left() + e.Grid1.CellLeft(), e.Grid1.Top() + e.Grid1.CellTop(),
                         e.Grid1.CellWidth(), e.Grid1.CellHeight());
        e.Text_Edit.Visible(true);
        settle();
        const QRect cell = table->visualRect(table->model()->index(r - 1, c));
        const QPoint at = table->viewport()->mapTo(widget<QLineEdit>(e.Text_Edit)->parentWidget(),
                                                   cell.topLeft());
        const QRect editor = widget<QLineEdit>(e.Text_Edit)->geometry();
        if (r >= 5 && c >= 2) {
            EXPECT_EQ(editor.topLeft(), at);
            EXPECT_EQ(editor.size(), QSize(table->columnWidth(c), table->rowHeight(r - 1)));
        } else {
            EXPECT_LT(at.x() + at.y(), editor.x() + editor.y() + 1);  // scrolled out of view
        }
    }
    EXPECT_EQ(table->verticalScrollBar()->value(), 4);  // rows 5.. show: the view moved
    EXPECT_EQ(table->rowAt(0), 4);
    EXPECT_EQ(table->columnAt(0), 2);
}

// Ctrl+Home from deep in the grid: one LeaveCell for the cell left, one EnterCell for
// the first cell, and the view scrolls back; no cell in between is visited.
TEST_F(QtSemantics, KeyboardMovesInTheGridAreOneMoveAndScrollTheView) {
    load<Main>();
    Editor& e = load<Editor>();
    auto* table = widget<QTableWidget>(e.Grid1);
    e.Grid1.user_click(3, 2);
    settle();
    for (int i = 0; i < 30; ++i) QTest::keyClick(table, Qt::Key_Down);
    settle();
    EXPECT_EQ(e.Grid1.Row(), 33);
    EXPECT_GT(e.Grid1.TopRow(), 1);
    EXPECT_EQ(table->rowAt(0), e.Grid1.TopRow() - 1);
    e.journal.clear();
    QTest::keyClick(table, Qt::Key_Home, Qt::ControlModifier);
    settle();
    EXPECT_EQ(e.journal, (std::vector<std::string>{"Leave 33,2", "Enter 1,0", "Scroll"}));
    EXPECT_EQ(table->verticalScrollBar()->value(), 0);
}

// "OFF" in a tone list, the text selected as the list takes the focus: typing 67.0
// gives 67.0, and picking the item that is already current is a pick all the same.
TEST_F(QtSemantics, TypingOverASelectedListTextReplacesItAndAPickClicks) {
    load<Main>();
    Editor& e = load<Editor>();
    ui::ComboBox& tone = e.Combo_tone;
    for (const char* item : {"OFF", "67.0", "88.5"}) tone.AddItem(item);
    tone.Visible(true);
    tone.Text("OFF");
    tone.SetFocus();
    settle();
    auto* box = widget<QComboBox>(tone);
    ASSERT_NE(box->lineEdit(), nullptr);
    EXPECT_EQ(box->lineEdit()->selectedText(), QString("OFF"));
    QTest::keyClicks(box, "67.0");
    settle();
    EXPECT_EQ(tone.Text(), "67.0");
    EXPECT_EQ(box->lineEdit()->text(), QString("67.0"));
    EXPECT_EQ(tone.ListIndex(), 1);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, "5");
    settle();
    EXPECT_EQ(box->lineEdit()->text(), QString("67.5"));
    e.journal.clear();
    tone.Text("88.5");
    settle();
    Q_EMIT box->activated(2);  // the user picks 88.5 from the open list
    settle();
    EXPECT_EQ(e.journal, std::vector<std::string>{"Combo_tone.Click"});
}

// In a list with an edit field, a pick with the mouse from the open list and an arrow key
// change the item as Qt shows it: the control takes the pick, with one Click each.
TEST_F(QtSemantics, APickOrAnArrowKeyInAListWithAnEditFieldTakes) {
    load<Main>();
    Editor& e = load<Editor>();
    ui::ComboBox& tone = e.Combo_tone;
    for (const char* item : {"OFF", "67.0", "88.5"}) tone.AddItem(item);
    tone.ListIndex(0);
    tone.Visible(true);
    tone.SetFocus();
    settle();
    auto* box = widget<QComboBox>(tone);
    e.journal.clear();
    box->showPopup();
    settle();
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(list->isVisible());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualRect(list->model()->index(2, 0)).center());
    settle();
    EXPECT_EQ(tone.ListIndex(), 2);
    EXPECT_EQ(tone.Text(), "88.5");
    EXPECT_EQ(box->currentIndex(), 2);
    QTest::keyClick(box, Qt::Key_Up);
    settle();
    EXPECT_EQ(tone.ListIndex(), 1);
    EXPECT_EQ(box->lineEdit()->text(), QString("67.0"));
    EXPECT_EQ(e.journal, (std::vector<std::string>{"Combo_tone.Click", "Combo_tone.Click"}));
}

// A LostFocus handler that puts the focus back: one warning, and the button that was
// clicked does not act; in Qt as headless.
TEST_F(QtSemantics, ARefusedFocusShowsOneBoxAndSwallowsTheClick) {
    load<Main>();
    Editor& e = load<Editor>();
    ASSERT_EQ(host().focused(), &e.Text_code);
    auto* edit = widget<QLineEdit>(e.Text_code);
    ASSERT_TRUE(edit->hasFocus());
    e.Text_code.Text("");
    e.journal.clear();
    QTest::mouseClick(widget<QPushButton>(e.Command1), Qt::LeftButton);
    settle();
    EXPECT_EQ(e.journal, std::vector<std::string>{"Text_code.LostFocus"});
    EXPECT_EQ(open_boxes().size(), 1u);
    close_boxes();
    EXPECT_EQ(host().focused(), &e.Text_code);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(e.journal, std::vector<std::string>{"Text_code.LostFocus"});
    // A pick from another list is refused the same way.
    QTest::mouseClick(widget<QComboBox>(e.Combo_other), Qt::LeftButton);
    settle();
    EXPECT_EQ(open_boxes().size(), 1u);
    EXPECT_FALSE(widget<QComboBox>(e.Combo_other)->view()->isVisible());
    close_boxes();
    e.Text_code.Text("1");
    QTest::mouseClick(widget<QPushButton>(e.Command1), Qt::LeftButton);
    settle();
    EXPECT_EQ(e.journal.back(), "Command1.Click");
}

// Focus belongs to a window: a switch raises no focus events, and input on an inactive
// window activates it before the control's own event.
TEST_F(QtSemantics, WindowSwitchesKeepTheFocusAndInputActivatesFirst) {
    load<Main>();
    Editor& e = load<Editor>();
    Other& o = load<Other>();
    e.journal.clear();
    o.journal.clear();
    fe().mdi_area()->setActiveSubWindow(fe().sub_window(e));
    settle();
    EXPECT_EQ(e.journal, std::vector<std::string>{"Editor.Activate"});
    EXPECT_EQ(o.journal, std::vector<std::string>{"Other.Deactivate"});
    EXPECT_EQ(host().focused(), &e.Text_code);
    EXPECT_TRUE(widget<QLineEdit>(e.Text_code)->hasFocus());
    o.journal.clear();
    QTest::mouseClick(widget<QPushButton>(o.Command1), Qt::LeftButton);
    settle();
    EXPECT_EQ(o.journal, (std::vector<std::string>{"Other.Activate", "Text_code.LostFocus",
                                                   "Command1.Click"}));
    EXPECT_EQ(host().active(), &o);
}

// The wheel over a list without the focus picks nothing (scrolling a window would rewrite
// its settings otherwise).
TEST_F(QtSemantics, TheWheelOverAListWithoutTheFocusDoesNothing) {
    load<Main>();
    Editor& e = load<Editor>();
    auto* box = widget<QComboBox>(e.Combo_other);
    e.journal.clear();
    QWheelEvent wheel(QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box, &wheel);
    settle();
    EXPECT_EQ(e.Combo_other.ListIndex(), 0);
    EXPECT_TRUE(e.journal.empty());
}

// Timers keep running while a warning stays open: the box does not wait.
TEST_F(QtSemantics, ABoxLeftOpenForASecondLetsATimerTick) {
    load<Main>();
    Editor& e = load<Editor>();
    int ticks = 0;
    e.Timer1.Tick = [&] { ++ticks; };
    e.Timer1.Interval(20);
    EXPECT_EQ(host().MsgBox("正在与对讲机进行读写操作 ！", ui::vbExclamation, "操作提示"),
              ui::vbOK);
    ASSERT_EQ(open_boxes().size(), 1u);
    EXPECT_EQ(ticks, 0);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1000) QTest::qWait(50);
    EXPECT_EQ(open_boxes().size(), 1u);
    EXPECT_GE(ticks, 25);
    EXPECT_EQ(host().boxes().size(), 1u);
    close_boxes();
}

// A box's button speaks the program's language at the moment the box is shown, whatever
// characters its text holds.
TEST_F(QtSemantics, ABoxsButtonSpeaksTheProgramsLanguage) {
    load<Main>();
    QMessageBox probe;
    const QString qt_ok = probe.addButton(QMessageBox::Ok)->text();
    struct Case {
        bool chinese;
        const char* text;
        const char* title;
        QString button;
    };
    const Case cases[] = {
        {false, "Read-write operating，don't close the window.,", "Operate prompt", qt_ok},
        {false, "Read-write operating with transceiver .", "Operate prompt", qt_ok},
        {true, "正在与对讲机进行读写操作 ！", "操作提示", "确定"},
        {true, "COM1", "", "确定"},
    };
    for (const Case& c : cases) {
        host().chinese(c.chinese);
        host().MsgBox(c.text, ui::vbExclamation, c.title);
        ASSERT_EQ(open_boxes().size(), 1u) << c.text;
        const QList<QAbstractButton*> buttons = open_boxes().front()->buttons();
        ASSERT_EQ(buttons.size(), 1) << c.text;
        EXPECT_EQ(buttons.front()->text(), c.button) << c.text;
        close_boxes();
    }
}

// A box that is open is not shown again on top of itself (a handler that runs again, say
// on every window switch, goes on as if it had been shown and closed); another text or
// title is another box, and a closed box shows again.
TEST_F(QtSemantics, ABoxThatIsOpenIsNotShownAgain) {
    load<Main>();
    const char* text = "信道数在 1 - 128 之间选择";
    auto titles = [&] {
        std::vector<std::string> out;
        for (QMessageBox* b : open_boxes()) {
            out.push_back(b->windowTitle().toStdString() + ": " + b->text().toStdString());
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(host().MsgBox(text, ui::vbExclamation, "操作提示"), ui::vbOK);
    host().MsgBox(text, ui::vbExclamation, "Operate prompt");
    host().MsgBox("当前工作频率超出范围 ！", ui::vbExclamation, "操作提示");
    EXPECT_EQ(titles(), (std::vector<std::string>{"Operate prompt: 信道数在 1 - 128 之间选择",
                                                  "操作提示: 信道数在 1 - 128 之间选择",
                                                  "操作提示: 当前工作频率超出范围 ！"}));
    close_boxes();
    host().MsgBox(text, ui::vbExclamation, "操作提示");
    EXPECT_EQ(open_boxes().size(), 1u);
    EXPECT_EQ(host().boxes().size(), 6u);  // the log has every call
    close_boxes();
}

// A paste the control refuses as a whole shows the text as it was, caret included, and
// beeps; one it takes shows what it took.
TEST_F(QtSemantics, ARefusedPasteShowsTheTextAsItWas) {
    load<Main>();
    Editor& e = load<Editor>();
    e.Text_code.KeyPress = [](int& k) {
        if (k >= 32 && (k < '0' || k > '9')) k = 0;
    };
    auto* edit = widget<QLineEdit>(e.Text_code);
    ASSERT_TRUE(edit->hasFocus());
    edit->setCursorPosition(1);
    settle();
    QGuiApplication::clipboard()->setText("4a");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    settle();
    EXPECT_EQ(e.Text_code.Text(), "123");
    EXPECT_EQ(edit->text(), QString("123"));
    EXPECT_EQ(edit->cursorPosition(), 1);
    EXPECT_EQ(host().beeps(), 1);
    QGuiApplication::clipboard()->setText("45");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    settle();
    EXPECT_EQ(e.Text_code.Text(), "14523");
    EXPECT_EQ(edit->text(), QString("14523"));
    EXPECT_EQ(host().beeps(), 1);
}

// A text put into a box or a list's edit field without keys (an assistive tool's set-text
// or insert through the accessibility bus, or the line edit's setText) goes to the control
// as a paste over the whole text: what the control refuses is drawn back with a beep, what
// it takes it holds. The box never shows a text its control does not hold.
TEST_F(QtSemantics, ATextPutInWithoutKeysIsTheControlsOrIsDrawnBack) {
    load<Main>();
    Editor& e = load<Editor>();
    for (const char* item : {"OFF", "67.0", "88.5"}) e.Combo_tone.AddItem(item);
    e.Combo_tone.Visible(true);
    e.Combo_tone.Text("88.5");
    std::vector<std::string> changes;
    auto digits = [](int& k) {
        if (k >= 32 && k != '.' && (k < '0' || k > '9')) k = 0;
    };
    e.Text_code.KeyPress = digits;
    e.Combo_tone.KeyPress = digits;
    e.Text_code.Change = [&] { changes.push_back("Text_code " + e.Text_code.Text()); };
    e.Combo_tone.Change = [&] { changes.push_back("Combo_tone " + e.Combo_tone.Text()); };
    settle();
    struct Field {
        const char* name;
        std::function<const std::string&()> text;
        QLineEdit* edit;
    };
    const Field fields[] = {
        {"Text_code", [&]() -> const std::string& { return e.Text_code.Text(); },
         widget<QLineEdit>(e.Text_code)},
        {"Combo_tone", [&]() -> const std::string& { return e.Combo_tone.Text(); },
         widget<QComboBox>(e.Combo_tone)->lineEdit()},
    };
    using Put = std::function<void(QLineEdit*, const QString&)>;
    const std::pair<const char*, Put> ways[] = {
        {"set-text",
         [](QLineEdit* edit, const QString& t) {
             QAccessible::queryAccessibleInterface(edit)->setText(QAccessible::Value, t);
         }},
        {"insert",
         [](QLineEdit* edit, const QString& t) {
             QAccessibleEditableTextInterface* a =
                 QAccessible::queryAccessibleInterface(edit)->editableTextInterface();
             a->deleteText(0, static_cast<int>(edit->text().size()));
             a->insertText(0, t);
         }},
        {"setText", [](QLineEdit* edit, const QString& t) { edit->setText(t); }},
    };
    for (const Field& f : fields) {
        for (const auto& [way, put] : ways) {
            SCOPED_TRACE(std::string(f.name) + " by " + way);
            const std::string before = f.text();
            const int beeps = host().beeps();
            changes.clear();
            put(f.edit, "4x5");
            settle();
            EXPECT_EQ(f.text(), before);
            EXPECT_EQ(f.edit->text().toStdString(), before);
            EXPECT_EQ(host().beeps(), beeps + 1);
            EXPECT_TRUE(changes.empty());
            put(f.edit, "67.0");
            settle();
            EXPECT_EQ(f.text(), "67.0");
            EXPECT_EQ(f.edit->text(), QString("67.0"));
            EXPECT_EQ(host().beeps(), beeps + 1);
            EXPECT_EQ(changes.back(), std::string(f.name) + " 67.0");
            put(f.edit, "1.5");  // for the next way
            settle();
        }
    }
    EXPECT_EQ(e.Combo_tone.ListIndex(), -1);
}

TEST_F(QtSemantics, ATextLongerThanMaxLengthPutInByCodeShowsWhole) {
    load<Main>();
    Editor& e = load<Editor>();
    e.Text_code.MaxLength(3);
    e.Text_code.Text("1234567");
    settle();
    EXPECT_EQ(widget<QLineEdit>(e.Text_code)->text(), QString("1234567"));
    e.Text_code.Text("");
    QTest::keyClicks(widget<QLineEdit>(e.Text_code), "98765");
    settle();
    EXPECT_EQ(e.Text_code.Text(), "987");
}

// A field without the focus shows a long text put in by code from its start; the focus
// arriving shows the control's own caret and selection (a list's edit field: all of it).
TEST_F(QtSemantics, AFieldWithoutTheFocusShowsItsTextFromTheStart) {
    load<Main>();
    Editor& e = load<Editor>();
    e.Combo_tone.Visible(true);
    e.Combo_tone.Text("Channel+Frequency and more");
    settle();
    QLineEdit* field = widget<QComboBox>(e.Combo_tone)->lineEdit();
    ASSERT_FALSE(field->hasFocus());
    EXPECT_EQ(field->cursorPosition(), 0);
    e.Combo_tone.SetFocus();
    settle();
    ASSERT_TRUE(field->hasFocus());
    EXPECT_EQ(field->selectedText(), QString("Channel+Frequency and more"));
    EXPECT_EQ(e.Combo_tone.SelLength(), 26);
}

// The program's own Ctrl+W (write to the radio) reaches its menu with the focus inside a
// child window: the child's system menu carries no colliding shortcut, and speaks the
// program's language.
TEST_F(QtSemantics, CtrlWReachesTheProgramsMenuFromInsideAChildWindow) {
    Main& m = load<Main>();
    Editor& e = load<Editor>();
    fe().main_window()->activateWindow();
    settle();
    QLineEdit* edit = widget<QLineEdit>(e.Text_code);
    ASSERT_TRUE(edit->hasFocus());
    QTest::keyClick(edit, Qt::Key_W, Qt::ControlModifier);
    settle();
    EXPECT_EQ(m.writes, 1);
    EXPECT_EQ(e.Text_code.Text(), "123");
    QMenu* menu = fe().sub_window(e)->systemMenu();
    Q_EMIT menu->aboutToShow();
    QStringList shown;
    for (QAction* a : menu->actions()) {
        EXPECT_TRUE(a->shortcut().isEmpty() || a->shortcut() == QKeySequence("Ctrl+F4"));
        if (a->isVisible() && !a->isSeparator()) shown << a->text();
    }
    EXPECT_EQ(shown, (QStringList{"还原(&R)", "移动(&M)", "大小(&S)", "最小化(&N)", "最大化(&X)",
                                  "关闭(&C)"}));
    e.BorderStyle(ui::Border::FixedSingle);  // a fixed window has no Size
    e.MaxButton(false);
    host().chinese(false);
    Q_EMIT menu->aboutToShow();
    shown.clear();
    for (QAction* a : menu->actions()) {
        if (a->isVisible() && !a->isSeparator()) shown << a->text();
    }
    EXPECT_EQ(shown, (QStringList{"&Restore", "&Move", "Mi&nimize", "&Close"}));
}

// Option buttons are radio buttons to the accessibility bus and the keyboard: one Tab stop
// per group, and the arrow keys select within it (a click each).
TEST_F(QtSemantics, OptionButtonsAreRadioButtonsForTheKeyboardAndAccessibility) {
    load<Main>();
    Editor& e = load<Editor>();
    auto* second = widget<QRadioButton>(e.Option2);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(second);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::RadioButton);
    EXPECT_TRUE(second->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(widget<QRadioButton>(e.Option1)->focusPolicy() & Qt::TabFocus);
    e.Option2.SetFocus();
    settle();
    e.journal.clear();
    QTest::keyClick(second, Qt::Key_Down);
    settle();
    EXPECT_TRUE(e.Option3.Value());
    EXPECT_FALSE(e.Option2.Value());
    EXPECT_EQ(host().focused(), &e.Option3);
    EXPECT_EQ(e.journal, std::vector<std::string>{"Option3.Click"});
    EXPECT_TRUE(widget<QRadioButton>(e.Option3)->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(second->focusPolicy() & Qt::TabFocus);
    e.Option3.Value(false);  // code may leave a group with none selected
    settle();
    EXPECT_FALSE(widget<QRadioButton>(e.Option3)->isChecked());
}

// A group with none selected whose first button is disabled: Tab stops at the next one,
// and the stop follows when the first is enabled again.
TEST_F(QtSemantics, AGroupsTabStopIsItsFirstButtonThatCanTakeTheFocus) {
    load<Main>();
    Editor& e = load<Editor>();
    e.Option2.Value(false);
    e.Option1.Enabled(false);
    settle();
    auto tab_stops = [&] {
        std::vector<std::string> out;
        for (ui::OptionButton* o : {&e.Option1, &e.Option2, &e.Option3}) {
            if (widget<QRadioButton>(*o)->focusPolicy() & Qt::TabFocus) out.push_back(o->name());
        }
        return out;
    };
    EXPECT_EQ(tab_stops(), std::vector<std::string>{"Option2"});
    e.Option1.Enabled(true);
    settle();
    EXPECT_EQ(tab_stops(), std::vector<std::string>{"Option1"});
}

// Hiding the focused control leaves the window without a focused control: Qt's own move of
// the focus to the next widget raises nothing.
TEST_F(QtSemantics, HidingTheFocusedControlFocusesNothing) {
    load<Main>();
    Editor& e = load<Editor>();
    fe().main_window()->activateWindow();
    settle();
    ASSERT_EQ(host().focused(), &e.Text_code);
    e.Command1.GotFocus = [&] { e.note("Command1.GotFocus"); };
    e.journal.clear();
    e.Text_code.Visible(false);
    settle();
    EXPECT_EQ(host().focused(), nullptr);
    EXPECT_TRUE(e.journal.empty());
    EXPECT_FALSE(widget<QPushButton>(e.Command1)->hasFocus());
}

TEST_F(QtSemantics, F10HighlightsTheMenuBar) {
    load<Main>();
    Editor& e = load<Editor>();
    fe().main_window()->activateWindow();
    settle();
    QTest::keyClick(widget<QLineEdit>(e.Text_code), Qt::Key_F10);
    settle();
    QMenuBar* bar = fe().main_window()->menuBar();
    EXPECT_NE(bar->activeAction(), nullptr);
    EXPECT_TRUE(bar->hasFocus());
}

// The page frames laid over a tab strip's client area lie on its panel, below the tabs.
TEST_F(QtSemantics, TheTabStripsClientAreaIsWhereItsPanelIsDrawn) {
    load<Main>();
    Editor& e = load<Editor>();
    auto* tabs = widget<QWidget>(e.TabStrip1)->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(e.TabStrip1.ClientTop() - e.TabStrip1.Top(), (tabs->height() + 2) * 15);
    EXPECT_GE(tabs->height(), tabs->sizeHint().height());
    e.TabStrip1.Clear();
    settle();
    EXPECT_EQ(tabs->count(), 0);
    EXPECT_EQ(e.TabStrip1.ClientTop() - e.TabStrip1.Top(), (tabs->height() + 2) * 15);
}

}  // namespace

// Destroying the front end with windows open runs no window code.
TEST(QtTeardown, DestroyingTheFrontEndWithWindowsOpenRunsNoWindowCode) {
    int argc = 1;
    char name[] = "test_qt";
    char* argv[] = {name, nullptr};
    std::vector<std::string> journal;
    auto program = std::make_unique<qtfront::Program>(argc, argv);
    ui::Host& h = program->host();
    h.load<Main>([&] { return std::make_unique<Main>(h); });
    Editor& a = h.load<Editor>([&] { return std::make_unique<Editor>(h); });
    Other& b = h.load<Other>([&] { return std::make_unique<Other>(h); });
    program->process_events();
    a.sink = b.sink = &journal;
    a.Timer1.Interval(1);
    program.reset();
    EXPECT_TRUE(journal.empty());
}
