/*
 * Checks how the option window shows VFO A and stores it back in Radio_image. The tests seed the
 * record's bytes, open the window through the main form, and compare the controls with the bytes
 * found afterwards. Opening is part of what is tested, since it can rewrite a tone, a list byte or
 * a frequency that does not fit. Later edits reach the image at once, with no save step, so the
 * bytes can be read straight after an entry is selected or a lost-focus handler is called.
 */
#include <gtest/gtest.h>

#include "editors/options/frm_option.h"
#include "tests/shared/hex_rows.h"
#include "tests/support/harness.h"

namespace {

using vq::Cell;

// VFO A: bytes +0..+7 in row 240 columns 8..15, +8..+23 in row 241.
class VfoRecords : public ::testing::Test {
protected:
    void SetUp() override { h.start(); }

    // Write the record bytes before calling this, because the window shows and normalises them as
    // it opens.
    frm_option& open() {
        h.main().Optional_edit.user_click();
        return h.window<frm_option>();
    }
    // The column counts on past 15, so offset 7 is row 240 column 15 and offset 8 is row 241
    // column 0; offset 20 gives column 28, that is row 241 column 12. The result refers to the
    // live image, so it serves for seeding and for checking.
    Cell& a(int offset) {
        const int column = 8 + offset;
        return h.data().Radio_image[240 + column / 16][column % 16];
    }
    // Both ends are inclusive, and going through a() lets the range cross from row 240 into row
    // 241.
    std::string a_bytes(int first, int last) {
        std::string text;
        for (int o = first; o <= last; ++o)
            text += (o == first ? "" : " ") + hex_row(std::array{a(o)}, 0, 0);
        return text;
    }
    void set_a(int first, std::initializer_list<Cell> bytes) {
        for (Cell b : bytes) a(first++) = b;
    }
    int boxes() { return static_cast<int>(h.boxes().size()); }

