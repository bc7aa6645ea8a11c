/*
 * Loads, activates, focuses and unloads windows on a host with no real display, and compares the
 * exact order of what they do with an expected list. Window events and front-end calls go into one
 * shared journal, so a single comparison proves the order across both. The host's own log is
 * checked separately. The fixture gives each test a fresh host on a virtual clock, and tests often
 * clear the journal after their set-up so that only the step under test is compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/ui/ui_fixture.h"

namespace {

using uitest::JournalForm;
using uitest::Program;
using What = ui::LogEntry::What;

struct Main : JournalForm {
    Main(ui::Host& h, std::vector<std::string>& j)
        : JournalForm(h, j, "Main", ui::FormKind::MdiParent) {}
};
// Text1 is declared first and no tab order is set, so it takes the focus when the window opens.
// Command1's focus events are not journaled: a click shows Text1 losing the focus and then the
// click itself.
struct ChildA : JournalForm {
    ChildA(ui::Host& h, std::vector<std::string>& j) : JournalForm(h, j, "A") {
        journal_focus(Text1);
        Command1.Click = [this] { note("A.Command1.Click"); };
    }
    ui::TextBox Text1{*this, "Text1"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::Timer Timer1{*this, "Timer1"};
};
// With both boxes journaled, a focus move inside this window shows as a LostFocus and GotFocus
// pair.
struct ChildB : JournalForm {
    ChildB(ui::Host& h, std::vector<std::string>& j) : JournalForm(h, j, "B") {
        journal_focus(Text1);
        journal_focus(Text2);
    }
    ui::TextBox Text1{*this, "Text1"};
    ui::TextBox Text2{*this, "Text2"};
};
// Without controls it adds form events to the journal but no focus events.
struct ChildC : JournalForm {
    ChildC(ui::Host& h, std::vector<std::string>& j) : JournalForm(h, j, "C") {}
};

// Records what the host asks of a front end.
struct FakeFrontend : ui::Frontend {
    // A reference, not a copy: front-end calls must land between the form events in the test's own
    // list.
    std::vector<std::string>& journal;
    explicit FakeFrontend(std::vector<std::string>& j) : journal(j) {}
    void form_loaded(ui::Form& f) override { journal.push_back("fe.loaded " + f.name()); }
    void form_unloaded(ui::Form& f) override { journal.push_back("fe.unloaded " + f.name()); }
    void form_activated(ui::Form& f) override { journal.push_back("fe.activated " + f.name()); }
    void focus_changed(ui::Control*) override {}
    // Tests replace this to act while a box is open, since it runs inside the host's MsgBox call.
    std::function<int()> box = [] { return ui::vbOK; };
    // The text is noted before the answer is fetched, so whatever the callback triggers comes
    // later in the journal.
    int message_box(const std::string& text, int, const std::string&) override {
        journal.push_back("fe.box " + text);
        return box();
    }
    bool client_size(const ui::Form&, int& w, int& h) override {
        w = 20000;
        h = 10000;
        return true;
    }
    void quit() override { journal.push_back("fe.quit"); }
};

struct HostTest : ::testing::Test {
    Program p;
    std::vector<std::string> j;
    // F needs a constructor taking the host and the journal. The host owns the result, so the
    // reference is good only until the window has been unloaded and collected.
    template <class F>
    F& load() {
        return p.host.load<F>([this] { return std::make_unique<F>(p.host, j); });
    }
};

// The second load returns the first object and adds neither a journal entry nor a log entry.
TEST_F(HostTest, LoadingAnOpenWindowDoesNothing) {
    ChildA& a = load<ChildA>();
    ChildA& again = load<ChildA>();
    EXPECT_EQ(&a, &again);
    EXPECT_EQ(j, (std::vector<std::string>{"A.Load", "A.Activate", "A.Text1.GotFocus"}));
    EXPECT_EQ(p.host.log().size(), 1u);
}

// Form_Load looks the window up by type, which works only if registration comes before it. Showing
// and activating must wait until it has returned.
TEST_F(HostTest, LoadRegistersFirstThenShowsAndActivatesAfterFormLoad) {
    struct Probe : ui::Form {
        explicit Probe(ui::Host& h) : ui::Form(h, "Probe") {}
        void Form_Load() override {
            found_itself = host().find<Probe>() == this;
            visible_in_load = Visible();
        }
        void Form_Activate() override { ++activations; }
        // Both flags start with the wrong answer, so the test also fails if Form_Load never runs.
        bool found_itself = false, visible_in_load = true;
        int activations = 0;
    };
    FakeFrontend fe(j);
    p.host.set_frontend(&fe);
    Probe& f = p.host.load<Probe>([this] { return std::make_unique<Probe>(p.host); });
    EXPECT_TRUE(f.found_itself);
    EXPECT_FALSE(f.visible_in_load);
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.activations, 1);
    EXPECT_EQ(p.host.active(), &f);
    EXPECT_EQ(j, (std::vector<std::string>{"fe.loaded Probe", "fe.activated Probe"}));
    ASSERT_EQ(p.host.log().size(), 1u);
    EXPECT_EQ(p.host.log()[0].what, What::Load);
    EXPECT_EQ(p.host.log()[0].form, "Probe");
}

// Unloading something that is not open counts as success, so callers need no check beforehand.
TEST_F(HostTest, UnloadingAClosedWindowDoesNothing) {
    EXPECT_TRUE(p.host.unload<ChildA>());
    EXPECT_TRUE(j.empty());
    EXPECT_TRUE(p.host.log().empty());
}

// Form_Unload's refusal comes back as the result of unload, and the window stays registered.
TEST_F(HostTest, RefusedUnloadKeepsTheWindow) {
    load<ChildA>().refuse = true;
    EXPECT_FALSE(p.host.unload<ChildA>());
    EXPECT_TRUE(p.host.is_loaded<ChildA>());
    EXPECT_EQ(p.host.log().size(), 1u);  // the load only
}

// Unloading takes the window out of the host at once, but the object must live on until the
// running handler has returned.
TEST_F(HostTest, UnloadStopsTimersClearsFocusAndDestroysOnlyAtCollect) {
    // The flag lies outside the window because it is read after the window is gone.
    struct Dying : ChildA {
        Dying(ui::Host& h, std::vector<std::string>& j, bool& d) : ChildA(h, j), destroyed(d) {}
        ~Dying() override { destroyed = true; }
        bool& destroyed;
    };
    bool destroyed = false;
    // The object is a Dying but is loaded as ChildA, so lookups and unloads by ChildA reach it.
    ChildA& a = p.host.load<ChildA>([&] { return std::make_unique<Dying>(p.host, j, destroyed); });
    int ticks = 0;
    a.Timer1.Tick = [&] { ++ticks; };
    // The unload at 50 comes before a first tick at 100 could, so running on to 500 must leave the
    // count at 0.
    a.Timer1.Interval(100);
    a.Text1.SetFocus();
    ASSERT_EQ(p.host.focused(), &a.Text1);
    // Unloading from inside one of the window's own handlers, as Unload Me does.
    p.loop.schedule(50, [&] {
        p.host.unload<ChildA>();
        EXPECT_FALSE(destroyed);  // still safe to touch the window here
        a.Caption("still alive");
    });
    p.loop.advance(500);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(p.host.focused(), nullptr);
    EXPECT_FALSE(p.host.is_loaded<ChildA>());
    EXPECT_EQ(p.host.log().back().what, What::Unload);
    EXPECT_EQ(p.host.log().back().form, "A");
}

// A button handler unloads its own window and then shows a box; the front end's nested
// loop runs clean-up while the box is open. The window must outlive its handler.
TEST_F(HostTest, WindowUnloadedByItsOwnHandlerSurvivesTheBoxItShows) {
    struct Dying : ChildA {
        Dying(ui::Host& h, std::vector<std::string>& j, bool& d) : ChildA(h, j), destroyed(d) {}
        ~Dying() override { destroyed = true; }
        bool& destroyed;
    };
    bool destroyed = false;
    FakeFrontend fe(j);
    p.host.set_frontend(&fe);
    // The clean-up here is nested inside MsgBox, so it must leave the unloaded window alone until
    // the box has closed.
    fe.box = [&] {
        p.host.collect();  // what a nested event loop does meanwhile
        EXPECT_FALSE(destroyed);
        return ui::vbOK;
    };
    ChildA& a = p.host.load<ChildA>([&] { return std::make_unique<Dying>(p.host, j, destroyed); });
    // The test body plays the handler: it unloads the window, shows a box and then still uses the
    // window.
    p.host.unload<ChildA>();
    p.host.MsgBox("go on?", ui::vbYesNo);  // a box with a choice waits for its answer
    a.Caption("still alive");
    p.host.collect();  // the handler has returned
    EXPECT_TRUE(destroyed);
    p.host.set_frontend(nullptr);
}

// C is active once all three are loaded. Choosing A gives C.Deactivate and A.Activate, and the
// next two steps add nothing. Unloading the active B raises no B.Deactivate, and A returns rather
// than C because it was active more recently.
TEST_F(HostTest, ActivateFiresAfterLoadAndOnRealSwitchesOnly) {
    ChildA& a = load<ChildA>();
    ChildB& b = load<ChildB>();
    load<ChildC>();
    j.clear();
    p.host.user_activate(a);  // a real switch
    p.host.MsgBox("x");       // a box closing reports the active window again
    p.host.user_activate(a);
    p.host.user_activate(b);
    p.host.unload<ChildB>();  // the most recently activated remaining child comes back
    EXPECT_EQ(j, (std::vector<std::string>{"C.Deactivate", "A.Activate", "A.Deactivate",
                                           "B.Activate", "B.Unload", "A.Activate"}));
    EXPECT_EQ(p.host.active(), &a);
}

// Each window keeps its focused control; switching windows raises no focus events.
TEST_F(HostTest, FocusBelongsToAWindowAndSwitchingRaisesNoFocusEvents) {
    ChildA& a = load<ChildA>();
    ChildB& b = load<ChildB>();
    // There is no A.Text1.LostFocus when B opens: A keeps its focused control while inactive.
    EXPECT_EQ(j, (std::vector<std::string>{"A.Load", "A.Activate", "A.Text1.GotFocus", "B.Load",
                                           "A.Deactivate", "B.Activate", "B.Text1.GotFocus"}));
    j.clear();
    b.Text2.SetFocus();
    p.host.user_activate(a);
    EXPECT_EQ(p.host.focused(), &a.Text1);
    // B still has Text2 focused, so activation comes first and the move from Text2 to Text1
    // follows inside B.
    b.Text1.user_type("1");  // input on the inactive window activates it first
    EXPECT_EQ(j, (std::vector<std::string>{"B.Text1.LostFocus", "B.Text2.GotFocus", "B.Deactivate",
                                           "A.Activate", "A.Deactivate", "B.Activate",
                                           "B.Text2.LostFocus", "B.Text1.GotFocus"}));
    EXPECT_EQ(p.host.focused(), &b.Text1);
    EXPECT_EQ(a.ActiveControl(), &a.Text1);
    j.clear();
    // The focus leaves Text1 before the click handler runs, so code in LostFocus sees its event
    // first.
    a.Command1.user_click();
    EXPECT_EQ(j, (std::vector<std::string>{"B.Deactivate", "A.Activate", "A.Text1.LostFocus",
                                           "A.Command1.Click"}));
}

TEST_F(HostTest, AWindowThatOpensFocusesTheFirstReachableControlInTabOrder) {
    // Text1 is declared before Text2, so going by declaration order would pick the wrong box. By
    // tab index the label at 0 and the hidden box at 1 are passed over, and Text2 at 2 wins over
    // Text1 at 3.
    struct Ordered : JournalForm {
        Ordered(ui::Host& h, std::vector<std::string>& j) : JournalForm(h, j, "O") {
            Label1.TabIndex(0);  // takes no focus
            Text_hidden.TabIndex(1);
            Text_hidden.Visible(false);
            Text2.TabIndex(2);
            Text1.TabIndex(3);
        }
        ui::Label Label1{*this, "Label1"};
        ui::TextBox Text1{*this, "Text1"};
        ui::TextBox Text_hidden{*this, "Text_hidden"};
        ui::TextBox Text2{*this, "Text2"};
    };
    Ordered& o = load<Ordered>();
    EXPECT_EQ(p.host.focused(), &o.Text2);
}

// The main window's own Form_Unload is asked only after the children have gone, and quit comes
// last. A is not activated when B goes, unlike when a child is unloaded alone.
TEST_F(HostTest, MainWindowUnloadsChildrenLatestFirstThenEndsTheProgram) {
    FakeFrontend fe(j);
    load<Main>();
    load<ChildA>();
    load<ChildB>();
    p.host.set_frontend(&fe);
    j.clear();
    EXPECT_TRUE(p.host.unload<Main>());
    EXPECT_EQ(j, (std::vector<std::string>{"B.Unload", "fe.unloaded B", "A.Unload", "fe.unloaded A",
                                           "Main.Unload", "fe.unloaded Main", "fe.quit"}));
    EXPECT_FALSE(p.host.running());
    EXPECT_EQ(p.host.main_form(), nullptr);
}

// C and B have already agreed and gone when A refuses, and they are not brought back. Main's
// Form_Unload is never asked, and A becomes the active window.
TEST_F(HostTest, RefusingChildStopsTheExitAndTheProgramGoesOn) {
    load<Main>();
    load<ChildA>().refuse = true;
    load<ChildB>();
    load<ChildC>();
    p.host.user_activate(*p.host.find<ChildC>());  // already active: nothing
    j.clear();
    EXPECT_FALSE(p.host.unload<Main>());
    EXPECT_EQ(j, (std::vector<std::string>{"C.Unload", "B.Unload", "A.Unload", "A.Activate"}));
    EXPECT_TRUE(p.host.running());
    EXPECT_TRUE(p.host.is_loaded<Main>());
    EXPECT_TRUE(p.host.is_loaded<ChildA>());
    EXPECT_FALSE(p.host.is_loaded<ChildB>());
}

// With no front end the host answers by itself: OK for a plain box, Yes for a yes/no box, unless
// an answer was queued. The style is a sum of the button set and the icon.
TEST_F(HostTest, MessageBoxesAreLoggedAndAnswered) {
    load<Main>();
    load<ChildA>();
    EXPECT_EQ(p.host.MsgBox("ok?", ui::vbExclamation, "操作提示"), ui::vbOK);
    EXPECT_EQ(p.host.MsgBox("yes?", ui::vbYesNo + ui::vbQuestion, "t"), ui::vbYes);
    p.host.queue_answer(ui::vbNo);
    EXPECT_EQ(p.host.MsgBox("no?", ui::vbYesNo, "t"), ui::vbNo);
    const std::vector<ui::LogEntry> boxes = p.host.boxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, "ok?");
    EXPECT_EQ(boxes[0].title, "操作提示");
    EXPECT_EQ(boxes[0].style, ui::vbExclamation);
    // The entry names the window active when the box was shown, not the main window.
    EXPECT_EQ(boxes[0].form, "A");
}

// An OK box never waits: the front end shows it and the program goes on. Only a box with
// a choice waits, and holds the loop meanwhile, so that no event runs nested in another.
TEST_F(HostTest, OnlyABoxWithAChoiceWaitsAndHoldsTheLoop) {
    FakeFrontend fe(j);
    p.host.set_frontend(&fe);
    std::vector<bool> held;
    bool ran = false;
    p.loop.schedule(10, [&] { ran = true; });
    // The callback answers No both times. The first box still returns OK, because a box without a
    // choice ignores the front end's answer.
    fe.box = [&] {
        held.push_back(p.loop.held());
        p.clock.set(100);
        p.loop.run_due();  // what a real-clock driver would do while the box is open
        return ui::vbNo;
    };
    EXPECT_EQ(p.host.MsgBox("busy", ui::vbExclamation), ui::vbOK);
    EXPECT_TRUE(ran);
    ran = false;
    // The clock already stands at 100, so this event is due at once and only the hold can keep it
    // back.
    p.loop.schedule(100, [&] { ran = true; });
    EXPECT_EQ(p.host.MsgBox("sure?", ui::vbYesNo), ui::vbNo);
    EXPECT_EQ(held, (std::vector<bool>{false, true}));
    EXPECT_FALSE(ran);
    // The hold delays the event without dropping it: once the box is closed, the next run picks it
    // up.
    p.loop.run_due();
    EXPECT_TRUE(ran);
    EXPECT_EQ(p.host.boxes().size(), 2u);
}

TEST_F(HostTest, ClientSizeIsTheOuterSizeLessTheFrame) {
    ChildA& a = load<ChildA>();
    a.set_client_size(6000, 4000);
    EXPECT_EQ(a.ScaleWidth(), 6000);
    EXPECT_EQ(a.ScaleHeight(), 4000);
    EXPECT_GT(a.Width(), 6000);
    // Both differences are frame only. The height loses more than the width because the caption
    // adds to the borders.
    EXPECT_GT(a.Height() - 4000, a.Width() - 6000);  // the caption bar
    Main& m = load<Main>();
    m.Move(0, 0, 15360, 11520);
    // The child's outer height less its client height gives the frame to measure the main window
    // against.
    const int child_frame = a.Height() - a.ScaleHeight();
    EXPECT_LT(m.ScaleHeight(), 11520 - child_frame);  // menus and bars take more
    FakeFrontend fe(j);
    p.host.set_frontend(&fe);
    // The outer width is only 15360, so 20000 can come from the front end alone.
    EXPECT_EQ(m.ScaleWidth(), 20000);  // the front end knows best
    EXPECT_EQ(m.ScaleHeight(), 10000);
}

}  // namespace
