// The channel editor's texts: its title and captions, its boxes, and what its own transfer
// and its own file say. Only the window's source includes it.
#pragma once

#include "editors/channels/frm_chann.h"
#include "link/transfer.h"
#include "shared/common_texts.h"
#include "shell/app.h"

namespace chann {

namespace texts = vq::texts;

inline constexpr vq::Bilingual kTitle{"信道参数编辑", "Channel Information"};

// The captions the load sets (the grid's heading row is chann::kHeader).
inline constexpr Caption_text<frm_chann> kCaptions[] = {
    {&frm_chann::Command_read, texts::kReadCaption},
    {&frm_chann::Command_Write, {"写 入", "Write"}},
    {&frm_chann::Command_Clear, {"清 除", "Clear"}},
    {&frm_chann::Command_def, {"出厂值", "Default"}},
    {&frm_chann::Command_close, {"关 闭", "Close"}},
};

// --- boxes -----------------------------------------------------------------------------------
// Refused while a transfer runs or waits: the unload, the Close button (its text with a blank
// before the comma), the Clear button, and the own file dialogs.
inline constexpr Box kNoUnload{texts::kCloseRefused, texts::kPrompt};
inline constexpr Box kNoClose{texts::kCloseRefusedSpaced, texts::kPrompt};
inline constexpr Box kNoClear{texts::kClearRefused, texts::kPrompt};
inline constexpr Box kBusy{texts::kBusy, texts::kPrompt};

inline constexpr Box kRxOutOfRange{texts::kRxOutOfRange, texts::kPrompt};
inline constexpr Box kTxOutOfRange{
    {"发射频率超出范围 ！", "Over the range of transmit frequency ."}, texts::kPrompt};
inline constexpr Box kRxFirst{
    {"请先输入接收频率 ！", "Please input the receive frequency in advance."}, texts::kPrompt};
inline constexpr Box kNameTooLong{texts::kNameTooLong, texts::kPromptCapital};

// --- the own transfer and file ---------------------------------------------------------------
inline constexpr Box kPortError{texts::kPortError, texts::kPrompt};
inline constexpr xfer::Counted kWriting{{"正在写入  ", "Writeing  "}, {"  信道", "  Channel"}};
inline constexpr vq::Bilingual kReadDoneLabel{"信道数据读出正常 ！", "Read Channel Data is Ok ！"};
inline constexpr Box kReadDone{
    {"从对讲机中读取数据完毕 ！", "Complete reading data from the transceiver."}, texts::kPrompt};
inline constexpr Box kWriteDone{
    {"向对讲机写入数据完毕 ！", "Complete writing the data to transceiver."}, texts::kPrompt};
inline constexpr vq::Bilingual kWriteDoneLabel{"信道数据写入完毕 ！", "Channel Data Writed ！"};

inline constexpr vq::Bilingual kSavingLabel{"正在保存参数。。。", "Storing parameter parameter..."};

}  // namespace chann
