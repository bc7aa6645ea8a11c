#include "shell/sequences.h"

#include <algorithm>
#include <vector>

#include "editors/alignment/frm_adj_txp.h"
#include "editors/channels/frm_chann.h"
#include "editors/dtmf/frm_dtmf.h"
#include "editors/options/frm_option.h"
#include "editors/options_variants/settings_variant.h"
#include "files/file_dialog.h"
#include "link/form_comm_read.h"
#include "link/form_comm_write.h"
#include "shell/form_setup.h"
#include "shell/form_type.h"
#include "shell/frm_about.h"
#include "shell/reopen.h"

namespace shell {

namespace {

using vq::Cell;
using vq::RadioData;

// What a window's refusal to close does to the exit.
enum class If_refused { Exit_goes_on, Exit_stops };

// A window and its place in each sequence, counted from 1; 0: not in that sequence.
struct Window_row {
    Cell RadioData::*loaded;  // nullptr: the window keeps no loaded flag
    void (*reopen)(App&);
    bool (*unload)(App&);
    int on_switch;
    int on_load;
    int on_exit;
    If_refused refused;
};

template <class F>
bool unload(App& app) {
    return app.Unload<F>();
}

template <class F>
constexpr Window_row row(Cell RadioData::*loaded, int on_switch, int on_load, int on_exit,
                         If_refused refused = If_refused::Exit_goes_on) {
    return {loaded, &reopen<F>, &unload<F>, on_switch, on_load, on_exit, refused};
}

// The last window a reopen sequence reopens ends up in front. Every window not listed
// for the exit closes with the main window.
constexpr Window_row kWindows[] = {
    // window, its loaded flag, then its place in: the switch, the load, the exit
    row<frm_chann>(&RadioData::Chann_loaded, 2, 1, 2, If_refused::Exit_stops),
    row<frm_option>(&RadioData::Option_loaded, 1, 2, 3, If_refused::Exit_stops),
    row<frm_dtmf>(&RadioData::Dtmf_loaded, 8, 3, 0),
    row<Form_setup>(&RadioData::Setup_loaded, 3, 0, 0),
    row<Form_save_chann>(&RadioData::Save_chann_loaded, 4, 0, 0),
    row<Form_open_chann>(&RadioData::Open_chann_loaded, 5, 0, 0),
    row<Form_Comm_Read>(&RadioData::Comm_read_loaded, 6, 0, 0),
    row<Form_Comm_Write>(&RadioData::Comm_write_loaded, 7, 0, 0),
    row<Form_type>(nullptr, 0, 0, 1),
    row<frm_Adj_Txp>(nullptr, 0, 0, 4, If_refused::Exit_stops),
    row<frm_Adj_Mod>(nullptr, 0, 0, 5, If_refused::Exit_stops),
    row<frm_Adj_Tune>(nullptr, 0, 0, 6, If_refused::Exit_stops),
    row<frmAbout>(nullptr, 0, 0, 7),
};

using Place = int Window_row::*;

// The places of a sequence are 1..n, each once, and only windows with a flag are reopened.
constexpr bool Is_sequence(Place place) {
    int n = 0;
    for (const Window_row& w : kWindows) n += w.*place != 0;
    for (int k = 1; k <= n; ++k) {
        int found = 0;
        for (const Window_row& w : kWindows) found += w.*place == k;
        if (found != 1) return false;
    }
    for (const Window_row& w : kWindows)
        if (place != &Window_row::on_exit && w.*place != 0 && w.loaded == nullptr) return false;
    return true;
}
static_assert(Is_sequence(&Window_row::on_switch));
static_assert(Is_sequence(&Window_row::on_load));
static_assert(Is_sequence(&Window_row::on_exit));

std::vector<const Window_row*> In_order(Place place) {
    std::vector<const Window_row*> rows;
    for (const Window_row& w : kWindows)
        if (w.*place != 0) rows.push_back(&w);
    std::ranges::sort(rows, {}, [place](const Window_row* w) { return w->*place; });
    return rows;
}

void Reopen_in(App& app, Place place) {
    std::vector<Reopenable> windows;
    for (const Window_row* w : In_order(place)) windows.push_back({w->loaded, w->reopen});
    Reopen_loaded(app, windows);
}

}  // namespace

void Clear_loaded_flags(RadioData& d) {
    for (const Window_row& w : kWindows)
        if (w.loaded != nullptr) d.*w.loaded = vq::kFalse;
}

void Reopen_after_switch(App& app) {
    Reopen_in(app, &Window_row::on_switch);
}

void Reopen_after_load(App& app) {
    Reopen_in(app, &Window_row::on_load);
}

bool Unload_before_exit(App& app) {
    for (const Window_row* w : In_order(&Window_row::on_exit))
        if (!w->unload(app) && w->refused == If_refused::Exit_stops) return false;
    return true;
}

}  // namespace shell
