// The alignment window's own transfer against the radio emulator, on the virtual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/alignment/adj_table.h"
#include "editors/alignment/frm_adj_txp.h"
#include "files/file_dialog.h"
#include "tests/alignment/window_fixture.h"
#include "tests/link/link_fixture.h"
#include "tests/support/radio_emulator.h"

namespace {

using emu::Byte;
using emu::Kind;
using linktest::bytes_from;
using linktest::Captions;
using linktest::kCloseRefused;
using linktest::kEnough;
using linktest::kFaultPanel;
using linktest::Values;

// These boxes mark the end of a successful transfer. A transfer that fails shows no box, just the
// fault text in the status bar.
constexpr const char* kReadDone = "从对讲机中读取调整数据完毕 ！";
constexpr const char* kWriteDone = "调整参数写入完毕 ！";

// The emulator answers on the line of port 1, and the transfer advances only with the virtual
// clock. A test therefore presses a button, advances the time and then compares the bytes, times
// and memory that the radio has recorded.
class AlignmentLink : public adjtest::AlignmentWindow {
protected:
    void SetUp() override {
        AlignmentWindow::SetUp();
        // Covers the rows the window reads, including the two at 0x1FE0 that it does not keep.
        // Steps of 7 make the 16 bytes within a row differ, so a shifted or swapped byte shows.
        for (int a = 0x1EC0; a <= 0x1FFF; ++a) radio.memory[a] = static_cast<Byte>(a * 7 + 3);
        open();
    }
    std::string last_box() const { return linktest::last_box(h); }
    // What the radio received after the first entry sequence.
    std::vector<Byte> after_entry() const {
        const std::vector<Byte> sent = bytes_from(radio);
        // Skips the eight bytes of the entry sequence; usable only once the radio has received at
        // least that many.
        return std::vector<Byte>(sent.begin() + 8, sent.end());
    }
    std::vector<Byte> radio_row(std::uint16_t address) const {
        return std::vector<Byte>(radio.memory.begin() + address,
                                 radio.memory.begin() + address + 16);
    }
    std::vector<Byte> table_row(int line) {
        std::vector<Byte> row;
        for (int c = 0; c < 16; ++c) row.push_back(static_cast<Byte>(adj()[line][c]));
        return row;
    }
    // The times at which the radio got the first byte of each entry sequence.
    std::vector<loop::Millis> entry_starts() {
        std::vector<loop::Millis> at;
        const std::size_t n = radio.received.size();
        // Slides over the received bytes looking for the entry code, so retries are found wherever
        // they start. Writing the limit as i + 8 <= n keeps the unsigned count from wrapping when
        // fewer than eight bytes have arrived.
        for (std::size_t i = 0; i + 8 <= n; ++i) {
            bool entry = true;
            for (std::size_t j = 0; j < 8; ++j)
                entry = entry && radio.received[i + j].byte == h.data().Prog_code[j];
            if (entry) at.push_back(radio.received[i].at);
        }
        return at;
    }

