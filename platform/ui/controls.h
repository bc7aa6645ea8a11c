// The standard controls of the headless control layer. Each keeps the semantics the
// windows rely on (see control.h for the assignment rule); user_* methods are what a
// user does, used by the Qt front end and by tests alike.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/edit_field.h"
#include "platform/ui/file_lists.h"

namespace ui {

enum class Align { Left = 0, Right = 1, Center = 2 };

class Label : public Control {
public:
    Label(Form& owner, std::string name);
    const std::string& Caption() const { return caption_; }
    void Caption(const std::string& v);
    Align Alignment() const { return align_; }
    void Alignment(Align a);
    bool WordWrap() const { return wrap_; }
    void WordWrap(bool w);
    bool BorderStyle() const { return border_; }  // true: a sunken single border
    void BorderStyle(bool b);

    Event<> Click;
    void user_click();

private:
    std::string caption_;
    Align align_ = Align::Left;
    bool wrap_ = true;
    bool border_ = false;
};

class CommandButton : public Control {
public:
    CommandButton(Form& owner, std::string name);
    const std::string& Caption() const { return caption_; }
    void Caption(const std::string& v);
    bool Default() const { return default_; }  // Enter presses it
    void Default(bool v);
    bool Cancel() const { return cancel_; }  // Esc presses it
    void Cancel(bool v);
    bool can_focus() const override { return true; }

    Event<> Click;
    // A user press: the focus moves to the button, then Click.
    void user_click();
    // Pressed without taking the focus (Enter on the Default button, Esc on the Cancel one).
    void user_press();
    // A key on the focused button: Enter and Space press it; Esc goes to the Cancel button.
    void user_key_press(int code);

private:
    std::string caption_;
    bool default_ = false, cancel_ = false;
};

// Key codes go through KeyPress by reference: the handler may set the code to 0 to
// discard the key or replace it by another code. MaxLength limits typing and pasting only:
// a longer text assigned by code is kept whole.
class TextBox : public Control {
public:
    TextBox(Form& owner, std::string name);
    const std::string& Text() const { return field_.text(); }
    void Text(const std::string& v);               // fires Change when the text changes
    int MaxLength() const { return max_length_; }  // 0: no limit (in characters)
    void MaxLength(int n);
    bool Locked() const { return locked_; }  // read-only for the user
    void Locked(bool v);
    Align Alignment() const { return align_; }
    void Alignment(Align a);
    // Selection, in characters (UTF-8 text is counted by code point).
    int SelStart() const { return field_.sel_start(); }
    void SelStart(int v);
    int SelLength() const { return field_.sel_length(); }
    void SelLength(int v);
    std::string SelText() const { return field_.sel_text(); }
    bool can_focus() const override { return true; }

    Event<> Change;
    Event<int&> KeyPress;

    // The user types: the focus comes here first, then each character is one key
    // (user_key_press). Backspace is code 8.
    void user_type(const std::string& text);
    // One key on the focused box: Enter and Esc go to the Default and Cancel buttons where
    // the window has them; otherwise KeyPress runs, and a key it leaves non-zero edits at the
    // caret (replacing the selection), with Change. Returns the code KeyPress left (0: the
    // key was discarded, or a button took it).
    int user_key_press(int code);
    // The user pastes: the first line of the text goes through KeyPress one character at a
    // time, as typing does, so a key filter holds for pasted text too. A paste is all or
    // nothing (EditField::paste): a refused one leaves the text and caret as they were,
    // stores nothing and beeps; one that goes in whole fires one Change at its end.
    void user_paste(const std::string& clipboard);
    // A text the front end found in its field that came by none of the user's edits (an
    // assistive tool set it): a paste of the whole text over the field's text, so that the
    // control takes it as a paste or refuses it whole.
    void user_replace(const std::string& text);
    // The front end edited the text itself (deleting or cutting): the new text, with Change.
    void user_set_text(const std::string& v);
    // The user moved the caret or the selection.
    void user_select(int start, int length);

private:
    void paste(const std::string& clipboard, bool over_all);
    void edited();
    EditField field_;
    int max_length_ = 0;
    bool locked_ = false;
    Align align_ = Align::Left;
};

class CheckBox : public Control {
public:
    CheckBox(Form& owner, std::string name);
    const std::string& Caption() const { return caption_; }
    void Caption(const std::string& v);
    int Value() const { return value_; }  // 0 unchecked, 1 checked, 2 grayed
    void Value(int v);                    // fires Click when the value changes
    bool can_focus() const override { return true; }

