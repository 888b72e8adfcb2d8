// A box dragged with the system pointer in the shown page: each paint of
// the window while the drag lasts covers only where the drag's feedback
// was and is, and the window so painted in parts shows what a whole paint
// shows; after the release it shows the page as drawn headless.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include <cmath>
#include <vector>

#include "app/frame/tests/ShownPackage.h"
#include "model/document/settings/Config.h"
#include "model/tools/DGSnapData.h"
#include "model/tools/SnapSettings.h"

namespace {

using frame_test::ShownPackage;
using Gdiplus::PointF;

constexpr int kHeadlessTolerance = 2;
// The pixels a drag's feedback may reach beyond the box's frames: the
// handles, the rotation handle above the frame, the pens.
constexpr int kFeedbackReach = 40;

// Notes the update region of each paint of the window, then lets the
// window paint.
class PaintRecorder : public wxEvtHandler {
 public:
  explicit PaintRecorder(wxWindow& window) : m_window(window) {
    Bind(wxEVT_PAINT, &PaintRecorder::OnPaint, this);
    m_window.PushEventHandler(this);
  }
  ~PaintRecorder() override { m_window.RemoveEventHandler(this); }
  PaintRecorder(const PaintRecorder&) = delete;
  PaintRecorder& operator=(const PaintRecorder&) = delete;

  std::vector<wxRect> painted;

 private:
  void OnPaint(wxPaintEvent& event) {
    painted.push_back(m_window.GetUpdateRegion().GetBox());
    event.Skip();
  }
  wxWindow& m_window;
};

wxRect ClientArea(const CEditorView& view, Gdiplus::RectF area) {
  view.PageToClient(area);
  return {static_cast<int>(area.X), static_cast<int>(area.Y), static_cast<int>(std::ceil(area.Width)) + 1,
          static_cast<int>(std::ceil(area.Height)) + 1};
}

PointF BoxCentre(const DGItem& item) {
  const Gdiplus::RectF r = item.GetOutline();
  return {r.X + r.Width / 2, r.Y + r.Height / 2};
}

int DifferingPixels(const wxImage& a, const wxImage& b) {
  if (a.GetSize() != b.GetSize()) return a.GetWidth() * a.GetHeight();
  int differing = 0;
  for (int y = 0; y < a.GetHeight(); ++y)
    for (int x = 0; x < a.GetWidth(); ++x)
      if (a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y) ||
          a.GetBlue(x, y) != b.GetBlue(x, y))
        ++differing;
  return differing;
}

// The program's settings as a test found them, given back at its end.
class KeptSettings {
 public:
  KeptSettings() : m_saved(GetGlobalConfig()) {}
  ~KeptSettings() { GetGlobalConfig() = m_saved; }
  KeptSettings(const KeptSettings&) = delete;
  KeptSettings& operator=(const KeptSettings&) = delete;

 private:
  Config m_saved;
};

TEST(DragRepaintGuiTest, AMovedBoxRepaintsOnlyItsFeedbackAndLeavesNoTrail) {
  // An alignment guide spans the page, and so would its repaint: the
  // boxes here share their edges, so the move aligns with none.
  const KeptSettings kept;
  GetGlobalConfig().SnapFlags &= ~SnapSettings::kAids;
  ShownPackage shown(1);
  ASSERT_TRUE(shown.loaded);
  CEditorView& view = *shown.view;
  DGPage& page = *view.GetActivePage();
  DGItem& box = *page.GetActiveLayer()->GetChildAt(1)->ObjToItem();
  DGToolSet& tools = *view.GetToolSet();
  tools.SetActiveTool(eToolSelect);
  tools.GetActiveTool()->SelectObject(&box);
  view.ViewInvalidateClient(DGView::kRepaintOverlay, true, false);
  shown.Settle();

  const PointF grip = BoxCentre(box);
  const PointF goal(grip.X + 20, grip.Y + 83);
  Gdiplus::RectF moved = box.GetOutline();
  moved.Offset(goal.X - grip.X, goal.Y - grip.Y);
  Gdiplus::RectF reach;
  Gdiplus::RectF::Union(reach, box.GetOutline(), moved);
  wxRect bound = ClientArea(view, reach);
  bound.Inflate(kFeedbackReach);

  wxUIActionSimulator simulator;
  PaintRecorder recorder(view);
  frame_test::PressAndMove(simulator, shown, grip, goal, 6);
  // Half way back: the farthest feedback lies outside the last one's.
  const PointF back((grip.X + goal.X) / 2, (grip.Y + goal.Y) / 2);
  ASSERT_TRUE(simulator.MouseMove(frame_test::ScreenOf(view, back)));
  shown.Settle();
  const DGSnapData& snap = tools.GetSnapData();
  EXPECT_EQ(snap.xFlags | snap.yFlags, 0) << "the drag met a guide, which spans the page";
  const std::vector<wxRect> painted = recorder.painted;
  const wxImage inParts = QuilloGuiTest::CaptureWindow(view);
  view.ViewInvalidateClient(DGView::kRepaintOverlay, true, false);
  shown.Settle();
  const wxImage whole = QuilloGuiTest::CaptureWindow(view);
  ASSERT_TRUE(simulator.MouseUp());
  shown.Settle();

  ASSERT_FALSE(painted.empty()) << "the drag showed its feedback";
  for (const wxRect& area : painted)
    EXPECT_TRUE(bound.Contains(area)) << "a paint of (" << area.x << ", " << area.y << ", " << area.width << ", "
                                      << area.height << ") beyond (" << bound.x << ", " << bound.y << ", "
                                      << bound.width << ", " << bound.height << ")";
  EXPECT_EQ(DifferingPixels(inParts, whole), 0) << "the window painted in parts shows what a whole paint shows";

  // Without the selection's overlay the window shows the kept page.
  constexpr float kGridReach = 5;
  EXPECT_NEAR(BoxCentre(box).Y, back.Y, kGridReach) << "the box went where it was let go, snapped to the grid";
  tools.SetCurrentTool(nullptr);
  view.ViewInvalidateClient(DGView::kRepaintOverlay, false, false);
  shown.Settle();
  std::wstring saved = (shown.folder.Path() / "moved.dgdx").wstring();
  ASSERT_TRUE(DocumentFiles::Save(shown.document, saved));
  EXPECT_TRUE(frame_test::SamePixels(QuilloGuiTest::CaptureWindow(view), *frame_test::DrawnHeadless(saved, view),
                                     kHeadlessTolerance));
}

}  // namespace
