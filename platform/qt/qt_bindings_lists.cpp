// Bindings of the list controls: drop-down lists, tab strips and the drive, directory
// and file lists.
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/qt_binding.h"
#include "platform/qt/qt_form_window.h"
#include "platform/qt/qt_line_edit.h"
#include "platform/qt/qt_text.h"
#include "platform/ui/controls.h"

namespace qtfront {

namespace {

template <class List>
QStringList items_of(const List& c) {
    QStringList out;
    for (int i = 0; i < c.ListCount(); ++i) out << qs(c.List(i));
    return out;
}

QStringList items_of(const QComboBox& box) {
    QStringList out;
    for (int i = 0; i < box.count(); ++i) out << box.itemText(i);
    return out;
}

// Windows fill long lists item by item: items added at the end are appended, any other
// change rebuilds the list.
void show_items(QComboBox& box, const QStringList& items) {
    const QStringList shown = items_of(box);
    if (shown == items) return;
    if (shown.size() < items.size() && items.mid(0, shown.size()) == shown) {
        box.addItems(items.mid(shown.size()));
        return;
    }
    box.clear();
    box.addItems(items);
}

// The wheel over a list that has not the focus neither focuses it nor picks an item. Qt
// gives the focus to a widget with Qt::WheelFocus before any filter sees the wheel, so
// the list does not take the focus by wheel at all; the filter then drops the wheel
// unless the list has the focus.
class WheelGuard final : public QObject {
public:
    explicit WheelGuard(QComboBox* box) : QObject(box), box_(box) {
        box->setFocusPolicy(Qt::StrongFocus);
        box->installEventFilter(this);
    }

private:
    bool eventFilter(QObject* o, QEvent* e) override {
        return e->type() == QEvent::Wheel && o == box_ && !box_->hasFocus();
    }
    QComboBox* box_;
};

// --- ComboBox ------------------------------------------------------------------------------

// A drop-down list selects by typed letters in the control layer, not in Qt: every
// printable key goes to user_key_press and Qt never sees it. An edit field edits through
// the control (LineEditLink). Items added at the end are appended in one batch after the
// handler that adds them returns, so a window filling thousands of items stays fast; any
// other change of the items rebuilds the list.
class ComboBinding final : public Binding {
public:
    ComboBinding(FormWindow& w, ui::ComboBox& c) : Binding(w, c), c_(c) {
        box_ = new QComboBox(w.page());
        box_->setInsertPolicy(QComboBox::NoInsert);
        box_->setMaxVisibleItems(12);
        box_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        new WheelGuard(box_);
        box_->installEventFilter(this);
        box_->view()->installEventFilter(this);
        QObject::connect(box_, &QComboBox::activated, this,
                         [this](int i) { deliver([this, i] { c_.user_select(i); }); });
        set_widget(box_);
    }

private:
    bool editable() const { return c_.Style() != ui::ComboStyle::DropdownList; }

    void show_state() override {
        if (box_->isEditable() != editable()) set_editable(editable());
        if (shown_generation_ != c_.items_generation() || box_->count() > c_.ListCount()) {
            box_->clear();
            shown_generation_ = c_.items_generation();
        }
        if (box_->count() < c_.ListCount()) {
            if (!batch_due_) {
                wait_for_batch();
                return;  // index and text follow with the items
            }
            QStringList items;
            for (int i = box_->count(); i < c_.ListCount(); ++i) items << qs(c_.List(i));
            box_->addItems(items);
        }
        if (box_->currentIndex() != c_.ListIndex()) box_->setCurrentIndex(c_.ListIndex());
        if (link_ != nullptr) link_->show(c_.Text(), c_.SelStart(), c_.SelLength(), c_.Locked());
    }

    void wait_for_batch() {
        if (batch_waiting_) return;
        batch_waiting_ = true;
        QTimer::singleShot(0, box_, [this] {
            batch_waiting_ = false;
            if (!alive()) return;
            batch_due_ = true;
            refresh();
            batch_due_ = false;
        });
    }

    void set_editable(bool on) {
        box_->setEditable(on);
        link_ = nullptr;
        if (!on) return;
        box_->setCompleter(nullptr);  // the user's text as typed, never completed
        link_ = new LineEditLink(
            *this, box_->lineEdit(), box_,
            {[this](int code) { return c_.user_key_press(code); },
             [this](const std::string& t) { c_.user_paste(t); },
             [this](const std::string& t) { c_.user_replace(t); },
             [this](const std::string& t) { c_.user_set_text(t); },
             [this](int start, int length) { c_.user_select_text(start, length); }});
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || editable()) return false;
        const int code = key_code(*static_cast<QKeyEvent*>(e));
        if (code == 0 || (code == ui::kKeyEnter && o == box_->view())) {
            return false;  // cursor keys, or the pick in the open list
        }
        if (box_->view()->isVisible()) box_->hidePopup();
        deliver([this, code] { c_.user_key_press(code); });
        return true;
    }

