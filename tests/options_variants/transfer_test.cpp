#include <gtest/gtest.h>

#include "files/file_dialog.h"
#include "files/requests.h"
#include "shared/entry_codes.h"
#include "shared/settings_codecs.h"
#include "tests/files/temp_dir.h"
#include "tests/link/link_fixture.h"
#include "tests/options_variants/variant_fixture.h"
#include "tests/support/radio_emulator.h"

namespace {

using emu::Byte;
using emu::Kind;
using linktest::bytes_from;
using linktest::Captions;
using linktest::concat;
using linktest::in_attempt;
using linktest::kBusyBox;
using linktest::kCloseRefused;
using linktest::kEnough;
using linktest::kFaultPanel;
using linktest::kPortBox;
using linktest::kReadDone;
using linktest::Values;
using varianttest::Variant;

constexpr const char* kWriteDone = "向对讲机写入可选参数完毕 ！";

// The labels of a whole write: connecting, frames 0..8, then the completion text.
std::vector<std::string> write_labels(bool chinese) {
    std::vector<std::string> out{chinese ? "正在与对讲机联络 ！" : "Connecting with transceiver. "};
    // Ten frames are sent but the count stops at 8, because the acknowledge of the tenth brings
    // the completion text instead. The list has eleven entries: one, nine and one.
    for (int n = 0; n <= 8; ++n)
        out.push_back(chinese ? "正在写入  " + std::to_string(n) + "  数据块"
                              : "Writing  " + std::to_string(n) + "  Data Block");
    out.push_back(chinese ? "可选参数写入完毕 ！" : "Complete writing optional parameters ");
    return out;
}

class VariantLink : public Variant {
protected:
    void SetUp() override {
        Variant::SetUp();
        // Neighbouring bytes differ by 7, so data shifted by a few bytes is noticed. The byte at
        // 0x0E20, for example, is 0x20 * 7 + 3 = 0xE3. The filled range ends at 0x0F5F, the last
        // address a read asks for.
        for (int a = 0x0E00; a < 0x0F60; ++a) radio.memory[a] = static_cast<Byte>(a * 7 + 3);
        open();
    }
    const std::string& panel(int i) { return h.main().StatusBar1.PanelText(i); }
    std::string last_box() const { return linktest::last_box(h); }
    int count(const std::string& text) const { return linktest::count_boxes(h, text); }
    // A staging cell is wider than a byte; the cast keeps its low eight bits, which is what a
    // frame carries.
    std::vector<Byte> stage_bytes(int r) {
        std::vector<Byte> out;
        for (int c = 0; c < 16; ++c) out.push_back(static_cast<Byte>(h.data().Stage_image[r][c]));
        return out;
    }
    std::vector<Byte> memory(int address, int n) const {
        return {radio.memory.begin() + address, radio.memory.begin() + address + n};
    }

