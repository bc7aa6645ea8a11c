#include "link/form_comm_write.h"

#include <array>

#include "shared/settings_defaults.h"
#include "shared/work_channel.h"

namespace {

struct Rows {
    int first, last;
};

// Image rows written, each to radio address 16 x row; the rows between are skipped.
constexpr std::array<Rows, 5> kRows{{{0, 128}, {160, 206}, {224, 232}, {240, 246}, {256, 384}}};
constexpr int kLastRow = 384;

// Rows 1..127 (channel records) and 257..384 (channel names) go out as a 5-byte frame
// when their first byte is 0xFF; the first row of a write always goes out whole.
bool short_row(int r, vq::Cell first_byte) {
    return r != 0 && (r < 128 || r > 256) && first_byte == 0xFF;
}

}  // namespace

Form_Comm_Write::Form_Comm_Write(App& app)
    : Comm_window(app, "Form_Comm_Write", Command_Write, &vq::RadioData::Comm_write_loaded),
      Command_Write(*this, "Command_Write") {
    Command_Write.Click = [this] { Command_Write_Click(); };
}

void Form_Comm_Write::Form_Load() {
    Load_window({"写数据到对讲机", "Write Data to Radio"}, {"写入", "Write"});
}

// The two preparations stay in the image whether or not the write then starts.
void Form_Comm_Write::Command_Write_Click() {
    if (link_.Refuse_if_busy()) return;
    app_.Commit_pending_edits();
    vq::Fix_work_chann(d_);
    vq::FM_band_text(d_);
    if (link_.Write(Write_plan())) d_.Name_block_flag = vq::kFalse;
}

xfer::Write_plan Form_Comm_Write::Write_plan() const {
    xfer::Write_plan plan;
    plan.base = 0;
    for (const Rows& rows : kRows) {
        for (int r = rows.first; r <= rows.last; ++r) {
            const auto address = static_cast<std::uint16_t>(16 * r);
            const auto& row = d_.Radio_image[r];
            xfer::Write_frame f;
            f.bytes = short_row(r, row[0]) ? xfer::Short_frame(address, false)
                                           : xfer::Line_frame(xfer::Line_of(address, row), false);
            if (r != 0) f.progress = xfer::Progress{xfer::Percent(r, kLastRow), r - 1};
            plan.frames.push_back(std::move(f));
        }
    }
    return plan;
}
