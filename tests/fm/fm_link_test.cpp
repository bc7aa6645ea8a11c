#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/fm/frm_fm.h"
#include "files/file_dialog.h"
#include "shared/entry_codes.h"
#include "tests/link/link_fixture.h"
#include "tests/shared/hex_rows.h"
#include "tests/support/harness.h"
#include "tests/support/radio_emulator.h"

namespace {

using emu::Byte;
using emu::Kind;
using linktest::bytes_from;
using linktest::Captions;
using linktest::concat;
using linktest::kCloseRefused;
using linktest::kEnough;
using linktest::kFaultPanel;
using linktest::kReadDone;
using linktest::Values;

constexpr const char* kWriteDone = "向对讲机写入信令参数完毕 ！";

class FmLink : public ::testing::Test {
protected:
    void SetUp() override {
        h.start();
        // Presets k = 1..16 in the radio: 8k.k MHz below 100, names "R" + k.
        for (int k = 1; k <= 16; ++k) {
            const int a = 0x3000 + 16 * (k - 1);
            // For k = 16 this is 800 + 160 + 6 = 966, or 96.6 MHz, stored one decimal digit per
            // byte as 0, 9, 6, 6.
            const int tenths = 800 + 10 * k + k % 10;  // 81.1 .. 96.6 MHz, in 100 kHz
            const Byte digits[8] = {0,
                                    static_cast<Byte>(tenths / 100),
                                    static_cast<Byte>(tenths / 10 % 10),
                                    static_cast<Byte>(tenths % 10),
                                    0,
                                    0,
                                    0,
                                    0};
            for (int i = 0; i < 8; ++i) radio.memory[a + i] = digits[i];
            const std::string name = "R" + std::to_string(k);
            for (std::size_t i = 0; i < name.size(); ++i) radio.memory[a + 11 + i] = name[i];
        }
        // Three digits per limit: 136 and 173 for band A, 400 and 479 for band B.
        const Byte band[12] = {1, 3, 6, 1, 7, 3, 4, 0, 0, 4, 7, 9};
        for (int i = 0; i < 12; ++i) radio.memory[0x3F80 + i] = band[i];
        h.main().Fm_editor_open();
        w = &h.window<frm_FM>();
        h.host.clear_log();
    }
    // Band boxes that the band record can hold.
    void set_band_boxes() {
        // A write is refused unless the limits can be stored, so write tests call this first. The
        // upper limits are one above those in the radio's record, so sending the old record back
        // would be noticed.
        w->Text_pvfo1_A.Text("136.00000");
        w->Text_pvfo2_A.Text("174.00000");
        w->Text_pvfo1_B.Text("400.00000");
        w->Text_pvfo2_B.Text("480.00000");
    }
    std::vector<std::string> box_texts() const {
        std::vector<std::string> out;
        for (const ui::LogEntry& e : h.boxes()) out.push_back(e.text);
        return out;
    }
    const std::string& panel(int i) { return h.main().StatusBar1.PanelText(i); }
    // Opens the editor on (r, c), types and leaves the cell.
    void type_into(int r, int c, const std::string& text) {
        w->MSF_Chann.user_click(r, c);
        w->Text_Edit.user_set_text(text);
        // Leaving the cell is what stores the text, so the click must land on another row: row 2
        // when row 1 was edited, otherwise row 1.
        w->MSF_Chann.user_click(r == 1 ? 2 : 1, 2);
    }

