#include "platform/qt/qt_frontend.h"

#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <array>
#include <utility>
#include <vector>

#include "platform/qt/qt_binding.h"
#include "platform/qt/qt_form_window.h"
#include "platform/qt/qt_text.h"
#include "platform/ui/controls.h"

namespace qtfront {

namespace {

constexpr int vbAbort = 3, vbRetry = 4, vbIgnore = 5;

struct BoxButton {
    QMessageBox::StandardButton button;
    int answer;
    const char* chinese;  // the caption on a Chinese box; Qt's own on an English one
};

struct ButtonSet {
    int count;
    std::array<BoxButton, 3> buttons;
};

// By style & 7: OK, OK/Cancel, Abort/Retry/Ignore, Yes/No/Cancel, Yes/No, Retry/Cancel.
const std::array<ButtonSet, 6> kButtonSets{{
    {1, {{{QMessageBox::Ok, ui::vbOK, "确定"}}}},
    {2, {{{QMessageBox::Ok, ui::vbOK, "确定"}, {QMessageBox::Cancel, ui::vbCancel, "取消"}}}},
    {3,
     {{{QMessageBox::Abort, vbAbort, "中止(&A)"},
       {QMessageBox::Retry, vbRetry, "重试(&R)"},
       {QMessageBox::Ignore, vbIgnore, "忽略(&I)"}}}},
    {3,
     {{{QMessageBox::Yes, ui::vbYes, "是(&Y)"},
       {QMessageBox::No, ui::vbNo, "否(&N)"},
       {QMessageBox::Cancel, ui::vbCancel, "取消"}}}},
    {2, {{{QMessageBox::Yes, ui::vbYes, "是(&Y)"}, {QMessageBox::No, ui::vbNo, "否(&N)"}}}},
    {2, {{{QMessageBox::Retry, vbRetry, "重试(&R)"}, {QMessageBox::Cancel, ui::vbCancel, "取消"}}}},
}};

struct BoxIcon {
    int style;  // style & 0x70
    QMessageBox::Icon icon;
};

const std::array<BoxIcon, 4> kIcons{{
    {ui::vbCritical, QMessageBox::Critical},
    {ui::vbQuestion, QMessageBox::Question},
    {ui::vbExclamation, QMessageBox::Warning},
    {ui::vbInformation, QMessageBox::Information},
}};

QMessageBox::Icon icon_for(int style) {
    for (const BoxIcon& i : kIcons) {
        if ((style & 0x70) == i.style) return i.icon;
    }
    return QMessageBox::NoIcon;
}

// Whether a box with this title and text is still open (shown and not yet closed).
bool box_open(const QString& title, const QString& text) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (box != nullptr && box->isVisible() && box->windowTitle() == title &&
            box->text() == text) {
            return true;
        }
    }
    return false;
}

}  // namespace

QtFrontend::QtFrontend(ui::Host& host) : host_(host) {
    host_.set_frontend(this);
    QObject::connect(qApp, &QApplication::focusChanged, this,
                     [this](QWidget*, QWidget* now) { qt_focus_changed(now); });
    qApp->installEventFilter(this);
}

// Tearing down runs no window code: whatever Qt reports from here on is ignored.
QtFrontend::~QtFrontend() {
    ++quiet_;
    qApp->removeEventFilter(this);
    QObject::disconnect(qApp, nullptr, this, nullptr);
    if (host_.frontend() == this) host_.set_frontend(nullptr);
    // Windows retired but not yet deleted go now, while the application still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Children first: their windows live inside the main window's client area.
    std::vector<FormWindow*> order;
    for (const auto& [form, w] : windows_) {
        if (w != main_) order.push_back(w);
    }
    if (main_ != nullptr) order.push_back(main_);
    for (FormWindow* w : order) {
        w->retire();
        delete w;
    }
}

// --- windows ----------------------------------------------------------------------------------

void QtFrontend::form_loaded(ui::Form& f) {
    Quiet quiet(*this);
    FormWindow* w = nullptr;
    if (f.kind() == ui::FormKind::MdiParent && main_ == nullptr) {
        main_ = new MainFormWindow(*this, f);
        w = main_;
    } else {
        w = new ChildFormWindow(*this, f);
    }
    windows_[&f] = w;
    w->build();
}

