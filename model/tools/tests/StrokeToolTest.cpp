// Strokes drawn with the pencil and the free-hand line tool: the fitting of
// the samples, the shapes the strokes make, the paths they extend, and
// strokes of samples that are no usable points.
#include <cmath>
#include <limits>
#include <vector>

#include "model/document/DocumentFiles.h"
#include "model/geometry/DGFreeLine.h"
#include "model/testing/SavedXml.h"
#include "model/tools/DGDMPencilTool.h"
#include "model/tools/DGFreeLineTool.h"
#include "model/tools/StrokeFitter.h"
#include "model/tools/tests/DrawingModeTestSupport.h"
#include "platform/testing/TestFolder.h"

using Gdiplus::PointF;

namespace drawing_mode {
namespace {

// Samples along a wave, one every `step` page units of x.
std::vector<PointF> Wave(PointF from, int count, float step = 3) {
  // The height depends on the sample's index and not on x, so `step` changes the spread alone. A
  // negative step draws the same wave towards the left.
  std::vector<PointF> samples;
  for (int i = 0; i < count; ++i)
    samples.emplace_back(from.X + i * step, from.Y + 40 * std::sin(static_cast<float>(i) * 0.15f));
  return samples;
}

// Samples around a circle of the radius, from its left point, stopping
// `gap` units of arc short of a full turn.
std::vector<PointF> Loop(PointF centre, float radius, float gap) {
  std::vector<PointF> samples;
  // An arc of length `gap` spans gap / radius radians: 14 on a radius of 80 stops 0.175 short of
  // the full 6.283.
  const float turn = 2 * 3.14159265f - gap / radius;
  for (float a = 0; a <= turn; a += 0.05f)
    samples.emplace_back(centre.X - radius * std::cos(a), centre.Y + radius * std::sin(a));
  // The steps of 0.05 rarely hit the end of the turn, so the exact end point is added on its own.
  samples.emplace_back(centre.X - radius * std::cos(turn), centre.Y + radius * std::sin(turn));
  return samples;
}

class StrokeToolTest : public DrawingModePage {
 protected:
  static void Stroke(DGTool& tool, const std::vector<PointF>& samples) {
    // The list must not be empty. The release repeats the last sample and passes no button, as it
    // is already up.
    tool.LButtonDown(samples.front(), kButton);
    for (size_t i = 1; i < samples.size(); ++i) tool.MouseMove(samples[i], kButton);
    tool.LButtonUp(samples.back(), 0);
  }
  DGShape* Last() const { return Items().empty() ? nullptr : Items().back()->ObjToShape(); }
};

TEST(StrokeFitterTest, CommitsAtTheLatestEveryFifteenSamplesWithCommonTangents) {
  StrokeFitter stroke;
  const std::vector<PointF> samples = Wave({0, 0}, 300);
  for (PointF s : samples) {
    stroke.AddSamplePoint(s);
    // Checked after each sample and not just at the end, since the window shrinks again whenever a
    // curve is committed.
    ASSERT_LE(stroke.GetWindowCount(), 15);
  }
  stroke.FinishSamplePoint();
  const std::vector<PointF>& points = stroke.GetCommittedPoints();
  ASSERT_GE(points.size(), 4u);
  // The points are one start and then three for each curve, so (size - 1) / 3 counts the curves:
  // 300 samples need at least 20.
  EXPECT_GE((points.size() - 1) / 3, samples.size() / 15) << "a curve for at most fifteen samples";
  EXPECT_TRUE(PointNear(points.front(), samples.front()));
  // Each third point is a joint between two curves. The loop leaves out the first and the last
  // point, which have a curve on one side only.
  for (size_t i = 3; i + 3 < points.size(); i += 3) {
    const PointF in(points[i].X - points[i - 1].X, points[i].Y - points[i - 1].Y);
    const PointF out(points[i + 1].X - points[i].X, points[i + 1].Y - points[i].Y);
    const float cross = in.X * out.Y - in.Y * out.X;
    const float lengths = std::hypot(in.X, in.Y) * std::hypot(out.X, out.Y);
    // A handle of almost no length has no direction, and dividing by it would blow up rounding
    // errors.
    if (lengths < 1e-3f) continue;
    EXPECT_NEAR(cross / lengths, 0, 1e-3) << "the curves meet at " << i / 3 << " with one tangent";
    // The cross product is also zero for handles that point in opposite directions, so the dot
    // product is needed to rule out a cusp.
    EXPECT_GT(in.X * out.X + in.Y * out.Y, 0) << i / 3;
  }
}

TEST(StrokeFitterTest, SamplesThatAreNoUsablePointsAreIgnored) {
  StrokeFitter stroke;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Being finite is not enough to be usable: 1e30 and -3e7 are finite yet far outside a page. The
  // fifth sample lies about 0.007 from the first and counts as the same point. That leaves (10,
  // 10), (30, 12) and (50, 10).
  for (PointF s : {PointF(10, 10), PointF(nan, 20), PointF(20, inf), PointF(1e30f, 5), PointF(10.005f, 10.005f),
                   PointF(30, 12), PointF(-3e7f, 0), PointF(50, 10)})
    stroke.AddSamplePoint(s);
  stroke.FinishSamplePoint();
  for (PointF p : stroke.GetCommittedPoints()) {
    EXPECT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y));
    // A single far sample taken into a fit would pull control points well past 100.
    EXPECT_LT(std::fabs(p.X), 100);
  }
  // The unusable sample just before the last one must not keep the stroke from ending at its final
  // point.
  EXPECT_TRUE(PointNear(stroke.GetCommittedPoints().back(), {50, 10}));
}

