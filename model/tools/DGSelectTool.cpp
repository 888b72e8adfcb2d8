// The gesture machine of the pointer tool: the press decides what the
// gesture is about, accepted moves run the drag step of that state, and the
// release commits the drag or applies the click rules, always returning to
// the ready state.
#include "model/tools/DGSelectTool.h"

#include <cmath>

#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/gantt/DGGantt.h"
#include "model/geometry/DGGuideLine.h"
#include "model/render/DGView.h"
#include "model/render/DGViewHost.h"
#include "model/table/DGTable.h"
#include "model/text/DGText.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/operation/DGMulSel.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// A press on a handle of these hit codes starts a handle drag.
bool IsHandleHit(unsigned hit) {
  // The body and moving codes, 20 and 21, fall inside the first range, so this test suits codes
  // fresh from the control point search and not just any hit result. The edited text code, 25,
  // lies outside.
  return (hit >= 1 && hit <= 24) || (hit >= 100 && hit <= 999) || (hit >= 1000 && hit <= 3999);
}

// The outline of the text being edited, grown by 1 on every side.
RectF EditedTextFrame(const DGText& text) {
  RectF frame = text.GetEditingOutline();
  frame.Inflate(1, 1);
  return frame;
}

}  // namespace

// The tool starts inactive, so that the tool set's first switch to it runs
// SetActive and hands the selection over.
DGSelectTool::DGSelectTool(DGToolSet* toolSet, DGTool_Type type) : DGTool(toolSet, type) {}

DGSelectTool::~DGSelectTool() { DGSelectTool::DisableHandleCpts(); }

void DGSelectTool::DisableHandleCpts() {
  // The base releases its handles first; the work points and the running drag amounts go with
  // them, since they describe a drag of those handles.
  DGTool::DisableHandleCpts();
  m_workPoints.clear();
  m_referencePos = 0;
  m_referenceValue = 0;
  m_upperLimit = 0;
}

bool DGSelectTool::IsResizeHit(unsigned hit) { return hit >= kHitBoxFirst && hit < kHitBoxFirst + 8; }

bool DGSelectTool::SetActive() { return SetActiveTakingSelection(); }

// Decides what the gesture is about by trying candidates in order: edited text, floating button,
// handle of the selection, then whatever else lies under the point. The state is put back to ready
// first, and a state still ready means that no candidate has taken the press yet. A press in any
// other state than ready or text editing is ignored, so a running gesture cannot be restarted
// halfway.
void DGSelectTool::LButtonDown(PointF point, unsigned keys) {
  if (GetOperateState() != kOperateReady && GetOperateState() != kOperateTextEditing) return;
  // A snapped hover point survives the press; otherwise the now point would still be that of an
  // earlier move.
  if (!IsMiscFlags(kMiscSnappedHover)) SetNowPoint(point);
  SetToolOperating(true);
  SetOperateState(kOperateReady);
  SetHitResult(0);
  m_subObjUnderPress = nullptr;
  SetObjectUnderPress(nullptr);
  RemoveMiscFlag(kMiscSnappedHover);
  DGToolSet* tools = GetToolSet();
  if (DGText* text = tools ? tools->GetActiveText() : nullptr; text && text->IsEditing()) {
    if (EditedTextFrame(*text).Contains(point)) {
      SetHitResult(kHitEditedText);
      SetOperateState(kOperateTextEditing);
    } else {
      // The frame is taken before the text is deselected, because it is measured from the editing
      // outline and is needed afterwards to repaint the area.
      const RectF frame = EditedTextFrame(*text);
      SelectText(nullptr);
      ToolInvalidateRect(frame, DGView::kRepaintOverlay, true);
    }
  }
  // A press on a floating button or menu row is a click on it and nothing
  // else: the release carries it out.
  if (GetOperateState() == kOperateReady && tools && tools->GetHoveredFloat() >= kFloatMenuHit) {
    SetOperateState(kOperateOnFloatButton);
    SetPressPoint(point);
    SetLastPoint(point);
    return;
  }
  if (GetOperateState() == kOperateReady) {
    // Handles come before bodies and other items, so a handle lying over another item still wins.
    // A hit of 0 passes the press on.
    if (GetActiveObj()) PressOnSelection(point);
    if (GetHitResult() == 0) PressElsewhere(point, keys);
  }
  if (IsResizeHit(GetHitResult())) RecordAspectRatio();
  // A handle or edited text starts from the raw pointer position. A press on a body, another item
  // or empty page starts from the now point, which may be a snapped hover point.
  const PointF start = GetHitResult() != 0 && GetHitResult() != kHitBody ? point : GetNowPoint();
  SetLastPoint(start);
  SetPressPoint(start);
}

