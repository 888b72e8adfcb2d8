// Sections as SVG path data, as one string and as pieces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/geometry/DGPathSegClosePath.h"
#include "model/geometry/tests/ShapeTestSupport.h"
#include "platform/gdiplus/GraphicsPath.h"

using Gdiplus::PointF;

namespace {

// Stands in for an ellipse segment: the section treats kind 9 specially.
class EllipseDouble : public DGPathSeg {
 public:
  explicit EllipseDouble(DGPathSegList* section) : DGPathSeg(ePathSegEllipse, section, eJointCorner) {}
  std::string ToPathString(bool) const override { return "E"; }
  DGPathSeg* Clone(bool) const override { return new EllipseDouble(nullptr); }
  void GetLocalSegPath(Gdiplus::GraphicsPath& path, bool) const override { path.Reset(); }
};

TEST(PathString, SectionsJoinTheirSegmentsAndCloseWithZ) {
  auto shape = ShapeTest::MakeShape(120, 80);
  DGPathSegList* section = ShapeTest::AddPolygon(*shape, {{0, 0}, {10, 0}, {10, 10}});
  EXPECT_EQ(section->ToPathString(false), "M0.00,0.00 L10.00,0.00 L10.00,10.00 ");
  section->SetGeometryClosed(true);
  EXPECT_EQ(section->ToPathString(false), "M0.00,0.00 L10.00,0.00 L10.00,10.00 Z");
  section->AddTail(new DGPathSegClosePath(section));
  EXPECT_EQ(section->ToPathString(true), "M0.00,0.00 L10.00,0.00 L10.00,10.00  Z");

  DGPathSegList empty(nullptr);
  empty.SetGeometryClosed(true);
  EXPECT_EQ(empty.ToPathString(false), "Z");
}

TEST(PathString, AMoveBeforeAnEllipseIsLeftToTheEllipse) {
  auto shape = ShapeTest::MakeShape(120, 80);
  DGPathSegList* section = ShapeTest::AddPolygon(*shape, {{5, 5}});
  section->AddTail(new EllipseDouble(section));
  section->SetGeometryClosed(true);
  EXPECT_EQ(section->ToPathString(false), "E ");
  section->LineTo({1, 1}, true);
  EXPECT_EQ(section->ToPathString(false), "E L1.00,1.00 Z");
}

TEST(PathString, PiecesGiveThePathTextWithALowerCaseClose) {
  auto shape = ShapeTest::MakeShape(120, 80);
  DGPathSegList* section = ShapeTest::AddPolygon(*shape, {{0, 0}, {10, 0}});
  std::vector<std::string> texts{"old"};
  std::vector<int> kinds{1};
  std::vector<float> numbers{1};
  EXPECT_EQ(section->ToPathString(texts, kinds, numbers), 1);
  EXPECT_EQ(texts, std::vector<std::string>{"M0.00,0.00 L10.00,0.00 "});
  EXPECT_EQ(kinds, std::vector<int>{2});
  EXPECT_TRUE(numbers.empty());
  section->SetGeometryClosed(true);
  section->ToPathString(texts, kinds, numbers);
  EXPECT_EQ(texts, std::vector<std::string>{"M0.00,0.00 L10.00,0.00 z"});

  DGPathSegList moves(nullptr);
  moves.MoveTo({1, 1}, true);
  EXPECT_EQ(moves.ToPathString(texts, kinds, numbers), 0);
  EXPECT_TRUE(texts.empty());
}

}  // namespace
