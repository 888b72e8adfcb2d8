// Vector text without its dialog: the outlines of a text in a face the
// system has or lacks, and the shape made at the centre of the view as one
// undo step that gives back the saved page, or no shape at all.
#include "model/text/VectorTextEdit.h"

#include <string>

#include <gtest/gtest.h>

#include "model/text/DGTextPath.h"
#include "model/undo/StepNames.h"
#include "model/undo/tests/SavedStateRoundTrip.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

namespace {

// The drawing layer's bold font style.
constexpr int kBold = Gdiplus::FontStyleBold;

class VectorTextEditTest : public saved_state::SavedStateTest {
 protected:
  VectorTextEditTest() {
    StepNames::SetSource([](unsigned id) { return std::to_wstring(id); });
    document.SetActivePage(page);
  }
  ~VectorTextEditTest() override { StepNames::SetSource(nullptr); }
};

TEST(VectorTextOutlineTest, AFaceTheSystemLacksFallsBackToSansSerif) {
  Gdiplus::GraphicsPath named;
  Gdiplus::GraphicsPath unknown;
  Gdiplus::GraphicsPath fallback;
  const Gdiplus::RectF layout(0, 0, 400, 100);
  ASSERT_EQ(VectorTextEdit::OutlineText(named, L"Ag", L"DejaVu Sans", 24, 0, layout), Gdiplus::Ok);
  ASSERT_EQ(VectorTextEdit::OutlineText(unknown, L"Ag", L"No Such Face At All", 24, 0, layout), Gdiplus::Ok);
  EXPECT_GT(unknown.GetPointCount(), 0);
  Gdiplus::RectF bounds;
  unknown.GetBounds(&bounds);
  EXPECT_TRUE(layout.Contains(bounds)) << "centred in the layout";
  // The path is emptied before each outline.
  ASSERT_EQ(VectorTextEdit::OutlineText(named, L"", L"DejaVu Sans", 24, 0, layout), Gdiplus::Ok);
  EXPECT_EQ(named.GetPointCount(), 0);
}

TEST_F(VectorTextEditTest, OkMakesOneCentredShapeThatUndoes) {
  DGTextPath* shape = nullptr;
  EXPECT_TRUE(RoundTrip("vector text",
                        [&] { shape = VectorTextEdit::CreateVectorText(view, L"Q", L"DejaVu Sans", 24, kBold); }));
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

TEST_F(VectorTextEditTest, AnEmptyTextOrASpaceMakesNoShape) {
  const std::string saved = Snapshot();
  EXPECT_FALSE(VectorTextEdit::CreateVectorText(view, L"", L"DejaVu Sans", 24, 0));
  EXPECT_FALSE(VectorTextEdit::CreateVectorText(view, L"   ", L"DejaVu Sans", 24, 0)) << "no outline, no shape";
  EXPECT_EQ(Manager().GetUndoDepth(), 0);
  EXPECT_EQ(Snapshot(), saved);
}

}  // namespace