    Harness h;
};

TEST_F(VfoRecords, ErasedRecordIsWrittenBackNormalised) {
    for (int c = 8; c <= 15; ++c) h.data().Radio_image[240][c] = 0xFF;
    for (int c = 0; c <= 15; ++c) h.data().Radio_image[241][c] = 0xFF;
    frm_option& w = open();
    EXPECT_EQ(hex_row(h.data().Radio_image[240], 8, 15), "04 00 00 00 02 05 00 00");
    // Row 241 starts at record offset 8: the offset field at its last entry, both tone words off,
    // band 1, offset 19 left at FF, then three bytes whose nibbles were limited to their lists. In
    // 5F just the high nibble was brought down to 5; the low F is kept.
    EXPECT_EQ(hex_row(h.data().Radio_image[241]),
              "00 09 09 09 05 00 00 00 00 00 01 FF 2E 21 5F FF");
    EXPECT_EQ(w.Vfo_a.Text_Freq.Text(), "400.02500");
    EXPECT_EQ(w.Vfo_a.Combo_Band.Text(), "UHF");
    EXPECT_EQ(boxes(), 0);  // the band's low default replaces "." without a warning
}

TEST_F(VfoRecords, FieldBytesShownAndStoredBack) {
    struct Case {
        int offset;
        Cell byte;
        const char* list;
        const char* shown;
        Cell stored;
    };
    // Two fields can share a byte, as in 0x1E: the high 1 is the shift direction, the low E is 14
    // and shows as "15", one above its index. A nibble beyond its list is stored as the last
    // entry: 0x70 becomes 0x50 and 0x35 becomes 0x21.
    const Case cases[] = {
        {20, 0x1E, "Combo_sft_d_a", "加频", 0x1E},
        {20, 0x1E, "Combo_S_info_a", "15", 0x1E},
        {20, 0x2E, "Combo_sft_d_a", "减频", 0x2E},
        {22, 0x57, "Combo_step_a", "25.00 KHZ", 0x57},
        {22, 0x70, "Combo_step_a", "25.00 KHZ", 0x50},
        {23, 0xC0, "Combo_txp_a", "低功率", 0xC0},
        {23, 0xC0, "Combo_wn_a", "窄带", 0xC0},
        {21, 0x35, "Combo_Spmute_a", "哑音或可选信令", 0x21},
        {18, 0xFF, "Combo_Band_A", "UHF", 0x01},
    };
    for (const Case& c : cases) {
        a(c.offset) = c.byte;
        frm_option& w = open();
        EXPECT_EQ(static_cast<ui::ComboBox*>(w.control(c.list))->Text(), c.shown) << c.list;
        EXPECT_EQ(a(c.offset), c.stored) << c.list << " " << int(c.byte);
    }
    // Choosing HIGH on 0xC0 clears bit 7 only.
    a(23) = 0xC0;
    open().Vfo_a.Combo_txp.ListIndex(0);
    EXPECT_EQ(a(23), 0x40);
}

TEST_F(VfoRecords, OffsetBytesSnapToTheNearestEntry) {
    struct Case {
        std::initializer_list<Cell> bytes;
        int entry;
        const char* stored;
    };
    // The six bytes are decimal digits from 100 MHz down to 1 kHz, and entries are 50 kHz apart.
    // 0.125 MHz is 2.5 steps and goes to 2, while 0.175 MHz is 3.5 steps and goes to 4, so halves
    // go to the even entry. 12.345 MHz is 246.9 steps, hence 247, stored as 12.350.
    const Case cases[] = {
        {{0, 0, 0, 1, 2, 5}, 2, "00 00 00 01 00 00"},
        {{0, 0, 0, 1, 7, 5}, 4, "00 00 00 02 00 00"},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 1999, "00 09 09 09 05 00"},
        {{0, 1, 2, 3, 4, 5}, 247, "00 01 02 03 05 00"},
        {{1, 0, 0, 0, 0, 0}, 1999, "00 09 09 09 05 00"},  // the leading byte counts: 100 MHz
    };
    for (const Case& c : cases) {
        set_a(8, c.bytes);
        frm_option& w = open();
        EXPECT_EQ(w.Vfo_a.Combo_Offset.ListIndex(), c.entry);
        EXPECT_EQ(a_bytes(8, 13), c.stored);
    }
    frm_option& w = open();
    w.Vfo_a.Combo_Offset.ListIndex(1);
    EXPECT_EQ(a_bytes(8, 13), "00 00 00 00 05 00");
    w.Vfo_a.Combo_Offset.ListIndex(247);
    EXPECT_EQ(a_bytes(8, 13), "00 01 02 03 05 00");
}

TEST_F(VfoRecords, ToneWordsShownAndStored) {
    struct Case {
        Cell low, high;
        int entry;  // -1: none shown by entry
        const char* text;
        const char* stored;
    };
    // Words are low byte first. A CTCSS word is the tone in tenths of a hertz: 0x0258 is 600,
    // shown as 60.0 at entry 1, so 670 is entry 71. A small word is a DCS number at entry 2000
    // plus the number, so 5 is 2005. A low byte of FF means off even where the word, here 0x02FF
    // or 76.7, would be a tone.
    const Case cases[] = {
        {0x05, 0x00, 2005, "D032N", "05 00"},
        {0xFF, 0x02, 0, "关", "00 00"},
        {0x58, 0x02, 1, "60.0", "58 02"},
        {0x9E, 0x02, 71, "67.0", "9E 02"},  // a CTCSS word is not rewritten
        {0x7B, 0x04, -1, "114.7", "7B 04"},
        {211, 0x00, -1, "", "D3 00"},  // names no entry: empty, bytes kept
        {254, 0x00, -1, "", "FE 00"},
    };
    for (const Case& c : cases) {
        set_a(14, {c.low, c.high});
        frm_option& w = open();
        if (c.entry >= 0) {
            EXPECT_EQ(w.Vfo_a.Combo_r_ctdcs.ListIndex(), c.entry);
        }
        EXPECT_EQ(w.Vfo_a.Combo_r_ctdcs.Text(), c.text);
        EXPECT_EQ(a_bytes(14, 15), c.stored);
    }
    frm_option& w = open();
    w.Vfo_a.Combo_t_ctdcs.ListIndex(1);
    EXPECT_EQ(a_bytes(16, 17), "58 02");
    // The last CTCSS entry: 0x0A27 is 2599, or 259.9 Hz. The next entry starts the DCS codes at
    // word 1.
    w.Vfo_a.Combo_t_ctdcs.ListIndex(2000);
    EXPECT_EQ(a_bytes(16, 17), "27 0A");
    w.Vfo_a.Combo_t_ctdcs.ListIndex(2001);
    EXPECT_EQ(a_bytes(16, 17), "01 00");
    w.Vfo_a.Combo_t_ctdcs.ListIndex(0);
    EXPECT_EQ(a_bytes(16, 17), "00 00");
}

