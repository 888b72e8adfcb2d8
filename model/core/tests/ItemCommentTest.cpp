// An item's comment box drawn in device pixels: where the box and its
// text go, and the text drawn once for every later showing.
#include <gtest/gtest.h>

#include <memory>

#include "model/geometry/DGRect.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/emf/Metafile.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

constexpr Gdiplus::ARGB kPaper = 0xFFFFFFFF;
constexpr Gdiplus::ARGB kNoteFill = 0xFFFFE79D;

class ItemCommentTest : public ::testing::Test {
 protected:
  ItemCommentTest() {
    auto comment = std::make_unique<DGComment>();
    comment->SetText(L"Check");
    comment->SetSize(200, 60);
    box.SetComment(std::move(comment));
  }
  // The box's comment drawn at the point on white paper.
  void Draw(Gdiplus::PointF point) {
    Gdiplus::Graphics graphics(&paper);
    graphics.Clear(Gdiplus::Color(kPaper));
    box.DrawComment(graphics, point, 0);
  }
  Gdiplus::ARGB Pixel(int x, int y) {
    Gdiplus::Color color;
    paper.GetPixel(x, y, &color);
    return color.GetValue();
  }

  DGRect box;
  Gdiplus::Bitmap paper{300, 150};
};

// The point rounds to (10, 21); the box lies two pixels lower, 204 by 80.
TEST_F(ItemCommentTest, TheBoxIsTwoPercentWiderAndTwentyPixelsTallerThanTheNote) {
  Draw({10.4f, 20.5f});
  const struct {
    int x, y;
    Gdiplus::ARGB color;
  } cases[] = {{12, 100, kNoteFill}, {211, 100, kNoteFill}, {211, 26, kNoteFill}, {100, 20, kPaper},
               {217, 60, kPaper},    {100, 106, kPaper},    {7, 60, kPaper}};
  for (const auto& c : cases) EXPECT_EQ(Pixel(c.x, c.y), c.color) << c.x << ", " << c.y;
}

TEST_F(ItemCommentTest, TheTextIsDrawnOnceUntilTheNoteChanges) {
  Draw({10, 20});
  const Gdiplus::Metafile* text = box.GetComment()->GetTextPicture();
  ASSERT_NE(text, nullptr);
  Draw({40, 30});
  EXPECT_EQ(box.GetComment()->GetTextPicture(), text);
  box.GetComment()->SetText(L"Other");
  EXPECT_EQ(box.GetComment()->GetTextPicture(), nullptr);
}

TEST_F(ItemCommentTest, AnItemWithoutCommentDrawsNothing) {
  box.SetComment(nullptr);
  Draw({10, 20});
  for (const int y : {25, 60, 100}) EXPECT_EQ(Pixel(100, y), kPaper);
}

}  // namespace
