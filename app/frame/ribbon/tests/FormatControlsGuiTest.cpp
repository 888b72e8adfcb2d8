// The ribbon's format controls follow the selected shape's fill and line
// colours, line weight and dash; a multiple selection leaves them.
#include <gtest/gtest.h>

#include <wx/ribbon/bar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/sizer.h>

#include "RibbonGuiSupport.h"
#include "app/frame/ribbon/CRibbonColorButton.h"
#include "app/frame/ribbon/CRibbonListButtonEx.h"
#include "app/frame/ribbon/RibbonFormatControls.h"
#include "app/shell/CommandIds.h"
#include "model/render/gallery/HatchStrip.h"
#include "model/testing/PageWithLayer.h"

namespace {

// The fixture builds a ribbon with two pages and a shape with known fill, line colour, weight and
// dash. The tests pass an item and the bar to UpdateRibbonFormatControls, which has to find the
// controls in the bar by itself, then read back the buttons' colours and the galleries'
// selections. Selections are compared by position, since the entries of a gallery share one
// caption.
class FormatControlsGuiTest : public ribbon_test::RibbonElementTest {
 protected:
  void SetUp() override {
    RibbonElementTest::SetUp();
    bar = new wxRibbonBar(frame);
    // The fill colour sits in two categories.
    for (const char* name : {"Home", "Drawing"}) {
      auto* panel = new wxRibbonPanel(new wxRibbonPage(bar, wxID_ANY, name), wxID_ANY, "Format");
      auto* sizer = new wxBoxSizer(wxHORIZONTAL);
      fills.push_back(new CRibbonColorButton(panel, CommandIds::kFillColorButton, "Fill"));
      sizer->Add(fills.back());
      panel->SetSizer(sizer);
      // The second page gets the fill button alone, so line, weights and dashes each exist once
      // while fills holds two.
      if (fills.size() > 1) continue;
      line = new CRibbonColorButton(panel, CommandIds::kLineColorButton, "Line");
      weights = Gallery(panel, CommandIds::kLineWeightGallery, 9);
      dashes = Gallery(panel, CommandIds::kLineDashGallery, 12);
      for (wxWindow* control : std::initializer_list<wxWindow*>{line, weights, dashes}) sizer->Add(control);
    }
    bar->Realize();
    shape.GetFillFormat().SetSolidColor(DGColor(Gdiplus::Color(0xFF336699)));
    // The alpha of 0x80 makes this line half transparent, to show that the button drops the alpha.
    shape.GetLineFormat().m_paint.SetSolidColor(DGColor(Gdiplus::Color(0x80C04020)));
    shape.GetLineFormat().m_weight = 1.5f;
    shape.GetLineFormat().m_dash.SetID(3);
  }
  static CRibbonListButtonEx* Gallery(wxWindow* panel, int id, int entries) {
    auto* gallery = new CRibbonListButtonEx(panel, id);
    gallery->SetItems(L"", std::vector<std::wstring>(static_cast<size_t>(entries), L"entry"),
                      gallery::CreateHatchGalleryImage(0xFF000000), gallery::kHatchCell);
    return gallery;
  }
  // Finds the selected item's position by comparing pointers; -1 means nothing is selected, as a
  // null selection equals no item.
  static int Selected(CRibbonListButton* gallery) {
    for (unsigned i = 0; i < gallery->GetCount(); ++i)
      if (gallery->GetSelection() == gallery->GetItem(i)) return static_cast<int>(i);
    return -1;
  }

  wxRibbonBar* bar = nullptr;
  std::vector<CRibbonColorButton*> fills;
  CRibbonColorButton* line = nullptr;
  CRibbonListButtonEx* weights = nullptr;
  CRibbonListButtonEx* dashes = nullptr;
  PageWithLayer page;
  // Must stay below page, because members are initialised in the order they are declared and this
  // one is made by page.Add.
  TestItem& shape = page.Add();
};

TEST_F(FormatControlsGuiTest, ControlsTakeTheShapesValues) {
  UpdateRibbonFormatControls(&shape, *bar);
  for (CRibbonColorButton* fill : fills) EXPECT_EQ(fill->GetColor(), wxColour(0x33, 0x66, 0x99));
  // The line colour shows opaque.
  EXPECT_EQ(line->GetColor(), wxColour(0xC0, 0x40, 0x20));
  // The weight of 1.5 is the fourth entry, and dash id 3 is the third: dash positions start at 0,
  // ids at 1.
  EXPECT_EQ(Selected(weights), 3);
  EXPECT_EQ(Selected(dashes), 2);
}

TEST_F(FormatControlsGuiTest, UnlistedWeightKeepsTheSelectionAndDashZeroSelectsNone) {
  UpdateRibbonFormatControls(&shape, *bar);
  // No entry stands for 2.25, so the earlier choice at 3 stays; dash id 0 lies before the first
  // entry and clears the choice instead.
  shape.GetLineFormat().m_weight = 2.25f;
  shape.GetLineFormat().m_dash.SetID(0);
  UpdateRibbonFormatControls(&shape, *bar);
  EXPECT_EQ(Selected(weights), 3);
  EXPECT_EQ(Selected(dashes), -1);
}

TEST_F(FormatControlsGuiTest, MultipleSelectionAndNoItemChangeNothing) {
  TestItem& several = page.Add(nullptr, eObjMulSel);
  several.GetFillFormat().SetSolidColor(DGColor(Gdiplus::Color(0xFFFF0000)));
  UpdateRibbonFormatControls(&several, *bar);
  UpdateRibbonFormatControls(nullptr, *bar);
  // Black and no selection are the state of fresh controls, since no single shape was passed
  // before; the red fill of the multiple selection must not show.
  EXPECT_EQ(fills[0]->GetColor(), *wxBLACK);
  EXPECT_EQ(weights->GetSelection(), nullptr);
}

}  // namespace
