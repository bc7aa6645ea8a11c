/*
 * Drives the DTMF code editor through simulated user actions and checks both what its controls
 * show and which bytes of Radio_image they change. Bytes written straight into the image reach the
 * controls only when Dtmf_show runs or the window is loaded again. The tests tell the moments of
 * storing apart: check boxes and lists store at once, the ANI box at each change of its text, and
 * the encode boxes when they are left or a pending edit is committed. Leaving the ANI box also
 * runs a check that can show a message and take the focus back.
 */
#include "editors/dtmf/frm_dtmf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "files/file_dialog.h"
#include "tests/shared/hex_rows.h"
#include "tests/support/harness.h"

namespace {

// The program after start-up with the DTMF editor opened from its menu item.
class DtmfWindow : public ::testing::Test {
protected:
    void SetUp() override {
        h.start();
        h.main().Dtmf_edit.user_click();
    }
    // Asks the harness at each call, because reopening and a language switch load the window
    // again; a reference kept across either must not be relied on.
    frm_dtmf& w() { return h.window<frm_dtmf>(); }
    vq::RadioData& d() { return h.data(); }
    // Address 0x0CAA is 3242, hence row 202, column 10. The result is a reference, so a test can
    // also set a byte behind the controls' back.
    vq::Cell& at(int address) { return d().Radio_image[address / 16][address % 16]; }
    // The range must stay within one row, since only the row of the first address is passed on:
    // five bytes from 0x0CAA are columns 10 to 14 of row 202.
    std::string bytes(int address, int count) {
        return hex_row(d().Radio_image[address / 16], address % 16, address % 16 + count - 1);
    }
    // Reopens the window so that it shows the image as the test set it.
    void reopen() { h.main().Dtmf_edit.user_click(); }
    // Keeps the order of the log, so a single comparison covers the number of messages as well as
    // their wording.
    std::vector<std::string> box_texts() {
        std::vector<std::string> out;
        for (const ui::LogEntry& b : h.boxes()) out.push_back(b.text);
        return out;
    }
    Harness h;
};

TEST_F(DtmfWindow, OpensOnTheDefaultsWithOnlyTheEncodeFrameShown) {
    const vq::RadioData before = d();
    frm_dtmf& f = w();
    const MDImain& m = h.main();
    EXPECT_EQ(d().Dtmf_loaded, vq::kTrue);
    EXPECT_EQ(f.Caption(), "DTMF 编解码参数编辑");
    // The size is a fraction of the main window's outer size, whereas the position below centres
    // the window in the main window's inner, scaled area.
    EXPECT_EQ(f.Width(), std::lround(m.Width() / 1.3));
    EXPECT_EQ(f.Height(), std::lround(m.Height() / 1.7));
    EXPECT_EQ(f.Left(), (m.ScaleWidth() - f.Width()) / 2);
    EXPECT_EQ(f.Top(), (m.ScaleHeight() - f.Height()) / 2);

    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(f.Label_xh(i).Caption(), std::to_string(i + 1));
        EXPECT_EQ(f.Text_tx_Encode(i).Text(), i == 0 ? "20202" : i == 14 ? "30303" : "") << i;
        EXPECT_TRUE(f.Text_tx_Encode(i).effectively_visible());
    }
    // The entries checked fit 50 + 10 * index: entry 3 is 80 and entry 195 is 2000, which is the
    // last of 196.
    ASSERT_EQ(f.Combo_Enc_ys1.ListCount(), 196);
    EXPECT_EQ(f.Combo_Enc_ys2.List(195), "2000");
    for (const ui::ComboBox* list : {&f.Combo_Enc_ys1, &f.Combo_Enc_ys2}) {
        EXPECT_EQ(list->ListIndex(), 3);
        EXPECT_EQ(list->Text(), "80");
    }
    ASSERT_EQ(f.Combo_Enc_qh.ListCount(), 5);
    EXPECT_EQ(f.Combo_Enc_qh.List(4), "C");
    EXPECT_EQ(f.Combo_Enc_qh.Text(), "*");
    EXPECT_FALSE(f.Combo_Enc_qh.Enabled());
    EXPECT_EQ(f.Text_Ani.Text(), "80808");
    EXPECT_EQ(f.Check_Ptt_P.Value(), 0);
    EXPECT_EQ(f.Check_Ptt_S.Value(), 1);
    for (const ui::Control* c : std::vector<const ui::Control*>{
             &f.Combo_Enc_ys1, &f.Text_Ani, &f.Check_Ptt_S, &f.Command_def, &f.Command_close})
        EXPECT_TRUE(c->effectively_visible()) << c->name();
    // The handlers of hidden controls still store, which is why later tests can set some of these
    // from code and look for the result in the image.
    for (const ui::Control* c : std::vector<const ui::Control*>{
             &f.Frame_State, &f.Check_RX, &f.Frame_Decode, &f.Text_XC, &f.Frame_Ctrl, &f.Text_MID,
             &f.Command_read, &f.Command_Write, &f.ProgressBar1})
        EXPECT_FALSE(c->effectively_visible()) << c->name();
    EXPECT_EQ(f.Label_tr_count.Caption(), "");

