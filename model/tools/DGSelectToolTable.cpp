// The pointer tool on a table: the bands beside the table select rows and
// columns, the left edge of a cell selects the cell, a drag across cells
// selects the cells it covers, a drag on a border moves that border as one
// undo step, and a click inside a cell edits it.
#include <algorithm>
#include <vector>

#include "model/core/TextIds.h"
#include "model/document/page/DGPage.h"
#include "model/render/DGView.h"
#include "model/table/DGTable.h"
#include "model/tools/DGSelectTool.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "platform/gdiplus/geometry/Matrix.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// The view event that tells the program the table's cell selection changed.
constexpr int kEventCellSelectionChanged = 10;
// A released cell range is never thinner than this, so that it still
// crosses the cell it lies in.
constexpr float kLeastRangeSide = 0.1f;

// The cursors of the table's operation codes.
constexpr DGCursor_Style kCursorColumnBorder = 45;
constexpr DGCursor_Style kCursorRowBorder = 46;
constexpr DGCursor_Style kCursorRowFromRight = 47;
constexpr DGCursor_Style kCursorRowFromLeft = 48;
constexpr DGCursor_Style kCursorColumnFromAbove = 49;
constexpr DGCursor_Style kCursorColumnFromBelow = 50;
constexpr DGCursor_Style kCursorCell = 51;

bool IsModifier(unsigned keys) { return (keys & (kToolKeyControl | kToolKeyShift)) != 0; }

// A point of the table's own units on the page.
PointF PagePointOf(const DGTable& table, PointF local) {
  Gdiplus::Matrix toPage;
  table.GetGlobalTransformWithoutScale(toPage);
  toPage.TransformPoints(&local, 1);
  return local;
}

}  // namespace

DGTable* DGSelectTool::GetSelectedTable() const {
  DGItem* selected = GetActiveObj();
  return selected ? selected->ObjToTable() : nullptr;
}

bool DGSelectTool::SelectTablePart(DGTable& table, unsigned code, PointF point) {
  switch (code) {
    case DGTable::kOpeRowBandLeft:
    case DGTable::kOpeRowBandRight:
      table.SelectRow(point.Y);
      return true;
    case DGTable::kOpeColumnBandTop:
    case DGTable::kOpeColumnBandBottom:
      table.SelectCol(point.X);
      return true;
    case DGTable::kOpeSelectCell:
      table.SelectCell(point);
      return true;
    default:
      return false;
  }
}

void DGSelectTool::OnLBDownSelTable(PointF point) {
  DGTable* table = GetSelectedTable();
  if (!table) return;
  unsigned code = table->GetTableOpeState(point);
  if (code == DGTable::kOpeEditText) {
    code = kOperateInSelectedCell;
  } else {
    table->EndEditCell();
  }
  if (SelectTablePart(*table, code, point)) {
    if (DGToolSet* tools = GetToolSet()) tools->NotifyViewEventsProc(kEventCellSelectionChanged);
    ToolInvalidateClient(DGView::kRepaintOverlay, true);
  } else if (code == DGTable::kOpeRowBorder || code == DGTable::kOpeColumnBorder) {
    PrepareBorderDrag(*table, point, code == DGTable::kOpeRowBorder);
  } else if (code == DGTable::kOpeFrame) {
    code = kOperateOnSelected;
  }
  SetOperateState(code);
}

void DGSelectTool::OnLBDownNotSelTable(PointF point) {
  DGItem* under = GetObjectUnderPress();
  DGTable* table = under ? under->ObjToTable() : nullptr;
  if (!table) return;
  const unsigned code = table->GetTableOpeState(point);
  const bool border = code == DGTable::kOpeRowBorder || code == DGTable::kOpeColumnBorder;
  // The bands, a cell's edge and the borders select the table at once; a
  // press inside a cell waits for the release or the drag.
  if (code >= DGTable::kOpeRowBandLeft && code <= DGTable::kOpeColumnBorder) SelectObject(table);
  SelectTablePart(*table, code, point);
  AddMiscFlag(kMiscOverlayChanged);
  ToolInvalidateClient(DGView::kRepaintOverlay, true);
  if (border) PrepareBorderDrag(*table, point, code == DGTable::kOpeRowBorder);
  const bool own = code >= DGTable::kOpeRowBandLeft && code <= DGTable::kOpeEditText && code != DGTable::kOpeFrame;
  SetOperateState(own ? code : kOperateOnOther);
}

