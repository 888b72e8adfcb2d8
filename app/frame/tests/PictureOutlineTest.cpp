// A picture's outline less one colour, read in bands of equal rows, is the
// same region as the toolkit's own pixel by pixel: for the shipped splash
// picture and for drawn pictures with holes, several runs a row, lone
// pixels, rows that differ from the one before, and a colour one step
// from the left-out one.
#include "app/frame/PictureOutline.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>

#include <functional>
#include <string>

#include "app/frame/CSplashScreenEx.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/ResImage.h"

namespace {

const wxColour kLeftOutMagenta(255, 0, 255);

// A picture whose pixel (x, y) is magenta where leftOut says so and a
// colour of its own elsewhere.
wxImage CutPicture(int width, int height, const std::function<bool(int, int)>& leftOut) {
  wxImage picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (leftOut(x, y))
        picture.SetRGB(x, y, 255, 0, 255);
      else
        picture.SetRGB(x, y, static_cast<unsigned char>(x * 7), 90, static_cast<unsigned char>(y * 5));
    }
  return picture;
}

bool InTestRing(int x, int y) {
  const int dx = x - 20, dy = y - 15;
  const int distance = dx * dx + dy * dy;
  return distance >= 36 && distance <= 196;
}

// Every pixel of the region and of the toolkit's, and the two regions as
// wholes.
void ExpectSameAsTheToolkits(const wxImage& picture, const std::string& name) {
  const wxRegion outline = PictureOutline(picture, kLeftOutMagenta);
  const wxRegion toolkits(wxBitmap(picture), kLeftOutMagenta);
  EXPECT_EQ(outline.IsEmpty(), toolkits.IsEmpty()) << name;
  if (!toolkits.IsEmpty()) {
    EXPECT_TRUE(outline.IsEqual(toolkits)) << name;
  }
  int differing = 0;
  for (int y = 0; y < picture.GetHeight(); ++y)
    for (int x = 0; x < picture.GetWidth(); ++x)
      if (outline.Contains(x, y) != toolkits.Contains(x, y)) ++differing;
  EXPECT_EQ(differing, 0) << name;
}

TEST(PictureOutlineTest, TheOutlineIsTheToolkitsPixelByPixel) {
  struct Case {
    std::string name;
    int width, height;
    std::function<bool(int, int)> leftOut;
  };
  const Case cases[] = {
      {"rounded corners", 40, 30, [](int x, int y) { return (x < 4 || x > 35) && (y < 4 || y > 25) && x + y != 37; }},
      {"a ring: two runs a row around its hole", 40, 30, [](int x, int y) { return !InTestRing(x, y); }},
      {"stripes changing every row", 17, 9, [](int x, int y) { return (x + y) % 3 == 0; }},
      {"lone kept pixels", 12, 12, [](int x, int y) { return !(x == 5 && y == 5) && !(x == 11 && y == 0); }},
      {"kept at both edges only", 10, 6, [](int x, int) { return x > 0 && x < 9; }},
      {"nothing left out", 8, 5, [](int, int) { return false; }},
      {"everything left out", 8, 5, [](int, int) { return true; }},
  };
  for (const Case& c : cases) ExpectSameAsTheToolkits(CutPicture(c.width, c.height, c.leftOut), c.name);
}

TEST(PictureOutlineTest, AColourOneStepFromTheLeftOutOneIsKept) {
  wxImage picture = CutPicture(6, 4, [](int, int) { return true; });
  picture.SetRGB(2, 1, 254, 0, 255);
  picture.SetRGB(3, 2, 255, 1, 255);
  picture.SetRGB(4, 3, 255, 0, 254);
  const wxRegion outline = PictureOutline(picture, kLeftOutMagenta);
  for (const wxPoint kept : {wxPoint(2, 1), wxPoint(3, 2), wxPoint(4, 3)})
    EXPECT_EQ(outline.Contains(kept), wxInRegion) << kept.x << "," << kept.y;
  EXPECT_EQ(outline.GetBox(), wxRect(2, 1, 3, 3));
  EXPECT_TRUE(PictureOutline(wxImage(), kLeftOutMagenta).IsEmpty());
}

TEST(PictureOutlineTest, TheSplashPictureIsCutAsTheToolkitCutsIt) {
  CLanguageLibrary texts;
  ASSERT_TRUE(texts.Load(CLanguageLibrary::PathOf(L"en")));
  CLanguageLibrary::SetResourceSource(&texts);
  const wxImage splash = LoadResImage(CSplashScreenEx::kPictureId);
  CLanguageLibrary::SetResourceSource(nullptr);
  ASSERT_TRUE(splash.IsOk());
  ExpectSameAsTheToolkits(splash, "the splash picture");
}

}  // namespace