    emu::Radio_emulator radio{h.line(1), emu::Dialect::Alignment()};
};

TEST_F(AlignmentLink, ReadFetchesFiveBlocksAndRemapsLinesFourteenAndFifteen) {
    // The recorders have to exist before the press, or the first caption and the reset to 0 would
    // be missed.
    Captions labels(w().Label_tr_count);
    Values progress(w().ProgressBar1);
    w().Command_read_Click();
    h.advance(kEnough);

    ASSERT_EQ(last_box(), kReadDone);
    EXPECT_EQ(h.boxes().back().title, "操作提示");
    // After the acknowledge 0x06 comes one request a block: 0x53, the address with its high byte
    // first, and the length 0x40. The block at 0x1EC0 is fetched last, and the final 0x06
    // acknowledges it.
    const std::vector<Byte> want = {0x06, 0x53, 0x1F, 0x00, 0x40, 0x06, 0x53, 0x1F, 0x40,
                                    0x40, 0x06, 0x53, 0x1F, 0x80, 0x40, 0x06, 0x53, 0x1F,
                                    0xC0, 0x40, 0x06, 0x53, 0x1E, 0xC0, 0x40, 0x06};
    EXPECT_EQ(after_entry(), want);
    for (int line = 0; line < 14; ++line)
        EXPECT_EQ(table_row(line), radio_row(static_cast<std::uint16_t>(0x1F00 + 16 * line)));
    EXPECT_EQ(table_row(14), radio_row(0x1EE0));
    EXPECT_EQ(table_row(15), radio_row(0x1ED0));
    for (int line = 16; line < 20; ++line)
        EXPECT_EQ(table_row(line),
                  radio_row(static_cast<std::uint16_t>(0x1EC0 + 16 * (line - 16))));
    EXPECT_EQ(w().Text1(3).Text(), std::to_string(adj()[0][3]));  // shown
    // The captions count from 3 to 6, and the bar shows that number times 100 / 6, rounded down: 3
    // gives 50 and 4 gives 66.
    EXPECT_EQ(progress.seen, (std::vector<int>{0, 50, 66, 83, 100}));
    EXPECT_EQ(labels.seen, (std::vector<std::string>{"正在与对讲机联络 ！", "正在读取 3 数据块",
                                                     "正在读取 4 数据块", "正在读取 5 数据块",
                                                     "正在读取 6 数据块", "调整参数读出正常 ！"}));
    EXPECT_EQ(h.main().StatusBar1.PanelText(2), "与对讲机数据通讯正常");
    EXPECT_FALSE(w().MSC.PortOpen());
    EXPECT_FALSE(w().In_transfer());
}

TEST_F(AlignmentLink, WriteSendsTheGuardBlockThenSixteenLines) {
    // Gives the 256 cells of the set the values 0..255, each once, so a misplaced byte shows and
    // none is out of range.
    for (int line = 0; line < 16; ++line)
        for (int c = 0; c < 16; ++c) adj()[line][c] = static_cast<vq::Cell>(line * 16 + c);
    const auto untouched = radio.memory;
    Captions labels(w().Label_tr_count);
    Values progress(w().ProgressBar1);
    w().Command_Write_Click();
    h.advance(kEnough);

    ASSERT_EQ(last_box(), kWriteDone);
    // The guard block goes to 0x0CF0 ahead of the lines, in the same form as they do: 0x58, the
    // address, the length 0x10 and 16 bytes.
    std::vector<Byte> want = {0x06, 0x58, 0x0C, 0xF0, 0x10};
    want.insert(want.end(), adj::kGuardBlock.begin(), adj::kGuardBlock.end());
    for (int line = 0; line < 16; ++line) {
        const int a = line == 14 ? 0x1EE0 : line == 15 ? 0x1ED0 : 0x1F00 + 16 * line;
        want.insert(want.end(),
                    {0x06, 0x58, static_cast<Byte>(a >> 8), static_cast<Byte>(a), 0x10});
        const std::vector<Byte> row = table_row(line);
        want.insert(want.end(), row.begin(), row.end());
    }
    EXPECT_EQ(after_entry(), want);
    ASSERT_EQ(radio.writes.size(), 17u);
    EXPECT_EQ(radio.writes[0].address, 0x0CF0);
    for (std::uint16_t a : {0x1FE0, 0x1FF0, 0x1EC0, 0x1EF0})
        EXPECT_EQ(radio_row(a),
                  std::vector<Byte>(untouched.begin() + a, untouched.begin() + a + 16));

    std::vector<int> percents{0};
    std::vector<std::string> texts{"正在与对讲机联络 ！"};
    // The steps count the 16 lines alone; the guard block adds neither a caption nor a percentage.
    for (int n = 1; n <= 16; ++n) {
        percents.push_back(n * 100 / 16);
        texts.push_back("正在写入  " + std::to_string(n) + "  数据块");
    }
    texts.push_back("调整参数写入完毕 ！");
    EXPECT_EQ(progress.seen, percents);  // 6 12 18 25 .. 93 100
    EXPECT_EQ(labels.seen, texts);
    EXPECT_TRUE(w().ProgressBar1.Visible());
}

TEST_F(AlignmentLink, WriteSendsTheTableAsItStoodAtThePress) {
    const std::vector<Byte> line15 = table_row(15);
    w().Command_Write_Click();
    h.advance(1500);  // the guard block is on its way
    for (int c = 0; c < 16; ++c) adj()[15][c] = 0x55;
    h.advance(kEnough);
    ASSERT_EQ(last_box(), kWriteDone);
    EXPECT_EQ(radio_row(0x1ED0), line15);
}

TEST_F(AlignmentLink, WriteRefusesACellOutsideAByte) {
    adj()[7][3] = -1;  // a file can bring one
    w().Command_Write_Click();
    // Advances the clock although the press was refused, to show that nothing is sent later
    // either.
    h.advance(kEnough);
    EXPECT_EQ(box_texts(), std::vector<std::string>{"调整参数超出 0 - 255 的范围，无法写入 ！"});
    EXPECT_EQ(h.boxes().back().style, ui::vbExclamation);
    EXPECT_TRUE(radio.received.empty());
    EXPECT_FALSE(w().ProgressBar1.Visible());
    // The first value above a byte. The box is there without advancing the clock, because the
    // cells are checked at the press, before any contact with the radio.
    adj()[7][3] = 256;
    h.data().Lang_chn = 0;
    w().Command_Write_Click();
    EXPECT_EQ(last_box(), "Adjust parameters are out of the range 0 - 255, can't write .");
    EXPECT_TRUE(radio.received.empty());
}

TEST_F(AlignmentLink, IdentificationWithinTheNineBytes) {
    for (const linktest::Ident_form& c : linktest::ident_forms(emu::Range_ident(136, 174))) {
        SCOPED_TRACE(c.what);
        // Replaces the radio's identification by the form under test. The recorded reads, the
        // boxes and the panel are cleared in each round, so nothing left by the previous form can
        // pass for a result.
        radio.tamper = emu::Replace(Kind::Handshake, 0, c.reply);
        radio.reads.clear();
        h.host.clear_log();
        h.main().StatusBar1.PanelText(2, "");
        w().Command_read_Click();
        h.advance(kEnough);
        EXPECT_EQ(last_box(), c.accepted ? kReadDone : "");
        // A refused identification ends the attempt before the first block is requested, so the
        // radio counts no reads at all.
        EXPECT_EQ(radio.reads.size(), c.accepted ? 5u : 0u);
        EXPECT_EQ(h.main().StatusBar1.PanelText(2),
                  c.accepted ? "与对讲机数据通讯正常" : kFaultPanel);
    }
}

TEST_F(AlignmentLink, ASilentRadioGetsFourAttemptsThenTheFaultInPanelTwo) {
    radio.tamper = emu::Silent_attempts(99);
    w().Command_read_Click();
    // The first attempt has timed out at 1085 and the second is due at 3085, so 3000 lies in the
    // wait between them.
    h.advance(3000);
    // Busy includes the wait for the retry: no close, no exit.
    w().Command_close_Click();
    EXPECT_EQ(last_box(), kCloseRefused);
    h.main().Exit_program();
    EXPECT_TRUE(h.host.running());
    EXPECT_EQ(&w(), h.host.find<frm_Adj_Txp>());
    h.host.clear_log();

    // The last byte of the fourth entry leaves at 9340. One second of timeout and the two seconds
    // of the retry wait follow, so the fault appears at 12340 and not a millisecond earlier.
    h.advance(12339 - 3000);
    EXPECT_NE(h.main().StatusBar1.PanelText(2), kFaultPanel);
    h.advance(1);
    EXPECT_EQ(h.main().StatusBar1.PanelText(2), kFaultPanel);
    EXPECT_TRUE(h.boxes().empty());
    // Attempts start 3085 ms apart: 70 ms from the first to the last of the eight bytes, 1000 of
    // timeout, 2000 of waiting and 15 until the next first byte.
    EXPECT_EQ(entry_starts(), (std::vector<loop::Millis>{15, 3100, 6185, 9270}));
    std::vector<loop::Millis> first_entry;
    for (int i = 0; i < 8; ++i) first_entry.push_back(radio.received[i].at);
    EXPECT_EQ(first_entry, (std::vector<loop::Millis>{15, 25, 35, 45, 55, 65, 75, 85}));
    EXPECT_EQ(radio.received.size(), 32u);

    // Four attempts of eight bytes are all there is. With the transfer given up, closing the
    // window is accepted again.
    h.advance(kEnough);
    EXPECT_EQ(radio.received.size(), 32u);
    w().Command_close_Click();
    EXPECT_EQ(h.host.find<frm_Adj_Txp>(), nullptr);
}

TEST_F(AlignmentLink, TheFaultIsReportedInEnglish) {
    h.data().Lang_chn = 0;
    radio.tamper = emu::Silent_attempts(99);
    w().Command_Write_Click();
    h.advance(kEnough);
    EXPECT_EQ(h.main().StatusBar1.PanelText(2), "Communication fault.");
    EXPECT_TRUE(h.boxes().empty());
}

TEST_F(AlignmentLink, AShortReplyEndsTheAttemptAndTheRetryReadsAgain) {
    // Spoils only the first block of the first attempt: one byte is taken from the 69 of a full
    // reply, so the window waits in vain for the rest.
    radio.tamper = [](emu::Answer& a) {
        if (a.kind == Kind::Read_reply && a.step == 0 && a.attempt == 1)
            a.bytes.erase(a.bytes.begin());  // 68 bytes
    };
    w().Command_read_Click();
    h.advance(kEnough);
    ASSERT_EQ(last_box(), kReadDone);
    EXPECT_EQ(radio.attempts, 2);
    // The retry does not resume: the spoiled read and then all five blocks again make six.
    EXPECT_EQ(radio.reads.size(), 6u);
    EXPECT_EQ(table_row(0), radio_row(0x1F00));
}

TEST_F(AlignmentLink, AnEarlyAcknowledgeIsDroppedAndTheWriteStartsAgain) {
    // Sends the acknowledge when the block has just begun and withholds the real one. If the early
    // byte were accepted, the write would go on and there would be no second attempt.
    radio.tamper = [](emu::Answer& a) {
        if (a.attempt != 1 || a.step != 0) return;
        if (a.kind == Kind::Write_started) a.bytes = {0x06};
        if (a.kind == Kind::Write_ack) a.bytes.clear();
    };
    w().Command_Write_Click();
    h.advance(kEnough);
    ASSERT_EQ(last_box(), kWriteDone);
    EXPECT_EQ(radio.attempts, 2);
    // The radio did store the guard block of the first attempt, so it counts one write more than
    // the 17 of a complete transfer.
    ASSERT_EQ(radio.writes.size(), 1u + 17u);
    EXPECT_EQ(radio.writes[0].address, 0x0CF0);
    EXPECT_EQ(radio.writes[1].address, 0x0CF0);  // the retry starts from the guard block
}

TEST_F(AlignmentLink, APressInTheRetryWaitStartsAfreshAndTheOldRetryNeverComes) {
    radio.tamper = emu::Silent_attempts(1);
    w().Command_read_Click();
    h.advance(1500);  // timed out at 1085; the retry would come at 3085
    // The link itself is idle during the wait, which is why a new press is accepted here while
    // closing the window is still refused.
    EXPECT_FALSE(w().link().Busy());
    h.host.clear_log();
    w().Command_read_Click();  // accepted in the retry wait
    h.advance(kEnough);
    EXPECT_EQ(linktest::count_boxes(h, kReadDone), 1);
    // The second entry starts 15 ms after the press at 1500. A retry left over from the first
    // press would add a third start soon after 3085.
    EXPECT_EQ(entry_starts(), (std::vector<loop::Millis>{15, 1515}));
    EXPECT_FALSE(w().In_transfer());
}

TEST_F(AlignmentLink, ButtonsAreRefusedWhileATransferRuns) {
    w().Command_read_Click();
    // The entry bytes leave from 15 to 85 ms, so at 40 the transfer is in the middle of its first
    // sequence.
    h.advance(40);
    h.host.clear_log();
    w().Command_read_Click();
    w().Command_Write_Click();
    w().Command_def_Click();
    w().Command_open_Click();
    w().Command_save_Click();
    w().Command_close_Click();
    const std::string busy = "正在与对讲机进行读写操作 ！";
    // Five buttons give the same refusal and the close button its own. The read must then still
    // finish at its first attempt, so none of the presses may disturb it.
    EXPECT_EQ(box_texts(), (std::vector<std::string>{busy, busy, busy, busy, busy, kCloseRefused}));
    EXPECT_EQ(h.host.find<Form_open_adj>(), nullptr);
    EXPECT_EQ(h.host.find<Form_save_adj>(), nullptr);
    h.advance(kEnough);
    EXPECT_EQ(last_box(), kReadDone);
    EXPECT_EQ(radio.attempts, 1);
}

TEST_F(AlignmentLink, TheDefaultsRestoreTheSetAndKeepTheReadOnlyLines) {
    w().Command_read_Click();
    h.advance(kEnough);
    const auto read = adj();
    w().Command_def_Click();  // its button is disabled: the handler alone
    EXPECT_FALSE(w().ProgressBar1.Visible());
    EXPECT_EQ(w().ProgressBar1.Value(), 0);
    EXPECT_EQ(w().Label_tr_count.Caption(), "");
    for (int line = 0; line < 16; ++line)
        for (int c = 0; c < 16; ++c) EXPECT_EQ(adj()[line][c], h.data().Adj_default[line][c]);
    for (int line = 16; line < 20; ++line) EXPECT_EQ(adj()[line], read[line]);
    EXPECT_EQ(adj()[0][0], 250);
    EXPECT_EQ(w().Text1(0).Text(), "250");

    // The second set of defaults differs from the first in its opening cell, 120 against 250, and
    // likewise keeps the lines that are only read.
    w().Adj_default2_load();
    EXPECT_EQ(adj()[0][0], 120);
    EXPECT_EQ(adj()[2][0], 55);
    EXPECT_EQ(adj()[19], read[19]);
}

}  // namespace
