#include "model/import/CornerRounding.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "model/geometry/DGPathSegArcTo.h"
#include "model/geometry/DGPathSegLineTo.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGPathSegMoveTo.h"
#include "model/geometry/DGShape.h"

using Gdiplus::PointF;

namespace CornerRounding {

namespace {

// Turns below this (in radians) are no corners.
constexpr float kStraight = 1e-3f;

float Length(PointF vector) { return std::hypot(vector.X, vector.Y); }

// The round of one corner: where the straight lines stop before and start
// after it, and the arc's bulge between the two.
struct Round {
  PointF before;
  PointF after;
  float bulge = 0;
};

// The corner at vertex between from and to. A positive bulge bends to the
// right of the way along the chord (y grows downward); the arc bends
// towards the vertex.
Round RoundOf(PointF from, PointF vertex, PointF to, float radius) {
  const PointF in = vertex - from;
  const PointF out = to - vertex;
  const float inLength = Length(in);
  const float outLength = Length(out);
  Round round{vertex, vertex, 0};
  if (inLength <= 0 || outLength <= 0) return round;
  const float cosine = std::clamp((in.X * out.X + in.Y * out.Y) / (inLength * outLength), -1.0f, 1.0f);
  const float turn = std::acos(cosine);
  if (turn < kStraight || turn > std::numbers::pi_v<float> - kStraight) return round;
  const float halfTangent = std::tan(turn / 2);
  const float cut = std::min({radius * halfTangent, inLength / 2, outLength / 2});
  const float arcRadius = cut / halfTangent;
  round.before = vertex - PointF(in.X * cut / inLength, in.Y * cut / inLength);
  round.after = vertex + PointF(out.X * cut / outLength, out.Y * cut / outLength);
  const float sagitta = arcRadius * (1 - std::cos(turn / 2));
  const PointF chord = round.after - round.before;
  const PointF right(-chord.Y, chord.X);
  const PointF towardVertex = vertex - round.before;
  round.bulge = right.X * towardVertex.X + right.Y * towardVertex.Y > 0 ? sagitta : -sagitta;
  return round;
}

// The section's points when it is one move followed by straight lines.
bool StraightPoints(const DGPathSegList& section, std::vector<PointF>& points) {
  for (int i = 0; i < section.GetCount(); ++i) {
    const DGPathSeg* segment = section.GetAt(i);
    const DGPathSegType expected = i == 0 ? ePathSegMoveTo : ePathSegLineTo;
    if (segment->GetType() != expected) return false;
    points.push_back(const_cast<DGPathSeg*>(segment)->GetDGEndPt().ResultPointF());
  }
  return points.size() >= 3;
}

void RoundSection(DGPathSegList& section, float radius) {
  std::vector<PointF> points;
  if (!StraightPoints(section, points)) return;
  const size_t last = points.size() - 1;
  const bool closed = section.IsGeometryClosed();
  // A closed figure turns at its first point too, between its last line
  // and its first.
  const auto roundAt = [&](size_t i) {
    if (i == 0 || i == last) return RoundOf(points[last - 1], points[0], points[1], radius);
    return RoundOf(points[i - 1], points[i], points[i + 1], radius);
  };
  const Round first = closed ? roundAt(0) : Round{points[0], points[0], 0};
  section.RemoveAll(true);
  section.AddTail(new DGPathSegMoveTo(FPoint(first.after), &section, eJointCorner));
  const auto arcTo = [&section](const Round& round) {
    section.AddTail(new DGPathSegLineTo(FPoint(round.before), &section, eJointCorner));
    if (round.bulge == 0) return;
    FFloat bulge;
    bulge.SetResultFloatForce(round.bulge);
    section.AddTail(new DGPathSegArcTo(FPoint(round.after), bulge, &section, eJointCorner));
  };
  for (size_t i = 1; i < last; ++i) arcTo(roundAt(i));
  if (closed)
    arcTo(first);
  else
    section.AddTail(new DGPathSegLineTo(FPoint(points[last]), &section, eJointCorner));
}

}  // namespace

void RoundCorners(DGShape& shape, float radius) {
  if (!(radius > 0)) return;
  for (int i = 0; i < shape.GetGeomCount(); ++i) RoundSection(*shape.GetPathSegListAt(i), radius);
}

}  // namespace CornerRounding
