/*
 * Picks a message box's texts for the current language and shows it through the host.
 */
#include "shell/say.h"

#include "shell/app.h"

void Say(App& app, const Box& box) {
    Say(app, box.text.in(app.data()), box.title, box.style);
}

void Say(App& app, const std::string& text, const vq::Bilingual& title, int style) {
    app.host().MsgBox(text, style, title.in(app.data()));
}