    emu::Radio_emulator radio{h.line(1), emu::Dialect::Settings_variant()};
};

TEST_F(VariantLink, ReadTakesFiveBlocksIntoTheReceiveBufferAndShowsThem) {
    // A copy from before the read, to show afterwards that the read leaves Radio_image alone.
    const auto image = d().Radio_image;
    // The recorders must exist before the click, or they would miss the first progress value and
    // the first label.
    Values progress(w().ProgressBar1);
    Captions labels(w().Label_tr_count);
    w().Command_read_Click();
    h.advance(kEnough);
    ASSERT_EQ(last_box(), kReadDone);
    EXPECT_EQ(h.boxes().back().title, "操作提示");
    // Each request is 0x53, the address high byte first, and the length 0x40, with a 0x06 ahead of
    // it. The closing 0x06 acknowledges the last block.
    EXPECT_EQ(bytes_from(radio), concat({linktest::prog_code2_entry(),
                                         {0x06, 0x53, 0x0E, 0x20, 0x40},
                                         {0x06, 0x53, 0x0E, 0x60, 0x40},
                                         {0x06, 0x53, 0x0E, 0xA0, 0x40},
                                         {0x06, 0x53, 0x0E, 0xE0, 0x40},
                                         {0x06, 0x53, 0x0F, 0x20, 0x40},
                                         {0x06}}));
    // The five blocks adjoin and cover 0x0E20 to 0x0F5F. Each lands in its own Rx_image row from 2
    // on, with five header bytes before the 64 data bytes. Staging holds 16 rows of 16 bytes,
    // which is four blocks: the first two and the last two. The middle one, 0x0EA0, stays in
    // Rx_image[4].
    const int blocks[5] = {0x0E20, 0x0E60, 0x0EA0, 0x0EE0, 0x0F20};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(d().Rx_image[2 + k][0], 0x06);
        EXPECT_EQ(d().Rx_image[2 + k][1], 0x58);
        for (int i = 0; i < 64; ++i)
            ASSERT_EQ(d().Rx_image[2 + k][5 + i], radio.memory[blocks[k] + i]) << k << " " << i;
    }
    // Staging rows 0..7 from 0x0E20, rows 8..15 from 0x0EE0.
    for (int r = 0; r < 16; ++r)
        EXPECT_EQ(stage_bytes(r), memory(r < 8 ? 0x0E20 + 16 * r : 0x0EE0 + 16 * (r - 8), 16)) << r;
    // The fill pattern puts 0xE3, or 227, at this address, which is more than the 10 passed here,
    // so the expected index has to go through clamp_index.
    EXPECT_EQ(w().Combo_sql_le.ListIndex(), vq::clamp_index(radio.memory[0x0E20], 10));
    EXPECT_EQ(d().Radio_image, image);
    // After the 0, the values are n * 100 / 6 cut to a whole number for the block numbers 3 to 6
    // in the labels: 50, 66, 83, 100.
    EXPECT_EQ(progress.seen, (std::vector<int>{0, 50, 66, 83, 100}));
    EXPECT_EQ(labels.seen, (std::vector<std::string>{"正在与对讲机联络 ！", "正在读取 3 数据块",
                                                     "正在读取 4 数据块", "正在读取 5 数据块",
                                                     "正在读取 6 数据块", "可选参数读出正常 ！"}));
    EXPECT_EQ(panel(2), "与对讲机数据通讯正常");
    EXPECT_EQ(panel(8), " 136-- 174 MHZ");
    EXPECT_EQ(panel(10), " 136-- 174 MHZ");
    EXPECT_EQ(d().Freq_min, 136);
    // Freq_max is one above the upper edge the radio reports: the panels show 174, the limit is
    // 175.
    EXPECT_EQ(d().Freq_max, 175);
    for (double v : {d().Band_a_min, d().Band_b_min}) EXPECT_EQ(v, 136);
    for (double v : {d().Band_a_max, d().Band_b_max}) EXPECT_EQ(v, 175);
    EXPECT_FALSE(w().MSC.PortOpen());
    EXPECT_FALSE(w().link().In_transfer());
}

