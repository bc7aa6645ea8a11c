/*
 * Plays the radio's end of the serial link. Incoming bytes go one at a time to take, which first
 * looks for the entry sequence and otherwise passes them to the handshake or the frame parser,
 * depending on the state. Whatever the radio sends back goes through answer, where the tamper hook
 * can change it before it is sent or scheduled. The dialect factories merely fill in data for
 * these steps. Two front ends join the radio to a memory cable or to a pseudo-terminal, and a
 * shared flag covers callbacks that outlive their object.
 */
#include "tests/support/radio_emulator.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "shared/entry_codes.h"

namespace emu {

namespace {

constexpr Byte kAck = 0x06;
constexpr Byte kRead = 0x53;   // 'S'
constexpr Byte kWrite = 0x58;  // 'X'
constexpr Byte kBlock = 0x40;  // a read covers 64 bytes
constexpr loop::Millis kBurstMs = 2;
constexpr std::ptrdiff_t kReplyFrame = 68;  // 'X' hi lo 0x40 and 64 data bytes

// Packs two decimal digits into one byte, tens in the high half: 74 gives 0x74. The value must lie
// in 0..99.
Byte bcd(int v) {
    return static_cast<Byte>(((v / 10) << 4) | (v % 10));
}

std::vector<Byte> prog_code(std::size_t n) {
    return std::vector<Byte>(vq::kProgCode.begin(), vq::kProgCode.begin() + n);
}

}  // namespace

Dialect Dialect::Whole_radio() {
    Dialect d;
    // With three steps the radio waits in the Handshake state after the entry; the one-step
    // dialects below are linked at once.
    d.handshake = {{prog_code(7), {kAck}},
                   {{0x02}, {0xAA, 0x01, 0x36, 0x01, 0x74, 0x00, 0x00, 0xDD}},
                   {{kAck}, {kAck}}};
    d.first_reply_leading = false;
    d.later_replies_leading = true;
    d.served = {{0x0000, 0x180F}};
    return d;
}

Dialect Dialect::Settings_editor(int low_mhz, int high_mhz) {
    Dialect d;
    d.handshake = {{prog_code(8), Range_ident(low_mhz, high_mhz)}};
    d.first_reply_leading = true;
    d.later_replies_leading = true;
    d.served = {{0x0E00, 0x0F4F}};
    return d;
}

Dialect Dialect::Alignment() {
    Dialect d = Settings_editor();
    // Replaces the range set by Settings_editor. The 16 bytes at 0x0CF0 can be written but not
    // read, since a read covers 64 bytes and must fit inside one range.
    d.served = {{0x0CF0, 0x0CFF}, {0x1EC0, 0x1FFF}};
    return d;
}

Dialect Dialect::Digit_ident_editor(int low_mhz, int high_mhz) {
    Dialect d;
    d.handshake = {{std::vector<Byte>(vq::kProgCode2.begin(), vq::kProgCode2.end()),
                    Digit_ident(low_mhz, high_mhz)}};
    d.first_reply_leading = true;
    d.later_replies_leading = true;
    d.served = {{0x3000, 0x30FF}, {0x3F80, 0x3FBF}};
    return d;
}

Dialect Dialect::Settings_variant(int low_mhz, int high_mhz) {
    Dialect d = Digit_ident_editor(low_mhz, high_mhz);
    d.served = {{0x0E20, 0x0F5F}};
    return d;
}

Dialect Dialect::Signalling_editor() {
    Dialect d;
    d.handshake = {
        {std::vector<Byte>(vq::kProgCode2.begin(), vq::kProgCode2.end()), Signal_ident()}};
    d.entry_in_one_burst = true;
    d.first_reply_leading = true;
    d.later_replies_leading = true;
    d.served = {{0x2000, 0x2FFF}};
    return d;
}

std::vector<Byte> Signal_ident(const Signal_ident_fields& f) {
    // Adds exactly n characters, cutting longer text and padding shorter text with spaces, so that
    // the fields after it keep their positions.
    auto text = [](std::vector<Byte>& id, const std::string& t, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) id.push_back(i < t.size() ? t[i] : ' ');
    };
    std::vector<Byte> id{0x06};
    // Digits go out as values, not as characters: 136 becomes 1, 3, 6.
    for (int edge : f.edges)
        for (int unit : {100, 10, 1}) id.push_back(static_cast<Byte>(edge / unit % 10));
    id.insert(id.end(), 4, 0x00);
    text(id, f.model, 6);
    text(id, f.version, 6);
    id.insert(id.end(), 4, 0x00);
    text(id, f.ids, 16);
    id.push_back(0x55);
    return id;
}

