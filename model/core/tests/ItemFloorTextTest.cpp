// Floor-plan dimension texts: the size shown in the page's unit and scale,
// and a typed size taken back into the item.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/document/support/DGUnits.h"
#include "model/testing/PageWithLayer.h"
#include "model/text/DGText.h"

namespace {

// A wall 300 wide and 20 high on a millimetre page drawn at 1:10 with one
// decimal, its dimension text block 1 following the width.
class FloorTextTest : public ::testing::Test {
 protected:
  FloorTextTest() {
    // Scale and precision are set before the first text is written, because the text is formatted
    // from them.
    page.Page().SetHpScale(10);
    page.Page().SetHpPrecision("0.0");
    auto block = std::make_unique<DGText>(&wall);
    block->SetTextMode(DGText::kModeFollowWidth);
    // The sheet takes the block over and returns a plain pointer, which stays usable while the
    // wall keeps the block.
    text = wall.GetTextSheet().AppendText(std::move(block));
    // Each test thus starts with a block that already shows 750mm.
    wall.NotifyFloorText(text->GetTextID());
  }

  // The user types into the block, then ends the edit.
  bool Type(const std::wstring& typed) {
    // Typing changes the text alone; the item is resized when NotifyFloorTip reads the block, and
    // its result tells whether the text was taken as a size.
    text->CreateTextFromPlainText(typed);
    return wall.NotifyFloorTip(text->GetTextID(), dirty);
  }

  PageWithLayer page;
  TestItem& wall = page.AddSized(300, 20);
  DGText* text = nullptr;
  Gdiplus::RectF dirty;
};

// The scaled size is a length in drawing pixels (4 to the millimetre) that
// the page's format prints in its unit.
TEST_F(FloorTextTest, ShowsTheWidthInThePageUnitAtItsScale) {
  // 300 x 10 = 3000 drawing pixels, and 3000 / 4 = 750.
  EXPECT_EQ(text->GetPlainText(), L"750mm") << "300 x 10 drawing pixels";
  text->SetTextMode(DGText::kModeFollowHeight);
  wall.NotifyFloorText(text->GetTextID());
  // The height gives 20 x 10 / 4 = 50.
  EXPECT_EQ(text->GetPlainText(), L"50mm");
  page.Page().SetHpPrecision("0.00");
  wall.GetDGHeight().SetResultFloatForce(20.5f);
  wall.NotifyFloorText(text->GetTextID());
  // 20.5 x 10 / 4 = 51.25, which one decimal could not show.
  EXPECT_EQ(text->GetPlainText(), L"51.25mm") << "the page's precision";
  text->SetTextMode(0);
  wall.NotifyFloorText(text->GetTextID());
  EXPECT_EQ(text->GetPlainText(), L"0mm") << "a block that follows no size shows 0";
}

TEST_F(FloorTextTest, ImperialPagesWriteFractions) {
  page.Page().SetPageUnit(DGUnit_FT, false);
  page.Page().SetHpScale(1);
  // Here 96 drawing pixels make an inch: 6072 / 96 = 63.25 inches, which is 5 feet and 3 1/4
  // inches.
  wall.GetDGWidth().SetResultFloatForce(6072);
  wall.NotifyFloorText(text->GetTextID());
  EXPECT_EQ(text->GetPlainText(), L"5'-3 1/4\"") << "the fraction format of feet and inches";
}

TEST_F(FloorTextTest, UnknownBlocksAndItemsOffThePageAreLeftAlone) {
  EXPECT_FALSE(wall.NotifyFloorTip(text->GetTextID() + 1, dirty));
  wall.NotifyFloorText(text->GetTextID() + 1);
  // Without a page there is no unit or scale, so the text stays empty and a typed size is refused.
  TestItem loose;
  auto block = std::make_unique<DGText>(&loose);
  DGText* looseText = loose.GetTextSheet().AppendText(std::move(block));
  loose.NotifyFloorText(looseText->GetTextID());
  EXPECT_TRUE(looseText->GetPlainText().empty());
  EXPECT_FALSE(loose.NotifyFloorTip(looseText->GetTextID(), dirty));
}

TEST_F(FloorTextTest, ATypedSizeResizesTheItemAndIsRewrittenInThePageFormat) {
  EXPECT_TRUE(Type(L"2500"));
  // The way back is the reverse of showing: 2500 x 4 / 10 = 1000.
  EXPECT_FLOAT_EQ(wall.GetWidth(), 1000) << "2500 mm are 10000 drawing pixels at 1:10";
  EXPECT_EQ(text->GetPlainText(), L"2500mm");
  EXPECT_GT(dirty.Width, 0) << "the resized item is repainted";
}

TEST_F(FloorTextTest, TheHeightFollowsItsOwnBlock) {
  text->SetTextMode(DGText::kModeFollowHeight);
  EXPECT_TRUE(Type(L"450"));
  // 450 x 4 / 10 = 180.
  EXPECT_FLOAT_EQ(wall.GetHeight(), 180);
  EXPECT_FLOAT_EQ(wall.GetWidth(), 300);
}

TEST_F(FloorTextTest, TinyChangesAndUnreadableTextChangeNothing) {
  // 750.01 would make the width 300.004, too little to count as a change. All four texts run on
  // one wall, which works because none of them may alter its width.
  for (const wchar_t* typed : {L"750.01", L"750mm", L"wide", L""}) {
    EXPECT_FALSE(Type(typed)) << typed;
    EXPECT_FLOAT_EQ(wall.GetWidth(), 300) << typed;
    EXPECT_EQ(text->GetPlainText(), typed) << "the typed text stays";
  }
}

TEST_F(FloorTextTest, APageWithoutAScaleResizesNothing) {
  // The typed size is divided by the scale, so a scale of 0 gives no width to set.
  page.Page().SetHpScale(0);
  EXPECT_FALSE(Type(L"2500"));
  EXPECT_FLOAT_EQ(wall.GetWidth(), 300);
}

TEST_F(FloorTextTest, AGuardedWidthKeepsItsValue) {
  wall.GetDGWidth().SetFormulaForce("GUARD(300)");
  // The result is true although GUARD keeps the width at 300: it does not promise that the size
  // changed.
  EXPECT_TRUE(Type(L"2500"));
  EXPECT_FLOAT_EQ(wall.GetWidth(), 300);
}

TEST(FloorTextLineTest, AOneDimensionalItemIsStretchedAlongItsLength) {
  PageWithLayer page;
  page.Page().SetHpScale(10);
  TestItem& line = page.Add(nullptr, eObjLine);
  // Both ends and the width are set so that they agree on a length of 100.
  line.GetDGBeginPt().X.SetResultFloatForce(0);
  line.GetDGBeginPt().Y.SetResultFloatForce(0);
  line.GetDGEndPt().X.SetResultFloatForce(100);
  line.GetDGEndPt().Y.SetResultFloatForce(0);
  line.GetDGWidth().SetResultFloatForce(100);
  auto block = std::make_unique<DGText>(&line);
  block->SetTextMode(DGText::kModeFollowWidth);
  DGText* text = line.GetTextSheet().AppendText(std::move(block));
  text->CreateTextFromPlainText(L"500");
  Gdiplus::RectF dirty;
  EXPECT_TRUE(line.NotifyFloorTip(text->GetTextID(), dirty));
  // 500 x 4 / 10 = 200, twice the old length.
  EXPECT_FLOAT_EQ(line.GetWidth(), 200);
}

}  // namespace
