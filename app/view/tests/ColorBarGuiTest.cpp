// The colour bar below a shown drawing: which swatch a point hits, a
// hovered swatch previewed on the selection (the fill, or with Shift the
// line) and ended on leaving without a step, a click applying it as one
// undo step, and the bar hidden to a row of one pixel.
#include <gtest/gtest.h>

#include <vector>

#include "app/testing/EventPump.h"
#include "app/view/CColorPaneView.h"
#include "app/view/CEditorView.h"
#include "app/view/DGColorPane.h"
#include "app/view/ruler/DGRuler.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGRect.h"
#include "model/render/ThemeColors.h"
#include "model/testing/SavedXml.h"
#include "model/undo/ActionManager.h"

namespace {

// Builds its own frame, because the bar under test sits beside the rulers in a DGColorPane. The
// base class's view is pointed at the one inside that pane, so that Select and Deselect work on
// the drawing the bar colours. Mouse events go straight to the bar's handlers, without a real
// pointer.
class ColorBarGuiTest : public ShownViewFixture {
 protected:
  // The colour pool is static and shared with other tests. It is copied before the body replaces
  // it with three known colours, and the destructor puts the copy back.
  ColorBarGuiTest() : savedPool(ThemeColors::vecColorPool) {
    ThemeColors::vecColorPool = {Gdiplus::Color(0xFF102030), Gdiplus::Color(0xFF405060), Gdiplus::Color(0xFF708090)};
    page = document.AppendPage(L"Page-1");
    auto* box = static_cast<DGRect*>(page->CreateObject("Rectangle", true));
    page->GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize({300, 100}, {420, 180});
    boxID = box->GetID();
    frame = new wxFrame(nullptr, wxID_ANY, "colour bar", wxDefaultPosition, wxSize(640, 480));
    area = new DGColorPane(frame);
    view = area->GetRulers()->GetView();
    view->SetEditorDoc(&document);
    frame->Show();
    view->OnInitialUpdate();
    // The view gets its bitmap while events are handled, so the set-up waits for it before a tool
    // is put in place.
    QuilloGuiTest::PumpEventsUntil([this] { return view->GetMemBitmap() != nullptr; });
    tool = std::make_unique<DGTool>(view->GetToolSet());
    view->GetToolSet()->SetCurrentTool(tool.get());
    // The bar finds the drawing to colour through this function.
    Bar().SetViewSource([this] { return view; });
  }
  ~ColorBarGuiTest() override { ThemeColors::vecColorPool = savedPool; }

  CColorPaneView& Bar() const { return *area->GetColorBar(); }
  // The box as the page holds it now; an undo may have replaced it.
  DGItem& Box() const { return *page->GetObjectByID(boxID)->ObjToItem(); }
  // From the left edge of one swatch to that of the next: the cell and a gap of 2 pixels.
  int Step() const { return Bar().GetCellSize() + 2; }
  // A mouse event in the middle of the swatch, or on the strip's margin
  // for -1.
  void Mouse(wxEventType type, int swatch, bool shift = false) {
    wxMouseEvent event(type);
    // The first swatch starts at 2, so x = 1 lies on the margin. Swatch 2 is hit at 2 + 2 * Step()
    // plus half a cell.
    event.m_x = swatch < 0 ? 1 : 2 + swatch * Step() + Bar().GetCellSize() / 2;
    event.m_y = 2 + Bar().GetCellSize() / 2;
    event.m_shiftDown = shift;
    event.SetEventObject(&Bar());
    Bar().ProcessWindowEvent(event);
  }
  // Drops the alpha byte, so 0xFF708090 is compared as 0x708090.
  static unsigned long Rgb(const Gdiplus::Color& color) { return color.GetValue() & 0xFFFFFF; }
  static unsigned long Rgb(const Paint& paint) { return paint.GetColorAt(0).ToColor().GetValue() & 0xFFFFFF; }