    Event<> Click;
    void user_click();  // 0 -> 1, 1 or 2 -> 0

private:
    std::string caption_;
    int value_ = 0;
};

// Option buttons form a group per container (frame, picture box or the form). Setting
// one true clears the others of its group without firing them; a group may have none
// selected.
class OptionButton : public Control {
public:
    OptionButton(Form& owner, std::string name);
    const std::string& Caption() const { return caption_; }
    void Caption(const std::string& v);
    bool Value() const { return value_; }
    void Value(bool v);  // true on an unselected button: selects it, clears the group, fires Click
    bool can_focus() const override { return true; }
    // The buttons of this one's group (this one included), in the order of declaration.
    std::vector<OptionButton*> group() const;
    // The one Tab stop of the group: the selected button, or, with none selected, the first
    // in tab order that can take the focus (visible and enabled; the container's state is
    // the whole group's).
    bool tab_stop() const;

    Event<> Click;
    void user_click();

private:
    void tab_order_changed() override;
    void redraw_group();
    std::string caption_;
    bool value_ = false;
};

class Frame : public Control {
public:
    Frame(Form& owner, std::string name);
    const std::string& Caption() const { return caption_; }
    void Caption(const std::string& v);
    bool BorderStyle() const { return border_; }
    void BorderStyle(bool b);

private:
    std::string caption_;
    bool border_ = true;
};

class PictureBox : public Control {
public:
    PictureBox(Form& owner, std::string name);
    // A picture by resource name (the front end knows how to draw it); empty: none.
    const std::string& Picture() const { return picture_; }
    void Picture(const std::string& v);
    bool BorderStyle() const { return border_; }
    void BorderStyle(bool b);

    Event<> Click;
    void user_click();

private:
    std::string picture_;
    bool border_ = true;
};

// A separator line (coordinates in twips, like VB's Line control).
class Line : public Control {
public:
    Line(Form& owner, std::string name);
    void Coords(int x1, int y1, int x2, int y2);
    int X1() const { return x1_; }
    int Y1() const { return y1_; }
    int X2() const { return x2_; }
    int Y2() const { return y2_; }
    Color BorderColor() const { return color_; }
    void BorderColor(Color c);

private:
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    Color color_ = 0x808080;
};

class ProgressBar : public Control {
public:
    ProgressBar(Form& owner, std::string name);
    int Min() const { return min_; }
    void Min(int v);
    int Max() const { return max_; }
    void Max(int v);
    int Value() const { return value_; }
    void Value(int v);

private:
    int min_ = 0, max_ = 100, value_ = 0;
};

// Tabs are numbered from 1, as the windows index them; each has a caption and a key.
// Adding and clearing tabs raise nothing; the first tab added to an empty strip becomes
// the selected one. The client area is the panel below the row of tabs, inside its
// 2-pixel border, where the windows lay their page frames.
class TabStrip : public Control {
public:
    static constexpr int kBorderPx = 2;

    TabStrip(Form& owner, std::string name);
    int add_tab(const std::string& caption, const std::string& key = "");  // its number
    void Clear();  // removes every tab: SelectedItem becomes 0
    int TabCount() const { return static_cast<int>(tabs_.size()); }
    const std::string& TabCaption(int i) const;
    void TabCaption(int i, const std::string& caption);
    const std::string& TabKey(int i) const;
    int SelectedItem() const { return selected_; }  // 0 when there are no tabs
    void SelectedItem(int i);                       // fires Click when it changes
    const std::string& SelectedKey() const { return TabKey(selected_); }
    bool can_focus() const override { return true; }

