// The Format Shape sheet opened from the view's commands on a document
// shown in a frame: it is made once and turned to the command's page with
// the selection loaded; choosing a fill kind, typing a shadow offset,
// picking a line style or a colour from a page's palette applies at once
// as one undo step; "Close" hides it.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/colordlg.h>
#include <wx/dcmemory.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "app/format/CFillPage.h"
#include "app/format/CFormatShapeDlg.h"
#include "app/format/CLineColorPage.h"
#include "app/format/CLineStyleCombos.h"
#include "app/format/ColorPaletteButton.h"
#include "app/format/DGStyleCombox.h"
#include "app/format/FormatControlIds.h"
#include "app/format/FormatPageValues.h"
#include "app/shell/CommandIds.h"
#include "app/testing/ScriptedDialogs.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGRect.h"
#include "model/render/EffectFormat.h"
#include "model/render/Theme.h"
#include "model/render/ThemeColor.h"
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
  // The page's colour button opened and clicked where the point lies in
  // its palette; the palette closes with the pick.
  static void ClickPalette(ColorPaletteButton& button, const std::function<wxPoint(ColorPaletteGrid&)>& at) {
    button.OpenPalette();
    ColorPaletteGrid* palette = button.GetPalette();
    ASSERT_NE(palette, nullptr);
    ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([palette] { return palette->IsShownOnScreen(); }));
    wxMouseEvent click(wxEVT_LEFT_UP);
    click.SetPosition(at(*palette));
    click.SetEventObject(palette);
    palette->ProcessWindowEvent(click);
    ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&button] { return button.GetPalette() == nullptr; }));
  }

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

// Takes the colour the colour dialog opens on, as OK does.
class ColourDialogAnswer : public QuilloGuiTest::ScriptedDialogs {
 public:
  ColourDialogAnswer() {
    Answer<wxColourDialog>([this](wxColourDialog& colours) {
      opened = colours.GetColourData().GetColour();
      return wxID_OK;
    });
  }
  wxColour opened;
};

// The colour buttons' palettes hold the document's theme colours with
// their tints and shades: a tint picked on the fill or the line colour
// page reaches the shape as that theme colour, as one step.
TEST_F(FormatShapeSheetTest, AColourPickedFromAPagesPaletteIsApplied) {
  // A scheme whose colours and their tints are told apart.
  const Gdiplus::ARGB bases[12] = {0xFFFFFFFF, 0xFF000000, 0xFFEEECE1, 0xFF1F497D, 0xFF4F81BD, 0xFFC0504D,
                                   0xFF9BBB59, 0xFF8064A2, 0xFF4BACC6, 0xFFF79646, 0xFF000000, 0xFF808080};
  Gdiplus::Color schemeColors[12];
  for (int i = 0; i < 12; ++i) schemeColors[i] = Gdiplus::Color(bases[i]);
  document.GetTheme().GetThemeColor() = ThemeColor(L"Distinct", schemeColors, 12);
  const ThemeColor& colors = document.GetTheme().GetThemeColor();
  constexpr int kAccent1 = 5;
  constexpr int kAccent3 = 7;
  const struct {
    int command;
    bool line;
    int slot;
    int variant;  // 0: the theme colour itself
  } cases[] = {{CommandIds::kFormatFill, false, kAccent1, 0},
               {CommandIds::kFormatFill, false, kAccent3, 2},
               {CommandIds::kFormatLine, true, kAccent1, 4}};
  Select({box});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variant);
    Run(c.command);
    FormatPageBase& shown = c.line ? static_cast<FormatPageBase&>(Sheet()->GetLineColorPage()) : Sheet()->GetFillPage();
    auto* button = dynamic_cast<ColorPaletteButton*>(shown.FindWindow(Ids::kSolidColor));
    ASSERT_NE(button, nullptr);
    const int steps = Steps().GetUndoDepth();
    ClickPalette(*button, [&c](ColorPaletteGrid& palette) {
      const wxRect cell = c.variant == 0 ? palette.BoxRect(0, static_cast<size_t>(c.slot))
                                         : palette.BoxRect(1, static_cast<size_t>((c.variant - 1) * 10 + c.slot));
      return cell.GetPosition() + wxPoint(cell.width / 2, cell.height / 2);
    });
    const DGColor expected = colors.GetColorByPos(c.slot, c.variant);
    const DGColor& applied = (c.line ? box->GetLineFormat().m_paint : box->GetFillFormat()).GetColorAt(0);
    EXPECT_EQ(applied.ColorIndex(), expected.ColorIndex());
    EXPECT_EQ(applied.GetTint(), expected.GetTint());
    EXPECT_EQ(applied.ToColor().GetValue() & 0xFFFFFF, expected.ToColor().GetValue() & 0xFFFFFF);
    EXPECT_EQ(Steps().GetUndoDepth(), steps + 1);
  }

  // The further colours' entry asks the colour dialog, which opens on the
  // button's colour; a colour of no theme cell stays a plain colour.
  Run(CommandIds::kFormatFill);
  auto& fill = dynamic_cast<ColorPaletteButton&>(*Sheet()->GetFillPage().FindWindow(Ids::kSolidColor));
  fill.SetColor(wxColour(0x12, 0x34, 0x56));
  ColourDialogAnswer answer;
  ClickPalette(fill,
               [](ColorPaletteGrid& palette) { return palette.FurtherColorsRect().GetPosition() + wxPoint(4, 4); });
  EXPECT_EQ(answer.opened, wxColour(0x12, 0x34, 0x56));
  const DGColor& applied = box->GetFillFormat().GetColorAt(0);
  EXPECT_EQ(applied.ToColor().GetValue() & 0xFFFFFF, 0x123456u);
  EXPECT_EQ(applied.ColorIndex(), 0);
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
