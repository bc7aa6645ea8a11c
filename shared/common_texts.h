// The texts that several windows say, each named once. A window that says one of them uses
// the name; a text only one window says stays in that window. Spellings that differ by a
// blank or a capital are different texts of the program and have names of their own.
//
//     Say(app_, {vq::texts::kCloseRefused, vq::texts::kPrompt});  // a box (shell/app.h)
//     {&frm_x::Command_close, vq::texts::kCloseCaption},           // a caption table's row
#pragma once

#include "shared/bilingual.h"

namespace vq::texts {

// --- titles of the message boxes -------------------------------------------------------------
// "操作提示" in Chinese; in English as each window spells it.
constexpr Bilingual kPrompt{"操作提示", "Operate prompt"};
constexpr Bilingual kPromptCapital{"操作提示", "Operate Prompt"};
constexpr Bilingual kPromptQuoted{"操作提示", "Operate Prompt\""};
// The Chinese title in both languages.
constexpr Bilingual kPromptChinese{"操作提示", "操作提示"};

// --- while a transfer runs -----------------------------------------------------------------
// A close refused; the English texts differ in the blank before the comma.
constexpr Bilingual kCloseRefused{"正在进行读写操作,请勿关窗口 ！,",
                                  "Read-write operating，don't close the window.,"};
constexpr Bilingual kCloseRefusedSpaced{"正在进行读写操作,请勿关窗口 ！,",
                                        "Read-write operating，don't close the window. ,"};
// A clear refused.
constexpr Bilingual kClearRefused{"正在进行读写操作,请勿进行清除操作 ！,",
                                  "Read-write operating，don't clear operate .,"};
// A button that would start or change something refused.
constexpr Bilingual kBusy{"正在与对讲机进行读写操作 ！", "Read-write operating with transceiver ."};

// --- the link ------------------------------------------------------------------------------
// The port could not be opened: the whole-radio windows' and some editors' text, and the
// editors' short one.
constexpr Bilingual kPortError{
    "通讯端口打开错误，请正确设置通讯端口 ！",
    "Communication port is error, please setting right communication port . ！"};
constexpr Bilingual kPortErrorShort{"通讯端口打开错误，请正确设置通讯端口 ！",
                                    "Communication Port Open Error ！"};
// The signalling editors' transfer: the read's label, the write's box and label.
constexpr Bilingual kSignalReadDone{"信令参数读出正常 ！", "Read Signal parameters in gear. "};
constexpr Bilingual kSignalWriteDone{"向对讲机写入信令参数完毕 ！",
                                     "Complete writing Signal parameters to the transceiver."};
constexpr Bilingual kSignalWritten{"信令参数写入完毕 ！", "Complete writing Signal parameters "};

// --- files -----------------------------------------------------------------------------------
constexpr Bilingual kFileLoaded{"参数从文件调入成功 ！", "Succeed fold the parameter from file."};
constexpr Bilingual kFileSaved{"参数保存完毕 ！", "Complete storing  parameter."};

// --- entries -------------------------------------------------------------------------------
constexpr Bilingual kRxOutOfRange{"接收频率超出范围 ！", "Over the range of receive frequency ."};

// --- button captions -------------------------------------------------------------------------
constexpr Bilingual kReadCaption{"读 取", "Read"};
constexpr Bilingual kWriteCaption{"写  入", "Write"};
constexpr Bilingual kDefaultCaption{"默 认", "Default"};
constexpr Bilingual kSaveCaption{"保  存", "Save"};
constexpr Bilingual kOpenCaption{"打  开", "Open"};
constexpr Bilingual kCloseCaption{"关  闭", "Close"};
constexpr Bilingual kConfirmCaption{"确 定", "Confirm"};
constexpr Bilingual kCancelCaption{"取 消", "Cancel"};

// --- channel names and the editors' own files -----------------------------------------------
// A channel name typed longer than six characters (the channel and FM grids).
constexpr Bilingual kNameTooLong{"信道名称的字符个数最大为 6 位 ！",
                                 "The letter of channel name max 6 bit . "};
// The progress label once an editor's own file is saved.
constexpr Bilingual kFileSavedLabel{"保存参数正常 ！", "Store  parameter in gear."};

// --- the signalling editors ---------------------------------------------------------------
// The pages of both signalling editors.
constexpr Bilingual kEncodeTab{"编码", "Encode"};
constexpr Bilingual kDecodeTab{"解码", "Decode"};
// The transfer label of a failed whole-radio or signalling transfer.
constexpr Bilingual kCommFault{"与对讲机通讯故障 ！", "Communication fault."};

// --- the optional features editor's texts that other windows say too ----------------------
// A VFO panel's band caption; the main window's band status label.
constexpr Bilingual kBandCaption{"频段", "Band"};

}  // namespace vq::texts
