// The DTMF editor's own block transfer against the radio emulator, through the handlers
// of the hidden Read and Write buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/dtmf/frm_dtmf.h"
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

constexpr const char* kWriteDone = "向对讲机写入信令参数完毕 ！";

class DtmfLink : public ::testing::Test {
protected:
    void SetUp() override {
        h.start();
        // The radio's block holds valid codes, so that the refresh after a read keeps it.
        for (int a = 0x0B00; a <= 0x0CCF; ++a) radio.memory[a] = static_cast<Byte>(a % 10);
        w = &open();
    }
    // Goes through the menu like a user and then looks the window up.
    frm_dtmf& open() {
        h.main().Dtmf_edit.user_click();
        return h.window<frm_dtmf>();
    }
    std::string last_box() const { return linktest::last_box(h); }
    int failures() const { return linktest::count_boxes(h, linktest::kFailBox); }
    // Maps a radio address to its place in the image: 0x0C05 is 3077, which is row 192, column 5.
    // Radio and image use the same numbering, so both can be compared by address.
    vq::Cell& image(int address) { return h.data().Radio_image[address / 16][address % 16]; }
    // Gives the arrival times of the first n bytes that reached the radio at or after the given
    // time. Fewer come back if fewer arrived, so a missing byte shows as a shorter list.
    std::vector<loop::Millis> arrivals(loop::Millis from, std::size_t n) const {
        std::vector<loop::Millis> at;
        for (const emu::Received& r : radio.received)
            if (r.at >= from && at.size() < n) at.push_back(r.at);
        return at;
    }

    Harness h;
    // Declared after h because it is built on a line of h.
    emu::Radio_emulator radio{h.line(1), emu::Dialect::Dtmf_editor()};
    frm_dtmf* w = nullptr;
};

TEST_F(DtmfLink, ReadReplacesRowsOf176To203AndShowsThem) {
    for (int c = 0; c < 16; ++c) h.data().Radio_image[204][c] = 0x44;
    // The recorders must exist before the click, since the first caption and the first progress
    // value are set when the transfer starts.
    Captions labels(w->Label_tr_count);
    Values progress(w->ProgressBar1);
    w->Command_read.Click();
    h.advance(kEnough);

    ASSERT_EQ(last_box(), kReadDone);
    // Seven blocks of 0x40 bytes make 448 bytes, or 28 rows, from 176 to 203.
    EXPECT_EQ(radio.reads,
              (std::vector<std::uint16_t>{0x0B00, 0x0B40, 0x0B80, 0x0BC0, 0x0C00, 0x0C40, 0x0C80}));
    for (int a = 0x0B00; a <= 0x0CBF; ++a) ASSERT_EQ(image(a), radio.memory[a]) << a;
    EXPECT_EQ(image(0x0CC0), 0x44) << "row 204 is not read";
    for (int k = 0; k < 7; ++k) EXPECT_EQ(h.data().Rx_image[2 + k][1], 0x58) << k;
    // The block number in the caption runs from 3 to 8 and the bar shows that number times 100 /
    // 8, cut to a whole: 3 gives 37 and 5 gives 62. The seventh reply brings the closing caption
    // instead of another number.
    EXPECT_EQ(progress.seen, (std::vector<int>{0, 37, 50, 62, 75, 87, 100}));
    EXPECT_EQ(labels.seen, (std::vector<std::string>{"正在与对讲机联络 ！", "正在读取 3 数据块",
                                                     "正在读取 4 数据块", "正在读取 5 数据块",
                                                     "正在读取 6 数据块", "正在读取 7 数据块",
                                                     "正在读取 8 数据块", "信令参数读出正常 ！"}));
    EXPECT_EQ(h.main().StatusBar1.PanelText(2), "与对讲机数据通讯正常");
    // 0x0B00 is 2816, so the radio's bytes, each its address modulo 10, start there with 6 7 8 9
    // 0.
    EXPECT_EQ(w->Text_tx_Encode(0).Text(), "67890") << "the window shows what was read";
    EXPECT_FALSE(w->MSC.PortOpen());
    EXPECT_FALSE(w->In_transfer());

    // Entry bytes from 15 ms, 20 ms apart; then four-byte requests, each reply acknowledged,
    // the seventh too: the port drains before it closes.
    EXPECT_EQ(arrivals(0, 8), (std::vector<loop::Millis>{15, 35, 55, 75, 95, 115, 135, 155}));
    const std::vector<Byte> sent = linktest::bytes_from(radio);
    // The eight entry bytes are copied from what was sent, so this comparison covers only the
    // requests and acknowledgements after them.
    std::vector<Byte> want(sent.begin(), sent.begin() + 8);
    // A request is 0x53, the address with its high byte first, and the length 0x40. The 0x06
    // behind it acknowledges the reply.
    for (std::uint16_t a : radio.reads)
        want.insert(want.end(),
                    {0x53, static_cast<Byte>(a >> 8), static_cast<Byte>(a & 0xFF), 0x40, 0x06});
    EXPECT_EQ(sent, want);
}

