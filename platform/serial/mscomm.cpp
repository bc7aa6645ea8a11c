/*
 * Buffers what the device receives and turns each stored byte into one queued loop event that may
 * raise OnComm. Bytes come in through received, wait in in_ and leave through Input, while events_
 * holds the handles of events still to run. Closing the port or emptying the buffer cancels those
 * events together with the bytes.
 */
#include "platform/serial/mscomm.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "platform/ui/host.h"

namespace serial {

Line_settings Parse_settings(const std::string& text) {
    std::istringstream in(text);
    Line_settings s;
    char c1 = 0, c2 = 0, c3 = 0;
    std::string rest;
    // Extraction skips blanks, so "9600, n, 8, 1" is accepted; "9600,N,8,1.5" is refused because
    // ".5" is left over.
    if (!(in >> s.baud >> c1 >> s.parity >> c2 >> s.data_bits >> c3 >> s.stop_bits) || c1 != ',' ||
        c2 != ',' || c3 != ',' || (in >> rest)) {
        throw Comm_error("invalid port settings \"" + text + "\"");
    }
    s.parity = static_cast<char>(std::toupper(static_cast<unsigned char>(s.parity)));
    const bool parity_ok = s.parity == 'N' || s.parity == 'E' || s.parity == 'O';
    if (s.baud <= 0 || !parity_ok || s.data_bits < 5 || s.data_bits > 8 ||
        (s.stop_bits != 1 && s.stop_bits != 2)) {
        throw Comm_error("invalid port settings \"" + text + "\"");
    }
    return s;
}

MSComm::MSComm(ui::Form& owner, std::string name, Ports& ports)
    : ui::Control(owner, std::move(name), ui::Kind::Serial), ports_(ports) {}

MSComm::~MSComm() {
    // Closing drains the device and cancels the events, which capture this; an open port therefore
    // still needs the host's loop here.
    PortOpen(false);
}

void MSComm::CommPort(int n) {
    if (n < 1 || n > 16) throw Comm_error("invalid port number " + std::to_string(n));
    if (PortOpen()) throw Comm_error("port is open");
    port_ = n;
}

void MSComm::Settings(const std::string& text) {
    // Parsing comes first, so a refused text leaves the old settings in place. The device is given
    // the settings only in PortOpen(true).
    settings_ = Parse_settings(text);
    settings_text_ = text;
}

void MSComm::InBufferSize(int n) {
    if (n < 1) throw Comm_error("invalid buffer size");
    if (PortOpen()) throw Comm_error("port is open");
    in_size_ = n;
}

void MSComm::InputLen(int n) {
    input_len_ = std::max(n, 0);
}

void MSComm::RThreshold(int n) {
    threshold_ = std::max(n, 0);
}

void MSComm::InputMode(int mode) {
    if (mode != comInputModeText && mode != comInputModeBinary)
        throw Comm_error("invalid input mode");
    input_mode_ = mode;
}

void MSComm::InBufferCount(int n) {
    if (n != 0) throw Comm_error("the input buffer can only be emptied");
    in_.clear();
    cancel_events();
}

void MSComm::PortOpen(bool open) {
    // Opening twice is an error, closing twice is not. If ports_.open throws, device_ stays null
    // and the port counts as closed.
    if (open == PortOpen()) {
        if (open) throw Comm_error("port already open");
        return;
    }
    if (open) {
        device_ = ports_.open(port_, settings_, host().loop(),
                              [this](std::span<const Byte> bytes) { received(bytes); });
        return;
    }
    // Drain before reset, since destroying the device closes the port and could cut off output.
    device_->drain();
    device_.reset();
    in_.clear();
    cancel_events();
}

void MSComm::Output(const std::vector<Byte>& bytes) {
    if (device_) device_->write(bytes);
}

std::vector<Byte> MSComm::Input() {
    const std::size_t n =
        input_len_ == 0 ? in_.size() : std::min(in_.size(), static_cast<std::size_t>(input_len_));
    std::vector<Byte> out(in_.begin(), in_.begin() + static_cast<std::ptrdiff_t>(n));
    in_.erase(in_.begin(), in_.begin() + static_cast<std::ptrdiff_t>(n));
    return out;
}

void MSComm::Awaiting(int n) {
    // Bytes already buffered don't count: with n 10 and 4 in the buffer, the device is told to
    // expect 6.
    if (device_) device_->expect(std::max(n - InBufferCount(), 0));
}

void MSComm::received(std::span<const Byte> bytes) {
    loop::EventLoop& loop = host().loop();
    for (Byte b : bytes) {
        if (static_cast<int>(in_.size()) >= in_size_) return;  // the buffer is full: dropped
        in_.push_back(b);
        // One event per byte, not per batch: with RThreshold 1 and five bytes, a handler that
        // takes everything at the first event leaves four that find the buffer empty and return.
        events_.push_back(loop.schedule(loop.now(), [this] { dispatch(); }));
    }
}

void MSComm::dispatch() {
    // Must precede OnComm, as the handler may close the port and clear events_.
    events_.pop_front();  // events run in the order they were queued
    if (threshold_ == 0 || InBufferCount() < threshold_) return;
    comm_event_ = comEvReceive;
    OnComm();
}

void MSComm::cancel_events() {
    loop::EventLoop& loop = host().loop();
    for (unsigned long long h : events_) loop.cancel(h);
    events_.clear();
}

}  // namespace serial
