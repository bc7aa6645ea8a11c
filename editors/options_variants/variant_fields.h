// The settings variants' data: the staging rows and the link's blocks and lines, the field
// map of the settings block and of the VFO records (the display and the collection both go
// by it), the lists with their items and the choices the window opens with, the captions,
// and the numbers the text boxes are read as.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "editors/options_variants/settings_variant.h"
#include "shared/settings_codecs.h"
#include "shell/app.h"

namespace variant {

using vq::Cell;
using vq::Items;
template <class C>
using Member = C Settings_variant::*;

constexpr int kParaBytes = 64;
constexpr int kStageRows = 33;    // Stage_image rows 0..32
constexpr int kToneDcsBase = 50;  // tone lists: OFF, the 50 standard tones, then the DCS codes
constexpr int kToneItems = 261;
constexpr int kOffsetItems = 2000;
constexpr int kShownCountMax = 200;  // a larger channel-count byte shows as 200
constexpr int kRxClearRows = 66, kRxClearPositions = 71;
constexpr int kFileRows = 12;  // the settings copy file: staging rows 0..11
constexpr int kRequestPollMs = 500;

// Staging rows of the VFO records (bytes +0..+7 in columns 8..15, +8..+23 in the next row).
constexpr int kReceivedVfoRow[2] = {10, 12};
constexpr int kTransmitVfoRow[2] = {6, 8};

// Received blocks and the staging rows they fill: Rx_image rows 2, 3, 5 and 6 (row 4,
// 0x0EA0..0x0EDF, is not kept).
constexpr std::pair<int, int> kReceivedBlocks[] = {{2, 0}, {3, 4}, {5, 8}, {6, 12}};
constexpr int kReplyData = 5;  // a reply's data bytes begin at this position

// The link: five blocks read from 0x0E20 on; ten lines written, frames 4..9 to fixed places.
constexpr std::uint16_t kBase = 0x0E20;
constexpr std::array<std::uint16_t, 5> kReadBlocks{0x0E20, 0x0E60, 0x0EA0, 0x0EE0, 0x0F20};
constexpr std::array<std::uint16_t, 10> kWriteAddresses{0x0E20, 0x0E30, 0x0E40, 0x0E50, 0x0F00,
                                                        0x0F00, 0x0F00, 0x0F10, 0x0F20, 0x0F30};

// --- the field map ------------------------------------------------------------------------

// How a settings byte holds its control's value.
enum class Enc {
    List,       // the list's index; shown clamped to the list
    Check,      // 1 checked, 0 not; shown checked when not 0
    Flag,       // one bit (mask) of the byte, for a check box
    Work_mode,  // 1 when `on` (Option_chann), 0 when `off` (Option_freq)
    Work_band,  // the mask bit set when `on` (Option_band_b), clear when `off` (Option_band_a)
    Count,      // the number in the box; shown as its decimal text, at most 200
    Code,       // six bytes, one per character: a digit's value, else 0
    Range,      // two bytes: whole MHz as a hundreds byte and a BCD pair
};

struct Setting {
    Cell para;  // the byte (the first of a Code's six, a Range's two)
    Enc enc;
    Member<ui::ComboBox> list = nullptr;
    Member<ui::CheckBox> check = nullptr;
    Member<ui::TextBox> text = nullptr;
    Member<ui::OptionButton> on = nullptr, off = nullptr;
    Cell mask = 0;
};

// Every control of the settings block with its byte, in the order the display sets them (a
// check box's Click may change another control, so the order decides). Bytes without a
// field here are collected as 0; Check_ANI, Combo_ring, Combo_pf1, Combo_pf2, Check_comp and
// the transmit range have no byte and stay as the set-up or the user left them.
extern const std::array<Setting, 35> kSettings;

// How a VFO record byte holds its control's value.
enum class Vfo_enc {
    Freq,    // +0..+7: one decimal digit per byte
    Offset,  // +8..+13: 0, then the offset's digits of 10 MHz .. 1 kHz
    Tone,    // two bytes, low first
    Field,   // a nibble or a bit (field) of the byte holds the list's index
};

struct Vfo_field {
    int offset;  // record byte
    Vfo_enc enc;
    Member<ui::TextBox> text[2] = {nullptr, nullptr};  // VFO A, VFO B
    Member<ui::ComboBox> list[2] = {nullptr, nullptr};
    vq::Byte_field field = vq::Byte_field::High_nibble;
};

// Both records' controls, in the order the display sets them. Bytes +18 and +19 have no
// field and go out as 0.
extern const std::array<Vfo_field, 12> kVfoFields;

// Record byte +k of the record whose bytes +0..+7 are columns 8..15 of `row`.
inline Cell& Vfo_byte(vq::RadioData& d, int row, int k) {
    return d.Stage_image[row + (8 + k) / 16][(8 + k) % 16];
}

// --- lists and the choices the window opens with --------------------------------------------

struct List_default {
    Items (*items)(bool chinese);
    int selected;
};

// The VFO lists, in the order the set-up fills them (the frequency box comes first).
struct Vfo_list_default {
    Member<ui::ComboBox> list[2];
    List_default fill;
};
extern const std::array<Vfo_list_default, 9> kVfoDefaults;

// The mode change password the window opens with.
constexpr const char* kDefaultPassword = "418273";

// The tone lists' items: the shared tone texts, trimmed.
Items Tone_items(const vq::RadioData& d);

// The settings lists.
extern const List_default kTot, kSql, kVoice, kMdfA, kMdfB, kDtmfst, kVox, kAbr, kRing, kScRev,
    kPttId, kPttLt, kSave, kTdrAb, kPf1, kPf2, kWtLed, kRxLed, kTxLed;

// --- captions ------------------------------------------------------------------------------

// The window's captions but those of the VFO rows.
extern const std::span<const Caption_text<Settings_variant>> kCaptions;

// The rows of a VFO panel, top to bottom: the label of VFO A and of VFO B, and their caption.
struct Vfo_row {
    Member<ui::Label> label[2];
    vq::Bilingual text;
};
extern const std::array<Vfo_row, 11> kVfoRows;

// --- numbers of the text boxes ------------------------------------------------------------

// The numeric value of a box text; a magnitude beyond every double counts as infinite.
double Value_of(const std::string& text);
// The number in the text rounded to a whole byte value (a half to the even one), kept to 0..255.
Cell Byte_of(const std::string& text);
// Characters of a text (by code point).
int Code_points(const std::string& text);

}  // namespace variant
