// The radio's side of the programming protocol, for tests and benchmarks. A Radio serves
// reads and writes from its own 64 KiB memory and logs what it is sent; its Dialect says
// how it is entered and how it answers (each dialect is configuration, not code), and a
// tamper hook lets a test change, delay, split or drop any answer, or pull the cable.
//
// Two front ends: Radio_emulator sits on a cable in memory on the test's virtual clock;
// Pty_radio sits behind a real pseudo-terminal on the real clock, paced at the line rate.
//
//   Harness h;
//   Radio_emulator radio(h.line(1));                       // the whole-radio dialect
//   radio.tamper = emu::Silent_from(emu::Kind::Read_reply, 10);  // no reply after block 9
//
// After the handshake the radio takes, in any order:
//   'S' hi lo 0x40          a read request, answered by 'X' hi lo 0x40 + 64 bytes (with a
//                           leading byte where the dialect says so);
//   'X' hi lo n + n bytes   a write, answered by 0x06;
// and skips every 0x06 between frames (the PC's acknowledges, leading bytes of frames).
// Addresses outside the dialect's served ranges get no answer. The entry sequence is
// recognised at any time and starts a new attempt.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/loop/event_loop.h"
#include "platform/serial/memory_ports.h"

namespace emu {

using serial::Byte;

struct Range {
    std::uint16_t first, last;  // inclusive
};

// One step of the handshake: the radio waits for `expect`, then sends `answer`.
struct Step {
    std::vector<Byte> expect;
    std::vector<Byte> answer;
};

struct Dialect {
    // handshake[0].expect is the entry sequence; the link is up after the last step.
    std::vector<Step> handshake;
    // The entry counts only when all its bytes arrive within 2 ms (a frame sent whole).
    bool entry_in_one_burst = false;
    // Read replies: a leading byte before the 68 bytes, on the first reply of an attempt
    // and on the later ones.
    bool first_reply_leading = false;
    bool later_replies_leading = true;
    Byte leading = 0x06;
    std::vector<Range> served;

    // The whole-radio form: 7 entry bytes -> 0x06; 0x02 -> 0xAA, six bytes, 0xDD;
    // 0x06 -> 0x06. The first reply is 68 bytes, later ones a leading byte + 68.
    // Serves 0x0000..0x180F.
    static Dialect Whole_radio();
    // The editors' form of the 8-byte entry: answered by 0x06, 0xAA, the range as two
    // hundreds bytes each followed by two BCD digits, two bytes and 0xDD. Every reply is a
    // leading byte + 68. Serves 0x0E00..0x0F4F.
    static Dialect Settings_editor(int low_mhz = 136, int high_mhz = 174);
    // The channel editor's own link: the editors' entry and identification, every reply a
    // leading byte + 68. Serves the channel records and their names, each with the one
    // block past them that the editor's read fetches (0x0000..0x083F, 0x1000..0x183F).
    static Dialect Channel_editor();
    // The form of the 8-byte Prog_code2 entry answered by the 9 bytes of Digit_ident.
    // Every reply is a leading byte + 68. Serves the FM presets 0x3000..0x30FF and the
    // band block 0x3F80..0x3FBF; a window of another area changes `served`.
    static Dialect Digit_ident_editor(int low_mhz = 136, int high_mhz = 174);
    // The same Prog_code2 form for the settings variants: serves 0x0E20..0x0F5F.
    static Dialect Settings_variant(int low_mhz = 136, int high_mhz = 174);
    // The Settings_editor form for the DTMF editor's block: serves 0x0B00..0x0CCF.
    static Dialect Dtmf_editor();
    // The two-tone and five-tone form: the 8-byte Prog_code2 entry, sent in one burst,
    // answered by the 50 bytes of Signal_ident. Every reply is a leading byte + 68.
    // Serves the five-tone and two-tone blocks 0x2000..0x2FFF.
    static Dialect Signalling_editor();
    // The form of Settings_editor for the alignment editor: serves the alignment block
    // 0x1EC0..0x1FFF and the guard block 0x0CF0..0x0CFF.
    static Dialect Alignment();
};

// The 9-byte identification of the editors' form: 0x06, 0xAA, range, 0x00, 0x00, end mark.
std::vector<Byte> Range_ident(int low_mhz, int high_mhz, Byte end_mark = 0xDD);
// The 9-byte identification of the Prog_code2 form: a leading byte, 0xAA, the range as
// six digit bytes (hundreds, tens, units of each edge), end mark: 136..174 gives
// 06 AA 01 03 06 01 07 04 BB.
std::vector<Byte> Digit_ident(int low_mhz, int high_mhz, Byte end_mark = 0xBB, Byte leading = 0x06);

// The 50-byte identification of the two-tone and five-tone form: a leading byte, the four
// band edges as digit bytes (hundreds, tens, units: 1..12), four bytes, the model text
// (17..22), the version text (23..28), four bytes, three identification texts of 6, 6
// and 4 characters (33..48) and the end mark 0x55.
struct Signal_ident_fields {
    std::array<int, 4> edges{136, 174, 400, 479};  // band A low, high, band B low, high
    std::string model = "VQ-8  ";
    std::string version = "012345";
    std::string ids = "ABC123DEF4560001";
};
std::vector<Byte> Signal_ident(const Signal_ident_fields& f = {});

enum class Kind {
    Handshake,      // the answer to a handshake step (step 0: the entry)
    Read_reply,     // the reply to a read request
    Write_ack,      // the acknowledge of a write frame
    Write_started,  // the first byte of a write frame came in (empty: nothing is sent)
};

// What the radio is about to send; the tamper hook may change every field.
struct Answer {
    Kind kind;
    int step;     // handshake: the step; otherwise the frame number within the attempt, from 0
    int attempt;  // 1 for the first entry recognised
    std::uint16_t address = 0;
    std::vector<Byte> bytes;    // empty: silence
    loop::Millis delay_ms = 0;  // before the first byte
    std::size_t split = 0;      // when > 0, bytes from this index go split_gap_ms later
    loop::Millis split_gap_ms = 0;
    bool hang_up = false;  // the cable is pulled instead
};

using Tamper = std::function<void(Answer&)>;

// Faults that tests keep asking for.
Tamper Silent_from(Kind kind, int step);  // no answer of this kind from this step on
Tamper Silent_attempts(int attempts);     // no answer at all in the first attempts
Tamper Replace(Kind kind, int step, std::vector<Byte> bytes);  // another answer, once
// Every read reply with its 'X' at `position` (that many 0x06 before it) and `trailing`
// bytes 0x00 after its 68.
Tamper Reply_x_at(int position, int trailing = 0);

struct Written {
    std::uint16_t address;
    std::vector<Byte> data;
    loop::Millis at;
};

struct Received {
    loop::Millis at;
    Byte byte;
};

class Radio {
public:
    using Send = std::function<void(std::span<const Byte>)>;
    Radio(loop::EventLoop& loop, Dialect dialect, Send send, std::function<void()> hang_up);
    virtual ~Radio();
    Radio(const Radio&) = delete;
    Radio& operator=(const Radio&) = delete;

