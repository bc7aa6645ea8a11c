#include "platform/ui/host.h"

#include <algorithm>

#include "platform/ui/controls.h"

namespace ui {

namespace {

// The answer a headless box gives when no answer is queued: its first button.
int default_answer(int style) {
    constexpr int kFirstButton[] = {vbOK, vbOK, 3 /* Abort */, vbYes, vbYes, 4 /* Retry */};
    const int buttons = style & 7;
    return buttons < 6 ? kFirstButton[buttons] : vbOK;
}

// Undoes a hold of the loop when the scope ends, also when a handler throws.
class HoldScope {
public:
    explicit HoldScope(loop::EventLoop& l) : loop_(l) { loop_.hold(); }
    ~HoldScope() { loop_.release(); }
    HoldScope(const HoldScope&) = delete;
    HoldScope& operator=(const HoldScope&) = delete;

private:
    loop::EventLoop& loop_;
};

}  // namespace

Host::Host(loop::EventLoop& loop) : loop_(loop) {
    loop_.after_event = [this] { collect(); };
}

Host::~Host() {
    loop_.after_event = nullptr;
    focus_form_ = nullptr;
    active_ = nullptr;
    unloaded_.clear();
    while (!forms_.empty()) {
        // Latest first; a form's destructor must still find the host whole.
        std::unique_ptr<Form> f = std::move(forms_.back().form);
        forms_.pop_back();
        f.reset();
    }
}

// --- window lifetime -------------------------------------------------------------------

Form* Host::find_form(std::type_index type) const {
    for (const Entry& e : forms_) {
        if (e.type == type) return e.form.get();
    }
    return nullptr;
}

bool Host::is_open(const Form& f) const {
    return std::any_of(forms_.begin(), forms_.end(),
                       [&](const Entry& e) { return e.form.get() == &f; });
}

std::vector<Form*> Host::open_forms() const {
    std::vector<Form*> out;
    for (const Entry& e : forms_) out.push_back(e.form.get());
    return out;
}

void Host::load_form(std::type_index type, std::unique_ptr<Form> f) {
    Form& form = *f;
    forms_.push_back(Entry{type, std::move(f), 0});
    if (form.kind() == FormKind::MdiParent && main_ == nullptr) main_ = &form;
    log_.push_back(LogEntry{LogEntry::What::Load, form.name(), "", "", 0});
    if (frontend_ != nullptr) frontend_->form_loaded(form);
    form.Form_Load();
    if (!is_open(form)) return;  // it unloaded itself
    form.Visible(true);
    if (form.kind() != FormKind::MdiChild) return;
    activate(form, true);
    if (is_open(form) && active_ == &form && form.active_control_ == nullptr) focus_first(form);
}

// The first control in tab order that can take the focus gets it, as a window that opens.
void Host::focus_first(Form& f) {
    Control* first = nullptr;
    for (Control* c : f.controls()) {
        if (!c->can_focus() || !c->effectively_visible() || !c->effectively_enabled()) continue;
        if (first == nullptr || c->TabIndex() < first->TabIndex()) first = c;
    }
    if (first != nullptr) set_focus(first);
}

bool Host::unload_form(Form& f) {
    if (!is_open(f)) return true;
    if (std::find(unloading_.begin(), unloading_.end(), &f) != unloading_.end()) return false;
    return &f == main_ ? unload_main(f) : unload_child(f);
}

// Runs Form_Unload; a window that agrees is retired. Returns false on a refusal.
bool Host::unload_child(Form& f) {
    unloading_.push_back(&f);
    const bool agreed = f.Form_Unload();
    std::erase(unloading_, &f);
    if (!agreed) return false;
    if (!is_open(f)) return true;
    const bool was_active = active_ == &f;
    retire(f);
    if (was_active && !closing_) activate_most_recent();
    return true;
}

bool Host::unload_main(Form& f) {
    closing_ = true;
    for (Form* child = last_loaded_child(); child != nullptr; child = last_loaded_child()) {
        if (!unload_child(*child)) {
            closing_ = false;
            if (active_ == nullptr) activate_most_recent();
            return false;
        }
    }
    closing_ = false;
    unloading_.push_back(&f);
    const bool agreed = f.Form_Unload();
    std::erase(unloading_, &f);
    if (!agreed || !is_open(f)) return agreed;
    retire(f);
    main_ = nullptr;
    active_ = nullptr;
    running_ = false;
    if (frontend_ != nullptr) frontend_->quit();
    return true;
}

Form* Host::last_loaded_child() const {
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
        Form* f = it->form.get();
        const bool busy = std::find(unloading_.begin(), unloading_.end(), f) != unloading_.end();
        if (f != main_ && !busy) return f;
    }
    return nullptr;
}

void Host::retire(Form& f) {
    log_.push_back(LogEntry{LogEntry::What::Unload, f.name(), "", "", 0});
    for (Control* c : f.controls()) {
        if (c->kind() == Kind::Timer) static_cast<Timer*>(c)->stop_for_unload();
    }
    if (entering_ != nullptr && &entering_->owner() == &f) entering_ = nullptr;
    f.active_control_ = nullptr;
    if (focus_form_ == &f) {
        focus_form_ = nullptr;
        if (frontend_ != nullptr) frontend_->focus_changed(nullptr);
    }
    if (frontend_ != nullptr) frontend_->form_unloaded(f);
    if (active_ == &f) active_ = nullptr;
    auto it = std::find_if(forms_.begin(), forms_.end(),
                           [&](const Entry& e) { return e.form.get() == &f; });
    // The handler that unloaded the window may still be running on it: destroy later.
    unloaded_.push_back(std::move(it->form));
    forms_.erase(it);
}

