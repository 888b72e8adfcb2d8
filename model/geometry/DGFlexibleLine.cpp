#include "model/geometry/DGFlexibleLine.h"

#include <new>
#include <vector>

#include "model/geometry/DGPathSegCurveTo.h"
#include "model/geometry/DGPathSegLineTo.h"
#include "model/geometry/DGPathSegMoveTo.h"

using Gdiplus::PointF;

namespace {

// One coordinate of a path point: a formula, or a plain 0 when null.
struct Coordinate {
  const char* formula;
};
struct PathPoint {
  Coordinate x;
  Coordinate y;
};
// A line-to to `points[0]`, or a Bezier through the control points
// `points[0]` and `points[1]` to `points[2]`.
struct PathStep {
  bool bezier;
  PathPoint points[3];
};
using PathSteps = std::vector<PathStep>;

constexpr Coordinate kZero{nullptr};
constexpr PathPoint kEnd{{"Width*1"}, {"Height*1"}};

PathStep LineTo(PathPoint point) { return {false, {point, {}, {}}}; }
PathStep BezierTo(PathPoint first, PathPoint second, PathPoint end) { return {true, {first, second, end}}; }

// Every path starts with a move-to (0, 0) and ends at the end point.
PathSteps HorizontalSteps(int style) {
  switch (style) {
    case eFlexoStraight:
      return {LineTo(kEnd)};
    case eFlexoCurve:
      return {BezierTo({{"Width*0.55"}, kZero}, {{"Width*1"}, {"Height*0.45"}}, kEnd)};
    case eFlexoSCurve:
      return {BezierTo({{"Width*0.55"}, {"Height*0.08"}}, {{"Width*0.45"}, {"Height*0.92"}}, kEnd)};
    case eFlexoElbow:
      return {LineTo({{"Width*1"}, kZero}), LineTo(kEnd)};
    case eFlexoZ:
      return {LineTo({{"Width*0.4"}, kZero}), LineTo({{"Width*0.4"}, {"Height*1"}}), LineTo(kEnd)};
    case eFlexoRoundElbow:
      return {
          LineTo({{"IFV(Width>0,Width-Var.R1,Width+Var.R1)"}, kZero}),
          BezierTo({{"IFV(Width>0,Width-Var.R2,Width+Var.R2)"}, kZero}, {{"Width*1"}, {"IFV(Height>0,Var.R2,-Var.R2)"}},
                   {{"Width*1"}, {"IFV(Height>0,Var.R1,-Var.R1)"}}),
          LineTo(kEnd)};
    case eFlexoRoundZ:
      return {LineTo({{"Width*0.4"}, kZero}), LineTo({{"Width*0.4"}, {"IFV(Height>0,Height-Var.R1,Height+Var.R1)"}}),
              BezierTo({{"Width*0.4"}, {"IFV(Height>0,Height-Var.R2,Height+Var.R2)"}},
                       {{"IFV(Width>0,Width*0.4+Var.R2,Width*0.4-Var.R2)"}, {"Height*1"}},
                       {{"IFV(Width>0,Width*0.4+Var.R1,Width*0.4-Var.R1)"}, {"Height*1"}}),
              LineTo(kEnd)};
    default:
      return {};
  }
}

// The vertical forms; style 2 is no mirror image of its horizontal form.
PathSteps VerticalSteps(int style) {
  switch (style) {
    case eFlexoStraight:
      return {LineTo(kEnd)};
    case eFlexoCurve:
      return {BezierTo({kZero, {"Height*0.45"}}, {{"Width*0.55"}, {"Height*1"}}, kEnd)};
    case eFlexoSCurve:
      return {BezierTo({{"Width*0.08"}, {"Height*0.55"}}, {{"Width*0.92"}, {"Height*0.45"}}, kEnd)};
    case eFlexoElbow:
      return {LineTo({kZero, {"Height*1"}}), LineTo(kEnd)};
    case eFlexoZ:
      return {LineTo({kZero, {"Height*0.4"}}), LineTo({{"Width*1"}, {"Height*0.4"}}), LineTo(kEnd)};
    case eFlexoRoundElbow:
      return {
          LineTo({kZero, {"IFV(Height>0,Height-Var.R1,Height+Var.R1)"}}),
          BezierTo({kZero, {"IFV(Height>0,Height-Var.R2,Height+Var.R2)"}},
                   {{"IFV(Width>0,Var.R2,-Var.R2)"}, {"Height*1"}}, {{"IFV(Width>0,Var.R1,-Var.R1)"}, {"Height*1"}}),
          LineTo(kEnd)};
    case eFlexoRoundZ:
      return {LineTo({kZero, {"Height*0.4"}}), LineTo({{"IFV(Width>0,Width-Var.R1,Width+Var.R1)"}, {"Height*0.4"}}),
              BezierTo({{"IFV(Width>0,Width-Var.R2,Width+Var.R2)"}, {"Height*0.4"}},
                       {{"Width*1"}, {"IFV(Height>0,Height*0.4+Var.R2,Height*0.4-Var.R2)"}},
                       {{"Width*1"}, {"IFV(Height>0,Height*0.4+Var.R1,Height*0.4-Var.R1)"}}),
              LineTo(kEnd)};
    default:
      return {};
  }
}

// The corner radius: half (style 6) or 0.7 (style 7) of the shorter leg at
// the rounded corner, at most 20 before the factor.
const char* RadiusFormula(int style, bool vertical) {
  if (style == eFlexoRoundElbow) return "CEIL(MIN(MIN(ABS(Width),ABS(Height)),20)*0.5)";
  if (style != eFlexoRoundZ) return nullptr;
  return vertical ? "CEIL(MIN(MIN(ABS(Width),ABS(Height*0.4)),20)*0.7)"
                  : "CEIL(MIN(MIN(ABS(Width*0.4),ABS(Height)),20)*0.7)";
}

FPoint MakePoint(const PathPoint& point) {
  FPoint cells(PointF(0, 0));
  if (point.x.formula) cells.X.SetFormula(point.x.formula);
  if (point.y.formula) cells.Y.SetFormula(point.y.formula);
  return cells;
}

// Makes the row's value follow the formula, linked and evaluated.
void SetRowFormula(DGVariant& row, const char* formula) {
  row.Value.SetFormula(formula);
  row.Value.ClearPresRelation();
  row.Value.BuildDependents();
  row.Value.Evaluate();
}

}  // namespace

