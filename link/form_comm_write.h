// The whole-radio write window: writes image rows 0..384, less four fixed ranges, into
// the radio 16 bytes at a time, after repairing the work channels and setting the FM
// band labels.
#pragma once

#include "link/comm_window.h"

class Form_Comm_Write : public Comm_window {
public:
    explicit Form_Comm_Write(App& app);

    ui::CommandButton Command_Write;

    // The frames of a write, from the image as it stands now.
    xfer::Write_plan Write_plan() const;

private:
    void Form_Load() override;
    void Command_Write_Click();
};
