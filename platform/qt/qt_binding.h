// One binding per control kind: it shows a control of the control layer as a Qt widget
// and turns the user's input on that widget into the control's user_* events. A binding
// is a passive view: the widget shows only what the control holds.
#pragma once

#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/ui/control.h"

namespace qtfront {

class FormWindow;

class Binding : public QObject, public ui::ControlView {
public:
    Binding(FormWindow& window, ui::Control& control);
    ~Binding() override;
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    ui::Control& control() const { return control_; }
    FormWindow& window() const { return window_; }
    // The widget that shows the control; nullptr for controls without one (timers, menus).
    QWidget* widget() const { return widget_; }
    // Where the controls contained in this one go (frames, picture boxes).
    virtual QWidget* child_parent() const { return nullptr; }
    // A tab strip's row of tabs, in pixels (ui::Frontend::tab_row_px); 0 for other kinds.
    virtual int tab_row_px() const { return 0; }

    // Redraws from the control, with the widget's signals blocked: no feedback loops.
    void refresh() final;
    // The control is going away: never touch it (or the widget) again.
    void detach();
    bool alive() const { return alive_; }
    // Runs a user event on the control (unless the focus move that came with it was
    // refused), lets the host destroy what unloaded, redraws.
    void deliver(const std::function<void()>& event);

protected:
    void set_widget(QWidget* w);
    virtual void show_state() = 0;  // what is special to the kind
    // Parent, geometry, enabled, tooltip, font, colours, visibility; bars override it.
    virtual void show_common();
    virtual QRect geometry_px() const;
    // Gives the widget the control's rectangle (show_common).
    virtual void place(const QRect& g);

private:
    void show_font();
    void show_colours();

    FormWindow& window_;
    ui::Control& control_;
    QPointer<QWidget> widget_;
    bool alive_ = true;
    bool font_set_ = false;
    ui::Font font_;
    bool colours_set_ = false;
    ui::Color fore_ = 0, back_ = 0;
};

// The code a KeyPress handler sees for a key: a printable character by its code point,
// Backspace 8, Enter 13, Esc 27, Ctrl+A..Ctrl+Z 1..26; 0 for a key without a character
// code (cursor keys, Delete, function keys, Alt combinations).
int key_code(const QKeyEvent& e);

// Creates the binding for a control's kind (nullptr when the kind shows nothing).
std::unique_ptr<Binding> make_binding(FormWindow& window, ui::Control& control);

// Binding B for a control of kind C (C is the control's class).
template <class B, class C>
std::unique_ptr<Binding> make_binding_for(FormWindow& w, ui::Control& c) {
    return std::make_unique<B>(w, static_cast<C&>(c));
}

// The factories, one per kind, in the files of their families.
using Factory = std::unique_ptr<Binding> (*)(FormWindow&, ui::Control&);
std::unique_ptr<Binding> bind_label(FormWindow&, ui::Control&);
std::unique_ptr<Binding> bind_button(FormWindow&, ui::Control&);
std::unique_ptr<Binding> bind_text(FormWindow&, ui::Control&);
std::unique_ptr<Binding> bind_check(FormWindow&, ui::Control&);
std::unique_ptr<Binding> bind_option(FormWindow&, ui::Control&);
std::unique_ptr<Binding> bind_frame(FormWindow&, ui::Control&);
std::unique_ptr<Binding> bind_picture(FormWindow&, ui::Control&);
std::unique_ptr<Binding> bind_line(FormWindow&, ui::Control&);
std::unique_ptr<Binding> bind_progress(FormWindow&, ui::Control&);
std::unique_ptr<Binding> bind_combo(FormWindow&, ui::Control&);
std::unique_ptr<Binding> bind_tabs(FormWindow&, ui::Control&);
std::unique_ptr<Binding> bind_grid(FormWindow&, ui::Control&);
std::unique_ptr<Binding> bind_drives(FormWindow&, ui::Control&);
std::unique_ptr<Binding> bind_dirs(FormWindow&, ui::Control&);
std::unique_ptr<Binding> bind_files(FormWindow&, ui::Control&);
std::unique_ptr<Binding> bind_menu(FormWindow&, ui::Control&);
std::unique_ptr<Binding> bind_toolbar(FormWindow&, ui::Control&);
std::unique_ptr<Binding> bind_status(FormWindow&, ui::Control&);

}  // namespace qtfront
