// The floor-plan tab's settings: typed scales and thicknesses read and
// shown in the page's unit and precision, and the scale, the walls'
// thickness and the dimension precision each applied as one undo step.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "model/document/support/DGUnits.h"
#include "model/formula/sheet/DGVariantSheet.h"
#include "model/testing/FloorPlanWalls.h"
#include "model/text/DGText.h"
#include "model/tools/FloorPlanEdits.h"
#include "model/undo/tests/SavedStateRoundTrip.h"
#include "platform/core/Numbers.h"

using Gdiplus::PointF;

namespace {

// Checks how typed scales and thicknesses become numbers and texts, and how the edits made from
// them are undone. The first tests call conversions that give back a number or a text. The later
// ones run an edit inside RoundTrip, redo it, and read the page again. Items are then found by ID,
// as references taken before the round trip may no longer hold. Edits that change nothing must
// leave the undo depth as it was.
constexpr unsigned kScaleStep = 4585;
// The shape type that makes a plain box count as a dimension in the precision test.
constexpr int kDimensionKind = 38;

class FloorPlanEditsTest : public saved_state::SavedStateTest {
 protected:
  // Fixes the unit, the precision and the scale, so the texts expected below do not depend on a
  // new page's defaults.
  FloorPlanEditsTest() {
    page->SetPageUnit(DGUnit_MM, false);
    page->SetHpPrecision("0.00");
    page->SetHpScale(1);
  }
  // Gives the wall a WallT value of 10; a wall from AddWall alone serves as the one with no
  // thickness to change.
  DGItem& ThickWall(PointF begin, PointF end) {
    DGItem& wall = floor_plan::AddWall(*page, begin, end);
    floor_plan::ShapeData(wall, "WallT").SetResultDouble(10);
    return wall;
  }
  static double WallT(DGItem& wall) { return floor_plan::ShapeData(wall, "WallT").ResultDouble(); }
};

// Reading stops at the first character that does not continue the number: "1:50" gives 1 and
// "1.2.3" gives 1.2. The result is held between 0.00001 and 100000, so a text with no number, a
// zero and a negative number all give the lowest scale, never zero.
TEST_F(FloorPlanEditsTest, TypedScalesAreReadFromTheirLeadingNumber) {
  const struct {
    const char* typed;
    float scale;
  } cases[] = {
      {"2", 2},       {"2.5 mm", 2.5f}, {"1:50", 1},        {"1.2.3", 1.2f},  {"letters", 0.00001f},
      {"", 0.00001f}, {"0", 0.00001f},  {"999999", 100000}, {"-3", 0.00001f},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(FloorPlanEdits::ScaleFromText(c.typed), c.scale) << c.typed;
  EXPECT_EQ(Platform::FormatGeneral(FloorPlanEdits::ScaleFromText("letters")), "1e-05");
}

// The number is multiplied by the new scale over the old: 200 * 2 / 1 = 400. A text with no number
// gives 0, and so does an old scale of 0, which cannot be divided by.
TEST_F(FloorPlanEditsTest, TheThicknessShownFollowsAScaleChange) {
  EXPECT_EQ(FloorPlanEdits::RescaledThickness("200 mm", 1, 2, "mm"), "400 mm");
  EXPECT_EQ(FloorPlanEdits::RescaledThickness("200 mm", 2, 2, "mm"), "200 mm");
  EXPECT_EQ(FloorPlanEdits::RescaledThickness("thick", 1, 2, "mm"), "0 mm");
  EXPECT_EQ(FloorPlanEdits::RescaledThickness("200", 0, 2, "in"), "0 in");
}

// A typed unit wins over the page's, so 20.026 cm equals a bare 200.26 on a page in millimetres.
// Precision affects the text and not the value: the same number reads 200.26, 200.3 and 200 as the
// precision changes.
TEST_F(FloorPlanEditsTest, ThicknessesAreReadAndShownInThePageUnitAndPrecision) {
  const double real = FloorPlanEdits::RealThickness(*page, L"200.26");
  EXPECT_DOUBLE_EQ(real, FloorPlanEdits::RealThickness(*page, L"20.026 cm")) << "a unit of its own";
  EXPECT_EQ(FloorPlanEdits::ThicknessText(*page, real), L"200.26 mm");
  page->SetHpPrecision("0.0");
  EXPECT_EQ(FloorPlanEdits::ThicknessText(*page, real), L"200.3 mm") << "the page's precision";
  page->SetHpPrecision("00");
  EXPECT_EQ(FloorPlanEdits::ThicknessText(*page, real), L"200 mm");
  page->SetHpScale(2);
  // The page thickness is the real one divided by the scale, then held between the least and the
  // greatest thickness. Zero, and a text that is no number, therefore give the least.
  EXPECT_FLOAT_EQ(FloorPlanEdits::PageThickness(*page, real), static_cast<float>(real / 2));
  EXPECT_FLOAT_EQ(FloorPlanEdits::PageThickness(*page, 0), FloorPlanEdits::kMinThickness);
  EXPECT_FLOAT_EQ(FloorPlanEdits::PageThickness(*page, 1e12), FloorPlanEdits::kMaxThickness);
  EXPECT_FLOAT_EQ(FloorPlanEdits::PageThickness(*page, FloorPlanEdits::RealThickness(*page, L"thick")),
                  FloorPlanEdits::kMinThickness);
}

TEST_F(FloorPlanEditsTest, AWallsThicknessIsShownAtThePageScale) {
  page->SetHpScale(2);
  EXPECT_EQ(FloorPlanEdits::WallThicknessShown(*page, 40), "20 mm") << "40 drawing pixels are 10 mm, at 1:2";
  // In inches 48 drawing pixels are half an inch, which the scale of 2 shows as 1 in.
  page->SetPageUnit(DGUnit_IN, false);
  EXPECT_EQ(FloorPlanEdits::WallThicknessShown(*page, 48), "1 in");
}

// On a page in feet a bare number still means inches, so "18" equals 1 ft 6 in, 12 + 6.
TEST_F(FloorPlanEditsTest, FeetAndInchesAreReadAsInchesAndShownAsFeetAndInches) {
  page->SetPageUnit(DGUnit_FT, false);
  const double real = FloorPlanEdits::RealThickness(*page, L"1 ft 6 in");
  EXPECT_DOUBLE_EQ(real, FloorPlanEdits::RealThickness(*page, L"18")) << "a bare number is in inches";
  EXPECT_EQ(FloorPlanEdits::ThicknessText(*page, real), L"1 ft 6 in");
}

TEST_F(FloorPlanEditsTest, TheWallsThicknessIsOneUndoStep) {
  DGItem& first = ThickWall(PointF(100, 100), PointF(300, 100));
  DGItem& second = ThickWall(PointF(300, 100), PointF(300, 300));
  DGItem& bare = floor_plan::AddWall(*page, PointF(100, 300), PointF(300, 300));
  // IDs are kept because the round trip may put other objects in the items' places.
  const unsigned long firstId = first.GetID();
  const unsigned long secondId = second.GetID();
  EXPECT_TRUE(RoundTrip("thickness", [&] {
    // The wall without a thickness is passed over, and the edit still succeeds for the other two.
    EXPECT_TRUE(FloorPlanEdits::SetWallThickness(*page, {&first, &second, &bare}, 25));
  }));
  // The round trip ends with the edit undone, so it is redone before the new values are read.
  Manager().Redo(1);
  EXPECT_DOUBLE_EQ(WallT(*Item(firstId)), 25);
  EXPECT_DOUBLE_EQ(WallT(*Item(secondId)), 25);
  const int depth = Manager().GetUndoDepth();
  EXPECT_FALSE(FloorPlanEdits::SetWallThickness(*page, {&bare}, 25));
  EXPECT_FALSE(FloorPlanEdits::SetWallThickness(*page, {}, 25));
  EXPECT_EQ(Manager().GetUndoDepth(), depth) << "no step without a wall to change";
}

// A wall's size text is computed from its width and the page's scale, so changing the scale must
// rewrite it within the same undo step. 200 pixels are 50 mm at 1:1 and 100 mm at 1:2.
TEST_F(FloorPlanEditsTest, TheScaleWithTheDimensionsFollowingItIsOneUndoStep) {
  DGItem& wall = ThickWall(PointF(100, 100), PointF(300, 100));
  auto block = std::make_unique<DGText>(&wall);
  block->SetTextMode(DGText::kModeFollowWidth);
  // The sheet takes ownership of the block; the pointer it returns is the one to use from here on.
  DGText* text = wall.GetTextSheet().AppendText(std::move(block));
  text->SetMaster(&wall);
  FVariant& size = UserCellMadeIfMissing(wall, "Size");
  // The formula names the text by its ID and lists the width, the scale and the unit, the values
  // its text depends on.
  size.SetFormula("FLOORSIZE(" + std::to_string(text->GetTextID()) + ");@Width;@Page.HpScale;@Page.Unit");
  // Setting the formula is followed by relinking, which ties the cell to those values so that a
  // later scale change reaches it.
  RelinkFormula(size);
  const unsigned long wallId = wall.GetID();
  const int textId = text->GetTextID();
  EXPECT_EQ(text->GetPlainText(), L"50mm") << "200 drawing pixels at 1:1";
  EXPECT_TRUE(RoundTrip("scale", [&] { EXPECT_TRUE(FloorPlanEdits::SetScale(*page, 2, kScaleStep)); }));
  Manager().Redo(1);
  EXPECT_FLOAT_EQ(page->GetHpScale(), 2);
  EXPECT_EQ(Item(wallId)->GetTextSheet().GetByID(textId)->GetPlainText(), L"100mm");
  const int depth = Manager().GetUndoDepth();
  // The scale is already 2, so there is nothing to do and no step is filed.
  EXPECT_FALSE(FloorPlanEdits::SetScale(*page, 2, kScaleStep));
  // A guarded formula locks the cell: a new scale is refused, again without a step.
  page->GetDGHpScale().SetFormulaForce("GUARD(2)");
  EXPECT_FALSE(FloorPlanEdits::SetScale(*page, 3, kScaleStep));
  EXPECT_EQ(Manager().GetUndoDepth(), depth);
}

// The five commands from 31221 to 31225 have codes of their own. Those just outside the range, and
// 0, fall back to "0".
TEST_F(FloorPlanEditsTest, PrecisionCommandsGiveTheirCodes) {
  const struct {
    int command;
    const char* code;
  } cases[] = {{31221, "00"},    {31222, "0"}, {31223, "0.0"}, {31224, "0.00"},
               {31225, "0.000"}, {31220, "0"}, {31226, "0"},   {0, "0"}};
  for (const auto& c : cases) EXPECT_EQ(FloorPlanEdits::PrecisionCode(c.command), c.code) << c.command;
}

// The edit writes the precision to the page and to the dimension's own Prec cell, and both are
// back after the redo.
TEST_F(FloorPlanEditsTest, TheDimensionPrecisionIsOneUndoStep) {
  DGRect& dimension = Box(100, 400, 200, 20);
  dimension.GetMiscSheet().SetShapeType(kDimensionKind);
  floor_plan::ShapeData(dimension, "Prec").SetResultStringU8("0.00");
  const unsigned long dimensionId = dimension.GetID();
  EXPECT_TRUE(RoundTrip("precision", [&] { FloorPlanEdits::SetDimensionPrecision(*page, "0.000"); }));
  Manager().Redo(1);
  EXPECT_EQ(page->GetHpPrecision(), "0.000");
  EXPECT_EQ(floor_plan::ShapeData(*Item(dimensionId), "Prec").ResultStringU8(), "0.000");
}

// With no dimension to change, the page still takes the new precision, but the undo list does not
// grow.
TEST_F(FloorPlanEditsTest, APageWithoutDimensionsTakesThePrecisionWithoutAStep) {
  const int depth = Manager().GetUndoDepth();
  FloorPlanEdits::SetDimensionPrecision(*page, "00");
  EXPECT_EQ(page->GetHpPrecision(), "00");
  EXPECT_EQ(Manager().GetUndoDepth(), depth);
}

}  // namespace