    ui::ComboBox& c_;
    QComboBox* box_;
    LineEditLink* link_ = nullptr;
    unsigned long long shown_generation_ = 0;
    bool batch_waiting_ = false, batch_due_ = false;
};

// --- TabStrip --------------------------------------------------------------------------------

// Tabs above a panel; the windows lay their frames over the panel.
// Tabs above a panel; the windows lay their frames over the panel. The row of tabs is as
// high as a tab of the strip's font, with or without tabs, so that the client area the
// control layer reports (ui::TabStrip::ClientTop) is where the panel is drawn.
class TabStripWidget final : public QWidget {
public:
    explicit TabStripWidget(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this)) {
        bar_->setDrawBase(false);
        bar_->setExpanding(false);
    }
    QTabBar* bar() const { return bar_; }
    int row_height() const {
        if (row_height_ == 0 || row_font_ != font()) {
            QTabBar probe;
            probe.setFont(font());
            probe.addTab(QStringLiteral("Xg"));
            row_height_ = probe.sizeHint().height();
            row_font_ = font();
        }
        return row_height_;
    }
    void layout_bar() { bar_->setGeometry(0, 0, width(), row_height()); }

protected:
    void resizeEvent(QResizeEvent*) override { layout_bar(); }
    void paintEvent(QPaintEvent*) override {
        QStyleOptionTabWidgetFrame opt;
        opt.initFrom(this);
        const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
        opt.rect = rect().adjusted(0, row_height() - overlap, 0, 0);
        opt.tabBarSize = QSize(bar_->sizeHint().width(), row_height());
        opt.shape = QTabBar::RoundedNorth;
        QPainter p(this);
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &opt, &p, this);
    }

private:
    QTabBar* bar_;
    mutable int row_height_ = 0;
    mutable QFont row_font_;
};

class TabBinding final : public Binding {
public:
    TabBinding(FormWindow& w, ui::TabStrip& c) : Binding(w, c), c_(c) {
        strip_ = new TabStripWidget(w.page());
        QObject::connect(strip_->bar(), &QTabBar::currentChanged, this,
                         [this](int i) { deliver([this, i] { c_.user_select(i + 1); }); });
        set_widget(strip_);
    }
    int tab_row_px() const override { return strip_->row_height(); }

private:
    void show_state() override {
        QTabBar* bar = strip_->bar();
        const QSignalBlocker block(bar);
        while (bar->count() > c_.TabCount()) bar->removeTab(bar->count() - 1);
        while (bar->count() < c_.TabCount()) bar->addTab(QString());
        for (int i = 0; i < c_.TabCount(); ++i) {
            const QString caption = qs(c_.TabCaption(i + 1));
            if (bar->tabText(i) != caption) bar->setTabText(i, caption);
        }
        bar->setCurrentIndex(c_.SelectedItem() - 1);
        strip_->layout_bar();
        strip_->update();
    }
    ui::TabStrip& c_;
    TabStripWidget* strip_;
};

// --- Drive, directory and file lists -----------------------------------------------------------

// The drive list is read again each time it opens: volumes come and go.
class DriveBox final : public QComboBox {
public:
    DriveBox(QWidget* parent, std::function<void()> opening)
        : QComboBox(parent), opening_(std::move(opening)) {}
    void showPopup() override {
        opening_();
        QComboBox::showPopup();
    }

private:
    std::function<void()> opening_;
};

class DriveBinding final : public Binding {
public:
    DriveBinding(FormWindow& w, ui::DriveListBox& c) : Binding(w, c), c_(c) {
        box_ = new DriveBox(w.page(), [this] { deliver([this] { c_.user_drop_down(); }); });
        new WheelGuard(box_);
        QObject::connect(box_, &QComboBox::activated, this,
                         [this](int i) { deliver([this, i] { c_.user_select(i); }); });
        set_widget(box_);
    }

private:
    void show_state() override {
        show_items(*box_, items_of(c_));
        box_->setCurrentIndex(c_.ListIndex());
    }
    ui::DriveListBox& c_;
    QComboBox* box_;
};

// Moving through a list with the arrow keys selects as a click does.
void on_row_moved(QListWidget* list, QObject* context, std::function<void(int)> select) {
    QObject::connect(list, &QListWidget::currentRowChanged, context, [select](int row) {
        if (row >= 0) select(row);
    });
}

