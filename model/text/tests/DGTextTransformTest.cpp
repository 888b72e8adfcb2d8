// Placing text blocks by their cells: the local transform, the edits that
// move, turn and resize a block relative to its owner, and the re-placing
// that the text transform's formula triggers.
#include <memory>
#include <string>
#include <vector>

#include "model/testing/GeometryPredicates.h"
#include "model/text/tests/TextOnPage.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"
#include "platform/gdiplus/geometry/Matrix.h"

namespace {

using Gdiplus::PointF;

// Places text blocks by their width, height, angle and pin cells and compares the resulting
// transforms, outlines and formulas with worked positions. Most tests use the fixture's box, 100 x
// 40 at (10, 10), and the block that fills it; AddBox supplies further owners where a fresh or
// odd-sized one is needed. A change to a cell reaches the transform or outline through
// UpdateTransform or EvaluateFormula, so the tests call these before reading either. The last
// tests cover the frame in view pixels and the links and sharing of the transform formula.
class DGTextTransformTest : public TextOnPage {};

TEST_F(DGTextTransformTest, TheBlockTurnsAboutItsLocalPinSittingOnTheParentPin) {
  // The box is 100 x 40 at (10, 10); the block fills it, pin at its centre.
  text->GetDGAngle().SetResultFloat(90);
  text->UpdateTransform();
  EXPECT_TRUE(PointNear(text->GetLocalTransform().Transform(PointF(50, 20)), {50, 20})) << "the local pin stays";
  // The corner lies (-50, -20) from the pin. With y pointing down, a quarter turn makes that (20,
  // -50), and adding the pin (50, 20) gives (70, -30). The box's offset of (10, 10) then leads to
  // (80, -20) on the page.
  EXPECT_TRUE(PointNear(text->GetLocalTransform().Transform(PointF(0, 0)), {70, -30}))
      << "a corner turns by 90 degrees";
  Gdiplus::Matrix toPage;
  text->GetGlobalTransformWithoutScale(toPage);
  EXPECT_TRUE(PointNear(toPage.Transform(PointF(0, 0)), {80, -20})) << "then the owner's placement";
  EXPECT_TRUE(PointNear(text->GetCenterPt(), {60, 30})) << "top left plus half the size";
}

TEST_F(DGTextTransformTest, GlobalAnglesStayWithinAHalfTurn) {
  box->SetGlobalAngle(100);
  box->UpdateTransform();
  text->GetDGAngle().SetResultFloat(90);
  // 100 + 90 = 190, which wraps to -170. In the other direction, -150 - 100 = -250 wraps to 110
  // for the block's own angle.
  EXPECT_FLOAT_EQ(text->GetGlobalAngle(), -170);
  text->SetGlobalAngle(-150);
  EXPECT_FLOAT_EQ(text->GetDGAngle().ResultFloat(), 110);
  EXPECT_TRUE(text->GetDGAngle().IsNoFormula());
}

TEST_F(DGTextTransformTest, PinsAreStoredAsSharesOfTheOwnersSize) {
  // Relative to the box at (10, 10) the point is (25, 10), which is a quarter of 100 and a quarter
  // of 40.
  text->SetGlobalPin(PointF(35, 20), true);
  EXPECT_EQ(text->GetDGParentPin().X.GetFormulaU8(), "Width*0.25");
  EXPECT_EQ(text->GetDGParentPin().Y.GetFormulaU8(), "Height*0.25");
  EXPECT_FLOAT_EQ(text->GetDGParentPin().X.ResultFloat(), 25);

  // This box is only 0.5 wide, so X is stored as the plain distance 0.25, while Y can still be a
  // share: 20 of 40.
  DGRect* thin = AddBox({10, 10}, {10.5f, 50});
  DGText* narrow = thin->GetTextSheet().GetAt(0);
  narrow->SetGlobalPin(PointF(10.25f, 30), true);
  EXPECT_TRUE(narrow->GetDGParentPin().X.IsNoFormula()) << "no share of a width below 1";
  EXPECT_FLOAT_EQ(narrow->GetDGParentPin().X.ResultFloat(), 0.25f);
  EXPECT_EQ(narrow->GetDGParentPin().Y.GetFormulaU8(), "Height*0.5");

  narrow->GetDGParentPin().X.SetFormula("GUARD(3)");
  narrow->GetDGParentPin().X.Evaluate();
  // Without the guard X would become 0.4.
  narrow->SetGlobalPin(PointF(10.4f, 30), true);
  EXPECT_EQ(narrow->GetDGParentPin().X.GetFormulaU8(), "GUARD(3)") << "a guarded pin stays";
  EXPECT_FLOAT_EQ(narrow->GetDGParentPin().X.ResultFloat(), 3);
}

TEST_F(DGTextTransformTest, SizesFollowTheOwnerAlongTheBlocksAngle) {
  text->SetSize(50, 10);
  EXPECT_EQ(text->GetDGWidth().GetFormulaU8(), "Width*0.5");
  EXPECT_EQ(text->GetDGHeight().GetFormulaU8(), "Height*0.25");

  text->GetDGAngle().SetResultFloat(170);
  text->Rotate(30);
  // 170 + 30 = 200, which wraps to -160.
  EXPECT_FLOAT_EQ(text->GetDGAngle().ResultFloat(), -160);
  // A turned block runs along both sides of its owner, so each size takes a share of the owner's
  // width plus a share of its height.
  for (FFloat* cell : {&text->GetDGWidth(), &text->GetDGHeight()}) {
    const std::string formula = cell->GetFormulaU8();
    EXPECT_NE(formula.find("Width*"), std::string::npos) << formula;
    EXPECT_NE(formula.find("+Height*"), std::string::npos) << formula;
  }
  text->EvaluateFormula();
  EXPECT_NEAR(text->GetDGWidth().ResultFloat(), 50, 0.01) << "the shares add up to the size";

  // Without an owner there is nothing to take a share of, so the sizes are stored as plain
  // numbers.
  auto lone = std::make_unique<DGText>(nullptr);
  lone->SetSize(7, 8);
  EXPECT_TRUE(lone->GetDGWidth().IsNoFormula());
  EXPECT_FLOAT_EQ(lone->GetDGHeight().ResultFloat(), 8);
}

TEST_F(DGTextTransformTest, HandlesKeepTheOppositeSideInPlace) {
  const struct {
    unsigned handle;
    // Every case shrinks the block from 100 x 40 to 60 x 30, so a fixed point such as the bottom
    // right is (100, 40) before and (60, 30) after.
    PointF fixedBefore, fixedAfter;  // block coordinates of the point that stays
  } cases[] = {
      {14, {0, 0}, {0, 0}},       // top left
      {10, {100, 40}, {60, 30}},  // bottom right
      {11, {50, 40}, {30, 30}},   // bottom edge, centred
      {17, {100, 20}, {60, 15}},  // right edge, centred
      {0, {50, 20}, {30, 15}},    // the centre
  };
  for (const auto& c : cases) {
    // Each case gets its own box, since ScaleOffset changes the block's cells and the next handle
    // must start from the full size.
    DGRect* owner = AddBox({10, 10}, {110, 50});
    DGText* block = owner->GetTextSheet().GetAt(0);
    Gdiplus::Matrix before;
    block->GetGlobalTransformWithoutScale(before);
    block->ScaleOffset(-40, -10, c.handle);
    block->EvaluateFormula();
    EXPECT_FLOAT_EQ(block->GetDGWidth().ResultFloat(), 60) << c.handle;
    Gdiplus::Matrix after;
    block->GetGlobalTransformWithoutScale(after);
    // The two block points differ, but both must map to the same page point; that is what keeping
    // a side in place means.
    EXPECT_TRUE(PointNear(after.Transform(c.fixedAfter), before.Transform(c.fixedBefore)))
        << "handle " + std::to_string(c.handle);
  }

  // 100 - 500 would give -400; the width stops at 0 instead.
  text->ScaleOffset(-500, 0, 14);
  EXPECT_FLOAT_EQ(text->GetDGWidth().ResultFloat(), 0) << "never below 0";
}

TEST_F(DGTextTransformTest, MovingShiftsThePinOrOnlyTheCachedOutline) {
  text->Move(5, -4);
  EXPECT_TRUE(PointNear(text->GetGlobalPin(), {65, 26})) << "moved";
  text->MoveTo(PointF(20, 20));
  EXPECT_TRUE(PointNear(text->GetCenterPt(), {20, 20})) << "centred on the point";

  text->CreateTextFromPlainText(L"x");
  text->EvaluateFormula();
  const Gdiplus::RectF outline = text->GetOutline();
  const PointF pin = text->GetGlobalPin();
  // With true only the cached outline shifts and the pin cells keep their values; with false the
  // same offset goes into the pin.
  text->MoveForDisplay(3, 2, true);
  EXPECT_TRUE(PointNear(text->GetGlobalPin(), pin)) << "a drag leaves the cells";
  EXPECT_FLOAT_EQ(text->GetOutline().X, outline.X + 3);
  text->MoveForDisplay(3, 2, false);
  EXPECT_TRUE(PointNear(text->GetGlobalPin(), {pin.X + 3, pin.Y + 2})) << "the drop moves the pin";
}

TEST_F(DGTextTransformTest, ResizingTheOwnerPlacesTheBlockAnew) {
  text->CreateTextFromPlainText(L"Hello");
  text->EvaluateFormula();
  ASSERT_EQ(text->GetEditRect().left, 10);
  ASSERT_EQ(text->GetEditRect().right, 110);
  // Clears the mark left by the new text, so that the placing checked below comes from the resized
  // owner.
  text->ClearTextDirty();

  // The box grows from 100 to 200 wide with its left edge kept at 10, so the block that fills it
  // must end at 210.
  box->ScaleOffset(100, 0, 14);
  box->UpdateTransform();
  text->EvaluateFormula();
  EXPECT_TRUE(text->IsTextFlag(DGText::kFlagPlaced));
  EXPECT_EQ(text->GetEditRect().left, 10);
  EXPECT_EQ(text->GetEditRect().right, 210);
  EXPECT_FLOAT_EQ(text->GetOutline().Width, 200);

  // A block attached to an item is placed and outlined at once.
  auto second = std::make_unique<DGText>(nullptr);
  // Half the box's width of 200 is 100. The pin at a quarter of the width, 50, less half the
  // block's width puts the left edge at the box's own, 10.
  second->DefaultInit(2, 0.5f, 1, 0.25f, 0.5f, 0);
  second->CreateTextFromPlainText(L"x");
  DGText* attached = DGText::AttachToItem(std::move(second), box);
  ASSERT_NE(attached, nullptr);
  // No EvaluateFormula is called after attaching, so AttachToItem must have computed the outline
  // itself.
  EXPECT_FLOAT_EQ(attached->GetOutline().X, 10);
  EXPECT_FLOAT_EQ(attached->GetOutline().Width, 100);
}

TEST_F(DGTextTransformTest, TheEditingOutlineCoversTheBoxOrTheText) {
  text->CreateTextFromPlainText(L"x");
  text->EvaluateFormula();
  const CRect edit = text->GetEditRect();
  // The first case needs text lower than its block; otherwise the outline would not show the
  // block's full height.
  ASSERT_LT(edit.Height(), 40);
  const Gdiplus::RectF whole = text->GetEditingOutline();
  EXPECT_FLOAT_EQ(whole.Y, 10);
  EXPECT_FLOAT_EQ(whole.Height, 40) << "a block taller than its text repaints whole";

  text->GetDGHeight().SetResultFloat(2);
  text->GetDGLocalPin().Y.SetResultFloat(1);
  text->GetTextFormat().m_vAlign = DGText_Align_Top;
  const Gdiplus::RectF tight = text->GetEditingOutline();
  // The parent pin is still 20 below the box's top at 10, and the local pin is now 1, so the block
  // starts at 29. The outline adds one unit above and one below the text.
  EXPECT_FLOAT_EQ(tight.Y, 29 - 1);
  EXPECT_FLOAT_EQ(tight.Height, edit.Height() + 2);
  const Gdiplus::RectF adjust = text->GetTextAdjustBox();
  // The adjust box keeps the block's height of 2, however far the text runs past it.
  EXPECT_FLOAT_EQ(adjust.Height, 2);
}

}  // namespace

