/*
 * Carries bytes between the two ends of an in-memory cable through events on the loop. Port::write
 * and far_send both go through carry, which lets Line_pace split the bytes into batches with
 * arrival times, and deliver schedules one event per batch. Port and line point at each other, and
 * whichever is destroyed first clears the other's pointer.
 */
#include "platform/serial/memory_ports.h"

#include <algorithm>
#include <string>
#include <utility>

namespace serial {

std::vector<Line_pace::Batch> Line_pace::put(loop::Millis now, std::span<const Byte> bytes) {
    std::vector<Batch> out;
    if (bytes.empty()) return out;
    if (baud_ <= 0) {
        out.push_back(Batch{now, std::vector<Byte>(bytes.begin(), bytes.end())});
        return out;
    }
    // Ten bit times in nanoseconds, rounded down: 1,041,666 at 9600 baud.
    const loop::Millis byte_ns = 10'000'000'000LL / baud_;
    for (Byte b : bytes) {
        // An idle line starts at now, a busy one after its last byte, so bytes from separate calls
        // still queue behind each other.
        free_at_ns_ = std::max(now * 1'000'000, free_at_ns_) + byte_ns;
        // Rounded up, so no byte arrives before it is complete. At 115200 baud a byte takes 86,805
        // ns: from time 0 the first eleven arrive at 1 ms and the twelfth at 2 ms.
        const loop::Millis at = (free_at_ns_ + 999'999) / 1'000'000;
        if (out.empty() || out.back().at != at) out.push_back(Batch{at, {}});
        out.back().bytes.push_back(b);
    }
    return out;
}

// The program's end of a cable.
class Memory_line::Port final : public Device {
public:
    Port(Memory_line& line, Receiver on_bytes) : line_(&line), on_bytes_(std::move(on_bytes)) {
        line_->port_ = this;
    }
    ~Port() override {
        if (line_ != nullptr) line_->port_ = nullptr;
    }
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;

    void write(std::span<const Byte> bytes) override {
        if (!gone()) line_->carry(bytes, line_->to_far_, false);
    }
    void drain() override {}  // written bytes are on the line already
    bool gone() const override { return line_ == nullptr || !line_->plugged_; }

    void receive(std::span<const Byte> bytes) { on_bytes_(bytes); }
    void detach() { line_ = nullptr; }

private:
    Memory_line* line_;
    Receiver on_bytes_;
};

Memory_line::~Memory_line() {
    if (port_ != nullptr) port_->detach();
    // The pending events capture this and must not run once the line is gone.
    for (loop::EventLoop::Handle h : in_flight_) loop_.cancel(h);
}

void Memory_line::far_send(std::span<const Byte> bytes) {
    if (plugged_) carry(bytes, to_port_, true);
}

void Memory_line::unplug() {
    plugged_ = false;
}

void Memory_line::carry(std::span<const Byte> bytes, Line_pace& pace, bool to_port) {
    for (Line_pace::Batch& b : pace.put(loop_.now(), bytes))
        deliver(std::move(b.bytes), b.at, to_port);
}

void Memory_line::deliver(std::vector<Byte> bytes, loop::Millis at, bool to_port) {
    // The event must remove its own handle from in_flight_, but the handle is known only after
    // schedule returns, hence the shared slot.
    auto handle = std::make_shared<loop::EventLoop::Handle>(0);
    *handle = loop_.schedule(at, [this, handle, bytes = std::move(bytes), to_port] {
        std::erase(in_flight_, *handle);
        // Checked on arrival, so pulling the cable also loses bytes already under way.
        if (!plugged_) return;
        if (to_port) {
            if (port_ != nullptr) port_->receive(bytes);
        } else if (far_receive) {
            far_receive(bytes);
        }
    });
    in_flight_.push_back(*handle);
}

Memory_line& Memory_ports::line(int port) {
    auto& slot = lines_[port];
    if (!slot) slot = std::make_unique<Memory_line>(loop_);
    return *slot;
}

std::unique_ptr<Device> Memory_ports::open(int port, const Line_settings&, loop::EventLoop&,
                                           Receiver on_bytes) {
    auto it = lines_.find(port);
    // Looks the port up with find, because line() would create the missing cable.
    if (it == lines_.end() || !it->second->plugged())
        throw Comm_error("COM" + std::to_string(port) + ": no such port");
    if (it->second->open()) throw Comm_error("COM" + std::to_string(port) + ": port in use");
    return std::make_unique<Memory_line::Port>(*it->second, std::move(on_bytes));
}

}  // namespace serial
