// A selection made through the model shows in the window exactly as the
// model draws it without one: the page, then the frames and handles.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/frame/tests/ShownPackage.h"
#include "model/testing/SelectionOverlayTool.h"
#include "model/tools/operation/DGMulSel.h"

namespace {

using frame_test::SamePixels;
using frame_test::ShownPackage;

constexpr int kOverlayTolerance = 2;

// Selects the boxes of the page's active layer at the indices (several as a
// multiple selection, the first its reference member) and marks them as
// selected.
void SelectBoxes(DGTool& tool, DGPage& page, const std::vector<int>& indices) {
  std::vector<DGItem*> boxes;
  for (int index : indices) boxes.push_back(page.GetActiveLayer()->GetChildAt(index)->ObjToItem());
  tool.SelectObjects(boxes);
  if (boxes.size() == 1) {
    boxes.front()->AddSelFlag(DGItem::kSelSelected, false);
    return;
  }
  for (DGItem* box : boxes)
    box->AddSelFlag(DGItem::kSelSelected | (box == boxes.front() ? DGMulSel::kSelReference : DGMulSel::kSelSecondary),
                    false);
}

// The shown view with a selection tool active for the test's lifetime.
class SelectionShown {
 public:
  explicit SelectionShown(ShownPackage& shown) : m_shown(shown), m_tool(shown.view->GetToolSet()) {
    shown.view->GetToolSet()->SetCurrentTool(&m_tool);
  }
  ~SelectionShown() {
    m_tool.SelectObject(nullptr);
    m_shown.view->GetToolSet()->SetCurrentTool(nullptr);
  }
  SelectionShown(const SelectionShown&) = delete;
  SelectionShown& operator=(const SelectionShown&) = delete;

  void Select(const std::vector<int>& indices) {
    SelectBoxes(m_tool, *m_shown.view->GetActivePage(), indices);
    m_shown.view->ViewInvalidateClient(DGView::kRepaintOverlay, false, false);
    m_shown.Settle();
  }
  // The client pixel at which a handle of the selection is centred.
  wxPoint HandleAt(int index) {
    Gdiplus::PointF at = m_tool.GetBoxCpt(index).GetPos();
    m_shown.view->PageToClient(at);
    return {static_cast<int>(std::lround(at.X)), static_cast<int>(std::lround(at.Y))};
  }

 private:
  ShownPackage& m_shown;
  SelectionOverlayTool m_tool;
};

::testing::AssertionResult ShowsAsDrawnHeadless(const ShownPackage& shown, const std::vector<int>& indices) {
  const auto drawn = shown.DrawHeadless([&](DGToolSet& tools, DGPage& page) {
    auto tool = std::make_unique<SelectionOverlayTool>(&tools);
    SelectBoxes(*tool, page, indices);
    return std::unique_ptr<DGTool>(std::move(tool));
  });
  return SamePixels(QuilloGuiTest::CaptureWindow(*shown.view), *drawn, kOverlayTolerance);
}

TEST(SelectionOverlayGuiTest, SelectedBoxShowsItsFrameAndHandlesAsDrawnHeadless) {
  ShownPackage shown(1);
  SelectionShown selection(shown);
  selection.Select({1});
  // The left middle handle's outline, three pixels left of its centre.
  EXPECT_EQ(shown.ShownAt(selection.HandleAt(7) - wxPoint(3, 0)), 0xFF008000u);
  EXPECT_TRUE(ShowsAsDrawnHeadless(shown, {1}));
}

TEST(SelectionOverlayGuiTest, MultipleSelectionShowsMemberFramesAsDrawnHeadless) {
  ShownPackage shown(1);
  SelectionShown selection(shown);
  selection.Select({0, 2, 3});
  EXPECT_TRUE(ShowsAsDrawnHeadless(shown, {0, 2, 3}));
}

}  // namespace
