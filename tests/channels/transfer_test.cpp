#include <gtest/gtest.h>

#include "editors/channels/chann_record.h"
#include "editors/channels/frm_chann.h"
#include "files/file_dialog.h"
#include "link/form_comm_read.h"
#include "tests/channels/channel_fixture.h"
#include "tests/link/link_fixture.h"
#include "tests/support/radio_emulator.h"

namespace {

using emu::Byte;
using emu::Kind;
using linktest::Captions;
using linktest::kBusyBox;
using linktest::kEnough;
using linktest::kFailBox;
using linktest::kReadDone;
using linktest::Values;
using Texts = std::vector<std::string>;

constexpr const char* kWriteDone = "向对讲机写入数据完毕 ！";

class ChannelTransfer : public ChannelEditor {
protected:
    void SetUp() override {
        ChannelEditor::SetUp();
        // Neighbouring bytes differ, so a shifted copy shows up. A record's first byte is 112 * n
        // modulo 256, a multiple of 16 and so not 0xFF; no channel read back counts as empty, and
        // the grid rebuild erases nothing.
        for (int a = 0; a < 0x2000; ++a) radio.memory[a] = static_cast<Byte>(a * 7);
        new_boxes();
    }
    // The window is reopened to take up the new count, so call this before typing an edit.
    void set_channels(int n) {
        d().Chann_total = static_cast<vq::Cell>(n);
        reopen();
    }
    std::vector<Byte> image_bytes(int row) {
        std::vector<Byte> out;
        for (int c = 0; c < 16; ++c) out.push_back(static_cast<Byte>(d().Radio_image[row][c]));
        return out;
    }
    std::vector<Byte> memory_bytes(int address, int n = 16) {
        return {radio.memory.begin() + address, radio.memory.begin() + address + n};
    }
    loop::Millis now() const { return h.clock.now(); }

    emu::Radio_emulator radio{h.line(1), emu::Dialect::Channel_editor()};
};

TEST_F(ChannelTransfer, ReadFetchesOneBlockPairMoreThanTheChannelsNeed) {
    const auto before = d().Radio_image;
    Values progress(w().ProgressBar1);
    Captions labels(w().Label_tr_count);
    w().Command_read_Click();
    h.advance(kEnough);
    ASSERT_EQ(new_boxes(), Texts{kReadDone});
    std::vector<std::uint16_t> want;
    // A block of 64 bytes holds four channels, so 128 channels need 32 pairs of a record block and
    // a name block; the extra pair makes 33.
    for (int k = 0; k < 33; ++k) {
        want.push_back(static_cast<std::uint16_t>(64 * k));
        want.push_back(static_cast<std::uint16_t>(0x1000 + 64 * k));
    }
    EXPECT_EQ(radio.reads, want);
    for (int n = 0; n < 128; ++n) {
        ASSERT_EQ(image_bytes(n), memory_bytes(16 * n)) << n;
        ASSERT_EQ(image_bytes(256 + n), memory_bytes(0x1000 + 16 * n)) << n;
    }
    EXPECT_EQ(d().Radio_image[128], before[128]);  // the extra pair is not used
    EXPECT_EQ(d().Radio_image[384], before[384]);
    EXPECT_EQ(cell(2, 2), chann::Cov_Freq(radio.memory[16], radio.memory[17], radio.memory[18],
                                          radio.memory[19]));
    // The bar shows whole percents, cut down: step 2 of 34 is 5.88 and shows 5, step 3 is 8.82 and
    // shows 8.
    std::vector<int> values{0};
    for (int c = 2; c <= 34; ++c)
        if (xfer::Percent(c, 34) != values.back()) values.push_back(xfer::Percent(c, 34));
    EXPECT_EQ(progress.seen, values);
    EXPECT_EQ(values[1], 5);
    EXPECT_EQ(values[2], 8);
    EXPECT_EQ(labels.seen[1], "正在读取 2 数据块");
    EXPECT_EQ(labels.seen[labels.seen.size() - 2], "正在读取 34 数据块");
    EXPECT_EQ(labels.seen.back(), "信道数据读出正常 ！");
    EXPECT_EQ(h.main().StatusBar1.PanelText(2), "与对讲机数据通讯正常");
    EXPECT_EQ(d().Freq_min, 136);  // the identification sets no limits here
    EXPECT_EQ(d().Freq_max, 174);
    EXPECT_EQ(h.main().StatusBar1.PanelText(7), "VHF:136-174MHZ");
    EXPECT_FALSE(w().MSC.PortOpen());
}

TEST_F(ChannelTransfer, ReadOfFiveChannelsCopiesOnlyThem) {
    set_channels(5);
    const auto before = d().Radio_image;
    w().Command_read_Click();
    h.advance(kEnough);
    ASSERT_EQ(new_boxes(), Texts{kReadDone});
    // Five channels take two blocks, and the extra one makes three pairs.
    EXPECT_EQ(radio.reads,
              (std::vector<std::uint16_t>{0x0000, 0x1000, 0x0040, 0x1040, 0x0080, 0x1080}));
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(image_bytes(n), memory_bytes(16 * n)) << n;
        EXPECT_EQ(image_bytes(256 + n), memory_bytes(0x1000 + 16 * n)) << n;
    }
    for (int n = 5; n < 12; ++n) {
        EXPECT_EQ(d().Radio_image[n], before[n]) << n;
        EXPECT_EQ(d().Radio_image[256 + n], before[256 + n]) << n;
    }
    EXPECT_EQ(d().Rx_image[3][5], radio.memory[0x80]);     // record block k in row k + 1
    EXPECT_EQ(d().Rx_image2[4][5], radio.memory[0x1080]);  // name block k in row k + 2
}