    // The hidden controls are filled all the same.
    EXPECT_EQ(f.Text_BJ.Text(), "119");
    EXPECT_EQ(f.Text_MID.Text().size(), 5u);
    EXPECT_EQ(f.Check_Ctrl_En.Value(), 1);
    for (int k = 0; k < 5; ++k) {
        // Box k stands for bit k. Two ticked S boxes mean 0x03 in the byte at 0x0CB1, the value
        // that CheckBoxesAndListsStoreAtOnce builds on.
        EXPECT_EQ(f.Check_M(k).Value(), 1);
        EXPECT_EQ(f.Check_S(k).Value(), k < 2 ? 1 : 0);
    }
    EXPECT_EQ(f.Check_S(0).Caption(), "Check2");
    // A defaults image is already in the form a show writes back.
    EXPECT_EQ(d().Radio_image, before.Radio_image);
}

TEST_F(DtmfWindow, CaptionsInBothLanguages) {
    struct Case {
        const ui::Control* control;
        const char* chinese;
        const char* english;
    };
    for (bool english : {false, true}) {
        // The first pass uses the language the program starts in. The switch loads the window
        // again, so w() has to be called after it.
        if (english) h.main().Language_eng.user_click();
        frm_dtmf& f = w();
        // Labels, frames, check boxes and buttons are told apart by casts. The last cast is used
        // without a test, so the table below may hold only these four kinds of control.
        auto caption = [](const ui::Control* c) -> std::string {
            if (auto* l = dynamic_cast<const ui::Label*>(c)) return l->Caption();
            if (auto* fr = dynamic_cast<const ui::Frame*>(c)) return fr->Caption();
            if (auto* b = dynamic_cast<const ui::CheckBox*>(c)) return b->Caption();
            return dynamic_cast<const ui::CommandButton*>(c)->Caption();
        };
        // Captions are compared exactly, so blanks at either end and runs of blanks inside count,
        // and an empty string demands an empty caption.
        const Case cases[] = {
            {&f.Frame_encode, "DTMF 编码", "DTMF Encode"},
            {&f.Label_tx_encode, "发送编码", " Code "},
            {&f.Label_dtmf_offtime, "发送DTMF码时码间断时间（MS）", "DTMF Speed (Off Time)"},
            {&f.Frame_ANI_Code, "本机 ID 码", "ANI Code"},
            {&f.Check_Ptt_S, "PTT松开发送", "Release PTT to Send"},
            {&f.Label_kj, "开 机 码", "Revive"},
            {&f.Label_xcjtyyybkj_2, "", "Inspection             Stun                 Revive "},
            {&f.Label_SID, "副控ID码", "Vice Control ID"},
            {&f.Command_close, "关  闭", "Close"},
            {&f.Command_read, "读 取", "Read"},
        };
        for (const Case& c : cases)
            EXPECT_EQ(caption(c.control), english ? c.english : c.chinese) << c.control->name();
        EXPECT_EQ(f.Caption(), english ? "DTMF Encode/Decode " : "DTMF 编解码参数编辑");
        const ui::Align id = english ? ui::Align::Right : ui::Align::Center;
        EXPECT_EQ(f.Label_PID.Alignment(), id);
        EXPECT_EQ(f.Label_SID.Alignment(), id);
    }
}

