// What the Format Shape sheet loads: the presets from the document theme's
// Line colours, the working format read from the item, the presets each
// loaded fill kind gives, and the theme colour sets re-colouring them.
#include <gtest/gtest.h>

#include "app/format/FormatSheetState.h"
#include "model/render/Theme.h"
#include "model/render/ThemeColor.h"
#include "model/render/format/ColorUtil.h"
#include "model/testing/EditedPage.h"

namespace {

using Preset = FormatSheetState::Preset;

// The sheet gets its view when the fixture is built and fills its presets from the document's
// theme, so tests can read them before any shape is loaded. Loading a shape then replaces the
// presets that its fill and line supply. Expected colours are read from the same theme and not
// written out.
class FormatSheetStateTest : public edited_page::EditedPage {
 protected:
  const ThemeColor& Colors() { return document.GetTheme().GetThemeColor(); }
  DGColor LineColor(int column) { return Colors().GetColorByPos(4, column); }
  // Compares the stops, their count and the angle, and returns an AssertionResult so that a
  // failure tells which part differs. The angles used, 0 and 90, are exact as floats, so a plain
  // comparison will do.
  static ::testing::AssertionResult TwoStops(const Paint& paint, DGColor first, DGColor last, float angle) {
    if (paint.GetColorAt(0) != first || paint.GetColorAt(1) != last || paint.GetCount() != 2)
      return ::testing::AssertionFailure() << "other stops";
    if (paint.GetLinearAngle() != angle) return ::testing::AssertionFailure() << "angle " << paint.GetLinearAngle();
    return ::testing::AssertionSuccess();
  }

