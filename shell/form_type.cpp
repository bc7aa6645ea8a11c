/*
 * Lets the user pick a model variant and puts that variant's frequency limits into the shared
 * radio data. Loading fills the list from the model names and selects the stored variant; a click
 * then changes only the band label and the remembered text. The chosen index reaches the data
 * through the confirm button alone, and both buttons end by unloading the form.
 */
#include "shell/form_type.h"

#include "shared/model_table.h"
#include "shell/app.h"

namespace {

constexpr vq::Bilingual kTitle{"机型选择", "Model Select"};

constexpr Caption_text<Form_type> kCaptions[] = {
    {&Form_type::Command_enter, vq::texts::kConfirmCaption},
    {&Form_type::Command_Cancel, vq::texts::kCancelCaption},
    {&Form_type::Label1, {"机  型", "Model"}},
    {&Form_type::Label2, {"频  段", "Band"}},
};

}  // namespace

Form_type::Form_type(App& app)
    : ui::Form(app.host(), "Form_type"),
      Frame1(*this, "Frame1"),
      Label1(*this, "Label1"),
      Combo_type(*this, "Combo_type", ui::ComboStyle::DropdownCombo),
      Label2(*this, "Label2"),
      Label_band(*this, "Label_band"),
      Command_enter(*this, "Command_enter"),
      Command_Cancel(*this, "Command_Cancel"),
      app_(app),
      d_(app.data()) {
    BorderStyle(ui::Border::FixedDialog);
    MinButton(false);
    MaxButton(false);
    Frame1.Move(360, 240, 4215, 1575);
    // The four controls are put into the frame before they are moved, so their positions count
    // from the frame's corner and not from the form's.
    for (ui::Control* c :
         {static_cast<ui::Control*>(&Label1), static_cast<ui::Control*>(&Combo_type),
          static_cast<ui::Control*>(&Label2), static_cast<ui::Control*>(&Label_band)})
        c->Container(Frame1);
    Label1.Move(360, 360, 975, 255);
    Combo_type.Move(1440, 360, 2175, 300);
    Label2.Move(360, 960, 975, 255);
    Label_band.Move(1440, 840, 2175, 375);
    Label_band.SetFont({"SimSun", 10.5, false});
    Command_enter.Move(1080, 2040, 975, 375);
    Command_Cancel.Move(2880, 2040, 975, 375);

    Combo_type.Click = [this] { Combo_type_Click(); };
    Combo_type.Change = [this] { Combo_type_Change(); };
    Command_enter.Click = [this] { Command_enter_Click(); };
    Command_Cancel.Click = [this] { Command_Cancel_Click(); };
}

void Form_type::Form_Load() {
    Caption(kTitle.in(d_));
    Set_captions(*this, kCaptions, d_);

    app_.main_window().Place_dialog(*this);
    Show();

    Combo_type.Clear();
    for (int i = 0; i < vq::kModelVariants; ++i) Combo_type.AddItem(d_.Model_name[i]);
    Combo_type.ListIndex(d_.Model_index);

    Show_band(Combo_type.ListIndex());
    Model_text_ = Combo_type.Text();

    // The working limits are taken again from the stored model, so cancelling leaves them in step
    // with Model_index.
    d_.Freq_min = d_.Model_band[d_.Model_index][0];
    d_.Freq_max = d_.Model_band[d_.Model_index][1];
}

// An index outside 0..kModelVariants - 1 leaves the label as it was, which also keeps the table
// lookup in range.
void Form_type::Show_band(int variant) {
    if (variant >= 0 && variant < vq::kModelVariants)
        Label_band.Caption(vq::Model_band_text(d_, variant));
}

void Form_type::Combo_type_Click() {
    Show_band(Combo_type.ListIndex());
    Model_text_ = Combo_type.Text();
}

// Typed text never stays: the list acts as a read-only list.
void Form_type::Combo_type_Change() {
    Combo_type.SetFocus();
    // Puts back the text remembered at the last load or click.
    Combo_type.Text(Model_text_);
}

void Form_type::Command_enter_Click() {
    const int i = Combo_type.ListIndex();
    // Without a valid row nothing is stored, yet the dialog still closes.
    if (i >= 0 && i < vq::kModelVariants) {
        d_.Freq_min = d_.Model_band[i][0];
        d_.Freq_max = d_.Model_band[i][1];
        d_.Model_index = static_cast<vq::Cell>(i);
    }
    app_.Unload<Form_type>();
}

void Form_type::Command_Cancel_Click() {
    app_.Unload<Form_type>();
}
