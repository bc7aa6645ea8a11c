/*
 * Drives the port, model and about dialogs the way a user would and checks what reaches the shared
 * data. Each test starts the program in its own Harness, opens a dialog from the main window,
 * works its controls and then reads the data, the status bar or the recorded message boxes. The
 * port and model dialogs keep a choice to themselves until it is confirmed, while opening the
 * model dialog already sets the frequency limits. The about tests replace the system hooks and
 * registry values to steer the system information button.
 */
#include <gtest/gtest.h>

#include "shell/form_setup.h"
#include "shell/form_type.h"
#include "shell/frm_about.h"
#include "tests/support/harness.h"

namespace {

TEST(PortDialog, ConfirmStoresThePortAndCancelKeepsIt) {
    Harness h;
    h.start();
    MDImain& m = h.main();

    m.proc_setup.user_click();
    EXPECT_TRUE(h.window<Form_setup>().Option(1).Value());
    // The flag uses -1 for true: it is -1 while the dialog is open and 0 once it is unloaded.
    EXPECT_EQ(h.data().Setup_loaded, -1);
    h.window<Form_setup>().Option(5).user_click();
    h.window<Form_setup>().Command1.user_click();  // cancel
    // Option 5 changed only the dialog; the stored port is still the one from start-up.
    EXPECT_EQ(h.data().Comm_port, 1);
    EXPECT_EQ(m.StatusBar1.PanelText(3), "COM1");
    EXPECT_FALSE(h.host.is_loaded<Form_setup>());
    EXPECT_EQ(h.data().Setup_loaded, 0);

    m.proc_setup.user_click();
    // Fetched anew after each opening, because the earlier dialog was unloaded.
    Form_setup& dlg = h.window<Form_setup>();
    dlg.Option(8).user_click();
    // The options form one group, so choosing 8 must clear the rest.
    for (int n = 1; n <= 7; ++n) EXPECT_FALSE(dlg.Option(n).Value()) << n;
    dlg.Command_ok.user_click();
    EXPECT_EQ(h.data().Comm_port, 8);
    EXPECT_EQ(m.StatusBar1.PanelText(3), "COM8");
    EXPECT_FALSE(h.host.is_loaded<Form_setup>());

    // A new dialog takes its selection from the stored port, now 8.
    m.proc_setup.user_click();
    EXPECT_TRUE(h.window<Form_setup>().Option(8).Value());
    EXPECT_EQ(h.window<Form_setup>().Caption(), "通讯端口设置");
    EXPECT_EQ(h.window<Form_setup>().Command_ok.Caption(), "确 定");
}

TEST(PortDialog, ClosingByTheFrameKeepsThePort) {
    Harness h;
    h.start();
    h.main().proc_setup.user_click();
    h.window<Form_setup>().Option(3).user_click();
    // Neither button runs here, so clearing the loaded flag has to be part of the unload itself.
    h.host.unload_form(h.window<Form_setup>());
    EXPECT_EQ(h.data().Comm_port, 1);
    EXPECT_EQ(h.data().Setup_loaded, 0);
}

// Opening replaces 136..174 with the 400..471 of variant 3, and Cancel does not bring the old
// limits back.
TEST(ModelDialog, OpeningSetsTheLimitsOfTheCurrentVariantEvenOnCancel) {
    Harness h;
    h.start();
    h.data().Freq_min = 136;  // as the channel editor's load leaves them
    h.data().Freq_max = 174;
    h.main().Model_dialog_open();
    Form_type& dlg = h.window<Form_type>();
    EXPECT_EQ(dlg.Combo_type.ListCount(), 7);
    EXPECT_EQ(dlg.Combo_type.Text(), "ZP31-UHF3");
    EXPECT_EQ(dlg.Label_band.Caption(), "  400 --  471");
    dlg.Command_Cancel.user_click();
    EXPECT_FALSE(h.host.is_loaded<Form_type>());
    EXPECT_EQ(h.data().Freq_min, 400);
    EXPECT_EQ(h.data().Freq_max, 471);
    EXPECT_EQ(h.data().Model_index, 3);
}

TEST(ModelDialog, PickingFullAndConfirming) {
    Harness h;
    h.start();
    h.main().Model_dialog_open();
    Form_type& dlg = h.window<Form_type>();
    // Selecting refreshes the band label at once; the model index and the limits wait for
    // Command_enter.
    dlg.Combo_type.user_select(5);
    EXPECT_EQ(dlg.Label_band.Caption(), "  100 --  701");
    EXPECT_EQ(h.data().Freq_max, 471);  // not before confirming
    dlg.Command_enter.user_click();
    EXPECT_EQ(h.data().Model_index, 5);
    EXPECT_EQ(h.data().Freq_min, 100);
    EXPECT_EQ(h.data().Freq_max, 701);
}

TEST(ModelDialog, TypedTextNeverStays) {
    Harness h;
    h.start();
    h.main().Model_dialog_open();
    Form_type& dlg = h.window<Form_type>();
    // The key press must leave both the text and the selected index alone, so confirming
    // afterwards still stores variant 3.
    dlg.Combo_type.user_key_press('x');
    EXPECT_EQ(dlg.Combo_type.Text(), "ZP31-UHF3");
    EXPECT_EQ(dlg.Combo_type.ListIndex(), 3);
    dlg.Command_enter.user_click();
    EXPECT_EQ(h.data().Model_index, 3);
}

TEST(ModelDialog, EnglishCaptions) {
    Harness h;
    h.start();
    // The language is switched before the dialog opens, since an open model dialog is not reloaded
    // by the switch.
    h.main().Language_eng.user_click();
    h.main().Model_dialog_open();
    Form_type& dlg = h.window<Form_type>();
    EXPECT_EQ(dlg.Caption(), "Model Select");
    EXPECT_EQ(dlg.Label1.Caption(), "Model");
    EXPECT_EQ(dlg.Label2.Caption(), "Band");
    EXPECT_EQ(dlg.Command_Cancel.Caption(), "Cancel");
}

TEST(AboutBox, TakesTheLanguageEachTimeItOpens) {
    Harness h;
    h.start();
    MDImain& m = h.main();
    m.about.Click();  // the menu item is hidden; its handler is what opens the box
    EXPECT_EQ(h.window<frmAbout>().cmdOk.Caption(), "确定");
    EXPECT_EQ(h.window<frmAbout>().cmdSysInfo.Caption(), "系统信息(&S)...");
    // The box has to be closed here so that the next Click loads a new one with the English texts.
    h.window<frmAbout>().cmdOk.user_click();
    EXPECT_FALSE(h.host.is_loaded<frmAbout>());

    m.Language_eng.user_click();
    m.about.Click();
    frmAbout& box = h.window<frmAbout>();
    EXPECT_EQ(box.cmdOk.Caption(), "Confirm");
    EXPECT_EQ(box.cmdSysInfo.Caption(), "System Information(&S)...");
    EXPECT_EQ(box.lblTitle.Caption(), h.data().About_title);
    // Being both default and cancel button, cmdOk answers Enter as well as Esc.
    EXPECT_TRUE(box.cmdOk.Default());
    EXPECT_TRUE(box.cmdOk.Cancel());
}

struct SysInfoCase {
    const char* what;
    // Which of the two registry values exist, and what the replaced file_exists hook answers.
    bool first_value, second_value, file_there;
    const char* started;  // nullptr: the message instead
};

// Two lookups are tried in turn. The first value is a complete program path and is started even
// though file_exists says no. The second is only a folder: C:\tools becomes C:\tools\MSINFO32.EXE,
// which is started only if the file is there. When neither leads to a program, the message
// appears.
TEST(AboutBox, SystemInformationButton) {
    const char* const kFirst = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
    const char* const kSecond = "SOFTWARE\\Microsoft\\Shared Tools Location";
    const SysInfoCase cases[] = {
        {"empty registry", false, false, false, nullptr},
        {"first value, started as given", true, false, false, "C:\\info\\msinfo.exe"},
        {"second value and file", false, true, true, "C:\\tools\\MSINFO32.EXE"},
        {"second value, file missing", false, true, false, nullptr},
    };
    for (const SysInfoCase& c : cases) {
        Harness h;
        h.start();
        std::vector<std::string> started;
        // Records the path instead of starting anything, and reports success so that no message
        // follows.
        h.app.system().start_process = [&](const std::string& p) {
            started.push_back(p);
            return true;
        };
        h.app.system().file_exists = [&](const std::string&) { return c.file_there; };
        // Registry strings are stored as bytes with a closing zero, which is added here.
        auto sz = [](const std::string& s) {
            std::vector<std::uint8_t> v(s.begin(), s.end());
            v.push_back(0);
            return v;
        };
        if (c.first_value)
            h.app.system().registry.set_value(sys::RootKey::LocalMachine, kFirst, "PATH",
                                              sys::kRegSz, sz("C:\\info\\msinfo.exe"));
        if (c.second_value)
            h.app.system().registry.set_value(sys::RootKey::LocalMachine, kSecond, "MSINFO",
                                              sys::kRegSz, sz("C:\\tools"));
        h.main().about.Click();
        h.window<frmAbout>().cmdSysInfo.user_click();
        if (c.started) {
            // Guards the index below; a failure here also ends the remaining cases.
            ASSERT_EQ(started.size(), 1u) << c.what;
            EXPECT_EQ(started[0], c.started) << c.what;
            EXPECT_TRUE(h.boxes().empty()) << c.what;
        } else {
            EXPECT_TRUE(started.empty()) << c.what;
            ASSERT_EQ(h.boxes().size(), 1u) << c.what;
            EXPECT_EQ(h.boxes()[0].text, "此时系统信息不可用") << c.what;
            EXPECT_EQ(h.boxes()[0].style, ui::vbOKOnly) << c.what;
        }
        EXPECT_TRUE(h.host.is_loaded<frmAbout>()) << c.what;
    }
}

// Leaves the system hooks and the registry as the harness provides them, unlike the table of cases
// above.
TEST(AboutBox, OnThisPlatformTheButtonGoesStraightToTheMessage) {
    Harness h;
    h.start();
    h.main().about.Click();
    h.window<frmAbout>().cmdSysInfo.user_click();
    ASSERT_EQ(h.boxes().size(), 1u);
    EXPECT_EQ(h.boxes()[0].text, "此时系统信息不可用");
}

// GetKeyValue returns -1 when the value exists and 0 when the value or its key does not; in the
// second case it also empties the output.
TEST(AboutBox, RegistryValueForms) {
    Harness h;
    h.start();
    h.main().about.Click();
    frmAbout& box = h.window<frmAbout>();
    sys::Registry& reg = h.app.system().registry;
    reg.set_value(sys::RootKey::LocalMachine, "K", "str", sys::kRegSz, {'a', 'b', 0});
    // Same text without the closing zero: the last letter must not be cut off.
    reg.set_value(sys::RootKey::LocalMachine, "K", "raw", sys::kRegSz, {'a', 'b'});
    reg.set_value(sys::RootKey::LocalMachine, "K", "num", sys::kRegDword, {0x2A, 0x01, 0x0F, 0x10});
    reg.set_value(sys::RootKey::LocalMachine, "K", "bin", 3, {1, 2});
    std::string out = "keep";
    EXPECT_EQ(box.GetKeyValue(sys::RootKey::LocalMachine, "K", "str", out), -1);
    EXPECT_EQ(out, "ab");
    EXPECT_EQ(box.GetKeyValue(sys::RootKey::LocalMachine, "K", "raw", out), -1);
    EXPECT_EQ(out, "ab");
    EXPECT_EQ(box.GetKeyValue(sys::RootKey::LocalMachine, "K", "num", out), -1);
    // The bytes are taken from last to first and each is written in hex without a leading zero:
    // 10, F, 1, 2A.
    EXPECT_EQ(out, "&h10F12A");
    // A marker text, to show that a value of type 3 counts as found but leaves the output
    // untouched.
    out = "previous";
    EXPECT_EQ(box.GetKeyValue(sys::RootKey::LocalMachine, "K", "bin", out), -1);
    EXPECT_EQ(out, "previous");
    EXPECT_EQ(box.GetKeyValue(sys::RootKey::LocalMachine, "K", "none", out), 0);
    EXPECT_EQ(out, "");
    // Refilled because the previous call emptied it; otherwise the check for a missing key would
    // prove nothing.
    out = "x";
    EXPECT_EQ(box.GetKeyValue(sys::RootKey::LocalMachine, "Nope", "str", out), 0);
    EXPECT_EQ(out, "");
}

}  // namespace
