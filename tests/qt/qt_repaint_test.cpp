// What a change of a control costs on the Qt front end (offscreen, painting into the
// backing store): only the changed control is redrawn, a new label text lays nothing out,
// a refresh that changes nothing visible redraws nothing, a progress step and a new text
// are drawn together and only where they change, and what is drawn in parts is what a
// whole redraw shows.
#include <gtest/gtest.h>

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QObject>
#include <QPaintEvent>
#include <QProgressBar>
#include <QScreen>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/qt_frontend.h"
#include "platform/qt/qt_program.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/host.h"

namespace {

class Workspace : public ui::Form {
public:
    explicit Workspace(ui::Host& h) : ui::Form(h, "Workspace", ui::FormKind::MdiParent) {}
    void Form_Load() override {
        Picture("workspace");
        Move(0, 0, 12000, 9000);
    }
};

// A transfer window in small: a progress bar over a status label.
class Progress : public ui::Form {
public:
    explicit Progress(ui::Host& h)
        : ui::Form(h, "Progress"), ProgressBar1(*this, "ProgressBar1"), Label1(*this, "Label1") {}
    void Form_Load() override {
        BorderStyle(ui::Border::FixedSingle);
        Move(600, 600, 6000, 2400);
        ProgressBar1.Move(240, 240, 5400, 300);
        Label1.Move(240, 720, 5400, 300);
        Label1.Alignment(ui::Align::Center);
        Label1.WordWrap(true);
        Label1.Caption("正在读取 1");
    }
    ui::ProgressBar ProgressBar1;
    ui::Label Label1;
};

// Counts the events of the watched kinds that each watched object receives.
class Counter final : public QObject {
public:
    void watch(QObject* o) { o->installEventFilter(this); }
    int count(QObject* o, QEvent::Type t) const {
        auto it = seen_.find({o, t});
        return it == seen_.end() ? 0 : it->second;
    }
    // The part of the widget its last paint event drew.
    QRect painted(QObject* o) const {
        auto it = painted_.find(o);
        return it == painted_.end() ? QRect() : it->second;
    }
    void clear() {
        seen_.clear();
        painted_.clear();
    }

private:
    bool eventFilter(QObject* o, QEvent* e) override {
        ++seen_[{o, e->type()}];
        if (e->type() == QEvent::Paint) painted_[o] = static_cast<QPaintEvent*>(e)->rect();
        return false;
    }
    std::map<std::pair<QObject*, QEvent::Type>, int> seen_;
    std::map<QObject*, QRect> painted_;
};

class QtRepaintTest : public ::testing::Test {
protected:
    QtRepaintTest() : program(argc, argv) {
        host().load<Workspace>([this] { return std::make_unique<Workspace>(host()); });
        form = &host().load<Progress>([this] { return std::make_unique<Progress>(host()); });
        program.frontend().show_main_window();
        program.process_events();
        label = qobject_cast<QLabel*>(program.frontend().widget(form->Label1));
        bar = qobject_cast<QProgressBar*>(program.frontend().widget(form->ProgressBar1));
        sub = program.frontend().sub_window(*form);
        viewport = program.frontend().mdi_area()->viewport();
        for (QObject* o : {static_cast<QObject*>(label), static_cast<QObject*>(bar),
                           static_cast<QObject*>(label->parent()), static_cast<QObject*>(sub),
                           static_cast<QObject*>(viewport)}) {
            counter.watch(o);
        }
    }
    ui::Host& host() { return program.host(); }
    int paints(QObject* o) const { return counter.count(o, QEvent::Paint); }
    // The transfer window as the screen shows it: the main window's backing store.
    QImage on_screen() {
        QMainWindow* main = program.frontend().main_window();
        const QRect r(sub->mapTo(main, QPoint(0, 0)), sub->size());
        return QGuiApplication::primaryScreen()
            ->grabWindow(main->winId(), r.x(), r.y(), r.width(), r.height())
            .toImage();
    }