// A million samples keep one window and three points per committed curve;
// nothing grows with the samples themselves.
TEST(StrokeFitterTest, AMillionSamplesKeepTheirMemoryBounded) {
  StrokeFitter stroke;
  constexpr int kSamples = 1000000;
  // The stroke makes 50 passes of 20000 samples, each running from x 0 to 9999.5 and one unit
  // lower than the pass before, so x stays in range however long the stroke grows.
  for (int i = 0; i < kSamples; ++i) {
    const float x = static_cast<float>(i % 20000) * 0.5f;
    stroke.AddSamplePoint(PointF(x, 30 * std::sin(x * 0.05f) + static_cast<float>(i / 20000)));
  }
  const size_t committed = stroke.GetCommittedPoints().size();
  // The bound is loose on purpose of being certain: one start point and at most three points for
  // each sample.
  EXPECT_LE(committed, 1 + 3 * static_cast<size_t>(kSamples)) << "at most a curve per sample";
  EXPECT_LE(static_cast<size_t>(stroke.GetCommittedPath().GetPointCount()), 4 * committed);
  stroke.Clear();
  EXPECT_TRUE(stroke.GetCommittedPoints().empty());
}

TEST_F(StrokeToolTest, AStrokeOfCoincidingSamplesMakesNothing) {
  for (DGTool_Type type : {eToolDMPencil, eToolFreeLine}) {
    view.tools.SetActiveTool(type);
    DGTool& tool = *view.tools.GetActiveTool();
    // The samples differ, but each lies within 0.01 of the first, so no curve comes of them.
    Stroke(tool, {{100, 100}, {100.004f, 100.003f}, {100.008f, 99.995f}, {100.002f, 100.009f}});
    EXPECT_TRUE(Items().empty()) << type;
    // Dropping the stroke must still bring the tool back to ready, or the next press would meet a
    // half-finished one.
    EXPECT_EQ(tool.GetOperateState(), kOperateReady) << type;
  }
}

