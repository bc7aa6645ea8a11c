/*
 * Runs a serial conversation with the radio as a state machine driven by three timers and the
 * port's receive event. Read and Write store a plan and start an attempt: the entry sequence goes
 * out, a handshake or an identification brings the link up, then steps or frames follow one at a
 * time, each after the reply to the one before. Timer1 sends, Timer2 catches a missing reply and
 * Timer3 delays the retry or the failure report. The busy flags, Link_ok_, Link_state and Frame_no
 * tie the handlers together, so Comm_start resets them before it sends.
 */
#include "link/transfer.h"

#include <algorithm>
#include <cmath>

#include "shared/numbers.h"
#include "shell/app.h"

namespace xfer {

namespace {

constexpr Byte kAck = 0x06;
constexpr Byte kIdentRequest = 0x02;
constexpr Byte kRead = 0x53;   // 'S'
constexpr Byte kWrite = 0x58;  // 'X'
constexpr Byte kBlock = 0x40;
constexpr Byte kLine = 0x10;
constexpr Byte kIdent = 0xAA;
constexpr Byte kIdentEnd = 0xDD;
constexpr int kIdentLength = 8;  // whole-radio identification: 0xAA, six bytes, 0xDD
constexpr char kSettings[] = "9600,N,8,1";
constexpr int kInBufferSize = 1024;

Byte hi(std::uint16_t a) {
    return static_cast<Byte>(a >> 8);
}
Byte lo(std::uint16_t a) {
    return static_cast<Byte>(a & 0xFF);
}

// Builds a frame with or without the acknowledge in front. The sender may still skip that byte, as
// the profile's send_leading_ack decides.
std::vector<Byte> led(bool leading_ack, std::initializer_list<Byte> bytes) {
    std::vector<Byte> f;
    if (leading_ack) f.push_back(kAck);
    f.insert(f.end(), bytes);
    return f;
}

using vq::Bilingual;
namespace texts = vq::texts;

const Box kBusy{texts::kBusy, texts::kPrompt};
const Bilingual kConnecting{"正在与对讲机联络 ！", "Connecting with transceiver. "};
const Counted kReading{{"正在读取 ", "Reading "}, {" 数据块", " Data Block"}};
const Counted kWriting{{"正在写入  ", "Writing  "}, {"  数据块", "  Data Block"}};
const Bilingual kConnected{"与对讲机数据通讯正常", "Connect well with radio."};
const Box kReadDone{{"从对讲机中读取数据完毕 ！", "Complete reading the data from transceiver."},
                    texts::kPromptCapital};
const Box kFailed{{"与对讲机联络失败 ！", "Fail connect with transceiver."}, texts::kPrompt};

}  // namespace

std::string Counted::in(const vq::RadioData& d, int n) const {
    return before.in(d) + std::to_string(n) + after.in(d);
}

// Rounds down, and d must not be zero: Percent(50, 97) is 51 and Percent(97, 97) is 100.
int Percent(int n, int d) {
    return static_cast<int>(std::floor(static_cast<double>(n) / d * 100));
}

// The three properties raise no event: their order shows nowhere.
void Reset_progress(ui::ProgressBar& bar, ui::Label& label) {
    bar.Value(0);
    bar.Visible(false);
    label.Caption("");
}

// Finds the 0xAA that opens an eight-byte identification and checks the end mark seven places on.
// One byte may stand before it: with 0xAA at position 1, the end mark must be at 8. When 0xAA is
// absent the position equals the size, and the first two tests reject it before any byte is
// indexed.
std::optional<std::size_t> Ident_start(const std::vector<Byte>& bytes, Byte end_mark) {
    const auto it = std::find(bytes.begin(), bytes.end(), kIdent);
    const auto p = static_cast<std::size_t>(it - bytes.begin());
    if (p > 1 || p + 7 >= bytes.size() || bytes[p + 7] != end_mark) return std::nullopt;
    return p;
}

Profile Whole_radio_profile() {
    Profile p;
    p.code = Entry_code::Prog_code;
    p.entry_length = 7;
    p.handshake = Handshake::Whole_radio;
    p.connected = kConnected;
    // Zero sends a frame in one tick, so the wait for a reply is timer2_last_ms alone.
    p.byte_ms = 0;
    p.send_leading_ack = true;  // the handshake's acknowledge goes through the sender
    p.timer2_per_byte_ms = 1000;
    p.timer2_last_ms = 1000;
    p.timer3_ms = 1000;
    // Without retries, the first timeout leads through Timer3 straight to the failure report.
    p.retries = 0;
    p.show_progress_at_start = false;
    p.texts = Texts{{texts::kPortError, texts::kPrompt},
                    kBusy,
                    kConnecting,
                    kReading,
                    kWriting,
                    {"对讲机数据读出正常 ！", "Read Signal parameters in gear. "},
                    kReadDone,
                    {{"向对讲机写入参数完毕 ！", "Complete writing parameters to the transceiver."},
                     texts::kPromptCapital},
                    {"参数写入完毕 ！", "Complete writing parameters "}};
    // Clears the bar and label first, then shows the box and leaves the fault text in the label.
    p.failure = Failure_report{true, kFailed, false, texts::kCommFault, std::nullopt};
    return p;
}

// The defaults of Profile are the editors' timing.
Profile Editor_profile() {
    Profile p;
    // A refused identification does not end the attempt by itself; Timer2 does, if no acceptable
    // one follows in time.
    p.ident.accept = [](const std::vector<Byte>& b) {
        return Ident_start(b, kIdentEnd).has_value();
    };
    p.connected = kConnected;
    p.texts = Texts{{texts::kPortErrorShort, texts::kPromptCapital},
                    kBusy,
                    kConnecting,
                    kReading,
                    kWriting,
                    {"可选参数读出正常 ！", "Read optional parameters in gear. "},
                    kReadDone,
                    {{"向对讲机写入可选参数完毕 ！",
                      "Complete writing optional parameters to the transceiver."},
                     texts::kPromptCapital},
                    {"可选参数写入完毕 ！", "Complete writing optional parameters "}};
    // The bar and label stay as they were at the failure; the fault text goes to a panel of the
    // main window.
    p.failure = Failure_report{false, kFailed, false, std::nullopt,
                               Bilingual{"联机故障 ！", "Communication fault."}};
    return p;
}

namespace {

constexpr Byte kDigitIdentEnd = 0xBB;

// The range of a digit identification, shown before its upper edges are raised by one, as
// the band boxes and checks expect them.
void Take_digit_range(App& app, const std::vector<Byte>& ident) {
    vq::RadioData& d = app.data();
    // The result is used untested because Identify runs the profile's accept, with the same end
    // mark, on these bytes before decode is called.
    const std::size_t p = *Ident_start(ident, kDigitIdentEnd);
    // Each byte is the value of one decimal digit, not a character: 1, 3, 6 give 136. An
    // identification AA 01 03 06 01 07 04 BB therefore gives the edges 136 and 174.
    auto edge = [&](std::size_t at) {
        return 100.0 * ident[at] + 10.0 * ident[at + 1] + ident[at + 2];
    };
    d.Band_a_min = d.Band_b_min = edge(p + 1);
    d.Band_a_max = d.Band_b_max = edge(p + 4);
    Main_window& main = app.main_window();
    main.Panel_text(
        8, vq::default_text(d.Band_a_min) + "--" + vq::default_text(d.Band_a_max) + " MHZ");
    main.Panel_text(
        10, vq::default_text(d.Band_b_min) + "--" + vq::default_text(d.Band_b_max) + " MHZ");
    d.Band_a_max += 1;
    // The overall limits take the raised upper edge, so a received 174 becomes 175 here too.
    d.Freq_min = d.Band_a_min;
    d.Freq_max = d.Band_a_max;
    d.Band_b_max += 1;
}

}  // namespace

// Changes the editor profile to send one byte every 10 ms and to make up to four attempts, the
// first and three retries. The end mark in accept must stay the one Take_digit_range looks for.
// The app must outlive the profile, since decode keeps a pointer to it.
Profile Digit_ident_profile(App& app) {
    Profile p = Editor_profile();
    p.code = Entry_code::Prog_code2;
    p.byte_ms = 10;
    p.send_leading_ack = true;
    p.retries = 3;
    p.ident.accept = [](const std::vector<Byte>& id) {
        return Ident_start(id, kDigitIdentEnd).has_value();
    };
    p.ident.decode = [a = &app](const std::vector<Byte>& id) { Take_digit_range(*a, id); };
    // Only the box is dropped; the panel text of the editor profile still reports the failure.
    p.failure.box.reset();
    return p;
}

// The address goes high byte first: block 5 of a whole read, at 0x0140, is asked for with 53 01 40
// 40.
std::vector<Byte> Read_request(std::uint16_t address, bool leading_ack) {
    return led(leading_ack, {kRead, hi(address), lo(address), kBlock});
}

// The row must hold at least as many cells as a line has data bytes. A cell is wider than a byte
// and only its low eight bits go out, so -1 is sent as 0xFF.
Line Line_of(std::uint16_t address, std::span<const vq::Cell> row) {
    Line l{address, {}};
    for (std::size_t c = 0; c < l.data.size(); ++c) l.data[c] = static_cast<Byte>(row[c] & 0xFF);
    return l;
}

std::vector<Byte> Line_frame(const Line& line, bool leading_ack) {
    std::vector<Byte> f = led(leading_ack, {kWrite, hi(line.address), lo(line.address), kLine});
    f.insert(f.end(), line.data.begin(), line.data.end());
    return f;
}

// Has the header of a line frame, but with 0x01 in place of 0x10 and a single 0xFF as data: for
// address 0x0050 it is 58 00 50 01 FF.
std::vector<Byte> Short_frame(std::uint16_t address, bool leading_ack) {
    return led(leading_ack, {kWrite, hi(address), lo(address), 0x01, 0xFF});
}

// Reply k is stored in row k + 2, and the step only refers to that row, so rx must outlive the
// plan.
Read_plan Editor_reads(const std::vector<std::uint16_t>& addresses, vq::Table<200, 70>& rx,
                       std::uint16_t base) {
    Read_plan plan;
    plan.base = base;
    const int blocks = static_cast<int>(addresses.size());
    for (int k = 0; k < blocks; ++k) {
        Read_step s;
        // Only the first request carries an acknowledge; before each later one, Read_reply has
        // already sent it for the block just received.
        s.request = Read_request(addresses[k], k == 0);
        s.row = rx[2 + k];
        // With 7 blocks, the second one shows 3 of 8, or 37 percent, and the last shows 8 of 8, or
        // 100. The first block leaves the display as it is.
        if (k > 0) s.progress = Progress{Percent(k + 2, blocks + 1), k + 2};
        plan.steps.push_back(std::move(s));
    }
    return plan;
}

// Here every frame has a leading acknowledge. The percentage counts against percent_of and not the
// number of lines: for i = 3, percent_of = 12 and label_offset = 1, the bar shows 25 and the label
// 4.
Write_plan Editor_writes(const std::vector<Line>& lines, int percent_of, std::uint16_t base,
                         int label_offset) {
    Write_plan plan;
    plan.base = base;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Write_frame f{Line_frame(lines[i], true), std::nullopt};
        const int n = static_cast<int>(i);
        if (i > 0) f.progress = Progress{Percent(n, percent_of), n + label_offset};
        plan.frames.push_back(std::move(f));
    }
    return plan;
}

