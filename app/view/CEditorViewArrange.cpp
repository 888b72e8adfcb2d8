// The arrange commands of the drawing view: align, distribute, equal sizes,
// stacking order, rotation and flips, grouping and the protection bits of
// the selected items. Each change is one undo step of the document, made
// by ArrangeEdit; the view finds the selection and repaints.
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
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/geometry/DGGroup.h"
#include "model/tools/ArrangeEdit.h"
#include "model/tools/DGTool.h"
#include "model/tools/SelectionEdit.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/tools/operation/DGOpeAssist.h"

using Gdiplus::RectF;
using Protection = DGProtectionSheetU;

namespace {

// Rotation gallery items 0 to 7 turn to (item - 4) x 45 degrees; 8 and 9
// flip.
constexpr int kGalleryAngles = 8;
// The fourth item is the zero point, so the steps cover -180 degrees (item 0) up to +135 (item 7).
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
// Handlers index the table by command id minus kLockFirst, so a lock command added without an
// entry has to stop the build. The assert compares only the counts: the entries must also stand in
// the order of the command ids.
static_assert(kLockBits.size() == CommandIds::kLockLast - CommandIds::kLockFirst + 1);

// What each order command does, from kBringToFront on.
constexpr std::array<ArrangeEdit::Restack, 4> kOrders = {ArrangeEdit::Restack::kToFront, ArrangeEdit::Restack::kToBack,
                                                         ArrangeEdit::Restack::kForward,
                                                         ArrangeEdit::Restack::kBackward};
// Keeps the index in OnOrder within the array. As with the lock bits, only the count is checked,
// not the order.
static_assert(kOrders.size() == CommandIds::kSendBackward - CommandIds::kBringToFront + 1);

}  // namespace

// Most handlers are bound to a range of ids and recover the choice by subtracting the first id of
// that range. The ids in a range must therefore stay contiguous and in the order of the enum or
// table they are turned into.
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
  // Commands that work on a single item as well as on a multiple selection.
  for (const auto& [first, last] : {std::pair{CommandIds::kAlignGallery, CommandIds::kAlignBottom},
                                    std::pair{CommandIds::kBringToFront, CommandIds::kSendBackward},
                                    std::pair{CommandIds::kRotateGallery, CommandIds::kArrangeMenu}})
    Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateNeedsSelection, this, first, last);
  // Commands that need several items. Group is paired with itself to form a range of one, which
  // leaves Ungroup to its own handler below.
  for (const auto& [first, last] :
       {std::pair{CommandIds::kDistributeGallery, CommandIds::kDistributeLast},
        std::pair{CommandIds::kGroup, CommandIds::kGroup}, std::pair{CommandIds::kSameSize, CommandIds::kSameAngle}})
    Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateNeedsMultiSelection, this, first, last);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateUngroup, this, CommandIds::kUngroup);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateLock, this, CommandIds::kLockFirst, CommandIds::kLockLast);
}

// Null both when nothing is active and when the active object is a single item, so a non-null
// result also tells that a multiple selection is active.
DGMulSel* CEditorView::ActiveSelection() {
  DGItem* item = GetActiveObj();
  return item ? item->ObjToMultiSel() : nullptr;
}

// Shared path of the edits that report the area they changed. The edit runs first, then the line
// jumps are rebuilt for that area, and only then is it repainted, so that the repaint shows the
// new jumps. Without an active item or page the edit is not called at all.
void CEditorView::RunArrangeEdit(const std::function<RectF(DGItem&, DGPage&)>& edit, bool extendsPage) {
  DGItem* item = GetActiveObj();
  DGPage* page = GetActivePage();
  if (!item || !page) return;
  RectF dirty = edit(*item, *page);
  DGConnectLine::RespawnAllJumps(page, dirty);
  ViewInvalidateShapes(dirty, true, true, false);
  // Passed as true by same size, rotation and flips; align and distribute pass false.
  if (extendsPage) page->ExtendPageBreaks();
}

// Turns the gallery's item into the matching align command, so both ways end in OnAlign: item 2
// runs kAlignLeft + 2. The gallery must list its items in the order of the command ids. A negative
// item means no choice.
void CEditorView::OnAlignGallery(wxCommandEvent& event) {
  if (event.GetInt() >= 0) RunCommand(CommandIds::kAlignLeft + event.GetInt());
}

