// The text-block tool's gestures: a press picks the selected block, one of
// its handles, another block, an item or empty page; a drag moves, resizes
// or turns the selected block, or draws a text box from an item or from
// empty page; the release commits the drag as one undo step or applies the
// click rules. With no block selected the pointer tool's handle drags of
// items apply.
#include "model/tools/DGTextBlockTool.h"

#include <array>
#include <cmath>
#include <vector>

#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/PlaneGeometry.h"
#include "model/render/DGView.h"
#include "model/text/DGText.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/TextToolSteps.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/StepNames.h"
#include "platform/gdiplus/geometry/Matrix.h"
#include "platform/gdiplus/geometry/PathMath.h"

using Gdiplus::PointF;

namespace {

// The undo step that keeps the whole item as it was, named by the caller.
constexpr int kItemStepNamedByCaller = 74;
constexpr int kEventBlockEdited = 3;
// Half the width of the selected block's frame that a press hits.
constexpr float kFrameHalfWidth = 2.0f;
constexpr DGCursor_Style kBlockCursorTurning = 14;
constexpr DGCursor_Style kBlockCursorPoint = 6;
constexpr DGCursor_Style kBlockCursorPin = 15;
constexpr DGCursor_Style kBlockCursorText = 30;

// The eight resize handles have consecutive codes, so a code less kHitBoxFirst runs from 0 to 7
// and serves PendingFrame as an index into its sign tables.
bool IsBlockResizeHit(unsigned hit) { return hit >= DGTool::kHitBoxFirst && hit < DGTool::kHitBoxFirst + 8; }
bool IsBoxHandleHit(unsigned hit) { return hit >= 1 && hit <= 24; }
// The wider range counts only while no block is selected: a hit of 150 is a handle of an item but
// never one of a block.
bool IsItemHandleHit(unsigned hit) { return IsBoxHandleHit(hit) || (hit >= 100 && hit <= 3999); }

// The ratio of a box narrower or lower than 1 is none.
double RatioOf(float width, float height) {
  // A box of 120 by 40 gives 3, one of 120 by 0.5 gives 0. The test also keeps a height of zero
  // out of the division.
  return width < 1.0f || height < 1.0f ? 0.0 : static_cast<double>(width) / height;
}

}  // namespace

DGTextBlockTool::DGTextBlockTool(DGToolSet* toolSet) : DGSelectTool(toolSet, eToolTextBlock) {
  RemoveMiscFlag(kMiscInitial);
  AddMiscFlag(TextToolSteps::kMiscTextTools);
}

DGText* DGTextBlockTool::SelectedText() const {
  const DGToolSet* tools = GetToolSet();
  return tools ? tools->GetActiveText() : nullptr;
}

void DGTextBlockTool::SelectObject(DGItem* item) {
  // Read before the base call, which may change the selected block. Comparing afterwards ends the
  // editing only when the block did change.
  DGText* edited = SelectedText();
  DGSelectTool::SelectObject(item);
  if (edited != SelectedText()) TextToolSteps::EndEditingText(edited);
}

void DGTextBlockTool::SelectBlockOrItem(DGItem* item, DGText* text) {
  if (text)
    SelectBlock(text);
  else
    SelectObject(item);
}

void DGTextBlockTool::SelectBlock(DGText* text) {
  // A block without an owning item is treated like null, because the handles and the commit of a
  // drag both need the item.
  if (!text || !text->GetParent()) {
    SelectObject(nullptr);
    return;
  }
  DGText* before = SelectedText();
  SelectText(text);
  // Editing ends for the block left behind, after the new one is selected. Selecting the same
  // block again does not end its editing here.
  if (before && before != text) TextToolSteps::EndEditingText(before);
  DisableHandleCpts();
  UpdateOperatingCpts(true);
}

