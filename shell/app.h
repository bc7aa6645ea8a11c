// The running program as the windows see it: the shared data, the window host, the ports
// what the windows ask of the main window, and how they say things in the program's
// language (boxes and caption tables, below). Every window is constructed with the App
// and loads and unloads other windows through it. This header is all that the layers
// below the shell (link, files, editors) know of it.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/serial/device.h"
#include "platform/system/system_services.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/host.h"
#include "shared/bilingual.h"
#include "shared/common_texts.h"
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

// How the windows say things in the program's language (Lang_chn): a message box described
// once and shown through Say, and a window's caption table set through Set_captions.
//
// A box: its text, its title and its style (buttons and icon; the exclamation unless told).
//
//     const Box kTooLong{{"码组位数最大为 5 位 ！", "Group Digits Max 5 Bits."},
//                        vq::texts::kPromptQuoted};
//     Say(app_, kTooLong);
//     Say(app_, {vq::texts::kBusy, vq::texts::kPrompt});
//     Say(app_, text_made_for_the_language, vq::texts::kPrompt);   // a text built at run time
//
// A caption table: a row per control, {the member, its text}, set in the language of the
// moment. Labels, frames, check boxes, option buttons, command buttons and menus are
// captioned so; the members may be the window's own or its base's, and a table can be made
// for a part of a window (a panel struct) as well:
//
//     constexpr Caption_text<frm_x> kCaptions[] = {
//         {&frm_x::Frame_encode, {"DTMF 编码", "DTMF Encode"}},
//         {&frm_x::Command_close, vq::texts::kCloseCaption},
//     };
//     void frm_x::Label_window() {
//         Caption(kTitle.in(d_));
//         Set_captions(*this, kCaptions, d_);
//     }
//
// Setting a caption raises no event, so the rows may stand in any order.
struct Box {
    vq::Bilingual text, title;
    int style = ui::vbExclamation;
};

// Shows the box in the program's language.
void Say(App& app, const Box& box);
// Shows a text already in the program's language under the title in it.
void Say(App& app, const std::string& text, const vq::Bilingual& title,
         int style = ui::vbExclamation);

// A control of window (or part) W that takes a caption.
template <class W>
using Captioned = std::variant<ui::Label W::*, ui::Frame W::*, ui::CheckBox W::*,
                               ui::OptionButton W::*, ui::CommandButton W::*, ui::Menu W::*>;

template <class W>
struct Caption_text {
    Captioned<W> control;
    vq::Bilingual text;
};

// Every row's control takes its text in the language chosen: the program's, or Chinese
// (true) or English (false).
template <class W>
void Set_captions(W& window, std::span<const Caption_text<std::type_identity_t<W>>> table,
                  bool chinese) {
    for (const auto& row : table) {
        const std::string text = row.text.in(chinese);
        std::visit([&](auto member) { (window.*member).Caption(text); }, row.control);
    }
}
template <class W>
void Set_captions(W& window, std::span<const Caption_text<std::type_identity_t<W>>> table,
                  const vq::RadioData& d) {
    Set_captions(window, table, d.Lang_chn != 0);
}
