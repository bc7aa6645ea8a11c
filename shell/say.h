// How the windows say things in the program's language (Lang_chn): a message box described
// once and shown through Say, and a window's caption table set through Set_captions. Beside
// the context (shell/app.h), below every window.
//
// A box: its text, its title and its style (buttons and icon; the exclamation unless told).
//
//     const Box kTooLong{{"码组位数最大为 5 位 ！", "Group Digits Max 5 Bits."},
//                        vq::texts::kPromptQuoted};
//     Say(app_, kTooLong);
//     Say(app_, {vq::texts::kBusy, vq::texts::kPrompt});
//     Say(app_, text_made_for_the_language, vq::texts::kPrompt);   // a text built at run time
//
// A caption table: a row per control, {the member, its text}, set in the language of the
// moment. Labels, frames, check boxes, option buttons, command buttons and menus are
// captioned so; the members may be the window's own or its base's, and a table can be made
// for a part of a window (a panel struct) as well:
//
//     constexpr Caption_text<frm_x> kCaptions[] = {
//         {&frm_x::Frame_encode, {"DTMF 编码", "DTMF Encode"}},
//         {&frm_x::Command_close, vq::texts::kCloseCaption},
//     };
//     void frm_x::Label_window() {
//         Caption(kTitle.in(d_));
//         Set_captions(*this, kCaptions, d_);
//     }
//
// Setting a caption raises no event, so the rows may stand in any order.
#pragma once

#include <span>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/ui/controls.h"
#include "platform/ui/host.h"
#include "shared/bilingual.h"
#include "shared/common_texts.h"

class App;

struct Box {
    vq::Bilingual text, title;
    int style = ui::vbExclamation;
};

// Shows the box in the program's language.
void Say(App& app, const Box& box);
// Shows a text already in the program's language under the title in it.
void Say(App& app, const std::string& text, const vq::Bilingual& title,
         int style = ui::vbExclamation);

// A control of window (or part) W that takes a caption.
template <class W>
using Captioned = std::variant<ui::Label W::*, ui::Frame W::*, ui::CheckBox W::*,
                               ui::OptionButton W::*, ui::CommandButton W::*, ui::Menu W::*>;

template <class W>
struct Caption_text {
    Captioned<W> control;
    vq::Bilingual text;
};

// Every row's control takes its text in the language chosen: the program's, or Chinese
// (true) or English (false).
template <class W>
void Set_captions(W& window, std::span<const Caption_text<std::type_identity_t<W>>> table,
                  bool chinese) {
    for (const auto& row : table) {
        const std::string text = row.text.in(chinese);
        std::visit([&](auto member) { (window.*member).Caption(text); }, row.control);
    }
}
template <class W>
void Set_captions(W& window, std::span<const Caption_text<std::type_identity_t<W>>> table,
                  const vq::RadioData& d) {
    Set_captions(window, table, d.Lang_chn != 0);
}