bool DGTextBlockTool::SetActive() {
  DGToolSet* tools = GetToolSet();
  DGTool* previous = tools ? tools->GetActiveTool() : nullptr;
  if (previous == this || !DGTool::SetActive()) return false;
  // Both are read before the previous tool drops its selection, since afterwards the tool set may
  // have nothing left to take over. A block is then selected again under this tool, a multiple
  // selection is passed on whole, and a single item is entered through its first text block.
  DGText* text = tools->GetActiveText();
  DGItem* held = tools->GetActiveObj();
  if (text) {
    if (previous) previous->SelectObject(nullptr);
    if (held && !held->GetParent())
      SelectObject(nullptr);
    else
      SelectBlock(text);
  } else if (held && held->ObjToMultiSel()) {
    // The selection changes hands with its handles.
    if (previous) previous->LostActive();
    DGSelectTool::SelectObject(held);
    UpdateOperatingCpts(true);
    // Returns here because LostActive has already run for the previous tool; the other branches
    // reach that call at the end.
    return true;
  } else if (held) {
    if (previous) previous->SelectObject(nullptr);
    if (held->GetParent())
      SelectBlock(TextToolSteps::FirstText(held));
    else
      SelectObject(nullptr);
  }
  if (previous) previous->LostActive();
  return true;
}

void DGTextBlockTool::UpdateOperatingCpts(bool show) {
  if (DGText* text = SelectedText(); text && GetActiveObj())
    UpdateTextBoxCpts(*text, show);
  else
    DGSelectTool::UpdateOperatingCpts(show);
}

bool DGTextBlockTool::IsOnSelectedBlock(PointF point) const {
  DGText* text = SelectedText();
  if (!text) return false;
  if (text->IsPtOnObj(point)) return true;
  // The cast is there only to call GetBoxCpt from a const method; the control points are just
  // read.
  auto* self = const_cast<DGTextBlockTool*>(this);
  const std::array<PointF, 4> corners{self->GetBoxCpt(0).GetPos(), self->GetBoxCpt(2).GetPos(),
                                      self->GetBoxCpt(4).GetPos(), self->GetBoxCpt(6).GetPos()};
  // Control points 0, 2, 4 and 6 are taken as the corners in their order round the frame, and the
  // remainder joins the last to the first. Distances are compared squared: a point 1.5 units off
  // an edge gives 2.25 against the limit of 4 and hits, one 2.5 units off gives 6.25 and misses.
  for (size_t i = 0; i < corners.size(); ++i)
    if (Gdiplus::SegmentDistanceSquared(point, corners[i], corners[(i + 1) % corners.size()]) <=
        kFrameHalfWidth * kFrameHalfWidth)
      return true;
  return false;
}

// Sorts the press into a hit code and an operate state, which decide what the moves and the
// release do. Handles are tried first, and only a press with a hit code of 0 goes on to blocks,
// items and empty page.
void DGTextBlockTool::LButtonDown(PointF point, unsigned /*keys*/) {
  if (!BeginTextToolPress(point)) return;
  m_pressedText = nullptr;
  if (GetOperateState() == kOperateReady) {
    if (SelectedText() || GetActiveObj()) PressWithSelectedBlock(point);
    if (GetHitResult() == 0) PressElsewhereForBlocks(point);
  }
  // The ratio is taken at the press, before the drag can alter the size. For an item the
  // kLockCalcWH flag goes along with it; for a block that argument is false.
  if (IsBlockResizeHit(GetHitResult())) {
    if (DGText* text = SelectedText())
      SetAspectRatio(RatioOf(text->GetDGWidth().ResultFloat(), text->GetDGHeight().ResultFloat()), false);
    else if (const DGItem* item = GetActiveObj())
      SetAspectRatio(RatioOf(item->GetWidth(), item->GetHeight()), item->IsLockFlag(DGProtectionSheetU::kLockCalcWH));
  }
  // A handle drag is measured from the point passed in, any other drag from the now point.
  // TrackMove later takes its offset from this press point.
  const PointF start = GetHitResult() != 0 ? point : GetNowPoint();
  SetPressPoint(start);
  SetLastPoint(start);
}

void DGTextBlockTool::PressWithSelectedBlock(PointF point) {
  DGSHitCtrlPoint hit;
  GetCtrlPointAt(point, hit, true, false);
  const auto code = static_cast<unsigned>(hit.hit);
  // The code is kept even when it is no handle by the ranges tested next. Such a press leaves the
  // state as it was, and as its code is not 0, LButtonDown does not search for blocks either.
  SetHitResult(code);
  if (SelectedText() ? IsBoxHandleHit(code) : IsItemHandleHit(code)) SetOperateState(kOperateOnHandle);
}

