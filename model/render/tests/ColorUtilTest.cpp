/*
 * Pins down the colour arithmetic: text forms, HSL, HSV and linear light, tints and shades, the
 * named transforms and the derived gradient stops. Most expectations are exact channel values,
 * because some paths truncate and others round, and a difference of one would change the result.
 * Output arguments are often seeded with a recognisable value, tint or index, so the tests also
 * show what a function leaves alone. Two kinds of colour appear: the plain GDI+ Color, and
 * DGColor, which carries a tint and a theme index as well.
 */
#include "model/render/format/ColorUtil.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "model/render/ThemeColor.h"

namespace {

using Gdiplus::Color;

TEST(ColorUtil, TextForms) {
  // The four-channel form puts alpha first. The other two drop it, so 0x800A0B0C loses its 80, and
  // each byte keeps its leading zero.
  EXPECT_EQ(ColorUtil::RGBToString4(Color(0xFFFF0000)), "#FFFF0000");
  EXPECT_EQ(ColorUtil::RGBToStringPPT(Color(0xFFFF0000)), "FF0000");
  EXPECT_EQ(ColorUtil::RGBToString(Color(0x800A0B0C)), "#0A0B0C");
  EXPECT_EQ(ColorUtil::RGBToString4(Color(0x0A0B0C0D)), "#0A0B0C0D");
}

TEST(ColorUtil, ParsingNeedsTheExactLength) {
  // Seven characters suit ParseRGB, which sets alpha to FF, and nine suit ParseRGB4; no text suits
  // both. The blank in "# F8000" and the sign in "#-1800000" have a fitting length and would pass
  // a lenient number reader such as strtoul, but they are not hex digits.
  const struct {
    const char* text;
    bool ok4;
    bool ok;
    uint32_t value;
  } cases[] = {
      {"#FF8000", false, true, 0xFFFF8000}, {"#80ff8000", true, false, 0x80FF8000},
      {"FF8000", false, false, 0},          {"#FF800", false, false, 0},
      {"#GG8000", false, false, 0},         {"", false, false, 0},
      {nullptr, false, false, 0},           {"#FF80001", false, false, 0},
      {"# F8000", false, false, 0},         {"#-1800000", false, false, 0},
      {"#0x80000", false, false, 0},        {"#aBcDeF", false, true, 0xFFABCDEF},
  };
  for (const auto& c : cases) {
    // The seed shows that a refused text leaves the colour as it was, which lets callers set a
    // default before parsing.
    Color color(0x12345678);
    EXPECT_EQ(ColorUtil::ParseRGB(c.text, color), c.ok) << (c.text ? c.text : "null");
    EXPECT_EQ(color.GetValue(), c.ok ? c.value : 0x12345678u);
    Color color4(0x12345678);
    EXPECT_EQ(ColorUtil::ParseRGB4(c.text, color4), c.ok4) << (c.text ? c.text : "null");
    EXPECT_EQ(color4.GetValue(), c.ok4 ? c.value : 0x12345678u);
  }
}

// Readers hand over an attribute's text as a view, where they used to copy
// it into a C string: the view must read as that copy does, so a NUL ends
// it, and its own end is respected even where the bytes go on.
TEST(ColorUtil, ViewsParseAsTheirCStrings) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the NULs inside the views. One literal is split after its \0 because the
  // digits 00 that follow would otherwise be read as part of the octal escape.
  const struct {
    std::string_view text;
    bool ok;
    bool ok4;
  } cases[] = {
      {"#FF8000"sv, true, false},
      {"#80ff8000"sv, false, true},
      {""sv, false, false},
      {"#"sv, false, false},
      {"#FF80"sv, false, false},
      {"#FF8000FF00"sv, false, false},
      {"#FF8000\0"sv, true, false},
      {"#FF8000\0junk"sv, true, false},
      {"#80FF8000\0\0"sv, false, true},
      {"#FF80\0"
       "00"sv,
       false, false},
      {"\0#FF8000"sv, false, false},
      {"#FF800G"sv, false, false},
      {"#80FF80 0"sv, false, false},
      {std::string_view("#FF8000FF", 7), true, false},
      {std::string_view("#80FF8000AB", 9), false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
    // The copy holds the view's bytes, but c_str() is read only up to the first NUL, which is the
    // behaviour the view overload has to match.
    const std::string copy(c.text);
    Color fromView(0x12345678);
    Color fromCopy(0x12345678);
    EXPECT_EQ(ColorUtil::ParseRGB(c.text, fromView), c.ok);
    EXPECT_EQ(ColorUtil::ParseRGB(copy.c_str(), fromCopy), c.ok);
    EXPECT_EQ(fromView.GetValue(), fromCopy.GetValue());
    Color fromView4(0x12345678);
    Color fromCopy4(0x12345678);
    EXPECT_EQ(ColorUtil::ParseRGB4(c.text, fromView4), c.ok4);
    EXPECT_EQ(ColorUtil::ParseRGB4(copy.c_str(), fromCopy4), c.ok4);
    EXPECT_EQ(fromView4.GetValue(), fromCopy4.GetValue());
  }
}

TEST(ColorUtil, HslOfPrimaryColours) {
  // Pure red is expected at hue 360, not 0, so that 0 is left for greys, which have no hue or
  // saturation.
  const struct {
    unsigned char r, g, b;
    float h, s, l;
  } cases[] = {{255, 0, 0, 360, 1, 0.5f}, {255, 255, 0, 60, 1, 0.5f},          {0, 255, 0, 120, 1, 0.5f},
               {0, 0, 255, 240, 1, 0.5f}, {128, 128, 128, 0, 0, 128 / 255.0f}, {255, 255, 255, 0, 0, 1},
               {0, 0, 0, 0, 0, 0}};
  for (const auto& c : cases) {
    float h, s, l;
    ColorUtil::RGBToHSL(c.r, c.g, c.b, h, s, l);
    EXPECT_FLOAT_EQ(h, c.h);
    EXPECT_FLOAT_EQ(s, c.s);
    EXPECT_FLOAT_EQ(l, c.l);
    unsigned char r, g, b;
    ColorUtil::HSLToRGB(h, s, l, r, g, b);
    // Greys are not compared after the way back: that path truncates, so a channel may end one
    // lower than it began.
    if (s != 0) {
      EXPECT_EQ((std::array<int, 3>{r, g, b}), (std::array<int, 3>{c.r, c.g, c.b}));
    }
  }
  unsigned char r, g, b;
  ColorUtil::HSLToRGB(0, 0, 0.5f, r, g, b);  // grey truncates, the channel function rounds
  EXPECT_EQ(r, 127);
  // At hue 90 the channel is the second argument times 255, so 0.5 gives 127.5 and rounds to 128,
  // where the grey path above gives 127.
  EXPECT_EQ(ColorUtil::ToRGB1(0, 1, 90), 255);
  EXPECT_EQ(ColorUtil::ToRGB1(0, 0.5f, 90), 128);
  EXPECT_EQ(ColorUtil::ToRGB1(0, 1, 420), 255);   // wraps once to 60
  EXPECT_EQ(ColorUtil::ToRGB1(0, 1, -60), 0);     // wraps to 300
  EXPECT_EQ(ColorUtil::ToRGB1(-1, 3, 100), 255);  // out-of-range inputs stay a channel
}

TEST(ColorUtil, HsvRoundTrips) {
  for (uint32_t value : {0xFF0000u, 0x00FF00u, 0x0000FFu, 0x336699u, 0xFFFFFFu, 0x000000u, 0xC0FFEEu}) {
    const Color color(0xFF000000 | value);
    float h, s, v;
    ColorUtil::RGBToHSV(color.GetR(), color.GetG(), color.GetB(), h, s, v);
    unsigned char r, g, b;
    ColorUtil::HSVToRGB(h, s, v, r, g, b);
    // The way through floats may cost one step a channel, so a difference of 1 is accepted.
    EXPECT_NEAR(r, color.GetR(), 1) << std::hex << value;
    EXPECT_NEAR(g, color.GetG(), 1) << std::hex << value;
    EXPECT_NEAR(b, color.GetB(), 1) << std::hex << value;
  }
  unsigned char r, g, b;
  // The result is not looked at; the call only has to return. Adding 360 to -1e30 does not change
  // a float, so wrapping by repeated addition would never finish.
  ColorUtil::HSVToRGB(-1e30f, 1, 1, r, g, b);  // far negative hues end, they do not loop
  // A hue of -120 wraps to 240, which is pure blue.
  ColorUtil::HSVToRGB(-120, 1, 1, r, g, b);
  EXPECT_EQ((std::array<int, 3>{r, g, b}), (std::array<int, 3>{0, 0, 255}));
}

TEST(ColorUtil, LinearLightIsClampedAndInverse) {
  EXPECT_EQ(ColorUtil::SRGB_To_SCRGB(-1), 0);
  EXPECT_EQ(ColorUtil::SRGB_To_SCRGB(2), 1);
  // 0.04045 is where sRGB changes from its straight part to its power curve, and the boundary
  // itself still belongs to the straight part.
  EXPECT_DOUBLE_EQ(ColorUtil::SRGB_To_SCRGB(0.04045), 0.04045 / 12.92);
  EXPECT_NEAR(ColorUtil::SRGB_To_SCRGB(0.5), 0.214041, 1e-6);
  for (double x : {0.001, 0.2, 0.5, 0.9}) EXPECT_NEAR(ColorUtil::SCRGB_To_SRGB(ColorUtil::SRGB_To_SCRGB(x)), x, 1e-12);
  Color target(0x7F000000);
  // The three linear values replace red, green and blue only: alpha stays 7F, and 128 / 255
  // survives the trip to come back as 80.
  ColorUtil::SCRGBToColor(1, ColorUtil::SRGB_To_SCRGB(128 / 255.0), 0, target);
  EXPECT_EQ(target.GetValue(), 0x7FFF8000u);
}

TEST(ColorUtil, TintsAndShadesInBothMeanings) {
  const Color base(0x80336699);
  // For a plain Color the number is the strength of the change: 0 leaves the colour as it is, and
  // 1 goes all the way to white or black. Alpha is kept.
  EXPECT_EQ(ColorUtil::Tint(base, 0).GetValue(), base.GetValue());
  EXPECT_EQ(ColorUtil::Shade(base, 0).GetValue(), base.GetValue());
  EXPECT_EQ(ColorUtil::Tint(base, 1).GetValue(), 0x80FFFFFFu);
  EXPECT_EQ(ColorUtil::Shade(base, 1).GetValue(), 0x80000000u);

  DGColor kept(base, 30, 4);
  // For a DGColor the number is the share of the colour that remains, the other way round: 1
  // changes nothing, and 0 gives white or black.
  ColorUtil::Tint(kept, 1);
  EXPECT_EQ(kept.ToColor().GetValue(), base.GetValue());
  EXPECT_EQ(kept.ColorIndex(), 4);
  EXPECT_EQ(kept.GetTint(), 30);
  DGColor white(base);
  ColorUtil::Tint(white, 0);
  EXPECT_EQ(white.ToColor().GetValue(), 0x80FFFFFFu);
  DGColor black(base);
  ColorUtil::Shade(black, 0);
  EXPECT_EQ(black.ToColor().GetValue(), 0x80000000u);
}

TEST(ColorUtil, InversesOfTintAndShade) {
  // Amounts of 0 and 1 both return the colour unchanged; at 1 every colour would have become
  // white, so there is nothing to recover.
  EXPECT_EQ(ColorUtil::InvertTint(Color(0xFF808080), 0).GetValue(), 0xFF808080u);
  EXPECT_EQ(ColorUtil::InvertTint(Color(0xFF808080), 1).GetValue(), 0xFF808080u);
  // Undoing half a tint computes (c - 127.5) / 0.5: C0 is 192 and gives 129, or 81, while 80 is
  // 128 and gives 1.
  EXPECT_EQ(ColorUtil::InvertTint(Color(0xFFFFC080), 0.5f).GetValue(), 0xFFFF8101u);
  // E0 is 224, and dividing by 0.5 gives 448, which has to stop at 255 instead of wrapping round
  // in a byte.
  EXPECT_EQ(ColorUtil::InvertShade(Color(0xFFE0E0E0), 0.5f).GetValue(), 0xFFFFFFFFu);  // limited, no wrap
  EXPECT_EQ(ColorUtil::InvertShade(Color(0xFF404040), 0.5f).GetValue(), 0xFF808080u);
  EXPECT_EQ(ColorUtil::InvertShade(Color(0xFF404040), 1.5f).GetValue(), 0xFF404040u);
}

TEST(ColorUtil, GreyKeepsWhiteWhite) {
  EXPECT_EQ(ColorUtil::ToGray(Color(0x80FFFFFF)).GetValue(), 0x80FFFFFFu);
  EXPECT_EQ(ColorUtil::ToGray(Color(0xFF808080)).GetValue(), 0xFF808080u);
  EXPECT_EQ(ColorUtil::ToGray(Color(0xFFFF0000)).GetValue(), 0xFF4D4D4Du);  // 76.5 rounds up
  DGColor white(Color(0xFFFFFFFF));
  ColorUtil::Gray(white, 0);
  EXPECT_EQ(white.ToColor().GetValue(), 0xFFFFFFFFu);
}

struct TransformCase {
  const char* name;
  float x;
  uint32_t before;
  uint32_t after;
};

class TransformTest : public ::testing::TestWithParam<TransformCase> {};

TEST_P(TransformTest, ChangesOnlyTheValue) {
  const ColorUtil::ColorFunc function = ColorUtil::GetColorFunc(GetParam().name);
  ASSERT_NE(function, nullptr);
  // The tint of -20 and the index 3 differ from the defaults, so a transform that rebuilt the
  // colour instead of changing its value would be noticed.
  DGColor color(Color(GetParam().before), -20, 3);
  function(color, GetParam().x);
  EXPECT_EQ(color.ToColor().GetValue(), GetParam().after) << std::hex << color.ToColor().GetValue();
  EXPECT_EQ(color.GetTint(), -20);
  EXPECT_EQ(color.ColorIndex(), 3);
}

// Rounding differs by transform: alpha 0.5 is 127.5 and becomes 80, but red 0.5 becomes 7F.
// "hueMod" 0.5 halves blue's 240 to green's 120, and "lumMod" 3 takes red's 0.5 to 1.5, which is
// limited to 1 and gives white. The two gamma entries leave the colour as it is, and "tint" and
// "shade" take the remaining share, as for a DGColor.
INSTANTIATE_TEST_SUITE_P(
    ColorUtil, TransformTest,
    ::testing::Values(
        TransformCase{"comp", 0, 0xFFFF0000, 0xFF00FFFF}, TransformCase{"inv", 0, 0x80102030, 0x80EFDFCF},
        TransformCase{"gray", 0, 0xFF808080, 0xFF808080}, TransformCase{"alpha", 0.5f, 0xFF102030, 0x80102030},
        TransformCase{"alphaOff", -0.25f, 0xFF102030, 0xBF102030}, TransformCase{"alphaOff", 2, 0x10102030, 0xFF102030},
        TransformCase{"alphaMod", 0.5f, 0xFF102030, 0x80102030}, TransformCase{"hue", 120, 0xFFFF0000, 0xFF00FF00},
        TransformCase{"hueOff", 240, 0xFFFF0000, 0xFF0000FF}, TransformCase{"hueMod", 0.5f, 0xFF0000FF, 0xFF00FF00},
        TransformCase{"sat", 0, 0xFFFF0000, 0xFF7F7F7F}, TransformCase{"satOff", -2, 0xFFFF0000, 0xFF7F7F7F},
        TransformCase{"satMod", 0, 0xFFFF0000, 0xFF7F7F7F}, TransformCase{"lum", 1, 0xFF336699, 0xFFFFFFFF},
        TransformCase{"lumOff", -1, 0xFF336699, 0xFF000000}, TransformCase{"lumMod", 0.5f, 0xFFFF0000, 0xFF800000},
        TransformCase{"lumMod", 3, 0xFFFF0000, 0xFFFFFFFF}, TransformCase{"red", 0.5f, 0xFF000000, 0xFF7F0000},
        TransformCase{"redOff", 2, 0xFF100000, 0xFFFF0000}, TransformCase{"redMod", 0.5f, 0xFFFF0000, 0xFF7F0000},
        TransformCase{"green", -1, 0xFF00FF00, 0xFF000000}, TransformCase{"greenOff", 0.1f, 0xFF000000, 0xFF001900},
        TransformCase{"greenMod", 2, 0xFF008000, 0xFF00FF00}, TransformCase{"blue", 1, 0xFF000000, 0xFF0000FF},
        TransformCase{"blueOff", -0.1f, 0xFF000010, 0xFF000000}, TransformCase{"blueMod", 0.5f, 0xFF0000FF, 0xFF00007F},
        TransformCase{"gamma", 2.2f, 0xFF123456, 0xFF123456}, TransformCase{"invGamma", 2.2f, 0xFF123456, 0xFF123456},
        TransformCase{"tint", 1, 0xFF123456, 0xFF123456}, TransformCase{"shade", 0, 0xFF123456, 0xFF000000}));

TEST(ColorUtil, TransformsAreFoundByExactName) {
  EXPECT_EQ(ColorUtil::GetColorFunc("lumMod"), &ColorUtil::LumMod);
  EXPECT_EQ(ColorUtil::GetColorFunc("LumMod"), nullptr);
  EXPECT_EQ(ColorUtil::GetColorFunc(""), nullptr);
  int found = 0;
  for (const char* name :
       {"tint",   "shade",    "comp",     "inv",    "gray",    "alpha",   "alphaOff", "alphaMod", "hue",    "hueOff",
        "hueMod", "sat",      "satOff",   "satMod", "lum",     "lumOff",  "lumMod",   "red",      "redOff", "redMod",
        "green",  "greenOff", "greenMod", "blue",   "blueOff", "blueMod", "gamma",    "invGamma"})
    found += ColorUtil::GetColorFunc(name) != nullptr;
  // The count shows that no name is missing, not which function each one finds; the table above
  // covers the behaviour.
  EXPECT_EQ(found, 28);
}

TEST(ColorUtil, GradientStopsFromTheLuminanceSource) {
  // The source colour only selects the set of tints; these are then applied to the second colour.
  // A black source gives the lower set, a white one the higher.
  const struct {
    uint32_t source;
    int tints[4];
  } cases[] = {{0xFF000000, {60, 30, -10, -50}}, {0xFFFFFFFF, {95, 65, 50, 10}}};
  for (const auto& c : cases) {
    DGColor first[2], second[2];
    ColorUtil::TintGrad(first, second, Color(c.source), Color(0xFF336699), -4);
    const DGColor* stops[] = {&first[0], &first[1], &second[0], &second[1]};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(stops[i]->GetTint(), c.tints[i]) << i;
      // The negative index -4 passed in ends up as 0, whereas the 5 used further down is kept.
      EXPECT_EQ(stops[i]->ColorIndex(), 0) << i;
    }
    EXPECT_EQ(first[0].ToColor().GetValue(), ColorUtil::Tint(Color(0xFF336699), c.tints[0] * 0.01f).GetValue());
  }
  DGColor first[2], second[2];
  ColorUtil::TintGrad(first, second, Color(0xFF000000), Color(0xFF336699), 5);
  // The third tint for a black source is -10. A negative tint is a shade, so the colour is
  // darkened by 0.1.
  EXPECT_EQ(second[0].ToColor().GetValue(), ColorUtil::Shade(Color(0xFF336699), 0.1f).GetValue());
  EXPECT_EQ(second[1].ColorIndex(), 5);
}

