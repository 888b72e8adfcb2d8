// The geometry rows of the shape-data list: what they show in the page's
// unit, the edits typed into them as one undo step each (for a single item
// and for every member of a multiple selection), and the texts refused.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/document/format/DataFormat.h"
#include "model/document/support/DGUnits.h"
#include "model/tools/ShapeGeometryEdit.h"
#include "model/tools/tests/SelectionPage.h"

namespace {

using namespace ShapeGeometry;

// Types into the geometry rows as a user would, then measures the shape and compares saved
// snapshots of the page. Type hands the text to Apply and keeps what the edit made of it in shown,
// which a test can hold against the row read back by Row. Expected lengths go through Pixels, as
// the shapes are measured in page units and not in millimetres. The placement tests bypass the
// rows and pass numbers straight to ApplyPlacement. The angle suffix below goes to both RowsOf and
// Apply, so the two agree on how an angle is written.
constexpr wchar_t kDegrees[] = L"deg.";

class ShapeGeometryEditTest : public selection_page::SelectionPage {
 protected:
  // The box runs from (100, 100) to (140, 130), so its centre is (120, 115); the placement test
  // counts on that 120.
  ShapeGeometryEditTest() : boxID(Box(100, 100, 40, 30).GetID()) {
    page->SetPageUnit(DGUnit_MM, false);
    page->SetHpPrecision("0.00");
  }

  // Found by ID each time: an undo may bring the item back as a new object.
  DGItem& Shape() const { return *Item(boxID); }
  // Reads a bare number as millimetres, the unit the constructor gives the page. A test that
  // changes the page unit has to convert for itself.
  static double Pixels(const std::wstring& length) { return DataFormat::NumberFromString2(length, "mm"); }
  std::optional<ShapeDataRow> Row(DGItem& item, const std::wstring& name) {
    for (ShapeDataRow& row : RowsOf(item, kDegrees))
      if (row.label == name) return row;
    return std::nullopt;
  }
  // Works on a copy because Apply may rewrite the text. No value means the edit was refused;
  // otherwise the result is the area to repaint.
  std::optional<Gdiplus::RectF> Type(DGItem& item, const std::wstring& row, const std::wstring& typed) {
    std::wstring text = typed;
    const std::optional<Gdiplus::RectF> dirty = Apply(item, row, text, kDegrees);
    shown = text;
    return dirty;
  }

