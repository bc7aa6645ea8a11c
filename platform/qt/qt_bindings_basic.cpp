// Bindings of the simple controls: labels, buttons, text boxes, check and option
// buttons, frames, picture boxes, lines and progress bars.
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <array>

#include "platform/qt/qt_binding.h"
#include "platform/qt/qt_form_window.h"
#include "platform/qt/qt_pictures.h"
#include "platform/qt/qt_text.h"
#include "platform/ui/controls.h"

namespace qtfront {

namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kNoLimit = 32767;

Qt::Alignment horizontal(ui::Align a) {
    constexpr std::array<Qt::AlignmentFlag, 3> kAlign{Qt::AlignLeft, Qt::AlignRight,
                                                      Qt::AlignHCenter};
    return kAlign[static_cast<int>(a)];
}

bool is_click(QEvent* e) {
    if (e->type() != QEvent::MouseButtonRelease) return false;
    auto* m = static_cast<QMouseEvent*>(e);
    return m->button() == Qt::LeftButton;
}

// A label shows "&" as the mnemonic marker and "&&" as an ampersand.
QString label_text(const std::string& caption) {
    QString text = qs(caption);
    if (!text.contains(QLatin1Char('&'))) return text;
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        else if (text[i] == QLatin1Char('&'))
            continue;
        out += text[i];
    }
    return out;
}

// --- Label -----------------------------------------------------------------------------

class LabelBinding final : public Binding {
public:
    LabelBinding(FormWindow& w, ui::Label& c) : Binding(w, c), c_(c) {
        label_ = new QLabel(w.page());
        label_->setTextFormat(Qt::PlainText);
        label_->installEventFilter(this);
        set_widget(label_);
    }

private:
    void show_state() override {
        const QString text = label_text(c_.Caption());
        if (label_->text() != text) label_->setText(text);
        label_->setAlignment(horizontal(c_.Alignment()) | Qt::AlignTop);
        label_->setWordWrap(c_.WordWrap());
        label_->setFrameStyle(c_.BorderStyle() ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (is_click(e)) deliver([this] { c_.user_click(); });
        return false;
    }
    ui::Label& c_;
    QLabel* label_;
};

// --- CommandButton -----------------------------------------------------------------------

class ButtonBinding final : public Binding {
public:
    ButtonBinding(FormWindow& w, ui::CommandButton& c) : Binding(w, c), c_(c) {
        button_ = new QPushButton(w.page());
        button_->setAutoDefault(false);
        QObject::connect(button_, &QPushButton::clicked, this,
                         [this] { deliver([this] { c_.user_click(); }); });
        set_widget(button_);
    }

private:
    void show_state() override {
        const QString text = qs(c_.Caption());
        if (button_->text() != text) button_->setText(text);
        button_->setDefault(c_.Default());
        fit_caption(text);
    }
    // A caption wider than its button (the English captions run longer than the Chinese
    // ones the windows were laid out for) is drawn a little smaller rather than cut off.
    void fit_caption(const QString& text) {
        constexpr double kSmallest = 7;
        constexpr int kPadding = 8;
        QFont f = font_for(c_.GetFont());
        const QString shown = label_text(text.toStdString());
        const int room = button_->width() - kPadding;
        while (f.pointSizeF() > kSmallest && QFontMetrics(f).horizontalAdvance(shown) > room)
            f.setPointSizeF(f.pointSizeF() - 0.5);
        if (button_->font() != f) button_->setFont(f);
    }
    ui::CommandButton& c_;
    QPushButton* button_;
};

// --- TextBox -----------------------------------------------------------------------------

// Keys go through KeyPress before the line edit sees them; what the user edits comes back
// as the new text (textEdited: the user's edits only).
class TextBinding final : public Binding {
public:
    TextBinding(FormWindow& w, ui::TextBox& c) : Binding(w, c), c_(c) {
        edit_ = new QLineEdit(w.page());
        edit_->setFrame(true);
        edit_->installEventFilter(this);
        QObject::connect(edit_, &QLineEdit::textEdited, this, [this] { take_text(); });
        QObject::connect(edit_, &QLineEdit::cursorPositionChanged, this, [this] { take_caret(); });
        QObject::connect(edit_, &QLineEdit::selectionChanged, this, [this] { take_caret(); });
        set_widget(edit_);
    }

private:
    void show_state() override {
        const QString text = qs(c_.Text());
        if (edit_->text() != text) edit_->setText(text);
        edit_->setMaxLength(c_.MaxLength() > 0 ? c_.MaxLength() : kNoLimit);
        edit_->setReadOnly(c_.Locked());
        edit_->setAlignment(horizontal(c_.Alignment()) | Qt::AlignVCenter);
        const std::pair<int, int> sel{c_.SelStart(), c_.SelLength()};
        if (!editing_ && sel != shown_sel_) {
            if (sel.second > 0)
                edit_->setSelection(sel.first, sel.second);
            else
                edit_->setCursorPosition(sel.first);
        }
        shown_sel_ = sel;
    }