// --- the engine --------------------------------------------------------------------------

Transfer::Transfer(App& app, Controls controls, Profile profile)
    : app_(app), d_(app.data()), c_(controls), p_(std::move(profile)) {
    // These handlers hold this, so the engine must stay at its address for as long as the controls
    // can call them.
    c_.MSC.OnComm = [this] { MSC_OnComm(); };
    c_.Timer1.Tick = [this] { Timer1_Timer(); };
    c_.Timer2.Tick = [this] { Timer2_Timer(); };
    c_.Timer3.Tick = [this] { Timer3_Timer(); };
    Stop_timers();
}

bool Transfer::Refuse_if_busy() {
    if (!Busy()) return false;
    Say(app_, p_.texts.busy);
    return true;
}

bool Transfer::Read(Read_plan plan) {
    // The handlers read the stored plan by index, so it must not be replaced during a run. While a
    // retry is pending Busy is false: the new plan is taken, and Comm_start cancels the waiting
    // timer.
    if (Busy()) return false;
    read_ = std::move(plan);
    return Begin(false);
}

bool Transfer::Write(Write_plan plan) {
    if (Busy()) return false;
    write_ = std::move(plan);
    return Begin(true);
}

// Returns false when the port did not open. True means only that an attempt has begun; its outcome
// comes later through the timers and the receive event.
bool Transfer::Begin(bool write) {
    // Only a new transfer refills the count. Retries enter at Comm_start, so the count runs down
    // across them.
    Retry_count_ = p_.retries;
    Comm_start(write);
    if (d_.Port_err != 0) return false;
    if (p_.show_progress_at_start) c_.ProgressBar1.Visible(true);
    c_.ProgressBar1.Value(0);
    c_.Label_tr_count.Caption(p_.texts.connecting.in(d_));
    return true;
}

