/*
 * Switches the program between Chinese and English through the main window's menu and checks what
 * follows the change. A switch sets Lang_chn, relabels menus, caption and status panels, refills
 * the text tables in the shared data and passes the language to the host. Open windows that keep a
 * loaded flag are unloaded and loaded again to pick up the new texts, which costs them any
 * unconfirmed input; other windows stay as they are.
 */
#include <gtest/gtest.h>

#include "shell/form_setup.h"
#include "shell/frm_about.h"
#include "tests/support/harness.h"

namespace {

TEST(LanguageSwitch, RelabelsTheMainWindow) {
    Harness h;
    h.start();
    MDImain& m = h.main();
    // A running status message, set by hand to show that the switch does not overwrite panel 2.
    m.StatusBar1.PanelText(2, "与对讲机数据通讯正常");

    m.Language_eng.user_click();
    // 0 stands for English and -1 for Chinese.
    EXPECT_EQ(h.data().Lang_chn, 0);
    EXPECT_EQ(m.Caption(), "VQ-8 Series Program Software. ");
    EXPECT_TRUE(m.Language_eng.Checked());
    EXPECT_FALSE(m.Language_chn.Checked());
    // The pairs hold references, so the captions are read from the live menus.
    const std::pair<const ui::Menu&, const char*> english[] = {
        {m.File, "File"},
        {m.Channel_edit, "Channel Information "},
        {m.proc_setup, "Communication"},
        {m.Prog_write, "Write to radio"},
        {m.Language_chn, "中文"},  // the same in both languages
        {m.Adj, "调试"},
    };
    for (const auto& [menu, caption] : english) EXPECT_EQ(menu.Caption(), caption) << menu.name();
    const std::pair<int, const char*> panels[] = {
        {1, "State"},          {2, "与对讲机数据通讯正常"},
        {3, "COM1"},           {4, "Version"},
        {5, "V12.05.03"},      {6, "Band"},
        {7, "VHF:136-174MHZ"}, {11, "Tellmark Vardeno Electronic Co.,Ltd. "},
    };
    for (const auto& [panel, text] : panels)
        EXPECT_EQ(m.StatusBar1.PanelText(panel), text) << panel;
    // Tool tips are not translated: with English active they must still contain no capital Latin
    // letter.
    for (const ui::ToolbarButton& b : m.Toolbar1.Buttons())
        EXPECT_EQ(b.ToolTipText.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos);
    EXPECT_EQ(m.Toolbar1.button("exit")->ToolTipText, "退出");

    m.Language_chn.user_click();
    EXPECT_EQ(h.data().Lang_chn, -1);
    // Start-up writes 软件版本 here, so switching back does not restore the first text exactly.
    EXPECT_EQ(m.StatusBar1.PanelText(4), "版本");  // shorter than at start-up
    EXPECT_EQ(m.StatusBar1.PanelText(6), "频段");
    EXPECT_EQ(m.StatusBar1.PanelText(1), "状态");
    EXPECT_EQ(m.StatusBar1.PanelText(11), "云岭岚拓电子有限公司");
    EXPECT_EQ(m.File.Caption(), "文件");
    EXPECT_EQ(m.Caption(), h.data().Title_chn);
}

TEST(LanguageSwitch, TextTablesFollowTheLanguage) {
    Harness h;
    h.start();
    EXPECT_EQ(h.data().Str_5tone_fun[4], "4.巡查");
    h.main().Language_eng.user_click();
    // The number prefix stays and only the words change; the trailing blank belongs to the text.
    EXPECT_EQ(h.data().Str_5tone_fun[4], "4.Inspection ");
    EXPECT_EQ(h.data().Str_2tone_resp[3], "3.Alert+Transpond");
    EXPECT_EQ(h.data().About_ok, "Confirm");
}

TEST(LanguageSwitch, ReopensOpenWindowsEvenWhenTheLanguageStays) {
    Harness h;
    h.start();
    MDImain& m = h.main();
    m.proc_setup.user_click();
    h.window<Form_setup>().Option(6).user_click();  // unconfirmed: lost by the reopen
    // Fixes the starting count, so that each switch below must add exactly one load.
    ASSERT_EQ(h.loads("Form_setup"), 1);

    m.Language_eng.user_click();
    EXPECT_EQ(h.loads("Form_setup"), 2);
    EXPECT_EQ(h.window<Form_setup>().Caption(), "Communication Port Setup");
    // The new dialog reads the stored port, still 1, which is why option 6 is gone.
    EXPECT_TRUE(h.window<Form_setup>().Option(1).Value());
    EXPECT_FALSE(h.window<Form_setup>().Option(6).Value());

    m.Language_eng.user_click();  // English again: still reopened
    EXPECT_EQ(h.loads("Form_setup"), 3);
    // The unload sets the flag to 0 and the load back to -1, so a reopened window counts as open
    // for the next switch.
    EXPECT_EQ(h.data().Setup_loaded, -1);

    m.Language_chn.user_click();
    EXPECT_EQ(h.window<Form_setup>().Caption(), "通讯端口设置");
}

// The platform's own texts (message box buttons, system menus) follow the program's
// language from start-up on.
TEST(LanguageSwitch, ThePlatformSpeaksTheProgramsLanguage) {
    Harness h;
    // Set to the opposite first, so that start-up has to change it for the next check to pass.
    h.host.chinese(false);
    h.start();
    EXPECT_TRUE(h.host.chinese());
    h.main().Language_eng.user_click();
    EXPECT_FALSE(h.host.chinese());
    h.main().Language_chn.user_click();
    EXPECT_TRUE(h.host.chinese());
}

TEST(LanguageSwitch, WindowsWithoutLoadedFlagKeepTheirTexts) {
    Harness h;
    h.start();
    h.main().Model_dialog_open();
    h.main().Language_eng.user_click();
    // A count of one shows that the model dialog was not reopened.
    EXPECT_EQ(h.loads("Form_type"), 1);
}

}  // namespace
