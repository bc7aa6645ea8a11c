// What the two-tone and the five-tone window share over the transfer kit: the tab strip
// over the pages, the buttons below them, Close and Default, the signalling file with the
// requests of its dialogs, the read-only drop-down lists, and the link with its
// identification. Each window derives from it and adds its pages.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "editors/tones/tone_values.h"
#include "files/data_file.h"
#include "link/radio_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "shell/app.h"

namespace tones {

class Signalling_window : public Radio_window {
public:
    ui::TabStrip TabStrip1;
    ui::CommandButton Command_read, Command_Write, Command_def, Command_save, Command_open,
        Command_close;
    ui::Timer Timer4;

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

    // Sizes the window from the main window's outer size and centres it in its client area.
    void Place(double width_divisor, double height_divisor);
    // The tab strip's width, the tabs and their captions.
    void Set_tabs(double width_divisor, std::span<const vq::Bilingual> captions);
    void Label_buttons();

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

    // The signalling file: rows 0..8 of the staging table, 16 values each. Timer4 serves
    // the requests of the dialogs this window showed.
    static constexpr int kSig_rows = 9;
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
    // The item a list laid over a cell opens on, so that a click alone changes no cell:
    // the item with the cell's trimmed text (by its leading digit, so that a text of the
    // other language is found too), else `start`.
    static int Item_of(const ui::ComboBox& list, const std::string& cell, bool by_digit, int start);
    // Empties the list and fills it with the stepped numbers.
    static void Fill(ui::ComboBox& list, const Step_list& items);

    std::string Saved_combo_text;

private:
    // Keeps the window only in the handlers it gives the engine.
    static xfer::Profile Link_profile(Signalling_window* w);
    Block_area area_;
};

}  // namespace tones
