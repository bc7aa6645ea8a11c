// The one transfer engine: the serial programming link of every window that talks to
// the radio. Such a window derives from Radio_window (link/radio_window.h), which holds one
// Transfer over its kit (MSC, Timer1..Timer3, ProgressBar1, Label_tr_count) with the
// window's Profile (how the link is entered, paced, timed, retried and reported); the window
// starts a read or a write with a plan: the frames to send and where each reply goes, built
// when the button is pressed (so a write sends the image as it stood then, and a retry
// sends the same frames again).
//
// The engine's rules, for every profile:
//  - one attempt: entry sequence, handshake or identification, then one frame at a time,
//    each guarded by Timer2; a read stores each reply and acknowledges it with 0x06
//    written straight to the port; a write counts an acknowledge only once the frame's
//    last byte has gone (Frame_sent);
//  - Timer2 (the response timeout) stops itself when it fires: the port closes, the busy
//    flags clear, and Timer3 fires once, timer3_ms later: a retry from the entry sequence
//    while retries are left, else the failure report;
//  - a start cancels a Timer2 or Timer3 still pending from an earlier attempt; a Timer3
//    tick while a transfer runs does nothing;
//  - In_transfer() covers the wait for a retry or the failure report too: windows refuse
//    to close then, as while busy;
//  - the port drains before it closes.
//
// An editor's transfer, for example a settings block of 5 blocks read from 0x0E00 into
// Rx_image rows 2..6 and 21 lines written from image rows 224..244:
//
//   xfer::Profile Link_profile(frm_x* w) {             // what differs from the default
//       xfer::Profile p = xfer::Editor_profile();      // 8-byte entry, 9-byte ident, ...
//       p.ident.decode = [w](const std::vector<vq::Byte>& id) { w->Show_range(id); };
//       p.texts.read_done_label = {"可选参数读出正常 ！", "Read optional parameters in gear. "};
//       return p;
//   }
//   frm_x::frm_x(App& app) : Radio_window(app, "frm_x", Link_profile(this)), ... {}
//
//   void frm_x::Command_read_Click() {
//       if (link_.Refuse_if_busy()) return;
//       link_.Read(xfer::Editor_reads({0x0E00, 0x0E40, 0x0E80, 0x0EC0, 0x0F00}, d_.Rx_image,
//                                     0x0E00));
//   }
//   void frm_x::Command_Write_Click() {
//       if (link_.Refuse_if_busy()) return;
//       std::vector<xfer::Line> lines;                 // the copy the write sends
//       for (int n = 0; n <= 20; ++n)
//           lines.push_back(xfer::Line_of(n == 7 ? 0x0F00 : 0x0E00 + 16 * n,
//                                         d_.Radio_image[224 + n]));
//       link_.Write(xfer::Editor_writes(lines, 20, 0x0E00));
//   }
//
// What differs between editors is data: Profile's fields (entry code and length, pacing,
// leading 0x06 sent or skipped, Timer2 per byte and after the last, identification
// length, test and decode, Timer3, retries, texts, the failure report), and the plans
// (requests, reply rows and lengths, frames, progress and labels, completion hook).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/serial/mscomm.h"
#include "platform/ui/controls.h"
#include "shared/bilingual.h"
#include "shared/radio_data.h"
#include "shell/app.h"

class App;

