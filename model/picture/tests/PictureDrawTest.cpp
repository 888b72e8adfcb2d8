// Drawing of picture items, probed pixel by pixel in page units (no zoom):
// image adjustments, the aspect-ratio box, clipping to the shown geometry,
// metafiles, presentation pictures with their key colour, the clip frame,
// and items whose sizes no drawing can take.
#include <cmath>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "model/core/DGClipObj.h"
#include "model/document/support/DGUnits.h"
#include "model/geometry/DGPathSegList.h"
#include "model/picture/DGImage.h"
#include "model/picture/DGMetafile.h"
#include "model/picture/DGOleObject.h"
#include "model/picture/tests/PictureTestSupport.h"
#include "model/render/DrawFlags.h"
#include "model/text/DGText.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/emf/Metafile.h"

using Gdiplus::ARGB;
using Gdiplus::Bitmap;
using Gdiplus::Color;
using PictureTest::PictureFile;

namespace {

// Passed with each Draw, so a page unit is one canvas pixel and the box sizes in the tests can be
// compared with pixel coordinates directly.
constexpr unsigned kPageUnits = DrawFlags::kNoZoom;
constexpr ARGB kRed = 0xFFFF0000;
constexpr ARGB kNothing = 0x00000000;

// The bitmap comes back as an owning raw pointer. RedImage hands it on to SetBitmap, while the
// key-colour test keeps it in a unique_ptr.
Bitmap* Filled(int width, int height, ARGB color) {
  auto* bitmap = new Bitmap(width, height, Gdiplus::PixelFormat32bppARGB);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) bitmap->SetPixel(x, y, Color(color));
  return bitmap;
}

// Draw keeps its canvas in the fixture, and At and Ink read that canvas, so they speak of the
// latest Draw and need one to have happened first.
class PictureDrawTest : public PictureTest::PictureTestPage {
 protected:
  // Draws the item onto a fresh transparent 240 by 120 canvas.
  void Draw(DGItem& item, unsigned flags = kPageUnits) {
    // A new canvas for each call keeps the pixels of an earlier Draw out of a test that draws
    // twice. The Graphics ends with this function, before At reads a pixel.
    m_canvas = std::make_unique<Bitmap>(240, 120, Gdiplus::PixelFormat32bppARGB);
    Gdiplus::Graphics g(m_canvas.get());
    item.Draw(g, flags);
  }
  ARGB At(int x, int y) const {
    Color color;
    m_canvas->GetPixel(x, y, &color);
    return color.GetValue();
  }
  // The 4 by 4 bitmap is square whatever the box is, so the drawing has to stretch it. The ratio
  // test relies on that square shape.
  DGImage& RedImage(float width, float height) {
    auto& image = AddPlaced<DGImage>("Image", width, height);
    image.SetBitmap(Filled(4, 4, kRed));
    return image;
  }

  // The item's box gets a text block that says "Hello".
  static void AddText(DGItem& item) {
    auto text = std::make_unique<DGText>(&item);
    text->DefaultInit(1, 1, 1, 0.5f, 0.5f, 0);
    // The block is moved into the item, which leaves the local pointer empty, so the text is set
    // through the pointer that AttachToItem returns.
    DGText::AttachToItem(std::move(text), &item)->CreateTextFromPlainText(L"Hello");
  }
  // Pixels of the canvas with little red: the text's ink over a red or
  // empty picture.
  int Ink() const {
    int count = 0;
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 240; ++x) {
        const ARGB pixel = At(x, y);
        // Plain red fails the second test and an empty pixel the first. Black ink at a soft edge
        // counts from about half coverage in both cases: over red it pulls the red channel under
        // 128, over nothing it lifts alpha over 128. That makes counts with and without the
        // picture comparable.
        if ((pixel >> 24) > 128 && ((pixel >> 16) & 0xFF) < 128) ++count;
      }
    return count;
  }

  std::unique_ptr<Bitmap> m_canvas;
};

// The probes sit a pixel or two inside and outside the 40 by 20 box, which keeps them clear of its
// edge pixels.
TEST_F(PictureDrawTest, NeutralImageCoversItsBoxUnchanged) {
  DGImage& image = RedImage(40, 20);
  Draw(image);
  EXPECT_EQ(At(1, 1), kRed);
  EXPECT_EQ(At(38, 18), kRed);
  EXPECT_EQ(At(41, 5), kNothing);
  EXPECT_EQ(At(5, 21), kNothing);
}

