// The colour buttons of the document dialogs, worked with the system
// pointer as the user works them: the button opens its palette, a click on
// a colour picks it, and OK gives the colour to the document.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <functional>

#include "app/format/ColorPaletteButton.h"
#include "app/format/DialogColorButtons.h"
#include "app/format/RibbonColorLists.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/view/CEditorView.h"
#include "app/view/CWatermarkDlg.h"
#include "app/view/pagesetup/CRulerGridPage.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/render/DGWatermark.h"

namespace {

// A colour as the document keeps it: opaque ARGB.
unsigned OpaqueArgb(const wxColour& colour) {
  return 0xFF000000u | static_cast<unsigned>(colour.Red()) << 16 | static_cast<unsigned>(colour.Green()) << 8 |
         colour.Blue();
}

class DialogColorButtonsTest : public SharedStartFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(Start({WritePackage("colours.dgdx", {L"Plan"}).wstring()})); }
  void TearDown() override {
    dialogs.ForgetRules();
    answers.showOthers = false;
  }

  void ClickAt(wxPoint screen) {
    simulator.MouseMove(screen);
    QuilloGuiTest::PumpEvents();
    simulator.MouseClick();
    QuilloGuiTest::PumpEvents();
  }
  void ClickOn(wxWindow& window) {
    ClickAt(window.ClientToScreen(wxPoint(window.GetClientSize().x / 2, window.GetClientSize().y / 2)));
  }

  // Runs the command whose modal dialog is a T; once it shows, prepares it,
  // clicks its colour button, the colour of the palette's group and OK.
  // False when the dialog, the button or its palette did not come up.
  template <class T>
  bool PickColorIn(int command, int buttonId, size_t group, size_t colour,
                   const std::function<void(T&)>& prepare = {}) {
    bool picked = false;
    T* shown = nullptr;
    // Never left waiting: a dialog still open after the clicks is closed.
    wxTimer guard;
    guard.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
      if (shown && shown->IsModal()) shown->EndModal(wxID_ABORT);
    });
    answers.showOthers = true;
    dialogs.Answer<wxDialog>([&](wxDialog& dialog) {
      shown = dynamic_cast<T*>(&dialog);
      if (!shown) return static_cast<int>(wxID_CANCEL);
      guard.StartOnce(20000);
      shown->CallAfter([&] {
        QuilloGuiTest::PumpEvents(std::chrono::milliseconds(200));
        if (prepare) prepare(*shown);
        auto* button = dynamic_cast<ColorPaletteButton*>(shown->FindWindow(buttonId));
        if (!button || !button->IsShownOnScreen()) return;
        ClickOn(*button);
        ColorPaletteGrid* palette = button->GetPalette();
        if (!palette) return;
        const wxRect box = palette->BoxRect(group, colour);
        if (box.IsEmpty()) return;
        ClickAt(palette->ClientToScreen(box.GetPosition() + wxSize(box.width / 2, box.height / 2)));
        QuilloGuiTest::PumpEventsUntil([button] { return !button->GetPalette(); });
        picked = true;
        if (auto* ok = shown->FindWindow(wxID_OK)) ClickOn(*ok);
      });
      return static_cast<int>(wxID_NONE);
    });
    RunCommand(command);
    guard.Stop();
    return picked;
  }

  ChosenDialogs dialogs;
  wxUIActionSimulator simulator;
};

TEST_F(DialogColorButtonsTest, TheWatermarkTakesAThemeColourPickedFromItsPalette) {
  RibbonColorLists lists;
  lists.InitColorLists();
  lists.FillFromTheme(ActiveDocument()->GetTheme().GetThemeColor());
  constexpr size_t kAccent2 = 5;
  const wxColour expected = lists.GetThemeColors()[kAccent2].colour;

  const bool picked = PickColorIn<CWatermarkDlg>(
      CommandIds::kWatermarkDialog, CWatermarkDlg::kColorButton, 0, kAccent2, [](CWatermarkDlg& dialog) {
        auto& text = dynamic_cast<wxRadioButton&>(*dialog.FindWindow(CWatermarkDlg::kTextRadio));
        text.SetValue(true);
        wxCommandEvent chosen(wxEVT_RADIOBUTTON, CWatermarkDlg::kTextRadio);
        chosen.SetEventObject(&text);
        text.ProcessWindowEvent(chosen);
        dynamic_cast<wxComboBox&>(*dialog.FindWindow(CWatermarkDlg::kTextBox)).SetValue("DRAFT");
      });
  ASSERT_TRUE(picked) << "the colour button opened a palette of the theme's colours";
  const DGWatermark& watermark = ActiveDocument()->GetWatermark();
  EXPECT_EQ(watermark.GetText(), L"DRAFT");
  EXPECT_EQ(watermark.GetColor(), OpaqueArgb(expected));
}

TEST_F(DialogColorButtonsTest, TheGridTakesADocumentColourPickedFromTheRulerAndGridPage) {
  constexpr size_t kPink = 3;
  const wxColour expected = DialogColorButtons::SharedDocumentColors()[kPink].colour;
  ASSERT_TRUE(PickColorIn<wxDialog>(CommandIds::kRulerAndGrid, CRulerGridPage::kColorButton, 0, kPink))
      << "the colour button opened a palette of the document colours";
  EXPECT_EQ(ActiveView()->GetActivePage()->GetGridColor(), OpaqueArgb(expected));
}

}  // namespace
