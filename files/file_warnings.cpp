// The failure box of the file windows (kept apart from the reader and writer, which need
// no window).
#include "files/data_file.h"
#include "shell/app.h"

namespace files {

Box Failure_box(File_error e) {
    return {Failure(e), vq::texts::kPrompt};
}

}  // namespace files
