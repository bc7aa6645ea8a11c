#include "platform/serial/posix_ports.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

namespace serial {

namespace {

struct Speed {
    int baud;
    speed_t code;
};

constexpr std::array<Speed, 12> kSpeeds{{{110, B110},
                                         {300, B300},
                                         {600, B600},
                                         {1200, B1200},
                                         {2400, B2400},
                                         {4800, B4800},
                                         {9600, B9600},
                                         {19200, B19200},
                                         {38400, B38400},
                                         {57600, B57600},
                                         {115200, B115200},
                                         {230400, B230400}}};

speed_t speed_code(int baud) {
    for (const Speed& s : kSpeeds)
        if (s.baud == baud) return s.code;
    throw Comm_error("unsupported baud rate " + std::to_string(baud));
}

bool exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

std::string errno_text(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// Raw line: no echo, no canonical input, no CR/LF mapping, no software or hardware
// flow control.
void make_raw(int fd, const Line_settings& s) {
    termios t{};
    if (::tcgetattr(fd, &t) != 0) throw Comm_error(errno_text("not a serial device"));
    ::cfmakeraw(&t);
    t.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY | ICRNL | INLCR | IGNCR);
    t.c_oflag &= ~static_cast<tcflag_t>(OPOST | ONLCR | OCRNL);
    t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    constexpr std::array<tcflag_t, 4> kSizes{CS5, CS6, CS7, CS8};
    t.c_cflag |= kSizes[s.data_bits - 5] | CLOCAL | CREAD;
    if (s.parity != 'N') t.c_cflag |= PARENB;
    if (s.parity == 'O') t.c_cflag |= PARODD;
    if (s.stop_bits == 2) t.c_cflag |= CSTOPB;
    // With O_NONBLOCK, VMIN 1 makes an empty read fail with EAGAIN, so that a read of 0
    // bytes means the device has hung up.
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    const speed_t speed = speed_code(s.baud);
    ::cfsetispeed(&t, speed);
    ::cfsetospeed(&t, speed);
    if (::tcsetattr(fd, TCSANOW, &t) != 0) throw Comm_error(errno_text("cannot set the line"));
    ::tcflush(fd, TCIOFLUSH);
}

// The time one byte takes on the line: a start bit, the data bits, the parity bit and
// the stop bits.
loop::Millis line_ms(int bytes, const Line_settings& s) {
    const long long bits = 1 + s.data_bits + (s.parity != 'N' ? 1 : 0) + s.stop_bits;
    const long long micros = bytes * bits * 1'000'000LL / s.baud;
    return static_cast<loop::Millis>((micros + 999) / 1000);
}

class Posix_device final : public Device {
public:
    Posix_device(int fd, const Line_settings& settings, loop::EventLoop& loop, Receiver on_bytes)
        : fd_(fd), settings_(settings), loop_(loop), on_bytes_(std::move(on_bytes)) {
        watch();
    }
    ~Posix_device() override {
        unwatch();
        if (gather_ != 0) loop_.cancel(gather_);
        ::close(fd_);
    }
    Posix_device(const Posix_device&) = delete;
    Posix_device& operator=(const Posix_device&) = delete;

