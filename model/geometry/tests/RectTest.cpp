// Rectangles and text blocks built from two corners.
#include <gtest/gtest.h>

#include <memory>

#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGRect.h"
#include "model/text/DGText.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// The same two opposite corners are passed in both orders, and each order must give left 10, top
// 20, width 110 - 10 = 100 and height 40 - 20 = 20.
TEST(Rect, CornersInEitherOrderGiveTheSameBox) {
  for (auto [a, b] : {std::pair{PointF(10, 40), PointF(110, 20)}, std::pair{PointF(110, 20), PointF(10, 40)}}) {
    DGRect rect;
    rect.SetRectSize(a, b);
    EXPECT_EQ(rect.GetWidth(), 100);
    EXPECT_EQ(rect.GetHeight(), 20);
    // The pin in the parent sits at the middle of the box: ((10 + 110) / 2, (20 + 40) / 2) = (60,
    // 30).
    EXPECT_EQ(rect.GetDGParentPin().ResultPointF(), PointF(60, 30));
    EXPECT_STREQ(rect.GetDGLocalPin().X.GetFormula(), "Width*0.5");
    EXPECT_EQ(rect.GetName8(), "Rectangle");
    EXPECT_EQ(rect.GetNameU8(), "Rectangle");
    DGPathSegList* section = rect.GetPathSegListAt(0);
    ASSERT_EQ(section->GetCount(), 5);
    EXPECT_TRUE(section->IsGeometryClosed());
    EXPECT_FALSE(section->IsGeometryNoFill());
    // A null entry means the coordinate carries no formula; both sides turn null into an empty
    // string, because a std::string must not be built from a null pointer. The corners run top
    // left, top right, bottom right, bottom left and back to the start, so only right and bottom
    // coordinates follow the size.
    const char* xs[] = {nullptr, "Width*1", "Width*1", nullptr, nullptr};
    const char* ys[] = {nullptr, nullptr, "Height*1", "Height*1", nullptr};
    for (int k = 0; k < 5; ++k) {
      const FPoint& point = section->GetAt(k)->GetDGEndPt();
      EXPECT_EQ(point.X.GetFormula() ? std::string(point.X.GetFormula()) : "", xs[k] ? xs[k] : "") << k;
      EXPECT_EQ(point.Y.GetFormula() ? std::string(point.Y.GetFormula()) : "", ys[k] ? ys[k] : "") << k;
    }
    EXPECT_EQ(section->GetAt(2)->GetEndPt(true), PointF(110, 40));
    EXPECT_EQ(rect.GetOutline(), RectF(10, 20, 100, 20));
  }
}

// A rectangle gets the four side middles as connection points, a text block
// none; both get text block T1 over the whole box and their alignment cells.
TEST(Rect, ConnectionPointsTextBlockAndAlignment) {
  DGRect rect;
  rect.SetRectSize(PointF(10, 20), PointF(110, 60));
  const DGCPointSheet& points = rect.GetCPointsSheet();
  ASSERT_EQ(points.GetCount(), 4);
  // The box is 100 by 40, so (50, 20) is its centre in local coordinates, not in page coordinates.
  for (int k = 0; k < 4; ++k) EXPECT_NE(PointF(*points.GetAt(k)), PointF(50, 20)) << "no point at the centre";
  ASSERT_EQ(rect.GetTextSheet().GetCount(), 1);
  DGText* text = rect.GetTextSheet().GetAt(0);
  EXPECT_EQ(text->GetTextName(), "T1");
  EXPECT_EQ(text->GetDGLocalPin().X.GetFormulaU8(), "Text.T1.Width*0.5");
  EXPECT_FLOAT_EQ(text->GetDGWidth().ResultFloat(), 100);
  EXPECT_FLOAT_EQ(rect.GetAlignSheet().AlignRight.ResultFloat(), 110);

  DGRect block(eObjTextBlock);
  block.SetRectSize(PointF(0, 0), PointF(40, 10));
  EXPECT_EQ(block.GetCPointsSheet().GetCount(), 0);
  EXPECT_EQ(block.GetTextSheet().GetCount(), 1);
}

TEST(Rect, AnEmptyBoxStillGrowsWithItsSize) {
  DGRect rect;
  rect.SetRectSize({5, 5}, {5, 5});
  EXPECT_EQ(rect.GetWidth(), 0);
  // The factor must be stored even while the width is 0; a plain 0 here would leave the corner
  // behind when the box grows.
  EXPECT_STREQ(rect.GetPathSegAt(0, 2)->GetDGEndPt().X.GetFormula(), "Width*1");
  rect.GetDGWidth().SetResultFloat(50);
  rect.GetDGHeight().SetResultFloat(30);
  rect.EvaluateDataFormula();
  EXPECT_EQ(rect.GetPathSegAt(0, 2)->GetEndPt(false), PointF(50, 30));
}

TEST(Rect, TextBlocksNeitherFillNorStrokeAndOutlineTheirTurnedBox) {
  DGRect block(eObjTextBlock);
  block.SetRectSize({0, 0}, {100, 100});
  EXPECT_TRUE(block.GetPathSegListAt(0)->IsGeometryNoFill());
  EXPECT_TRUE(block.GetPathSegListAt(0)->IsGeometryNoLine());
  // A 100 by 100 box turned by 45 degrees spans its diagonal, 100 * 1.41421 = 141.421, around the
  // unmoved centre (50, 50). The angle is set first, then the transform and the outline are
  // brought up to date from it.
  block.GetDGAngle().SetResultFloat(45);
  block.UpdateTransform();
  block.UpdateOutline(false);
  const RectF outline = block.GetOutline();
  EXPECT_NEAR(outline.Width, 141.421f, 1e-2);
  EXPECT_NEAR(outline.X, 50 - 70.7107f, 1e-2);

  std::unique_ptr<DGObject> copy(block.Clone(0));
  EXPECT_EQ(copy->GetObjectType(), eObjTextBlock);
  // One section means the copy holds a single box, not a default one plus the copied one.
  EXPECT_EQ(copy->ObjToShape()->GetGeomCount(), 1);
}

// Each case clears the fill, so the stroke and the flags decide. The type changes only when the
// stroke is off too and bits 8 to 15 of the flags hold 3; the extra bit 0x10000 makes no
// difference, and a 4 there keeps the rectangle.
TEST(Rect, OldFilesMarkTextBlocksByAnUnfilledUnstrokedBox) {
  const struct {
    unsigned flags;
    bool noLine;
    DGObject_Type type;
  } cases[] = {
      {3u << 8, true, eObjTextBlock},
      {(3u << 8) | 0x10000, true, eObjTextBlock},
      {4u << 8, true, eObjRect},
      {3u << 8, false, eObjRect},
  };
  for (const auto& c : cases) {
    DGRect rect;
    rect.SetRectSize({0, 0}, {10, 10});
    rect.GetPathSegListAt(0)->SetGeometryNoFill(true);
    rect.GetPathSegListAt(0)->SetGeometryNoLine(c.noLine);
    rect.OnPostBuild(nullptr, c.flags);
    EXPECT_EQ(rect.GetObjectType(), c.type) << c.flags;
  }
}

}  // namespace