TEST_F(StrokeToolTest, APencilStrokeEndingNearItsStartClosesThePath) {
  struct Case {
    float gap;  // the distance between the stroke's ends along the circle
    bool closed;
  };
  // Ends 5 apart still close and ends 14 apart don't; the cases leave open where between the two
  // the limit lies.
  const Case cases[] = {{3, true}, {5, true}, {14, false}, {30, false}};
  auto& tool = Activate<DGDMPencilTool>(eToolDMPencil);
  for (const Case& c : cases) {
    std::vector<PointF> samples = Loop({300, 300}, 80, c.gap);
    // The ends lie apart along x only, by the gap.
    samples.back() = PointF(samples.front().X + c.gap, samples.front().Y);
    EXPECT_TRUE(RoundTrip("pencil stroke", [&] { Stroke(tool, samples); })) << c.gap;
    Manager().Redo(1);
    DGShape* shape = Last();
    ASSERT_NE(shape, nullptr);
    DGPathSegList& section = *shape->GetGeomsList().front();
    EXPECT_EQ(section.IsGeometryClosed(), c.closed) << c.gap;
    // An open stroke is marked as not filled, a closed one as filled, so the two flags have to
    // change together.
    EXPECT_EQ(section.IsGeometryNoFill(), !c.closed) << c.gap;
    EXPECT_EQ(section.GetHead()->GetType(), ePathSegMoveTo);
    // Segment 0 is the move to the start. The joints of the rest are collinear because the fitter
    // gives neighbouring curves a common tangent.
    for (int i = 1; i < section.GetCount(); ++i) {
      EXPECT_EQ(section.GetAt(i)->GetType(), ePathSegCurveTo);
      EXPECT_EQ(section.GetAt(i)->GetJointType(), eJointCollinear);
    }
  }
}

TEST_F(StrokeToolTest, APencilStrokeFromTheFirstVertexOfAnOpenPathIsPutInFrontOfIt) {
  DGShape& path = Polyline({{300, 100}, {400, 100}, {400, 200}});
  view.tools.SetActiveTool(eToolSelect);
  // The path is selected with the select tool before the pencil takes over, since a stroke extends
  // the selected path.
  view.tools.GetActiveTool()->SelectObject(&path);
  auto& tool = Activate<DGDMPencilTool>(eToolDMPencil);
  std::vector<PointF> samples = Wave({300, 100}, 60, -3);
  EXPECT_TRUE(RoundTrip("pencil prepend", [&] { Stroke(tool, samples); }));
  Manager().Redo(1);
  // The shape is looked up again by its id, as the round trip has undone and redone the edit since
  // `path` was taken.
  DGShape& extended = *Item(path.GetID())->ObjToShape();
  const std::vector<PointF> vertices = Vertices(extended);
  ASSERT_GT(vertices.size(), 3u);
  // The stroke begins at the path's first vertex and leads away from it, so it has to be put in
  // reversed. The wave ends near x 300 - 59 * 3 = 123, and there the path now begins.
  EXPECT_TRUE(PointNear(vertices.front(), samples.back(), 1)) << "the path starts where the stroke ended";
  EXPECT_TRUE(SameVertices({vertices.end() - 3, vertices.end()}, {{300, 100}, {400, 100}, {400, 200}}));
  EXPECT_EQ(Items().size(), 1u) << "no new shape";
}

TEST_F(StrokeToolTest, APencilStrokeFromTheLastVertexAppendsAndClosesNearTheStart) {
  DGShape& path = Polyline({{100, 100}, {200, 100}, {200, 200}});
  view.tools.SetActiveTool(eToolSelect);
  view.tools.GetActiveTool()->SelectObject(&path);
  auto& tool = Activate<DGDMPencilTool>(eToolDMPencil);
  std::vector<PointF> samples;
  for (int i = 0; i <= 40; ++i) samples.emplace_back(200 - 2.5f * i, 200 - 2.5f * i + 10 * std::sin(i * 0.3f));
  // The stroke ends about 3.6 from the path's first vertex at (100, 100), near enough to close.
  samples.back() = PointF(103, 102);
  EXPECT_TRUE(RoundTrip("pencil append", [&] { Stroke(tool, samples); }));
  Manager().Redo(1);
  DGShape& extended = *Item(path.GetID())->ObjToShape();
  DGPathSegList& section = *extended.GetGeomsList().front();
  EXPECT_TRUE(section.IsGeometryClosed());
  // Closing moves the end onto the first vertex itself instead of leaving it at (103, 102) with a
  // short gap.
  EXPECT_TRUE(PointNear(Vertices(extended).back(), {100, 100}, 1e-2));
}

