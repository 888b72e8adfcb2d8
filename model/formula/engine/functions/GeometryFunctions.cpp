// Coordinates, angles and points: conversions between the page and the
// item that owns the formula, point construction and rotation, angle
// normalisation and points on an inscribed ellipse. Coordinates handed to
// the item's transform pass through single precision.
#include <array>
#include <cmath>

#include "model/core/DGItem.h"
#include "model/formula/engine/ExpSavedState.h"
#include "model/formula/engine/functions/FormulaFunctions.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"
#include "platform/gdiplus/geometry/Matrix.h"

using Gdiplus::PointF;
namespace {

// The parts of a point argument, or of two number arguments.
struct PointArgs {
  FormulaResult code;
  PointF p;
};

PointArgs ReadPoint(const FunctionCall& call) {
  if (call.Count() == 1) {
    if (!call.IsPoint(0)) return {FR_WrongKinds, {}};
    return {FR_Done, PointF(static_cast<float>(call.args[0].x), static_cast<float>(call.args[0].y))};
  }
  if (call.Count() != 2) return {FR_WrongArgCount, {}};
  if (!call.IsNumber(0) || !call.IsNumber(1)) return {FR_WrongKinds, {}};
  return {FR_Done, PointF(static_cast<float>(call.args[0].x), static_cast<float>(call.args[1].x))};
}

// Exactly two numbers.
PointArgs ReadCoordinates(const FunctionCall& call) {
  if (call.Count() != 2) return {FR_WrongArgCount, {}};
  return ReadPoint(call);
}

FormulaResult LocalX(FunctionCall& call) {
  const PointArgs in = ReadCoordinates(call);
  return in.code != FR_Done ? in.code : call.Done(call.item._FToLocal(in.p.X, in.p.Y).X);
}

FormulaResult LocalY(FunctionCall& call) {
  const PointArgs in = ReadCoordinates(call);
  return in.code != FR_Done ? in.code : call.Done(call.item._FToLocal(in.p.X, in.p.Y).Y);
}

FormulaResult WorldX(FunctionCall& call) {
  const PointArgs in = ReadCoordinates(call);
  return in.code != FR_Done ? in.code : call.Done(call.item._FToWorld(in.p.X, in.p.Y).X);
}

FormulaResult WorldY(FunctionCall& call) {
  const PointArgs in = ReadCoordinates(call);
  return in.code != FR_Done ? in.code : call.Done(call.item._FToWorld(in.p.X, in.p.Y).Y);
}

FormulaResult LocPnt(FunctionCall& call) {
  const PointArgs in = ReadPoint(call);
  if (in.code != FR_Done) return in.code;
  const PointF p = call.item._FToLocal(in.p.X, in.p.Y);
  return call.DonePoint(p.X, p.Y);
}

FormulaResult ParPnt(FunctionCall& call) {
  const PointArgs in = ReadPoint(call);
  if (in.code != FR_Done) return in.code;
  const PointF p = call.item._FToWorld(in.p.X, in.p.Y);
  return call.DonePoint(p.X, p.Y);
}

FormulaResult Pntf(FunctionCall& call) {
  if (call.Count() != 2) return FR_WrongArgCount;
  return call.DonePoint(call.Number(0), call.Number(1));
}

FormulaResult PntX(FunctionCall& call) {
  if (call.Count() != 1) return FR_WrongArgCount;
  return call.IsPoint(0) ? call.Done(call.args[0].x) : FR_WrongKinds;
}

FormulaResult PntY(FunctionCall& call) {
  if (call.Count() != 1) return FR_WrongArgCount;
  return call.IsPoint(0) ? call.Done(call.args[0].y) : FR_WrongKinds;
}

// p rotated by a degrees about c, by the graphics library's rotation about
// a point prepended to the identity.
PointF RotateAbout(PointF p, float degrees, PointF c) {
  Gdiplus::Matrix m;
  m.RotateAt(degrees, c, Gdiplus::MatrixOrderPrepend);
  m.TransformPoints(&p, 1);
  return p;
}

FormulaResult RotPnt(FunctionCall& call) {
  if (call.Count() != 3) return FR_WrongArgCount;
  if (!call.IsPoint(0) || !call.IsNumber(1) || !call.IsPoint(2)) return FR_WrongKinds;
  const ExpVariant& p = call.args[0];
  const ExpVariant& c = call.args[2];
  const PointF rotated =
      RotateAbout(PointF(static_cast<float>(p.x), static_cast<float>(p.y)), static_cast<float>(call.args[1].x),
                  PointF(static_cast<float>(c.x), static_cast<float>(c.y)));
  return call.DonePoint(rotated.X, rotated.Y);
}

// Whole turns are taken off in one step rather than one turn at a time, so
// that a huge angle cannot keep the loop going; an angle that is not finite
// has no place on the circle and is refused.
FormulaResult Ang360(FunctionCall& call) {
  if (call.Count() != 1) return FR_Done;
  const double a = call.Number(0);
  if (!std::isfinite(a)) return FR_WrongKinds;
  double r = std::fmod(a, 360.0);
  if (r < 0) r += 360;
  if (r >= 360) r -= 360;  // a tiny negative remainder rounds up to 360
  return call.Done(r);
}

FormulaResult Ang180(FunctionCall& call) {
  if (call.Count() != 1) return FR_Done;
  const double a = call.Number(0);
  if (!std::isfinite(a)) return FR_WrongKinds;
  double r = a;
  if (r > 180 || r < -180) {
    r = std::fmod(r, 360.0);
    if (r > 180) r -= 360;
    if (r < -180) r += 360;
  }
  return call.Done(r);
}

// The point where the ray from the rectangle's centre at angle a meets the
// inscribed ellipse, in single precision.
PointF EllipsePoint(float x, float y, float w, float h, float a) {
  constexpr float kPi = 3.1415925f;
  if (h < 0.1f) h = 0.1f;
  if (std::fabs(a) > 360) a -= 360 * std::trunc(a / 360);
  if (a < -180) a += 360;
  if (a > 180) a -= 360;
  const float radians = a * kPi / 180;
  float t = std::atan(w * std::tan(radians) / h);
  if (a < 0 && t > 0) t -= kPi;
  if (a > 0 && t < 0) t += kPi;
  return PointF(x + w / 2 + std::cos(t) * w / 2, y + h / 2 + std::sin(t) * h / 2);
}

FormulaResult EllipsePointFn(FunctionCall& call) {
  if (call.Count() != 5) return FR_WrongArgCount;
  std::array<float, 5> v{};
  for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<float>(call.Number(i));
  const PointF p = EllipsePoint(v[0], v[1], v[2], v[3], v[4]);
  return call.DonePoint(p.X, p.Y);
}

// ELLIPSEANGLE(section, segment) and ELLIPSEASPECT: the numbers are taken
// with 0.1 added, so that 2.95 names segment 3.
template <bool (DGShape::*Read)(int, int, float&)>
FormulaResult EllipseOfArc(FunctionCall& call) {
  DGShape* shape = call.item.ObjToShape();
  if (!shape) return FR_NotAShape;
  if (call.Count() != 2) return FR_WrongArgCount;
  float value = 0;
  if (!(shape->*Read)(IntegerPart(call.Number(0) + 0.1), IntegerPart(call.Number(1) + 0.1), value)) return FR_NoRow;
  return call.Done(value);
}

FormulaResult GeomIndex(FunctionCall& call) {
  DGShape* shape = call.item.ObjToShape();
  return shape ? call.Done(1 + shape->_FGeomIndex(call.cell)) : FR_NotAShape;
}

FormulaResult SegIndex(FunctionCall& call) {
  DGShape* shape = call.item.ObjToShape();
  return shape ? call.Done(1 + shape->_FSegmentIndex(call.cell)) : FR_NotAShape;
}

FormulaResult AddSegment(FunctionCall& call) {
  DGShape* shape = call.item.ObjToShape();
  if (!shape) return FR_NotAShape;
  shape->_FAction_Add_Segment();
  return call.Done(1);
}

FormulaResult RemoveSegment(FunctionCall& call) {
  DGShape* shape = call.item.ObjToShape();
  if (!shape) return FR_NotAShape;
  shape->_FAction_Remove_Segment();
  return FR_Done;
}

// SETGEOMNUMBER(pattern, target, count, skip), sections and skip from 1.
// After a change every section links and evaluates its formulas afresh.
FormulaResult SetGeomNumber(FunctionCall& call) {
  DGShape* shape = call.item.ObjToShape();
  if (!shape) return FR_NotAShape;
  if (call.Count() != 4) return FR_WrongForm;
  for (size_t i = 0; i < 4; ++i)
    if (!call.IsNumber(i)) return FR_WrongForm;
  // From 1 to from 0 before the truncation, so that huge numbers clamp
  // rather than overflow.
  const auto fromZero = [&call](size_t i) { return IntegerPart(call.Number(i) - 1); };
  if (!shape->_FCloneGeoms(fromZero(0), fromZero(1), call.Integer(2), fromZero(3))) return call.Done(0);
  {
    const ExpSavedState saved;
    for (DGPathSegList* section : shape->GetGeomsList()) section->BuildDependents();
    for (DGPathSegList* section : shape->GetGeomsList()) section->EvaluateDataFormula();
  }
  shape->UpdateOutline(false);
  return call.Done(1);
}

// INNERCMD("PtRat", a, x, y): (x, y) rotated by a degrees about (GPinX, 0).
FormulaResult PtRat(FunctionCall& call) {
  if (call.Count() < 4) return FR_WrongForm;
  const float pinX = call.item.GetDGParentPin().X.ResultFloat();
  const PointF p = RotateAbout(PointF(static_cast<float>(call.Number(2)), static_cast<float>(call.Number(3))),
                               static_cast<float>(call.Number(1)), PointF(pinX, 0));
  return call.DonePoint(p.X, p.Y);
}

// INNERCMD("LiquidPos", v): v within [0, 1] becomes the offsets of the
// fill's colour stops 1 and 2.
FormulaResult LiquidPos(FunctionCall& call) {
  if (call.Count() < 2) return FR_WrongForm;
  double v = call.Number(1);
  if (std::isnan(v)) return FR_WrongKinds;
  v = std::fmin(std::fmax(v, 0.0), 1.0);
  Paint& fill = call.item.GetFillFormat();
  fill.SetOffsetAt(1, static_cast<float>(v));
  fill.SetOffsetAt(2, static_cast<float>(v));
  return FR_Done;
}

FormulaResult InnerCmd(FunctionCall& call) {
  if (call.Count() == 0 || !call.IsText(0)) return FR_WrongForm;
  if (call.Text(0) == "LiquidPos") return LiquidPos(call);
  if (call.Text(0) == "PtRat") return PtRat(call);
  return FR_WrongForm;
}

// A connector end glued to a whole shape: evaluated for the end's x cell
// the end is placed anew and its x is the result; for the y cell the y that
// placing just stored, so that the point is worked out once.
FormulaResult AutoEndPoint(FunctionCall& call, bool begin) {
  FPoint& end = begin ? call.item.GetDGBeginPt() : call.item.GetDGEndPt();
  if (call.cell == &end.X) return call.Done(call.item.UpdateAutoConPoint(begin).X);
  return call.Done(end.Y.ResultFloat());
}

FormulaResult AutoBeginPnt(FunctionCall& call) { return AutoEndPoint(call, true); }
FormulaResult AutoEndPnt(FunctionCall& call) { return AutoEndPoint(call, false); }

constexpr FunctionEntry kGeometryFunctions[] = {
    {"LOCALX", LocalX},
    {"LOCALY", LocalY},
    {"WORLDX", WorldX},
    {"WORLDY", WorldY},
    {"LOCPNT", LocPnt},
    {"PARPNT", ParPnt},
    {"PNTF", Pntf},
    {"PNTX", PntX},
    {"PNTY", PntY},
    {"ROTPNT", RotPnt},
    {"AUTOBEGINPNT", AutoBeginPnt},
    {"AUTOENDPNT", AutoEndPnt},
    {"ANG360", Ang360},
    {"ANG180", Ang180},
    {"ELLIPSEPOINT", EllipsePointFn},
    {"INNERCMD", InnerCmd},
    {"ELLIPSEANGLE", EllipseOfArc<&DGShape::_FEllipseAngle>},
    {"ELLIPSEASPECT", EllipseOfArc<&DGShape::_FEllipseAspect>},
    {"GEOMINDEX", GeomIndex},
    {"SEGINDEX", SegIndex},
    {"ADDSEGMENT", AddSegment},
    {"REMOVESEGMENT", RemoveSegment},
    {"SETGEOMNUMBER", SetGeomNumber},
};

}  // namespace

std::span<const FunctionEntry> GeometryFunctions() { return kGeometryFunctions; }