void Host::collect() {
    // Inside a loop event, or while a message box is open (its nested front-end loop may
    // call here while the handler that opened it, perhaps on an unloaded window, waits).
    if (loop_.dispatching() || loop_.held()) return;
    unloaded_.clear();
}

// --- activation and focus --------------------------------------------------------------

// The active child becomes f: the old one's Form_Deactivate, then f takes the keyboard
// focus back to its own focused control (no focus events), then f's Form_Activate.
void Host::activate(Form& f, bool tell_frontend) {
    deactivate_active(f);
    active_ = &f;
    for (Entry& e : forms_) {
        if (e.form.get() == &f) e.activated = ++activations_;
    }
    focus_form_ = &f;
    if (frontend_ != nullptr) {
        if (tell_frontend) frontend_->form_activated(f);
        frontend_->focus_changed(f.active_control_);
    }
    f.Form_Activate();
}

void Host::deactivate_active(const Form& next) {
    Form* old = active_;
    if (old == nullptr || old == &next || !is_open(*old)) return;
    if (std::find(unloading_.begin(), unloading_.end(), old) != unloading_.end()) return;
    old->Form_Deactivate();
}

void Host::activate_most_recent() {
    const Entry* best = nullptr;
    for (const Entry& e : forms_) {
        if (e.form->kind() != FormKind::MdiChild) continue;
        if (best == nullptr || e.activated > best->activated) best = &e;
    }
    if (best != nullptr) activate(*best->form, true);
}

void Host::user_activate(Form& f) {
    if (!is_open(f) || f.kind() != FormKind::MdiChild || active_ == &f) return;
    activate(f, false);
}

void Host::user_input(Form& f) {
    if (f.kind() == FormKind::MdiChild && active_ != &f) user_activate(f);
}

Control* Host::focused() const {
    return focus_form_ != nullptr ? focus_form_->active_control_ : nullptr;
}

// The keyboard focus goes into window f, to the control f remembers: an inactive child is
// activated; the main window (or a window not loaded, in tests) is simply entered.
void Host::enter_window(Form& f) {
    if (f.kind() == FormKind::MdiChild && is_open(f) && active_ != &f) {
        user_activate(f);
        if (focus_form_ == &f) return;
    }
    focus_form_ = &f;
    if (frontend_ != nullptr) frontend_->focus_changed(f.active_control_);
}

void Host::set_focus(Control* c) {
    if (c != nullptr && &c->owner() != focus_form_) enter_window(c->owner());
    Form* f = c != nullptr ? &c->owner() : focus_form_;
    if (f == nullptr) return;
    Control* old = f->active_control_;
    if (old == c) return;
    f->active_control_ = c;
    // A control still waiting for its GotFocus never had the focus: it gets no LostFocus.
    const bool old_had_it = old != nullptr && old != entering_;
    entering_ = c;
    if (old_had_it) old->LostFocus();
    if (f->active_control_ != c) return;  // the LostFocus handler moved the focus on
    entering_ = nullptr;
    if (frontend_ != nullptr && focus_form_ == f) frontend_->focus_changed(c);
    if (c == nullptr) return;
    c->focus_arrived();
    c->GotFocus();
}

void Host::drop_unreachable_focus(Form& f) {
    Control* c = f.active_control_;
    if (c == nullptr || (c->effectively_visible() && c->effectively_enabled())) return;
    f.active_control_ = nullptr;
    if (entering_ == c) entering_ = nullptr;
    if (frontend_ != nullptr && focus_form_ == &f) frontend_->focus_changed(nullptr);
}

void Host::forget_control(Control* c) {
    Form& f = c->owner();
    if (f.active_control_ == c) f.active_control_ = nullptr;
    if (entering_ == c) entering_ = nullptr;
}

// --- message boxes ---------------------------------------------------------------------

int Host::MsgBox(const std::string& text, int style, const std::string& title) {
    const Form* shown_over = active_ != nullptr ? active_ : main_;
    log_.push_back(
        LogEntry{LogEntry::What::Box, shown_over ? shown_over->name() : "", text, title, style});
    if (frontend_ != nullptr) {
        if ((style & 7) == vbOKOnly) {
            frontend_->message_box(text, style, title);
            return vbOK;
        }
        HoldScope hold(loop_);
        return frontend_->message_box(text, style, title);
    }
    if (answers_.empty()) return default_answer(style);
    const int answer = answers_.front();
    answers_.erase(answers_.begin());
    return answer;
}

void Host::Beep() {
    ++beeps_;
    if (frontend_ != nullptr) frontend_->beep();
}

std::vector<LogEntry> Host::boxes() const {
    std::vector<LogEntry> out;
    std::copy_if(log_.begin(), log_.end(), std::back_inserter(out),
                 [](const LogEntry& e) { return e.what == LogEntry::What::Box; });
    return out;
}

}  // namespace ui
