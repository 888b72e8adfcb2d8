// Moving the selection with the mouse: the previews shift only the tool's
// outline of the selection; the release moves the items as one undo step,
// or, with Ctrl, pastes a copy at the offset and leaves the items in place.
#include "model/connect/DGConnectLine.h"
#include "model/core/DGItem.h"
#include "model/core/DGObjectType.h"
#include "model/core/ShapeKinds.h"
#include "model/document/ClipbdManager.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/layout/DGLayout.h"
#include "model/layout/OrgChartCommands.h"
#include "model/render/DGView.h"
#include "model/text/DGText.h"
#include "model/tools/DGSelectTool.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/tools/operation/DGOpeAssist.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

constexpr int kEventSelectionEdited = 2;
// What a move that left the window scrolls beyond the moved item.
constexpr float kKeepInViewMargin = 25;

PointF CentreOf(const RectF& rect) { return {rect.X + rect.Width / 2, rect.Y + rect.Height / 2}; }

}  // namespace

// Runs once per drag step, told apart by flags in keys: the first step sets up the outline and
// offset, the steps with the button down shift the preview, and the release commits. False means
// there was no item, tool set or page to work with.
bool DGSelectTool::ProcessMove(PointF /*point*/, unsigned keys) {
  DGItem* item = GetActiveObj();
  if (!item || !GetToolSet() || !GetActivePage()) return false;
  if ((keys & kStepFirst) != 0) {
    m_moveOffset = PointF();
    m_moveData = item->GetOutline();
    GetToolSet()->CollectAssisCenterPos();
  }
  // A step with neither the button held nor a release has no movement to show, so it ends after
  // the setup.
  if ((keys & (kStepButtonDown | kStepRelease)) == 0) return true;
  const PointF now = GetNowPoint();
  // The offset counts from the press, while the preview outline below is shifted only from the
  // last point, because it already holds the earlier shifts. With the press at 100, the last point
  // at 130 and the pointer now at 140, the offset is 40 and the outline shifts by 10.
  m_moveOffset = PointF(now.X - GetPressPoint().X, now.Y - GetPressPoint().Y);
  if ((keys & kStepRelease) == 0) {
    // The search comes after the offset is set, since a wall opening is looked up at its pin plus
    // that offset.
    SearchDocking(*item);
    m_moveData.Offset(now.X - GetLastPoint().X, now.Y - GetLastPoint().Y);
    ToolInvalidateFeedback(true);
    return true;
  }
  // The release makes no docking search of its own; it acts on the target that the last preview
  // step left in the dock data.
  CommitRelease(*item, keys);
  KeepInView();
  return true;
}

// The cases are tried in order and the first that takes the release ends it; CommitMove is the
// fallback. The copy comes first, so Ctrl wins over docking.
void DGSelectTool::CommitRelease(DGItem& item, unsigned keys) {
  const DGText* text = GetToolSet()->GetActiveText();
  if ((keys & kToolKeyControl) != 0 && !text && item.GetObjectType() != eObjClip) {
    CommitCopy();
    return;
  }
  if (IsDockingTopic(item)) {
    const bool onTopic = GetToolSet()->GetDockData().target != nullptr;
    // A topic without a parent has no branch to leave, so the detach answers false and the topic
    // moves like any other item. A refused drop has already cleared the dock target, so the
    // docking case below cannot pick it up.
    if (onTopic ? CommitTopicDrop(item) : CommitTopicDetach(item)) return;
  }
  const int kind = ShapeKinds::Of(item);
  if (ShapeKinds::DocksInside(kind) && GetToolSet()->GetDockData().target) {
    CommitDock(item);
    return;
  }
  if (ShapeKinds::IsOrgChartShape(item) && CommitChartMove(item)) return;
  CommitMove(keys);
}

// A moved item that ends partly outside the window scrolls the page by
// what lies outside and a margin, so that it stays in sight.
void DGSelectTool::KeepInView() {
  DGItem* item = GetActiveObj();
  DGView* view = GetView();
  DGPage* page = GetActivePage();
  if (!item || !view || !page || item->GetObjectType() == eObjGuideLine) return;
  const CRect client = view->GetClientRect();
  const RectF visible = view->ClientToPage(&client);
  const RectF outline = item->GetOutline();
  // The scroll point counts pixels.
  const float s = page->GetDZFactor();
  // Answers the scroll in pixels for one axis, 0 when the item fits. With an item ending at 520,
  // the window at 500 and a scale of 2, it is 20 * 2 + 25 = 65. An item that sticks out on both
  // sides scrolls towards its far edge.
  const auto shift = [s](float low, float high, float first, float last) {
    if (high > last) return static_cast<int>((high - last) * s + kKeepInViewMargin);
    if (low < first) return static_cast<int>((low - first) * s - kKeepInViewMargin);
    return 0;
  };
  const int dx = shift(outline.X, outline.GetRight(), visible.X, visible.GetRight());
  const int dy = shift(outline.Y, outline.GetBottom(), visible.Y, visible.GetBottom());
  if (dx == 0 && dy == 0) return;
  // From where the window shows the page now: the page's own record of
  // it may not have been written yet.
  const Gdiplus::Point scroll = view->GetScrollPosition();
  page->SetScrollPoint({scroll.X + dx, scroll.Y + dy});
  view->RefreshPageInfo(0);
}

