// The real window of one form: the main window (menus, toolbar, status bar around the
// MDI client area) or a child window inside that area. It owns the bindings of the
// form's controls and redraws the form's own state (caption, geometry, visibility).
#pragma once

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <map>
#include <memory>
#include <vector>

#include "platform/qt/qt_binding.h"
#include "platform/ui/form.h"

namespace qtfront {

class QtFrontend;

class FormWindow : public QObject, public ui::ControlView {
public:
    FormWindow(QtFrontend& frontend, ui::Form& form);
    ~FormWindow() override;

    QtFrontend& frontend() const { return frontend_; }
    ui::Form& form() const { return form_; }
    bool alive() const { return alive_; }

    // Creates the widgets and the bindings of every control, then draws them.
    void build();
    // The form is going away: forget it and its controls, hide the window and delete
    // it later (a handler of this window may still be running).
    void retire();

    virtual QWidget* top() const = 0;   // the QMainWindow or QMdiSubWindow
    virtual QWidget* page() const = 0;  // where the form's own controls go
    virtual QMainWindow* main_window() const { return nullptr; }
    QWidget* parent_for(const ui::Control& c) const;
    Binding* binding_for(const ui::Control* c) const;

    void refresh() final;

protected:
    virtual void create_widgets() = 0;
    virtual void show_form() = 0;
    // Keys no control took: Enter and Esc go to the focused button, or to the window's
    // Default and Cancel buttons (through the control layer).
    bool form_key(QKeyEvent* e);

private:
    void order_tabs();
    void stack_backgrounds();

    QtFrontend& frontend_;
    ui::Form& form_;
    bool alive_ = true;
    std::vector<std::unique_ptr<Binding>> bindings_;
    std::map<const ui::Control*, Binding*> by_control_;
};

// The client area of the main window: the workspace colour and the background picture.
class WorkspaceArea : public QMdiArea {
public:
    explicit WorkspaceArea(QWidget* parent = nullptr);
    void set_picture(const std::string& name);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::string picture_;
};

class MainFormWindow final : public FormWindow {
public:
    MainFormWindow(QtFrontend& frontend, ui::Form& form);
    ~MainFormWindow() override;
    QWidget* top() const override { return window_; }
    QWidget* page() const override;
    QMainWindow* main_window() const override { return window_; }
    WorkspaceArea* area() const { return area_; }
    // The client area (the MDI viewport) in pixels, laid out even before it shows.
    QSize client_px() const;
    void show_window();

private:
    void create_widgets() override;
    void show_form() override;

    QPointer<QMainWindow> window_;
    WorkspaceArea* area_ = nullptr;
    QRect placed_;
};

class ChildFormWindow final : public FormWindow {
public:
    ChildFormWindow(QtFrontend& frontend, ui::Form& form);
    ~ChildFormWindow() override;
    QWidget* top() const override { return sub_; }
    QWidget* page() const override { return page_; }
    QMdiSubWindow* sub_window() const { return sub_; }

private:
    void create_widgets() override;
    void show_form() override;
    void show_flags();
    void show_geometry();

    QPointer<QMdiSubWindow> sub_;
    QWidget* page_ = nullptr;
    Qt::WindowFlags flags_;
    QRect placed_;
    QSize page_size_;
    bool fixed_ = false;
};

}  // namespace qtfront
