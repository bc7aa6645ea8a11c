// The Qt front end of the window host: shows every loaded form as a real window (the
// main window with its MDI client area, child windows inside it), keeps activation and
// focus in step with the host, and shows modal message boxes.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QObject>
#include <QWidget>
#include <functional>
#include <map>
#include <string>

#include "platform/ui/host.h"

namespace qtfront {

class Binding;
class FormWindow;
class MainFormWindow;

class QtFrontend final : public QObject, public ui::Frontend {
public:
    explicit QtFrontend(ui::Host& host);
    ~QtFrontend() override;

    // ui::Frontend
    void form_loaded(ui::Form& f) override;
    void form_unloaded(ui::Form& f) override;
    void form_activated(ui::Form& f) override;
    void focus_changed(ui::Control* c) override;
    int message_box(const std::string& text, int style, const std::string& title) override;
    bool client_size(const ui::Form& main, int& width, int& height) override;
    int tab_row_px(const ui::TabStrip& t) override;
    void beep() override;
    void quit() override;

    ui::Host& host() const { return host_; }
    bool quit_requested() const { return quit_requested_; }

    // After every user event delivered to a control: destroys the windows that unloaded
    // and lets the loop driver re-arm.
    void settle();
    void set_after_settle(std::function<void()> f) { after_settle_ = std::move(f); }

    // Tools and tests: answers message boxes instead of showing them.
    using BoxAnswer =
        std::function<int(const std::string& text, int style, const std::string& title)>;
    void answer_boxes(BoxAnswer answer) { box_answer_ = std::move(answer); }

    void show_main_window();
    QMainWindow* main_window() const;
    QMdiArea* mdi_area() const;
    QMdiSubWindow* sub_window(const ui::Form& f) const;
    QWidget* widget(const ui::Control& c) const;

    // Bindings register their widgets, so that focus can be mapped back to controls.
    void add_widget(QWidget* w, Binding* b) { widgets_.insert(w, b); }
    void remove_widget(QWidget* w) { widgets_.remove(w); }

    // Our own changes to widgets (redraws, showing windows): what Qt reports while one
    // runs is not the user's doing.
    class Quiet {
    public:
        explicit Quiet(QtFrontend& f) : f_(f) { ++f_.quiet_; }
        ~Quiet() { --f_.quiet_; }
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;

    private:
        QtFrontend& f_;
    };
    bool quiet() const { return quiet_ > 0; }

    // The user switched child windows (QMdiArea::subWindowActivated).
    void user_activated(QMdiSubWindow* w);
    // Makes Qt's active child window the host's active one.
    void sync_active();

    // The host refused the focus the user's click or key gave control c (a LostFocus
    // handler put it back): the click or key itself is not delivered.
    bool refused(const ui::Control& c) const { return refused_ == &c; }
    void forget_control(const ui::Control& c) {
        if (refused_ == &c) refused_ = nullptr;
    }

private:
    bool eventFilter(QObject* o, QEvent* e) override;
    void qt_focus_changed(QWidget* now);
    void sync_focus();
    void focus_widget_of(ui::Control* c);
    int show_box(const std::string& text, int style, const std::string& title);
    Binding* binding_at(QWidget* w) const;
    FormWindow* window_of(const ui::Form& f) const;
    FormWindow* window_of(const QMdiSubWindow* w) const;

    ui::Host& host_;
    std::map<const ui::Form*, FormWindow*> windows_;
    MainFormWindow* main_ = nullptr;
    QHash<QWidget*, Binding*> widgets_;
    int quiet_ = 0;
    bool focusing_ = false;                 // the host is moving the focus (or we tell it a move)
    bool focus_queued_ = false;             // a focus move seen while quiet waits to be undone
    const ui::Control* refused_ = nullptr;  // see refused()
    bool refused_by_press_ = false;         // the refusal came with the press now delivered
    Qt::MouseButton eaten_press_ = Qt::NoButton;  // its release is not delivered either
    bool quit_requested_ = false;
    std::function<void()> after_settle_;
    BoxAnswer box_answer_;
};

}  // namespace qtfront
