// The optional features editor's data: the settings block's and the VFO records' places in
// the radio image, which list shows which settings byte and with which items, the check
// boxes of whole bytes and of flag bits, the VFO lists with the record bytes they keep, the
// two bands, the names and places of the two VFO panels, and the captions.
#pragma once

#include <array>
#include <span>

#include "editors/options/frm_option.h"
#include "shared/settings_codecs.h"
#include "shell/app.h"

namespace options {

using vq::Cell;
using vq::Items;

constexpr int kParaRow = 226;  // settings byte k: image row 226 + k / 16, column k % 16
constexpr int kParaBytes = 64;
constexpr int kToneDcsBase = 2000;  // tone lists: off, 60.0 .. 259.9 Hz, then the DCS codes
constexpr int kToneEntries = 2211;
constexpr int kOffsetItems = 2000;
constexpr int kFreqBoxMax = 9;  // characters of a frequency in its normal form
constexpr int kFileRows = 496;  // the settings file: image rows 0..495

// A list of the settings block: its control, its byte and its items in either language.
struct Settings_list {
    ui::ComboBox frm_option::*list;
    Cell para;
    Items (*items)(bool chinese);
};
// In the order the lists are filled.
extern const std::array<Settings_list, 23> kSettingsLists;

// Lists that the display sets in a run of their own, with their bytes: those after the flag
// boxes and those it sets last, each in the display's order.
struct Shown_list {
    ui::ComboBox frm_option::*list;
    Cell para;
};
extern const std::array<Shown_list, 14> kListsAfterFlags;
extern const std::array<Shown_list, 6> kListsLast;

// Check boxes that store a whole byte: 1 checked, 0 otherwise.
struct Byte_check {
    ui::CheckBox frm_option::*box;
    Cell para;
};
extern const std::array<Byte_check, 4> kByteChecks;

// Check boxes of the flag byte 42, in the order the display unchecks and checks them.
struct Flag_check {
    ui::CheckBox frm_option::*box;
    Cell mask;
};
extern const std::array<Flag_check, 4> kFlagChecks;

// The lists of a VFO record that keep an index in a nibble or a bit of one byte, in the order
// the display sets them.
struct Vfo_list {
    ui::ComboBox Vfo_panel::*list;
    int offset;  // record byte
    vq::Byte_field field;
    Items (*items)(bool chinese);
};
extern const std::array<Vfo_list, 7> kVfoLists;

struct Band {
    double low, high;  // MHz; the frequency check accepts both limits
};
constexpr std::array<Band, 2> kBands{{{136, 175}, {400, 480}}};

}  // namespace options

// The control names of a VFO panel, its image row and the band limits its band list sets.
struct Vfo_panel::Names {
    const char* frame;
    const char* label_freq;
    const char* label_freq_unit;
    const char* text_freq;
    const char* label_band;
    const char* combo_band;
    const char* label_range;
    const char* text_range;
    const char* label_txp;
    const char* label_r_ctdcs;
    const char* label_t_ctdcs;
    const char* label_wn;
    const char* label_sft_d;
    const char* label_step;
    const char* combo_txp;
    const char* combo_r_ctdcs;
    const char* combo_t_ctdcs;
    const char* combo_wn;
    const char* combo_sft_d;
    const char* combo_step;
    const char* label_offset;
    const char* label_offset_unit;
    const char* combo_offset;
    const char* label_optsig;
    const char* label_s_info;
    const char* label_spmute;
    const char* combo_optsig;
    const char* combo_s_info;
    const char* combo_spmute;
    int row;
    double vq::RadioData::*band_min;
    double vq::RadioData::*band_max;
};

namespace options {

extern const Vfo_panel::Names kVfoA, kVfoB;

// The captions the load sets, in the language of the moment: the window's, and those of
// each VFO panel (the panels' frames, captioned apart, are the only ones that differ).
extern const std::span<const Caption_text<frm_option>> kCaptions;
extern const std::span<const Caption_text<Vfo_panel>> kVfoCaptions;

}  // namespace options
