// Laying out whole mind maps: finding the maps an item reaches, running
// the engine once per map and moving the topics as one operation.
#include <cmath>

#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/RectHelpers.h"
#include "model/layout/LayoutTrees.h"
#include "model/layout/mmBranchLayout.h"
#include "model/layout/mmManager.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "platform/core/Assert.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

bool mmManager::s_bUpdateAllDir = false;
bool mmManager::s_bForceUpCons = false;

namespace {

// A topic that stands no further than this from its target stays.
constexpr float kMoveTolerance = 1;

std::vector<DGItem*> MapRoots(DGItem& item, DGPage& page) {
  std::vector<DGItem*> roots;
  if (item.ObjToMultiSel()) return SelectedTreeTops(item, ShapeKinds::IsMindMapTopic);
  if (item.ObjToPage()) {
    mmManager::mmGetTopShapes(roots, &page);
  } else if (item.GetMiscSheet().SuperLevel != 0) {
    if (DGItem* top = item.GetTopLvShape()) roots.push_back(top);
  } else {
    roots.push_back(&item);
  }
  return roots;
}

// Moves every topic that stands off its target, as one move operation,
// and refreshes the connectors that the move did not reach. Returns the
// area to repaint.
RectF MoveTopics(const std::vector<sLytShapeTarPos>& targets, const std::vector<DGItem*>& connectors) {
  std::vector<DGItem*> moved;
  for (const sLytShapeTarPos& target : targets) {
    const PointF pin = target.m_pShape->GetDGParentPin().ResultPointF();
    if (std::fabs(pin.X - target.m_fX) > kMoveTolerance || std::fabs(pin.Y - target.m_fY) > kMoveTolerance)
      moved.push_back(target.m_pShape);
  }
  DGOpeAssist::StartOperator(moved, eMsgMove, false);
  for (const sLytShapeTarPos& target : targets) {
    if (!target.m_pShape->IsSelFlag(DGItem::kSelOperated)) continue;
    FPoint& pin = target.m_pShape->GetDGParentPin();
    target.m_pShape->MoveUpdateText(target.m_fX - pin.X.ResultFloat(), target.m_fY - pin.Y.ResultFloat());
    // The values alone, formulas left as they are; a pin held by a "GUARD"
    // formula stays.
    if (!pin.X.IsGuard()) pin.X.SetFloatValue(target.m_fX);
    if (!pin.Y.IsGuard()) pin.Y.SetFloatValue(target.m_fY);
  }
  DGOpeAssist::UpdateOperateData();
  RectF area;
  for (DGItem* connector : connectors) {
    if (connector->IsSelFlag(DGItem::kSelCaught)) continue;
    MergeRect(area, connector->GetOutline());
    connector->ProcessEvents(eMsgMove, kMsgConnectorsPass);
  }
  DGOpeAssist::FinishOperator();
  MergeRect(area, DGOpeAssist::GetUnionDirtyRect());
  return area;
}

}  // namespace

RectF mmManager::ReLayoutMindMap(DGItem* item, bool splitAnew) {
  DGPage* page = item ? (item->ObjToPage() ? item->ObjToPage() : item->GetPage()) : nullptr;
  if (!page) return RectF();
  s_bForceUpCons = false;
  s_bUpdateAllDir = splitAnew;
  RectF area;
  for (DGItem* root : MapRoots(*item, *page)) {
    std::vector<sLytShapeTarPos> targets{
        sLytShapeTarPos{root, root->GetDGParentPin().ResultPointF().X, root->GetDGParentPin().ResultPointF().Y}};
    RectF branch = root->GetOutline();
    std::vector<DGItem*> connectors;
    mmReLayout2(root, targets, branch, connectors);
    MergeRect(area, MoveTopics(targets, connectors));
  }
  s_bForceUpCons = false;
  s_bUpdateAllDir = false;
  return area;
}

void mmManager::mmReLayout2(DGItem* topic, std::vector<sLytShapeTarPos>& targets, RectF& branch,
                            std::vector<DGItem*>& connectors) {
  DGPage* page = topic ? topic->GetPage() : nullptr;
  if (!page || targets.empty()) return;
  QUILLO_ASSERT(targets.back().m_pShape == topic);
  mmBranchLayout(*page, targets, connectors).LayOut(*topic, branch);
}