TEST_F(DtmfWindow, ShowWritesBackNormalisedValuesOnly) {
    // 0xFF and 10 stand for no character: digits are 0 to 9 and the signs begin at 11. The five
    // bytes therefore read as "123".
    for (int c = 0; c < 5; ++c) at(0x0B10 + c) = std::vector<int>{1, 0xFF, 2, 10, 3}[c];
    for (int c = 0; c < 5; ++c) at(0x0C80 + c) = std::vector<int>{1, 0xFF, 2, 10, 3}[c];
    // Here the 0xFF comes first, and the code shows as empty although digits follow it.
    for (int c = 0; c < 5; ++c) at(0x0C85 + c) = std::vector<int>{0xFF, 1, 2, 3, 4}[c];
    at(0x0C8F) = 0xF2;  // TX disabled, upper bits kept
    at(0x0C9F) = 7;
    at(0x0CB0) = 0xE3;
    at(0x0CB2) = 0xFF;
    at(0x0CB3) = 195;
    at(0x0CB4) = 16;
    frm_dtmf& f = w();
    f.Dtmf_show();
    EXPECT_EQ(f.Text_tx_Encode(1).Text(), "123");
    EXPECT_EQ(bytes(0x0B10, 5), "01 FF 02 0A 03") << "an encode group is stored only on leaving";
    EXPECT_EQ(f.Text_XC.Text(), "123");
    EXPECT_EQ(bytes(0x0C80, 5), "01 02 03 FF FF") << "packed back by the hidden box";
    EXPECT_EQ(f.Text_JT.Text(), "");
    EXPECT_EQ(bytes(0x0C85, 5), "FF FF FF FF FF") << "emptied, so stored empty";
    // 0xF2 has bit 0 clear and bit 1 set, so RX is off and Tx is ticked. The upper four bits must
    // come through the show unchanged.
    EXPECT_EQ(f.Check_RX.Value(), 0);
    EXPECT_EQ(f.Check_Tx.Value(), 1);
    EXPECT_EQ(at(0x0C8F), 0xF2);
    EXPECT_EQ(f.Check_Ctrl_En.Value(), 1);
    EXPECT_EQ(at(0x0C9F), 7) << "the check box did not change, so nothing is stored";
    // 0xE3 has bits 0 and 1 set and bits 2 to 4 clear. Bits 5 to 7 belong to none of the five
    // boxes and must stay.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(f.Check_M(k).Value(), k < 2 ? 1 : 0) << k;
    EXPECT_EQ(at(0x0CB0), 0xE3);
    // 255 lies past the last index, so the last entry is selected and its index, 195, is stored.
    // The second list already holds 195 and needs no correction.
    EXPECT_EQ(f.Combo_Enc_ys1.Text(), "2000");
    EXPECT_EQ(at(0x0CB2), 195);
    EXPECT_EQ(f.Combo_Enc_ys2.ListIndex(), 195);
    // 16 is the value of D, one past the C that ends the list. It is shown as text, and the byte
    // keeps its value.
    EXPECT_EQ(f.Combo_Enc_qh.Text(), "D");
    EXPECT_EQ(at(0x0CB4), 16);

    at(0x0CB4) = 0xFF;
    at(0x0C9F) = 0;
    f.Dtmf_show();
    EXPECT_EQ(f.Combo_Enc_qh.Text(), "");
    EXPECT_EQ(at(0x0CB4), 0xFF);
    EXPECT_EQ(f.Check_Ctrl_En.Value(), 0);
    // Ticked again from a non-zero value: the whole byte becomes 1.
    at(0x0C9F) = 7;
    f.Dtmf_show();
    EXPECT_EQ(at(0x0C9F), 1);
}

