// Moving items: the parent pin of a box, the begin and end points of a line.
// Inside a group a new position is written relative to the group so that
// the member follows it; at top level it is written as plain values. The
// lock bits veto parts of a move unless the caller forces it, and the texts
// follow their items.
#include <cmath>

#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/text/DGText.h"

using Gdiplus::PointF;

namespace {

// The cached value moves even under a guard; the guarded set then drops an
// unguarded formula, and the cell is linked afresh.
void ShiftCell(FFloat& cell, float d) {
  cell += d;
  cell.SetResultFloat(cell);
  cell.RebuildDependents();
}

}  // namespace

void DGItem::Move(float dx, float dy, bool force) {
  // A move by a value that is no number would poison every cell it reaches.
  if (!std::isfinite(dx) || !std::isfinite(dy)) return;
  if (!force) {
    if (IsLockFlag(DGProtectionSheetU::kLockMoveX)) dx = 0;
    if (IsLockFlag(DGProtectionSheetU::kLockMoveY)) dy = 0;
    if (IsConnector() && IsLockFlag(DGProtectionSheetU::kLockBegin | DGProtectionSheetU::kLockEnd)) return;
  }
  if (dx == 0 && dy == 0) return;
  DGItem* group = GetGroupParent();
  if (IsConnector() && group) {
    SetPointFormulaInParent(group, m_beginPt, GetBeginPt(true) + PointF(dx, dy), true);
    SetPointFormulaInParent(group, m_endPt, GetEndPt(true) + PointF(dx, dy), true);
  } else if (IsConnector()) {
    ShiftCell(m_beginPt.X, dx);
    ShiftCell(m_beginPt.Y, dy);
    ShiftCell(m_endPt.X, dx);
    ShiftCell(m_endPt.Y, dy);
  } else if (group) {
    SetPointFormulaInParent(group, m_parentPin, GetGlobalPin() + PointF(dx, dy), true);
  } else {
    m_parentPin.X.SetResultFloat(m_parentPin.X + dx);
    m_parentPin.Y.SetResultFloat(m_parentPin.Y + dy);
  }
  MoveUpdateText(dx, dy);
}

void DGItem::MoveUpdateText(float dx, float dy) {
  for (DGText* text : m_textSheet) text->MoveUpdateText(dx, dy);
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem()) item->MoveUpdateText(dx, dy);
}

void DGItem::MoveTo(PointF point, bool force) {
  const PointF centre = GetCenterPt();
  Move(point.X - centre.X, point.Y - centre.Y, force);
}

void DGItem::MoveForDisplay(float dx, float dy, bool asChild) {
  if (!std::isfinite(dx) || !std::isfinite(dy)) return;
  if (!asChild) {
    DGItem* group = GetGroupParent();
    if (IsConnector()) {
      if (group) {
        PointF begin = GetBeginPt(true) + PointF(dx, dy);
        PointF end = GetEndPt(true) + PointF(dx, dy);
        group->ToLocal(begin);
        group->ToLocal(end);
        m_beginPt = begin;
        m_endPt = end;
      } else {
        m_beginPt += PointF(dx, dy);
        m_endPt += PointF(dx, dy);
      }
      // A line's pin follows its end points through formulas.
      EvaluateFormula(m_parentPin);
    } else if (group) {
      PointF pin = GetGlobalPin() + PointF(dx, dy);
      group->ToLocal(pin);
      m_parentPin = pin;
    } else {
      m_parentPin += PointF(dx, dy);
    }
    UpdateTransform();
  }
  // Members move with their group's matrix; only their texts' cached
  // outlines need shifting.
  for (DGText* text : m_textSheet) text->OffsetOutline(dx, dy);
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem()) item->MoveForDisplay(dx, dy, true);
}

void DGItem::MoveToHorizontalCenter() {
  const DGPage* page = GetPage();
  if (!page) return;
  const float pageLeft = page->GetTopLeftPt().X;
  const float target = pageLeft + page->GetWidth() / 2 - pageLeft;
  Move(target - (GetTopLeftPt().X + GetWidth() / 2), 0, false);
}

void DGItem::MoveToVerticalMiddle() {
  const DGPage* page = GetPage();
  if (!page) return;
  const float pageTop = page->GetTopLeftPt().Y;
  const float target = pageTop + page->GetHeight() / 2 - pageTop;
  Move(0, target - (GetTopLeftPt().Y + GetHeight() / 2), false);
}

void DGItem::MoveRotatePinTo(PointF p) {
  if (HasGroupParent() || !p.IsFinite()) return;
  // The point in the local frame as the item stands before the pin moves.
  Gdiplus::Matrix inverse = m_matrix;
  if (inverse.Invert() != Gdiplus::Ok) return;
  const PointF local = inverse.Transform(p);
  m_parentPin.X.SetResultFloat(p.X);
  m_parentPin.Y.SetResultFloat(p.Y);
  const float width = GetWidth();
  const float height = GetHeight();
  if (width > 1) {
    m_localPin.X.SetWidthFormula(local.X / width, false);
    m_localPin.X = local.X;
  }
  if (height > 1) {
    m_localPin.Y.SetHeightFormula(local.Y / height, false);
    m_localPin.Y = local.Y;
  }
}
