// Measuring and drawing text over the pinned test fonts: lines, wrapping,
// alignment, tabs, trimming, fallback, ranges, driver strings, text paths.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/gdiplus/text/Font.h"
#include "platform/gdiplus/text/StringFormat.h"
#include "platform/testing/PinnedFonts.h"

using namespace Gdiplus;

namespace {

// Liberation Sans (Arial's metrics) at an em of 20 pixels on a 96 DPI bitmap.
class TextTest : public PinnedFonts {
 protected:
  TextTest() : m_bitmap(400, 200), m_g(&m_bitmap), m_font(L"Arial", 20, FontStyleRegular, UnitPixel) {}

  // A length of -1 means the text ends at its null. A box side of 0 is unbounded, and without a
  // format the default one applies. A failed call is reported here, but the test goes on with
  // whatever is in the bounds.
  RectF Measure(const std::wstring& text, const RectF& box, const StringFormat* format = nullptr, INT* fitted = nullptr,
                INT* lines = nullptr) {
    RectF bounds;
    EXPECT_EQ(m_g.MeasureString(text.c_str(), -1, &m_font, box, format, &bounds, fitted, lines), Ok);
    return bounds;
  }
  REAL LineHeight() const { return m_font.GetHeight(96.0F); }
  // Count of dark pixels in a column range, to see where text was drawn.
  int InkBetween(int left, int right) {
    // The range is half open, and `right` may be at most the bitmap's width of 400.
    int ink = 0;
    for (int y = 0; y < static_cast<int>(m_bitmap.GetHeight()); ++y)
      for (int x = left; x < right; ++x) {
        Color c;
        m_bitmap.GetPixel(x, y, &c);
        // An undrawn pixel is transparent and can have a red of 0 as well, so the alpha is tested
        // too. The comparison adds 0 or 1.
        ink += c.GetA() > 0 && c.GetR() < 128;
      }
    return ink;
  }