TEST_F(DtmfWindow, CheckBoxesAndListsStoreAtOnce) {
    frm_dtmf& f = w();
    // 0x06 has bits 1 and 2 set. Check_Ptt_S owns bit 1 and Check_Ptt_P bit 0, so the clicks give
    // 0x04 and then 0x05, with bit 2 carried along untouched.
    at(0x0CAF) = 0x06;
    f.Dtmf_show();
    f.Check_Ptt_S.user_click();
    EXPECT_EQ(at(0x0CAF), 0x04);
    f.Check_Ptt_P.user_click();
    EXPECT_EQ(at(0x0CAF), 0x05);

    at(0x0CB0) = 0x07;
    f.Dtmf_show();
    // A box changes its own bit alone: 0x07 with 0x08 added is 0x0F, and below, box 4 adds 0x10 to
    // the default 0x03, giving 0x13.
    f.Check_M(3).Value(1);
    EXPECT_EQ(at(0x0CB0), 0x0F);
    f.Check_S(4).Value(1);
    EXPECT_EQ(at(0x0CB1), 0x13);
    f.Check_RX.Value(1);
    EXPECT_EQ(at(0x0C8F), 0x01);

    // The byte holds the index and not the time, as 2000 would not fit in a byte. Both ends of the
    // list are tried.
    f.Combo_Enc_ys1.user_select(195);
    EXPECT_EQ(at(0x0CB2), 195);
    f.Combo_Enc_ys1.user_select(0);
    EXPECT_EQ(at(0x0CB2), 0);
    f.Combo_Enc_ys2.user_select(17);
    EXPECT_EQ(at(0x0CB3), 17);
    // Index 1 stores 12, the same value that "#" has in the code fields.
    f.Combo_Enc_qh.ListIndex(1);  // disabled for the user, still a list
    EXPECT_EQ(at(0x0CB4), 12);
}

TEST_F(DtmfWindow, AcceptCheckBoxEnablesTheTenControlsOfTheIds) {
    frm_dtmf& f = w();
    // Taken before the box is changed, to show at the end that switching the ten controls off and
    // on leaves the codes and the rights as they were.
    const std::string ids = bytes(0x0CA0, 10), rights = bytes(0x0CB0, 2);
    std::vector<const ui::Control*> ten{&f.Text_MID, &f.Text_SID};
    for (int k = 0; k < 5; ++k) {
        ten.push_back(&f.Check_M(k));
        ten.push_back(&f.Check_S(k));
    }
    f.Check_Ctrl_En.Value(0);
    EXPECT_EQ(at(0x0C9F), 0);
    for (const ui::Control* c : ten) EXPECT_FALSE(c->Enabled()) << c->name();
    f.Check_Ctrl_En.Value(1);
    EXPECT_EQ(at(0x0C9F), 1);
    for (const ui::Control* c : ten) EXPECT_TRUE(c->Enabled()) << c->name();
    EXPECT_EQ(bytes(0x0CA0, 10), ids);
    EXPECT_EQ(bytes(0x0CB0, 2), rights);

    // A window opened on a cleared byte leaves the ten enabled until the box changes.
    at(0x0C9F) = 0;
    reopen();
    EXPECT_EQ(w().Check_Ctrl_En.Value(), 0);
    EXPECT_TRUE(w().Text_MID.Enabled());
}

TEST_F(DtmfWindow, TypingIntoATimeListIsUndone) {
    frm_dtmf& f = w();
    // Text can reach the list by a key or be set whole, so both ways are tried. The selected entry
    // and the stored index must survive them.
    f.Combo_Enc_ys2.user_key_press('7');
    f.Combo_Enc_ys2.user_set_text("777");
    EXPECT_EQ(f.Combo_Enc_ys2.Text(), "80");
    EXPECT_EQ(f.Combo_Enc_ys2.ListIndex(), 3);
    EXPECT_EQ(at(0x0CB3), 3);
}

TEST_F(DtmfWindow, DefaultRestoresTheWholeAreaWithoutAsking) {
    frm_dtmf& f = w();
    // Rows 176 to 208 are addresses 0x0B00 to 0x0D0F. The copy runs straight on from row to row
    // and so includes the columns beyond the sixteenth.
    const std::vector<vq::Cell> before(d().Radio_image[176].begin(), d().Radio_image[208].end());
    f.Text_tx_Encode(4).user_type("123");
    f.Text_Ani.user_type("\b\b");
    f.Check_Ptt_P.user_click();
    f.Combo_Enc_ys1.user_select(50);
    // Row 207, column 5, changed directly and not through a control: Default has to restore it
    // too, not just the fields edited above.
    at(0x0CF5) = 0x12;
    f.Command_def.user_click();
    EXPECT_EQ(std::vector<vq::Cell>(d().Radio_image[176].begin(), d().Radio_image[208].end()),
              before);
    EXPECT_EQ(f.Text_tx_Encode(4).Text(), "");
    EXPECT_EQ(f.Text_Ani.Text(), "80808");
    EXPECT_EQ(f.Combo_Enc_ys1.ListIndex(), 3);
    EXPECT_TRUE(h.boxes().empty());
}

