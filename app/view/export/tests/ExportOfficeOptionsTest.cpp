// The Office export options dialog: slider, edit and spin of a zoom kept
// together, OK storing every choice and Cancel none.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include <functional>

#include "app/testing/EventPump.h"
#include "app/testing/ScriptedDialogs.h"
#include "app/view/export/CExportOfficeOptions.h"
#include "model/document/settings/Config.h"

namespace {

// Works the dialog as the user does, then answers it with a button.
class WorkedDialog : public QuilloGuiTest::ScriptedDialogs {
 public:
  // The answer is registered during construction, so an object of this class has to exist before
  // ShowModal runs. Both the work and the button are captured by value, because the callback is
  // called after the constructor's parameters are gone.
  WorkedDialog(std::function<void(CExportOfficeOptions&)> work, int button) {
    Answer<CExportOfficeOptions>([work = std::move(work), button](CExportOfficeOptions& options) {
      work(options);
      // Cancel hands back its code without any event. OK first sends the button event, so that the
      // dialog's own handler runs as it would on a real click, and only then gives the modal
      // result.
      if (button == wxID_CANCEL) return wxID_CANCEL;
      wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
      options.ProcessWindowEvent(ok);
      return wxID_OK;
    });
  }
};

// The cast gives null when the id is not found or belongs to another class of control. The callers
// use the result at once, so a wrong id crashes the test rather than failing an expectation.
template <typename Control>
Control* ControlOf(CExportOfficeOptions& dialog, int id) {
  return wxDynamicCast(dialog.FindWindow(id), Control);
}

// SetValue sends a text event as typing does, which ChangeValue would not. Pumping the events
// afterwards lets work the dialog has put off finish before the caller looks at the controls.
void Type(CExportOfficeOptions& dialog, int id, const wxString& text) {
  ControlOf<wxTextCtrl>(dialog, id)->SetValue(text);
  QuilloGuiTest::PumpEvents();
}

// The event carries no position, only its type and id, so the direction is all the dialog learns
// from a click.
void Spin(CExportOfficeOptions& dialog, int id, bool up) {
  wxSpinEvent click(up ? wxEVT_SPIN_UP : wxEVT_SPIN_DOWN, id);
  click.SetEventObject(dialog.FindWindow(id));
  dialog.FindWindow(id)->ProcessWindowEvent(click);
}

// Setting a slider from code sends no event, so the event is sent by hand. It has no value of its
// own, which is why the slider must be moved first.
void Slide(CExportOfficeOptions& dialog, int id, int value) {
  ControlOf<wxSlider>(dialog, id)->SetValue(value);
  wxCommandEvent moved(wxEVT_SLIDER, id);
  dialog.FindWindow(id)->ProcessWindowEvent(moved);
}

// Every control moved away from the defaults: 250 typed into the Word
// zoom, Excel's slid to 3 then spun down, PowerPoint's spun up, and every
// switch flipped.
void WorkEverything(CExportOfficeOptions& dialog) {
  // 250 lies above the maximum of 200, so both the edit and the slider must end at 200.
  Type(dialog, CExportOfficeOptions::kWordEdit, "250");
  EXPECT_EQ(ControlOf<wxTextCtrl>(dialog, CExportOfficeOptions::kWordEdit)->GetValue(), "200 %");
  EXPECT_EQ(ControlOf<wxSlider>(dialog, CExportOfficeOptions::kWordSlider)->GetValue(), 200);
  Slide(dialog, CExportOfficeOptions::kExcelSlider, 3);
  EXPECT_EQ(ControlOf<wxTextCtrl>(dialog, CExportOfficeOptions::kExcelEdit)->GetValue(), "3 %");
  // One click moves five percent: 3 - 5 = -2, which is held at 0.
  Spin(dialog, CExportOfficeOptions::kExcelSpin, false);
  EXPECT_EQ(ControlOf<wxTextCtrl>(dialog, CExportOfficeOptions::kExcelEdit)->GetValue(), "0 %");
  // This zoom has not been touched yet and still shows its default of 76, so one click up gives
  // 81. Settings that open on another value would break this expectation.
  Spin(dialog, CExportOfficeOptions::kPowerPointSpin, true);
  EXPECT_EQ(ControlOf<wxTextCtrl>(dialog, CExportOfficeOptions::kPowerPointEdit)->GetValue(), "81 %");
  EXPECT_EQ(ControlOf<wxSlider>(dialog, CExportOfficeOptions::kPowerPointSlider)->GetValue(), 81);
  // Flipping the defaults turns all pages off, the background on and the grouping off. SetValue on
  // a check box sends no event, so the dialog has to read the boxes themselves when it stores.
  for (const int id :
       {CExportOfficeOptions::kAllPages, CExportOfficeOptions::kBackground, CExportOfficeOptions::kAsGroup}) {
    auto* box = ControlOf<wxCheckBox>(dialog, id);
    box->SetValue(!box->GetValue());
  }
}

class ExportOfficeOptionsTest : public ::testing::Test {
 protected:
  ExportOfficeOptionsTest() : frame(new wxFrame(nullptr, wxID_ANY, "office options")) { frame->Show(); }
  ~ExportOfficeOptionsTest() override {
    // A top-level window is not deleted at once by Destroy but queued for deletion. Pumping the
    // events carries that out before the next test opens its own frame.
    frame->Destroy();
    QuilloGuiTest::PumpEvents();
  }
  wxFrame* frame;
  Config settings;
};

TEST_F(ExportOfficeOptionsTest, CancelLeavesEverySettingAsItWas) {
  const WorkedDialog worked(WorkEverything, wxID_CANCEL);
  CExportOfficeOptions dialog(frame, settings);
  EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
  // The fixture's settings started as a default Config too, so any stored choice would show as a
  // difference: the worked zooms are 200, 0 and 81 against the defaults of 60, 100 and 76.
  const Config untouched;
  EXPECT_EQ(settings.WordExpZoom, untouched.WordExpZoom);
  EXPECT_EQ(settings.ExcelExpZoom, untouched.ExcelExpZoom);
  EXPECT_EQ(settings.OfficeExpZoom, untouched.OfficeExpZoom);
  EXPECT_EQ(settings.OfficeExpAllPages, untouched.OfficeExpAllPages);
  EXPECT_EQ(settings.OfficeExpBkgrd, untouched.OfficeExpBkgrd);
  EXPECT_EQ(settings.OfficeExpAsGroup, untouched.OfficeExpAsGroup);
}

TEST_F(ExportOfficeOptionsTest, OkStoresTheZoomsAndSwitchesAsShown) {
  const WorkedDialog worked(WorkEverything, wxID_OK);
  CExportOfficeOptions dialog(frame, settings);
  EXPECT_EQ(dialog.ShowModal(), wxID_OK);
  EXPECT_EQ(settings.WordExpZoom, 200);
  EXPECT_EQ(settings.ExcelExpZoom, 0);
  EXPECT_EQ(settings.OfficeExpZoom, 81);
  EXPECT_FALSE(settings.OfficeExpAllPages);
  EXPECT_TRUE(settings.OfficeExpBkgrd);
  EXPECT_FALSE(settings.OfficeExpAsGroup);
}

TEST_F(ExportOfficeOptionsTest, TheControlsOpenOnTheSettings) {
  settings.WordExpZoom = 60;
  // Far above the range, so the PowerPoint zoom must open at 200 instead.
  settings.OfficeExpZoom = 999;
  settings.OfficeExpBkgrd = true;
  // The dialog is never shown: its controls have to be filled by construction alone.
  CExportOfficeOptions dialog(frame, settings);
  EXPECT_EQ(ControlOf<wxTextCtrl>(dialog, CExportOfficeOptions::kWordEdit)->GetValue(), "60 %");
  EXPECT_EQ(ControlOf<wxSlider>(dialog, CExportOfficeOptions::kWordSlider)->GetValue(), 60);
  EXPECT_EQ(ControlOf<wxSlider>(dialog, CExportOfficeOptions::kWordSlider)->GetMax(), 200);
  EXPECT_EQ(ControlOf<wxTextCtrl>(dialog, CExportOfficeOptions::kPowerPointEdit)->GetValue(), "200 %");
  EXPECT_TRUE(ControlOf<wxCheckBox>(dialog, CExportOfficeOptions::kBackground)->GetValue());
  EXPECT_TRUE(ControlOf<wxCheckBox>(dialog, CExportOfficeOptions::kAllPages)->GetValue());
}

}  // namespace
