// The about box: title, rights line, description and copying warning in the current
// language, with OK and a system-information button. Its menu item (about) stays hidden,
// so nothing reachable opens it: MDImain::about_Click does.
#pragma once

#include <string>

#include "platform/system/system_services.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "shell/app.h"

class frmAbout : public ui::Form {
public:
    explicit frmAbout(App& app);

    ui::PictureBox picIcon;
    ui::Label lblTitle, lblVersion, lblDescription;
    ui::Line Line1_grey, Line1_white;
    ui::Label lblDisclaimer;
    ui::CommandButton cmdOk, cmdSysInfo;

    void StartSysInfo();
    // Reads a registry value as text; -1 when it was read, 0 otherwise (value := "").
    vq::Cell GetKeyValue(sys::RootKey root, const std::string& key_path,
                         const std::string& value_name, std::string& value);

private:
    void Form_Load() override;
    void cmdOk_Click();
    void cmdSysInfo_Click() { StartSysInfo(); }
    void Sys_info_unavailable();

    App& app_;
    vq::RadioData& d_;
};