  // The order matters: m_g draws on m_bitmap, so the bitmap has to be constructed before it and
  // destroyed after it.
  Bitmap m_bitmap;
  Graphics m_g;
  Font m_font;
  SolidBrush m_black{Color(255, 0, 0, 0)};
};

TEST_F(TextTest, OneLineMeasuresItsAdvanceAndTheFontsLineSpacing) {
  const RectF typographic = Measure(L"Hello", RectF(0, 0, 0, 0), StringFormat::GenericTypographic());
  // Liberation Sans advances of H, e, l, l, o: 1479 + 1139 + 455 + 455 + 1139 design units.
  EXPECT_NEAR(typographic.Width, 4667 * 20 / 2048.0, 0.05);
  EXPECT_NEAR(typographic.Height, LineHeight(), 0.05);
  EXPECT_NEAR(LineHeight(), 2355 * 20 / 2048.0, 0.01);
  // The default format pads a sixth of the em on both sides.
  const RectF padded = Measure(L"Hello", RectF(0, 0, 0, 0));
  EXPECT_NEAR(padded.Width, typographic.Width + 20 / 3.0, 0.05);
  // The padding lies inside the measured box, so the box still starts at the origin and only its
  // width grows.
  EXPECT_EQ(padded.X, 0);
}

TEST_F(TextTest, LinesBreakAtNewlinesAndWrapAtTheWidth) {
  INT fitted = 0, lines = 0;
  RectF box = Measure(L"one\ntwo\nthree", RectF(0, 0, 0, 0), nullptr, &fitted, &lines);
  EXPECT_EQ(lines, 3);
  // Newlines count as fitted characters: 3 + 1 + 3 + 1 + 5 = 13.
  EXPECT_EQ(fitted, 13);
  EXPECT_NEAR(box.Height, 3 * LineHeight(), 0.1);

  box = Measure(L"alpha beta gamma delta", RectF(0, 0, 90, 0), nullptr, &fitted, &lines);
  EXPECT_GE(lines, 3);
  // The measured width includes the padding, so the lines are wrapped to what the padding leaves
  // of the 90 pixels.
  EXPECT_LE(box.Width, 90);
  // Trailing spaces at the wrap are not measured unless asked for.
  StringFormat trailing(StringFormatFlagsMeasureTrailingSpaces);
  // The three spaces add well over 10 pixels at this size, more than rounding could explain.
  EXPECT_GT(Measure(L"ab   ", RectF(0, 0, 0, 0), &trailing).Width, Measure(L"ab   ", RectF(0, 0, 0, 0)).Width + 10);
}

TEST_F(TextTest, TheBoxHeightLimitsTheLinesFilled) {
  const std::wstring text = L"one\ntwo\nthree\nfour";
  // Lines are about 23 pixels high and the box 57.5. The third line starts at 46, inside the box,
  // but would end at 69, below it.
  const REAL height = 2.5F * LineHeight();
  INT fitted = 0, lines = 0;
  Measure(text, RectF(0, 0, 200, height), nullptr, &fitted, &lines);
  EXPECT_EQ(lines, 3);  // the third line starts inside the box
  StringFormat whole(StringFormatFlagsLineLimit);
  const RectF box = Measure(text, RectF(0, 0, 200, height), &whole, &fitted, &lines);
  EXPECT_EQ(lines, 2);
  // The newline that ends the last whole line is counted too: 4 + 4 characters.
  EXPECT_EQ(fitted, 8);  // "one\ntwo\n"
  EXPECT_NEAR(box.Height, 2 * LineHeight(), 0.1);
}

TEST_F(TextTest, AlignmentPlacesTheTextInTheBox) {
  struct Case {
    StringAlignment align, lineAlign;
    INT flags;
    REAL x, y;  // of the measured box, as fractions of the free space
  };
  // Near and far follow the reading direction: right to left, near is the right edge (x of 1) and
  // far the left (x of 0).
  const Case cases[] = {
      {StringAlignmentNear, StringAlignmentNear, 0, 0, 0},
      {StringAlignmentCenter, StringAlignmentCenter, 0, 0.5F, 0.5F},
      {StringAlignmentFar, StringAlignmentFar, 0, 1, 1},
      {StringAlignmentNear, StringAlignmentNear, StringFormatFlagsDirectionRightToLeft, 1, 0},
      {StringAlignmentFar, StringAlignmentNear, StringFormatFlagsDirectionRightToLeft, 0, 0},
      {StringAlignmentCenter, StringAlignmentFar, StringFormatFlagsNoWrap, 0.5F, 1},
  };
  const RectF area(10, 20, 300, 100);
  for (const Case& c : cases) {
    StringFormat format(c.flags);
    format.SetAlignment(c.align);
    format.SetLineAlignment(c.lineAlign);
    const RectF box = Measure(L"Middle", area, &format);
    EXPECT_NEAR(box.X, area.X + (area.Width - box.Width) * c.x, 0.6) << c.align << " " << c.flags;
    EXPECT_NEAR(box.Y, area.Y + (area.Height - box.Height) * c.y, 0.6) << c.lineAlign;
  }
}

TEST_F(TextTest, TabsStopAtTheFormatsStops) {
  // Works on a copy, since the generic format is shared and must keep its own tab stops. Being
  // without padding, it lets positions count from the box's left edge.
  StringFormat format(*StringFormat::GenericTypographic());
  // The stops are distances, each from the one before, and the first counts from the offset of 20:
  // 20 + 100 = 120, then 120 + 50 = 170. Past the end the last distance repeats, so the third tab
  // reaches 220.
  const REAL stops[] = {100, 50};
  ASSERT_EQ(format.SetTabStops(20, 2, stops), Ok);
  const REAL neg[] = {-1};
  // The refused call must leave the earlier stops in place, as the cases below still rely on them.
  EXPECT_EQ(format.SetTabStops(0, 1, neg), InvalidParameter);
  format.SetMeasurableCharacterRanges(1, std::vector<CharacterRange>{CharacterRange(2, 1)}.data());
  const struct {
    const wchar_t* text;
    REAL stop;
  } cases[] = {{L"a\tb", 120}, {L"a\t\tb", 170}, {L"a\t\t\tb", 220}};
  for (const auto& c : cases) {
    std::wstring text = c.text;
    // Covers just the last character, the "b", so the left edge of its region is where the final
    // tab stopped.
    CharacterRange range(static_cast<INT>(text.size()) - 1, 1);
    format.SetMeasurableCharacterRanges(1, &range);
    Region region;
    ASSERT_EQ(m_g.MeasureCharacterRanges(text.c_str(), -1, &m_font, RectF(0, 0, 0, 0), &format, 1, &region), Ok);
    RectF bounds;
    region.GetBounds(&bounds);
    EXPECT_NEAR(bounds.X, c.stop, 0.6) << text.size();
  }
}

TEST_F(TextTest, TrimmingCutsTheLastVisibleLine) {
  const std::wstring text = L"The quick brown fox jumps over the lazy dog";
  StringFormat format(StringFormatFlagsNoWrap);
  format.SetTrimming(StringTrimmingEllipsisCharacter);
  INT fitted = 0, lines = 0;
  RectF box = Measure(text, RectF(0, 0, 120, 0), &format, &fitted, &lines);
  EXPECT_LE(box.Width, 120);
  EXPECT_EQ(lines, 1);
  format.SetTrimming(StringTrimmingNone);
  // Without wrapping or trimming the line runs past the box, and the measure reports its full
  // width instead of the box's 120.
  EXPECT_GT(Measure(text, RectF(0, 0, 120, 0), &format).Width, 300);
  // Cut by words, the line ends after the last whole word that fits.
  format.SetTrimming(StringTrimmingWord);
  box = Measure(text, RectF(0, 0, 120, 0), &format, &fitted, &lines);
  EXPECT_EQ(lines, 1);
  EXPECT_LE(box.Width, 120);
  // The space after the last whole word counts as fitted, so `fitted` ends just past it.
  EXPECT_EQ(text[fitted - 1], L' ');
  format.SetTrimming(StringTrimmingCharacter);
  INT byCharacter = 0;
  Measure(text, RectF(0, 0, 120, 0), &format, &byCharacter, &lines);
  // Cutting by character also keeps the part of the next word that still fits, so more characters
  // are fitted in the same box.
  EXPECT_GT(byCharacter, fitted);

  // By word, the ellipsis follows the last whole word that fits with it.
  StringFormat byWord(StringFormatFlagsNoWrap), byChar(StringFormatFlagsNoWrap);
  byWord.SetTrimming(StringTrimmingEllipsisWord);
  byChar.SetTrimming(StringTrimmingEllipsisCharacter);
  const RectF wordBox = Measure(L"Alphabet Betamax", RectF(0, 0, 130, 0), &byWord);
  // Both sides use padded formats, so the widths can be compared directly: the cut text must be as
  // wide as the same text written out with its ellipsis.
  EXPECT_NEAR(wordBox.Width, Measure(L"Alphabet\u2026", RectF(0, 0, 0, 0)).Width, 0.05);
  EXPECT_GT(Measure(L"Alphabet Betamax", RectF(0, 0, 130, 0), &byChar).Width, wordBox.Width + 10);

  // Wrapped text in a box of two lines: the rest is cut off with an ellipsis.
  StringFormat wrapped;
  wrapped.SetTrimming(StringTrimmingEllipsisWord);
  // Two lines take about 46 of the box's 47 pixels in height.
  box = Measure(text, RectF(0, 0, 150, 2 * LineHeight() + 1), &wrapped, &fitted, &lines);
  EXPECT_EQ(lines, 2);
  EXPECT_NEAR(box.Height, 2 * LineHeight(), 0.1);
  m_g.DrawString(text.c_str(), -1, &m_font, RectF(0, 0, 150, 2 * LineHeight() + 1), &wrapped, &m_black);
  // The box ends at column 150; the few columns up to 155 are left out of the check.
  EXPECT_EQ(InkBetween(155, 400), 0);
}

TEST_F(TextTest, HotkeyPrefixesHideTheAmpersand) {
  StringFormat show, hide, none;
  show.SetHotkeyPrefix(HotkeyPrefixShow);
  hide.SetHotkeyPrefix(HotkeyPrefixHide);
  // `none` is a default format, where an ampersand is an ordinary character with a width of its
  // own.
  const RectF plain = Measure(L"File", RectF(0, 0, 0, 0), &none);
  EXPECT_NEAR(Measure(L"&File", RectF(0, 0, 0, 0), &show).Width, plain.Width, 0.01);
  EXPECT_NEAR(Measure(L"&File", RectF(0, 0, 0, 0), &hide).Width, plain.Width, 0.01);
  EXPECT_GT(Measure(L"&File", RectF(0, 0, 0, 0), &none).Width, plain.Width);
  // A doubled ampersand stands for one that is shown, so "A&&B" measures like a plain "A&B".
  EXPECT_NEAR(Measure(L"A&&B", RectF(0, 0, 0, 0), &show).Width, Measure(L"A&B", RectF(0, 0, 0, 0), &none).Width, 0.01);
}

TEST_F(TextTest, FormatControlsShowOnlyWhenAsked) {
  StringFormat shown(StringFormatFlagsDisplayFormatControl);
  // U+200E is the left-to-right mark. By default it takes no width; with the flag it gets a
  // visible glyph, hence the extra pixels.
  const std::wstring marked = L"a\u200Eb";
  EXPECT_NEAR(Measure(marked, RectF(0, 0, 0, 0)).Width, Measure(L"ab", RectF(0, 0, 0, 0)).Width, 0.01);
  EXPECT_GT(Measure(marked, RectF(0, 0, 0, 0), &shown).Width, Measure(L"ab", RectF(0, 0, 0, 0)).Width + 2);
}

TEST_F(TextTest, MissingGlyphsFallBackAndChineseLaysOut) {
  // Liberation has no Chinese: the CJK face draws it instead of boxes.
  INT lines = 0;
  const RectF box =
      Measure(L"\u4E2D\u6587\u6D4B\u8BD5", RectF(0, 0, 0, 0), StringFormat::GenericTypographic(), nullptr, &lines);
  EXPECT_EQ(lines, 1);
  EXPECT_NEAR(box.Width, 4 * 20, 1);  // CJK ideographs are one em wide
  // Wrapping breaks between ideographs.
  Measure(L"\u4E2D\u6587\u6D4B\u8BD5\u4E2D\u6587", RectF(0, 0, 70, 0), StringFormat::GenericTypographic(), nullptr,
          &lines);
  // Three ideographs take 60 of the 70 pixels and a fourth would need 80, so the six split into 3
  // + 3. There are no spaces to break at.
  EXPECT_EQ(lines, 2);
  // Without fallback the ideographs stay in the font, as boxes of another width.
  StringFormat noFallback(StringFormatFlagsNoFontFallback);
  // The box glyph may be wider or narrower than an ideograph, so only the size of the difference
  // is tested.
  EXPECT_GT(std::abs(Measure(L"\u4E2D\u6587", RectF(0, 0, 0, 0), &noFallback).Width -
                     Measure(L"\u4E2D\u6587", RectF(0, 0, 0, 0)).Width),
            1);
  ASSERT_EQ(m_g.DrawString(L"\u4E2D\u6587", -1, &m_font, PointF(0, 0), &m_black), Ok);
  // Measuring alone would not show that the fallback face is also used for drawing, so the ink is
  // counted too.
  EXPECT_GT(InkBetween(0, 50), 20);
}

TEST_F(TextTest, CharacterRangesCoverTheirCharacters) {
  StringFormat format(*StringFormat::GenericTypographic());
  // Clears the flags copied from the generic format. The text still has no padding, which is why
  // the first range starts exactly at the area's left edge, 5.
  format.SetFormatFlags(0);
  // In "ab cde fghi" these are "a", " cd" and " fgh".
  const CharacterRange ranges[] = {CharacterRange(0, 1), CharacterRange(2, 3), CharacterRange(6, 4)};
  ASSERT_EQ(format.SetMeasurableCharacterRanges(3, ranges), Ok);
  std::vector<CharacterRange> many(kMaxCharacterRanges + 1);
  // One range too many is refused whole, and the three set before stay in force for the measuring
  // below.
  EXPECT_EQ(format.SetMeasurableCharacterRanges(kMaxCharacterRanges + 1, many.data()), ValueOverflow);
  Region regions[3];
  // 75 pixels hold "ab cde" (about 60) but not "fghi" as well, so the line breaks at the space
  // with index 6.
  const RectF area(5, 7, 75, 0);
  ASSERT_EQ(m_g.MeasureCharacterRanges(L"ab cde fghi", -1, &m_font, area, &format, 3, regions), Ok);
  RectF first, second, third;
  regions[0].GetBounds(&first);
  regions[1].GetBounds(&second);
  regions[2].GetBounds(&third);
  EXPECT_NEAR(first.X, 5, 0.01);
  EXPECT_NEAR(first.Y, 7, 0.01);
  // The "b" between the first two ranges belongs to neither, so a gap must remain between their
  // regions.
  EXPECT_GT(second.X, first.GetRight());
  // The third range begins with the space at the break. Its bounds would start on the first line
  // if that trailing space had an area there.
  EXPECT_GT(third.Y, second.Y);  // "fghi" wrapped onto the second line
  // The regions must be enough for the ranges set in the format: two for three ranges is refused.
  EXPECT_EQ(m_g.MeasureCharacterRanges(L"ab", -1, &m_font, area, &format, 2, regions), InvalidParameter);
}

TEST_F(TextTest, VerticalTextRunsDownTheBox) {
  StringFormat vertical(StringFormatFlagsDirectionVertical);
  const RectF across = Measure(L"Down", RectF(0, 0, 0, 0));
  const RectF down = Measure(L"Down", RectF(0, 0, 100, 100), &vertical);
  // The text is laid out along a line as usual and then turned, so width and height change places,
  // padding included.
  EXPECT_NEAR(down.Width, across.Height, 0.1);
  EXPECT_NEAR(down.Height, across.Width, 0.1);
  EXPECT_NEAR(down.GetRight(), 100, 0.1);  // the first line at the right edge
}

TEST_F(TextTest, DrawingHonoursTheClip) {
  // Ten W's at this size are close to 190 pixels wide, far more than the box's 40, so the line
  // surely crosses its right edge.
  const RectF box(0, 0, 40, 100);
  StringFormat noWrap(StringFormatFlagsNoWrap);
  noWrap.SetTrimming(StringTrimmingNone);
  ASSERT_EQ(m_g.DrawString(L"WWWWWWWWWW", -1, &m_font, box, &noWrap, &m_black), Ok);
  EXPECT_GT(InkBetween(0, 40), 0);
  // Counting starts one column past the edge at 40. That this part is still empty also lets the
  // second drawing go on the same bitmap without a clear.
  EXPECT_EQ(InkBetween(41, 400), 0);
  StringFormat noClip(StringFormatFlagsNoWrap | StringFormatFlagsNoClip);
  noClip.SetTrimming(StringTrimmingNone);
  ASSERT_EQ(m_g.DrawString(L"WWWWWWWWWW", -1, &m_font, box, &noClip, &m_black), Ok);
  EXPECT_GT(InkBetween(41, 400), 0);
}

TEST_F(TextTest, OneBitHintsDrawGlyphsInWholePixels) {
  // Counts pixels that are partly covered. The bitmap starts transparent, so smoothed edges show
  // as an alpha between 0 and 255.
  const auto greys = [&] {
    int count = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 100; ++x) {
        Color c;
        m_bitmap.GetPixel(x, y, &c);
        count += c.GetA() > 0 && c.GetA() < 255;
      }
    return count;
  };
  m_g.DrawString(L"Smooth", -1, &m_font, PointF(0, 0), &m_black);
  EXPECT_GT(greys(), 0);
  // Back to transparent, or the smoothed edges of the first drawing would be counted again.
  m_g.Clear(Color(0, 0, 0, 0));
  m_g.SetTextRenderingHint(TextRenderingHintSingleBitPerPixelGridFit);
  m_g.DrawString(L"Smooth", -1, &m_font, PointF(0, 0), &m_black);
  EXPECT_EQ(greys(), 0);
  // Without this check a drawing that left the bitmap empty would pass the test for no greys.
  EXPECT_GT(InkBetween(0, 100), 0);
}

