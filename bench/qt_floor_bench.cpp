// What Qt itself needs on this machine for what a whole-radio write shows, without the
// program: a bare window with a stock QLabel and QProgressBar, in the program's Qt setup,
// paced as the write is (a frame sent every 38 ms, its acknowledgement 20 ms later, the
// label's new text and the bar's new value shown at the acknowledgement). Prints the
// share of one core for the pacing alone and for the pacing with the two controls
// changing, so that vq8_qt_transfer_bench's figures can be read against it.
// Run: xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/vq8_qt_floor_bench
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdio>

#include "bench/qt_bench_support.h"
#include "bench/transfer_support.h"
#include "platform/qt/qt_program.h"

namespace {

constexpr int kFrames = 324;  // a whole-radio write
constexpr int kFrameMs = 38;
constexpr int kReplyMs = 20;
constexpr int kFrameBytes = 21;

// One paced run: every frame a write and a read of kFrameBytes on a pipe (the line), then
// a second wake-up kReplyMs later (the reply), at which show(frame) runs.
template <typename Show>
bench::Run paced(Show show) {
    std::array<int, 2> line{};
    if (::pipe(line.data()) != 0) return {};
    QTimer send, reply;
    send.setTimerType(Qt::PreciseTimer);
    reply.setTimerType(Qt::PreciseTimer);
    reply.setSingleShot(true);
    QEventLoop loop;
    int frame = 0;
    QObject::connect(&send, &QTimer::timeout, [&] {
        std::array<char, kFrameBytes> bytes{};
        if (::write(line[1], bytes.data(), bytes.size()) > 0 &&
            ::read(line[0], bytes.data(), bytes.size()) > 0)
            reply.start(kReplyMs);
    });
    QObject::connect(&reply, &QTimer::timeout, [&] {
        show(++frame);
        if (frame == kFrames) loop.quit();
    });
    const bench::Usage u0 = bench::Usage::now();
    QElapsedTimer wall;
    wall.start();
    send.start(kFrameMs);
    loop.exec();
    const bench::Run run{wall.nsecsElapsed() / 1e9, bench::Usage::now() - u0};
    ::close(line[0]);
    ::close(line[1]);
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    qtfront::Program program(argc, argv);  // the program's application object and settings
    QWidget window;
    window.resize(520, 260);
    QProgressBar bar(&window);
    bar.setGeometry(24, 24, 472, 24);
    bar.setTextVisible(false);
    QLabel label(&window);
    label.setGeometry(24, 168, 472, 20);
    label.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    window.show();
    bench::run_for(1000);

    const bench::Run idle = paced([](int) {});
    const bench::Run shown = paced([&](int frame) {
        label.setText(QString::fromUtf8("正在写入  %1  数据块").arg(frame));
        bar.setValue(frame * 100 / kFrames);
    });
    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("pacing alone:            %.2f %% of a core\n", 100 * idle.core_share());
    std::printf("label and bar per frame: %.2f %% of a core\n", 100 * shown.core_share());
    return 0;
}