// The directory list shows the path's ancestors (indented, down to the path itself),
// then its subdirectories; the control numbers them -n..-1 and 0.. as the platform does.
class DirBinding final : public Binding {
public:
    DirBinding(FormWindow& w, ui::DirListBox& c) : Binding(w, c), c_(c) {
        list_ = new QListWidget(w.page());
        QObject::connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
            const int i = index_of(item);
            deliver([this, i] { c_.user_click(i); });
        });
        QObject::connect(list_, &QListWidget::itemDoubleClicked, this,
                         [this](QListWidgetItem* item) {
                             const int i = index_of(item);
                             deliver([this, i] { c_.user_dbl_click(i); });
                         });
        on_row_moved(list_, this, [this](int row) {
            deliver([this, row] { c_.user_click(row - ancestors_); });
        });
        list_->installEventFilter(this);
        set_widget(list_);
    }

private:
    // The path's components: "/" and each directory below it.
    std::vector<std::string> ancestors() const {
        std::vector<std::string> out{"/"};
        const std::string& path = c_.Path();
        std::size_t from = 1;
        while (from < path.size()) {
            std::size_t to = path.find('/', from);
            if (to == std::string::npos) to = path.size();
            if (to > from) out.push_back(path.substr(from, to - from));
            from = to + 1;
        }
        return out;
    }

    int index_of(QListWidgetItem* item) const { return list_->row(item) - ancestors_; }

    // Enter opens the selected directory; it never reaches the default button.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || key_code(*static_cast<QKeyEvent*>(e)) != ui::kKeyEnter)
            return false;
        deliver([this] { c_.user_enter(); });
        return true;
    }

    void show_state() override {
        const std::vector<std::string> up = ancestors();
        QStringList rows;
        for (std::size_t i = 0; i < up.size(); ++i) {
            rows << QString(static_cast<int>(i) * 2, QLatin1Char(' ')) + qs(up[i]);
        }
        const QString indent(static_cast<int>(up.size()) * 2, QLatin1Char(' '));
        for (int i = 0; i < c_.ListCount(); ++i) {
            const std::string full = c_.List(i);
            rows << indent + qs(full.substr(full.find_last_of('/') + 1));
        }
        ancestors_ = static_cast<int>(up.size());
        if (rows != shown_) {
            list_->clear();
            list_->addItems(rows);
            shown_ = rows;
        }
        list_->setCurrentRow(c_.ListIndex() + ancestors_);
    }
    ui::DirListBox& c_;
    QListWidget* list_;
    QStringList shown_;
    int ancestors_ = 0;
};

class FileBinding final : public Binding {
public:
    FileBinding(FormWindow& w, ui::FileListBox& c) : Binding(w, c), c_(c) {
        list_ = new QListWidget(w.page());
        QObject::connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
            const int i = list_->row(item);
            deliver([this, i] { c_.user_click(i); });
        });
        QObject::connect(list_, &QListWidget::itemDoubleClicked, this,
                         [this](QListWidgetItem* item) {
                             const int i = list_->row(item);
                             deliver([this, i] { c_.user_dbl_click(i); });
                         });
        on_row_moved(list_, this,
                     [this](int row) { deliver([this, row] { c_.user_click(row); }); });
        set_widget(list_);
    }

private:
    void show_state() override {
        const QStringList rows = items_of(c_);
        if (rows != shown_) {
            list_->clear();
            list_->addItems(rows);
            shown_ = rows;
        }
        list_->setCurrentRow(c_.ListIndex());
    }
    ui::FileListBox& c_;
    QListWidget* list_;
    QStringList shown_;
};

}  // namespace

std::unique_ptr<Binding> bind_combo(FormWindow& w, ui::Control& c) {
    return make_binding_for<ComboBinding, ui::ComboBox>(w, c);
}
std::unique_ptr<Binding> bind_tabs(FormWindow& w, ui::Control& c) {
    return make_binding_for<TabBinding, ui::TabStrip>(w, c);
}
std::unique_ptr<Binding> bind_drives(FormWindow& w, ui::Control& c) {
    return make_binding_for<DriveBinding, ui::DriveListBox>(w, c);
}
std::unique_ptr<Binding> bind_dirs(FormWindow& w, ui::Control& c) {
    return make_binding_for<DirBinding, ui::DirListBox>(w, c);
}
std::unique_ptr<Binding> bind_files(FormWindow& w, ui::Control& c) {
    return make_binding_for<FileBinding, ui::FileListBox>(w, c);
}

}  // namespace qtfront
