/*
 * Walks small paths with the iterator by figure, by marker and by point type, and copies their
 * points out. The calls return the number of points they cover, with inclusive start and end
 * indices, and 0 once nothing is left. Figure and marker walks advance a position held in the
 * iterator, so the order of calls within a test matters.
 */
#include "platform/gdiplus/geometry/GraphicsPathIterator.h"

#include <gtest/gtest.h>

#include "platform/gdiplus/geometry/GraphicsPath.h"

namespace {

using Gdiplus::BYTE;
using Gdiplus::GraphicsPath;
using Gdiplus::GraphicsPathIterator;
using Gdiplus::INT;
using Gdiplus::PointF;

// An open figure of three points with a marker after its second point, then
// a closed rectangle.
GraphicsPath TwoFigures() {
  GraphicsPath path;
  path.AddLine(0, 0, 10, 0);
  path.SetMarker();
  // Starts where the first line ended, so the shared point is stored once: indices 0 to 2 hold
  // this figure and 3 to 6 the rectangle, 7 points in all.
  path.AddLine(10, 0, 10, 10);
  path.AddRectangle(Gdiplus::RectF(20, 20, 5, 5));
  return path;
}

TEST(GraphicsPathIterator, NextSubpathVisitsEveryFigure) {
  GraphicsPath path = TwoFigures();
  GraphicsPathIterator it(&path);
  path.Reset();  // the iterator keeps its own copy
  EXPECT_EQ(it.GetCount(), 7);
  EXPECT_EQ(it.GetSubpathCount(), 2);
  EXPECT_FALSE(it.HasCurve());
  INT start = -1, end = -1;
  bool closed = true;
  EXPECT_EQ(it.NextSubpath(&start, &end, &closed), 3);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 2);
  EXPECT_FALSE(closed);
  GraphicsPath figure;
  EXPECT_EQ(it.NextSubpath(&figure, &closed), 4);
  EXPECT_TRUE(closed);
  EXPECT_EQ(figure.GetPointCount(), 4);
  EXPECT_EQ(figure.PathPoints()[0], PointF(20, 20));
  EXPECT_EQ(it.NextSubpath(&start, &end, &closed), 0);
  it.Rewind();
  EXPECT_EQ(it.NextSubpath(&start, &end, &closed), 3);
}

TEST(GraphicsPathIterator, NextMarkerSplitsAtMarkers) {
  const GraphicsPath path = TwoFigures();
  GraphicsPathIterator it(&path);
  INT start = -1, end = -1;
  EXPECT_EQ(it.NextMarker(&start, &end), 2);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 1);
  GraphicsPath rest;
  // No second marker exists, so the section runs to the end of the path, across the figure
  // boundary: 7 - 2 = 5 points.
  EXPECT_EQ(it.NextMarker(&rest), 5);
  EXPECT_EQ(rest.PathTypes()[0], 0);  // the section's first point starts its own figure
  EXPECT_EQ(rest.PathPoints()[0], PointF(10, 10));
  EXPECT_EQ(it.NextMarker(&start, &end), 0);

  // An iterator over a null path is usable and simply finds nothing.
  GraphicsPathIterator none(nullptr);
  EXPECT_EQ(none.NextSubpath(&start, &end, nullptr), 0);
  EXPECT_EQ(none.NextMarker(&start, &end), 0);
}

TEST(GraphicsPathIterator, NextPathTypeWalksRunsOfOneKindWithinTheFigure) {
  GraphicsPath path;
  const PointF lines[3] = {PointF(0, 0), PointF(1, 0), PointF(2, 0)};
  path.AddLines(lines, 3);
  path.AddBezier(PointF(2, 0), PointF(3, 1), PointF(4, 1), PointF(5, 0));
  GraphicsPathIterator it(&path);
  BYTE type = 0;
  INT start = -1, end = -1;
  // Type runs are sought inside the figure that NextSubpath last selected, so that call has to
  // come first.
  EXPECT_EQ(it.NextPathType(&type, &start, &end), 0);  // no figure yet
  bool closed = false;
  ASSERT_EQ(it.NextSubpath(&start, &end, &closed), 6);
  EXPECT_EQ(it.NextPathType(&type, &start, &end), 3);
  EXPECT_EQ(type, Gdiplus::PathPointTypeLine);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 2);
  // Runs share their joint: point 2 ends the lines and also starts the curve, giving 3 + 4 from a
  // figure of 6 points.
  EXPECT_EQ(it.NextPathType(&type, &start, &end), 4);
  EXPECT_EQ(type, Gdiplus::PathPointTypeBezier);
  EXPECT_EQ(start, 2);
  EXPECT_EQ(end, 5);
  EXPECT_EQ(it.NextPathType(&type, &start, &end), 0);
}

TEST(GraphicsPathIterator, EnumerateAndCopyDataCopyWithinBounds) {
  const GraphicsPath path = TwoFigures();
  GraphicsPathIterator it(&path);
  PointF points[16];
  BYTE types[16];
  EXPECT_EQ(it.Enumerate(points, types, 16), it.GetCount());
  EXPECT_EQ(points[2], path.PathPoints()[2]);
  EXPECT_EQ(it.Enumerate(points, types, 2), 2);
  EXPECT_EQ(it.CopyData(points, types, 1, 3), 3);
  EXPECT_EQ(points[0], path.PathPoints()[1]);
  EXPECT_EQ(types[2], path.PathTypes()[3]);
  // The end index is inclusive, so GetCount() is already one past the last point and nothing is
  // copied; a start after the end also yields 0.
  EXPECT_EQ(it.CopyData(points, types, 2, it.GetCount()), 0);
  EXPECT_EQ(it.CopyData(points, types, 3, 1), 0);
}

}  // namespace
