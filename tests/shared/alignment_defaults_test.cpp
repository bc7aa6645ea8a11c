#include "shared/alignment_defaults.h"

#include <gtest/gtest.h>

#include "hex_rows.h"

namespace {

class AlignmentDefaults : public ::testing::Test {
protected:
    // The lambda copies the numbers, since the clock is read only after this call has returned.
    void at(int year, int month, int day, int hour, int minute) {
        d.Local_clock = [=] { return vq::LocalTime{year, month, day, hour, minute}; };
    }
    std::string machine_code_part1() {
        std::string text;
        for (int b = 0; b < 7; ++b) text += static_cast<char>(d.Adj_default[15][b]);
        return text;
    }
    vq::RadioData d;
};

TEST_F(AlignmentDefaults, FirstSetLines) {
    at(2024, 3, 5, 9, 30);
    vq::Adj_default_init(d);
    const char* lines[16] = {
        "FA FA FA FA FA FA FA FA FA FA FA FA FA FA FA FA",
        "FA FA FA FA FA FA FA FA FA FA FA FA FA FA FA FA",
        "96 96 96 96 96 96 8C 82 82 82 82 82 82 82 82 82",
        "78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78",
        "1A 30 00 01 30 00 04 04 0F D0 0B 1A 10 2B 32 C8",  // 26 registers from here
        "2C 19 64 31 3F C0 32 62 7C 33 0A F2 47 2B EC 4F",
        "10 40 4E 29 3A 56 06 52 6E 06 2D 70 18 1B 71 6C",
        "1E 7F 00 01 05 00 1F 7F 00 00 3C 0A 78 3D 20 0B",
        "1F 10 01 0A 03 40 02 06 98 54 1D 40 30 30 A4 00",
        "00 00 00 00 00 00 00 00 00 00 0E 0F 10 11 15 00",  // battery, crystal
        "00 25 25 25 25 26 27 28 29 2A 3C 16 0D 9F 02 80",
        "00 26 26 26 26 27 28 29 2A 2B 3C 16 0D FF 03 80",
        "00 00 00 02 02 02 01 00 00 00 01 01 36 01 73 00",  // 136..173 MHz
        "00 00 00 00 00 00 00 00 00 00 01 04 00 04 79 00",  // 400..479 MHz
        "20 56 51 2D 33 54 20 20 20 20 20 20 20 20 00 00",  // " VQ-3T " and blanks
        "32 34 30 33 30 35 41 46 31 36 30 30 30 31 00 00",  // 240305A F160001
    };
    for (int l = 0; l < 16; ++l) EXPECT_EQ(hex_row(d.Adj_default[l]), lines[l]) << l;
}

TEST_F(AlignmentDefaults, MachineCodeLetterFollowsTheHour) {
    struct Case {
        int hour, minute;
        char letter;
    };
    // First and last minute of each band: 12:59 is still A, 17:59 still P.
    const Case cases[] = {{0, 0, 'A'},   {12, 59, 'A'}, {13, 0, 'P'},
                          {17, 59, 'P'}, {18, 0, 'N'},  {23, 59, 'N'}};
    for (const Case& c : cases) {
        at(2024, 3, 5, c.hour, c.minute);
        vq::Adj_default_init(d);
        EXPECT_EQ(machine_code_part1(), std::string("240305") + c.letter) << c.hour;
    }
    at(2031, 1, 1, 8, 0);
    vq::Adj_default_init(d);
    EXPECT_EQ(machine_code_part1(), "310101A");
    // The year keeps two digits: 2099 gives 99.
    at(2099, 12, 31, 20, 0);
    vq::Adj_default_init(d);
    EXPECT_EQ(machine_code_part1(), "991231N");
}

TEST_F(AlignmentDefaults, SecondSetLeavesItsUnwrittenCells) {
    // A known filler, so that cells the second set does not write still read 77.
    for (auto& line : d.Adj_default) line.fill(0x77);
    vq::Adj_default_init2(d);
    const auto& a = d.Adj_default;
    EXPECT_EQ(hex_row(a[0]), "78 78 78 78 78 78 78 78 78 78 78 78 78 78 78 78");
    EXPECT_EQ(hex_row(a[3]), "37 37 37 37 37 37 37 37 37 37 37 37 37 37 37 37");
    EXPECT_EQ(hex_row(a[4], 0, 3), "18 30 00 01");  // 24 registers
    EXPECT_EQ(hex_row(a[8]), "0A 03 40 02 06 98 54 1D 4C 00 00 00 00 00 00 00");
    EXPECT_EQ(hex_row(a[9]), "00 00 00 00 00 00 00 00 00 00 00 00 00 00 77 77");
    EXPECT_EQ(hex_row(a[10]), "00 0B 15 1F 22 25 27 29 2B 2D 3C 12 0C FF 00 88");
    EXPECT_EQ(hex_row(a[11]), "00 01 01 01 01 25 27 29 2B 2D 3C 12 0C FF 00 80");
    EXPECT_EQ(hex_row(a[12]), "02 02 02 02 02 02 02 02 00 00 01 01 36 01 73 77");
    EXPECT_EQ(hex_row(a[13]), "00 00 00 00 00 00 00 00 00 00 01 04 00 04 79 77");
    EXPECT_EQ(hex_row(a[14], 12, 15), "77 77 77 77");
    EXPECT_EQ(hex_row(a[15]), "77 77 77 77 77 77 77 77 77 77 77 77 77 77 77 77");
    // Register 0x47 takes its second value; register 0x31 is left out.
    EXPECT_EQ(hex_row(a[5], 9, 14), "47 2B AA 4F 10 40");
    for (int b = 0; b < 12; ++b) EXPECT_GE(a[14][b], 32) << b;  // a text of the character set
}

TEST_F(AlignmentDefaults, FirstSetOverwritesEverythingTheSecondWrites) {
    at(2024, 3, 5, 9, 30);
    vq::RadioData alone;
    alone.Local_clock = d.Local_clock;
    vq::Adj_default_init(alone);
    vq::Adj_default_init2(d);
    vq::Adj_default_init(d);
    for (int l = 0; l < 16; ++l)
        EXPECT_EQ(hex_row(d.Adj_default[l]), hex_row(alone.Adj_default[l]));
}

}  // namespace