TEST_F(VfoRecords, TypedTonesAreLookedUpWhenTheListIsLeft) {
    frm_option& w = open();
    ui::ComboBox& list = w.Vfo_a.Combo_r_ctdcs;
    int key = 'd';
    // The handler takes the key by reference: it raises a lower-case letter that may occur in a
    // code and sets a refused key to 0.
    w.Combo_tone_KeyPress(key);
    EXPECT_EQ(key, 'D');
    for (int refused : {int{'x'}, 8, int{' '}, int{'-'}}) {
        key = refused;
        w.Combo_tone_KeyPress(key);
        EXPECT_EQ(key, 0) << refused;
    }
    struct Case {
        const char* typed;
        const char* stored;
        const char* shown;
    };
    // The order matters: the last two cases store nothing, so they expect the D023N that the third
    // case left in the record.
    const Case cases[] = {
        {"067.00", "9E 02", "67.0"},  {"88.5", "75 03", "88.5"}, {"D023N", "01 00", "D023N"},
        {"259.91", "01 00", "D023N"},  // no entry: the stored tone is shown again
        {"", "01 00", "D023N"},
    };
    for (const Case& c : cases) {
        list.Text(c.typed);
        w.Combo_tone_LostFocus(list);
        EXPECT_EQ(a_bytes(14, 15), c.stored) << c.typed;
        EXPECT_EQ(list.Text(), c.shown) << c.typed;
    }
}

TEST_F(VfoRecords, BandChangeReplacesAFrequencyOutsideTheBand) {
    a(18) = 1;  // UHF with 136.02500 stored
    frm_option& w = open();
    EXPECT_EQ(a_bytes(0, 7), "04 00 00 00 02 05 00 00");
    EXPECT_EQ(w.Vfo_a.Text_Freq.Text(), "400.02500");
    EXPECT_EQ(w.Vfo_a.Text_Range.Text(), "400 - 479.9950");
    EXPECT_EQ(h.data().Band_a_min, 400);
    EXPECT_EQ(h.data().Band_a_max, 480);
    EXPECT_EQ(boxes(), 0);
}

