// Reopening a window: unloading it and loading it afresh, so that its load step shows the
// current image in the current language. The language switch and the whole-image load
// reopen the windows of their tables whose loaded flag is set; a window that refuses to
// close stays open as it was.
#pragma once

#include <span>

#include "shell/app.h"

struct Reopenable {
    vq::Cell vq::RadioData::*loaded;
    void (*reopen)(App&);
};

template <class F>
void reopen(App& app) {
    app.Unload<F>();
    app.Load<F>();
}

// Reopens, in table order, each window whose loaded flag is -1.
inline void Reopen_loaded(App& app, std::span<const Reopenable> windows) {
    for (const Reopenable& w : windows)
        if (app.data().*w.loaded == vq::kTrue) w.reopen(app);
}
