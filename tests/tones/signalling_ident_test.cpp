/*
 * Checks which identification replies of the radio are accepted and how an accepted one is decoded
 * into band limits and display texts. A reply counts only with 50 bytes, the right end mark in the
 * last byte and values from 0 to 9 in the band bytes.
 */
#include "editors/tones/signalling_ident.h"

#include <gtest/gtest.h>

#include "tests/support/radio_emulator.h"

namespace {

using namespace tones;

TEST(SignallingIdent, AcceptsFiftyBytesWithTheEndMarkAndDigitBands) {
    const std::vector<vq::Byte> good = emu::Signal_ident();
    EXPECT_TRUE(Ident_accepted(good));
    struct Case {
        const char* what;
        int at;
        vq::Byte value;
    };
    // Band digits are plain numbers, so the character '1', which is 0x31, is refused too.
    const Case refused[] = {
        {"other end mark", 49, 0x54},
        {"a band byte of 10", 5, 10},
        {"a band byte of 0xFF", 12, 0xFF},
        {"an ASCII digit", 1, '1'},
    };
    for (const Case& c : refused) {
        std::vector<vq::Byte> id = good;
        id[c.at] = c.value;
        EXPECT_FALSE(Ident_accepted(id)) << c.what;
    }
    std::vector<vq::Byte> ignored = good;  // bytes 0, 13..16, 29..32 and the texts count not
    for (int i : {0, 13, 16, 17, 29, 32, 48}) ignored[i] = 0xEE;
    EXPECT_TRUE(Ident_accepted(ignored));
    EXPECT_FALSE(Ident_accepted(std::vector<vq::Byte>(good.begin(), good.end() - 1)));
}

TEST(SignallingIdent, ReadsBandsAndTexts) {
    emu::Signal_ident_fields f;
    f.edges = {136, 174, 400, 479};
    f.model = "VQ-8\x01 ";
    // The control character must come out as a question mark, while the trailing space is kept.
    f.version = "012345";
    f.ids = "ABCDEF123456WXYZ";
    const Ident i = Read_ident(emu::Signal_ident(f));
    EXPECT_EQ(i.band_a_min, 136);
    EXPECT_EQ(i.band_a_max, 174);
    EXPECT_EQ(i.band_b_min, 400);
    EXPECT_EQ(i.band_b_max, 479);
    EXPECT_EQ(i.model, "VQ-8? ");
    EXPECT_EQ(i.version, "01.23.4.5");
    EXPECT_EQ(i.ids, "ABCDEF--123456--WXYZ");
    EXPECT_EQ(Band_text(136, 174), " 136-- 174 MHZ");
    EXPECT_EQ(Band_text(0, 9), " 0-- 9 MHZ");
}

}  // namespace
