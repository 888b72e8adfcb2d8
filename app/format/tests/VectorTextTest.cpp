// Vector text without its dialog: the sizes a list entry may give, the
// style value, the outlines of a text in a face the system has or lacks,
// and the shape made at the centre of the view as one undo step that gives
// back the saved page, or no shape at all.
#include <string>

#include <gtest/gtest.h>

#include "app/format/VectorText.h"
#include "model/text/DGTextPath.h"
#include "model/undo/StepNames.h"
#include "model/undo/tests/SavedStateRoundTrip.h"

namespace {

class VectorTextTest : public saved_state::SavedStateTest {
 protected:
  VectorTextTest() {
    StepNames::SetSource([](unsigned id) { return std::to_wstring(id); });
    document.SetActivePage(page);
  }
  ~VectorTextTest() override { StepNames::SetSource(nullptr); }
};

TEST(VectorTextValuesTest, SizesOutsideWholePointsFromOneTo1638AreRefused) {
  int size = 24;
  for (const wchar_t* typed : {L"", L"0", L"1639", L"-6", L"12.5", L"big", L"99999999999", L" 8"})
    EXPECT_FALSE(VectorText::ReadSize(typed, size)) << typed;
  EXPECT_EQ(size, 24);
  EXPECT_TRUE(VectorText::ReadSize(L"144", size));
  EXPECT_EQ(size, 144);
  EXPECT_TRUE(VectorText::ReadSize(L"1638", size));
  EXPECT_EQ(VectorText::kSizeEntries[VectorText::kStartSizeEntry], VectorText::kStartSize);
  EXPECT_EQ(VectorText::StyleOf(false, false), 0);
  EXPECT_EQ(VectorText::StyleOf(true, false), 1);
  EXPECT_EQ(VectorText::StyleOf(true, true), 3);
}

TEST(VectorTextValuesTest, AFaceTheSystemLacksFallsBackToSansSerif) {
  Gdiplus::GraphicsPath named;
  Gdiplus::GraphicsPath unknown;
  Gdiplus::GraphicsPath fallback;
  const Gdiplus::RectF layout(0, 0, 400, 100);
  ASSERT_EQ(VectorText::OutlineText(named, L"Ag", L"DejaVu Sans", 24, 0, layout), Gdiplus::Ok);
  ASSERT_EQ(VectorText::OutlineText(unknown, L"Ag", L"No Such Face At All", 24, 0, layout), Gdiplus::Ok);
  EXPECT_GT(unknown.GetPointCount(), 0);
  Gdiplus::RectF bounds;
  unknown.GetBounds(&bounds);
  EXPECT_TRUE(layout.Contains(bounds)) << "centred in the layout";
  // The path is emptied before each outline.
  ASSERT_EQ(VectorText::OutlineText(named, L"", L"DejaVu Sans", 24, 0, layout), Gdiplus::Ok);
  EXPECT_EQ(named.GetPointCount(), 0);
}

TEST_F(VectorTextTest, OkMakesOneCentredShapeThatUndoes) {
  DGTextPath* shape = nullptr;
  EXPECT_TRUE(RoundTrip("vector text", [&] {
    shape = VectorText::CreateVectorText(view, L"Q", L"DejaVu Sans", 24, VectorText::StyleOf(true, false));
  }));
  ASSERT_TRUE(shape);
  Manager().Redo(1);
  EXPECT_EQ(Manager().GetLastUndoAction()->GetText(), L"8366");
  ASSERT_EQ(Items().size(), 1u);
  DGItem& made = *Items().front();
  EXPECT_GT(made.GetWidth(), 1);
  EXPECT_GT(made.GetHeight(), 1);
  const Gdiplus::PointF centre = view.GetCenterPt();
  EXPECT_NEAR(made.GetDGParentPin().ResultPointF().X, centre.X, 1e-3);
  EXPECT_NEAR(made.GetDGParentPin().ResultPointF().Y, centre.Y, 1e-3);
}

TEST_F(VectorTextTest, AnEmptyTextOrASpaceMakesNoShape) {
  const std::string saved = Snapshot();
  EXPECT_FALSE(VectorText::CreateVectorText(view, L"", L"DejaVu Sans", 24, 0));
  EXPECT_FALSE(VectorText::CreateVectorText(view, L"   ", L"DejaVu Sans", 24, 0)) << "no outline, no shape";
  EXPECT_EQ(Manager().GetUndoDepth(), 0);
  EXPECT_EQ(Snapshot(), saved);
}

}  // namespace
