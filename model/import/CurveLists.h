#pragma once
// The point lists that other programs' drawings write into a row's formula
// text, POLYLINE(xType, yType, x1, y1, ...) and NURBS(lastKnot, degree,
// xType, yType, x1, y1, knot1, weight1, ...), and the cubic curves of a
// NURBS curve: what the importers of XML and packaged drawings share.
#include <string_view>
#include <vector>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace CurveLists {

// The highest degree a curve of such a drawing has; higher ones are no curve.
constexpr int kMaxNurbsDegree = 10;

// The numbers of the list that follows the keyword's parenthesis, each read
// as the C library reads it (white space before it skipped); empty without
// the keyword. A list longer than any row holds is cut.
std::vector<double> ListNumbers(std::string_view text, std::string_view keyword);

// The start point and three points of each cubic piece of the curve
// through the control points; false, bezier untouched, for a curve of
// fewer than three points, a degree out of range, or knots that give no
// cubic piece.
bool NurbsBezier(std::vector<float> knots, std::vector<Gdiplus::PointF> points, int degree,
                 const std::vector<float>& weights, std::vector<Gdiplus::PointF>& bezier);

}  // namespace CurveLists