TEST_F(DtmfWindow, CloseClearsTheFlagAndUnloadsWithTheSettingsFileDialogs) {
    // Both dialogs are loaded so that Close has something to unload besides its own window.
    h.app.Load<Form_open_menu>();
    h.app.Load<Form_save_menu>();
    w().Command_close.user_click();
    EXPECT_FALSE(h.host.is_loaded<frm_dtmf>());
    EXPECT_FALSE(h.host.is_loaded<Form_open_menu>());
    EXPECT_FALSE(h.host.is_loaded<Form_save_menu>());
    EXPECT_EQ(d().Dtmf_loaded, vq::kFalse);
    EXPECT_TRUE(h.boxes().empty());
}

TEST_F(DtmfWindow, MenuReopensAndTheOpenProcedureOnlyLoads) {
    const frm_dtmf* first = &w();
    // With the window loaded this call does nothing to it: the load count stays 1 and the address
    // is the same. The menu item, in contrast, loads it a second time.
    h.main().Dtmf_editor_open();
    EXPECT_EQ(h.loads("frm_dtmf"), 1);
    EXPECT_EQ(&w(), first);
    h.main().Dtmf_edit.user_click();
    EXPECT_EQ(h.loads("frm_dtmf"), 2);

    h.app.Unload<frm_dtmf>();
    h.main().Dtmf_editor_open();
    EXPECT_EQ(h.loads("frm_dtmf"), 3);
}

TEST_F(DtmfWindow, LanguageSwitchReopensItLastWithTheSameData) {
    // Group i has a row of its own at 0x0B00 + 16 * i, so this is group 2. The open window does
    // not show the 7 until the switch loads it again.
    at(0x0B20) = 7;
    // The setup window is opened on top first; otherwise the DTMF window would be in front
    // whatever the order of reopening.
    h.main().proc_setup.user_click();
    h.main().Language_eng.user_click();
    EXPECT_EQ(h.loads("frm_dtmf"), 2);
    EXPECT_EQ(h.host.active(), &w()) << "reopened last, so in front";
    EXPECT_EQ(w().Frame_encode.Caption(), "DTMF Encode");
    EXPECT_EQ(w().Text_tx_Encode(2).Text(), "7");
    h.app.Unload<frm_dtmf>();
    h.main().Language_chn.user_click();
    EXPECT_EQ(h.loads("frm_dtmf"), 2) << "a closed window stays closed";
}

TEST_F(DtmfWindow, ExitClosesIt) {
    h.main().File_exit.user_click();
    EXPECT_FALSE(h.host.running());
    EXPECT_EQ(d().Dtmf_loaded, vq::kFalse);
}

// --- code boxes --------------------------------------------------------------------------

TEST_F(DtmfWindow, AniBoxTakesDigitsAndStoresEachChange) {
    frm_dtmf& f = w();
    // Five backspaces empty the default code. Each change is stored without leaving the box, and
    // 0xFF marks a place with no character.
    f.Text_Ani.user_type("\b\b\b\b\b");
    EXPECT_EQ(bytes(0x0CAA, 5), "FF FF FF FF FF");
    struct Step {
        const char* keys;
        const char* text;
        const char* field;
    };
    // The steps run on from one another, each starting with the text the one before it left, so
    // they can't be reordered or dropped singly.
    const Step steps[] = {
        {"1", "1", "01 FF FF FF FF"},
        {"a*#B 2", "12", "01 02 FF FF FF"},  // only digits pass
        {"3", "123", "01 02 03 FF FF"},
        {"\b", "12", "01 02 FF FF FF"},
        {"345", "12345", "01 02 03 04 05"},
        {"\r", "12345", "01 02 03 04 05"},  // a key that types nothing changes nothing
        {"x", "12345", "01 02 03 04 05"},
        {"6", "6", "06 FF FF FF FF"},  // a digit on a full box starts a new code
        {"78", "678", "06 07 08 FF FF"},
    };
    for (const Step& s : steps) {
        f.Text_Ani.user_type(s.keys);
        EXPECT_EQ(f.Text_Ani.Text(), s.text) << s.keys;
        EXPECT_EQ(bytes(0x0CAA, 5), s.field) << s.keys;
    }
    // This byte follows directly on the five of the code and holds the PTT bits; storing a code
    // must not spill into it.
    EXPECT_EQ(at(0x0CAF), 2);
    f.Text_tx_Encode(0).SetFocus();
    EXPECT_EQ(h.host.focused(), &f.Text_tx_Encode(0)) << "a valid code lets the focus go";
    EXPECT_TRUE(h.boxes().empty());
}