void DGSelectTool::PrepareBorderDrag(DGTable& table, PointF point, bool rows) {
  float lower = 0;
  float upper = 0;
  const float border = table.GetSizeCellPos(point, lower, upper, rows);
  m_referencePos = border;
  m_referenceValue = lower;
  m_upperLimit = upper;
  // The now point lies on the border, so that the drag's offset is the
  // border's move.
  PointF local = point;
  table.ToLocal(local);
  (rows ? local.Y : local.X) = border;
  const PointF onBorder = PagePointOf(table, local);
  PointF now = GetNowPoint();
  (rows ? now.Y : now.X) = rows ? onBorder.Y : onBorder.X;
  SetNowPoint(now);
  const float low = lower == DGTable::kNoLowerLimit ? border : border + lower;
  const float high = upper == DGTable::kNoUpperLimit ? border : border + upper;
  if (DGToolSet* tools = GetToolSet()) tools->CollectTableBorders(border, low, high, rows);
}

void DGSelectTool::ProcessTableMouseMove(PointF point, unsigned keys) {
  switch (GetOperateState()) {
    case DGTable::kOpeEditText:
      SelectObject(GetObjectUnderPress());
      [[fallthrough]];
    case kOperateInSelectedCell:
      AddMiscFlag(kMiscOverlayChanged);
      SetNowPoint(point);
      ToolInvalidateClient(DGView::kRepaintOverlay, true);
      SetOperateState(kOperateCellRange);
      break;
    case kOperateCellRange:
      SetNowPoint(point);
      if (DGTable* table = GetSelectedTable(); table && table->SelectCellsDiff(SpannedRect(GetPressPoint(), point))) {
        AddMiscFlag(kMiscOverlayChanged);
        ToolInvalidateFeedback(true);
      }
      break;
    case DGTable::kOpeColumnBorder:
    case kOperateDraggingColumnBorder:
      DragTableBorder(point, keys, false);
      break;
    case DGTable::kOpeRowBorder:
    case kOperateDraggingRowBorder:
      DragTableBorder(point, keys, true);
      break;
    default:
      break;
  }
}

void DGSelectTool::DragTableBorder(PointF point, unsigned keys, bool rows) {
  if (!CalcMoveTableBroder(point, keys, rows)) return;
  const PointF now = GetNowPoint();
  const PointF press = GetPressPoint();
  const float moved = rows ? now.Y - press.Y : now.X - press.X;
  (rows ? m_moveOffset.Y : m_moveOffset.X) =
      std::clamp(moved, m_referenceValue, std::max(m_referenceValue, m_upperLimit));
  AddMiscFlag(kMiscOverlayChanged);
  ToolInvalidateFeedback(true);
  SetOperateState(rows ? kOperateDraggingRowBorder : kOperateDraggingColumnBorder);
}

std::vector<PointF> DGSelectTool::TableBorderLine() const {
  const DGOperate_State state = GetOperateState();
  const DGTable* table = GetSelectedTable();
  if (!table || (state != kOperateDraggingRowBorder && state != kOperateDraggingColumnBorder)) return {};
  if (state == kOperateDraggingRowBorder) {
    const float y = m_referencePos + m_moveOffset.Y;
    return {PagePointOf(*table, PointF(0, y)), PagePointOf(*table, PointF(table->GetWidth(), y))};
  }
  const float x = m_referencePos + m_moveOffset.X;
  return {PagePointOf(*table, PointF(x, 0)), PagePointOf(*table, PointF(x, table->GetHeight()))};
}

void DGSelectTool::CommitBorderDrag(bool rows) {
  DGTable* table = GetSelectedTable();
  DGPage* page = table ? table->GetPage() : nullptr;
  // A drag that came back to where it began changes nothing.
  if (!page || (rows ? m_moveOffset.Y : m_moveOffset.X) == 0) return;
  DGOpeAssist::PreUndoAction2(page, TextIds::Steps::kSizeCells);
  DGOpeAssist::StartOperator(table, eMsgSize, false, 0);
  const RectF before = DGOpeAssist::GetUnionDirtyRect();
  if (rows)
    table->SizeRowCell(m_referencePos, m_moveOffset.Y);
  else
    table->SizeColCell(m_referencePos, m_moveOffset.X);
  DGOpeAssist::UpdateOperateData();
  RectF dirty;
  RectF::Union(dirty, before, DGOpeAssist::GetUnionDirtyRect());
  DGOpeAssist::FinishOperator();
  DGOpeAssist::AddUndoAction();
  UpdateOperatingCpts(false);
  ToolInvalidateShapes(dirty, true, true);
}

