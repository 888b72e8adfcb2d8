/*
 * Computes where an item lies on the page from its pin, angle and flip cells. LocalTransform
 * builds the matrix of one frame and GlobalTransform chains these from the item outwards; the
 * corners, the global pin and the page-to-local mapping all go through that chain. PlaceGlobalPin
 * goes the other way and writes a cell.
 */
#include "model/geometry/ItemFrame.h"

#include "model/core/DGItem.h"
#include "platform/gdiplus/Matrix.h"

using Gdiplus::Matrix;
using Gdiplus::MatrixOrderAppend;
using Gdiplus::PointF;

namespace {

// The items whose frames lie between the node and the page: the node and its
// ancestors up to, not including, the first layer.
template <class Visit>
void ForEachFrame(DGObject* node, Visit visit) {
  // A node that is no item adds no frame, but the walk goes on to its parent.
  for (; node && node->GetObjectType() != eObjLayer; node = node->GetParent())
    if (DGItem* item = node->ObjToItem()) visit(*item);
}

float WrapAngle(float angle) {
  // Takes off or adds one turn at most, which is enough for the sum of two angles that each lie
  // within -180 to 180.
  if (angle > 180) angle -= 360;
  if (angle < -180) angle += 360;
  return angle;
}

}  // namespace

namespace ItemFrame {

void LocalTransform(DGItem& item, Matrix& matrix) {
  const PointF pin = item.GetDGLocalPin().ResultPointF();
  const PointF parentPin = item.GetDGParentPin().ResultPointF();
  matrix.Reset();
  // Mirroring about x = 0 and then moving by twice the pin mirrors about the pin: with pin.X 30, x
  // = 10 goes to -10 and then to 50.
  if (item.IsFlipX()) {
    matrix.Scale(-1, 1, MatrixOrderAppend);
    matrix.Translate(2 * pin.X, 0, MatrixOrderAppend);
  }
  if (item.IsFlipY()) {
    matrix.Scale(1, -1, MatrixOrderAppend);
    matrix.Translate(0, 2 * pin.Y, MatrixOrderAppend);
  }
  // The pin has to be at the origin while the turn is made, or it would move. With pin (30, 20)
  // and parent pin (100, 50) it goes to (0, 0), back to (30, 20) and on to (100, 50).
  matrix.Translate(-pin.X, -pin.Y, MatrixOrderAppend);
  matrix.Rotate(item.GetDGAngle().ResultFloat(), MatrixOrderAppend);
  matrix.Translate(pin.X, pin.Y, MatrixOrderAppend);
  matrix.Translate(parentPin.X - pin.X, parentPin.Y - pin.Y, MatrixOrderAppend);
}

void GlobalTransform(DGItem& item, Matrix& matrix) {
  matrix.Reset();
  ForEachFrame(&item, [&](DGItem& frame) {
    Matrix local;
    LocalTransform(frame, local);
    matrix.Multiply(&local, MatrixOrderAppend);
  });
}

void ToLocal(DGItem& item, PointF& point) {
  Matrix matrix;
  GlobalTransform(item, matrix);
  if (matrix.Invert() == Gdiplus::Ok) matrix.TransformPoints(&point);
}

PointF GlobalPin(DGItem& item) {
  PointF pin = item.GetDGLocalPin().ResultPointF();
  Matrix matrix;
  GlobalTransform(item, matrix);
  matrix.TransformPoints(&pin);
  return pin;
}

float GlobalAngle(DGItem& item) {
  float angle = 0;
  bool own = true;
  ForEachFrame(&item, [&](DGItem& frame) {
    // The item's own angle is taken as it stands and only sums are wrapped: 170 inside a parent at
    // 30 gives 200, stored as -160.
    angle = own ? frame.GetDGAngle().ResultFloat() : WrapAngle(angle + frame.GetDGAngle().ResultFloat());
    own = false;
  });
  return angle;
}

void BoxCorners(DGItem& item, PointF corners[4]) {
  const float width = item.GetWidth();
  const float height = item.GetHeight();
  corners[0] = PointF(0, 0);
  corners[1] = PointF(width, 0);
  corners[2] = PointF(width, height);
  corners[3] = PointF(0, height);
  Matrix matrix;
  GlobalTransform(item, matrix);
  matrix.TransformPoints(corners, 4);
}

void PlaceGlobalPin(DGItem& item, PointF pagePoint) {
  DGObject* parent = item.GetParent();
  DGItem* frame = parent ? parent->ObjToItem() : nullptr;
  // The parent's frame is used, not the item's, because the parent pin is measured there. Directly
  // on a layer or page the point is stored unchanged.
  if (frame && frame->GetObjectType() != eObjLayer && frame->GetObjectType() != eObjPage) ToLocal(*frame, pagePoint);
  item.GetDGParentPin().SetResultPointF(pagePoint);
}

}  // namespace ItemFrame