std::vector<Byte> Digit_ident(int low_mhz, int high_mhz, Byte end_mark, Byte leading) {
    std::vector<Byte> id{leading, 0xAA};
    for (int edge : {low_mhz, high_mhz})
        for (int unit : {100, 10, 1}) id.push_back(static_cast<Byte>(edge / unit % 10));
    id.push_back(end_mark);
    return id;
}

Dialect Dialect::Dtmf_editor() {
    Dialect d = Settings_editor();
    d.served = {{0x0B00, 0x0CCF}};
    return d;
}

Dialect Dialect::Channel_editor() {
    Dialect d = Settings_editor();
    d.served = {{0x0000, 0x083F}, {0x1000, 0x183F}};
    return d;
}

// For 136 and 174 this gives 06 AA 01 36 01 74 00 00 DD.
std::vector<Byte> Range_ident(int low_mhz, int high_mhz, Byte end_mark) {
    return {kAck,
            0xAA,
            static_cast<Byte>(low_mhz / 100),
            bcd(low_mhz % 100),
            static_cast<Byte>(high_mhz / 100),
            bcd(high_mhz % 100),
            0x00,
            0x00,
            end_mark};
}

// Step numbers restart with each entry, so a new attempt is again answered up to this step.
Tamper Silent_from(Kind kind, int step) {
    return [kind, step](Answer& a) {
        if (a.kind == kind && a.step >= step) a.bytes.clear();
    };
}

// Attempts count from 1: with 2, the radio stays silent until the third entry is recognised.
Tamper Silent_attempts(int attempts) {
    return [attempts](Answer& a) {
        if (a.attempt <= attempts) a.bytes.clear();
    };
}

// The step of a frame counts reads and writes together, so with a write answered first, the first
// read reply is step 1.
Tamper Replace(Kind kind, int step, std::vector<Byte> bytes) {
    return [kind, step, bytes = std::move(bytes)](Answer& a) {
        if (a.kind == kind && a.step == step) a.bytes = bytes;
    };
}

Tamper Reply_x_at(int position, int trailing) {
    return [position, trailing](Answer& a) {
        if (a.kind != Kind::Read_reply || a.bytes.size() < static_cast<std::size_t>(kReplyFrame))
            return;
        std::vector<Byte> bytes(static_cast<std::size_t>(position), kAck);
        // Taking the last 68 bytes drops the dialect's own leading byte. Position 3 with trailing
        // 2 gives 3 + 68 + 2 = 73 bytes.
        bytes.insert(bytes.end(), a.bytes.end() - kReplyFrame, a.bytes.end());
        bytes.insert(bytes.end(), static_cast<std::size_t>(trailing), 0x00);
        a.bytes = std::move(bytes);
    };
}

Radio::Radio(loop::EventLoop& loop, Dialect d, Send send, std::function<void()> hang_up)
    : dialect(std::move(d)),
      loop_(loop),
      send_(std::move(send)),
      hang_up_(std::move(hang_up)),
      alive_(std::make_shared<bool>(true)) {
    memory.fill(0xFF);
}

Radio::~Radio() {
    *alive_ = false;
}

void Radio::fill(std::uint16_t address, std::size_t n, Byte value) {
    // Addresses wrap at 64 KiB: 0x20 bytes from 0xFFF0 end at 0x000F.
    for (std::size_t i = 0; i < n; ++i) memory[(address + i) & 0xFFFF] = value;
}

void Radio::receive(std::span<const Byte> bytes) {
    for (Byte b : bytes) take(b, loop_.now());
}

void Radio::take(Byte b, loop::Millis at) {
    // Logged before the check, because entry_seen compares the end of this log.
    received.push_back(Received{at, b});
    // Comes before the parsers in every state, so entry bytes inside the data of a write also drop
    // that frame and begin a new attempt.
    if (entry_seen(at)) {
        ++attempts;
        frame_no_ = 0;
        replies_ = 0;
        pending_.clear();
        // The entry itself was step 0, so the next one awaited is step 1.
        step_ = 1;
        state_ = dialect.handshake.size() > 1 ? State::Handshake : State::Linked;
        answer(Answer{Kind::Handshake, 0, attempts, 0, dialect.handshake[0].answer});
        return;
    }
    if (state_ == State::Handshake) {
        handshake_byte(b);
    } else if (state_ == State::Linked) {
        frame_byte(b);
    }
}

// The entry sequence is recognised in the last bytes received, whatever came before.
bool Radio::entry_seen(loop::Millis at) {
    if (dialect.handshake.empty()) return false;
    const std::vector<Byte>& entry = dialect.handshake[0].expect;
    const std::size_t n = entry.size();
    // An empty entry would match on every byte received.
    if (n == 0 || received.size() < n) return false;
    const auto first = received.end() - static_cast<std::ptrdiff_t>(n);
    if (!std::equal(entry.begin(), entry.end(), first,
                    [](Byte e, const Received& r) { return e == r.byte; }))
        return false;
    // Measured from the first entry byte to the last; a gap of exactly 2 ms still counts.
    return !dialect.entry_in_one_burst || at - first->at <= kBurstMs;
}