namespace xfer {

using vq::Byte;

// A text around a decimal number: before + n + after.
struct Counted {
    vq::Bilingual before, after;
    std::string in(const vq::RadioData& d, int n) const;
};

// Int(n / d x 100), the windows' progress values.
int Percent(int n, int d);

// The progress display reset: the bar at 0 and hidden, the label empty.
void Reset_progress(ui::ProgressBar& bar, ui::Label& label);

struct Progress {
    int value;                 // ProgressBar1, which is shown
    std::optional<int> label;  // the number in the reading or writing text; none: label kept
};

struct Read_step {
    std::vector<Byte> request;         // as stored in Send_buf (a leading 0x06 included)
    std::span<vq::Cell> row;           // the receive row the reply goes to
    int reply_length = 69;             // taken once this many bytes wait
    int store_at = 0;                  // position in the row of the reply's first byte
    std::optional<Progress> progress;  // shown once this request is on its way
};

struct Read_plan {
    std::uint16_t base = 0;  // Addr_hi, Addr_lo while it runs
    std::vector<Read_step> steps;
    // When set, each reply must carry 'X', the requested address and 0x40 from this position of
    // its row; any other reply ends the attempt as a timeout does, before it is acknowledged.
    std::optional<int> header_at;
    std::function<void()> on_complete;  // after the port has closed, before the completion texts
};

struct Write_frame {
    std::vector<Byte> bytes;           // as stored in Send_buf (a leading 0x06 included)
    std::optional<Progress> progress;  // shown at the acknowledge before this frame goes
};

struct Write_plan {
    std::uint16_t base = 0;
    std::vector<Write_frame> frames;
    std::optional<Progress> final_progress;  // shown at the last acknowledge
};

enum class Entry_code { Prog_code, Prog_code2 };

enum class Handshake {
    Whole_radio,     // entry -> 0x06; 0x02 -> 0xAA .. 0xDD (8 bytes); 0x06 -> 0x06
    Identification,  // entry -> the identification reply, taken in one step
};

struct Identification {
    int length = 9;                                        // bytes taken, once that many wait
    std::function<bool(const std::vector<Byte>&)> accept;  // a refused reply is dropped silently
    std::function<void(const std::vector<Byte>&)> decode;  // limits and panels; may be empty
};

// The first 0xAA among the bytes, when it stands at 0 or 1 and end_mark follows 7 later.
std::optional<std::size_t> Ident_start(const std::vector<Byte>& bytes, Byte end_mark);

// What Timer3 shows when no retry is left, in this order.
struct Failure_report {
    bool clear_first = false;  // ProgressBar1 0 and hidden, Label_tr_count emptied
    std::optional<Box> box;
    bool zero_progress = false;  // ProgressBar1 0, left shown
    std::optional<vq::Bilingual> label;
    std::optional<vq::Bilingual> panel2;  // the main window's status panel 2
};

struct Texts {
    Box port_error, busy;
    vq::Bilingual connecting;  // Label_tr_count when a button starts a transfer
    Counted reading, writing;
    vq::Bilingual read_done_label;
    Box read_done, write_done;
    vq::Bilingual write_done_label;
};

// The defaults are the editors' own block transfers (Editor_profile adds their texts).
struct Profile {
    Entry_code code = Entry_code::Prog_code;
    int entry_length = 8;
    Handshake handshake = Handshake::Identification;
    Identification ident;
    // Status panel 2 once the link is up.
    std::optional<vq::Bilingual> connected;
    int first_tick_ms = 15;         // from Send_start to the first byte
    int byte_ms = 20;               // then one byte per tick; 0: the whole frame in one tick
    bool send_leading_ack = false;  // a 0x06 standing first in a frame: sent or skipped
    int timer2_per_byte_ms = 2000;  // armed after each byte; 0: not
    int timer2_last_ms = 1000;      // armed after the last byte
    int timer3_ms = 1500;
    int retries = 1;                     // set by the buttons
    bool show_progress_at_start = true;  // the buttons show ProgressBar1 at 0
    Texts texts;
    Failure_report failure;
};

// The whole-radio read and write windows.
Profile Whole_radio_profile();
// The editors' own block transfers, with the settings editor's texts; an editor changes
// what differs.
Profile Editor_profile();

// The editors' links entered with Prog_code2 and answered by the 9-byte identification that
// ends in 0xBB (the FM presets, the settings variants): one byte per 10 ms, every stored 0x06
// sent, three retries, the final failure in status panel 2 only. The identification's six
// digit bytes (hundreds, tens, units of each edge) give one range for both bands: status
// panels 8 and 10 show it, then the band limits, Freq_min and Freq_max take it with the upper
// edges raised by 1.
Profile Digit_ident_profile(App& app);

// Frames of the editors' plans; a leading 0x06 is stored where asked.
std::vector<Byte> Read_request(std::uint16_t address, bool leading_ack);
struct Line {
    std::uint16_t address;
    std::array<Byte, 16> data;
};
Line Line_of(std::uint16_t address, std::span<const vq::Cell> row);      // columns 0..15
std::vector<Byte> Line_frame(const Line& line, bool leading_ack);        // 'X' hi lo 0x10 + 16
std::vector<Byte> Short_frame(std::uint16_t address, bool leading_ack);  // 'X' hi lo 0x01 0xFF

// The editors' read: block k from addresses[k] into rx row 2 + k, 69 bytes each, the first
// request with a stored 0x06; from the second request on the progress
// Percent(k + 2, blocks + 1) with the number k + 2.
Read_plan Editor_reads(const std::vector<std::uint16_t>& addresses, vq::Table<200, 70>& rx,
                       std::uint16_t base);
// The editors' write: one frame per line with a stored 0x06; from the second frame on
// the progress Percent(i, percent_of) with the number i + label_offset.
Write_plan Editor_writes(const std::vector<Line>& lines, int percent_of, std::uint16_t base,
                         int label_offset = -1);

struct Controls {
    serial::MSComm& MSC;
    ui::Timer& Timer1;
    ui::Timer& Timer2;
    ui::Timer& Timer3;
    ui::ProgressBar& ProgressBar1;
    ui::Label& Label_tr_count;
};

class Transfer {
public:
    // Wires the port's receive event and the three timers to the handlers below and
    // stops the timers.
    Transfer(App& app, Controls controls, Profile profile);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // The buttons. Refuse_if_busy shows the busy box while Read_busy or Write_busy is set.
    // Read and Write start a transfer with retries from the profile and, once the port
    // has opened, the connecting texts; false when busy or the port failed.
    bool Refuse_if_busy();
    bool Read(Read_plan plan);
    bool Write(Write_plan plan);

