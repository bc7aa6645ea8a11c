/*
 * Checks that the default initialisers write the expected bytes into the radio image and leave
 * neighbouring rows alone. Each test starts with image rows 0 to 495 filled with 0xFF, the look of
 * erased memory, so a row that was not written stands out. The settings defaults pass through the
 * Option_para array into rows 226 to 229, and the DTMF defaults fill rows 176 to 207.
 */
#include <gtest/gtest.h>

#include "hex_rows.h"
#include "shared/dtmf_defaults.h"
#include "shared/settings_defaults.h"

namespace {

constexpr const char* kErased = "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF";

struct RowCase {
    int row;
    const char* hex;
};

class Defaults : public ::testing::Test {
protected:
    void SetUp() override {
        for (int r = 0; r <= 495; ++r) {
            for (int c = 0; c < 16; ++c) d.Radio_image[r][c] = 0xFF;
        }
    }
    // No start-up step runs: a fresh RadioData addresses every setting by its own byte.
    vq::RadioData d;
};

TEST_F(Defaults, SettingsVfoAndFmLabelRows) {
    vq::Option_para_default(d);
    // Rows 226 to 229 mirror Option_para: byte k lies in row 226 + k / 16, column k % 16.
    // Para_rx_max_lo is 56, so it is row 229, column 8, the 70 of the BCD pair 04 70.
    const RowCase rows[] = {
        {226, "03 00 00 03 00 00 05 00 01 03 00 00 00 00 02 00"},
        {227, "03 00 00 00 05 02 02 00 00 00 00 00 00 03 01 02"},
        {228, "01 00 00 01 05 00 00 00 01 7F 1F 00 01 00 80 04"},  // menu code from byte 47
        {229, "07 02 09 01 06 04 00 04 70 00 00 00 00 00 00 00"},
        {240, "FF FF FF FF FF FF FF FF 01 03 06 00 02 05 00 00"},  // VFO A 136.02500
        {241, "00 00 00 00 00 00 00 00 00 00 00 FF 00 00 50 00"},
        {242, "FF FF FF FF FF FF FF FF 04 07 00 06 02 05 00 00"},  // VFO B 470.62500
        {243, "00 00 00 00 00 00 FF FF FF FF 01 FF 00 00 50 00"},
        {244, "20 20 20 46 4D 20 20 20 36 35 2D 37 35 4D FF FF"},  // "   FM   65-75M"
        {245, "20 20 20 46 4D 20 20 37 36 2D 31 30 38 4D FF FF"},  // "   FM  76-108M"
    };
    for (const RowCase& c : rows) EXPECT_EQ(hex_row(d.Radio_image[c.row]), c.hex) << c.row;
    // Rows just outside the written blocks must stay erased.
    for (int r : {225, 230, 239, 246}) EXPECT_EQ(hex_row(d.Radio_image[r]), kErased) << r;
    EXPECT_EQ(d.Option_para[d.Para_pwd_1], vq::kDefaultMenuCode[0]);
}

TEST_F(Defaults, BytesWithoutAConstantKeepWhatOptionParaHolds) {
    // These bytes are carried over from Option_para: byte 57 gets 0x40 + 57 = 0x79 and shows up in
    // column 57 - 48 = 9.
    for (int k = 57; k <= 63; ++k) d.Option_para[k] = 0x40 + k;
    vq::Option_para_default(d);
    EXPECT_EQ(hex_row(d.Radio_image[229], 9, 15), "79 7A 7B 7C 7D 7E 7F");
}

TEST_F(Defaults, TransmitRangeIndexesAddressNoByte) {
    EXPECT_EQ(d.Para_sql, 0);
    EXPECT_EQ(d.Para_save, 3);
    EXPECT_EQ(d.Para_flags, 42);
    EXPECT_EQ(d.Para_rx_max_lo, 56);
    for (vq::Cell index :
         {d.Para_tx_min_hi, d.Para_tx_min_lo, d.Para_tx_max_hi, d.Para_tx_max_lo}) {
        EXPECT_EQ(index, vq::kNoByte);
        // A write through kNoByte has to be dropped; the 9 would show in the zeroed array if it
        // landed there.
        vq::store_para(d, index, 9);
    }
    for (vq::Cell v : d.Option_para) EXPECT_EQ(v, 0);  // squelch byte 0 above all
}

TEST_F(Defaults, DtmfArea) {
    for (int c = 0; c < 16; ++c) {
        // Rows 175 and 208 border the area and must keep their 0x11, while the 0x22 rows between
        // them are replaced, with 0xFF where no default exists.
        d.Radio_image[175][c] = d.Radio_image[208][c] = 0x11;
        for (int r = 176; r <= 207; ++r) d.Radio_image[r][c] = 0x22;  // user edits
    }
    vq::Dtmf_default_init(d);
    const RowCase rows[] = {
        {175, "11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11"},
        {176, "02 00 02 00 02 FF FF FF FF FF FF FF FF FF FF FF"},
        {190, "03 00 03 00 03 FF FF FF FF FF FF FF FF FF FF FF"},
        {200, "04 06 01 FF FF 07 02 05 FF FF 01 01 09 FF FF 00"},
        {201, "03 09 08 FF FF 06 01 07 FF FF 02 08 04 FF FF 01"},
        {202, "07 03 05 01 09 04 08 02 06 00 08 00 08 00 08 02"},
        {203, "1F 03 03 03 0B FF FF FF FF FF FF FF FF FF FF FF"},
        {208, "11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11"},
    };
    for (const RowCase& c : rows) EXPECT_EQ(hex_row(d.Radio_image[c.row]), c.hex) << c.row;
    for (int r : {177, 189, 191, 199, 204, 205, 206, 207}) {
        EXPECT_EQ(hex_row(d.Radio_image[r]), kErased) << r;
    }
}

}  // namespace
