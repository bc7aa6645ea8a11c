// Real serial devices over POSIX termios: raw, no flow control, no echo, no CR/LF
// mapping, non-blocking, and held exclusively (TIOCEXCL and flock) so that a second
// control opening the same port gets the port error.
#pragma once

#include <functional>
#include <string>

#include "platform/serial/device.h"

namespace serial {

// The device of port n (1..8): /dev/ttyUSB<n-1> if it exists, else /dev/ttyACM<n-1>,
// else /dev/ttyS<n-1> (which need not exist either: opening it then fails). dev_dir
// stands for /dev in tests.
std::string Device_path(int port, const std::string& dev_dir = "/dev");

class Posix_ports final : public Ports {
public:
    // resolve maps a port number to a device path; by default Device_path.
    explicit Posix_ports(std::function<std::string(int)> resolve = nullptr);
    std::unique_ptr<Device> open(int port, const Line_settings& settings, loop::EventLoop& loop,
                                 Receiver on_bytes) override;

private:
    std::function<std::string(int)> resolve_;
};

}  // namespace serial
