/*
 * Checks the two directions between Stage_image and a settings window's controls. Show_option_para
 * reads settings and VFO records in the layout received from the radio, and Collect_option_para
 * writes them back in the layout that is sent and saved. The VFO records sit in different rows in
 * the two layouts: from rows 10 and 12 they are shown, into rows 6 to 9 they are collected. A
 * collection also clears what is no field, so the tests look at fields that survive, values that
 * are limited to a list and bytes that turn to 0.
 */
#include <gtest/gtest.h>

#include "tests/options_variants/variant_fixture.h"

namespace {

using varianttest::Variant;

class DisplayCollect : public Variant {
protected:
    void SetUp() override {
        Variant::SetUp();
        open();
    }
    // Settings bytes and both VFO records in the received layout, shown.
    void show(std::initializer_list<std::pair<int, int>> settings,
              const std::array<int, 24>& vfo_a = kPlainVfo,
              const std::array<int, 24>& vfo_b = kPlainVfo) {
        // Settings that are not passed keep their earlier bytes, while both VFO records are
        // written anew, by default with the plain record.
        for (auto [n, v] : settings) para(n) = static_cast<vq::Cell>(v);
        set_vfo(10, vfo_a);
        set_vfo(12, vfo_b);
        // Cleared just before showing, so that the boxes counted later come from the display
        // itself.
        h.host.clear_log();
        w().Show_option_para();
    }
    // The first eight digits are 136.02500 MHz and the next six an offset of 0.600 MHz; both tones
    // are off and the list bytes 0.
    static constexpr std::array<int, 24> kPlainVfo{1, 3, 6, 0, 2, 5, 0, 0, 0, 0, 0, 6,
                                                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
};

TEST_F(DisplayCollect, AReceivedBlockGoesBackWithOnlyItsFields) {
    // Rx_image rows 2, 3, 5, 6 as a read leaves them: the settings block, 0x0E60.., and the
    // VFO area; row 4 (0x0EA0..0x0EDF) is read but never kept.
    for (int r = 2; r <= 6; ++r)
        for (int p = 0; p <= 68; ++p) d().Rx_image[r][p] = 0x99;
    // Several values are beyond their list or belong to no control, to show what a collection does
    // with them. Data starts at position 5 of a frame, so byte n is at position 5 + n of row 2.
    const std::pair<int, int> settings[] = {
        {0, 7},  {1, 0x55},  {3, 2},  {4, 4},     {6, 5},   {7, 0},     {8, 0},     {9, 45},
        {14, 2}, {16, 3},    {18, 2}, {19, 3},    {20, 30}, {21, 0},    {22, 2},    {23, 1},
        {24, 1}, {29, 0},    {30, 3}, {31, 0},    {34, 1},  {42, 0xDE}, {43, 0x77}, {44, 5},
        {45, 2}, {46, 100},  {47, 9}, {48, 8},    {49, 7},  {50, 6},    {51, 5},    {52, 4},
        {53, 1}, {54, 0x40}, {55, 1}, {56, 0x70},
    };
    for (auto [n, v] : settings) d().Rx_image[2][5 + n] = v;
    // VFO A at 0x0F08 (row 5, from position 5 + 40), VFO B at 0x0F28 (row 6, from 5 + 8).
    const int vfo_a[24] = {1, 4, 5,    0, 1, 2, 5,    0,    0,    0,    0,    6,
                           0, 0, 0x9E, 2, 1, 0, 0x33, 0x44, 0x18, 0x21, 0x43, 0xC0};
    // Mostly out of range on purpose: an erased offset, a tone that is no list item, DCS word 211,
    // and nibbles past their lists.
    const int vfo_b[24] = {0,    8,    7,    5,    0,   0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF,
                           0xFF, 0xFF, 0x58, 0x02, 211, 0, 0, 0, 0xFF, 0x00, 0x70, 0x3F};
    for (int k = 0; k < 24; ++k) {
        d().Rx_image[5][5 + 40 + k] = vfo_a[k];
        d().Rx_image[6][5 + 8 + k] = vfo_b[k];
    }
    // A copy taken beforehand; at the end it proves that neither the transfer from the frames nor
    // the collection touches the radio's image.
    const auto image = d().Radio_image;
    w().Rx_frames_to_image();
    // The four frames that are kept fill sixteen rows with no gap: row 4 follows 0x0E5F, but row 8
    // already holds 0x0EE0, because the frame from 0x0EA0 is dropped. VFO A at 0x0F08 therefore
    // lands in row 10 column 8 and VFO B at 0x0F28 in row 12 column 8.
    EXPECT_EQ(stage(4), "99 99 99 99 99 99 99 99 99 99 99 99 99 99 99 99");  // 0x0E60
    EXPECT_EQ(stage(8), "99 99 99 99 99 99 99 99 99 99 99 99 99 99 99 99");  // 0x0EE0

    Settings_variant& v = w();
    EXPECT_TRUE(box_texts().empty());
    EXPECT_EQ(v.Combo_tot.Text(), "600");  // beyond the list: its last item
    EXPECT_EQ(v.Text_chann_total.Text(), "100");
    EXPECT_TRUE(v.Option_chann.Value());
    EXPECT_TRUE(v.Option_band_b.Value());
    EXPECT_EQ(v.Check_tdr.Value(), 0);
    EXPECT_EQ(v.Combo_Tdr_ab.Enabled(), false);
    EXPECT_EQ(v.Check_Lock.Value(), 1);
    EXPECT_EQ(v.Check_alarm_09old.Value(), 1);
    EXPECT_EQ(v.Text_menu_pwd.Text(), "987654");
    EXPECT_EQ(v.Text_pvfo_d0.Text(), "140");
    EXPECT_EQ(v.Text_pvfo_d1.Text(), "170");
    EXPECT_EQ(v.Text_Freq_a.Text(), "145.01250");
    EXPECT_EQ(v.Combo_Offset_A.ListIndex(), 12);
    EXPECT_EQ(v.Combo_r_ctdcs_a.Text(), "67.0");
    EXPECT_EQ(v.Combo_r_ctdcs_a.ListIndex(), 1);
    EXPECT_EQ(v.Combo_t_ctdcs_a.Text(), "D023N");
    EXPECT_EQ(v.Combo_sft_d_a.Text(), "+");
    EXPECT_EQ(v.Combo_S_info_a.Text(), "9");
    EXPECT_EQ(v.Combo_scr_a.Text(), "3");
    EXPECT_EQ(v.Combo_txp_a.Text(), "LOW");
    EXPECT_EQ(v.Combo_wn_a.Text(), "NARROR");
    EXPECT_EQ(v.Text_Freq_b.Text(), "87.50000");  // a first digit 0 is left out
    EXPECT_EQ(v.Combo_offset_b.ListIndex(), 1999);
    EXPECT_EQ(v.Combo_r_ctdcs_b.Text(), "60.0");  // no item: the text stays
    EXPECT_EQ(v.Combo_r_ctdcs_b.ListIndex(), -1);
    EXPECT_EQ(v.Combo_t_ctdcs_b.Text(), "OFF");  // DCS 211 names no code
    EXPECT_EQ(v.Combo_sft_d_b.Text(), "-");
    EXPECT_EQ(v.Combo_S_info_b.Text(), "15");
    EXPECT_EQ(v.Combo_step_b.Text(), "25.00 KHZ");

    v.Collect_option_para();
    // Byte 1 held 0x55 and the unset bytes 0x99; having no control, they go out as 0. Byte 9 was
    // 45 and comes back as 0x27, that is 39, the index of the last item.
    EXPECT_EQ(stage(0), "07 00 00 02 04 00 05 00 00 27 00 00 00 00 02 00");
    EXPECT_EQ(stage(1), "03 00 02 03 1E 00 02 01 01 00 00 00 00 00 03 00");
    // Byte 42 went in as 0xDE and comes out as 0xDA: bit 2 has no control and is dropped, as is
    // the whole of byte 43. Bytes 44 and 45 held 5 and 2 and come back as 1.
    EXPECT_EQ(stage(2), "00 00 01 00 00 00 00 00 00 00 DA 00 01 01 64 09");
    EXPECT_EQ(stage(3), "08 07 06 05 04 01 40 01 70 00 00 00 00 00 00 00");
    EXPECT_EQ(stage(6), "00 00 00 00 00 00 00 00 01 04 05 00 01 02 05 00");
    // Offsets 18 and 19 of the record held 0x33 and 0x44 and become 0, while the tones and the
    // four list bytes return as received.
    EXPECT_EQ(stage(7), "00 00 00 06 00 00 9E 02 01 00 00 00 18 21 43 C0");
    EXPECT_EQ(stage(8), "00 00 00 00 00 00 00 00 00 08 07 05 00 00 00 00");
    // 0xFF is limited to 2 and 14, giving 2E; 0x70 to step 4, giving 40; in 0x3F neither bit 7 nor
    // bit 6 is set, so it gives 00. DCS word 211 is shown as off and collected as 0.
    EXPECT_EQ(stage(9), "00 09 09 09 05 00 58 02 00 00 00 00 2E 00 40 00");
    // Row 4 was full of 0x99 and rows 10 to 13 held the received VFO records, so the zeros here
    // are written by the collection.
    for (int r : {4, 5, 10, 11, 12, 13, 14, 32})
        EXPECT_EQ(stage(r), "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00") << r;
    EXPECT_EQ(d().Radio_image, image);
}

TEST_F(DisplayCollect, CascadesFollowTheDisplayOrder) {
    // Synchronous display unticks dual watch, which byte 7 had just ticked.
    show({{7, 1}, {42, 0x21}});
    // 0x21 sets bit 0 for this box and bit 5 for the synchronous display. Byte 42 has to be shown
    // after byte 7, or dual watch would end up ticked again.
    EXPECT_EQ(w().Check_chann_menu.Value(), 1);
    EXPECT_EQ(w().Check_chann_syn.Value(), 1);
    EXPECT_EQ(w().Check_tdr.Value(), 0);
    EXPECT_FALSE(w().Combo_Tdr_ab.Enabled());
    w().Collect_option_para();
    EXPECT_EQ(para(7), 0);
    EXPECT_EQ(para(42), 0x21);

    // A scrambler shown above 0 unticks the compander, which the display never sets.
    w().Check_comp.Value(1);
    std::array<int, 24> scr = kPlainVfo;
    // The low nibble 2 is the scrambler; the high 3 is the step.
    scr[22] = 0x32;
    show({}, kPlainVfo, scr);
    EXPECT_EQ(w().Check_comp.Value(), 0);
    EXPECT_EQ(w().Combo_scr_b.ListIndex(), 2);
}

TEST_F(DisplayCollect, ShownChannelCountsOutside1To128AreRefused) {
    struct Case {
        int byte;
        const char* shown;
        bool message;
    };
    // 128 and below down to 1 are accepted. 0, 129 and the erased 0xFF, which is 255, are replaced
    // by 128 with one message.
    const Case cases[] = {{100, "100", false},
                          {0xFF, "128", true},
                          {129, "128", true},
                          {0, "128", true},
                          {128, "128", false}};
    for (const Case& c : cases) {
        show({{46, c.byte}});
        EXPECT_EQ(w().Text_chann_total.Text(), c.shown) << c.byte;
        EXPECT_EQ(box_texts().size(), c.message ? 1u : 0u) << c.byte;
        if (c.message) {
            EXPECT_EQ(box_texts()[0], "信道数在 1 - 128 之间选择");
            EXPECT_EQ(h.boxes()[0].title, "操作提示");
        }
    }
}

TEST_F(DisplayCollect, ToneWordsShownAndCollected) {
    struct Case {
        int low, high;
        int index;         // -1: shown as text, no item
        const char* text;  // the list's text
        int low_out, high_out;
    };
    const Case cases[] = {
        {0x9E, 0x02, 1, "67.0", 0x9E, 0x02},
        {0x75, 0x03, 9, "88.5", 0x75, 0x03},
        {1, 0, 51, "D023N", 1, 0},
        {105, 0, 155, "D754N", 105, 0},
        {106, 0, 156, "D023I", 106, 0},
        {210, 0, 260, "D754I", 210, 0},
        {0, 0, 0, "OFF", 0, 0},
        {0xFF, 0xFF, 0, "OFF", 0, 0},
        {0x12, 0xFF, 0, "OFF", 0, 0},
        {0xFF, 0x00, 0, "OFF", 0, 0},
        {211, 0, 0, "OFF", 0, 0},
        {254, 0, 0, "OFF", 0, 0},
        {0x58, 0x02, -1, "60.0", 0x58, 0x02},
        {0x00, 0x01, -1, "25.6", 0x00, 0x01},
        {0xFE, 0xFE, -1, "6527.8", 0xFE, 0xFE},
    };
    for (const Case& c : cases) {
        std::array<int, 24> vfo = kPlainVfo;
        vfo[16] = c.low;
        vfo[17] = c.high;
        show({}, vfo);
        EXPECT_EQ(w().Combo_t_ctdcs_a.ListIndex(), c.index) << c.low << " " << c.high;
        EXPECT_EQ(w().Combo_t_ctdcs_a.Text(), c.text) << c.low << " " << c.high;
        w().Collect_option_para();
        EXPECT_EQ(d().Stage_image[7][8], c.low_out) << c.low << " " << c.high;
        EXPECT_EQ(d().Stage_image[7][9], c.high_out) << c.low << " " << c.high;
    }
}

TEST_F(DisplayCollect, TypedTonesCollectFromTheirTextWithinTheWordsRange) {
    struct Case {
        const char* text;
        int low, high;
    };
    // What a text in the tone list's field collects as (the display or a paste can leave it).
    const Case cases[] = {{"67.0", 0x9E, 0x02}, {"88.55", 0x76, 0x03}, {"88.45", 0x74, 0x03},
                          {"25.6", 0x00, 0x01}, {"25.5", 0, 0},        {"6553.5", 0xFF, 0xFF},
                          {"6553.6", 0, 0},     {"5", 0, 0},           {"abc", 0, 0},
                          {"1 2 3", 0xCE, 0x04}};
    // The text is turned into tenths, with halves to the even number: 88.55 gives 886 and 88.45
    // gives 884. Results below 256 would read back as DCS words and those above 65535 do not fit
    // two bytes, so both collect as off. Blanks between digits are skipped: "1 2 3" is 123.0, or
    // 0x04CE.
    for (const Case& c : cases) {
        w().Combo_r_ctdcs_b.Text(c.text);
        w().Collect_option_para();
        EXPECT_EQ(d().Stage_image[9][6], c.low) << c.text;
        EXPECT_EQ(d().Stage_image[9][7], c.high) << c.text;
    }
}

TEST_F(DisplayCollect, BoxesAndListsWithoutAnItemCollect) {
    Settings_variant& v = w();
    struct Case {
        ui::TextBox* box;
        const char* text;
        int first_byte;  // settings byte, or -1 for VFO A's frequency
        std::vector<int> bytes;
    };
    // The code is trimmed first, then taken character by character: a letter counts as 0 and
    // missing places are filled with 0. Limits are stored as a hundreds digit and a byte of two
    // decimal nibbles, so 136 is 1, 0x36. A frequency is aligned at its point, which gives 87.5 a
    // leading 0 and fills up short decimals.
    const Case cases[] = {
        {&v.Text_menu_pwd, "", 47, {0, 0, 0, 0, 0, 0}},
        {&v.Text_menu_pwd, "418273", 47, {4, 1, 8, 2, 7, 3}},
        {&v.Text_menu_pwd, " 12a4 ", 47, {1, 2, 0, 4, 0, 0}},
        {&v.Text_pvfo_d0, "136", 53, {1, 0x36}},
        {&v.Text_pvfo_d1, "174", 55, {1, 0x74}},
        {&v.Text_pvfo_d0, "99", 53, {0, 0x99}},
        {&v.Text_Freq_a, "87.50000", -1, {0, 8, 7, 5, 0, 0, 0, 0}},
        {&v.Text_Freq_a, "136.0250", -1, {1, 3, 6, 0, 2, 5, 0, 0}},
        {&v.Text_Freq_a, ".", -1, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        c.box->Text(c.text);
        v.Collect_option_para();
        for (std::size_t k = 0; k < c.bytes.size(); ++k) {
            // VFO A's frequency is collected into the right half of row 6, outside the settings
            // bytes that para() reaches.
            const vq::Cell got = c.first_byte < 0 ? d().Stage_image[6][8 + k]
                                                  : para(c.first_byte + static_cast<int>(k));
            EXPECT_EQ(got, c.bytes[k]) << c.box->name() << " '" << c.text << "' " << k;
        }
    }
    // A shown six-digit code and receive range read back as they were.
    show({{47, 0},
          {48, 1},
          {49, 2},
          {50, 3},
          {51, 4},
          {52, 5},
          {53, 1},
          {54, 0x36},
          {55, 1},
          {56, 0x74}});
    EXPECT_EQ(v.Text_menu_pwd.Text(), "012345");
    EXPECT_EQ(v.Text_pvfo_d0.Text(), "136");
    EXPECT_EQ(v.Text_pvfo_d1.Text(), "174");

    // A typed text that names no item, in a list the window does not correct: the text
    // stays, the byte goes out as 0.
    v.Combo_MDF_A.SetFocus();
    v.Combo_MDF_A.user_key_press('x');
    EXPECT_EQ(v.Combo_MDF_A.Text(), "x");
    EXPECT_EQ(v.Combo_MDF_A.ListIndex(), -1);
    v.Combo_sc_rev.Text("?");
    v.Collect_option_para();
    EXPECT_EQ(para(21), 0);
    EXPECT_EQ(para(18), 0);
    EXPECT_EQ(v.Combo_MDF_A.Text(), "x");
}

TEST_F(DisplayCollect, RecordBytesOfNibblesAndBits) {
    struct Case {
        int offset, byte;
        ui::ComboBox* first;
        int first_index;
        ui::ComboBox* second;
        int second_index;
        int collected;
    };
    Settings_variant& v = w();
    // Each case names both controls that share a byte, and the last number is the byte rebuilt
    // from their indexes. 0x57 has a step nibble beyond the list, so 5 becomes 4 and the byte
    // returns as 0x47 with the scrambler's 7 intact. 0x3F loses its low six bits, which no control
    // shows.
    const Case cases[] = {
        {20, 0x18, &v.Combo_sft_d_a, 1, &v.Combo_S_info_a, 8, 0x18},
        {20, 0xFF, &v.Combo_sft_d_a, 2, &v.Combo_S_info_a, 14, 0x2E},
        {21, 0x21, &v.Combo_Spmute_a, 2, &v.Combo_Optsig_a, 1, 0x21},
        {22, 0x57, &v.Combo_step_a, 4, &v.Combo_scr_a, 7, 0x47},
        {23, 0xC0, &v.Combo_txp_a, 1, &v.Combo_wn_a, 1, 0xC0},
        {23, 0x3F, &v.Combo_txp_a, 0, &v.Combo_wn_a, 0, 0x00},
        {23, 0x40, &v.Combo_txp_a, 0, &v.Combo_wn_a, 1, 0x40},
    };
    for (const Case& c : cases) {
        std::array<int, 24> vfo = kPlainVfo;
        vfo[c.offset] = c.byte;
        show({}, vfo);
        EXPECT_EQ(c.first->ListIndex(), c.first_index) << c.offset << " " << c.byte;
        EXPECT_EQ(c.second->ListIndex(), c.second_index) << c.offset << " " << c.byte;
        v.Collect_option_para();
        // Record offset 8 is column 0 of row 7, hence the 8 taken off.
        EXPECT_EQ(d().Stage_image[7][c.offset - 8], c.collected) << c.offset << " " << c.byte;
    }
    // Offsets to the nearest item, halves to even, beyond the list the last.
    const std::pair<std::array<int, 6>, int> offsets[] = {
        {{0, 1, 0, 0, 0, 0}, 200},
        {{0, 0, 0, 1, 2, 5}, 2},
        {{0, 0, 0, 1, 7, 5}, 4},
        {{0, 9, 9, 9, 5, 0}, 1999},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 1999}};
    // Items are 50 kHz apart and the bytes are digits from 100 MHz down, so 10 MHz is item 200 and
    // 0.125 MHz, at 2.5 steps, is item 2.
    for (const auto& [bytes, index] : offsets) {
        std::array<int, 24> vfo = kPlainVfo;
        for (int k = 0; k < 6; ++k) vfo[8 + k] = bytes[k];
        show({}, kPlainVfo, vfo);
        EXPECT_EQ(v.Combo_offset_b.ListIndex(), index);
    }
    v.Collect_option_para();
    // Seventeen characters are six bytes in hex with five blanks between. The erased offset shown
    // last comes back as 99.950 MHz, the last item.
    EXPECT_EQ(stage(9).substr(0, 17), "00 09 09 09 05 00");
}

TEST_F(DisplayCollect, AfterACollectionTheReceivedVfoRowsAreZero) {
    show({});
    w().Collect_option_para();
    w().Show_option_para();
    // Showing straight after collecting finds zeros in rows 10 to 13, as the records now lie in
    // rows 6 to 9. Just the first of the three MHz digits is left out when it is 0, so two zeros
    // remain before the point.
    EXPECT_EQ(w().Text_Freq_a.Text(), "00.00000");
    EXPECT_EQ(w().Combo_Offset_A.ListIndex(), 0);
}

}  // namespace
