// The arrange commands of the drawing view: align, distribute, equal sizes,
// stacking order, rotation and flips, grouping and the protection bits of
// the selected items. Each change is one undo step of the document.
#include <algorithm>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "model/connect/DGConnectLine.h"
#include "model/core/DGItem.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/geometry/DGGroup.h"
#include "model/tools/DGMulSel.h"
#include "model/tools/DGOpeAssist.h"
#include "model/tools/DGTool.h"
#include "model/tools/SelectionEdit.h"
#include "model/undo/ActionManager.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/ReorderAction.h"
#include "model/undo/StepNames.h"

using Gdiplus::RectF;
using Protection = DGProtectionSheetU;

namespace {

// Language-library names of the steps.
constexpr unsigned kUngroupName = 338;
constexpr unsigned kGroupName = 339;
constexpr unsigned kReorderName = 8359;
// The glue records of every part of an item.
constexpr int kAnyPart = 99;
// The step that records lock words.
constexpr int kLockWordsStep = 72;
// Rotation gallery items 0 to 7 turn to (item - 4) x 45 degrees; 8 and 9
// flip.
constexpr int kGalleryAngles = 8;
constexpr float kGalleryAngleStep = 45;
constexpr float kQuarterTurn = 90;

// The bit each lock command toggles, from kLockFirst on; 0 toggles none.
constexpr std::array<unsigned, 19> kLockBits = {Protection::kLockWidth,
                                                Protection::kLockHeight,
                                                Protection::kLockCalcWH,
                                                Protection::kLockMoveX,
                                                Protection::kLockMoveY,
                                                Protection::kLockRotate,
                                                Protection::kLockBegin,
                                                Protection::kLockEnd,
                                                Protection::kLockTextEdit,
                                                Protection::kLockGrpFill,
                                                Protection::kLockSelect,
                                                0,
                                                Protection::kLockGroup,
                                                Protection::kLockFormat,
                                                Protection::kLockFromTheme,
                                                Protection::kLockGrpFormat,
                                                Protection::kLockDelete,
                                                Protection::kLockConnector,
                                                0};
static_assert(kLockBits.size() == CommandIds::kLockLast - CommandIds::kLockFirst + 1);

// The geometric change of one item as one step of the operation assistant;
// the area to repaint.
RectF RunOnItem(DGItem& item, DGMessage_Type kind, const std::function<void(DGItem&)>& change) {
  DGOpeAssist::PreUndoAction(item.GetPage(), kind);
  DGOpeAssist::StartOperator(&item, kind);
  change(item);
  DGOpeAssist::UpdateOperateData();
  const RectF dirty = DGOpeAssist::GetUnionDirtyRect();
  DGOpeAssist::FinishOperator();
  DGOpeAssist::AddUndoAction();
  return dirty;
}

// The list an item is stacked in: its group, else the page's active layer.
DGObject* StackOf(DGItem& item, DGPage& page) {
  return item.IsGrouped() ? item.GetParent() : static_cast<DGObject*>(page.GetActiveLayer());
}

bool Overlap(DGItem& a, DGObject& b) {
  DGItem* other = b.ObjToItem();
  if (!other) return false;
  RectF common = a.GetOutline();
  return RectF::Intersect(common, a.GetOutline(), other->GetOutline()) && !common.IsEmptyArea();
}

// Whether the walk for the next overlapping item passes the sibling by: a
// fellow member of the selection, unless inside a group.
bool PassedBy(const DGObject& sibling, const DGMulSel* selection) {
  const DGItem* item = sibling.ObjToItem();
  return selection && item && !item->IsGrouped() && selection->IsSubObject(item);
}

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
      stack.ChangeOrder(&member, previous->GetPrev());
      return;
    }
}

}  // namespace

