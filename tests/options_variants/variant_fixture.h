// A fresh program with a settings variant window loaded through the host, the working
// limits at 136..174 MHz, and helpers over its staging table.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "editors/options_variants/settings_variant.h"
#include "tests/shared/hex_rows.h"
#include "tests/support/harness.h"

namespace varianttest {

class Variant : public ::testing::Test {
protected:
    void SetUp() override {
        h.start();
        d().Freq_min = 136;
        d().Freq_max = 174;
    }
    // Loads window W (nothing opens it but the host) and forgets the start-up's log.
    template <class W = frm_Adj_Mod>
    W& open() {
        W& w = h.app.Load<W>();
        h.host.clear_log();
        return w;
    }
    Settings_variant& w() { return h.window<frm_Adj_Mod>(); }
    vq::RadioData& d() { return h.data(); }
    std::vector<std::string> box_texts() const {
        std::vector<std::string> out;
        for (const ui::LogEntry& b : h.boxes()) out.push_back(b.text);
        return out;
    }
    std::string stage(int row) { return hex_row(d().Stage_image[row]); }
    vq::Cell& para(int n) { return d().Stage_image[n / 16][n % 16]; }
    // The 24 bytes of the VFO record whose bytes +0..+7 are columns 8..15 of a staging row.
    void set_vfo(int row, const std::array<int, 24>& bytes) {
        for (int k = 0; k < 24; ++k)
            d().Stage_image[row + (8 + k) / 16][(8 + k) % 16] = static_cast<vq::Cell>(bytes[k]);
    }

    Harness h;
};

}  // namespace varianttest