void DGSelectTool::PressOnSelection(PointF point) {
  DGSHitCtrlPoint hit;
  GetCtrlPointAt(point, hit, false, false);
  SetHitResult(static_cast<unsigned>(hit.hit));
  // A miss leaves everything as it is, including a cell being edited, so that PressElsewhere can
  // judge the press.
  if (hit.hit == 0) return;
  if (IsHandleHit(GetHitResult())) SetOperateState(kOperateOnHandle);
  if (GetHitResult() >= kHitChartFirst) PressOnChartHandle(*hit.cpt);
  if (DGTable* table = GetSelectedTable()) table->EndEditCell();
  if (DGGantt* chart = GetSelectedGantt()) chart->EndEditCell();
}

void DGSelectTool::PressElsewhere(PointF point, unsigned keys) {
  DGItem* selected = GetActiveObj();
  if (selected && selected->ObjToTable() && selected->IsPtOnObj(point, false)) {
    OnLBDownSelTable(point);
    // A table that does not claim the press leaves the state ready and the search below goes on. A
    // Gantt chart in the same case counts as pressed on its body instead, and can then be dragged.
    if (GetOperateState() != kOperateReady) return;
  } else if (selected && selected->ObjToGantt() && selected->IsPtOnObj(point, false)) {
    OnLBDownSelGantt(point, keys);
    if (GetOperateState() != kOperateReady) return;
    SetOperateState(kOperateOnSelected);
    SetHitResult(kHitBody);
    return;
  } else if (selected && selected->IsPtOnObj(point, false)) {
    SetOperateState(kOperateOnSelected);
    SetHitResult(kHitBody);
    if (DGMulSel* selection = selected->ObjToMultiSel()) m_subObjUnderPress = selection->GetSubObjectAt(point);
    return;
  }
  DGItem* under = GetObjectAt(point, false, false);
  SetObjectUnderPress(under);
  if (under && under->ObjToTable())
    OnLBDownNotSelTable(point);
  else
    SetOperateState(under ? kOperateOnOther : kOperateOnEmpty);
}

void DGSelectTool::RecordAspectRatio() {
  const DGItem* item = GetActiveObj();
  if (!item) return;
  m_keepAspect = item->IsLockFlag(DGProtectionSheetU::kLockCalcWH);
  const float width = item->GetWidth();
  const float height = item->GetHeight();
  // A ratio of 0 stands for none and keeps a tiny height out of the division. An item of 200 by
  // 100 gives 2.0, one of 200 by 0.5 gives 0.
  m_aspectRatio = width < 1.0f || height < 1.0f ? 0.0 : static_cast<double>(width) / height;
}

bool DGSelectTool::IsOutsideDeadZone(PointF point) const {
  const DGPage* page = GetActivePage();
  const float zone = page ? page->GetPickDist(ePickMouse) : 0;
  const PointF last = GetLastPoint();
  // The axes are tested separately: with a zone of 3, a move of 2 by 2 is still inside and one of
  // 3 by 0 is out. The last point stays put while moves are rejected, so slow movement adds up
  // until it counts. Without a page the zone is 0 and every move passes.
  return std::fabs(point.X - last.X) >= zone || std::fabs(point.Y - last.Y) >= zone;
}

void DGSelectTool::MouseMove(PointF point, unsigned keys) {
  if (GetOperateState() == kOperateInactive || !GetToolSet() || !IsOutsideDeadZone(point)) return;
  if (IsToolOperating()) keys |= kStepButtonDown;
  if ((keys & kStepButtonDown) == 0) {
    DGCtrlPoint& pin = GetBoxCpt(kRotateCentre);
    if (GetBoxCpt(kRotateHandle).IsPtInCpt(point, 6.0f) && pin.IsCptStyle(DGCtrlPoint::kHidden) &&
        (GetToolsType() != eToolTextBlock || !GetToolSet()->GetActiveText())) {
      pin.ModifyCptStyle(0, DGCtrlPoint::kPutAway);
      ToolInvalidate(DGView::kRepaintOverlay, true);
    }
  }
  ProcessMouseMove(point, keys);
  if (GetOperateState() == kOperateMoving) FollowDraggedFloatings();
  // Hovering may rewrite the hit result just in the ready state. During a gesture that code still
  // tells the drag steps and the release what was pressed.
  if (GetOperateState() == kOperateReady) {
    HoverFloatings(point);
    DGToolSet* tools = GetToolSet();
    const DGText* text = tools->GetActiveText();
    if (text && text->IsEditing() && EditedTextFrame(*text).Contains(point)) {
      SetHitResult(kHitEditedText);
    } else {
      DGSHitCtrlPoint hit;
      GetCtrlPointAt(point, hit, false, false);
      SetHitResult(static_cast<unsigned>(hit.hit));
    }
    UpdateCursorAt(point, keys);
    RemoveMiscFlag(kMiscSnappedHover);
    SetNowPoint(point);
  }
  // The last point follows the now point and not the pointer. When a drag step refuses a point,
  // the release and the next dead zone test therefore still work from the last accepted position.
  SetLastPoint(GetNowPoint());
}