void CEditorView::BindArrangeCommands() {
  Bind(wxEVT_MENU, &CEditorView::OnAlignGallery, this, CommandIds::kAlignGallery);
  Bind(wxEVT_MENU, &CEditorView::OnAlign, this, CommandIds::kAlignLeft, CommandIds::kAlignBottom);
  Bind(wxEVT_MENU, &CEditorView::OnDistributeGallery, this, CommandIds::kDistributeGallery);
  Bind(wxEVT_MENU, &CEditorView::OnDistribute, this, CommandIds::kDistributeFirst, CommandIds::kDistributeLast);
  Bind(wxEVT_MENU, &CEditorView::OnOrder, this, CommandIds::kBringToFront, CommandIds::kSendBackward);
  Bind(wxEVT_MENU, &CEditorView::OnRotateGallery, this, CommandIds::kRotateGallery);
  Bind(wxEVT_MENU, &CEditorView::OnRotateFlip, this, CommandIds::kRotateLeft, CommandIds::kRotateNone);
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { OnEditPack(); }, CommandIds::kGroup);
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { OnEditUnpack(); }, CommandIds::kUngroup);
  Bind(wxEVT_MENU, &CEditorView::OnSameSize, this, CommandIds::kSameSize, CommandIds::kSameAngle);
  Bind(wxEVT_MENU, &CEditorView::OnToggleLock, this, CommandIds::kLockFirst, CommandIds::kLockLast);
  for (const auto& [first, last] : {std::pair{CommandIds::kAlignGallery, CommandIds::kAlignBottom},
                                    std::pair{CommandIds::kBringToFront, CommandIds::kSendBackward},
                                    std::pair{CommandIds::kRotateGallery, CommandIds::kArrangeMenu}})
    Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateNeedsSelection, this, first, last);
  for (const auto& [first, last] :
       {std::pair{CommandIds::kDistributeGallery, CommandIds::kDistributeLast},
        std::pair{CommandIds::kGroup, CommandIds::kGroup}, std::pair{CommandIds::kSameSize, CommandIds::kSameAngle}})
    Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateNeedsMultiSelection, this, first, last);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateUngroup, this, CommandIds::kUngroup);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateLock, this, CommandIds::kLockFirst, CommandIds::kLockLast);
}

DGMulSel* CEditorView::ActiveSelection() {
  DGItem* item = GetActiveObj();
  return item ? item->ObjToMultiSel() : nullptr;
}

void CEditorView::RunGeometric(DGMessage_Type kind, const std::function<void(DGItem&)>& change, bool extendsPage) {
  DGItem* item = GetActiveObj();
  DGPage* page = GetActivePage();
  if (!item || !page) return;
  RectF dirty =
      item->ObjToMultiSel() ? SelectionEdit::Run(*item->ObjToMultiSel(), kind, change) : RunOnItem(*item, kind, change);
  DGConnectLine::RespawnAllJumps(page, dirty);
  ViewInvalidateShapes(dirty, true, true, false);
  if (extendsPage) page->ExtendPageBreaks();
}

void CEditorView::OnAlignGallery(wxCommandEvent& event) {
  if (event.GetInt() >= 0) RunCommand(CommandIds::kAlignLeft + event.GetInt());
}

// A selection follows its reference member; a single item goes to the
// page's edge or middle.
void CEditorView::OnAlign(wxCommandEvent& event) {
  DGPage* page = GetActivePage();
  if (!page || GetEditingText()) return;
  const int which = event.GetId() - CommandIds::kAlignLeft;
  if (ActiveSelection()) {
    static constexpr std::array<void (DGMulSel::*)(), 6> kAlignments = {
        &DGMulSel::AlignLeft, &DGMulSel::AlignHorizontalMiddle, &DGMulSel::AlignRight,
        &DGMulSel::AlignTop,  &DGMulSel::AlignVerticalMiddle,   &DGMulSel::AlignBottom};
    RunGeometric(
        eMsgAlign, [which](DGItem& item) { (item.ObjToMultiSel()->*kAlignments[which])(); }, false);
    return;
  }
  const float width = page->GetWidth();
  const float height = page->GetHeight();
  RunGeometric(
      eMsgMove,
      [which, width, height](DGItem& item) {
        const DGAlignmentSheet& a = item.GetAlignSheet();
        const std::array<std::pair<float, float>, 6> offsets = {
            std::pair{-a.AlignLeft.ResultFloat(), 0.f},
            std::pair{width / 2 - a.AlignCenter.ResultFloat(), 0.f},
            std::pair{width - a.AlignRight.ResultFloat(), 0.f},
            std::pair{0.f, -a.AlignTop.ResultFloat()},
            std::pair{0.f, height / 2 - a.AlignMiddle.ResultFloat()},
            std::pair{0.f, height - a.AlignBottom.ResultFloat()}};
        item.Move(offsets[which].first, offsets[which].second, false);
      },
      false);
}

void CEditorView::OnDistributeGallery(wxCommandEvent& event) {
  if (event.GetInt() >= 0) RunCommand(CommandIds::kDistributeFirst + event.GetInt());
}

