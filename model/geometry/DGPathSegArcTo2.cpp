/*
 * Draws, saves, reads and copies a piece of an axis-aligned ellipse whose centre sits in the
 * base's end-point cells. Code that needs the centre therefore reads m_endPt directly, while
 * GetEndPt works out where the arc stops from the centre, radii and angles. Keeping the two apart
 * matters throughout: mixing them up would shift the ellipse.
 */
#include "model/geometry/DGPathSegArcTo2.h"

#include <cmath>

#include "model/geometry/Angles.h"
#include "model/geometry/PathSegCells.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

using Gdiplus::PointF;

namespace {

constexpr float kMinYRadius = 0.00001f;

// The angle within -180 to 180 degrees, as radians.
float NormalisedRadians(float degrees) {
  // Whole turns go first, then at most one more turn is added or taken: 800 becomes 80, 270
  // becomes -90 and -200 becomes 160.
  if (degrees > 360 || degrees < -360) degrees -= 360 * std::trunc(degrees / 360);
  if (degrees < -180) degrees += 360;
  if (degrees > 180) degrees -= 360;
  return degrees * Angles::kPiCutToFloat / 180;
}

}  // namespace

DGPathSegArcTo2::DGPathSegArcTo2(PointF centre, float xRadius, float yRadius, float startAngle, float sweep,
                                 DGPathSegList* section, DGPathSegJointType joint)
    : DGPathSeg(ePathSegArcTo2, section, joint) {
  // SetEndPt is not overridden here, so the base stores the point as the centre.
  SetEndPt(centre, true);
  // In a live shape 200 wide, an X radius of 50 becomes Width*0.25; the Y radius follows the
  // height in the same way.
  SetValueFormula(xRadius, m_xRadius, true, true);
  SetValueFormula(yRadius, m_yRadius, false, true);
  m_startAngle = startAngle;
  m_sweep = sweep;
}

DGPathSegArcTo2::DGPathSegArcTo2(const FPoint& centre, const FFloat& xRadius, const FFloat& yRadius,
                                 const FFloat& startAngle, const FFloat& sweep, DGPathSegList* section,
                                 DGPathSegJointType joint)
    : DGPathSeg(ePathSegArcTo2, centre, section, joint),
      m_xRadius(xRadius),
      m_yRadius(yRadius),
      m_startAngle(startAngle),
      m_sweep(sweep) {}

DGPathSegArcTo2::DGPathSegArcTo2(DGPathSegList* section) : DGPathSeg(ePathSegArcTo2, section, eJointCorner) {}

PointF DGPathSegArcTo2::GetEndPt(bool page) const {
  const float phi = NormalisedRadians(m_startAngle.ResultFloat() + m_sweep.ResultFloat());
  // Has to precede the reads below, since the Y radius is a divisor there.
  if (m_yRadius.ResultFloat() < kMinYRadius) m_yRadius = kMinYRadius;
  const float rx = m_xRadius.ResultFloat();
  const float ry = m_yRadius.ResultFloat();
  // The angle is the direction of a ray, not the ellipse's parameter, so it is converted through
  // tan(t) = tan(phi) * rx / ry. atan only yields -90 to 90 degrees, and the half turn below
  // brings t to the side of phi. With radii 2 and 1 and phi 135 degrees, t is first -63.43, then
  // 116.57, which gives the offset (-0.89, 0.89), indeed at 135 degrees.
  float t = float(std::atan(std::tan(double(phi)) * rx / ry));
  if (phi < 0 && t > 0)
    t -= Angles::kPiCutToFloat;
  else if (phi > 0 && t < 0)
    t += Angles::kPiCutToFloat;
  const PointF centre = m_endPt.ResultPointF();
  // GetPointValue reads cells, so the local result travels in a temporary point to be converted to
  // page coordinates when asked.
  FPoint end;
  end.SetResultPointF(PointF(centre.X + float(std::cos(double(t))) * rx, centre.Y + float(std::sin(double(t))) * ry));
  return GetPointValue(end, page);
}

// The caller picks the centre's frame; the radii and angles are used as their cells give them.
void DGPathSegArcTo2::AddArc(Gdiplus::GraphicsPath& path, PointF centre) const {
  const float rx = m_xRadius.ResultFloat();
  const float ry = m_yRadius.ResultFloat();
  path.AddArc(centre.X - rx, centre.Y - ry, 2 * rx, 2 * ry, m_startAngle.ResultFloat(), m_sweep.ResultFloat());
}

void DGPathSegArcTo2::AddToPath(Gdiplus::GraphicsPath& path, const Gdiplus::Matrix* matrix) const {
  if (!matrix) {
    AddArc(path, m_endPt.ResultPointF());
    return;
  }
  Gdiplus::GraphicsPath piece;
  AddArc(piece, m_endPt.ResultPointF());
  piece.Transform(matrix);
  path.AddPath(&piece, true);
}

void DGPathSegArcTo2::GetLocalSegPath(Gdiplus::GraphicsPath& path, bool page) const {
  path.Reset();
  AddArc(path, GetPointValue(m_endPt, page));
}

// GetEndPt would be wrong here: it would store the arc's far end as the new centre.
void DGPathSegArcTo2::UpdateToAbsValue() { m_endPt = GetPointValue(m_endPt, true); }

void DGPathSegArcTo2::ClearSegmentData() { FreezePoint(m_endPt, GetPointValue(m_endPt, true)); }

void DGPathSegArcTo2::EvaluateDataFormula() { PathSegCells::EvaluateInShape(m_parentList, Cells()); }

void DGPathSegArcTo2::SaveTo(xml_node* node, unsigned flags) {
  xml_node* element = SaveEndPoint(node, "EllipseArcTo2", flags);
  if (!element) return;
  // The letters follow the order of Cells() after X and Y, and Parse has to read the same ones.
  m_xRadius.SaveTo(element, "A", flags);
  m_yRadius.SaveTo(element, "B", flags);
  m_startAngle.SaveTo(element, "C", flags);
  m_sweep.SaveTo(element, "D", flags);
}

bool DGPathSegArcTo2::Parse(const xml_node* element) {
  ParseEndPoint(element);
  if (!element) return true;
  ParseCell(*element, "A", m_xRadius);
  ParseCell(*element, "B", m_yRadius);
  ParseCell(*element, "C", m_startAngle);
  ParseCell(*element, "D", m_sweep);
  return true;
}

std::string DGPathSegArcTo2::ToPathString(bool /*rounded*/) const {
  const float sweep = m_sweep.ResultFloat();
  // The arc is large beyond half a turn, and a positive sweep sets the sweep flag: -270 gives
  // large 1 and sweep 0. Rotation is 0 because the axes stay parallel to the shape's.
  return ArcText(m_xRadius.ResultFloat(), m_yRadius.ResultFloat(), 0, std::fabs(sweep) > 180, sweep > 0,
                 GetEndPt(false));
}

DGPathSeg* DGPathSegArcTo2::Clone(bool page) const {
  if (page)
    return new DGPathSegArcTo2(GetPointValue(m_endPt, true), m_xRadius.ResultFloat(), m_yRadius.ResultFloat(),
                               m_startAngle.ResultFloat(), m_sweep.ResultFloat(), nullptr, m_jointType);
  return new DGPathSegArcTo2(m_endPt, m_xRadius, m_yRadius, m_startAngle, m_sweep, nullptr, m_jointType);
}
