#include "files/reopen_after_load.h"

#include <array>

#include "editors/channels/frm_chann.h"
#include "editors/dtmf/frm_dtmf.h"
#include "editors/options/frm_option.h"
#include "shell/reopen.h"

namespace files {

namespace {

// In this order, each while its loaded flag is set: frm_chann, frm_option, frm_dtmf.
// Each editor adds its row here when it comes.
const std::array<Reopenable, 3> kReopenedAfterLoad{{
    {&vq::RadioData::Chann_loaded, &reopen<frm_chann>},
    {&vq::RadioData::Option_loaded, &reopen<frm_option>},
    {&vq::RadioData::Dtmf_loaded, &reopen<frm_dtmf>},
}};

}  // namespace

void Reopen_after_load(App& app) {
    Reopen_loaded(app, kReopenedAfterLoad);
}

}  // namespace files
