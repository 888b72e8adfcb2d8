// Formatting a shape in the running program with the system pointer and
// keys: the Format Shape sheet gives the selected shape a gradient fill
// and a dashed line, each applied at once, and is closed; the colour bar
// below the drawing then colours the line (Shift held). The window shows
// the page exactly as the saved document draws it without a window.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/uiaction.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "app/format/CFillPage.h"
#include "app/format/CFormatShapeDlg.h"
#include "app/format/CLineStyleCombos.h"
#include "app/format/CLineStylePage.h"
#include "app/format/FormatControlIds.h"
#include "app/frame/tests/ShownPackage.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CommandIds.h"
#include "app/shell/tests/EditorAppFixture.h"
#include "app/testing/EventPump.h"
#include "app/testing/WindowCapture.h"
#include "app/view/CColorPaneView.h"
#include "app/view/CEditorView.h"
#include "app/view/DGColorPane.h"
#include "model/document/DocumentFiles.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/render/ThemeColors.h"
#include "model/undo/ActionManager.h"

namespace {

namespace Ids = FormatControlIds;

constexpr int kDrawnTolerance = 2;
// Long enough for the selection's timers to run out after a click.
constexpr std::chrono::milliseconds kTimersOver(1600);

class FormatSelectionAppTest : public EditorAppFixture {
 protected:
  // A click of the system pointer in the middle of the window, or at a
  // point of its client area, with the keys held.
  void Click(wxWindow& window, const std::vector<int>& held = {}) {
    Click(window, wxPoint(window.GetClientSize().x / 2, window.GetClientSize().y / 2), held);
  }
  void Click(wxWindow& window, wxPoint at, const std::vector<int>& held = {}) {
    for (const int key : held) ASSERT_TRUE(simulator.KeyDown(key));
    ASSERT_TRUE(simulator.MouseMove(window.ClientToScreen(at)));
    QuilloGuiTest::PumpEvents();
    ASSERT_TRUE(simulator.MouseClick());
    QuilloGuiTest::PumpEvents();
    for (const int key : held) ASSERT_TRUE(simulator.KeyUp(key));
    QuilloGuiTest::PumpEvents();
  }
  // Where a page point shows in the view.
  static wxPoint ClientOf(const CEditorView& view, Gdiplus::PointF point) {
    view.PageToClient(point);
    return {static_cast<int>(std::lround(point.X)), static_cast<int>(std::lround(point.Y))};
  }
  static DGColorPane* DrawingAreaOf(wxWindow* window) {
    for (; window; window = window->GetParent())
      if (auto* area = dynamic_cast<DGColorPane*>(window)) return area;
    return nullptr;
  }
  static unsigned long Rgb(const Gdiplus::Color& color) { return color.GetValue() & 0xFFFFFF; }

  wxUIActionSimulator simulator;
};

TEST_F(FormatSelectionAppTest, ASheetFormattedShapeColouredFromTheBarShowsAsDrawnHeadless) {
  const std::wstring opened = frame_test::WritePackage(folder, 1);
  ASSERT_TRUE(Start({opened}));
  CEditorView& view = *ActiveView();
  view.EndSettling();
  QuilloGuiTest::PumpEvents(std::chrono::milliseconds(200));
  DGPage& page = *view.GetActivePage();
  DGItem& box = *page.GetActiveLayer()->GetChildAt(0)->ObjToItem();
  const Gdiplus::RectF outline = box.GetOutline();
  Click(view, ClientOf(view, {outline.X + outline.Width / 2, outline.Y + outline.Height / 2}));
  QuilloGuiTest::PumpEvents(kTimersOver);
  ASSERT_EQ(view.GetActiveObj(), &box);
  ActionManager& steps = ActiveDocument()->GetActionManager();

  RunCommand(CommandIds::kFormatFill);
  CFormatShapeDlg* sheet = CFormatShapeDlg::Find(&view);
  ASSERT_NE(sheet, nullptr);
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([sheet] { return sheet->IsShownOnScreen(); }));
  QuilloGuiTest::PumpEvents(std::chrono::milliseconds(200));
  Click(*sheet->GetFillPage().FindWindow(Ids::kGradient));
  EXPECT_EQ(box.GetFillFormat().GetType(), Paint::ePaintGradient);
  EXPECT_EQ(box.GetFillFormat(), sheet->GetState().GetPresetFill(Paint::ePaintGradient));
  EXPECT_EQ(steps.GetUndoDepth(), 1);

  // The next dash entry, chosen with the arrow key in the focused list.
  sheet->ShowPage(CFormatShapeDlg::kLineStylePage);
  auto& dash = dynamic_cast<CLineStyleCmb&>(*sheet->GetLineStylePage().FindWindow(Ids::kDash));
  const int solid = dash.GetSelection();
  dash.SetFocus();
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&dash] {
    const wxWindow* focus = wxWindow::FindFocus();
    return focus && (focus == &dash || focus->GetParent() == &dash);
  }));
  ASSERT_TRUE(simulator.Char(WXK_DOWN));
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([&box, solid] { return box.GetLineFormat().m_dash.GetID() != solid; }));
  EXPECT_EQ(box.GetLineFormat().m_dash.GetID(), solid + 1);
  EXPECT_EQ(dash.GetSelection(), solid + 1);
  EXPECT_EQ(steps.GetUndoDepth(), 2);

  Click(*sheet->FindWindow(wxID_OK));
  ASSERT_TRUE(QuilloGuiTest::PumpEventsUntil([sheet] { return !sheet->IsShown(); })) << "\"Close\" hides the sheet";

  // A swatch of the bar below the drawing colours the line with Shift held.
  CColorPaneView& bar = *DrawingAreaOf(&view)->GetColorBar();
  constexpr int kSwatch = 3;
  ASSERT_GT(bar.ShownSwatches(), kSwatch);
  const int step = bar.GetCellSize() + 2;
  Click(bar, wxPoint(2 + kSwatch * step + bar.GetCellSize() / 2, 2 + bar.GetCellSize() / 2), {WXK_SHIFT});
  EXPECT_EQ(Rgb(box.GetLineFormat().m_paint.GetColorAt(0).ToColor()),
            Rgb(ThemeColors::vecColorPool[static_cast<size_t>(kSwatch)]));
  EXPECT_EQ(box.GetLineFormat().m_dash.GetID(), solid + 1) << "the colour keeps the dashes";
  EXPECT_EQ(box.GetFillFormat().GetType(), Paint::ePaintGradient);
  EXPECT_EQ(steps.GetUndoDepth(), 3);

  // Away from the bar, which ends its preview, and a click beside the
  // shapes, which takes the selection's handles off the page.
  Click(view, ClientOf(view, {outline.X + outline.Width / 2, outline.Y + outline.Height + 80}));
  QuilloGuiTest::PumpEvents(kTimersOver);
  ASSERT_EQ(view.GetActiveObj(), nullptr);
  std::wstring saved = (folder.Path() / "formatted.dgdx").wstring();
  ASSERT_TRUE(DocumentFiles::Save(*ActiveDocument(), saved));
  const wxImage window = QuilloGuiTest::CaptureWindow(view);
  EXPECT_TRUE(frame_test::SamePixels(window, *frame_test::DrawnHeadless(saved, view), kDrawnTolerance));
  EXPECT_FALSE(frame_test::SamePixels(window, *frame_test::DrawnHeadless(opened, view), kDrawnTolerance))
      << "the page as it was opened has neither the gradient nor the coloured dashes";
}

}  // namespace
