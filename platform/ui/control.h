// Base of every control of the headless control layer. A control holds its state;
// code reads and writes it through VB-style properties (getter and setter share the
// property's name: Caption() reads, Caption("x") writes). A front end (the Qt layer)
// attaches a ControlView that is told after every state change, and feeds user input
// back through the user_* methods, so a test and a real window reach the same events.
//
// The rule every setter keeps: a value assigned by code runs the control's change
// event at once, nested in the assigning code, when it changes the control's state,
// and runs nothing when it does not. Disabled and hidden controls still take values
// and fire. Clearing a list (Clear) and filling it raise nothing.
//
// The rules of user input, kept by every user_* method:
//  - The user reaches only a control that is visible and enabled through every container
//    and its form.
//  - Input on a control of a child window that is not the active one activates that
//    window first (its Form_Activate, after the old one's Form_Deactivate).
//  - A click or key on a control that takes the focus moves the focus there first. When a
//    LostFocus handler refuses the move (puts the focus back), the click or key that asked
//    for it is not delivered: a button does not act, a list does not open.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

namespace ui {

class Form;
class Host;

constexpr int kTwipsPerPixel = 15;  // at 96 dpi

// Twips to whole pixels, rounded to the nearest: the one rounding rule of the layer and
// the front end, so that geometry computed in either lands on the same pixel.
int pixels(int twips);

// Character codes of keys, as KeyPress receives them. KeyPress gets every key that yields a
// character code: printable characters by their code point, Backspace 8, Enter 13, Esc 27,
// Ctrl+A..Ctrl+Z 1..26 (where no menu shortcut takes the key first).
constexpr int kKeyBackspace = 8;
constexpr int kKeyEnter = 13;
constexpr int kKeyEscape = 27;
constexpr int kKeyPaste = 22;  // Ctrl+V

using Color = std::uint32_t;  // 0xRRGGBB

struct Font {
    std::string name;  // empty: the front end's default
    double size = 0;   // points; 0: default
    bool bold = false;
};

// An event slot: the window assigns one handler, the control fires it.
template <typename... Args>
class Event {
public:
    Event& operator=(std::function<void(Args...)> f) {
        f_ = std::move(f);
        return *this;
    }
    void operator()(Args... args) const {
        if (f_) f_(args...);
    }
    explicit operator bool() const { return static_cast<bool>(f_); }

private:
    std::function<void(Args...)> f_;
};

class ControlView {
public:
    virtual ~ControlView() = default;
    virtual void refresh() = 0;  // the control's state changed; redraw from it
};

enum class Kind {
    Label,
    CommandButton,
    TextBox,
    CheckBox,
    OptionButton,
    Frame,
    PictureBox,
    ComboBox,
    ProgressBar,
    TabStrip,
    Grid,
    DriveListBox,
    DirListBox,
    FileListBox,
    Menu,
    Toolbar,
    StatusBar,
    Timer,
    Line,
    Serial,
};

class Control {
public:
    Control(Form& owner, std::string name, Kind kind);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }
    Form& owner() const { return owner_; }

    // Containment: a control inside a frame or picture box. nullptr: the form itself.
    Control* Container() const { return container_; }
    void Container(Control& c);

    // Geometry in twips, relative to the container's client area.
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void Left(int v);
    void Top(int v);
    void Width(int v);
    void Height(int v);
    void Move(int left, int top, int width, int height);
    void Move(int left, int top);

    // Hiding or disabling the control that has the focus (or a container around it) leaves
    // its window without a focused control, and raises nothing.
    bool Visible() const { return visible_; }
    void Visible(bool v);
    bool Enabled() const { return enabled_; }
    void Enabled(bool v);
    // Visible and enabled through every container and the form.
    bool effectively_visible() const;
    bool effectively_enabled() const;

    int TabIndex() const { return tab_index_; }
    void TabIndex(int v);
    const std::string& ToolTipText() const { return tooltip_; }
    void ToolTipText(const std::string& v);
    const Font& GetFont() const { return font_; }
    void SetFont(const Font& f);
    Color ForeColor() const { return fore_; }
    void ForeColor(Color c);
    Color BackColor() const { return back_; }
    void BackColor(Color c);
    bool has_fore_color() const { return has_fore_; }
    bool has_back_color() const { return has_back_; }

    // Gives this control the focus (see Host::set_focus). A silent no-op when the control
    // (or a container, or its form) is hidden or disabled, or cannot take the focus.
    void SetFocus();
    bool has_focus() const;
    virtual bool can_focus() const { return false; }
    // Called by the host as the focus arrives here, before GotFocus.
    virtual void focus_arrived() {}

    Event<> GotFocus;
    Event<> LostFocus;

    // Front end.
    void attach(ControlView* v) { view_ = v; }
    ControlView* view() const { return view_; }

protected:
    void changed();                    // tells the view
    virtual void enabled_changed() {}  // after Enabled changed, whatever the reference used
    // After Visible, Enabled or TabIndex changed: whether, and in what order, Tab reaches it.
    virtual void tab_order_changed() {}
    // Stores v in slot; true when that changed it (the setters tell the view only then).
    template <typename T>
    static bool assign(T& slot, const T& v) {
        if (slot == v) return false;
        slot = v;
        return true;
    }
    Host& host() const;
    // Guards of the user_* methods (the rules above). user_ok(): reachable. user_begin():
    // reachable, and its window activated; false when the control is no longer reachable
    // afterwards. user_focus(): user_begin(), then the focus moves here (for a control that
    // takes it); false when the move was refused or the control became unreachable.
    bool user_ok() const { return effectively_visible() && effectively_enabled(); }
    bool user_begin();
    bool user_focus();
    // Enter and Esc go to the window's Default and Cancel buttons where it has them (see
    // Form::user_form_key); true when a button took the key.
    bool user_form_key(int code);
    // Each character of text as one key (key(code)), while the control stays reachable.
    void user_keys(const std::string& text, const std::function<void(int)>& key);

private:
    Form& owner_;
    std::string name_;
    Kind kind_;
    Control* container_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 1215, height_ = 375;
    bool visible_ = true;
    bool enabled_ = true;
    int tab_index_ = 0;
    std::string tooltip_;
    Font font_;
    Color fore_ = 0, back_ = 0;
    bool has_fore_ = false, has_back_ = false;
    ControlView* view_ = nullptr;
};

// Puts each of the controls inside the container (a frame or picture box), in this order.
void Put_in(Control& container, std::initializer_list<Control*> controls);

}  // namespace ui