TEST_F(TextTest, MeasuresDoNotDependOnTheTransform) {
  const RectF plain = Measure(L"Scaled text", RectF(0, 0, 0, 0));
  // The world transform changes where the text lands and how large it is drawn, but a measure is
  // in world units, before the transform.
  m_g.ScaleTransform(3, 3);
  m_g.RotateTransform(30);
  const RectF turned = Measure(L"Scaled text", RectF(0, 0, 0, 0));
  EXPECT_NEAR(plain.Width, turned.Width, 1e-3);
  m_g.ResetTransform();
  m_g.SetPageUnit(UnitPoint);
  // The page unit does change the numbers: a pixel at 96 DPI is 72 / 96 = 0.75 points, and the
  // font's size is fixed in pixels.
  EXPECT_NEAR(Measure(L"Scaled text", RectF(0, 0, 0, 0)).Width, plain.Width * 0.75, 0.01);
}

TEST_F(TextTest, BadInputIsRefused) {
  RectF box;
  EXPECT_EQ(m_g.MeasureString(nullptr, -1, &m_font, PointF(0, 0), &box), InvalidParameter);
  // -1 is the one negative length tested that has a meaning; -2 is an error rather than another
  // way to say "up to the null".
  EXPECT_EQ(m_g.MeasureString(L"x", -2, &m_font, PointF(0, 0), &box), InvalidParameter);
  EXPECT_EQ(m_g.MeasureString(L"x", -1, nullptr, PointF(0, 0), &box), InvalidParameter);
  // The NaN in the box causes the refusal; a null format is accepted, as Measure shows.
  EXPECT_EQ(m_g.DrawString(L"x", -1, &m_font, RectF(0, 0, NAN, 10), nullptr, &m_black), InvalidParameter);
  EXPECT_EQ(m_g.DrawString(L"x", -1, &m_font, PointF(0, 0), nullptr), InvalidParameter);
  // Empty text is valid input and measures to a width of 0, without even the padding of the
  // default format.
  EXPECT_EQ(m_g.MeasureString(L"", 0, &m_font, PointF(0, 0), &box), Ok);
  EXPECT_EQ(box.Width, 0);
}