    void take_text() {
        editing_ = true;
        deliver([this] { c_.user_set_text(ss(edit_->text())); });
        editing_ = false;
    }

    // The caret the user moves is the text box's selection (code reads SelStart).
    void take_caret() {
        if (!alive()) return;
        editing_ = true;
        const int start =
            edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
        c_.SelStart(start);
        c_.SelLength(static_cast<int>(edit_->selectedText().size()));
        editing_ = false;
    }

    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const int code = key_code(*static_cast<QKeyEvent*>(e));
        if (code == 0) return false;
        // With a default button Enter presses it and is no key of the text box.
        if (code == kEnter && window().button(true) != nullptr) return false;
        int left = 0;
        deliver([&] { left = c_.user_key_press(code); });
        if (!alive() || left == 0) return true;
        if (left == code) return false;  // the line edit types it; textEdited follows
        type_instead(left);
        return true;
    }

    // KeyPress replaced the key: type the replacement instead.
    void type_instead(int code) {
        if (edit_->isReadOnly()) return;
        if (code == kBackspace) {
            edit_->backspace();
        } else if (code >= 32) {
            const char32_t cp = static_cast<char32_t>(code);
            edit_->insert(QString::fromUcs4(&cp, 1));
        }
        take_text();
    }

    ui::TextBox& c_;
    QLineEdit* edit_;
    bool editing_ = false;
    std::pair<int, int> shown_sel_{-1, -1};
};

// --- CheckBox, OptionButton --------------------------------------------------------------

class CheckBinding final : public Binding {
public:
    CheckBinding(FormWindow& w, ui::CheckBox& c) : Binding(w, c), c_(c) {
        box_ = new QCheckBox(w.page());
        QObject::connect(box_, &QCheckBox::clicked, this,
                         [this] { deliver([this] { c_.user_click(); }); });
        set_widget(box_);
    }

private:
    void show_state() override {
        constexpr std::array<Qt::CheckState, 3> kState{Qt::Unchecked, Qt::Checked,
                                                       Qt::PartiallyChecked};
        const QString text = qs(c_.Caption());
        if (box_->text() != text) box_->setText(text);
        box_->setTristate(c_.Value() == 2);
        box_->setCheckState(kState[std::clamp(c_.Value(), 0, 2)]);
    }
    ui::CheckBox& c_;
    QCheckBox* box_;
};

// The control layer keeps the group: Qt's own exclusivity is off, and only clicks count
// (a radio button also reports being switched off).
class OptionBinding final : public Binding {
public:
    OptionBinding(FormWindow& w, ui::OptionButton& c) : Binding(w, c), c_(c) {
        radio_ = new QRadioButton(w.page());
        radio_->setAutoExclusive(false);
        QObject::connect(radio_, &QRadioButton::clicked, this,
                         [this] { deliver([this] { c_.user_click(); }); });
        set_widget(radio_);
    }

private:
    void show_state() override {
        const QString text = qs(c_.Caption());
        if (radio_->text() != text) radio_->setText(text);
        radio_->setChecked(c_.Value());
    }
    ui::OptionButton& c_;
    QRadioButton* radio_;
};

// --- Frame, PictureBox ---------------------------------------------------------------------

class FrameBinding final : public Binding {
public:
    FrameBinding(FormWindow& w, ui::Frame& c) : Binding(w, c), c_(c) {
        box_ = new QGroupBox(w.page());
        set_widget(box_);
    }
    QWidget* child_parent() const override { return box_; }

private:
    void show_state() override {
        const QString title = qs(c_.Caption());
        if (box_->title() != title) box_->setTitle(title);
        box_->setFlat(!c_.BorderStyle());
    }
    ui::Frame& c_;
    QGroupBox* box_;
};

