#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/control_array.h"
#include "tests/ui/ui_fixture.h"

namespace {

using uitest::Program;

struct Panel : ui::Form {
    explicit Panel(ui::Host& h) : ui::Form(h, "Panel") {
        Frame1.Visible(true);
        Option_a.Container(Frame1);
        Option_b.Container(Frame1);
        Text_in_frame.Container(Frame1);
        Inner.Container(Frame1);
        Check_inner.Container(Inner);
    }
    ui::TextBox Text1{*this, "Text1"};
    ui::TextBox Text2{*this, "Text2"};
    ui::CheckBox Check1{*this, "Check1"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::ComboBox Combo_edit{*this, "Combo_edit", ui::ComboStyle::DropdownCombo};
    ui::ComboBox Combo_list{*this, "Combo_list", ui::ComboStyle::DropdownList};
    ui::TabStrip Tabs{*this, "Tabs"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::Frame Inner{*this, "Inner"};
    ui::OptionButton Option_a{*this, "Option_a"};
    ui::OptionButton Option_b{*this, "Option_b"};
    ui::OptionButton Option_form{*this, "Option_form"};  // the form's own group
    ui::TextBox Text_in_frame{*this, "Text_in_frame"};
    ui::CheckBox Check_inner{*this, "Check_inner"};
};

struct ControlsTest : ::testing::Test {
    Program p;
    Panel* f = nullptr;
    std::vector<std::string> ev;
    void SetUp() override {
        f = &p.host.load<Panel>([this] { return std::make_unique<Panel>(p.host); });
        p.host.set_focus(nullptr);  // the tests start with no control focused
        record(f->Text1.Change, "Text1.Change");
        record(f->Text1.LostFocus, "Text1.LostFocus");
        record(f->Text1.GotFocus, "Text1.GotFocus");
        record(f->Text2.GotFocus, "Text2.GotFocus");
        record(f->Text2.LostFocus, "Text2.LostFocus");
        record(f->Check1.Click, "Check1.Click");
        record(f->Command1.Click, "Command1.Click");
        record(f->Combo_edit.Click, "Combo_edit.Click");
        record(f->Combo_edit.Change, "Combo_edit.Change");
        record(f->Combo_list.Click, "Combo_list.Click");
        record(f->Combo_list.Change, "Combo_list.Change");
        record(f->Tabs.Click, "Tabs.Click");
        record(f->Option_a.Click, "Option_a.Click");
        record(f->Option_b.Click, "Option_b.Click");
        record(f->Option_form.Click, "Option_form.Click");
        for (const char* item : {"Apple", "banana", "Berry", "cherry"}) {
            f->Combo_edit.AddItem(item);
            f->Combo_list.AddItem(item);
        }
        f->Tabs.add_tab("one");
        f->Tabs.add_tab("two");
    }
    void record(ui::Event<>& e, const std::string& name) {
        e = [this, name] { ev.push_back(name); };
    }
    std::vector<std::string> take() { return std::exchange(ev, {}); }
};

// Assignment by code: the handler runs at once, nested, and only when the state changes.
TEST_F(ControlsTest, AssignmentFiresOnlyOnChangeAndNested) {
    struct Case {
        const char* event;
        std::function<void(Panel&)> assign;
    };
    const Case cases[] = {
        {"Text1.Change", [](Panel& f) { f.Text1.Text("145.000"); }},
        {"Check1.Click", [](Panel& f) { f.Check1.Value(2); }},
        {"Combo_list.Click", [](Panel& f) { f.Combo_list.ListIndex(2); }},
        {"Combo_edit.Change", [](Panel& f) { f.Combo_edit.Text("free text"); }},
        {"Option_a.Click", [](Panel& f) { f.Option_a.Value(true); }},
        {"Tabs.Click", [](Panel& f) { f.Tabs.SelectedItem(2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        c.assign(*f);
        ev.push_back("returned");
        c.assign(*f);  // the same value again: nothing
        EXPECT_EQ(take(), (std::vector<std::string>{c.event, "returned"}));
    }
}

TEST_F(ControlsTest, DisabledAndHiddenControlsTakeValuesButIgnoreTheUser) {
    f->Check1.Enabled(false);
    f->Check1.user_click();
    EXPECT_TRUE(take().empty());
    f->Check1.Value(1);
    EXPECT_EQ(take(), std::vector<std::string>{"Check1.Click"});
    f->Frame1.Visible(false);  // hides what it contains
    f->Option_a.user_click();
    EXPECT_TRUE(take().empty());
    f->Option_a.Value(true);
    EXPECT_EQ(take(), std::vector<std::string>{"Option_a.Click"});
}

TEST_F(ControlsTest, EffectiveStateComesThroughEveryAncestor) {
    EXPECT_TRUE(f->Check_inner.effectively_visible());
    f->Frame1.Enabled(false);
    EXPECT_FALSE(f->Check_inner.effectively_enabled());
    EXPECT_TRUE(f->Check_inner.Enabled());
    f->Frame1.Enabled(true);
    f->Hide();
    EXPECT_FALSE(f->Check_inner.effectively_visible());
}

TEST_F(ControlsTest, CheckBoxTakesThreeStatesAndTheUserTogglesToZeroOrOne) {
    f->Check1.Value(3);  // no such state
    EXPECT_EQ(f->Check1.Value(), 0);
    f->Check1.Value(2);
    f->Check1.user_click();
    EXPECT_EQ(f->Check1.Value(), 0);
    f->Check1.user_click();
    EXPECT_EQ(f->Check1.Value(), 1);
    EXPECT_EQ(take().size(), 3u);
}

TEST_F(ControlsTest, OptionGroupsArePerContainerAndMayHaveNoneSelected) {
    EXPECT_FALSE(f->Option_a.Value() || f->Option_b.Value() || f->Option_form.Value());
    f->Option_form.Value(true);
    f->Option_a.Value(true);
    f->Option_b.user_click();  // clears a silently
    f->Option_b.user_click();  // already selected: nothing
    EXPECT_EQ(take(),
              (std::vector<std::string>{"Option_form.Click", "Option_a.Click", "Option_b.Click"}));
    EXPECT_FALSE(f->Option_a.Value());
    EXPECT_TRUE(f->Option_form.Value());  // another group
    f->Option_b.Value(false);             // switching off fires nothing
    EXPECT_TRUE(take().empty());
    EXPECT_FALSE(f->Option_a.Value() || f->Option_b.Value());
    // One Tab stop per group: the selected button, else the first in tab order.
    EXPECT_TRUE(f->Option_a.tab_stop());
    EXPECT_FALSE(f->Option_b.tab_stop());
    f->Option_b.Value(true);
    EXPECT_FALSE(f->Option_a.tab_stop());
    EXPECT_TRUE(f->Option_b.tab_stop());
}

// With none selected, the Tab stop is the first button in tab order that can take the
// focus: a disabled or hidden first button passes it on.
TEST_F(ControlsTest, AGroupWithoutASelectionStopsAtItsFirstReachableButton) {
    const std::function<void(ui::OptionButton&, bool)> unreachable[] = {
        [](ui::OptionButton& b, bool off) { b.Enabled(!off); },
        [](ui::OptionButton& b, bool off) { b.Visible(!off); },
    };
    f->Option_a.TabIndex(1);
    f->Option_b.TabIndex(2);
    for (const auto& make : unreachable) {
        make(f->Option_a, true);
        EXPECT_FALSE(f->Option_a.tab_stop());
        EXPECT_TRUE(f->Option_b.tab_stop());
        make(f->Option_b, true);  // none can take the focus: no stop at all
        EXPECT_FALSE(f->Option_a.tab_stop() || f->Option_b.tab_stop());
        make(f->Option_a, false);
        make(f->Option_b, false);
        EXPECT_TRUE(f->Option_a.tab_stop());
    }
    f->Option_a.TabIndex(3);  // the order counts, not the declaration
    EXPECT_TRUE(f->Option_b.tab_stop());
}

TEST_F(ControlsTest, TypedKeysGoThroughKeyPressWhichMayDropOrReplaceThem) {
    f->Text1.KeyPress = [](int& k) {
        if (k == 'x') k = 0;
        if (k == 'a') k = 'A';
    };
    f->Text1.user_type("axb");
    EXPECT_EQ(f->Text1.Text(), "Ab");
    f->Text1.user_type(std::string(1, '\b'));
    EXPECT_EQ(f->Text1.Text(), "A");
    EXPECT_EQ(f->Text1.user_key_press('x'), 0);
    EXPECT_EQ(take(), (std::vector<std::string>{"Text1.GotFocus", "Text1.Change", "Text1.Change",
                                                "Text1.Change"}));
}

TEST_F(ControlsTest, MaxLengthCountsCharactersAndLimitsTypingOnly) {
    f->Text1.MaxLength(3);
    f->Text1.user_type("频段表x");
    EXPECT_EQ(f->Text1.Text(), "频段表");
    f->Text1.SelStart(1);
    f->Text1.SelLength(1);
    f->Text1.user_type("y");  // replaces the selection: still three
    EXPECT_EQ(f->Text1.Text(), "频y表");
    f->Text1.Locked(true);
    f->Text1.user_type(std::string(1, '\b'));
    EXPECT_EQ(f->Text1.Text(), "频y表");
    f->Text1.Text("145.00000");  // code is not limited
    EXPECT_EQ(f->Text1.Text(), "145.00000");
}

TEST_F(ControlsTest, TypingEditsAtTheCaretAndBackspaceDeletesBeforeIt) {
    f->Text1.Text("14.5");
    f->Text1.SelStart(2);
    f->Text1.user_type("5\b5");
    EXPECT_EQ(f->Text1.Text(), "145.5");
    EXPECT_EQ(f->Text1.SelStart(), 3);
    f->Text1.SelStart(0);
    f->Text1.user_type(std::string(1, '\b'));  // nothing before the caret
    EXPECT_EQ(f->Text1.Text(), "145.5");
    f->Text1.user_select(3, 2);
    EXPECT_EQ(f->Text1.SelText(), ".5");
    f->Text1.user_type("\b");
    EXPECT_EQ(f->Text1.Text(), "145");
}

// A paste goes through KeyPress one character at a time, so a key filter holds for it
// too, and it is all or nothing: a character the filter discards or turns into another
// (a change of case is none), one that empties or restarts the field, or one the field
// cannot take leaves the text and caret as they were, fires no Change and beeps. A paste
// that goes in fires one Change at its end; only the first line of the clipboard counts.
TEST_F(ControlsTest, APasteIsAllOrNothing) {
    auto digits = [](ui::TextBox&, int& k) {
        if (k < '0' || k > '9') k = 0;
    };
    auto upper = [](ui::TextBox&, int& k) {
        if (k >= 'a' && k <= 'z') k -= 'a' - 'A';
    };
    auto x_to_y = [](ui::TextBox&, int& k) {
        if (k == 'x') k = 'y';
    };
    // A full field starts over with the next character, as a code box does.
    auto restart_at_5 = [](ui::TextBox& box, int& k) {
        if (k != '\b' && box.Text().size() >= 5) box.Text("");
    };
    struct Case {
        const char* name;
        std::function<void(ui::TextBox&, int&)> filter;
        int max_length;
        const char* before;
        int sel_start, sel_length;
        const char* clipboard;
        const char* after;  // the text once pasted; "" with `refused`
        bool refused;
        std::vector<int> keys;  // what KeyPress saw
    };
    const Case cases[] = {
        {"digits", digits, 0, "12", 2, 0, "34\nx", "1234", false, {'3', '4'}},
        {"a letter", digits, 0, "", 0, 0, "12a45", "", true, {'1', '2', 'a'}},
        {"over the selection", digits, 0, "145.5", 1, 2, "6x", "", true, {'6', 'x'}},
        {"case", upper, 0, "", 0, 0, "d023n", "D023N", false, {'d', '0', '2', '3', 'n'}},
        {"another character", x_to_y, 0, "ab", 1, 0, "cx", "", true, {'c', 'x'}},
        {"too long", nullptr, 3, "12", 2, 0, "34", "", true, {'3', '4'}},
        {"a control character", nullptr, 0, "ab", 2, 0, "c\td", "", true, {'c', '\t'}},
        {"restart", restart_at_5, 0, "", 0, 0, "1234567", "", true, {'1', '2', '3', '4', '5', '6'}},
        {"restart at the end",
         restart_at_5,
         0,
         "",
         0,
         0,
         "12345",
         "12345",
         false,
         {'1', '2', '3', '4', '5'}},
    };
    ui::TextBox& box = f->Text1;
    std::vector<int> keys;
    std::vector<std::string> stored;
    const Case* now = nullptr;
    box.KeyPress = [&](int& k) {
        keys.push_back(k);
        if (now->filter) now->filter(box, k);
    };
    box.Change = [&] { stored.push_back(box.Text()); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        now = &c;
        box.MaxLength(c.max_length);
        box.Text(c.before);
        box.SelStart(c.sel_start);
        box.SelLength(c.sel_length);
        keys.clear();
        stored.clear();
        const int beeps = p.host.beeps();
        box.user_paste(c.clipboard);
        EXPECT_EQ(keys, c.keys);
        EXPECT_EQ(p.host.beeps() - beeps, c.refused ? 1 : 0);
        if (c.refused) {
            EXPECT_EQ(box.Text(), c.before);
            EXPECT_EQ(box.SelStart(), c.sel_start);
            EXPECT_EQ(box.SelLength(), c.sel_length);
            EXPECT_TRUE(stored.empty());
        } else {
            EXPECT_EQ(box.Text(), c.after);
            EXPECT_EQ(stored, std::vector<std::string>{c.after});
        }
    }
}

// A text that reached the field by none of the user's edits is a paste over the whole text:
// taken whole with one Change, or refused with the text and caret kept.
TEST_F(ControlsTest, AReplacedTextIsAPasteOverTheWholeText) {
    f->Text1.KeyPress = [](int& k) {
        if (k < '0' || k > '9') k = 0;
    };
    f->Text1.Text("145");
    f->Text1.SelStart(1);
    take();
    f->Text1.user_replace("12a");
    EXPECT_EQ(f->Text1.Text(), "145");
    EXPECT_EQ(f->Text1.SelStart(), 1);
    EXPECT_EQ(f->Text1.SelLength(), 0);
    EXPECT_EQ(p.host.beeps(), 1);
    f->Text1.user_replace("678");
    EXPECT_EQ(f->Text1.Text(), "678");
    EXPECT_EQ(take(), (std::vector<std::string>{"Text1.GotFocus", "Text1.Change"}));
    f->Combo_edit.user_replace("Berry");
    EXPECT_EQ(f->Combo_edit.ListIndex(), 2);
    EXPECT_EQ(take(), (std::vector<std::string>{"Text1.LostFocus", "Combo_edit.Change"}));
}

// A list's edit field pastes as a text box does; its current item stays with the text.
TEST_F(ControlsTest, APasteIntoAListsEditFieldIsAllOrNothing) {
    ui::ComboBox& list = f->Combo_edit;
    list.KeyPress = [](int& k) {
        if (k == 'd' || k == 'n') k -= 'a' - 'A';
        if (k != 'D' && k != 'N' && (k < '0' || k > '9')) k = 0;
    };
    list.AddItem("D023N");
    list.ListIndex(1);
    take();
    list.user_paste("D0a");
    EXPECT_EQ(list.Text(), "banana");
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(p.host.beeps(), 1);
    EXPECT_TRUE(take().empty());
    list.SelStart(0);
    list.SelLength(6);
    list.user_paste("d023n\r\nx");
    EXPECT_EQ(list.Text(), "D023N");
    EXPECT_EQ(list.ListIndex(), 4);
    EXPECT_EQ(take(), std::vector<std::string>{"Combo_edit.Change"});
    EXPECT_EQ(p.host.beeps(), 1);
}

// Every key with a character code reaches KeyPress, except Enter and Esc where the window
// has a Default and a Cancel button: those press the button instead, without moving the
// focus.
TEST_F(ControlsTest, EnterAndEscGoToTheDefaultAndCancelButtons) {
    std::vector<int> keys;
    f->Text1.KeyPress = [&](int& k) { keys.push_back(k); };
    f->Text1.SetFocus();
    for (int k : {13, 27, 1, 22, 8}) f->Text1.user_key_press(k);
    EXPECT_EQ(keys, (std::vector<int>{13, 27, 1, 22, 8}));
    ui::CommandButton ok(*f, "Command_ok"), cancel(*f, "Command_cancel");
    ok.Default(true);
    cancel.Cancel(true);
    record(ok.Click, "ok.Click");
    record(cancel.Click, "cancel.Click");
    take();
    keys.clear();
    for (int k : {13, 27, int{'x'}}) f->Text1.user_key_press(k);
    EXPECT_EQ(keys, std::vector<int>{'x'});
    EXPECT_EQ(take(), (std::vector<std::string>{"ok.Click", "cancel.Click", "Text1.Change"}));
    EXPECT_EQ(p.host.focused(), &f->Text1);
    ok.Enabled(false);  // a disabled default button takes nothing
    f->Text1.user_key_press(13);
    EXPECT_EQ(keys, (std::vector<int>{'x', 13}));
}

// The focus trap: a LostFocus handler that puts the focus back swallows the click that
// moved it, and the handler runs once.
TEST_F(ControlsTest, FocusMovesLostFocusFirstAndAPutBackSwallowsTheClick) {
    f->Text1.SetFocus();
    f->Text2.SetFocus();
    EXPECT_EQ(take(),
              (std::vector<std::string>{"Text1.GotFocus", "Text1.LostFocus", "Text2.GotFocus"}));
    f->Text2.LostFocus = [this] {
        ev.push_back("Text2.LostFocus");
        p.host.MsgBox("invalid");
        f->Text2.SetFocus();  // an invalid entry keeps the focus in its box
    };
    f->Command1.user_click();
    f->Check1.user_click();
    f->Combo_list.user_select(2);
    EXPECT_EQ(take(),
              (std::vector<std::string>{"Text2.LostFocus", "Text2.GotFocus", "Text2.LostFocus",
                                        "Text2.GotFocus", "Text2.LostFocus", "Text2.GotFocus"}));
    EXPECT_EQ(p.host.boxes().size(), 3u);  // one per attempt
    EXPECT_EQ(p.host.focused(), &f->Text2);
    EXPECT_EQ(f->Check1.Value(), 0);
    EXPECT_EQ(f->Combo_list.ListIndex(), -1);
}

TEST_F(ControlsTest, HidingOrDisablingTheFocusedControlLeavesNoFocusQuietly) {
    for (bool hide : {true, false}) {
        SCOPED_TRACE(hide ? "hidden" : "disabled");
        f->Text_in_frame.SetFocus();
        take();
        if (hide) {
            f->Frame1.Visible(false);  // the container
        } else {
            f->Text_in_frame.Enabled(false);
        }
        EXPECT_EQ(p.host.focused(), nullptr);
        EXPECT_EQ(f->ActiveControl(), nullptr);
        f->Frame1.Visible(true);
        f->Text_in_frame.Enabled(true);
        f->Text1.SetFocus();  // nothing left to lose it
        EXPECT_EQ(take(), std::vector<std::string>{"Text1.GotFocus"});
    }
}

TEST_F(ControlsTest, SetFocusOnAnUnreachableControlIsASilentNoOp) {
    struct Case {
        const char* what;
        std::function<void(Panel&)> hide;
        std::function<void(Panel&)> undo;
        ui::Control* (*target)(Panel&);
    };
    const Case cases[] = {
        {"hidden", [](Panel& f) { f.Text1.Visible(false); },
         [](Panel& f) { f.Text1.Visible(true); },
         [](Panel& f) -> ui::Control* { return &f.Text1; }},
        {"disabled", [](Panel& f) { f.Text1.Enabled(false); },
         [](Panel& f) { f.Text1.Enabled(true); },
         [](Panel& f) -> ui::Control* { return &f.Text1; }},
        {"in a hidden frame", [](Panel& f) { f.Frame1.Visible(false); },
         [](Panel& f) { f.Frame1.Visible(true); },
         [](Panel& f) -> ui::Control* { return &f.Text_in_frame; }},
        {"on a hidden form", [](Panel& f) { f.Hide(); }, [](Panel& f) { f.Show(); },
         [](Panel& f) -> ui::Control* { return &f.Text1; }},
    };
    f->Text2.SetFocus();
    take();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.hide(*f);
        c.target(*f)->SetFocus();
        EXPECT_EQ(p.host.focused(), &f->Text2);
        EXPECT_TRUE(take().empty());
        c.undo(*f);
    }
}

TEST_F(ControlsTest, ComboListIndexClicksAndCarriesTheTextQuietly) {
    f->Combo_edit.ListIndex(1);
    EXPECT_EQ(f->Combo_edit.Text(), "banana");
    f->Combo_edit.ListIndex(-1);
    EXPECT_EQ(f->Combo_edit.Text(), "");
    f->Combo_edit.ListIndex(9);  // no such item
    EXPECT_EQ(take(), (std::vector<std::string>{"Combo_edit.Click", "Combo_edit.Click"}));
}

TEST_F(ControlsTest, ComboEditTextChangesWithoutClickAndTheIndexFollowsQuietly) {
    f->Combo_edit.Text("Berry");
    EXPECT_EQ(f->Combo_edit.ListIndex(), 2);
    f->Combo_edit.Text("berry");  // exact match only
    EXPECT_EQ(f->Combo_edit.ListIndex(), -1);
    f->Combo_edit.user_key_press('!');
    EXPECT_EQ(f->Combo_edit.Text(), "berry!");
    EXPECT_EQ(take(), (std::vector<std::string>{"Combo_edit.Change", "Combo_edit.Change",
                                                "Combo_edit.Change"}));
}

// A tone typed over "OFF": the focus selects the field's text, so typing replaces it.
TEST_F(ControlsTest, ComboEditFieldHasACaretAndTheFocusSelectsItsText) {
    ui::ComboBox& c = f->Combo_edit;
    c.Clear();
    for (const char* item : {"OFF", "67.0", "67.0", "69.3"}) c.AddItem(item);
    c.Text("OFF");
    c.SetFocus();
    EXPECT_EQ(c.SelText(), "OFF");
    take();
    for (int k : {'6', '7', '.', '0'}) c.user_key_press(k);
    EXPECT_EQ(c.Text(), "67.0");
    EXPECT_EQ(c.ListIndex(), 1);  // the first item with exactly that text
    c.user_key_press(8);
    EXPECT_EQ(c.Text(), "67.");
    EXPECT_EQ(c.ListIndex(), -1);
    EXPECT_EQ(take(), std::vector<std::string>(5, "Combo_edit.Change"));
    c.Text("69.3");  // by code while focused: selected whole
    EXPECT_EQ(c.SelText(), "69.3");
    EXPECT_EQ(c.ListIndex(), 3);
    c.user_select_text(2, 0);
    c.user_key_press('5');
    EXPECT_EQ(c.Text(), "695.3");
}

TEST_F(ControlsTest, APickIsAPickAndAQuietSelectRaisesNothing) {
    ui::ComboBox& list = f->Combo_list;
    list.ListIndex(1);
    list.ListIndex(1);
    list.user_select(1);  // the user picks the current item: still a pick
    list.pick(1);         // code that picks
    EXPECT_EQ(take(), std::vector<std::string>(3, "Combo_list.Click"));
    ui::ComboBox& edit = f->Combo_edit;
    edit.Text("  berry ");
    take();
    edit.select_quiet(2);  // the preselection that is no pick
    EXPECT_EQ(edit.ListIndex(), 2);
    EXPECT_EQ(edit.Text(), "  berry ");
    EXPECT_TRUE(take().empty());
    edit.pick(2);
    EXPECT_EQ(edit.Text(), "Berry");
    EXPECT_EQ(take(), std::vector<std::string>{"Combo_edit.Click"});
}

TEST_F(ControlsTest, DropdownListTextSelectsTheMatchingItem) {
    f->Combo_list.Text("cherry");
    EXPECT_EQ(f->Combo_list.ListIndex(), 3);
    f->Combo_list.Text("none such");
    EXPECT_EQ(f->Combo_list.ListIndex(), -1);
    EXPECT_EQ(f->Combo_list.Text(), "");
    EXPECT_EQ(take(), (std::vector<std::string>{"Combo_list.Click", "Combo_list.Click"}));
}

TEST_F(ControlsTest, ClearingAndFillingAListFiresNothing) {
    f->Combo_list.ListIndex(1);
    f->Combo_list.AddItem("first", 0);  // the selection moves with its item
    EXPECT_EQ(f->Combo_list.ListIndex(), 2);
    EXPECT_EQ(f->Combo_list.Text(), "banana");
    take();
    f->Combo_list.Clear();
    f->Combo_edit.Clear();
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(f->Combo_list.ListIndex(), -1);
    EXPECT_EQ(f->Combo_list.ListCount(), 0);
}

TEST_F(ControlsTest, DropdownListKeySelectsTheNextItemWithThatLetter) {
    f->Combo_list.KeyPress = [](int& k) {
        if (k == 'z') k = 0;
        if (k == '2') k = 'c';
    };
    std::vector<int> seen;
    for (int key : {'b', 'B', 'b', 'z', '2', 'a', 'q'}) {
        f->Combo_list.user_key_press(key);
        seen.push_back(f->Combo_list.ListIndex());
    }
    // b -> banana, B -> Berry, b wraps to banana, z dropped, 2 becomes c, a wraps, q none.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 1, 1, 3, 0, 0}));
    EXPECT_EQ(take().size(), 5u);  // one Click per pick
}

TEST_F(ControlsTest, MenuClicksOnlyThroughVisibleEnabledParents) {
    ui::Menu file(*f, "File");
    ui::Menu open(*f, "File_Open", &file);
    int clicks = 0;
    open.Click = [&] { ++clicks; };
    open.user_click();
    file.Enabled(false);
    open.user_click();
    file.Enabled(true);
    open.Visible(false);
    open.user_click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ToolbarButtonByExactKey) {
    ui::Toolbar bar(*f, "Toolbar1");
    bar.add_button("open", "打开", "open.png");
    std::vector<std::string> keys;
    bar.ButtonClick = [&](const ui::ToolbarButton& b) { keys.push_back(b.Key); };
    bar.user_click("Open");
    bar.user_click("open");
    bar.user_click("open ");
    EXPECT_EQ(keys, std::vector<std::string>{"open"});
}

TEST_F(ControlsTest, StatusPanelsAreNumberedFromOne) {
    ui::StatusBar bar(*f, "StatusBar1", 11);
    bar.PanelText(1, "版本");
    bar.PanelText(11, "last");
    bar.PanelText(12, "ignored");
    bar.PanelText(0, "ignored");
    bar.PanelWidth(11, 900);
    EXPECT_EQ(bar.PanelText(1), "版本");
    EXPECT_EQ(bar.PanelText(11), "last");
    EXPECT_EQ(bar.PanelText(12), "");
    EXPECT_EQ(bar.PanelWidth(11), 900);
    EXPECT_EQ(bar.PanelWidth(12), 0);
}

TEST_F(ControlsTest, ControlArrayHandlersGetTheIndex) {
    ui::ControlArray<ui::TextBox> codes(*f, "Text_tx_Encode", 15);
    ui::ControlArray<ui::ComboBox> lists(*f, "Combo_step", 2, ui::ComboStyle::DropdownList);
    codes.on(&ui::TextBox::KeyPress, [&](int i, int& key) {
        ev.push_back("KeyPress " + std::to_string(i) + " " + std::to_string(key));
        key = 'X';
    });
    codes.on(&ui::TextBox::LostFocus,
             [&](int i) { ev.push_back("LostFocus " + std::to_string(i)); });
    codes(14).user_type("a");
    codes(3).SetFocus();
    EXPECT_EQ(take(), (std::vector<std::string>{"KeyPress 14 97", "LostFocus 14"}));
    EXPECT_EQ(codes(14).Text(), "X");
    EXPECT_EQ(codes.UBound(), 14);
    EXPECT_EQ(f->control("Text_tx_Encode(3)"), &codes(3));
    EXPECT_EQ(codes.index_of(codes(7)), 7);
    EXPECT_EQ(codes.index_of(f->Text1), -1);
    EXPECT_EQ(lists(1).Style(), ui::ComboStyle::DropdownList);
}

// Tabs carry a key, clearing raises nothing, and the client area lies below the row of
// tabs inside the border, in the form's coordinates.
TEST_F(ControlsTest, TabStripKeysClearingAndClientArea) {
    ui::TabStrip& t = f->Tabs;
    t.Clear();
    EXPECT_EQ(t.SelectedItem(), 0);
    t.add_tab("发射功率（高）", "Adj_Txp_High");
    t.add_tab("频率范围", "Adj_Other");
    EXPECT_EQ(t.SelectedKey(), "Adj_Txp_High");
    t.SelectedItem(2);
    EXPECT_EQ(t.SelectedKey(), "Adj_Other");
    EXPECT_EQ(t.TabKey(3), "");
    EXPECT_EQ(take(), std::vector<std::string>{"Tabs.Click"});
    t.Move(120, 120, 9000, 6000);
    const int row = t.tab_row_px() * 15;
    EXPECT_GT(row, 300);
    EXPECT_EQ(t.ClientLeft(), 120 + 30);
    EXPECT_EQ(t.ClientTop(), 120 + row + 30);
    EXPECT_EQ(t.ClientWidth(), 9000 - 60);
    EXPECT_EQ(t.ClientHeight(), 6000 - row - 60);
}

TEST_F(ControlsTest, ViewsAreToldOfChanges) {
    struct CountingView : ui::ControlView {
        int refreshes = 0;
        void refresh() override { ++refreshes; }
    } control_view, form_view;
    f->Text1.attach(&control_view);
    f->attach(&form_view);
    f->Text1.Text("x");
    f->Text1.Text("x");
    f->Caption("Panel");
    EXPECT_EQ(control_view.refreshes, 1);
    EXPECT_EQ(form_view.refreshes, 1);
    f->Text1.attach(nullptr);
    f->attach(nullptr);
}

}  // namespace
