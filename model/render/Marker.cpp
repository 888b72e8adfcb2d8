// Line-end markers: the fixed outline of every symbol, built in a custom
// cap's space in multiples of one length unit that follows the marker's
// size and the pen's width.
#include "model/render/Marker.h"

#include <array>
#include <cmath>
#include <vector>

#include "model/formula/engine/ProcessSwitches.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/render/Parser.h"
#include "platform/gdiplus/drawing/LineCaps.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

namespace {

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

// The outlines are designed on the constant 1.732 (not the exact root of
// 3) and on thirds of it; the sums below are the table's other decimals.
constexpr float kR = 1.732f;
// Sums of 1.732 keep joints exact: the concave head's arc has its centre at y = -3.464 and radius
// 2, so it meets the axis at -1.464, the depth that serves as that symbol's inset.
constexpr float kR2 = 2 * kR;           // 3.464
constexpr float kR2Plus2 = 2 + kR2;     // 5.464
constexpr float kRPlus2 = 2 + kR;       // 3.732
constexpr float kR2Less2 = kR2 - 2;     // 1.464
constexpr float kThird2 = 1 / 1.5f;     // 0.6667
constexpr float kThirdR = kR / 1.5f;    // 1.1547
constexpr float kThird4 = 2 / 1.5f;     // 1.3333
constexpr float kThirdR2 = kR2 / 1.5f;  // 2.3093
constexpr float kThird8 = 4 / 1.5f;     // 2.6667

// What each step adds to the path; every number is in units of L, except
// the crossbar's y, which is L rounded to a whole number.
enum class Op { kLine, kPolygon, kArc, kEllipse, kRectangle, kNewFigure, kCloseFigure, kRoundedCrossbar };

struct Step {
  Op op;
  int count = 0;  // points of a polygon
  std::array<float, 8> v{};
};

Step Line(float x1, float y1, float x2, float y2) { return {Op::kLine, 2, {x1, y1, x2, y2}}; }
// The list may hold at most eight numbers, four x, y pairs: v and the point buffer in AddStep both
// end there, and the copy checks no length.
Step Polygon(std::initializer_list<float> xy) {
  Step step{Op::kPolygon, static_cast<int>(xy.size() / 2), {}};
  std::copy(xy.begin(), xy.end(), step.v.begin());
  return step;
}
// The box is in units of L, the angles in degrees. On the box -2, -2, 4, 4 the start angle 240
// lies at (2 cos 240, 2 sin 240) = (-1, -1.732), where the convex head's line ends, so the two
// meet without a gap.
Step Arc(float x, float y, float w, float h, float start, float sweep) {
  return {Op::kArc, 0, {x, y, w, h, start, sweep}};
}
Step Ellipse(float x, float y, float w, float h) { return {Op::kEllipse, 0, {x, y, w, h}}; }
Step Rectangle(float x, float y, float w, float h) { return {Op::kRectangle, 0, {x, y, w, h}}; }
Step NewFigure() { return {Op::kNewFigure}; }
Step Close() { return {Op::kCloseFigure}; }
Step Crossbar(float x1, float x2) { return {Op::kRoundedCrossbar, 2, {x1, x2}}; }

// How the base inset follows from the table's number.
enum class Inset {
  kTimesL,   // the number times L
  kCurved,   // the concave head: the number times L times a width factor
  kSquared,  // the convex head: L times L
};

struct Shape {
  bool filled;
  Inset rule;
  float inset;
  std::vector<Step> steps;
};

// The table is built on the first call and then shared. An entry's place is the marker's number
// less 1, so entries must keep their order, and their count must match kLastShape, the bound
// tested before the table is indexed.
const std::vector<Shape>& Shapes() {
  static const std::vector<Shape> shapes = {
      {false, Inset::kTimesL, 0, {Line(0, 0, -1, -1), Line(0, 0, 1, -1)}},
      {true, Inset::kTimesL, 1, {Line(0, 0, -1, -1), Line(-1, -1, 1, -1), Close()}},
      {false, Inset::kTimesL, 0, {Line(0, 0, -1, -2), Line(0, 0, 1, -2)}},
      {true, Inset::kTimesL, 2, {Line(0, 0, -1, -2), Line(-1, -2, 1, -2), Close()}},
      {true, Inset::kCurved, kR2Less2, {Line(0, 0, 1, -kR), Arc(-2, -kR2Plus2, 4, 4, 60, 60), Close()}},
      {true, Inset::kSquared, 0, {Line(0, 0, -1, -kR), Arc(-2, -2, 4, 4, 240, 60), Close()}},
      {false, Inset::kTimesL, 1, {Arc(0, -2, 2, 4, 180, 90), NewFigure(), Arc(-2, -2, 2, 4, 270, 90)}},
      {true, Inset::kTimesL, 2, {Line(0, 0, -1, -kR2), Line(-1, -kR2, 0, -kR), Line(0, -kR, 1, -kR2), Close()}},
      {false, Inset::kTimesL, 2, {Line(0, 0, -1, -2), Line(1, -2, 0, 0), Close()}},
      {false, Inset::kTimesL, 1, {Line(0, 0, -1, -1), Line(1, -1, 0, 0), Close()}},
      {false, Inset::kTimesL, kR, {Line(0, 0, -1, -kR), Line(-1, -kR, 1, -kR), Close()}},
      {false, Inset::kTimesL, kR2Less2, {Line(0, 0, 1, -kR), Arc(-2, -kR2Plus2, 4, 4, 60, 60), Close()}},
      {false, Inset::kTimesL, 2, {Line(0, 0, -1, -kR), Arc(-2, -2, 4, 4, 240, 60), Close()}},
      {false,
       Inset::kTimesL,
       kR2Less2,
       {Arc(0, -2, 4, 4, 180, 60), Arc(-2, -kR2Plus2, 4, 4, 60, 60), Arc(-4, -2, 4, 4, 300, 60)}},
      {false,
       Inset::kTimesL,
       kR2,
       {Polygon({0, 0, -1, -kR, 1, -kR}), NewFigure(), Polygon({0, -kR, -1, -kR2, 1, -kR2})}},
      {true,
       Inset::kTimesL,
       kThird4,
       {Line(0, 0, -kThird2, -kThird8), Line(-kThird2, -kThird8, kThird2, -kThird8), Close()}},
      {true, Inset::kTimesL, kThird4, {Line(0, 0, -kThird2, -4), Line(-kThird2, -4, kThird2, -4), Close()}},
      {false, Inset::kTimesL, 1, {Ellipse(-1, -1, 2, 2)}},
      {true, Inset::kTimesL, 0, {Ellipse(-1, -1, 2, 2)}},
      {false, Inset::kTimesL, 1, {Rectangle(-1, -1, 2, 2)}},
      {true, Inset::kTimesL, 0, {Rectangle(-1, -1, 2, 2)}},
      {false, Inset::kTimesL, kThirdR2, {Polygon({0, 0, -kThird2, -kThirdR, 0, -kThirdR2, kThird2, -kThirdR})}},
      {false, Inset::kTimesL, 0, {Line(1, -1, -1, -1)}},
      {false, Inset::kTimesL, 0, {Line(1, -1, -1, -1), NewFigure(), Line(1, -2, -1, -2)}},
      {false,
       Inset::kTimesL,
       0,
       {Line(1, -1, -1, -1), NewFigure(), Line(1, -2, -1, -2), NewFigure(), Line(1, -3, -1, -3)}},
      {false, Inset::kTimesL, 2, {Line(1, -3, -1, -3), NewFigure(), Ellipse(-1, -2, 2, 2)}},
      {false,
       Inset::kTimesL,
       2,
       {Line(1, -3, -1, -3), NewFigure(), Line(1, -4, -1, -4), NewFigure(), Ellipse(-1, -2, 2, 2)}},
      {false,
       Inset::kTimesL,
       2,
       {Line(1, -3, -1, -3), NewFigure(), Line(1, -4, -1, -4), NewFigure(), Line(1, -5, -1, -5), NewFigure(),
        Ellipse(-1, -2, 2, 2)}},
      {false,
       Inset::kTimesL,
       kR2Plus2,
       {Ellipse(-1, -2, 2, 2), NewFigure(), Polygon({0, -2, -1, -kRPlus2, 0, -kR2Plus2, 1, -kRPlus2})}},
      {true, Inset::kTimesL, 1, {Polygon({0, 0, -1, -kR, 0, -kR2, 1, -kR})}},
      {true, Inset::kTimesL, 1, {Polygon({0, 0, -1, -2, 0, -3, 1, -2})}},
      {false, Inset::kTimesL, 0, {Line(0, 0, -1, -kR), Line(0, 0, 1, -kR), NewFigure(), Line(-1, -3, 1, -3)}},
      {false,
       Inset::kTimesL,
       0,
       {Line(0, 0, -1, -kR), Line(0, 0, 1, -kR), NewFigure(), Line(0, -kR, -1, -kR2), Line(0, -kR, 1, -kR2)}},
      {false,
       Inset::kTimesL,
       0,
       {Line(0, 0, -1, -kR), Line(0, 0, 1, -kR), NewFigure(), Line(0, -kR, -1, -kR2), Line(0, -kR, 1, -kR2),
        NewFigure(), Line(-1, -4, 1, -4)}},
      {false, Inset::kTimesL, 0, {Line(0, -2, 1, 0), NewFigure(), Line(0, -2, -1, 0)}},
      {false,
       Inset::kTimesL,
       0,
       {Line(0, -2, 1, 0), NewFigure(), Line(0, -2, -1, 0), NewFigure(), Line(1, -3, -1, -3)}},
      {false,
       Inset::kTimesL,
       0,
       {Line(0, -2, 1, 0), NewFigure(), Line(0, -2, -1, 0), NewFigure(), Ellipse(-1, -4, 2, 2)}},
      {false, Inset::kTimesL, 0, {Line(1, -1, -1, -1), NewFigure(), Ellipse(-1, -4, 2, 2)}},
      {false, Inset::kTimesL, 0, {Line(0, 0, -1, -1), Line(0, 0, 1, 1)}},
      {false, Inset::kTimesL, 0, {Line(0, -2, -1, -3), Line(0, -2, 1, -1)}},
      {false, Inset::kTimesL, 0, {Line(0, 0, -1, -1)}},
      {false, Inset::kTimesL, 0, {Line(0, 0, -1, -2)}},
      {false, Inset::kTimesL, 0, {Line(0, 0, -1, -kR2)}},
      {false, Inset::kTimesL, 0, {Line(0, 0, -1, -1), Line(-1, -1, 0, -1), Close()}},
      {false, Inset::kTimesL, 0, {Line(0, 0, -1, -2), Line(-1, -2, 0, -2), Close()}},
      {false, Inset::kTimesL, 0, {Line(0, 0, -1, -kR2), Line(-1, -kR2, 0, -kR2), Close()}},
      {true, Inset::kTimesL, 1, {Polygon({0, 0, -1, -kR, 1, -kR}), NewFigure(), Polygon({0, -kR, -1, -kR2, 1, -kR2})}},
      {false, Inset::kTimesL, 0, {Crossbar(-1.5f, 1.5f), Close(), Line(0, 0, -1, -1.5f), Line(0, 0, 1, -1.5f)}},
      {false, Inset::kTimesL, 0, {Line(-1, 2.5f, 0, 1), Line(0, 1, 1, 2.5f)}},
  };
  return shapes;
}

// The length unit. Filled symbols on thin screen lines use the thin unit,
// which grows with the pen; everything else the thick one, which keeps the
// symbol's size as the pen widens. Printing always takes the thick unit.
float LengthUnit(const Shape& shape, float size, float penWidth, float markerScale) {
  // Size 4 at scale 1 on a pen of width 1 gives (4 + 1) / 2 = 2.5. Nothing is divided by the width
  // here, so width 0 still gives a finite unit.
  if (shape.filled && penWidth <= 2 && !IsEspecialForArrow()) return (markerScale * size + penWidth) / 2;
  // GDI+ multiplies a custom cap by the pen's width, and dividing the size by it cancels that:
  // size 4 on width 4 gives 4 / 4 + 2 = 3, which times 4 is 12, the size plus twice the width.
  return markerScale * size / penWidth + 2;
}

// The concave head's base follows its curve, which sits deeper on thin
// screen lines.
float CurvedInsetFactor(float penWidth) {
  if (penWidth > 2 || IsEspecialForArrow()) return 1;
  if (penWidth <= 1) return 2;
  // Between widths 1 and 2 the factor falls as the pen widens: 1.5 gives 1.7 and 2 gives 1.2.
  return 3.2f - penWidth;
}

float BaseInset(const Shape& shape, float unit, float penWidth) {
  switch (shape.rule) {
    case Inset::kCurved:
      // On screen at size 4 and scale 1, width 1 has unit 2.5 and gives 1.464 * 2 * 2.5 = 7.32;
      // width 3 has unit 3.333 and factor 1 and gives 4.88.
      return shape.inset * CurvedInsetFactor(penWidth) * unit;
    case Inset::kSquared:
      // The table's number is not read for this rule: a unit of 2.5 gives 6.25.
      return unit * unit;
    case Inset::kTimesL:
      break;
  }
  return shape.inset * unit;
}

// Consecutive lines and arcs stay in one open figure, where GDI+ links the end of one to the start
// of the next. In symbol 1 that link runs from (-1, -1) back along the first stroke to the origin.
// Separate bars need a new figure first, or a link would be drawn to them.
void AddStep(GraphicsPath& path, const Step& step, float unit) {
  const auto& v = step.v;
  const auto at = [&](int k) { return v[k] * unit; };
  switch (step.op) {
    case Op::kLine:
      path.AddLine(at(0), at(1), at(2), at(3));
      break;
    case Op::kPolygon: {
      PointF points[4];
      for (int k = 0; k < step.count; ++k) points[k] = PointF(at(2 * k), at(2 * k + 1));
      path.AddPolygon(points, step.count);
      break;
    }
    case Op::kArc:
      path.AddArc(at(0), at(1), at(2), at(3), v[4], v[5]);
      break;
    case Op::kEllipse:
      path.AddEllipse(at(0), at(1), at(2), at(3));
      break;
    case Op::kRectangle:
      path.AddRectangle(Gdiplus::RectF(at(0), at(1), at(2), at(3)));
      break;
    case Op::kNewFigure:
      path.StartFigure();
      break;
    case Op::kCloseFigure:
      // Draws the last edge back to the figure's start; whatever comes next begins a new figure.
      // In symbol 48 this keeps the crossbar from being linked to the fork.
      path.CloseFigure();
      break;
    case Op::kRoundedCrossbar: {
      // A whole number of cap units beyond the line's end, halves away
      // from zero.
      const float y = std::round(unit);
      // Only the x ends are scaled: unit 2.5 puts the bar from (-3.75, 3) to (3.75, 3).
      path.AddLine(at(0), y, at(1), y);
      break;
    }
  }
}

}  // namespace

