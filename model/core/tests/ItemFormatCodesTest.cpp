// The line and fill parts that format codes name, applied to bare formats:
// what each code copies, what it leaves, and which protect bits it marks.
#include <functional>

#include <gtest/gtest.h>

#include "model/core/DGItem.h"

namespace {

using Gdiplus::Color;

// The value lies below the lowest mark expected here, 0x100, so style and marks share one word and
// can be compared together as kQuickStyle | mark.
constexpr int kQuickStyle = 5;  // a format that follows quick style 4

// A two-stop linear gradient at 30 degrees, red to blue.
Paint Gradient(Paint::GradientType type = Paint::eGradientLinear, float angle = 30, int centre = 0) {
  // Stop 0 is red at opacity 0x80 and stop 1 is opaque blue, so a test can tell whether a code
  // took the colour, the opacity or both. The angle matters for linear gradients and the centre
  // for the other shapes.
  const DGColor colors[] = {DGColor(Color(0x80FF0000)), DGColor(Color(0xFF0000FF))};
  const float offsets[] = {0, 1};
  Paint paint;
  paint.SetGradient(type, colors, offsets, 2, angle, centre, false);
  return paint;
}

// The colour keeps the opacity of the given value.
Paint Solid(Gdiplus::ARGB argb) {
  Paint paint;
  paint.SetSolidColor(DGColor(Color(argb)));
  return paint;
}

// A source line that differs from the default in every field.
LineFormat SourceLine() {
  // The tests also lean on the defaults this line departs from: weight 1, a flat cap and markers
  // that are unset with size 4. A field still at its default was not copied.
  LineFormat line;
  line.m_paint = Gradient(Paint::eGradientRadial, 0, 3);
  line.m_weight = 4;
  line.m_dash.SetID(3);
  line.m_cap = LineFormat::kCapRound;
  line.m_join = LineFormat::kJoinMiter;
  line.m_beginMarker.Set(5, 9);
  line.m_endMarker.Set(7, 12);
  return line;
}

// Marks are written only into a word that already names a quick style, so each test that expects
// marks starts from this format.
ShapeFormat QuickStyled() {
  ShapeFormat format;
  format.SetQuickMaskForce(kQuickStyle);
  return format;
}

// The code is given to SetLineFormat, the mark holds the bits it must add to the quick-style word,
// and the predicate looks at the target afterwards. Several predicates also check a neighbouring
// field to show that the code took no more than its part.
struct LineCase {
  unsigned code;
  unsigned mark;
  std::function<bool(const LineFormat&)> taken;
};

// One default line per code receives a part of the same source. Codes 112 and 199 name no line
// part and must change neither the line nor the word.
TEST(ItemFormatCodes, LineCodesTakeOneFieldAndMarkIt) {
  // Some predicates hold this line by reference, so it has to outlive the table.
  const LineFormat source = SourceLine();
  const LineCase cases[] = {
      {100, 0x80000, [&](const LineFormat& l) { return l == source; }},
      {101, 0x4000, [](const LineFormat& l) { return l.m_weight == 4 && l.m_cap == LineFormat::kCapFlat; }},
      {102, 0x8000, [](const LineFormat& l) { return l.m_dash.GetID() == 3 && l.m_weight == 1; }},
      {103, 0x20000, [](const LineFormat& l) { return l.m_cap == LineFormat::kCapRound; }},
      {104, 0x40000, [](const LineFormat& l) { return l.m_join == LineFormat::kJoinMiter; }},
      {105, 0x10000, [](const LineFormat& l) { return l.m_beginMarker.GetSize() == 9 && !l.m_beginMarker.IsSet(); }},
      {106, 0x10000,
       [](const LineFormat& l) { return l.m_beginMarker.GetID() == 5 && l.m_beginMarker.GetSize() == 4; }},
      {107, 0x10000, [](const LineFormat& l) { return l.m_endMarker.GetSize() == 12 && !l.m_endMarker.IsSet(); }},
      {108, 0x10000, [](const LineFormat& l) { return l.m_endMarker.GetID() == 7 && !l.m_beginMarker.IsSet(); }},
      {109, 0x10000,
       [](const LineFormat& l) {
         // Code 109 takes both marker IDs but no size: the end marker stays at 4 although the
         // source has 12.
         return l.m_beginMarker.GetID() == 5 && l.m_endMarker.GetID() == 7 && l.m_endMarker.GetSize() == 4;
       }},
      {110, 0x800, [&](const LineFormat& l) { return l.m_paint == source.m_paint && l.m_weight == 1; }},
      {117, 0x1000,
       [&](const LineFormat& l) {
         // The source is a gradient, yet the target ends up solid, so the code moves a colour and
         // not the kind of paint.
         return l.m_paint.GetType() == Paint::ePaintSolid && l.m_paint.GetColorAt(1) == source.m_paint.GetColorAt(1);
       }},
      {132, 0x1000, [&](const LineFormat& l) { return l.m_paint.GetColorAt(1).GetColor().GetValue() == 0xFF0000FF; }},
      {151, 0x1000, [](const LineFormat& l) { return l.m_paint.GetColorAlpha(0) == 0x80; }},
      // Stops 8 and 9 do not exist: the code marks but changes nothing.
      {149, 0x1000, [](const LineFormat& l) { return l == LineFormat(); }},
      {112, 0, [](const LineFormat& l) { return l == LineFormat(); }},
      {199, 0, [](const LineFormat& l) { return l == LineFormat(); }},
  };
  for (const LineCase& c : cases) {
    // A new target per row keeps marks and fields of earlier codes out of the comparison.
    ShapeFormat target = QuickStyled();
    DGItem::SetLineFormat(target, source, c.code);
    EXPECT_TRUE(c.taken(target.m_line)) << "code " << c.code;
    // The whole word is compared, so a lost style number or an extra mark fails as well.
    EXPECT_EQ(static_cast<unsigned>(target.GetQuickMask()), kQuickStyle | c.mark) << "code " << c.code;
  }
}

// A weight alone would stay invisible on a line without paint. The command therefore also gives it
// black paint and marks that second change: 5 | 0x4000 | 0x800 = 0x4805.
TEST(ItemFormatCodes, LineFieldsGivenToNoLineMakeItBlack) {
  const LineFormat source = SourceLine();
  ShapeFormat styled = QuickStyled();
  styled.m_line.m_paint.Clear();
  DGItem::SetLineFormat(styled, source, 101);
  EXPECT_EQ(styled.GetQuickMask(), kQuickStyle | 0x4000 | 0x800);
  // The colour is read only after the paint is known to be solid, since a cleared paint has none
  // to compare.
  ASSERT_EQ(styled.m_line.m_paint.GetType(), Paint::ePaintSolid);
  EXPECT_EQ(styled.m_line.m_paint.GetColorAt(0), DGColor(Color(0xFF000000)));

  // Without a quick style nothing is marked, and the word stays 0.
  ShapeFormat plain;
  plain.m_line.m_paint.Clear();
  DGItem::SetLineFormat(plain, source, 101);
  EXPECT_EQ(plain.GetQuickMask(), 0);
  EXPECT_EQ(plain.m_line.m_weight, 4);
  EXPECT_EQ(plain.m_line.m_paint.GetType(), Paint::ePaintSolid);
}

// Codes 6 and 7 replace the whole line or fill, and the word must stay exactly 5. Marks belong to
// codes that change single parts.
TEST(ItemFormatCodes, WholeCodesCopyWithoutMarking) {
  for (unsigned code : {6u, 7u}) {
    ShapeFormat target = QuickStyled();
    DGItem::SetLineFormat(target, SourceLine(), code);
    EXPECT_EQ(target.m_line, SourceLine());
    DGItem::SetFillFormat(target, Gradient(), code);
    EXPECT_EQ(target.m_fill, Gradient());
    EXPECT_EQ(target.GetQuickMask(), kQuickStyle) << "code " << code;
  }
}

// Code 201 on a tinted fill swaps the base colour and keeps the tint dependence. Code 111 on a
// line paint without tint replaces the paint entirely and gets 0x800, the same mark as code 110.
TEST(ItemFormatCodes, ReferenceColourFollowsTheTintOnlyWhereThePaintDoes) {
  const Paint source = Solid(0xFF00FF00);
  ShapeFormat tinted = QuickStyled();
  // The colour is set before the tint flag, so the flag describes the paint that the command
  // meets.
  tinted.m_fill = Solid(0xFF808080);
  tinted.m_fill.SetDependTint(true);
  DGItem::SetFillFormat(tinted, source, 201);
  EXPECT_TRUE(tinted.m_fill.IsDependTint());
  EXPECT_EQ(tinted.m_fill.GetColorAt(0).GetColor().GetValue(), 0xFF00FF00);
  EXPECT_EQ(tinted.GetQuickMask(), kQuickStyle | 0x400);

  ShapeFormat plain = QuickStyled();
  plain.m_line.m_paint = Gradient();
  DGItem::SetLineFormat(plain, LineFormat(), 111);  // as the whole paint
  EXPECT_EQ(plain.m_line.m_paint, LineFormat().m_paint);
  EXPECT_EQ(plain.GetQuickMask(), kQuickStyle | 0x800);
}

TEST(ItemFormatCodes, DirectionFollowsTheGradientShape) {
  // 115 reads the source's shape: a linear source gives its angle.
  ShapeFormat linear = QuickStyled();
  // The target starts at angle 0, so the 45 read below can only come from the source.
  linear.m_line.m_paint = Gradient(Paint::eGradientLinear, 0);
  LineFormat source;
  source.m_paint = Gradient(Paint::eGradientLinear, 45);
  DGItem::SetLineFormat(linear, source, 115);
  EXPECT_EQ(linear.m_line.m_paint.GetLinearAngle(), 45);
  EXPECT_EQ(linear.GetQuickMask(), kQuickStyle | 0x2000);

  // 210 takes the shape first, then the direction the new shape has.
  ShapeFormat fill = QuickStyled();
  // The target starts linear with centre 0. Ending with centre 4 shows that the direction was read
  // for the new rectangular shape and not as a linear angle.
  fill.m_fill = Gradient(Paint::eGradientLinear, 30);
  DGItem::SetFillFormat(fill, Gradient(Paint::eGradientRectangular, 0, 4), 210);
  EXPECT_EQ(fill.m_fill.GetGradientType(), Paint::eGradientRectangular);
  EXPECT_EQ(fill.m_fill.GetRadialIdx(), 4);
  EXPECT_EQ(fill.GetQuickMask(), kQuickStyle | 0x200);

  // A solid source has no direction to give.
  ShapeFormat kept = QuickStyled();
  kept.m_fill = Gradient(Paint::eGradientLinear, 30);
  // The target keeps its 30 degrees, and it also keeps its gradient, because code 209 does not
  // take the kind of paint.
  DGItem::SetFillFormat(kept, Solid(0xFF000000), 209);
  EXPECT_EQ(kept.m_fill.GetLinearAngle(), 30);
}

// The same scheme as for lines, but the predicate sees the fill paint alone.
struct FillCase {
  unsigned code;
  unsigned mark;
  std::function<bool(const Paint&)> taken;
};

// Parts are told apart by how source and target differ: angle 45 against 10, red and blue against
// white, and second stop at 1 against 0.5. Code 205 gives 0xFFFF0000, the red with the target's
// opacity; code 207 gives 0x80FFFFFF, the opacity with the target's white.
TEST(ItemFormatCodes, FillCodesTakeOnePartAndMarkIt) {
  const Paint source = Gradient(Paint::eGradientLinear, 45);
  const FillCase cases[] = {
      {200, 0x100, [&](const Paint& p) { return p == source; }},
      {205, 0x400,
       [](const Paint& p) {
         // Red, green and blue of stop 0; the target keeps its opacity.
         return p.GetColorAt(0).GetColor().GetValue() == 0xFFFF0000 && p.GetLinearAngle() == 10;
       }},
      {207, 0x400, [](const Paint& p) { return p.GetColorAt(0).GetColor().GetValue() == 0x80FFFFFF; }},
      {211, 0x400, [&](const Paint& p) { return p.GetColorAt(0) == source.GetColorAt(0) && p.GetLinearAngle() == 10; }},
      {222, 0x400, [](const Paint& p) { return p.GetColorAt(1).GetColor().GetValue() == 0xFF0000FF; }},
      {232, 0x600, [](const Paint& p) { return p.GetOffsetAt(1) == 1; }},
      {241, 0x400, [](const Paint& p) { return p.GetColorAlpha(0) == 0x80 && p.GetColorAlpha(1) == 0xFF; }},
      {251, 0x100, [](const Paint& p) { return p.GetType() == Paint::ePaintSolid; }},
      // Texture and hatch parts leave a gradient as it is, yet mark it.
      {203, 0x100, [](const Paint& p) { return p.GetType() == Paint::ePaintGradient; }},
      {204, 0x100, [](const Paint& p) { return p.GetType() == Paint::ePaintGradient; }},
      {212, 0, [](const Paint& p) { return p.GetLinearAngle() == 10; }},
      {299, 0, [](const Paint& p) { return p.GetLinearAngle() == 10; }},
  };
  for (const FillCase& c : cases) {
    ShapeFormat target = QuickStyled();
    const DGColor white[] = {DGColor(Color(0xFFFFFFFF)), DGColor(Color(0xFFFFFFFF))};
    const float offsets[] = {0, 0.5f};
    // The second stop sits at 0.5 so that code 232 visibly moves it to 1. That code marks two
    // bits, 0x400 | 0x200 = 0x600.
    target.m_fill.SetGradient(Paint::eGradientLinear, white, offsets, 2, 10, 0, false);
    DGItem::SetFillFormat(target, source, c.code);
    EXPECT_TRUE(c.taken(target.m_fill)) << "code " << c.code;
    EXPECT_EQ(static_cast<unsigned>(target.GetQuickMask()), kQuickStyle | c.mark) << "code " << c.code;
  }
}

// Code 204 changes the pattern from 2 to 7 and leaves the green of the target, although the source
// is black.
TEST(ItemFormatCodes, HatchStyleReachesOnlyAHatch) {
  Paint source;
  source.SetHatch(7, DGColor(Color(0xFF000000)), DGColor(Color(0xFFFFFFFF)));
  ShapeFormat hatch;
  hatch.m_fill.SetHatch(2, DGColor(Color(0xFF00FF00)), DGColor(Color(0xFFFFFFFF)));
  DGItem::SetFillFormat(hatch, source, 204);
  EXPECT_EQ(hatch.m_fill.GetHatchIdx(), 7);
  EXPECT_EQ(hatch.m_fill.GetColorAt(0).GetColor().GetValue(), 0xFF00FF00);
}

}  // namespace
