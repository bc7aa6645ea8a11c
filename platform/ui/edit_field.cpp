#include "platform/ui/edit_field.h"

#include <algorithm>

#include "platform/ui/utf8.h"

namespace ui {

std::string EditField::sel_text() const {
    const std::size_t from = utf8::offset(text_, sel_start_);
    return text_.substr(from, utf8::offset(text_, sel_start_ + sel_length_) - from);
}

void EditField::set_text(const std::string& t) {
    text_ = t;
    sel_start_ = utf8::length(text_);
    sel_length_ = 0;
}

void EditField::select(int start, int length) {
    const int len = utf8::length(text_);
    sel_start_ = std::clamp(start, 0, len);
    sel_length_ = std::clamp(length, 0, len - sel_start_);
}

void EditField::select_all() {
    select(0, utf8::length(text_));
}

bool EditField::type(int code, int max_length) {
    const std::string before = text_;
    const std::size_t from = utf8::offset(text_, sel_start_);
    const std::size_t to = utf8::offset(text_, sel_start_ + sel_length_);
    if (code == kKeyBackspace) {
        if (sel_length_ == 0 && sel_start_ == 0) return false;
        const std::size_t start = sel_length_ > 0 ? from : utf8::offset(text_, sel_start_ - 1);
        text_.erase(start, to - start);
        sel_start_ = sel_length_ > 0 ? sel_start_ : sel_start_ - 1;
        sel_length_ = 0;
        return text_ != before;
    }
    if (!takes(code, max_length)) return false;
    text_.replace(from, to - from, utf8::encode(static_cast<char32_t>(code)));
    sel_start_ += 1;
    sel_length_ = 0;
    return text_ != before;
}

// A character that goes in (at most max_length characters once the selection is replaced);
// control keys do not edit a one-line field.
bool EditField::takes(int code, int max_length) const {
    if (code < 32 || code == 127) return false;
    return max_length <= 0 || utf8::length(text_) - sel_length_ + 1 <= max_length;
}

bool EditField::paste(const std::string& clipboard, bool over_all, int max_length,
                      const KeyFilter& key_press) {
    const EditField before = *this;
    if (over_all) select_all();
    pasting_ = true;
    bool whole = true;
    for (char32_t pasted : utf8::decode(paste_line(clipboard))) {
        const std::string text = text_;
        int code = static_cast<int>(pasted);
        whole = key_press(code) && code > 0 &&
                utf8::fold_case(static_cast<char32_t>(code)) == utf8::fold_case(pasted) &&
                text_ == text && takes(code, max_length);
        if (!whole) break;
        type(code, max_length);
    }
    if (!whole) *this = before;
    pasting_ = false;
    return whole;
}

std::string EditField::paste_line(const std::string& clipboard) {
    return clipboard.substr(0, clipboard.find_first_of("\r\n"));
}

}  // namespace ui
