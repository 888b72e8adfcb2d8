// Fonts, families and collections over the pinned test fonts: names and
// aliases, fallback of unknown families, clamped sizes, metrics, logical
// font records.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/gdiplus/text/Font.h"
#include "platform/gdiplus/text/FontCollection.h"
#include "platform/gdiplus/text/SymbolFonts.h"
#include "platform/testing/PinnedFonts.h"

using namespace Gdiplus;

namespace {

class FontTest : public PinnedFonts {};

TEST_F(FontTest, FamiliesAreFoundByNameAndAlias) {
  // `spelled` is the name the family reports. A family found under its own name reports the font's
  // spelling ("liberation sans" gives "Liberation Sans"), while an alias or an unknown name keeps
  // the caller's ("arial" stays "arial").
  struct Case {
    const wchar_t* name;
    bool available;
    const wchar_t* spelled;
  };
  const Case cases[] = {
      {L"Liberation Sans", true, L"Liberation Sans"},
      {L"liberation sans", true, L"Liberation Sans"},
      {L"Arial", true, L"Arial"},
      {L"arial", true, L"arial"},
      {L"Times New Roman", true, L"Times New Roman"},
      {L"Tahoma", true, L"Tahoma"},
      {L"SimSun", true, L"SimSun"},
      {L"No Such Face", false, L"No Such Face"},
      {L"", false, L""},
  };
  for (const Case& c : cases) {
    const FontFamily family(c.name);
    EXPECT_EQ(family.IsAvailable(), c.available) << c.name;
    EXPECT_EQ(family.GetLastStatus(), c.available ? Ok : FontFamilyNotFound) << c.name;
    // GetFamilyName is given no length, so the buffer has to have the full LF_FACESIZE characters.
    WCHAR spelled[LF_FACESIZE];
    family.GetFamilyName(spelled);
    EXPECT_STREQ(spelled, c.spelled);
  }
}

TEST_F(FontTest, AnUnreadableConfigurationChangesNothing) {
  EXPECT_FALSE(FontSystem::Instance().UseConfiguration("/no/such/fonts.conf"));
  // The generic family still resolves to the pinned face, which shows that the failed call left
  // the earlier configuration in force.
  EXPECT_EQ(FontFamily::GenericSansSerif()->Name(), L"DejaVu Sans");
}

TEST_F(FontTest, GenericFamiliesAreThePinnedFaces) {
  EXPECT_EQ(FontFamily::GenericSansSerif()->Name(), L"DejaVu Sans");
  EXPECT_EQ(FontFamily::GenericSerif()->Name(), L"DejaVu Serif");
  EXPECT_EQ(FontFamily::GenericMonospace()->Name(), L"DejaVu Sans Mono");
}

TEST_F(FontTest, MetricsAreTheFontsDesignUnits) {
  // Liberation Sans has Arial's metrics.
  const FontFamily arial(L"Arial");
  EXPECT_EQ(arial.GetEmHeight(FontStyleRegular), 2048);
  EXPECT_EQ(arial.GetCellAscent(FontStyleRegular), 1854);
  EXPECT_EQ(arial.GetCellDescent(FontStyleRegular), 434);
  EXPECT_EQ(arial.GetLineSpacing(FontStyleRegular), 2355);
  // With the size equal to the em height, one design unit is one pixel, so the height must come
  // out as the line spacing itself: 2048 * 2355 / 2048 = 2355.
  const Font font(&arial, 2048, FontStyleRegular, UnitPixel);
  EXPECT_NEAR(font.GetHeight(96.0F), 2355, 0.01);
}

TEST_F(FontTest, UnknownFamiliesFallBackToTheDefault) {
  const Font font(L"No Such Face", 12);
  // The font remembers that its own face was missing, although the family it hands out is a usable
  // one.
  EXPECT_FALSE(font.IsAvailable());
  FontFamily family;
  ASSERT_EQ(font.GetFamily(&family), Ok);
  EXPECT_EQ(family.Name(), L"DejaVu Sans");
  EXPECT_GT(font.GetHeight(96.0F), 0);
}

TEST_F(FontTest, AbsurdSizesAreClamped) {
  const REAL nan = std::numeric_limits<REAL>::quiet_NaN();
  // Pairs of the size asked for and the size kept. NaN compares false with everything, so a plain
  // "less than the minimum" test would let it through; it has to end at the minimum like 0 and -5.
  const std::pair<REAL, REAL> cases[] = {
      {0, kMinFontSize}, {-5, kMinFontSize}, {nan, kMinFontSize}, {1e9F, kMaxFontSize}, {12, 12}};
  Bitmap bitmap(50, 20);
  Graphics g(&bitmap);
  const SolidBrush black(Color(255, 0, 0, 0));
  for (const auto& [asked, kept] : cases) {
    const Font font(L"Arial", asked, FontStyleRegular, UnitPixel);
    EXPECT_EQ(font.GetSize(), kept) << asked;
    // The kept size must also work further down: at both limits the text measures to finite
    // numbers and draws without an error.
    RectF box;
    EXPECT_EQ(g.MeasureString(L"Wide", -1, &font, PointF(0, 0), &box), Ok);
    EXPECT_TRUE(std::isfinite(box.Width) && std::isfinite(box.Height));
    EXPECT_EQ(g.DrawString(L"Wide", -1, &font, PointF(0, 0), &black), Ok);
  }
}

TEST_F(FontTest, LogicalFontsRoundTrip) {
  LOGFONTW record{};
  // A negative height is the em size in pixels, so -16 gives a 16-pixel font; a positive one is
  // the cell height, tested separately below.
  record.lfHeight = -16;
  record.lfWeight = FW_BOLD;
  record.lfItalic = 1;
  record.lfStrikeOut = 1;
  wcscpy(record.lfFaceName, L"Courier New");
  const Font font(&record);
  EXPECT_EQ(font.GetSize(), 16);
  EXPECT_EQ(font.GetUnit(), UnitPixel);
  EXPECT_EQ(font.GetStyle(), FontStyleBold | FontStyleItalic | FontStyleStrikeout);

  LOGFONTW back{};
  ASSERT_EQ(font.GetLogFontW(nullptr, &back), Ok);
  EXPECT_EQ(back.lfHeight, -16);
  EXPECT_EQ(back.lfWeight, FW_BOLD);
  EXPECT_EQ(back.lfItalic, 1);
  // Underline was not set in the record, so it must come back as 0 while the three styles that
  // were set survive.
  EXPECT_EQ(back.lfUnderline, 0);
  EXPECT_EQ(back.lfStrikeOut, 1);
  EXPECT_STREQ(back.lfFaceName, L"Courier New");

  // A 12-point font is 16 pixels at 96 DPI and 50 at 300.
  const Font points(L"Arial", 12);
  // Points turn into pixels by the resolution of the Graphics: 12 * 96 / 72 = 16 and 12 * 300 / 72
  // = 50. A null Graphics counts as 96 DPI. The resolution is set before the Graphics is made on
  // the bitmap.
  Bitmap bitmap(10, 10);
  bitmap.SetResolution(300, 300);
  Graphics g(&bitmap);
  ASSERT_EQ(points.GetLogFontW(nullptr, &back), Ok);
  EXPECT_EQ(back.lfHeight, -16);
  ASSERT_EQ(points.GetLogFontW(&g, &back), Ok);
  EXPECT_EQ(back.lfHeight, -50);
}

TEST_F(FontTest, PositiveLogicalHeightIsTheCell) {
  LOGFONTW record{};
  record.lfHeight = 2288;  // Arial's ascent plus descent at an em of 2048
  wcscpy(record.lfFaceName, L"Arial");
  // The cell is scaled back to the em: 2288 * 2048 / (1854 + 434) = 2048.
  EXPECT_NEAR(Font(&record).GetSize(), 2048, 0.5);
}

TEST_F(FontTest, CollectionsListFamilies) {
  InstalledFontCollection installed;
  EXPECT_TRUE(installed.Contains(L"Liberation Serif"));
  EXPECT_TRUE(installed.Contains(L"WenQuanYi Micro Hei"));
  EXPECT_FALSE(installed.Contains(L"DejaVu Sans Condensed"));  // not pinned

  PrivateFontCollection own;
  // The two refused files have different statuses, and neither leaves a family behind: the count
  // is 1 after the one good file.
  EXPECT_EQ(own.AddFontFile(L"/no/such/font.ttf"), FileNotFound);
  EXPECT_EQ(own.AddFontFile(L"" QUILLO_PINNED_FONTS), InvalidParameter);
  ASSERT_EQ(own.AddFontFile(L"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"), Ok);
  ASSERT_EQ(own.GetFamilyCount(), 1);
  FontFamily family;
  INT found = 0;
  ASSERT_EQ(own.GetFamilies(1, &family, &found), Ok);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(family.Name(), L"DejaVu Sans");
  // A family looked up in a private collection is not sought among the installed fonts, where
  // Liberation Sans does exist.
  EXPECT_FALSE(FontFamily(L"Liberation Sans", &own).IsAvailable());
}

TEST_F(FontTest, SymbolCodesBecomeUnicode) {
  struct Case {
    SymbolEncoding encoding;
    wchar_t code, shown;
  };
  // Symbol codes also arrive in the private use area, 0xF000 above the byte: 0xF061 and 'a' (0x61)
  // both give alpha. Codes without a symbol, such as '1' or a Chinese character, pass through
  // unchanged, and so does everything tried without an encoding.
  const Case cases[] = {
      {SymbolEncodingSymbol, L'a', L'\u03B1'},    {SymbolEncodingSymbol, L'W', L'\u03A9'},
      {SymbolEncodingSymbol, 0xF061, L'\u03B1'},  {SymbolEncodingSymbol, 0xB3, L'\u2265'},
      {SymbolEncodingSymbol, L'1', L'1'},         {SymbolEncodingWingdings, 0xFC, L'\u2714'},
      {SymbolEncodingWingdings, L'J', L'\u263A'}, {SymbolEncodingWingdings, 0x81, L'\u2460'},
      {SymbolEncodingNone, L'a', L'a'},           {SymbolEncodingSymbol, L'\u4E2D', L'\u4E2D'},
  };
  for (const Case& c : cases) EXPECT_EQ(MapSymbolCode(c.encoding, c.code), c.shown) << int(c.code);
  // The face name is matched without regard to case.
  EXPECT_EQ(EncodingOfFace(L"symbol"), SymbolEncodingSymbol);
  EXPECT_EQ(EncodingOfFace(L"Wingdings"), SymbolEncodingWingdings);
  EXPECT_EQ(EncodingOfFace(L"Arial"), SymbolEncodingNone);
}

}  // namespace
