// A started program with a signalling window open, driven as a user drives it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "editors/tones/frm_2tone.h"
#include "editors/tones/frm_5tone.h"
#include "platform/ui/utf8.h"
#include "tests/support/harness.h"

// Replaces the whole text of a box by typing, as a user who selects it first (and deletes
// it for an empty text).
inline void type_over(ui::TextBox& box, const std::string& text) {
    box.SelStart(0);
    box.SelLength(ui::utf8::length(box.Text()));
    box.user_type(text.empty() ? "\b" : text);
}

class Signalling_test : public ::testing::Test {
protected:
    void SetUp() override { h.start(); }

    std::vector<std::string> box_texts() const {
        std::vector<std::string> texts;
        for (const ui::LogEntry& e : h.boxes()) texts.push_back(e.text);
        return texts;
    }
    void english() { h.main().Language_eng.user_click(); }
    // The windows as the main window opens them.
    frm_2tone& two() {
        h.main().Tone2_editor_open();
        return h.window<frm_2tone>();
    }
    frm_5tone& five() {
        h.main().Tone5_editor_open();
        return h.window<frm_5tone>();
    }

    Harness h;
};
