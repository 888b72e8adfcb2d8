// A text bound to a new control handle: the handle below the shape, the
// text pinned to it, the handle hidden while the text is empty; a second
// binding numbers both one further. Floor-plan dimension texts: numbered
// after the shape's texts, showing its rounded size and then its floor
// size as size, scale and unit change.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/formula/sheet/DGControlSheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/formula/sheet/DGVariantSheet.h"
#include "model/library/LibShapeUtil.h"
#include "model/testing/PageWithLayer.h"
#include "model/text/DGText.h"
#include "model/tools/operation/DGOpeAssist.h"

namespace {

// On a box of 80 by 40 the handle sits at half the width, 40, and 12 below the lower edge, at 40 +
// 12 = 52. The text's pin reaches the same point through formulas that name the handle.
TEST(LibShapeUtilTest, ATextFollowsItsNewHandleBelowTheShape) {
  PageWithLayer page;
  TestItem& box = page.AddSized(80, 40);
  LibShapeUtil::AddCtrlText(&box);
  ASSERT_EQ(box.GetControlSheet().GetCount(), 1);
  DGControl& handle = *box.GetControlSheet().GetAt(0);
  EXPECT_EQ(handle.Name, "TextPos1");
  EXPECT_EQ(handle.Position.X.ResultFloat(), 40);
  EXPECT_EQ(handle.Position.Y.ResultFloat(), 52);
  EXPECT_EQ(handle.YBehaviour.ResultFloat(), 4);
  EXPECT_FALSE(handle.IsVisible()) << "the text is empty";
  ASSERT_EQ(box.GetTextSheet().GetCount(), 1);
  DGText& text = *box.GetTextSheet().GetAt(0);
  EXPECT_EQ(text.GetTextID(), 1);
  EXPECT_EQ(text.GetDGParentPin().X.GetFormulaU8(), "GUARD(Controls.TextPos1.X)");
  EXPECT_EQ(text.GetDGParentPin().ResultPointF().X, 40);
  EXPECT_EQ(text.GetDGParentPin().ResultPointF().Y, 52);
  // This formula explains the hidden handle above: it is TRUE as long as the text is empty.
  EXPECT_EQ(handle.Disabled.GetFormulaU8(), "IFV(ISEMPTY(Text." + text.GetTextName() + "),TRUE,FALSE)");
}

// The second text must be pinned to the second handle, so the numbers of name, ID and formula have
// to advance together.
TEST(LibShapeUtilTest, ASecondBindingNumbersHandleAndTextOneFurther) {
  PageWithLayer page;
  TestItem& box = page.AddSized(80, 40);
  LibShapeUtil::AddCtrlText(&box);
  LibShapeUtil::AddCtrlText(&box);
  ASSERT_EQ(box.GetControlSheet().GetCount(), 2);
  EXPECT_EQ(box.GetControlSheet().GetAt(1)->Name, "TextPos2");
  ASSERT_EQ(box.GetTextSheet().GetCount(), 2);
  EXPECT_EQ(box.GetTextSheet().GetAt(1)->GetTextID(), 2);
  EXPECT_EQ(box.GetTextSheet().GetAt(1)->GetDGParentPin().Y.GetFormulaU8(), "GUARD(Controls.TextPos2.Y)");
}

// A wall 299.6 by 20.4 on a millimetre page drawn at 1:10.
class FloorPlanDimensionTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the wall is already on the page when the scale
  // is set.
  FloorPlanDimensionTest() {
    page.Page().SetHpScale(10);
    page.Page().SetHpPrecision("0");
  }
  // Sets both sizes and then passes the two cells on as changed, so that the formulas depending on
  // them are worked out again.
  void Resize(float width, float height) {
    wall.GetDGWidth().SetResultFloat(width);
    wall.GetDGHeight().SetResultFloat(height);
    std::vector<FValue*> sizes{&wall.GetDGWidth(), &wall.GetDGHeight()};
    DGOpeAssist::UpdateFormulaValueHS(&wall, sizes, true, true);
  }
  // Looks up by ID, not by position, and does not check the result; the text must exist, so the
  // tests assert the count first.
  DGText& Text(int id) { return *wall.GetTextSheet().GetByID(id); }

  // Has to stay above `wall`, which is created on this page during construction.
  PageWithLayer page;
  TestItem& wall = page.AddSized(299.6f, 20.4f);
};

