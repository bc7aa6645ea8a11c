/*
 * Shows forms as Qt windows: the main form as a top-level window around a workspace area, the
 * others as subwindows of that area. build must run first; it creates the widgets, binds the
 * form's controls and attaches the window to the form as its view. From then on refresh carries
 * the form's state into the window, mostly skipping what is already shown. Close requests and the
 * Enter and Escape keys go the other way, to the host, the form or the focused button, and the
 * frontend is settled afterwards. retire ends the connection and leaves the deletion to the event
 * loop.
 */
#include "platform/qt/qt_form_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "platform/qt/qt_frontend.h"
#include "platform/qt/qt_pictures.h"
#include "platform/qt/qt_system_menu.h"
#include "platform/qt/qt_text.h"
#include "platform/ui/controls.h"

namespace qtfront {

namespace {

// Closing by the window frame asks the form (through the host); Qt never closes itself.
template <class Window>
class AskingClose final : public Window {
public:
    // While this is empty, a close request is dropped without effect.
    std::function<void()> on_close;

protected:
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        if (on_close) on_close();
    }
};

using MainWindowWidget = AskingClose<QMainWindow>;
using SubWindowWidget = AskingClose<QMdiSubWindow>;

// The client area of a child window; keys that no control took come here. It fills its
// own background (the colour its window's frame fills it with anyway), so that a control
// that changes repaints the page under it and not the whole window with its title bar.
class FormPage final : public QWidget {
public:
    FormPage() { setAutoFillBackground(true); }
    std::function<bool(QKeyEvent*)> on_key;

protected:
    // A key that on_key does not take goes to the base class, which ignores it so that Qt offers
    // it to the parent widget.
    void keyPressEvent(QKeyEvent* e) override {
        if (!on_key || !on_key(e)) QWidget::keyPressEvent(e);
    }
};

// Left and top may be negative, for a window partly outside its area, but a negative width or
// height becomes 0.
QRect outer_px(const ui::Form& f) {
    return QRect(px(f.Left()), px(f.Top()), std::max(0, px(f.Width())),
                 std::max(0, px(f.Height())));
}

}  // namespace

// --- FormWindow ---------------------------------------------------------------------------

FormWindow::FormWindow(QtFrontend& frontend, ui::Form& form) : frontend_(frontend), form_(form) {}

FormWindow::~FormWindow() = default;

// Cannot be part of the constructor, because create_widgets belongs to the derived class. Widgets
// come first since bindings need page(). The controls are refreshed once they are all bound, and
// the form gets its view last, when the window is complete.
void FormWindow::build() {
    create_widgets();
    for (ui::Control* c : form_.controls()) {
        std::unique_ptr<Binding> b = make_binding(*this, *c);
        if (!b) continue;
        // Entered as the loop goes, so parent_for finds a container only if it was bound earlier
        // in the form's control list. The map holds plain pointers; bindings_ owns the objects.
        by_control_[c] = b.get();
        c->attach(b.get());
        bindings_.push_back(std::move(b));
    }
    for (const auto& b : bindings_) b->refresh();
    order_tabs();
    stack_backgrounds();
    form_.attach(this);
    refresh();
}

// A second call does nothing. alive_ falls first, so refresh and the close handlers do nothing
// from here on. The form is detached only if this window is still its view, which leaves a newer
// view in place. deleteLater lets a handler of this window that is still running return before the
// object goes.
void FormWindow::retire() {
    if (!alive_) return;
    alive_ = false;
    if (form_.view() == this) form_.attach(nullptr);
    for (const auto& b : bindings_) b->detach();
    QtFrontend::Quiet quiet(frontend_);
    if (QWidget* t = top()) t->hide();
    deleteLater();
}

// Falls back to the page when the container has no binding or its binding offers no parent for
// children.
QWidget* FormWindow::parent_for(const ui::Control& c) const {
    if (const Binding* b = binding_for(c.Container())) {
        if (QWidget* w = b->child_parent()) return w;
    }
    return page();
}

// Null is a valid argument and, like a control without a binding, yields null.
Binding* FormWindow::binding_for(const ui::Control* c) const {
    auto it = by_control_.find(c);
    return it == by_control_.end() ? nullptr : it->second;
}

// Handles just Enter and Escape, and returns whether the key was taken. A focused command button
// gets the key itself and it counts as taken; otherwise the form decides, knowing which control
// has the focus.
bool FormWindow::form_key(QKeyEvent* e) {
    const int code = key_code(*e);
    if (!alive_ || (code != ui::kKeyEnter && code != ui::kKeyEscape)) return false;
    ui::Control* focused = frontend_.host().focused();
    // The host's focus may lie on another form, and that control must not receive this form's
    // keys.
    if (focused != nullptr && &focused->owner() != &form_) focused = nullptr;
    bool taken = true;
    if (focused != nullptr && focused->kind() == ui::Kind::CommandButton) {
        static_cast<ui::CommandButton*>(focused)->user_key_press(code);
    } else {
        taken = form_.user_form_key(code, focused);
    }
    frontend_.settle();
    return taken;
}