TEST_F(PictureDrawTest, AdjustmentsChangeThePixels) {
  // Brightness 64 adds 0x80 to each channel, and red stays capped at 0xFF. In the last row
  // 0x0000FF is red in the low byte: pure red has a grey of 0.299 * 255 = 76 (0x4C), and 40 % of
  // red adds 102 to the red channel alone, giving 178 (0xB2).
  struct Case {
    int brightness, contrast, transparency, recolor;
    ARGB expected;
  } cases[] = {
      {0, 0, 128, ImageFormat::kNoRecolor, 0x80FF0000},     // opacity halves alpha
      {64, 0, 255, ImageFormat::kNoRecolor, 0xFFFF8080},    // half brightness added
      {0, -128, 255, ImageFormat::kNoRecolor, 0xFF808080},  // no contrast: mid grey
      {0, 0, 255, 0x0000FF, 0xFFB24C4C},                    // grey red, tinted 40 % red
  };
  for (const Case& c : cases) {
    DGImage& image = RedImage(40, 20);
    ImageFormat format;
    format.m_brightness = c.brightness;
    format.m_contrast = c.contrast;
    format.m_transparency = c.transparency;
    format.m_recolor = c.recolor;
    image.SetImageFormat(format, nullptr, DGImage::kFormatAll);
    Draw(image);
    const ARGB got = At(20, 10);
    // Each channel is compared by itself with a tolerance of 2 for rounding. A difference of the
    // whole ARGB values would weigh a step in alpha far more than one in blue.
    for (int shift : {0, 8, 16, 24})
      EXPECT_NEAR(static_cast<int>((got >> shift) & 0xFF), static_cast<int>((c.expected >> shift) & 0xFF), 2)
          << std::hex << got << " for " << c.expected;
  }
}

// A square picture in a 200 by 100 box becomes 100 by 100, with (200 - 100) / 2 = 50 units free on
// each side. It spans x from 50 to 150, and the probes lie two pixels to either side of those
// edges.
TEST_F(PictureDrawTest, ImageRatioCentresThePicture) {
  DGImage& image = RedImage(200, 100);
  // The switch is no field of the image but a boolean variant in its user sheet, found by this
  // name.
  DGVariant* ratio = image.GetUserSheet().AutoAddVariant();
  ratio->Name = "ImageRatio";
  ratio->Value.SetResultBool(true);
  Draw(image);
  EXPECT_EQ(At(48, 50), kNothing);
  EXPECT_EQ(At(52, 50), kRed);
  EXPECT_EQ(At(148, 50), kRed);
  EXPECT_EQ(At(152, 50), kNothing);
}

TEST_F(PictureDrawTest, ShownGeometryClipsAndHiddenGeometryDoesNot) {
  DGImage& image = RedImage(40, 40);
  // The image takes the path list by raw pointer. The test keeps the pointer to hide the same
  // geometry later.
  auto* triangle = new DGPathSegList(&image);
  image.AddPathSegList(triangle);
  triangle->MoveTo({0, 0}, true);
  // The slanted side runs along x + y = 40, so (5, 5) with a sum of 10 lies inside and (35, 35)
  // with 70 lies outside, though both are in the box.
  triangle->LineTo({40, 0}, true);
  triangle->LineTo({0, 40}, true);
  triangle->LineTo({0, 0}, true);
  Draw(image);
  EXPECT_EQ(At(5, 5), kRed);
  EXPECT_EQ(At(35, 35), kNothing);
  triangle->SetGeometryNoShow(true);
  Draw(image);
  EXPECT_EQ(At(35, 35), kRed);
}

TEST_F(PictureDrawTest, ItemsThatCannotBeDrawnDrawNothing) {
  // 1e30 is an ordinary finite float, so a check for NaN and infinity alone would let it through.
  // It is still far beyond any pixel coordinate an int can hold.
  const float absurd[][2] = {{0, 0},
                             {std::numeric_limits<float>::quiet_NaN(), 10},
                             {std::numeric_limits<float>::infinity(), 10},
                             {1e30f, 1e30f}};
  for (const auto& size : absurd) {
    DGImage& image = RedImage(size[0], size[1]);
    Draw(image);
    EXPECT_EQ(At(1, 1), kNothing) << size[0] << " x " << size[1];
  }
  // This item has a sound box but was never given a bitmap.
  auto& empty = AddPlaced<DGImage>("Image", 40, 20);
  Draw(empty);
  EXPECT_EQ(At(5, 5), kNothing);
  DGImage& hidden = RedImage(40, 20);
  Draw(hidden, kPageUnits | DrawFlags::kItemsOnly);
  EXPECT_EQ(At(5, 5), kNothing) << "only texts asked for";
}

TEST_F(PictureDrawTest, MetafilePlaysOntoTheBox) {
  auto* metafile = new Gdiplus::Metafile();
  {
    // The inner block ends the recorder, and with it the recording, before the metafile is handed
    // to the item and played.
    Gdiplus::Graphics recorder(metafile);
    const Gdiplus::SolidBrush red{Color(kRed)};
    recorder.FillRectangle(&red, 0, 0, 10, 10);
  }
  auto& item = AddPlaced<DGMetafile>("MetaFile", 80, 40);
  item.SetMetafile(metafile);
  Draw(item);
  EXPECT_EQ(At(2, 2), kRed);
  // The recorded square is 10 by 10. Red at (70, 35) shows that it was stretched to the 80 by 40
  // box and not played at its own size.
  EXPECT_EQ(At(70, 35), kRed);
  EXPECT_EQ(At(85, 20), kNothing);
}