void Marker::Set(int id, int size) {
  if (id != -1) m_id = id;
  if (size != -1) m_size = size;
}

int Marker::GetSizeIndex(int size) {
  constexpr int kSizes[] = {2, 3, 4, 6, 9, 12, 14};
  for (int i = 0; i < 7; ++i)
    if (kSizes[i] == size) return i;
  // One past the last index: 6 gives 3, 14 gives 6, and 5 gives 7.
  return 7;
}

void Marker::GetMarkerPath(GraphicsPath& path, int& stroked, float& inset, float penWidth, float markerScale) const {
  path.Reset();
  // The vector is indexed without a check, so this test must come first. The path is already empty
  // by then, and stroked and inset keep the caller's values.
  if (m_id < 1 || m_id > kLastShape) return;
  const Shape& shape = Shapes()[m_id - 1];
  const float unit = LengthUnit(shape, static_cast<float>(m_size), penWidth, markerScale);
  // A pen of width 0 or a size beyond float range gives no outline: the
  // path would hold infinities that no cap can draw.
  if (!std::isfinite(unit)) return;
  // Symbol 2 on screen at size 4, pen width 1 and scale 1 has unit 2.5: the triangle (0, 0),
  // (-2.5, -2.5), (2.5, -2.5), with stroked 0 and inset 2.5.
  for (const Step& step : shape.steps) AddStep(path, step, unit);
  if (shape.filled) stroked = 0;
  const float base = BaseInset(shape, unit, penWidth);
  if (base != 0) inset = base;
}

