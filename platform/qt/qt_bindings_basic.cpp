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
#include <QStyle>
#include <algorithm>
#include <array>
#include <optional>

#include "platform/qt/qt_binding.h"
#include "platform/qt/qt_form_window.h"
#include "platform/qt/qt_line_edit.h"
#include "platform/qt/qt_pictures.h"
#include "platform/qt/qt_text.h"
#include "platform/ui/controls.h"

namespace qtfront {

namespace {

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
    void place(const QRect& g) override { design_ = g; }  // fitted in show_state
    // Only what changed is set: each of these redraws the label, even with its old value.
    void show_state() override {
        const QString text = label_text(c_.Caption());
        if (label_->text() != text) label_->setText(text);
        label_->setAlignment(horizontal(c_.Alignment()) | Qt::AlignTop);
        if (label_->wordWrap() != c_.WordWrap()) label_->setWordWrap(c_.WordWrap());
        const int frame = c_.BorderStyle() ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame;
        if (label_->frameStyle() != frame) label_->setFrameStyle(frame);
        fit();
    }
    // The design rectangle, as high as the text needs in the label's real font when its
    // design height is less (descenders would be cut off); it grows downwards. The size is
    // fixed, so that a new text asks for no layout of the window around the label.
    void fit() {
        const Fitted now{label_->text(),       label_->alignment(), label_->wordWrap(),
                         label_->frameStyle(), label_->font(),      design_};
        if (fitted_ && *fitted_ == now) return;
        fitted_ = now;
        // Measured at the design size: a label reports at least its minimum height.
        fix_size(design_.size());
        QRect want = design_;
        if (!label_->text().isEmpty())
            want.setHeight(std::max(want.height(), label_->heightForWidth(want.width())));
        fix_size(want.size());
        if (label_->geometry() != want) label_->setGeometry(want);
    }
    void fix_size(const QSize& s) {
        if (label_->minimumSize() != s || label_->maximumSize() != s) label_->setFixedSize(s);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (is_click(e)) deliver([this] { c_.user_click(); });
        return false;
    }
    // What the fitted size depends on.
    struct Fitted {
        QString text;
        Qt::Alignment alignment;
        bool wrap;
        int frame;
        QFont font;
        QRect design;
        bool operator==(const Fitted&) const = default;
    };
    ui::Label& c_;
    QLabel* label_;
    QRect design_;
    std::optional<Fitted> fitted_;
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
        button_->setDefault(c_.Default());
        fit_caption(qs(c_.Caption()));
    }

    // A caption wider than its button (the English captions run longer than the Chinese
    // ones the windows were laid out for) is drawn a little smaller, and on two lines when
    // one line would be too small to read, rather than cut off: measured with the real font
    // and the style's own margins around the text.
    void fit_caption(const QString& caption) {
        constexpr double kSmallestLine = 7.5, kSmallest = 6.5;
        const QStyle* style = button_->style();
        const int padding =
            2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button_) +
                 style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button_));
        auto fits = [&](const QFont& font, const QString& text) {
            const QSize need = QFontMetrics(font).size(Qt::TextShowMnemonic, text);
            return need.width() + padding <= button_->width() && need.height() <= button_->height();
        };
        QFont f = font_for(c_.GetFont());
        QString text = caption;
        while (f.pointSizeF() > kSmallestLine && !fits(f, text))
            f.setPointSizeF(f.pointSizeF() - 0.25);
        if (!fits(f, text) && caption.contains(QLatin1Char(' '))) {
            text = two_lines(caption);
            f = font_for(c_.GetFont());
            while (f.pointSizeF() > kSmallest && !fits(f, text))
                f.setPointSizeF(f.pointSizeF() - 0.25);
        }
        if (button_->font() != f) button_->setFont(f);
        if (button_->text() != text) button_->setText(text);
    }

    // The caption broken at the blank nearest its middle.
    static QString two_lines(const QString& caption) {
        const qsizetype middle = caption.size() / 2;
        qsizetype best = -1;
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (caption[i] == QLatin1Char(' ') &&
                (best < 0 || qAbs(i - middle) < qAbs(best - middle)))
                best = i;
        }
        QString out = caption;
        out[best] = QLatin1Char('\n');
        return out;
    }

    ui::CommandButton& c_;
    QPushButton* button_;
};

// --- TextBox -----------------------------------------------------------------------------

class TextBinding final : public Binding {
public:
    TextBinding(FormWindow& w, ui::TextBox& c) : Binding(w, c), c_(c) {
        edit_ = new QLineEdit(w.page());
        edit_->setFrame(true);
        link_ =
            new LineEditLink(*this, edit_, edit_,
                             {[this](int code) { return c_.user_key_press(code); },
                              [this](const std::string& t) { c_.user_paste(t); },
                              [this](const std::string& t) { c_.user_replace(t); },
                              [this](const std::string& t) { c_.user_set_text(t); },
                              [this](int start, int length) { c_.user_select(start, length); }});
        set_widget(edit_);
    }

private:
    void show_state() override {
        link_->show(c_.Text(), c_.SelStart(), c_.SelLength(), c_.Locked());
        edit_->setAlignment(horizontal(c_.Alignment()) | Qt::AlignVCenter);
    }

    ui::TextBox& c_;
    QLineEdit* edit_;
    LineEditLink* link_;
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

// Radio buttons of one container are one exclusive group in Qt too, so that they are radio
// buttons to the accessibility bus and the keyboard: one Tab stop per group (the selected
// button), and the arrow keys select within the group (each such selection is a user's
// click). The control layer keeps the group's state: only clicks count (a radio button
// also reports being switched off), and a group may have no button selected, which Qt's
// exclusive group would refuse.
class OptionBinding final : public Binding {
public:
    OptionBinding(FormWindow& w, ui::OptionButton& c) : Binding(w, c), c_(c) {
        radio_ = new QRadioButton(w.page());
        radio_->setAutoExclusive(true);
        QObject::connect(radio_, &QRadioButton::clicked, this,
                         [this] { deliver([this] { c_.user_click(); }); });
        set_widget(radio_);
    }

private:
    void show_state() override {
        const QString text = qs(c_.Caption());
        if (radio_->text() != text) radio_->setText(text);
        const Qt::FocusPolicy policy = c_.tab_stop() ? Qt::StrongFocus : Qt::ClickFocus;
        if (radio_->focusPolicy() != policy) radio_->setFocusPolicy(policy);
        if (radio_->isChecked() == c_.Value()) return;
        radio_->setAutoExclusive(c_.Value());  // switching the selected one off
        radio_->setChecked(c_.Value());
        radio_->setAutoExclusive(true);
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