// Tab order follows TabIndex, as the windows were designed.
void FormWindow::order_tabs() {
    std::vector<Binding*> chain;
    for (const auto& b : bindings_) {
        if (b->control().can_focus() && b->widget() != nullptr) chain.push_back(b.get());
    }
    // The stable sort keeps controls with equal TabIndex in the order they were bound.
    std::stable_sort(chain.begin(), chain.end(), [](const Binding* a, const Binding* b) {
        return a->control().TabIndex() < b->control().TabIndex();
    });
    // Links neighbours pairwise: a chain of A, B, C sets A to B, then B to C. A chain of one
    // widget or none needs no link.
    for (std::size_t i = 1; i < chain.size(); ++i) {
        QWidget::setTabOrder(chain[i - 1]->widget(), chain[i]->widget());
    }
}

// Editors laid over a grid cell and frames laid over a tab strip's panel stay on top.
void FormWindow::stack_backgrounds() {
    // lower puts a widget beneath its siblings, so the kind handled last ends lowest: tab strips
    // lie under grids, and a grid on a strip's panel stays visible.
    for (ui::Kind kind : {ui::Kind::Grid, ui::Kind::TabStrip}) {
        for (const auto& b : bindings_) {
            if (b->control().kind() == kind && b->widget() != nullptr) b->widget()->lower();
        }
    }
}

// Does nothing before the widgets exist or after retire.
void FormWindow::refresh() {
    if (!alive_ || top() == nullptr) return;
    QtFrontend::Quiet quiet(frontend_);
    show_form();
}

// --- WorkspaceArea ------------------------------------------------------------------------

WorkspaceArea::WorkspaceArea(QWidget* parent) : QMdiArea(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
}

// Runs with every refresh of the main form, so an unchanged name must not cost a repaint of the
// workspace.
void WorkspaceArea::set_picture(const std::string& name) {
    if (name == picture_) return;
    picture_ = name;
    viewport()->update();
}

// Paints on the viewport, which is the visible surface of a scroll area, and replaces the
// background QMdiArea would draw.
void WorkspaceArea::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    paint_workspace(p, viewport()->rect(), picture_);
}

// --- MainFormWindow -----------------------------------------------------------------------

MainFormWindow::MainFormWindow(QtFrontend& frontend, ui::Form& form) : FormWindow(frontend, form) {}

// The window has no Qt parent, so it is deleted here. This happens before the base class destroys
// its bindings, so a binding's destructor must not count on its widget still existing.
MainFormWindow::~MainFormWindow() {
    delete window_.data();
}

// Null until create_widgets has run. Controls of the main form sit directly on the workspace,
// beside the child windows.
QWidget* MainFormWindow::page() const {
    return area_ != nullptr ? area_->viewport() : nullptr;
}

void MainFormWindow::create_widgets() {
    auto* mw = new MainWindowWidget;
    window_ = mw;
    mw->setWindowIcon(window_icon());
    mw->setContextMenuPolicy(Qt::NoContextMenu);
    // Keeps the menu bar inside the window on desktops that would move it to a global one.
    mw->menuBar()->setNativeMenuBar(false);
    // F10 highlights the menu bar, as Alt alone does.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), mw);
    // Sends the press and release of Alt by hand to the focused widget, or to the window if
    // nothing has the focus, so the menu bar reacts as to the real key.
    QObject::connect(f10, &QShortcut::activated, mw, [mw] {
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : mw;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    });
    area_ = new WorkspaceArea(mw);
    mw->setCentralWidget(area_);
    // Qt also emits this with a null window when no subwindow is active any more, so
    // user_activated has to accept null.
    QObject::connect(area_, &QMdiArea::subWindowActivated, this,
                     [this](QMdiSubWindow* w) { frontend().user_activated(w); });
    mw->on_close = [this] {
        if (!alive() || frontend().quiet()) return;
        frontend().host().unload_form(form());
        frontend().settle();
    };
}

// Polishing and activating the layout bring the sizes up to date before the first show. The
// viewport of a window not yet shown may still have an old size, so the area's contents rectangle
// is used then.
QSize MainFormWindow::client_px() const {
    window_->ensurePolished();
    if (QLayout* l = window_->layout()) l->activate();
    return window_->isVisible() ? area_->viewport()->size() : area_->contentsRect().size();
}

void MainFormWindow::show_form() {
    const ui::Form& f = form();
    const QString caption = qs(f.Caption());
    if (window_->windowTitle() != caption) window_->setWindowTitle(caption);
    const QRect want = outer_px(f);
    // placed_ is the rectangle last asked for, not the window's present one. A refresh with
    // unchanged form geometry therefore does not undo a move or resize by the user.
    if (want != placed_) {
        placed_ = want;
        window_->move(want.topLeft());
        window_->resize(want.size());
    }
    area_->set_picture(f.Picture());
    window_->setEnabled(f.Enabled());
    if (f.Visible() && window_->isHidden()) show_window();
    if (!f.Visible() && !window_->isHidden()) window_->hide();
}