    // The client area in twips, in the coordinates of the strip's container (as Left and
    // Top are). The row of tabs is as high as the front end draws it for the strip's font;
    // headless, as high as the default look would be.
    int ClientLeft() const;
    int ClientTop() const;
    int ClientWidth() const;
    int ClientHeight() const;
    int tab_row_px() const;

    Event<> Click;
    void user_select(int i);

private:
    struct Tab {
        std::string caption, key;
    };
    std::vector<Tab> tabs_;
    int selected_ = 0;
};

enum class ComboStyle { DropdownCombo = 0, SimpleCombo = 1, DropdownList = 2 };

// Drop-down list, with an edit field (DropdownCombo) or without (DropdownList).
//  - ListIndex(i) selects item i (-1: none), sets Text to the item's text and fires
//    Click when the index changes; the Text change that comes with it fires no Change.
//  - pick(i) selects item i as a user's pick does: Click even when i is already current.
//  - select_quiet(i) makes item i current (-1: none) and raises nothing; the text stays
//    as it is (a preselection that is no pick).
//  - Text(t) on an edit field sets the text and fires Change (never Click) when the
//    text changes; the current item follows quietly: the first item whose text equals t
//    exactly, or none (-1). Typing into the edit field works the same way.
//    On a DropdownList, Text(t) selects the item with that exact text (or none) as
//    ListIndex(i) would, Click included.
//  - Clear() and AddItem() fire nothing.
//  - The edit field has a caret and a selection, edited as a text box is (EditField). A
//    text that reaches the field while the list has the focus (and the focus arriving)
//    selects the whole text, so that typing replaces it.
class ComboBox : public Control {
public:
    ComboBox(Form& owner, std::string name, ComboStyle style = ComboStyle::DropdownCombo);
    ComboStyle Style() const { return style_; }
    void Style(ComboStyle s);

    int ListIndex() const { return index_; }
    void ListIndex(int i);
    void pick(int i);
    void select_quiet(int i);
    int ListCount() const { return static_cast<int>(items_.size()); }
    const std::string& List(int i) const;  // empty text outside 0..ListCount-1
    void List(int i, const std::string& text);
    const std::string& Text() const { return field_.text(); }
    void Text(const std::string& t);
    void AddItem(const std::string& text, int index = -1);
    void RemoveItem(int index);
    void Clear();
    bool Locked() const { return locked_; }
    void Locked(bool v);
    // Selection in the edit field, in characters.
    int SelStart() const { return field_.sel_start(); }
    void SelStart(int v);
    int SelLength() const { return field_.sel_length(); }
    void SelLength(int v);
    std::string SelText() const { return field_.sel_text(); }
    bool can_focus() const override { return true; }
    void focus_arrived() override;
    // For a front end's view of the items: bumped by every change of them other than adding
    // at the end, so that a view can append what was added since it last looked.
    unsigned long long items_generation() const { return items_generation_; }

    Event<> Click;
    Event<> Change;
    Event<int&> KeyPress;

