// One line-end marker, built from its outline table at the tip of the
// line's end segment and turned along it.
#include <cmath>
#include <sstream>

#include "model/render/LineFormat.h"
#include "pdf/Folioprint.h"
#include "pdf/MarkerOutlines.h"

namespace {

constexpr double kFullTurn = 6.283185;

// Maps the upright frame onto the page: unit e, turned about the tip.
struct MarkerFrame {
  cairo_matrix_t m;
  void Place(double& x, double& y) const { cairo_matrix_transform_point(&m, &x, &y); }
};

}  // namespace

void Folioprint::ExportArrows(Gdiplus::PointF p1, Gdiplus::PointF p2, const LineFormat* line, bool begin,
                              cairo_pattern_t* stroke) {
  const Marker& marker = begin ? line->m_beginMarker : line->m_endMarker;
  const int kind = marker.GetID();
  const std::string_view steps = MarkerOutlines::StepsOf(kind);
  if (steps.empty()) return;
  const Gdiplus::PointF tip = begin ? p1 : p2;
  const Gdiplus::PointF direction = begin ? p1 - p2 : p2 - p1;
  const double size = static_cast<double>(marker.GetSize());
  const double unit = line->m_weight > 1 && !MarkerOutlines::IgnoresWeight(kind) ? size + line->m_weight : size;
  MarkerFrame frame;
  cairo_matrix_init_translate(&frame.m, tip.X, tip.Y);
  cairo_matrix_rotate(&frame.m, std::atan2(direction.Y, direction.X));
  cairo_matrix_scale(&frame.m, unit, unit);

  cairo_t* cr = m_context.get();
  std::istringstream in{std::string(steps)};
  const auto point = [&] {
    double x = 0, y = 0;
    in >> x >> y;
    frame.Place(x, y);
    return std::pair(x, y);
  };
  for (char op = 0; in >> op;) {
    switch (op) {
      case 'M': {
        const auto [x, y] = point();
        cairo_move_to(cr, x, y);
        break;
      }
      case 'L': {
        const auto [x, y] = point();
        cairo_line_to(cr, x, y);
        break;
      }
      case 'C': {
        const auto [x1, y1] = point();
        const auto [x2, y2] = point();
        const auto [x3, y3] = point();
        cairo_curve_to(cr, x1, y1, x2, y2, x3, y3);
        break;
      }
      case 'O': {
        const auto [x, y] = point();
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, std::fabs(unit), 0, kFullTurn);
        cairo_close_path(cr);
        break;
      }
      case 'Z':
        cairo_close_path(cr);
        break;
      case 'N':
        cairo_new_sub_path(cr);
        break;
      case 'P':
        cairo_new_path(cr);
        break;
      case 'F':
        cairo_fill_preserve(cr);
        break;
      case 'W':
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_fill_preserve(cr);
        if (stroke) cairo_set_source(cr, stroke);
        break;
      default:
        return;
    }
  }
}
