#include <algorithm>
#include <cctype>

#include "platform/ui/controls.h"
#include "platform/ui/utf8.h"

namespace ui {

namespace {

const std::string kEmpty;
constexpr int kBackspace = 8;

char32_t fold(char32_t c) {
    return c < 128 ? static_cast<char32_t>(std::tolower(c)) : c;
}

bool starts_with_letter(const std::string& item, char32_t key) {
    const std::vector<char32_t> cps = utf8::decode(item);
    return !cps.empty() && fold(cps.front()) == fold(key);
}

}  // namespace

ComboBox::ComboBox(Form& owner, std::string name, ComboStyle style)
    : Control(owner, std::move(name), Kind::ComboBox), style_(style) {}

void ComboBox::Style(ComboStyle s) {
    if (s == style_) return;
    style_ = s;
    changed();
}

void ComboBox::set_text_quiet(const std::string& t) {
    text_ = t;
}

int ComboBox::find_exact(const std::string& t) const {
    auto it = std::find(items_.begin(), items_.end(), t);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void ComboBox::ListIndex(int i) {
    if (i < -1 || i >= ListCount() || i == index_) return;
    index_ = i;
    set_text_quiet(i >= 0 ? items_[i] : kEmpty);
    changed();
    Click();
}

const std::string& ComboBox::List(int i) const {
    return i >= 0 && i < ListCount() ? items_[i] : kEmpty;
}

void ComboBox::List(int i, const std::string& text) {
    if (i < 0 || i >= ListCount()) return;
    items_[i] = text;
    if (i == index_) set_text_quiet(text);
    changed();
}

void ComboBox::Text(const std::string& t) {
    if (style_ == ComboStyle::DropdownList) {
        ListIndex(find_exact(t));
        return;
    }
    edit_text(t);
}

// The edit field's text changed: Change, with the list position following quietly.
void ComboBox::edit_text(const std::string& t) {
    if (t == text_) return;
    set_text_quiet(t);
    index_ = find_exact(t);
    changed();
    Change();
}

void ComboBox::AddItem(const std::string& text, int index) {
    if (index < -1 || index > ListCount()) return;
    if (index == -1) index = ListCount();
    items_.insert(items_.begin() + index, text);
    if (index_ >= index) ++index_;
    changed();
}

void ComboBox::RemoveItem(int index) {
    if (index < 0 || index >= ListCount()) return;
    items_.erase(items_.begin() + index);
    if (index == index_) {
        index_ = -1;
        if (style_ == ComboStyle::DropdownList) set_text_quiet(kEmpty);
    } else if (index < index_) {
        --index_;
    }
    changed();
}

void ComboBox::Clear() {
    items_.clear();
    index_ = -1;
    set_text_quiet(kEmpty);
    changed();
}

void ComboBox::Locked(bool v) {
    if (v == locked_) return;
    locked_ = v;
    changed();
}

void ComboBox::user_select(int i) {
    if (user_focus() && !locked_) ListIndex(i);
}

int ComboBox::user_edit_key(int code) {
    if (!user_ok()) return 0;
    KeyPress(code);
    return code;
}

void ComboBox::user_key_press(int code) {
    if (!user_ok()) return;
    KeyPress(code);
    if (code == 0 || locked_) return;
    if (style_ == ComboStyle::DropdownList) {
        if (code >= 32 && code != 127) select_by_letter(static_cast<char32_t>(code));
        return;
    }
    if (code == kBackspace) {
        const int len = utf8::length(text_);
        if (len > 0) edit_text(text_.substr(0, utf8::offset(text_, len - 1)));
    } else if (code >= 32 && code != 127) {
        edit_text(text_ + utf8::encode(static_cast<char32_t>(code)));
    }
}

// The next item after the current one (wrapping) that starts with the key, as a pick.
void ComboBox::select_by_letter(char32_t key) {
    const int n = ListCount();
    for (int step = 1; step <= n; ++step) {
        const int i = (index_ + step + n) % n;
        if (starts_with_letter(items_[i], key)) {
            ListIndex(i);
            return;
        }
    }
}

void ComboBox::user_set_text(const std::string& t) {
    if (user_ok() && !locked_) Text(t);
}

}  // namespace ui