// Does nothing while a text is being edited.
void CEditorView::OnAlign(wxCommandEvent& event) {
  if (GetEditingText()) return;
  // The enumerators of Side must follow the order of the align commands, since the offset is cast
  // directly.
  const auto side = static_cast<ArrangeEdit::Side>(event.GetId() - CommandIds::kAlignLeft);
  RunArrangeEdit([side](DGItem& item, DGPage& page) { return ArrangeEdit::Align(item, page, side); }, false);
}

void CEditorView::OnDistributeGallery(wxCommandEvent& event) {
  if (event.GetInt() >= 0) RunCommand(CommandIds::kDistributeFirst + event.GetInt());
}

// The check for a multiple selection comes first because the edit dereferences ObjToMultiSel(),
// while RunArrangeEdit itself only makes sure that some item is active.
void CEditorView::OnDistribute(wxCommandEvent& event) {
  if (!ActiveSelection()) return;
  const auto mode = static_cast<DGDistribute_Mode>(event.GetId() - CommandIds::kDistributeFirst);
  RunArrangeEdit([mode](DGItem& item, DGPage&) { return ArrangeEdit::Distribute(*item.ObjToMultiSel(), mode); }, false);
}

// Needs the same check as OnDistribute, for the same dereference.
void CEditorView::OnSameSize(wxCommandEvent& event) {
  if (!ActiveSelection()) return;
  const auto what = static_cast<ArrangeEdit::Sameness>(event.GetId() - CommandIds::kSameSize);
  RunArrangeEdit([what](DGItem& item, DGPage&) { return ArrangeEdit::MakeSame(*item.ObjToMultiSel(), what); }, true);
}

void CEditorView::OnRotateGallery(wxCommandEvent& event) {
  const int chosen = event.GetInt();
  if (chosen < 0) return;
  if (chosen < kGalleryAngles) {
    // Item 6 gives (6 - 4) x 45 = 90 degrees, item 4 gives 0 and item 0 gives -180.
    const float angle = static_cast<float>(chosen - kGalleryAngles / 2) * kGalleryAngleStep;
    RunArrangeEdit([angle](DGItem& item, DGPage&) { return ArrangeEdit::TurnTo(item, angle); }, true);
  } else {
    // The flips go through their own commands and arrive in OnRotateFlip. Item 8 flips
    // horizontally, and any higher item vertically.
    RunCommand(chosen == kGalleryAngles ? CommandIds::kFlipHorizontal : CommandIds::kFlipVertical);
  }
}

void CEditorView::OnRotateFlip(wxCommandEvent& event) {
  switch (event.GetId()) {
    case CommandIds::kRotateLeft:
    case CommandIds::kRotateRight: {
      // A left turn is a negative angle, -90 degrees.
      const float angle = event.GetId() == CommandIds::kRotateLeft ? -kQuarterTurn : kQuarterTurn;
      RunArrangeEdit([angle](DGItem& item, DGPage&) { return ArrangeEdit::Rotate(item, angle); }, true);
      break;
    }
    case CommandIds::kFlipHorizontal:
    case CommandIds::kFlipVertical: {
      const auto axis =
          event.GetId() == CommandIds::kFlipHorizontal ? ArrangeEdit::Axis::kHorizontal : ArrangeEdit::Axis::kVertical;
      RunArrangeEdit([axis](DGItem& item, DGPage&) { return ArrangeEdit::Flip(item, axis); }, true);
      break;
    }
    default:
      break;
  }
}

// Does not use RunArrangeEdit: the edit takes the document's action manager, hence the extra check
// for the document, and the area to repaint is read from the item itself.
void CEditorView::OnOrder(wxCommandEvent& event) {
  DGItem* item = GetActiveObj();
  DGPage* page = GetActivePage();
  if (!item || !page || !m_pEditorDoc) return;
  ArrangeEdit::Order(m_pEditorDoc->GetActionManager(), *item, *page,
                     kOrders[event.GetId() - CommandIds::kBringToFront]);
  ViewInvalidateShapes(item->GetOutline2(DGItem::kOutlinePainted), true, true, false);
}

