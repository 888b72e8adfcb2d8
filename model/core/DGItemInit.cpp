// Placing a new item from a rectangle, and switching an item between box
// (two-dimensional) and line (one-dimensional) behaviour.
#include <cmath>

#include "model/core/DGItem.h"
#include "platform/gdiplus/geometry/Matrix.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

// Places the item in the given rectangle, then evaluates the transform cells before updating the
// transform. The outline is refreshed once the cells are set; keepText has no effect.
void DGItem::InitData(RectF rect, bool spawnPoints, bool /*keepText*/) {
  PlaceInRect(rect);
  SetMaster();
  EvaluateTransFormula();
  UpdateTransform();
  EvaluateDataFormula();
  RemoveSelFlag(kSelUntransformed, false);
  BuildDependents();
  UpdateOutline(false);
  CalcAlginment(false);
  if (spawnPoints) AutoSpawnCPoints(false);
}

// Takes the rectangle from the item's own outline, so that is refreshed before PlaceInRect reads
// it. Unlike the overload above, data formulas are not evaluated here.
void DGItem::InitData(bool spawnPoints) {
  UpdateOutline(false);
  PlaceInRect(GetOutline());
  SetMaster();
  EvaluateTransFormula();
  UpdateTransform();
  RemoveSelFlag(kSelUntransformed, false);
  BuildDependents();
  CalcAlginment(false);
  if (spawnPoints) AutoSpawnCPoints(false);
}

void DGItem::PlaceInRect(RectF rect) {
  m_angle.SetResultFloat(0);
  m_width.SetResultFloat(rect.Width);
  m_height.SetResultFloat(rect.Height);
  // The local pin is a proportion of the size, so it stays central on a resize; with X 10 and
  // width 40 the parent pin's X becomes 30.
  m_localPin.X.SetWidthFormula(0.5f, false);
  m_localPin.Y.SetHeightFormula(0.5f, false);
  m_parentPin.X.SetResultFloat(rect.X + 0.5f * rect.Width);
  m_parentPin.Y.SetResultFloat(rect.Y + 0.5f * rect.Height);
}

void DGItem::ConvertConnector(bool toLine) {
  if (toLine == IsConnector()) return;
  if (toLine) {
    const PointF c = GetCenterPt();
    const float half = 0.5f * GetWidth();
    // A centre of (50, 20) and width 40 give ends (30, 20) and (70, 20), then turned about the
    // centre by the item's global angle.
    PointF ends[2] = {{c.X - half, c.Y}, {c.X + half, c.Y}};
    const float angle = GetGlobalAngle();
    if (angle != 0) {
      Gdiplus::Matrix turn;
      turn.RotateAt(angle, c);
      turn.TransformPoints(ends, 2);
    }
    SetObjectType(static_cast<DGObject_Type>(GetObjectType() | eObjOneDimBit));
    SetBeginPt(ends[0]);
    SetEndPt(ends[1]);
    m_width.SetConWidthFormula();
    m_angle.SetConAngleFormula();
    m_parentPin.X.SetConXCenterFormula();
    m_parentPin.Y.SetConYCenterFormula();
    for (FFloat* cell : {&m_width, &m_angle, &m_parentPin.X, &m_parentPin.Y}) {
      cell->ClearPresRelation();
      cell->BuildDependents();
    }
    return;
  }
  SetObjectType(static_cast<DGObject_Type>(GetObjectType() & ~eObjOneDimBit));
  // The ends drop their formulas and relations, so a former line no longer follows what they
  // referred to.
  for (FFloat* cell : {&m_beginPt.X, &m_beginPt.Y, &m_endPt.X, &m_endPt.Y}) {
    cell->ClearFormula();
    cell->ClearRelations(false);
  }
  SetGlobalPin(GetCenterPt(), true);
  SetSize(GetWidth(), GetHeight(), true, true);
  SetGlobalAngle(GetGlobalAngle());
}
