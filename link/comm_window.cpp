/*
 * Holds the parts that do not depend on the direction of a whole-radio transfer. The constructor
 * wires the controls, Load_window marks the window as loaded and lays it out, and Form_Unload
 * decides whether a close may go ahead. Cancel and the auto-close timer both ask the host to
 * unload the window.
 */
#include "link/comm_window.h"

namespace {

const Box kCloseRefused{vq::texts::kCloseRefusedSpaced, vq::texts::kPrompt};

constexpr Caption_text<Comm_window> kCaptions[] = {
    {&Comm_window::Command_Cancel, {"取消", "Cancel"}},
    {&Comm_window::Command_Help, {"帮助", "Help"}},
};

constexpr int kAutoCloseMs = 200;

// Layout inside the client area, in twips.
constexpr int kMargin = 240;
constexpr int kBarHeight = 300;
constexpr int kLabelHeight = 300;
constexpr int kButtonWidth = 1095;
constexpr int kButtonHeight = 375;

}  // namespace

Comm_window::Comm_window(App& app, const char* name, ui::CommandButton& start_button,
                         vq::Cell vq::RadioData::*loaded)
    : Radio_window(app, name, xfer::Whole_radio_profile()),
      Command_Cancel(*this, "Command_Cancel"),
      Command_Help(*this, "Command_Help"),
      Timer4(*this, "Timer4"),
      start_button_(start_button),
      loaded_(loaded) {
    BorderStyle(ui::Border::FixedSingle);
    MaxButton(false);
    ProgressBar1.Min(0);
    ProgressBar1.Max(100);
    Label_tr_count.Alignment(ui::Align::Center);
    Command_Cancel.Click = [this] { Command_Cancel_Click(); };
    Timer4.Tick = [this] { Timer4_Timer(); };
}

void Comm_window::Load_window(const vq::Bilingual& caption, const vq::Bilingual& start_caption) {
    d_.*loaded_ = vq::kTrue;
    Auto_close = vq::kFalse;
    // Placement comes first because the layout below is computed from the resulting client area.
    app_.main_window().Place_transfer_window(*this);

    const int inner = ScaleWidth() - 2 * kMargin;
    ProgressBar1.Move(kMargin, kMargin, inner, kBarHeight);
    Label_tr_count.Move(kMargin, kMargin + kBarHeight + 120, inner, kLabelHeight);
    // The width left by three buttons is split into two gaps: with inner at 4485, (4485 - 3285) /
    // 2 = 600, which puts the buttons at 240, 1935 and 3630.
    const int gap = (inner - 3 * kButtonWidth) / 2;
    const int top = ScaleHeight() - kMargin - kButtonHeight;
    ui::CommandButton* buttons[] = {&start_button_, &Command_Cancel, &Command_Help};
    for (int i = 0; i < 3; ++i) {
        buttons[i]->Move(kMargin + i * (kButtonWidth + gap), top, kButtonWidth, kButtonHeight);
        buttons[i]->TabIndex(i);
    }

    Caption(caption.in(d_));
    start_button_.Caption(start_caption.in(d_));
    Set_captions(*this, kCaptions, d_);
    Timer4.Interval(kAutoCloseMs);
}

// A window whose transfer runs, or waits for its failure report, stays open: closing
// it would end the transfer without a word.
bool Comm_window::Form_Unload() {
    if (Refuse_close(kCloseRefused)) return false;
    // No transfer is pending here; Stop disarms the timers and closes a port that is still open
    // before the loaded flag falls.
    link_.Stop();
    d_.*loaded_ = vq::kFalse;
    return true;
}

void Comm_window::Command_Cancel_Click() {
    // Busy is already false while a failure report is pending, so that case goes on to the unload
    // and is left to Form_Unload to refuse.
    if (link_.Busy()) return Say(app_, kCloseRefused);
    if (MSC.PortOpen()) MSC.PortOpen(false);
    app_.host().unload_form(*this);
}

void Comm_window::Timer4_Timer() {
    if (Auto_close == vq::kTrue) app_.host().unload_form(*this);
}

void Comm_window::Close_me() {
    app_.host().unload_form(*this);
}