TEST_F(DtmfWindow, HiddenBoxesRefuseADigitOnAFullCode) {
    frm_dtmf& f = w();
    for (ui::TextBox* box : {&f.Text_XC, &f.Text_MID, &f.Text_SID}) {
        box->Text("12345");
        // The handler gets the key by reference and swallows it by setting it to 0. A sixth digit
        // is refused here, whereas the ANI box would start a new code with it.
        int key = '6';
        box->KeyPress(key);
        EXPECT_EQ(key, 0) << box->name();
        key = '\b';
        box->KeyPress(key);
        EXPECT_EQ(key, '\b');
        key = 'A';
        box->KeyPress(key);
        EXPECT_EQ(key, 0);
    }
    // Setting the text from code stored it at once, and the refused keys changed nothing.
    EXPECT_EQ(bytes(0x0CA0, 5), "01 02 03 04 05");
}

// A paste goes through the key rule and is all or nothing: a character the rule drops, or
// a sixth digit that would start a new code, leaves the box and its field as they were,
// with a beep.
TEST_F(DtmfWindow, APasteIntoTheAniBoxIsAllOrNothing) {
    frm_dtmf& f = w();
    struct Case {
        const char* before;  // typed into the emptied box
        const char* clipboard;
        const char* text;
        const char* field;
        int beeps;
    };
    const Case cases[] = {
        {"", "12a45", "", "FF FF FF FF FF", 1},
        {"", "1234567", "", "FF FF FF FF FF", 1},  // the sixth digit would start a new code
        {"808", "12a45", "808", "08 00 08 FF FF", 1},
        {"", "*12", "", "FF FF FF FF FF", 1},
        {"", "12345", "12345", "01 02 03 04 05", 0},
        {"9", "12\n345", "912", "09 01 02 FF FF", 0},  // the first line only
    };
    for (const Case& c : cases) {
        f.Text_Ani.user_type("\b\b\b\b\b");
        f.Text_Ani.user_type(c.before);
        // The count runs on from case to case, so each case looks at the difference.
        const int beeps = h.host.beeps();
        f.Text_Ani.user_paste(c.clipboard);
        EXPECT_EQ(f.Text_Ani.Text(), c.text) << c.clipboard;
        EXPECT_EQ(bytes(0x0CAA, 5), c.field) << c.clipboard;
        EXPECT_EQ(at(0x0CAF), 2) << c.clipboard;
        EXPECT_EQ(h.host.beeps() - beeps, c.beeps) << c.clipboard;
    }
}

// A front end that sets the text itself (no key rule): what the check on leaving meets.
TEST_F(DtmfWindow, LeavingTheAniBoxChecksItsCode) {
    struct Case {
        const char* text;  // as the user's paste leaves it
        const char* stored;
        const char* message;  // "" for none
        const char* after;    // the box's text and field once left
        const char* after_field;
    };
    // Storing comes before checking. The field has five places, so "1234567" is stored as 12345,
    // while "a" gives 0D and a blank gives FF. On leaving, a code that is too short stays with its
    // message; one that is too long or has a wrong character is emptied, and its field with it.
    const Case cases[] = {
        {"55", "05 05 FF FF FF", "该码组位数的有效范围为 3 - 5 位 ！", "55", "05 05 FF FF FF"},
        {"", "FF FF FF FF FF", "", "", "FF FF FF FF FF"},
        {"1234567", "01 02 03 04 05", "码组位数最大为 5 位 ！", "", "FF FF FF FF FF"},
        {"1a2", "01 0D 02 FF FF", "码组字符只能是 0 - 9 或 * # A B C D  ！", "", "FF FF FF FF FF"},
        {"1 2", "01 FF 02 FF FF", "码组字符只能是 0 - 9 或 * # A B C D  ！", "", "FF FF FF FF FF"},
    };
    for (const Case& c : cases) {
        h.host.clear_log();
        frm_dtmf& f = w();
        f.Text_Ani.SetFocus();
        f.Text_Ani.user_set_text(c.text);
        EXPECT_EQ(bytes(0x0CAA, 5), c.stored) << c.text;
        f.Check_Ptt_P.SetFocus();
        const std::vector<std::string> expected =
            *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(box_texts(), expected) << c.text;
        for (const ui::LogEntry& b : h.boxes()) EXPECT_EQ(b.title, "操作提示");
        // The focus comes back for the empty code too, although that one gives no message.
        EXPECT_EQ(h.host.focused(), &f.Text_Ani) << c.text;
        EXPECT_EQ(f.Text_Ani.Text(), c.after) << c.text;
        EXPECT_EQ(bytes(0x0CAA, 5), c.after_field) << c.text;
        EXPECT_EQ(at(0x0CAF), 2) << c.text;
        // Gives the next case a newly loaded window. The image isn't reset, but the next text
        // rewrites the five places of the field.
        reopen();
    }
}

