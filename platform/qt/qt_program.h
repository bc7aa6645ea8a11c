// The program on Qt: the application, the real clock, the one event loop, the window
// host and the Qt front end, created together and torn down in the right order. Windows
// and main() see only this header (no Qt types).
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace ui {
class ComboBox;
class Host;
}  // namespace ui

namespace qtfront {

class QtFrontend;

class Program {
public:
    Program(int& argc, char** argv);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    ui::Host& host();
    QtFrontend& frontend();
    // Runs until the main window has unloaded; returns the exit code.
    int exec();
    // Lets pending Qt work happen (redraws, deferred deletes, due timers): tools, tests.
    void process_events();
    // Saves a picture of the main window (with its child windows) as PNG.
    bool grab_main_window(const std::string& png_path);
    // Tools: opens a drop-down's list as a click on its arrow does, and saves a picture of
    // the whole screen (an open list is a window of its own) as PNG.
    bool open_list(const ui::ComboBox& list);
    bool grab_screen(const std::string& png_path);
    // Tools and tests: message boxes are answered by this instead of being shown (a modal
    // box on the offscreen platform would wait for ever).
    void answer_boxes(
        std::function<int(const std::string& text, int style, const std::string& title)> answer);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace qtfront