void DGTextBlockTool::PressElsewhereForBlocks(PointF point) {
  DGItem* selected = GetActiveObj();
  // The order of these tests decides between overlapping objects: the selected block wins over
  // another block at the same point, and the selected item wins over blocks, but only while no
  // block is selected.
  if (IsOnSelectedBlock(point)) {
    m_pressedText = SelectedText();
    SetOperateState(kOperateOnSelectedText);
    return;
  }
  if (!SelectedText() && selected && selected->IsPtOnObj(point, false)) {
    SetObjectUnderPress(selected);
    SetOperateState(kOperateOnSelected);
    return;
  }
  // The assignment also leaves m_pressedText null when no block is found, so a press on an item or
  // on empty page carries no block.
  if ((m_pressedText = GetTextAt(point))) {
    SetOperateState(kOperateOnOtherText);
    return;
  }
  DGItem* item = GetObjectAt(point, false, false);
  SetObjectUnderPress(item);
  SetOperateState(item ? kOperateOnOther : kOperateOnEmpty);
}

// Turns the state of the press into a drag state once the movement is accepted, and from then on
// only updates the pending change. The selected block itself is not altered before the release.
void DGTextBlockTool::ProcessMouseMove(PointF point, unsigned keys) {
  const DGOperate_State state = GetOperateState();
  DGText* text = SelectedText();
  switch (state) {
    case kOperateOnSelected:
    case kOperateOnOther:
    case kOperateOnEmpty:
      // Nothing moves: a drag from an item or from empty page draws.
      if (!SnapDrawProtract(point, keys)) return;
      // From now on the release makes a text box, whatever the press was on, instead of applying
      // the click rules for it.
      SetOperateState(kOperateDrawingTextBox);
      if (GetActiveObj()) AddMiscFlag(kMiscOverlayChanged);
      ToolInvalidateClient(DGView::kRepaintOverlay, GetActiveObj() != nullptr);
      return;
    case kOperateDrawingTextBox:
      if (SnapDrawProtract(point, keys)) ToolInvalidateClient(DGView::kRepaintOverlay, GetActiveObj() != nullptr);
      return;
    case kOperateOnOtherText:
      if (!m_pressedText) return;
      // The block is selected before the movement is judged. While CalcMoveObject refuses the
      // movement the state stays as it is, and the next move selects the same block again, which
      // ends no editing.
      SelectBlock(m_pressedText);
      AddMiscFlag(kMiscOverlayChanged);
      ToolInvalidateClient(DGView::kRepaintOverlay, true);
      if (CalcMoveObject(point, keys) && SelectedText()) {
        TrackMove();
        SetOperateState(kOperateMovingText);
      }
      return;
    case kOperateOnSelectedText:
      if (text && CalcMoveText(point, keys)) {
        TrackMove();
        SetOperateState(kOperateMovingText);
      }
      return;
    case kOperateMovingText:
      if (text && CalcMoveText(point, keys)) TrackMove();
      return;
    default:
      break;
  }
  if (!text) {
    DGSelectTool::ProcessMouseMove(point, keys);
    return;
  }
  if ((state == kOperateOnHandle || state == kOperateDraggingHandle) && CalcMovePoint(point, keys)) {
    TrackHandle(keys);
    if (state == kOperateOnHandle) {
      // Done on the first accepted step only. The handle is looked up at the press point, since
      // the pointer has already moved away from it.
      if (DGSHitCtrlPoint hit; GetCtrlPointAt(GetPressPoint(), hit, true, false) && hit.cpt != GetSelectedCpt())
        SelectCpt(hit.cpt);
      SetOperateState(kOperateDraggingHandle);
    }
  }
}

void DGTextBlockTool::TrackMove() {
  const PointF now = GetNowPoint();
  const PointF press = GetPressPoint();
  // Measured from the press each time rather than added up step by step: a press at (100, 50) and
  // a now point of (130, 45) give (30, -5), whatever path the pointer took.
  m_textOffset = PointF(now.X - press.X, now.Y - press.Y);
  AddMiscFlag(kMiscOverlayChanged);
  ToolInvalidateClient(DGView::kRepaintOverlay, true);
}

