// The real program on its Qt front end, painting included, through a whole-radio read and
// then a whole-radio write against the radio emulator behind a pseudo-terminal paced at
// 9600 baud, on the real clock. Prints the wall time of each transfer and the share of
// one core the program (all its threads) used meanwhile. The message box at the end of
// each transfer is answered at once, as its user would; the read window is closed
// before the write starts.
// Run: xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/vq8_qt_transfer_bench
//      (or with QT_QPA_PLATFORM=offscreen, which paints into memory only)
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <cstdio>
#include <memory>
#include <string>

#include "bench/qt_bench_support.h"
#include "bench/transfer_support.h"
#include "link/form_comm_read.h"
#include "platform/qt/qt_frontend.h"
#include "platform/qt/qt_program.h"
#include "platform/serial/posix_ports.h"
#include "shell/app.h"
#include "shell/mdi_main.h"

namespace {

// How long a window is given to show and paint before it is timed.
constexpr int kShowMs = 1000;

void report(const char* what, const bench::Run& r) {
    std::printf("%s: %.3f s, CPU %.3f s, %.2f %% of a core, %ld wake-ups, %ld preemptions\n", what,
                r.wall, r.used.cpu, 100 * r.core_share(), r.used.sleeps, r.used.preempts);
}

}  // namespace

int main(int argc, char** argv) {
    const bench::Paced_radio radio;  // forked before Qt starts threads of its own
    if (radio.path().empty()) return 1;
    qtfront::Program program(argc, argv);
    program.answer_boxes([](const std::string&, int, const std::string&) { return ui::vbOK; });
    App app(program.host());
    app.use_ports(std::make_unique<serial::Posix_ports>([&](int) { return radio.path(); }));
    Start_program(app);
    program.frontend().show_main_window();
    bench::run_for(kShowMs);

    const auto ready = [] { bench::run_for(kShowMs); };
    const auto step = [] { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); };
    const bench::Run read = bench::timed_transfer(app, false, ready, step);
    if (auto* w = app.Find<Form_Comm_Read>()) program.host().unload_form(*w);
    const bench::Run write = bench::timed_transfer(app, true, ready, step);
    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
    report("whole-radio read ", read);
    report("whole-radio write", write);
    return 0;
}
