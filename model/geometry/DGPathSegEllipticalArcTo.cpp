/*
 * Keeps the cells of an elliptical arc in step with its cached radii and kind, and turns them into
 * path pieces, Bezier points, path text and XML. Recompute looks at the rotation's formula to
 * decide whether the centre follows rotation and ratio or the other way round. Drawing, evaluating
 * and asking for Bezier points run it before they use the cache. ToPathString does not: it writes
 * the radii as the last computation left them. The cells hold local values, so code that works in
 * page coordinates has to take the shape's global angle off or add it back.
 */
#include "model/geometry/DGPathSegEllipticalArcTo.h"

#include <cmath>

#include "model/formula/sheet/SectionXml.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"
#include "model/geometry/PathSegCells.h"
#include "model/geometry/PathUtil.h"
#include "platform/core/AsciiCase.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/geometry/Matrix.h"

using Gdiplus::PointF;

namespace {

// A rotation formula that drives the arc by its centre.
bool IsEllipseAngleFormula(const std::string& formula) {
  // Only the beginning is compared, in any letter case, so the arguments after the name do not
  // matter.
  return Platform::StartsWithIgnoringAsciiCase(formula, "ELLIPSEANGLE");
}

}  // namespace

DGPathSegEllipticalArcTo::DGPathSegEllipticalArcTo(PointF end, PointF control, float axisRotation, float radiusRatio,
                                                   DGPathSegList* section, DGPathSegJointType joint)
    : DGPathSeg(ePathSegEllipticalArcTo, section, joint) {
  const PointF start = ParamsStart(true);
  SetEndPt(end, true);
  SetPointValue(control, m_ctrlPt, true);
  m_axisRotation = axisRotation;
  m_radiusRatio = radiusRatio;
  const PointF points[3] = {start, control, end};
  PointF centre;
  CalEllipseParams(points, axisRotation, radiusRatio, m_radius1, m_radius2, centre);
  SetPointValue(centre, m_centerPt, true);
}

DGPathSegEllipticalArcTo::DGPathSegEllipticalArcTo(const FPoint& end, const FPoint& control, const FPoint& centre,
                                                   const FFloat& axisRotation, const FFloat& radiusRatio,
                                                   DGPathSegList* section, DGPathSegJointType joint)
    : DGPathSeg(ePathSegEllipticalArcTo, end, section, joint),
      m_ctrlPt(control),
      m_centerPt(centre),
      m_axisRotation(axisRotation),
      m_radiusRatio(radiusRatio) {}

DGPathSegEllipticalArcTo::DGPathSegEllipticalArcTo(DGPathSegList* section)
    : DGPathSeg(ePathSegEllipticalArcTo, section, eJointCorner) {}

DGPathSegEllipticalArcTo::DGPathSegEllipticalArcTo(PointF end, PointF control, PointF centre, DGPathSegList* section,
                                                   DGPathSegJointType joint)
    : DGPathSeg(ePathSegEllipticalArcTo, section, joint) {
  SetEndPt(end, true);
  SetPointValue(control, m_ctrlPt, true);
  SetPointValue(centre, m_centerPt, true);
  // This reads the three points back from the cells, so they have to be set before it. It also
  // yields the arc kind that the last step of the constructor tests.
  _FEllipseParams(true);
  if (!SetCentreFormulas()) {
    m_axisRotation.SetResultFloat(m_axisRotation.ResultFloat());
    m_radiusRatio.SetResultFloat(m_radiusRatio.ResultFloat());
  }
  // Only EAK_LINE moves the control point. In an EAK_COINCIDENT arc the line runs from the start
  // to the control point, and moving that to the middle of two equal points would shrink the line
  // to nothing.
  if (m_arcKind == EAK_LINE) CentreLineControl(ParamsStart(true));
}

// The start is passed in because an arc without a section, such as the page copy made by Clone,
// has no previous segment to take it from; ParamsStart would answer (0, 0).
DGPathSegEllipticalArcTo::DGPathSegEllipticalArcTo(PointF end, PointF control, PointF centre, PointF start,
                                                   DGPathSegList* section, DGPathSegJointType joint)
    : DGPathSeg(ePathSegEllipticalArcTo, section, joint) {
  SetEndPt(end, true);
  SetPointValue(control, m_ctrlPt, true);
  SetPointValue(centre, m_centerPt, true);
  if (SetCentreFormulas()) {
    _ELLIPSE_ANGLE();
  } else {
    // This solver takes the centre as the origin, so the centre is subtracted from each point
    // first.
    const PointF points[3] = {start - centre, control - centre, end - centre};
    float angle;
    unsigned char kind;
    CalEllipseParams(points, m_radius1, m_radius2, angle, kind);
    m_arcKind = static_cast<DGEllipseArcKind>(kind);
    m_axisRotation = angle;
    // Line kinds come back with both radii zero; the ratio is then 1 instead of a division by
    // zero.
    m_radiusRatio = m_radius2 != 0 ? m_radius1 / m_radius2 : 1.0f;
  }
  if (m_arcKind == EAK_LINE) CentreLineControl(start);
}

