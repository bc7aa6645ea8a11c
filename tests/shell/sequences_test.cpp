// The orders in which the main window's sequences take the windows: the language switch
// and the reopen after a whole-image load reopen their windows in their own orders, the
// exit unloads its list first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/alignment/frm_adj_txp.h"
#include "editors/options_variants/settings_variant.h"
#include "tests/support/harness.h"

namespace {

using Events = std::vector<std::string>;

// The loads and unloads since the log was cleared, as "+name" and "-name".
Events events(const Harness& h) {
    Events out;
    for (const ui::LogEntry& e : h.host.log())
        if (e.what != ui::LogEntry::What::Box)
            out.push_back((e.what == ui::LogEntry::What::Load ? "+" : "-") + e.form);
    return out;
}

// Each window unloaded and loaded again, in this order.
Events reopened(std::initializer_list<const char*> windows) {
    Events out;
    for (const char* w : windows) {
        out.push_back(std::string("-") + w);
        out.push_back(std::string("+") + w);
    }
    return out;
}

// The program with every window that a sequence takes open (frm_chann opened at start-up),
// the ones with a loaded flag opened last to first so that no order comes from the load
// order, and the log cleared.
struct Sequences : ::testing::Test {
    Harness h;
    void SetUp() override {
        h.start();
        MDImain& m = h.main();
        m.about.Click();
        m.Adj_Edit_Click();
        h.app.Load<frm_Adj_Mod>();
        h.app.Load<frm_Adj_Tune>();
        m.Model_dialog_open();
        m.Dtmf_edit.user_click();
        m.Prog_write.user_click();
        m.Prog_read.user_click();
        m.File_Open.user_click();
        m.File_save.user_click();
        m.proc_setup.user_click();
        m.Optional_edit.user_click();
        h.host.clear_log();
    }
};

TEST_F(Sequences, TheLanguageSwitchReopensTheWindowsWithAFlagInItsOrder) {
    const Events expected =
        reopened({"frm_option", "frm_chann", "Form_setup", "Form_save_chann", "Form_open_chann",
                  "Form_Comm_Read", "Form_Comm_Write", "frm_dtmf"});
    h.main().Language_eng.user_click();
    EXPECT_EQ(events(h), expected);
    h.host.clear_log();
    h.main().Language_chn.user_click();
    EXPECT_EQ(events(h), expected);
}

TEST_F(Sequences, AWholeImageLoadReopensTheThreeEditors) {
    h.main().Reopen_after_load();
    EXPECT_EQ(events(h), reopened({"frm_chann", "frm_option", "frm_dtmf"}));
}

TEST_F(Sequences, ExitUnloadsItsListFirstThenTheRestWithTheMainWindow) {
    h.main().File_exit.user_click();
    const Events first = {"-Form_type",   "-frm_chann",    "-frm_option", "-frm_Adj_Txp",
                          "-frm_Adj_Mod", "-frm_Adj_Tune", "-frmAbout"};
    const Events log = events(h);
    ASSERT_GE(log.size(), first.size());
    EXPECT_EQ(Events(log.begin(), log.begin() + first.size()), first);
    EXPECT_EQ(log.back(), "-MDImain");
    EXPECT_FALSE(h.host.running());
}

}  // namespace
