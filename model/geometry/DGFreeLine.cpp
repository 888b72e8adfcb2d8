#include "model/geometry/DGFreeLine.h"

#include <new>

#include "model/geometry/DGPathSeg.h"

using Gdiplus::PointF;

namespace {

// Points of one Bezier piece after the chain's first point.
constexpr size_t kPiecePoints = 3;

}  // namespace

DGFreeLine::DGFreeLine() : DGFreeLine(eObjFreeLine) {}

DGFreeLine::DGFreeLine(DGObject_Type type) : DGLine(type, "FreeLine") {}

DGObject* DGFreeLine::Clone(int flags) {
  auto* copy = new (std::nothrow) DGFreeLine;
  if (copy) copy->Assign(*this, flags);
  return copy;
}

void DGFreeLine::SetFreeLineSize(const std::vector<PointF>& points) {
  if (points.size() < 1 + kPiecePoints) return;
  auto* section = new DGPathSegList(this);
  section->MoveTo(points.front(), true);
  size_t last = 0;
  for (size_t i = 1; i + kPiecePoints <= points.size(); i += kPiecePoints) {
    section->CurveTo(points[i], points[i + 1], points[i + 2], true);
    last = i + 2;
  }
  // Free-hand pieces keep their joints collinear when one is dragged.
  for (int k = 0; k < section->GetCount(); ++k) section->GetAt(k)->SetJointType(eJointCollinear);
  AddPathSegList(section);
  // The end cells take the chain's real end: a left-over point would
  // stretch the chain to reach it.
  InitFreeLineData(points.front(), points[last]);
}

void DGFreeLine::InitFreeLineData(PointF begin, PointF end) {
  InitBezierData(begin, end);
  AttachBoxText();
}