// A start at (0, 0) and an end at (100, 40) put the control point at (50, 20).
void DGPathSegEllipticalArcTo::CentreLineControl(PointF start) {
  SetPointValue(Midpoint(start, GetEndPt(true)), m_ctrlPt, true);
}

PointF DGPathSegEllipticalArcTo::ParamsStart(bool page) const {
  if (!m_parentList || m_parentList->IsEmpty()) return PointF();
  if (m_parentList->GetPathSegIndex(this) >= 0) return GetStartPt(page);
  return m_parentList->GetTail()->GetEndPt(page);
}

std::array<PointF, 3> DGPathSegEllipticalArcTo::LocalPoints() const {
  return {GetStartPt(false), m_ctrlPt.ResultPointF(), m_endPt.ResultPointF()};
}

bool DGPathSegEllipticalArcTo::SetCentreFormulas() {
  DGShape* shape = m_parentList ? m_parentList->GetParent() : nullptr;
  if (!shape) return false;
  // Negative values mean that the shape did not find the segment, and the formulas are then left
  // alone.
  int section = -1;
  int row = -1;
  shape->GetPathSegIndex(this, section, row);
  if (section < 0) return false;
  // The indexes count from 0 and the formula arguments from 1: section 0, row 2 becomes (1, 3).
  m_axisRotation.SetEllipseArcAngleFormula(section + 1, row + 1);
  m_radiusRatio.SetEllipseArcAspectFormula(section + 1, row + 1);
  return true;
}

// Relative to the centre, a start at (-60, 0), a control point at (0, 30) and an end at (60, 0)
// give radii 60 and 30, rotation 0 and ratio 2. The solver puts the larger radius first, so the
// ratio of a solved ellipse does not fall below 1.
void DGPathSegEllipticalArcTo::_FEllipseParams(bool page) {
  const PointF centre = GetPointValue(m_centerPt, page);
  const PointF points[3] = {ParamsStart(page) - centre, GetPointValue(m_ctrlPt, page) - centre,
                            GetPointValue(m_endPt, page) - centre};
  float angle;
  unsigned char kind;
  CalEllipseParams(points, m_radius1, m_radius2, angle, kind);
  m_arcKind = static_cast<DGEllipseArcKind>(kind);
  m_axisRotation = angle;
  if (m_arcKind == EAK_ELLIPSE && m_radius2 != 0) {
    m_radiusRatio.SetResultFloat(m_radius1 / m_radius2);
    const float ratio = m_radiusRatio.ResultFloat();
    // The axis direction of a nearly round ellipse means little, so it is made a true circle.
    // Radii 100.5 and 100 have the ratio 1.005: both become 100.5, the rotation 0 and the ratio 1.
    // A ratio that is not a number ends here too.
    if (std::isnan(ratio) || std::fabs(ratio - 1) < 0.01f) {
      m_radius2 = m_radius1;
      m_axisRotation = 0.0f;
      m_radiusRatio = 1.0f;
      m_arcKind = EAK_CIRCLE;
    }
  } else {
    m_radiusRatio.SetResultFloat(1);
  }
  DGShape* shape = m_parentList ? m_parentList->GetParent() : nullptr;
  // The angle was measured on the page, while the cell holds it relative to the shape: 75 degrees
  // in a shape turned by 30 is stored as 45. GetLeverPoint adds the global angle back.
  if (page && shape) m_axisRotation = m_axisRotation.ResultFloat() - shape->GetGlobalAngle();
}

float DGPathSegEllipticalArcTo::_ELLIPSE_ANGLE() {
  _FEllipseParams(false);
  return m_axisRotation.ResultFloat();
}

void DGPathSegEllipticalArcTo::Recompute() {
  // Here the centre is a result. Start (0, 0), control point (50, 25) and end (100, 0) with
  // rotation 0 and ratio 2 give the centre (50, 0) and radii 50 and 25. Line kinds get the middle
  // between start and end as their centre. When the rotation holds a formula other than
  // ELLIPSEANGLE, neither branch runs and the centre and cache stay as they are.
  if (m_axisRotation.IsNoFormula()) {
    const auto points = LocalPoints();
    PointF centre;
    unsigned char kind;
    CalEllipseParams(points.data(), m_axisRotation.ResultFloat(), m_radiusRatio.ResultFloat(), m_radius1, m_radius2,
                     centre, kind);
    m_arcKind = static_cast<DGEllipseArcKind>(kind);
    SetPointValue(centre, m_centerPt, false);
  } else if (IsEllipseAngleFormula(m_axisRotation.GetFormulaU8())) {
    _ELLIPSE_ANGLE();
  }
}