  unsigned long boxID;
  // Overwritten by each call of Type, refused ones included, so read it before typing again.
  std::wstring shown;
};

TEST_F(ShapeGeometryEditTest, RowsShowTheCentreAngleAndSidesAndAWallHasNoHeight) {
  std::vector<std::wstring> names;
  for (const ShapeDataRow& row : RowsOf(Shape(), kDegrees)) names.push_back(row.label);
  EXPECT_EQ(names, (std::vector<std::wstring>{kXPos, kYPos, kAngle, kWidth, kHeight}));
  EXPECT_EQ(Row(Shape(), kAngle)->text, L"0 deg.");
  EXPECT_EQ(Row(Shape(), kXPos)->prompt, L"Specifies the shape's horizontal position");
  ASSERT_TRUE(Type(Shape(), kWidth, L"20"));
  EXPECT_EQ(Row(Shape(), kWidth)->text, shown) << "the row shows the typed width as the edit left it";

  // Shape type 35 is the wall; the same item is used again, so the type alone accounts for the
  // missing height row.
  Shape().GetMiscSheet().SetShapeType(35);
  names.clear();
  for (const ShapeDataRow& row : RowsOf(Shape(), kDegrees)) names.push_back(row.label);
  EXPECT_EQ(names, (std::vector<std::wstring>{kXPos, kYPos, kAngle, kWidth})) << "a wall's thickness is no height";
}

// Each measure is a function taking the item, not a stored value, so it can be applied to whatever
// object Shape() finds after the edit. "2 cm" must land where 20 mm does, which shows that a typed
// unit overrides the page's.
TEST_F(ShapeGeometryEditTest, EachTypedValueChangesTheShapeAsOneUndoStep) {
  const struct {
    const wchar_t* row;
    const wchar_t* typed;
    double (*measure)(DGItem&);
    double expected;
  } cases[] = {
      {kXPos, L"50", [](DGItem& item) -> double { return item.GetCenterPt().X; }, Pixels(L"50")},
      {kYPos, L"2 cm", [](DGItem& item) -> double { return item.GetCenterPt().Y; }, Pixels(L"20")},
      {kWidth, L"25", [](DGItem& item) -> double { return item.GetWidth(); }, Pixels(L"25")},
      {kHeight, L"12.5", [](DGItem& item) -> double { return item.GetHeight(); }, Pixels(L"12.5")},
      {kAngle, L"90", [](DGItem& item) -> double { return item.GetGlobalAngle(); }, 90},
  };
  for (const auto& c : cases) {
    const std::string before = Snapshot();
    ASSERT_TRUE(Type(Shape(), c.row, c.typed)) << c.row;
    EXPECT_NEAR(c.measure(Shape()), c.expected, 1e-3) << c.row;
    EXPECT_EQ(Row(Shape(), c.row)->text, shown) << c.row;
    ASSERT_EQ(Manager().GetUndoDepth(), 1) << c.row;
    Manager().Undo(1);
    EXPECT_EQ(Snapshot(), before) << c.row << ": one undo brings the shape back";
    // Drops the step just undone, so the next case begins with nothing left to redo.
    Manager().EmptyRedoStack();
  }
}

TEST_F(ShapeGeometryEditTest, APositionWithinATenthMovesNothingButStillFilesAStep) {
  const std::string before = Snapshot();
  // The row shows two decimals, so typing its text back can miss the true centre by up to 0.005
  // mm, a gap that must not move the shape. The leading spaces make the typed text differ from the
  // row's own, so a reformatted text would be noticed.
  const std::wstring typed = L"  " + Row(Shape(), kXPos)->text;
  ASSERT_TRUE(Type(Shape(), kXPos, typed));
  EXPECT_EQ(shown, typed) << "the typed text stays";
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(Manager().GetUndoDepth(), 1);
}

// Covers a word, a zero and a negative side, an empty position and a row name that does not exist.
// One snapshot serves all cases, since none may change the page.
TEST_F(ShapeGeometryEditTest, TextsThatGiveNoUsableLengthChangeNothingAndFileNoStep) {
  const struct {
    const wchar_t* row;
    const wchar_t* typed;
  } cases[] = {
      {kWidth, L"wide"}, {kWidth, L"0"}, {kHeight, L"-3"}, {kXPos, L""}, {L"Depth", L"4"},
  };
  const std::string before = Snapshot();
  for (const auto& c : cases) {
    EXPECT_FALSE(Type(Shape(), c.row, c.typed)) << c.row << " " << c.typed;
    EXPECT_EQ(Manager().GetUndoDepth(), 0) << c.row << " " << c.typed;
    EXPECT_FALSE(DGOpeAssist::UndoActReady());
  }
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(ShapeGeometryEditTest, ASelectionMovesByItsReferenceMemberAndEveryMemberTakesATypedSize) {
  DGItem& other = Box(300, 200, 60, 10);
  // The first item listed becomes the reference member, whose position the selection's rows show.
  DGMulSel& chosen = Select({&Shape(), &other});
  const Gdiplus::PointF first = Shape().GetCenterPt();
  const Gdiplus::PointF second = other.GetCenterPt();
  EXPECT_EQ(Row(chosen, kXPos)->text, Row(Shape(), kXPos)->text) << "positions are the reference member's";

  // A position is typed for the reference member alone; the others keep their distance from it and
  // do not go to 60 mm themselves.
  ASSERT_TRUE(Type(chosen, kXPos, L"60"));
  const float moved = Shape().GetCenterPt().X - first.X;
  EXPECT_NEAR(Shape().GetCenterPt().X, Pixels(L"60"), 1e-3);
  EXPECT_NEAR(other.GetCenterPt().X - second.X, moved, 1e-3) << "every member moves by the same offset";
  EXPECT_EQ(other.GetCenterPt().Y, second.Y);

  // A size is absolute for each member: widths of 40 and 60 both become 15 mm.
  ASSERT_TRUE(Type(chosen, kWidth, L"15"));
  EXPECT_NEAR(Shape().GetWidth(), Pixels(L"15"), 1e-3);
  EXPECT_NEAR(other.GetWidth(), Pixels(L"15"), 1e-3);
  EXPECT_NEAR(other.GetHeight(), 10, 1e-3) << "each member keeps its other side";
  // Two edits give two steps, however many members each of them touched.
  EXPECT_EQ(Manager().GetUndoDepth(), 2);
}

TEST_F(ShapeGeometryEditTest, AnImperialPageShowsFeetAndInchesAndReadsInches) {
  page->SetPageUnit(DGUnit_IN, false);
  ASSERT_TRUE(Type(Shape(), kWidth, L"18"));
  EXPECT_NEAR(Shape().GetWidth(), DataFormat::NumberFromString2(L"18", "in"), 1e-3);
  // 18 inches are one foot of 12 and 6 more.
  EXPECT_EQ(Row(Shape(), kWidth)->text, L"1 ft 6 in");
}

// The size and position dialog: size, position and angle in one step, the
// selection's members all taking the size and the same move.
TEST_F(ShapeGeometryEditTest, APlacementIsOneStepOfSizeMoveAndTurn) {
  DGItem& other = Box(300, 200, 60, 10);
  DGMulSel& chosen = Select({&Shape(), &other});
  const Gdiplus::PointF second = other.GetCenterPt();
  const std::string before = Snapshot();
  // The values are the centre (150, 160), width 50, height 20 and angle 30, with lengths in page
  // units and not in the unit of the rows.
  const ShapeGeometry::Placement placement{{150, 160}, 50, 20, 30};
  ASSERT_TRUE(ApplyPlacement(chosen, placement));
  EXPECT_EQ(Manager().GetUndoDepth(), 1);
  EXPECT_NEAR(Shape().GetCenterPt().X, 150, 1e-3);
  EXPECT_NEAR(Shape().GetCenterPt().Y, 160, 1e-3);
  EXPECT_NEAR(other.GetWidth(), 50, 1e-3);
  EXPECT_NEAR(other.GetHeight(), 20, 1e-3);
  // The reference centre starts at 100 + 40 / 2 = 120 and goes to 150, so the other box must also
  // move by 30, from 330 to 360.
  EXPECT_NEAR(other.GetCenterPt().X - second.X, Shape().GetCenterPt().X - 120, 1e-3) << "the same move for all";
  EXPECT_NEAR(Shape().GetGlobalAngle(), 30, 1e-3);
  EXPECT_NEAR(other.GetGlobalAngle(), 30, 1e-3);
  Manager().Undo(1);
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(ShapeGeometryEditTest, APlacementWithoutASizeOrWithinAHairChangesNoShape) {
  const std::string before = Snapshot();
  // NaN needs its own case: it compares false with everything, so a plain test for "zero or less"
  // would let it through.
  for (const float side : {0.0f, -3.0f, std::nanf("")})
    EXPECT_FALSE(ApplyPlacement(Shape(), ShapeGeometry::Placement{{0, 0}, side, 10, 0})) << side;
  EXPECT_EQ(Manager().GetUndoDepth(), 0);
  const Gdiplus::PointF centre = Shape().GetCenterPt();
  // Accepted, unlike the sides above, but a shift of 0.04 with the same size and angle is too
  // small to move the shape.
  ASSERT_TRUE(ApplyPlacement(
      Shape(), ShapeGeometry::Placement{{centre.X + 0.04f, centre.Y}, Shape().GetWidth(), Shape().GetHeight(), 0}));
  EXPECT_EQ(Snapshot(), before);
}

TEST(ShapeGeometryParseAngleTest, TheLeadingDigitsAreTheAngleAndNothingPositiveIsAlmostZero) {
  // Sixty nines are far beyond the range of a float, so the result is held at 3.4e38 and does not
  // become infinite.
  const std::wstring manyNines(60, L'9');
  const struct {
    const wchar_t* text;
    double angle;
  } cases[] = {
      {L"90", 90},    {L"90 degrees", 90}, {L"12.5.3", 12.5},           {L"-30", 1e-6}, {L"0", 1e-6}, {L"", 1e-6},
      {L"abc", 1e-6}, {L"1e50", 1},        {manyNines.c_str(), 3.4e38},
  };
  // Reading stops at the first character that cannot continue the number: "12.5.3" gives 12.5 and
  // "1e50" gives 1. A minus sign or a letter in front leaves no digits, and that gives 1e-6, as
  // zero does.
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(ParseAngle(c.text), c.angle) << c.text;
}

}  // namespace
