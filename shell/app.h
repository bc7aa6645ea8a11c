// The running program as the windows see it: the shared data, the window host, the ports
// and what the windows ask of the main window. Every window is constructed with the App
// and loads and unloads other windows through it. This header is all that the layers
// below the shell (link, files, editors) know of it.
#pragma once

#include <memory>
#include <string>

#include "platform/serial/device.h"
#include "platform/system/system_services.h"
#include "platform/ui/form.h"
#include "platform/ui/host.h"
#include "shared/radio_data.h"

// What the windows below the shell ask of the main window: its status panels, the place
// of a window in its client area, and the reopen of the editors after a whole-image load.
// The main window implements it.
class Main_window {
public:
    // Status panel `panel` (1..11) shows `text`.
    virtual void Panel_text(int panel, const std::string& text) = 0;

    // Sizes an editor window to the main window's outer width and height over the given
    // divisors and centres it in the client area.
    virtual void Place_editor(ui::Form& editor, double width_divisor,
                              double height_divisor) const = 0;
    // Sizes a small dialog to a third of the client area, then centres it (Centre_dialog).
    virtual void Place_dialog(ui::Form& dialog) const = 0;
    // Centres a dialog of its own size in the client area, raised a little.
    virtual void Centre_dialog(ui::Form& dialog) const = 0;
    // Sizes a whole-radio transfer window to a part of the main window and puts it below
    // the middle.
    virtual void Place_transfer_window(ui::Form& window) const = 0;

    // Reopens, each while its loaded flag is set, the editors that show the image, after
    // the whole image was loaded from a file.
    virtual void Reopen_after_load() = 0;

protected:
    ~Main_window() = default;
};

// A window that can hold an edit not yet written into the radio image (a cell editor
// left open, a code box being typed into). Commands that read or replace the image ask
// every open such window to write its edit first (App::Commit_pending_edits).
class Pending_edit_holder {
public:
    // Writes the pending edit into the image, as leaving the edited field would; does
    // nothing when no edit is pending.
    virtual void Commit_pending_edit() = 0;

protected:
    ~Pending_edit_holder() = default;
};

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

    // The loaded main window. While none is loaded (a test or tool that drives windows
    // without it, or after it has closed) a stand-in that does nothing answers: no panel
    // is written, no window is moved, nothing is reopened.
    Main_window& main_window();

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

    // Every open window with an edit not yet in the image writes it now, in load order.
    // Called before any command that reads or replaces the image.
    void Commit_pending_edits();

private:
    ui::Host& host_;
    std::unique_ptr<vq::RadioData> data_;
    sys::SystemServices system_;
    std::unique_ptr<serial::Ports> ports_;
};
