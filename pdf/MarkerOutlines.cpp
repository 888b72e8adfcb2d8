/*
 * Draws line-end markers from a table of short path programs. StepsOf looks up the text for a
 * kind; Append reads it letter by letter, places each point relative to the tip and issues the
 * matching cairo calls on the caller's context. UnitOf supplies the length that Append takes as
 * its unit. Nothing is kept between calls, but the context comes back changed: the outline is left
 * in its path, and a white fill changes its source.
 */
#include "pdf/MarkerOutlines.h"

#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>

namespace MarkerOutlines {

namespace {

// The constant 1.732 is the designers' (not the root of 3), 3.464 twice it;
// the curves and diamonds take its products with simple fractions.
constexpr std::array<std::string_view, kLast + 1> kSteps = {
    "",
    /* 1 */ "M -1 -1 L 0 0 L -1 1",
    /* 2 */ "M -1 -1 L 0 0 L -1 1 Z F",
    /* 3 */ "M -2 -1 L 0 0 L -2 1",
    /* 4 */ "M -2 -1 L 0 0 L -2 1 Z F",
    /* 5 */ "M 0 0 L -1.732 -1 C -1.36828 -0.46 -1.36828 0.46 -1.732 1 Z F",
    /* 6 */ "M 0 0 L -1.732 -1 C -2.09572 -0.46 -2.09572 0.46 -1.732 1 Z F",
    /* 7 */ "M -2 -1 C -1.86 -0.04 0 0 0 0 C 0 0 -1.86 0.04 -2 1",
    /* 8 */ "M 0 0 L -3.464 -1 L -1.732 0 L -3.464 1 Z F",
    /* 9 */ "M -2 -1 L 0 0 L -2 1 Z W",
    /* 10 */ "M -1 -1 L 0 0 L -1 1 Z W",
    /* 11 */ "M -1.732 -1 L 0 0 L -1.732 1 Z W",
    /* 12 */ "M 0 0 L -1.732 -1 C -1.36828 -0.46 -1.36828 0.46 -1.732 1 Z W",
    /* 13 */ "M 0 0 L -1.732 -1 C -2.09572 -0.46 -2.09572 0.46 -1.732 1 Z W",
    /* 14 */
    "M -1.732 -1 C -1.3856 -0.4 -0.6928 0 0 0 C -0.7794 0 -1.35096 0.36 -1.732 1 "
    "C -1.29034 0.4 -1.29034 -0.4 -1.732 -1 Z W",
    /* 15 */ "M 0 0 L -1.732 -1 L -1.732 1 Z N M -1.732 0 L -3.464 -1 L -3.464 1 Z W",
    /* 16 */ "M -2.6666667 -0.6666667 L 0 0 L -2.6666667 0.6666667 Z F",
    /* 17 */ "M -4 -0.6666667 L 0 0 L -4 0.6666667 Z F",
    /* 18 */ "P O 0 0 W",
    /* 19 */ "P O 0 0 F",
    /* 20 */ "M -1 -1 L -1 1 L 1 1 L 1 -1 Z W",
    /* 21 */ "M -1 -1 L -1 1 L 1 1 L 1 -1 Z F",
    /* 22 */ "M 0 0 L -1.154667 -0.6666667 L -2.309333 0 L -1.154667 0.6666667 Z W",
    /* 23 */ "M -1 -1 L -1 1",
    /* 24 */ "M -1 -1 L -1 1 N M -2 -1 L -2 1",
    /* 25 */ "M -1 -1 L -1 1 N M -2 -1 L -2 1 N M -3 -1 L -3 1",
    /* 26 */ "P O -1 0 W N M -3 -1 L -3 1",
    /* 27 */ "P O -1 0 W N M -3 -1 L -3 1 N M -4 -1 L -4 1",
    /* 28 */ "P O -1 0 W N M -3 -1 L -3 1 N M -4 -1 L -4 1 N M -5 -1 L -5 1",
    /* 29 */ "P O -1 0 N M -2 0 L -3.732 -1 L -5.464 0 L -3.732 1 Z W",
    /* 30 */ "M 0 0 L -1.154667 -0.6666667 L -2.309333 0 L -1.154667 0.6666667 Z F",
    /* 31 */ "M 0 0 L -1.3333333 -0.6666667 L -2 0 L -1.3333333 0.6666667 Z F",
    /* 32 */ "M -1.732 -1 L 0 0 L -1.732 1 N M -3 -1 L -3 1",
    /* 33 */ "M -1.732 -1 L 0 0 L -1.732 1 N M -3.464 -1 L -1.732 0 L -3.464 1",
    /* 34 */ "M -1.732 -1 L 0 0 L -1.732 1 N M -3.464 -1 L -1.732 0 L -3.464 1 N M -4 -1 L -4 1",
    /* 35 */ "M 0 -1 L -2 0 L 0 1",
    /* 36 */ "M 0 -1 L -2 0 L 0 1 N M -3 -1 L -3 1",
    /* 37 */ "M 0 -1 L -2 0 L 0 1 N O -3 0",
    /* 38 */ "M -1 -1 L -1 1 N O -3 0",
    /* 39 */ "M 1 -1 L -1 1",
    /* 40 */ "M -1 -1 L -3 1",
    /* 41 */ "M 0 0 L -1 1",
    /* 42 */ "M 0 0 L -2 1",
    /* 43 */ "M 0 0 L -3.464 1",
    /* 44 */ "M -1 1 L -1 0 L 0 0 Z W",
    /* 45 */ "M -2 1 L -2 0 L 0 0 Z W",
    /* 46 */ "M -3.464 1 L -3.464 0 L 0 0 Z W",
    /* 47 */ "M 0 0 L -1.732 -1 L -1.732 1 Z N M -1.732 0 L -3.464 -1 L -3.464 1 Z F",
    /* 48 */ "M -1.5 -1 L 0 0 L -1.5 1 N M 1 -1.5 L 1 1.5",
    /* 49 */ "M 2.5 -1 L 1 0 L 2.5 1",
};

// Slightly less than two pi, so an arc of this sweep stops just short of its start and relies on
// the close that follows it.
constexpr double kFullTurn = 6.283185;

// Other filled kinds, such as 19, 21 and 30, are not listed and do grow with the line weight.
bool IgnoresWeight(int kind) {
  switch (kind) {
    case 2:
    case 4:
    case 5:
    case 6:
    case 8:
    case 16:
    case 17:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Slot 0 of the table is an empty filler, so a kind is its own index.
std::string_view StepsOf(int kind) { return kind >= kFirst && kind <= kLast ? kSteps[kind] : std::string_view(); }

// Size 6 with weight 2 gives 8 for kind 1 but 6 for kind 2.
double UnitOf(int kind, double size, double weight) {
  return weight > 1 && !IgnoresWeight(kind) ? size + weight : size;
}

void Append(cairo_t* cr, int kind, Tip tip, double angle, double unit, cairo_pattern_t* stroke) {
  const std::string_view steps = StepsOf(kind);
  if (steps.empty()) return;
  cairo_matrix_t frame;
  // cairo applies the step added last first: a point is scaled, then turned, then moved to the
  // tip. With the tip at (100, 50), angle 0 and unit 6, the point -1 -1 lands at (94, 44). The
  // context's own matrix stays untouched, so the unit does not scale the line width of a later
  // stroke.
  cairo_matrix_init_translate(&frame, tip.x, tip.y);
  cairo_matrix_rotate(&frame, angle);
  cairo_matrix_scale(&frame, unit, unit);
  std::istringstream in{std::string(steps)};
  const auto point = [&] {
    double x = 0, y = 0;
    in >> x >> y;
    cairo_matrix_transform_point(&frame, &x, &y);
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
        // Each call consumes two numbers from the stream, so the points are read in separate
        // statements; as arguments of one call their order would be unspecified.
        const auto [x1, y1] = point();
        const auto [x2, y2] = point();
        const auto [x3, y3] = point();
        cairo_curve_to(cr, x1, y1, x2, y2, x3, y3);
        break;
      }
      case 'O': {
        // Centres turn with the marker; the radius does not.
        const auto [x, y] = point();
        // Without this, cairo_arc would join the current point to the start of the circle with a
        // line.
        cairo_new_sub_path(cr);
        // A negative unit mirrors the points through the tip, but the radius has to stay positive.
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
        // Drops whatever path the caller had built, so a fill that follows covers the marker
        // alone.
        cairo_new_path(cr);
        break;
      case 'F':
        // Preserving keeps the outline for the caller's stroke; a plain cairo_fill would clear it.
        cairo_fill_preserve(cr);
        break;
      case 'W':
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_fill_preserve(cr);
        // With no stroke pattern the source stays white after this step.
        if (stroke) cairo_set_source(cr, stroke);
        break;
      default:
        return;
    }
  }
}

}  // namespace MarkerOutlines
