// The port dialog: chooses the serial port, COM1 to COM8, for the rest of the run.
#pragma once

#include <array>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "shell/app.h"

class Form_setup : public ui::Form {
public:
    explicit Form_setup(App& app);

    ui::Frame Frame1;
    ui::OptionButton Option1, Option2, Option3, Option4, Option5, Option6, Option7, Option8;
    ui::CommandButton Command_ok, Command1;

    // Option button n (1..8) stands for port n.
    ui::OptionButton& Option(int n) { return *options_[n - 1]; }

private:
    void Form_Load() override;
    bool Form_Unload() override;
    void Command_ok_Click();
    void Command1_Click();

    App& app_;
    vq::RadioData& d_;
    std::array<ui::OptionButton*, 8> options_;
};
