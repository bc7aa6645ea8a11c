// The model dialog: picks one of the seven model variants and with it the working
// frequency limits. Nothing in the menus opens it: MDImain::Model_dialog_open does.
#pragma once

#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "shell/app.h"

class Form_type : public ui::Form {
public:
    explicit Form_type(App& app);

    ui::Frame Frame1;
    ui::Label Label1;
    ui::ComboBox Combo_type;
    ui::Label Label2;
    ui::Label Label_band;
    ui::CommandButton Command_enter, Command_Cancel;

    const std::string& Model_text() const { return Model_text_; }

private:
    void Form_Load() override;
    void Combo_type_Click();
    void Combo_type_Change();
    void Command_enter_Click();
    void Command_Cancel_Click();
    void Show_band(int variant);

    App& app_;
    vq::RadioData& d_;
    std::string Model_text_;  // the list's text as last chosen
};