bool Transfer::In_transfer() const {
    return Busy() || c_.Timer3.Enabled();
}

// Ends a transfer without a report. With Timer3 off as well, no retry or failure box can follow.
void Transfer::Stop() {
    Stop_timers();
    Close_port();
    Read_busy_ = Write_busy_ = false;
}

void Transfer::Stop_timers() {
    c_.Timer1.Enabled(false);
    c_.Timer2.Enabled(false);
    c_.Timer3.Enabled(false);
}

// One attempt, from the entry sequence.
void Transfer::Comm_start(bool write) {
    if (Busy()) return;
    Stop_timers();  // a timeout or report still pending from an earlier attempt is void
    if (!c_.MSC.PortOpen()) {
        Port_open();
        // A failed open leaves the busy flags down and the timers off, so it also ends a series of
        // retries.
        if (d_.Port_err == vq::kTrue) return;
    }
    Link_ok_ = false;
    Link_state = 0;
    // Bytes left from an earlier attempt could otherwise pass for the answer to the entry
    // sequence.
    Empty_input();
    const vq::List<9>& code = p_.code == Entry_code::Prog_code ? d_.Prog_code : d_.Prog_code2;
    std::vector<Byte> entry;
    for (int i = 0; i < p_.entry_length; ++i) entry.push_back(static_cast<Byte>(code[i]));
    Write_mode = write;
    Frame_no = 0;
    const std::uint16_t base = write ? write_.base : read_.base;
    d_.Addr_hi = hi(base);
    d_.Addr_lo = lo(base);
    Read_busy_ = !write;
    Write_busy_ = write;
    Send_start(std::move(entry));
}

