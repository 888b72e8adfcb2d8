// The numbers of the format pages as typed and shown: texts read from
// their leading number, transparencies, shades and tints, the line style
// lists' entries, the custom value dialogs and the shadow's fields, with
// absurd values refused or clamped.
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "app/format/FormatPageValues.h"
#include "app/format/PictureFields.h"
#include "app/format/ShadowFields.h"
#include "model/render/EffectFormat.h"
#include "model/render/ImageFormat.h"

namespace {

using namespace FormatPageValues;

// Leading blanks and a sign are accepted, whatever follows the number is ignored, and a text
// without a number reads as 0. The integer reader drops the fraction, 12.7 giving 12, and stops at
// INT_MAX or INT_MIN where the value does not fit, while the double reader keeps the full value.
TEST(FormatPageValuesTest, TextsReadAsTheNumberTheyBeginWith) {
  const struct {
    const wchar_t* text;
    int integer;
    double number;
  } cases[] = {{L"50", 50, 50},
               {L"  -30 %", -30, -30},
               {L"7x", 7, 7},
               {L"abc", 0, 0},
               {L"", 0, 0},
               {L"12.7", 12, 12.7},
               {L"2.5pt", 2, 2.5},
               {L"+4 deg", 4, 4},
               {L"99999999999999", INT_MAX, 99999999999999.0},
               {L"-99999999999999", INT_MIN, -99999999999999.0}};
  for (const auto& each : cases) {
    EXPECT_EQ(LeadingInteger(each.text), each.integer) << each.text;
    EXPECT_DOUBLE_EQ(LeadingNumber(each.text), each.number) << each.text;
  }
}

TEST(FormatPageValuesTest, TransparencyShowsTruncatedPercentages) {
  // 255 * 50 / 100 is 127.5, cut to 127.
  EXPECT_EQ(SliderOfPercent(50), 127);  // alpha 128
  // 128 * 100 / 255 is 50.2, cut to 50. Position 127 would give 49.8 and so 49, which means a
  // percentage does not always survive the trip through the slider.
  EXPECT_EQ(PercentOfSlider(128), 50);
  EXPECT_EQ(PercentOfSlider(255), 100);
  EXPECT_EQ(SliderOfPercent(100), 255);
  EXPECT_FALSE(IsPercent(150));
  EXPECT_FALSE(IsPercent(-1));
  EXPECT_EQ(PercentText(39), L"39 %");
  EXPECT_EQ(DegreeText(-90), L"-90 deg");
}

TEST(FormatPageValuesTest, ShadesAndTintsKeepTheThemeIndexAndAlpha) {
  // The arguments are alpha, red, green and blue. The half-transparent alpha 0x80 has to come back
  // in every result below.
  const Gdiplus::Color base(0x80, 0x40, 0x80, 0xC0);
  const DGColor black = ShadeTintColor(base, -100, 5);
  EXPECT_EQ(black.ToColor().GetValue(), 0x80000000u);
  // The percentage is stored in the colour as its tint, next to the theme index, and not just
  // worked into the channels.
  EXPECT_EQ(black.GetTint(), -100);
  EXPECT_EQ(black.ColorIndex(), 5);
  EXPECT_EQ(ShadeTintColor(base, 100, 5).ToColor().GetValue(), 0x80FFFFFFu);
  EXPECT_EQ(ShadeTintColor(base, 0, 5).ToColor().GetValue(), base.GetValue());
  // Beyond the ends the percentage is held at them.
  EXPECT_EQ(ShadeTintColor(base, -250, 5), black);
  const DGColor half = ShadeTintColor(base, -50, 5);
  EXPECT_EQ(half.GetTint(), -50);
  // Checks only that the blue falls below 0xC0, leaving the exact shading formula open.
  EXPECT_LT(half.GetB(), base.GetB());
}

// Entry 3 is both the entry of 1.00 and the answer for widths not in the list, so getting 3 does
// not prove that the width is 1.
TEST(FormatPageValuesTest, TheWidthListShowsOnlyItsOwnWidths) {
  EXPECT_EQ(WidthEntryOf(0.75f), 2);
  EXPECT_EQ(WidthEntryOf(6), 9);
  EXPECT_EQ(WidthEntryOf(2.5f), 3);  // "1.00", not the custom entry
  EXPECT_EQ(WidthEntryOf(-4), 3);
}

TEST(FormatPageValuesTest, CustomValuesOutsideTheirRangeKeepTheDialogOpen) {
  const struct {
    const wchar_t* text;
    CustomValue answer;
    // What the variable holds afterwards: it starts at 9, and only an accepted text may change it.
    // "abc" reads as 0, which is within the width's range, so it is accepted. "1e300" is refused
    // rather than forced into a float, and "nan" needs care because it compares false with both
    // bounds.
    float width;
  } widths[] = {{L"2.5 pt", CustomValue::kAccepted, 2.5f},
                {L"abc", CustomValue::kAccepted, 0},
                {L"", CustomValue::kEmpty, 9},
                {L"-1", CustomValue::kOutOfRange, 9},
                {L"101", CustomValue::kOutOfRange, 9},
                {L"1e300", CustomValue::kOutOfRange, 9},
                {L"nan", CustomValue::kOutOfRange, 9}};
  for (const auto& each : widths) {
    float width = 9;
    EXPECT_EQ(ReadCustomWidth(each.text, width), each.answer) << each.text;
    EXPECT_EQ(width, each.width) << each.text;
  }
  const struct {
    const wchar_t* text;
    CustomValue answer;
    // Here 0 is outside the range, so "abc", which also reads as 0, is refused and the size stays
    // 4. The upper end 100 is itself accepted.
    int size;
  } sizes[] = {{L"10", CustomValue::kAccepted, 10}, {L"abc", CustomValue::kOutOfRange, 4},
               {L"0", CustomValue::kOutOfRange, 4}, {L"101", CustomValue::kOutOfRange, 4},
               {L"", CustomValue::kEmpty, 4},       {L"100 pt", CustomValue::kAccepted, 100}};
  for (const auto& each : sizes) {
    int size = 4;
    EXPECT_EQ(ReadCustomArrowSize(each.text, size), each.answer) << each.text;
    EXPECT_EQ(size, each.size) << each.text;
  }
}

TEST(FormatPageValuesTest, ShadowStylesMapToTheirModes) {
  EXPECT_EQ(ShadowStyleEntry(Shadow::kInner), 2);
  EXPECT_EQ(ShadowStyleEntry(Shadow::kNone), 0);
  // An unknown mode falls back to the first entry, just as an unknown entry falls back to no
  // shadow below.
  EXPECT_EQ(ShadowStyleEntry(99), 0);
  EXPECT_EQ(ShadowModeOfEntry(3), Shadow::kPerspective);
  EXPECT_EQ(ShadowModeOfEntry(7), Shadow::kNone);
}

TEST(FormatPageValuesTest, TypedShadowValuesAreClampedIntoTheirRanges) {
  const auto& fields = ShadowFields::All();
  // A transparency reads back through its slider's truncated percentage.
  const struct {
    ShadowFields::Field field;
    // TakeField returns the value after clamping; shown is what the field then reads from the
    // shadow. They differ for a transparency of 50: slider 127, alpha 128, and 127 * 100 / 255 cut
    // to 49.
    int typed;
    int taken;
    int shown;
  } cases[] = {{ShadowFields::kTransparency, 50, 50, 49},    {ShadowFields::kTransparency, 150, 100, 100},
               {ShadowFields::kSize, 150, 150, 150},         {ShadowFields::kSize, -5, 0, 0},
               {ShadowFields::kAngle, 400, 359, 359},        {ShadowFields::kBlur, 500, 100, 100},
               {ShadowFields::kOffsetX, -20, -20, -20},      {ShadowFields::kOffsetY, 300, 200, 200},
               {ShadowFields::kOffsetX, INT_MIN, -200, -200}};
  for (const auto& each : cases) {
    // A new shadow for each case, so no value carries over from the one before.
    Shadow shadow;
    // The enum value is the index into All(), so the order of both must agree.
    const ShadowField& field = fields[each.field];
    EXPECT_EQ(TakeField(shadow, field, each.typed), each.taken) << each.field << " " << each.typed;
    EXPECT_EQ(field.read(shadow), each.shown) << each.field << " " << each.typed;
  }
  Shadow shadow;
  TakeField(shadow, fields[ShadowFields::kTransparency], 50);
  EXPECT_EQ(shadow.GetAlpha(), 128);
  TakeField(shadow, fields[ShadowFields::kSize], 150);
  // The size is typed as a percentage but stored as a factor: 150 becomes 1.5.
  EXPECT_FLOAT_EQ(shadow.GetScale(), 1.5f);
  EXPECT_EQ(fields[ShadowFields::kTransparency].positionOf(50), 127);
}

TEST(FormatPageValuesTest, TypedPictureValuesAreClampedIntoTheirRanges) {
  const auto& fields = PictureFields::All();
  const struct {
    PictureFields::Field field;
    int typed;
    int taken;
    // Brightness and contrast run from -100 to 100 while their slider starts at 0, so 100 is
    // added: -30 sits at 70 and -100 at 0. Transparency runs from 0 to 255 here, not in percent,
    // and is its own position.
    int position;
  } cases[] = {{PictureFields::kBrightness, -30, -30, 70},
               {PictureFields::kBrightness, 150, 100, 200},
               {PictureFields::kContrast, -400, -100, 0},
               {PictureFields::kTransparency, 300, 255, 255},
               {PictureFields::kTransparency, -1, 0, 0}};
  for (const auto& each : cases) {
    ImageFormat format;
    const PictureField& field = fields[each.field];
    EXPECT_EQ(TakeField(format, field, each.typed), each.taken) << each.field << " " << each.typed;
    // No rounding takes place in these fields, so the value read back equals the one taken.
    EXPECT_EQ(field.read(format), each.taken);
    EXPECT_EQ(field.positionOf(each.taken), each.position);
  }
}

}  // namespace
