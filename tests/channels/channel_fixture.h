// A started program with the channel editor open, and the steps a user takes in it.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "editors/channels/frm_chann.h"
#include "tests/shared/hex_rows.h"
#include "tests/support/harness.h"

constexpr const char* kErased = "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF";
constexpr int kEnterKey = 13;

class ChannelEditor : public ::testing::Test {
protected:
    void SetUp() override { h.start(); }

    frm_chann& w() { return h.window<frm_chann>(); }
    vq::RadioData& d() { return h.data(); }

    void click(int r, int c) { w().MSF_Chann.user_click(r, c); }
    // Opens the cell's text editor and types the text into it.
    void type_in(int r, int c, const std::string& text) {
        click(r, c);
        w().Text_Edit.user_set_text(text);
    }
    void press_enter() { w().Text_Edit.user_key_press(kEnterKey); }
    // Types into the open drop-down editor, key by key (its text is selected when it
    // opens, so the first key replaces it).
    void type_keys(const std::string& keys) {
        for (char k : keys) w().Combo_edit.user_key_press(static_cast<unsigned char>(k));
    }
    void pick(const std::string& item) {
        ui::ComboBox& c = w().Combo_edit;
        for (int i = 0; i < c.ListCount(); ++i)
            if (c.List(i) == item) return c.user_select(i);
        ADD_FAILURE() << "no item " << item;
    }

    void set_row(int row, const std::string& hex) {
        std::istringstream in(hex);
        int c = 0;
        for (std::string b; in >> b;)
            d().Radio_image[row][c++] = static_cast<vq::Cell>(std::stoi(b, nullptr, 16));
    }
    std::string row_hex(int row) { return hex_row(d().Radio_image[row]); }
    const std::string& cell(int r, int c) { return w().MSF_Chann.TextMatrix(r, c); }
    std::vector<std::string> row_texts(int r) {
        std::vector<std::string> t;
        for (int c = 1; c <= 12; ++c) t.push_back(cell(r, c));
        return t;
    }
    // The texts of the message boxes shown since the last call.
    std::vector<std::string> new_boxes() {
        std::vector<std::string> texts;
        const std::vector<ui::LogEntry> boxes = h.boxes();
        for (std::size_t i = seen_boxes_; i < boxes.size(); ++i) texts.push_back(boxes[i].text);
        seen_boxes_ = boxes.size();
        return texts;
    }
    void reopen() { h.main().Channel_edit.user_click(); }

    Harness h;

private:
    std::size_t seen_boxes_ = 0;
};
