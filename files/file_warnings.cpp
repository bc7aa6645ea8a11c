// The warning boxes of the file windows (kept apart from the reader and writer, which need
// no window).
#include "files/data_file.h"
#include "platform/ui/host.h"

namespace files {

void Warn_box(ui::Host& host, vq::Cell lang_chn, const std::string& chinese,
              const std::string& english) {
    const bool zh = lang_chn != 0;
    host.MsgBox(zh ? chinese : english, ui::vbExclamation, zh ? "操作提示" : "Operate prompt");
}

void Warn_failure(ui::Host& host, vq::Cell lang_chn, File_error e) {
    Warn_box(host, lang_chn, Failure_text(e, vq::kTrue), Failure_text(e, 0));
}

}  // namespace files
