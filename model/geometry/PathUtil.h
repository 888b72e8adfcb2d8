#pragma once
// The stateless path mathematics of the geometry subsystem: cubic Bezier
// subdivision and length, quadratic/cubic conversion, elliptical arcs in the
// endpoint form of an SVG "A" command turned into cubic Bezier pieces, the
// fitting of cubic Beziers to sampled points, and NURBS to Bezier conversion.
//
// A cubic Bezier is four points: start, first control point, second control
// point, end. Points are single precision; fitting parameters, errors and the
// least-squares system are double precision.
#include <vector>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace Gdiplus {
class GraphicsPath;
}

class PathUtil {
 public:
  using PointF = Gdiplus::PointF;

  // --- Bezier subdivision, length and conversions ---

  // de Casteljau subdivision at t = 0.5 into two Beziers of four points each.
  static void BezierSplit(const PointF* input, PointF* left, PointF* right);
  static float GetDistanceBetween(const PointF& a, const PointF& b);
  // Length of the Bezier: its control polygon once the polygon exceeds the
  // chord by no more than the tolerance, else the sum of both halves.
  static float GetBezierLength(const PointF* points, float tolerance);
  static float GetBezierLength(const PointF& p0, const PointF& p1, const PointF& p2, const PointF& p3, float tolerance);
  // The cubic control points of the quadratic Bezier (start, control, end).
  static void BezierQuadraticToCubic(const PointF& start, const PointF& control, const PointF& end, PointF& first,
                                     PointF& second);
  // The quadratic control point of a cubic whose start is b and first control point is a.
  static PointF BezierCubicToQuadratic(const PointF& a, const PointF& b);

  // --- Elliptical arcs (endpoint form) ---

  // Adds the arc from (x1, y1) to (x2, y2) to the path's open figure as at
  // most four cubic Beziers, one per quarter turn. Flags are set when non-zero.
  // Radii too small to reach are scaled up; an arc whose end equals its start
  // adds nothing, and zero radii give the straight piece from start to end.
  static void AddEllipseArc(Gdiplus::GraphicsPath& path, float x1, float y1, float rx, float ry, float rotation,
                            int largeArc, int sweep, float x2, float y2);
  // One piece from angle startAngle to endAngle (radians) around the centre
  // (xc, yc) of the unit-circle space; (currentX, currentY) is the piece's
  // start and becomes its end.
  static void AddEllipseArcSegment(Gdiplus::GraphicsPath& path, float& currentX, float& currentY, float xc, float yc,
                                   float startAngle, float endAngle, float rx, float ry, float rotation);
  // The same arc as points: the start, then three points per Bezier piece.
  // The vector's previous content is discarded.
  static void GetEllipseArcPoints(float x1, float y1, float rx, float ry, float rotation, int largeArc, int sweep,
                                  float x2, float y2, std::vector<PointF>& points);
  // Appends the two control points and the end of one piece.
  static void GetEllipseArcSegmentPoints(float xc, float yc, float startAngle, float endAngle, float rx, float ry,
                                         float rotation, std::vector<PointF>& points);

  // --- Cubic Bezier curve fitting ---

  // Fits Beziers to len samples within the squared distance `error`, using
  // the given unit end tangents (a near-zero tangent is estimated from the
  // data), and writes 4 points per Bezier to `bezier`. Split indices are
  // recorded in `splits` (may be null), each relative to the samples of its
  // own recursion level. Returns the number of Beziers, 0 for fewer than two
  // samples or samples that all coincide, -1 for invalid arguments, an
  // unresolvable corner or more Beziers than maxBeziers.
  static int BezierFitCubicFull(PointF* bezier, int* splits, const PointF* data, int len, PointF tHat1, PointF tHat2,
                                double error, int maxBeziers);
  // Chord-length parameters from 0 to 1.
  static void LengthParameterize(const PointF* data, double* u, int len);
  static void GenerateBezier(PointF* bezier, const PointF* data, const double* u, int len, PointF tHat1, PointF tHat2,
                             double error);
  // Least-squares lengths of the inner control points along the tangents.
  static void EstimateLengths(PointF* bezier, const PointF* data, const double* u, int len, PointF tHat1, PointF tHat2);
  // Least-squares position of inner control point i (1 or 2).
  static void EstimateBi(PointF* bezier, int i, const PointF* data, const double* u, int len);
  // One Newton-Raphson step towards the nearest curve point for every inner sample.
  static void Reparameterize(const PointF* data, int len, double* u, const PointF* bezier);
  static double NewtonRaphsonRootFind(const PointF* bezier, const PointF& point, double u);
  // The point at t of the Bezier of the given degree (0 to 3).
  static PointF bezier_pt(int degree, const PointF* points, double t);
  // Largest distance from a sample to the curve over the tolerance, with the
  // split index at that sample; negative (a hook) when the curve folds back
  // more than it misses, with the split just before the hook's end.
  static double compute_max_error_ratio(const PointF* data, const double* u, int len, const PointF* bezier,
                                        double tolerance, int& splitPoint);
  static double compute_hook(const PointF& a, const PointF& b, double u, const PointF* bezier, double tolerance);
  static PointF ArrayLeftTangent(const PointF* data, int len);
  static PointF ArrayLeftTangent(const PointF* data, int len, double toleranceSq);
  static PointF ArrayRightTangent(const PointF* data, int len);
  static PointF ArrayRightTangent(const PointF* data, int len, double toleranceSq);
  static PointF ArrayCenterTangent(const PointF* data, int center, int len);

  // --- NURBS ---

  // Inserts knots until every interior knot has multiplicity `degree`, so
  // that the refined points are Bezier control points: the first point, then
  // `degree` points per piece. Works in place on knots and points and
  // appends the refined points to `output`. The weights are not read: the
  // curve is treated as non-rational. False (output untouched) for fewer
  // than 4 knots, a knot count that does not fit the points and degree,
  // knots and points that cannot describe a curve, or knots whose refinement
  // is no run of Bezier pieces (ends not clamped exactly degree + 1 times,
  // an interior knot repeated more than `degree` times).
  static bool NURBSToBezier(std::vector<float>& knots, std::vector<PointF>& points, int degree,
                            const std::vector<float>& weights, std::vector<PointF>& output);
};