    Harness h;
    // Built on a line of h, so h must be declared before it.
    emu::Radio_emulator radio{h.line(1), emu::Dialect::Digit_ident_editor()};
    frm_FM* w = nullptr;
};

TEST_F(FmLink, ReadFetchesPresetsAndBandRecordAndShowsThem) {
    // The recorders are created before the click, because the first caption and the first progress
    // value are set when the transfer starts.
    Captions labels(w->Label_tr_count);
    Values progress(w->ProgressBar1);
    w->Command_read.user_click();  // the grid's losing the focus stores its row
    // Copied after the click, which itself stores the grid, so a later difference could only come
    // from the read.
    const fm::Stage stage = w->FM_stage;
    h.advance(kEnough);

    ASSERT_EQ(box_texts(), std::vector<std::string>{kReadDone});
    EXPECT_EQ(h.boxes()[0].title, "操作提示");
    // Four blocks of 64 bytes cover the 16 presets of 16 bytes; the fifth holds the band record.
    EXPECT_EQ(radio.reads, (std::vector<std::uint16_t>{0x3000, 0x3040, 0x3080, 0x30C0, 0x3F80}));
    const std::vector<Byte> ack{0x06};
    // A request is 0x53, the address with its high byte first, and the length 0x40. The first 0x06
    // ends the entry handshake, and each of the five blocks is then acknowledged with another.
    EXPECT_EQ(bytes_from(radio), concat({linktest::prog_code2_entry(),
                                         {0x06, 0x53, 0x30, 0x00, 0x40},
                                         ack,
                                         {0x53, 0x30, 0x40, 0x40},
                                         ack,
                                         {0x53, 0x30, 0x80, 0x40},
                                         ack,
                                         {0x53, 0x30, 0xC0, 0x40},
                                         ack,
                                         {0x53, 0x3F, 0x80, 0x40},
                                         ack}));
    // Blocks land in rows 2 to 6. A row starts with the 5 header bytes of the reply, followed by
    // the 64 data bytes, 69 in total.
    for (int k = 0; k < 5; ++k) {
        const auto& row = h.data().Rx_image[2 + k];
        EXPECT_EQ(hex_row(row, 0, 4), hex_row(std::vector<int>{0x06, 0x58, radio.reads[k] >> 8,
                                                               radio.reads[k] & 0xFF, 0x40},
                                              0, 4));
        for (int i = 0; i < 64; ++i) ASSERT_EQ(row[5 + i], radio.memory[radio.reads[k] + i]);
    }
    for (int k = 1; k <= 16; ++k) {
        const int tenths = 800 + 10 * k + k % 10;
        EXPECT_EQ(w->MSF_Chann.TextMatrix(k, 1),
                  std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "0000");
        EXPECT_EQ(w->MSF_Chann.TextMatrix(k, 2), "R" + std::to_string(k));
    }
    // The boxes take the limits of the band record as they are, 173 and not 174.
    EXPECT_EQ(w->Text_pvfo1_A.Text(), "136.00000");
    EXPECT_EQ(w->Text_pvfo2_A.Text(), "173.00000");
    EXPECT_EQ(w->Text_pvfo1_B.Text(), "400.00000");
    EXPECT_EQ(w->Text_pvfo2_B.Text(), "479.00000");
    EXPECT_EQ(w->FM_stage, stage);  // a read stores nothing

    // Progress is n * 100 / 6 in whole numbers for the block numbers 3 to 6 seen in the captions:
    // 50, 66, 83, 100.
    EXPECT_EQ(progress.seen, (std::vector<int>{0, 50, 66, 83, 100}));
    EXPECT_EQ(labels.seen,
              (std::vector<std::string>{"正在与对讲机联络 ！", "正在读取 3 数据块",
                                        "正在读取 4 数据块", "正在读取 5 数据块",
                                        "正在读取 6 数据块", " FM 收音机参数读出正常 ！"}));
    EXPECT_EQ(panel(2), "与对讲机数据通讯正常");
    // Panels and limits come from the radio's identification, not from the band record, so both
    // bands get the same range. The upper limits are kept one above the reported 174, as 175.
    EXPECT_EQ(panel(8), " 136-- 174 MHZ");
    EXPECT_EQ(panel(10), " 136-- 174 MHZ");
    EXPECT_EQ(h.data().Band_a_min, 136);
    EXPECT_EQ(h.data().Band_b_min, 136);
    EXPECT_EQ(h.data().Band_a_max, 175);
    EXPECT_EQ(h.data().Band_b_max, 175);
    EXPECT_EQ(h.data().Freq_min, 136);
    EXPECT_EQ(h.data().Freq_max, 175);
    EXPECT_FALSE(w->MSC.PortOpen());
    EXPECT_FALSE(w->In_transfer());
}

TEST_F(FmLink, EntryBytesLeaveTenMillisecondsApart) {
    const loop::Millis t0 = h.clock.now();
    w->Command_read.user_click();
    h.advance(90);
    std::vector<loop::Millis> at;
    for (const emu::Received& r : radio.received) at.push_back(r.at - t0);
    // Eight entry bytes, the first after 15 ms and the last at 15 + 7 * 10 = 85, just inside the
    // 90 ms advanced.
    EXPECT_EQ(at, (std::vector<loop::Millis>{15, 25, 35, 45, 55, 65, 75, 85}));
}

TEST_F(FmLink, WriteSendsSeventeenLinesFromWhatTheGridHeldAtTheStart) {
    set_band_boxes();
    Captions labels(w->Label_tr_count);
    Values progress(w->ProgressBar1);
    w->Command_Write.user_click();
    h.advance(kEnough);

    ASSERT_EQ(box_texts(), std::vector<std::string>{kWriteDone});
    EXPECT_EQ(h.boxes()[0].title, "操作提示");
    ASSERT_EQ(radio.writes.size(), 17u);
    for (int n = 0; n < 16; ++n) {
        EXPECT_EQ(radio.writes[n].address, 0x3000 + 16 * n);
        EXPECT_EQ(hex_row(radio.writes[n].data), hex_row(w->FM_stage[n])) << n;
    }
    EXPECT_EQ(hex_row(radio.writes[0].data), "00 08 08 09 00 00 00 00 FF 57 4B 4E 45 57 FF FF");
    EXPECT_EQ(hex_row(radio.writes[9].data), "00 09 08 03 00 00 00 00 FF FF 46 4A 51 58 FF FF");
    EXPECT_EQ(hex_row(radio.writes[2].data), "00 00 00 00 00 00 00 00 FF FF FF FF FF FF FF FF");
    EXPECT_EQ(radio.writes[16].address, 0x3F80);
    EXPECT_EQ(hex_row(radio.writes[16].data), "01 03 06 01 07 04 04 00 00 04 08 00 FF FF FF FF");
    // Every byte of a frame goes out, its leading acknowledge too.
    const std::vector<Byte> sent = bytes_from(radio);
    // The entry takes 8 bytes, and a line takes 21: the acknowledge, 4 bytes of command, address
    // and length, and 16 of data.
    ASSERT_GE(sent.size(), 8u + 21u);
    EXPECT_EQ(std::vector<Byte>(sent.begin() + 8, sent.begin() + 13),
              (std::vector<Byte>{0x06, 0x58, 0x30, 0x00, 0x10}));
    EXPECT_EQ(sent.size(), 8u + 17u * 21u);

    std::vector<std::string> expected_labels{"正在与对讲机联络 ！"};
    std::vector<int> expected_progress{0};
    for (int n = 1; n <= 16; ++n) {
        expected_labels.push_back("正在写入  " + std::to_string(n - 1) + "  数据块");
        // Progress has no step for the band record, so the bar ends at 16 * 100 / 17 = 94 and not
        // at 100.
        expected_progress.push_back(n * 100 / 17);
    }
    expected_labels.push_back("信令参数写入完毕 ！");
    EXPECT_EQ(labels.seen, expected_labels);
    EXPECT_EQ(progress.seen, expected_progress);
    EXPECT_EQ(w->ProgressBar1.Value(), 94);
    EXPECT_FALSE(w->MSC.PortOpen());
}

TEST_F(FmLink, WriteIsRefusedWhileABandBoxCannotBeStored) {
    // Each case spoils one box: a negative limit, an empty one, and 1000, which does not fit the
    // three digits of the record. The upper limit of band B keeps its good value.
    struct Case {
        const char* lower_a;
        const char* upper_a;
        const char* lower_b;
        const char* message;
    };
    const Case cases[] = {
        {"136.00000", "-1.00000", "400.00000", " A 段上限频率超出范围 ！"},
        {"", "174.00000", "400.00000", " A 段下限频率超出范围 ！"},
        {"136.00000", "174.00000", "1000", " B 段下限频率超出范围 ！"},
    };
    for (const Case& c : cases) {
        set_band_boxes();
        w->Text_pvfo1_A.Text(c.lower_a);
        w->Text_pvfo2_A.Text(c.upper_a);
        w->Text_pvfo1_B.Text(c.lower_b);
        h.host.clear_log();
        w->Command_Write.user_click();
        h.advance(kEnough);
        EXPECT_EQ(box_texts(), std::vector<std::string>{c.message}) << c.message;
        // The refusal comes before anything is sent, so the radio does not even see the entry
        // bytes.
        EXPECT_TRUE(radio.received.empty()) << c.message;
        EXPECT_FALSE(w->In_transfer());
    }
    // The store ran before the refusal.
    EXPECT_EQ(hex_row(w->FM_stage[15], 0, 3), "01 00 05 09");
}

TEST_F(FmLink, IdentificationTable) {
    for (const linktest::Ident_form& c : linktest::ident_forms(emu::Digit_ident(136, 174))) {
        SCOPED_TRACE(c.what);
        // A fresh program and radio per reply form, since an accepted one changes the panel and
        // the band limits that a refused one must leave untouched.
        Harness hh;
        emu::Radio_emulator r(hh.line(1), emu::Dialect::Digit_ident_editor());
        r.tamper = emu::Replace(Kind::Handshake, 0, c.reply);
        hh.start();
        hh.main().Fm_editor_open();
        frm_FM& fm = hh.window<frm_FM>();
        fm.Command_read.user_click();
        hh.advance(kEnough);
        // The end index of hex_row is inclusive, hence the size less one.
        const std::string trace = hex_row(c.reply, 0, static_cast<int>(c.reply.size()) - 1);
        if (c.accepted) {
            EXPECT_EQ(r.reads.size(), 5u) << trace;
            EXPECT_EQ(hh.main().StatusBar1.PanelText(2), "与对讲机数据通讯正常") << trace;
            EXPECT_EQ(hh.data().Band_a_max, 175) << trace;
            EXPECT_EQ(linktest::last_box(hh), kReadDone) << trace;
        } else {
            EXPECT_TRUE(r.reads.empty()) << trace;
            // One first attempt and three retries.
            EXPECT_EQ(r.attempts, 4) << trace;
            EXPECT_EQ(hh.main().StatusBar1.PanelText(2), kFaultPanel) << trace;
            EXPECT_TRUE(hh.boxes().empty()) << trace;
            EXPECT_EQ(hh.data().Band_a_max, 0) << trace;
        }
    }
}

TEST_F(FmLink, TheRangeOfTheReplyGoesToBothBands) {
    // The emulator is switched after the window has opened; the new range counts because
    // identification takes place in each transfer.
    radio.dialect = emu::Dialect::Digit_ident_editor(400, 479);
    w->Command_read.user_click();
    h.advance(kEnough);
    EXPECT_EQ(panel(8), " 400-- 479 MHZ");
    EXPECT_EQ(panel(10), " 400-- 479 MHZ");
    EXPECT_EQ(h.data().Band_b_min, 400);
    EXPECT_EQ(h.data().Band_b_max, 480);
    EXPECT_EQ(h.data().Freq_max, 480);
}

TEST_F(FmLink, SilentRadioRetriesThreeTimesThenReportsInPanelTwoOnly) {
    radio.tamper = emu::Silent_attempts(99);
    Captions labels(w->Label_tr_count);
    const loop::Millis t0 = h.clock.now();
    w->Command_read.user_click();
    // Each failed attempt with its pause lasts 2,585 ms, so the fourth ends at 4 * 2,585 = 10,340;
    // one millisecond earlier the transfer must still be running.
    h.advance(10'339);
    EXPECT_NE(panel(2), kFaultPanel);
    EXPECT_TRUE(w->In_transfer());
    h.advance(1);
    EXPECT_EQ(panel(2), kFaultPanel);
    EXPECT_FALSE(w->In_transfer());
    std::vector<loop::Millis> starts;
    // An attempt sends only its 8 entry bytes here, so every eighth byte received marks the start
    // of an attempt.
    for (std::size_t i = 0; i < radio.received.size(); i += 8)
        starts.push_back(radio.received[i].at - t0);
    EXPECT_EQ(starts, (std::vector<loop::Millis>{15, 2600, 5185, 7770}));
    EXPECT_EQ(radio.received.size(), 32u);
    EXPECT_TRUE(h.boxes().empty());
    EXPECT_EQ(labels.seen, std::vector<std::string>{"正在与对讲机联络 ！"});
    EXPECT_TRUE(w->ProgressBar1.Visible());
    EXPECT_EQ(w->ProgressBar1.Value(), 0);
    // More time brings no further bytes, so the program has really given up.
    h.advance(kEnough);
    EXPECT_EQ(radio.received.size(), 32u);
}

TEST_F(FmLink, RepliesOf68BytesNeverCompleteAndOf72TheFirst69Count) {
    // Removing one byte leaves the second block at 68 of its 69 bytes, so it times out in all four
    // attempts. The first block arrives whole, yet row 1 keeps its default, because nothing is
    // shown until the read is complete.
    radio.tamper = [](emu::Answer& a) {
        if (a.kind == Kind::Read_reply && a.step == 1) a.bytes.erase(a.bytes.begin());
    };
    w->Command_read.user_click();
    h.advance(kEnough);
    EXPECT_EQ(panel(2), kFaultPanel);
    EXPECT_EQ(radio.attempts, 4);
    EXPECT_EQ(w->MSF_Chann.TextMatrix(1, 1), "88.90000");  // nothing shown

    Harness hh;
    emu::Radio_emulator r(hh.line(1), emu::Dialect::Digit_ident_editor());
    // Zero presets make the last counted byte of the block a known 0 and appear as empty cells.
    r.fill(0x3000, 0x100, 0);
    r.tamper = [](emu::Answer& a) {
        // The three extra bytes bring the reply to 72. Index 68 is the last byte stored; index 69
        // keeps 0xFF instead of taking the 0x11.
        if (a.kind == Kind::Read_reply) a.bytes.insert(a.bytes.end(), {0x11, 0x22, 0x33});
    };
    hh.start();
    hh.main().Fm_editor_open();
    hh.window<frm_FM>().Command_read.user_click();
    hh.advance(kEnough);
    EXPECT_EQ(linktest::last_box(hh), kReadDone);
    EXPECT_EQ(hh.data().Rx_image[3][68], 0);
    EXPECT_EQ(hh.data().Rx_image[3][69], 0xFF);  // from the window's load
    EXPECT_EQ(hh.window<frm_FM>().MSF_Chann.TextMatrix(1, 1), "");
}

TEST_F(FmLink, AReplyFromAnotherAddressIsNotShown) {
    radio.tamper = [](emu::Answer& a) {
        // The second block then claims 0x3140 instead of 0x3040. Its length is right, so the read
        // completes normally, but the block's presets, rows 5 to 8, are left out while the others
        // are updated.
        if (a.kind == Kind::Read_reply && a.step == 1) a.bytes[2] = 0x31;  // 0x3140
    };
    w->Command_read.user_click();
    h.advance(kEnough);
    EXPECT_EQ(linktest::last_box(h), kReadDone);
    EXPECT_EQ(w->MSF_Chann.TextMatrix(5, 1), "");  // the defaults of rows 5..8 stay
    EXPECT_EQ(w->MSF_Chann.TextMatrix(6, 1), "95.50000");
    EXPECT_EQ(w->MSF_Chann.TextMatrix(8, 2), "CCTV4");
    EXPECT_EQ(w->MSF_Chann.TextMatrix(9, 2), "R9");
}

TEST_F(FmLink, ErasedPresetsAndBandRecordShowEmptyAndLeaveTheBoxes) {
    // Erased memory reads as FF, which is no digit: such presets become empty cells, and the band
    // boxes keep what they held.
    radio.fill(0x3000, 0x100, 0xFF);
    radio.fill(0x3F80, 0x40, 0xFF);
    set_band_boxes();
    w->Command_read.user_click();
    h.advance(kEnough);
    EXPECT_EQ(linktest::last_box(h), kReadDone);
    for (int r = 1; r <= 16; ++r) {
        EXPECT_EQ(w->MSF_Chann.TextMatrix(r, 1), "") << r;
        EXPECT_EQ(w->MSF_Chann.TextMatrix(r, 2), "") << r;
    }
    EXPECT_EQ(w->Text_pvfo1_A.Text(), "136.00000");
    EXPECT_EQ(w->Text_pvfo2_B.Text(), "480.00000");
}

TEST_F(FmLink, AcknowledgesThatDoNotCountAndARetryResendsTheSameLines) {
    set_band_boxes();
    radio.tamper = [](emu::Answer& a) {
        if (a.kind == Kind::Write_started && a.attempt == 1) a.bytes = {0x06};  // too early
        if (a.kind == Kind::Write_ack && a.attempt == 1 && a.step == 3) a.bytes = {0x15};
        if (a.kind == Kind::Write_ack && a.attempt == 2 && a.step == 10) a.bytes.clear();
    };
    w->Command_Write.user_click();
    h.advance(kEnough);
    EXPECT_EQ(linktest::last_box(h), kWriteDone);
    EXPECT_EQ(radio.attempts, 3);
    ASSERT_EQ(radio.writes.size(), 4u + 11u + 17u);
    for (std::size_t i = 0; i < radio.writes.size(); ++i) {
        const std::size_t n = i < 4 ? i : i < 15 ? i - 4 : i - 15;
        EXPECT_EQ(radio.writes[i].address, n == 16 ? 0x3F80 : 0x3000 + 16 * n) << i;
        EXPECT_EQ(radio.writes[i].data, radio.writes[i < 15 ? n + 15 : i].data) << i;
    }
}

TEST_F(FmLink, AWriteSendsItsCopyWhileTheGridIsEdited) {
    set_band_boxes();
    w->Command_Write.user_click();
    h.advance(1000);  // a few lines are out
    // Both bounds must hold, or the edits below would not fall in the middle of the write.
    ASSERT_GT(radio.writes.size(), 1u);
    ASSERT_LT(radio.writes.size(), 10u);
    type_into(16, 1, "101.5");
    w->Text_pvfo2_B.Text("470.00000");
    w->Command_Write.user_click();  // stores the grid, then refused
    EXPECT_EQ(linktest::last_box(h), linktest::kBusyBox);
    // The grid's new 101.5 has reached FM_stage, while the line sent later still holds 105.9 from
    // the start of the write, and the band record still holds 480.
    EXPECT_EQ(hex_row(w->FM_stage[15], 0, 3), "01 00 01 05");
    h.advance(kEnough);
    EXPECT_EQ(linktest::last_box(h), kWriteDone);
    ASSERT_EQ(radio.writes.size(), 17u);
    EXPECT_EQ(hex_row(radio.writes[15].data, 0, 3), "01 00 05 09");
    EXPECT_EQ(hex_row(radio.writes[16].data, 9, 11), "04 08 00");
}

TEST_F(FmLink, WhileBusyTheWindowRefusesAndTheTransferGoesOn) {
    w->Command_read.user_click();
    h.advance(150);  // the first block has come
    ASSERT_TRUE(w->In_transfer());
    w->Command_read.user_click();
    w->Command_Write.user_click();
    w->Command_open.user_click();
    w->Command_save.user_click();
    w->Command_Clear.user_click();
    w->Command_close.user_click();
    h.host.unload_form(*w);
    h.main().File_exit.user_click();
    // Reading, writing, opening and saving share one text, clearing has its own, and the three
    // ways of closing are refused alike.
    EXPECT_EQ(box_texts(),
              (std::vector<std::string>{linktest::kBusyBox, linktest::kBusyBox, linktest::kBusyBox,
                                        linktest::kBusyBox, "正在进行读写操作,请勿进行清除操作 ！,",
                                        kCloseRefused, kCloseRefused, kCloseRefused}));
    EXPECT_TRUE(h.host.running());
    EXPECT_TRUE(h.host.is_loaded<frm_FM>());
    EXPECT_FALSE(h.host.is_loaded<Form_open_chann>());
    EXPECT_EQ(w->MSF_Chann.TextMatrix(1, 1), "88.90000");
    h.advance(kEnough);
    EXPECT_EQ(linktest::last_box(h), kReadDone);
    // The same exit works once the transfer is over, so the refusal depends only on the busy
    // state.
    h.main().File_exit.user_click();
    EXPECT_FALSE(h.host.running());
}

TEST_F(FmLink, ThePauseBeforeARetryCountsAsBusyForClosingButNotForANewStart) {
    radio.tamper = emu::Silent_attempts(1);
    w->Command_read.user_click();
    // The second attempt would send its first byte at 2,600 ms, so this moment lies in the pause,
    // with the port closed.
    h.advance(1200);  // the first attempt has timed out; its retry waits
    ASSERT_FALSE(w->MSC.PortOpen());
    w->Command_close.user_click();
    h.main().File_exit.user_click();
    EXPECT_EQ(box_texts(), (std::vector<std::string>{kCloseRefused, kCloseRefused}));
    EXPECT_TRUE(h.host.running());
    // A new start in the pause runs on; the old pause's end does not stop it.
    w->Command_read.user_click();
    h.advance(kEnough);
    // The silent attempt and the new start make two. A retry still firing from the old pause would
    // make it three.
    EXPECT_EQ(radio.attempts, 2);
    EXPECT_EQ(linktest::last_box(h), kReadDone);
    EXPECT_EQ(radio.reads.size(), 5u);
}

TEST_F(FmLink, APortThatCannotOpen) {
    h.data().Comm_port = 2;
    h.main().Language_eng.user_click();
    h.host.clear_log();
    w->Command_read.user_click();
    h.advance(kEnough);
    ASSERT_EQ(h.boxes().size(), 1u);
    EXPECT_EQ(h.boxes()[0].text,
              "Communication port is error, please setting right communication port . ！");
    // Lower-case "prompt" here, unlike the "Operate Prompt" of the completion boxes; the
    // comparison is exact.
    EXPECT_EQ(h.boxes()[0].title, "Operate prompt");
    EXPECT_FALSE(w->In_transfer());
    EXPECT_FALSE(w->ProgressBar1.Visible());
    EXPECT_EQ(w->Label_tr_count.Caption(), "");
}

TEST_F(FmLink, EnglishTexts) {
    h.main().Language_eng.user_click();
    set_band_boxes();
    // Created after the language switch, so only captions of the two transfers are recorded: 0 to
    // 5 belong to the read, and the write starts at 6.
    Captions labels(w->Label_tr_count);
    w->Command_read.user_click();
    h.advance(kEnough);
    w->Command_Write.user_click();
    h.advance(kEnough);
    ASSERT_EQ(box_texts(),
              (std::vector<std::string>{"Complete reading the data from transceiver.",
                                        "Complete writing Signal parameters to the transceiver."}));
    for (const ui::LogEntry& e : h.boxes()) EXPECT_EQ(e.title, "Operate Prompt");
    EXPECT_EQ(labels.seen[1], "Reading 3 Data Block");
    EXPECT_EQ(labels.seen[5], "Read FM Radio parameters in gear. ");
    EXPECT_EQ(labels.seen[6], "Connecting with transceiver. ");
    EXPECT_EQ(labels.seen[7], "Writing  0  Data Block");
    EXPECT_EQ(labels.seen.back(), "Complete writing Signal parameters ");
    EXPECT_EQ(panel(2), "Connect well with radio.");
}

}  // namespace
