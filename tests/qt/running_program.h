// The real program on Qt (offscreen), started, with every box answered OK.
#pragma once

#include <string>

#include "platform/qt/qt_program.h"
#include "platform/ui/host.h"
#include "shell/app.h"
#include "shell/mdi_main.h"

// Starts the Qt program and its App in the constructor. Members are built in declaration order, so
// argc, name and argv must stay above program, and program above app, which takes its host.
struct Running {
    explicit Running(int screen_width_px = 0, int screen_height_px = 0) : program(argc, argv) {
        program.answer_boxes([](const std::string&, int, const std::string&) { return ui::vbOK; });
        if (screen_width_px > 0) {
            program.host().screen().width_px = screen_width_px;
            program.host().screen().height_px = screen_height_px;
        }
        // Box answers and screen size must be set before start-up.
        Start_program(app);
    }
    int argc = 1;
    char name[8] = "test_qt";
    char* argv[2] = {name, nullptr};
    qtfront::Program program;
    App app{program.host()};
};