void Marker::GetMarkerPathForSvg(GraphicsPath& path, bool& filled, Gdiplus::RectF& /*rect*/, Gdiplus::PointF& /*point*/,
                                 float penWidth) const {
  constexpr int kSimpleArrow = 1;
  path.Reset();
  if (m_id < 1 || m_id > kLastShape) return;
  const Shape& shape = Shapes()[m_id - 1];
  filled = shape.filled;
  // This symbol ignores size and pen width, and its arms open toward positive x, where the table's
  // entry opens toward negative y.
  if (m_id == kSimpleArrow) {
    path.AddLine(1, 1, 0, 0);
    path.AddLine(0, 0, 1, -1);
    return;
  }
  const float unit = LengthUnit(shape, static_cast<float>(m_size), penWidth, 1);
  if (!std::isfinite(unit)) return;
  for (const Step& step : shape.steps) AddStep(path, step, unit);
}

void Marker::ApplyToPen(Gdiplus::Pen& pen, bool start, float markerScale) const {
  if (m_id == kNone) return;
  GraphicsPath path;
  // GetMarkerPath writes these two only where the symbol calls for it, so they must start as
  // stroked and without inset.
  int stroked = 1;
  float inset = 0;
  GetMarkerPath(path, stroked, inset, pen.GetWidth(), markerScale);
  Gdiplus::CustomLineCap cap(stroked ? nullptr : &path, stroked ? &path : nullptr, Gdiplus::LineCapFlat, inset);
  // The cap then follows 0.8 of the pen's width: unit 3 on width 4 comes to 3 * 4 * 0.8 = 9.6.
  cap.SetWidthScale(0.8f);
  if (start)
    pen.SetCustomStartCap(&cap);
  else
    pen.SetCustomEndCap(&cap);
}

bool Marker::Parse3(const rapidxml::xml_node<>* element) {
  if (!element) return false;
  // ParseInt leaves its output alone when it cannot read the text, so the field keeps its former
  // value, on a fresh marker 0 for the number and 4 for the size. A fraction is cut, 4.7 to 4, and
  // no range is tested here.
  Parser::ParseInt(SectionXml::Text(element), m_id);
  Parser::ParseInt(SectionXml::AttributeText(*element, "size"), m_size);
  return true;
}