bool DGSelectTool::CommitChartMove(DGItem& item) {
  DGItem* owner = nullptr;
  OrgChartCommands::Relation relation{};
  // The hover test must come first, as it fills in the owner that the join test dereferences. Both
  // run before an undo step is opened, so that on false the caller can still make an ordinary
  // move.
  if (!HoveredChartButton(item, owner, relation) || !OrgChartCommands::CanJoinMoved(item, *owner, relation))
    return false;
  DGOpeAssist::PreUndoAction(GetActivePage(), eMsgMove);
  const RectF dirty = OrgChartCommands::JoinMoved(item, *owner, relation);
  DGOpeAssist::AddUndoAction();
  GetToolSet()->NotifyViewEventsProc(kEventSelectionEdited);
  FinishDrag(dirty);
  return true;
}

void DGSelectTool::SearchDocking(DGItem& item) {
  if (IsDockingTopic(item)) {
    SearchTopicDocking(item);
    return;
  }
  const int kind = ShapeKinds::Of(item);
  if (!ShapeKinds::DocksInside(kind)) return;
  PointF at = GetNowPoint();
  // A wall opening is searched from its pin and not from the pointer, so where it was grabbed
  // makes no difference. The item itself stays put during the drag, hence the added offset.
  if (kind == ShapeKinds::kWallOpening) {
    const PointF pin = item.GetGlobalPin();
    at = PointF(pin.X + m_moveOffset.X, pin.Y + m_moveOffset.Y);
  }
  DGLayout::CalcDocking(GetActivePage(), &item, at, GetToolSet());
}

void DGSelectTool::CommitDock(DGItem& item) {
  DGPage* page = GetActivePage();
  // Taken before the item moves, so that the place it leaves is repainted too.
  RectF dirty = item.GetOutline2(DGItem::kOutlinePainted);
  DGOpeAssist::PreUndoAction(page, eMsgMove);
  const RectF docked = ProMoveSpecialShape(&item, m_moveOffset, false);
  DGOpeAssist::AddUndoAction();
  // Cleared so that a later release does not dock to a target left over from this drag.
  GetToolSet()->GetDockData().target = nullptr;
  if (!docked.IsEmptyArea()) dirty.Union(dirty, dirty, docked);
  GetToolSet()->NotifyViewEventsProc(kEventSelectionEdited);
  FinishDrag(dirty);
}

void DGSelectTool::CommitMove(unsigned /*keys*/) {
  DGItem* item = GetActiveObj();
  DGPage* page = GetActivePage();
  // The undo step opens here and is filed by AddUndoAction; the move and the follow-up work of
  // PostMoveAction must lie between the two to belong to it.
  DGOpeAssist::PreUndoAction(page, eMsgMove);
  DGOpeAssist::StartOperator(item, eMsgMove, false, 0);
  PreMoveAction(item);
  item->Move(m_moveOffset.X, m_moveOffset.Y, false);
  DGOpeAssist::UpdateOperateData();
  DGOpeAssist::FinishOperator();
  // A selection the tool made moves only its members: its frame follows
  // them once they are in place.
  if (DGMulSel* selection = item->ObjToMultiSel()) selection->ResetOperateRect();
  PostMoveAction();
  RectF dirty = DGOpeAssist::GetUnionDirtyRect();
  DGOpeAssist::AddUndoAction();
  GetToolSet()->NotifyViewEventsProc(kEventSelectionEdited);
  DGConnectLine::RespawnAllJumps(page, dirty);
  FinishDrag(dirty);
}

void DGSelectTool::CommitCopy() {
  DGView* view = GetView();
  DGDocument* document = GetDGDocument();
  if (!view || !document) return;
  // Read before the paste, after which the pasted item is the active one.
  const PointF target = CentreOf(GetActiveObj()->GetOutline());
  ClipbdManager& clipboard = document->GetClipbdManager();
  clipboard.Copy(view);
  clipboard.Paste(view, 0);
  DGItem* pasted = GetToolSet()->GetActiveObj();
  if (!pasted) return;
  const PointF centre = CentreOf(pasted->GetOutline());
  DGOpeAssist::StartOperator(pasted, eMsgMove, true, 0);
  PreMoveAction(pasted);
  // Moves by the difference of the centres, so it does not matter where the paste put the copy.
  // With the original at 100, an offset of 40 and the copy pasted at 115, it moves by 25 and ends
  // at 140.
  pasted->Move(target.X + m_moveOffset.X - centre.X, target.Y + m_moveOffset.Y - centre.Y, false);
  DGOpeAssist::UpdateOperateData();
  DGOpeAssist::FinishOperator();
  PostMoveAction();
  RectF dirty = DGOpeAssist::GetUnionDirtyRect();
  DGConnectLine::RespawnAllJumps(GetActivePage(), dirty);
  FinishDrag(dirty);
}

// The shared end of the drag commits: it updates the handles, then repaints. The area passed in
// has to cover both the old and the new place of what moved.
void DGSelectTool::FinishDrag(RectF dirty) {
  UpdateOperatingCpts(false);
  ToolInvalidateShapes(dirty, true, true);
}
