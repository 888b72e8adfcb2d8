// Collapse, expand, drill and end of drill: which shapes each hides or
// shows, the undo step it files, the layout that follows, the selection it
// leaves and the area it repaints. Hidden shapes stay in the document and
// carry the hiding shape's ID; the hiding shape carries a state bit.
#include <algorithm>
#include <memory>
#include <vector>

#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/RectHelpers.h"
#include "model/layout/DGLayout.h"
#include "model/layout/ItemDrillAction.h"
#include "model/layout/ItemToggleAction.h"
#include "model/layout/mmManager.h"
#include "model/render/DGView.h"
#include "model/render/ViewTool.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/ActionManager.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/ItemStepHelpers.h"
#include "model/undo/StepNames.h"

using Gdiplus::RectF;

namespace {

// One way of hiding: the ID the hidden shapes carry, the hiding shape's
// bit, the step that records it and the names of its two directions.
struct Hiding {
  int DGMiscSheet::*hidingID;
  unsigned stateBit;
  bool isCollapse;
  unsigned hideName;
  unsigned showName;
};

constexpr Hiding kCollapse{&DGMiscSheet::TogglerID, DGMiscSheet::kToggler, true, 2394, 2395};
constexpr Hiding kDrill{&DGMiscSheet::DrillerID, DGMiscSheet::kDriller, false, 116, 118};

// The document of the item's page when it has a view too.
DGDocument* ShownDocument(const DGItem* item) {
  DGPage* page = item ? item->GetPage() : nullptr;
  DGDocument* document = page ? page->GetDocument() : nullptr;
  return document && document->GetDGView() ? document : nullptr;
}

// The shapes the item hid this way, directly on the active layer.
std::vector<DGItem*> HiddenBy(const DGItem& item, const Hiding& hiding) {
  std::vector<DGItem*> hidden;
  if (hiding.isCollapse)
    item.GetToggledShapes(hidden, false);
  else
    item.GetDrilledShapes(hidden, false);
  return hidden;
}

// Files the step already applied: it records the shapes' hiding IDs of now.
void FileStep(DGItem& item, const Hiding& hiding, unsigned nameID, const std::vector<DGItem*>& shapes,
              DGDocument& document) {
  const std::wstring name = StepNames::Load(nameID);
  std::unique_ptr<BranchHidingAction> step;
  if (hiding.isCollapse)
    step = std::make_unique<ItemToggleAction>(&item, name);
  else
    step = std::make_unique<ItemDrillAction>(&item, name);
  step->AddHiddenShapes(shapes);
  document.GetActionManager().EmptyRedoStack();
  document.GetActionManager().AddUndoAction(step.release());
}

// Lays out the item's chart again where the document asks for it.
RectF ReLayout(DGItem& item, const DGDocument& document) {
  const int kind = item.GetMiscSheet().GetShapeType();
  DGItem* top = item.GetTopLvShape();
  const bool mindMap = kind >= ShapeKinds::kCentralTopic && kind <= ShapeKinds::kSubTopic;
  if (mindMap && document.GetDocConfig().mmAutoLayout) return mmManager::ReLayoutMindMap(top, false);
  if (ShapeKinds::IsOrgChartShape(item) && document.GetDocConfig().OrgAutoLayout)
    return DGLayout::ReLayoutOrgChart(top, false);
  return RectF(0, 0, 0, 0);
}

// A multiple selection keeps its shown members: none leaves nothing
// selected, one becomes a single selection.
void KeepShownMembers(DGMulSel& selection, ViewTool& tool) {
  std::vector<DGItem*> members;
  selection.GetObjectVector(members);
  std::vector<DGItem*> shown;
  std::ranges::copy_if(members, std::back_inserter(shown),
                       [](const DGItem* member) { return member->GetMiscSheet().IsNosHidden(); });
  if (shown.empty()) {
    tool.SelectObject(nullptr);
    return;
  }
  if (shown.size() == 1) {
    tool.SelectObject(shown.front());
    return;
  }
  if (shown.size() == members.size())
    selection.ResetOperateRect();
  else
    for (DGItem* member : members)
      if (member->GetMiscSheet().IsHidden()) selection.RemoveSubObj(member);
  tool.UpdateOperatingCpts(false);
}

// What is selected after a branch was hidden no longer holds hidden shapes.
void CorrectSelection(DGView& view) {
  DGItem* active = view.GetActiveObj();
  ViewTool* tool = ItemSteps::ActiveTool(&view);
  if (!active || !tool) return;
  if (DGMulSel* selection = active->ObjToMultiSel()) {
    KeepShownMembers(*selection, *tool);
    return;
  }
  const DGItem* top = active->GetTopParent();
  if (active->GetMiscSheet().IsHidden() || (top && top->GetMiscSheet().IsHidden()))
    tool->SelectObject(nullptr);
  else
    tool->UpdateOperatingCpts(false);
}

void Repaint(DGPage& page, DGView& view, const RectF& dirty) {
  if (!dirty.IsEmptyArea()) view.ViewInvalidateShapes(dirty, true, true, false);
  page.ExtendPageBreaks();
}

void Hide(DGItem* item, const Hiding& hiding, std::vector<DGItem*> shapes) {
  DGDocument* document = ShownDocument(item);
  for (DGItem* shape : shapes) shape->RemoveSelFlag(DGItem::kSelCollected, false);
  // Fewer than two shapes hide nothing worth a step: a collapse of the
  // item alone, or a drill of one shape outside the branch.
  if (!document || shapes.size() < 2) return;
  FileStep(*item, hiding, hiding.hideName, shapes, *document);
  RectF dirty(0, 0, 0, 0);
  for (DGItem* shape : shapes) {
    DGMiscSheet& misc = shape->GetMiscSheet();
    // Shapes hidden already keep their own hiding shape, so that a branch
    // collapsed inside this one opens only with its own expand.
    if (shape == item || misc.IsHidden() || shape->ObjToGuideLine()) continue;
    MergeRect(dirty, shape->GetOutline2(DGItem::kOutlinePainted));
    misc.*hiding.hidingID = static_cast<int>(item->GetID());
  }
  item->GetMiscSheet().AddMiscFlag(hiding.stateBit);
  if (hiding.isCollapse) MergeRect(dirty, ReLayout(*item, *document));
  DGView& view = *document->GetDGView();
  CorrectSelection(view);
  Repaint(*item->GetPage(), view, dirty);
}

void Show(DGItem* item, const Hiding& hiding) {
  DGDocument* document = ShownDocument(item);
  if (!document || !item->GetMiscSheet().IsMiscFlag(hiding.stateBit)) return;
  const std::vector<DGItem*> shown = HiddenBy(*item, hiding);
  FileStep(*item, hiding, hiding.showName, shown, *document);
  RectF dirty(0, 0, 0, 0);
  for (DGItem* shape : shown) {
    shape->GetMiscSheet().*hiding.hidingID = 0;
    MergeRect(dirty, shape->GetOutline2(DGItem::kOutlinePainted));
  }
  item->GetMiscSheet().RemoveMiscFlag(hiding.stateBit);
  MergeRect(dirty, ReLayout(*item, *document));
  DGView& view = *document->GetDGView();
  ItemSteps::RefreshSelection(&view);
  Repaint(*item->GetPage(), view, dirty);
}

RectF ShowInEdit(DGItem* item, const Hiding& hiding) {
  RectF area(0, 0, 0, 0);
  if (!item || !item->GetPage() || !item->GetMiscSheet().IsMiscFlag(hiding.stateBit)) return area;
  for (DGItem* shape : HiddenBy(*item, hiding)) {
    if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->AddChangedItem(shape, DGItem::kUndoLayout);
    shape->GetMiscSheet().*hiding.hidingID = 0;
    MergeRect(area, shape->GetOutline2(DGItem::kOutlinePainted));
  }
  if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->AddChangedItem(item, DGItem::kUndoFull);
  item->GetMiscSheet().RemoveMiscFlag(hiding.stateBit);
  return area;
}

}  // namespace

void DGLayout::Toggle(DGItem* item) {
  std::vector<DGItem*> branch;
  DGItem::VisitedIDs visited;
  if (item && ShownDocument(item)) item->GetPreToggleShapes(branch, visited, true);
  Hide(item, kCollapse, branch);
}

void DGLayout::Drill(DGItem* item) {
  std::vector<DGItem*> outside;
  DGItem::VisitedIDs visited;
  if (item && ShownDocument(item)) item->GetPreDrillShapes(outside, visited);
  Hide(item, kDrill, outside);
}

void DGLayout::StopToggle(DGItem* item) { Show(item, kCollapse); }
void DGLayout::StopDrill(DGItem* item) { Show(item, kDrill); }
RectF DGLayout::StopToggleIn(DGItem* item) { return ShowInEdit(item, kCollapse); }
RectF DGLayout::StopDrillIn(DGItem* item) { return ShowInEdit(item, kDrill); }
