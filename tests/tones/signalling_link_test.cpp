/*
 * Runs the two-tone and five-tone windows against an emulated radio and checks both ends of the
 * exchange: the bytes and addresses the radio saw, and the window's grids, labels, progress bar
 * and boxes. A button press sends the entry sequence, takes the identification and then reads
 * 64-byte blocks into the receive image or writes 16-byte rows from the staging table. Tests
 * advance the clock themselves, so timeouts and pauses can be checked to the millisecond. A failed
 * attempt is followed by a pause and a retry, until the fourth failure ends the transfer.
 */
#include <gtest/gtest.h>

#include "editors/tones/frm_2tone.h"
#include "editors/tones/frm_5tone.h"
#include "files/file_dialog.h"
#include "shared/entry_codes.h"
#include "tests/link/link_fixture.h"
#include "tests/support/radio_emulator.h"
#include "tests/tones/window_fixture.h"

namespace {

using emu::Byte;
using emu::Kind;
using linktest::bytes_from;
using linktest::Captions;
using linktest::kEnough;
using linktest::kReadDone;
using linktest::Values;

constexpr const char* kWriteDone = "向对讲机写入信令参数完毕 ！";
const char* const kFail = linktest::kFailBox;
const char* const kBusy = linktest::kBusyBox;

std::vector<Byte> hex(std::initializer_list<int> bytes) {
    return std::vector<Byte>(bytes.begin(), bytes.end());
}

class Signalling_link : public Signalling_test {
protected:
    emu::Radio_emulator radio{h.line(1), emu::Dialect::Signalling_editor()};

