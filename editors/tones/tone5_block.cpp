/*
 * Converts the five-tone settings between the radio's bytes and the texts and list choices of the
 * window. Show_5tone loads the pages of a read one after another into Page_buf and spells their
 * bytes out as fields; Pack_5tone goes the other way, building four pages there and copying each
 * to its rows of Tone5_stage. The tone tables bypass the fields: Def_5tone has them built in the
 * RadioData and Pack_5tone copies them from there, so they must exist before a pack. Both
 * directions overwrite Page_buf, so its earlier contents are lost.
 */
#include "editors/tones/tone5_block.h"

#include "platform/ui/utf8.h"
#include "shared/five_tone.h"
#include "shared/numbers.h"

namespace tones {

const std::array<const char*, kCodes> kStd_periods = {
    "100", "70", "70", "70", "70", "70", "70", "70", "70", "40", "30", "100", "70", "70", "40"};

namespace {

constexpr int kDigits = 5;     // digits of a code
constexpr int kStdByte = 15;   // the standard of an encode or decode line
constexpr int kCtrlLine = 15;  // the control line of a page
constexpr int kOptBytes = 8;   // option bytes 8..15 of a decode options line
constexpr int kOptPacked = 6;  // of which 8..13 are packed
constexpr std::array<int, kFrames> kCodeBytes{0, 5, 10};

// Staging rows.
constexpr int kFreqLo = 0, kFreqHi = 16, kDivLo = 32, kDivHi = 48, kStandardsRow = 64;
// A page fills 16 rows, so these starts lie 16 apart and the last page ends at row 143, the end of
// kTone5Lines.
constexpr int kEncodeRow = 80, kTranspondRow = 96, kDecodeRow = 112, kOptionsRow = 128;

// Rx_image rows of the pages of a read: 0x2400, 0x2500, 0x2600, 0x2700, 0x2800.
constexpr int kStandardsBlock = 2, kEncodeBlock = 6, kTranspondBlock = 10, kDecodeBlock = 14,
              kOptionsBlock = 18;

// Columns of the decode fields.
constexpr int kDecStd = 0, kDecReply = 7;
// Codes and functions alternate: frame 2, index 1, has its code in column 3 and its function in
// column 4.
constexpr std::array<int, kFrames> kDecCode{1, 3, 5}, kDecFun{2, 4, 6};
constexpr int kEncTranspond = 3, kEncStd = 4;

std::string standard_name(Cell byte) {
    return vq::Std_name(byte);
}

Cell standard_index(const std::string& cell) {
    std::string name = cell;
    return vq::Std_index(name);
}

// The first character of the trimmed cell as a number, 255 for an empty cell.
Cell fun_index(const std::string& cell) {
    const std::string t = vq::trim_blanks(cell);
    if (t.empty()) return kErased;
    // One character is all that counts, so a function's text has to start with its number, and
    // that number can have one digit only.
    return Clamp_byte(Whole_part(t.substr(0, 1)));
}

void begin_page(vq::RadioData& d) {
    for (auto& line : d.Page_buf) line.fill(kErased);
}

void copy_page(vq::RadioData& d, int first_row) {
    for (int l = 0; l < 16; ++l)
        for (int b = 0; b < 16; ++b) d.Tone5_stage[first_row + l][b] = d.Page_buf[l][b];
}

}  // namespace

std::string Index_to_digit(Cell byte) {
    if (byte >= 0 && byte <= 9) return std::to_string(byte);
    if (byte >= 10 && byte <= 15) return std::string(1, static_cast<char>('A' + byte - 10));
    return " ";
}

Cell Digit_to_index(const std::string& text) {
    // Compares as text, not as numbers: "12" lies in the range and gives 12, while "95" sorts
    // after "9" and ends as 255.
    if (text >= "0" && text <= "9") return Clamp_byte(Whole_part(text));
    // Capitals only; "a" falls through to 255.
    if (text.size() == 1 && text[0] >= 'A' && text[0] <= 'F') return 10 + (text[0] - 'A');
    return kErased;
}

std::string Code_from_page(const vq::RadioData& d, int line, int first) {
    std::string code;
    // A byte above 15 adds a blank, so the text is five characters long in any case: 1, 2, 255,
    // 255, 255 shows as "12" and three blanks, which Code_to_page turns back into the same bytes.
    for (int i = 0; i < kDigits; ++i) code += Index_to_digit(d.Page_buf[line][first + i]);
    return code;
}

void Code_to_page(vq::RadioData& d, const std::string& cell, int line, int first) {
    // Works on whole characters, so one that takes several UTF-8 bytes fills a single digit
    // position and does not push the others along.
    std::vector<char32_t> chars = ui::utf8::decode(vq::trim_blanks(cell));
    chars.resize(std::max<std::size_t>(chars.size(), kDigits), U' ');
    for (int i = 0; i < kDigits; ++i)
        d.Page_buf[line][first + i] = Digit_to_index(ui::utf8::encode(chars[i]));
}

void Show_5tone(vq::RadioData& d, Tone5_fields& f) {
    // Each load replaces the page before it, so a page's fields must be taken before the next
    // Load_page.
    Load_page(d, kStandardsBlock);
    for (int s = 0; s < kCodes; ++s) {
        const auto& line = d.Page_buf[s];
        // The period byte counts tens of milliseconds: 7 shows as "70".
        f.standards[s] = {std::to_string(10 * line[0]), Index_to_digit(line[1]),
                          Index_to_digit(line[2])};
    }

    Load_page(d, kEncodeBlock);
    for (int n = 0; n < kCodes; ++n) {
        for (int g = 0; g < kFrames; ++g) f.encode[n][g] = Code_from_page(d, n, kCodeBytes[g]);
        f.encode[n][kEncStd] = standard_name(d.Page_buf[n][kStdByte]);
    }

    Load_page(d, kTranspondBlock);
    // The reply code shares a grid row with the encode frames but comes from a page of its own.
    for (int n = 0; n < kCodes; ++n) f.encode[n][kEncTranspond] = Code_from_page(d, n, 0);
    // List_pick limits the byte to the list, so an erased 255 selects the last entry.
    for (int i = 0; i < 4; ++i) f.delays[i] = List_pick(d.Page_buf[kCtrlLine][i], kTimes_10ms);

    Load_page(d, kDecodeBlock);
    for (int n = 0; n < kCodes; ++n) {
        for (int g = 0; g < kFrames; ++g)
            f.decode[n][kDecCode[g]] = Code_from_page(d, n, kCodeBytes[g]);
        f.decode[n][kDecStd] = standard_name(d.Page_buf[n][kStdByte]);
    }

    Load_page(d, kOptionsBlock);
    for (int n = 0; n < kCodes; ++n) {
        const auto& line = d.Page_buf[n];
        // An options line holds the reply code in bytes 0..4, the functions of the three frames in
        // 5..7 and the option bytes in 8..15.
        f.decode[n][kDecReply] = Code_from_page(d, n, 0);
        for (int g = 0; g < kFrames; ++g)
            f.decode[n][kDecFun[g]] = vq::Fun_name_5tone(d, line[5 + g]);
        for (int c = 0; c < kOptBytes; ++c) f.Opt_table[n][c] = line[kOptBytes + c];
    }
    const auto& ctrl = d.Page_buf[kCtrlLine];
    f.reset_time = List_pick(ctrl[0], kReset_times);
    f.back = ctrl[1] != 0 ? 1 : 0;
    f.bcl = ctrl[2] != 0 ? 1 : 0;
    f.back_time = List_pick(ctrl[3], kReply_delays);
}

void Pack_5tone(vq::RadioData& d, const Tone5_fields& f) {
    auto& st = d.Tone5_stage;
    for (int s = 0; s < 16; ++s) {
        for (int g = 0; g < 16; ++g) {
            // The four tables land one below the other: entry [2][5] of Tone5_div_lo goes to row
            // 34, column 5.
            st[kFreqLo + s][g] = d.Tone5_freq_lo[s][g];
            st[kFreqHi + s][g] = d.Tone5_freq_hi[s][g];
            st[kDivLo + s][g] = d.Tone5_div_lo[s][g];
            st[kDivHi + s][g] = d.Tone5_div_hi[s][g];
        }
    }
    for (int s = 0; s < kCodes; ++s) {
        // Whole tens only: "75" is stored as 7 and would read back as "70"; from 2550 up the byte
        // stays at 255.
        st[kStandardsRow + s][0] = Clamp_byte(Whole_part(f.standards[s][0]) / 10);
        st[kStandardsRow + s][1] = Digit_to_index(vq::trim_blanks(f.standards[s][1]));
        st[kStandardsRow + s][2] = Digit_to_index(vq::trim_blanks(f.standards[s][2]));
    }

    begin_page(d);
    for (int n = 0; n < kCodes; ++n) {
        for (int g = 0; g < kFrames; ++g) Code_to_page(d, f.encode[n][g], n, kCodeBytes[g]);
        d.Page_buf[n][kStdByte] = standard_index(f.encode[n][kEncStd]);
    }
    copy_page(d, kEncodeRow);

    begin_page(d);
    for (int n = 0; n < kCodes; ++n) Code_to_page(d, f.encode[n][kEncTranspond], n, 0);
    // Only bytes 0..3 of the control line are set; the rest keep the 255 of begin_page.
    for (int i = 0; i < 4; ++i) d.Page_buf[kCtrlLine][i] = Clamp_byte(f.delays[i]);
    copy_page(d, kTranspondRow);

    begin_page(d);
    for (int n = 0; n < kCodes; ++n) {
        for (int g = 0; g < kFrames; ++g)
            Code_to_page(d, f.decode[n][kDecCode[g]], n, kCodeBytes[g]);
        d.Page_buf[n][kStdByte] = standard_index(f.decode[n][kDecStd]);
    }
    copy_page(d, kDecodeRow);

    begin_page(d);
    for (int n = 0; n < kCodes; ++n) {
        Code_to_page(d, f.decode[n][kDecReply], n, 0);
        for (int g = 0; g < kFrames; ++g) d.Page_buf[n][5 + g] = fun_index(f.decode[n][kDecFun[g]]);
        // Stops at byte 13, so bytes 14 and 15 go out as 255 whatever a read left in columns 6 and
        // 7 of the option table.
        for (int c = 0; c < kOptPacked; ++c)
            d.Page_buf[n][kOptBytes + c] = Clamp_byte(f.Opt_table[n][c]);
    }
    auto& ctrl = d.Page_buf[kCtrlLine];
    ctrl[0] = Clamp_byte(f.reset_time);
    ctrl[1] = f.back != 0 ? 1 : 0;
    ctrl[2] = f.bcl != 0 ? 2 : 0;
    ctrl[3] = Clamp_byte(f.back_time);
    copy_page(d, kOptionsRow);
}

namespace {

struct Enc_default {
    // Grid row, counted from 1; Def_5tone subtracts 1 to index the fields.
    int row;
    std::array<const char*, 5> cells;
};
constexpr std::array<Enc_default, 2> kEnc_defaults{{
    {1, {"12345", "34567", "56789", "01234", "CCIR1"}},
    {15, {"23456", "45678", "67890", "12345", "MODAT"}},
}};

// A decode row's default; the functions are numbers of Str_5tone_fun.
struct Dec_default {
    int row;
    const char* standard;
    std::array<const char*, kFrames> codes;
    std::array<int, kFrames> functions;
    const char* reply;
};
constexpr std::array<Dec_default, 2> kDec_defaults{{
    {1, "CCIR1", {"12345", "34567", "56789"}, {1, 2, 0}, "01234"},
    {15, "MODAT", {"23456", "45678", "67890"}, {1, 2, 0}, "12345"},
}};

}  // namespace

void Def_5tone(Tone5_fields& f, vq::RadioData& d) {
    Clear_received(d);
    // Pack_5tone takes the tone tables from d, so they are built here and not kept in the fields.
    vq::Tone5_table_init(d);
    for (int s = 0; s < kCodes; ++s) f.standards[s] = {kStd_periods[s], "A", "E"};
    f.delays = kDefault_delays;
    for (const Enc_default& e : kEnc_defaults)
        for (int c = 0; c < 5; ++c) f.encode[e.row - 1][c] = e.cells[c];
    f.reset_time = kDefault_reset_time;
    f.back_time = kDefault_reply_delay;
    for (const Dec_default& r : kDec_defaults) {
        auto& row = f.decode[r.row - 1];
        row[kDecStd] = r.standard;
        for (int g = 0; g < kFrames; ++g) {
            row[kDecCode[g]] = r.codes[g];
            // Copies the text as it is now, so Str_5tone_fun must be filled before the defaults
            // are set; fun_index later reads the number back from its first character.
            row[kDecFun[g]] = d.Str_5tone_fun[r.functions[g]];
        }
        row[kDecReply] = r.reply;
    }
    // The values are sums of action bits: 3 = 1 + 2, and 12 = 4 + 8 below.
    f.Opt_table[0][0] = 3;    // display and indicator light, frame 1 of code 1
    f.Opt_table[14][0] = 12;  // control output and alert tone, frame 1 of code 15
}

}  // namespace tones
