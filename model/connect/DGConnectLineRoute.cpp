// The connector's route: stored as its first geometry section relative to
// the begin point, rebuilt from page points, read back as points, and the
// three label places measured along it.
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "model/connect/DGConnectLine.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGPathSegCurveTo.h"
#include "model/render/TextFormat.h"
#include "model/text/DGText.h"
#include "platform/gdiplus/geometry/Matrix.h"

using Gdiplus::PointF;

namespace {

constexpr int kLabelCount = 3;
// Labels 1 and 3 sit this far from the route's ends.
constexpr float kLabelEndDistance = 20;
// A dragged label handle keeps its offset from the shape's centre.
constexpr int kLabelBehaviour = 2;
// The labels' font back colour: an opaque near-white behind the text where
// it sits on the line.
constexpr Gdiplus::ARGB kLabelBackColor = 0xFFFEFEFE;

std::string LabelName(int n) { return "TxtPos" + std::to_string(n); }

float Distance(PointF a, PointF b) { return std::hypot(b.X - a.X, b.Y - a.Y); }

// The point at distance d along the polyline, measured back from the first
// vertex that passes d along the dominant axis of its segment; beyond the
// end, on from the last point along x.
PointF PositionAlong(const std::vector<PointF>& points, float d) {
  float covered = 0;
  PointF from = points.back();
  PointF to = points.back();
  for (size_t i = 1; i < points.size(); ++i) {
    covered += Distance(points[i - 1], points[i]);
    if (covered > d) {
      from = points[i - 1];
      to = points[i];
      break;
    }
  }
  const float back = covered - d;
  if (std::fabs(from.Y - to.Y) > std::fabs(from.X - to.X)) return {from.X, from.Y < to.Y ? to.Y - back : to.Y + back};
  return {from.X < to.X ? to.X - back : to.X + back, from.Y};
}

// The direction of the first segment, in degrees within (-180, 180].
float FirstSegmentAngle(const std::vector<PointF>& points) {
  const double dx = points[1].X - points[0].X;
  const double dy = points[1].Y - points[0].Y;
  return static_cast<float>(std::atan2(dy, dx) * 180 / std::numbers::pi);
}

void RotateAbout(PointF* points, size_t count, float degrees, PointF centre) {
  Gdiplus::Matrix turn;
  turn.RotateAt(degrees, centre);
  turn.TransformPoints(points, static_cast<int>(count));
}

// The route's segment end points, local.
std::vector<PointF> SegmentEnds(const DGPathSegList& section) {
  std::vector<PointF> ends;
  ends.reserve(static_cast<size_t>(section.GetCount()));
  for (int row = 0; row < section.GetCount(); ++row)
    if (const DGPathSeg* segment = section.GetAt(row)) ends.push_back(segment->GetEndPt(false));
  return ends;
}

}  // namespace

void DGConnectLine::GetConLinePoints(std::vector<PointF>& points, bool toPage) {
  points.clear();
  // Asking for the first section would create one; a connector without
  // geometry has no route.
  if (GetGeomCount() == 0) return;
  const DGPathSegList* route = GetPathSegListAt(0);
  if (!route) return;
  const PointF origin = toPage ? GetBeginPt(true) : PointF(0, 0);
  points.reserve(static_cast<size_t>(route->GetCount()));
  for (int row = 0; row < route->GetCount(); ++row) {
    DGPathSeg* segment = route->GetAt(row);
    if (!segment) continue;
    if (DGPathSegCurveTo* curve = segment->ToCurveTo()) {
      points.push_back(curve->GetFirstCtrlPt(false) + origin);
      points.push_back(curve->GetSecondCtrlPt(false) + origin);
    }
    points.push_back(segment->GetEndPt(false) + origin);
  }
}

void DGConnectLine::BuildRouteSection(const std::vector<PointF>& points) {
  auto* section = new DGPathSegList(this);
  const PointF origin = points.front();
  const auto local = [origin](PointF p) { return p - origin; };
  section->MoveTo(PointF(0, 0), true);
  if (IsCurved() && points.size() > 2) {
    // Whole pieces only: points after the last complete triple are dropped.
    for (size_t i = 3; i < points.size(); i += 3)
      section->CurveTo(local(points[i - 2]), local(points[i - 1]), local(points[i]), true);
  } else {
    for (size_t i = 1; i < points.size(); ++i) section->LineTo(local(points[i]), true);
  }
  AddPathSegList(section);
}

void DGConnectLine::SetConLinePoints(std::vector<PointF>& points, bool reinit, bool moveEnds) {
  // A point that is no number cannot be placed or drawn: it is left out.
  std::erase_if(points, [](PointF p) { return !p.IsFinite(); });
  PointF labels[kLabelCount];
  PointF offsets[kLabelCount];
  const int labelRows = std::min(kLabelCount, m_controlSheet.GetCount());
  if (!reinit) {
    GetTextsPos(labels);
    for (int n = 0; n < labelRows; ++n) offsets[n] = m_controlSheet.GetAt(n)->Position.ResultPointF() - labels[n];
  }
  while (GetGeomCount() > 0) RemovePathSegList(GetGeomCount() - 1);
  if (DGPage* page = GetPage()) page->SetConLineReRoute(true);
  if (points.size() < 2) return;
  bool endsMoved = false;
  if (moveEnds && (GetBeginPt(true) != points.front() || GetEndPt(true) != points.back())) {
    SetEndsVal(points.front(), true);
    SetEndsVal(points.back(), false);
    endsMoved = true;
  }
  if (reinit) {
    m_beginPt = points.front();
    m_endPt = points.back();
  }
  // Built frozen, the section keeps its points as plain local numbers.
  AddSelFlag(kSelFrozen, false);
  BuildRouteSection(points);
  RemoveSelFlag(kSelFrozen, false);
  DGPathSegList* section = GetPathSegListAt(0);
  section->SetMaster(this);
  section->BuildDependents();
  if (reinit) {
    InitConLineData(m_beginPt.ResultPointF(), m_endPt.ResultPointF(), true);
    return;
  }
  GetTextsPos(labels);
  for (int n = 0; n < labelRows; ++n) {
    FPoint& handle = m_controlSheet.GetAt(n)->Position;
    if (!handle.X.IsGuard()) handle.X.SetResultFloat(labels[n].X + offsets[n].X);
    if (!handle.Y.IsGuard()) handle.Y.SetResultFloat(labels[n].Y + offsets[n].Y);
  }
  if (endsMoved) EvaluateTransFormula();
  UpdateTransform();
  EvaluateDataFormula();
  UpdateOutline(false);
  BackupConPoints();
}

