// Shearing refits a shape's box around its slanted geometry and writes the
// relative formulas again, for the shape and for the shapes inside it.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGRect.h"
#include "model/testing/GeometryPredicates.h"
#include "model/testing/PageWithLayer.h"

using Gdiplus::PointF;

namespace {

std::vector<PointF> PageCorners(DGShape& shape) {
  std::vector<PointF> corners;
  DGPathSegList* section = shape.GetPathSegListAt(0);
  for (int k = 0; k < section->GetCount(); ++k) corners.push_back(section->GetAt(k)->GetEndPt(true));
  return corners;
}

TEST(ShapeShear, WithoutShearARotatedShapeBecomesUprightAroundItsGeometry) {
  PageWithLayer page;
  auto* rect = new DGRect;
  page.Layer().AppendChild(rect, true);
  rect->SetRectSize(PointF(100, 100), PointF(200, 150));
  rect->GetDGAngle().SetResultFloat(30);
  rect->UpdateTransform();
  const std::vector<PointF> before = PageCorners(*rect);
  const PointF pin = rect->GetGlobalPin();

  rect->Shear(0, std::numeric_limits<float>::quiet_NaN());  // not a number: no shear
  EXPECT_EQ(rect->GetDGAngle().ResultFloat(), 0);
  EXPECT_NEAR(rect->GetWidth(), 100 * 0.8660254f + 50 * 0.5f, 1e-3);
  EXPECT_NEAR(rect->GetHeight(), 100 * 0.5f + 50 * 0.8660254f, 1e-3);
  rect->UpdateShearData();
  EXPECT_NEAR(rect->GetGlobalPin().X, pin.X, 1e-3);
  EXPECT_NEAR(rect->GetGlobalPin().Y, pin.Y, 1e-3);
  EXPECT_TRUE(PointsNear(PageCorners(*rect), before, 2e-3));
  EXPECT_EQ(rect->GetPathSegListAt(0)->GetAt(1)->GetDGEndPt().X.GetFormulaU8().rfind("Width*", 0), 0u);
}

// A container whose frame is the page's holds a rectangle; the shear slants
// the member with it, and the member sizes by its group again.
TEST(ShapeShear, MembersFollowTheirGroupsShear) {
  PageWithLayer page;
  auto* group = new DGShape;
  page.Layer().AppendChild(group, true);
  group->GetDGWidth().SetResultFloat(200);
  group->GetDGHeight().SetResultFloat(100);
  group->GetDGLocalPin().SetResultPointF({100, 50});
  group->GetDGParentPin().SetResultPointF({100, 50});
  group->SetMaster();
  group->UpdateTransform();
  auto* member = new DGRect;
  group->AppendChild(member, true);
  member->SetRectSize(PointF(20, 20), PointF(120, 60));
  std::vector<PointF> slanted = PageCorners(*member);
  for (PointF& p : slanted) p.X += 0.5f * p.Y;

  group->Shear(0.5f, 0);
  EXPECT_NEAR(group->GetWidth(), 250, 1e-3);
  group->UpdateShearData();
  EXPECT_EQ(member->GetDGWidth().GetFormulaU8().rfind("Parent.Width*", 0), 0u);
  EXPECT_EQ(member->GetDGHeight().GetFormulaU8().rfind("Parent.Height*", 0), 0u);
  EXPECT_TRUE(PointsNear(PageCorners(*member), slanted, 2e-3));
}

}  // namespace
