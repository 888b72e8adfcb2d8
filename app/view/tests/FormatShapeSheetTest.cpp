// The Format Shape sheet opened from the view's commands on a document
// shown in a frame: it is made once and turned to the command's page with
// the selection loaded; choosing a fill kind, typing a shadow offset or
// picking a line style applies at once as one undo step; "Close" hides it.
#include <gtest/gtest.h>

#include <set>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "app/format/CFillPage.h"
#include "app/format/CFormatShapeDlg.h"
#include "app/format/CLineStyleCombos.h"
#include "app/format/DGStyleCombox.h"
#include "app/format/FormatControlIds.h"
#include "app/format/FormatPageValues.h"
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
  auto* dash = Find<CLineStyleCmb>(Ids::kDash);
  dash->SetSelection(4);
  Click<CLineStyleCmb>(Ids::kDash, wxEVT_COMBOBOX);
  EXPECT_EQ(box->GetLineFormat().m_dash.GetID(), 4);
  EXPECT_EQ(Steps().GetUndoDepth(), 1);
}

// The dark pixels along the middle row of an entry as the open list draws
// it, right of the caption.
int DarkSamplePixels(const LineSampleCombo& list, int entry) {
  const wxRect rect(0, 0, 240, list.OnMeasureItem(0));
  wxBitmap bitmap(rect.width, rect.height, 24);
  {
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    list.OnDrawItem(dc, rect, entry, 0);
  }
  const wxImage image = bitmap.ConvertToImage();
  int dark = 0;
  for (int x = 60; x < rect.width - 12; ++x)
    if (image.GetRed(x, rect.height / 2) < 96) ++dark;
  return dark;
}

TEST_F(FormatShapeSheetTest, TheDrawnListsShowEachEntrysSample) {
  Select({box});
  Run(CommandIds::kFormatLineDash);
  const auto* dash = Find<CLineStyleCmb>(Ids::kDash);
  const int solid = DarkSamplePixels(*dash, 1);
  EXPECT_GT(solid, 150) << "a solid line across the entry";
  const int dashed = DarkSamplePixels(*dash, 2);
  EXPECT_GT(dashed, 20);
  EXPECT_LT(dashed, solid) << "a dash pattern has gaps";
  EXPECT_LT(DarkSamplePixels(*dash, 0), 40) << "no line: only the word for none";
  const auto* arrows = Find<CLineEndArrowCmb>(Ids::kEndArrow);
  EXPECT_EQ(arrows->GetItemValue(5), 5);
  EXPECT_EQ(arrows->GetItemValue(500), -1);
  EXPECT_GT(DarkSamplePixels(*arrows, 5), DarkSamplePixels(*arrows, 0));
  // Wider entries draw thicker lines; the custom entry draws none.
  const auto* widths = Find<CLineWidthCmb>(Ids::kLineWidth);
  const int last = static_cast<int>(widths->GetCount()) - 1;
  EXPECT_EQ(widths->GetItemValue(last), -1);
  EXPECT_GT(DarkSamplePixels(*widths, 0), 100);
  EXPECT_EQ(DarkSamplePixels(*widths, last), 0);
  // The chosen arrow goes to the line as one step.
  Find<CLineEndArrowCmb>(Ids::kEndArrow)->SetSelection(5);
  Click<CLineEndArrowCmb>(Ids::kEndArrow, wxEVT_COMBOBOX);
  EXPECT_EQ(box->GetLineFormat().m_endMarker.GetID(), 5);
  EXPECT_EQ(Steps().GetUndoDepth(), 1);
}

TEST_F(FormatShapeSheetTest, AShadowStyleChosenInItsDrawnListIsOneStep) {
  Select({box});
  Run(CommandIds::kFormatShadow);
  auto* styles = Find<CShadowStyleCmb>(Ids::kShadowStyle);
  ASSERT_NE(styles, nullptr);
  styles->SetSelection(1);
  Click<CShadowStyleCmb>(Ids::kShadowStyle, wxEVT_COMBOBOX);
  EXPECT_EQ(box->GetFormat().m_effect.GetMode(), FormatPageValues::ShadowModeOfEntry(1));
  EXPECT_EQ(styles->GetItemValue(1), FormatPageValues::ShadowModeOfEntry(1));
  EXPECT_EQ(Steps().GetUndoDepth(), 1);
}

// The pattern list shows each pattern as a sample of the fill's colours.
TEST_F(FormatShapeSheetTest, APatternChosenFromItsSamplesIsOneStep) {
  Select({box});
  Run(CommandIds::kFormatHatchFill);
  ChooseRadio(Ids::kHatch);
  const int before = Steps().GetUndoDepth();
  auto* patterns = Find<DGStyleCombox>(Ids::kHatchStyles);
  ASSERT_NE(patterns, nullptr);
  ASSERT_EQ(patterns->GetCount(), 53u);
  EXPECT_EQ(patterns->GetItemValue(52), 52);
  const wxRect rect(0, 0, 200, patterns->OnMeasureItem(0));
  wxBitmap bitmap(rect.width, rect.height, 24);
  {
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    patterns->OnDrawItem(dc, rect, 7, 0);
  }
  const wxImage image = bitmap.ConvertToImage();
  std::set<unsigned> colours;
  for (int y = 4; y < rect.height - 4; ++y)
    for (int x = 10; x < rect.width - 10; ++x)
      colours.insert(static_cast<unsigned>(image.GetRed(x, y)) << 16 | image.GetGreen(x, y) << 8 | image.GetBlue(x, y));
  EXPECT_GE(colours.size(), 2u) << "a pattern of two colours";
  patterns->SetSelection(7);
  Click<DGStyleCombox>(Ids::kHatchStyles, wxEVT_COMBOBOX);
  EXPECT_EQ(box->GetFillFormat().GetHatchIdx(), 7);
  EXPECT_EQ(Steps().GetUndoDepth(), before + 1);
}

TEST_F(FormatShapeSheetTest, WithoutSelectionThePageIsDisabledAndCloseHides) {
  Deselect();
  EXPECT_FALSE(State(CommandIds::kFormatFill).GetEnabled());
  // The weight entry has no update handler: it stays on.
  EXPECT_FALSE(State(CommandIds::kFormatLineWeight).GetSetEnabled());
  Run(CommandIds::kFormatLineWeight);
  CFormatShapeDlg* sheet = Sheet();
  ASSERT_NE(sheet, nullptr);
  EXPECT_FALSE(Find<CLineWidthCmb>(Ids::kLineWidth)->IsEnabled());
  Click<wxButton>(wxID_OK, wxEVT_BUTTON);
  EXPECT_FALSE(sheet->IsShown());
  EXPECT_EQ(Sheet(), sheet);
}

}  // namespace
