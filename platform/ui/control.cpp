/*
 * Keeps the state shared by the controls and tells an attached view when it changes. Most setters
 * store through assign() and refresh only on a real difference; the font and colour setters
 * refresh on every call. Visibility and enabling are resolved upwards, container by container, to
 * the form. The user-input guards rest on that answer and ask again once handlers may have run.
 */
#include "platform/ui/control.h"

#include "platform/ui/form.h"
#include "platform/ui/host.h"
#include "platform/ui/utf8.h"

#include <cmath>

namespace ui {

// lround rounds to the nearest pixel, halves away from zero: 22 twips (1.47) give 1, 23 twips
// (1.53) give 2, and 1215 give 81.
int pixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

Control::Control(Form& owner, std::string name, Kind kind)
    : owner_(owner), name_(std::move(name)), kind_(kind) {
    owner_.add(this);
}

Control::~Control() {
    // The form and its host are both used here, so they must outlive the control.
    owner_.host().forget_control(this);
    owner_.remove(this);
}

Host& Control::host() const {
    return owner_.host();
}

void Control::changed() {
    if (view_ != nullptr) view_->refresh();
}

void Control::Container(Control& c) {
    if (assign(container_, &c)) changed();
}

void Put_in(Control& container, std::initializer_list<Control*> controls) {
    for (Control* c : controls) c->Container(container);
}

void Control::Left(int v) {
    if (assign(left_, v)) changed();
}
void Control::Top(int v) {
    if (assign(top_, v)) changed();
}
void Control::Width(int v) {
    if (assign(width_, v)) changed();
}
void Control::Height(int v) {
    if (assign(height_, v)) changed();
}

void Control::Move(int left, int top, int width, int height) {
    bool any = assign(left_, left);
    // assign() stands left of || so that it runs each time; with any first, a changed left would
    // skip the remaining values.
    any = assign(top_, top) || any;
    any = assign(width_, width) || any;
    any = assign(height_, height) || any;
    if (any) changed();
}

void Control::Move(int left, int top) {
    Move(left, top, width_, height_);
}

void Control::Visible(bool v) {
    if (!assign(visible_, v)) return;
    changed();
    tab_order_changed();
    if (!v) host().drop_unreachable_focus(owner_);
}

void Control::Enabled(bool v) {
    if (!assign(enabled_, v)) return;
    changed();
    enabled_changed();
    tab_order_changed();
    if (!v) host().drop_unreachable_focus(owner_);
}

bool Control::effectively_visible() const {
    if (!visible_) return false;
    // The recursion ends at a control without a container, so the containers must not form a loop.
    return container_ != nullptr ? container_->effectively_visible() : owner_.Visible();
}

bool Control::effectively_enabled() const {
    if (!enabled_) return false;
    return container_ != nullptr ? container_->effectively_enabled() : owner_.Enabled();
}

void Control::TabIndex(int v) {
    if (!assign(tab_index_, v)) return;
    changed();
    tab_order_changed();
}
void Control::ToolTipText(const std::string& v) {
    if (assign(tooltip_, v)) changed();
}

void Control::SetFont(const Font& f) {
    font_ = f;
    changed();
}

void Control::ForeColor(Color c) {
    fore_ = c;
    has_fore_ = true;
    changed();
}

void Control::BackColor(Color c) {
    back_ = c;
    has_back_ = true;
    changed();
}

void Control::SetFocus() {
    if (!can_focus() || !user_ok()) return;
    host().set_focus(this);
}

bool Control::has_focus() const {
    return host().focused() == this;
}

bool Control::user_begin() {
    if (!user_ok()) return false;
    host().user_input(owner_);
    // Activating the window can run handlers that hide or disable this control, hence the second
    // check.
    return user_ok();
}

bool Control::user_focus() {
    if (!user_begin()) return false;
    // A control that takes no focus still gets its input; the focus stays where it was.
    if (!can_focus()) return true;
    SetFocus();
    return has_focus() && user_ok();
}

void Control::user_keys(const std::string& text, const std::function<void(int)>& key) {
    for (char32_t cp : utf8::decode(text)) {
        if (!user_ok()) return;
        key(static_cast<int>(cp));
    }
}

bool Control::user_form_key(int code) {
    return owner_.user_form_key(code, this);
}

}  // namespace ui
