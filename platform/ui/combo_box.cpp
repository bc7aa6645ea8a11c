/*
 * Keeps a combo box's item list, selected index and edit field in step, for calls by the program
 * and for user input. Program calls change the state directly, while the user_ methods first check
 * that the user may act and then mostly join the same paths. Selections end in Click and edits in
 * Change, raised last so that handlers see the finished state. A DropdownList takes its field text
 * only from its items, so typing there searches the list instead of editing.
 */
#include <algorithm>

#include "platform/ui/controls.h"
#include "platform/ui/host.h"
#include "platform/ui/utf8.h"

namespace ui {

namespace {

// List returns a reference to this for an index out of range, so it has to outlive the call.
const std::string kEmpty;

bool starts_with_letter(const std::string& item, char32_t key) {
    const std::vector<char32_t> cps = utf8::decode(item);
    return !cps.empty() && utf8::fold_case(cps.front()) == utf8::fold_case(key);
}

}  // namespace

ComboBox::ComboBox(Form& owner, std::string name, ComboStyle style)
    : Control(owner, std::move(name), Kind::ComboBox), style_(style) {}

void ComboBox::Style(ComboStyle s) {
    if (s == style_) return;
    style_ = s;
    changed();
}

// The field takes a text without an event; with the focus here the whole text is selected.
void ComboBox::set_field(const std::string& t) {
    field_.set_text(t);
    if (has_focus()) field_.select_all();
}

int ComboBox::find_exact(const std::string& t) const {
    auto it = std::find(items_.begin(), items_.end(), t);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void ComboBox::ListIndex(int i) {
    // Selecting the current index again does nothing and raises no Click; -1 is valid and clears
    // the selection.
    if (i < -1 || i >= ListCount() || i == index_) return;
    index_ = i;
    set_field(i >= 0 ? items_[i] : kEmpty);
    changed();
    Click();
}

// Unlike ListIndex, picking the item already selected sets the field again and raises Click.
void ComboBox::pick(int i) {
    if (i < 0 || i >= ListCount()) return;
    index_ = i;
    set_field(items_[i]);
    changed();
    Click();
}

// Moves only the index: the field keeps its text and no Click is raised.
void ComboBox::select_quiet(int i) {
    if (i < -1 || i >= ListCount() || i == index_) return;
    index_ = i;
    changed();
}

const std::string& ComboBox::List(int i) const {
    return i >= 0 && i < ListCount() ? items_[i] : kEmpty;
}

void ComboBox::List(int i, const std::string& text) {
    if (i < 0 || i >= ListCount()) return;
    items_[i] = text;
    ++items_generation_;
    if (i == index_) set_field(text);
    changed();
}

void ComboBox::Text(const std::string& t) {
    if (style_ == ComboStyle::DropdownList) {
        // A text that is not in the list gives -1, which clears both selection and field.
        ListIndex(find_exact(t));
        return;
    }
    edit_text(t);
}

// The edit field's text changed: Change, with the list position following quietly.
void ComboBox::edit_text(const std::string& t) {
    if (t == field_.text()) return;
    set_field(t);
    field_edited();
}

void ComboBox::field_edited() {
    // The first exact match becomes the selection, or -1 when the text equals no item.
    index_ = find_exact(field_.text());
    changed();
    // While the field reports a paste under way, Change is held back; paste() calls this method
    // itself afterwards if the text differs.
    if (!field_.pasting()) Change();
}

void ComboBox::AddItem(const std::string& text, int index) {
    if (index < -1 || index > ListCount()) return;
    // Appending leaves the generation alone, because no existing item moves; inserting before the
    // end advances it.
    if (index != -1 && index != ListCount()) ++items_generation_;
    if (index == -1) index = ListCount();
    items_.insert(items_.begin() + index, text);
    // Keeps the same item selected: with index_ 2, an insertion at 1 makes it 3. An index of -1
    // stays.
    if (index_ >= index) ++index_;
    changed();
}

void ComboBox::RemoveItem(int index) {
    if (index < 0 || index >= ListCount()) return;
    items_.erase(items_.begin() + index);
    ++items_generation_;
    if (index == index_) {
        index_ = -1;
        // The other styles keep the removed item's text in the field, where it stands as typed
        // text.
        if (style_ == ComboStyle::DropdownList) set_field(kEmpty);
    } else if (index < index_) {
        --index_;
    }
    changed();
}

void ComboBox::Clear() {
    items_.clear();
    ++items_generation_;
    index_ = -1;
    set_field(kEmpty);
    changed();
}

void ComboBox::Locked(bool v) {
    if (v == locked_) return;
    locked_ = v;
    changed();
}

void ComboBox::SelStart(int v) {
    field_.select(v, field_.sel_length());
    changed();
}

void ComboBox::SelLength(int v) {
    field_.select(field_.sel_start(), v);
    changed();
}

void ComboBox::focus_arrived() {
    if (style_ == ComboStyle::DropdownList) return;
    field_.select_all();
    changed();
}

void ComboBox::user_select(int i) {
    if (user_focus() && !locked_) pick(i);
}

int ComboBox::user_key_press(int code) {
    if (!user_begin() || user_form_key(code)) return 0;
    KeyPress(code);
    // KeyPress takes the code by reference, so a handler can change it or set it to 0 to swallow
    // the key. A locked box still raises KeyPress but goes no further.
    if (code == 0 || locked_) return code;
    if (style_ == ComboStyle::DropdownList) {
        // Control codes, such as 8 for backspace, and 127 never start a search.
        if (code >= 32 && code != 127) select_by_letter(static_cast<char32_t>(code));
    } else if (field_.type(code, 0)) {
        field_edited();
    } else {
        changed();  // the caret may have moved
    }
    return code;
}

void ComboBox::user_paste(const std::string& clipboard) {
    paste(clipboard, false);
}

void ComboBox::user_replace(const std::string& text) {
    paste(text, true);
}

void ComboBox::paste(const std::string& clipboard, bool over_all) {
    if (!user_focus() || style_ == ComboStyle::DropdownList || locked_) return;
    const std::string before = field_.text();
    // KeyPress handlers run during the paste and may move index_, for instance by setting Text; a
    // failed paste puts this value back.
    const int index = index_;
    auto key = [this](int& code) {
        KeyPress(code);
        return user_ok();
    };
    if (!field_.paste(clipboard, over_all, 0, key)) {
        index_ = index;
        changed();
        host().Beep();
    } else if (field_.text() != before) {
        field_edited();
    }
}

// The next item after the current one (wrapping) that starts with the key, as a pick.
void ComboBox::select_by_letter(char32_t key) {
    const int n = ListCount();
    for (int step = 1; step <= n; ++step) {
        // Starts after the current item and wraps: with 3 items and index_ 2, step 1 gives 0; with
        // index_ -1 it also gives 0. The last step returns to the current item, where ListIndex
        // does nothing, so a sole match already selected raises no Click.
        const int i = (index_ + step + n) % n;
        if (starts_with_letter(items_[i], key)) {
            ListIndex(i);
            return;
        }
    }
}

void ComboBox::user_set_text(const std::string& t) {
    if (user_begin() && !locked_) Text(t);
}

void ComboBox::user_select_text(int start, int length) {
    // Locked is not tested: text in a locked box can still be selected.
    if (!user_ok()) return;
    field_.select(start, length);
    changed();
}

}  // namespace ui
