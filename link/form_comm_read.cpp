#include "link/form_comm_read.h"

namespace {

constexpr int kBlocks = 96;     // 64 bytes each: radio 0x0000..0x17FF
constexpr int kFirstRow = 2;    // Rx_image row of block 0
constexpr int kDataAt = 5;      // data position in a stored reply, both reply forms
constexpr int kGuardRow = 207;  // radio 0x0CF0..0x0CFF, never taken from the radio

}  // namespace

Form_Comm_Read::Form_Comm_Read(App& app)
    : Comm_window(app, "Form_Comm_Read", Command_read, &vq::RadioData::Comm_read_loaded),
      Command_read(*this, "Command_read") {
    Command_read.Click = [this] { Command_read_Click(); };
}

void Form_Comm_Read::Form_Load() {
    Load_window({"从对讲机读取数据", "Read Data From Radio"}, {"读取", "Read"});
}

void Form_Comm_Read::Command_read_Click() {
    if (link_.Refuse_if_busy()) return;
    app_.Commit_pending_edits();
    if (link_.Read(Read_plan())) d_.Name_block_flag = vq::kFalse;
}

// Block n (address 64 n) lands in Rx_image row n + 2; the first reply comes without its
// leading byte and is stored from position 1, so 'X' stands at 1 in every row.
xfer::Read_plan Form_Comm_Read::Read_plan() {
    xfer::Read_plan plan;
    plan.base = 0;
    plan.header_at = 1;
    for (int n = 0; n < kBlocks; ++n) {
        xfer::Read_step s;
        s.request = xfer::Read_request(static_cast<std::uint16_t>(64 * n), false);
        s.row = d_.Rx_image[kFirstRow + n];
        s.reply_length = n == 0 ? 68 : 69;
        s.store_at = n == 0 ? 1 : 0;
        const int count = kFirstRow + n;  // the block counter once the request is out
        if (n > 0) s.progress = xfer::Progress{xfer::Percent(count, kBlocks + 1), count};
        plan.steps.push_back(std::move(s));
    }
    plan.on_complete = [this] { Unpack_read(); };
    return plan;
}

void Form_Comm_Read::Unpack_read() {
    for (int k = 0; k < kBlocks; ++k) {
        const auto& reply = d_.Rx_image[kFirstRow + k];
        for (int i = 0; i < 64; ++i) d_.Radio_image[4 * k + i / 16][i % 16] = reply[kDataAt + i];
    }
    for (vq::Cell& c : d_.Radio_image[kGuardRow]) c = 0xFF;
}
