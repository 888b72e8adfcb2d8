// Where an item is: its local matrix from the transform cells, the chain of
// local matrices up to the layer, and the page points and angles derived
// from them.
#include <cmath>

#include "model/core/DGItem.h"
#include "model/core/ItemAngles.h"

using Gdiplus::Matrix;
using Gdiplus::MatrixOrderAppend;
using Gdiplus::PointF;

DGItem* DGItem::GetGroupParent() const { return HasGroupParent() ? GetParent()->ObjToItem() : nullptr; }

// Every step is appended, so it acts on the result of the steps before it: mirror about the local
// pin, turn about it, then carry it onto the parent pin. With pin (10, 5), parent pin (100, 50),
// flip X and no angle, point (0, 0) goes to (20, 0) and then to (110, 45), while the pin itself
// lands on (100, 50).
void DGItem::UpdateTransform() {
  const PointF pin = m_localPin.ResultPointF();
  const PointF parentPin = m_parentPin.ResultPointF();
  m_matrix.Reset();
  if (IsFlipX()) {
    m_matrix.Scale(-1, 1, MatrixOrderAppend);
    m_matrix.Translate(2 * pin.X, 0, MatrixOrderAppend);
  }
  if (IsFlipY()) {
    m_matrix.Scale(1, -1, MatrixOrderAppend);
    m_matrix.Translate(0, 2 * pin.Y, MatrixOrderAppend);
  }
  m_matrix.Translate(-pin.X, -pin.Y, MatrixOrderAppend);
  m_matrix.Rotate(m_angle.ResultFloat(), MatrixOrderAppend);
  m_matrix.Translate(pin.X, pin.Y, MatrixOrderAppend);
  m_matrix.Translate(parentPin.X - pin.X, parentPin.Y - pin.Y, MatrixOrderAppend);
}

// Appends only the rounding difference: a shift of 90.4 gets -0.4 and becomes 90. The difference
// comes from the cells, not the matrix, so a second call without UpdateTransform in between would
// shift again.
void DGItem::RoundPinTranslation() {
  const PointF pin = m_localPin.ResultPointF();
  const PointF parentPin = m_parentPin.ResultPointF();
  const float dx = parentPin.X - pin.X;
  const float dy = parentPin.Y - pin.Y;
  if (std::isfinite(dx) && std::isfinite(dy))
    m_matrix.Translate(std::round(dx) - dx, std::round(dy) - dy, MatrixOrderAppend);
}

// Multiplies from the item outwards, so a point passes through its own matrix before those of its
// groups.
void DGItem::GetGlobalTransformWithoutScale(Matrix& m) const {
  m.Reset();
  for (const DGItem* frame = this; frame; frame = frame->GetGroupParent())
    m.Multiply(&frame->m_matrix, MatrixOrderAppend);
}

void DGItem::ToLocal(PointF& p) const { ToLocal(&p, 1); }

void DGItem::ToLocal(PointF* p, int count) const {
  Matrix m;
  GetGlobalTransformWithoutScale(m);
  // Points stay as they were when the chain has no inverse, for instance after a zero scale.
  if (m.Invert() == Gdiplus::Ok) m.TransformPoints(p, count);
}

void DGItem::ToWorld(PointF& p) const { ToWorld(&p, 1); }

void DGItem::ToWorld(PointF* p, int count) const {
  Matrix m;
  GetGlobalTransformWithoutScale(m);
  m.TransformPoints(p, count);
}

PointF DGItem::GetGlobalPin() const {
  PointF pin = m_localPin.ResultPointF();
  ToWorld(pin);
  return pin;
}

// Takes the local pin off the global one without turning it, so this is the corner of the
// unrotated frame.
PointF DGItem::GetTopLeftPt() const {
  const PointF pin = GetGlobalPin();
  const PointF local = m_localPin.ResultPointF();
  return PointF(static_cast<float>(static_cast<double>(pin.X) - local.X),
                static_cast<float>(static_cast<double>(pin.Y) - local.Y));
}

PointF DGItem::GetCenterPt() const {
  const PointF topLeft = GetTopLeftPt();
  return PointF(topLeft.X + 0.5f * GetWidth(), topLeft.Y + 0.5f * GetHeight());
}

float DGItem::GetGlobalAngle() const {
  float angle = m_angle.ResultFloat();
  for (const DGItem* frame = GetGroupParent(); frame; frame = frame->GetGroupParent())
    angle = WrapItemAngle(angle + frame->m_angle.ResultFloat());
  return angle;
}

int DGItem::GetFlipTimes(int& flipX, int& flipY) const {
  flipX = 0;
  flipY = 0;
  for (const DGItem* frame = this; frame; frame = frame->GetGroupParent()) {
    if (frame->IsFlipX()) ++flipX;
    if (frame->IsFlipY()) ++flipY;
  }
  return flipX + flipY;
}

void DGItem::GetAbsBoundingBoxPts(PointF* pts) const {
  const float width = GetWidth();
  const float height = GetHeight();
  pts[0] = PointF(0, 0);
  pts[1] = PointF(width, 0);
  pts[2] = PointF(width, height);
  pts[3] = PointF(0, height);
  ToWorld(pts, 4);
}
