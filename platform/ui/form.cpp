/*
 * Keeps the state of one window and tells an attached view to refresh when that state changes.
 * Property setters store a value and then call changed(), which does nothing until a view is
 * attached. Client sizes are not stored: they are worked out from the outer size less frame(),
 * which may ask the front end. Enter and Esc are turned into presses of a marked button found
 * among the registered controls.
 */
#include "platform/ui/form.h"

#include <algorithm>

#include "platform/ui/controls.h"
#include "platform/ui/host.h"

namespace ui {

namespace {

// Frame of a child window in twips: a 4-pixel border on each side and a 24-pixel
// caption bar, the sizes the windows' layouts were designed with.
constexpr int kChildBorder = 60;
constexpr int kChildCaption = 360;

// Chrome of the main window around its client area, used when no front end reports the
// real client size: borders, caption, menu bar, toolbar and status bar.
constexpr int kMainBorder = 60;
constexpr int kMainCaption = 360;
constexpr int kMainMenuBar = 300;
constexpr int kMainToolbar = 420;
constexpr int kMainStatusBar = 330;

constexpr int kChildFrameWidth = 2 * kChildBorder;
constexpr int kChildFrameHeight = 2 * kChildBorder + kChildCaption;
constexpr int kMainFrameWidth = 2 * kMainBorder;
// 120 + 360 + 300 + 420 + 330 = 1530 twips.
constexpr int kMainFrameHeight =
    2 * kMainBorder + kMainCaption + kMainMenuBar + kMainToolbar + kMainStatusBar;

}  // namespace

Form::Form(Host& host, std::string name, FormKind kind)
    : host_(host), name_(std::move(name)), kind_(kind) {}

// Controls declared as subclass members are already destroyed here; controls_ holds plain pointers
// and deletes nothing.
Form::~Form() = default;

void Form::changed() {
    if (view_ != nullptr) view_->refresh();
}

void Form::remove(Control* c) {
    std::erase(controls_, c);
}

Control* Form::control(const std::string& name) const {
    // With duplicate names, the control registered first wins.
    auto it = std::find_if(controls_.begin(), controls_.end(),
                           [&](const Control* c) { return c->name() == name; });
    return it == controls_.end() ? nullptr : *it;
}

static CommandButton* marked_button(const std::vector<Control*>& controls, bool default_button) {
    for (Control* c : controls) {
        if (c->kind() != Kind::CommandButton) continue;
        auto* b = static_cast<CommandButton*>(c);
        // A hidden or disabled button is passed over, so a later one with the same mark can take
        // the key.
        if ((default_button ? b->Default() : b->Cancel()) && b->effectively_visible() &&
            b->effectively_enabled()) {
            return b;
        }
    }
    return nullptr;
}

CommandButton* Form::default_button() const {
    return marked_button(controls_, true);
}

CommandButton* Form::cancel_button() const {
    return marked_button(controls_, false);
}

bool Form::user_form_key(int code, Control* from) {
    CommandButton* target = nullptr;
    // Enter on a command button leaves target null, so the caller gets false and handles the key
    // itself.
    if (code == kKeyEnter && (from == nullptr || from->kind() != Kind::CommandButton)) {
        target = default_button();
    } else if (code == kKeyEscape) {
        target = cancel_button();
    }
    if (target == nullptr) return false;
    target->user_press();
    return true;
}

template <typename T>
static void set_and_tell(Form& f, T& slot, const T& v) {
    // Setting an equal value causes no refresh.
    if (slot == v) return;
    slot = v;
    f.changed();
}

void Form::Caption(const std::string& v) {
    set_and_tell(*this, caption_, v);
}
void Form::Left(int v) {
    set_and_tell(*this, left_, v);
}
void Form::Top(int v) {
    set_and_tell(*this, top_, v);
}
void Form::Width(int v) {
    set_and_tell(*this, width_, v);
}
void Form::Height(int v) {
    set_and_tell(*this, height_, v);
}

void Form::Move(int left, int top, int width, int height) {
    // All four values are stored before the single changed(), so the view never sees a half-moved
    // window.
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    changed();
}

void Form::Move(int left, int top) {
    Move(left, top, width_, height_);
}

Form::Size Form::frame() const {
    if (kind_ == FormKind::MdiChild) return {kChildFrameWidth, kChildFrameHeight};
    int w = 0, h = 0;
    if (Frontend* fe = host_.frontend(); fe != nullptr && fe->client_size(*this, w, h)) {
        // An outer width of 4800 with a reported client width of 4680 gives a frame of 120.
        return {width_ - w, height_ - h};
    }
    return {kMainFrameWidth, kMainFrameHeight};
}

int Form::ScaleWidth() const {
    // A child 100 twips wide would give 100 - 120 = -20, hence the floor at 0.
    return std::max(0, width_ - frame().width);
}
int Form::ScaleHeight() const {
    return std::max(0, height_ - frame().height);
}

void Form::set_client_size(int width, int height) {
    // Taken before Move, because the main window's frame can depend on the current outer size. A
    // child asked for 4680 x 3120 becomes 4800 x 3600.
    const Size f = frame();
    Move(left_, top_, width + f.width, height + f.height);
}

void Form::BorderStyle(Border b) {
    set_and_tell(*this, border_, b);
}
void Form::MinButton(bool v) {
    set_and_tell(*this, min_button_, v);
}
void Form::MaxButton(bool v) {
    set_and_tell(*this, max_button_, v);
}
void Form::Picture(const std::string& v) {
    set_and_tell(*this, picture_, v);
}
// The host sets this to true after Form_Load, so a Hide() made there does not last.
void Form::Visible(bool v) {
    set_and_tell(*this, visible_, v);
}
void Form::Enabled(bool v) {
    set_and_tell(*this, enabled_, v);
}

}  // namespace ui
