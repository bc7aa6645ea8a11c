// Serial cables in memory, for tests: port n leads to a far end (a radio emulator) on
// the loop's clock. Bytes written at one end arrive at the other in a later loop event,
// at once or paced at the line rate; a port is held by one opener at a time, a port
// without a cable does not exist, and a cable can be pulled while the port is open.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/serial/device.h"

namespace serial {

// When bytes put on a line one after the other arrive: each takes 10 bit times (start,
// 8 data, stop bits) of the rate; bytes that complete within the same millisecond form
// one batch.
class Line_pace {
public:
    struct Batch {
        loop::Millis at;
        std::vector<Byte> bytes;
    };
    explicit Line_pace(int baud = 0) : baud_(baud) {}
    int baud() const { return baud_; }
    void baud(int b) { baud_ = b; }
    // Rate 0: everything arrives at once, at now.
    std::vector<Batch> put(loop::Millis now, std::span<const Byte> bytes);

private:
    int baud_;
    loop::Millis free_at_ns_ = 0;  // when the line is free again
};

class Memory_line {
public:
    explicit Memory_line(loop::EventLoop& loop) : loop_(loop) {}
    ~Memory_line();
    Memory_line(const Memory_line&) = delete;
    Memory_line& operator=(const Memory_line&) = delete;

    loop::EventLoop& loop() { return loop_; }

    // The far end sends bytes towards the port (dropped while the port is closed).
    void far_send(std::span<const Byte> bytes);
    // Bytes from the port, handed to the far end when they arrive.
    Receiver far_receive;

    // 0: bytes arrive in the next loop event; otherwise each byte takes 10 bit times of
    // this rate, one after the other, in each direction.
    void pace(int baud) {
        to_port_.baud(baud);
        to_far_.baud(baud);
    }
    // The device vanishes: an open port stops sending and receiving, and opening fails
    // until plug() is called.
    void unplug();
    void plug() { plugged_ = true; }
    bool plugged() const { return plugged_; }
    bool open() const { return port_ != nullptr; }

private:
    friend class Memory_ports;
    class Port;
    void carry(std::span<const Byte> bytes, Line_pace& pace, bool to_port);
    void deliver(std::vector<Byte> bytes, loop::Millis at, bool to_port);

    loop::EventLoop& loop_;
    bool plugged_ = true;
    Port* port_ = nullptr;
    Line_pace to_port_, to_far_;
    std::vector<loop::EventLoop::Handle> in_flight_;
};

class Memory_ports final : public Ports {
public:
    explicit Memory_ports(loop::EventLoop& loop) : loop_(loop) {}
    // The cable of port n, created on first use; until then port n does not exist.
    Memory_line& line(int port);
    std::unique_ptr<Device> open(int port, const Line_settings& settings, loop::EventLoop& loop,
                                 Receiver on_bytes) override;

private:
    loop::EventLoop& loop_;
    std::map<int, std::unique_ptr<Memory_line>> lines_;
};

}  // namespace serial
