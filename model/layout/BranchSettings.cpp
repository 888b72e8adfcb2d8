// The layout code and connector style of a branch, set on one item or on
// the nodes of a selection, each followed by the layout of the trees they
// belong to.
#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/support/RectHelpers.h"
#include "model/layout/DGLayout.h"
#include "model/layout/LayoutTrees.h"
#include "model/layout/mmManager.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/UndoBpShape.h"

using Gdiplus::RectF;

namespace {

// The org-chart layout code that belongs to the whole chart, kept by its
// top shape.
constexpr int kWholeChartLayout = 10;
constexpr int kMindMapDiagram = 15;
constexpr int kOrgChartDiagram = 20;

void RecordBranchSetting(DGItem& item) {
  if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->AddChangedItem(&item, DGItem::kUndoFull);
}

// The hierarchy connectors below the node, backed up so that undo gives
// them their geometry back after the re-layout moved and re-glued them.
void BackUpBranchConnectors(const DGItem& node, bool recursive) {
  if (!DGOpeAssist::UndoActReady()) return;
  std::vector<DGItem*> subs;
  node.GetSubShapes(subs, true, recursive);
  std::erase_if(subs, [](DGItem* sub) { return !sub->IsConnector(); });
  DGOpeAssist::s_pUndoAction->AddBackupItems(subs, UndoBpShape::kReplaced);
}

}  // namespace

RectF DGItem::SetLayoutMode(int layout, int mode) {
  if (m_miscSheet.Layout == layout) return RectF();
  if (mode == kMindMapDiagram && ShapeKinds::IsMindMapTopic(*this)) {
    if (!mmManager::mmCanChangeLayout(this, layout)) return RectF();
    RecordBranchSetting(*this);
    m_miscSheet.Layout = layout;
    BackUpBranchConnectors(*this, true);
    return mmManager::ReLayoutMindMap(GetTopLvShape(), true);
  }
  if (mode == kOrgChartDiagram && ShapeKinds::IsOrgChartShape(*this)) {
    DGItem* top = GetTopLvShape();
    if (!top) return RectF();
    DGItem& changed = layout == kWholeChartLayout ? *top : *this;
    RecordBranchSetting(changed);
    changed.m_miscSheet.Layout = layout;
    BackUpBranchConnectors(*top, true);
    return DGLayout::ReLayoutOrgChart(top, false);
  }
  return RectF();
}

RectF DGItem::SetFlexoStyle(eFlexoStyle style) {
  if (!ShapeKinds::IsMindMapTopic(*this) || m_miscSheet.FlexoStyle == style) return RectF();
  RecordBranchSetting(*this);
  m_miscSheet.FlexoStyle = style;
  BackUpBranchConnectors(*this, false);
  mmManager::ReLayoutMindMap(this, false);
  return GetmmLevelOutline(true);
}

RectF DGMulSel::SetLayoutMode(int layout, int mode) {
  std::vector<DGItem*> changed;
  for (DGItem* member : m_members) {
    if (mode == kMindMapDiagram && ShapeKinds::IsMindMapTopic(*member) &&
        mmManager::mmCanChangeLayout(member, layout)) {
      RecordBranchSetting(*member);
      member->GetMiscSheet().Layout = layout;
      changed.push_back(member);
    } else if (mode == kOrgChartDiagram && ShapeKinds::IsOrgChartShape(*member) &&
               member->GetMiscSheet().Layout != layout) {
      if (layout != kWholeChartLayout) {
        RecordBranchSetting(*member);
        member->GetMiscSheet().Layout = layout;
      }
      changed.push_back(member);
    }
  }
  if (mode == kMindMapDiagram)
    for (DGItem* node : changed) BackUpBranchConnectors(*node, true);
  RectF area;
  for (DGItem* top : TreeTops(changed)) {
    if (mode == kMindMapDiagram) {
      MergeRect(area, mmManager::ReLayoutMindMap(top, false));
      continue;
    }
    if (layout == kWholeChartLayout) {
      RecordBranchSetting(*top);
      top->GetMiscSheet().Layout = layout;
    }
    BackUpBranchConnectors(*top, true);
    MergeRect(area, DGLayout::ReLayoutOrgChart(top, false));
  }
  return area;
}

RectF DGMulSel::SetFlexoStyle(eFlexoStyle style) {
  std::vector<DGItem*> changed;
  for (DGItem* member : m_members)
    if (ShapeKinds::IsMindMapTopic(*member) && member->GetMiscSheet().FlexoStyle != style) {
      RecordBranchSetting(*member);
      member->GetMiscSheet().FlexoStyle = style;
      changed.push_back(member);
    }
  for (DGItem* topic : changed) BackUpBranchConnectors(*topic, true);
  RectF area;
  for (DGItem* topic : changed) {
    mmManager::ReLayoutMindMap(topic, false);
    MergeRect(area, topic->GetmmLevelOutline(true));
  }
  return area;
}
