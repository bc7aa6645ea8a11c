#include "shell/app.h"

#include "platform/serial/posix_ports.h"

namespace {

class No_main_window final : public Main_window {
public:
    void Panel_text(int, const std::string&) override {}
    void Place_editor(ui::Form&, double, double) const override {}
    void Place_dialog(ui::Form&) const override {}
    void Centre_dialog(ui::Form&) const override {}
    void Place_transfer_window(ui::Form&) const override {}
    void Reopen_after_load() override {}
};

}  // namespace

App::App(ui::Host& host)
    : host_(host),
      data_(std::make_unique<vq::RadioData>()),
      ports_(std::make_unique<serial::Posix_ports>()) {}

App::~App() = default;

// The host knows the main window from the start of its load event (the start-up sequence
// loads editors that it places) until it has unloaded.
Main_window& App::main_window() {
    static No_main_window none;
    auto* main = dynamic_cast<Main_window*>(host_.main_form());
    return main != nullptr ? *main : none;
}

void App::Commit_pending_edits() {
    for (ui::Form* f : host_.open_forms())
        if (auto* holder = dynamic_cast<Pending_edit_holder*>(f)) holder->Commit_pending_edit();
}

void Say(App& app, const Box& box) {
    Say(app, box.text.in(app.data()), box.title, box.style);
}

void Say(App& app, const std::string& text, const vq::Bilingual& title, int style) {
    app.host().MsgBox(text, style, title.in(app.data()));
}