// Records the pending size or turn for PendingFrame to show and CommitHandleDrag to apply. A
// handle that neither resizes nor turns records nothing.
void DGTextBlockTool::TrackHandle(unsigned keys) {
  DGText* text = SelectedText();
  DGItem* owner = text ? text->GetParent() : nullptr;
  if (!owner) return;
  const unsigned hit = GetHitResult();
  const PointF now = GetNowPoint();
  if (IsBlockResizeHit(hit)) {
    // With Ctrl held the anchor is 0, which stands for growth about the centre. The hit code
    // itself is kept, as it still tells which handle is being dragged.
    m_scaleHandle = (keys & kToolKeyControl) != 0 ? 0 : hit;
    Gdiplus::Matrix toPage;
    text->GetGlobalTransformWithoutScale(toPage);
    // Fills m_scaleWidth and m_scaleHeight with the growth of the block, not with its new size.
    CalcHandleOffset(toPage, now, keys, 0, m_scaleWidth, m_scaleHeight);
  } else if (hit == kHitRotate) {
    const PointF pin = GetBoxCpt(kRotateCentre).GetPos();
    const PointF handle = GetBoxCpt(kRotateHandle).GetPos();
    float raw = PlaneGeometry::VectorAngleAt(handle.X, handle.Y, pin.X, pin.Y, now.X, now.Y);
    // An angle that is not finite is dropped, and the turn of the last good step stays pending.
    if (!std::isfinite(raw)) return;
    int flipX = 0;
    int flipY = 0;
    // An odd number of flips mirrors the block, which reverses the sense of a turn: 30 becomes
    // -30. Two flips cancel out and leave the angle alone.
    if (owner->GetFlipTimes(flipX, flipY) % 2 != 0) raw = -raw;
    m_turn = SnappedTurn(raw, text->GetGlobalAngle(), PlaneGeometry::PointDistance(pin.X, pin.Y, now.X, now.Y));
  }
  AddMiscFlag(kMiscOverlayChanged);
  ToolInvalidateClient(DGView::kRepaintOverlay, true);
}

void DGTextBlockTool::LButtonUp(PointF point, unsigned keys) {
  const DGOperate_State state = GetOperateState();
  if (state == kOperateInactive) return;
  DGText* text = SelectedText();
  // With no block selected, a state outside this list, such as the drag of an item's handle, is
  // left entirely to the pointer tool and nothing further down runs.
  if (!text && state != kOperateDrawingTextBox && state != kOperateOnOtherText && state != kOperateOnOther &&
      state != kOperateOnSelected && state != kOperateOnEmpty && state != kOperateTextEditing) {
    DGSelectTool::LButtonUp(point, keys);
    return;
  }
  if (state != kOperateTextEditing) point = GetLastPoint();
  SetNowPoint(point);
  SetToolOperating(false);
  DGPage* page = GetActivePage();
  const bool modifier = (keys & (kToolKeyControl | kToolKeyShift)) != 0;
  switch (state) {
    case kOperateOnSelected:
      if (modifier)
        LeaveSelectionAt(point);
      else
        ClickOnSelectedItem(point);
      ToolInvalidateClient(DGView::kRepaintOverlay, GetActiveObj() != nullptr);
      break;
    case kOperateOnOther:
      // Without a modifier the block under the now point is taken, not the item's first block;
      // where there is none, the item itself is selected.
      if (DGItem* under = GetObjectUnderPress(); under && modifier)
        JoinSelection(under);
      else if (under)
        SelectBlockOrItem(under, under->GetTextAt(GetNowPoint()));
      AddMiscFlag(kMiscOverlayChanged);
      ToolInvalidateClient(DGView::kRepaintOverlay, true);
      break;
    case kOperateOnSelectedText:
      // Reached only when no move was accepted since the press, so a plain click on the selected
      // block lets go of it.
      SelectObject(nullptr);
      ToolInvalidateClient(DGView::kRepaintOverlay, false);
      break;
    case kOperateOnOtherText:
      // With a modifier a block of another item joins its item to the
      // selection; one of the same item is taken in its place.
      if (DGItem* owner = m_pressedText ? m_pressedText->GetParent() : nullptr;
          modifier && GetActiveObj() && (!text || text->GetParent() != owner))
        JoinSelection(owner);
      else
        SelectBlock(m_pressedText);
      AddMiscFlag(kMiscOverlayChanged);
      ToolInvalidateClient(DGView::kRepaintOverlay, true);
      break;
    case kOperateMovingText:
      CommitBlockChange(TextIds::Steps::kMoveTextBlock,
                        [offset = m_textOffset](DGText& block) { block.Move(offset.X, offset.Y); });
      break;
    case kOperateOnEmpty:
      SelectObject(nullptr);
      ToolInvalidateClient(DGView::kRepaintOverlay, false);
      break;
    case kOperateDrawingTextBox:
      // A drag that IsTextBoxDrag refuses creates no item and only repaints, which takes the drawn
      // rectangle off the overlay.
      if (page && TextToolSteps::IsTextBoxDrag(GetPressPoint(), GetNowPoint())) {
        if (DGItem* box = TextToolSteps::NewTextBox(*page, GetPressPoint(), GetNowPoint())) {
          AddObject(box);
          // The insertion selected the box: its block is edited at once.
          SelectBlock(TextToolSteps::FirstText(box));
          // SelectBlock clears the selection for a box without a text block, and then there is
          // nothing to edit.
          if (DGText* block = SelectedText()) block->StartEdit(true);
        }
      } else {
        ToolInvalidateClient(DGView::kRepaintOverlay, GetActiveObj() != nullptr);
      }
      break;
    case kOperateOnHandle:
      // A handle pressed but not dragged is only selected; no undo step is filed.
      if (DGSHitCtrlPoint hit; GetCtrlPointAt(point, hit, true, GetSelectedCpt() != nullptr)) SelectCpt(hit.cpt);
      AddMiscFlag(kMiscOverlayChanged);
      ToolInvalidateClient(DGView::kRepaintOverlay, true);
      break;
    case kOperateDraggingHandle:
      CommitHandleDrag();
      break;
    default:
      break;
  }
  // Has to come after the commits, because it resets the pending values they read.
  PostLButtonUp(point, keys);
}