void Transfer::Port_open() {
    d_.Port_err = 0;
    try {
        c_.MSC.CommPort(d_.Comm_port);
        c_.MSC.Settings(kSettings);
        c_.MSC.InBufferSize(kInBufferSize);
        // Input then returns one byte per call, which is what Take counts on.
        c_.MSC.InputLen(1);
        // The receive event comes from the first byte on, so the handlers check for themselves
        // whether a whole reply has arrived.
        c_.MSC.RThreshold(1);
        c_.MSC.InputMode(serial::comInputModeBinary);
        c_.MSC.InBufferCount(0);
        c_.MSC.PortOpen(true);
    } catch (const serial::Comm_error&) {
        d_.Port_err = vq::kTrue;
        Say(app_, p_.texts.port_error);
    }
}

void Transfer::Close_port() {
    if (c_.MSC.PortOpen()) c_.MSC.PortOpen(false);
}

// Only queues the frame: nothing goes out before Timer1 ticks, so callers may update the display
// before or after this call.
void Transfer::Send_start(std::vector<Byte> frame) {
    Send_buf = std::move(frame);
    Send_pos = 0;
    Frame_sent = false;
    c_.Timer1.Interval(p_.first_tick_ms);
    c_.Timer1.Enabled(true);
}

// Sets the interval and enables: an armed timer starts counting again.
void Transfer::Arm(ui::Timer& t, int ms) {
    t.Interval(ms);
    t.Enabled(true);
}

// The sender: the whole frame in one tick, or one byte per tick.
void Transfer::Timer1_Timer() {
    const std::size_t len = Send_buf.size();
    // With send_leading_ack false, 06 53 01 40 40 goes out as the four bytes from 53 on. A frame
    // of just the acknowledge would send nothing, which is why the handshake needs the option on.
    if (Send_pos == 0 && len > 0 && Send_buf[0] == kAck && !p_.send_leading_ack) Send_pos = 1;
    if (p_.byte_ms == 0) {
        c_.MSC.Output(std::vector<Byte>(Send_buf.begin() + static_cast<std::ptrdiff_t>(Send_pos),
                                        Send_buf.end()));
        Send_pos = len;
    } else {
        c_.Timer1.Interval(p_.byte_ms);
        if (Send_pos < len) c_.MSC.Output({Send_buf[Send_pos++]});
        // Restarted with each byte, so the timeout measures a stalled sender and not the length of
        // the frame.
        if (p_.timer2_per_byte_ms > 0) Arm(c_.Timer2, p_.timer2_per_byte_ms);
    }
    if (Send_pos < len) return;
    Arm(c_.Timer2, p_.timer2_last_ms);
    c_.Timer1.Enabled(false);
    // Write_reply ignores an acknowledge until this is set.
    Frame_sent = true;
    c_.MSC.Awaiting(Reply_length());
}

