/*
 * Implements the standard controls: what their setters store, when the view is told, and when an
 * event fires. A user method first passes a guard from Control and then goes through the same
 * setter or event that code uses, so both reach the same handlers. Handlers run nested in the call
 * and may change the control, so state is stored and the view refreshed before the event is fired.
 * Text boxes leave the editing itself to their EditField, and option buttons act as a group found
 * through the form's control list.
 */
#include "platform/ui/controls.h"

#include <algorithm>

#include "platform/ui/form.h"
#include "platform/ui/host.h"
#include "platform/ui/utf8.h"

namespace ui {

namespace {

// Getters that return a reference hand this out for an index outside the range. It lives as long
// as the program, so the reference does not dangle as one to a temporary would.
const std::string kEmpty;

}  // namespace

// --- Label -----------------------------------------------------------------------------

Label::Label(Form& owner, std::string name) : Control(owner, std::move(name), Kind::Label) {}

void Label::Caption(const std::string& v) {
    if (assign(caption_, v)) changed();
}
void Label::Alignment(Align a) {
    if (assign(align_, a)) changed();
}
void Label::WordWrap(bool w) {
    if (assign(wrap_, w)) changed();
}
void Label::BorderStyle(bool b) {
    if (assign(border_, b)) changed();
}
void Label::user_click() {
    if (user_ok()) Click();
}

// --- CommandButton ---------------------------------------------------------------------

CommandButton::CommandButton(Form& owner, std::string name)
    : Control(owner, std::move(name), Kind::CommandButton) {}

void CommandButton::Caption(const std::string& v) {
    if (assign(caption_, v)) changed();
}
void CommandButton::Default(bool v) {
    if (assign(default_, v)) changed();
}
void CommandButton::Cancel(bool v) {
    if (assign(cancel_, v)) changed();
}
void CommandButton::user_click() {
    if (user_focus()) Click();
}

void CommandButton::user_press() {
    if (user_begin()) Click();
}

void CommandButton::user_key_press(int code) {
    if (!user_begin()) return;
    // Enter is taken here before user_form_key sees it, so the focused button is pressed rather
    // than the window's Default button.
    if (code == kKeyEnter || code == ' ') {
        Click();
    } else {
        user_form_key(code);
    }
}

// --- TextBox ---------------------------------------------------------------------------

TextBox::TextBox(Form& owner, std::string name) : Control(owner, std::move(name), Kind::TextBox) {}

void TextBox::Text(const std::string& v) {
    // A Change handler that writes the same text back ends here instead of firing Change again.
    if (v == field_.text()) return;
    // The caret goes to the end of a text put in by code, as a line edit puts it.
    field_.set_text(v);
    edited();
}

void TextBox::MaxLength(int n) {
    // A negative length is stored as 0, which means no limit.
    if (assign(max_length_, std::max(n, 0))) changed();
}
void TextBox::Locked(bool v) {
    if (assign(locked_, v)) changed();
}
void TextBox::Alignment(Align a) {
    if (assign(align_, a)) changed();
}

void TextBox::SelStart(int v) {
    field_.select(v, field_.sel_length());
    changed();
}

void TextBox::SelLength(int v) {
    field_.select(field_.sel_start(), v);
    changed();
}

// A KeyPress handler may assign Text in the middle of a paste. The view is refreshed then, but
// Change waits until paste() calls this again with the field no longer pasting.
void TextBox::edited() {
    changed();
    if (!field_.pasting()) Change();
}

int TextBox::user_key_press(int code) {
    if (!user_begin() || user_form_key(code)) return 0;
    // The handler gets code by reference, and what it leaves is both typed and returned: one that
    // turns 97 into 65 makes the box insert A and the caller receive 65. It runs for a locked box
    // too; only the edit is held back.
    KeyPress(code);
    if (code != 0 && !locked_ && field_.type(code, max_length_)) {
        edited();
    } else if (code != 0) {
        changed();  // the caret may have moved
    }
    return code;
}

void TextBox::user_type(const std::string& text) {
    if (user_focus()) user_keys(text, [this](int code) { user_key_press(code); });
}

void TextBox::user_paste(const std::string& clipboard) {
    paste(clipboard, false);
}

void TextBox::user_replace(const std::string& text) {
    paste(text, true);
}

void TextBox::paste(const std::string& clipboard, bool over_all) {
    // The focus is asked for before the lock is looked at, so a locked box still takes the focus.
    if (!user_focus() || locked_) return;
    // A copy, because the field and the handlers change the text during the paste. Comparing with
    // it afterwards keeps Change silent when the result is the same, as when "abc" is pasted over
    // "abc".
    const std::string before = field_.text();
    auto key = [this](int& code) {
        // The handler may hide or disable the box, so after each character the field is told
        // whether the user can still reach it.
        KeyPress(code);
        return user_ok();
    };
    if (!field_.paste(clipboard, over_all, max_length_, key)) {
        // The text is as before, but a front end may already show the refused one; the refresh
        // lets it redraw from the control.
        changed();
        host().Beep();
    } else if (field_.text() != before) {
        edited();
    }
}

void TextBox::user_set_text(const std::string& v) {
    // Going through Text() means that an unchanged text fires nothing and that the caret is placed
    // as for an assignment by code.
    if (user_begin() && !locked_) Text(v);
}

void TextBox::user_select(int start, int length) {
    if (!user_ok()) return;
    field_.select(start, length);
    changed();
}

// --- CheckBox --------------------------------------------------------------------------

CheckBox::CheckBox(Form& owner, std::string name)
    : Control(owner, std::move(name), Kind::CheckBox) {}

void CheckBox::Caption(const std::string& v) {
    if (assign(caption_, v)) changed();
}

void CheckBox::Value(int v) {
    if (v < 0 || v > 2 || v == value_) return;  // only 0, 1 and 2 are states
    value_ = v;
    changed();
    // Fired last, so that the handler reads the new value; a handler that assigns Value again
    // nests here.
    Click();
}

void CheckBox::user_click() {
    if (user_focus()) Value(value_ == 0 ? 1 : 0);
}

// --- OptionButton ----------------------------------------------------------------------

OptionButton::OptionButton(Form& owner, std::string name)
    : Control(owner, std::move(name), Kind::OptionButton) {}

void OptionButton::Caption(const std::string& v) {
    if (assign(caption_, v)) changed();
}

std::vector<OptionButton*> OptionButton::group() const {
    std::vector<OptionButton*> out;
    for (Control* c : owner().controls()) {
        // Buttons placed directly on the form all have a null container and so form one group. The
        // kind test is what makes the downcast below valid.
        if (c->kind() == Kind::OptionButton && c->Container() == Container()) {
            out.push_back(static_cast<OptionButton*>(c));
        }
    }
    return out;
}

void OptionButton::Value(bool v) {
    if (v == value_) return;
    value_ = v;
    if (v) {
        for (OptionButton* b : group()) {
            // Written to the field directly, since Value(false) would redraw the group once for
            // each button. The redraw follows when the whole group is settled, so no view sees two
            // selected buttons.
            if (b != this) b->value_ = false;
        }
    }
    redraw_group();
    if (v) Click();  // switching a button off is no click
}

// The selection and the Tab stop are the group's: every button of it is redrawn.
void OptionButton::redraw_group() {
    for (OptionButton* b : group()) b->changed();
}

void OptionButton::tab_order_changed() {
    redraw_group();
}

// With none selected, the lowest TabIndex among visible and enabled buttons wins, and the strict
// comparison leaves a tie to the earlier one in the group: indexes 4, 2, 2 give the second button.
// When no button qualifies, first stays null and the answer is false for each of them.
bool OptionButton::tab_stop() const {
    if (value_) return true;
    const OptionButton* first = nullptr;
    for (const OptionButton* b : group()) {
        if (b->value_) return false;
        if (!b->Visible() || !b->Enabled()) continue;
        if (first == nullptr || b->TabIndex() < first->TabIndex()) first = b;
    }
    return first == this;
}

void OptionButton::user_click() {
    // A click on the button that is already selected moves the focus but fires no Click, because
    // Value() returns early.
    if (user_focus()) Value(true);
}

// --- Frame, PictureBox, Line, ProgressBar ------------------------------------------------

Frame::Frame(Form& owner, std::string name) : Control(owner, std::move(name), Kind::Frame) {}

void Frame::Caption(const std::string& v) {
    if (assign(caption_, v)) changed();
}
void Frame::BorderStyle(bool b) {
    if (assign(border_, b)) changed();
}

PictureBox::PictureBox(Form& owner, std::string name)
    : Control(owner, std::move(name), Kind::PictureBox) {}

void PictureBox::Picture(const std::string& v) {
    if (assign(picture_, v)) changed();
}
void PictureBox::BorderStyle(bool b) {
    if (assign(border_, b)) changed();
}
void PictureBox::user_click() {
    if (user_ok()) Click();
}

Line::Line(Form& owner, std::string name) : Control(owner, std::move(name), Kind::Line) {}

void Line::Coords(int x1, int y1, int x2, int y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    changed();
}
void Line::BorderColor(Color c) {
    if (assign(color_, c)) changed();
}

ProgressBar::ProgressBar(Form& owner, std::string name)
    : Control(owner, std::move(name), Kind::ProgressBar) {}

// The value always stays within Min..Max, so the bar never draws outside its range.
void ProgressBar::Min(int v) {
    min_ = v;
    // A Min above Max pulls Max up with it: Min(120) on 0..100 gives 120..120 and a value of 120.
    // This must come before the clamp, as std::clamp requires its lower bound not to exceed the
    // upper one.
    max_ = std::max(max_, min_);
    value_ = std::clamp(value_, min_, max_);
    changed();
}
void ProgressBar::Max(int v) {
    max_ = v;
    // The mirror case of Min(): Max(-5) on 0..100 lowers Min to -5 and the value with it.
    min_ = std::min(min_, max_);
    value_ = std::clamp(value_, min_, max_);
    changed();
}
void ProgressBar::Value(int v) {
    // Clamped before the comparison, so Value(150) on a bar already full at 100 causes no refresh.
    if (assign(value_, std::clamp(v, min_, max_))) changed();
}

// --- TabStrip --------------------------------------------------------------------------

TabStrip::TabStrip(Form& owner, std::string name)
    : Control(owner, std::move(name), Kind::TabStrip) {}

int TabStrip::add_tab(const std::string& caption, const std::string& key) {
    tabs_.push_back(Tab{caption, key});
    if (selected_ == 0) selected_ = 1;  // a strip always shows one tab
    changed();
    return TabCount();
}

void TabStrip::Clear() {
    tabs_.clear();
    selected_ = 0;
    changed();
}

const std::string& TabStrip::TabCaption(int i) const {
    return i >= 1 && i <= TabCount() ? tabs_[i - 1].caption : kEmpty;
}

void TabStrip::TabCaption(int i, const std::string& caption) {
    if (i < 1 || i > TabCount()) return;
    if (assign(tabs_[i - 1].caption, caption)) changed();
}

const std::string& TabStrip::TabKey(int i) const {
    return i >= 1 && i <= TabCount() ? tabs_[i - 1].key : kEmpty;
}

void TabStrip::SelectedItem(int i) {
    // Zero is refused too, so a strip that has tabs cannot be left without a selected one.
    if (i < 1 || i > TabCount() || i == selected_) return;
    selected_ = i;
    changed();
    Click();
}

void TabStrip::user_select(int i) {
    if (user_focus()) SelectedItem(i);
}

// Headless, a row of tabs is the font's line (about 1.45 em for the Chinese faces) plus
// 12 pixels of padding, as the front end's default look draws it.
int TabStrip::tab_row_px() const {
    if (Frontend* fe = host().frontend()) {
        // Zero or a negative height from the front end counts as no answer and falls through to
        // the estimate.
        if (const int px = fe->tab_row_px(*this); px > 0) return px;
    }
    constexpr double kDefaultPoints = 9;
    const double points = GetFont().size > 0 ? GetFont().size : kDefaultPoints;
    // Points become pixels at 96 dpi by 4/3. For 9 points that is 12 pixels, times 1.45 is 17.4,
    // rounded to 17, and the row is 29 pixels high.
    return 12 + static_cast<int>(points * 4 / 3 * 1.45 + 0.5);
}

int TabStrip::ClientLeft() const {
    return Left() + kBorderPx * kTwipsPerPixel;
}
int TabStrip::ClientTop() const {
    // With a 29-pixel row the client area starts 31 pixels, or 465 twips, below the strip's top.
    return Top() + (tab_row_px() + kBorderPx) * kTwipsPerPixel;
}
int TabStrip::ClientWidth() const {
    return std::max(0, Width() - 2 * kBorderPx * kTwipsPerPixel);
}
int TabStrip::ClientHeight() const {
    // The row and both borders take 33 pixels, or 495 twips, in that case; a strip of the default
    // height of 375 would come out negative, so it gives 0.
    return std::max(0, Height() - (tab_row_px() + 2 * kBorderPx) * kTwipsPerPixel);
}

// --- Menu ------------------------------------------------------------------------------

Menu::Menu(Form& owner, std::string name, Menu* parent)
    : Control(owner, std::move(name), Kind::Menu), parent_(parent) {
    // The parent menu is the container: visibility and enabling come down through it.
    if (parent_ != nullptr) Container(*parent_);
}

void Menu::Caption(const std::string& v) {
    if (assign(caption_, v)) changed();
}
void Menu::Checked(bool v) {
    if (assign(checked_, v)) changed();
}
void Menu::Shortcut(const std::string& v) {
    if (assign(shortcut_, v)) changed();
}
void Menu::user_click() {
    if (user_ok()) Click();
}

// --- Toolbar ---------------------------------------------------------------------------

Toolbar::Toolbar(Form& owner, std::string name) : Control(owner, std::move(name), Kind::Toolbar) {}

void Toolbar::add_button(const std::string& key, const std::string& tooltip,
                         const std::string& image) {
    buttons_.push_back(ToolbarButton{key, tooltip, image});
    changed();
}

// With duplicate keys the first button wins. The pointer leads into the vector, so it must not be
// kept across add_button(), which may move the elements.
const ToolbarButton* Toolbar::button(const std::string& key) const {
    auto it = std::find_if(buttons_.begin(), buttons_.end(),
                           [&](const ToolbarButton& b) { return b.Key == key; });
    return it == buttons_.end() ? nullptr : &*it;
}

void Toolbar::user_click(const std::string& key) {
    if (!user_ok()) return;
    const ToolbarButton* b = button(key);
    if (b == nullptr) return;
    const ToolbarButton pressed = *b;  // the handler may change the buttons
    ButtonClick(pressed);
}

// --- StatusBar -------------------------------------------------------------------------

namespace {
constexpr int kDefaultPanelWidth = 1440;  // one inch, the platform's default panel
}

// widths_ takes its size from texts_, which works because texts_ is declared first in the class
// and members are initialised in that order. A negative panel count gives an empty bar.
StatusBar::StatusBar(Form& owner, std::string name, int panels)
    : Control(owner, std::move(name), Kind::StatusBar),
      texts_(static_cast<std::size_t>(std::max(panels, 0))),
      widths_(texts_.size(), kDefaultPanelWidth) {}

void StatusBar::add_panel() {
    // Both vectors grow together: PanelCount() looks only at texts_, yet its range check also
    // guards the access to widths_.
    texts_.emplace_back();
    widths_.push_back(kDefaultPanelWidth);
    changed();
}

const std::string& StatusBar::PanelText(int i) const {
    return i >= 1 && i <= PanelCount() ? texts_[i - 1] : kEmpty;
}

void StatusBar::PanelText(int i, const std::string& text) {
    if (i < 1 || i > PanelCount()) return;
    if (assign(texts_[i - 1], text)) changed();
}

int StatusBar::PanelWidth(int i) const {
    return i >= 1 && i <= PanelCount() ? widths_[i - 1] : 0;
}

void StatusBar::PanelWidth(int i, int twips) {
    if (i < 1 || i > PanelCount()) return;
    // A negative width is stored as 0, so assigning -50 to a panel of width 0 changes nothing and
    // causes no refresh.
    if (assign(widths_[i - 1], std::max(twips, 0))) changed();
}

}  // namespace ui
