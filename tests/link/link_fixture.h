// Shared pieces of the link tests: a recorder of what a label or progress bar showed,
// and the texts the tests look for.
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

inline const char* const kFailBox = "与对讲机联络失败 ！";
inline const char* const kPortBox = "通讯端口打开错误，请正确设置通讯端口 ！";
inline const char* const kBusyBox = "正在与对讲机进行读写操作 ！";

}  // namespace linktest
