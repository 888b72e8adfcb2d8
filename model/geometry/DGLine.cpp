#include "model/geometry/DGLine.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <string>

#include "model/geometry/Angles.h"
#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGPathSegCurveTo.h"
#include "model/geometry/DGPathSegEllipticalArcTo.h"
#include "model/geometry/DGPathSegMoveTo.h"
#include "model/geometry/PlaneGeometry.h"
#include "model/text/DGText.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

using Gdiplus::PointF;

namespace {

// Flatness of the path measured across the chord.
constexpr float kExtentFlatness = 0.01f;
// A flat arc is lifted to this height while its side is read, so that its
// relative formulas do not collapse.
constexpr float kLiftedArcHeight = 20;
// The height a line is lifted to while its pin's side is read, and how near
// an edge the pin must lie to count as on it.
constexpr float kLiftedLineHeight = 20;
constexpr float kEdgeTolerance = 2.1f;

// The text position's behaviour: a dragged handle keeps its offset from
// the shape's centre.
constexpr int kBehaviourFromCentre = 2;

std::string Numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

// The handle's behaviour codes, unless a guarded formula keeps them.
void KeepOffsetFromCentre(DGControl& row) {
  // Behaviours are integer codes, as a copied row keeps them: a before-image
  // of the line must save as the line did.
  row.XBehaviour.SetResultInt(kBehaviourFromCentre);
  row.YBehaviour.SetResultInt(kBehaviourFromCentre);
}

DGControl* AddHandle(DGControlSheet& sheet, const std::string& name, const char* x, const char* y, const char* dynX,
                     const char* dynY) {
  auto row = std::make_unique<DGControl>();
  row->Name = name;
  row->Position.X.SetFormula(x);
  row->Position.Y.SetFormula(y);
  if (dynX) row->Anchor.X.SetFormula(dynX);
  if (dynY) row->Anchor.Y.SetFormula(dynY);
  return sheet.AppendControl(std::move(row));
}

std::string DisabledWhileEmpty(int n) { return "IFV(ISEMPTY(Text.T" + std::to_string(n) + "),TRUE,FALSE)"; }

}  // namespace

DGLine::DGLine() : DGLine(eObjLine) {}

DGLine::DGLine(DGObject_Type type) : DGLine(type, "Line") {}

DGLine::DGLine(DGObject_Type type, const char* name) : DGShape(type) {
  if (!name) return;
  SetName8(name);
  SetNameU8(name);
}

DGObject* DGLine::Clone(int flags) {
  auto* copy = new (std::nothrow) DGLine;
  if (copy) copy->Assign(*this, flags);
  return copy;
}

void DGLine::SetEndFormulas(PointF begin, PointF end) {
  m_beginPt.SetResultPointF(begin);
  m_endPt.SetResultPointF(end);
  m_localPin.X.SetWidthFormula(0.5f, false);
  m_parentPin.X.SetConXCenterFormula();
  m_parentPin.Y.SetConYCenterFormula();
  m_angle.SetConAngleFormula();
  m_width.SetConWidthFormula();
}

void DGLine::SetLineSize(PointF begin, PointF end) {
  auto* section = new DGPathSegList(this);
  section->MoveTo(begin, true);
  section->LineTo(end, true);
  AddPathSegList(section);
  InitLineData(begin, end);
}

void DGLine::AddTextPosition(int n, const char* x) {
  const std::string handle = Numbered("TxtPos", n);
  const std::string dynX = "Controls." + handle + ".X";
  const std::string dynY = "Controls." + handle + ".Y";
  DGControl* row = AddHandle(m_controlSheet, handle, x, "Height*0.5", dynX.c_str(), dynY.c_str());
  if (row) {
    row->Disabled.SetFormula(DisabledWhileEmpty(n));
    KeepOffsetFromCentre(*row);
  }
  if (DGText* text = AttachLineText(n)) text->SetTextMode(text->GetTextMode() | DGText::kModeExtend);
}