TEST_F(DtmfWindow, AniMessagesInEnglish) {
    h.main().Language_eng.user_click();
    struct Case {
        const char* text;
        const char* message;
        const char* title;
    };
    // Text and title are compared exactly: the leading blank of the first text and the closing
    // quote in two of the titles are part of them.
    const Case cases[] = {
        {"55", " The Group Digits range is 3 - 5 Bits.", "Operate Prompt"},
        {"123456", "Group Digits Max 5 Bits.", "Operate Prompt\""},
        {"12c", "Groupdigits only by 0 to 9 and* # A B C D.", "Operate Prompt\""},
    };
    for (const Case& c : cases) {
        h.host.clear_log();
        w().Text_Ani.SetFocus();
        w().Text_Ani.user_set_text(c.text);
        w().Check_Ptt_P.SetFocus();
        ASSERT_EQ(h.boxes().size(), 1u) << c.text;
        EXPECT_EQ(h.boxes()[0].text, c.message);
        EXPECT_EQ(h.boxes()[0].title, c.title);
        EXPECT_EQ(h.boxes()[0].style, ui::vbExclamation);
    }
}

TEST_F(DtmfWindow, AFailingAniBoxHoldsClicksOnTheWindowButNotTheMenus) {
    frm_dtmf& f = w();
    at(0x0B60) = 7;  // Default would clear it
    f.Text_Ani.user_type("\b\b\b\b\b55");
    // A click moves the focus first. The check on leaving takes it back, and the click is then
    // lost.
    f.Command_def.user_click();
    EXPECT_EQ(box_texts(), std::vector<std::string>{"该码组位数的有效范围为 3 - 5 位 ！"});
    EXPECT_EQ(h.host.focused(), &f.Text_Ani);
    EXPECT_EQ(at(0x0B60), 7) << "the click on Default was not delivered";
    f.Check_Ptt_P.user_click();
    EXPECT_EQ(f.Check_Ptt_P.Value(), 0);
    EXPECT_EQ(h.boxes().size(), 2u);
    f.Text_Ani.user_type("\b");
    f.Command_close.user_click();
    EXPECT_TRUE(h.host.is_loaded<frm_dtmf>());
    // The single digit is in the image although the check refuses it, and the reopened window
    // below reads it from there.
    EXPECT_EQ(bytes(0x0CAA, 5), "05 FF FF FF FF");

    // The menus are no part of the window: the language switch reopens it.
    h.main().Language_eng.user_click();
    EXPECT_EQ(h.loads("frm_dtmf"), 2);
    EXPECT_EQ(w().Text_Ani.Text(), "5");
    EXPECT_EQ(w().Frame_ANI_Code.Caption(), "ANI Code");
}

