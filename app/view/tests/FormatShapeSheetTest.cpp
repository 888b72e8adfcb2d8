// The Format Shape sheet opened from the view's commands on a document
// shown in a frame: it is made once and turned to the command's page with
// the selection loaded; choosing a fill kind, typing a shadow offset or
// picking a line style applies at once as one undo step; "Close" hides it.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "app/format/CFillPage.h"
#include "app/format/CFormatShapeDlg.h"
#include "app/format/FormatControlIds.h"
#include "app/shell/CommandIds.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGRect.h"
#include "model/render/EffectFormat.h"
#include "model/undo/ActionManager.h"

namespace {

namespace Ids = FormatControlIds;

class FormatShapeSheetTest : public ShownViewFixture {
 protected:
  FormatShapeSheetTest() {
    page = document.AppendPage(L"Page-1");
    box = new DGRect;
    page->GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize({100, 100}, {200, 180});
    box->GetFillFormat().SetSolidColorForce(DGColor(Gdiplus::Color(0xFF80C0FF)));
    Show("format shape sheet");
  }

  CFormatShapeDlg* Sheet() { return CFormatShapeDlg::Find(view); }
  template <typename Control>
  Control* Find(int id) {
    return dynamic_cast<Control*>(Sheet()->FindWindow(id));
  }
  // A control's command as a click sends it.
  template <typename Control>
  void Click(int id, wxEventType type) {
    Control* control = Find<Control>(id);
    ASSERT_NE(control, nullptr) << id;
    wxCommandEvent click(type, id);
    click.SetEventObject(control);
    click.SetInt(1);
    control->ProcessWindowEvent(click);
  }
  void ChooseRadio(int id) {
    Find<wxRadioButton>(id)->SetValue(true);
    Click<wxRadioButton>(id, wxEVT_RADIOBUTTON);
  }
  ActionManager& Steps() { return document.GetActionManager(); }

  DGPage* page = nullptr;
  DGRect* box = nullptr;
};

TEST_F(FormatShapeSheetTest, TheFillCommandOpensTheSheetOnTheFillPageWithTheShapesFill) {
  Select({box});
  ASSERT_EQ(Sheet(), nullptr);
  Run(CommandIds::kFormatFill);
  CFormatShapeDlg* sheet = Sheet();
  ASSERT_NE(sheet, nullptr);
  EXPECT_TRUE(sheet->IsShown());
  EXPECT_EQ(sheet->GetActivePage(), CFormatShapeDlg::kFillPage);
  EXPECT_EQ(sheet->GetState().GetCurrentItem(), box);
  EXPECT_TRUE(Find<wxRadioButton>(Ids::kSolid)->GetValue());
  EXPECT_EQ(sheet->GetFillPage().GetKind(), Paint::ePaintSolid);
  // Loading shows the fill and files no step.
  EXPECT_EQ(Steps().GetUndoDepth(), 0);

  // A second opening reuses the sheet and only turns its page.
  Run(CommandIds::kFormatShadow);
  EXPECT_EQ(Sheet(), sheet);
  EXPECT_EQ(sheet->GetActivePage(), CFormatShapeDlg::kShadowPage);
}

TEST_F(FormatShapeSheetTest, AGradientFillIsAppliedAtOnceAsOneStep) {
  Select({box});
  Run(CommandIds::kFormatGradientFill);
  const Paint before = box->GetFillFormat();
  ChooseRadio(Ids::kGradient);
  EXPECT_EQ(box->GetFillFormat().GetType(), Paint::ePaintGradient);
  EXPECT_EQ(box->GetFillFormat(), Sheet()->GetState().GetPresetFill(Paint::ePaintGradient));
  ASSERT_EQ(Steps().GetUndoDepth(), 1);
  Steps().Undo(1);
  EXPECT_EQ(box->GetFillFormat(), before);
  Steps().Redo(1);
  EXPECT_EQ(box->GetFillFormat().GetType(), Paint::ePaintGradient);

  // Back to solid finds the solid colour the shape had.
  ChooseRadio(Ids::kSolid);
  EXPECT_EQ(box->GetFillFormat(), before);
  EXPECT_EQ(Steps().GetUndoDepth(), 2);
}

TEST_F(FormatShapeSheetTest, TypedShadowOffsetsAreAppliedAndClamped) {
  Select({box});
  Run(CommandIds::kFormatShadow);
  Find<wxTextCtrl>(Ids::kShadowOffsetXEdit)->SetValue("-20");
  EXPECT_EQ(box->GetFormat().m_effect.OffsetX, -20);
  Find<wxTextCtrl>(Ids::kShadowOffsetYEdit)->SetValue("300");
  EXPECT_EQ(box->GetFormat().m_effect.OffsetY, 200);
  EXPECT_EQ(Find<wxTextCtrl>(Ids::kShadowOffsetYEdit)->GetValue(), "200 pt");
  EXPECT_EQ(Steps().GetUndoDepth(), 2);
}

TEST_F(FormatShapeSheetTest, ALineStyleEntryIsAppliedAsOneStep) {
  Select({box});
  Run(CommandIds::kFormatLineDash);
  EXPECT_EQ(Sheet()->GetActivePage(), CFormatShapeDlg::kLineStylePage);
  auto* dash = Find<wxChoice>(Ids::kDash);
  dash->SetSelection(4);
  Click<wxChoice>(Ids::kDash, wxEVT_CHOICE);
  EXPECT_EQ(box->GetLineFormat().m_dash.GetID(), 4);
  EXPECT_EQ(Steps().GetUndoDepth(), 1);
}

TEST_F(FormatShapeSheetTest, WithoutSelectionThePageIsDisabledAndCloseHides) {
  Deselect();
  EXPECT_FALSE(State(CommandIds::kFormatFill).GetEnabled());
  // The weight entry has no update handler: it stays on.
  EXPECT_FALSE(State(CommandIds::kFormatLineWeight).GetSetEnabled());
  Run(CommandIds::kFormatLineWeight);
  CFormatShapeDlg* sheet = Sheet();
  ASSERT_NE(sheet, nullptr);
  EXPECT_FALSE(Find<wxChoice>(Ids::kLineWidth)->IsEnabled());
  Click<wxButton>(wxID_OK, wxEVT_BUTTON);
  EXPECT_FALSE(sheet->IsShown());
  EXPECT_EQ(Sheet(), sheet);
}

}  // namespace
