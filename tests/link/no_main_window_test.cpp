// The engine with no main window loaded (a tool or test that drives a window alone): what
// it would show in the main window's status panels is skipped, the rest of the transfer
// runs as usual.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "link/radio_window.h"
#include "shared/entry_codes.h"
#include "tests/link/link_fixture.h"
#include "tests/support/harness.h"

namespace {

// A window that holds nothing but an editor's transfer kit.
class Bare_link : public Radio_window {
public:
    Bare_link(App& app, xfer::Profile profile)
        : Radio_window(app, "Bare_link", std::move(profile)) {}
    xfer::Transfer& link = link_;
};

constexpr loop::Millis kEnough = 60'000;

struct NoMainWindow : ::testing::Test {
    Harness h;  // never started: no main window
    std::vector<std::uint16_t> addresses{0x3000, 0x3040};

    void SetUp() override {
        vq::RadioData& d = h.data();  // as the start-up would leave them
        vq::fill_entry_codes(d);
        d.Comm_port = 1;
        d.Lang_chn = vq::kTrue;
    }

    // Loads the window with the profile and reads two blocks through it.
    Bare_link& Read(const xfer::Profile& profile) {
        Bare_link& w =
            h.host.load<Bare_link>([&] { return std::make_unique<Bare_link>(h.app, profile); });
        EXPECT_EQ(h.app.Find<MDImain>(), nullptr);
        w.link.Read(xfer::Editor_reads(addresses, h.data().Rx_image, 0x3000));
        h.advance(kEnough);
        return w;
    }
};

// Both failure reports that end in status panel 2: the editors' (after their box) and the
// digit-identification links' (panel 2 only).
TEST_F(NoMainWindow, AFailedTransferReportsAllButTheStatusPanel) {
    struct Case {
        const char* name;
        xfer::Profile profile;
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {"editor", xfer::Editor_profile(), {linktest::kFailBox}},
        {"digit ident", xfer::Digit_ident_profile(h.app), {}},
    };
    h.line(1);  // a cable with no radio on it
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.host.clear_log();
        Bare_link& w = Read(c.profile);
        std::vector<std::string> boxes;
        for (const ui::LogEntry& b : h.boxes()) boxes.push_back(b.text);
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(w.link.Retry_count(), 0);  // every retry spent: the report has run
        EXPECT_FALSE(w.link.In_transfer());
        EXPECT_FALSE(w.MSC.PortOpen());
        h.host.unload<Bare_link>();
        h.host.collect();
    }
}

TEST_F(NoMainWindow, ADigitIdentificationStillGivesTheBandLimits) {
    emu::Radio_emulator radio{h.line(1), emu::Dialect::Digit_ident_editor(400, 479)};
    Read(xfer::Digit_ident_profile(h.app));
    EXPECT_EQ(linktest::last_box(h), "从对讲机中读取数据完毕 ！");
    const vq::RadioData& d = h.data();
    EXPECT_EQ(d.Band_a_min, 400);
    EXPECT_EQ(d.Band_a_max, 480);
    EXPECT_EQ(d.Freq_max, 480);
}

}  // namespace
