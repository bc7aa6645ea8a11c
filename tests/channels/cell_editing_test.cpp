/*
 * Exercises cell editing in the channel grid, from opening an editor to the bytes that end up in
 * Radio_image. Clicking a cell opens Text_Edit for frequencies and names or Combo_edit for the
 * other columns. Typed text waits in the editor until the cell is left by mouse, by Enter or by a
 * command, whereas an item picked from a list is written at once. Grid row r uses record r - 1 for
 * the channel and record 255 + r for its name. Leaving by mouse and leaving by Enter are tested
 * apart because they differ for refused frequencies.
 */
#include "editors/channels/chann_record.h"
#include "tests/channels/channel_fixture.h"

namespace {

using Texts = std::vector<std::string>;

constexpr const char* kRxWarning = "接收频率超出范围 ！";
constexpr const char* kTxWarning = "发射频率超出范围 ！";
constexpr const char* kRxFirst = "请先输入接收频率 ！";
constexpr const char* kNameWarning = "信道名称的字符个数最大为 6 位 ！";

// Channel 0: RX 145.50000, TX 150.00000, decode 88.5, encode D023N, flags 0x44.
constexpr const char* kChannel = "00 00 55 14 00 00 50 15 75 03 01 00 00 00 00 44";

class CellEditing : public ChannelEditor {
protected:
    // Reading the boxes here discards those from the base setup, so the first check in a test sees
    // what the test itself caused.
    void SetUp() override {
        ChannelEditor::SetUp();
        new_boxes();
    }
    // Writing the record does not redraw the grid, so row 1 is shown again; an editor opened
    // afterwards then starts from the new contents. The name record is left as it was.
    void load_channel(const char* hex = kChannel) {
        set_row(0, hex);
        w().Chann_row_show(1);
    }
    // Each byte holds two decimal digits, the lowest pair first: 00 00 55 14 is read from the end
    // as 14 55 00 00, which is 145.50000.
    std::string rx(int n) { return hex_row(d().Radio_image[n], 0, 3); }
    std::string tx(int n) { return hex_row(d().Radio_image[n], 4, 7); }
    // The decode word comes first, then the encode word, both low byte first. A tone is stored as
    // ten times its value: 75 03 is 0x0375, or 885, for 88.5.
    std::string tones(int n) { return hex_row(d().Radio_image[n], 8, 11); }
    // Column 0 opens no editor, so this click commits the entry without starting another.
    void leave() { click(1, 0); }
};

TEST_F(CellEditing, AReceiveFrequencyLeftWithTheMouseCreatesTheChannel) {
    type_in(1, 2, "145.5");
    EXPECT_EQ(row_hex(0), kErased);  // typed text reaches the record when the cell is left
    leave();
    // A new channel transmits on its receive frequency, has both tones off as 00 00, and gets the
    // flags 0x44, which show as W and ON in the texts below.
    EXPECT_EQ(row_hex(0), "00 00 55 14 00 00 55 14 00 00 00 00 00 00 00 44");
    EXPECT_EQ(row_hex(256), kErased);
    EXPECT_EQ(row_texts(1), (Texts{"VHF/UHF ", "145.50000", "145.50000", "OFF", "OFF", "HIGH", "W",
                                   "OFF", "OFF", "ON", "1", ""}));
    EXPECT_FALSE(w().Text_Edit.Visible());
    EXPECT_TRUE(new_boxes().empty());
}

TEST_F(CellEditing, EnterCommitsTheReceiveFrequencyAndOpensTheTransmitCell) {
    type_in(1, 2, "145");
    press_enter();
    EXPECT_EQ(row_hex(0), "00 00 50 14 00 00 50 14 00 00 00 00 00 00 00 44");
    EXPECT_EQ(cell(1, 2), "145.00000");
    EXPECT_EQ(w().MSF_Chann.Col(), 3);
    EXPECT_TRUE(w().Text_Edit.Visible());
    // The transmit cell was filled by the commit of the receive frequency, and its editor starts
    // with that copy.
    EXPECT_EQ(w().Text_Edit.Text(), "145.00000");
    EXPECT_EQ(w().Text_Edit.SelLength(), 9);  // selected: typing replaces it
    w().Text_Edit.user_set_text("146.025");
    press_enter();  // on to the decode tone
    EXPECT_EQ(tx(0), "00 25 60 14");
    EXPECT_EQ(w().MSF_Chann.Col(), 4);
    EXPECT_TRUE(w().Combo_edit.Visible());
}

TEST_F(CellEditing, ReceiveEntriesAreReadCutAndRangeChecked) {
    struct Case {
        const char* typed;
        const char* shown;
        bool warned;
    };
    // The limits 174, 400 and 480 themselves are accepted. Exponents are understood and blanks
    // inside a number are skipped. 1e400 is too large for a double, while 1.455E200 fits one but
    // lies outside the bands; both end like 175, with a warning and 136.00000.
    const Case cases[] = {
        {"174", "174.00000", false},        {"400", "400.00000", false},
        {"480", "480.00000", false},        {"1.455E2", "145.50000", false},
        {"00000145.5", "145.50000", false}, {"14 5.5", "145.50000", false},
        {"145.044", "145.04375", false},  // the raster snaps it down
        {"175", "136.00000", true},         {"399.99", "136.00000", true},
        {"480.5", "136.00000", true},       {"1e400", "136.00000", true},
        {"1.455E200", "136.00000", true},   {"abc", "136.00000", true},
    };
    for (bool by_enter : {false, true}) {
        // Each case gets a row of its own, so every entry creates a channel and none edits one
        // left by the case before.
        int r = 1;
        for (const Case& c : cases) {
            type_in(r, 2, c.typed);
            if (by_enter) {
                press_enter();
            }
            // After Enter this leaves the transmit editor that Enter opened. That must add no
            // second warning and must not change the copied frequency.
            click(r, 0);
            EXPECT_EQ(cell(r, 2), c.shown) << c.typed << " enter " << by_enter;
            EXPECT_EQ(cell(r, 3), c.shown) << c.typed;  // a new channel is simplex
            // Converts the stored bytes back, so the record itself is checked and not just the
            // text in the grid.
            EXPECT_EQ(chann::Cov_Freq(d().Radio_image[r - 1][0], d().Radio_image[r - 1][1],
                                      d().Radio_image[r - 1][2], d().Radio_image[r - 1][3]),
                      c.shown)
                << c.typed;
            EXPECT_EQ(d().Radio_image[r - 1][15], 0x44) << c.typed;
            EXPECT_EQ(new_boxes(), c.warned ? Texts{kRxWarning} : Texts{}) << c.typed;
            ++r;
        }
        // Empties the rows again, so the round that uses Enter also starts without channels.
        w().Command_Clear.user_click();
    }
}

TEST_F(CellEditing, AnEmptyReceiveEntryDeletesTheChannel) {
    load_channel();
    set_row(256, "41 42 FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
    // An entry of nothing but blanks counts as empty. The name has a record of its own, 256, which
    // has to be erased together with the channel.
    type_in(1, 2, "   ");
    leave();
    EXPECT_EQ(row_hex(0), kErased);
    EXPECT_EQ(row_hex(256), kErased);
    EXPECT_EQ(row_texts(1), Texts(12, ""));
}

TEST_F(CellEditing, AnOutOfRangeReceiveOnAChannelDiffersByMouseAndEnter) {
    // The transmit frequency differs from the receive frequency here, 150 against 145.5, so the
    // checks can tell a kept value from a copied one. By mouse, the receive bytes alone become
    // 136.00000, stored as 00 00 60 13.
    load_channel();
    type_in(1, 2, "175");
    leave();
    EXPECT_EQ(new_boxes(), Texts{kRxWarning});
    EXPECT_EQ(rx(0), "00 00 60 13");
    EXPECT_EQ(tx(0), "00 00 50 15");  // kept
    EXPECT_EQ(tones(0), "75 03 01 00");

    load_channel();
    type_in(1, 2, "175");
    press_enter();  // the move commits the replacement as an accepted entry
    EXPECT_EQ(new_boxes(), Texts{kRxWarning});
    EXPECT_EQ(rx(0), "00 00 60 13");
    EXPECT_EQ(tx(0), "00 00 60 13");
}

TEST_F(CellEditing, EveryAcceptedReceiveMakesTheChannelSimplex) {
    load_channel();
    type_in(1, 2, "145.5");
    leave();
    EXPECT_EQ(tx(0), "00 00 55 14");
    EXPECT_EQ(tones(0), "75 03 01 00");
    // With FF in the transmit bytes transmission is off, and an accepted receive frequency
    // switches it on again by copying itself there.
    load_channel("00 00 55 14 FF FF FF FF 75 03 FF FF 00 00 00 44");  // TX off
    type_in(1, 2, "146");
    leave();
    EXPECT_EQ(tx(0), "00 00 60 14");
    EXPECT_EQ(cell(1, 3), "146.00000");
}

TEST_F(CellEditing, TransmitEntries) {
    load_channel();
    type_in(1, 3, "");
    leave();  // transmission off
    // Switching transmission off also sets the encode word to FF FF; the decode word 75 03 stays.
    EXPECT_EQ(row_hex(0), "00 00 55 14 FF FF FF FF 75 03 FF FF 00 00 00 44");
    EXPECT_EQ(cell(1, 3), "");
    EXPECT_EQ(cell(1, 5), "");

    // Giving the channel a transmit frequency again does not bring the old encode tone back: the
    // word stays FF FF.
    type_in(1, 3, "430.0125");
    leave();
    EXPECT_EQ(tx(0), "50 12 00 43");
    EXPECT_EQ(cell(1, 5), "OFF");  // FF FF reads as off

    load_channel();
    // A refused entry still replaces the frequency, with 136.00000. Leaving by mouse turns the
    // encode tone off as well, which the same entry with Enter, below, does not do.
    type_in(1, 3, "500");
    leave();
    EXPECT_EQ(new_boxes(), Texts{kTxWarning});
    EXPECT_EQ(tx(0), "00 00 60 13");
    EXPECT_EQ(tones(0), "75 03 FF FF");  // the encode tone goes off

    load_channel();
    type_in(1, 3, "500");
    press_enter();
    EXPECT_EQ(new_boxes(), Texts{kTxWarning});
    EXPECT_EQ(tx(0), "00 00 60 13");
    EXPECT_EQ(tones(0), "75 03 01 00");  // Enter keeps it
    EXPECT_EQ(w().MSF_Chann.Col(), 4);
}

TEST_F(CellEditing, ATransmitFrequencyNeedsAReceiveFrequency) {
    // Without a receive frequency nothing is stored, and the typed text is removed from the cell
    // after the message.
    type_in(1, 3, "145.5");
    leave();
    EXPECT_EQ(new_boxes(), Texts{kRxFirst});
    EXPECT_EQ(cell(1, 3), "");
    EXPECT_EQ(row_hex(0), kErased);
    type_in(1, 3, "145.5");
    press_enter();
    EXPECT_EQ(new_boxes(), Texts{kRxFirst});
    EXPECT_EQ(cell(1, 3), "");
    EXPECT_EQ(w().MSF_Chann.Row(), 2);  // both empty: on to the next row's band cell
    EXPECT_EQ(w().MSF_Chann.Col(), 1);
    EXPECT_TRUE(w().Combo_edit.Visible());
}

TEST_F(CellEditing, EnterInTheLastRowStaysInIt) {
    // From an empty pair of frequencies Enter goes on to the next row, but there is none after
    // 128, so it returns to the band cell of the same row.
    click(128, 3);
    press_enter();
    EXPECT_EQ(w().MSF_Chann.Row(), 128);
    EXPECT_EQ(w().MSF_Chann.Col(), 1);
    EXPECT_TRUE(w().Combo_edit.Visible());

    // With a total of one channel, row 1 is the last one. The window is opened again so that the
    // grid is built for that total.
    d().Chann_total = 1;
    reopen();
    click(1, 3);
    press_enter();
    EXPECT_EQ(w().MSF_Chann.Row(), 1);
    EXPECT_EQ(w().MSF_Chann.Col(), 1);
}

TEST_F(CellEditing, TonePicks) {
    load_channel();
    click(1, 4);
    EXPECT_EQ(w().Combo_edit.ListCount(), 2211);
    struct Case {
        const char* item;
        const char* bytes;
    };
    // Numeric tones are stored as ten times their value, so 88.6 is 886, or 0x0376. The D items
    // are stored as small numbers, D023N as 1 and D754I as 0xD2, which is 210, and OFF is 0.
    const Case decode[] = {{"88.6", "76 03 76 03"},
                           {"D023N", "01 00 01 00"},
                           {"D754I", "D2 00 D2 00"},
                           {"OFF", "00 00 00 00"}};
    for (const Case& c : decode) {
        pick(c.item);
        EXPECT_EQ(tones(0), c.bytes) << c.item;  // the encode tone follows the decode tone
    }
    leave();
    EXPECT_EQ(cell(1, 4), "OFF");
    click(1, 5);
    pick("88.5");
    // The coupling works one way: an encode pick leaves the decode word as it was, here 00 00.
    EXPECT_EQ(tones(0), "00 00 75 03");
    leave();
    EXPECT_EQ(cell(1, 5), "88.5");
}

TEST_F(CellEditing, AnUntouchedToneEditorWritesNothing) {
    // FF FF and 00 00 both show as OFF. Writing back the preselected item would turn FF FF into 00
    // 00 and, from the decode column, would also overwrite the encode word 75 03.
    for (const char* hex : {"00 00 55 14 00 00 55 14 FF FF 75 03 00 00 00 44",
                            "00 00 55 14 00 00 55 14 FF FF FF FF 00 00 00 44"}) {
        load_channel(hex);
        click(1, 4);
        EXPECT_EQ(w().Combo_edit.ListIndex(), 0);  // the current tone is preselected: OFF
        leave();
        EXPECT_EQ(row_hex(0), hex);
        click(1, 5);
        leave();
        EXPECT_EQ(row_hex(0), hex);
    }
}

TEST_F(CellEditing, TypedTonesPickTheItemTheyStandFor) {
    struct Case {
        const char* typed;
        const char* bytes;  // decode and encode words after the cell is left
        const char* shown;
    };
    const char* const kBefore = "FF FF FF FF";
    // Numbers are matched by value, so 88.50 and 088.5 find 88.5, and letters match in either
    // case. Text that stands for no item, 67.05 or 300 or nothing at all, leaves both words as
    // they were and is not taken as OFF.
    const Case cases[] = {
        {"88.5", "75 03 75 03", "88.5"},   {"88.50", "75 03 75 03", "88.5"},
        {"088.5", "75 03 75 03", "88.5"},  {"67", "9E 02 9E 02", "67.0"},
        {"d023n", "01 00 01 00", "D023N"}, {"67.05", kBefore, "OFF"},
        {"300", kBefore, "OFF"},           {"", kBefore, "OFF"},
    };
    for (const Case& c : cases) {
        load_channel("00 00 55 14 00 00 55 14 FF FF FF FF 00 00 00 44");
        click(1, 4);
        type_keys(c.typed);
        leave();
        EXPECT_EQ(tones(0), c.bytes) << c.typed;
        EXPECT_EQ(cell(1, 4), c.shown) << c.typed;
    }
    // Retyping the tone a cell shows is an entry: the decode pick sets the encode tone.
    load_channel("00 00 55 14 00 00 55 14 9E 02 75 03 00 00 00 44");
    click(1, 4);
    type_keys("67.0");
    leave();
    EXPECT_EQ(tones(0), "9E 02 9E 02");
}

TEST_F(CellEditing, ToneEditorsFilterKeys) {
    load_channel();
    click(1, 5);
    // The digits, the point and the n, turned into a capital, make up the result. The x, the minus
    // and the B are dropped, and the backspace character takes nothing away.
    type_keys("8x8-.B5\bn");
    EXPECT_EQ(w().Combo_edit.Text(), "88.5N");
}

TEST_F(CellEditing, TypingIsUndoneOutsideTheToneColumns) {
    load_channel();
    click(1, 6);
    // Outside the tone columns the text part of the list cannot be edited: the item shown comes
    // back, and the power byte keeps its 0.
    w().Combo_edit.user_set_text("LOWER");
    EXPECT_EQ(w().Combo_edit.Text(), "HIGH");
    leave();
    EXPECT_EQ(d().Radio_image[0][14], 0);
}

TEST_F(CellEditing, DropDownsNeedABandAndTheEncodeToneAReceiveFrequency) {
    // Row 1 is still empty, so none of these columns may open a list. A picked band is enough for
    // the decode column, while the encode column also waits for a receive frequency.
    for (int c = 4; c <= 11; ++c) {
        click(1, c);
        EXPECT_FALSE(w().Combo_edit.Visible()) << c;
    }
    click(1, 1);
    pick("VHF/UHF");
    EXPECT_EQ(cell(1, 1), "VHF/UHF");
    click(1, 4);
    EXPECT_TRUE(w().Combo_edit.Visible());
    click(1, 5);
    EXPECT_FALSE(w().Combo_edit.Visible());
    click(1, 0);
    EXPECT_FALSE(w().Combo_edit.Visible());
    EXPECT_FALSE(w().Text_Edit.Visible());
}

TEST_F(CellEditing, BandPicks) {
    // A name left over without a channel: picking a band on the empty row must erase it too.
    set_row(256, "41 FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
    click(1, 1);
    pick("VHF/UHF");  // an empty row: cleared (it is already) and given the band
    EXPECT_EQ(row_hex(256), kErased);
    // The picked item has no trailing blank. A row drawn from its record shows the band with one,
    // so this text also tells that the cell came from the pick.
    EXPECT_EQ(cell(1, 1), "VHF/UHF");
    leave();
    EXPECT_EQ(cell(1, 1), "VHF/UHF");

    load_channel();
    click(1, 1);
    pick("VHF/UHF");  // the band it shows: nothing changes
    leave();
    EXPECT_EQ(row_hex(0), kChannel);
    EXPECT_EQ(cell(1, 2), "145.50000");
}

TEST_F(CellEditing, FieldPicksRewriteOnlyTheirBits) {
    struct Case {
        int col, byte, before;
        const char* item;
        int after;
    };
    // The starting bytes have other bits set to show that they survive. LOW changes the low nibble
    // of 0x36 to 1 and keeps the 3; N clears bit 6 of 0x44; item 15 is stored as 14, so 0x20
    // becomes 0x2E.
    const Case cases[] = {
        {6, 14, 0x36, "LOW", 0x31}, {7, 15, 0x44, "N", 0x04},    {8, 15, 0x44, "BOTH", 0x47},
        {9, 15, 0x44, "ON", 0x4C},  {10, 15, 0x44, "OFF", 0x40}, {11, 12, 0x20, "15", 0x2E},
        {7, 15, 0x04, "W", 0x44},   {10, 15, 0x40, "ON", 0x44},
    };
    for (const Case& c : cases) {
        // Restores the whole channel first, so no case depends on the pick made by the one before.
        set_row(0, kChannel);
        d().Radio_image[0][c.byte] = static_cast<vq::Cell>(c.before);
        w().Chann_row_show(1);
        click(1, c.col);
        pick(c.item);
        EXPECT_EQ(d().Radio_image[0][c.byte], c.after) << c.item;
        leave();
        EXPECT_EQ(cell(1, c.col), c.item);
    }
}

TEST_F(CellEditing, EnterInADropDownMovesRight) {
    load_channel();
    click(1, 1);
    w().Combo_edit.user_key_press(kEnterKey);  // the band cell: nothing
    EXPECT_EQ(w().MSF_Chann.Col(), 1);
    click(1, 10);
    w().Combo_edit.user_key_press(kEnterKey);
    EXPECT_EQ(w().MSF_Chann.Col(), 11);
    w().Combo_edit.user_key_press(kEnterKey);
    // Column 12 is the name, so here the text editor takes over from the list. Going through the
    // lists without picking must leave the record as loaded.
    EXPECT_EQ(w().MSF_Chann.Col(), 12);
    EXPECT_TRUE(w().Text_Edit.Visible());
    EXPECT_EQ(row_hex(0), kChannel);
}

TEST_F(CellEditing, Names) {
    load_channel();
    // Seven characters typed: the seventh is cut off with a warning and the rest become capitals.
    // The minus cannot be stored and leaves FF in its position, so the cell shows ABC-12 until it
    // is drawn again from the record as ABC12.
    type_in(1, 12, "abc-12x");
    leave();
    EXPECT_EQ(new_boxes(), Texts{kNameWarning});
    EXPECT_EQ(h.boxes().back().title, "操作提示");
    EXPECT_EQ(cell(1, 12), "ABC-12");
    EXPECT_EQ(row_hex(256), "41 42 43 FF 31 32 FF FF FF FF FF FF FF FF FF FF");
    w().Chann_row_show(1);
    EXPECT_EQ(cell(1, 12), "ABC12");

    // None of these characters can be stored, so all six name bytes are FF, although the cell
    // still shows the typed text.
    type_in(1, 12, "中文");
    leave();
    EXPECT_EQ(cell(1, 12), "中文");
    EXPECT_EQ(hex_row(d().Radio_image[256], 0, 5), "FF FF FF FF FF FF");
    type_in(1, 12, "-AB");  // stored by position: a leading invalid one hides the name
    leave();
    EXPECT_EQ(hex_row(d().Radio_image[256], 0, 5), "FF 41 42 FF FF FF");
    w().Chann_row_show(1);
    EXPECT_EQ(cell(1, 12), "");

    type_in(2, 12, "AB");  // no name without a channel
    click(2, 0);
    EXPECT_EQ(cell(2, 12), "");
    EXPECT_EQ(row_hex(257), kErased);
    EXPECT_TRUE(new_boxes().empty());

    h.main().Language_eng.user_click();
    load_channel();
    type_in(1, 12, "ABCDEFG");
    leave();
    EXPECT_EQ(h.boxes().back().text, "The letter of channel name max 6 bit . ");
    EXPECT_EQ(h.boxes().back().title, "Operate Prompt");
}

TEST_F(CellEditing, MovingOverCellsWithoutAnOpenEditorChangesNothing) {
    load_channel();
    set_row(256, "41 42 FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
    // Puts the cursor on a column without an editor, so there is no entry that the moves below
    // could commit.
    click(1, 0);
    using ui::NavKey;
    for (NavKey k : {NavKey::Right, NavKey::Right, NavKey::Right, NavKey::End, NavKey::Home,
                     NavKey::Right, NavKey::Right, NavKey::Down, NavKey::Up, NavKey::Left})
        w().MSF_Chann.user_nav_key(k);
    w().MSF_Chann.user_nav_key(NavKey::Home, true);
    w().MSF_Chann.Col(3);  // and a code move
    EXPECT_EQ(row_hex(0), kChannel);
    EXPECT_EQ(row_hex(256), "41 42 FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
    // The trailing blank is the form drawn from the record, which shows that passing over the band
    // cell did not rewrite it.
    EXPECT_EQ(cell(1, 1), "VHF/UHF ");
}

TEST_F(CellEditing, AHeaderClickKeepsTheOpenEditor) {
    type_in(1, 2, "145.5");
    // Row 0 is the header. Clicking it does not count as leaving the cell, so the typed text stays
    // in the editor and is committed later.
    click(0, 5);
    EXPECT_TRUE(w().Text_Edit.Visible());
    EXPECT_EQ(w().Text_Edit.Text(), "145.5");
    leave();
    EXPECT_EQ(rx(0), "00 00 55 14");
}

TEST_F(CellEditing, AScrollHidesTheEditorsAndTheEditStaysPending) {
    type_in(1, 2, "145.5");
    w().MSF_Chann.user_scroll(10, 0);
    EXPECT_FALSE(w().Text_Edit.Visible());
    click(1, 2);  // the same cell again: its editor comes back with the typed text
    EXPECT_TRUE(w().Text_Edit.Visible());
    EXPECT_EQ(w().Text_Edit.Text(), "145.5");
    w().MSF_Chann.user_scroll(20, 0);
    // The click lands in row 30 while the pending edit belongs to row 1, and the commit must go to
    // the cell where the text was typed.
    click(30, 0);
    EXPECT_EQ(rx(0), "00 00 55 14");
}

TEST_F(CellEditing, APendingEditIsCommittedBeforeCommandsThatUseTheImage) {
    type_in(1, 2, "145.5");
    h.app.Commit_pending_edits();
    EXPECT_EQ(rx(0), "00 00 55 14");
    EXPECT_FALSE(w().Text_Edit.Visible());
    // A second call finds nothing pending. Committing the now hidden editor again could store or
    // warn a second time.
    h.app.Commit_pending_edits();  // once
    EXPECT_EQ(new_boxes(), Texts{});

    // Each of the following commands gets a new row, so the bytes found can come only from its own
    // commit.
    type_in(2, 2, "146");
    reopen();
    EXPECT_EQ(rx(1), "00 00 60 14");
    EXPECT_EQ(cell(2, 2), "146.00000");

    type_in(3, 2, "147");
    h.main().Language_eng.user_click();
    EXPECT_EQ(rx(2), "00 00 70 14");

    type_in(4, 2, "148");
    h.main().Menu_Exit.user_click();
    EXPECT_EQ(rx(3), "00 00 80 14");
    EXPECT_FALSE(h.host.running());
}

TEST_F(CellEditing, AnotherWindowBecomingActiveCommitsThePendingEdit) {
    type_in(1, 2, "145.5");
    h.main().proc_setup.user_click();
    EXPECT_EQ(rx(0), "00 00 55 14");
    // Going back to the grid checks that the commit also updated the cell and not just the record.
    h.host.user_activate(w());
    EXPECT_EQ(cell(1, 2), "145.50000");
}

TEST_F(CellEditing, CloseCommitsThePendingEdit) {
    // This row has no channel yet, and the move to the receive cell already leaves the name. When
    // the window closes, the receive frequency is the entry still waiting.
    type_in(1, 12, "x");
    type_in(1, 2, "145.5");
    w().Command_close.user_click();
    EXPECT_EQ(rx(0), "00 00 55 14");
    EXPECT_FALSE(h.host.is_loaded<frm_chann>());
}

}  // namespace