DGFlexibleLine::DGFlexibleLine() : DGFlexibleLine(eObjFlexibleLine) {}

DGFlexibleLine::DGFlexibleLine(DGObject_Type type) : DGShape(type) {
  SetName8("FlexibleLine");
  SetNameU8("FlexibleLine");
  // The layout code owns the ends, and the line goes with its topics.
  m_protection.SetLockFlag(m_protection.GetLockFlag() | DGProtectionSheetU::kLockBegin | DGProtectionSheetU::kLockEnd |
                           DGProtectionSheetU::kLockDelete);
}

DGObject* DGFlexibleLine::Clone(int flags) {
  auto* copy = new (std::nothrow) DGFlexibleLine;
  if (copy) copy->Assign(*this, flags);
  return copy;
}

void DGFlexibleLine::StoreStyle(eFlexoStyle style, bool vertical) {
  m_miscSheet.FlexoStyle = style;
  if (vertical)
    m_miscSheet.AddMiscFlag(DGMiscSheet::kVertical);
  else
    m_miscSheet.RemoveMiscFlag(DGMiscSheet::kVertical);
}

void DGFlexibleLine::InitFlexoData(PointF begin, PointF end, eFlexoStyle style, bool vertical) {
  StoreStyle(style, vertical);
  m_beginPt.SetResultPointF(begin);
  m_endPt.SetResultPointF(end);
  m_localPin.X.SetWidthFormula(0.5f, false);
  m_localPin.Y.SetHeightFormula(0.5f, false);
  m_parentPin.X.SetConXCenterFormula();
  m_parentPin.Y.SetConYCenterFormula();
  m_width.SetConLineWidthFormula();
  m_height.SetConLineHeightFormula();
  // The line never turns or flips: its frame runs from the begin point at
  // (0, 0) to the end point at (Width, Height).
  m_flipX.SetFormula("GUARD(FALSE)");
  m_flipY.SetFormula("GUARD(FALSE)");
  m_angle.SetFormula("GUARD(0)");
  GenerateGeoms();
  // Mind-map commands format the line themselves, by theme or by default.
  FinishBuilding(false, false);
}

void DGFlexibleLine::SetFlexiStyle(eFlexoStyle style, bool vertical) {
  if (!m_width.GetMaster() || (style == GetFlexo() && vertical == IsVertical())) return;
  StoreStyle(style, vertical);
  GenerateGeoms();
}

void DGFlexibleLine::SetFlexo(eFlexoStyle style) {
  if (style == GetFlexo()) return;
  StoreStyle(style, IsVertical());
  GenerateGeoms();
}

void DGFlexibleLine::SetOritation(bool vertical) {
  if (vertical == IsVertical()) return;
  StoreStyle(GetFlexo(), vertical);
  GenerateGeoms();
}

DGVariant* DGFlexibleLine::RadiusRow(const char* name, bool& added) {
  added = false;
  if (DGVariant* row = m_userSheet.GetByName(name, true)) return row;
  DGVariant* row = m_userSheet.AutoAddVariant();
  if (!row) return nullptr;
  row->Name = name;
  row->SetMaster(this);
  added = true;
  return row;
}

void DGFlexibleLine::SetUpRadiusCells(const char* radiusFormula) {
  bool added = false;
  if (DGVariant* radius = RadiusRow("R1", added)) SetRowFormula(*radius, radiusFormula);
  DGVariant* control = RadiusRow("R2", added);
  if (control && added) SetRowFormula(*control, "Var.R1*0.4");
}

void DGFlexibleLine::GenerateGeoms() {
  RemovePathSegList(0);
  DGPathSegList* section = GetFirstSegList();
  const bool vertical = IsVertical();
  const int style = GetFlexo();
  if (const char* radius = RadiusFormula(style, vertical)) SetUpRadiusCells(radius);
  // Unknown styles leave the section empty: the line draws nothing.
  const PathSteps steps = vertical ? VerticalSteps(style) : HorizontalSteps(style);
  // The start is given as cells: a point would be read in page
  // coordinates and land off the line once it has a frame.
  if (!steps.empty()) section->AddTail(new DGPathSegMoveTo(FPoint(PointF(0, 0)), section, eJointCorner));
  for (const PathStep& step : steps) {
    if (step.bezier)
      section->AddTail(new DGPathSegCurveTo(MakePoint(step.points[0]), MakePoint(step.points[1]),
                                            MakePoint(step.points[2]), section, eJointCorner));
    else
      section->AddTail(new DGPathSegLineTo(MakePoint(step.points[0]), section, eJointCorner));
  }
  section->SetMaster(this);
  section->BuildDependents();
  section->EvaluateDataFormula();
}
