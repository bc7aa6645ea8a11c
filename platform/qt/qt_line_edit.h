// A QLineEdit that edits through the control layer's edit field (platform/ui/edit_field.h):
// every key with a character code goes to the control (KeyPress, then the layer's own edit
// at its caret), pasted and input-method text goes through KeyPress one character at a
// time, and the line edit only shows the control's text, caret and selection. Qt itself
// edits only what has no character code (Delete, cut, undo) and reports the result, and it
// moves the caret, which the control follows. A text that reaches the line edit any other
// way (set by an assistive tool through the accessibility bus) goes to the control as a
// paste over the whole text, or is drawn back: the line edit never shows a text its
// control does not hold.
#pragma once

#include <QLineEdit>
#include <QObject>
#include <functional>
#include <string>
#include <utility>

namespace qtfront {

class Binding;

class LineEditLink final : public QObject {
public:
    // What the control does for the link (the user_* methods of a text box or a list).
    struct Target {
        std::function<int(int code)> key;                   // returns the code KeyPress left
        std::function<void(const std::string&)> paste;      // each character through KeyPress
        std::function<void(const std::string&)> replace;    // a paste over the whole text
        std::function<void(const std::string&)> set_text;   // Qt's own edit
        std::function<void(int start, int length)> select;  // the caret moved
    };
    // Keys arrive at `keys_from` (the line edit itself, or the list that owns it).
    LineEditLink(Binding& binding, QLineEdit* edit, QWidget* keys_from, Target target);

    // Shows the control's state: text, caret and selection, read-only.
    void show(const std::string& text, int sel_start, int sel_length, bool locked);

private:
    bool eventFilter(QObject* o, QEvent* e) override;
    bool key(QKeyEvent* e);
    bool input_method(QInputMethodEvent* e);
    void context_menu(const QPoint& global);
    void paste(const QString& text);
    void take_text();
    void take_foreign_text();
    void take_caret();
    void show_caret();
    std::pair<int, int> selection() const;
    bool ours() const;

    Binding& binding_;
    QLineEdit* edit_;
    Target target_;
    std::pair<int, int> caret_{0, 0};  // the control's caret and selection, last shown
    QString known_;                    // the text last shown or taken from the user's edit
    bool foreign_due_ = false;         // a text Qt put in is to be looked at
};

}  // namespace qtfront