void DGTextBlockTool::ClickOnSelectedItem(PointF point) {
  DGItem* target = GetObjectAt(point, false, false);
  SetObjectUnderPress(target);
  if (!target) return;
  // The press met the selected item, yet the item found at the release point can be a different
  // one. That one is then selected, through its first block if it has one.
  if (target != GetActiveObj()) {
    SelectBlockOrItem(target, TextToolSteps::FirstText(target));
    return;
  }
  // Another block of the selected item under the point is taken, the
  // same one (or none) lets go of the item.
  DGText* under = target->GetTextAt(GetNowPoint());
  if (under && under != SelectedText())
    SelectBlock(under);
  else
    SelectObject(nullptr);
}

void DGTextBlockTool::LeaveSelectionAt(PointF point) {
  DGMulSel* selection = GetActiveObj() ? GetActiveObj()->ObjToMultiSel() : nullptr;
  // The member is sought at the press point, not at the release. A single selected item is no
  // multiple selection, so a click with a modifier leaves it selected.
  DGItem* member = selection ? selection->GetSubObjectAt(GetPressPoint()) : nullptr;
  if (!member) return;
  SetObjectUnderPress(GetObjectAt(point, true, false));
  // The last but one member leaving ends the multiple selection.
  if (DGItem* remaining = selection->RemoveSubObj(member))
    SelectBlockOrItem(remaining, TextToolSteps::FirstText(remaining));
  else
    UpdateOperatingCpts(false);
}

void DGTextBlockTool::JoinSelection(DGItem* item) {
  DGItem* selected = GetActiveObj();
  if (!selected || !item) return;
  // An existing multiple selection takes the item in and stays selected; only a single item or a
  // block needs the new selection built further down.
  if (DGMulSel* selection = selected->ObjToMultiSel()) {
    selection->AddSubObj(item);
    UpdateOperatingCpts(false);
    return;
  }
  DGText* text = SelectedText();
  DGItem* first = text && text->GetParent() ? text->GetParent() : selected;
  // Without this test the pair passed to SelectObjects would name the same item twice.
  if (first == item) return;
  // The block's selection ends before its item joins the others.
  SelectObject(nullptr);
  SelectObjects({first, item});
}