TEST_F(VariantLink, WriteSendsTenCollectedRowsToTheirAddressesAndEndsAfterFrame9) {
    w().Combo_sql_le.ListIndex(8);
    w().Text_Freq_b.Text("440.12500");
    // This row lies between the addresses that are written, so its pattern must still be there at
    // the end.
    radio.fill(0x0EC0, 16, 0x5A);
    Values progress(w().ProgressBar1);
    Captions labels(w().Label_tr_count);
    w().Command_Write_Click();
    h.advance(kEnough);
    ASSERT_EQ(last_box(), kWriteDone);
    EXPECT_EQ(h.boxes().back().title, "操作提示");
    // Rows 4, 5 and 6 all go to 0x0F00, so the radio's memory ends up with row 6 there. The order
    // of the frames therefore matters, not just their content.
    const std::uint16_t addresses[10] = {0x0E20, 0x0E30, 0x0E40, 0x0E50, 0x0F00,
                                         0x0F00, 0x0F00, 0x0F10, 0x0F20, 0x0F30};
    ASSERT_EQ(radio.writes.size(), 10u);
    std::vector<Byte> sent = linktest::prog_code2_entry();
    for (int n = 0; n < 10; ++n) {
        EXPECT_EQ(radio.writes[n].address, addresses[n]) << n;
        EXPECT_EQ(radio.writes[n].data, stage_bytes(n)) << n;
        // A frame is 0x58, the address high byte first, the length 0x10 and 16 row bytes, with a
        // 0x06 ahead of it.
        sent.insert(sent.end(), {0x06, 0x58, static_cast<Byte>(addresses[n] >> 8),
                                 static_cast<Byte>(addresses[n] & 0xFF), 0x10});
        const std::vector<Byte> row = stage_bytes(n);
        sent.insert(sent.end(), row.begin(), row.end());
    }
    EXPECT_EQ(bytes_from(radio), sent);
    EXPECT_EQ(radio.memory[0x0E20], 8);
    // 440.12500 is stored as one digit per byte, highest first, in the second half of the row sent
    // to 0x0F20.
    EXPECT_EQ(memory(0x0F28, 8), (std::vector<Byte>{4, 4, 0, 1, 2, 5, 0, 0}));
    EXPECT_EQ(memory(0x0F00, 8), std::vector<Byte>(8, 0));  // 0x0F00..07 belong to no record
    EXPECT_EQ(memory(0x0EC0, 16), std::vector<Byte>(16, 0x5A));
    std::vector<int> want_progress{0};
    for (int v = 10; v <= 100; v += 10) want_progress.push_back(v);
    EXPECT_EQ(progress.seen, want_progress);
    EXPECT_EQ(labels.seen, write_labels(true));
    EXPECT_EQ(w().ProgressBar1.Value(), 100);
    EXPECT_FALSE(w().MSC.PortOpen());
}

// The other window and the other language: the labels name frames 0..8, the last
// acknowledge shows progress 100 and then the completion texts.
TEST_F(VariantLink, WriteLabelsCountTheFramesAcknowledgedBeforeTheLast) {
    Settings_variant& tune = open<frm_Adj_Tune>();
    for (vq::Cell lang : {vq::kTrue, vq::kFalse}) {
        d().Lang_chn = lang;
        // A new recorder for each language keeps the labels of the first write out of the second
        // comparison.
        Captions labels(tune.Label_tr_count);
        tune.Command_Write_Click();
        h.advance(kEnough);
        EXPECT_EQ(labels.seen, write_labels(lang != 0));
        EXPECT_EQ(tune.ProgressBar1.Value(), 100);
    }
}

TEST_F(VariantLink, IdentificationAnswers) {
    struct Case {
        std::string what;
        std::vector<Byte> answer;
        bool accepted;
        const char* panel8;
    };
    std::vector<Case> cases;
    for (const linktest::Ident_form& f : linktest::ident_forms(emu::Digit_ident(400, 470)))
        cases.push_back({f.what, f.reply, f.accepted, " 400-- 470 MHZ"});
    // The range as it comes: edges below 100, and bytes that are no digit (last, for the
    // limits checked below).
    cases.push_back({"edges below 100", linktest::concat({emu::Digit_ident(66, 88), {1, 2, 3}}),
                     true, " 66-- 88 MHZ"});
    // Each edge is three values weighted 100, 10 and 1, with no check that they are digits: 10,
    // 11, 12 gives 1000 + 110 + 12 = 1122, and 0xFF, 0, 1 gives 25501. It has to stay the last
    // case, because the limits after the loop are those it leaves behind.
    cases.push_back(
        {"non-digit edges", {0x06, 0xAA, 10, 11, 12, 0xFF, 0, 1, 0xBB}, true, " 1122-- 25501 MHZ"});
    for (const Case& c : cases) {
        // Only the next attempt gets the altered answer. If it is refused, the retry meets a
        // normal radio, so the read still completes, but with two attempts instead of one.
        radio.tamper = in_attempt(radio.attempts + 1, Kind::Handshake, 0, c.answer);
        // The panel is blanked so that a range left by the case before cannot satisfy the check.
        h.main().StatusBar1.PanelText(8, "");
        const int attempts = radio.attempts;
        w().Command_read_Click();
        h.advance(kEnough);
        EXPECT_EQ(last_box(), kReadDone) << c.what;
        EXPECT_EQ(radio.attempts - attempts, c.accepted ? 1 : 2) << c.what;
        if (c.accepted) {
            EXPECT_EQ(panel(8), c.panel8) << c.what;
            EXPECT_EQ(panel(10), c.panel8) << c.what;
        }
    }
    EXPECT_EQ(d().Freq_min, 1122);  // the range is taken as it comes
    EXPECT_EQ(d().Freq_max, 25502);
    EXPECT_EQ(d().Band_b_max, 25502);
}