TEST_F(DtmfLink, ReadInEnglish) {
    h.main().Language_eng.user_click();
    // Changing the language closes the editor window, which is why a busy one refuses it, so the
    // old pointer must not be used any more.
    w = &h.window<frm_dtmf>();
    Captions labels(w->Label_tr_count);
    w->Command_read.Click();
    h.advance(kEnough);
    EXPECT_EQ(last_box(), "Complete reading the data from transceiver.");
    EXPECT_EQ(h.boxes().back().title, "Operate Prompt");
    EXPECT_EQ(labels.seen[1], "Reading 3 Data Block");
    EXPECT_EQ(w->Label_tr_count.Caption(), "Read Signal parameters in gear. ");
}

TEST_F(DtmfLink, WriteSendsTwentyNineLinesOfTheImageAsItStoodAtTheStart) {
    // The largest value is 28 * 7 + 15 = 211, which fits a byte. Row 204 is filled as well,
    // because a write sends it although a read leaves it alone.
    for (int r = 176; r <= 204; ++r)
        for (int c = 0; c < 16; ++c) h.data().Radio_image[r][c] = (r - 176) * 7 + c;
    Captions labels(w->Label_tr_count);
    Values progress(w->ProgressBar1);
    w->Command_Write.Click();
    h.advance(3000);
    w->Check_Ptt_P.Value(1);  // an edit while the write runs stays for the next write
    h.advance(kEnough);

    ASSERT_EQ(last_box(), kWriteDone);
    ASSERT_EQ(radio.writes.size(), 29u);
    for (int n = 0; n <= 28; ++n) {
        EXPECT_EQ(radio.writes[n].address, 0x0B00 + 16 * n);
        ASSERT_EQ(radio.writes[n].data.size(), 16u);
        for (int c = 0; c < 16; ++c) EXPECT_EQ(radio.writes[n].data[c], n * 7 + c) << n;
    }
    EXPECT_EQ(image(0x0CAF), (26 * 7 + 15) | 1);
    EXPECT_EQ(progress.seen[1], 3);
    EXPECT_EQ(progress.seen.back(), 100);
    EXPECT_EQ(w->ProgressBar1.Value(), 100);
    EXPECT_EQ(labels.seen[1], "正在写入  0  数据块");
    EXPECT_EQ(labels.seen[labels.seen.size() - 2], "正在写入  27  数据块");
    EXPECT_EQ(w->Label_tr_count.Caption(), "信令参数写入完毕 ！");
    // 29 frames of 20 bytes after the entry: no stored leading 0x06 goes on the line.
    const std::vector<Byte> sent = linktest::bytes_from(radio);
    // Each frame is 4 bytes of head and 16 of data, so 588 bytes go out in all, and the first
    // frame starts right behind the entry with 'X'.
    EXPECT_EQ(sent.size(), 8u + 29 * 20);
    EXPECT_EQ(sent[8], 0x58);
    EXPECT_FALSE(w->MSC.PortOpen());
}

TEST_F(DtmfLink, ARetriedWriteSendsTheSameLinesFromLineZero) {
    radio.tamper = [](emu::Answer& a) {
        if (a.kind == Kind::Write_ack && a.attempt == 1 && a.step >= 5) a.bytes.clear();
    };
    image(0x0B00) = 1;
    w->Command_Write.Click();
    h.advance(4000);
    ASSERT_FALSE(w->Busy());
    image(0x0B00) = 9;  // in the pause
    h.advance(kEnough);
    ASSERT_EQ(last_box(), kWriteDone);
    ASSERT_EQ(radio.writes.size(), 6u + 29u);
    EXPECT_EQ(radio.writes[6].address, 0x0B00);
    // The retry sends the 1 that stood there at the click, not the 9 set in the pause: the lines
    // are fixed when the write starts, not for each attempt.
    EXPECT_EQ(radio.writes[6].data[0], 1);
    EXPECT_EQ(radio.memory[0x0B00], 1);
}

