#include "shell/app.h"

#include "shell/mdi_main.h"

App::App(ui::Host& host) : host_(host), data_(std::make_unique<vq::RadioData>()) {}

App::~App() = default;

MDImain& App::main() {
    return *host_.find<MDImain>();
}

void App::start() {
    Load<MDImain>();
}