    int argc = 1;
    char name[8] = "test_qt";
    char* argv[2] = {name, nullptr};
    qtfront::Program program;
    Progress* form = nullptr;
    QLabel* label = nullptr;
    QProgressBar* bar = nullptr;
    QMdiSubWindow* sub = nullptr;
    QWidget* viewport = nullptr;
    Counter counter;
};

TEST_F(QtRepaintTest, ANewLabelTextRedrawsTheLabelAloneAndLaysNothingOut) {
    ASSERT_NE(label, nullptr);
    ASSERT_NE(sub, nullptr);
    counter.clear();
    form->Label1.Caption("正在读取 2");
    form->ProgressBar1.Value(50);
    program.process_events();
    EXPECT_EQ(label->text().toStdString(), "正在读取 2");
    EXPECT_GE(paints(label), 1);
    EXPECT_EQ(paints(sub), 0);       // its frame and title bar stay as they are
    EXPECT_EQ(paints(viewport), 0);  // and so does the background picture
    EXPECT_EQ(counter.count(label->parent(), QEvent::LayoutRequest), 0);
}

TEST_F(QtRepaintTest, ARefreshThatChangesNothingVisibleRedrawsNothing) {
    counter.clear();
    form->Label1.ToolTipText("tip");  // the label is refreshed; what it shows stays
    program.process_events();
    EXPECT_EQ(label->toolTip().toStdString(), "tip");
    EXPECT_EQ(paints(label), 0);
    EXPECT_EQ(counter.count(label->parent(), QEvent::LayoutRequest), 0);
}

TEST_F(QtRepaintTest, ALabelTooLowForItsTextStillGrowsAndShrinksBack) {
    const int design = label->height();
    std::string words;
    for (int i = 0; i < 40; ++i) words += "word ";
    form->Label1.Caption(words);  // several lines at this width
    program.process_events();
    const int grown = label->height();
    EXPECT_GT(grown, design);
    form->Label1.WordWrap(false);  // one line, cut off at the right
    program.process_events();
    EXPECT_EQ(label->height(), design);
    form->Label1.WordWrap(true);
    program.process_events();
    EXPECT_EQ(label->height(), grown);
    form->Label1.Caption("1");
    program.process_events();
    EXPECT_EQ(label->height(), design);
}

TEST_F(QtRepaintTest, AProgressStepAndANewTextAreDrawnTogetherAndOnlyWhereTheyChange) {
    ASSERT_NE(bar, nullptr);
    form->ProgressBar1.Value(30);
    form->Label1.Caption("正在读取  3  数据块");
    program.process_events();
    counter.clear();
    form->ProgressBar1.Value(40);  // a transfer's order: the bar, then the label
    EXPECT_EQ(paints(bar), 0);     // not drawn at once, but with the label
    form->Label1.Caption("正在读取  4  数据块");
    program.process_events();
    EXPECT_EQ(paints(bar), 1);
    EXPECT_EQ(paints(label), 1);
    EXPECT_LT(counter.painted(bar).width(), bar->width() / 4);
    EXPECT_LT(counter.painted(label).width(), label->width() / 2);

    counter.clear();
    form->ProgressBar1.Value(41);  // less than a chunk of the bar since it was drawn
    program.process_events();
    EXPECT_EQ(paints(bar), 0);
    form->ProgressBar1.Value(100);  // a full bar is drawn differently throughout
    program.process_events();
    EXPECT_EQ(paints(bar), 1);
    EXPECT_EQ(counter.painted(bar), bar->rect());
}

TEST_F(QtRepaintTest, WhatIsDrawnInPartsIsWhatAWholeRedrawShows) {
    struct Step {
        int value;
        std::string caption;
    };
    std::vector<Step> steps;  // each a chunk of the bar or more, which is drawn at once
    for (int v = 0; v <= 100; v += 3)
        steps.push_back({v, "正在写入  " + std::to_string(v) + "  数据块"});
    steps.push_back({100, "Writing block 1000"});
    steps.push_back({2, "Writing block 9"});  // backwards, and a shorter text
    steps.push_back({50, "g"});
    steps.push_back({60, "正在读取 1"});  // the same text
    steps.push_back({0, "正在读取 1"});
    for (const Step& s : steps) {
        form->ProgressBar1.Value(s.value);
        form->Label1.Caption(s.caption);
        program.process_events();
        const QImage parts = on_screen();
        bar->repaint();
        label->repaint();
        ASSERT_EQ(parts, on_screen()) << s.value << " " << s.caption;
    }
}

TEST_F(QtRepaintTest, AOneLineLabelIsAsHighAsQtWouldMakeIt) {
    const int design = label->height();
    const ui::Font plain{};
    ui::Font big{};
    big.size = 20;
    big.bold = true;
    ui::Font serif{};
    serif.name = "KaiTi";
    for (const ui::Font& font : {plain, big, serif}) {
        for (const char* text : {"正在读取 1", "Reading block 12", "g", "数据 ÄÖÜ ∮ ₿"}) {
            form->Label1.SetFont(font);
            form->Label1.Caption(text);
            program.process_events();
            const int fitted = label->height();
            label->setFixedSize(label->width(), design);
            EXPECT_EQ(fitted, std::max(design, label->heightForWidth(label->width()))) << text;
            form->Label1.Caption("");  // the next text is fitted anew
            program.process_events();
        }
    }
}

}  // namespace