void DGSelectTool::ReleaseInTable(DGOperate_State state, PointF point, unsigned keys) {
  switch (state) {
    case kOperateDraggingColumnBorder:
    case kOperateDraggingRowBorder:
      CommitBorderDrag(state == kOperateDraggingRowBorder);
      break;
    case kOperateInSelectedCell:
      ReleaseInSelectedCell(point, keys);
      break;
    case DGTable::kOpeEditText:
      if (IsModifier(keys) || GetToolSubType() == 1) {
        ClickOn(GetObjectUnderPress(), false, keys);
        return;
      }
      SelectObject(GetObjectUnderPress());
      if (DGTable* table = GetSelectedTable()) table->StartEditCell(point);
      break;
    case kOperateCellRange:
      if (DGTable* table = GetSelectedTable()) {
        RectF range = SpannedRect(GetPressPoint(), GetNowPoint());
        range.Width = std::max(range.Width, kLeastRangeSide);
        range.Height = std::max(range.Height, kLeastRangeSide);
        table->SelectCells(range, true);
        if (DGToolSet* tools = GetToolSet()) tools->NotifyViewEventsProc(kEventCellSelectionChanged);
      }
      break;
    default:
      break;
  }
}

// A click in a cell of the selected table edits the cell; with Shift it
// extends the cell selection to the cell, with Ctrl it is a click on the
// table as on any selected item.
void DGSelectTool::ReleaseInSelectedCell(PointF point, unsigned keys) {
  DGTable* table = GetSelectedTable();
  if (!table) return;
  DGItem* target = GetObjectAt(point, false, false);
  if ((keys & kToolKeyShift) != 0 && target == table) {
    ExtendCellSelection(*table, point);
    return;
  }
  if (IsModifier(keys) || GetToolSubType() == 1) {
    ClickOn(target, true, keys);
    return;
  }
  if (target == table || (target && GetTopObjectAt(point, 0) == table)) {
    table->StartEditCell(point);
  } else if (target) {
    SelectObject(target);
  }
}

// The cells between the first selected (or edited) cell and the point are
// selected; a selected cell under the point is edited instead.
void DGSelectTool::ExtendCellSelection(DGTable& table, PointF point) {
  DGTableCell* under = table.GetCellAt(point);
  if (under && under->IsSelected()) {
    table.StartEditCell(under);
    return;
  }
  std::vector<DGTableCell*> selected;
  table.GetSelectedCells(selected, false);
  if (selected.empty()) {
    table.ClearSelFlag(true);
  } else {
    const RectF anchor = selected.front()->GetRect();
    const PointF corner = PagePointOf(table, PointF(anchor.X + anchor.Width / 2, anchor.Y + anchor.Height / 2));
    table.SelectCells(SpannedRect(corner, point), true);
  }
  if (DGToolSet* tools = GetToolSet()) tools->NotifyViewEventsProc(kEventCellSelectionChanged);
  AddMiscFlag(kMiscOverlayChanged);
  ToolInvalidateClient(DGView::kRepaintOverlay, true);
}

DGCursor_Style DGSelectTool::TableCursor(unsigned code) {
  switch (code) {
    case DGTable::kOpeColumnBorder:
      return kCursorColumnBorder;
    case DGTable::kOpeRowBorder:
      return kCursorRowBorder;
    case DGTable::kOpeSelectCell:
      return kCursorCell;
    case DGTable::kOpeColumnBandTop:
      return kCursorColumnFromAbove;
    case DGTable::kOpeColumnBandBottom:
      return kCursorColumnFromBelow;
    case DGTable::kOpeRowBandRight:
      return kCursorRowFromRight;
    case DGTable::kOpeRowBandLeft:
      return kCursorRowFromLeft;
    case DGTable::kOpeFrame:
      return kCursorMove;
    default:
      return kCursorUnchanged;
  }
}
