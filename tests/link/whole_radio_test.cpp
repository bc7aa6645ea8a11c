/*
 * Runs the whole-radio read and write windows against an emulated radio on virtual time. A test
 * opens a window from the menu, presses its button, advances the clock and then compares three
 * things: the image in the program's data, the emulator's memory and log of the traffic, and the
 * boxes and captions shown. Faults are put in by a tamper function that alters the emulator's
 * answer at a given kind and step. Reads go in blocks of 64 bytes, writes in rows of 16, so row r
 * of the image stands at radio address 16 * r.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "link/form_comm_read.h"
#include "link/form_comm_write.h"
#include "shared/settings_defaults.h"
#include "shared/work_channel.h"
#include "tests/link/link_fixture.h"
#include "tests/support/harness.h"

namespace {

using emu::Byte;
using emu::Kind;
using linktest::bytes_from;
using linktest::Captions;
using linktest::kCloseRefused;
using linktest::kEnough;
using linktest::kReadDone;
using linktest::Values;

constexpr const char* kWriteDone = "向对讲机写入参数完毕 ！";

// The harness comes before the radio because the emulator is attached to one of its lines and must
// be gone before that line is.
struct WholeRadio : ::testing::Test {
    Harness h;
    emu::Radio_emulator radio{h.line(1)};

    // The high address byte is mixed in because a * 7 alone repeats every 256 bytes: address
    // 0x0000 gets 0x00 and 0x0100 gets 0x01, so a block stored 256 bytes off is noticed.
    void SetUp() override {
        h.start();
        // Every address holds a byte of its own, row 207 included.
        for (int a = 0; a < 0x1810; ++a)
            radio.memory[a] = static_cast<Byte>((a * 7 + (a >> 8)) & 0xFF);
    }
    // Goes through the menu as a user would. While the window is in a transfer the menu is
    // refused, so the tests call this with the window idle or not yet open.
    Form_Comm_Read& reader() {
        h.main().Prog_read.user_click();
        return h.window<Form_Comm_Read>();
    }
    Form_Comm_Write& writer() {
        h.main().Prog_write.user_click();
        return h.window<Form_Comm_Write>();
    }
    std::string last_box() const { return linktest::last_box(h); }
    int count_boxes(const std::string& text) const { return linktest::count_boxes(h, text); }
    // Both ends are included: (0, 206) compares addresses 0x0000 to 0x0CEF.
    bool image_rows_equal_radio(int first, int last) {
        for (int r = first; r <= last; ++r)
            for (int c = 0; c < 16; ++c)
                if (h.data().Radio_image[r][c] != radio.memory[16 * r + c]) return false;
        return true;
    }
};

TEST_F(WholeRadio, ReadCopiesTheRadioAndErasesRow207) {
    vq::RadioData& d = h.data();
    // 96 blocks of 64 bytes end at 0x17FF, the last byte of row 383; row 384 is the first one a
    // read must leave alone.
    d.Radio_image[384][0] = 0x12;  // beyond the read
    Form_Comm_Read& w = reader();
    // The recorders have to be attached before the click, or the first caption and progress value
    // would be missed.
    Captions labels(w.Label_tr_count);
    Values progress(w.ProgressBar1);
    w.Command_read.user_click();
    h.advance(kEnough);

    ASSERT_EQ(last_box(), kReadDone);
    EXPECT_EQ(h.boxes().back().title, "操作提示");
    EXPECT_TRUE(image_rows_equal_radio(0, 206));
    EXPECT_TRUE(image_rows_equal_radio(208, 383));
    // The radio's own bytes at 0x0CF0 start with 0x9C and contain no 0xFF, so this can hold only
    // if the read blanks the row itself.
    for (int c = 0; c < 16; ++c) EXPECT_EQ(d.Radio_image[207][c], 0xFF);
    EXPECT_EQ(d.Radio_image[384][0], 0x12);

    // 96 requests for 0x0000 .. 0x17C0, each reply acknowledged.
    ASSERT_EQ(radio.reads.size(), 96u);
    for (int n = 0; n < 96; ++n) EXPECT_EQ(radio.reads[n], 64 * n);
    // Seven entry letters, 0x02 and one acknowledge make 9 bytes; each block then costs a 4-byte
    // request and a 1-byte acknowledge, 489 bytes in all.
    EXPECT_EQ(radio.received.size(), 7u + 1 + 1 + 96 * 4 + 96);

    std::vector<std::string> want{"正在与对讲机联络 ！"};
    // The block numbers shown run from 3 to 97, which gives 95 captions for the 96 blocks.
    for (int n = 3; n <= 97; ++n) want.push_back("正在读取 " + std::to_string(n) + " 数据块");
    want.push_back("对讲机数据读出正常 ！");
    EXPECT_EQ(labels.seen, want);
    EXPECT_EQ(progress.seen.back(), 100);
    EXPECT_EQ(progress.seen.front(), 3);  // Int(3 / 97 x 100)
    EXPECT_EQ(h.main().StatusBar1.PanelText(2), "与对讲机数据通讯正常");
    EXPECT_FALSE(w.MSC.PortOpen());
    EXPECT_EQ(d.Name_block_flag, 0);

    // A second read starts afresh and overwrites the rows again.
    radio.fill(0x0100, 16, 0x42);
    // The fill changed 0x0100 to 0x010F, which is row 16. The box log is not cleared in between,
    // so the done box is counted twice.
    w.Command_read.user_click();
    h.advance(kEnough);
    EXPECT_EQ(d.Radio_image[16][5], 0x42);
    EXPECT_EQ(count_boxes(kReadDone), 2);
}

TEST_F(WholeRadio, ReadHandshakeOnTheWire) {
    Form_Comm_Read& w = reader();
    w.Command_read.user_click();
    h.advance(kEnough);
    const std::vector<Byte> sent = bytes_from(radio);
    // Fourteen bytes reach just past the first block: 7 letters, 0x02, 0x06, the request 0x53 with
    // address 0x0000 and length 0x40, and the acknowledge of its reply.
    const std::vector<Byte> head(sent.begin(), sent.begin() + 14);
    EXPECT_EQ(head, (std::vector<Byte>{'V', 'Q', '8', 'P', 'R', 'O', 'G', 0x02, 0x06, 0x53, 0x00,
                                       0x00, 0x40, 0x06}));
    EXPECT_EQ(radio.received.front().at, 15);  // the entry goes out on the first tick
}

TEST_F(WholeRadio, WriteSendsTheImageWithSkipsAndShortFrames) {
    vq::RadioData& d = h.data();
    // A uniform 0x55 marks what the write leaves untouched. The addresses checked at the end are
    // the first and last bytes of the skipped rows, such as 0x0810 and 0x09FF for rows 129 to 159,
    // and the first byte after row 384.
    radio.fill(0, 0x2000, 0x55);
    // A copy taken before the click, so the two preparations run here on the same input as in the
    // window.
    vq::RadioData expected = d;  // the image after the two preparations
    vq::Fix_work_chann(expected);
    vq::FM_band_text(expected);
    Form_Comm_Write& w = writer();
    Captions labels(w.Label_tr_count);
    Values progress(w.ProgressBar1);
    w.Command_Write.user_click();
    h.advance(kEnough);

    ASSERT_EQ(last_box(), kWriteDone);
    EXPECT_EQ(w.Label_tr_count.Caption(), "参数写入完毕 ！");
    EXPECT_EQ(progress.seen.back(), 100);
    EXPECT_EQ(labels.seen[1], "正在写入  0  数据块");
    EXPECT_EQ(labels.seen[labels.seen.size() - 2], "正在写入  383  数据块");
    EXPECT_EQ(d.Radio_image, expected.Radio_image);

    // Rows 0 to 384 are 385 rows; 31 + 17 + 7 + 9 = 64 of them are skipped, which leaves 321
    // frames.
    ASSERT_EQ(radio.writes.size(), 321u);
    std::vector<int> rows;
    int full = 0;
    for (const emu::Written& wr : radio.writes) {
        const int r = wr.address / 16;
        rows.push_back(r);
        const bool is_short = wr.data.size() == 1;
        full += !is_short;
        // A row whose first byte is 0xFF goes out as that one byte, except row 0 and rows 128 to
        // 256, which go out whole whatever they hold.
        EXPECT_EQ(is_short, r != 0 && (r < 128 || r > 256) && d.Radio_image[r][0] == 0xFF) << r;
        for (std::size_t c = 0; c < wr.data.size(); ++c) EXPECT_EQ(wr.data[c], d.Radio_image[r][c]);
    }
    EXPECT_EQ(full, 66);  // the start-up image: 66 full and 255 short frames
    for (int r : {0, 128, 256}) {
        const auto at = std::find(rows.begin(), rows.end(), r) - rows.begin();
        EXPECT_EQ(radio.writes[static_cast<std::size_t>(at)].data.size(), 16u) << r;
    }
    EXPECT_EQ(rows.back(), 384);
    // After 128 comes 160, after 206 224, after 232 240, after 246 256.
    for (auto [before, after] : {std::pair{128, 160}, {206, 224}, {232, 240}, {246, 256}}) {
        auto it = std::find(rows.begin(), rows.end(), before);
        // Stops the test before the iterator is used. The next element exists because the last row
        // sent is 384, which is none of the four.
        ASSERT_NE(it, rows.end());
        EXPECT_EQ(*(it + 1), after);
    }
    // The skipped ranges keep what the radio held.
    for (int a : {0x0810, 0x09FF, 0x0CF0, 0x0DFF, 0x0E90, 0x0EFF, 0x0F70, 0x0FFF, 0x1810})
        EXPECT_EQ(radio.memory[a], 0x55) << a;
}

TEST_F(WholeRadio, WriteShortAndFullFramesOnTheWire) {
    vq::RadioData& d = h.data();
    d.Radio_image[0][0] = 0xFF;  // row 0 still goes out whole
    d.Radio_image[5][0] = 0xFF;
    d.Radio_image[257][0] = 0xFF;
    Form_Comm_Write& w = writer();
    w.Command_Write.user_click();
    h.advance(kEnough);
    const std::vector<Byte> sent = bytes_from(radio);
    // Looks for the bytes anywhere in the stream sent, so a frame can be checked without knowing
    // its position.
    auto contains = [&](std::vector<Byte> frame) {
        return std::search(sent.begin(), sent.end(), frame.begin(), frame.end()) != sent.end();
    };
    EXPECT_TRUE(contains({0x58, 0x00, 0x00, 0x10, 0xFF}));
    // Row 5 is address 0x0050. The start of row 6's frame is included to prove that nothing
    // follows the single data byte.
    EXPECT_TRUE(contains({0x58, 0x00, 0x50, 0x01, 0xFF, 0x58, 0x00, 0x60}));
    // Row 257, at 0x1010, is the first row after the range that is sent whole, so it can be
    // shortened again.
    EXPECT_TRUE(contains({0x58, 0x10, 0x10, 0x01, 0xFF}));
    EXPECT_EQ(radio.writes.back().address, 0x1800);
}

TEST_F(WholeRadio, WriteSendsTheImageAsItStoodAtTheStart) {
    vq::RadioData& d = h.data();
    for (int c = 0; c < 16; ++c) d.Radio_image[300][c] = 0x21;
    Form_Comm_Write& w = writer();
    w.Command_Write.user_click();
    h.advance(2000);  // some rows out, row 300 not yet
    for (int c = 0; c < 16; ++c) d.Radio_image[300][c] = 0x77;
    // A second press is refused before it prepares anything.
    d.Radio_image[231][6] = 0xC8;  // a work channel the repair would change
    // A copy from before the second press. If the repair ran ahead of the busy check, row 231
    // would differ from it.
    const auto image = d.Radio_image;
    w.Command_Write.user_click();
    EXPECT_EQ(last_box(), linktest::kBusyBox);
    EXPECT_EQ(d.Radio_image, image);
    h.advance(kEnough);
    ASSERT_EQ(last_box(), kWriteDone);
    // Row 300 is address 0x12C0. It receives the value from the moment of the press, so the frames
    // do not come from the live image.
    EXPECT_EQ(radio.memory[0x12C0], 0x21);
    EXPECT_EQ(d.Radio_image[300][0], 0x77);  // the edit stays for the next write
}

// A read against a radio that misbehaves in the handshake.
struct HandshakeCase {
    const char* what;
    emu::Tamper tamper;
    // True when the read must end with the done box, false when it must end with the failure box.
    bool completes;
};

TEST_F(WholeRadio, HandshakeFaults) {
    // The identification is eight bytes, led by 0xAA and closed by 0xDD. It is step 1 of the
    // handshake; step 0 answers the entry and step 2 is the last acknowledge.
    const std::vector<Byte> good{0xAA, 1, 2, 3, 4, 5, 6, 0xDD};
    std::vector<Byte> bad = good;
    bad[7] = 0xDC;
    std::vector<Byte> bad_then_good = bad;
    bad_then_good.insert(bad_then_good.end(), good.begin(), good.end());
    // Replaces one handshake answer and sends it in two parts: the first at bytes, then the rest
    // after gap ms. The values are captured by copy because the tamper is called long after this
    // function has returned.
    auto split = [](int step, std::vector<Byte> bytes, std::size_t at, loop::Millis gap) {
        return emu::Tamper([=](emu::Answer& a) {
            if (a.kind != Kind::Handshake || a.step != step) return;
            a.bytes = bytes;
            a.split = at;
            a.split_gap_ms = gap;
        });
    };
    // The timing decides as much as the content. The same 16 bytes, a bad and a good
    // identification, succeed with 100 ms between the halves and fail when they come at once.
    // Likewise an extra byte is fatal before the first acknowledge but harmless after it.
    const HandshakeCase cases[] = {
        {"silent radio", emu::Silent_from(Kind::Handshake, 0), false},
        {"entry answered by another byte", emu::Replace(Kind::Handshake, 0, {0x15}), false},
        {"noise before the acknowledge", emu::Replace(Kind::Handshake, 0, {0x33, 0x06}), false},
        {"noise after the acknowledge", emu::Replace(Kind::Handshake, 0, {0x06, 0x33, 0x44}), true},
        {"no identification", emu::Silent_from(Kind::Handshake, 1), false},
        {"wrong end mark", emu::Replace(Kind::Handshake, 1, bad), false},
        {"identification without 0xAA",
         emu::Replace(Kind::Handshake, 1, {0, 1, 2, 3, 4, 5, 6, 0xDD}), false},
        {"seven bytes", emu::Replace(Kind::Handshake, 1, {0xAA, 1, 2, 3, 4, 5, 0xDD}), false},
        {"split identification", split(1, good, 3, 300), true},
        {"a bad one, later a good one", split(1, bad_then_good, 8, 100), true},
        {"a bad and a good one at once", emu::Replace(Kind::Handshake, 1, bad_then_good), false},
        {"last acknowledge wrong", emu::Replace(Kind::Handshake, 2, {0x15}), false},
        {"last acknowledge missing", emu::Silent_from(Kind::Handshake, 2), false},
    };
    for (const HandshakeCase& c : cases) {
        SCOPED_TRACE(c.what);
        h.host.clear_log();
        // A marker that a failed read must leave in place. The radio holds 0x01 at this address,
        // so a copy of its data would show. It is set again for each case because a successful
        // read overwrites it.
        h.data().Radio_image[16][0] = 0x99;
        radio.tamper = c.tamper;
        Form_Comm_Read& w = reader();
        w.Command_read.user_click();
        h.advance(kEnough);
        if (c.completes) {
            EXPECT_EQ(last_box(), kReadDone);
            EXPECT_TRUE(image_rows_equal_radio(0, 206));
        } else {
            EXPECT_EQ(last_box(), linktest::kFailBox);
            EXPECT_EQ(w.Label_tr_count.Caption(), "与对讲机通讯故障 ！");
            EXPECT_FALSE(w.ProgressBar1.Visible());
            EXPECT_EQ(h.data().Radio_image[16][0], 0x99);  // the image is unchanged
        }
        EXPECT_FALSE(w.MSC.PortOpen());
        // Success or failure, the window must end idle with the port closed, or the next case
        // could not reopen it.
        EXPECT_FALSE(w.link().In_transfer());
    }
}

// A read or a write against a radio that misbehaves once the link is up.
struct TransferCase {
    const char* what;
    bool write;
    emu::Tamper tamper;
    bool completes;
};

// Builds a tamper that applies f to one answer, chosen by kind and step, and leaves the others as
// they are. Kind, step and f are copied into the result, so it can outlive the call.
emu::Tamper on_step(Kind kind, int step, std::function<void(emu::Answer&)> f) {
    return [=](emu::Answer& a) {
        if (a.kind == kind && a.step == step) f(a);
    };
}

TEST_F(WholeRadio, TransferFaults) {
    // Read replies count from 0 to 95, write acknowledges from 0 to 320. Replies after the first
    // start with an extra byte, so the command byte is bytes[0] at step 0, while at step 10
    // bytes[3] is the low address byte: 0x0280 becomes 0x02C0. A reply cut to 60 bytes cannot hold
    // its 64 data bytes. The 900 ms delay stays under the response timeout of one second. Unlike
    // in the handshake, noise before a write acknowledge is tolerated.
    const TransferCase cases[] = {
        {"silent at the first block", false, emu::Silent_from(Kind::Read_reply, 0), false},
        {"silent at a middle block", false, emu::Silent_from(Kind::Read_reply, 48), false},
        {"silent at the last block", false, emu::Silent_from(Kind::Read_reply, 95), false},
        {"reply for another address", false,
         on_step(Kind::Read_reply, 10, [](emu::Answer& a) { a.bytes[3] ^= 0x40; }), false},
        {"reply with another command byte", false,
         on_step(Kind::Read_reply, 0, [](emu::Answer& a) { a.bytes[0] = 0x59; }), false},
        {"later reply without its leading byte", false,
         on_step(Kind::Read_reply, 5, [](emu::Answer& a) { a.bytes.erase(a.bytes.begin()); }),
         false},
        {"first reply with a leading byte", false,
         on_step(Kind::Read_reply, 0,
                 [](emu::Answer& a) { a.bytes.insert(a.bytes.begin(), 0x06); }),
         false},
        {"short reply", false,
         on_step(Kind::Read_reply, 7, [](emu::Answer& a) { a.bytes.resize(60); }), false},
        {"delayed reply", false,
         on_step(Kind::Read_reply, 7, [](emu::Answer& a) { a.delay_ms = 900; }), true},
        {"split reply", false,
         on_step(Kind::Read_reply, 7, [](emu::Answer& a) { a.split = 30, a.split_gap_ms = 500; }),
         true},
        {"noise after a reply", false,
         on_step(Kind::Read_reply, 7,
                 [](emu::Answer& a) {
                     a.bytes.insert(a.bytes.end(), {1, 2, 3});
                 }),
         true},
        {"link dropped while reading", false,
         on_step(Kind::Read_reply, 20, [](emu::Answer& a) { a.hang_up = true; }), false},
        {"silent at the first row", true, emu::Silent_from(Kind::Write_ack, 0), false},
        {"silent at a middle row", true, emu::Silent_from(Kind::Write_ack, 160), false},
        {"silent at the last row", true, emu::Silent_from(Kind::Write_ack, 320), false},
        {"negative acknowledge", true, emu::Replace(Kind::Write_ack, 3, {0x15}), false},
        {"double acknowledge", true, emu::Replace(Kind::Write_ack, 3, {0x06, 0x06}), true},
        {"noise before the acknowledge", true, emu::Replace(Kind::Write_ack, 3, {0x33, 0x06}),
         true},
        {"link dropped while writing", true,
         on_step(Kind::Write_ack, 100, [](emu::Answer& a) { a.hang_up = true; }), false},
    };
    for (const TransferCase& c : cases) {
        SCOPED_TRACE(c.what);
        h.host.clear_log();
        // A case that drops the link must not leave the line dead for the next one.
        h.line(1).plug();
        // The count of 321 below is per case, so writes of earlier cases have to go.
        radio.writes.clear();
        h.data().Radio_image[16][0] = 0x99;
        radio.tamper = c.tamper;
        if (c.write) {
            writer().Command_Write.user_click();
        } else {
            reader().Command_read.user_click();
        }
        h.advance(kEnough);
        EXPECT_EQ(last_box(),
                  c.completes ? (c.write ? kWriteDone : kReadDone) : linktest::kFailBox);
        if (!c.write && !c.completes) {
            // Row 16 is in block 4, which has already arrived in the cases that fail at block 5 or
            // later. That it still holds the marker shows that blocks reach the image only when
            // the read has succeeded as a whole.
            EXPECT_EQ(h.data().Radio_image[16][0], 0x99);
        }
        if (c.write && c.completes) {
            // A doubled acknowledge must not count for two rows: each of the 321 frames is still
            // sent once.
            EXPECT_EQ(radio.writes.size(), 321u);
        }
    }
}

TEST_F(WholeRadio, SilentRadioTimesOutAfterASecondAndReportsASecondLater) {
    radio.tamper = emu::Silent_from(Kind::Handshake, 0);
    Form_Comm_Read& w = reader();
    w.Command_read.user_click();
    // The entry goes out at 15 ms, so one second without an answer ends at 1015 ms; this stops one
    // millisecond short of it.
    h.advance(1014);
    EXPECT_TRUE(w.link().Read_busy());
    EXPECT_TRUE(w.MSC.PortOpen());
    h.advance(1);  // 1015 ms: the response timeout
    // In the second between timeout and report the window is no longer busy and the port is
    // closed, yet the transfer still counts as running.
    EXPECT_FALSE(w.link().Busy());
    EXPECT_FALSE(w.MSC.PortOpen());
    EXPECT_TRUE(w.link().In_transfer());
    h.advance(999);
    EXPECT_EQ(count_boxes(linktest::kFailBox), 0);
    h.advance(1);  // 2015 ms: the failure report, once
    EXPECT_EQ(count_boxes(linktest::kFailBox), 1);
    EXPECT_EQ(h.boxes().back().title, "操作提示");
    h.advance(10'000);
    EXPECT_EQ(count_boxes(linktest::kFailBox), 1);
    EXPECT_FALSE(w.link().In_transfer());
}

TEST_F(WholeRadio, BusyWindowRefusesEverythingAndTheTransferCompletes) {
    // At full speed the read would be over too soon to press anything during it; pacing keeps it
    // going past the 3000 ms used here.
    h.line(1).pace(9600);  // a read of some 9 s
    Form_Comm_Read& w = reader();
    writer();  // open and idle
    w.Command_read.user_click();
    h.advance(3000);
    ASSERT_TRUE(w.link().Read_busy());
    // The load count and the address of the window show together that a refused reopening neither
    // replaces the window nor loads a second one.
    const int loads = h.loads("Form_Comm_Read");

    w.Command_read.user_click();
    EXPECT_EQ(last_box(), linktest::kBusyBox);
    w.Command_Cancel.user_click();
    EXPECT_EQ(last_box(), kCloseRefused);
    h.main().Prog_read.user_click();  // reopen: refused, the same window runs on
    EXPECT_EQ(last_box(), kCloseRefused);
    h.main().Toolbar1.user_click("read");
    EXPECT_EQ(last_box(), kCloseRefused);
    EXPECT_EQ(&h.window<Form_Comm_Read>(), &w);
    EXPECT_EQ(h.loads("Form_Comm_Read"), loads);

    h.main().Language_eng.user_click();  // the idle window relabels, the busy one does not
    // The window is looked up again here, since a language switch loads an idle window anew and
    // earlier references to it would dangle.
    EXPECT_EQ(h.window<Form_Comm_Write>().Caption(), "Write Data to Radio");
    EXPECT_EQ(w.Caption(), "从对讲机读取数据");

    h.main().File_exit.user_click();  // exit stops at the busy window
    EXPECT_TRUE(h.host.running());
    EXPECT_TRUE(w.link().Read_busy());

    h.advance(kEnough);
    // The closing texts follow the language in force when they are shown, so a read started in
    // Chinese ends with an English box.
    EXPECT_EQ(last_box(), "Complete reading the data from transceiver.");
    EXPECT_EQ(w.Label_tr_count.Caption(), "Read Signal parameters in gear. ");
    h.main().Menu_Exit.user_click();
    EXPECT_FALSE(h.host.running());
}

TEST_F(WholeRadio, MissingPortGivesThePortErrorAndASecondPressTriesAgain) {
    h.data().Comm_port = 2;  // no cable on COM2
    Form_Comm_Read& w = reader();
    w.Command_read.user_click();
    EXPECT_EQ(last_box(), linktest::kPortBox);
    EXPECT_EQ(h.boxes().back().title, "操作提示");
    // The flag is -1 after a failed open and returns to 0 as soon as a later open succeeds, before
    // any data has moved.
    EXPECT_EQ(h.data().Port_err, -1);
    EXPECT_EQ(w.Label_tr_count.Caption(), "");
    EXPECT_FALSE(w.link().In_transfer());

    h.main().Language_eng.user_click();
    // The switch has reloaded the idle window, so w must not be used from here on.
    h.window<Form_Comm_Read>().Command_read.user_click();
    EXPECT_EQ(last_box(),
              "Communication port is error, please setting right communication port . ！");
    EXPECT_EQ(h.boxes().back().title, "Operate prompt");

    emu::Radio_emulator second(h.line(2));
    h.window<Form_Comm_Read>().Command_read.user_click();
    EXPECT_EQ(h.data().Port_err, 0);
    h.advance(kEnough);
    EXPECT_EQ(last_box(), "Complete reading the data from transceiver.");
}

TEST_F(WholeRadio, WritePreparesTheImageEvenWhenThePortFails) {
    vq::RadioData& d = h.data();
    d.Comm_port = 3;
    // Copied after the port number is set, so both images start from the same data.
    vq::RadioData expected = d;
    vq::Fix_work_chann(expected);
    vq::FM_band_text(expected);
    writer().Command_Write.user_click();
    EXPECT_EQ(last_box(), linktest::kPortBox);
    // The preparations run before the port is opened, so a write that sends nothing still changes
    // the image.
    EXPECT_EQ(d.Radio_image, expected.Radio_image);
}

TEST_F(WholeRadio, ThePortIsHeldByOneWindowAtATime) {
    Form_Comm_Read& r = reader();
    Form_Comm_Write& w = writer();
    r.Command_read.user_click();
    h.advance(500);
    w.Command_Write.user_click();
    EXPECT_EQ(last_box(), linktest::kPortBox);
    // The refused write ends at once and leaves the read on the shared port undisturbed.
    EXPECT_FALSE(w.link().Busy());
    h.advance(kEnough);
    EXPECT_EQ(last_box(), kReadDone);
}

TEST_F(WholeRadio, AStartCancelsTheFailureReportStillPending) {
    // Silences the first attempt only, so the second press finds a radio that answers.
    radio.tamper = emu::Silent_attempts(1);
    Form_Comm_Read& w = reader();
    w.Command_read.user_click();
    h.advance(1500);  // timed out at 1015, the report would come at 2015
    ASSERT_TRUE(w.link().In_transfer());
    ASSERT_FALSE(w.link().Busy());
    // Closing is still refused in this gap, because the failure report is pending.
    w.Command_Cancel.user_click();
    EXPECT_EQ(last_box(), kCloseRefused);
    // A new start is allowed in the same gap. It has to drop the pending report, which would
    // otherwise appear at 2015 ms in the middle of the second read.
    w.Command_read.user_click();
    h.advance(kEnough);
    EXPECT_EQ(last_box(), kReadDone);
    EXPECT_EQ(count_boxes(linktest::kFailBox), 0);
}

TEST_F(WholeRadio, WindowsOpenFromMenuAndToolbarAndRelabelOnALanguageSwitch) {
    h.main().Toolbar1.user_click("read");
    h.main().Toolbar1.user_click("write");
    Form_Comm_Read& r = h.window<Form_Comm_Read>();
    Form_Comm_Write& w = h.window<Form_Comm_Write>();
    EXPECT_EQ(r.Caption(), "从对讲机读取数据");
    EXPECT_EQ(r.Command_read.Caption(), "读取");
    EXPECT_EQ(w.Command_Write.Caption(), "写入");
    EXPECT_EQ(r.Command_Cancel.Caption(), "取消");
    EXPECT_EQ(r.Command_Help.Caption(), "帮助");
    EXPECT_EQ(h.data().Comm_read_loaded, -1);
    EXPECT_EQ(h.data().Comm_write_loaded, -1);
    const MDImain& m = h.main();
    // The window takes its size from the main window: with a main window 10000 wide and 8000 high
    // it is 4000 by 2000, and its top is 6000 / 1.45, rounded to 4138.
    EXPECT_EQ(r.Width(), static_cast<int>(std::lround(m.Width() / 2.5)));
    EXPECT_EQ(r.Height(), m.Height() / 4);
    EXPECT_EQ(r.Top(), static_cast<int>(std::lround((m.Height() - r.Height()) / 1.45)));

    h.main().Language_eng.user_click();
    EXPECT_EQ(h.window<Form_Comm_Read>().Caption(), "Read Data From Radio");
    EXPECT_EQ(h.window<Form_Comm_Read>().Command_read.Caption(), "Read");
    EXPECT_EQ(h.window<Form_Comm_Write>().Caption(), "Write Data to Radio");
    EXPECT_EQ(h.window<Form_Comm_Write>().Command_Write.Caption(), "Write");
    // One load from the toolbar and one from the language switch, which is why the windows are
    // fetched again above instead of using r and w.
    EXPECT_EQ(h.loads("Form_Comm_Read"), 2);

    h.window<Form_Comm_Write>().Command_Cancel.user_click();  // idle: closes
    EXPECT_FALSE(h.host.is_loaded<Form_Comm_Write>());
    // The loaded flag goes from -1 back to 0 on closing, so it has to follow the window's real
    // state.
    EXPECT_EQ(h.data().Comm_write_loaded, 0);
    h.window<Form_Comm_Read>().Close_me();
    EXPECT_FALSE(h.host.is_loaded<Form_Comm_Read>());
}

}  // namespace
