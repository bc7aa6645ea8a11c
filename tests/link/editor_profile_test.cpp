/*
 * Runs an editor's block read and write through a small window against an emulated radio, in
 * virtual time, and checks both ends of the wire. A click starts a transfer; h.advance then moves
 * the clock, so a test can stop on the exact millisecond of a byte, a timeout or a retry. Results
 * are read from what the radio logged, from the stored rows, and from the captions, progress
 * values and message boxes shown. The tests on failures use the radio's tamper hook to alter or
 * silence its answers, and the hook stays in force for later attempts until it is changed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/radio_window.h"
#include "tests/link/link_fixture.h"
#include "tests/support/harness.h"

namespace {

using emu::Byte;
using emu::Kind;
using linktest::bytes_from;
using linktest::Captions;
using linktest::kEnough;
using linktest::kReadDone;
using linktest::Values;

// A small window carrying an editor's block transfer: the settings block, 5 blocks read
// from 0x0E00 into Rx_image rows 2..6, 21 lines written from image rows 224..244 with
// line 7 sent to 0x0F00.
class Settings_link : public Radio_window {
public:
    // The profile is a parameter so that the pacing test can pass a changed one; the fixture's
    // windows take the default.
    explicit Settings_link(App& app, xfer::Profile profile = Profile())
        : Radio_window(app, "Settings_link", std::move(profile)) {}

    // Static because it is called before a window exists, as the default argument above and by the
    // pacing test. The decode hook therefore captures nothing and records into the static list
    // below.
    static xfer::Profile Profile() {
        xfer::Profile p = xfer::Editor_profile();
        p.ident.decode = [](const std::vector<Byte>& id) { decoded.push_back(id); };
        return p;
    }
    // Shared by all windows of this class, so it outlives a test; a test that counts entries must
    // start from a cleared list.
    static inline std::vector<std::vector<Byte>> decoded;

    xfer::Transfer& link = link_;

    void Command_read_Click() {
        // Refuses while a transfer is running, but not in the gap before a retry: a click then
        // starts afresh in place of the waiting retry.
        if (link.Refuse_if_busy()) return;
        link.Read(
            xfer::Editor_reads({0x0E00, 0x0E40, 0x0E80, 0x0EC0, 0x0F00}, d_.Rx_image, 0x0E00));
    }
    void Command_Write_Click() {
        if (link.Refuse_if_busy()) return;
        std::vector<xfer::Line> lines;
        for (int n = 0; n <= 20; ++n) {
            const auto address = static_cast<std::uint16_t>(n == 7 ? 0x0F00 : 0x0E00 + 16 * n);
            lines.push_back(xfer::Line_of(address, d_.Radio_image[224 + n]));
        }
        link.Write(xfer::Editor_writes(lines, 20, 0x0E00));
    }
    // In_transfer also covers the wait for a retry, when Busy is already false, so the window
    // cannot close between two attempts.
    bool Form_Unload() override {
        if (link.In_transfer()) return false;
        link.Stop();
        return true;
    }
};

constexpr const char* kWriteDone = "向对讲机写入可选参数完毕 ！";

struct EditorProfile : ::testing::Test {
    Harness h;
    emu::Radio_emulator radio{h.line(1), emu::Dialect::Settings_editor()};
    Settings_link* w = nullptr;

    void SetUp() override {
        h.start();
        Settings_link::decoded.clear();
        // Covers both directions: the last block read ends at 0x0F3F and the last line written at
        // 0x0F4F. Neighbouring bytes differ by 3, so a reply stored one place off is noticed.
        for (int a = 0x0E00; a < 0x0F50; ++a) radio.memory[a] = static_cast<Byte>(a * 3);
        // A step of 12 a row keeps the values within a byte: the last cell is 20 * 12 + 15 = 255.
        // Each row starts with a different value, which identifies the line sent.
        for (int r = 224; r <= 244; ++r)
            for (int c = 0; c < 16; ++c)
                h.data().Radio_image[r][c] = static_cast<vq::Cell>((r - 224) * 12 + c);
        w = &h.app.Load<Settings_link>();
    }
    std::string last_box() const { return linktest::last_box(h); }
    int failures() const { return linktest::count_boxes(h, linktest::kFailBox); }
    // Times of the first n bytes that arrived at or after from; the list is shorter if fewer came,
    // so a comparison with n times then fails.
    std::vector<loop::Millis> arrivals(loop::Millis from, std::size_t n) const {
        std::vector<loop::Millis> at;
        for (const emu::Received& r : radio.received)
            if (r.at >= from && at.size() < n) at.push_back(r.at);
        return at;
    }
};

TEST_F(EditorProfile, ReadStoresFiveRepliesAndLeavesTheImage) {
    const auto image = h.data().Radio_image;
    // The recorders are attached before the click, since the first caption appears as soon as
    // contact begins.
    Captions labels(w->Label_tr_count);
    Values progress(w->ProgressBar1);
    w->Command_read_Click();
    h.advance(kEnough);

    ASSERT_EQ(last_box(), kReadDone);
    EXPECT_EQ(radio.reads, (std::vector<std::uint16_t>{0x0E00, 0x0E40, 0x0E80, 0x0EC0, 0x0F00}));
    for (int k = 0; k < 5; ++k) {
        const auto& row = h.data().Rx_image[2 + k];
        const int a = radio.reads[k];
        // A row keeps the whole reply: 0x06, four header bytes and 64 data bytes, 69 in all. For
        // the second block the header is 58 0E 40 40.
        EXPECT_EQ(row[0], 0x06);
        EXPECT_EQ(row[1], 0x58);
        EXPECT_EQ(row[2], a >> 8);
        EXPECT_EQ(row[3], a & 0xFF);
        EXPECT_EQ(row[4], 0x40);
        for (int i = 0; i < 64; ++i) EXPECT_EQ(row[5 + i], radio.memory[a + i]);
    }
    EXPECT_EQ(h.data().Radio_image, image);
    // The values match the block numbers in the captions taken out of 6 and rounded down: 3 gives
    // 50, 4 gives 66, 5 gives 83 and 6 gives 100.
    EXPECT_EQ(progress.seen, (std::vector<int>{50, 66, 83, 100}));
    EXPECT_EQ(labels.seen, (std::vector<std::string>{"正在与对讲机联络 ！", "正在读取 3 数据块",
                                                     "正在读取 4 数据块", "正在读取 5 数据块",
                                                     "正在读取 6 数据块", "可选参数读出正常 ！"}));
    EXPECT_EQ(h.main().StatusBar1.PanelText(2), "与对讲机数据通讯正常");
    ASSERT_EQ(Settings_link::decoded.size(), 1u);
    EXPECT_EQ(Settings_link::decoded[0], emu::Range_ident(136, 174));
    // Still the high byte of the base 0x0E00, although the last block was read from 0x0F00.
    EXPECT_EQ(h.data().Addr_hi, 0x0E);

    // Entry bytes 20 ms apart from 15 ms; the first request reaches the radio without the
    // stored 0x06; the PC acknowledges every reply, the last included.
    EXPECT_EQ(arrivals(0, 8), (std::vector<loop::Millis>{15, 35, 55, 75, 95, 115, 135, 155}));
    const std::vector<Byte> sent = bytes_from(radio);
    // The eight entry bytes come first; the rest must be five groups of five bytes, such as 53 0E
    // 40 40 06 for the second block.
    const std::vector<Byte> after_entry(sent.begin() + 8, sent.end());
    std::vector<Byte> want;
    for (std::uint16_t a : radio.reads) {
        want.insert(want.end(),
                    {0x53, static_cast<Byte>(a >> 8), static_cast<Byte>(a & 0xFF), 0x40});
        want.push_back(0x06);
    }
    EXPECT_EQ(after_entry, want);
}

TEST_F(EditorProfile, WriteSendsTwentyOneLinesByteByByte) {
    Captions labels(w->Label_tr_count);
    Values progress(w->ProgressBar1);
    w->Command_Write_Click();
    h.advance(kEnough);

    ASSERT_EQ(last_box(), kWriteDone);
    ASSERT_EQ(radio.writes.size(), 21u);
    for (int n = 0; n <= 20; ++n) {
        const emu::Written& wr = radio.writes[n];
        EXPECT_EQ(wr.address, n == 7 ? 0x0F00 : 0x0E00 + 16 * n);
        for (int c = 0; c < 16; ++c) EXPECT_EQ(wr.data[c], n * 12 + c);
    }
    for (const emu::Written& wr : radio.writes) EXPECT_NE(wr.address, 0x0E70);
    EXPECT_EQ(progress.seen.back(), 100);
    EXPECT_EQ(progress.seen.front(), 5);
    EXPECT_EQ(labels.seen[1], "正在写入  0  数据块");
    EXPECT_EQ(labels.seen[labels.seen.size() - 2], "正在写入  19  数据块");
    EXPECT_EQ(w->Label_tr_count.Caption(), "可选参数写入完毕 ！");
    // No byte 0x06 from the PC: the stored leading acknowledge is never sent.
    const std::vector<Byte> sent = bytes_from(radio);
    // Eight entry bytes and 21 frames of 20 (four header bytes, 16 of data) make 428; a single
    // acknowledge from the PC would break the sum.
    EXPECT_EQ(sent.size(), 8u + 21 * 20);
    EXPECT_EQ(sent[8], 0x58);
    // The bytes of a frame leave 20 ms apart.
    const loop::Millis first = radio.received[8].at;
    EXPECT_EQ(radio.received[9].at - first, 20);
    // Indexes 8 to 27 are the 20 bytes of the first frame, with 19 gaps between them: 380 ms.
    EXPECT_EQ(radio.received[27].at - first, 19 * 20);
}

TEST_F(EditorProfile, WriteSendsTheLinesAsTheyStoodAtTheStart) {
    w->Command_Write_Click();
    h.advance(2000);
    for (int c = 0; c < 16; ++c) h.data().Radio_image[240][c] = 0x77;
    h.advance(kEnough);
    ASSERT_EQ(last_box(), kWriteDone);
    EXPECT_EQ(radio.writes[16].data[0], 16 * 12);
}

TEST_F(EditorProfile, IdentificationTakesNineBytes) {
    for (const linktest::Ident_form& c : linktest::ident_forms(emu::Range_ident(136, 174))) {
        SCOPED_TRACE(c.what);
        // One window and one radio serve all the forms, so the box log and the decoded list are
        // emptied to keep an earlier form's result from counting for this one.
        h.host.clear_log();
        Settings_link::decoded.clear();
        radio.tamper = emu::Replace(Kind::Handshake, 0, c.reply);
        w->Command_read_Click();
        h.advance(kEnough);
        EXPECT_EQ(last_box(), c.accepted ? kReadDone : linktest::kFailBox);
        EXPECT_EQ(Settings_link::decoded.size(), c.accepted ? 1u : 0u);
    }
}

TEST_F(EditorProfile, SilentRadioRetriesOnceThenReports) {
    radio.tamper = emu::Silent_from(Kind::Handshake, 0);
    w->Command_read_Click();
    // The last entry byte arrives at 15 + 7 * 20 = 155 ms, so at 1154 the link must still be
    // waiting.
    h.advance(1154);
    EXPECT_TRUE(w->link.Read_busy());
    h.advance(1);  // 1155: 1000 ms after the last entry byte
    // In the gap before the retry the link is idle and its port closed, yet the transfer as a
    // whole is still open.
    EXPECT_FALSE(w->link.Busy());
    EXPECT_FALSE(w->MSC.PortOpen());
    EXPECT_TRUE(w->link.In_transfer());
    // The retry starts 1500 ms after the timeout, at 2655, and its first byte arrives 15 ms later,
    // at 2670.
    h.advance(2810 - 1155);
    EXPECT_EQ(radio.attempts, 2);
    EXPECT_EQ(arrivals(2000, 8),
              (std::vector<loop::Millis>{2670, 2690, 2710, 2730, 2750, 2770, 2790, 2810}));
    // The second attempt times out at 2810 + 1000 = 3810, but the failure is reported only after
    // another 1500 ms, at 5310.
    h.advance(5309 - 2810);
    EXPECT_EQ(failures(), 0);
    h.advance(1);  // 5310
    EXPECT_EQ(failures(), 1);
    EXPECT_EQ(h.boxes().back().title, "操作提示");
    EXPECT_EQ(h.main().StatusBar1.PanelText(2), "联机故障 ！");
    EXPECT_EQ(w->Label_tr_count.Caption(), "正在与对讲机联络 ！");  // kept
    h.advance(kEnough);
    EXPECT_EQ(failures(), 1);
    EXPECT_EQ(radio.attempts, 2);
    EXPECT_FALSE(w->link.In_transfer());
}

TEST_F(EditorProfile, RetryAfterAFailedAttemptSucceeds) {
    radio.tamper = emu::Silent_from(Kind::Write_ack, 0);
    w->Command_Write_Click();
    h.advance(3000);  // the first attempt has timed out; its retry comes at 3050
    // Cleared inside the gap, so the retry meets a radio that acknowledges. The radio logs a line
    // even when its acknowledge is withheld, hence the extra write counted below.
    radio.tamper = nullptr;
    h.advance(kEnough);
    EXPECT_EQ(last_box(), kWriteDone);
    EXPECT_EQ(radio.attempts, 2);
    EXPECT_EQ(radio.writes.size(), 22u);  // line 0 of the first attempt, then all 21
    EXPECT_EQ(failures(), 0);
}

TEST_F(EditorProfile, AStartInTheRetryGapCancelsTheRetry) {
    radio.tamper = emu::Silent_attempts(1);
    w->Command_read_Click();
    h.advance(2000);  // timed out at 1155; the retry would start at 2655
    ASSERT_TRUE(w->link.In_transfer());
    EXPECT_FALSE(h.host.unload_form(*w));  // waiting for the retry: no close
    w->Command_read_Click();
    EXPECT_TRUE(w->link.Read_busy());
    EXPECT_EQ(w->link.Retry_count(), 1);
    h.advance(kEnough);
    EXPECT_EQ(last_box(), kReadDone);
    // The attempt that timed out and the one begun by the click; had the retry due at 2655 also
    // run, there would be three.
    EXPECT_EQ(radio.attempts, 2);
    EXPECT_EQ(failures(), 0);
    EXPECT_TRUE(h.host.unload_form(*w));
}

TEST_F(EditorProfile, BusyRefusesASecondStart) {
    w->Command_Write_Click();
    h.advance(500);
    w->Command_read_Click();
    EXPECT_EQ(last_box(), linktest::kBusyBox);
    EXPECT_EQ(h.boxes().back().title, "操作提示");
    // The refused click must leave the running write undisturbed, so it still finishes normally.
    h.advance(kEnough);
    EXPECT_EQ(last_box(), kWriteDone);
}

TEST_F(EditorProfile, AcknowledgesCountOnlyAfterTheLastByte) {
    struct Case {
        const char* what;
        emu::Tamper tamper;
        bool completes;
    };
    const Case cases[] = {
        // 0x06 as soon as a frame starts, and again when it is complete.
        {"early and proper acknowledge",
         [](emu::Answer& a) {
             if (a.kind == Kind::Write_started) a.bytes = {0x06};
         },
         true},
        // Only the early one: the frame stays unacknowledged.
        {"early acknowledge only",
         [](emu::Answer& a) {
             if (a.kind == Kind::Write_started && a.step == 4) a.bytes = {0x06};
             // With the proper answer removed, a link that accepted the early 0x06 would complete;
             // this one must run out of time.
             if (a.kind == Kind::Write_ack && a.step == 4) a.bytes.clear();
         },
         false},
        {"negative acknowledge", emu::Replace(Kind::Write_ack, 4, {0x15}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.host.clear_log();
        radio.writes.clear();
        radio.attempts = 0;
        radio.tamper = c.tamper;
        w->Command_Write_Click();
        h.advance(kEnough);
        EXPECT_EQ(last_box(), c.completes ? kWriteDone : linktest::kFailBox);
        // A failed case leaves lines from two broken attempts in the log, so the count is checked
        // only for a completed write.
        if (c.completes) {
            EXPECT_EQ(radio.writes.size(), 21u);
        }
    }
}

TEST_F(EditorProfile, RepliesMustBeSixtyNineBytes) {
    radio.tamper = [](emu::Answer& a) {
        // Dropping the leading 0x06 leaves 68 bytes. The first request fails this way in both
        // attempts, so the transfer ends in the failure box.
        if (a.kind == Kind::Read_reply && a.step == 0) a.bytes.erase(a.bytes.begin());
    };
    w->Command_read_Click();
    h.advance(kEnough);
    EXPECT_EQ(last_box(), linktest::kFailBox);
    EXPECT_EQ(radio.attempts, 2);
}

// Other pacing: a whole frame per tick with its stored 0x06 sent and Timer2 only after
// the last byte, or a byte every 10 ms.
TEST(EditorPacing, WholeFramesOrTenMillisecondBytes) {
    // In both rows timeout_at is 1000 ms after the last entry byte: 15 + 1000 = 1015 for the whole
    // frame, 85 + 1000 = 1085 at 10 ms a byte.
    struct Case {
        const char* what;
        int byte_ms, timer2_per_byte;
        bool send_leading;
        std::vector<loop::Millis> entry_at;
        loop::Millis timeout_at;
    };
    const Case cases[] = {
        {"whole frame", 0, 0, true, {15, 15, 15, 15, 15, 15, 15, 15}, 1015},
        {"10 ms a byte", 10, 1000, false, {15, 25, 35, 45, 55, 65, 75, 85}, 1085},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new harness for each case starts the clock at zero again, which the absolute times in
        // the table rely on.
        Harness h;
        emu::Radio_emulator radio(h.line(1), emu::Dialect::Settings_editor());
        h.start();
        xfer::Profile p = Settings_link::Profile();
        p.byte_ms = c.byte_ms;
        p.timer2_per_byte_ms = c.timer2_per_byte;
        p.send_leading_ack = c.send_leading;
        // Loaded through a factory because the plain Load used by the fixture would build the
        // window with its default profile.
        Settings_link& w =
            h.host.load<Settings_link>([&] { return std::make_unique<Settings_link>(h.app, p); });
        radio.tamper = emu::Silent_from(Kind::Handshake, 0);
        w.Command_read_Click();
        h.advance(c.timeout_at - 1);
        EXPECT_TRUE(w.link.Busy());
        h.advance(1);
        EXPECT_FALSE(w.link.Busy());
        std::vector<loop::Millis> at;
        for (const emu::Received& r : radio.received) at.push_back(r.at);
        EXPECT_EQ(at, c.entry_at);

        // The retry meets a radio that answers: the stored 0x06 of the first request is
        // sent or not.
        radio.tamper = nullptr;
        // Emptied so that indexes count from the retry: 0 to 7 are its entry bytes and 8 is the
        // first byte of the first read request.
        radio.received.clear();
        h.advance(kEnough);
        const std::vector<Byte> sent = bytes_from(radio);
        ASSERT_GT(sent.size(), 9u);
        EXPECT_EQ(sent[8], c.send_leading ? 0x06 : 0x53);
    }
}

}  // namespace