TEST_F(DtmfWindow, ACodeFromTheImageWithSignsPassesTheCheck) {
    // 11 is "*", which can't be typed into this box, yet the check accepts it in a code of three
    // characters.
    at(0x0CAA) = 11;
    at(0x0CAB) = 1;
    at(0x0CAC) = 2;
    // Without this the last two digits of the default code would remain and the box would show
    // "*1208".
    for (int a = 0x0CAD; a <= 0x0CAE; ++a) at(a) = 0xFF;
    reopen();
    w().Text_Ani.SetFocus();
    EXPECT_EQ(w().Text_Ani.Text(), "*12");
    w().Check_Ptt_P.SetFocus();
    EXPECT_EQ(h.host.focused(), &w().Check_Ptt_P);
    EXPECT_TRUE(h.boxes().empty());
}

TEST_F(DtmfWindow, EncodeBoxesStoreOnLeaving) {
    frm_dtmf& f = w();
    at(0x0B0A) = 0x44;  // the rest of the row is erased by a store
    // E and F pass the key rule as well: ABCDE fills the box and F, the sixth key, starts a new
    // code. F has no value in a field, so leaving the box stores an empty group and clears the
    // text.
    f.Text_tx_Encode(0).user_type("\b\b\b\b\bABCDEF");
    EXPECT_EQ(f.Text_tx_Encode(0).Text(), "F");
    EXPECT_EQ(bytes(0x0B00, 5), "02 00 02 00 02") << "stored only on leaving";
    // Typing into another box takes the focus there, and that is what stores group 0, over the
    // whole row including the 0x44.
    f.Text_tx_Encode(14).user_type("\b\b\b\b\b12");
    EXPECT_EQ(hex_row(d().Radio_image[176]), "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
    EXPECT_EQ(f.Text_tx_Encode(0).Text(), "");
    f.Text_tx_Encode(1).SetFocus();
    EXPECT_EQ(hex_row(d().Radio_image[190]), "01 02 FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
    // Small letters count as capitals. "A#D9*" fills the box, and the 0 then replaces it.
    f.Text_tx_Encode(1).user_type("a#d9*0");
    EXPECT_EQ(f.Text_tx_Encode(1).Text(), "0") << "the sixth key starts anew";
    f.Text_tx_Encode(1).user_type("\b3b#");
    f.Text_Ani.SetFocus();
    EXPECT_EQ(bytes(0x0B10, 5), "03 0E 0C FF FF");
    EXPECT_EQ(f.Text_tx_Encode(1).Text(), "3B#");
    EXPECT_TRUE(h.boxes().empty());
}

TEST_F(DtmfWindow, AKeyThatTypesNothingKeepsAFullEncodeBox) {
    frm_dtmf& f = w();
    f.Text_tx_Encode(0).user_type("\r");
    f.Text_tx_Encode(0).user_type(std::string(1, '\x1b'));
    EXPECT_EQ(f.Text_tx_Encode(0).Text(), "20202");
    f.Text_tx_Encode(0).user_type("\b");
    EXPECT_EQ(f.Text_tx_Encode(0).Text(), "2020");
}

TEST_F(DtmfWindow, APendingEncodeEditIsCommittedByTheHook) {
    frm_dtmf& f = w();
    h.app.Commit_pending_edits();  // nothing typed: nothing stored
    // The last byte of group 3's row serves as a marker: a store sets the whole row, so 0x44 stays
    // only as long as nothing is written.
    at(0x0B3F) = 0x44;
    h.app.Commit_pending_edits();
    EXPECT_EQ(at(0x0B3F), 0x44);
    f.Text_tx_Encode(3).user_type("*1");
    EXPECT_EQ(at(0x0B30), 0xFF);
    h.app.Commit_pending_edits();
    EXPECT_EQ(bytes(0x0B30, 3), "0B 01 FF");
    EXPECT_EQ(at(0x0B3F), 0xFF);

    // Another window becoming active stores it, as does closing the window.
    f.Text_tx_Encode(4).user_type("\b\b\b\b\b#");
    h.main().proc_setup.user_click();
    EXPECT_EQ(h.host.active()->name(), "Form_setup");
    EXPECT_EQ(bytes(0x0B40, 2), "0C FF");
    h.host.user_activate(f);
    EXPECT_EQ(h.host.focused(), &f.Text_tx_Encode(4)) << "the focus came back with the window";

    f.Text_tx_Encode(5).user_type("9");
    // Runs the handler directly, without a click that would move the focus, so the store is due to
    // the closing itself.
    f.Command_close.Click();
    EXPECT_EQ(bytes(0x0B50, 2), "09 FF");
}

}  // namespace