void DGPathSegEllipticalArcTo::AddToPath(Gdiplus::GraphicsPath& path, const Gdiplus::Matrix* matrix) {
  // This comes first because the kind, the radii and the centre used below are its results.
  Recompute();
  auto points = LocalPoints();
  if (IsLine()) {
    // The points are a local copy, so the matrix does not reach the cells.
    if (matrix) matrix->TransformPoints(points.data(), 3);
    path.AddLine(points[0], m_arcKind == EAK_LINE ? points[2] : points[1]);
    return;
  }
  int largeArc, sweep;
  // The flags are found before any transformation, since the centre, radii and rotation are local
  // values. The side of the chord on which the control point lies sets the direction, and the
  // angles of start and end around the centre tell whether the arc is the large one.
  CalArcFlags(points.data(), m_centerPt.ResultPointF(), largeArc, sweep);
  Gdiplus::GraphicsPath piece;
  // With a matrix the arc is built apart and then transformed as a whole, because a scaling matrix
  // would make the local radii and rotation wrong. What the path already holds is not transformed.
  Gdiplus::GraphicsPath& target = matrix ? piece : path;
  PathUtil::AddEllipseArc(target, points[0].X, points[0].Y, m_radius1, m_radius2, m_axisRotation.ResultFloat(),
                          largeArc, sweep, points[2].X, points[2].Y);
  if (!matrix) return;
  piece.Transform(matrix);
  path.AddPath(&piece, true);
}

void DGPathSegEllipticalArcTo::GetLocalSegPath(Gdiplus::GraphicsPath& path, bool /*page*/) const {
  path.Reset();
  // Segments are always created as modifiable objects; drawing one refreshes
  // its cache whichever way it is reached.
  const_cast<DGPathSegEllipticalArcTo*>(this)->AddToPath(path, nullptr);
}

// The branches are those of AddToPath, so the points match what is drawn without a matrix.
void DGPathSegEllipticalArcTo::GetEllipseArcPoints(std::vector<PointF>& out) {
  Recompute();
  const auto points = LocalPoints();
  if (IsLine()) {
    out.push_back(points[0]);
    out.push_back(m_arcKind == EAK_LINE ? points[2] : points[1]);
    return;
  }
  int largeArc, sweep;
  CalArcFlags(points.data(), m_centerPt.ResultPointF(), largeArc, sweep);
  PathUtil::GetEllipseArcPoints(points[0].X, points[0].Y, m_radius1, m_radius2, m_axisRotation.ResultFloat(), largeArc,
                                sweep, points[2].X, points[2].Y, out);
}

std::array<float, DGPathSegEllipticalArcTo::kCacheValueCount> DGPathSegEllipticalArcTo::GetCacheValues() const {
  return {m_radius1, m_radius2, static_cast<float>(m_arcKind)};
}

void DGPathSegEllipticalArcTo::SetCacheValues(const std::array<float, kCacheValueCount>& values) {
  m_radius1 = values[0];
  m_radius2 = values[1];
  // A fraction is cut off, so 2.5 restores kind 2. NaN fails both comparisons and leaves the kind
  // unchanged. The radii are taken as given.
  const float kind = values[2];
  if (kind >= static_cast<int>(EAK_ELLIPSE) && kind <= static_cast<int>(EAK_COINCIDENT))
    m_arcKind = static_cast<DGEllipseArcKind>(kind);
}

// The levers lie along the first axis on both sides of the control point. On the page, start (0,
// 0), control point (50, 25) and end (100, 0) with angle 0 and ratio 2 give (75, 25) and (25, 25).
// With ratio 1 both fall on the control point.
void DGPathSegEllipticalArcTo::GetLeverPoint(PointF& lever1, PointF& lever2, bool /*page*/) const {
  const PointF points[3] = {GetStartPt(true), GetCtrlPt(true), GetEndPt(true)};
  float angle = m_axisRotation.ResultFloat();
  if (DGShape* shape = m_parentList ? m_parentList->GetParent() : nullptr) angle += shape->GetGlobalAngle();
  CalLeverPoint(points, angle, m_radiusRatio.ResultFloat(), lever1, lever2);
}

