// Bindings of the main window's bars: menus (menu bar and their items), the toolbar and
// the status bar with its panels.
#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QToolBar>
#include <vector>

#include "platform/qt/qt_binding.h"
#include "platform/qt/qt_form_window.h"
#include "platform/qt/qt_pictures.h"
#include "platform/qt/qt_text.h"
#include "platform/ui/controls.h"

namespace qtfront {

namespace {

bool has_items(const ui::Menu& m) {
    for (const ui::Control* c : m.owner().controls()) {
        if (c->kind() == ui::Kind::Menu && static_cast<const ui::Menu*>(c)->parent() == &m) {
            return true;
        }
    }
    return false;
}

// --- Menu ------------------------------------------------------------------------------------

// A menu with items is a QMenu (its Click runs as it opens); a menu or item without items
// is a QAction. Both go into the parent menu, or onto the menu bar at the top level.
class MenuBinding final : public Binding {
public:
    MenuBinding(FormWindow& w, ui::Menu& m) : Binding(w, m), m_(m) {
        QWidget* owner =
            w.main_window() != nullptr ? static_cast<QWidget*>(w.main_window()) : w.page();
        if (has_items(m)) {
            menu_ = new QMenu(owner);
            action_ = menu_->menuAction();
            QObject::connect(menu_, &QMenu::aboutToShow, this,
                             [this] { deliver([this] { m_.user_click(); }); });
        } else {
            action_ = new QAction(owner);
            QObject::connect(action_, &QAction::triggered, this,
                             [this] { deliver([this] { m_.user_click(); }); });
        }
        insert();
    }
    QMenu* menu() const { return menu_; }

private:
    void insert() {
        if (m_.parent() != nullptr) {
            auto* parent = static_cast<MenuBinding*>(window().binding_for(m_.parent()));
            if (parent != nullptr && parent->menu() != nullptr) parent->menu()->addAction(action_);
        } else if (QMainWindow* mw = window().main_window()) {
            mw->menuBar()->addAction(action_);
        }
    }

    void show_state() override {
        const QSignalBlocker block(action_);
        const QString caption = qs(m_.Caption());
        action_->setSeparator(caption == QStringLiteral("-"));
        if (action_->text() != caption) action_->setText(caption);
        action_->setVisible(m_.Visible());
        action_->setEnabled(m_.Enabled());
        action_->setCheckable(m_.Checked());  // no empty check box beside unchecked items
        action_->setChecked(m_.Checked());
        const QKeySequence keys = QKeySequence::fromString(qs(m_.Shortcut()));
        if (action_->shortcut() != keys) action_->setShortcut(keys);
    }

    ui::Menu& m_;
    QMenu* menu_ = nullptr;
    QAction* action_ = nullptr;
};

// --- Toolbar ---------------------------------------------------------------------------------

class ToolbarBinding final : public Binding {
public:
    ToolbarBinding(FormWindow& w, ui::Toolbar& t) : Binding(w, t), t_(t) {
        QMainWindow* mw = w.main_window();
        bar_ = new QToolBar(mw != nullptr ? static_cast<QWidget*>(mw) : w.page());
        bar_->setMovable(false);
        bar_->setFloatable(false);
        bar_->setIconSize(QSize(16, 16));
        bar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
        bar_->toggleViewAction()->setVisible(false);
        if (mw != nullptr) mw->addToolBar(Qt::TopToolBarArea, bar_);
        QObject::connect(bar_, &QToolBar::actionTriggered, this, [this](QAction* a) {
            const std::string key = ss(a->data().toString());
            deliver([this, key] { t_.user_click(key); });
        });
        set_widget(bar_);
    }

private:
    void show_common() override {
        bar_->setEnabled(t_.Enabled());
        if (bar_->isHidden() == t_.Visible()) bar_->setVisible(t_.Visible());
    }

    void show_state() override {
        const std::vector<ui::ToolbarButton>& buttons = t_.Buttons();
        if (same_buttons(buttons)) return;
        bar_->clear();
        for (const ui::ToolbarButton& b : buttons) {
            QAction* a = bar_->addAction(picture_icon(b.Image), qs(b.ToolTipText));
            a->setToolTip(qs(b.ToolTipText));
            a->setData(qs(b.Key));
        }
        shown_ = buttons;
    }