    void write(std::span<const Byte> bytes) override;
    void drain() override;
    bool gone() const override { return gone_; }
    void expect(int bytes) override { expected_ = bytes; }

private:
    void readable();
    loop::Millis next_look(int taken);
    void watch() {
        watch_ = loop_.watch_fd(fd_, [this] { readable(); });
    }
    void vanish() {
        gone_ = true;
        unwatch();
    }
    void unwatch() {
        if (watch_ != 0) loop_.unwatch_fd(watch_);
        watch_ = 0;
    }
    int fd_;
    Line_settings settings_;
    loop::EventLoop& loop_;
    Receiver on_bytes_;
    loop::EventLoop::Handle watch_ = 0;
    loop::EventLoop::Handle gather_ = 0;  // pending look at the bytes arrived meanwhile
    int expected_ = 0;                    // bytes the reader still waits for; 0: not known
    bool gone_ = false;
};

void Posix_device::write(std::span<const Byte> bytes) {
    // A frame is a few bytes and the driver's buffer holds kilobytes: a full buffer is a
    // stuck line, waited for briefly, then dropped like a vanished device's bytes.
    constexpr int kFullWaitMs = 50;
    while (!gone_ && !bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n > 0) {
            bytes = bytes.subspan(static_cast<std::size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            pollfd p{fd_, POLLOUT, 0};
            if (::poll(&p, 1, kFullWaitMs) <= 0) return;
        } else {
            vanish();
        }
    }
}

void Posix_device::drain() {
    using Clock = std::chrono::steady_clock;
    // Long enough for what is queued to leave at the line rate, never much longer.
    constexpr int kSlackMs = 20, kPerByteMs = 2;
    int queued = 0;
    if (gone_ || ::ioctl(fd_, TIOCOUTQ, &queued) != 0) return;
    const auto deadline = Clock::now() + std::chrono::milliseconds(kSlackMs + kPerByteMs * queued);
    while (queued > 0 && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (::ioctl(fd_, TIOCOUTQ, &queued) != 0) return;
    }
}

// Bytes are gathered: once some have come, the device is looked at again later instead of
// at every byte, so a reply arriving at the line rate costs a few wake-ups rather than one
// per byte. The first byte after a quiet line is taken at once. While the reader waits for
// a known number of bytes, the next look comes when the line can have brought them all;
// once they are in, the line is watched again at once. Otherwise the last byte of a burst
// waits at most kGatherMs.
loop::Millis Posix_device::next_look(int taken) {
    constexpr loop::Millis kGatherMs = 3;
    if (expected_ <= 0) return kGatherMs;
    expected_ = std::max(expected_ - taken, 0);
    return expected_ == 0 ? 0 : line_ms(expected_, settings_);
}

void Posix_device::readable() {
    constexpr int kMaxPerCall = 4096;  // a flood cannot starve the rest of the loop
    std::array<Byte, 256> buf{};
    int total = 0;
    while (total < kMaxPerCall && !gone_) {
        const ssize_t n = ::read(fd_, buf.data(), buf.size());
        if (n > 0) {
            total += static_cast<int>(n);
            on_bytes_(std::span<const Byte>(buf.data(), static_cast<std::size_t>(n)));
            if (static_cast<std::size_t>(n) < buf.size()) break;  // all there was, for now
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            break;
        } else {
            vanish();  // end of file or an error: the device has gone
        }
    }
    if (total == 0 || gone_ || gather_ != 0) return;
    const loop::Millis wait = next_look(total);
    if (wait == 0) return;  // all the reader waits for is in: the line stays watched
    unwatch();
    gather_ = loop_.schedule(loop_.now() + wait, [this] {
        gather_ = 0;
        watch();
        readable();
    });
}

}  // namespace

std::string Device_path(int port, const std::string& dev_dir) {
    const std::string n = std::to_string(port - 1);
    for (const char* stem : {"/ttyUSB", "/ttyACM"}) {
        const std::string path = dev_dir + stem + n;
        if (exists(path)) return path;
    }
    return dev_dir + "/ttyS" + n;
}

Posix_ports::Posix_ports(std::function<std::string(int)> resolve) : resolve_(std::move(resolve)) {
    if (!resolve_) resolve_ = [](int port) { return Device_path(port); };
}

std::unique_ptr<Device> Posix_ports::open(int port, const Line_settings& settings,
                                          loop::EventLoop& loop, Receiver on_bytes) {
    const std::string path = resolve_(port);
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw Comm_error(errno_text(path));
    try {
        // TIOCEXCL keeps other users out; flock also keeps out a second opener with the
        // privilege to pass TIOCEXCL, this program's other window included.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) throw Comm_error(path + ": port in use");
        if (::ioctl(fd, TIOCEXCL) != 0) throw Comm_error(errno_text(path));
        make_raw(fd, settings);
    } catch (...) {
        ::close(fd);
        throw;
    }
    return std::make_unique<Posix_device>(fd, settings, loop, std::move(on_bytes));
}

}  // namespace serial