// The wall's 299.6 by 20.4 is first rounded to 300 by 20. At 1:10 a drawing unit stands for 2.5 mm
// of floor, which gives 750 and 50 mm, and after the resize 400 and 24 units give 1000 and 60 mm.
TEST_F(FloorPlanDimensionTest, TwoTextsShowTheFloorSizeAndFollowIt) {
  LibShapeUtil::AddFloorPlanDimen(&wall);
  EXPECT_FLOAT_EQ(wall.GetWidth(), 300);
  EXPECT_FLOAT_EQ(wall.GetHeight(), 20);
  ASSERT_EQ(wall.GetTextSheet().GetCount(), 2);
  EXPECT_EQ(Text(1).GetPlainText(), L"750mm") << "the rounded 300 drawing pixels at 1:10";
  EXPECT_EQ(Text(2).GetPlainText(), L"50mm");
  EXPECT_TRUE(Text(1).IsTextMode(DGText::kModeFollowWidth));
  EXPECT_TRUE(Text(2).IsTextMode(DGText::kModeFollowHeight));
  EXPECT_EQ(Text(1).GetTextFormat().m_color.GetColor().GetValue(), 0xFF595959u);
  EXPECT_EQ(wall.GetEventDrop().GetFormulaU8(), "FLOORSIZE(1)+FLOORSIZE(2)");
  Resize(400, 24);
  EXPECT_EQ(Text(1).GetPlainText(), L"1000mm") << "400 drawing pixels at 1:10";
  EXPECT_EQ(Text(2).GetPlainText(), L"60mm") << "the height text follows the height";
  // Doubling the scale makes a unit 5 mm of floor, so the unchanged width of 400 now reads 2000
  // mm.
  page.Page().SetHpScale(20);
  // The scale is a cell of the page, so the update starts from the page, not from the wall.
  std::vector<FValue*> scale{&page.Page().GetDGHpScale()};
  DGOpeAssist::UpdateFormulaValueHS(&page.Page(), scale, true, true);
  EXPECT_EQ(Text(1).GetPlainText(), L"2000mm") << "the texts follow the scale";
}

TEST_F(FloorPlanDimensionTest, TextsAreNumberedAfterTheShapesOwn) {
  // These two take the IDs 1 and 2, so the dimension texts must get 3 and 4, and the drop formula
  // and the rows must name those.
  for (int id : {1, 2}) {
    auto text = std::make_unique<DGText>(&wall);
    text->DefaultInit(id, 1, 1, 0.5f, 0.5f, 0);
    DGText::AttachToItem(std::move(text), &wall);
  }
  LibShapeUtil::AddFloorPlanDimen(&wall);
  ASSERT_EQ(wall.GetTextSheet().GetCount(), 4);
  EXPECT_EQ(wall.GetEventDrop().GetFormulaU8(), "FLOORSIZE(3)+FLOORSIZE(4)");
  DGVariantSheet& rows = wall.GetUserSheet();
  ASSERT_EQ(rows.GetCount(), 2);
  // The row names the width, the page's scale and its unit beside the call: the three values whose
  // change the text has to follow.
  EXPECT_EQ(rows.GetAt(0)->Value.GetFormulaU8(), "FLOORSIZE(3);@Width;@Page.HpScale;@Page.Unit");
  EXPECT_EQ(rows.GetAt(1)->Value.GetFormulaU8(), "FLOORSIZE(4);@Height;@Page.HpScale;@Page.Unit");
  // The text's width refers to the row by the row's own name, which ties the two together.
  EXPECT_EQ(Text(3).GetDGWidth().GetFormulaU8(), "TEXTWIDTH(Text.T3);@Var." + rows.GetAt(0)->Name);
}

// A library symbol is given its texts off any page: they show its size
// in whole drawing units until it lands on a page.
TEST_F(FloorPlanDimensionTest, SizesRoundHalvesAwayFromZeroAndGuardsStay) {
  // 99.5 goes up to 100 and -2.5 to -3, where rounding halves up would give -2; 2.4 is no half and
  // goes down to 2.
  const struct {
    float width;
    const wchar_t* shown;
  } cases[] = {{99.5f, L"100"}, {-2.5f, L"-3"}, {2.4f, L"2"}};
  for (const auto& c : cases) {
    TestItem symbol(c.width, 10);
    LibShapeUtil::AddFloorPlanDimen(&symbol);
    EXPECT_EQ(symbol.GetTextSheet().GetByID(1)->GetPlainText(), c.shown) << c.width;
    EXPECT_EQ(symbol.GetTextSheet().GetByID(2)->GetPlainText(), L"10");
  }
  // The guard is set by force and evaluated before the texts are added. The width then stays at
  // 299.6, where the unguarded wall of the first test became 300.
  wall.GetDGWidth().SetFormulaForce("GUARD(299.6)");
  wall.GetDGWidth().Evaluate();
  LibShapeUtil::AddFloorPlanDimen(&wall);
  EXPECT_FLOAT_EQ(wall.GetWidth(), 299.6f);
}

}  // namespace
