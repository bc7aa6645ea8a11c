// The alignment editor's texts in the program's language: its boxes and what its own
// transfer says. (Its captions are Chinese whatever the language: adj_form.*.) Only the
// window's source includes it.
#pragma once

#include "editors/alignment/adj_table.h"
#include "shared/common_texts.h"
#include "shell/app.h"

namespace adj {

namespace texts = vq::texts;

inline constexpr Box kCloseRefused{texts::kCloseRefused, texts::kPrompt};
// A cell the radio cannot take (a file can bring one): nothing is sent.
inline constexpr Box kNotBytes{{"调整参数超出 0 - 255 的范围，无法写入 ！",
                                "Adjust parameters are out of the range 0 - 255, can't write ."},
                               texts::kPromptCapital};
inline constexpr Box kFileLoaded{
    {"调整参数从文件调入成功 ！", "Succeed fold the optional parameters from file."},
    texts::kPromptCapital};
inline constexpr Box kFileSaved{{"调整参数保存完毕 ！", "Complete storing optional parameters."},
                                texts::kPromptCapital};

// A power or squelch box left with no number 0..255: Chinese in either language.
inline constexpr Box kValueRange{{" 输入数字范围为 0 - 255 ！", " 输入数字范围为 0 - 255 ！"},
                                 texts::kPromptChinese,
                                 ui::vbInformation};

// A band edge refused, by the check that failed (indexed by Band_check; Pass says nothing).
inline constexpr Box kEdgeRefused[] = {
    {{"", ""}, texts::kPromptCapital},
    {{"上限频率不可大于该频段最大工作频率",
      "Receive frequency of upper limit can't more than the highest of work frequency. "},
     texts::kPromptCapital},
    {{"上限频率不可小于该频段下限频率",
      "Receive frequency of lower limit can't more than receive frequency of upper limit."},
     texts::kPromptCapital},
    {{"下限频率不可小于该频段最低工作频率",
      "Receive frequency of lower limit can't less than the lowest of work frequency. "},
     texts::kPromptCapital},
    {{"下限频率不可大于该频段上限频率",
      "Receive frequency of lower limit can't more than receive frequency of upper limit."},
     texts::kPromptCapital},
};

// --- the own transfer ------------------------------------------------------------------------
inline constexpr vq::Bilingual kReadDoneLabel{"调整参数读出正常 ！",
                                              "Read optional parameters in gear. "};
inline constexpr Box kReadDone{
    {"从对讲机中读取调整数据完毕 ！", "Complete reading the data from transceiver."},
    texts::kPromptCapital};
inline constexpr Box kWriteDone{
    {"调整参数写入完毕 ！", "Complete writing optional parameters to the transceiver."},
    texts::kPromptCapital};
inline constexpr vq::Bilingual kWriteDoneLabel{"调整参数写入完毕 ！",
                                               "Complete writing optional parameters "};

}  // namespace adj