void QtFrontend::form_unloaded(ui::Form& f) {
    auto it = windows_.find(&f);
    if (it == windows_.end()) return;
    FormWindow* w = it->second;
    windows_.erase(it);
    if (w == main_) main_ = nullptr;
    w->retire();
}

void QtFrontend::form_activated(ui::Form&) {
    Quiet quiet(*this);
    sync_active();
}

void QtFrontend::sync_active() {
    QMdiArea* area = mdi_area();
    if (area == nullptr || !area->isVisible()) return;
    Quiet quiet(*this);
    QMdiSubWindow* sub = host_.active() != nullptr ? sub_window(*host_.active()) : nullptr;
    if (sub != nullptr && sub->isVisible() && area->activeSubWindow() != sub) {
        area->setActiveSubWindow(sub);
    }
}

void QtFrontend::user_activated(QMdiSubWindow* w) {
    if (w == nullptr || quiet()) return;  // nullptr: the application lost the focus
    FormWindow* fw = window_of(w);
    if (fw == nullptr || !fw->alive()) return;
    host_.user_activate(fw->form());
    settle();
}

void QtFrontend::show_main_window() {
    if (main_ != nullptr && main_->alive()) main_->show_window();
}

QMainWindow* QtFrontend::main_window() const {
    return main_ != nullptr ? main_->main_window() : nullptr;
}

QMdiArea* QtFrontend::mdi_area() const {
    return main_ != nullptr ? main_->area() : nullptr;
}

QMdiSubWindow* QtFrontend::sub_window(const ui::Form& f) const {
    auto* w = dynamic_cast<ChildFormWindow*>(window_of(f));
    return w != nullptr ? w->sub_window() : nullptr;
}

QWidget* QtFrontend::widget(const ui::Control& c) const {
    FormWindow* w = window_of(c.owner());
    const Binding* b = w != nullptr ? w->binding_for(&c) : nullptr;
    return b != nullptr ? b->widget() : nullptr;
}

FormWindow* QtFrontend::window_of(const ui::Form& f) const {
    auto it = windows_.find(&f);
    return it == windows_.end() ? nullptr : it->second;
}

FormWindow* QtFrontend::window_of(const QMdiSubWindow* sub) const {
    for (const auto& [form, w] : windows_) {
        if (w->top() == sub) return w;
    }
    return nullptr;
}

bool QtFrontend::client_size(const ui::Form& main, int& width, int& height) {
    if (main_ == nullptr || &main_->form() != &main) return false;
    const QSize s = main_->client_px();
    width = twips(s.width());
    height = twips(s.height());
    return true;
}

int QtFrontend::tab_row_px(const ui::TabStrip& t) {
    FormWindow* w = window_of(t.owner());
    const Binding* b = w != nullptr ? w->binding_for(&t) : nullptr;
    return b != nullptr && b->alive() ? b->tab_row_px() : 0;
}

void QtFrontend::beep() {
    QApplication::beep();
}

void QtFrontend::quit() {
    quit_requested_ = true;
    QCoreApplication::exit(0);
}

void QtFrontend::settle() {
    host_.collect();
    if (after_settle_) after_settle_();
}

// --- focus ------------------------------------------------------------------------------------

Binding* QtFrontend::binding_at(QWidget* w) const {
    for (; w != nullptr; w = w->parentWidget()) {
        auto it = widgets_.find(w);
        if (it != widgets_.end()) {
            Binding* b = it.value();
            return b->alive() && b->control().can_focus() ? b : nullptr;
        }
        if (w->isWindow()) break;
    }
    return nullptr;
}

void QtFrontend::qt_focus_changed(QWidget* now) {
    if (focusing_) return;
    if (quiet()) {
        // Qt moved the focus as a window showed or hid: the host's focus stands.
        if (!focus_queued_) {
            focus_queued_ = true;
            QMetaObject::invokeMethod(
                this, [this] { sync_focus(); }, Qt::QueuedConnection);
        }
        return;
    }
    Binding* b = binding_at(now);
    if (b == nullptr) return;  // a message box, the menu bar, a window's page: no control
    ui::Control& c = b->control();
    focusing_ = true;
    host_.set_focus(&c);
    focusing_ = false;
    if (host_.focused() != &c) {
        refused_ = &c;
        refused_by_press_ = QGuiApplication::mouseButtons() != Qt::NoButton;
    }
    settle();
}

