// A text of the program in both of its languages, chosen when it is shown: the Chinese one
// while Lang_chn is not 0, else the English one. It holds literals only, so that tables of
// texts (a window's captions, its boxes) are constexpr:
//
//     constexpr vq::Bilingual kTitle{"DTMF 编解码参数编辑", "DTMF Encode/Decode "};
//     Caption(kTitle.in(d_));
//
// The texts that several windows say are named once in shared/common_texts.h; a box is shown
// and a window's caption table is set through the context (shell/app.h).
#pragma once

#include "shared/radio_data.h"

namespace vq {

struct Bilingual {
    const char* chinese = "";
    const char* english = "";

    constexpr const char* in(bool chinese_now) const { return chinese_now ? chinese : english; }
    constexpr const char* in(const RadioData& d) const { return in(d.Lang_chn != 0); }
};

}  // namespace vq