TEST_F(StrokeToolTest, AFreeHandStrokeMakesAFreeLineOfTheCommittedCurves) {
  view.tools.SetActiveTool(eToolFreeLine);
  DGTool& tool = *view.tools.GetActiveTool();
  const std::vector<PointF> samples = Wave({100, 300}, 80);
  EXPECT_TRUE(RoundTrip("free-hand line", [&] { Stroke(tool, samples); }));
  Manager().Redo(1);
  ASSERT_EQ(Items().size(), 1u);
  DGItem* line = Items().back();
  EXPECT_NE(dynamic_cast<DGFreeLine*>(line), nullptr);
  EXPECT_TRUE(PointNear(line->GetBeginPt(true), samples.front(), 0.5));
  // The end is allowed more play than the start, 3 against 0.5.
  EXPECT_TRUE(PointNear(line->GetEndPt(true), samples.back(), 3));
}

TEST_F(StrokeToolTest, DrawnShapesSaveAndLoadEqual) {
  auto& pencil = Activate<DGDMPencilTool>(eToolDMPencil);
  Stroke(pencil, Wave({100, 200}, 60));
  // The loop starts at x 340, well away from the wave's end near 277, so it becomes a shape of its
  // own. Its gap of 3 closes it, so both an open and a closed path get saved.
  Stroke(pencil, Loop({400, 300}, 60, 3));
  view.tools.SetActiveTool(eToolFreeLine);
  Stroke(*view.tools.GetActiveTool(), Wave({100, 500}, 50));
  ASSERT_EQ(Items().size(), 3u);
  TestFolder folder;
  std::wstring path = (folder.Path() / "drawn.dgdx").wstring();
  ASSERT_TRUE(DocumentFiles::Save(document, path));
  ModifiedDocument loaded;
  unsigned flags = 0;
  ASSERT_EQ(DocumentFiles::Open(loaded, path, flags), DocumentLoadResult::kLoaded);
  DGPage* copy = loaded.GetPageByIndex(0);
  for (DGItem* item : Items()) {
    // Items are paired by id, so the file has to keep the ids as well as the shapes.
    DGObject* read = copy->GetObjectByID(item->GetID());
    ASSERT_NE(read, nullptr);
    // The geometry and the transform; a free line's text block rectangle
    // reads back rounded, which is the text block's matter.
    const auto drawn = [](DGObject& shape) {
      const std::string xml = SavedXml(shape);
      // The text from the geometries to the end is joined with the text before the Misc element,
      // which leaves out what stands between them. Should the geometries be missing, substr throws
      // and the test fails instead of comparing nothing.
      return xml.substr(xml.find("<Geometries>")) + xml.substr(0, xml.find("<Misc"));
    };
    EXPECT_EQ(drawn(*read), drawn(*item));
  }
}

TEST_F(StrokeToolTest, StrokesThroughUnusablePointsMakeFinitePathsOrNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (DGTool_Type type : {eToolDMPencil, eToolFreeLine}) {
    view.tools.SetActiveTool(type);
    DGTool& tool = *view.tools.GetActiveTool();
    std::vector<PointF> samples = Wave({100, 200}, 40);
    // The first bad sample goes in at index 5 and the second at 9 of the list already grown by
    // one, so both fall in the middle of the stroke.
    samples.insert(samples.begin() + 5, PointF(nan, nan));
    samples.insert(samples.begin() + 9, PointF(3e30f, -3e30f));
    Stroke(tool, samples);
    // Here even the press is at no usable point, so the tool has to get through a whole stroke
    // without a valid start.
    Stroke(tool, {{nan, nan}, {nan, 5}, {1e38f, 1e38f}});
    for (DGItem* item : Items()) {
      const Gdiplus::RectF box = item->GetOutline();
      // The wave is 117 wide, so a box of 1000 or more would mean that the far sample got into the
      // path.
      EXPECT_TRUE(std::isfinite(box.Width) && std::isfinite(box.Height) && box.Width < 1000) << type;
    }
  }
}

}  // namespace
}  // namespace drawing_mode
