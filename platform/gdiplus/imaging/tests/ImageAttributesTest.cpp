/*
 * Checks how colour settings change single colours through Adjust and whole surfaces through
 * Apply. Expected values are worked out on straight channels from 0 to 255, also for surfaces that
 * hold premultiplied pixels. Settings belong to an adjust type, and the default ones serve a type
 * that has none of its own.
 */
#include "platform/gdiplus/imaging/ImageAttributes.h"

#include <gtest/gtest.h>

#include "platform/gdiplus/imaging/Bitmap.h"

namespace Gdiplus {
namespace {

// Rows are the input channels red, green, blue, alpha and a constant one; columns are the outputs.
// Tests start from this and change single entries.
ColorMatrix Identity() {
  ColorMatrix matrix;
  for (int i = 0; i < 5; ++i) matrix.m[i][i] = 1;
  return matrix;
}

TEST(ImageAttributesTest, NewAttributesChangeNothing) {
  ImageAttributes attributes;
  EXPECT_TRUE(attributes.IsIdentity());
  EXPECT_EQ(attributes.Adjust(0x80123456), 0x80123456U);
  EXPECT_EQ(attributes.GetWrapMode(), WrapModeClamp);
}

TEST(ImageAttributesTest, ColorMatrixMapsEachChannel) {
  ColorMatrix brighter = Identity();
  brighter.m[4][0] = brighter.m[4][1] = brighter.m[4][2] = 0.4F;  // add 102 to red, green, blue
  ColorMatrix halfOpaque = Identity();
  halfOpaque.m[3][3] = 0.5F;
  ColorMatrix gray = {};
  for (int i = 0; i < 3; ++i) {
    gray.m[0][i] = 0.299F;
    gray.m[1][i] = 0.587F;
    gray.m[2][i] = 0.114F;
  }
  gray.m[3][3] = gray.m[4][4] = 1;
  ColorMatrix swapRedBlue = {};
  swapRedBlue.m[0][2] = swapRedBlue.m[2][0] = swapRedBlue.m[1][1] = swapRedBlue.m[3][3] = swapRedBlue.m[4][4] = 1;
  // Brightening turns 0x40 into 64 + 102 = 166, 0xA6, and zero into 102, 0x66. White would pass
  // 255 and is held there.
  const struct {
    ColorMatrix matrix;
    ARGB in, out;
  } cases[] = {
      {Identity(), 0x80123456, 0x80123456},  {brighter, 0xFF400000, 0xFFA66666},
      {brighter, 0xFFFFFFFF, 0xFFFFFFFF},    {halfOpaque, 0xFF102030, 0x80102030},  // 127.5 rounds up
      {gray, 0xFFFF0000, 0xFF4C4C4C},                                               // 76.245
      {gray, 0xFF00FF00, 0xFF969696},                                               // 149.685
      {swapRedBlue, 0xFF010203, 0xFF030201},
  };
  for (const auto& c : cases) {
    ImageAttributes attributes;
    ASSERT_EQ(attributes.SetColorMatrix(&c.matrix), Ok);
    EXPECT_EQ(attributes.Adjust(c.in), c.out) << std::hex << c.in;
  }
}

TEST(ImageAttributesTest, SkipGraysLeavesGreyPixels) {
  // The matrix ignores the input colour and gives full red with the old alpha, so any pixel it
  // touches is easy to tell.
  ColorMatrix red = {};
  red.m[4][0] = red.m[3][3] = 1;
  ImageAttributes attributes;
  ASSERT_EQ(attributes.SetColorMatrix(&red, ColorMatrixFlagsSkipGrays), Ok);
  EXPECT_EQ(attributes.Adjust(0xFF808080), 0xFF808080U);
  // A difference of one in a single channel already makes the pixel not grey.
  EXPECT_EQ(attributes.Adjust(0xFF808081), 0xFFFF0000U);
}

TEST(ImageAttributesTest, ColorKeyMakesTheRangeTransparent) {
  ImageAttributes attributes;
  ASSERT_EQ(attributes.SetColorKey(Color(0xFFFFFEFD), Color(0xFFFFFEFD)), Ok);
  EXPECT_EQ(attributes.Adjust(0xFFFFFEFD), 0U);
  EXPECT_EQ(attributes.Adjust(0x40FFFEFD), 0U);  // alpha is not part of the key
  EXPECT_EQ(attributes.Adjust(0xFFFFFEFC), 0xFFFFFEFCU);
  // Replaces the earlier key. Each channel is tested against its own range, so green must be
  // exactly 0: 0x180077 matches and 0x180177 does not.
  ASSERT_EQ(attributes.SetColorKey(Color(0xFF100000), Color(0xFF2000FF)), Ok);
  EXPECT_EQ(attributes.Adjust(0xFF180077), 0U);
  EXPECT_EQ(attributes.Adjust(0xFF180177), 0xFF180177U);
  ASSERT_EQ(attributes.ClearColorKey(), Ok);
  EXPECT_TRUE(attributes.IsIdentity());
}

TEST(ImageAttributesTest, GammaRaisesColourChannelsOnly) {
  ImageAttributes attributes;
  ASSERT_EQ(attributes.SetGamma(2.0F), Ok);
  // The ends of the scale, 0xFF and 0, map to themselves, and alpha stays at 0x80.
  EXPECT_EQ(attributes.Adjust(0x80FF8000), 0x80FF4000U);  // (128/255)² × 255 = 64.25
  EXPECT_EQ(attributes.SetGamma(0.0F), InvalidParameter);
}

TEST(ImageAttributesTest, BitmapSettingsReplaceTheDefaultOnes) {
  ImageAttributes attributes;
  ASSERT_EQ(attributes.SetGamma(2.0F), Ok);
  EXPECT_EQ(attributes.Adjust(0xFF808080, ColorAdjustTypeBitmap), 0xFF404040U);
  // Once the bitmap type has a setting of its own, the default gamma no longer applies to it, even
  // though only a colour key was set.
  ASSERT_EQ(attributes.SetColorKey(Color(0xFF000000), Color(0xFF000000), ColorAdjustTypeBitmap), Ok);
  EXPECT_EQ(attributes.Adjust(0xFF808080, ColorAdjustTypeBitmap), 0xFF808080U);
  EXPECT_EQ(attributes.Adjust(0xFF808080, ColorAdjustTypeDefault), 0xFF404040U);
  // ColorAdjustTypeAny cannot be given settings.
  EXPECT_EQ(attributes.SetGamma(1.0F, ColorAdjustTypeAny), InvalidParameter);
}

TEST(ImageAttributesTest, ApplyWorksOnPremultipliedPixels) {
  Bitmap bitmap(2, 1);
  ASSERT_EQ(bitmap.SetPixel(0, 0, Color(0x80FF0000)), Ok);
  ASSERT_EQ(bitmap.SetPixel(1, 0, Color(0xFFFFFEFD)), Ok);
  ImageAttributes attributes;
  ColorMatrix matrix = Identity();
  matrix.m[3][3] = 0.5F;
  ASSERT_EQ(attributes.SetColorMatrix(&matrix), Ok);
  ASSERT_EQ(attributes.SetColorKey(Color(0xFFFFFEFD), Color(0xFFFFFEFD)), Ok);
  ASSERT_EQ(attributes.Apply(bitmap.GetCairoSurface()), Ok);
  Color color;
  ASSERT_EQ(bitmap.GetPixel(0, 0, &color), Ok);
  // Alpha 0x80 is halved to 0x40 and the red still reads as 0xFF. The matrix must therefore see
  // the straight colour, and the result must be premultiplied again with the new alpha.
  EXPECT_EQ(color.GetValue(), 0x40FF0000U);
  ASSERT_EQ(bitmap.GetPixel(1, 0, &color), Ok);
  EXPECT_EQ(color.GetValue(), 0U);
  EXPECT_EQ(attributes.Apply(nullptr), InvalidParameter);
}

}  // namespace
}  // namespace Gdiplus