// The bytes the link waits for once the frame on the line has gone.
int Transfer::Reply_length() const {
    if (Link_ok_) {
        if (Write_mode || Frame_no >= read_.steps.size()) return 1;
        return read_.steps[Frame_no].reply_length;
    }
    if (p_.handshake == Handshake::Identification) return p_.ident.length;
    return Link_state == 1 ? kIdentLength : 1;
}

// The response timeout: fires once.
void Transfer::Timer2_Timer() {
    c_.Timer2.Enabled(false);
    c_.Timer1.Enabled(false);
    // Timer3 is armed before the busy flags fall, so In_transfer stays true from the timeout to
    // the retry or report.
    Arm(c_.Timer3, p_.timer3_ms);
    // With the port closed, a retry opens it anew and starts again from the entry sequence.
    Close_port();
    Read_busy_ = Write_busy_ = false;
}

// The retry, or the failure report.
void Transfer::Timer3_Timer() {
    c_.Timer3.Enabled(false);
    if (Busy()) return;
    Stop_timers();
    if (Retry_count_ > 0) {
        --Retry_count_;
        // The plan is still stored and Write_mode still tells its direction, so the retry repeats
        // the whole transfer from frame 0.
        Comm_start(Write_mode);
        return;
    }
    Failure();
}

void Transfer::Failure() {
    const Failure_report& f = p_.failure;
    // Clearing comes first, so that a label text from the same report is not wiped.
    if (f.clear_first) Reset_progress(c_.ProgressBar1, c_.Label_tr_count);
    if (f.box) Say(app_, *f.box);
    if (f.zero_progress) c_.ProgressBar1.Value(0);
    if (f.label) c_.Label_tr_count.Caption(f.label->in(d_));
    if (f.panel2) Panel2(*f.panel2);
}

void Transfer::MSC_OnComm() {
    if (c_.MSC.CommEvent() != serial::comEvReceive) return;
    if (Link_ok_) {
        if (Write_mode) {
            Write_reply();
        } else {
            Read_reply();
        }
    } else if (p_.handshake == Handshake::Whole_radio) {
        Handshake_step();
    } else {
        Identify();
    }
}

// Makes n single-byte reads. Callers that need a full reply check the buffer count first; if the
// port returns nothing, the result is shorter than n.
std::vector<Byte> Transfer::Take(int n) {
    std::vector<Byte> out;
    for (int i = 0; i < n; ++i) {
        const std::vector<Byte> b = c_.MSC.Input();
        out.insert(out.end(), b.begin(), b.end());
    }
    return out;
}

// Entry acknowledged, identification requested and acknowledged, link up; a wrong
// answer is dropped with whatever else waits.
void Transfer::Handshake_step() {
    const int count = c_.MSC.InBufferCount();
    switch (Link_state) {
        case 0:
            if (count < 1) return;
            Recv_buf = Take(1);
            Empty_input();
            // Returning without a send leaves Timer2 running, so a wrong answer ends in a timeout
            // unless the right one still comes. The other states behave the same way.
            if (Recv_buf[0] != kAck) return;
            // The state moves on before the send, because Reply_length reads it when the frame has
            // gone.
            Link_state = 1;
            Send_start({kIdentRequest});
            return;
        case 1:
            if (count < kIdentLength) return;
            Recv_buf = Take(kIdentLength);
            Empty_input();
            if (Recv_buf[0] != kIdent || Recv_buf[kIdentLength - 1] != kIdentEnd) return;
            Link_state = 2;
            Send_start({kAck});
            return;
        default:
            if (count < 1) return;
            Recv_buf = Take(1);
            if (Recv_buf[0] == kAck) {
                Link_up();
            } else {
                Empty_input();
            }
    }
}

// The editors' identification, taken in one step.
void Transfer::Identify() {
    if (c_.MSC.InBufferCount() < p_.ident.length) return;
    Recv_buf = Take(p_.ident.length);
    Empty_input();
    // Without an accept function, any bytes of the right length bring the link up.
    if (p_.ident.accept && !p_.ident.accept(Recv_buf)) return;
    Link_up();
}

