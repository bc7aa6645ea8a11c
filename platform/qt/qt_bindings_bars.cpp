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

// Ties menus, a toolbar and a status bar of the control layer to Qt objects, one binding per
// control. Each constructor builds its Qt object and places it in the main window, or on the
// form's page when there is none. State flows from control to Qt in show_state, which the bars
// also use to skip work that would change nothing. User actions on menus and the toolbar flow back
// through deliver to the control's user_click. A menu's binding has to exist before those of its
// items, because each item looks up its parent's binding while it is being constructed.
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
        // The choice between QMenu and QAction is made once, here, so a menu's items must already
        // be among the owner's controls when it is bound.
        if (has_items(m)) {
            menu_ = new QMenu(owner);
            // A menu is represented by its own action, so insert and show_state can treat both
            // kinds alike through action_.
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
            // The cast relies on the parent being a menu too, whose binding came from bind_menu.
            // Items appear in the order in which their bindings are constructed, since each is
            // appended.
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
        // Qt flips a checkable action by itself on a click; writing the control's value here makes
        // the control the one that decides.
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
        // The main window's context menu lists this action for showing and hiding the bar; hidden,
        // it leaves visibility to the control alone.
        bar_->toggleViewAction()->setVisible(false);
        if (mw != nullptr) mw->addToolBar(Qt::TopToolBarArea, bar_);
        QObject::connect(bar_, &QToolBar::actionTriggered, this, [this](QAction* a) {
            // The key that show_state stored in the action is copied out first, so the delivered
            // click needs only the string and not the action.
            const std::string key = ss(a->data().toString());
            deliver([this, key] { t_.user_click(key); });
        });
        set_widget(bar_);
    }

private:
    void show_common() override {
        bar_->setEnabled(t_.Enabled());
        // Equal values mean a mismatch: hidden while it should be visible, or the reverse.
        // isHidden is asked rather than isVisible, which is also false as long as the window
        // itself is not shown.
        if (bar_->isHidden() == t_.Visible()) bar_->setVisible(t_.Visible());
    }

    void show_state() override {
        const std::vector<ui::ToolbarButton>& buttons = t_.Buttons();
        // Rebuilding replaces every action, so it happens only when the list differs from the one
        // last built.
        if (same_buttons(buttons)) return;
        bar_->clear();
        for (const ui::ToolbarButton& b : buttons) {
            QAction* a = bar_->addAction(picture_icon(b.Image), qs(b.ToolTipText));
            a->setToolTip(qs(b.ToolTipText));
            a->setData(qs(b.Key));
        }
        shown_ = buttons;
    }

    // Order counts, and only the fields show_state uses are compared. A further field shown on the
    // buttons must be added here too, or a change in it alone would not reach the bar.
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

// A sunken panel: a label with a darker edge above and left and a lighter one below and
// right, both visible on light and dark colour schemes alike.
class PanelLabel final : public QLabel {
public:
    explicit PanelLabel(QWidget* parent) : QLabel(parent) {
        setFrameStyle(QFrame::NoFrame);
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setContentsMargins(kMargin, 0, kMargin, 0);
    }
    static constexpr int kMargin = 3;

protected:
    void paintEvent(QPaintEvent* e) override {
        QLabel::paintEvent(e);
        QPainter p(this);
        // In a panel of 100 by 20 pixels this runs from x 0 to 98 and y 1 to 18, leaving a free
        // column at the right that separates neighbouring panels.
        const QRect r = rect().adjusted(0, 1, -1, -1);
        const QColor dark = palette().color(QPalette::Dark);
        QColor light = palette().color(QPalette::Mid);
        light.setAlpha(110);
        p.setPen(dark);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(light);
        // The light lines start one pixel in, so that the corners shared with the dark lines stay
        // dark.
        p.drawLine(r.bottomLeft() + QPoint(1, 0), r.bottomRight());
        p.drawLine(r.topRight() + QPoint(0, 1), r.bottomRight());
    }
};

