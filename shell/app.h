// The running program as the windows see it: the shared data, the window host and the
// main window. Every window is constructed with the App and loads and unloads other
// windows through it.
#pragma once

#include <memory>

#include "platform/serial/device.h"
#include "platform/system/system_services.h"
#include "platform/ui/host.h"
#include "shared/radio_data.h"

class MDImain;

class App {
public:
    explicit App(ui::Host& host);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    vq::RadioData& data() { return *data_; }
    ui::Host& host() { return host_; }
    sys::SystemServices& system() { return system_; }
    // The serial ports the windows open: the real devices unless replaced (tests).
    serial::Ports& ports() { return *ports_; }
    void use_ports(std::unique_ptr<serial::Ports> ports) { ports_ = std::move(ports); }
    MDImain& main();  // the main window; open from start() to the end of the program

    // Loads window F (nothing when it is open) and returns it.
    template <class F>
    F& Load() {
        return host_.load<F>([this] { return std::make_unique<F>(*this); });
    }
    // Unloads window F; false when the window refused to close.
    template <class F>
    bool Unload() {
        return host_.unload<F>();
    }
    template <class F>
    F* Find() const {
        return host_.find<F>();
    }

    // Loads the main window, whose load event runs the start-up sequence.
    void start();

    // Every open window with an edit not yet in the image writes it now, in load order.
    // Called before any command that reads or replaces the image.
    void Commit_pending_edits();

private:
    ui::Host& host_;
    std::unique_ptr<vq::RadioData> data_;
    sys::SystemServices system_;
    std::unique_ptr<serial::Ports> ports_;
};