TEST_F(DtmfLink, IdentificationTakesNineBytes) {
    for (const linktest::Ident_form& c : linktest::ident_forms(emu::Range_ident(136, 174))) {
        SCOPED_TRACE(c.what);
        // The log is emptied for each form, or last_box could report the box of the round before.
        h.host.clear_log();
        radio.tamper = emu::Replace(Kind::Handshake, 0, c.reply);
        w->Command_read.Click();
        h.advance(kEnough);
        EXPECT_EQ(last_box(), c.accepted ? kReadDone : linktest::kFailBox);
        EXPECT_EQ(h.main().StatusBar1.PanelText(2),
                  c.accepted ? "与对讲机数据通讯正常" : "联机故障 ！");
    }
}

TEST_F(DtmfLink, RepliesWithTheirXAtTheHeadOrPastTheSecondPlace) {
    struct Case {
        int x_at, trailing;
        int data_from;  // where the unpack takes the data from
    };
    // 69 bytes are taken; the rest of a longer reply is dropped.
    const Case cases[] = {{0, 1, 4}, {1, 0, 5}, {2, 0, 4}, {4, 0, 4}, {5, 3, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x_at);
        h.host.clear_log();
        // A reply is x_at + 4 + 64 bytes plus the trailing ones. With 'X' at 0 that makes 68, one
        // short of the 69 awaited, hence the one trailing byte in the first case; the other cases
        // reach 69 or more by themselves.
        radio.tamper = emu::Reply_x_at(c.x_at, c.trailing);
        w->Command_read.Click();
        h.advance(kEnough);
        ASSERT_EQ(last_box(), kReadDone);
        const auto& reply = h.data().Rx_image[2];
        EXPECT_EQ(reply[c.x_at], 0x58);
        // With 'X' past the second place the image takes the reply from position 4 whatever stands
        // there. For 'X' at 5 the 0x58 itself becomes image byte 1.
        for (int i = 0; i < 64; ++i) ASSERT_EQ(image(0x0B00 + i), reply[c.data_from + i]) << i;
        // The reads add up over the cases, seven for each, so an attempt that was broken off and
        // repeated would spoil the multiple of 7.
        EXPECT_EQ(radio.reads.size() % 7, 0u) << "no retry";
    }
}

TEST_F(DtmfLink, AReplyOf68BytesIsNeverTaken) {
    // Without a trailing byte the reply stays one byte short, so the transfer waits until the
    // timeout.
    radio.tamper = emu::Reply_x_at(0);
    const auto image_before = h.data().Radio_image;
    w->Command_read.Click();
    h.advance(kEnough);
    EXPECT_EQ(last_box(), linktest::kFailBox);
    EXPECT_EQ(failures(), 1);
    // Each of the two attempts asks for the first block and gets no further.
    EXPECT_EQ(radio.reads, (std::vector<std::uint16_t>{0x0B00, 0x0B00}));
    EXPECT_EQ(h.data().Radio_image, image_before);
}

TEST_F(DtmfLink, ATimeoutAfterTheFourthBlockRestartsFromBlockZero) {
    std::vector<vq::Cell> image_at_retry;
    radio.tamper = [&](emu::Answer& a) {
        // Blocks 0 to 3 are answered and the fifth request is not, which makes five reads before
        // the retry asks for all seven again.
        if (a.kind == Kind::Read_reply && a.attempt == 1 && a.step >= 4) a.bytes.clear();
        // The second handshake is the moment to look: the first attempt has received four blocks
        // by then, and the second has not read any yet.
        if (a.kind == Kind::Handshake && a.attempt == 2)
            image_at_retry.assign(h.data().Radio_image[176].begin(),
                                  h.data().Radio_image[176].begin() + 16);
    };
    const std::vector<vq::Cell> before(h.data().Radio_image[176].begin(),
                                       h.data().Radio_image[176].begin() + 16);
    Values progress(w->ProgressBar1);
    w->Command_read.Click();
    h.advance(kEnough);
    ASSERT_EQ(last_box(), kReadDone);
    EXPECT_EQ(image_at_retry, before) << "the image changes only with the seventh block";
    EXPECT_EQ(radio.reads.size(), 5u + 7u);
    EXPECT_EQ(radio.reads[5], 0x0B00);
    EXPECT_EQ(image(0x0B00), radio.memory[0x0B00]);
    // The bar drops from 75 straight to 37, as the retry does not set it back to 0 first.
    EXPECT_EQ(progress.seen, (std::vector<int>{0, 37, 50, 62, 75, 37, 50, 62, 75, 87, 100}));
}