// Each point's present result is read as a plain number and stored again, with page telling which
// coordinates the number is in. In a live shape that holds the segment, rotation and ratio then
// get their formulas, so even an arc built from a rotation and ratio follows its centre from here
// on.
void DGPathSegEllipticalArcTo::InitRelativeData(bool page) {
  SetPointValue(m_ctrlPt.ResultPointF(), m_ctrlPt, page);
  SetPointValue(m_centerPt.ResultPointF(), m_centerPt, page);
  SetEndPt(m_endPt.ResultPointF(), page);
  if (LiveShape()) SetCentreFormulas();
}

void DGPathSegEllipticalArcTo::UpdateToAbsValue() {
  m_ctrlPt = GetCtrlPt(true);
  m_centerPt = GetCenterPt(true);
  DGPathSeg::UpdateToAbsValue();
}

void DGPathSegEllipticalArcTo::EvaluateDataFormula() {
  if (!m_parentList || !m_parentList->GetParent()) return;
  // The points stand before the rotation and the ratio, whose formulas can depend on them.
  // Recompute follows, so that the cache is built from the new results.
  PathSegCells::Evaluate(std::array<FValue*, 8>{&m_ctrlPt.X, &m_ctrlPt.Y, &m_centerPt.X, &m_centerPt.Y, &m_endPt.X,
                                                &m_endPt.Y, &m_axisRotation, &m_radiusRatio});
  Recompute();
}

void DGPathSegEllipticalArcTo::ClearSegmentData() {
  DGPathSeg::ClearSegmentData();
  // Both points are brought to page coordinates before their cells are frozen, so the page values
  // are the ones kept.
  m_ctrlPt = GetCtrlPt(true);
  m_centerPt = GetCenterPt(true);
  for (FValue* cell :
       std::array<FValue*, 6>{&m_ctrlPt.X, &m_ctrlPt.Y, &m_centerPt.X, &m_centerPt.Y, &m_axisRotation, &m_radiusRatio})
    FreezeCell(*cell);
}

// The radii and the kind are not written: they follow from the cells, and the next Recompute after
// Parse restores them.
void DGPathSegEllipticalArcTo::SaveTo(xml_node* node, unsigned flags) {
  xml_node* element = SaveEndPoint(node, "EllipseArcTo", flags);
  if (!element) return;
  m_ctrlPt.X.SaveTo(element, "A", flags);
  m_ctrlPt.Y.SaveTo(element, "B", flags);
  m_axisRotation.SaveTo(element, "C", flags);
  m_radiusRatio.SaveTo(element, "D", flags);
  m_centerPt.X.SaveTo(element, "E", flags);
  m_centerPt.Y.SaveTo(element, "F", flags);
}

bool DGPathSegEllipticalArcTo::Parse(const xml_node* element) {
  ParseEndPoint(element);
  if (!element) return true;
  ParseCell(*element, "A", m_ctrlPt.X);
  ParseCell(*element, "B", m_ctrlPt.Y);
  // Of repeated children, the derived cells take the last.
  const struct {
    const char* name;
    FValue* cell;
  } derived[] = {{"C", &m_axisRotation}, {"D", &m_radiusRatio}, {"E", &m_centerPt.X}, {"F", &m_centerPt.Y}};
  // A cell whose child is absent keeps the value it had.
  for (const auto& entry : derived)
    if (const xml_node* child = SectionXml::Last(*element, entry.name)) entry.cell->Parse(child);
  return true;
}

// The text names only the arc's end, so the text before it must already have reached the start. An
// EAK_LINE arc needs no branch of its own: its first radius is 0, and SVG draws an arc with a zero
// radius as a straight line.
std::string DGPathSegEllipticalArcTo::ToPathString(bool /*rounded*/) const {
  const auto points = LocalPoints();
  int largeArc, sweep;
  CalArcFlags(points.data(), m_centerPt.ResultPointF(), largeArc, sweep);
  return ArcText(m_radius1, m_radius2, m_axisRotation.ResultFloat(), largeArc, sweep, points[2]);
}

DGPathSeg* DGPathSegEllipticalArcTo::Clone(bool page) const {
  if (page)
    return new DGPathSegEllipticalArcTo(GetEndPt(true), GetCtrlPt(true), GetCenterPt(true), GetStartPt(true), nullptr,
                                        m_jointType);
  auto* copy =
      new DGPathSegEllipticalArcTo(m_endPt, m_ctrlPt, m_centerPt, m_axisRotation, m_radiusRatio, nullptr, m_jointType);
  // The constructor that copies cells computes nothing, so the radii have to be carried over for
  // the copy to have them before its first Recompute.
  copy->m_radius1 = m_radius1;
  copy->m_radius2 = m_radius2;
  return copy;
}
