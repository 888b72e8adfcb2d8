// Resizing items. A box changes its width and height and moves its pin so
// that the anchor point of the box keeps its place on the page; a line is
// resized by moving one end point along its own direction.
#include <cmath>

#include "model/core/DGConnectTo.h"
#include "model/core/DGItem.h"

using Gdiplus::PointF;

namespace {

// Anchor codes of ScaleOffset: the point of the box that stays in place.
enum Anchor : unsigned {
  kBottomRight = 10,
  kBottomMiddle = 11,
  kBottomLeft = 12,
  kLeftMiddle = 13,
  kTopLeft = 14,
  kTopMiddle = 15,
  kTopRight = 16,
  kRightMiddle = 17,
};

// How far the pin moves along one axis, in the old local frame, when the
// size goes from oldSize to newSize: the whole change when the far side is
// fixed, none when the near side is, half of it otherwise.
float PinShift(float oldSize, float newSize, bool farFixed, bool middleFixed, bool nearFixed) {
  if (farFixed) return oldSize - newSize;
  if (middleFixed) return oldSize / 2 - newSize / 2;
  if (nearFixed) return 0;
  return (oldSize - newSize) / 2;
}

float ShiftX(unsigned anchor, float oldW, float newW) {
  const bool farFixed = anchor == kBottomRight || anchor == kTopRight || anchor == kRightMiddle;
  const bool middleFixed = anchor == kBottomMiddle || anchor == kTopMiddle;
  const bool nearFixed = anchor == kBottomLeft || anchor == kLeftMiddle || anchor == kTopLeft;
  return PinShift(oldW, newW, farFixed, middleFixed, nearFixed);
}

float ShiftY(unsigned anchor, float oldH, float newH) {
  const bool farFixed = anchor == kBottomRight || anchor == kBottomMiddle || anchor == kBottomLeft;
  const bool middleFixed = anchor == kLeftMiddle || anchor == kRightMiddle;
  const bool nearFixed = anchor == kTopLeft || anchor == kTopMiddle || anchor == kTopRight;
  return PinShift(oldH, newH, farFixed, middleFixed, nearFixed);
}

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
  const PointF moved(pin.X + ShiftX(anchor, oldW, newW), pin.Y + ShiftY(anchor, oldH, newH));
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