// A frame's data starts four bytes after its X. The X is accepted at positions 0 and 1; with it
// elsewhere or absent, the data is taken from position 4.
TEST_F(ChannelTransfer, UnpackFindsTheHeaderAtTheFirstOrSecondPositionOnly) {
    set_channels(4);
    struct Case {
        int x_at;  // where the 'X' stands; -1: nowhere
        int data_at;
    };
    const Case cases[] = {{0, 4}, {1, 5}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {-1, 4}};
    for (const Case& c : cases) {
        // Filler bytes equal their position, plus 100 in the name frame, so a copied byte tells
        // where it came from, and neither range contains 88, the code of X. Data starting at 5
        // ends at 5 + 63 = 68, hence the last index.
        for (int i = 0; i <= 68; ++i) {
            d().Rx_image[1][i] = static_cast<vq::Cell>(i);
            d().Rx_image2[2][i] = static_cast<vq::Cell>(i + 100);
        }
        if (c.x_at >= 0) d().Rx_image[1][c.x_at] = d().Rx_image2[2][c.x_at] = 'X';
        w().Chann_unpack();
        // With the X at position 5 and the data from 4, byte 1 of channel 0 is the X itself.
        EXPECT_EQ(d().Radio_image[0][1], c.data_at + 1 == c.x_at ? 'X' : c.data_at + 1) << c.x_at;
        EXPECT_EQ(d().Radio_image[3][15], c.data_at + 63) << c.x_at;
        EXPECT_EQ(d().Radio_image[259][15], c.data_at + 163) << c.x_at;
    }
}

TEST_F(ChannelTransfer, WriteSendsEachRecordThenItsName) {
    Values progress(w().ProgressBar1);
    Captions labels(w().Label_tr_count);
    w().Command_Write_Click();
    h.advance(kEnough);
    ASSERT_EQ(new_boxes(), Texts{kWriteDone});
    ASSERT_EQ(radio.writes.size(), 256u);
    // Counts the writes that carry all 16 bytes; an empty record or name goes out as a single 0xFF
    // instead.
    int full = 0;
    for (int n = 0; n < 128; ++n) {
        const emu::Written& record = radio.writes[2 * n];
        const emu::Written& name = radio.writes[2 * n + 1];
        EXPECT_EQ(record.address, 16 * n);
        EXPECT_EQ(name.address, 0x1000 + 16 * n);
        full += (record.data.size() == 16) + (name.data.size() == 16);
    }
    EXPECT_EQ(full, 1);  // channel 0's record goes whole, empty or not
    EXPECT_EQ(radio.writes[0].data, std::vector<Byte>(16, 0xFF));
    EXPECT_EQ(radio.writes[1].data, std::vector<Byte>{0xFF});
    EXPECT_EQ(labels.seen[1], "正在写入  1  信道");
    EXPECT_EQ(labels.seen[127], "正在写入  127  信道");
    EXPECT_EQ(labels.seen.back(), "信道数据写入完毕 ！");
    // Neighbouring channels can give the same percent, as 4 and 5 of 128 both give 3, so repeated
    // values are left out.
    std::vector<int> values{0};
    for (int k = 1; k <= 127; ++k)
        if (xfer::Percent(k + 1, 128) != values.back()) values.push_back(xfer::Percent(k + 1, 128));
    EXPECT_EQ(progress.seen, values);
    EXPECT_EQ(values.back(), 100);
}