TEST_F(VfoRecords, FrequencyCheckKeepsTheFrequencyInTheBandOnTheRaster) {
    struct Case {
        int band;
        const char* typed;
        const char* digits;
        bool warns;
    };
    // Below the band the low default is stored; above it, 625 kHz over the last whole MHz, so
    // 480.001 gives 479.625. The upper limit itself passes. The last two of the five decimals go
    // down to a multiple of 25: 136.12345 becomes 136.12325, although .12350 is nearer.
    const Case cases[] = {
        {0, "135.5", "01 03 06 00 02 05 00 00", true},
        {0, "175.5", "01 07 04 06 02 05 00 00", true},
        {0, "175", "01 07 05 00 00 00 00 00", false},
        {1, "480", "04 08 00 00 00 00 00 00", false},
        {1, "480.001", "04 07 09 06 02 05 00 00", true},
        {0, "145.0125", "01 04 05 00 01 02 05 00", false},
        {1, "446.00625", "04 04 06 00 00 06 02 05", false},
        {1, "438.0075", "04 03 08 00 00 07 05 00", false},
        {0, "136.005", "01 03 06 00 00 05 00 00", false},
        {0, "136.12345", "01 03 06 01 02 03 02 05", false},
    };
    for (const Case& c : cases) {
        a(18) = static_cast<Cell>(c.band);
        frm_option& w = open();
        // Cleared after opening, so that the count below covers just the frequency check.
        h.host.clear_log();
        w.Vfo_a.Text_Freq.Text(c.typed);
        w.Text_Freq_LostFocus(w.Vfo_a);
        EXPECT_EQ(a_bytes(0, 7), c.digits) << c.typed;
        // An ASSERT, because back() on an empty list of boxes is undefined.
        ASSERT_EQ(boxes(), c.warns ? 1 : 0) << c.typed;
        if (c.warns) {
            EXPECT_EQ(h.boxes().back().text, "当前工作频率超出范围 ！");
            EXPECT_EQ(h.boxes().back().title, "操作提示");
        }
    }
    // 175 passes, and a later band change to VHF with it in the box replaces it.
    frm_option& w = open();
    w.Vfo_a.Text_Freq.Text("175");
    // The handler is called directly with the band still VHF from the last case, so it is the band
    // check and not a new selection that replaces 175.
    w.Combo_Band_Click(w.Vfo_a);
    EXPECT_EQ(a_bytes(0, 7), "01 03 06 00 02 05 00 00");
}

TEST_F(VfoRecords, LimitsBelow100MhzKeepTheDigitsInPlace) {
    frm_option& w = open();
    // Set after opening, because opening sets both limits from the band byte. The 100 MHz digit is
    // then stored as 0 and left out of the shown text.
    h.data().Band_a_min = 66;  // as an identification reply may leave them
    h.data().Band_a_max = 89;
    w.Vfo_a.Text_Freq.Text("66.0125");
    w.Text_Freq_LostFocus(w.Vfo_a);
    EXPECT_EQ(a_bytes(0, 7), "00 06 06 00 01 02 05 00");
    EXPECT_EQ(w.Vfo_a.Text_Freq.Text(), "66.01250");

    h.data().Band_a_max = 2000;  // no digits for 1000 MHz and more: nothing is stored
    w.Vfo_a.Text_Freq.Text("1500");
    w.Text_Freq_LostFocus(w.Vfo_a);
    EXPECT_EQ(a_bytes(0, 7), "00 06 06 00 01 02 05 00");
    EXPECT_EQ(w.Vfo_a.Text_Freq.Text(), "66.01250");
}

TEST_F(VfoRecords, FrequencyBoxKeyFilterAndLengthCheck) {
    frm_option& w = open();
    ui::TextBox& box = w.Vfo_a.Text_Freq;
    // The handler changes its own copy of the key here; 0 afterwards means the key was refused.
    auto passes = [&](const char* text, int key) {
        box.Text(text);
        w.Text_Freq_KeyPress(w.Vfo_a, key);
        return key != 0;
    };
    EXPECT_TRUE(passes("145.0125", '0'));  // eight characters: a digit still goes in
    EXPECT_FALSE(passes("145.01250", '0'));
    EXPECT_TRUE(passes("145.01250", '.'));
    EXPECT_TRUE(passes("145.01250", 8));
    EXPECT_FALSE(passes("", '.'));
    EXPECT_FALSE(passes("145", 'a'));

    h.host.clear_log();
    // The point was let through at nine characters above, so ten can be reached; the check on the
    // text then warns once and empties the box.
    box.Text("145.01250.");
    ASSERT_EQ(boxes(), 1);
    EXPECT_EQ(h.boxes().back().text, "频率超出范围 ！");
    EXPECT_EQ(box.Text(), "");
}

}  // namespace