TEST_F(VariantLink, ReadRepliesAreTakenByLengthAlone) {
    // A full reply has 69 bytes: five of header and 64 of data. The next cases send one byte fewer
    // and one byte more.
    std::vector<Byte> reply{0x06, 0x58, 0x0E, 0x20, 0x40};
    for (int i = 0; i < 64; ++i) reply.push_back(radio.memory[0x0E20 + i]);
    // 68 bytes are never taken: the attempt times out and the read starts again.
    radio.tamper = in_attempt(1, Kind::Read_reply, 0, {reply.begin(), reply.end() - 1});
    w().Command_read_Click();
    h.advance(kEnough);
    EXPECT_EQ(last_box(), kReadDone);
    EXPECT_EQ(radio.attempts, 2);
    // A 70th byte is dropped with the input; a reply's header is never compared.
    std::vector<Byte> longer = reply;
    longer[2] = 0x99;
    longer.push_back(0x77);
    // The first read used attempts 1 and 2, so this one is attempt 3. Step 1 is the second block,
    // which lands in Rx_image[3].
    radio.tamper = in_attempt(3, Kind::Read_reply, 1, longer);
    w().Command_read_Click();
    h.advance(kEnough);
    EXPECT_EQ(last_box(), kReadDone);
    EXPECT_EQ(radio.attempts, 3);
    EXPECT_EQ(d().Rx_image[3][2], 0x99);
    // Index 69 would hold the 70th byte, and it stays 0. The header of the following row shows
    // that the surplus byte did not shift the next reply.
    EXPECT_EQ(d().Rx_image[3][69], 0);
    EXPECT_EQ(d().Rx_image[4][1], 0x58);
}

TEST_F(VariantLink, AcknowledgesCountOnlyAfterAFramesLastByte) {
    // An 0x06 while frame 0 is still going out is dropped; the one after it advances.
    radio.tamper = [](emu::Answer& a) {
        if (a.kind == Kind::Write_started && a.step == 0) a.bytes = {0x06};
        if (a.kind == Kind::Write_ack && a.step == 3) a.bytes = {0x33, 0x06};  // one burst
    };
    w().Command_Write_Click();
    h.advance(kEnough);
    EXPECT_EQ(last_box(), kWriteDone);
    EXPECT_EQ(radio.attempts, 1);
    EXPECT_EQ(radio.writes.size(), 10u);
    // The early one alone, or any other byte, leaves the frame unacknowledged.
    for (std::vector<Byte> ack : {std::vector<Byte>{0x15}, std::vector<Byte>{}}) {
        radio.writes.clear();
        // Restarting the count makes the next write attempt 1 again, which the test on a.attempt
        // below depends on.
        radio.attempts = 0;
        // The answer is captured by copy because radio.tamper lives longer than the loop variable.
        radio.tamper = [ack](emu::Answer& a) {
            if (a.attempt > 1) return;
            if (a.kind == Kind::Write_started && a.step == 2) a.bytes = {0x06};
            if (a.kind == Kind::Write_ack && a.step == 2) a.bytes = ack;
        };
        w().Command_Write_Click();
        h.advance(kEnough);
        EXPECT_EQ(last_box(), kWriteDone);
        EXPECT_EQ(radio.attempts, 2);
        // The radio stores frame 2 although its acknowledge is spoilt, so the first attempt leaves
        // 3 writes and the second adds 10.
        EXPECT_EQ(radio.writes.size(), 13u);  // frames 0..2 twice, then 3..9
    }
}

