#include "platform/qt/qt_program.h"

#include <QApplication>
#include <QComboBox>
#include <QMainWindow>
#include <QPixmap>
#include <QScreen>
#include <QThreadPool>

#include "platform/loop/event_loop.h"
#include "platform/qt/qt_frontend.h"
#include "platform/qt/qt_loop_driver.h"
#include "platform/qt/qt_pictures.h"
#include "platform/qt/qt_text.h"
#include "platform/ui/controls.h"
#include "platform/ui/host.h"

namespace qtfront {

namespace {

// A few rounds, since one round's work (a deferred redraw) may post the next.
constexpr int kEventRounds = 4;

QApplication& set_up(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("vq8"));
    QApplication::setFont(default_font());
    QApplication::setWindowIcon(window_icon());
    QApplication::setQuitOnLastWindowClosed(false);  // the host decides when the program ends
    // The raster engine hands a large antialiased fill (a progress bar's) to the global
    // pool in parts; for the program's small controls the hand-offs cost more than the
    // fill. One worker keeps a repaint to one wake-up. Nothing else of ours uses the pool.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    return app;
}

// Settings of the window system's plugin, made before the application connects.
struct Display_tuning {
    Display_tuning() {
        // A shared-memory flush makes the next repaint wait for the X server first: one
        // round trip per progress step of a transfer. The program's repaints are small,
        // so their pixels go over the connection instead. A user's own setting stands.
        if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    }
};

}  // namespace

struct Program::Impl {
    Impl(int& argc, char** argv) : app(argc, argv) { set_up(app); }

    Display_tuning tuning;  // before app
    QApplication app;
    loop::SteadyClock clock;
    loop::EventLoop loop{clock};
    ui::Host host{loop};
    QtFrontend frontend{host};
    LoopDriver driver{loop, frontend};
};

Program::Program(int& argc, char** argv) : impl_(std::make_unique<Impl>(argc, argv)) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        impl_->host.screen().width_px = screen->geometry().width();
        impl_->host.screen().height_px = screen->geometry().height();
    }
}

Program::~Program() = default;

ui::Host& Program::host() {
    return impl_->host;
}

QtFrontend& Program::frontend() {
    return impl_->frontend;
}

int Program::exec() {
    if (!impl_->host.running() || impl_->frontend.quit_requested()) return 0;
    impl_->frontend.show_main_window();
    return QApplication::exec();
}

void Program::process_events() {
    for (int i = 0; i < kEventRounds; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

bool Program::grab_main_window(const std::string& png_path) {
    QMainWindow* mw = impl_->frontend.main_window();
    if (mw == nullptr) return false;
    impl_->frontend.show_main_window();
    process_events();
    return mw->grab().save(qs(png_path), "PNG");
}

bool Program::open_list(const ui::ComboBox& list) {
    auto* box = qobject_cast<QComboBox*>(impl_->frontend.widget(list));
    if (box == nullptr || !box->isVisible()) return false;
    box->showPopup();
    process_events();
    return true;
}

bool Program::grab_screen(const std::string& png_path) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return false;
    impl_->frontend.show_main_window();
    process_events();
    return screen->grabWindow(0).save(qs(png_path), "PNG");
}

void Program::answer_boxes(
    std::function<int(const std::string& text, int style, const std::string& title)> answer) {
    impl_->frontend.answer_boxes(std::move(answer));
}

}  // namespace qtfront
