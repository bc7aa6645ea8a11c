// The one shared-data object: the radio image, the receive buffers, the tables,
// the scalars and the flags that every window and module routine reads and writes.
// Members keep the names the rest of the program uses for them. Start-up creates one
// instance and hands it by reference to every window; tests build a fresh one each.
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

namespace vq {

using Cell = std::int16_t;  // one radio byte (0..255), a flag (-1/0) or a small integer
using Byte = std::uint8_t;

// Table with inclusive upper bounds, as the program indexes it: Table<600, 50> has
// rows 0..600 and columns 0..50. Plain nested arrays, so t[r][c] reads naturally.
template <int MaxRow, int MaxCol, typename T = Cell>
using Table = std::array<std::array<T, MaxCol + 1>, MaxRow + 1>;

template <int MaxIndex, typename T = Cell>
using List = std::array<T, MaxIndex + 1>;

// A table with every cell set to v.
template <int MaxRow, int MaxCol>
constexpr Table<MaxRow, MaxCol> filled_table(Cell v) {
    Table<MaxRow, MaxCol> t{};
    for (auto& row : t) row.fill(v);
    return t;
}

constexpr Cell kTrue = -1;  // flags hold -1 for true and 0 for false
constexpr Cell kFalse = 0;

// A settings index that addresses no byte of the settings block; stores through it
// are dropped (see store_para in shared/settings_defaults.h).
constexpr Cell kNoByte = -1;

// Wall-clock time as the alignment defaults need it (local time).
struct LocalTime {
    int year = 2000;  // full year, e.g. 2024
    int month = 1;    // 1..12
    int day = 1;      // 1..31
    int hour = 0;     // 0..23
    int minute = 0;   // 0..59
};

LocalTime system_local_time();

// A raised file request: the window whose dialog raised it, which alone takes it, and the
// path that dialog accepted (see files/requests.h).
struct File_request {
    std::string window;
    std::string path;
};

struct RadioData {
    // --- radio image and buffers -------------------------------------------------
    Table<600, 50> Radio_image{};  // row r, columns 0..15: radio address 16 r + c
    Table<200, 70> Rx_image{};     // one received reply per row
    Table<100, 70> Rx_image2{};    // channel-name replies of the channel editor
    Table<15, 15> Page_buf{};      // one 256-byte page from four replies
    // What the two-tone and five-tone editors send and save: row r is radio line
    // 0x2D00 + 16 r (two-tone) or 0x2000 + 16 r (five-tone). Erased at creation, kept
    // for the whole run.
    Table<47, 15> Tone2_stage = filled_table<47, 15>(0xFF);
    Table<143, 15> Tone5_stage = filled_table<143, 15>(0xFF);
    // The staging table of the two settings-variant windows, apart from the image: rows 0..15
    // as read from 0x0E20 (0x0EA0..0x0EDF left out), or the rows a write sends (rows 0..3 the
    // settings block, 6..9 the VFO area 0x0F00..0x0F3F).
    Table<32, 15> Stage_image{};
    Table<32, 16> Adj_data{};     // current alignment table
    Table<32, 16> Adj_default{};  // default alignment table
    List<256> Option_para{};      // settings byte k (radio 0x0E20 + k) at cell k
    List<9> Prog_code{};          // entry sequence of the whole-radio and most editor links
    List<9> Prog_code2{};         // entry sequence of the two-tone, five-tone and FM links

    // --- scalars and flags ---------------------------------------------------------
    Cell Lang_chn = 0;  // -1 Chinese, 0 English
    Cell Comm_port = 0;
    Cell Port_err = 0;
    Cell Model_index = 0;
    Cell Chann_total = 0;
    double Freq_min = 0, Freq_max = 0;
    double Freq_uhf_min = 0, Freq_uhf_max = 0;
    double Band_a_min = 0, Band_a_max = 0, Band_b_min = 0, Band_b_max = 0;
    Byte Addr_hi = 0, Addr_lo = 0;
    std::string File_name;
    Cell Menu_open_req = 0, Menu_save_req = 0, Adj_open_req = 0, Adj_save_req = 0;
    File_request Menu_open_for, Menu_save_for, Adj_open_for, Adj_save_for;
    Cell Name_block_flag = 0;
    Cell Chann_loaded = 0, Option_loaded = 0, Dtmf_loaded = 0, Setup_loaded = 0;
    Cell Open_chann_loaded = 0, Save_chann_loaded = 0;
    Cell Comm_read_loaded = 0, Comm_write_loaded = 0;
    std::string Title_chn, Title_eng, Company_chn, Company_eng, Soft_ver;
    double Tone2_tick = 0;

    // --- tone tables -----------------------------------------------------------------
    List<2300, std::string> Tone_text{};
    List<2300, std::string> Tone_list{};
    List<2300> Tone_no{};
    List<260> Tone_code_lo{}, Tone_code_hi{};
    Cell Tone_ctcss_end = 0, Tone_dcsn_end = 0, Tone_dcsi_end = 0;