    // Bytes from the PC, as they arrive.
    void receive(std::span<const Byte> bytes);

    Dialect dialect;
    Tamper tamper;
    std::array<Byte, 0x10000> memory;  // 0xFF at first
    void fill(std::uint16_t address, std::size_t n, Byte value);

    // Logs.
    std::vector<Written> writes;       // every write served, in order
    std::vector<std::uint16_t> reads;  // every read request served
    std::vector<Received> received;    // every byte from the PC
    int attempts = 0;                  // entries recognised
    std::size_t bytes_sent = 0;
    bool linked() const { return state_ == State::Linked; }

private:
    enum class State { Idle, Handshake, Linked };
    void take(Byte b, loop::Millis at);
    bool entry_seen(loop::Millis at);
    void handshake_byte(Byte b);
    void frame_byte(Byte b);
    void frame_done();
    void answer(Answer a);
    bool served(std::uint16_t address, std::size_t n) const;

    loop::EventLoop& loop_;
    Send send_;
    std::function<void()> hang_up_;
    State state_ = State::Idle;
    std::size_t step_ = 0;         // handshake step awaited
    std::vector<Byte> pending_;    // bytes of the step or frame being received
    int frame_no_ = 0;             // frames answered in this attempt
    int replies_ = 0;              // read replies sent in this attempt
    std::shared_ptr<bool> alive_;  // guards answers still scheduled
};

// The radio on a cable in memory (tests on the virtual clock).
class Radio_emulator : public Radio {
public:
    explicit Radio_emulator(serial::Memory_line& line, Dialect dialect = Dialect::Whole_radio());
    ~Radio_emulator() override;

private:
    serial::Memory_line& line_;
};

// A pseudo-terminal pair: the program opens slave_path(), the radio's side reads and
// writes master(). The slave side is kept open here too, so that the master never sees
// a hang-up between the program's opens.
class Pty_pair {
public:
    Pty_pair();
    ~Pty_pair();
    Pty_pair(const Pty_pair&) = delete;
    Pty_pair& operator=(const Pty_pair&) = delete;

    int master() const { return master_; }
    const std::string& slave_path() const { return slave_path_; }
    // Closes both sides: the program's device vanishes.
    void hang_up();

private:
    int master_ = -1;
    int holder_ = -1;
    std::string slave_path_;
};

// The radio behind a pseudo-terminal, on a loop on the real clock. The program opens
// slave_path(); what the radio sends leaves at the line rate, and what it is sent counts
// as arrived only when it would have at that rate (to the loop's millisecond).
class Pty_radio {
public:
    Pty_radio(loop::EventLoop& loop, Dialect dialect = Dialect::Whole_radio(), int baud = 9600);
    ~Pty_radio();
    Pty_radio(const Pty_radio&) = delete;
    Pty_radio& operator=(const Pty_radio&) = delete;

    const std::string& slave_path() const { return pty_.slave_path(); }
    Radio& radio() { return *radio_; }
    void hang_up();

private:
    void readable();
    void put(std::span<const Byte> bytes);

    loop::EventLoop& loop_;
    Pty_pair pty_;
    loop::EventLoop::Handle watch_ = 0;
    serial::Line_pace to_radio_, to_pc_;
    std::unique_ptr<Radio> radio_;
    std::shared_ptr<bool> alive_;
};

}  // namespace emu