    // When each attempt's entry sequence reached the radio.
    std::vector<loop::Millis> entries() const {
        std::vector<loop::Millis> at;
        const std::vector<Byte> code(vq::kProgCode2.begin(), vq::kProgCode2.end());
        // Adding on the left avoids subtracting unsigned sizes, which would wrap round to a huge
        // limit while fewer bytes than the sequence have arrived.
        for (std::size_t i = 0; i + code.size() <= radio.received.size(); ++i) {
            bool match = true;
            for (std::size_t k = 0; k < code.size() && match; ++k)
                match = radio.received[i + k].byte == code[k];
            if (match) at.push_back(radio.received[i].at);
        }
        return at;
    }
    int count(const std::string& box) const { return linktest::count_boxes(h, box); }
    const std::string& panel(int i) { return h.main().StatusBar1.PanelText(i); }
};

TEST_F(Signalling_link, TwoToneReadFetchesTwelveBlocksAndShowsThem) {
    // Multiplying by 7 modulo 256 gives 256 different values in a row, so a block stored with a
    // small shift would not match.
    for (int a = 0x2D00; a < 0x3000; ++a) radio.memory[a] = static_cast<Byte>(a * 7);
    // A code takes 16 bytes, so code 2 starts at 0x2D10. Its tone 0x0BB8 is stored low byte first.
    radio.fill(0x2D10, 2, 0);
    radio.memory[0x2D10] = 0xB8, radio.memory[0x2D11] = 0x0B;  // code 2: 3000 Hz
    frm_2tone& w = two();
    // Both recorders are set up before the click, because the first label and the progress value 0
    // are among what they must have seen.
    Captions labels(w.Label_tr_count);
    Values progress(w.ProgressBar1);
    w.Command_read.user_click();
    h.advance(kEnough);

    ASSERT_EQ(box_texts(), (std::vector<std::string>{kReadDone}));
    EXPECT_EQ(h.boxes()[0].title, "操作提示");
    std::vector<std::uint16_t> want;
    for (int k = 0; k < 12; ++k) want.push_back(static_cast<std::uint16_t>(0x2D00 + 64 * k));
    EXPECT_EQ(radio.reads, want);
    for (int k = 0; k < 12; ++k) {
        // Blocks land in the image from row 2 on. Five bytes stand in front of the data, which is
        // why it is compared from index 5.
        const auto& row = h.data().Rx_image[2 + k];
        EXPECT_EQ(row[0], 0x06);
        EXPECT_EQ(row[1], 0x58);
        for (int i = 0; i < 64; ++i) ASSERT_EQ(row[5 + i], radio.memory[want[k] + i]) << k;
    }
    EXPECT_EQ(w.MSF_Encode.TextMatrix(2, 1), "3000.0");
    // The values are n * 100 / 13 rounded down for n = 3 to 13, the same n as in the labels: 300 /
    // 13 gives 23 and 1300 / 13 gives 100.
    EXPECT_EQ(progress.seen, (std::vector<int>{0, 23, 30, 38, 46, 53, 61, 69, 76, 84, 92, 100}));
    std::vector<std::string> texts{"正在与对讲机联络 ！"};
    for (int n = 3; n <= 13; ++n) texts.push_back("正在读取 " + std::to_string(n) + " 数据块");
    texts.push_back("信令参数读出正常 ！");
    EXPECT_EQ(labels.seen, texts);
    EXPECT_TRUE(w.ProgressBar1.Visible());
    EXPECT_FALSE(w.Busy());
    EXPECT_FALSE(w.MSC.PortOpen());

    // On the wire: the entry whole, the first request with its stored 0x06, then each
    // request after the acknowledge of the reply before it.
    const std::vector<Byte> sent = bytes_from(radio);
    std::vector<Byte> expect(vq::kProgCode2.begin(), vq::kProgCode2.end());
    for (int k = 0; k < 12; ++k) {
        if (k == 0) expect.push_back(0x06);
        // A request is 0x53, the address with its high byte first, and 0x40 for 64 bytes; the 0x06
        // behind it acknowledges the reply. So the first block appears as 06 53 2D 00 40 06 and
        // the second as 53 2D 40 40 06.
        expect.insert(expect.end(), {0x53, static_cast<Byte>(want[k] >> 8),
                                     static_cast<Byte>(want[k] & 0xFF), 0x40, 0x06});
    }
    EXPECT_EQ(sent, expect);
}

TEST_F(Signalling_link, IdentificationSetsLimitsAndPanels) {
    // Read before the transfer, because this panel must come through it unchanged.
    const std::string panel3 = panel(3);
    frm_5tone& w = five();
    w.Command_read.user_click();
    h.advance(kEnough);
    ASSERT_EQ(box_texts().back(), kReadDone);
    EXPECT_EQ(panel(8), " 136-- 174 MHZ");
    EXPECT_EQ(panel(10), " 400-- 479 MHZ");
    EXPECT_EQ(panel(2), "VQ-8  ");
    EXPECT_EQ(panel(4), "ABC123--DEF456--0001");
    EXPECT_EQ(panel(6), "01.23.4.5");
    EXPECT_EQ(panel(3), panel3);
    const vq::RadioData& d = h.data();
    EXPECT_EQ(d.Band_a_min, 136);
    // The upper limits are one above the identified edges, 174 + 1 and 479 + 1, while the panels
    // show the edges themselves.
    EXPECT_EQ(d.Band_a_max, 175);
    EXPECT_EQ(d.Band_b_min, 400);
    EXPECT_EQ(d.Band_b_max, 480);
    // The general limits are taken from band a, not from band b.
    EXPECT_EQ(d.Freq_min, 136);
    EXPECT_EQ(d.Freq_max, 175);
}

TEST_F(Signalling_link, FiveToneReadShowsTheStandardsPage) {
    // 0x500 bytes are exactly the 20 blocks of 64 that are read. Filling them with 0xFF shows how
    // bytes without a real value are displayed.
    radio.fill(0x2400, 0x500, 0xFF);
    radio.memory[0x2400] = 5, radio.memory[0x2401] = 11, radio.memory[0x2402] = 3;
    frm_5tone& w = five();
    Values progress(w.ProgressBar1);
    w.Command_read.user_click();
    h.advance(kEnough);
    ASSERT_EQ(box_texts().back(), kReadDone);
    std::vector<std::uint16_t> want;
    for (int k = 0; k < 20; ++k) want.push_back(static_cast<std::uint16_t>(0x2400 + 64 * k));
    EXPECT_EQ(radio.reads, want);
    // The same rule with 21 as divisor: 300 / 21 gives 14 and 2100 / 21 gives 100.
    EXPECT_EQ(progress.seen, (std::vector<int>{0,  14, 19, 23, 28, 33, 38, 42, 47, 52,
                                               57, 61, 66, 71, 76, 80, 85, 90, 95, 100}));
    // The stored 5 counts in tens and shows as 50; the stored 11 shows as the hex digit B.
    EXPECT_EQ(w.MSF_Chann.TextMatrix(1, 1), "50");
    EXPECT_EQ(w.MSF_Chann.TextMatrix(1, 2), "B");
    // A code full of 0xFF shows as five spaces, not as an empty text.
    EXPECT_EQ(w.MSF_Encode.TextMatrix(1, 1), "     ");
    EXPECT_EQ(w.Check_Dec_back.Value(), 1);
    EXPECT_TRUE(w.Check_Dec_Bcl.Enabled());
}

TEST_F(Signalling_link, TwoToneWriteSendsTheStagingTable) {
    frm_2tone& w = two();
    // This edit exists only in the grid, so it reaches the radio only if the button packs the grid
    // into the staging table before sending.
    w.MSF_Encode.TextMatrix(7, 1, "2000.0");
    Captions labels(w.Label_tr_count);
    Values progress(w.ProgressBar1);
    w.Command_Write.user_click();
    h.advance(kEnough);

    ASSERT_EQ(box_texts(), (std::vector<std::string>{kWriteDone}));
    ASSERT_EQ(radio.writes.size(), 48u);
    for (int n = 0; n < 48; ++n) {
        // Frames carry 16 bytes each, so the last one, 47, goes to 0x2D00 + 752 = 0x2FF0.
        EXPECT_EQ(radio.writes[n].address, 0x2D00 + 16 * n);
        for (int c = 0; c < 16; ++c)
            ASSERT_EQ(radio.writes[n].data[c], h.data().Tone2_stage[n][c]) << n;
    }
    // Code 7 lies 6 * 16 bytes behind 0x2D00, and 2000 is 0x07D0 with the low byte first.
    EXPECT_EQ(radio.memory[0x2D60], 0xD0);  // 2000 Hz, packed when Write was pressed
    EXPECT_EQ(progress.seen.front(), 0);
    // Progress is n * 100 / 48 rounded down: 1 gives 2 and 47 gives 97, so even a successful write
    // ends short of 100.
    EXPECT_EQ(progress.seen[1], 2);
    EXPECT_EQ(progress.seen.back(), 97);
    EXPECT_EQ(w.ProgressBar1.Value(), 97);
    EXPECT_EQ(labels.seen[1], "正在写入  0  数据块");
    EXPECT_EQ(labels.seen[labels.seen.size() - 2], "正在写入  46  数据块");
    EXPECT_EQ(w.Label_tr_count.Caption(), "信令参数写入完毕 ！");
    // Every frame whole, its stored 0x06 sent too: 06 58 2D 00 10 + 16 bytes.
    const std::vector<Byte> sent = bytes_from(radio);
    // 8 bytes of entry sequence, then 48 frames of 5 header bytes and 16 data bytes.
    ASSERT_EQ(sent.size(), 8u + 48 * 21);
    EXPECT_EQ(std::vector<Byte>(sent.begin() + 8, sent.begin() + 13),
              hex({0x06, 0x58, 0x2D, 0x00, 0x10}));
    EXPECT_EQ(std::vector<Byte>(sent.end() - 21, sent.end() - 16),
              hex({0x06, 0x58, 0x2F, 0xF0, 0x10}));
    // Bytes 8 and 28 are the first and the last of the first frame, right behind the entry
    // sequence.
    const loop::Millis first = radio.received[8].at;
    EXPECT_EQ(radio.received[28].at, first);  // one tick carries the whole frame
}

TEST_F(Signalling_link, FiveToneWriteSendsTheWholeBlock) {
    frm_5tone& w = five();
    Values progress(w.ProgressBar1);
    w.Command_Write.user_click();
    h.advance(kEnough);
    ASSERT_EQ(box_texts(), (std::vector<std::string>{kWriteDone}));
    ASSERT_EQ(radio.writes.size(), 144u);
    // The write covers 0x2000 to 0x28FF in 144 rows, while a read starts at 0x2400, so the first
    // 64 rows go out but are not read back.
    EXPECT_EQ(radio.writes.back().address, 0x28F0);
    for (int r = 0; r < 144; ++r)
        for (int c = 0; c < 16; ++c)
            ASSERT_EQ(radio.memory[0x2000 + 16 * r + c], h.data().Tone5_stage[r][c]) << r;
    EXPECT_EQ(radio.memory[0x2500], 0x01);  // encode code 1: 12345
    EXPECT_EQ(radio.memory[0x28F0], 59);
    // 143 * 100 / 144 rounds down to 99.
    EXPECT_EQ(progress.seen.back(), 99);
}

TEST_F(Signalling_link, SilentRadioFailsAfterFourAttempts) {
    radio.tamper = emu::Silent_attempts(10);
    const std::string panel2 = panel(2);
    frm_2tone& w = two();
    w.Command_read.user_click();
    // An attempt sends its entry after 15 ms, times out 1000 ms later and then pauses for 3000 ms,
    // 4015 ms in all. The pause also follows the fourth attempt, so the failure comes at 4 * 4015
    // = 16060 ms and not a millisecond earlier.
    h.advance(16059);
    EXPECT_EQ(count(kFail), 0);
    EXPECT_TRUE(w.In_transfer());
    h.advance(1);
    EXPECT_EQ(entries(), (std::vector<loop::Millis>{15, 4030, 8045, 12060}));
    EXPECT_EQ(box_texts(), (std::vector<std::string>{kFail}));
    EXPECT_EQ(h.boxes()[0].title, "操作提示");
    EXPECT_TRUE(w.ProgressBar1.Visible());
    EXPECT_EQ(w.ProgressBar1.Value(), 0);
    EXPECT_EQ(w.Label_tr_count.Caption(), "与对讲机通讯故障 ！");
    // No identification arrived, so the panel must keep its old text.
    EXPECT_EQ(panel(2), panel2);
    EXPECT_FALSE(w.In_transfer());
    EXPECT_FALSE(w.MSC.PortOpen());
}

TEST_F(Signalling_link, IdentificationFaults) {
    std::vector<Byte> good = emu::Signal_ident();
    std::vector<Byte> other_end = good, non_digit = good, longer = good;
    other_end[49] = 0xAA;
    non_digit[7] = 'A';
    longer.insert(longer.end(), 10, 0x33);
    const linktest::Ident_form cases[] = {
        {"other end mark", other_end, false},
        {"a band byte no digit", non_digit, false},
        {"49 bytes", std::vector<Byte>(good.begin(), good.end() - 1), false},
        {"60 bytes: the first 50 count", longer, true},
    };
    for (const linktest::Ident_form& c : cases) {
        SCOPED_TRACE(c.what);
        h.host.clear_log();
        radio.tamper = emu::Replace(Kind::Handshake, 0, c.reply);
        frm_2tone& w = two();
        w.Command_read.user_click();
        // 2000 ms end before a refused reply can lead to a retry, so reads seen at this point can
        // come only from the first reply.
        h.advance(2000);
        EXPECT_EQ(radio.reads.empty(), !c.accepted);
        radio.tamper = nullptr;
        h.advance(kEnough);  // a refused reply is followed by a good one at the retry
        EXPECT_EQ(box_texts(), (std::vector<std::string>{kReadDone}));
        // The next case opens a new window and must not find the reads of this one, so the window
        // is closed and the list emptied.
        w.Command_close.user_click();
        radio.reads.clear();
    }
}

TEST_F(Signalling_link, AStartDuringThePauseRunsToItsEnd) {
    radio.tamper = emu::Silent_attempts(1);
    frm_2tone& w = two();
    w.Command_read.user_click();
    h.advance(1015);  // timed out: the pause before the retry runs
    // Busy covers a running attempt only, while In_transfer stays true through the pause as well.
    EXPECT_FALSE(w.Busy());
    EXPECT_TRUE(w.In_transfer());
    h.advance(1000);
    w.Command_read.user_click();  // a new read in the pause cancels the retry
    h.advance(kEnough);
    EXPECT_EQ(box_texts(), (std::vector<std::string>{kReadDone}));
    // The new read was clicked at 2015 ms and sends its entry 15 ms later. Had the old retry
    // survived, another entry would follow at 4030.
    EXPECT_EQ(entries(), (std::vector<loop::Millis>{15, 2030}));
    EXPECT_EQ(radio.reads.size(), 12u);
}

TEST_F(Signalling_link, NothingDisturbsARunningTransfer) {
    radio.tamper = [](emu::Answer& a) {
        // Slow replies keep the read running past 500 ms: 12 blocks at 300 ms take at least 3600.
        if (a.kind == Kind::Read_reply) a.delay_ms = 300;
    };
    frm_2tone& w = two();
    w.Command_read.user_click();
    h.advance(500);
    ASSERT_TRUE(w.Busy());
    // The emptied cell is a marker: the default button would fill it again, so it must still be
    // empty after the refused clicks.
    w.MSF_Encode.TextMatrix(1, 1, "");
    for (ui::CommandButton* b : {&w.Command_read, &w.Command_Write, &w.Command_def, &w.Command_open,
                                 &w.Command_save, &w.Command_close})
        b->user_click();
    EXPECT_FALSE(h.host.unload_form(w));  // the title bar's close
    h.main().Exit_program();
    EXPECT_TRUE(h.host.running());
    // Six buttons, the title bar and the program exit bring one busy box each.
    EXPECT_EQ(count(kBusy), 8);
    EXPECT_EQ(w.MSF_Encode.TextMatrix(1, 1), "");
    EXPECT_FALSE(h.host.is_loaded<Form_open_sig>());
    h.advance(kEnough);
    EXPECT_EQ(box_texts().back(), kReadDone);
    EXPECT_EQ(radio.reads.size(), 12u);
    w.Command_close.user_click();
    EXPECT_FALSE(h.host.is_loaded<frm_2tone>());
}

TEST_F(Signalling_link, ACloseWaitsForThePendingRetry) {
    radio.tamper = emu::Silent_attempts(1);
    frm_5tone& w = five();
    w.Command_Write.user_click();
    // 1500 ms lies in the pause after the first attempt's timeout at 1015.
    h.advance(1500);
    ASSERT_FALSE(w.Busy());
    // Closing is refused for the whole transfer and not just for a running attempt, since the
    // pending retry still needs this window.
    w.Command_close.user_click();
    EXPECT_EQ(box_texts(), (std::vector<std::string>{kBusy}));
    w.Command_def.user_click();  // not busy: the defaults are written
    EXPECT_EQ(count(kBusy), 1);
    h.advance(kEnough);
    EXPECT_EQ(box_texts().back(), kWriteDone);
    EXPECT_EQ(radio.writes.size(), 144u);
    // With the transfer over, the exit is no longer held back.
    h.main().Exit_program();
    EXPECT_FALSE(h.host.running());
}

TEST_F(Signalling_link, ARetryResendsTheDataOfTheStart) {
    radio.tamper = [](emu::Answer& a) {
        // Steps count from 0, so the radio stores frame 10 but its acknowledge is lost, and the
        // window cannot go on to frame 11.
        if (a.attempt == 1 && a.kind == Kind::Write_ack && a.step >= 10) a.bytes.clear();
    };
    frm_2tone& w = two();
    w.Command_Write.user_click();
    h.advance(1000);
    w.MSF_Encode.TextMatrix(1, 1, "300.0");  // an edit while the write runs
    w.Command_def.user_click();
    h.advance(kEnough);
    EXPECT_EQ(box_texts().back(), kWriteDone);
    // The first attempt served frames 0..10 (the acknowledge of 10 got lost), the retry all.
    ASSERT_EQ(radio.writes.size(), 11u + 48);
    EXPECT_EQ(radio.attempts, 2);
    // The retry starts again at frame 0 with the bytes of the first attempt. An edited 300 Hz
    // would have put 0x2C at 0x2D00 in place of 0xBD.
    for (int n = 0; n < 48; ++n) EXPECT_EQ(radio.writes[11 + n].address, 0x2D00 + 16 * n);
    for (int n = 0; n < 11; ++n) EXPECT_EQ(radio.writes[11 + n].data, radio.writes[n].data);
    EXPECT_EQ(radio.memory[0x2D00], 0xBD);  // 1981 Hz, as it stood when Write was pressed
}

TEST_F(Signalling_link, APortThatDoesNotOpen) {
    h.data().Comm_port = 2;  // no cable there
    frm_2tone& w = two();
    w.Command_read.user_click();
    // The box is there as soon as the click returns; the clock need not advance, because the port
    // fails to open before anything is sent.
    EXPECT_EQ(box_texts(), (std::vector<std::string>{"通讯端口打开错误，请正确设置通讯端口 ！"}));
    EXPECT_EQ(h.boxes()[0].title, "操作提示");
    EXPECT_FALSE(w.ProgressBar1.Visible());
    EXPECT_FALSE(w.Busy());
    // The failure is also recorded in the shared data, not only shown.
    EXPECT_EQ(h.data().Port_err, vq::kTrue);
}

}  // namespace
