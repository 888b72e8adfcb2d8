#pragma once
// Points, angles, lines and segments in the page plane, shared by geometry,
// connectors, tools and the formula interpreter. The page's y axis points
// down, so a positive angle (from +x toward +y) turns clockwise on screen.
// Angles are degrees; conversions take pi cut to single precision
// (Angles::kPiCutToFloat), and products are formed in double precision before
// results are stored as floats.
#include "platform/gdiplus/geometry/GdiplusTypes.h"

// Direction of p1 - p2 in degrees in [0, 360). Nearly vertical differences
// (|dx| below 0.1) snap to exactly 90 or 270, or to 0 / 180 when the vertical
// difference is no larger. Other libraries use it for effect directions.
float dg_atan2(const Gdiplus::PointF& p1, const Gdiplus::PointF& p2);

namespace PlaneGeometry {

// Direction of (x1 - x2, y1 - y2) in degrees in (-180, 180]; equal points give NaN.
float LineAngleDeg(float x1, float y1, float x2, float y2);

// Angle at the vertex (vx, vy) between the rays to (x1, y1) and (x3, y3), 0 to
// 180 degrees, negative when the third point lies on side 2 of the line from
// the vertex to the first point. A zero-length ray gives NaN (see IsNaN).
float VectorAngleAt(float x1, float y1, float vx, float vy, float x3, float y3);

// Side of point 3 relative to the directed line from point 1 to point 2, by
// twice the signed triangle area h: 1 for h >= 1, 2 for h <= -1 or NaN; in
// between the point is on the line: 3 when x2 <= x3 <= x1, else 4.
int PointSideOfLine(float x1, float y1, float x2, float y2, float x3, float y3);

float PointDistance(float x1, float y1, float x2, float y2);
bool IsNaN(double value);

// The vector scaled to length 1; a zero or NaN length leaves it unchanged.
Gdiplus::PointF VectorUnit(float x, float y);

// Both components below 0.0001 in magnitude: a tangent that is not given.
int IsNearZeroVector(float x, float y);
// Both coordinate differences below 0.01.
int IsNearSamePoint(float x1, float y1, float x2, float y2);
// Both coordinate differences below 1.
int IsNearPointWithinOne(float x1, float y1, float x2, float y2);
// Both coordinate differences below the tolerance.
int IsNearPointTol(float tolerance, float x1, float y1, float x2, float y2);
// The point lies in the square around (cx, cy), its edges included.
int IsPtInSquare(float px, float py, float cx, float cy, float halfSide);

// The rectangle spanned by two corners in any order.
Gdiplus::RectF RectFromPoints(float x1, float y1, float x2, float y2);

// Determinant of the 3x3 matrix with rows a, b and c.
double Determinant3(const double a[3], const double b[3], const double c[3]);

// Moves p onto the ray from a through b, beyond b, keeping its distance from
// b; nothing changes while a and b (nearly) coincide.
void PlaceOnExtension(Gdiplus::PointF& p, const Gdiplus::PointF& a, const Gdiplus::PointF& b);

// Foot of the perpendicular from p onto the line through l1 and l2.
Gdiplus::PointF PerpendicularFoot(const Gdiplus::PointF& l1, const Gdiplus::PointF& l2, const Gdiplus::PointF& p);

// Crossing of the infinite lines a0-a1 and b0-b1: 1 with the crossing in out,
// 2 for distinct parallel lines, 0 for one line; out is written only for 1.
int LineIntersection(const Gdiplus::PointF& a0, const Gdiplus::PointF& a1, const Gdiplus::PointF& b0,
                     const Gdiplus::PointF& b1, Gdiplus::PointF& out);

// 1 with the crossing in out when the segments cross at least `margin` away
// from the ends of both; otherwise 0 and out is left alone.
int SegmentIntersection(float margin, const Gdiplus::PointF& p0, const Gdiplus::PointF& p1, const Gdiplus::PointF& q0,
                        const Gdiplus::PointF& q1, Gdiplus::PointF& out);

// The point of the ellipse inscribed in the box whose direction from the
// centre is `angle` degrees; heights below 0.1 count as 0.1.
Gdiplus::PointF EllipsePointAtAngle(float angle, float left, float top, float width, float height);

}  // namespace PlaneGeometry