void CEditorView::OnToggleLock(wxCommandEvent& event) {
  DGItem* item = GetActiveObj();
  DGTool* tool = m_toolSet.GetActiveTool();
  if (!item || !tool) return;
  // An offset of 5 from kLockFirst, for example, picks kLockRotate.
  const unsigned bit = kLockBits[event.GetId() - CommandIds::kLockFirst];
  ArrangeEdit::ToggleLock(*item, bit);
  // Changing the select lock, whether on or off, also drops the current selection.
  if (bit == Protection::kLockSelect) tool->SelectObject(nullptr);
  // The active object is asked for again because the line above may have cleared it; the item read
  // at the start no longer tells whether something is selected.
  ViewInvalidateClient(kRepaintOverlay, GetActiveObj() != nullptr, false);
}

void CEditorView::OnEditPack() {
  DGMulSel* selection = ActiveSelection();
  DGPage* page = GetActivePage();
  DGTool* tool = m_toolSet.GetActiveTool();
  if (!selection || !page || !tool) return;
  // Read before grouping, while the selection still holds the items as they were painted.
  const RectF before = selection->GetOutline2(DGItem::kOutlinePainted);
  DGGroup* group = ArrangeEdit::Group(*page, *selection, *tool);
  if (!group) return;
  RectF changed;
  // The repaint covers both the old outline of the selection and that of the new group, so no
  // traces of the former remain.
  RectF::Union(changed, before, group->GetOutline2(DGItem::kOutlinePainted));
  ViewInvalidateShapes(changed, true, true, false);
}

// Mirrors OnEditPack: the outline is taken before the group is taken apart, and an empty result
// ends the command without a repaint.
void CEditorView::OnEditUnpack() {
  DGItem* item = GetActiveObj();
  DGGroup* group = item ? item->ObjToGroup() : nullptr;
  DGTool* tool = m_toolSet.GetActiveTool();
  if (!group || !tool) return;
  const RectF before = group->GetOutline2(DGItem::kOutlinePainted);
  if (ArrangeEdit::Ungroup(*group, *tool).empty()) return;
  RectF changed = before;
  // What is active now differs from the group, and may be nothing; in that case the group's old
  // outline alone is repainted.
  if (DGItem* selected = GetActiveObj()) RectF::Union(changed, before, selected->GetOutline2(DGItem::kOutlinePainted));
  ViewInvalidateShapes(changed, true, true, false);
}

void CEditorView::OnUpdateNeedsSelection(wxUpdateUIEvent& event) { event.Enable(GetActiveObj() != nullptr); }

void CEditorView::OnUpdateNeedsMultiSelection(wxUpdateUIEvent& event) { event.Enable(ActiveSelection() != nullptr); }

// Enabled only for an active group whose own kLockGroup bit is clear.
void CEditorView::OnUpdateUngroup(wxUpdateUIEvent& event) {
  const DGItem* item = GetActiveObj();
  event.Enable(item && item->ObjToGroup() && !item->IsLockFlag(Protection::kLockGroup));
}

// Shows the state of one item: for a multiple selection its reference object stands for the rest.
// With nothing active the event is left untouched.
void CEditorView::OnUpdateLock(wxUpdateUIEvent& event) {
  const DGItem* item = GetActiveObj();
  if (!item) return;
  const DGMulSel* selection = item->ObjToMultiSel();
  const DGItem* holder = selection ? selection->GetRefObj() : item;
  const unsigned bit = kLockBits[event.GetId() - CommandIds::kLockFirst];
  // The test for 0 keeps the entries without a bit unchecked, whatever IsLockFlag would answer for
  // an empty mask.
  event.Check(holder && bit != 0 && holder->IsLockFlag(bit));
}

// Sends the view a menu event as if the command had been chosen, so galleries and menus share the
// same handlers. A negative galleryItem leaves the event's number at its default of 0, which a
// gallery handler would read as its first item.
void CEditorView::RunCommand(int id, int galleryItem) {
  wxCommandEvent command(wxEVT_MENU, id);
  command.SetEventObject(this);
  if (galleryItem >= 0) command.SetInt(galleryItem);
  // The handler has run by the time this returns, and the event is not passed on to parent
  // windows.
  ProcessWindowEventLocally(command);
}
