// The program: the windows on the Qt front end, the event loop on the real clock.
#include "platform/qt/qt_program.h"
#include "shell/app.h"
#include "shell/mdi_main.h"

int main(int argc, char** argv) {
    qtfront::Program program(argc, argv);
    App app(program.host());
    Start_program(app);
    return program.exec();
}
