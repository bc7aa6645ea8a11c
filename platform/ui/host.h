// The window host: which windows are open, loading and unloading them with the
// platform's rules, activation, focus, message boxes and the event log. Headless by
// itself; the Qt layer plugs in as a Frontend and shows every form as a real window.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/loop/event_loop.h"
#include "platform/ui/form.h"

namespace ui {

class TabStrip;

// Message box styles and answers, as the windows pass them.
constexpr int vbOKOnly = 0;
constexpr int vbOKCancel = 1;
constexpr int vbYesNo = 4;
constexpr int vbCritical = 16;
constexpr int vbQuestion = 32;
constexpr int vbExclamation = 48;
constexpr int vbInformation = 64;
constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

struct LogEntry {
    enum class What { Load, Unload, Box };
    What what;
    std::string form;   // Load/Unload: the window; Box: the window that was active
    std::string text;   // Box: the prompt
    std::string title;  // Box: the title
    int style = 0;      // Box: buttons and icon
};

struct Screen {
    int width_px = 1024, height_px = 768;
    int width_twips() const { return width_px * kTwipsPerPixel; }
    int height_twips() const { return height_px * kTwipsPerPixel; }
};

// What a front end must do for the host. All calls come on the one UI thread.
class Frontend {
public:
    virtual ~Frontend() = default;
    virtual void form_loaded(Form& f) = 0;     // build the real window (not shown yet)
    virtual void form_unloaded(Form& f) = 0;   // tear it down
    virtual void form_activated(Form& f) = 0;  // bring the child window to the front
    // The keyboard focus is now on c (nullptr: on no control of the active window).
    virtual void focus_changed(Control* c) = 0;
    // An OK-only box (style & 7 == vbOKOnly) is shown and the call returns at once: the box
    // stays open, modal for the user, while timers and serial input go on; its answer is OK.
    // While such a box is open, the same box (title and text) is not shown again. Any other
    // box waits for the user's answer.
    virtual int message_box(const std::string& text, int style, const std::string& title) = 0;
    // Client area of the main window in twips, when the front end knows it.
    virtual bool client_size(const Form& main, int& width, int& height) = 0;
    // Height in pixels of a tab strip's row of tabs as drawn; 0: not known.
    virtual int tab_row_px(const TabStrip&) { return 0; }
    virtual void beep() {}    // the platform's warning sound
    virtual void quit() = 0;  // the main window has unloaded: end the program
};

class Host {
public:
    explicit Host(loop::EventLoop& loop);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    loop::EventLoop& loop() { return loop_; }
    void set_frontend(Frontend* f) { frontend_ = f; }
    Frontend* frontend() const { return frontend_; }

    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }

    // The language of the texts the platform itself shows (a child window's system menu,
    // the buttons of a message box): Chinese, until the program switches it with its own
    // language, as it does at start-up and on every switch.
    bool chinese() const { return chinese_; }
    void chinese(bool v) { chinese_ = v; }

    // --- window lifetime -----------------------------------------------------------
    // Loads window F: creates it with make(), registers it (find<F>() works inside its
    // Form_Load), logs the load, tells the front end, runs Form_Load, then shows it (a
    // child shows as soon as it loads, the main window as the start-up window does),
    // and makes a child the active child and runs its Form_Activate. Loading an open
    // window does nothing. Returns the window (a window that unloaded itself in its
    // Form_Load stays valid until the next collect()).
    template <class F, class Make>
    F& load(Make&& make) {
        if (F* f = find<F>()) return *f;
        std::unique_ptr<F> p = make();
        F& ref = *p;
        load_form(std::type_index(typeid(F)), std::move(p));
        return ref;
    }
    template <class F>
    F* find() const {
        return static_cast<F*>(find_form(std::type_index(typeid(F))));
    }
    template <class F>
    bool is_loaded() const {
        return find<F>() != nullptr;
    }
    // Unloads window F: runs its Form_Unload, which may refuse (returns false, the window
    // stays open). Unloading a closed window does nothing and returns true. Unloading the
    // main window first unloads every child (a refusal stops there and keeps the program
    // running), then ends the program.
    template <class F>
    bool unload() {
        Form* f = find<F>();
        return f == nullptr || unload_form(*f);
    }
    bool unload_form(Form& f);

    bool running() const { return running_; }  // false once the main window has unloaded
    Form* main_form() const { return main_; }
    std::vector<Form*> open_forms() const;  // in load order