TEST_F(PictureDrawTest, CorruptMetafileDrawsNothing) {
  auto& item = AddPlaced<DGMetafile>("MetaFile", 80, 40);
  std::string bytes = PictureTest::EmfFile();
  // The header's file size (little-endian at offset 48) far beyond the bytes.
  for (int i = 0; i < 4; ++i) bytes[48 + size_t(i)] = char((0xFFFFFFF0u >> (8 * i)) & 0xFF);
  item.SetPictureFile(bytes);
  Draw(item);
  EXPECT_EQ(At(40, 20), kNothing);
}

TEST_F(PictureDrawTest, PresentationKeyColourShowsThrough) {
  auto& ole = AddPlaced<DGOleObject>("OLE", 40, 20);
  // The left pixel has the key colour 0xFFFFFEFD and the right one pure white, one and two steps
  // apart in green and blue. Stretched to 40 units each covers 20, so x = 5 and x = 35 are far
  // from the seam, where scaling may mix them.
  std::unique_ptr<Bitmap> picture(Filled(2, 1, 0xFFFFFEFD));
  picture->SetPixel(1, 0, Color(0xFFFFFFFF));
  // PNG keeps colours exactly. A lossy format could shift the key colour by a step, and it would
  // no longer match.
  ole.SetPictureFile(ImageUtil::SaveImageToBytes(picture.get(), "image/png"));
  ole.SetOleData("object");
  Draw(ole);
  EXPECT_EQ(At(5, 10), kNothing) << "the key colour is transparent";
  EXPECT_EQ(At(35, 10), 0xFFFFFFFFu) << "pure white is not";
  ole.SetOleData("");
  Draw(ole);
  EXPECT_EQ(At(35, 10), kNothing) << "no embedded object, no picture";
}

TEST_F(PictureDrawTest, TextsDrawOverThePictureAndAloneWhenOnlyTextsAreAsked) {
  DGImage& image = RedImage(120, 60);
  AddText(image);
  Draw(image);
  EXPECT_EQ(At(2, 2), kRed);
  const int ink = Ink();
  // Without this lower bound the later comparison of ink counts would also hold for 0 and 0, when
  // no text is drawn at all.
  EXPECT_GT(ink, 20);
  Draw(image, kPageUnits | DrawFlags::kItemsOnly);
  EXPECT_EQ(At(2, 2), kNothing) << "no picture";
  EXPECT_EQ(Ink(), ink);
  Draw(image, kPageUnits | DrawFlags::kNoText);
  EXPECT_EQ(Ink(), 0);
}

TEST_F(PictureDrawTest, EmbeddedObjectWithoutDataStillShowsItsTexts) {
  auto& ole = AddPlaced<DGOleObject>("OLE", 120, 60);
  // The red fill makes the probe at (2, 2) meaningful: an item that drew its fill without having
  // data would show red there.
  ole.GetFillFormat().SetSolidColor(DGColor(Color(kRed)));
  AddText(ole);
  Draw(ole);
  EXPECT_EQ(At(2, 2), kNothing) << "neither fill nor picture without data";
  EXPECT_GT(Ink(), 20);
}

TEST_F(PictureDrawTest, ClipFrameVeilsOutsideAndAlternatesItsDashes) {
  // GetPixelValue gives the pixels of one page unit. Dividing the canvas size by it makes the page
  // cover exactly 240 by 120 pixels: at 2 pixels a unit it would be 120 by 60 units.
  const float unit = GetPixelValue(1, Page().GetPageUnit());
  ASSERT_TRUE(Page().SetCustomPageSize(240 / unit, 120 / unit));
  DGClipObj frame({20, 20}, {120, 80}, &Page());
  Draw(frame);
  // Only alpha is checked: 0xC0 is 192 of 255, a veil about three quarters opaque. The point (60,
  // 50) inside the frame must stay fully clear.
  EXPECT_EQ(At(5, 5) >> 24, 0xC0u) << "the veil";
  EXPECT_EQ(At(60, 50), kNothing);
  // The point lies on the frame's top edge, 8 pixels from the corner, where one step of the dash
  // phase changes the colour.
  const ARGB fiveFive = At(28, 20);
  frame.UpdateDynmicFrame();
  Draw(frame);
  EXPECT_NE(At(28, 20), fiveFive) << "the dash pattern changes with the phase";
  EXPECT_EQ(At(20, 20) >> 24, 0xFFu) << "the frame starts with a dash";
}

}  // namespace
