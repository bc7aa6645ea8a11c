// Takes screenshots of the program's windows, in Chinese and in English, for a look at
// what a user sees. Usage: vq8_screenshot OUTPUT_DIR [--status-bar], on a display
// (scripts/screenshots.sh runs it on a virtual X server).
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "editors/alignment/frm_adj_txp.h"
#include "editors/channels/frm_chann.h"
#include "editors/dtmf/frm_dtmf.h"
#include "editors/fm/frm_fm.h"
#include "editors/options/frm_option.h"
#include "editors/options_variants/settings_variant.h"
#include "editors/tones/frm_2tone.h"
#include "editors/tones/frm_5tone.h"
#include "files/file_dialog.h"
#include "link/form_comm_read.h"
#include "link/form_comm_write.h"
#include "platform/qt/qt_program.h"
#include "shell/app.h"
#include "shell/form_setup.h"
#include "shell/form_type.h"
#include "shell/frm_about.h"
#include "shell/mdi_main.h"

namespace {

// A folder with a few data files for the file dialogs to list.
std::string sample_folder() {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "vq8-screenshot-files";
    std::filesystem::create_directories(dir / "archive");
    std::filesystem::create_directories(dir / "club");
    for (const char* name : {"channels.dat", "backup.DAT", "repeaters.dat", "notes.txt"})
        std::ofstream(dir / name) << " 0 \r\n";
    return dir.string();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: vq8_screenshot OUTPUT_DIR\n";
        return 2;
    }
    const std::string dir = argv[1];
    qtfront::Program program(argc, argv);
    // Nobody is there to close a message box: answer each one at once.
    program.answer_boxes([](const std::string&, int, const std::string&) { return ui::vbOK; });
    App app(program.host());
    MDImain& main = Start_program(app);

    auto shot = [&](const std::string& name) {
        program.process_events();
        const std::string path = dir + "/" + name + ".png";
        if (!program.grab_main_window(path)) {
            std::cerr << "could not save " << path << '\n';
            return false;
        }
        std::cout << path << '\n';
        return true;
    };

