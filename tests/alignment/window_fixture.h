// The alignment window opened the only way the program opens it, on a fresh program.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/alignment/frm_adj_txp.h"
#include "tests/support/harness.h"

namespace adjtest {

class AlignmentWindow : public ::testing::Test {
protected:
    void SetUp() override { h.start(); }
    frm_Adj_Txp& open() {
        h.main().Adj_Edit_Click();
        h.host.clear_log();
        return w();
    }
    frm_Adj_Txp& w() { return h.window<frm_Adj_Txp>(); }
    vq::Table<32, 16>& adj() { return h.data().Adj_data; }
    // The user picks the tab with this key.
    void page(const std::string& key) {
        for (int i = 1; i <= w().TabStrip1.TabCount(); ++i)
            if (w().TabStrip1.TabKey(i) == key) return w().TabStrip1.user_select(i);
        FAIL() << "no tab " << key;
    }
    std::vector<std::string> box_texts() const {
        std::vector<std::string> out;
        for (const ui::LogEntry& e : h.boxes()) out.push_back(e.text);
        return out;
    }

    Harness h;
};

}  // namespace adjtest