TEST(DGColor, StoresSignedTintsAsCodes) {
  DGColor color;
  EXPECT_EQ(color.ToColor().GetValue(), 0xFFFFFFFFu);
  // Tints beyond 100 either way are limited on storing, so -250 reads back as -100 and 300 as 100.
  const std::pair<int, int> cases[] = {{-1, -1}, {-100, -100}, {-250, -100}, {0, 0}, {55, 55}, {300, 100}};
  for (const auto& [tint, back] : cases) {
    color.SetTint(tint);
    EXPECT_EQ(color.GetTint(), back) << tint;
  }
  // A COLORREF keeps red in its lowest byte, so 0x00112233 has red 33, green 22 and blue 11. The
  // loop left a tint of 100, so the 0 below shows that this call resets it.
  color.FromColorRef(0x00112233);
  EXPECT_EQ(color.ToColor().GetValue(), 0xFF332211u);
  EXPECT_EQ(color.ToColorRef(), 0x00112233u);
  EXPECT_EQ(color.GetTint(), 0);
  color.SetAlpha(0x40);
  // Setting the three channels must keep the alpha set just before, hence the 40 in the result.
  color.SetRGB(1, 2, 3);
  EXPECT_EQ(color.ToColor().GetValue(), 0x40010203u);
}

// A gradient whose darkest stop has luminance 0.3 is dark: the stops are
// lightened by 70 and the other stops keep the old ones; a light one (0.8)
// stays and the other stops get it darkened by 40.
TEST(ColorUtil, TintGradFromGradLightensDarkAndDarkensLightGradients) {
  struct Case {
    Color first;
    int firstTint;
    int expectedTint;
  };
  // 4D is 77 / 255, about 0.3, and CC is 204 / 255 = 0.8. An old tint adds to the change within
  // limits: 40 + 70 = 110 stops at 95, and -30 - 40 = -70 stops at -60.
  for (const Case& c : {Case{Color(0xFF4D4D4D), 0, 70}, Case{Color(0xFF4D4D4D), 40, 95},
                        Case{Color(0xFFCCCCCC), 0, -40}, Case{Color(0xFFCCCCCC), -30, -60}}) {
    DGColor stops[2] = {DGColor(c.first, c.firstTint, 0), DGColor(Color(0xFFFFFFFF))};
    const DGColor before[2] = {stops[0], stops[1]};
    DGColor others[2];
    ColorUtil::TintGradFromGrad(stops, others, 2, nullptr);
    // The changed colours land in different arrays: a dark gradient is changed in place and the
    // others get the old stops, a light one the other way round.
    const bool dark = c.first.GetR() < 0x80;
    const DGColor& derived = dark ? stops[0] : others[0];
    const DGColor& kept = dark ? others[0] : stops[0];
    EXPECT_EQ(kept, before[0]);
    EXPECT_EQ(derived.GetTint(), c.expectedTint);
    // The new tint is applied once to the reference colour. Starting from the tinted colour would
    // count the old tint twice.
    const Color base = before[0].GetRefColor();
    const Color expected = c.expectedTint > 0 ? ColorUtil::Tint(base, c.expectedTint * 0.01f)
                                              : ColorUtil::Shade(base, -c.expectedTint * 0.01f);
    EXPECT_EQ(derived.ToColor().GetValue(), expected.GetValue()) << c.expectedTint;
  }
}