void DGSelectTool::HoverFloatings(PointF point) {
  DGToolSet* tools = GetToolSet();
  // The hovered float and the two counts are read before the updates, as the comparisons at the
  // end need the old values to see what changed.
  const int before = tools->GetHoveredFloat();
  const size_t buttons = tools->GetFloatButtons().size();
  const size_t rows = tools->GetFloatMenu().rows.size();
  int hit = tools->GetHoverHit(point);
  if (hit == kFloatNoHit) {
    // Nothing was hit, so the buttons and then the menus are laid out for this point and the test
    // is repeated: a button that has just appeared may already be under the pointer.
    tools->UpdateFloatButtons(point, false);
    tools->UpdateFloatMenus();
    hit = tools->GetHoverHit(point);
  }
  if (hit >= kFloatButtonHit && (hit != before || !tools->GetFloatMenu().IsOpen())) tools->UpdateFloatMenus();
  if (tools->IsDirectorsShow() || buttons != tools->GetFloatButtons().size() ||
      rows != tools->GetFloatMenu().rows.size())
    ToolInvalidateExclude(true);
}

// A moved chart shape offers the buttons of the shape it would join; a
// moved flowchart shape shows none.
void DGSelectTool::FollowDraggedFloatings() {
  const DGItem* moved = GetActiveObj();
  DGToolSet* tools = GetToolSet();
  if (!moved) return;
  if (ShapeKinds::IsOrgChartShape(*moved)) {
    // While the pointer is on a button or menu row the floatings are left alone, so that the
    // offered target does not change under it.
    if (tools->GetHoverHit(GetNowPoint()) != kFloatNoHit) return;
    tools->UpdateFloatButtons(GetNowPoint(), true);
    tools->GetHoverHit(GetNowPoint());
  } else if (ShapeKinds::Of(*moved) == ShapeKinds::kFlowchartShape) {
    tools->ClearFloatings();
  }
}

void DGSelectTool::ProcessMouseMove(PointF point, unsigned keys) {
  switch (GetOperateState()) {
    case kOperateOnHandle:
      // A refused point leaves the state unchanged, so the first-step bit goes with the first
      // point that is accepted, however many were refused before it.
      if (!GetActiveObj() || !CalcMovePoint(point, keys)) return;
      ProcessHandler(GetNowPoint(), keys | kStepFirst);
      if (DGSHitCtrlPoint hit; GetCtrlPointAt(GetPressPoint(), hit, false, false) && hit.cpt != GetSelectedCpt())
        SelectCpt(hit.cpt);
      SetOperateState(kOperateDraggingHandle);
      break;
    case kOperateDraggingHandle:
      if (CalcMovePoint(point, keys)) ProcessHandler(GetNowPoint(), keys);
      break;
    case kOperateOnOther:
      if (!GetObjectUnderPress()) return;
      // This case can run again for the same drag when the move below is refused; the comparison
      // keeps the item from being selected a second time.
      if (GetObjectUnderPress() != GetActiveObj()) {
        SelectObject(GetObjectUnderPress());
        AddMiscFlag(kMiscOverlayChanged);
        ToolInvalidateClient(DGView::kRepaintOverlay, true);
      }
      [[fallthrough]];
    case kOperateOnSelected:
      // The state turns to moving once both the point and the move step are accepted. Until then
      // each try is again marked as the first step.
      if (CalcMoveObject(point, keys) && ProcessMove(point, keys | kStepFirst)) {
        SetHitResult(kHitMoving);
        SetOperateState(kOperateMoving);
      }
      break;
    case kOperateMoving:
      if (CalcMoveObject(point, keys)) ProcessMove(point, keys);
      break;
    case kOperateOnEmpty:
      SetNowPoint(point);
      if (GetActiveObj()) SelectObject(nullptr);
      ToolInvalidateFeedback(false);
      SetOperateState(kOperateRubberBand);
      break;
    case kOperateRubberBand:
    case kOperateOnFloatButton:
      SetNowPoint(point);
      ToolInvalidateFeedback(true);
      break;
    case kOperateGanttDrag:
      DragGantt(point);
      break;
    case kOperateOnChartValue:
    case kOperateDraggingChartValue:
      DragChartValue(point);
      break;
    default:
      // The ready state ends up here as well, so the table step also runs for plain hovering.
      ProcessTableMouseMove(point, keys);
      break;
  }
}