void Radio::handshake_byte(Byte b) {
    const std::vector<Byte>& expect = dialect.handshake[step_].expect;
    pending_.push_back(b);
    // Compares the bytes so far with the start of expect. This relies on pending_ being emptied
    // once the step is complete, so that it does not grow longer than expect.
    if (!std::equal(pending_.begin(), pending_.end(), expect.begin())) {
        pending_.clear();
        state_ = State::Idle;  // a wrong byte: the radio waits for a new entry
        return;
    }
    if (pending_.size() < expect.size()) return;
    pending_.clear();
    answer(Answer{Kind::Handshake, static_cast<int>(step_), attempts, 0,
                  dialect.handshake[step_].answer});
    if (++step_ == dialect.handshake.size()) state_ = State::Linked;
}

void Radio::frame_byte(Byte b) {
    if (pending_.empty()) {
        if (b != kRead && b != kWrite) return;  // acknowledges, leading bytes, noise
        pending_.push_back(b);
        // Has no bytes of its own; it gives the tamper hook a chance to pull the cable while the
        // write is still coming in.
        if (b == kWrite) answer(Answer{Kind::Write_started, frame_no_, attempts, 0, {}});
        return;
    }
    pending_.push_back(b);
    const std::size_t size = pending_.size();
    if (size < 4) return;
    // The fourth byte is the data length of a write, so the size is unknown before it arrives. A
    // write of 16 bytes is complete at 20.
    const std::size_t whole = pending_[0] == kRead ? 4 : 4 + pending_[3];
    if (size == whole) frame_done();
}

void Radio::frame_done() {
    // Empties pending_ first, so the next byte starts a new frame even when this one is refused
    // below.
    std::vector<Byte> f = std::exchange(pending_, {});
    const auto address = static_cast<std::uint16_t>((f[1] << 8) | f[2]);
    if (f[0] == kRead) {
        // A refused read gets silence, is not logged and uses up no frame number.
        if (f[3] != kBlock || !served(address, kBlock)) return;
        reads.push_back(address);
        std::vector<Byte> reply;
        // Counts read replies, not write acknowledges, and counts a reply even if the tamper hook
        // then drops it.
        if (replies_ == 0 ? dialect.first_reply_leading : dialect.later_replies_leading)
            reply.push_back(dialect.leading);
        reply.insert(reply.end(), {kWrite, f[1], f[2], kBlock});
        for (int i = 0; i < kBlock; ++i) reply.push_back(memory[(address + i) & 0xFFFF]);
        ++replies_;
        answer(Answer{Kind::Read_reply, frame_no_++, attempts, address, std::move(reply)});
        return;
    }
    const std::vector<Byte> data(f.begin() + 4, f.end());
    if (!served(address, data.size())) return;
    // Memory and log are updated before the acknowledge is made, so a write whose acknowledge is
    // dropped has still taken effect.
    for (std::size_t i = 0; i < data.size(); ++i) memory[(address + i) & 0xFFFF] = data[i];
    writes.push_back(Written{address, data, loop_.now()});
    answer(Answer{Kind::Write_ack, frame_no_++, attempts, address, {kAck}});
}

bool Radio::served(std::uint16_t address, std::size_t n) const {
    return std::any_of(dialect.served.begin(), dialect.served.end(), [&](const Range& r) {
        // The whole span must lie in one range. With 0x0E00..0x0F4F a 64-byte read at 0x0F10 is
        // served, one at 0x0F20 is not. The sum is wider than 16 bits and so does not wrap.
        return address >= r.first && address + n - 1 <= r.last;
    });
}

void Radio::answer(Answer a) {
    if (tamper) tamper(a);
    // A hang-up wins over any bytes in the answer.
    if (a.hang_up) {
        hang_up_();
        return;
    }
    if (a.bytes.empty()) return;
    // With 69 bytes, split 10, delay 5 and gap 20, 10 bytes leave after 5 ms and 59 after 25 ms. A
    // split past the end leaves rest empty.
    const std::size_t split = std::min(a.split, a.bytes.size());
    std::vector<Byte> first(a.bytes.begin(), a.bytes.begin() + static_cast<std::ptrdiff_t>(split));
    std::vector<Byte> rest(a.bytes.begin() + static_cast<std::ptrdiff_t>(split), a.bytes.end());
    // Split 0 means no split: everything has landed in rest and must move to first.
    if (split == 0) std::swap(first, rest);
    auto out = [this, alive = alive_](std::vector<Byte> bytes) {
        // The flag is captured by value and tested before any member is touched, as the Radio may
        // be gone when a scheduled call runs.
        if (!*alive || bytes.empty()) return;
        bytes_sent += bytes.size();
        send_(bytes);
    };
    // Without a delay the bytes leave within the very call that brought the request in.
    if (a.delay_ms == 0) {
        out(std::move(first));
    } else {
        loop_.schedule(loop_.now() + a.delay_ms, [out, first] { out(first); });
    }
    if (!rest.empty())
        loop_.schedule(loop_.now() + a.delay_ms + a.split_gap_ms, [out, rest] { out(rest); });
}

