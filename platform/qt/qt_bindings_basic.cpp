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
#include <QStyleOptionProgressBar>
#include <algorithm>
#include <array>
#include <cstdlib>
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

// Holds back the redraw a Qt setter asks for (QLabel::setText marks the whole label,
// QProgressBar::setValue even draws and flushes the whole bar at once), so that the
// caller can mark only the part whose pixels change. A transfer changes a bar and a label
// at every frame: drawn as one small repaint, that is a fraction of the processor time.
class Redraw_held {
public:
    explicit Redraw_held(QWidget* w) : w_(w), was_(w->testAttribute(Qt::WA_UpdatesDisabled)) {
        w_->setAttribute(Qt::WA_UpdatesDisabled, true);
    }
    ~Redraw_held() { w_->setAttribute(Qt::WA_UpdatesDisabled, was_); }
    Redraw_held(const Redraw_held&) = delete;
    Redraw_held& operator=(const Redraw_held&) = delete;

private:
    QWidget* w_;
    bool was_;
};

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
    // What the fitted size and the text's place depend on.
    struct Fitted {
        QString text;
        Qt::Alignment alignment;
        bool wrap;
        int frame;
        QFont font;
        QRect design;
        bool operator==(const Fitted&) const = default;
    };
    // The text as it lies in the label: where it is drawn (its logical extent; a glyph may
    // reach a little beyond it) and how high its line is. Known for one line in a label
    // without frame or margins, which QLabel draws with its alignment in its own rectangle.
    struct Line {
        Fitted shape;  // the state the line was measured in, its text included
        QRect extent;
    };

    void place(const QRect& g) override { design_ = g; }  // fitted in show_state
    // Only what changed is set: each of these redraws the label, even with its old value.
    void show_state() override {
        const Qt::Alignment align = horizontal(c_.Alignment()) | Qt::AlignTop;
        if (label_->alignment() != align) label_->setAlignment(align);
        if (label_->wordWrap() != c_.WordWrap()) label_->setWordWrap(c_.WordWrap());
        const int frame = c_.BorderStyle() ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame;
        if (label_->frameStyle() != frame) label_->setFrameStyle(frame);
        const QString text = label_text(c_.Caption());
        if (label_->text() != text) show_text(text);
        fit();
    }

    std::optional<Line> measure(const QString& text) const {
        if (label_->frameWidth() != 0 || label_->margin() != 0 || label_->indent() >= 0 ||
            label_->layoutDirection() != Qt::LeftToRight || text.isEmpty() ||
            text.contains(QLatin1Char('\n')))
            return std::nullopt;
        const QRect room(0, 0, design_.width(), std::max(design_.height(), 1));
        const QRect extent = label_->fontMetrics().boundingRect(room, label_->alignment(), text);
        // A text that fits its width is not broken: wrapped or not, it is drawn alike.
        if (label_->wordWrap() && extent.width() > room.width()) return std::nullopt;
        return Line{shape_of(text), extent};
    }
    // A new text marks for redrawing where the old and the new text lie, with room for
    // what a glyph draws beyond its advance; the rest of the label stays as it is.
    void show_text(const QString& text) {
        std::optional<Line> now = measure(text);
        if (now && line_ && same_but_text(line_->shape, now->shape)) {
            const QRect both = line_->extent.united(now->extent);
            const int pad = label_->fontMetrics().height() / 2 + 2;
            {
                Redraw_held held(label_);
                label_->setText(text);
            }
            label_->update(QRect(both.left() - pad, 0, both.width() + 2 * pad, QWIDGETSIZE_MAX));
        } else {
            label_->setText(text);
        }
        line_ = std::move(now);
    }
    // The design rectangle, as high as the text needs in the label's real font when its
    // design height is less (descenders would be cut off); it grows downwards. The size is
    // fixed, so that a new text asks for no layout of the window around the label.
    void fit() {
        const Fitted now = shape_of(label_->text());
        if (fitted_ && *fitted_ == now) return;
        fitted_ = now;
        QRect want = design_;
        if (line_ && line_->shape == now) {
            // One line is as high as the fonts of its glyphs need, whatever its alignment.
            want.setHeight(std::max(want.height(), line_->extent.height()));
        } else {
            // Measured at the design size: a label reports at least its minimum height.
            fix_size(design_.size());
            if (!label_->text().isEmpty())
                want.setHeight(std::max(want.height(), label_->heightForWidth(want.width())));
        }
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
    Fitted shape_of(const QString& text) const {
        return Fitted{
            text,   label_->alignment(), label_->wordWrap(), label_->frameStyle(), label_->font(),
            design_};
    }
    static bool same_but_text(Fitted a, const Fitted& b) {
        a.text = b.text;
        return a == b;
    }
    ui::Label& c_;
    QLabel* label_;
    QRect design_;
    std::optional<Fitted> fitted_;
    std::optional<Line> line_;  // the text shown, where it is known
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

// A progress bar redrawn after a new value when QProgressBar would redraw it (a step of
// less than a chunk waits), but with the rest of the window's changes instead of at once;
// in Fusion, which draws a horizontal bar's fill from the left, only around the ends of
// the fill it showed and the one it shows now.
class ProgressView final : public QProgressBar {
public:
    explicit ProgressView(QWidget* parent) : QProgressBar(parent) {}
    void show_value(int value) {
        if (value == this->value()) return;
        {
            Redraw_held held(this);
            setValue(value);
        }
        QStyleOptionProgressBar opt;
        initStyleOption(&opt);
        if (!redraw_due(opt)) return;
        if (const std::optional<QRect> strip = changed_strip(opt))
            update(*strip);
        else
            update();
    }

private:
    void paintEvent(QPaintEvent* e) override {
        QProgressBar::paintEvent(e);
        painted_ = value();
    }
    // QProgressBar's own rule, for a bar without text.
    bool redraw_due(const QStyleOptionProgressBar& opt) const {
        const int v = opt.progress;
        if (v == painted_) return false;
        if (v == opt.minimum || v == opt.maximum) return true;
        const qint64 chunk = style()->pixelMetric(QStyle::PM_ProgressBarChunkWidth, &opt, this);
        const QRect groove = style()->subElementRect(QStyle::SE_ProgressBarGroove, &opt, this);
        const qint64 block = orientation() == Qt::Horizontal ? groove.width() : groove.height();
        const qint64 steps = qint64(opt.maximum) - opt.minimum;
        return std::abs(qint64(v) - painted_) * block > chunk * steps;
    }
    // Where the fill drawn last and the one due now differ: their ends, each with the few
    // pixels Fusion draws round it. An empty and a full bar are drawn differently throughout.
    std::optional<QRect> changed_strip(const QStyleOptionProgressBar& opt) const {
        constexpr int kAround = 6;
        const int lo = opt.minimum, hi = opt.maximum, from = painted_, to = opt.progress;
        const auto inside = [&](int v) { return v > lo && v < hi; };
        if (!inside(from) || !inside(to) || orientation() != Qt::Horizontal ||
            invertedAppearance() || isTextVisible() || layoutDirection() != Qt::LeftToRight ||
            style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
            return std::nullopt;
        const QRect fill = style()->subElementRect(QStyle::SE_ProgressBarContents, &opt, this);
        const auto end = [&](int v) {
            return fill.left() + int((qint64(v) - lo) * fill.width() / (qint64(hi) - lo));
        };
        const int a = end(std::min(from, to)), b = end(std::max(from, to));
        return QRect(a - kAround, 0, b - a + 2 * kAround, height());
    }
    int painted_ = -1;  // the value last drawn
};

class ProgressBinding final : public Binding {
public:
    ProgressBinding(FormWindow& w, ui::ProgressBar& c) : Binding(w, c), c_(c) {
        bar_ = new ProgressView(w.page());
        bar_->setTextVisible(false);
        set_widget(bar_);
    }

private:
    void show_state() override {
        const int lo = std::min(c_.Min(), c_.Max()), hi = std::max(c_.Min(), c_.Max());
        bar_->setRange(lo, hi);
        bar_->show_value(std::clamp(c_.Value(), lo, hi));
    }
    ui::ProgressBar& c_;
    ProgressView* bar_;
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
