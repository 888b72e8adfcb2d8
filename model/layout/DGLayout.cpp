// The org-chart layout's entry: which trees an item stands for, one tree
// laid out from its top shape, and the move of every shape to its target
// as one change.
#include "model/layout/DGLayout.h"

#include <cmath>

#include "model/core/DGItem.h"
#include "model/core/ForEachChildItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/RectHelpers.h"
#include "model/layout/LayoutTrees.h"
#include "model/layout/OrgBranchLayout.h"
#include "model/layout/OrgLayoutCodes.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "platform/core/Assert.h"

using Gdiplus::RectF;

bool DGLayout::s_bForceUpCons = false;

namespace {

// Keeps the force flag set for one call, whatever way the call ends.
class ForceFlag {
 public:
  explicit ForceFlag(bool force) { DGLayout::s_bForceUpCons = force; }
  ~ForceFlag() { DGLayout::s_bForceUpCons = false; }
  ForceFlag(const ForceFlag&) = delete;
  ForceFlag& operator=(const ForceFlag&) = delete;
};

// The top shapes of the trees that the item stands for, each once; false
// for a page without an active layer.
bool CollectTops(DGItem& item, const DGPage& page, std::vector<DGItem*>& tops) {
  if (item.ObjToMultiSel()) {
    tops = SelectedTreeTops(item, ShapeKinds::IsOrgChartShape);
    return true;
  }
  if (item.ObjToPage()) {
    DGLayer* layer = page.GetActiveLayer();
    if (!layer) return false;
    ForEachChildItem(*layer, [&](DGItem& child) {
      if (ShapeKinds::Of(child) == ShapeKinds::kOrgChartShape && child.GetMiscSheet().SuperLevel == 0)
        tops.push_back(&child);
    });
    return true;
  }
  if (item.GetMiscSheet().SuperLevel == 0)
    tops.push_back(&item);
  else if (DGItem* top = item.GetTopLvShape())
    tops.push_back(top);
  return true;
}

// The shapes a collapse hid below the shape, which move with it. Connectors
// among them follow their glued ends; their pins are formulas of the ends.
std::vector<DGItem*> HiddenBranch(const DGItem& shape) {
  std::vector<DGItem*> hidden;
  if (!shape.GetMiscSheet().IsMiscFlag(DGMiscSheet::kToggler)) return hidden;
  shape.GetToggledShapes(hidden, true);
  std::erase_if(hidden, [](const DGItem* item) { return item->IsConnector(); });
  return hidden;
}

// Sets the pin; guarded cells keep their values.
void SetPin(DGItem& shape, float x, float y) {
  FPoint& pin = shape.GetDGParentPin();
  pin.X.SetResultFloat(x);
  pin.Y.SetResultFloat(y);
}

}  // namespace

RectF DGLayout::ReLayoutOrgChart(DGItem* item, bool forceConnectors) {
  RectF result(0, 0, 0, 0);
  if (!item) return result;
  DGPage* page = item->ObjToPage() ? item->ObjToPage() : item->GetPage();
  if (!page) return result;
  const ForceFlag force(forceConnectors);
  std::vector<DGItem*> tops;
  if (!CollectTops(*item, *page, tops)) return result;
  for (DGItem* top : tops) MergeRect(result, LayOutTree(*top));
  return result;
}

RectF DGLayout::LayOutTree(DGItem& top) {
  const Gdiplus::PointF pin = top.GetDGParentPin().ResultPointF();
  std::vector<sLytShapeTarPos> targets{{&top, pin.X, pin.Y}};
  sLytVerTree tree;
  tree.m_bHorizontal = top.GetMiscSheet().Layout == OrgLayoutCodes::kGrowRight;
  const RectF outline = top.GetOutline();
  std::vector<float> left{tree.m_bHorizontal ? outline.Y : outline.X};
  std::vector<float> right{tree.m_bHorizontal ? outline.GetBottom() : outline.GetRight()};
  std::vector<DGItem*> connectors;
  // Collected shapes carry the mark while the tree is laid out, so that a
  // loop of sub lists places nothing twice.
  top.AddSelFlag(DGItem::kSelCollected, false);
  orgReLayout2(&top, 0, targets, left, right, tree, connectors);
  for (const sLytShapeTarPos& target : targets) target.m_pShape->RemoveSelFlag(DGItem::kSelCollected, false);
  return MoveToTargets(targets, connectors);
}

void DGLayout::orgReLayout2(DGItem* shape, int level, std::vector<sLytShapeTarPos>& targets, std::vector<float>& left,
                            std::vector<float>& right, sLytVerTree& tree, std::vector<DGItem*>& connectors) {
  if (!shape || targets.empty() || level < 0 || level >= kMaxLevels) return;
  // The branch is measured from the shape's record, taken as the last one.
  QUILLO_ASSERT(targets.back().m_pShape == shape);
  DGPage* page = shape->GetPage();
  if (!page) return;
  OrgBranchLayout(*shape, *page, level, targets, left, right, tree, connectors).Run();
}

RectF DGLayout::MoveToTargets(const std::vector<sLytShapeTarPos>& targets, const std::vector<DGItem*>& connectors) {
  std::vector<DGItem*> moving;
  for (const sLytShapeTarPos& target : targets) {
    const Gdiplus::PointF pin = target.m_pShape->GetDGParentPin().ResultPointF();
    const float dx = target.m_fX - pin.X;
    const float dy = target.m_fY - pin.Y;
    // Targets that are no numbers come from unusable sizes: left alone.
    if (!std::isfinite(dx) || !std::isfinite(dy) || (std::fabs(dx) <= 1 && std::fabs(dy) <= 1)) continue;
    moving.push_back(target.m_pShape);
    const std::vector<DGItem*> hidden = HiddenBranch(*target.m_pShape);
    moving.insert(moving.end(), hidden.begin(), hidden.end());
  }
  RectF result(0, 0, 0, 0);
  if (!moving.empty()) DGOpeAssist::StartOperator(moving, eMsgMove, false);
  for (const sLytShapeTarPos& target : targets) {
    DGItem& shape = *target.m_pShape;
    if (!shape.IsSelFlag(DGItem::kSelOperated)) continue;
    const Gdiplus::PointF pin = shape.GetDGParentPin().ResultPointF();
    const float dx = target.m_fX - pin.X;
    const float dy = target.m_fY - pin.Y;
    shape.MoveUpdateText(dx, dy);
    SetPin(shape, target.m_fX, target.m_fY);
    for (DGItem* hidden : HiddenBranch(shape)) {
      hidden->MoveUpdateText(dx, dy);
      const Gdiplus::PointF at = hidden->GetDGParentPin().ResultPointF();
      SetPin(*hidden, at.X + dx, at.Y + dy);
    }
  }
  if (!moving.empty()) DGOpeAssist::UpdateOperateData();
  // Connectors that the operation caught have followed their shapes.
  for (DGItem* connector : connectors) {
    if (connector->IsSelFlag(DGItem::kSelCaught)) continue;
    MergeRect(result, connector->GetOutline());
    connector->ProcessEvents(eMsgMove, kMsgConnectorsPass);
  }
  if (moving.empty()) return result;
  DGOpeAssist::FinishOperator();
  MergeRect(result, DGOpeAssist::GetUnionDirtyRect());
  return result;
}