DGText* DGLine::AttachLineText(int n) {
  const std::string block = Numbered("Text.T", n);
  const std::string handle = Numbered("Controls.TxtPos", n);
  auto text = std::make_unique<DGText>(this);
  text->DefaultInit(n, 1, 1, 0.5f, 0.5f, 0);
  text->GetDGWidth().SetFormula("GUARD(TEXTWIDTH(" + block + "))");
  text->GetDGHeight().SetFormula("GUARD(TEXTHEIGHT(" + block + "))");
  text->GetDGParentPin().X.SetFormula("GUARD(" + handle + ".X)");
  text->GetDGParentPin().Y.SetFormula("GUARD(" + handle + ".Y)");
  // The text stays level whatever the line's angle.
  text->GetDGAngle().SetFormula("-Angle");
  return DGText::AttachToItem(std::move(text), this);
}

void DGLine::InitLineData(PointF begin, PointF end) {
  SetEndFormulas(begin, end);
  m_localPin.Y.SetHeightFormula(0.5f, false);
  m_height.SetResultFloat(0);
  // Text 1 starts at the begin point, text 2 is centred, text 3 ends at
  // the end point, until the user drags their handles.
  AddTextPosition(1, "Text.T1.Width*0.5");
  AddTextPosition(2, "Width*0.5");
  AddTextPosition(3, "Width-Text.T3.Width*0.5");
  // Waiting for item text formats: the texts get their near-white
  // background (FontBackColor 0xFFFEFEFE) at the end.
  FinishBuilding(true, true);
}

void DGLine::SetArcSize(PointF start, PointF end, PointF control, PointF centre) {
  auto* section = new DGPathSegList(this);
  section->MoveTo(start, true);
  section->ArcTo(end, control, centre, true);
  AddPathSegList(section);
  const int side = PlaneGeometry::PointSideOfLine(start.X, start.Y, end.X, end.Y, control.X, control.Y);
  InitArcData(start, end, static_cast<DGLine_Side>(side));
}

float DGLine::ExtentAcrossChord(PointF begin, PointF end, float& endBelowTop) {
  Gdiplus::GraphicsPath path;
  GetPath(path, false);
  const double chord = std::atan2(static_cast<double>(end.Y) - begin.Y, static_cast<double>(end.X) - begin.X);
  Gdiplus::Matrix level;
  level.RotateAt(static_cast<float>(-chord * Angles::kDegreesPerRadianCutToFloat), end);
  path.Transform(&level);
  path.Flatten(nullptr, kExtentFlatness);
  Gdiplus::RectF bounds;
  path.GetBounds(&bounds);
  endBelowTop = end.Y - bounds.Y;
  return bounds.Height;
}

void DGLine::InitArcData(PointF begin, PointF end, DGLine_Side side) {
  SetEndFormulas(begin, end);
  // The chord lies on the bottom edge of the box on side 1, else on the top.
  m_localPin.Y.SetHeightFormula(side == eLineSide1 ? 1.f : 0.f, false);
  float endBelowTop = 0;
  m_height.SetResultFloat(ExtentAcrossChord(begin, end, endBelowTop));
  FinishCurvedData();
}

void DGLine::FinishCurvedData() {
  SetMaster();
  BuildDependents();
  SetDefaultFormats();
  EvaluateTransFormula();
  UpdateTransform();
  RemoveSelFlag(kSelFrozen, false);
  InitRelativeData(true);
  EvaluateDataFormula();
  UpdateOutline(false);
}

DGLine_Side DGLine::GetAlignSide() {
  const float height = m_height.ResultFloat();
  const bool lift = !m_height.IsGuard();
  if (lift) m_height.SetFloatValue(kLiftedLineHeight);
  m_localPin.Y.Evaluate();
  const float pinY = m_localPin.Y.ResultFloat();
  DGLine_Side side = eLineSideOnLine;
  if (std::fabs(pinY) < kEdgeTolerance)
    side = eLineSide2;
  else if (std::fabs(pinY - kLiftedLineHeight) < kEdgeTolerance)
    side = eLineSide1;
  if (lift) m_height.SetFloatValue(height);
  m_localPin.Y.Evaluate();
  return side;
}