// The values are captured as they stand at the release. A drag of any other handle ends without a
// change and without an undo step.
void DGTextBlockTool::CommitHandleDrag() {
  if (IsBlockResizeHit(GetHitResult()))
    CommitBlockChange(TextIds::Steps::kResizeTextBlock, [w = m_scaleWidth, h = m_scaleHeight, anchor = m_scaleHandle](
                                                            DGText& block) { block.ScaleOffset(w, h, anchor); });
  else if (GetHitResult() == kHitRotate)
    CommitBlockChange(TextIds::Steps::kRotateTextBlock, [turn = m_turn](DGText& block) { block.Rotate(turn); });
}

void DGTextBlockTool::CommitBlockChange(unsigned nameID, const std::function<void(DGText&)>& change) {
  DGText* text = SelectedText();
  DGItem* owner = text ? text->GetParent() : nullptr;
  // One test serves all three kinds of drag, since the values a drag does not use stay zero. A
  // block dragged out and back to its start has an offset of (0, 0) and so files no step.
  const bool changes =
      m_textOffset.X != 0 || m_textOffset.Y != 0 || m_scaleWidth != 0 || m_scaleHeight != 0 || m_turn != 0;
  if (!owner || !changes) return;
  // Filed before the change, because the step has to hold the item as it was.
  DGOpeAssist::AddAction(owner, kItemStepNamedByCaller, StepNames::Load(nameID));
  // Taken before the change as well, so that the place the block leaves is known for the repaint.
  const Gdiplus::RectF before = text->GetOutline();
  change(*text);
  text->EvaluateFormula();
  text->UpdateTransform();
  text->RebuildRichEditData();
  // The cells of size, angle and both pins, where a move, a resize or a turn shows. They are
  // passed together, so this code need not know which change it was given.
  std::vector<FValue*> cells{&text->GetDGWidth(),      &text->GetDGHeight(),     &text->GetDGAngle(),
                             &text->GetDGLocalPin().X, &text->GetDGLocalPin().Y, &text->GetDGParentPin().X,
                             &text->GetDGParentPin().Y};
  Gdiplus::RectF dirty = DGOpeAssist::UpdateFormulaValue(owner, cells, eMsgTextEdit, true);
  // When the update reports no area, the block's new outline takes its place. The union with the
  // old outline repaints both where the block was and where it is now.
  Gdiplus::RectF::Union(dirty, dirty.IsEmptyArea() ? text->GetOutline() : dirty, before);
  UpdateOperatingCpts(false);
  if (DGView* view = GetView()) {
    view->ViewEventsProc(kEventBlockEdited, -1);
    view->ViewInvalidateShapes(dirty, true, true, false);
  }
}

void DGTextBlockTool::PostLButtonUp(PointF point, unsigned keys) {
  // A value left over would pass the test in CommitBlockChange and be taken for a change in the
  // next gesture, so all of them are cleared whichever drag has ended.
  m_textOffset = PointF();
  m_scaleWidth = 0;
  m_scaleHeight = 0;
  m_scaleHandle = 0;
  m_turn = 0;
  DGSelectTool::PostLButtonUp(point, keys);
}

