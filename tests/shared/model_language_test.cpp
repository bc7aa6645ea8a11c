/*
 * Checks the model table with its band limits and the texts chosen by language. Both depend on a
 * RadioData field set before the init call: Model_index selects the variant whose limits go to
 * Freq_min and Freq_max, and Lang_chn selects the language.
 */
#include <gtest/gtest.h>

#include "shared/language_texts.h"
#include "shared/model_table.h"

namespace {

class ModelAndLanguage : public ::testing::Test {
protected:
    vq::RadioData d;
};

TEST_F(ModelAndLanguage, ModelTableAndTheLimitsOfTheChosenVariant) {
    d.Model_index = 3;
    vq::Model_table_init(d);
    EXPECT_EQ(d.Freq_min, 400);
    EXPECT_EQ(d.Freq_max, 471);
    EXPECT_EQ(d.Model_name[0], "ZP31-VHF1");
    EXPECT_EQ(d.Model_name[5], "ZP31-FULL");
    EXPECT_EQ(d.Model_name[6], "ZP31-4417");
    EXPECT_EQ(d.Model_name[7], "");
    // The band text takes its own index, so other variants can be shown while Model_index stays 3.
    EXPECT_EQ(vq::Model_band_text(d, 3), "  400 --  471");
    EXPECT_EQ(vq::Model_band_text(d, 5), "  100 --  701");
    EXPECT_EQ(vq::Model_band_text(d, 6), "  66 --  89");
    EXPECT_EQ(vq::Model_band_text(d, 0), "  136 --  175");
}

TEST_F(ModelAndLanguage, LanguageTextsFollowTheLanguageFlag) {
    d.Lang_chn = 0;
    vq::Language_text_init(d);
    EXPECT_EQ(d.About_ok, "Confirm");
    EXPECT_EQ(d.About_sysinfo, "System Information(&S)...");
    EXPECT_EQ(d.Str_2tone_resp[3], "3.Alert+Transpond");
    EXPECT_EQ(d.Str_5tone_fun[4], "4.Inspection ");
    EXPECT_FALSE(d.About_title.empty());
    // Kept as a copy because the second init overwrites About_title.
    const std::string english_title = d.About_title;

    d.Lang_chn = 1;  // any non-zero value selects Chinese
    vq::Language_text_init(d);
    EXPECT_EQ(d.About_ok, "确定");
    EXPECT_EQ(d.About_sysinfo, "系统信息(&S)...");
    EXPECT_EQ(d.Str_2tone_resp[0], "0.无");
    EXPECT_EQ(d.Str_5tone_fun[6], "6.遥晕");
    EXPECT_NE(d.About_title, english_title);
}

}  // namespace