    // The user picks an item from the open list: a pick, Click even when the item is the
    // current one (nothing when Locked).
    void user_select(int i);
    // The user presses a key. Enter and Esc go to the Default and Cancel buttons where the
    // window has them; otherwise KeyPress runs first and may discard or replace the key; then
    // on a DropdownList a printable key selects the next item that starts with it (case
    // ignored); on an edit field the key edits at the caret (Change). Returns the code
    // KeyPress left (0: discarded, or a button took it).
    int user_key_press(int code);
    // The user pastes into the edit field: each character of the first line through
    // KeyPress, all or nothing, as into a text box.
    void user_paste(const std::string& clipboard);
    // A text that reached the edit field by none of the user's edits: as into a text box.
    void user_replace(const std::string& text);
    // Kept for front ends that run KeyPress alone: same as user_key_press.
    int user_edit_key(int code) { return user_key_press(code); }
    // The front end edited the text of the edit field itself (deleting or cutting).
    void user_set_text(const std::string& t);
    // The user moved the caret or the selection of the edit field.
    void user_select_text(int start, int length);

private:
    void paste(const std::string& clipboard, bool over_all);
    void set_field(const std::string& t);
    void edit_text(const std::string& t);
    void field_edited();
    void select_by_letter(char32_t key);
    int find_exact(const std::string& t) const;
    ComboStyle style_;
    std::vector<std::string> items_;
    int index_ = -1;
    EditField field_;
    bool locked_ = false;
    unsigned long long items_generation_ = 0;
};

// Periodic timer on the one event loop. A new timer is enabled with interval 0, as a
// designed timer is, so assigning its Interval starts it. Interval 0 never ticks. Enabling an
// enabled timer changes nothing; assigning Interval while enabled restarts the countdown. A tick
// re-arms the timer after its handler has returned, unless the handler itself stopped or re-armed
// it; ties between timers are ordered by due time, then by the order in which they were armed.
class Timer : public Control {
public:
    Timer(Form& owner, std::string name);
    ~Timer() override;
    int Interval() const { return interval_; }
    void Interval(int ms);
    // Enabled (of Control) starts and stops it, through any reference.

    Event<> Tick;  // the window wires its TimerN_Timer handler here

    // The host stops every timer of a window it unloads; the timer never arms again.
    void stop_for_unload();

private:
    void enabled_changed() override;
    void arm();
    void disarm();
    void fire();
    int interval_ = 0;
    unsigned long long handle_ = 0;
    unsigned long long generation_ = 0;
    bool dead_ = false;  // its window has unloaded: it never arms again
};

// Menus: a top-level menu (parent nullptr) or an item of a menu.
class Menu : public Control {
public:
    Menu(Form& owner, std::string name, Menu* parent = nullptr);
    Menu* parent() const { return parent_; }
    const std::string& Caption() const { return caption_; }
    void Caption(const std::string& v);
    bool Checked() const { return checked_; }
    void Checked(bool v);
    const std::string& Shortcut() const { return shortcut_; }  // "Ctrl+N", or empty
    void Shortcut(const std::string& v);

    Event<> Click;
    // A user choice (or its shortcut): fires Click when the item and every menu above
    // it are visible and enabled.
    void user_click();

private:
    Menu* parent_;
    std::string caption_;
    bool checked_ = false;
    std::string shortcut_;
};

struct ToolbarButton {
    std::string Key;
    std::string ToolTipText;
    std::string Image;  // resource name of the picture
};

class Toolbar : public Control {
public:
    Toolbar(Form& owner, std::string name);
    void add_button(const std::string& key, const std::string& tooltip, const std::string& image);
    const std::vector<ToolbarButton>& Buttons() const { return buttons_; }
    const ToolbarButton* button(const std::string& key) const;

    Event<const ToolbarButton&> ButtonClick;
    // A user click on the button with this key (exact key); nothing when there is none.
    void user_click(const std::string& key);

private:
    std::vector<ToolbarButton> buttons_;
};

// Status bar with panels numbered from 1.
class StatusBar : public Control {
public:
    StatusBar(Form& owner, std::string name, int panels = 0);
    int PanelCount() const { return static_cast<int>(texts_.size()); }
    void add_panel();
    const std::string& PanelText(int i) const;
    void PanelText(int i, const std::string& text);
    int PanelWidth(int i) const;  // twips
    void PanelWidth(int i, int twips);

private:
    std::vector<std::string> texts_;
    std::vector<int> widths_;
};

}  // namespace ui
