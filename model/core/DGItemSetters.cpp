// The setters through which tools, connectors and layouts change an item's
// size, pin and angle, and the passes that evaluate its cells. An item on a
// layer gets plain numbers; an item inside a group gets formulas relative to
// the group's size, so that it stretches with the group.
#include <cmath>
#include <initializer_list>

#include "base/DGException.h"
#include "model/core/DGItem.h"
#include "model/core/ItemAngles.h"

using Gdiplus::PointF;

namespace {

// A reference size that formulas may divide by: finite and at least one
// unit either way.
bool IsUsableSize(float size) { return std::isfinite(size) && std::fabs(size) >= 1.0f; }

// One coordinate as size*k of the reference, keeping the value unless the
// cell is guarded; a plain value where the size cannot be divided by.
void StoreRelative(FFloat& cell, float value, float size, bool byWidth, bool ofParent) {
  if (!IsUsableSize(size) || !std::isfinite(value)) {
    cell.SetResultFloat(value);
    return;
  }
  // The factor is the share of the reference size: a value of 30 against a size of 120 is written
  // as 0.25 of the width or height.
  if (byWidth)
    cell.SetWidthFormula(value / size, ofParent);
  else
    cell.SetHeightFormula(value / size, ofParent);
  if (!cell.IsGuard()) cell.SetFloatValue(value);
}

}  // namespace

// Only a DGException is caught, so one cell whose formula fails does not stop a pass over many
// cells; other exceptions still reach the caller.
void DGItem::EvaluateFormula(FValue& cell) {
  try {
    cell.Evaluate();
  } catch (const DGException&) {
    // The cell keeps what its evaluation left in it.
  }
}

void DGItem::EvaluateFormula(FPoint& cell) {
  EvaluateFormula(cell.X);
  EvaluateFormula(cell.Y);
}

// A connector's end points are evaluated before its size, pins, angle and flips. Each cell goes
// through the catching overload, so a failure in one leaves the later ones still to be evaluated.
void DGItem::EvaluateTransFormula() {
  if (IsConnector()) {
    EvaluateFormula(m_beginPt);
    EvaluateFormula(m_endPt);
  }
  for (FValue* cell : std::initializer_list<FValue*>{&m_width, &m_height, &m_parentPin.X, &m_parentPin.Y, &m_localPin.X,
                                                     &m_localPin.Y, &m_angle, &m_flipX, &m_flipY})
    EvaluateFormula(*cell);
}

void DGItem::EvaluateDataFormula() {
  m_userSheet.EvaluateFormula();
  m_controlSheet.EvaluateFormula();
  m_propertySheet.EvaluateFormula();
  m_variableSheet.EvaluateFormula();
  m_cpointSheet.EvaluateFormula();
  m_actionSheet.EvaluateFormula();
  EvaluateFormula(m_miscSheet.HideText);
  EvaluateFormula(m_miscSheet.HideShape);
  m_textSheet.EvaluateFormula();
}

// The reference may be the item itself, in which case the formulas refer to its own size instead
// of the parent's. Dependents are rebuilt once both coordinates are stored; without a reference
// nothing changes.
void DGItem::SetPointFormulaInParent(DGItem* ref, FPoint& cell, PointF pt, bool toLocal) {
  if (!ref) return;
  const bool ofParent = ref != this;
  if (toLocal) ref->ToLocal(pt);
  StoreRelative(cell.X, pt.X, ref->GetWidth(), true, ofParent);
  StoreRelative(cell.Y, pt.Y, ref->GetHeight(), false, ofParent);
  cell.X.RebuildDependents();
  cell.Y.RebuildDependents();
}

void DGItem::SetValueFormulaInParent(DGItem* ref, FFloat& cell, float v, bool horizontal, bool toLocal) {
  if (!ref) return;
  const bool ofParent = ref != this;
  PointF point(v, 0);
  if (toLocal) ref->ToLocal(point);
  const float value = point.X;
  // The plain number is stored first, so it is what remains when the value is not finite or the
  // reference size is too small to divide by.
  cell.SetResultFloat(value);
  if (!std::isfinite(value)) return;
  const float size = horizontal ? ref->GetWidth() : ref->GetHeight();
  if (!IsUsableSize(size)) return;
  if (horizontal)
    cell.SetWidthFormula(value / size, ofParent);
  else
    cell.SetHeightFormula(value / size, ofParent);
}