TEST_F(ChannelTransfer, WriteAfterDefaultAndOfFiveChannelsByteForByte) {
    w().Command_def.user_click();
    w().Command_Write_Click();
    h.advance(kEnough);
    ASSERT_EQ(new_boxes(), Texts{kWriteDone});
    int full = 0;
    for (const emu::Written& wr : radio.writes) full += wr.data.size() == 16;
    // Channel 0 and the table's records 1..6 make seven; the names are empty and go short.
    EXPECT_EQ(full, 7);
    EXPECT_EQ(radio.writes.size(), 256u);

    set_channels(5);
    set_row(258, "41 42 FF 31 FF FF FF FF FF FF FF FF FF FF FF FF");
    radio.writes.clear();
    w().Command_Write_Click();
    h.advance(kEnough);
    ASSERT_EQ(new_boxes(), Texts{kWriteDone});
    ASSERT_EQ(radio.writes.size(), 10u);
    for (int n = 0; n < 5; ++n) {
        const std::vector<Byte> record = image_bytes(n), name = image_bytes(256 + n);
        EXPECT_EQ(radio.writes[2 * n].data,
                  n == 0 || record[0] != 0xFF ? record : std::vector<Byte>{0xFF})
            << n;
        EXPECT_EQ(radio.writes[2 * n + 1].data, name[0] != 0xFF ? name : std::vector<Byte>{0xFF})
            << n;
    }
    // Just the first byte is compared, because a short write changes no more than that in the
    // radio.
    for (int n = 0; n < 5; ++n)  // and the radio's memory holds the channels now
        EXPECT_EQ(memory_bytes(16 * n)[0], image_bytes(n)[0]);
}

TEST_F(ChannelTransfer, BytesLeaveOnTheEditorsPace) {
    set_channels(1);
    const loop::Millis t0 = now();
    w().Command_Write_Click();
    h.advance(kEnough);
    ASSERT_EQ(new_boxes(), Texts{kWriteDone});
    // The entry, 8 bytes 20 ms apart from 15 ms on; then the record frame without its stored
    // 0x06, from 15 ms after the identification came in.
    ASSERT_GE(radio.received.size(), 8u + 20u + 5u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(radio.received[i].at - t0, 15 + 20 * i) << i;
        EXPECT_EQ(radio.received[i].byte, d().Prog_code[i]) << i;
    }
    const loop::Millis ident_at = radio.received[7].at;
    EXPECT_EQ(radio.received[8].byte, 0x58);
    EXPECT_EQ(radio.received[8].at - ident_at, 15);
    EXPECT_EQ(radio.received[9].at - radio.received[8].at, 20);
    // A frame has four bytes before its data: 4 + 16 for the record, which goes whole as it is
    // channel 0's, and 4 + 1 for the empty name.
    EXPECT_EQ(radio.received.size(), 8u + 20u + 5u);  // record 20 bytes, short name 5
}

TEST_F(ChannelTransfer, IdentificationStartsAtTheFirstOrSecondByte) {
    set_channels(1);
    for (const linktest::Ident_form& c : linktest::ident_forms(emu::Range_ident(136, 174))) {
        SCOPED_TRACE(c.what);
        // The attempt counter runs on through the loop, so the altered reply is aimed at the next
        // attempt. An accepted form uses one attempt, a refused one needs the retry.
        const int attempts = radio.attempts;
        // A refused form is dropped and the retry's good one taken.
        radio.tamper = linktest::in_attempt(attempts + 1, Kind::Handshake, 0, c.reply);
        w().Command_read_Click();
        h.advance(kEnough);
        EXPECT_EQ(radio.attempts - attempts, c.accepted ? 1 : 2);
        EXPECT_EQ(new_boxes(), Texts{kReadDone});
    }
}

// The last entry byte leaves at 15 + 7 * 20 = 155 ms, so the timeout comes at 1155. The retry
// starts 1500 ms later, at 2655, and its bytes run from 2670 to 2810. The second timeout falls at
// 3810, and the failure is reported after another 1500 ms, at 5310.
TEST_F(ChannelTransfer, ASilentRadioIsTriedTwiceThenReported) {
    radio.tamper = emu::Silent_attempts(99);
    const loop::Millis t0 = now();
    w().Command_read_Click();
    EXPECT_EQ(w().Label_tr_count.Caption(), "正在与对讲机联络 ！");
    EXPECT_TRUE(w().ProgressBar1.Visible());
    h.advance(1154);
    EXPECT_TRUE(w().MSC.PortOpen());
    h.advance(1);
    EXPECT_FALSE(w().MSC.PortOpen());  // the timeout, 1000 ms after the last entry byte
    h.advance(5309 - 1155);
    ASSERT_EQ(radio.received.size(), 16u);
    EXPECT_EQ(radio.received[8].at - t0, 2670);  // the retry, 1500 ms later
    EXPECT_EQ(radio.received[15].at - t0, 2810);
    EXPECT_TRUE(new_boxes().empty());
    h.advance(1);
    EXPECT_EQ(new_boxes(), Texts{kFailBox});
    EXPECT_EQ(h.main().StatusBar1.PanelText(2), "联机故障 ！");
    h.advance(kEnough);
    EXPECT_EQ(radio.received.size(), 16u);
}

