// Resizing items. A box changes its width and height and moves its pin so
// that the anchor point of the box keeps its place on the page; a line is
// resized by moving one end point along its own direction.
#include <cmath>

#include "model/core/DGConnectTo.h"
#include "model/core/DGItem.h"
#include "model/core/ScaleAnchor.h"

using Gdiplus::PointF;

namespace {

// p turned by angle degrees about centre.
PointF TurnAbout(PointF p, float angle, PointF centre) {
  Gdiplus::Matrix turn;
  turn.RotateAt(angle, centre);
  return turn.Transform(p);
}

}  // namespace

void DGItem::ScaleOffset(float dw, float dh, unsigned anchor) {
  if (!std::isfinite(dw) || !std::isfinite(dh)) return;
  const float oldW = GetWidth();
  const float oldH = GetHeight();
  if (oldW + dw < 0) dw = -oldW;
  if (oldH + dh < 0) dh = -oldH;
  // Values only: a guard keeps the old size, other formulas stay until
  // SetSize below writes the size cells.
  m_width = oldW + dw;
  m_height = oldH + dh;
  EvaluateFormula(m_localPin);
  const PointF pin = m_localPin.ResultPointF();
  const float newW = GetWidth();
  const float newH = GetHeight();
  const PointF shift = ScaleAnchor::Shift(anchor, oldW, newW, oldH, newH);
  const PointF moved(pin.X + shift.X, pin.Y + shift.Y);
  SetGlobalPin(m_matrix.Transform(moved), false);
  SetSize(newW, newH, true, true);
}

void DGItem::ScaleToSize(float width, float height, unsigned anchor) {
  ScaleOffset(width - GetWidth(), height - GetHeight(), anchor);
}

void DGItem::ScaleToRatio(float rx, float ry, unsigned anchor) {
  ScaleOffset((rx - 1) * GetWidth(), (ry - 1) * GetHeight(), anchor);
}

void DGItem::ScaleToSize2D(float w, float h) {
  if (!IsConnector() || !std::isfinite(w) || !std::isfinite(h)) return;
  const bool beginGlued = IsConnected(DGConnectTo::kPartBegin);
  const bool endGlued = IsConnected(DGConnectTo::kPartEnd);
  const PointF begin = GetBeginPt(true);
  const PointF end = GetEndPt(true);
  if (GetObjectType() == eObjConnectLine) {
    if (!beginGlued && endGlued) {
      SetBeginPt(PointF(end.X - w, end.Y - h));
    } else {
      RemoveConnect(DGConnectTo::kPartEnd);
      SetEndPt(PointF(begin.X + w, begin.Y + h));
    }
    return;
  }
  // The height is computed from the end points when an end-point cell
  // feeds it.
  const bool heightFollows = m_beginPt.X.IsDependent(&m_height) || m_beginPt.Y.IsDependent(&m_height) ||
                             m_endPt.X.IsDependent(&m_height) || m_endPt.Y.IsDependent(&m_height);
  const float angle = GetGlobalAngle();
  if (beginGlued || !endGlued) {
    RemoveConnect(DGConnectTo::kPartEnd);
    PointF e = TurnAbout(end, -angle, begin);
    e.X = begin.X + w;
    if (heightFollows) e.Y = begin.Y + h;
    SetEndPt(TurnAbout(e, angle, begin));
  } else {
    PointF b = TurnAbout(begin, -angle, end);
    b.X = end.X - w;
    if (heightFollows) b.Y = end.Y - h;
    SetBeginPt(TurnAbout(b, angle, end));
  }
  const bool boxless = GetObjectType() == eObjLine || m_miscSheet.IsMiscFlag(DGMiscSheet::kNoAlignBox);
  if (!heightFollows && !boxless) SetSize(0, h, false, true);
}
