/*
 * Runs the editor's own read and write against an emulated radio on port 1, with the test moving
 * the clock. A read fetches five blocks into the receive buffer and leaves the image alone; a
 * write sends image rows 224 to 244. A failed attempt is followed by a wait and one retry, and
 * during both the transfer counts as running, so the window refuses to close. Tampering with the
 * radio's answers produces silence, bad acknowledges and odd identifications.
 */
#include <gtest/gtest.h>

#include "editors/options/frm_option.h"
#include "files/file_dialog.h"
#include "tests/link/link_fixture.h"
#include "tests/support/harness.h"
#include "tests/support/radio_emulator.h"

namespace {

using emu::Byte;
using emu::Kind;
using linktest::Captions;
using linktest::kCloseRefused;
using linktest::kEnough;
using linktest::kReadDone;
using linktest::Values;

constexpr const char* kWriteDone = "向对讲机写入可选参数完毕 ！";

// SetUp opens the editor with the radio already attached. The read and write buttons are hidden in
// this window, so the tests call their click handlers directly.
class OptionTransfer : public ::testing::Test {
protected:
    void SetUp() override {
        h.start();
        // Covers rows 224 to 244 (224 * 16 = 0x0E00, 245 * 16 = 0x0F50). As 7 is odd, any 256
        // addresses in a row get different bytes, so a block fetched from the wrong place would
        // show.
        for (int a = 0x0E00; a < 0x0F50; ++a) radio.memory[a] = static_cast<Byte>(a * 7);
        h.main().Optional_edit.user_click();
    }
    frm_option& w() { return h.window<frm_option>(); }
    vq::RadioData& d() { return h.data(); }
    std::string last_box() const { return linktest::last_box(h); }
    int count(const std::string& text) const { return linktest::count_boxes(h, text); }
    // The lines the radio took, as (address, data) pairs.
    std::vector<std::pair<std::uint16_t, std::vector<Byte>>> writes() const {
        std::vector<std::pair<std::uint16_t, std::vector<Byte>>> out;
        for (const emu::Written& wr : radio.writes) out.emplace_back(wr.address, wr.data);
        return out;
    }
    // An image row cut to bytes, in the form in which the radio records a frame's data.
    std::vector<Byte> row_bytes(int r) {
        std::vector<Byte> out;
        for (int c = 0; c < 16; ++c) out.push_back(static_cast<Byte>(h.data().Radio_image[r][c]));
        return out;
    }