  std::vector<Gdiplus::Color> savedPool;
  DGPage* page = nullptr;
  DGColorPane* area = nullptr;
  unsigned long boxID = 0;
};

TEST_F(ColorBarGuiTest, APointHitsTheSwatchWhoseCellAndGapItLiesIn) {
  const int cell = Bar().GetCellSize();
  const int step = Step();
  const int height = Bar().GetClientSize().y;
  // Swatch 0 takes the pixels from 2 to 2 + cell + 1, its gap of 2 included, and swatch 1 starts
  // at 2 + step. Points on the left, upper or lower margin hit nothing and give -1.
  const struct {
    int x;
    int y;
    int swatch;
  } cases[] = {
      {1, 5, -1},       {5, 1, -1},           {5, height - 3, -1},   {2, 5, 0}, {2 + cell, 5, 0}, {2 + cell + 1, 5, 0},
      {2 + step, 5, 1}, {2 + 3 * step, 5, 3}, {3 + 3 * step, 5, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(Bar().HitTest(c.x, c.y), c.swatch) << c.x << ", " << c.y;
  EXPECT_EQ(Bar().ShownSwatches(), 3);
}

TEST_F(ColorBarGuiTest, AHoveredSwatchIsPreviewedOnTheSelectionUntilThePointerLeaves) {
  Select({&Box()});
  const std::string saved = SavedXml(*page);
  // The first round previews the fill, the second, with Shift, the line. Both must end with the
  // page text as it was saved before.
  for (const bool shift : {false, true}) {
    SCOPED_TRACE(shift);
    Mouse(wxEVT_MOTION, 1, shift);
    EXPECT_EQ(Bar().GetHover(), 1);
    EXPECT_NE(view->GetPreFormat(), 0u) << "the colour is previewed";
    // Moves straight on to the next swatch without leaving the bar, so one preview has to give way
    // to another.
    Mouse(wxEVT_MOTION, 2, shift);
    EXPECT_NE(view->GetPreFormat(), 0u) << "the next swatch replaces the preview";
    Mouse(wxEVT_LEAVE_WINDOW, -1);
    EXPECT_EQ(Bar().GetHover(), -1);
    EXPECT_EQ(view->GetPreFormat(), 0u);
    EXPECT_EQ(SavedXml(*page), saved) << "a preview changes nothing";
    EXPECT_EQ(document.GetActionManager().GetUndoDepth(), 0);
  }
}

TEST_F(ColorBarGuiTest, AClickedSwatchColoursTheSelectionAsOneUndoStep) {
  const struct {
    bool shift;
    bool line;
  } cases[] = {{false, false}, {true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shift);
    // The box is looked up again for each case, since the undo of the case before may have
    // replaced it.
    Select({&Box()});
    const std::string before = SavedXml(*page);
    Mouse(wxEVT_LEFT_DOWN, 2, c.shift);
    const ShapeFormat& format = Box().GetFormat();
    EXPECT_EQ(Rgb(c.line ? format.m_line.m_paint : format.m_fill), Rgb(ThemeColors::vecColorPool[2]));
    ASSERT_EQ(document.GetActionManager().GetUndoDepth(), 1);
    // Deselected first, as the undo may replace the box that the selection holds.
    Deselect();
    document.GetActionManager().Undo(1);
    EXPECT_EQ(SavedXml(*page), before);
    // Empties the stack so that the next case can expect a depth of exactly 1 and the margin click
    // below a depth of 0.
    document.GetActionManager().EmptyUndoStack();
  }
  Select({&Box()});
  Mouse(wxEVT_LEFT_DOWN, -1);
  EXPECT_EQ(document.GetActionManager().GetUndoDepth(), 0) << "a click beside the swatches changes nothing";
}

TEST_F(ColorBarGuiTest, TheBarSitsBelowTheDrawingAndHidesToARowOfOnePixel) {
  const wxSize areaSize = area->GetClientSize();
  const wxRect bar = Bar().GetRect();
  const wxRect drawing = area->GetRulers()->GetRect();
  EXPECT_EQ(bar.height, Bar().GetCellSize() + 8);
  // GetBottom gives the last row inside a rectangle, so a bar that reaches the lower edge ends at
  // the height less 1.
  EXPECT_EQ(bar.GetBottom(), areaSize.y - 1);
  // Exactly kGap rows lie between the drawing and the bar; the added 1 steps from the drawing's
  // last row to the one after it.
  EXPECT_EQ(drawing.GetBottom() + DGRuler::kGap + 1, bar.y);

  area->ShowColorBar(false);
  EXPECT_EQ(Bar().GetRect().height, 1);
  // The drawing gains the height that the bar gives up: only the bar's single row and the gap are
  // taken off the area.
  EXPECT_EQ(area->GetRulers()->GetRect().height, areaSize.y - 1 - DGRuler::kGap);
  area->ShowColorBar(true);
  // Showing the bar again must restore the same position and size, not just some visible height.
  EXPECT_EQ(Bar().GetRect(), bar);
}

}  // namespace