void DGSelectTool::LButtonUp(PointF point, unsigned keys) {
  const DGOperate_State state = GetOperateState();
  if (state == kOperateInactive) return;
  // The release commits at the last accepted point: if that is (120, 80) and the button goes up at
  // (122, 81), the drag ends at (120, 80). Text editing keeps the raw point.
  if (state != kOperateTextEditing) point = GetLastPoint();
  SetNowPoint(point);
  SetToolOperating(false);
  switch (state) {
    case kOperateDraggingHandle:
      ProcessHandler(point, keys | kStepRelease);
      break;
    case kOperateMoving:
      ProcessMove(point, keys | kStepRelease);
      break;
    case kOperateOnHandle:
      if (GetActiveObj()) {
        DGSHitCtrlPoint hit;
        if (GetSelectedCpt() && GetCtrlPointAt(point, hit, false, true))
          SelectCpt(hit.cpt);
        else if (GetCtrlPointAt(point, hit, false, false))
          SelectCpt(hit.cpt);
        ToolInvalidateClient(DGView::kRepaintOverlay, true);
      }
      break;
    case kOperateOnChartValue:
    case kOperateOnSelected: {
      // The item is searched for again because a press on the selection returns before recording
      // one. The case below can use the item the press found.
      DGItem* target = GetObjectAt(point, false, false);
      SetObjectUnderPress(target);
      ClickOn(target, true, keys);
      break;
    }
    case kOperateOnOther:
      ClickOn(GetObjectUnderPress(), false, keys);
      break;
    case kOperateOnEmpty:
      // Ctrl held during a click on empty page keeps the selection.
      if ((keys & kToolKeyControl) == 0) {
        SelectObject(nullptr);
        ToolInvalidateClient(DGView::kRepaintOverlay, false);
      }
      break;
    case kOperateRubberBand:
      SelectRubberBand();
      break;
    case kOperateOnFloatButton:
      ProcessDirectors(point);
      break;
    case kOperateGanttDrag:
      ReleaseGanttDrag(point);
      break;
    case kOperateGanttClicked:
      break;
    case kOperateDraggingChartValue:
      DragChartValue(point);
      break;
    default:
      ReleaseInTable(state, point, keys);
      break;
  }
  // Every active state ends in this call, so a new case must break out of the switch and not
  // return, or the tool would not become ready again.
  PostLButtonUp(point, keys);
}

// Closes the gesture. The page break and timer decisions read the operate state and the hit code,
// so they must stay ahead of the resets below.
void DGSelectTool::PostLButtonUp(PointF point, unsigned /*keys*/) {
  DGItem* selected = GetActiveObj();
  if (selected && GetOperateState() != kOperateReady && GetOperateState() != kOperateOnOther)
    if (DGPage* page = GetActivePage()) page->ExtendPageBreaks();
  if (GetView()) {
    const unsigned hit = GetHitResult();
    SetTimer(selected && selected->IsPtOnObj(point, false) && (hit == 0 || hit == kHitBody || hit == kHitMoving));
  }
  ResetGestureFields();
  SetOperateState(kOperateReady);
  SetHitResult(0);
  m_subObjUnderPress = nullptr;
  SetObjectUnderPress(nullptr);
  if (DGToolSet* tools = GetToolSet()) {
    tools->ClearOpeData();
    tools->UpdateFloatButtons(point, false);
    tools->GetHoverHit(point);
  }
}

// Rotation, resizing and table border drags share these fields, so a value left over would offset
// the next drag. The aspect ratio is not among them, as a press on a resize handle records it
// anew.
void DGSelectTool::ResetGestureFields() {
  m_referencePos = 0;
  m_referenceValue = 0;
  m_upperLimit = 0;
  m_scaleAnchor = 0;
  m_moveOffset = PointF();
  m_moveData = RectF();
}

