/*
 * Lets the user pick one of eight serial ports. The choice lives only in the option buttons until
 * the OK handler copies it to the shared Comm_port; cancelling just unloads. The constructor lays
 * out the controls, while loading sets the captions in the current language and selects the button
 * from Comm_port.
 */
#include "shell/form_setup.h"

#include <string>

#include "shell/app.h"

namespace {

constexpr vq::Bilingual kTitle{"通讯端口设置", "Communication Port Setup"};

constexpr Caption_text<Form_setup> kCaptions[] = {
    {&Form_setup::Frame1, {"端口设置", "Port Setup"}},
    {&Form_setup::Command_ok, vq::texts::kConfirmCaption},
    {&Form_setup::Command1, vq::texts::kCancelCaption},
};

}  // namespace

Form_setup::Form_setup(App& app)
    : ui::Form(app.host(), "Form_setup"),
      Frame1(*this, "Frame1"),
      Option1(*this, "Option1"),
      Option2(*this, "Option2"),
      Option3(*this, "Option3"),
      Option4(*this, "Option4"),
      Option5(*this, "Option5"),
      Option6(*this, "Option6"),
      Option7(*this, "Option7"),
      Option8(*this, "Option8"),
      Command_ok(*this, "Command_ok"),
      Command1(*this, "Command1"),
      app_(app),
      d_(app.data()),
      options_{&Option1, &Option2, &Option3, &Option4, &Option5, &Option6, &Option7, &Option8} {
    BorderStyle(ui::Border::FixedDialog);
    MinButton(false);
    MaxButton(false);
    Frame1.Move(240, 240, 4455, 1695);
    constexpr int kLefts[4] = {360, 1320, 2400, 3480};
    constexpr int kRowTops[2] = {480, 1080};
    for (int n = 1; n <= 8; ++n) {
        ui::OptionButton& o = Option(n);
        o.Container(Frame1);
        // Four buttons to a row: port 6 gets column 5 % 4 = 1 and row 5 / 4 = 1, so it sits at
        // 1320, 1080.
        o.Move(kLefts[(n - 1) % 4], kRowTops[(n - 1) / 4], 855, 375);
        o.Caption("COM" + std::to_string(n));
        // Tab positions 0 and 1 belong to the command buttons, so the ports take 2 to 9.
        o.TabIndex(n + 1);
    }
    Command_ok.Move(960, 2160, 975, 375);
    Command_ok.TabIndex(0);
    Command1.Move(3000, 2160, 975, 375);
    Command1.TabIndex(1);
    Command_ok.Click = [this] { Command_ok_Click(); };
    Command1.Click = [this] { Command1_Click(); };
}

void Form_setup::Form_Load() {
    Caption(kTitle.in(d_));
    Set_captions(*this, kCaptions, d_);

    app_.main_window().Place_dialog(*this);
    Show();

    for (ui::OptionButton* o : options_) o->Value(false);
    // Option does not check its index, so a port outside 1..8 must be kept from it; no button is
    // then selected.
    if (d_.Comm_port >= 1 && d_.Comm_port <= 8) Option(d_.Comm_port).Value(true);
    d_.Setup_loaded = vq::kTrue;
}

bool Form_setup::Form_Unload() {
    d_.Setup_loaded = vq::kFalse;
    return true;
}

void Form_setup::Command_ok_Click() {
    // With no button selected, Comm_port keeps its earlier value, and the panel shows that.
    for (int n = 1; n <= 8; ++n)
        if (Option(n).Value()) d_.Comm_port = static_cast<vq::Cell>(n);
    app_.main_window().Panel_text(3, "COM" + std::to_string(d_.Comm_port));
    app_.Unload<Form_setup>();
}

void Form_setup::Command1_Click() {
    app_.Unload<Form_setup>();
}