TEST_F(DtmfLink, ASilentRadioFailsAfterOneRetry) {
    radio.tamper = emu::Silent_attempts(2);
    Captions labels(w->Label_tr_count);
    w->Command_read.Click();
    // The last entry byte arrives at 155 ms, so the timeout falls at 1155. This stops one
    // millisecond before it.
    h.advance(1154);
    EXPECT_TRUE(w->Busy());
    h.advance(1);
    EXPECT_FALSE(w->Busy()) << "the timeout, 1000 ms after the last entry byte";
    EXPECT_TRUE(w->In_transfer());
    EXPECT_FALSE(w->MSC.PortOpen());
    // The pause of 1500 ms ends at 2655, and the second entry runs from 2670 to 2810. Its timeout
    // comes at 3810, and another 1500 ms pass before the failure is reported at 5310. This stops
    // one millisecond short of that.
    h.advance(5309 - 1155);
    // Nine arrivals are asked for though eight are expected, so that a stray ninth byte would
    // show.
    EXPECT_EQ(arrivals(1155, 9),
              (std::vector<loop::Millis>{2670, 2690, 2710, 2730, 2750, 2770, 2790, 2810}));
    EXPECT_TRUE(h.boxes().empty());
    h.advance(1);
    EXPECT_EQ(last_box(), linktest::kFailBox);
    EXPECT_EQ(h.boxes().back().title, "操作提示");
    EXPECT_EQ(h.main().StatusBar1.PanelText(2), "联机故障 ！");
    EXPECT_EQ(w->ProgressBar1.Value(), 0);
    EXPECT_TRUE(w->ProgressBar1.Visible());
    EXPECT_EQ(w->Label_tr_count.Caption(), "正在与对讲机联络 ！");
    EXPECT_FALSE(w->In_transfer());
    h.advance(kEnough);
    EXPECT_EQ(failures(), 1);
    EXPECT_EQ(radio.attempts, 2);
}

TEST_F(DtmfLink, AStartInThePauseIsNotStoppedByTheOldRetry) {
    radio.tamper = emu::Silent_attempts(1);
    w->Command_read.Click();
    h.advance(1200);  // timed out; the retry would come at 2655
    ASSERT_FALSE(w->Busy());
    w->Command_Write.Click();
    h.advance(kEnough);
    EXPECT_EQ(last_box(), kWriteDone);
    EXPECT_EQ(failures(), 0);
    // One attempt is the silent read and the other is the write. If the old retry still fired at
    // 2655, it would add a third or cut into the write.
    EXPECT_EQ(radio.attempts, 2) << "the old retry started nothing";
    EXPECT_EQ(radio.writes.size(), 29u);
    EXPECT_TRUE(radio.reads.empty());
}

TEST_F(DtmfLink, BusyRefusals) {
    struct Press {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; the harness and
        // the window are handed in at each press.
        void (*press)(Harness&, frm_dtmf&);
        const char* box;
    };
    const Press presses[] = {
        {"Read", [](Harness&, frm_dtmf& f) { f.Command_read.Click(); }, linktest::kBusyBox},
        {"Write", [](Harness&, frm_dtmf& f) { f.Command_Write.Click(); }, linktest::kBusyBox},
        {"Default", [](Harness&, frm_dtmf& f) { f.Command_def.user_click(); }, linktest::kBusyBox},
        {"Close", [](Harness&, frm_dtmf& f) { f.Command_close.user_click(); }, linktest::kBusyBox},
        {"title bar", [](Harness& hh, frm_dtmf&) { hh.app.Unload<frm_dtmf>(); }, kCloseRefused},
        {"Edit > DTMF", [](Harness& hh, frm_dtmf&) { hh.main().Dtmf_edit.user_click(); },
         kCloseRefused},
        {"language", [](Harness& hh, frm_dtmf&) { hh.main().Language_chn.user_click(); },
         kCloseRefused},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.what);
        h.host.clear_log();
        radio.tamper = nullptr;
        // Set anew for each press, since the read completed in the round before has overwritten
        // it. Until the seventh block arrives the read leaves the image alone, so at 300 ms a
        // change could only come from the press.
        image(0x0C05) = 0x44;
        w->Command_read.Click();
        h.advance(300);
        ASSERT_TRUE(w->Busy());
        p.press(h, *w);
        EXPECT_EQ(last_box(), p.box);
        EXPECT_EQ(image(0x0C05), 0x44) << "nothing else happens";
        EXPECT_TRUE(h.host.is_loaded<frm_dtmf>());
        EXPECT_EQ(h.data().Dtmf_loaded, vq::kTrue);
        h.advance(kEnough);
        EXPECT_EQ(last_box(), kReadDone) << "the transfer went on";
        // The same address shows that the refused menu and language clicks did not replace the
        // window.
        EXPECT_EQ(&h.window<frm_dtmf>(), w) << "never reopened";
    }
}

