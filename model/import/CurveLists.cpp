/*
 * Reads the number lists out of formula text and turns NURBS data into cubic Bezier points, two
 * independent helpers with no shared state.
 */
#include "model/import/CurveLists.h"

#include "model/geometry/PathUtil.h"
#include "model/import/DrawingXmlText.h"

namespace CurveLists {

namespace {

// A point list longer than this is cut: no drawing's row holds as many.
constexpr size_t kMaxListNumbers = 100000;

}  // namespace

std::vector<double> ListNumbers(std::string_view text, std::string_view keyword) {
  std::vector<double> numbers;
  const size_t at = text.find(keyword);
  if (at == std::string_view::npos) return numbers;
  const size_t open = text.find('(', at);
  if (open == std::string_view::npos) return numbers;
  for (size_t start = open + 1; start < text.size() && numbers.size() < kMaxListNumbers;) {
    const size_t comma = text.find_first_of(",)", start);
    const std::string_view field =
        text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    const size_t first = field.find_first_not_of(' ');
    // An empty field still adds an entry, so later numbers keep their positions: "(1,,3)" gives
    // three entries and "()" gives one.
    numbers.push_back(DrawingXml::ToFloat(field.substr(first == std::string_view::npos ? field.size() : first)));
    if (comma == std::string_view::npos || text[comma] == ')') break;
    start = comma + 1;
  }
  return numbers;
}

bool NurbsBezier(std::vector<float> knots, std::vector<Gdiplus::PointF> points, int degree,
                 const std::vector<float>& weights, std::vector<Gdiplus::PointF>& bezier) {
  if (points.size() < 3 || degree < 1 || degree > kMaxNurbsDegree) return false;
  std::vector<Gdiplus::PointF> curve;
  // One cubic piece takes four points, the start and three more, so a shorter result holds no
  // piece. The work goes into a local vector, and bezier changes only on success.
  if (!PathUtil::NURBSToBezier(knots, points, degree, weights, curve) || curve.size() < 4) return false;
  bezier = std::move(curve);
  return true;
}

}  // namespace CurveLists