// The callbacks capture the parameter, since line_ is not initialised until the base class is
// built. The line must outlive the emulator.
Radio_emulator::Radio_emulator(serial::Memory_line& line, Dialect dialect)
    : Radio(
          line.loop(), std::move(dialect),
          [&line](std::span<const Byte> bytes) { line.far_send(bytes); },
          [&line] { line.unplug(); }),
      line_(line) {
    line_.far_receive = [this](std::span<const Byte> bytes) { receive(bytes); };
}

Radio_emulator::~Radio_emulator() {
    // The handler holds this object's address and the line lives on.
    line_.far_receive = nullptr;
}

namespace {

// Raw mode keeps the terminal driver from echoing or translating bytes, which would spoil a binary
// protocol.
void raw(int fd) {
    termios t{};
    if (::tcgetattr(fd, &t) != 0) return;
    ::cfmakeraw(&t);
    ::tcsetattr(fd, TCSANOW, &t);
}

}  // namespace

Pty_pair::Pty_pair() {
    // Non-blocking, so that readable can read until nothing is left without stalling the loop.
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
        throw std::runtime_error("no pseudo-terminal");
    char name[128] = {};
    if (::ptsname_r(master_, name, sizeof name) != 0) throw std::runtime_error("no pty name");
    slave_path_ = name;
    holder_ = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (holder_ >= 0) raw(holder_);
}

Pty_pair::~Pty_pair() {
    hang_up();
}

void Pty_pair::hang_up() {
    // Setting each descriptor to -1 makes a second call harmless; the destructor calls this again
    // after an explicit hang-up.
    for (int* fd : {&master_, &holder_}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
}

Pty_radio::Pty_radio(loop::EventLoop& loop, Dialect dialect, int baud)
    : loop_(loop), to_radio_(baud), to_pc_(baud), alive_(std::make_shared<bool>(true)) {
    watch_ = loop_.watch_fd(pty_.master(), [this] { readable(); });
    radio_ = std::make_unique<Radio>(
        loop_, std::move(dialect), [this](std::span<const Byte> b) { put(b); },
        [this] { hang_up(); });
}

Pty_radio::~Pty_radio() {
    *alive_ = false;
    // The radio goes first, since its callbacks lead into put and hang_up of this object.
    radio_.reset();
    hang_up();
}

void Pty_radio::hang_up() {
    // The watch ends before the descriptor is closed, so the loop is not left watching a closed or
    // reused number.
    if (watch_ != 0) loop_.unwatch_fd(watch_);
    watch_ = 0;
    pty_.hang_up();
}

void Pty_radio::readable() {
    std::array<Byte, 256> buf{};
    for (;;) {
        const ssize_t n = ::read(pty_.master(), buf.data(), buf.size());
        if (n < 0 && errno == EINTR) continue;
        // Ends the loop when no data is waiting, at end of file and on other errors alike.
        if (n <= 0) return;
        const std::span<const Byte> got(buf.data(), static_cast<std::size_t>(n));
        // The bytes count as arrived when the line would have carried them.
        for (serial::Line_pace::Batch& b : to_radio_.put(loop_.now(), got)) {
            // Each batch carries its own bytes, because buf is overwritten by the next read before
            // the batch falls due.
            loop_.schedule(b.at, [this, alive = alive_, bytes = std::move(b.bytes)] {
                if (*alive && radio_) radio_->receive(bytes);
            });
        }
    }
}

void Pty_radio::put(std::span<const Byte> bytes) {
    for (serial::Line_pace::Batch& b : to_pc_.put(loop_.now(), bytes)) {
        loop_.schedule(b.at, [this, alive = alive_, bytes = std::move(b.bytes)] {
            // The pty may have been hung up while this batch waited for its time.
            if (!*alive || pty_.master() < 0) return;
            const ssize_t n = ::write(pty_.master(), bytes.data(), bytes.size());
            (void)n;  // a full pty buffer loses bytes, as a noisy line would
        });
    }
}

}  // namespace emu
