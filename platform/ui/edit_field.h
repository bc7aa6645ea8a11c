// The one-line edit field of the text box and of the drop-down list with an edit field:
// its text, the caret and the selection (in characters; UTF-8 text is counted by code
// point), and what a typed key does there. Both controls edit through this one model, and
// the Qt front end shows its caret and selection, so typing works the same everywhere.
#pragma once

#include <string>

#include "platform/ui/control.h"

namespace ui {

class EditField {
public:
    const std::string& text() const { return text_; }
    int sel_start() const { return sel_start_; }
    int sel_length() const { return sel_length_; }
    std::string sel_text() const;

    // A text put in by code: the caret goes to its end.
    void set_text(const std::string& t);
    // Keeps the selection inside the text.
    void select(int start, int length);
    void select_all();

    // One key that went through KeyPress: a character replaces the selection or goes in at
    // the caret (nothing when max_length characters would be exceeded; 0: no limit);
    // Backspace deletes the selection, or the character before the caret. Other control
    // codes do not edit. Returns true when the text changed.
    bool type(int code, int max_length);

    // The first line of a pasted text: what goes through KeyPress one character at a time.
    static std::string paste_line(const std::string& clipboard);

private:
    std::string text_;
    int sel_start_ = 0, sel_length_ = 0;
};

}  // namespace ui