    // At the screen size the program recommends: the main window and its status bar.
    if (argc > 2 && std::string(argv[2]) == "--status-bar") {
        const bool zh = shot("status-1024-zh");
        main.Language_eng.user_click();
        return shot("status-1024-en") && zh ? 0 : 1;
    }
    bool ok = shot("main-zh");
    frm_chann* chann = app.Find<frm_chann>();
    chann->Command_def.user_click();
    chann->MSF_Chann.user_click(6, 4);  // the tone editor on a decode tone
    ok = shot("channels-zh") && ok;
    if (program.open_list(chann->Combo_edit)) {  // and its list open
        const std::string path = dir + "/channels-tones-zh.png";
        ok = program.grab_screen(path) && ok;
        std::cout << path << '\n';
    }
    app.Unload<frm_chann>();
    const std::string samples = sample_folder();
    main.File_Open.user_click();
    app.Find<Form_open_chann>()->Dir1.Path(samples);
    app.Find<Form_open_chann>()->File1.user_click(1);
    ok = shot("file-open-zh") && ok;
    app.Unload<Form_open_chann>();
    main.Dtmf_edit.user_click();
    ok = shot("dtmf-zh") && ok;
    app.Unload<frm_dtmf>();
    main.Fm_editor_open();
    ok = shot("fm-zh") && ok;
    app.Unload<frm_FM>();
    main.proc_setup.user_click();
    main.Model_dialog_open();
    ok = shot("dialogs-zh") && ok;
    main.Language_eng.user_click();
    ok = shot("dialogs-en") && ok;
    app.Unload<Form_setup>();
    main.about.Click();
    ok = shot("about-en") && ok;
    app.Unload<frmAbout>();
    main.Dtmf_edit.user_click();
    ok = shot("dtmf-en") && ok;
    app.Unload<frm_dtmf>();
    main.Fm_editor_open();
    app.Find<frm_FM>()->MSF_Chann.user_click(3, 1);  // the cell editor open on a preset
    ok = shot("fm-en") && ok;
    app.Unload<frm_FM>();
    main.File_save.user_click();
    app.Find<Form_save_chann>()->Dir1.Path(samples);
    ok = shot("file-save-en") && ok;
    app.Unload<Form_save_chann>();
    main.Channel_edit.user_click();
    app.Find<frm_chann>()->MSF_Chann.user_click(3, 2);  // the text editor on a frequency
    ok = shot("channels-en") && ok;
    app.Find<frm_chann>()->MSF_Chann.user_click(7, 8);
    ok = shot("channels-list-en") && ok;
    app.Unload<frm_chann>();
    main.Optional_edit.user_click();
    ok = shot("options-en") && ok;
    main.Language_chn.user_click();
    ok = shot("options-zh") && ok;
    app.Unload<frm_option>();
    std::filesystem::remove_all(samples);
    // The signalling editors, every page, with an editor open over a cell.
    for (const std::string lang : {"zh", "en"}) {
        if (lang == "en") main.Language_eng.user_click();
        main.Tone2_editor_open();
        frm_2tone& two = *app.Find<frm_2tone>();
        two.MSF_Encode.user_click(2, 1);
        ok = shot("2tone-encode-" + lang) && ok;
        two.TabStrip1.user_select(2);
        two.MSF_Decode.user_click(2, 2);
        ok = shot("2tone-decode-" + lang) && ok;
        app.Unload<frm_2tone>();
        main.Tone5_editor_open();
        frm_5tone& five = *app.Find<frm_5tone>();
        five.MSF_Chann.user_click(4, 1);
        ok = shot("5tone-standards-" + lang) && ok;
        five.TabStrip1.user_select(2);
        five.MSF_Encode.user_click(1, 5);
        ok = shot("5tone-encode-" + lang) && ok;
        five.TabStrip1.user_select(3);
        five.MSF_Decode.user_click(1, 3);
        ok = shot("5tone-decode-" + lang) && ok;
        app.Unload<frm_5tone>();
    }
    // The whole-radio windows, the read one as it looks halfway through a read.
    app.Unload<Form_type>();
    for (const std::string lang : {"en", "zh"}) {
        if (lang == "zh") main.Language_chn.user_click();
        main.Prog_read.user_click();
        Form_Comm_Read& read = *app.Find<Form_Comm_Read>();
        read.ProgressBar1.Value(xfer::Percent(48, 97));
        read.Label_tr_count.Caption(xfer::Whole_radio_profile().texts.reading.in(app.data(), 48));
        ok = shot("read-" + lang) && ok;
        app.Unload<Form_Comm_Read>();
        main.Prog_write.user_click();
        ok = shot("write-" + lang) && ok;
        app.Unload<Form_Comm_Write>();
    }
    // The alignment editor's four pages: its captions are Chinese in either language.
    main.Adj_Edit_Click();
    frm_Adj_Txp& align = *app.Find<frm_Adj_Txp>();
    const char* const pages[] = {"power-high", "power-low", "squelch", "range"};
    for (int tab = 1; tab <= 4; ++tab) {
        align.TabStrip1.user_select(tab);
        ok = shot(std::string("alignment-") + pages[tab - 1] + "-zh") && ok;
    }
    main.Language_eng.user_click();
    align.TabStrip1.user_select(1);
    ok = shot("alignment-power-high-en") && ok;
    app.Unload<frm_Adj_Txp>();
    // The settings variants, opened directly (nothing in the program opens them); each keeps
    // the language it was loaded in.
    for (const std::string lang : {"en", "zh"}) {
        if (lang == "zh") main.Language_chn.user_click();
        app.Load<frm_Adj_Mod>();
        ok = shot("variant-" + lang) && ok;
        app.Unload<frm_Adj_Mod>();
    }
    return ok ? 0 : 1;
}
