// A whole-radio read in the real program on the Qt front end (offscreen), the radio
// behind a pseudo-terminal: the progress bar moves while the read runs, and Cancel is
// answered (refused with its box) without stopping it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "link/form_comm_read.h"
#include "platform/qt/qt_frontend.h"
#include "platform/qt/qt_program.h"
#include "platform/serial/posix_ports.h"
#include "shell/app.h"
#include "shell/mdi_main.h"
#include "tests/support/harness.h"
#include "tests/support/radio_emulator.h"

namespace {

TEST(QtTransfer, ProgressMovesAndCancelIsAnsweredDuringARead) {
    int argc = 1;
    char name[] = "test_link_qt";
    char* argv[] = {name, nullptr};
    qtfront::Program program(argc, argv);
    std::vector<std::string> boxes;
    program.answer_boxes([&](const std::string& text, int, const std::string&) {
        boxes.push_back(text);
        return ui::vbOK;
    });
    emu::Pty_radio pty(program.host().loop(), emu::Dialect::Whole_radio(), 0);
    App app(program.host());
    app.use_ports(std::make_unique<serial::Posix_ports>([&](int) { return pty.slave_path(); }));
    Start_program(app);
    program.process_events();

    main_window(app).Prog_read.user_click();
    program.process_events();
    Form_Comm_Read& w = *app.Find<Form_Comm_Read>();
    auto* bar = qobject_cast<QProgressBar*>(program.frontend().widget(w.ProgressBar1));
    auto* label = qobject_cast<QLabel*>(program.frontend().widget(w.Label_tr_count));
    auto* read = qobject_cast<QPushButton*>(program.frontend().widget(w.Command_read));
    auto* cancel = qobject_cast<QPushButton*>(program.frontend().widget(w.Command_Cancel));
    ASSERT_TRUE(bar && label && read && cancel);

    read->click();
    std::set<int> values;
    std::set<std::string> texts;
    bool cancelled = false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    const std::string done = "从对讲机中读取数据完毕 ！";
    while (std::chrono::steady_clock::now() < end && (boxes.empty() || boxes.back() != done)) {
        program.process_events();
        values.insert(bar->value());
        texts.insert(label->text().toStdString());
        if (!cancelled && bar->value() >= 30) {
            cancel->click();  // refused: the read goes on
            cancelled = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), done);
    EXPECT_TRUE(cancelled);
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), "正在进行读写操作,请勿关窗口 ！,"),
              boxes.end());
    EXPECT_GT(values.size(), 10u);  // the bar was seen at many values on its way
    EXPECT_EQ(bar->value(), 100);
    EXPECT_GT(texts.size(), 10u);
    EXPECT_NE(app.Find<Form_Comm_Read>(), nullptr);
}

}  // namespace