// A window as large as the screen is a maximised one on a desktop with panels.
void MainFormWindow::show_window() {
    if (!alive() || !window_->isHidden()) return;
    QtFrontend::Quiet quiet(frontend());
    const QScreen* screen = window_->screen();
    // On a 1920 by 1080 screen a form of that size or larger is maximised, while one 1919 pixels
    // wide is shown as it is. Reads placed_, which show_form sets before it calls here.
    const bool whole_screen = screen != nullptr && placed_.width() >= screen->geometry().width() &&
                              placed_.height() >= screen->geometry().height();
    if (whole_screen) {
        window_->showMaximized();
    } else {
        window_->show();
    }
    frontend().sync_active();
}

// --- ChildFormWindow ----------------------------------------------------------------------

ChildFormWindow::ChildFormWindow(QtFrontend& frontend, ui::Form& form)
    : FormWindow(frontend, form) {}

ChildFormWindow::~ChildFormWindow() {
    delete sub_.data();
}

void ChildFormWindow::create_widgets() {
    auto* sub = new SubWindowWidget;
    sub_ = sub;
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    sub->setWindowIcon(window_icon());
    auto* page = new FormPage;
    page->on_key = [this](QKeyEvent* e) { return form_key(e); };
    page_ = page;
    sub->setWidget(page);
    sub->on_close = [this] {
        if (!alive() || frontend().quiet()) return;
        frontend().host().unload_form(form());
        frontend().settle();
    };
    // The client area maximises every window activated after a maximised one; a window
    // without a maximise button keeps its size and place, with its title bar.
    QObject::connect(sub, &QMdiSubWindow::windowStateChanged, sub,
                     [this, sub](Qt::WindowStates, Qt::WindowStates now) {
                         if (!(now & Qt::WindowMaximized) || !alive() || form().MaxButton()) {
                             return;
                         }
                         // Waits for the event loop so that the state is not changed again from
                         // inside its own change signal, and tests it once more because it may
                         // have changed by then. With sub as context, the timer is dropped if the
                         // window goes first.
                         QTimer::singleShot(0, sub, [sub] {
                             if (sub->isMaximized()) sub->showNormal();
                         });
                     });
    show_flags();
    if (QMdiArea* area = frontend().mdi_area()) area->addSubWindow(sub);
    install_system_menu(sub, form(), frontend().host());
    sub->hide();  // shown when the form is visible
}

void ChildFormWindow::show_flags() {
    const ui::Form& f = form();
    Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (f.MinButton()) flags |= Qt::WindowMinimizeButtonHint;
    if (f.MaxButton()) flags |= Qt::WindowMaximizeButtonHint;
    if (flags == flags_) return;
    flags_ = flags;
    // setWindowFlags hides the widget, so a window that was showing has to be shown again; the
    // comparison above avoids that whenever the flags are the same.
    const bool shown = !sub_->isHidden();
    sub_->setWindowFlags(flags);
    if (shown) sub_->show();
}

// The client area is exactly the form's client size; the window around it is the form's
// outer size, or as much larger as Qt's frame needs.
void ChildFormWindow::show_geometry() {
    const ui::Form& f = form();
    const QSize page(std::max(1, px(f.ScaleWidth())), std::max(1, px(f.ScaleHeight())));
    const bool fixed = f.BorderStyle() != ui::Border::Sizable;
    if (page != page_size_) {
        page_size_ = page;
        page_->setFixedSize(page);
        // A new page size changes the least size of the window around it, so the stored rectangle
        // is cleared to make the steps below run even if the outer size stayed the same.
        placed_ = QRect();
    }
    const QRect want = outer_px(f);
    if (want == placed_ && fixed == fixed_) return;
    placed_ = want;
    fixed_ = fixed;
    // Without this, minimumSizeHint could still reflect the previous page size.
    if (QLayout* l = sub_->layout()) l->activate();
    const QSize least = sub_->minimumSizeHint();
    // Takes the larger value in each direction: a form of 200 by 100 with a least size of 208 by
    // 96 becomes 208 by 100.
    const QSize size = want.size().expandedTo(least);
    if (fixed) {
        sub_->setFixedSize(size);
    } else {
        sub_->setMinimumSize(least);
        // Lifts the upper limit that setFixedSize leaves behind when a form changes from a fixed
        // border to a sizable one.
        sub_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        sub_->resize(size);
    }
    sub_->move(want.topLeft());
}

void ChildFormWindow::show_form() {
    const ui::Form& f = form();
    show_flags();
    const QString caption = qs(f.Caption());
    if (sub_->windowTitle() != caption) sub_->setWindowTitle(caption);
    show_geometry();
    sub_->setEnabled(f.Enabled());
    // Hidden and visible are opposites, so equal values mean the window disagrees with the form:
    // both true shows it, both false hides it.
    if (sub_->isHidden() == f.Visible()) sub_->setVisible(f.Visible());
}

}  // namespace qtfront
