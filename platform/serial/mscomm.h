// The serial-port control of a window (MSC): port number, settings, input buffer, open
// and close, output, input and the receive event, with the semantics the transfers rely
// on:
//  - every received byte queues one receive event on the loop; it runs after the running
//    handler has returned, never from inside Output, and only while bytes are buffered
//    (events for bytes that Input took already, or that emptying the buffer dropped, do
//    nothing);
//  - the input buffer holds InBufferSize bytes and drops the excess;
//  - closing the port waits until the output has left;
//  - a device that vanishes while open takes no more bytes and delivers none; the port
//    stays open until the window closes it.
// Setting a property that the platform's control refuses (port number out of range,
// settings not valid, buffer size while open) and a failed open throw Comm_error.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/serial/device.h"
#include "platform/ui/control.h"

namespace serial {

constexpr int comEvReceive = 2;
constexpr int comInputModeText = 0;
constexpr int comInputModeBinary = 1;

class MSComm : public ui::Control {
public:
    MSComm(ui::Form& owner, std::string name, Ports& ports);
    ~MSComm() override;

    int CommPort() const { return port_; }
    void CommPort(int n);  // 1..16, only while closed
    const std::string& Settings() const { return settings_text_; }
    void Settings(const std::string& text);
    int InBufferSize() const { return in_size_; }
    void InBufferSize(int n);                    // only while closed
    int InputLen() const { return input_len_; }  // bytes one Input returns; 0: all
    void InputLen(int n);
    int RThreshold() const { return threshold_; }  // 0: no receive events
    void RThreshold(int n);
    int InputMode() const { return input_mode_; }
    void InputMode(int mode);

    int InBufferCount() const { return static_cast<int>(in_.size()); }
    void InBufferCount(int n);  // 0 empties the input buffer; nothing else is accepted
    int OutBufferCount() const { return 0; }  // output goes to the device at once

    bool PortOpen() const { return device_ != nullptr; }
    void PortOpen(bool open);

    // Puts the bytes on the line; nothing while the port is closed.
    void Output(const std::vector<Byte>& bytes);
    // Takes up to InputLen bytes (all with InputLen 0) from the input buffer.
    std::vector<Byte> Input();
    // The reader waits until the input buffer holds n bytes (a reply of known length): the
    // device may then look at the line less often while they come. Changes no event.
    void Awaiting(int n);

    int CommEvent() const { return comm_event_; }
    ui::Event<> OnComm;

private:
    void received(std::span<const Byte> bytes);
    void dispatch();
    void cancel_events();

    Ports& ports_;
    int port_ = 1;
    std::string settings_text_ = "9600,N,8,1";
    Line_settings settings_;
    int in_size_ = 1024;
    int input_len_ = 0;
    int threshold_ = 0;
    int input_mode_ = comInputModeText;
    int comm_event_ = 0;
    std::deque<Byte> in_;
    std::deque<unsigned long long> events_;  // queued receive events, oldest first
    std::unique_ptr<Device> device_;
};

}  // namespace serial