TEST_F(VariantLink, ASilentRadioGetsFourAttemptsThenPanel2ShowsTheFault) {
    radio.tamper = emu::Silent_attempts(99);
    const loop::Millis t0 = h.loop.now();
    Captions labels(w().Label_tr_count);
    w().Command_read_Click();
    // One attempt takes 2585 ms: 1085 until it times out and 1500 until the next may start. Four
    // of them make 10340, so the fault shows after the wait that follows the last attempt, and one
    // millisecond earlier it must not be there yet.
    h.advance(10'339);
    EXPECT_NE(panel(2), kFaultPanel);
    EXPECT_TRUE(w().link().In_transfer());
    h.advance(1);
    EXPECT_EQ(panel(2), kFaultPanel);
    ASSERT_EQ(radio.received.size(), 32u);
    // The starts are 2585 ms apart. Each attempt sends eight bytes spaced 10 ms, so the last one
    // follows the first by 70 ms, and four attempts give the 32 bytes counted above.
    const loop::Millis starts[4] = {15, 2600, 5185, 7770};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(radio.received[8 * k].at - t0, starts[k]) << k;
        EXPECT_EQ(radio.received[8 * k + 7].at - t0, starts[k] + 70) << k;
    }
    EXPECT_EQ(labels.seen.back(), "正在与对讲机联络 ！");
    EXPECT_TRUE(w().ProgressBar1.Visible());
    EXPECT_TRUE(h.boxes().empty());  // the final failure has no box
    EXPECT_FALSE(w().link().In_transfer());
    // More time must bring no fifth attempt.
    h.advance(kEnough);
    EXPECT_EQ(radio.received.size(), 32u);
}

TEST_F(VariantLink, AStartInTheRetryGapCancelsTheRetryAndACloseThereIsRefused) {
    radio.tamper = emu::Silent_attempts(1);
    w().Command_read_Click();
    h.advance(1085 + 700);  // the first attempt has timed out; its retry is 800 ms away
    // Between attempts the link is not busy but still in a transfer. Closing the window and
    // leaving the program must go by the second state, while a new start is allowed because of the
    // first.
    ASSERT_FALSE(w().link().Busy());
    ASSERT_TRUE(w().link().In_transfer());
    w().Command_close_Click();
    EXPECT_EQ(last_box(), kCloseRefused);
    EXPECT_EQ(h.boxes().back().title, "操作提示");
    ASSERT_NE(h.app.Find<frm_Adj_Mod>(), nullptr);
    h.main().Exit_program();
    EXPECT_TRUE(h.host.running());
    w().Command_read_Click();
    h.advance(kEnough);
    EXPECT_EQ(count(kReadDone), 1);
    // One silent attempt and one good one. Had the waiting retry survived the new start, a further
    // attempt would be counted here.
    EXPECT_EQ(radio.attempts, 2);
}

TEST_F(VariantLink, BusyRefusesTheButtonsButNotTheTransfer) {
    w().Command_read_Click();
    h.advance(200);
    ASSERT_TRUE(w().link().Read_busy());
    for (void (Settings_variant::*press)() :
         {&Settings_variant::Command_Write_Click, &Settings_variant::Command_read_Click,
          &Settings_variant::Command_def_Click, &Settings_variant::Command_open_Click,
          &Settings_variant::Command_save_Click}) {
        // Clearing the log before each press ties the box found afterwards to that button.
        h.host.clear_log();
        (w().*press)();
        EXPECT_EQ(last_box(), kBusyBox);
        EXPECT_EQ(h.boxes().back().title, "操作提示");
    }
    EXPECT_EQ(h.app.Find<Form_open_menu>(), nullptr);
    EXPECT_EQ(h.app.Find<Form_save_menu>(), nullptr);
    d().Lang_chn = 0;
    w().Command_def_Click();
    EXPECT_EQ(last_box(), "Read-write operating with transceiver .");
    EXPECT_EQ(h.boxes().back().title, "Operate prompt");
    w().Command_close_Click();
    EXPECT_EQ(last_box(), "Read-write operating，don't close the window.,");
    EXPECT_EQ(h.boxes().back().title, "Operate prompt");
    // The language goes back to Chinese before the read ends, because the completion box is
    // counted by its Chinese text.
    d().Lang_chn = -1;
    h.advance(kEnough);
    EXPECT_EQ(count(kReadDone), 1);
    EXPECT_TRUE(radio.writes.empty());
}