void CEditorView::OnDistribute(wxCommandEvent& event) {
  if (!ActiveSelection()) return;
  const auto mode = static_cast<DGDistribute_Mode>(event.GetId() - CommandIds::kDistributeFirst);
  RunGeometric(
      eMsgDistribute,
      [mode](DGItem& item) {
        DGMulSel& selection = *item.ObjToMultiSel();
        if (mode < eDistHorizontalGaps)
          selection.AlignSameVerticalSpace(mode);
        else
          selection.AlignSameHorizontalSpace(mode);
      },
      false);
}

void CEditorView::OnSameSize(wxCommandEvent& event) {
  if (!ActiveSelection()) return;
  static constexpr std::array<void (DGMulSel::*)(), 4> kSizings = {
      &DGMulSel::AlignSameSize, &DGMulSel::AlignSameWidth, &DGMulSel::AlignSameHeight, &DGMulSel::AlignSameAngle};
  const int which = event.GetId() - CommandIds::kSameSize;
  RunGeometric(
      eMsgSameSize, [which](DGItem& item) { (item.ObjToMultiSel()->*kSizings[which])(); }, true);
}

void CEditorView::OnRotateGallery(wxCommandEvent& event) {
  const int chosen = event.GetInt();
  if (chosen < 0) return;
  if (chosen < kGalleryAngles) {
    const float angle = static_cast<float>(chosen - kGalleryAngles / 2) * kGalleryAngleStep;
    RunGeometric(
        eMsgRotate, [angle](DGItem& item) { item.RotateTo(angle); }, true);
  } else {
    RunCommand(chosen == kGalleryAngles ? CommandIds::kFlipHorizontal : CommandIds::kFlipVertical);
  }
}

void CEditorView::OnRotateFlip(wxCommandEvent& event) {
  switch (event.GetId()) {
    case CommandIds::kRotateLeft:
    case CommandIds::kRotateRight: {
      const float angle = event.GetId() == CommandIds::kRotateLeft ? -kQuarterTurn : kQuarterTurn;
      RunGeometric(
          eMsgRotate, [angle](DGItem& item) { item.Rotate(angle); }, true);
      break;
    }
    case CommandIds::kFlipHorizontal:
      RunGeometric(
          eMsgFlipX, [](DGItem& item) { item.FlipX(); }, true);
      break;
    case CommandIds::kFlipVertical:
      RunGeometric(
          eMsgFlipY, [](DGItem& item) { item.FlipY(); }, true);
      break;
    default:
      break;
  }
}

// The step is filed first, also when nothing moves, so that every order
// command can be undone.
void CEditorView::OnOrder(wxCommandEvent& event) {
  DGItem* item = GetActiveObj();
  DGPage* page = GetActivePage();
  if (!item || !page || !m_pEditorDoc) return;
  ActionManager& actions = m_pEditorDoc->GetActionManager();
  actions.EmptyRedoStack();
  actions.AddUndoAction(new ReorderAction(item, StepNames::Load(kReorderName)));
  DGMulSel* selection = item->ObjToMultiSel();
  std::vector<DGItem*> members = selection ? selection->GetObjectList() : std::vector<DGItem*>{item};
  const int id = event.GetId();
  if (id == CommandIds::kSendToBack || id == CommandIds::kSendBackward) std::reverse(members.begin(), members.end());
  for (DGItem* member : members) {
    DGObject* stack = StackOf(*member, *page);
    if (!stack) continue;
    if (id == CommandIds::kBringToFront && stack->GetLastChild() != member)
      stack->ChangeOrder(member, stack->GetLastChild());
    else if (id == CommandIds::kSendToBack && stack->GetFirstChild() != member)
      stack->ChangeOrder(member, nullptr);
    else if (id == CommandIds::kBringForward)
      BringForward(*member, *stack, selection);
    else if (id == CommandIds::kSendBackward)
      SendBackward(*member, *stack, selection);
  }
  ViewInvalidateShapes(item->GetOutline2(DGItem::kOutlinePainted), true, true, false);
}

// The step records the lock words before the change; a multiple selection
// gives its members the word of its reference member.
void CEditorView::OnToggleLock(wxCommandEvent& event) {
  DGItem* item = GetActiveObj();
  DGTool* tool = m_toolSet.GetActiveTool();
  if (!item || !tool) return;
  DGMulSel* selection = item->ObjToMultiSel();
  const DGItem* holder = selection ? selection->GetRefObj() : item;
  if (!holder) return;
  const unsigned bit = kLockBits[event.GetId() - CommandIds::kLockFirst];
  const unsigned word = holder->GetLockFlag() ^ bit;
  if (selection) {
    SelectionEdit::SetLock(*selection, word);
  } else {
    DGOpeAssist::AddAction(item, kLockWordsStep, {});
    item->SetLockFlag(word);
  }
  if (bit == Protection::kLockSelect) tool->SelectObject(nullptr);
  ViewInvalidateClient(kRepaintOverlay, GetActiveObj() != nullptr, false);
}

