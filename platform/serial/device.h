// What the serial-port control needs of a port: a device that takes bytes for the line
// and hands back what it receives, and a directory that opens port n. The program opens
// real devices (posix_ports.h); the tests open cables in memory (memory_ports.h).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

#include "platform/loop/event_loop.h"

namespace serial {

using Byte = std::uint8_t;

// A port operation that failed: the port does not exist, cannot be opened, is held by
// someone else, or a setting is not valid.
class Comm_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The line settings of the control's Settings string ("9600,N,8,1").
struct Line_settings {
    int baud = 9600;
    char parity = 'N';  // 'N', 'E' or 'O'
    int data_bits = 8;  // 5..8
    int stop_bits = 1;  // 1 or 2
};

// Parses "baud,parity,data,stop"; throws Comm_error for anything else.
Line_settings Parse_settings(const std::string& text);

// Received bytes, handed over from a loop event or a descriptor callback, never from
// inside Device::write().
using Receiver = std::function<void(std::span<const Byte>)>;

// One open port. Destroying it closes the port.
class Device {
public:
    virtual ~Device() = default;
    // Puts the bytes on the line. Once the device has gone (cable pulled), the bytes are
    // dropped: the transfer then ends through its timeout, never through a crash.
    virtual void write(std::span<const Byte> bytes) = 0;
    // Waits, for a bounded time, until the bytes written have left.
    virtual void drain() = 0;
    virtual bool gone() const = 0;
    // The reader waits for this many more bytes: until they can have come at the line
    // rate, the device need not look at the line for each of them. A hint only: every
    // byte is still handed over, none later than the line needs to bring the rest.
    virtual void expect(int bytes) { (void)bytes; }
};

class Ports {
public:
    virtual ~Ports() = default;
    // Opens port n exclusively with the given settings; received bytes go to on_bytes.
    // Throws Comm_error when the port does not exist, cannot be opened or is held.
    virtual std::unique_ptr<Device> open(int port, const Line_settings& settings,
                                         loop::EventLoop& loop, Receiver on_bytes) = 0;
};

}  // namespace serial
