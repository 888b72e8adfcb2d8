// New shapes built on a page of a document take the document's quick
// style: boxes and curves the shape style, lines the connector style.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/document/DGDocument.h"
#include "model/geometry/DGEllipse.h"
#include "model/geometry/DGFlexibleLine.h"
#include "model/geometry/DGFreeLine.h"
#include "model/geometry/DGRect.h"
#include "model/testing/PageWithLayer.h"

using Gdiplus::PointF;

namespace {

// The quick-style words of the formats the shape is given.
template <class Shape>
class Recorded : public Shape {
 public:
  using Shape::Shape;
  void SetFormat(const ShapeFormat& format, unsigned code) override {
    if (code == 7) words.push_back(format.GetQuickMask());
  }
  std::vector<int> words;
};

template <class Shape, class... Args>
std::vector<int> Build(PageWithLayer& page, const std::function<void(Shape&)>& build, Args... args) {
  auto* shape = new Recorded<Shape>(args...);
  page.Layer().AppendChild(shape, true);
  build(*shape);
  return shape->words;
}

TEST(DefaultFormats, BuildersGiveTheDocumentQuickStyle) {
  DGDocument document;  // quick style 22: shape word 23, connector word 44
  PageWithLayer page(&document);
  const PointF a(10, 10);
  const PointF b(60, 40);
  using Words = std::vector<int>;
  EXPECT_EQ(Build<DGRect>(page, [&](DGRect& s) { s.SetRectSize(a, b); }), Words{23});
  EXPECT_EQ(Build<DGEllipse>(page, [&](DGEllipse& s) { s.SetEllipseSize(a, b); }), Words{23});
  EXPECT_EQ(Build<DGLine>(page, [&](DGLine& s) { s.SetLineSize(a, b); }), Words{44});
  EXPECT_EQ(Build<DGLine>(
                page, [&](DGLine& s) { s.SetCurveSize(a, b); }, eObjCurve),
            Words{44});
  EXPECT_EQ(Build<DGLine>(
                page,
                [&](DGLine& s) {
                  s.SetBezierSize({a, b}, 2);
                },
                eObjBezier),
            Words{23});
  EXPECT_EQ(Build<DGFreeLine>(page,
                              [&](DGFreeLine& s) {
                                s.SetFreeLineSize({a, PointF(20, 50), PointF(40, 0), b});
                              }),
            Words{44});
  // Mind-map connectors are formatted by their commands.
  EXPECT_EQ(Build<DGFlexibleLine>(page, [&](DGFlexibleLine& s) { s.InitFlexoData(a, b, eFlexoElbow, false); }),
            Words{});
}

TEST(DefaultFormats, AShapeOffDocumentKeepsItsFormat) {
  PageWithLayer page;
  const PointF a(10, 10);
  const PointF b(60, 40);
  EXPECT_EQ(Build<DGRect>(page, [&](DGRect& s) { s.SetRectSize(a, b); }), std::vector<int>{});
}

}  // namespace