TEST_F(TextTest, DriverStringsPlaceEachCharacter) {
  // One baseline origin for each character. The box has to reach from the "a" at 10 to the end of
  // the "c", about 10 pixels past 200, and below the lowest baseline at 80.
  const PointF positions[] = {PointF(10, 50), PointF(100, 50), PointF(200, 80)};
  RectF box;
  ASSERT_EQ(m_g.MeasureDriverString(L"abc", 3, &m_font, positions, DriverStringOptionsCmapLookup, nullptr, &box), Ok);
  EXPECT_NEAR(box.X, 10, 1);
  EXPECT_GT(box.GetRight(), 200);
  EXPECT_LT(box.GetRight(), 220);
  EXPECT_GT(box.GetBottom(), 80);
  RectF realized;
  ASSERT_EQ(
      m_g.MeasureDriverString(L"abc", 3, &m_font, positions,
                              DriverStringOptionsCmapLookup | DriverStringOptionsRealizedAdvance, nullptr, &realized),
      Ok);
  // With realized advances the first position places the whole string and the rest follow by their
  // advances, so the width is that of the string measured without padding, not the spread of the
  // positions.
  EXPECT_NEAR(realized.Width, Measure(L"abc", RectF(0, 0, 0, 0), StringFormat::GenericTypographic()).Width, 0.1);
  ASSERT_EQ(m_g.DrawDriverString(L"abc", 3, &m_font, &m_black, positions, DriverStringOptionsCmapLookup, nullptr), Ok);
  EXPECT_GT(InkBetween(95, 115), 0);
  // The "a" ends near 21 and the "b" starts near 100, so ink between them would mean a misplaced
  // character.
  EXPECT_EQ(InkBetween(40, 95), 0);
}

