// What the two-tone and the five-tone window share: the tab strip over the pages, the
// buttons, progress bar and transfer label below them, the busy refusals, Close and
// Default, the read-only drop-down lists and the laying of an editor over a grid cell.
// Each window derives from it and adds its pages.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>

#include "editors/tones/tone_values.h"
#include "files/data_file.h"
#include "link/transfer.h"
#include "platform/serial/mscomm.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "shell/app.h"

namespace tones {

// The titles of the windows' message boxes in English; Chinese titles are all "操作提示".
enum class Title {
    Prompt,        // "Operate prompt"
    Prompt_upper,  // "Operate Prompt"
    Prompt_quote,  // "Operate Prompt" and a double quote
};

class Signalling_window : public ui::Form {
public:
    ui::TabStrip TabStrip1;
    ui::ProgressBar ProgressBar1;
    ui::Label Label_tr_count;
    ui::CommandButton Command_read, Command_Write, Command_def, Command_save, Command_open,
        Command_close;
    ui::Timer Timer1, Timer2, Timer3, Timer4;
    serial::MSComm MSC;

    // A read or a write of this window runs (Read_busy or Write_busy).
    bool Busy() const { return link_.Busy(); }
    // Busy, or waiting for a retry or the failure report.
    bool In_transfer() const { return link_.In_transfer(); }

protected:
    // The window's block on the radio: where a read takes its 64-byte blocks from and a
    // write sends its 16-byte lines to.
    struct Block_area {
        std::uint16_t read_base;
        int blocks;
        std::uint16_t write_base;
        int lines;
    };
    using Stage_rows = std::span<const std::array<Cell, 16>>;

    Signalling_window(App& app, const std::string& name, Block_area area);

    bool Chinese() const { return d_.Lang_chn != 0; }
    const char* Text(const char* chinese, const char* english) const {
        return Chinese() ? chinese : english;
    }
    // A modal warning with the exclamation icon, in the current language.
    void Warn(const char* chinese, const char* english, Title title);

    // Sizes the window from the main window's outer size and centres it in its client area.
    void Place(double width_divisor, double height_divisor);
    // The tab strip's width, the tabs and their captions.
    struct Tab_caption {
        const char *chinese, *english;
    };
    void Set_tabs(double width_divisor, std::initializer_list<Tab_caption> captions);
    // A page frame over the tab strip's client area.
    void Place_page(ui::Frame& page);
    void Label_buttons();

    // The busy warning while a transfer runs; true when it was shown.
    bool Refuse_if_busy() { return link_.Refuse_if_busy(); }
    // The same for a close, which also waits for a pending retry.
    bool Refuse_close();

    // The link (Read, Write), on the engine with this subsystem's profile.
    void Command_read_Click();
    void Command_Write_Click();
    // The controls into the staging table before a write, and its rows; a read shown.
    virtual void Pack_block() = 0;
    virtual Stage_rows Stage() const = 0;
    virtual void Show_block() = 0;
    // An accepted identification: band limits, working limits and status panels.
    void Show_ident(const std::vector<vq::Byte>& id);
    void Command_close_Click();
    void Command_def_Click();
    // The window's defaults (Def_2tone, Def_5tone).
    virtual void Defaults() = 0;
    // Closing by the title bar or with the main window is refused as Close is.
    bool Form_Unload() override;

    // The signalling file: rows 0..8 of the staging table, 16 values each.
    static constexpr int kSig_rows = 9;
    // Serves the file requests of the dialogs this window showed.
    void Timer4_Timer();
    virtual void File_load_sig(const std::string& path) = 0;
    virtual void File_save_sig(const std::string& path) = 0;
    // Idle, they show the signalling file dialogs, whose requests this window serves.
    void Command_open_Click();
    void Command_save_Click();
    // Reads the file into the staging rows when every value checks; else warns, false.
    template <class Table>
    bool Load_sig(const std::string& path, Table& stage) {
        const files::File_error e = files::Load_rows(path, stage, 0, kSig_rows, 16, 0, 255);
        if (e == files::File_error::None) return true;
        Say(app_, files::Failure_box(e));
        return false;
    }
    // The load's report: the box, the progress bar hidden and the label emptied.
    void Loaded_sig();
    template <class Table>
    void Save_sig(const std::string& path, const Table& stage) {
        Saved_sig(files::Save_rows(path, stage, 0, kSig_rows, 16));
    }
    void Saved_sig(files::File_error e);

    // A drop-down list with an edit field that keeps to its items: a pick or the focus
    // saves its text in Saved_combo_text, an edit puts that text back (taking the focus
    // first when `refocus`). `picked` runs after a pick has been saved.
    void Read_only(ui::ComboBox& list, bool refocus, std::function<void()> picked = {});
    // Lays an editor over the grid's current cell: top, left and width, and the height
    // when `with_height`.
    static void Lay_over(ui::Control& editor, const ui::Grid& grid, bool with_height);
    // The item a list laid over a cell opens on, so that a click alone changes no cell:
    // the item with the cell's trimmed text (by its leading digit, so that a text of the
    // other language is found too), else `start`.
    static int Item_of(const ui::ComboBox& list, const std::string& cell, bool by_digit, int start);
    // Empties the list and fills it with the stepped numbers.
    static void Fill(ui::ComboBox& list, const Step_list& items);
    // Moves controls that stand to the right of a grid on its page further right, as one
    // block, where the grid has grown into them with the window, as far as the page allows.
    static void Keep_right_of(const ui::Grid& grid, const ui::Frame& page,
                              std::initializer_list<ui::Control*> controls);
    // Controls inside a page frame or a frame of a page.
    static void Put_in(ui::Frame& frame, std::initializer_list<ui::Control*> controls);
    // A code grid: placed, a header row and 15 code rows, the grid font.
    static void Set_grid(ui::Grid& grid, int left, int top, int width, int height, int cols);
    // Column 0 of grid rows 1..15: "1".."15".
    static void Number_rows(ui::Grid& grid);

    App& app_;
    vq::RadioData& d_;
    std::string Saved_combo_text;

private:
    xfer::Profile Link_profile();
    Block_area area_;
    xfer::Transfer link_;
};

}  // namespace tones
