/*
 * Keeps one widget in step with one control and carries the widget's input back to it. refresh()
 * pushes what the kinds share through show_common(), then leaves the rest to the subclass's
 * show_state(). deliver() goes the other way: it runs the event, lets the frontend settle and
 * redraws from the control. alive_ guards both paths, and once detach() has cleared it neither
 * touches the control. make_binding() picks the factory by the control's kind from a fixed table.
 */
#include "platform/qt/qt_binding.h"

#include <QPalette>
#include <QSignalBlocker>
#include <algorithm>
#include <array>
#include <optional>

#include "platform/qt/qt_form_window.h"
#include "platform/qt/qt_frontend.h"
#include "platform/qt/qt_text.h"

namespace qtfront {

namespace {

struct KindFactory {
    ui::Kind kind;
    Factory make;
};

// Timers and serial ports show nothing.
const std::array<KindFactory, 18> kFactories{{
    {ui::Kind::Label, bind_label},
    {ui::Kind::CommandButton, bind_button},
    {ui::Kind::TextBox, bind_text},
    {ui::Kind::CheckBox, bind_check},
    {ui::Kind::OptionButton, bind_option},
    {ui::Kind::Frame, bind_frame},
    {ui::Kind::PictureBox, bind_picture},
    {ui::Kind::ComboBox, bind_combo},
    {ui::Kind::ProgressBar, bind_progress},
    {ui::Kind::TabStrip, bind_tabs},
    {ui::Kind::Grid, bind_grid},
    {ui::Kind::DriveListBox, bind_drives},
    {ui::Kind::DirListBox, bind_dirs},
    {ui::Kind::FileListBox, bind_files},
    {ui::Kind::Menu, bind_menu},
    {ui::Kind::Toolbar, bind_toolbar},
    {ui::Kind::StatusBar, bind_status},
    {ui::Kind::Line, bind_line},
}};

bool same_font(const ui::Font& a, const ui::Font& b) {
    return a.name == b.name && a.size == b.size && a.bold == b.bold;
}

}  // namespace

Binding::Binding(FormWindow& window, ui::Control& control) : window_(window), control_(control) {}

Binding::~Binding() {
    // Unless detach() has already run, this still uses control_ and the window, so both must exist
    // at this point.
    detach();
}

void Binding::set_widget(QWidget* w) {
    widget_ = w;
    window_.frontend().add_widget(w, this);
}

void Binding::detach() {
    if (!alive_) return;
    // Cleared first, so a refresh() or deliver() reached from the calls below returns at once, and
    // the destructor's detach() after an explicit one does nothing.
    alive_ = false;
    // If the control has been given another view meanwhile, that one stays attached.
    if (control_.view() == this) control_.attach(nullptr);
    window_.frontend().forget_control(control_);
    if (widget_) window_.frontend().remove_widget(widget_);
}

void Binding::refresh() {
    if (!alive_) return;
    QtFrontend::Quiet quiet(window_.frontend());
    std::optional<QSignalBlocker> block;
    if (widget_) block.emplace(widget_.data());
    if (widget_) show_common();
    show_state();
}

QRect Binding::geometry_px() const {
    // Left and Top may be negative; only the size is held at 0 or more.
    return QRect(px(control_.Left()), px(control_.Top()), std::max(0, px(control_.Width())),
                 std::max(0, px(control_.Height())));
}

void Binding::show_common() {
    QWidget* w = widget_;
    QWidget* parent = window_.parent_for(control_);
    // Qt hides a widget when its parent changes and moves it to the new parent's origin, so this
    // must come before place() and the visibility step at the end.
    if (parent != nullptr && w->parentWidget() != parent) w->setParent(parent);
    place(geometry_px());
    w->setEnabled(control_.Enabled());
    const QString tip = qs(control_.ToolTipText());
    if (w->toolTip() != tip) w->setToolTip(tip);
    show_font();
    show_colours();
    // isHidden() is the widget's own flag, whereas isVisible() is also false under a hidden
    // parent. Being equal to Visible() means the two disagree, and only then is the widget
    // changed.
    if (w->isHidden() == control_.Visible()) w->setVisible(control_.Visible());
}

void Binding::place(const QRect& g) {
    if (widget_->geometry() != g) widget_->setGeometry(g);
}

void Binding::show_font() {
    const ui::Font& f = control_.GetFont();
    const bool is_default = f.name.empty() && f.size <= 0 && !f.bold;
    // A control that never had its own font leaves the widget's font alone. Once one was set, a
    // return to the default differs from font_ and is applied like another change.
    if ((!font_set_ && is_default) || (font_set_ && same_font(f, font_))) return;
    font_set_ = true;
    font_ = f;
    widget_->setFont(font_for(f));
}

void Binding::show_colours() {
    const bool any = control_.has_fore_color() || control_.has_back_color();
    if (!any && !colours_set_) return;
    if (colours_set_ && fore_ == control_.ForeColor() && back_ == control_.BackColor()) return;
    colours_set_ = true;
    fore_ = control_.ForeColor();
    back_ = control_.BackColor();
    // Starting from the widget's current palette keeps the roles not set below. Three roles are
    // set per colour because widget classes paint with different ones, a label with WindowText and
    // a text field with Text, for example.
    QPalette pal = widget_->palette();
    if (control_.has_back_color()) {
        for (QPalette::ColorRole r : {QPalette::Window, QPalette::Base, QPalette::Button}) {
            pal.setColor(r, qcolor(back_));
        }
    }
    if (control_.has_fore_color()) {
        for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            pal.setColor(r, qcolor(fore_));
        }
    }
    widget_->setPalette(pal);
    widget_->setAutoFillBackground(control_.has_back_color());
}

void Binding::deliver(const std::function<void()>& event) {
    if (!alive_ || window_.frontend().refused(control_)) return;
    event();
    window_.frontend().settle();
    // The event or settle() may have led to detach(), so alive_ is tested again before the control
    // is read.
    if (alive_) refresh();
}

int key_code(const QKeyEvent& e) {
    const Qt::KeyboardModifiers mods = e.modifiers();
    // Tested before Ctrl, so Ctrl+Alt combinations give 0 too.
    if (mods & (Qt::AltModifier | Qt::MetaModifier)) return 0;
    if (mods & Qt::ControlModifier) {
        const int k = e.key();
        // Ctrl+C gives Key_C - Key_A + 1 = 3; Ctrl with a key other than a letter gives 0.
        return k >= Qt::Key_A && k <= Qt::Key_Z ? k - Qt::Key_A + 1 : 0;
    }
    switch (e.key()) {
        case Qt::Key_Backspace:
            return ui::kKeyBackspace;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return ui::kKeyEnter;
        case Qt::Key_Escape:
            return ui::kKeyEscape;
        default:
            break;
    }
    const QList<uint> cps = e.text().toUcs4();
    // Counted in code points, so a character that takes two UTF-16 units still passes as one.
    // Empty text, several characters, codes below 32 and 127 give 0.
    if (cps.size() != 1 || cps.front() < 32 || cps.front() == 127) return 0;
    return static_cast<int>(cps.front());
}

std::unique_ptr<Binding> make_binding(FormWindow& window, ui::Control& control) {
    for (const KindFactory& f : kFactories) {
        if (f.kind == control.kind()) return f.make(window, control);
    }
    return nullptr;
}

}  // namespace qtfront