TEST_F(TextTest, StringsBecomeGlyphOutlines) {
  GraphicsPath path;
  const FontFamily family(L"Arial");
  ASSERT_EQ(
      path.AddString(L"o", -1, &family, FontStyleRegular, 100, PointF(10, 10), StringFormat::GenericTypographic()), Ok);
  // "o" is an outer and an inner contour, each closed.
  std::vector<BYTE> types(path.PathTypes().begin(), path.PathTypes().end());
  int figures = 0, closed = 0;
  for (BYTE type : types) {
    // The low bits hold the kind of point and the rest are flags, so the mask is needed before
    // comparing. Each figure has one start point, which makes the starts a count of the figures.
    figures += (type & PathPointTypePathTypeMask) == PathPointTypeStart;
    closed += (type & PathPointTypeCloseSubpath) != 0;
  }
  EXPECT_EQ(figures, 2);
  EXPECT_EQ(closed, 2);
  RectF bounds;
  path.GetBounds(&bounds);
  // The outline starts a little to the right of the origin at 10 because of the glyph's side
  // bearing. Its advance is about 56 at an em of 100, which puts the outline's width between 40
  // and 60.
  EXPECT_GT(bounds.X, 10);
  EXPECT_GT(bounds.Width, 40);
  EXPECT_LT(bounds.Width, 60);
  // The middle of the bounds lies within both contours, so it counts as outside only if the inner
  // one really cuts a hole.
  EXPECT_FALSE(path.IsVisible(bounds.X + bounds.Width / 2, bounds.Y + bounds.Height / 2));  // the hole
}

}  // namespace