namespace {

std::vector<PointF> PathPoints(const Gdiplus::GraphicsPath& path) {
  std::vector<PointF> points(static_cast<size_t>(path.GetPointCount()));
  // A path without points skips the call and yields an empty list.
  if (!points.empty()) path.GetPathPoints(points.data(), path.GetPointCount());
  return points;
}

// The tools' frame of a block in view pixels: at zoom 2 the box from
// (10, 10) to (110, 50) is framed from (20, 20) to (220, 100), turned with
// the block, and a box without width or height keeps its one edge.
TEST_F(DGTextTransformTest, TheToolsFrameFollowsTheBoxInViewPixels) {
  page->SetZoom(2);
  Gdiplus::GraphicsPath path;
  text->GetSelectedRectForTools(path);
  EXPECT_EQ(PathPoints(path), (std::vector<PointF>{{20, 20}, {220, 20}, {220, 100}, {20, 100}}));

  text->GetDGAngle().SetResultFloat(90);
  text->UpdateTransform();
  text->GetSelectedRectForTools(path);
  // The corners are turned about the pin on the page and then doubled: the top left goes to (80,
  // -20) and so to (160, -40). The same path object is passed each time, so the call has to
  // replace the old points.
  EXPECT_EQ(PathPoints(path), (std::vector<PointF>{{160, -40}, {160, 160}, {80, 160}, {80, -40}}));

  text->GetDGAngle().SetResultFloat(0);
  text->GetDGWidth().SetResultFloat(0.5f);
  text->UpdateTransform();
  text->GetSelectedRectForTools(path);
  EXPECT_EQ(PathPoints(path).size(), 2u) << "the left edge";
  text->GetDGHeight().SetResultFloat(0);
  text->GetSelectedRectForTools(path);
  EXPECT_EQ(path.GetPointCount(), 0);
}

// The transform cell links what its formula names, whether the block's own
// formula is linked directly or left to the formula engine: for any name,
// a default name, and a default name another block took first.
TEST_F(DGTextTransformTest, TheTransformCellLinksWhatItsFormulaNames) {
  DGText* second = DGText::AttachToItem(std::make_unique<DGText>(box), box);
  ASSERT_NE(second, nullptr);
  const struct {
    DGText* block;
    // The order of the cases matters: the second gives T1 to the first block, so in the third the
    // other block asks for a name already in use.
    std::string name;
  } cases[] = {{text, "Label"}, {text, "T1"}, {second, "T1"}};
  for (const auto& [block, name] : cases) {
    block->SetTextName(name);
    FFloat& trans = block->GetDGTextTrans();
    trans.SetFormula("Text." + name + ".XTrans");
    // Old links are removed first, so the list read next holds only what the block's
    // BuildDependents made. After a second clearing the cell links itself through the formula
    // engine, and both lists must match in content and order.
    trans.ClearPresRelation();
    block->BuildDependents();
    const std::vector<FValue*> linked = trans.GetPrecedents();
    trans.ClearPresRelation();
    trans.BuildDependents();
    EXPECT_EQ(linked, trans.GetPrecedents()) << name;
    // Without this count, two empty lists would also pass as equal.
    EXPECT_EQ(linked.size(), 8u) << name;
  }
}

// Blocks of one name hold one record of their transform formula, whatever
// the name, until a block runs or changes its own.
TEST_F(DGTextTransformTest, BlocksOfOneNameShareTheirTransformFormula) {
  DGText* other = AddBox({10, 60}, {110, 100})->GetTextSheet().GetAt(0);
  ASSERT_NE(other, nullptr);
  for (const int n : {1, 2}) {
    const std::string formula = "Text.T" + std::to_string(n) + ".XTrans";
    for (DGText* block : {text, other}) block->DefaultInit(n, 1, 1, 0.5f, 0.5f, 0);
    FFloat& trans = text->GetDGTextTrans();
    const FFloat& kept = other->GetDGTextTrans();
    EXPECT_EQ(kept.GetFormulaU8(), formula);
    // GetFormula returns a char pointer, so this compares addresses: both cells must hold the same
    // stored record, not just equal text.
    EXPECT_EQ(trans.GetFormula(), kept.GetFormula()) << formula;

    const char* record = kept.GetFormula();
    text->EvaluateFormula();
    // Replacing part of the formula in one block must give that cell a record of its own; the
    // other block keeps both its pointer and its text.
    trans.RepFormulaStr("XTrans", "Width");
    EXPECT_EQ(trans.GetFormulaU8(), "Text.T" + std::to_string(n) + ".Width");
    EXPECT_EQ(kept.GetFormula(), record);
    EXPECT_EQ(kept.GetFormulaU8(), formula);
  }
}

}  // namespace