TEST_F(DtmfLink, WaitingForTheRetryStillRefusesToClose) {
    radio.tamper = emu::Silent_attempts(1);
    w->Command_read.Click();
    h.advance(1500);
    // In the pause Busy is already false, yet closing must still be refused because the retry is
    // to come. In_transfer covers both states.
    ASSERT_FALSE(w->Busy());
    w->Command_close.user_click();
    EXPECT_EQ(last_box(), linktest::kBusyBox);
    h.main().File_exit.user_click();
    EXPECT_EQ(last_box(), kCloseRefused);
    EXPECT_TRUE(h.host.running()) << "the refusal stops the exit";
    // Default is no close: it restores the defaults in the pause.
    image(0x0B20) = 5;
    w->Command_def.user_click();
    // The change holds only until the retry succeeds, as the read then replaces the whole block.
    EXPECT_EQ(image(0x0B20), 0xFF);
    h.advance(kEnough);
    EXPECT_EQ(last_box(), kReadDone);
    h.main().File_exit.user_click();
    EXPECT_FALSE(h.host.running());
}

TEST_F(DtmfLink, AnExitWhileBusyIsStoppedByTheRefusal) {
    h.main().proc_setup.user_click();
    w->Command_Write.Click();
    h.advance(500);
    h.main().File_exit.user_click();
    EXPECT_TRUE(h.host.running());
    EXPECT_EQ(last_box(), kCloseRefused);
    EXPECT_TRUE(h.host.is_loaded<frm_dtmf>());
    h.advance(kEnough);
    EXPECT_EQ(last_box(), kWriteDone);
}

TEST_F(DtmfLink, APortThatFailsAtTheFirstAttemptOrAtTheRetry) {
    h.data().Comm_port = 2;  // no cable there
    w->Command_read.Click();
    // The box is there without any advance of the clock: opening the port fails within the click,
    // before the progress bar and the caption are touched.
    EXPECT_EQ(last_box(), linktest::kPortBox);
    EXPECT_EQ(h.boxes().back().title, "操作提示");
    EXPECT_EQ(h.data().Port_err, vq::kTrue);
    EXPECT_FALSE(w->Busy());
    EXPECT_FALSE(w->ProgressBar1.Visible()) << "progress and label stay as they were";
    EXPECT_EQ(w->Label_tr_count.Caption(), "");
    h.advance(kEnough);
    // A port that does not open is not tried again, so no second box follows.
    EXPECT_EQ(h.boxes().size(), 1u);
    EXPECT_TRUE(radio.received.empty());

    h.host.clear_log();
    h.data().Comm_port = 1;
    radio.tamper = emu::Silent_attempts(1);
    w->Command_read.Click();
    h.advance(2000);
    // The first attempt timed out at 1155 and the retry is due at 2655, so the port number changes
    // inside the pause and the retry is the one to fail.
    h.data().Comm_port = 2;
    h.advance(kEnough);
    ASSERT_EQ(h.boxes().size(), 1u) << "the port box only, no failure box";
    EXPECT_EQ(last_box(), linktest::kPortBox);
    EXPECT_FALSE(w->In_transfer());
    // The caption is left over from the first attempt, which did open its port.
    EXPECT_EQ(w->Label_tr_count.Caption(), "正在与对讲机联络 ！");
}

TEST_F(DtmfLink, ClosingWhileIdleClosesThePort) {
    radio.tamper = emu::Silent_attempts(2);
    w->Command_read.Click();
    h.advance(100);
    // At 100 ms the entry is still being sent, which shows that the port had really been opened
    // before the close is tested.
    ASSERT_TRUE(w->MSC.PortOpen());
    h.advance(kEnough);
    w->Command_close.user_click();
    EXPECT_FALSE(h.host.is_loaded<frm_dtmf>());
    // The port is free for the next window.
    radio.tamper = nullptr;
    // The old w points to a closed window, so the new one is used through its own reference.
    frm_dtmf& again = open();
    again.Command_read.Click();
    h.advance(kEnough);
    EXPECT_EQ(last_box(), kReadDone);
}

}  // namespace
