/*
 * Exercises the main window: its menus and toolbar, the opening of child dialogs, the exit and the
 * commit of pending edits. Small window classes defined here stand in for editors, one that can
 * refuse to close and one that records when it is asked to commit. Opening a dialog that is
 * already open leaves it untouched, and any window that refuses to unload stops the exit. Commits
 * go to the open holders in the order they were loaded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shell/form_setup.h"
#include "shell/form_type.h"
#include "shell/frm_about.h"
#include "tests/support/harness.h"

namespace {

// A child window that refuses to close, like an editor whose own transfer runs.
class Stubborn : public ui::Form {
public:
    explicit Stubborn(App& app) : ui::Form(app.host(), "Stubborn") {}
    bool refuse = true;
    // Returning false vetoes the unload; the test flips refuse to let a later exit through.
    bool Form_Unload() override { return !refuse; }
};

TEST(MainWindow, MenusAndShortcuts) {
    Harness h;
    h.start();
    MDImain& m = h.main();
    struct Item {
        const ui::Menu& menu;
        const char* shortcut;
    };
    const Item items[] = {{m.File_New, "Ctrl+N"},   {m.File_Open, "Ctrl+O"},
                          {m.File_save, "Ctrl+S"},  {m.Prog_read, "Ctrl+R"},
                          {m.Prog_write, "Ctrl+W"}, {m.File_exit, ""}};
    for (const Item& i : items) EXPECT_EQ(i.menu.Shortcut(), i.shortcut) << i.menu.name();
    EXPECT_FALSE(m.Adj.Enabled());
    EXPECT_FALSE(m.Adj_Online.Visible());
    EXPECT_FALSE(m.about.Enabled());
    // A hidden menu cannot be chosen.
    m.about.user_click();
    EXPECT_FALSE(h.host.is_loaded<frmAbout>());
}

TEST(MainWindow, ToolbarButtonsAndExactKeys) {
    Harness h;
    h.start();
    MDImain& m = h.main();
    // Keys and tips run in parallel, in toolbar order.
    const char* const keys[] = {"open", "save", "edit_chann", "read", "write", "exit"};
    const char* const tips[] = {"打开参数文件",     "保存参数",         "信道参数编辑",
                                "从对讲机读取数据", "将参数写入对讲机", "退出"};
    ASSERT_EQ(m.Toolbar1.Buttons().size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(m.Toolbar1.Buttons()[i].Key, keys[i]);
        EXPECT_EQ(m.Toolbar1.Buttons()[i].ToolTipText, tips[i]);
    }
    // Keys match exactly and case-sensitively; anything else does nothing.
    for (const char* near_miss : {"Exit", "EXIT", "exit ", " exit", "ex"}) {
        // Calls the handler with an invented button, so that only the key comparison decides what
        // happens.
        m.Toolbar1.ButtonClick(ui::ToolbarButton{near_miss, "", ""});
        EXPECT_TRUE(h.host.running()) << near_miss;
    }
    m.Toolbar1.user_click("exit");
    EXPECT_FALSE(h.host.running());
}

TEST(MainWindow, PortMenuOpensTheDialogOnceAndKeepsItOpen) {
    Harness h;
    h.start();
    MDImain& m = h.main();
    m.proc_setup.user_click();
    Form_setup& dlg = h.window<Form_setup>();
    dlg.Option(5).user_click();  // an unconfirmed choice
    m.proc_setup.user_click();   // the open dialog is left as it is
    EXPECT_EQ(h.loads("Form_setup"), 1);
    EXPECT_TRUE(h.window<Form_setup>().Option(5).Value());
}

TEST(MainWindow, ExitClosesEveryWindowWithoutAsking) {
    // The unary plus turns each lambda into a plain function pointer, giving the list one element
    // type.
    for (auto exit : {+[](MDImain& m) { m.File_exit.user_click(); },
                      +[](MDImain& m) { m.Menu_Exit.user_click(); },
                      +[](MDImain& m) { m.Toolbar1.user_click("exit"); }}) {
        // Each way out needs a new program, because the previous pass ended its own.
        Harness h;
        h.start();
        h.main().proc_setup.user_click();
        h.main().Model_dialog_open();
        exit(h.main());
        EXPECT_FALSE(h.host.running());
        EXPECT_TRUE(h.host.open_forms().empty());
        EXPECT_TRUE(h.boxes().empty());
        // Shows that the dialog went through its normal unload, which resets the flag.
        EXPECT_EQ(h.data().Setup_loaded, 0);
    }
}

TEST(MainWindow, RefusingChildKeepsTheProgramRunning) {
    Harness h;
    h.start();
    Stubborn& s = h.host.load<Stubborn>([&] { return std::make_unique<Stubborn>(h.app); });
    h.main().proc_setup.user_click();
    h.main().File_exit.user_click();
    EXPECT_TRUE(h.host.running());
    EXPECT_TRUE(h.host.is_loaded<Stubborn>());
    // The main window must outlive a refused exit, or the program would run on without it.
    EXPECT_TRUE(h.host.is_loaded<MDImain>());

    // The same window is asked again on the next exit; the earlier refusal is not remembered.
    s.refuse = false;
    h.main().File_exit.user_click();
    EXPECT_FALSE(h.host.running());
}

TEST(MainWindow, ModelDialogOpenedOnlyByItsProcedure) {
    Harness h;
    h.start();
    EXPECT_FALSE(h.host.is_loaded<Form_type>());
    h.main().Model_dialog_open();
    // Both calls come from the program, so the open dialog is protected by the procedure and not
    // by the menu.
    h.main().Model_dialog_open();  // an open dialog is left as it is
    EXPECT_EQ(h.loads("Form_type"), 1);
}

TEST(MainWindow, ChildWindowsAreCentredInTheClientArea) {
    Harness h;
    h.start();
    h.main().proc_setup.user_click();
    const MDImain& m = h.main();
    const Form_setup& dlg = h.window<Form_setup>();
    EXPECT_EQ(dlg.Width(), m.ScaleWidth() / 3);
    EXPECT_EQ(dlg.Height(), m.ScaleHeight() / 3);
    EXPECT_EQ(dlg.Left(), (m.ScaleWidth() - dlg.Width()) / 2);
    // Centred, then raised by 500 twips: a client height of 9000 gives a height of 3000 and a top
    // of 3000 - 500 = 2500.
    EXPECT_EQ(dlg.Top(), (m.ScaleHeight() - dlg.Height()) / 2 - 500);
    EXPECT_TRUE(dlg.Visible());
}

}  // namespace

namespace {

// A window holding an edit that only its commit writes into the image.
class Holder : public ui::Form, public Pending_edit_holder {
public:
    // The order list belongs to the test and is shared by its holders, so their entries show the
    // sequence of calls.
    Holder(App& app, const char* name, std::vector<std::string>& order)
        : ui::Form(app.host(), name), order_(order) {}
    void Commit_pending_edit() override { order_.push_back(name()); }

private:
    std::vector<std::string>& order_;
};

// Two separate types, because the host looks windows up by type.
class FirstHolder : public Holder {
    using Holder::Holder;
};
class SecondHolder : public Holder {
    using Holder::Holder;
};

TEST(MainWindow, PendingEditsAreCommittedByEveryOpenHolderInLoadOrder) {
    Harness h;
    h.start();
    std::vector<std::string> order;
    // SecondHolder goes first so that load order differs from the order of the class definitions.
    // The factory passes the name and list that its constructor needs.
    h.host.load<SecondHolder>(
        [&] { return std::make_unique<SecondHolder>(h.app, "second", order); });
    // Does not implement Pending_edit_holder, so the commit has to pass over it.
    h.app.Load<Stubborn>();  // holds nothing
    h.host.load<FirstHolder>([&] { return std::make_unique<FirstHolder>(h.app, "first", order); });
    h.app.Commit_pending_edits();
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
}

}  // namespace