void DGSelectTool::LButtonDblClk(PointF point, unsigned keys) {
  if (GetOperateState() == kOperateInactive) return;
  DGTool::LButtonDblClk(point, keys);
}

// Picks the cursor from the most specific source down: the running gesture, a handle of the
// selection, the selected table, then the topmost item under the point. An unchanged result leaves
// the cursor that is already showing.
DGCursor_Style DGSelectTool::GetCursorStyle(PointF point, unsigned keys) {
  constexpr DGCursor_Style kCursorRotating = 14;
  constexpr DGCursor_Style kCursorCopy = 12;
  constexpr DGCursor_Style kCursorPoint = 6;
  constexpr DGCursor_Style kCursorPin = 15;
  constexpr DGCursor_Style kCursorText = 30;
  constexpr DGCursor_Style kCursorClick = 4;
  constexpr DGCursor_Style kCursorDrawRect = 25;
  constexpr DGCursor_Style kCursorDrawEllipse = 24;
  const unsigned hit = GetHitResult();
  if (IsToolOperating()) {
    if (hit == kHitRotate) return kCursorRotating;
    if (hit == kHitMoving) return (keys & kToolKeyControl) != 0 ? kCursorCopy : kCursorPoint;
    return kCursorUnchanged;
  }
  if (GetActiveObj() && hit != 0) {
    if (hit == kHitEditedText) return kCursorText;
    if (IsResizeHit(hit)) return GetRotatedOperateCS(hit);
    if (hit == kHitRotate) return kCursorRotate;
    if (hit == kHitRotateCentre) return kCursorPin;
    if (hit >= kHitControlFirst && hit < kHitControlFirst + 1000) return kCursorPoint;
    if (hit == kHitBegin || hit == kHitEnd)
      return GetOperateState() == kOperateOverLineEnd ? GetToolSpecialCursorStyle() : kCursorPoint;
    if (hit >= kHitConLineFirst && hit < kHitJointFirst) {
      size_t index = hit - kHitConLineFirst;
      for (const auto& handle : GetConLineCpts()) {
        // The index counts down to the handle meant: a code 2 above the first passes two handles
        // and stops at the third. If the list is shorter, the point cursor below is used.
        if (index-- != 0) continue;
        if (handle->GetSpecial() & 0x10000000) return kCursorSizeWE;
        if (handle->GetSpecial() & 0x20000000) return kCursorSizeNS;
        break;
      }
      return kCursorPoint;
    }
  }
  if (const DGTable* table = hit == 0 ? GetSelectedTable() : nullptr)
    if (const DGCursor_Style style = TableCursor(table->GetTableOpeState(point)); style != kCursorUnchanged)
      return style;
  // A hit code that none of the branches above answered keeps the current cursor, so the item
  // search below runs for a hit of 0 alone.
  if (hit != 0) return kCursorUnchanged;
  DGItem* top = GetTopObjectAt(point, 0);
  if (!top) return GetToolSpecialCursorStyle();
  if (const DGTable* table = top->ObjToTable()) {
    const unsigned code = table->GetTableOpeState(point);
    if (code == DGTable::kOpeEditText) return kCursorText;
    const bool drawing = GetToolsType() == eToolRect || GetToolsType() == eToolEllipse;
    // Over a table's frame the rectangle and ellipse tools ignore the table's cursor; the
    // unchanged value then gives way to the tool's own cursor on the next line.
    const DGCursor_Style style = code == DGTable::kOpeFrame && drawing ? kCursorUnchanged : TableCursor(code);
    return style != kCursorUnchanged ? style : GetToolSpecialCursorStyle();
  }
  if (const DGGuideLine* guide = top->ObjToGuideLine()) return guide->IsVertical() ? kCursorSizeWE : kCursorSizeNS;
  // The drawing cursors appear over an item that is not selected, where a drag draws; over the
  // selected item the move and copy cursors apply.
  if (top != GetActiveObj()) {
    if (GetToolsType() == eToolRect) return kCursorDrawRect;
    if (GetToolsType() == eToolEllipse) return kCursorDrawEllipse;
  }
  if ((keys & kToolKeyControl) != 0) return kCursorCopy;
  if (top->ExistEventClick()) return kCursorClick;
  return kCursorMove;
}
