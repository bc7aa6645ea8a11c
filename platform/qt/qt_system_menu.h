// The system menu of a child window, as the program's windows have it: in the program's
// language, with no shortcut that could collide with the program's own menu keys (Qt's own
// menu carries Ctrl+W for Close), and without Size for a window of fixed size.
#pragma once

#include <QMdiSubWindow>

#include "platform/ui/form.h"
#include "platform/ui/host.h"

namespace qtfront {

// Replaces the system menu of `sub`; the menu reads the form and the host's language each
// time it opens.
void install_system_menu(QMdiSubWindow* sub, const ui::Form& form, const ui::Host& host);

}  // namespace qtfront