// Each axis passes through up to three steps: the cell's own handling of the value, a formula
// relative to the group, then a plain number. A step that settles an axis clears its flag so that
// later steps do not overwrite it.
void DGItem::SetSize(float width, float height, bool setWidth, bool setHeight) {
  if (IsConnector()) {
    // For a connector the caller's flags are replaced: both axes are set, except one that an end
    // point cell reports a dependence on.
    setWidth = setHeight = true;
    for (const FFloat* end : {&m_beginPt.X, &m_beginPt.Y, &m_endPt.X, &m_endPt.Y}) {
      if (end->IsDependent(&m_width)) setWidth = false;
      if (end->IsDependent(&m_height)) setHeight = false;
    }
  }
  if (setWidth && m_width.FunSetSelfValue(width)) {
    EvaluateFormula(m_width);
    setWidth = false;
  }
  if (setHeight && m_height.FunSetSelfValue(height)) {
    EvaluateFormula(m_height);
    setHeight = false;
  }
  if (const DGItem* group = GetGroupParent()) {
    const float pw = group->GetWidth();
    const float ph = group->GetHeight();
    const float angle = m_angle.ResultFloat();
    // Unturned, each axis needs only its own group size: a width of 50 in a group 200 wide becomes
    // 0.25 of the group's width. An axis whose group size is unusable keeps its flag and gets a
    // plain number below.
    if (angle == 0) {
      if (setWidth && IsUsableSize(pw) && std::isfinite(width)) {
        m_width.SetWidthFormula(width / pw, true);
        setWidth = false;
      }
      if (setHeight && IsUsableSize(ph) && std::isfinite(height)) {
        m_height.SetHeightFormula(height / ph, true);
        setHeight = false;
      }
    } else if (IsUsableSize(pw) && IsUsableSize(ph) && std::isfinite(angle)) {
      // A turned side runs along both group axes, so each formula combines a share of the group's
      // width with one of its height, and the two shares swap places between width and height.
      // Both group sizes must therefore be usable.
      const AngleShares share(angle);
      if (setWidth && std::isfinite(width)) m_width.SetSizeFormula(width * share.c / pw, width * share.s / ph, true);
      if (setHeight && std::isfinite(height))
        m_height.SetSizeFormula(height * share.s / pw, height * share.c / ph, true);
      m_width.RebuildDependents();
      m_height.RebuildDependents();
      return;
    }
  }
  if (setWidth) m_width.SetResultFloat(width);
  if (setHeight) m_height.SetResultFloat(height);
  m_width.RebuildDependents();
  m_height.RebuildDependents();
}

void DGItem::SetGlobalPin(PointF pt, bool toLocal) {
  if (IsConnector()) return;
  PlacePointCells(m_parentPin, pt, toLocal);
}

// Takes an angle on the page and stores it relative to the group: 90 degrees in a group turned by
// 30 is stored as 60. Inside a group, a changed angle also means new size formulas, because their
// shares of the group's width and height depend on the angle.
void DGItem::SetGlobalAngle(float angle) {
  if (!std::isfinite(angle)) return;
  const float old = m_angle.ResultFloat();
  const DGItem* group = GetGroupParent();
  if (group) angle -= group->GetGlobalAngle();
  m_angle.SetResultFloat(WrapItemAngle(angle));
  // The result is read back from the cell because wrapping may have changed the number, and the
  // comparison must use what the cell now holds.
  const float now = m_angle.ResultFloat();
  if (now == old || !group) return;
  const float pw = group->GetWidth();
  const float ph = group->GetHeight();
  // Both sizes are read before either cell is rewritten, so the new formulas start from the item's
  // present size.
  const float w = GetWidth();
  const float h = GetHeight();
  if (now == 0) {
    if (IsUsableSize(pw))
      m_width.SetWidthFormula(w / pw, true);
    else
      m_width.SetResultFloat(w);
    if (IsUsableSize(ph))
      m_height.SetHeightFormula(h / ph, true);
    else
      m_height.SetResultFloat(h);
  } else if (IsUsableSize(pw) && IsUsableSize(ph)) {
    SetTurnedSizeFormulas(m_width, m_height, w, h, now, pw, ph, true);
  } else {
    m_width.SetResultFloat(w);
    m_height.SetResultFloat(h);
  }
  m_width.RebuildDependents();
  m_height.RebuildDependents();
}
