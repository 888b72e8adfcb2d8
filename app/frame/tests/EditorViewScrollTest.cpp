// Scrolling and zoom of the drawing view as the user drives them: the wheel
// with and without Ctrl and Shift, the zoom slider, each page keeping its
// own place, and zooms undone.
#include "app/frame/tests/ShownPackage.h"
#include "app/view/events/ZoomControlsEvent.h"
#include "model/undo/ActionManager.h"

namespace {

using frame_test::SamePixels;
using frame_test::ShownPackage;

// Synthetic wheel events and slider positions go straight to the view of a freshly opened
// document, and the tests read back the active page's zoom, the scroll position and what the frame
// was told. No system pointer takes part, so each input is handled before the helper returns. Only
// the tests that compare pixels settle the window first. Rotations are given in notches of this
// size, positive ones zooming in or scrolling up.
constexpr int kNotch = 120;

void Wheel(CEditorView& view, int rotation, bool control = false, bool shift = false) {
  wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
  wheel.m_wheelRotation = rotation;
  wheel.m_wheelDelta = kNotch;
  wheel.SetControlDown(control);
  wheel.SetShiftDown(shift);
  wheel.SetEventObject(&view);
  view.ProcessWindowEvent(wheel);
}

// Read from the page active at the call, so after a change of tab it tells the other page's zoom.
float Zoom(const CEditorView& view) { return view.GetActivePage()->GetUserZoomFactor(); }

TEST(EditorViewScrollTest, PageOpensCentred) {
  ShownPackage shown(1, wxSize(400, 300));
  const Gdiplus::Size total = shown.view->GetViewHost().GetTotalSize();
  const CRect client = shown.view->GetViewHost().GetClientRect();
  // Without height to spare there would be no range to scroll, and the centre would say nothing.
  ASSERT_GT(total.Height, client.Height());
  EXPECT_EQ(shown.view->GetScrollPosition(),
            Gdiplus::Point((total.Width - client.Width()) / 2, (total.Height - client.Height()) / 2 - 2));
}

TEST(EditorViewScrollTest, CtrlWheelZoomsByTheSteps) {
  ShownPackage shown;
  std::vector<float> seen;
  for (int i = 0; i < 6; ++i) {
    Wheel(*shown.view, kNotch, true);
    seen.push_back(Zoom(*shown.view));
  }
  EXPECT_EQ(seen, (std::vector<float>{1.25f, 1.5f, 2, 3, 4, 4}));
  seen.clear();
  for (int i = 0; i < 11; ++i) {
    // Shift is held as well: Ctrl decides, and the wheel still zooms. The first notch leaves the
    // upper limit of 4 for 3, so the sixth notch above left nothing to unwind.
    Wheel(*shown.view, -kNotch, true, true);
    seen.push_back(Zoom(*shown.view));
  }
  EXPECT_EQ(seen, (std::vector<float>{3, 2, 1.5f, 1.25f, 1, 0.75f, 0.66f, 0.5f, 0.33f, 0.25f, 0.1f}));
  // The rotation is positive because the zoom stands at its lowest step: a zoom in would show as
  // 0.25, while one out could not be told from no zoom.
  Wheel(*shown.view, 5, true);
  EXPECT_EQ(Zoom(*shown.view), 0.1f) << "a delta below 6 does not zoom";
}

// Zooming with the wheel is no edit: the undo list stays as it was.
TEST(EditorViewScrollTest, WheelZoomsFileNoUndoStep) {
  ShownPackage shown;
  Wheel(*shown.view, kNotch, true);
  Wheel(*shown.view, kNotch, true);
  // Proves that both notches zoomed; otherwise an undo depth of 0 would hold trivially.
  EXPECT_EQ(Zoom(*shown.view), 1.5f);
  EXPECT_EQ(shown.document.GetActionManager().GetUndoDepth(), 0);
}

TEST(EditorViewScrollTest, ZoomedPageShowsAsTheModelDrawsIt) {
  ShownPackage shown;
  Wheel(*shown.view, kNotch, true);
  Wheel(*shown.view, kNotch, true);
  shown.Settle();
  ASSERT_EQ(Zoom(*shown.view), 1.5f);
  EXPECT_TRUE(SamePixels(QuilloGuiTest::CaptureWindow(*shown.view), *shown.DrawHeadless(), 2));
}

TEST(EditorViewScrollTest, WheelScrollsByLinesAndShiftSideways) {
  ShownPackage shown(1, wxSize(400, 300));
  CEditorView& view = *shown.view;
  const Gdiplus::Point start = view.GetScrollPosition();
  Wheel(view, -kNotch);
  Wheel(view, -kNotch);
  EXPECT_EQ(view.GetScrollPosition().Y, start.Y + 2 * CEditorView::kLineStep);
  EXPECT_EQ(view.GetScrollPos(wxVERTICAL), view.GetScrollPosition().Y) << "the bar follows";
  Wheel(view, -kNotch, false, true);
  // A notch towards the user moves the view left by a third of its rotation, 120 / 3 = 40.
  EXPECT_EQ(view.GetScrollPosition().X, start.X - kNotch / 3);
  EXPECT_EQ(shown.manager->GetTabCtrl()->GetScrollBar()->GetThumbPosition(), view.GetScrollPosition().X);
  EXPECT_EQ(view.GetActivePage()->GetScrollPoint(), view.GetScrollPosition()) << "the page remembers it";
  for (int i = 0; i < 500; ++i) Wheel(view, kNotch);
  EXPECT_EQ(view.GetScrollPosition().Y, 0) << "held inside the range";
}

TEST(EditorViewScrollTest, EveryPageKeepsItsOwnPlace) {
  ShownPackage shown(2, wxSize(400, 300));
  CEditorView& view = *shown.view;
  // The first page gets a zoom and a scroll down, the second only a scroll up, so a place carried
  // over between them would show.
  Wheel(view, kNotch, true);
  Wheel(view, -kNotch);
  const Gdiplus::Point first = view.GetScrollPosition();
  shown.manager->OnClickTab(1);
  EXPECT_EQ(Zoom(view), 1.0f);
  Wheel(view, kNotch);
  const Gdiplus::Point second = view.GetScrollPosition();
  shown.manager->OnClickTab(0);
  EXPECT_EQ(Zoom(view), 1.25f);
  EXPECT_EQ(view.GetScrollPosition(), first);
  shown.manager->OnClickTab(1);
  EXPECT_EQ(view.GetScrollPosition(), second);
  shown.Settle();
  EXPECT_TRUE(SamePixels(QuilloGuiTest::CaptureWindow(view), *shown.DrawHeadless(), 2));
}

TEST(EditorViewScrollTest, ZoomSliderSetsTheZoomAndTheStatusBarShowsIt) {
  // What the frame heard; it outlives the frame, which may still hear more.
  int slider = 0;
  wxString pane;
  ShownPackage shown;
  shown.frame->Bind(EVT_ZOOM_CONTROLS, [&](wxCommandEvent& event) {
    slider = event.GetInt();
    pane = event.GetString();
  });
  // Position 10 is 100%. Above it 11 gives 1.3 and 20 gives 4, where 21 is held too; below it 5
  // gives 0.5, and 0 still leaves 0.1.
  const std::pair<int, float> cases[] = {{11, 1.3f}, {5, 0.5f}, {20, 4}, {21, 4}, {0, 0.1f}};
  for (const auto& [position, zoom] : cases) {
    shown.view->OnZoomSlider(position);
    EXPECT_FLOAT_EQ(Zoom(*shown.view), zoom) << position;
  }
  shown.view->OnZoomSlider(11);
  EXPECT_EQ(slider, 11);
  EXPECT_EQ(pane, "130%");
  // From 1.3 the first notch goes to the next lower step, 1.25, and the second to 1, which is
  // slider position 10.
  Wheel(*shown.view, -kNotch, true);
  Wheel(*shown.view, -kNotch, true);
  EXPECT_EQ(slider, 10) << "the wheel's zoom shows too";
  EXPECT_EQ(pane, "100%");
}

}  // namespace
