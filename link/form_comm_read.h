// The whole-radio read window: reads radio memory 0x0000..0x17FF into image rows
// 0..383 over the serial link, with progress, and reports the end or the failure.
#pragma once

#include "link/comm_window.h"

class Form_Comm_Read : public Comm_window {
public:
    explicit Form_Comm_Read(App& app);

    ui::CommandButton Command_read;

    // Copies the 96 stored replies into image rows 0..383, then erases row 207.
    void Unpack_read();

private:
    void Form_Load() override;
    void Command_read_Click();
    xfer::Read_plan Read_plan();
};