  DGRect& shape = Box(100, 100);
  FormatSheetState sheet{&view};
};

TEST_F(FormatSheetStateTest, ThePresetsComeFromTheThemesLineColours) {
  EXPECT_EQ(sheet.GetPreset(Preset::kPresetSolidFill).GetColorAt(0), LineColor(0));
  // The fill runs from column 3 to column 1 at 90 degrees, whereas the line gradient further down
  // runs from 6 to 0 at 0 degrees.
  EXPECT_TRUE(TwoStops(sheet.GetPreset(Preset::kPresetGradientFill), LineColor(3), LineColor(1), 90));
  EXPECT_EQ(sheet.GetPreset(Preset::kPresetGradientFill).GetType(), Paint::ePaintGradient);
  EXPECT_EQ(sheet.GetPreset(Preset::kPresetSingleGradientFill).GetType(), Paint::ePaintSingleGradient);
  const Paint& hatch = sheet.GetPreset(Preset::kPresetHatchFill);
  EXPECT_EQ(hatch.GetColorAt(0), DGColor(Gdiplus::Color(0xFF000000), 0, 2));
  EXPECT_EQ(hatch.GetColorAt(1), DGColor(Gdiplus::Color(0xFFFFFFFF), 0, 1));
  EXPECT_EQ(sheet.GetPreset(Preset::kPresetSolidLine).GetColorAt(0), LineColor(5));
  EXPECT_TRUE(TwoStops(sheet.GetPreset(Preset::kPresetGradientLine), LineColor(6), LineColor(0), 0));
  // The theme's colours supply no texture, so this preset has no paint.
  EXPECT_EQ(sheet.GetPreset(Preset::kPresetTextureFill).GetType(), Paint::ePaintNone);
}

TEST_F(FormatSheetStateTest, WithoutADocumentThePresetsStayEmpty) {
  FormatSheetState lonely;
  // Called outright on a sheet that has no view: it must return with the presets still equal to an
  // empty Paint.
  lonely.InitThemePaints();
  EXPECT_EQ(lonely.GetPreset(Preset::kPresetSolidFill), Paint());
  // Callers have to expect null here when the sheet has no document.
  EXPECT_EQ(lonely.GetThemeColorSet(), nullptr);
}

// A solid fill gives the gradients two stops derived from its colour, so
// that switching to a gradient shows one built on it.
TEST_F(FormatSheetStateTest, ASolidFillDerivesTheGradientPresets) {
  const DGColor accent = Colors().GetColorByPos(5, 2);
  // The accent comes from the theme, so it has a colour index that the derived stops must carry
  // on.
  shape.GetFillFormat().SetSolidColorForce(accent);
  sheet.LoadShapeFormat(&shape, &view);
  EXPECT_EQ(sheet.GetCurrentItem(), &shape);
  EXPECT_EQ(sheet.GetWorkingFormat().m_fill, shape.GetFillFormat());
  EXPECT_EQ(sheet.GetPresetFill(Paint::ePaintSolid), shape.GetFillFormat());
  // TintGrad fills two pairs of colours in one call. The presets are compared with the second
  // pair; the first is there because the call needs somewhere to put it.
  DGColor lighter[2];
  DGColor derived[2];
  // The base colour is position 0 of the same group 5 that the accent was taken from. Both are
  // passed as plain colours, so the index goes in separately.
  ColorUtil::TintGrad(lighter, derived, accent.ToColor(), Colors().GetColorByPos(5, 0).ToColor(), accent.ColorIndex());
  EXPECT_TRUE(TwoStops(sheet.GetPresetFill(Paint::ePaintGradient), derived[0], derived[1], 90));
  // Both gradient presets get the same stops and angle; only their type tells them apart.
  EXPECT_TRUE(TwoStops(sheet.GetPresetFill(Paint::ePaintSingleGradient), derived[0], derived[1], 90));
  EXPECT_EQ(sheet.GetPresetFill(Paint::ePaintSingleGradient).GetType(), Paint::ePaintSingleGradient);
}

TEST_F(FormatSheetStateTest, AGradientFillGivesTheSolidAndHatchPresetsItsColours) {
  const DGColor colors[] = {DGColor(Gdiplus::Color(0xFF112233)), DGColor(Gdiplus::Color(0xFF445566)),
                            DGColor(Gdiplus::Color(0xFF778899))};
  const float offsets[] = {0, 0.5f, 1};
  // Radial with three stops, so it cannot be confused with the two-stop linear preset the sheet
  // starts with.
  shape.GetFillFormat().SetGradient(Paint::eGradientRadial, colors, offsets, 3, 0, 2, false);
  sheet.LoadShapeFormat(&shape, &view);
  EXPECT_EQ(sheet.GetPresetFill(Paint::ePaintGradient), shape.GetFillFormat());
  EXPECT_EQ(sheet.GetPresetFill(Paint::ePaintSingleGradient).GetType(), Paint::ePaintSingleGradient);
  EXPECT_EQ(sheet.GetPresetFill(Paint::ePaintSolid).GetColorAt(0), colors[0]);
  EXPECT_EQ(sheet.GetPresetFill(Paint::ePaintHatch).GetColorAt(0), colors[0]);
  // The hatch takes the first two stops and the solid only the first; the third colour reaches
  // neither.
  EXPECT_EQ(sheet.GetPresetFill(Paint::ePaintHatch).GetColorAt(1), colors[1]);
}

TEST_F(FormatSheetStateTest, NoFillLeavesEveryFillPreset) {
  // Never loaded with a shape, so it still holds the theme's presets to compare with.
  FormatSheetState fresh{&view};
  shape.GetFillFormat().SetNone();
  sheet.LoadShapeFormat(&shape, &view);
  for (const Preset preset : {Preset::kPresetSolidFill, Preset::kPresetGradientFill, Preset::kPresetSingleGradientFill,
                              Preset::kPresetHatchFill, Preset::kPresetTextureFill})
    EXPECT_EQ(sheet.GetPreset(preset), fresh.GetPreset(preset)) << preset;
}

TEST_F(FormatSheetStateTest, TheLinePresetFollowsTheLinesKind) {
  shape.GetLineFormat().m_paint.SetSolidColorForce(DGColor(Gdiplus::Color(0xFFAA0000)));
  sheet.LoadShapeFormat(&shape, &view);
  // The preset takes over the line's whole paint, not just its colour.
  EXPECT_EQ(sheet.GetPresetLine(Paint::ePaintSolid), shape.GetLineFormat().m_paint);
}

// Without a selection the sheet shows the effect scheme's middle format.
TEST_F(FormatSheetStateTest, NothingSelectedLoadsTheThemesMiddleEffect) {
  sheet.LoadShapeFormat(nullptr, &view);
  EXPECT_EQ(sheet.GetCurrentItem(), nullptr);
  ShapeFormat middle;
  // Built from row 3 of the theme's effects with the same Assign the sheet's result is measured
  // against; the comparison covers the whole format, line and effect included.
  middle.Assign(document.GetTheme().GetThemeEffect().RowAt(3), false, false);
  EXPECT_EQ(sheet.GetWorkingFormat(), middle);
}

TEST_F(FormatSheetStateTest, ANewColourSetRecoloursOnlyTheSolidGradientAndHatchFills) {
  // These are copies, not references: a reference would follow the sheet's change and make every
  // comparison below hold trivially.
  const Paint single = sheet.GetPreset(Preset::kPresetSingleGradientFill);
  const Paint line = sheet.GetPreset(Preset::kPresetSolidLine);
  const Paint solid = sheet.GetPreset(Preset::kPresetSolidFill);
  // Also a copy, so the document's own theme keeps its colours while the sheet gets the new set.
  ThemeColor other = Colors();
  const Gdiplus::Color greens[] = {0xFFFFFFFF, 0xFF000000, 0xFFEEEEEE, 0xFF20A020, 0xFF106010, 0xFF30C030,
                                   0xFF40D040, 0xFF50E050, 0xFF60F060, 0xFF70F070, 0xFF000000, 0xFF000000};
  // The count must match the twelve entries above.
  other.SetColors(greens, 12);
  sheet.ApplyThemeColor(other);
  EXPECT_NE(sheet.GetPreset(Preset::kPresetSolidFill), solid);
  // This preset and the line's came from the theme too, yet a new colour set must leave them as
  // they were.
  EXPECT_EQ(sheet.GetPreset(Preset::kPresetSingleGradientFill), single);
  EXPECT_EQ(sheet.GetPreset(Preset::kPresetSolidLine), line);
}

}  // namespace
