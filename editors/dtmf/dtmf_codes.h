// The DTMF block (radio 0x0B00..0x0CCF, image rows 176..204): the one-byte code of a DTMF
// character, the texts of code fields, how the code boxes store their text, the code check,
// and the copy of the read transfer's replies into the image. Plain functions over the
// shared data, used by the DTMF window.
#pragma once

#include <string>

#include "shared/radio_data.h"

namespace dtmf {

constexpr int kFirstRow = 176;      // radio 0x0B00, encode group 1
constexpr int kEncodeGroups = 15;   // rows 176..190
constexpr int kLastReadRow = 203;   // the read's 28 lines end at 0x0CBF
constexpr int kLastBlockRow = 204;  // the write's 29 lines end at 0x0CCF
constexpr int kFieldLength = 5;     // bytes of a code field
constexpr vq::Cell kNoChar = 0xFF;

// Rows and bytes of the block that the window shows (image row, column).
constexpr int kDecodeRow = 200;  // inspection, monitor, alarm codes; state byte at 15
constexpr int kRemoteRow = 201;  // stun, kill, revive codes; accept byte at 15
constexpr int kIdRow = 202;      // master ID, vice ID, own ANI code; ANI sending byte at 15
constexpr int kFlagsRow = 203;   // rights, on time, off time, group call
constexpr int kFlagsByte = 15;
constexpr int kMasterRights = 0, kViceRights = 1, kOnTime = 2, kOffTime = 3, kGroupCall = 4;

// The time lists: item i is 50 + 10 i ms.
constexpr int kTimeItems = 196;
std::string Time_item(int i);

// The character of a code: "0".."9" for 0..9, "*", "#", "A".."D" for 11..16, else "".
std::string Dtmf_chr(int code);
// The characters of five codes joined; a code without a character leaves no gap.
std::string Dtmf_text(int b0, int b1, int b2, int b3, int b4);
// The code of a one-character text ("a".."d" as "A".."D"); 0xFF for any other text.
vq::Cell Dtmf_code(const std::string& ch);

// What a code box shows for the field at (row, col): nothing when its first byte is 0xFF.
std::string Field_text(const vq::RadioData& d, int row, int col);
// A box's text into its field: the five bytes become 0xFF, then the trimmed text's first
// five characters their codes (0xFF for a character outside the DTMF set).
void Store_field(vq::RadioData& d, int row, int col, const std::string& text);
// An encode group (0..14) from its box: the whole row becomes 0xFF, then the code.
void Store_group(vq::RadioData& d, int group, const std::string& text);

// The check of a code box's text when the box is left.
enum class Code_fault {
    None,           // empty, or one to five characters of the DTMF set
    Too_long,       // six or more characters
    Bad_character,  // a character outside 0-9, A-D, "*", "#" (blanks and lower case too)
};
Code_fault Check_code(const std::string& text);
// Characters of a text (by code point).
int Text_length(const std::string& text);

// The bit of a flags byte set or cleared, the other bits kept.
void Store_bit(vq::Cell& byte, int bit, bool set);

// Copies the seven replies of the read transfer (Rx_image rows 2..8) into image rows
// 176..203. A reply's data start after an 'X' at position 0 or 1, else at position 4, so
// that no byte beyond the 69 stored is ever read.
void Unpack_blocks(vq::RadioData& d);

}  // namespace dtmf
