// The theme definition sheet on a shown view: its pages are on without a
// selection, a change edits the effect style chosen in the list beside OK
// and never the document, and OK names the new effect set.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "app/format/CDefineThemeDlg.h"
#include "app/format/FormatControlIds.h"
#include "app/view/GalleryFillPaints.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/render/Theme.h"
#include "model/undo/ActionManager.h"

namespace {

namespace Ids = FormatControlIds;

// Shows a one-page document and opens the sheet over its view without a modal loop, so a test can
// work the controls with events it builds itself and read the outcome from the sheet's definition.
// The document is compared afterwards to show that the sheet left it alone.
class DefineThemeSheetTest : public ShownViewFixture {
 protected:
  DefineThemeSheetTest() {
    document.AppendPage(L"Page-1");
    Show("define theme sheet");
  }

  // The caller owns the sheet. As a local of the test body it is destroyed before the fixture
  // takes down the view the sheet was opened on.
  std::unique_ptr<CDefineThemeDlg> Open(ThemeDefinition::Mode mode, int firstPage) {
    auto sheet = std::make_unique<CDefineThemeDlg>(view, "Define", view, firstPage, mode, GalleryTextureFolder());
    sheet->Show();
    return sheet;
  }
  // Gives null both for an unknown id and for a control of another class, so a caller has to check
  // the result or be sure of the id.
  template <typename Control>
  static Control* Find(CDefineThemeDlg& sheet, int id) {
    return dynamic_cast<Control*>(sheet.FindWindow(id));
  }
  // Setting a control's value from code sends no event in wxWidgets, so the handlers run only
  // through this one. It starts at the control, climbs to the parents as command events do, and is
  // finished on return.
  static void Send(wxWindow* control, wxEventType type, int value) {
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    event.SetInt(value);
    control->ProcessWindowEvent(event);
  }
  // A missing button fails the test but returns from this helper alone; the caller goes on.
  static void ChooseFillKind(CDefineThemeDlg& sheet, int id) {
    auto* radio = dynamic_cast<wxRadioButton*>(sheet.PageAt(0)->FindWindow(id));
    ASSERT_NE(radio, nullptr) << id;
    radio->SetValue(true);
    Send(radio, wxEVT_RADIOBUTTON, 1);
  }
};

TEST_F(DefineThemeSheetTest, AFillKindChosenEditsTheChosenEffectStyleOnly) {
  // Held by value, so the last comparison is against the effects as they were before the sheet
  // opened.
  const ThemeEffect documentEffects = document.GetTheme().GetThemeEffect();
  auto sheet = Open(ThemeDefinition::kEffects, 0);
  EXPECT_EQ(sheet->GetActivePage(), 0);
  auto* solid = dynamic_cast<wxRadioButton*>(sheet->PageAt(0)->FindWindow(Ids::kSolid));
  ASSERT_NE(solid, nullptr);
  EXPECT_TRUE(solid->IsEnabled());

  ChooseFillKind(*sheet, Ids::kNoPaint);
  // Nothing has been chosen in the list yet, so row 3 is the style the sheet starts on.
  EXPECT_EQ(sheet->GetDefinition().GetEffectSet().RowAt(3).m_fill.GetType(), Paint::ePaintNone);
  auto* effects = Find<wxChoice>(*sheet, CDefineThemeDlg::kEffectList);
  ASSERT_NE(effects, nullptr);
  EXPECT_TRUE(effects->IsShown());
  effects->SetSelection(0);
  // This event moves the editing to row 0; the next fill must land there while row 3 keeps its
  // own.
  Send(effects, wxEVT_CHOICE, 0);
  ChooseFillKind(*sheet, Ids::kSolid);

  const ThemeEffect& made = sheet->GetDefinition().GetEffectSet();
  EXPECT_EQ(made.RowAt(3).m_fill.GetType(), Paint::ePaintNone);
  EXPECT_EQ(made.RowAt(0).m_fill.GetType(), Paint::ePaintSolid);
  EXPECT_EQ(document.GetTheme().GetThemeEffect(), documentEffects);
  EXPECT_FALSE(document.GetActionManager().CanUndo());
}

TEST_F(DefineThemeSheetTest, OkNamesTheEffectSet) {
  auto sheet = Open(ThemeDefinition::kEffects, 0);
  // ChangeValue sends no text event, so the name has to reach the definition without one.
  Find<wxTextCtrl>(*sheet, CDefineThemeDlg::kNameEdit)->ChangeValue("Evening");
  wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
  sheet->FindWindow(wxID_OK)->ProcessWindowEvent(ok);
  EXPECT_TRUE(sheet->GetDefinition().IsAccepted());
  EXPECT_EQ(sheet->GetDefinition().GetEffectSet().GetName(), L"Evening");
}

// The default-format mode hides the effect list; the name follows the
// save-as-theme switch.
TEST_F(DefineThemeSheetTest, TheDefaultFormatModeShowsTheNameWithSaveAsTheme) {
  auto sheet = Open(ThemeDefinition::kDefaultFormat, 5);
  EXPECT_EQ(sheet->GetActivePage(), 5);
  EXPECT_FALSE(Find<wxChoice>(*sheet, CDefineThemeDlg::kEffectList)->IsShown());
  auto* save = Find<wxCheckBox>(*sheet, CDefineThemeDlg::kSaveAsTheme);
  auto* name = Find<wxTextCtrl>(*sheet, CDefineThemeDlg::kNameEdit);
  EXPECT_TRUE(save->GetValue());
  EXPECT_TRUE(name->IsShown());
  EXPECT_EQ(name->GetValue(), "Define1");
  // Box and event agree on the new state, so the handler may read either.
  save->SetValue(false);
  Send(save, wxEVT_CHECKBOX, 0);
  EXPECT_FALSE(name->IsShown());
  EXPECT_FALSE(sheet->GetDefinition().IsSaveAsTheme());
}

}  // namespace
