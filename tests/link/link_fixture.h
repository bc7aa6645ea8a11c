// Shared pieces of the link tests: a recorder of what a label or progress bar showed, the
// time and the texts the tests wait and look for, and the forms of the identification
// reply every editor's link must tell apart.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "shared/entry_codes.h"
#include "tests/support/harness.h"
#include "tests/support/radio_emulator.h"

namespace linktest {

// Every distinct caption a label showed, in order.
class Captions final : public ui::ControlView {
public:
    explicit Captions(ui::Label& l) : l_(l) { l_.attach(this); }
    ~Captions() override { l_.attach(nullptr); }
    void refresh() override {
        if (seen.empty() || seen.back() != l_.Caption()) seen.push_back(l_.Caption());
    }
    std::vector<std::string> seen;

private:
    ui::Label& l_;
};

// Every distinct value a progress bar showed while visible, in order.
class Values final : public ui::ControlView {
public:
    explicit Values(ui::ProgressBar& p) : p_(p) { p_.attach(this); }
    ~Values() override { p_.attach(nullptr); }
    void refresh() override {
        if (p_.Visible() && (seen.empty() || seen.back() != p_.Value())) seen.push_back(p_.Value());
    }
    std::vector<int> seen;

private:
    ui::ProgressBar& p_;
};

// The bytes the radio received from the given time on.
inline std::vector<emu::Byte> bytes_from(const emu::Radio& r, loop::Millis from = 0) {
    std::vector<emu::Byte> out;
    for (const emu::Received& b : r.received)
        if (b.at >= from) out.push_back(b.byte);
    return out;
}

// The bytes of the Prog_code2 entry sequence.
inline std::vector<emu::Byte> prog_code2_entry() {
    return {vq::kProgCode2.begin(), vq::kProgCode2.end()};
}

inline std::vector<emu::Byte> concat(std::initializer_list<std::vector<emu::Byte>> parts) {
    std::vector<emu::Byte> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

inline std::string last_box(const Harness& h) {
    const auto boxes = h.boxes();
    return boxes.empty() ? "" : boxes.back().text;
}

inline int count_boxes(const Harness& h, const std::string& text) {
    int n = 0;
    for (const ui::LogEntry& b : h.boxes()) n += b.text == text;
    return n;
}

// Virtual time in which every transfer ends, retries and the longest channel write
// included (that one takes under 30 s).
inline constexpr loop::Millis kEnough = 60'000;

inline const char* const kReadDone = "从对讲机中读取数据完毕 ！";
inline const char* const kCloseRefused = "正在进行读写操作,请勿关窗口 ！,";
inline const char* const kFaultPanel = "联机故障 ！";
inline const char* const kFailBox = "与对讲机联络失败 ！";
inline const char* const kPortBox = "通讯端口打开错误，请正确设置通讯端口 ！";
inline const char* const kBusyBox = "正在与对讲机进行读写操作 ！";

// Another answer of this kind and step in one attempt only (the radio counts attempts from
// 1), so that a retry shows how the window recovers.
inline emu::Tamper in_attempt(int attempt, emu::Kind kind, int step, std::vector<emu::Byte> bytes) {
    return [attempt, kind, step, bytes = std::move(bytes)](emu::Answer& a) {
        if (a.kind == kind && a.step == step && a.attempt == attempt) a.bytes = bytes;
    };
}

// One form of the identification reply, and whether the link takes it.
struct Ident_form {
    std::string what;
    std::vector<emu::Byte> reply;
    bool accepted;
};

// The forms of the nine-byte identification that the editors' links tell apart, made from
// a good one (a leading byte, 0xAA, six bytes, the end mark, as emu::Range_ident and
// emu::Digit_ident give): the link waits for nine bytes, takes 0xAA at the first or the
// second place with the end mark seven places on, and drops what comes after.
inline std::vector<Ident_form> ident_forms(const std::vector<emu::Byte>& good) {
    using Bytes = std::vector<emu::Byte>;
    const emu::Byte mark = good.back();
    const emu::Byte other_mark = mark == 0xDD ? 0xBB : 0xDD;  // the other form's
    const Bytes from_aa(good.begin() + 1, good.end());        // eight bytes
    const Bytes six_from_aa(from_aa.begin(), from_aa.begin() + 6);
    auto with = [](Bytes b, std::size_t at, emu::Byte v) {
        b[at] = v;
        return b;
    };
    return {
        {"a leading byte", good, true},
        {"0xAA first, a byte after", concat({from_aa, {0x33}}), true},
        {"bytes after the ninth", concat({good, {0x11, 0x22, 0x33}}), true},
        {"0xAA third", concat({{0x06}, good}), false},
        {"0xAA third, the end mark ninth", concat({{0x06, 0x06}, six_from_aa, {mark}}), false},
        {"0xAA in place of the leading byte", with(good, 0, 0xAA), false},
        {"no 0xAA", with(good, 1, 0x06), false},
        {"the other form's end mark", with(good, 8, other_mark), false},
        {"an end mark one less", with(good, 8, static_cast<emu::Byte>(mark - 1)), false},
        {"0x00 for the end mark", with(good, 8, 0x00), false},
        {"the end mark one early", concat({six_from_aa, {mark, from_aa[6], 0x33}}), false},
        {"eight bytes from 0xAA", from_aa, false},
        {"eight bytes without the end mark", Bytes(good.begin(), good.end() - 1), false},
    };
}

}  // namespace linktest