    // --- model variants --------------------------------------------------------------
    List<10, std::string> Model_name{};
    Table<10, 1> Model_band{};

    // --- settings index constants ----------------------------------------------------
    // Each the number k of the settings byte it names (radio 0x0E20 + k, Option_para[k]).
    // Constants, not start-up state: every RadioData, a test's or a tool's too, addresses
    // the same bytes.
    static constexpr Cell Para_sql = 0;
    static constexpr Cell Para_byte_01 = 1;
    static constexpr Cell Para_byte_02 = 2;
    static constexpr Cell Para_save = 3;
    static constexpr Cell Para_vox = 4;
    static constexpr Cell Para_byte_05 = 5;
    static constexpr Cell Para_abr = 6;
    static constexpr Cell Para_tdr = 7;
    static constexpr Cell Para_beep = 8;
    static constexpr Cell Para_tot = 9;
    static constexpr Cell Para_byte_10 = 10;
    static constexpr Cell Para_byte_11 = 11;
    static constexpr Cell Para_byte_12 = 12;
    static constexpr Cell Para_byte_13 = 13;
    static constexpr Cell Para_voice = 14;
    static constexpr Cell Para_byte_15 = 15;
    static constexpr Cell Para_dtmfst = 16;
    static constexpr Cell Para_byte_17 = 17;
    static constexpr Cell Para_sc_rev = 18;
    static constexpr Cell Para_ptt_id = 19;
    static constexpr Cell Para_ptt_lt = 20;
    static constexpr Cell Para_mdf_a = 21;
    static constexpr Cell Para_mdf_b = 22;
    static constexpr Cell Para_bcl = 23;
    static constexpr Cell Para_autolk = 24;
    static constexpr Cell Para_byte_25 = 25;
    static constexpr Cell Para_byte_26 = 26;
    static constexpr Cell Para_byte_27 = 27;
    static constexpr Cell Para_byte_28 = 28;
    static constexpr Cell Para_wt_led = 29;
    static constexpr Cell Para_rx_led = 30;
    static constexpr Cell Para_tx_led = 31;
    static constexpr Cell Para_al_mode = 32;
    static constexpr Cell Para_byte_33 = 33;
    static constexpr Cell Para_tdr_ab = 34;
    static constexpr Cell Para_ste = 35;
    static constexpr Cell Para_rp_ste = 36;
    static constexpr Cell Para_rpt_rl = 37;
    static constexpr Cell Para_ponmsg = 38;
    static constexpr Cell Para_roger = 39;
    static constexpr Cell Para_byte_40 = 40;
    static constexpr Cell Para_pri = 41;
    static constexpr Cell Para_flags = 42;
    static constexpr Cell Para_byte_43 = 43;
    static constexpr Cell Para_work_mode = 44;
    static constexpr Cell Para_lock = 45;
    static constexpr Cell Para_chann_total = 46;
    static constexpr Cell Para_pwd_1 = 47;
    static constexpr Cell Para_pwd_2 = 48;
    static constexpr Cell Para_pwd_3 = 49;
    static constexpr Cell Para_pwd_4 = 50;
    static constexpr Cell Para_pwd_5 = 51;
    static constexpr Cell Para_pwd_6 = 52;
    static constexpr Cell Para_rx_min_hi = 53;
    static constexpr Cell Para_rx_min_lo = 54;
    static constexpr Cell Para_rx_max_hi = 55;
    static constexpr Cell Para_rx_max_lo = 56;
    // The transmit-range indexes address no settings byte.
    static constexpr Cell Para_tx_min_hi = kNoByte;
    static constexpr Cell Para_tx_min_lo = kNoByte;
    static constexpr Cell Para_tx_max_hi = kNoByte;
    static constexpr Cell Para_tx_max_lo = kNoByte;

    // --- conversion scratch ------------------------------------------------------------
    Byte Freq_bcd1 = 0, Freq_bcd2 = 0, Freq_bcd3 = 0, Freq_bcd4 = 0;

    // --- five-tone standards ---------------------------------------------------------------
    Table<15, 15, std::string> Tone5_freq_text{};
    Table<15, 15> Tone5_freq_lo{}, Tone5_freq_hi{}, Tone5_div_lo{}, Tone5_div_hi{};

    // --- language-dependent texts ------------------------------------------------------
    std::string About_title, About_rights, About_desc, About_warning, About_ok, About_sysinfo;
    List<3, std::string> Str_2tone_resp{};
    List<8, std::string> Str_5tone_fun{};

    // --- environment ---------------------------------------------------------------------
    // The clock the date-based defaults read; tests replace it.
    std::function<LocalTime()> Local_clock = system_local_time;
};

}  // namespace vq