    // --- activation and focus --------------------------------------------------------
    // The active child window. Only one child is active; a switch runs Form_Deactivate of
    // the old one, then Form_Activate of the new one. After a load the new child is active
    // and the first control in its tab order (lowest TabIndex, then the order of
    // declaration) that can take the focus gets it, with GotFocus.
    Form* active() const { return active_; }
    // A real switch to child window f (the user clicked into it): Form_Deactivate of the
    // old active child and Form_Activate of f, when f is not already the active child. The
    // front end is not told back (it did the switch); host-made activations (load, unload
    // of the active child) call Frontend::form_activated.
    void user_activate(Form& f);
    // A user's input reached a control of window f: an inactive child window is activated
    // first (user_activate), before the control's own event.
    void user_input(Form& f);

    // Focus belongs to a window: each window remembers its focused control
    // (Form::ActiveControl) and gets it back when it is activated again; a switch between
    // windows raises no LostFocus or GotFocus. focused() is the focused control of the
    // window that has the keyboard focus.
    Control* focused() const;
    // Moves the focus to c: when c lies in another window, that window is entered first
    // (activated when it is an inactive child) without focus events; then, within the
    // window, LostFocus of its focused control and GotFocus of c. When the LostFocus
    // handler moves the focus elsewhere (puts it back: the focus trap), that move wins and
    // c gets no GotFocus; a user's click or key that asked for the move is then not
    // delivered (Control::user_focus). nullptr clears the focus of the current window,
    // with LostFocus.
    void set_focus(Control* c);
    // The focused control of window f has become hidden or disabled: f keeps no focused
    // control, and nothing is raised.
    void drop_unreachable_focus(Form& f);
    // A control is being destroyed: forget it without events.
    void forget_control(Control* c);

    // --- message boxes ----------------------------------------------------------------
    // Modal message box, logged. Every box of the program has only an OK button: such a box
    // does not wait (the handler that shows it goes on and returns; the box stays open for
    // the user, and timers and serial input keep running under it), so no event ever runs
    // nested in another. A box with other buttons waits for its answer and holds the loop
    // meanwhile. Headless every box is answered at once with the next queued answer, or OK
    // (Yes for a yes/no box).
    int MsgBox(const std::string& text, int style = vbOKOnly, const std::string& title = "");
    void queue_answer(int answer) { answers_.push_back(answer); }

    // The platform's warning sound (an edit the field refuses); counted, so that a test
    // hears it.
    void Beep();
    int beeps() const { return beeps_; }

    // --- event log ---------------------------------------------------------------------
    const std::vector<LogEntry>& log() const { return log_; }
    std::vector<LogEntry> boxes() const;
    void clear_log() { log_.clear(); }

    // Destroys windows that have unloaded. Runs after every loop event and every user
    // event the front end delivers, never while a window's handler may still be running.
    void collect();

private:
    void load_form(std::type_index type, std::unique_ptr<Form> f);
    Form* find_form(std::type_index type) const;
    void activate(Form& f, bool tell_frontend);
    void deactivate_active(const Form& next);
    void enter_window(Form& f);
    void focus_first(Form& f);
    bool is_open(const Form& f) const;
    bool unload_child(Form& f);
    bool unload_main(Form& f);
    void retire(Form& f);  // the common tail of an unload that was not refused
    void activate_most_recent();
    Form* last_loaded_child() const;
    struct Entry {
        std::type_index type;
        std::unique_ptr<Form> form;
        std::uint64_t activated = 0;  // activation order, for picking the next active child
    };

    loop::EventLoop& loop_;
    Frontend* frontend_ = nullptr;
    Screen screen_;
    bool chinese_ = true;
    std::vector<Entry> forms_;
    std::vector<std::unique_ptr<Form>> unloaded_;
    Form* main_ = nullptr;
    Form* active_ = nullptr;
    Form* focus_form_ = nullptr;    // the window that has the keyboard focus
    Control* entering_ = nullptr;   // getting the focus while the old one's LostFocus runs
    std::vector<Form*> unloading_;  // forms whose Form_Unload is running
    bool closing_ = false;          // the main window is unloading its children
    std::uint64_t activations_ = 0;
    bool running_ = true;
    int beeps_ = 0;
    std::vector<int> answers_;
    std::vector<LogEntry> log_;
};

}  // namespace ui