    bool Read_busy() const { return Read_busy_; }
    bool Write_busy() const { return Write_busy_; }
    bool Busy() const { return Read_busy_ || Write_busy_; }
    // Busy, or waiting for a retry or the failure report.
    bool In_transfer() const;
    // The window closes: timers stopped, port closed, nothing reported.
    void Stop();

    const Profile& profile() const { return p_; }
    bool Link_ok() const { return Link_ok_; }
    int Retry_count() const { return Retry_count_; }

    // Handlers, wired to the window's controls.
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void MSC_OnComm();

private:
    bool Begin(bool write);
    void Comm_start(bool write);
    void Port_open();
    void Send_start(std::vector<Byte> frame);
    int Reply_length() const;
    void Arm(ui::Timer& t, int ms);
    void Close_port();
    std::vector<Byte> Take(int n);
    void Empty_input() { c_.MSC.InBufferCount(0); }
    void Handshake_step();
    void Identify();
    void Link_up();
    void Read_reply();
    void Write_reply();
    void Read_complete();
    void Write_complete();
    void Failure();
    bool Header_ok(const Read_step& s) const;
    void Show(const std::optional<Progress>& p, const Counted& text);
    void Panel2(const vq::Bilingual& text);
    void Stop_timers();

    App& app_;
    vq::RadioData& d_;
    Controls c_;
    Profile p_;
    Read_plan read_;
    Write_plan write_;

    // Link state.
    std::vector<Byte> Send_buf;
    std::size_t Send_pos = 0;
    bool Frame_sent = false;
    std::vector<Byte> Recv_buf;
    int Link_state = 0;  // whole-radio handshake: 0..2, then 3
    bool Link_ok_ = false;
    bool Write_mode = false;
    std::size_t Frame_no = 0;  // the step of the plan whose reply or acknowledge is awaited
    bool Read_busy_ = false, Write_busy_ = false;
    int Retry_count_ = 0;
};

}  // namespace xfer
