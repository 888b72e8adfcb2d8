#pragma once
// The one-dimensional shape: two ends in the cells BeginX, BeginY, EndX and
// EndY, a transform that follows them through formulas, and a local frame
// whose x runs along the chord from the begin point (0) to the end point
// (Width) at y = LocPinY. One class serves four kinds: the straight line,
// the Bezier, the arc and the curve. A fresh object gets its geometry and
// cells from one builder; objects read from files take them from the XML.
#include <vector>

#include "model/geometry/DGShape.h"

class DGText;

// The side of a chord on which a point lies, as PointSideOfLine gives it:
// 1 and 2 the two sides, 3 and 4 on or next to the chord's line.
enum DGLine_Side : int {
  eLineSide1 = 1,
  eLineSide2 = 2,
  eLineSideOnLine = 3,
  eLineSideBeside = 4,
};

class DGLine : public DGShape {
 public:
  DGLine();
  explicit DGLine(DGObject_Type type);
  const DGLine* ObjToLine() const override { return this; }
  DGLine* ObjToLine() override { return this; }
  ~DGLine() override = default;
  // A new line of the same kind, assigned from this one; null when none
  // can be made.
  DGObject* Clone(int flags) override;

  // A straight line between two page points with three text positions.
  void SetLineSize(Gdiplus::PointF begin, Gdiplus::PointF end);
  // An elliptical arc from start to end through the control point, around
  // the given ellipse centre (page points).
  void SetArcSize(Gdiplus::PointF start, Gdiplus::PointF end, Gdiplus::PointF control, Gdiplus::PointF centre);
  // One cubic Bezier through the first `count` points: fewer than two give
  // no geometry, two a straight Bezier, three both control points on the
  // middle one, four or more the second and third as control points.
  void SetBezierSize(std::vector<Gdiplus::PointF> points, int count);
  // A curved line with two control handles half its length above the
  // chord and one text position.
  void SetCurveSize(Gdiplus::PointF begin, Gdiplus::PointF end);

  // The side of the chord from the begin to the end point on which the
  // local pin lies, read with Height lifted to 20 (unless guarded): 2 at
  // the top edge, 1 at the bottom edge, 3 in between.
  DGLine_Side GetAlignSide();

  // For an arc, the side of its chord on which its control point lies; 3
  // for any other kind, or an arc whose geometry is no longer a move-to
  // followed by an elliptical arc.
  DGLine_Side RaduisSide();
  DGLine_Side CurveSide() const { return eLineSideOnLine; }

 protected:
  // A line of that type named `name` (both names); null leaves the names
  // empty.
  DGLine(DGObject_Type type, const char* name);

  void InitLineData(Gdiplus::PointF begin, Gdiplus::PointF end);
  void InitArcData(Gdiplus::PointF begin, Gdiplus::PointF end, DGLine_Side side);
  void InitBezierData(Gdiplus::PointF begin, Gdiplus::PointF end);

 private:
  // The end cells and the formulas that make the transform follow them:
  // length, angle and centre; LocPinX at the middle of the chord.
  void SetEndFormulas(Gdiplus::PointF begin, Gdiplus::PointF end);
  // Text position n (from 1): a handle whose anchor follows it, disabled
  // while text n is empty, and text block n placed at the handle.
  void AddTextPosition(int n, const char* x);
  // Text block n placed at handle TxtPos n, sized by its text and level on
  // the page.
  DGText* AttachLineText(int n);
  // The height of the geometry across the chord from begin to end, and how
  // far the end point lies below the geometry's top edge; the segment
  // points are still page points.
  float ExtentAcrossChord(Gdiplus::PointF begin, Gdiplus::PointF end, float& endBelowTop);
  // The finishing sequence of arcs and Beziers.
  void FinishCurvedData();
};
