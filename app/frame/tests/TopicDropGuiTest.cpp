// A mind-map topic dragged with the system pointer onto another topic of
// the shown page goes under it, as one step, and the map is laid out
// again.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include <algorithm>
#include <vector>

#include "app/frame/tests/ShownPackage.h"
#include "model/core/ShapeKinds.h"
#include "model/layout/mmManager.h"
#include "model/layout/tests/MindMapPage.h"
#include "model/tools/ItemUserCells.h"
#include "model/undo/ActionManager.h"

namespace {

using frame_test::ShownPackage;
using Gdiplus::PointF;

PointF TopicCentre(const DGItem& item) {
  const Gdiplus::RectF r = item.GetOutline();
  return {r.X + r.Width / 2, r.Y + r.Height / 2};
}

bool ListsUnder(const DGItem& parent, const DGItem& child) {
  const std::vector<int>& subs = parent.GetMiscSheet().SubLevel;
  return std::find(subs.begin(), subs.end(), static_cast<int>(child.GetID())) != subs.end();
}

TEST(TopicDropGuiTest, ATopicDraggedOntoAnotherWithThePointerGoesUnderIt) {
  ShownPackage shown(1);
  ASSERT_TRUE(shown.loaded);
  CEditorView& view = *shown.view;
  DGPage& page = *view.GetActivePage();
  DGLayer& layer = *page.GetActiveLayer();
  // The page's boxes become a map laid out to the right of the first:
  // three main topics, with the level cell the topic shapes carry.
  std::vector<DGItem*> boxes;
  for (int i = 0; i < 4; ++i) boxes.push_back(layer.GetChildAt(i)->ObjToItem());
  DGItem& central = *boxes[0];
  central.GetMiscSheet().SetShapeType(mm_test::kCentral);
  central.GetMiscSheet().Layout = mmLytTreeRight;
  UserCellMadeIfMissing(central, "mmTopic").SetResultInt(2);
  for (int i = 1; i < 4; ++i) {
    boxes[i]->GetMiscSheet().SetShapeType(mm_test::kMain);
    UserCellMadeIfMissing(*boxes[i], "mmTopic").SetResultInt(1);
    mm_test::JoinTopics(layer, central, *boxes[i]);
  }
  mmManager::ReLayoutMindMap(&central, false);
  for (DGObject* child = layer.GetFirstChild(); child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem()) layer.PlaceShapeIntoBSP(item);
  view.GetToolSet()->SetActiveTool(eToolSelect);
  view.ViewInvalidateClient(DGView::kRepaintPage, true, false);
  shown.Settle();

  DGItem& target = *boxes[1];
  DGItem& dragged = *boxes[3];
  const int steps = shown.document.GetActionManager().GetUndoDepth();
  // Beside the first main topic, in its zone.
  const Gdiplus::RectF zone = target.GetOutline();
  wxUIActionSimulator simulator;
  frame_test::PressAndMove(simulator, shown, TopicCentre(dragged), {zone.GetRight() + 30, zone.Y + zone.Height / 2});
  ASSERT_TRUE(simulator.MouseUp());
  shown.Settle();

  EXPECT_EQ(dragged.GetMiscSheet().SuperLevel, static_cast<int>(target.GetID()));
  EXPECT_TRUE(ListsUnder(target, dragged));
  EXPECT_FALSE(ListsUnder(central, dragged));
  EXPECT_EQ(ShapeKinds::Of(dragged), mm_test::kSub);
  EXPECT_GT(TopicCentre(dragged).X, zone.GetRight()) << "laid out right of its new parent";
  EXPECT_EQ(shown.document.GetActionManager().GetUndoDepth(), steps + 1) << "one step";
}

}  // namespace
