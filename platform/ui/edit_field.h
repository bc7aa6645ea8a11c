// The one-line edit field of the text box and of the drop-down list with an edit field:
// its text, the caret and the selection (in characters; UTF-8 text is counted by code
// point), and what a typed key does there. Both controls edit through this one model, and
// the Qt front end shows its caret and selection, so typing works the same everywhere.
#pragma once

#include <functional>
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

    // The control's KeyPress for one pasted character: it may discard (0) or replace the
    // code; false when the control can no longer be reached.
    using KeyFilter = std::function<bool(int& code)>;
    // A paste, all or nothing: the first line of the clipboard is typed one character at a
    // time, each through key_press first, at the caret or (over_all) over the whole text.
    // When a character is discarded or turned into another one (a change of case is none),
    // when the text changes under it (the filter empties or restarts the field), or when the
    // field cannot take it, the field gets back the text and caret it had before the paste,
    // and paste returns false.
    bool paste(const std::string& clipboard, bool over_all, int max_length,
               const KeyFilter& key_press);
    // True while a paste runs: the control holds its Change until the paste is over, so
    // that no handler stores what a refused paste left on its way.
    bool pasting() const { return pasting_; }

    // The first line of a pasted text: what goes through KeyPress one character at a time.
    static std::string paste_line(const std::string& clipboard);

private:
    bool takes(int code, int max_length) const;
    std::string text_;
    int sel_start_ = 0, sel_length_ = 0;
    bool pasting_ = false;
};

}  // namespace ui
