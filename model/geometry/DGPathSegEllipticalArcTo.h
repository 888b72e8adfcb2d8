#pragma once
// An arc of an ellipse from the segment's start (the previous segment's end
// point) to its own end point, through a control point, with its first axis
// at an axis rotation (C, degrees) and a ratio between its two radii (D).
// It also keeps the ellipse's centre (E, F), so that an arc is driven either
// way: while C has no formula the centre follows the rotation and the ratio;
// while C holds an ELLIPSEANGLE formula, rotation and ratio follow the
// centre. The radii and the arc kind are a cache of the last computation,
// refreshed whenever the arc is drawn, evaluated or asked for its points.
//
// Collinear, coinciding and unsolvable configurations become straight lines
// (kinds EAK_LINE and EAK_COINCIDENT); nothing is reported.
#include <array>
#include <vector>

#include "model/geometry/DGPathSeg.h"

namespace Gdiplus {
class Matrix;
}

enum DGEllipseArcKind : unsigned char {
  EAK_ELLIPSE = 0,
  EAK_CIRCLE = 1,
  // Collinear or coinciding points, or no solution: a line from start to end.
  EAK_LINE = 2,
  // Start and end coincide: a line from the start to the control point.
  EAK_COINCIDENT = 3,
};

class DGPathSegEllipticalArcTo final : public DGPathSeg {
 public:
  // By axis rotation and radius ratio; the points are in page coordinates.
  DGPathSegEllipticalArcTo(Gdiplus::PointF end, Gdiplus::PointF control, float axisRotation, float radiusRatio,
                           DGPathSegList* section, DGPathSegJointType joint);
  // Copies of the cells, formulas included.
  DGPathSegEllipticalArcTo(const FPoint& end, const FPoint& control, const FPoint& centre, const FFloat& axisRotation,
                           const FFloat& radiusRatio, DGPathSegList* section, DGPathSegJointType joint);
  // Default cells and a corner joint: a row for the XML reader to fill.
  explicit DGPathSegEllipticalArcTo(DGPathSegList* section);
  // By centre; the points are in page coordinates.
  DGPathSegEllipticalArcTo(Gdiplus::PointF end, Gdiplus::PointF control, Gdiplus::PointF centre, DGPathSegList* section,
                           DGPathSegJointType joint);
  // By centre with an explicit start, all in page coordinates.
  DGPathSegEllipticalArcTo(Gdiplus::PointF end, Gdiplus::PointF control, Gdiplus::PointF centre, Gdiplus::PointF start,
                           DGPathSegList* section, DGPathSegJointType joint);

  void SaveTo(xml_node* node, unsigned flags) override;
  std::string ToPathString(bool rounded) const override;
  DGPathSeg* Clone(bool page) const override;
  // Drawing refreshes the cache, as every draw of the arc does.
  void GetLocalSegPath(Gdiplus::GraphicsPath& path, bool page) const override;
  void InitRelativeData(bool page) override;
  // The control point and the centre go to the page with the end point.
  void UpdateToAbsValue() override;
  void ClearSegmentData() override;
  void EvaluateDataFormula() override;
  DGPathSegEllipticalArcTo* ToEllipticalArcTo() override { return this; }

  Gdiplus::PointF GetCtrlPt(bool page) const { return GetPointValue(m_ctrlPt, page); }
  void SetCtrlPt(Gdiplus::PointF point, bool page) { SetPointValue(point, m_ctrlPt, page); }
  Gdiplus::PointF GetCenterPt(bool page) const { return GetPointValue(m_centerPt, page); }
  void SetCenterPt(Gdiplus::PointF point, bool page) { SetPointValue(point, m_centerPt, page); }
  FPoint& GetDGCtrlPt() { return m_ctrlPt; }
  FPoint& GetDGCenterPt() { return m_centerPt; }
  FFloat& GetDGAxisRotation() { return m_axisRotation; }
  FFloat& GetDGRadiusRatio() { return m_radiusRatio; }
  float GetAxisRotation() const { return m_axisRotation.ResultFloat(); }
  float GetRadiusRatio() const { return m_radiusRatio.ResultFloat(); }
  float GetRadius1() const { return m_radius1; }
  float GetRadius2() const { return m_radius2; }
  DGEllipseArcKind GetArcKind() const { return m_arcKind; }
  bool IsLine() const { return m_arcKind == EAK_LINE || m_arcKind == EAK_COINCIDENT; }
  bool IsSector() const { return m_arcKind == EAK_CIRCLE; }