void DGConnectLine::InitConLineData(PointF begin, PointF end, bool init) {
  if (init) {
    SetBeginPt(begin);
    SetEndPt(end);
    m_localPin.X.SetWidthFormula(0.5f, false);
    m_localPin.Y.SetHeightFormula(0.5f, false);
    m_parentPin.X.SetConXCenterFormula();
    m_parentPin.Y.SetConYCenterFormula();
    m_angle.SetResultFloat(0);
    m_width.SetConLineWidthFormula();
    m_height.SetConLineHeightFormula();
    m_flipX.SetFormula("GUARD(FALSE)");
    m_flipY.SetFormula("GUARD(FALSE)");
    m_angle.SetFormula("GUARD(0)");
    AddLabels();
    SetMaster();
    BuildDependents();
    SetDefaultFormats();
    TextFormat back;
    back.m_backColor = kLabelBackColor;
    SetTextFormat(back, TextFormat::kChangeBackColor, false);
    EvaluateTransFormula();
  }
  UpdateTransform();
  EvaluateDataFormula();
  UpdateOutline(false);
  BackupConPoints();
}

void DGConnectLine::AddLabels() {
  for (int n = 1; n <= kLabelCount; ++n) {
    const std::string digit = std::to_string(n);
    const std::string handle = "Controls." + LabelName(n);
    auto row = std::make_unique<DGControl>();
    row->Name = LabelName(n);
    row->Disabled.SetFormula("IFV(ISEMPTY(Text.T" + digit + "),TRUE,FALSE)");
    if (!row->XBehaviour.IsGuard()) row->XBehaviour.SetResultInt(kLabelBehaviour);
    if (!row->YBehaviour.IsGuard()) row->YBehaviour.SetResultInt(kLabelBehaviour);
    row->Anchor.X.SetFormula(handle + ".X");
    row->Anchor.Y.SetFormula(handle + ".Y");
    m_controlSheet.AppendControl(std::move(row));
  }
  for (int n = 1; n <= kLabelCount; ++n) {
    const std::string block = "Text.T" + std::to_string(n);
    const std::string handle = "Controls." + LabelName(n);
    auto text = std::make_unique<DGText>(this);
    text->DefaultInit(n, 1, 1, 0.5f, 0.5f, 0);
    text->GetDGWidth().SetFormula("GUARD(TEXTWIDTH(" + block + "))");
    text->GetDGHeight().SetFormula("GUARD(TEXTHEIGHT(" + block + "))");
    text->GetDGParentPin().X.SetFormula("GUARD(" + handle + ".X)");
    text->GetDGParentPin().Y.SetFormula("GUARD(" + handle + ".Y)");
    if (DGText* attached = DGText::AttachToItem(std::move(text), this))
      attached->SetTextMode(attached->GetTextMode() | DGText::kModeExtend);
  }
  PointF labels[kLabelCount];
  GetTextsPos(labels);
  for (int n = 0; n < std::min(kLabelCount, m_controlSheet.GetCount()); ++n)
    m_controlSheet.GetAt(n)->Position = labels[n];
}

float DGConnectLine::GetConnectLineLength() {
  const DGPathSegList* section = GetGeomCount() > 0 ? GetPathSegListAt(0) : nullptr;
  if (!section || section->GetCount() < 2) return 0;
  const std::vector<PointF> ends = SegmentEnds(*section);
  float length = 0;
  for (size_t i = 1; i < ends.size(); ++i) length += Distance(ends[i - 1], ends[i]);
  return length;
}

void DGConnectLine::GetTextsPos(PointF* out) {
  std::vector<PointF> points;
  GetConLinePoints(points, false);
  const float length = GetConnectLineLength();
  if (points.size() < 2 || length == 0) {
    std::fill(out, out + kLabelCount, PointF(0, 0));
    return;
  }
  // A straight route is measured laid along +x, then turned back.
  const bool straight = m_lineType == kStraight;
  const float angle = straight ? FirstSegmentAngle(points) : 0;
  const PointF origin = points.front();
  if (straight) RotateAbout(points.data(), points.size(), -angle, PointF(0, 0));
  out[1] = PositionAlong(points, length / 2);
  out[0] = PositionAlong(points, kLabelEndDistance);
  out[2] = PositionAlong(points, length - kLabelEndDistance);
  if (straight) RotateAbout(out, kLabelCount, angle, origin);
}

PointF DGConnectLine::FindConnectLineMiddle(bool toPage) {
  const float length = GetConnectLineLength();
  if (length == 0) return {0, 0};
  const PointF middle = PositionAlong(SegmentEnds(*GetPathSegListAt(0)), length / 2);
  return toPage ? middle + GetBeginPt(true) : middle;
}
