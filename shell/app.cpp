#include "shell/app.h"

#include "platform/serial/posix_ports.h"
#include "shell/mdi_main.h"
#include "shell/pending_edit.h"

App::App(ui::Host& host)
    : host_(host),
      data_(std::make_unique<vq::RadioData>()),
      ports_(std::make_unique<serial::Posix_ports>()) {}

App::~App() = default;

MDImain& App::main() {
    return *host_.find<MDImain>();
}

void App::start() {
    Load<MDImain>();
}

void App::Commit_pending_edits() {
    for (ui::Form* f : host_.open_forms())
        if (auto* holder = dynamic_cast<Pending_edit_holder*>(f)) holder->Commit_pending_edit();
}