TEST_F(VariantLink, AFileLoadDuringAWriteChangesNothingSent) {
    filestest::TempDir dir;
    const std::string path = dir / "other.dat";
    std::string text;
    for (int l = 0; l < 12; ++l) {
        for (int c = 0; c < 16; ++c) text += " 9 ";
        text += "\r\n";
    }
    filestest::write_file(path, text);
    w().Command_Write_Click();
    // The rows are copied after the click, which collects the controls into the staging table, and
    // before the file load overwrites that table.
    std::vector<std::vector<Byte>> collected;
    for (int r = 0; r < 10; ++r) collected.push_back(stage_bytes(r));
    h.advance(1000);
    files::Raise(d(), files::Request::Menu_open, w().name(), path);
    h.advance(kEnough);
    ASSERT_EQ(last_box(), kWriteDone);
    EXPECT_EQ(count("可选参数从文件调入成功 ！"), 1);
    // The load did replace the staging table with nines, yet the frames match the earlier copy, so
    // a running write does not depend on the table any more.
    EXPECT_EQ(d().Stage_image[0][0], 9);
    ASSERT_EQ(radio.writes.size(), 10u);
    for (int n = 0; n < 10; ++n) EXPECT_EQ(radio.writes[n].data, collected[n]) << n;
}

TEST_F(VariantLink, TheTwoWindowsShareTheStagingTableButNotThePort) {
    Settings_variant& mod = w();
    Settings_variant& tune = open<frm_Adj_Tune>();
    mod.Command_read_Click();
    h.advance(100);
    // The first window still holds the port, so this start fails at once with the port box and
    // leaves its own link and progress bar idle, without disturbing the read under way.
    tune.Command_read_Click();
    EXPECT_EQ(last_box(), kPortBox);
    EXPECT_EQ(h.boxes().back().title, "操作提示");
    EXPECT_EQ(d().Port_err, -1);
    EXPECT_FALSE(tune.link().Busy());
    EXPECT_FALSE(tune.ProgressBar1.Visible());
    h.advance(kEnough);
    EXPECT_EQ(count(kReadDone), 1);
    // Tune reads a changed radio; Mod shows the staging table it left.
    radio.memory[0x0E20] = 2;  // squelch 2
    tune.Command_read_Click();
    h.advance(kEnough);
    EXPECT_EQ(count(kReadDone), 2);
    EXPECT_EQ(tune.Combo_sql_le.ListIndex(), 2);
    // Sharing the table does not refresh the other window; its controls change when
    // Show_option_para() runs there.
    EXPECT_NE(mod.Combo_sql_le.ListIndex(), 2);
    mod.Show_option_para();
    EXPECT_EQ(mod.Combo_sql_le.ListIndex(), 2);
}

TEST_F(VariantLink, APortThatFailsAtTheRetryEndsTheRetries) {
    radio.tamper = emu::Silent_attempts(1);
    w().Command_read_Click();
    // 1500 ms falls between the time-out at 1085 and the retry at 2585, so the line is pulled
    // while the link is waiting. The retry then cannot open the port: one port box appears, the
    // transfer ends, and the fault panel for a silent radio stays unset.
    h.advance(1500);
    h.line(1).unplug();
    h.advance(kEnough);
    EXPECT_EQ(count(kPortBox), 1);
    EXPECT_NE(panel(2), kFaultPanel);
    EXPECT_FALSE(w().link().In_transfer());
    EXPECT_EQ(radio.attempts, 1);
}

}  // namespace
