// Shared pieces of the control-layer tests: a headless host on a virtual clock and a
// small window whose events are recorded.
#pragma once

#include <string>
#include <vector>

#include "platform/loop/event_loop.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/host.h"

namespace uitest {

struct Program {
    loop::VirtualClock clock;
    loop::EventLoop loop{clock};
    ui::Host host{loop};
};

// A window that records its form events in a journal shared with the test.
class JournalForm : public ui::Form {
public:
    JournalForm(ui::Host& h, std::vector<std::string>& journal, std::string name,
                ui::FormKind kind = ui::FormKind::MdiChild)
        : ui::Form(h, std::move(name), kind), journal_(journal) {}
    void Form_Load() override { journal_.push_back(name() + ".Load"); }
    bool Form_Unload() override {
        journal_.push_back(name() + ".Unload");
        return !refuse;
    }
    void Form_Activate() override { journal_.push_back(name() + ".Activate"); }
    void Form_Deactivate() override { journal_.push_back(name() + ".Deactivate"); }
    bool refuse = false;

protected:
    // Records the control's focus events as "<form>.<control>.GotFocus" and so on.
    void journal_focus(ui::Control& c) {
        const std::string who = name() + "." + c.name();
        c.GotFocus = [this, who] { journal_.push_back(who + ".GotFocus"); };
        c.LostFocus = [this, who] { journal_.push_back(who + ".LostFocus"); };
    }
    void note(const std::string& what) { journal_.push_back(what); }

private:
    std::vector<std::string>& journal_;
};

}  // namespace uitest