// The members, recorded as deleted, come back inside a new group on the
// active layer, which the tool then selects.
void CEditorView::OnEditPack() {
  DGMulSel* selection = ActiveSelection();
  DGPage* page = GetActivePage();
  DGTool* tool = m_toolSet.GetActiveTool();
  if (!selection || !page || !tool) return;
  const RectF before = selection->GetOutline2(DGItem::kOutlinePainted);
  const std::vector<DGItem*> members = selection->GetObjectList();
  DGOpeAssist::PreUndoAction2(page, kGroupName);
  const bool recording = DGOpeAssist::UndoActReady();
  if (recording)
    for (DGItem* member : members) DGOpeAssist::s_pUndoAction->AddGroupDelItem(member, false);
  tool->SelectObject(nullptr);
  DGGroup* group = page->Group(members);
  if (!group) {
    DGOpeAssist::ClearUndoAction();
    tool->SelectObjects(members);
    return;
  }
  if (recording) DGOpeAssist::s_pUndoAction->AddAddedItem(group);
  tool->SelectObject(group);
  RectF changed;
  RectF::Union(changed, before, group->GetOutline2(DGItem::kOutlinePainted));
  ViewInvalidateShapes(changed, true, true, false);
  DGOpeAssist::AddUndoAction();
}

// The group, recorded as deleted with its glue, gives its members back to
// its parent; the tool selects them.
void CEditorView::OnEditUnpack() {
  DGItem* item = GetActiveObj();
  DGGroup* group = item ? item->ObjToGroup() : nullptr;
  DGTool* tool = m_toolSet.GetActiveTool();
  DGPage* page = group ? group->GetPage() : nullptr;
  if (!group || !tool || !page || group->IsLockFlag(Protection::kLockGroup)) return;
  const RectF before = group->GetOutline2(DGItem::kOutlinePainted);
  DGOpeAssist::PreUndoAction2(page, kUngroupName);
  if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->AddGroupDelItem(group, true);
  tool->SelectObject(nullptr);
  page->RemoveConnect(group->GetID(), kAnyPart);
  page->RemoveConnectTo(group->GetID(), kAnyPart);
  DGMulSel* parts = group->UnGroup();
  if (!parts) {
    DGOpeAssist::ClearUndoAction();
    return;
  }
  const std::vector<DGItem*> members = parts->GetObjectList();
  parts->Release();
  if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->AddAddedItems(members);
  tool->SelectObjects(members);
  RectF changed = before;
  if (DGItem* selected = GetActiveObj()) RectF::Union(changed, before, selected->GetOutline2(DGItem::kOutlinePainted));
  ViewInvalidateShapes(changed, true, true, false);
  DGOpeAssist::AddUndoAction();
}

void CEditorView::OnUpdateNeedsSelection(wxUpdateUIEvent& event) { event.Enable(GetActiveObj() != nullptr); }

void CEditorView::OnUpdateNeedsMultiSelection(wxUpdateUIEvent& event) { event.Enable(ActiveSelection() != nullptr); }

void CEditorView::OnUpdateUngroup(wxUpdateUIEvent& event) {
  const DGItem* item = GetActiveObj();
  event.Enable(item && item->ObjToGroup() && !item->IsLockFlag(Protection::kLockGroup));
}

void CEditorView::OnUpdateLock(wxUpdateUIEvent& event) {
  const DGItem* item = GetActiveObj();
  if (!item) return;
  const DGMulSel* selection = item->ObjToMultiSel();
  const DGItem* holder = selection ? selection->GetRefObj() : item;
  const unsigned bit = kLockBits[event.GetId() - CommandIds::kLockFirst];
  event.Check(holder && bit != 0 && holder->IsLockFlag(bit));
}

void CEditorView::RunCommand(int id, int galleryItem) {
  wxCommandEvent command(wxEVT_MENU, id);
  command.SetEventObject(this);
  if (galleryItem >= 0) command.SetInt(galleryItem);
  ProcessWindowEventLocally(command);
}
