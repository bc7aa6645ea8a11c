// A window of the program. Subclasses declare their controls as members (each names
// the form as its owner) and override the form events. Forms are created by the host
// when they load and destroyed after they unload; see host.h.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace ui {

class CommandButton;

enum class FormKind {
    MdiParent,  // the main window: menus, toolbar, status bar and a client area
    MdiChild,   // every other window, inside the main window's client area
};

enum class Border { Sizable, FixedSingle, FixedDialog };

class Form {
public:
    Form(Host& host, std::string name, FormKind kind = FormKind::MdiChild);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }
    FormKind kind() const { return kind_; }
    Host& host() const { return host_; }

    const std::string& Caption() const { return caption_; }
    void Caption(const std::string& v);

    // Outer geometry in twips; for a child, relative to the main window's client area.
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
    // Client (inner) size in twips: the outer size less the frame; for the main window,
    // the size of the client area that holds the child windows (as the front end reports
    // it, or the outer size less a fixed chrome when headless).
    int ScaleWidth() const;
    int ScaleHeight() const;
    // Design client size: the outer size is set so that the client area has this size.
    void set_client_size(int width, int height);

    Border BorderStyle() const { return border_; }
    void BorderStyle(Border b);
    bool MinButton() const { return min_button_; }
    void MinButton(bool v);
    bool MaxButton() const { return max_button_; }
    void MaxButton(bool v);
    // Resource name of the picture behind the client area (main window); empty: none.
    const std::string& Picture() const { return picture_; }
    void Picture(const std::string& v);

    bool Visible() const { return visible_; }
    void Visible(bool v);
    void Show() { Visible(true); }
    void Hide() { Visible(false); }
    bool Enabled() const { return enabled_; }
    void Enabled(bool v);

    const std::vector<Control*>& controls() const { return controls_; }
    Control* control(const std::string& name) const;

    // The control of this window that has the focus while the window is active, and gets
    // it back when the window is activated again; nullptr: none.
    Control* ActiveControl() const { return active_control_; }

    // The buttons Enter and Esc press: the first visible, enabled one marked Default
    // (Cancel); nullptr when there is none.
    CommandButton* default_button() const;
    CommandButton* cancel_button() const;
    // A key the user pressed in this window: Enter clicks the Default button and Esc the
    // Cancel button, unless the focused control is that button or another button (which
    // takes Enter itself). Returns true when a button took the key; such a key reaches no
    // KeyPress. `from` is the control the key was pressed on (nullptr: the window itself).
    bool user_form_key(int code, Control* from = nullptr);

    // Events, run by the host.
    virtual void Form_Load() {}
    virtual bool Form_Unload() { return true; }  // false refuses the close
    // The window became the active child window: after loading, and on every real switch
    // to it (never when a message box closes).
    virtual void Form_Activate() {}
    // Another child window is becoming the active one (not when this window unloads).
    virtual void Form_Deactivate() {}

    // Front end.
    void attach(ControlView* v) { view_ = v; }
    ControlView* view() const { return view_; }
    void changed();

private:
    friend class Control;
    friend class Host;
    void add(Control* c) { controls_.push_back(c); }
    void remove(Control* c);
    struct Size {
        int width, height;
    };
    Size frame() const;  // outer less client size

    Host& host_;
    std::string name_;
    FormKind kind_;
    std::string caption_;
    int left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
    Border border_ = Border::Sizable;
    bool min_button_ = true, max_button_ = true;
    std::string picture_;
    bool visible_ = false;
    bool enabled_ = true;
    std::vector<Control*> controls_;
    Control* active_control_ = nullptr;  // kept by the host
    ControlView* view_ = nullptr;
};

}  // namespace ui