void Transfer::Link_up() {
    Empty_input();
    Link_ok_ = true;
    Link_state = 3;
    c_.Timer2.Enabled(false);
    c_.Timer3.Enabled(false);
    if (p_.connected) Panel2(*p_.connected);
    // Recv_buf still holds the identification that Identify has just accepted. The whole-radio
    // handshake never calls decode.
    if (p_.handshake == Handshake::Identification && p_.ident.decode) p_.ident.decode(Recv_buf);
    Frame_no = 0;
    if (Write_mode) {
        // An empty plan completes at once; indexing frame 0 would be invalid. The read branch does
        // the same.
        if (write_.frames.empty()) return Write_complete();
        Show(write_.frames[0].progress, p_.texts.writing);
        Send_start(write_.frames[0].bytes);
    } else {
        if (read_.steps.empty()) return Read_complete();
        Send_start(read_.steps[0].request);
        Show(read_.steps[0].progress, p_.texts.reading);
    }
}

void Transfer::Read_reply() {
    const Read_step& s = read_.steps[Frame_no];
    // The event may come for part of a reply; Timer2 keeps running until all of it is in.
    if (c_.MSC.InBufferCount() < s.reply_length) return;
    c_.Timer2.Enabled(false);
    const std::vector<Byte> reply = Take(s.reply_length);
    // Bytes that would pass the end of the row are dropped. In a whole read the first reply puts
    // 68 bytes at 1..68 and later ones put 69 at 0..68, so the data starts at 5 in both.
    for (std::size_t i = 0; i < reply.size() && s.store_at + i < s.row.size(); ++i)
        s.row[s.store_at + i] = reply[i];
    Empty_input();
    if (!Header_ok(s)) {
        // Handled as a timeout, which closes the port and leaves the retry or report to Timer3.
        Timer2_Timer();  // not the block asked for: this attempt has failed
        return;
    }
    // Sent directly and not through Send_start, so it also goes out after the last block, just
    // before the port closes.
    c_.MSC.Output({kAck});
    if (Frame_no + 1 == read_.steps.size()) return Read_complete();
    // Frame_no advances before the send, so that Reply_length uses the new step.
    const Read_step& next = read_.steps[++Frame_no];
    Send_start(next.request);
    Show(next.progress, p_.texts.reading);
}

// Compares the stored row with the header expected for the request. Counting from the end of the
// request finds the address with or without a leading acknowledge: 53 01 40 40 expects 58 01 40 40
// from header_at on. A plan without header_at accepts any reply of the right length.
bool Transfer::Header_ok(const Read_step& s) const {
    if (!read_.header_at) return true;
    const std::size_t at = static_cast<std::size_t>(*read_.header_at);
    const std::size_t n = s.request.size();
    const std::array<Byte, 4> want{kWrite, s.request[n - 3], s.request[n - 2], kBlock};
    for (std::size_t i = 0; i < want.size(); ++i)
        if (at + i >= s.row.size() || s.row[at + i] != want[i]) return false;
    return true;
}

void Transfer::Write_reply() {
    const std::vector<Byte> b = Take(1);
    // An early acknowledge, or any other byte, is dropped without stopping Timer2, so it cannot
    // move the write past a frame still being sent.
    if (b.empty() || b[0] != kAck || !Frame_sent) return;
    c_.Timer2.Enabled(false);
    if (Frame_no + 1 == write_.frames.size()) return Write_complete();
    const Write_frame& next = write_.frames[++Frame_no];
    Show(next.progress, p_.texts.writing);
    Send_start(next.bytes);
}

void Transfer::Read_complete() {
    Stop_timers();
    Read_busy_ = Write_busy_ = false;
    Close_port();
    // Runs with the port closed and the busy flags down, and before the box, so the data is in
    // place when completion is announced.
    if (read_.on_complete) read_.on_complete();
    c_.ProgressBar1.Visible(true);
    c_.ProgressBar1.Value(100);
    c_.Label_tr_count.Caption(p_.texts.read_done_label.in(d_));
    Say(app_, p_.texts.read_done);
}

void Transfer::Write_complete() {
    Close_port();
    Stop_timers();
    Read_busy_ = Write_busy_ = false;
    // Without a final progress in the plan, the display keeps the last frame's values until the
    // label changes after the box.
    Show(write_.final_progress, p_.texts.writing);
    Say(app_, p_.texts.write_done);
    c_.Label_tr_count.Caption(p_.texts.write_done_label.in(d_));
}

// Without a progress value the display stays as it is; without a label number only the bar
// changes.
void Transfer::Show(const std::optional<Progress>& p, const Counted& text) {
    if (!p) return;
    c_.ProgressBar1.Visible(true);
    c_.ProgressBar1.Value(p->value);
    if (p->label) c_.Label_tr_count.Caption(text.in(d_, *p->label));
}

void Transfer::Panel2(const Bilingual& text) {
    app_.main_window().Panel_text(2, text.in(d_));
}

}  // namespace xfer
