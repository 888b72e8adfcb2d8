// Sections as SVG path data, as one string and as pieces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/geometry/DGPathSegClosePath.h"
#include "model/geometry/DGPathSegEllipse.h"
#include "model/geometry/tests/ShapeTestSupport.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

using Gdiplus::PointF;

namespace {

// Stands in for an ellipse segment: the section treats kind 9 specially.
class EllipseDouble : public DGPathSeg {
 public:
  // Passes the ellipse kind to the base class, because the section decides by kind and not by C++
  // type.
  explicit EllipseDouble(DGPathSegList* section) : DGPathSeg(ePathSegEllipse, section, eJointCorner) {}
  // A fixed letter makes the section's own spaces, moves and closing easy to see in the result.
  std::string ToPathString(bool) const override { return "E"; }
  DGPathSeg* Clone(bool) const override { return new EllipseDouble(nullptr); }
  void GetLocalSegPath(Gdiplus::GraphicsPath& path, bool) const override { path.Reset(); }
};

TEST(PathString, SectionsJoinTheirSegmentsAndCloseWithZ) {
  auto shape = ShapeTest::MakeShape(120, 80);
  DGPathSegList* section = ShapeTest::AddPolygon(*shape, {{0, 0}, {10, 0}, {10, 10}});
  // A space follows each segment, the last one too, and the closing letter is put straight after
  // it.
  EXPECT_EQ(section->ToPathString(false), "M0.00,0.00 L10.00,0.00 L10.00,10.00 ");
  section->SetGeometryClosed(true);
  EXPECT_EQ(section->ToPathString(false), "M0.00,0.00 L10.00,0.00 L10.00,10.00 Z");
  section->AddTail(new DGPathSegClosePath(section));
  // The close-path adds no text of its own but still gets its space, hence the two spaces before
  // the Z. The flag, not the segment, supplies the letter.
  EXPECT_EQ(section->ToPathString(true), "M0.00,0.00 L10.00,0.00 L10.00,10.00  Z");

  DGPathSegList empty(nullptr);
  empty.SetGeometryClosed(true);
  // The letter depends on the flag alone, so even a section without segments yields it.
  EXPECT_EQ(empty.ToPathString(false), "Z");
}

TEST(PathString, AMoveBeforeAnEllipseIsLeftToTheEllipse) {
  auto shape = ShapeTest::MakeShape(120, 80);
  DGPathSegList* section = ShapeTest::AddPolygon(*shape, {{5, 5}});
  section->AddTail(new EllipseDouble(section));
  section->SetGeometryClosed(true);
  // The move is dropped, and no Z follows although the section is closed, because the ellipse is
  // the last segment.
  EXPECT_EQ(section->ToPathString(false), "E ");
  // With a line at the end the closing letter comes back.
  section->LineTo({1, 1}, true);
  EXPECT_EQ(section->ToPathString(false), "E L1.00,1.00 Z");
}

TEST(PathString, PiecesGiveThePathTextWithALowerCaseClose) {
  auto shape = ShapeTest::MakeShape(120, 80);
  DGPathSegList* section = ShapeTest::AddPolygon(*shape, {{0, 0}, {10, 0}});
  // Old contents in all three vectors show that the call clears them before it fills them.
  std::vector<std::string> texts{"old"};
  std::vector<int> kinds{1};
  std::vector<float> numbers{1};
  // The result is the number of pieces: move and line share one text of kind 2 and add no numbers.
  EXPECT_EQ(section->ToPathString(texts, kinds, numbers), 1);
  EXPECT_EQ(texts, std::vector<std::string>{"M0.00,0.00 L10.00,0.00 "});
  EXPECT_EQ(kinds, std::vector<int>{2});
  EXPECT_TRUE(numbers.empty());
  section->SetGeometryClosed(true);
  section->ToPathString(texts, kinds, numbers);
  EXPECT_EQ(texts, std::vector<std::string>{"M0.00,0.00 L10.00,0.00 z"});

  DGPathSegList moves(nullptr);
  moves.MoveTo({1, 1}, true);
  // Moves alone draw nothing, so they make no piece.
  EXPECT_EQ(moves.ToPathString(texts, kinds, numbers), 0);
  EXPECT_TRUE(texts.empty());
}

TEST(PathString, PiecesGiveEachEllipseItsOwnTextAndNumbers) {
  // Each case lists the kinds in order of output, 2 for ordinary path text and 9 for an ellipse.
  struct Case {
    const char* name;
    bool lineBeforeEllipse;
    bool lineAfterEllipse;
    std::vector<int> kinds;
  } cases[] = {
      {"ellipse alone", false, false, {9}},
      {"ellipse after a line", true, false, {2, 9}},
      {"ellipse before a line", false, true, {9, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto shape = ShapeTest::MakeShape(120, 80);
    DGPathSegList* section = ShapeTest::AddPolygon(*shape, {{0, 0}});
    if (c.lineBeforeEllipse) section->LineTo({10, 0}, true);
    // The centre is (50, 40) and the other points lie 70 - 50 = 20 to the right and 50 - 40 = 10
    // below, which gives the numbers 50, 40, 20, 10.
    auto* ellipse = new DGPathSegEllipse(PointF(50, 40), PointF(70, 40), PointF(50, 50), section);
    section->AddTail(ellipse);
    // The line after the ellipse still gets M0.00,0.00 in front of it, so the section's opening
    // move is kept for that piece.
    if (c.lineAfterEllipse) section->LineTo({10, 0}, true);
    std::vector<std::string> texts;
    std::vector<int> kinds;
    std::vector<float> numbers;
    EXPECT_EQ(section->ToPathString(texts, kinds, numbers), static_cast<int>(c.kinds.size()));
    EXPECT_EQ(kinds, c.kinds);
    EXPECT_EQ(numbers, (std::vector<float>{50, 40, 20, 10}));
    // Bounded by both vectors, so a wrong count is reported above and does not lead to a read past
    // the end.
    for (size_t i = 0; i < kinds.size() && i < texts.size(); ++i)
      EXPECT_EQ(texts[i], kinds[i] == 9 ? ellipse->ToPathString(false) : std::string("M0.00,0.00 L10.00,0.00 "));
  }
}

}  // namespace
