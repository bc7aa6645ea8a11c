/*
 * Shows the about box and starts the system information tool from it. The constructor lays out the
 * controls, and the load event fills them with the texts of the current language held in the
 * shared radio data. The system information button looks for the tool through two registry
 * entries, one after the other, and each way of failing ends in the same message box.
 */
#include "shell/frm_about.h"

#include <cstdio>
#include <vector>

#include "shared/language_texts.h"
#include "shell/app.h"

namespace {

constexpr std::uint32_t kKeyAllAccess = 0x2003F;
constexpr std::size_t kValueBuffer = 1024;

constexpr const char* kNoSysInfoText = "此时系统信息不可用";
constexpr Box kNoSysInfo{{kNoSysInfoText, kNoSysInfoText}, {"", ""}, ui::vbOKOnly};

const char* const kInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const char* const kInfoLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

// The buffer holds seven digits and the terminator. Callers pass a single byte, which needs two
// digits at most: 0x0A gives "A" and 0xFF gives "FF".
std::string hex_no_leading_zeros(unsigned value) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%X", value);
    return buf;
}

}  // namespace

frmAbout::frmAbout(App& app)
    : ui::Form(app.host(), "frmAbout"),
      picIcon(*this, "picIcon"),
      lblTitle(*this, "lblTitle"),
      lblVersion(*this, "lblVersion"),
      lblDescription(*this, "lblDescription"),
      Line1_grey(*this, "Line1"),
      Line1_white(*this, "Line1_1"),
      lblDisclaimer(*this, "lblDisclaimer"),
      cmdOk(*this, "cmdOk"),
      cmdSysInfo(*this, "cmdSysInfo"),
      app_(app),
      d_(app.data()) {
    BorderStyle(ui::Border::FixedDialog);
    MinButton(false);
    MaxButton(false);
    set_client_size(5775, 3990);
    picIcon.Move(120, 240, 810, 1680);
    picIcon.Picture("radio");
    picIcon.BorderStyle(false);
    lblTitle.Move(1080, 240, 3885, 585);
    lblTitle.SetFont({"SimSun", 10.5, false});
    lblTitle.ForeColor(0x000000);
    lblVersion.Move(1080, 840, 3885, 225);
    lblDescription.Move(1080, 1080, 4005, 885);
    lblDescription.SetFont({"LiSu", 12, false});
    lblDescription.ForeColor(0x000080);
    Line1_grey.Coords(120, 2160, 5684, 2160);
    Line1_grey.BorderColor(0x808080);
    // Lies 15 units below the grey line, so that the pair looks like one engraved rule.
    Line1_white.Coords(105, 2175, 5654, 2175);
    Line1_white.BorderColor(0xFFFFFF);
    lblDisclaimer.Move(240, 2400, 3630, 1425);
    cmdOk.Move(4125, 2400, 1500, 585);
    cmdOk.Default(true);
    cmdOk.Cancel(true);
    cmdOk.TabIndex(0);
    cmdSysInfo.Move(4140, 3240, 1485, 585);
    cmdSysInfo.TabIndex(1);

    cmdOk.Click = [this] { cmdOk_Click(); };
    cmdSysInfo.Click = [this] { cmdSysInfo_Click(); };
}

void frmAbout::Form_Load() {
    // The texts are set up for the current language first, because the captions below are copied
    // from them.
    vq::Language_text_init(d_);
    // Only centred: Place_dialog would replace the fixed size set in the constructor.
    app_.main_window().Centre_dialog(*this);
    lblTitle.Caption(d_.About_title);
    lblVersion.Caption(d_.About_rights);
    lblDescription.Caption(d_.About_desc);
    lblDisclaimer.Caption(d_.About_warning);
    cmdOk.Caption(d_.About_ok);
    cmdSysInfo.Caption(d_.About_sysinfo);
}

void frmAbout::cmdOk_Click() {
    app_.Unload<frmAbout>();
}

void frmAbout::Sys_info_unavailable() {
    Say(app_, kNoSysInfo);
}

void frmAbout::StartSysInfo() {
    std::string path;
    // A PATH value is taken as the complete program path and is started without a file check. Only
    // when it can't be read is the path built from the folder entry.
    if (GetKeyValue(sys::RootKey::LocalMachine, kInfoKey, "PATH", path) == 0) {
        std::string folder;
        const bool found =
            GetKeyValue(sys::RootKey::LocalMachine, kInfoLocationKey, "MSINFO", folder) != 0;
        // A folder "C:\Tools" gives "C:\Tools\MSINFO32.EXE". With no folder entry the path is
        // meaningless, so found is tested before the file is looked for.
        path = folder + "\\MSINFO32.EXE";
        if (!found || !app_.system().file_exists(path)) {
            Sys_info_unavailable();
            return;
        }
    }
    if (!app_.system().start_process(path)) Sys_info_unavailable();
}

// Once the key is open, every way out must close it, the failed query included.
vq::Cell frmAbout::GetKeyValue(sys::RootKey root, const std::string& key_path,
                               const std::string& value_name, std::string& value) {
    sys::Registry& reg = app_.system().registry;
    sys::KeyHandle key;
    if (reg.open_key(root, key_path, kKeyAllAccess, key) != sys::kOk) {
        value.clear();
        return vq::kFalse;
    }
    std::uint32_t type = 0;
    std::vector<std::uint8_t> data;
    std::size_t size = 0;
    if (reg.query_value(key, value_name, type, data, kValueBuffer, size) != sys::kOk) {
        value.clear();
        reg.close_key(key);
        return vq::kFalse;
    }
    std::size_t kept = size;
    // A stored string can carry its terminating zero, which must not stay in the std::string:
    // StartSysInfo appends a file name to such a value. Five bytes holding "C:\A" and a zero keep
    // four.
    if (kept > 0 && data[kept - 1] == 0) --kept;
    if (type == sys::kRegSz) {
        value.assign(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(kept));
    } else if (type == sys::kRegDword) {
        value = "&h";
        for (std::size_t i = kept; i-- > 0;) value += hex_no_leading_zeros(data[i]);
    }
    reg.close_key(key);
    return vq::kTrue;
}
