// The layout code and connector style of a branch, set on one item or on
// the nodes of a selection, each followed by the layout of the trees they
// belong to; installed for DGItem and DGMulSel (model/core/BranchLayouts.h).
#include "model/layout/BranchSettings.h"

#include "model/core/BranchLayouts.h"
#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/support/RectHelpers.h"
#include "model/layout/DGLayout.h"
#include "model/layout/LayoutTrees.h"
#include "model/layout/mmManager.h"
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

// Call it before the setting is written, since the record has to hold the old value. Without a
// ready undo step the change goes ahead unrecorded.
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

// Returns the area to repaint, empty when the code is already set, refused, or the item does not
// fit the mode. The order is fixed: record the item, write the code, back up the connectors, then
// lay out.
RectF SetItemLayout(DGItem& item, int layout, int mode) {
  if (item.GetMiscSheet().Layout == layout) return RectF();
  if (mode == kMindMapDiagram && ShapeKinds::IsMindMapTopic(item)) {
    if (!mmManager::mmCanChangeLayout(&item, layout)) return RectF();
    RecordBranchSetting(item);
    item.GetMiscSheet().Layout = layout;
    BackUpBranchConnectors(item, true);
    return mmManager::ReLayoutMindMap(item.GetTopLvShape(), true);
  }
  if (mode == kOrgChartDiagram && ShapeKinds::IsOrgChartShape(item)) {
    DGItem* top = item.GetTopLvShape();
    if (!top) return RectF();
    // Code 10 goes to the top shape even when a member deep in the chart was chosen; any other
    // code stays on the chosen item.
    DGItem& changed = layout == kWholeChartLayout ? *top : item;
    RecordBranchSetting(changed);
    changed.GetMiscSheet().Layout = layout;
    // Backed up from the top, not from the item, because the layout that follows may move the
    // whole chart.
    BackUpBranchConnectors(*top, true);
    return DGLayout::ReLayoutOrgChart(top, false);
  }
  return RectF();
}

// Lays out from the topic itself instead of its top shape, and takes the repaint area from the
// topic's outline after the layout.
RectF SetItemStyle(DGItem& item, eFlexoStyle style) {
  if (!ShapeKinds::IsMindMapTopic(item) || item.GetMiscSheet().FlexoStyle == style) return RectF();
  RecordBranchSetting(item);
  item.GetMiscSheet().FlexoStyle = style;
  BackUpBranchConnectors(item, false);
  mmManager::ReLayoutMindMap(&item, false);
  return item.GetmmLevelOutline(true);
}

// Works in two passes: the first writes the codes and collects the members concerned, the second
// lays out the trees they belong to. A tree with several changed members is thus laid out after
// all of them have their code.
RectF SetMembersLayout(const std::vector<DGItem*>& members, int layout, int mode) {
  std::vector<DGItem*> changed;
  for (DGItem* member : members) {
    // Whether a topic takes the code is left to mmCanChangeLayout; org-chart members are compared
    // with their present code instead.
    if (mode == kMindMapDiagram && ShapeKinds::IsMindMapTopic(*member) &&
        mmManager::mmCanChangeLayout(member, layout)) {
      RecordBranchSetting(*member);
      member->GetMiscSheet().Layout = layout;
      changed.push_back(member);
    } else if (mode == kOrgChartDiagram && ShapeKinds::IsOrgChartShape(*member) &&
               member->GetMiscSheet().Layout != layout) {
      // With code 10 the member is left as it is and only leads to its tree, whose top shape
      // receives the code in the second pass.
      if (layout != kWholeChartLayout) {
        RecordBranchSetting(*member);
        member->GetMiscSheet().Layout = layout;
      }
      changed.push_back(member);
    }
  }
  // Done for all changed topics before the first layout, which could already move connectors of
  // another topic in the same tree.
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
    // Org charts are backed up one tree at a time, just before their own layout, and from the top
    // so that connectors outside the changed branches are covered too.
    BackUpBranchConnectors(*top, true);
    MergeRect(area, DGLayout::ReLayoutOrgChart(top, false));
  }
  return area;
}

// All styles are written and all connectors backed up before any layout, since one changed topic
// may lie below another.
RectF SetMembersStyle(const std::vector<DGItem*>& members, eFlexoStyle style) {
  std::vector<DGItem*> changed;
  for (DGItem* member : members)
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

}  // namespace

// The handlers are local to this file, so other code reaches them only through this registration.
void InstallBranchLayouts() {
  BranchLayouts::Handlers handlers;
  handlers.setItemLayout = SetItemLayout;
  handlers.setItemStyle = SetItemStyle;
  handlers.setMembersLayout = SetMembersLayout;
  handlers.setMembersStyle = SetMembersStyle;
  BranchLayouts::Install(handlers);
}