  // Adds the arc in local coordinates as Bezier pieces (or its line),
  // through the matrix when one is given.
  void AddToPath(Gdiplus::GraphicsPath& path, const Gdiplus::Matrix* matrix);
  // The arc's Bezier points: the start, then three points per piece. A line
  // appends its two points to what the vector holds.
  void GetEllipseArcPoints(std::vector<Gdiplus::PointF>& points);
  // The cache as an undo record keeps it: both radii, then the kind.
  static constexpr int kCacheValueCount = 3;
  std::array<float, kCacheValueCount> GetCacheValues() const;
  // Restores the cache; a kind outside the known ones leaves the kind as it is.
  void SetCacheValues(const std::array<float, kCacheValueCount>& values);
  // The two lever points of the radius ratio, in page coordinates.
  void GetLeverPoint(Gdiplus::PointF& lever1, Gdiplus::PointF& lever2, bool page) const;

  // Rotation, radii and kind from the centre; with page, the points are read
  // in page coordinates and the shape's global angle is taken off.
  void _FEllipseParams(bool page);
  // The same in local coordinates; the axis rotation found.
  float _ELLIPSE_ANGLE();
  float _ELLIPSE_ASPECT() const { return m_radiusRatio.ResultFloat(); }

  // The static members take start, control point and end, in that order.
  // The centre from an axis rotation and a radius ratio.
  static void CalEllipseParams(const Gdiplus::PointF* points, float angle, float ratio, float& radius1, float& radius2,
                               Gdiplus::PointF& centre, unsigned char& kind);
  static void CalEllipseParams(const Gdiplus::PointF* points, float angle, float ratio, float& radius1, float& radius2,
                               Gdiplus::PointF& centre);
  // Radii and axis rotation from points relative to the centre.
  static void CalEllipseParams(const Gdiplus::PointF* points, float& radius1, float& radius2, float& angle,
                               unsigned char& kind);
  static void CalEllipseParams(const Gdiplus::PointF* points, float& radius1, float& radius2, float& angle);
  // The SVG arc flags of the arc around the centre; sweep 1 runs toward
  // increasing angles.
  static void CalArcFlags(const Gdiplus::PointF* points, Gdiplus::PointF centre, int& largeArc, int& sweep);
  static void CalLeverPoint(const Gdiplus::PointF* points, float angle, float ratio, Gdiplus::PointF& lever1,
                            Gdiplus::PointF& lever2);
  // The inverse of CalLeverPoint: the ratio for a lever length.
  static void CalRadiusRatio(const Gdiplus::PointF* points, float leverLength, float& ratio);

  // Reads "JointType" and the eight cells; nothing is recomputed; always
  // true.
  bool Parse(const xml_node* element);

 private:
  PathSegCells::CellList Cells() override {
    return {&m_endPt.X,    &m_endPt.Y,    &m_ctrlPt.X,     &m_ctrlPt.Y,
            &m_centerPt.X, &m_centerPt.Y, &m_axisRotation, &m_radiusRatio};
  }
  // The start that the centre computations use: (0, 0) without a section or
  // in an empty one, the own start once the section holds the segment, else
  // the end of the section's last segment (the segment is about to be
  // appended).
  Gdiplus::PointF ParamsStart(bool page) const;
  // Recomputes the cache the way the arc is driven (the rotation's formula).
  void Recompute();
  // Gives C and D the ELLIPSEANGLE and ELLIPSEASPECT formulas of this row;
  // false when no shape holds the segment.
  bool SetCentreFormulas();
  // A line arc leaves its control point halfway between start and end.
  void CentreLineControl(Gdiplus::PointF start);
  // Start, control point and end in local coordinates.
  std::array<Gdiplus::PointF, 3> LocalPoints() const;

  FPoint m_ctrlPt;
  FPoint m_centerPt;
  FFloat m_axisRotation;
  FFloat m_radiusRatio;
  float m_radius1 = 0;
  float m_radius2 = 0;
  DGEllipseArcKind m_arcKind = EAK_ELLIPSE;
};