    bool same_buttons(const std::vector<ui::ToolbarButton>& b) const {
        if (b.size() != shown_.size()) return false;
        for (std::size_t i = 0; i < b.size(); ++i) {
            if (b[i].Key != shown_[i].Key || b[i].ToolTipText != shown_[i].ToolTipText ||
                b[i].Image != shown_[i].Image) {
                return false;
            }
        }
        return true;
    }

    ui::Toolbar& t_;
    QToolBar* bar_;
    std::vector<ui::ToolbarButton> shown_;
};

// --- StatusBar -------------------------------------------------------------------------------

// A sunken panel as wide as the control says; it gives way a little when the window is
// narrower than the panels together.
class PanelLabel final : public QLabel {
public:
    explicit PanelLabel(QWidget* parent) : QLabel(parent) {
        setFrameStyle(QFrame::NoFrame);
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setContentsMargins(3, 0, 3, 0);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    }
    void set_width(int w) {
        if (w == width_) return;
        width_ = w;
        updateGeometry();
    }
    QSize sizeHint() const override { return {width_, QLabel::sizeHint().height()}; }
    QSize minimumSizeHint() const override {
        return {std::min(width_, 8), QLabel::minimumSizeHint().height()};
    }

protected:
    // A sunken panel: a darker edge above and left, a lighter one below and right, both
    // visible on light and dark colour schemes alike.
    void paintEvent(QPaintEvent* e) override {
        QLabel::paintEvent(e);
        QPainter p(this);
        const QRect r = rect().adjusted(0, 1, -1, -1);
        const QColor dark = palette().color(QPalette::Dark);
        QColor light = palette().color(QPalette::Mid);
        light.setAlpha(110);
        p.setPen(dark);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(light);
        p.drawLine(r.bottomLeft() + QPoint(1, 0), r.bottomRight());
        p.drawLine(r.topRight() + QPoint(0, 1), r.bottomRight());
    }

private:
    int width_ = 96;
};

class StatusBinding final : public Binding {
public:
    StatusBinding(FormWindow& w, ui::StatusBar& s) : Binding(w, s), s_(s) {
        QMainWindow* mw = w.main_window();
        bar_ = new QStatusBar(mw != nullptr ? static_cast<QWidget*>(mw) : w.page());
        bar_->setSizeGripEnabled(false);
        if (mw != nullptr) mw->setStatusBar(bar_);
        set_widget(bar_);
    }

private:
    void show_common() override {
        if (bar_->isHidden() == s_.Visible()) bar_->setVisible(s_.Visible());
    }

    void show_state() override {
        while (static_cast<int>(panels_.size()) < s_.PanelCount()) {
            panels_.push_back(new PanelLabel(bar_));
            bar_->addWidget(panels_.back());
        }
        for (std::size_t i = 0; i < panels_.size(); ++i) {
            const int n = static_cast<int>(i) + 1;
            panels_[i]->setVisible(n <= s_.PanelCount());
            if (n > s_.PanelCount()) continue;
            const QString text = qs(s_.PanelText(n));
            if (panels_[i]->text() != text) panels_[i]->setText(text);
            panels_[i]->set_width(px(s_.PanelWidth(n)));
        }
    }

    ui::StatusBar& s_;
    QStatusBar* bar_;
    std::vector<PanelLabel*> panels_;
};

}  // namespace

std::unique_ptr<Binding> bind_menu(FormWindow& w, ui::Control& c) {
    return std::make_unique<MenuBinding>(w, static_cast<ui::Menu&>(c));
}
std::unique_ptr<Binding> bind_toolbar(FormWindow& w, ui::Control& c) {
    return std::make_unique<ToolbarBinding>(w, static_cast<ui::Toolbar&>(c));
}
std::unique_ptr<Binding> bind_status(FormWindow& w, ui::Control& c) {
    return std::make_unique<StatusBinding>(w, static_cast<ui::StatusBar&>(c));
}

}  // namespace qtfront
