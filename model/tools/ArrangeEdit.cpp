/*
 * Moves items between lists or within one, keeping each command undoable. Group and Ungroup open
 * an action in the shared DGOpeAssist, record what goes before the edit and what comes after it,
 * then file the action, or clear it if the edit yields nothing. Order files its own action first
 * and then restacks the members one by one, each in the list StackOf finds for it. A later place
 * in a list is nearer the front.
 */
#include "model/tools/ArrangeEdit.h"

#include <algorithm>

#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/geometry/DGGroup.h"
#include "model/tools/DGTool.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/ActionManager.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/ReorderAction.h"
#include "model/undo/StepNames.h"

using Gdiplus::RectF;

namespace {

// The glue records of every part of an item.
constexpr int kAnyPart = 99;

// The list an item is stacked in: its group, else the page's active layer.
DGObject* StackOf(DGItem& item, DGPage& page) {
  return item.IsGrouped() ? item.GetParent() : static_cast<DGObject*>(page.GetActiveLayer());
}

// Compares outline rectangles, not the drawn shapes. Rectangles that only touch, such as x 0 to 10
// and 10 to 20, share no area and do not overlap; nor does a sibling that is no item.
bool Overlap(DGItem& a, DGObject& b) {
  DGItem* other = b.ObjToItem();
  if (!other) return false;
  RectF common = a.GetOutline();
  return RectF::Intersect(common, a.GetOutline(), other->GetOutline()) && !common.IsEmptyArea();
}

// Whether the walk for the next overlapping item passes the sibling by: a
// fellow member of the selection, unless inside a group.
bool PassedBy(const DGObject& sibling, const DGMulSel* selection) {
  // Without this, selected items that overlap would trade places with each other instead of
  // passing the unselected ones.
  const DGItem* item = sibling.ObjToItem();
  return selection && item && !item->IsGrouped() && selection->IsSubObject(item);
}

// Goes behind the first overlapping sibling in the list, also passing those between that do not
// overlap: in A, B, C with only C over A, the result is B, C, A.
void BringForward(DGItem& member, DGObject& stack, const DGMulSel* selection) {
  for (DGObject* next = member.GetNext(); next; next = next->GetNext())
    if (!PassedBy(*next, selection) && Overlap(member, *next)) {
      stack.ChangeOrder(&member, next);
      return;
    }
}

void SendBackward(DGItem& member, DGObject& stack, const DGMulSel* selection) {
  for (DGObject* previous = member.GetPrev(); previous; previous = previous->GetPrev())
    if (!PassedBy(*previous, selection) && Overlap(member, *previous)) {
      // ChangeOrder puts the member after the sibling given, so naming the one before the
      // overlapped item lands just below it. If that item is first, the null puts the member at
      // the start of the list.
      stack.ChangeOrder(&member, previous->GetPrev());
      return;
    }
}

void Restack(DGItem& member, DGObject& stack, const DGMulSel* selection, ArrangeEdit::Restack where) {
  switch (where) {
    case ArrangeEdit::Restack::kToFront:
      // Without the check, a member already last would be asked to follow itself.
      if (stack.GetLastChild() != &member) stack.ChangeOrder(&member, stack.GetLastChild());
      break;
    case ArrangeEdit::Restack::kToBack:
      if (stack.GetFirstChild() != &member) stack.ChangeOrder(&member, nullptr);
      break;
    case ArrangeEdit::Restack::kForward:
      BringForward(member, stack, selection);
      break;
    case ArrangeEdit::Restack::kBackward:
      SendBackward(member, stack, selection);
      break;
  }
}

}  // namespace

namespace ArrangeEdit {

DGGroup* Group(DGPage& page, DGMulSel& selection, DGTool& tool) {
  // A copy, because the members are still needed once the selection is dropped: to be grouped, or
  // to be selected again on failure.
  const std::vector<DGItem*> members = selection.GetObjectList();
  DGOpeAssist::PreUndoAction2(&page, TextIds::Steps::kGroup);
  const bool recording = DGOpeAssist::UndoActReady();
  // Recorded while the members still stand in their old places; without a ready action the
  // grouping goes on unrecorded.
  if (recording)
    for (DGItem* member : members) DGOpeAssist::s_pUndoAction->AddGroupDelItem(member, false);
  tool.SelectObject(nullptr);
  DGGroup* group = page.Group(members);
  if (!group) {
    DGOpeAssist::ClearUndoAction();
    tool.SelectObjects(members);
    return nullptr;
  }
  if (recording) DGOpeAssist::s_pUndoAction->AddAddedItem(group);
  tool.SelectObject(group);
  DGOpeAssist::AddUndoAction();
  return group;
}

std::vector<DGItem*> Ungroup(DGGroup& group, DGTool& tool) {
  DGPage* page = group.GetPage();
  if (!page || group.IsLockFlag(DGProtectionSheetU::kLockGroup)) return {};
  DGOpeAssist::PreUndoAction2(page, TextIds::Steps::kUngroup);
  // Must come before the glue is removed below, so that the record can still hold it.
  if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->AddGroupDelItem(&group, true);
  tool.SelectObject(nullptr);
  page->RemoveConnect(group.GetID(), kAnyPart);
  page->RemoveConnectTo(group.GetID(), kAnyPart);
  DGMulSel* parts = group.UnGroup();
  if (!parts) {
    DGOpeAssist::ClearUndoAction();
    return {};
  }
  // Copied out before the selection that UnGroup returned is released.
  const std::vector<DGItem*> members = parts->GetObjectList();
  parts->Release();
  if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->AddAddedItems(members);
  tool.SelectObjects(members);
  DGOpeAssist::AddUndoAction();
  return members;
}

void Order(ActionManager& actions, DGItem& item, DGPage& page, Restack where) {
  actions.FileNewStep(new ReorderAction(&item, StepNames::Load(TextIds::Steps::kChangeOrder)));
  DGMulSel* selection = item.ObjToMultiSel();
  std::vector<DGItem*> members = selection ? selection->GetObjectList() : std::vector<DGItem*>{&item};
  // Backwards, members keep their order among themselves.
  if (where == Restack::kToBack || where == Restack::kBackward) std::reverse(members.begin(), members.end());
  // With A and B sent to the back of X, A, B, the reversed walk gives B, X, A and then A, B, X.
  // The leading :: picks the function above, as the plain name is the enum here.
  for (DGItem* member : members)
    if (DGObject* stack = StackOf(*member, page)) ::Restack(*member, *stack, selection, where);
}

}  // namespace ArrangeEdit