class PictureWidget final : public QFrame {
public:
    explicit PictureWidget(QWidget* parent) : QFrame(parent) {}
    void set_picture(const std::string& name) {
        if (name == picture_) return;
        picture_ = name;
        update();
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QFrame::paintEvent(e);
        if (picture_.empty()) return;
        QPainter p(this);
        p.setClipRect(contentsRect());
        paint_picture(p, contentsRect(), picture_);
    }

private:
    std::string picture_;
};

class PictureBinding final : public Binding {
public:
    PictureBinding(FormWindow& w, ui::PictureBox& c) : Binding(w, c), c_(c) {
        picture_ = new PictureWidget(w.page());
        picture_->installEventFilter(this);
        set_widget(picture_);
    }
    QWidget* child_parent() const override { return picture_; }

private:
    void show_state() override {
        picture_->set_picture(c_.Picture());
        picture_->setFrameStyle(c_.BorderStyle() ? QFrame::StyledPanel | QFrame::Sunken
                                                 : QFrame::NoFrame);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == picture_ && is_click(e)) deliver([this] { c_.user_click(); });
        return false;
    }
    ui::PictureBox& c_;
    PictureWidget* picture_;
};

// --- Line ----------------------------------------------------------------------------------

class LineWidget final : public QWidget {
public:
    explicit LineWidget(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void set_line(QPoint from, QPoint to, QColor colour) {
        from_ = from;
        to_ = to;
        colour_ = colour;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(colour_, 1));
        p.drawLine(from_, to_);
    }

private:
    QPoint from_, to_;
    QColor colour_;
};

class LineBinding final : public Binding {
public:
    LineBinding(FormWindow& w, ui::Line& c) : Binding(w, c), c_(c) {
        line_ = new LineWidget(w.page());
        set_widget(line_);
    }

private:
    QRect geometry_px() const override {
        const QPoint a(px(c_.X1()), px(c_.Y1())), b(px(c_.X2()), px(c_.Y2()));
        return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                     QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
    }
    void show_state() override {
        const QRect g = geometry_px();
        line_->set_line(QPoint(px(c_.X1()), px(c_.Y1())) - g.topLeft(),
                        QPoint(px(c_.X2()), px(c_.Y2())) - g.topLeft(), qcolor(c_.BorderColor()));
    }
    ui::Line& c_;
    LineWidget* line_;
};

// --- ProgressBar ---------------------------------------------------------------------------

class ProgressBinding final : public Binding {
public:
    ProgressBinding(FormWindow& w, ui::ProgressBar& c) : Binding(w, c), c_(c) {
        bar_ = new QProgressBar(w.page());
        bar_->setTextVisible(false);
        set_widget(bar_);
    }

private:
    void show_state() override {
        const int lo = std::min(c_.Min(), c_.Max()), hi = std::max(c_.Min(), c_.Max());
        bar_->setRange(lo, hi);
        bar_->setValue(std::clamp(c_.Value(), lo, hi));
    }
    ui::ProgressBar& c_;
    QProgressBar* bar_;
};

}  // namespace

std::unique_ptr<Binding> bind_label(FormWindow& w, ui::Control& c) {
    return make_binding_for<LabelBinding, ui::Label>(w, c);
}
std::unique_ptr<Binding> bind_button(FormWindow& w, ui::Control& c) {
    return make_binding_for<ButtonBinding, ui::CommandButton>(w, c);
}
std::unique_ptr<Binding> bind_text(FormWindow& w, ui::Control& c) {
    return make_binding_for<TextBinding, ui::TextBox>(w, c);
}
std::unique_ptr<Binding> bind_check(FormWindow& w, ui::Control& c) {
    return make_binding_for<CheckBinding, ui::CheckBox>(w, c);
}
std::unique_ptr<Binding> bind_option(FormWindow& w, ui::Control& c) {
    return make_binding_for<OptionBinding, ui::OptionButton>(w, c);
}
std::unique_ptr<Binding> bind_frame(FormWindow& w, ui::Control& c) {
    return make_binding_for<FrameBinding, ui::Frame>(w, c);
}
std::unique_ptr<Binding> bind_picture(FormWindow& w, ui::Control& c) {
    return make_binding_for<PictureBinding, ui::PictureBox>(w, c);
}
std::unique_ptr<Binding> bind_line(FormWindow& w, ui::Control& c) {
    return make_binding_for<LineBinding, ui::Line>(w, c);
}
std::unique_ptr<Binding> bind_progress(FormWindow& w, ui::Control& c) {
    return make_binding_for<ProgressBinding, ui::ProgressBar>(w, c);
}

}  // namespace qtfront