DGLine_Side DGLine::RaduisSide() {
  DGPathSegList* section = GetPathSegListAt(GetGeomCount() - 1);
  if (GetObjectType() != eObjArc || !section) return eLineSideOnLine;
  DGPathSeg* move = section->GetHead();
  DGPathSeg* last = section->GetTail();
  DGPathSegEllipticalArcTo* arc = last ? last->ToEllipticalArcTo() : nullptr;
  if (!move || move->GetType() != ePathSegMoveTo || !arc || move == last) return eLineSideOnLine;
  const float height = m_height.ResultFloat();
  const bool lift = height < 1 && !m_height.IsGuard();
  const auto setHeight = [&](float value) {
    m_height.SetFloatValue(value);
    move->EvaluateDataFormula();
    arc->EvaluateDataFormula();
  };
  if (lift) setHeight(kLiftedArcHeight);
  const PointF start = arc->GetStartPt(false);
  const PointF end = arc->GetEndPt(false);
  const PointF control = arc->GetCtrlPt(false);
  const int side = PlaneGeometry::PointSideOfLine(start.X, start.Y, end.X, end.Y, control.X, control.Y);
  if (lift) setHeight(height);
  return static_cast<DGLine_Side>(side);
}

void DGLine::SetBezierSize(std::vector<PointF> points, int count) {
  count = std::min(count, static_cast<int>(points.size()));
  if (count <= 1) return;
  const PointF start = points.front();
  const PointF end = points[static_cast<size_t>(count) - 1];
  PointF first = start;
  PointF second = end;
  if (count == 3) first = second = points[1];
  if (count >= 4) {
    first = points[1];
    second = points[2];
  }
  auto* section = new DGPathSegList(this);
  section->MoveTo(start, true);
  section->CurveTo(first, second, end, true);
  AddPathSegList(section);
  InitBezierData(start, end);
}

void DGLine::InitBezierData(PointF begin, PointF end) {
  SetEndFormulas(begin, end);
  float endBelowTop = 0;
  const float height = ExtentAcrossChord(begin, end, endBelowTop);
  m_height.SetResultFloat(height);
  if (height > 1)
    m_localPin.Y.SetHeightFormula(endBelowTop / height, false);
  else
    m_localPin.Y.SetResultFloat(endBelowTop);
  FinishCurvedData();
}

void DGLine::SetCurveSize(PointF begin, PointF end) {
  SetEndFormulas(begin, end);
  m_localPin.Y.SetHeightFormula(0.5f, false);
  m_height.SetResultFloat(0);
  m_miscSheet.AddMiscFlag(DGMiscSheet::kNoAlignBox);
  // The handles' anchors are the begin and the end point; their Y follows
  // Width, so the curve keeps its shape when stretched.
  AddHandle(m_controlSheet, "", "Width*0.2", "Width*-0.5", nullptr, nullptr);
  AddHandle(m_controlSheet, "", "Width*0.88", "Width*-0.5", "Width*1", nullptr);
  if (DGControl* row = AddHandle(m_controlSheet, "TxtPos1", "Width*0.5", "Height*0.5", "Width*0.5", "Height*0.5")) {
    row->Disabled.SetFormula(DisabledWhileEmpty(1));
    KeepOffsetFromCentre(*row);
  }
  if (DGText* text = AttachLineText(1)) text->SetTextMode(DGText::kModeExtend);
  // Built in the local frame: no relative rewrite follows.
  DGPathSegList* section = GetFirstSegList();
  FPoint control1;
  FPoint control2;
  FPoint tip;
  control1.X.SetFormula("GUARD(Controls.C1.X)");
  control1.Y.SetFormula("GUARD(Controls.C1.Y)");
  control2.X.SetFormula("GUARD(Controls.C2.X)");
  control2.Y.SetFormula("GUARD(Controls.C2.Y)");
  tip.X.SetWidthFormula(1, false);
  section->AddTail(new DGPathSegMoveTo(PointF(0, 0), section, eJointCorner));
  section->AddTail(new DGPathSegCurveTo(control1, control2, tip, section, eJointCorner));
  // Waiting for item text formats, as for straight lines.
  FinishBuilding(false, true);
}