// Works in two stages: a pending resize is applied in the block's own coordinates, a pending move
// or turn after the corners are on the page. The block is only read.
std::vector<PointF> DGTextBlockTool::PendingFrame() const {
  DGText* text = SelectedText();
  if (!text) return {};
  const float w = text->GetDGWidth().ResultFloat();
  const float h = text->GetDGHeight().ResultFloat();
  // The block's own frame grown as the handle asks: about the centre, or
  // keeping the edge or corner opposite the handle.
  float left = 0;
  float top = 0;
  float right = w;
  float bottom = h;
  if (GetOperateState() == kOperateDraggingHandle && IsBlockResizeHit(GetHitResult())) {
    // The side of the frame each handle lies on, going round from the left top corner: index 1 is
    // the middle of the top edge with (0, -1), index 4 the right bottom corner with (1, 1).
    constexpr int kSignX[8] = {-1, 0, 1, 1, 1, 0, -1, -1};
    constexpr int kSignY[8] = {-1, -1, -1, 0, 1, 1, 1, 0};
    const size_t index = GetHitResult() - kHitBoxFirst;
    // For a width of 100 growing by 20, a handle on the right gives 0 to 120, one on the left -20
    // to 100, and the centre anchor -10 to 110. Sign 0 marks an axis the handle does not lie to
    // one side of; growth there is split evenly too.
    const auto grow = [this](float& low, float& high, float by, int sign) {
      if (m_scaleHandle == 0 || sign == 0) {
        low -= by / 2;
        high += by / 2;
      } else if (sign > 0) {
        high += by;
      } else {
        low -= by;
      }
    };
    grow(left, right, m_scaleWidth, kSignX[index]);
    grow(top, bottom, m_scaleHeight, kSignY[index]);
  }
  Gdiplus::Matrix toPage;
  text->GetGlobalTransformWithoutScale(toPage);
  // The first corner is repeated at the end so that the lines drawn through the points close the
  // frame.
  std::vector<PointF> frame{{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
  toPage.TransformPoints(frame.data(), static_cast<int>(frame.size()));
  // Stays the identity unless a move or a turn is under way, so the frame of a resize passes
  // through unchanged.
  Gdiplus::Matrix pending;
  if (GetOperateState() == kOperateMovingText) pending.Translate(m_textOffset.X, m_textOffset.Y);
  if (GetOperateState() == kOperateDraggingHandle && GetHitResult() == kHitRotate) {
    const PointF pin = text->GetGlobalPin();
    pending.RotateAt(m_turn, pin);
  }
  pending.TransformPoints(frame.data(), static_cast<int>(frame.size()));
  return frame;
}

void DGTextBlockTool::Draw(Gdiplus::Graphics& g) {
  if (!SelectedText()) {
    DGSelectTool::Draw(g);
    if (GetOperateState() == kOperateDrawingTextBox) {
      XDrawRect(&g, GetPressPoint(), GetNowPoint());
      XDrawLittleCoord(&g, GetNowPoint(), clrMouseDot);
    }
    return;
  }
  if (DGItem* owner = GetActiveObj()) DrawSelectedRect(g, owner);
  DrawSelectionAndHandles(g);
  const DGOperate_State state = GetOperateState();
  if (state == kOperateMovingText || state == kOperateDraggingHandle) XDrawLines(&g, PendingFrame());
  // A drag can draw a text box while a block stays selected, so the rectangle is needed here as
  // well as in the branch without a block.
  if (state == kOperateDrawingTextBox) {
    XDrawRect(&g, GetPressPoint(), GetNowPoint());
    XDrawLittleCoord(&g, GetNowPoint(), clrMouseDot);
  }
}

DGCursor_Style DGTextBlockTool::GetCursorStyle(PointF point, unsigned keys) {
  const unsigned hit = GetHitResult();
  DGText* text = SelectedText();
  // During a gesture the hit code from the press alone decides, and m_pressedText is left alone,
  // since the move and the release still need it.
  if (IsToolOperating()) return hit == kHitRotate ? kBlockCursorTurning : hit == kHitMoving ? kBlockCursorPoint : 0;
  // The handles turn with the block's frame, so its global angle goes into the choice of the
  // resize cursor.
  if (text && IsBlockResizeHit(hit)) return GetTurnedResizeCS(hit, text->GetGlobalAngle());
  if (text && hit == kHitEditedText) return kBlockCursorText;
  if (hit == kHitRotate) return kCursorRotate;
  if (!text && IsBlockResizeHit(hit)) return GetRotatedOperateCS(hit);
  if (!text && hit == kHitRotateCentre) return kBlockCursorPin;
  // Any handle not dealt with so far ends here. Beyond this line the hit code is 0 and the
  // position alone decides.
  if (hit != 0) return kCursorUnchanged;
  // Besides choosing the cursor, the rest notes the block under the pointer in m_pressedText, or
  // null when there is none. LButtonDown clears it again before it judges a press.
  m_pressedText = nullptr;
  if (text && IsOnSelectedBlock(point)) {
    m_pressedText = text;
    return kCursorMove;
  }
  if ((m_pressedText = GetTextAt(GetNowPoint()))) return kCursorMove;
  (void)keys;
  return GetToolSpecialCursorStyle();
}