void QtFrontend::sync_focus() {
    focus_queued_ = false;
    focus_widget_of(host_.focused());
}

void QtFrontend::focus_changed(ui::Control* c) {
    focus_widget_of(c);
}

// Qt's focus follows the host's: the control's widget, or the page of the active window
// when no control has the focus.
void QtFrontend::focus_widget_of(ui::Control* c) {
    QWidget* w = nullptr;
    if (c != nullptr) {
        w = widget(*c);
    } else if (host_.active() != nullptr) {
        FormWindow* fw = window_of(*host_.active());
        if (fw != nullptr && fw->alive()) w = fw->page();
    }
    if (w == nullptr || w->hasFocus()) return;
    const bool was = focusing_;
    focusing_ = true;
    w->setFocus(Qt::OtherFocusReason);
    focusing_ = was;
}

// The press that moved the focus (when the move was refused) is not delivered, nor the
// release that belongs to it; any further input ends the refusal. That release may never
// come (a box the refusal showed blocks the window it goes to): the next press delivered
// ends the wait for it, so that its own release is not taken for it.
bool QtFrontend::eventFilter(QObject* o, QEvent* e) {
    if (!o->isWidgetType()) return false;
    switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const Qt::MouseButton button = static_cast<QMouseEvent*>(e)->button();
            if (std::exchange(refused_by_press_, false)) {
                eaten_press_ = button;
                return true;
            }
            eaten_press_ = Qt::NoButton;
            refused_ = nullptr;
            return false;
        }
        case QEvent::MouseButtonRelease: {
            if (eaten_press_ == Qt::NoButton) return false;
            if (static_cast<QMouseEvent*>(e)->button() != eaten_press_) return false;
            eaten_press_ = Qt::NoButton;
            return true;
        }
        case QEvent::KeyPress:
            if (!std::exchange(refused_by_press_, false)) refused_ = nullptr;
            return false;
        default:
            return false;
    }
}

// --- message boxes ----------------------------------------------------------------------------

int QtFrontend::message_box(const std::string& text, int style, const std::string& title) {
    if (box_answer_) return box_answer_(text, style, title);
    return show_box(text, style, title);
}

// An OK box is shown and left to the user (it closes itself); any other box waits. An OK box
// that is open already is not shown again on top of itself: the call goes on as if the user
// had closed the new one.
int QtFrontend::show_box(const std::string& text, int style, const std::string& title) {
    const ButtonSet& set = kButtonSets[static_cast<std::size_t>(style & 7) % kButtonSets.size()];
    const QString caption =
        qs(title.empty() && host_.main_form() != nullptr ? host_.main_form()->Caption() : title);
    if (set.count == 1 && box_open(caption, qs(text))) return ui::vbOK;
    auto* box =
        new QMessageBox(icon_for(style), caption, qs(text), QMessageBox::NoButton, main_window());
    box->setWindowModality(Qt::ApplicationModal);
    // The buttons speak the program's language of the moment, not that of the text: an
    // English text may hold a full-width character.
    const bool chinese = host_.chinese();
    std::vector<QPushButton*> buttons;
    for (int i = 0; i < set.count; ++i) {
        QPushButton* b = box->addButton(set.buttons[i].button);
        if (chinese) b->setText(QString::fromUtf8(set.buttons[i].chinese));
        buttons.push_back(b);
    }
    const int default_index = std::min((style >> 8) & 3, set.count - 1);
    box->setDefaultButton(buttons[default_index]);
    if (set.count == 1) {
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
        return ui::vbOK;
    }
    box->exec();
    int answer = set.buttons[set.count - 1].answer;  // closed without a button: the last
    for (int i = 0; i < set.count; ++i) {
        if (box->clickedButton() == buttons[i]) answer = set.buttons[i].answer;
    }
    delete box;
    return answer;
}

}  // namespace qtfront