TEST(ColorUtil, TintGradFromGradTakesThemeStopsFromTheirRow) {
  Color scheme[12];
  for (Color& color : scheme) color = Color(0xFF000000);
  scheme[5] = Color(0xFF4472C4);  // Accent1, theme index 6
  const ThemeColor theme(L"Office", scheme, 12);
  // The stop's own colour differs on purpose from the scheme's entry for index 6, so the result
  // shows which of the two was used.
  DGColor stops[9] = {DGColor(Color(0xFF102030), 0, 6)};
  for (int i = 1; i < 9; ++i) stops[i] = DGColor(Color(0xFF000000 | unsigned(i)));
  DGColor others[9];
  // A ninth stop is beyond every gradient and stays untouched.
  ColorUtil::TintGradFromGrad(stops, others, 9, &theme);
  // The changed stop is computed from the scheme's 4472C4 and not from its own 102030; the tint is
  // 95 and the index 6 is kept.
  EXPECT_EQ(stops[0], DGColor(ColorUtil::Tint(Color(0xFF4472C4), 0.95f), 95, 6));
  EXPECT_EQ(others[0], DGColor(Color(0xFF102030), 0, 6));
  EXPECT_EQ(others[8], DGColor());
  DGColor untouched[2] = {DGColor(Color(0xFF102030)), DGColor(Color(0xFF405060))};
  // With a count of 0 no stop is read or changed, although both arrays hold entries.
  ColorUtil::TintGradFromGrad(untouched, others, 0, &theme);
  EXPECT_EQ(untouched[0], DGColor(Color(0xFF102030)));
}

}  // namespace