// The panels side by side from the left edge, each exactly as wide as the control says
// (the last ones are cut by the window's edge when they do not fit, as fixed panels are).
class PanelRow final : public QWidget {
public:
    explicit PanelRow(QWidget* parent) : QWidget(parent) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
    std::vector<PanelLabel*> panels;
    // Runs parallel to panels: place reads an entry for each panel, hidden ones included, so both
    // must have the same length.
    std::vector<int> widths;
    // Widths of 100, 50 and 80 put the panels at x 0, 100 and 150. No layout manages them, so this
    // must run after each change of width or height.
    void place() {
        int x = 0;
        for (std::size_t i = 0; i < panels.size(); ++i) {
            panels[i]->setGeometry(x, 0, widths[i], height());
            x += widths[i];
        }
    }
    QSize sizeHint() const override {
        // The width asked for is 0, so that wide panels never keep the window from being made
        // narrower.
        return {0, panels.empty() ? 0 : panels.front()->sizeHint().height()};
    }
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    void resizeEvent(QResizeEvent*) override { place(); }
};

class StatusBinding final : public Binding {
public:
    StatusBinding(FormWindow& w, ui::StatusBar& s) : Binding(w, s), s_(s) {
        QMainWindow* mw = w.main_window();
        bar_ = new QStatusBar(mw != nullptr ? static_cast<QWidget*>(mw) : w.page());
        bar_->setSizeGripEnabled(false);
        row_ = new PanelRow(bar_);
        // The stretch factor gives the row the bar's free width.
        bar_->addWidget(row_, 1);
        if (mw != nullptr) mw->setStatusBar(bar_);
        set_widget(bar_);
    }

private:
    void show_common() override {
        if (bar_->isHidden() == s_.Visible()) bar_->setVisible(s_.Visible());
    }

    void show_state() override {
        const int n = s_.PanelCount();
        // Labels are added but never removed. If the count falls from 4 to 2, the last two are
        // hidden with width 0 and used again when it rises.
        while (static_cast<int>(row_->panels.size()) < n) {
            row_->panels.push_back(new PanelLabel(row_));
            row_->panels.back()->show();
        }
        row_->widths.assign(row_->panels.size(), 0);
        for (std::size_t i = 0; i < row_->panels.size(); ++i) {
            // The control counts its panels from 1, the vectors from 0.
            const int panel = static_cast<int>(i) + 1;
            row_->panels[i]->setVisible(panel <= n);
            if (panel > n) continue;
            const QString text = qs(s_.PanelText(panel));
            if (row_->panels[i]->text() != text) row_->panels[i]->setText(text);
            row_->widths[i] = px(s_.PanelWidth(panel));
        }
        // The order matters: fitting needs the new texts, widths and visibility, and
        // updateGeometry comes last because a new font can change the row's height hint.
        fit_font();
        row_->place();
        row_->updateGeometry();
    }

    // One font for every panel: the program's, made smaller until each panel's text fits
    // its panel (the panels are fixed shares of the screen's width).
    void fit_font() {
        constexpr double kSmallest = 6;
        // Each fit starts again from the control's own font, so the text grows back once a long
        // one is replaced. From 9 points it goes down by quarters, 8.75, 8.5 and so on, and stops
        // at 6 even if a text is still too wide.
        QFont f = font_for(s_.GetFont());
        auto fits = [&](const QFont& font) {
            const QFontMetrics m(font);
            for (std::size_t i = 0; i < row_->panels.size(); ++i) {
                // isHidden reports only a panel's own state, so panels are measured even before
                // the window is shown.
                if (row_->panels[i]->isHidden()) continue;
                // A panel 100 pixels wide leaves 100 - 6 - 2 = 92 for its text.
                const int room = row_->widths[i] - 2 * PanelLabel::kMargin - 2;
                if (m.horizontalAdvance(row_->panels[i]->text()) > room) return false;
            }
            return true;
        };
        while (f.pointSizeF() > kSmallest && !fits(f)) f.setPointSizeF(f.pointSizeF() - 0.25);
        for (PanelLabel* p : row_->panels) {
            if (p->font() != f) p->setFont(f);
        }
    }

    ui::StatusBar& s_;
    QStatusBar* bar_;
    PanelRow* row_;
};

}  // namespace

// The casts in these three functions are unchecked: the caller must pick the function that matches
// the control's real type.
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