TEST_F(ChannelTransfer, WhileATransferRunsTheWindowRefusesToClearOrClose) {
    radio.tamper = emu::Silent_attempts(99);
    w().Command_def.user_click();
    w().Command_read_Click();
    h.advance(100);
    w().Command_read_Click();
    w().Command_Write_Click();
    w().Command_Clear.user_click();
    w().Command_close.user_click();
    w().File_open_show();
    EXPECT_EQ(new_boxes(), (Texts{kBusyBox, kBusyBox, "正在进行读写操作,请勿进行清除操作 ！,",
                                  "正在进行读写操作,请勿关窗口 ！,", kBusyBox}));
    EXPECT_EQ(cell(2, 2), "136.10000");
    EXPECT_FALSE(h.host.is_loaded<Form_open_chann>());

    // This reaches 2100 ms: the port closed at the first timeout, at 1155, and the retry at 2655
    // is still to come.
    h.advance(2000);  // waiting for the retry counts as running
    h.main().Menu_Exit.user_click();
    EXPECT_EQ(new_boxes(), Texts{"正在进行读写操作,请勿关窗口 ！,"});
    EXPECT_TRUE(h.host.running());
    h.main().Channel_edit.user_click();  // its reopen is refused too
    EXPECT_EQ(new_boxes(), Texts{"正在进行读写操作,请勿关窗口 ！,"});

    h.advance(kEnough);
    EXPECT_EQ(new_boxes(), Texts{kFailBox});
    w().Command_close.user_click();
    EXPECT_FALSE(h.host.is_loaded<frm_chann>());
    EXPECT_EQ(d().Chann_loaded, vq::kFalse);
}

// A port that cannot be opened ends the transfer at once, without the further try that a silent
// radio gets. This holds at the first attempt and at the retry, and the window can be closed
// afterwards.
TEST_F(ChannelTransfer, APortThatFailsAtEitherAttempt) {
    d().Comm_port = 2;  // no such port
    w().Command_read_Click();
    EXPECT_EQ(new_boxes(), Texts{"通讯端口打开错误，请正确设置通讯端口 ！"});
    EXPECT_FALSE(w().link().In_transfer());
    EXPECT_FALSE(w().ProgressBar1.Visible());

    d().Comm_port = 1;
    radio.tamper = emu::Silent_attempts(1);
    w().Command_Write_Click();
    // 1500 ms lies between the first timeout at 1155 and the retry at 2655.
    h.advance(1500);
    h.line(1).unplug();  // gone before the retry
    h.advance(kEnough);
    EXPECT_EQ(new_boxes(), Texts{"通讯端口打开错误，请正确设置通讯端口 ！"});
    EXPECT_FALSE(w().link().In_transfer());
    w().Command_close.user_click();
    EXPECT_FALSE(h.host.is_loaded<frm_chann>());
}

TEST_F(ChannelEditor, AWholeRadioReadShowsAtTheNextActivation) {
    emu::Radio_emulator radio(h.line(1));
    radio.fill(0x0000, 0x2000, 0xFF);
    const std::vector<Byte> record{0x00, 0x25, 0x51, 0x14, 0x00, 0x25, 0x51, 0x14,
                                   0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x44};
    // Address 0x30 is 3 * 16, so this is channel 3, shown in grid row 4, with its name at 0x1030.
    std::copy(record.begin(), record.end(), radio.memory.begin() + 0x30);
    radio.memory[0x1030] = 'A';
    type_in(1, 2, "146");  // pending: committed before the read window opens
    h.main().Prog_read.user_click();
    // 146.00000 is stored as 00 00 60 14. The read that follows replaces this record with the
    // radio's erased bytes.
    EXPECT_EQ(d().Radio_image[0][2], 0x60);
    h.window<Form_Comm_Read>().Command_read.user_click();
    h.advance(kEnough);
    ASSERT_EQ(linktest::last_box(h), "从对讲机中读取数据完毕 ！");
    EXPECT_EQ(cell(4, 2), "");  // the grid is not told
    h.host.user_activate(w());
    EXPECT_EQ(cell(4, 2), "145.12500");
    EXPECT_EQ(cell(4, 12), "A");
    EXPECT_EQ(cell(1, 2), "");  // channel 0 came back empty from the radio
}

TEST_F(ChannelTransfer, APendingEditIsWrittenFirst) {
    set_channels(1);
    type_in(1, 2, "145.5");
    w().Command_Write_Click();
    h.advance(kEnough);
    ASSERT_EQ(new_boxes(), Texts{kWriteDone});
    // 145.5 is stored as 00 00 55 14, so the third data byte shows that the edit was committed
    // before the first frame was built.
    EXPECT_EQ(radio.writes[0].data[2], 0x55);
}

}  // namespace