    // The emulator is attached to a line of h, so h has to be declared first.
    Harness h;
    emu::Radio_emulator radio{h.line(1), emu::Dialect::Settings_editor()};
};

TEST_F(OptionTransfer, ReadFetchesFiveBlocksIntoTheReceiveBufferOnly) {
    const auto image = d().Radio_image;
    Values progress(w().ProgressBar1);
    Captions labels(w().Label_tr_count);
    w().Command_read_Click();
    h.advance(kEnough);
    ASSERT_EQ(last_box(), kReadDone);
    EXPECT_EQ(h.boxes().back().title, "操作提示");
    // The addresses are 64 bytes apart, which covers 0x0E00 to 0x0F3F.
    EXPECT_EQ(radio.reads, (std::vector<std::uint16_t>{0x0E00, 0x0E40, 0x0E80, 0x0EC0, 0x0F00}));
    // Block k lands in receive row 2 + k, its data starting at column 5.
    for (int k = 0; k < 5; ++k)
        for (int i = 0; i < 64; ++i)
            ASSERT_EQ(d().Rx_image[2 + k][5 + i], radio.memory[radio.reads[k] + i]) << k;
    EXPECT_EQ(d().Radio_image, image);
    // The steps after 0 match 3/6, 4/6, 5/6 and 6/6 in whole percent, cut and not rounded: 400 / 6
    // = 66.
    EXPECT_EQ(progress.seen, (std::vector<int>{0, 50, 66, 83, 100}));
    EXPECT_EQ(labels.seen.back(), "可选参数读出正常 ！");
    EXPECT_EQ(h.main().StatusBar1.PanelText(2), "与对讲机数据通讯正常");
    EXPECT_EQ(h.main().StatusBar1.PanelText(7), " 136-- 174 MHZ");
    EXPECT_EQ(d().Freq_min, 136);
    // The upper limit is kept one above the radio's figure: 174 is shown, 175 stored.
    EXPECT_EQ(d().Freq_max, 175);
    for (double v : {d().Band_a_min, d().Band_b_min}) EXPECT_EQ(v, 136);
    for (double v : {d().Band_a_max, d().Band_b_max}) EXPECT_EQ(v, 175);
    EXPECT_FALSE(w().MSC.PortOpen());
}

TEST_F(OptionTransfer, WriteSendsRows224To244WithLine7To0F00) {
    for (int r = 224; r <= 244; ++r)
        for (int c = 0; c < 16; ++c) d().Radio_image[r][c] = static_cast<vq::Cell>(r + c);
    Values progress(w().ProgressBar1);
    Captions labels(w().Label_tr_count);
    w().Command_Write_Click();
    h.advance(kEnough);
    ASSERT_EQ(last_box(), kWriteDone);
    const auto sent = writes();
    ASSERT_EQ(sent.size(), 21u);
    for (int n = 0; n <= 20; ++n) {
        EXPECT_EQ(sent[n].first, n == 7 ? 0x0F00 : 0x0E00 + 16 * n) << n;
        EXPECT_EQ(sent[n].second, row_bytes(224 + n)) << n;
    }
    std::vector<int> want_progress{0};
    for (int i = 1; i <= 20; ++i) want_progress.push_back(5 * i);
    EXPECT_EQ(progress.seen, want_progress);
    // The caption for line n is the entry n + 1, since another caption was set before the first
    // line.
    EXPECT_EQ(labels.seen[1], "正在写入  0  数据块");
    EXPECT_EQ(labels.seen[20], "正在写入  19  数据块");
    EXPECT_EQ(labels.seen.back(), "可选参数写入完毕 ！");
    EXPECT_EQ(w().ProgressBar1.Value(), 100);
    // No frame reaches the radio with the stored 0x06 in front, and the entry goes whole.
    EXPECT_EQ(radio.received.size(), 8u + 21u * 20u);
}

TEST_F(OptionTransfer, RadioRangeIsTakenAsItComes) {
    struct Case {
        int low, high;
        const char* panel;
    };
    const Case cases[] = {{66, 88, " 66-- 88 MHZ"}, {400, 470, " 400-- 470 MHZ"}};
    for (const Case& c : cases) {
        radio.dialect = emu::Dialect::Settings_editor(c.low, c.high);
        w().Command_read_Click();
        h.advance(kEnough);
        ASSERT_EQ(last_box(), kReadDone);
        EXPECT_EQ(h.main().StatusBar1.PanelText(7), c.panel);
        EXPECT_EQ(d().Freq_min, c.low);
        EXPECT_EQ(d().Band_b_max, c.high + 1);
    }
    radio.tamper =
        emu::Replace(Kind::Handshake, 0, {0x06, 0xAA, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0xDD});
    w().Command_read_Click();
    h.advance(kEnough);
    EXPECT_EQ(last_box(), kReadDone);
    EXPECT_EQ(h.main().StatusBar1.PanelText(7), " 25665-- 25665 MHZ");
    EXPECT_EQ(d().Freq_max, 25666);
}

TEST_F(OptionTransfer, IdentificationForms) {
    for (const linktest::Ident_form& c : linktest::ident_forms(emu::Range_ident(136, 174))) {
        SCOPED_TRACE(c.what);
        h.host.clear_log();
        // The same reply is given on the retry too, so a form that is not accepted ends in the
        // failure box.
        radio.tamper = emu::Replace(Kind::Handshake, 0, c.reply);
        w().Command_read_Click();
        h.advance(kEnough);
        EXPECT_EQ(last_box(), c.accepted ? kReadDone : linktest::kFailBox);
    }
}

TEST_F(OptionTransfer, SilentRadioTimingAndFailureTexts) {
    radio.tamper = emu::Silent_from(Kind::Handshake, 0);
    w().Command_read_Click();
    // The first attempt has timed out here. Busy is already off while the transfer still counts as
    // running, because a retry is due.
    h.advance(1155);
    EXPECT_FALSE(w().link().Busy());
    EXPECT_TRUE(w().link().In_transfer());
    h.advance(2810 - 1155);
    EXPECT_EQ(radio.attempts, 2);
    // The failure box comes at 5310: a time-out of 1155, a wait of 1500, and both once more.
    h.advance(5309 - 2810);
    EXPECT_EQ(count(linktest::kFailBox), 0);
    h.advance(1);
    EXPECT_EQ(count(linktest::kFailBox), 1);
    EXPECT_EQ(h.boxes().back().title, "操作提示");
    EXPECT_EQ(h.main().StatusBar1.PanelText(2), "联机故障 ！");
    // However long the clock runs on, there is no third attempt and no second box.
    h.advance(kEnough);
    EXPECT_EQ(count(linktest::kFailBox), 1);

    h.main().Language_eng.user_click();
    h.host.clear_log();
    // The language switch has reopened the editor, so the window is looked up again.
    h.window<frm_option>().Command_Write_Click();
    h.advance(kEnough);
    EXPECT_EQ(last_box(), "Fail connect with transceiver.");
    EXPECT_EQ(h.boxes().back().title, "Operate prompt");
    EXPECT_EQ(h.main().StatusBar1.PanelText(2), "Communication fault.");
}

TEST_F(OptionTransfer, RetryAfterSilenceSucceeds) {
    radio.tamper = emu::Silent_from(Kind::Read_reply, 2);  // no reply after the second block
    w().Command_read_Click();
    h.advance(2000);
    // The radio answers again before the second attempt starts, so that one runs through without a
    // failure box.
    radio.tamper = nullptr;
    h.advance(kEnough);
    EXPECT_EQ(last_box(), kReadDone);
    EXPECT_EQ(radio.attempts, 2);
    EXPECT_EQ(count(linktest::kFailBox), 0);
}

TEST_F(OptionTransfer, BadAcknowledgesEndInTheFailurePath) {
    // Steps count from 0, so step 3 is the fourth frame.
    const emu::Tamper tampers[] = {
        [](emu::Answer& a) {  // a negative acknowledge of the fourth frame
            if (a.kind == Kind::Write_ack && a.step == 3) a.bytes = {0x15};
        },
        [](emu::Answer& a) {  // an acknowledge before the fourth frame has gone, none after
            if (a.kind == Kind::Write_started && a.step == 3) a.bytes = {0x06};
            if (a.kind == Kind::Write_ack && a.step == 3) a.bytes.clear();
        },
    };
    for (const emu::Tamper& tamper : tampers) {
        h.host.clear_log();
        radio.tamper = tamper;
        radio.writes.clear();
        w().Command_Write_Click();
        h.advance(kEnough);
        EXPECT_EQ(last_box(), linktest::kFailBox);
        EXPECT_EQ(count(kWriteDone), 0);
        // The radio takes the fourth frame before the acknowledge goes wrong, so each of the two
        // attempts leaves 4 records.
        EXPECT_EQ(radio.writes.size(), 8u);  // frames 0..3, twice
    }
}

TEST_F(OptionTransfer, BusyRefusesEveryCommandThatWouldDisturbIt) {
    w().Command_Write_Click();
    h.advance(500);
    ASSERT_TRUE(w().link().Write_busy());
    const auto image = d().Radio_image;
    h.host.clear_log();
    // A read, the defaults and the open dialog are each turned down with the busy box, and the
    // image stays as it is.
    w().Command_read_Click();
    w().Command_def.user_click();
    w().File_open_show();
    EXPECT_EQ(count(linktest::kBusyBox), 3);
    EXPECT_EQ(d().Radio_image, image);
    EXPECT_FALSE(h.host.is_loaded<Form_open_menu>());

    w().Command_close.user_click();
    h.main().Optional_edit.user_click();  // reopen: the unload is refused
    EXPECT_EQ(count(kCloseRefused), 2);
    // Leaving the program unloads the editor first, and its refusal keeps the program running.
    h.main().File_exit.user_click();  // exit stops at the editor
    EXPECT_TRUE(h.host.running());
    EXPECT_EQ(count(kCloseRefused), 3);
    // The language itself does change, so the refusal and the closing message of the write are in
    // English, though the window is not reloaded.
    h.main().Language_eng.user_click();
    EXPECT_EQ(count("Read-write operating，don't close the window.,"), 1);
    EXPECT_EQ(h.loads("frm_option"), 0);  // since the log was cleared: never reloaded

    h.advance(kEnough);
    EXPECT_EQ(last_box(), "Complete writing optional parameters to the transceiver.");
    w().Command_close.user_click();
    EXPECT_FALSE(h.host.is_loaded<frm_option>());
}

TEST_F(OptionTransfer, TheWaitForARetryIsStillATransfer) {
    // Only the first attempt goes unanswered, so the retry can succeed.
    radio.tamper = emu::Silent_attempts(1);
    w().Command_Write_Click();
    h.advance(1200);  // timed out at 1155; the retry is due at 2655
    // Busy is off in the gap, so the refusals below can't rest on that flag alone.
    ASSERT_FALSE(w().link().Busy());
    h.host.clear_log();
    w().Command_close.user_click();
    h.main().File_exit.user_click();
    EXPECT_EQ(count(kCloseRefused), 2);
    EXPECT_TRUE(h.host.is_loaded<frm_option>());
    h.advance(kEnough);  // the retry goes on and succeeds
    EXPECT_EQ(last_box(), kWriteDone);
    EXPECT_EQ(radio.attempts, 2);
}

TEST_F(OptionTransfer, AStartInTheRetryGapReplacesTheRetry) {
    radio.tamper = emu::Silent_attempts(1);
    w().Command_Write_Click();
    h.advance(1200);
    radio.tamper = nullptr;
    w().Command_read_Click();  // no busy flag in the gap: a new start
    h.advance(kEnough);
    EXPECT_EQ(last_box(), kReadDone);
    EXPECT_EQ(count(kWriteDone), 0);  // the pending retry of the write never came
    // The silent write and the new read; a retry of the write would have made it 3.
    EXPECT_EQ(radio.attempts, 2);
}

TEST_F(OptionTransfer, APortThatFailsAtTheRetryGivesOnlyThePortBox) {
    radio.tamper = emu::Silent_attempts(1);
    w().Command_read_Click();
    h.advance(1200);
    // Unplugged in the gap, so the port fails when the retry opens it. That ends the transfer
    // without the failure box, and the window can be closed again.
    h.line(1).unplug();
    h.host.clear_log();
    h.advance(kEnough);
    ASSERT_EQ(h.boxes().size(), 1u);
    EXPECT_EQ(last_box(), linktest::kPortBox);
    EXPECT_EQ(h.boxes().back().title, "操作提示");
    EXPECT_FALSE(w().link().In_transfer());
    w().Command_close.user_click();
    EXPECT_FALSE(h.host.is_loaded<frm_option>());
}

TEST_F(OptionTransfer, AnEditDuringAWriteDoesNotReachTheRadio) {
    const std::vector<Byte> settings = row_bytes(226);
    w().Command_Write_Click();
    h.advance(500);
    w().Combo_sql.user_select(9);  // settings byte 0, image row 226
    ASSERT_EQ(d().Radio_image[226][0], 9);
    h.advance(kEnough);
    ASSERT_EQ(last_box(), kWriteDone);
    EXPECT_EQ(writes()[2].second, settings);
}

TEST_F(OptionTransfer, AFirstReplyWithoutItsLeadingByteTimesOut) {
    // Without the leading byte the reply is one byte shorter than the editor waits for, so both
    // attempts stop at their first block.
    radio.dialect.first_reply_leading = false;  // every reply 68 bytes
    radio.dialect.later_replies_leading = false;
    w().Command_read_Click();
    h.advance(kEnough);
    EXPECT_EQ(last_box(), linktest::kFailBox);
    EXPECT_EQ(radio.reads.size(), 2u);  // one request per attempt
}

}  // namespace
