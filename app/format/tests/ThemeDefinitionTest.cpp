// The theme definition sheet without a window: which format each mode's
// pages edit, the presets in the theme's Line colours, and what OK gives
// the theme or the new effect set.
#include <gtest/gtest.h>

#include "app/format/ThemeDefinition.h"
#include "model/render/Theme.h"
#include "model/render/ThemeColor.h"
#include "model/testing/EditedPage.h"

namespace {

using Preset = FormatSheetState::Preset;

// Gives the tests the document's theme, its Line colours by variant, and ways to make and compare
// paints. DocumentTheme returns the live theme, so a change made through it before a
// ThemeDefinition is built shows up in that definition.
class ThemeDefinitionTest : public edited_page::EditedPage {
 protected:
  Theme& DocumentTheme() { return document.GetTheme(); }
  DGColor LineColor(int variant) { return DocumentTheme().GetThemeColor().GetColorByPos(4, variant); }
  static Paint Solid(Gdiplus::ARGB argb) {
    Paint paint;
    paint.SetSolidColorForce(DGColor(Gdiplus::Color(argb)));
    return paint;
  }
  ::testing::AssertionResult ThreeStops(const Paint& paint, const int (&variants)[3], float angle) {
    // The count is checked first, so that no colour is read past the last stop.
    if (paint.GetCount() != 3) return ::testing::AssertionFailure() << paint.GetCount() << " stops";
    for (int stop = 0; stop < 3; ++stop)
      if (paint.GetColorAt(stop) != LineColor(variants[stop])) return ::testing::AssertionFailure() << "stop " << stop;
    // Exact comparison works because the angles used, 0 and 90, have exact float values.
    if (paint.GetLinearAngle() != angle) return ::testing::AssertionFailure() << "angle " << paint.GetLinearAngle();
    return ::testing::AssertionSuccess();
  }
};

TEST_F(ThemeDefinitionTest, TheEffectsModeEditsTheChosenSlotOfACopy) {
  // A copy, to compare with the live theme after the edits.
  const ThemeEffect before = DocumentTheme().GetThemeEffect();
  ThemeDefinition definition(&view, ThemeDefinition::kEffects);
  // The definition opens on slot 3, so the first fill below belongs to that slot.
  EXPECT_EQ(definition.GetSelectedEffect(), 3);
  EXPECT_FALSE(definition.GetEffectSet().IsPreDefine());

  definition.ShapeSheet().GetWorkingFormat().m_fill = Solid(0xFF112233);
  // Changing the slot must not lose the edit just made: slot 3 is read back after two more calls.
  definition.SelectEffect(0);
  definition.ShapeSheet().GetWorkingFormat().m_fill = Solid(0xFF445566);
  // The connector has a single row of its own, whichever slot is selected.
  definition.ConnectorSheet().GetWorkingFormat().m_line.m_paint = Solid(0xFF778899);
  definition.SelectEffect(7);  // no such slot: still the first

  const ThemeEffect& made = definition.GetEffectSet();
  EXPECT_EQ(made.RowAt(3).m_fill, Solid(0xFF112233));
  EXPECT_EQ(made.RowAt(0).m_fill, Solid(0xFF445566));
  EXPECT_EQ(made.RowAt(ThemeEffect::kConnectorRow).m_line.m_paint, Solid(0xFF778899));
  EXPECT_EQ(definition.GetSelectedEffect(), 0);
  EXPECT_EQ(DocumentTheme().GetThemeEffect(), before);
}

TEST_F(ThemeDefinitionTest, OkNamesTheEffectSetAndMarksEveryStyleSetByHand) {
  ThemeDefinition definition(&view, ThemeDefinition::kEffects);
  const std::wstring ownName = definition.GetEffectSet().GetName();
  // An empty name leaves the set's own name in place.
  definition.Apply(L"");
  EXPECT_EQ(definition.GetEffectSet().GetName(), ownName);
  definition.Apply(L"Mine");
  EXPECT_TRUE(definition.IsAccepted());
  EXPECT_EQ(definition.GetEffectSet().GetName(), L"Mine");
  for (int row = 0; row < ThemeDefinition::kSlots; ++row)
    EXPECT_EQ(definition.GetEffectSet().RowAt(row).GetQuickMask(), -1) << row;
}

// The default-format mode edits the format new shapes of the document's
// style take, and the connector's; OK gives them to the document theme.
TEST_F(ThemeDefinitionTest, TheDefaultFormatModeGivesTheThemeItsFormats) {
  const int style = document.GetDocConfig().DefaultQuickFmt;
  ShapeFormat quick;
  // Taken before the definition is built, to show that its pages start from the format this style
  // resolves to.
  DocumentTheme().GetQuickShapeFormat(quick, style);
  ThemeDefinition definition(&view, ThemeDefinition::kDefaultFormat);
  EXPECT_EQ(definition.ShapeSheet().GetWorkingFormat().m_fill, quick.m_fill);
  EXPECT_EQ(definition.ConnectorSheet().GetWorkingFormat().m_line,
            DocumentTheme().GetThemeEffect().RowAt(ThemeEffect::kConnectorRow).m_line);

  definition.ShapeSheet().GetWorkingFormat().m_fill = Solid(0xFF204080);
  definition.ConnectorSheet().GetWorkingFormat().m_line.m_paint = Solid(0xFF802040);
  // The edit stays in the sheet until Apply; the theme still has its old connector line.
  EXPECT_NE(DocumentTheme().GetThemeEffect().RowAt(ThemeEffect::kConnectorRow).m_line.m_paint, Solid(0xFF802040));
  definition.Apply(L"Blue");

  ShapeFormat after;
  // Resolved again through the same style, so the check covers what a new shape would take, not
  // just a stored row.
  DocumentTheme().GetQuickShapeFormat(after, style);
  EXPECT_EQ(after.m_fill, Solid(0xFF204080));
  EXPECT_EQ(DocumentTheme().GetThemeEffect().RowAt(ThemeEffect::kConnectorRow).m_line.m_paint, Solid(0xFF802040));
  EXPECT_EQ(DocumentTheme().GetName(), L"Blue");
  // Saving under a name also makes the theme the default and no longer a predefined one.
  EXPECT_TRUE(DocumentTheme().IsDefault());
  EXPECT_FALSE(DocumentTheme().IsPreDefine());
}

TEST_F(ThemeDefinitionTest, WithoutSaveAsThemeTheThemeKeepsItsName) {
  const std::wstring name = DocumentTheme().GetName();
  ThemeDefinition definition(&view, ThemeDefinition::kDefaultFormat);
  // The name passed to Apply is then ignored, and the theme is not made the default either.
  definition.SetSaveAsTheme(false);
  definition.Apply(L"Other");
  EXPECT_EQ(DocumentTheme().GetName(), name);
  EXPECT_FALSE(DocumentTheme().IsDefault());
}

// Kinds the edited formats do not use offer the theme's Line colours.
TEST_F(ThemeDefinitionTest, ThePresetsDrawInTheThemesLineColours) {
  // Slot 3 is the one the definition opens on. Its paints and the connector's are cleared first,
  // because a paint the format uses would take the place of the theme's preset, as the next test
  // shows. This has to come before the definition, which works on a copy of the effects.
  for (const int row : {3, ThemeEffect::kConnectorRow}) {
    DocumentTheme().GetThemeEffect().RowAt(row).m_fill.SetNone();
    DocumentTheme().GetThemeEffect().RowAt(row).m_line.m_paint.SetNone();
  }
  ThemeDefinition definition(&view, ThemeDefinition::kEffects);
  FormatSheetState& shape = definition.ShapeSheet();
  EXPECT_EQ(shape.GetPresetFill(Paint::ePaintSolid).GetColorAt(0), LineColor(0));
  // The fill's gradient runs through variants 3, 2 and 1 at 90 degrees, the line's below through
  // 6, 5 and 0 at 0 degrees.
  EXPECT_TRUE(ThreeStops(shape.GetPreset(Preset::kPresetGradientFill), {3, 2, 1}, 90));
  const Paint& hatch = shape.GetPreset(Preset::kPresetHatchFill);
  // The hatch is black on white and takes no Line colour.
  EXPECT_EQ(hatch.GetColorAt(0).ToColor().GetValue(), 0xFF000000);
  EXPECT_EQ(hatch.GetColorAt(1).ToColor().GetValue(), 0xFFFFFFFF);
  // Shapes and connectors share the same line presets.
  for (FormatSheetState* sheet : {&shape, &definition.ConnectorSheet()}) {
    EXPECT_EQ(sheet->GetPreset(Preset::kPresetSolidLine).GetColorAt(0), LineColor(5));
    EXPECT_TRUE(ThreeStops(sheet->GetPreset(Preset::kPresetGradientLine), {6, 5, 0}, 0));
  }
}

// A kind the edited format uses offers the format's own paint.
TEST_F(ThemeDefinitionTest, TheEditedFormatsOwnPaintsBecomeItsKindsPresets) {
  // Set before the definition copies the effects; a later change to the theme would not reach it.
  DocumentTheme().GetThemeEffect().RowAt(1).m_fill = Solid(0xFF0000FF);
  ThemeDefinition definition(&view, ThemeDefinition::kEffects);
  // Slot 3 is open at first, so the presets have to follow the change to slot 1.
  definition.SelectEffect(1);
  EXPECT_EQ(definition.ShapeSheet().GetPresetFill(Paint::ePaintSolid).GetColorAt(0).ToColor().GetValue(), 0xFF0000FF);
}

TEST_F(ThemeDefinitionTest, WithoutADocumentOkOnlyAccepts) {
  // Without a view there is no theme to edit, yet the sheets still act as a theme's, and Apply has
  // to get by without a target.
  ThemeDefinition definition(nullptr, ThemeDefinition::kDefaultFormat);
  EXPECT_EQ(definition.GetTheme(), nullptr);
  EXPECT_TRUE(definition.ShapeSheet().IsThemeHost());
  definition.Apply(L"Name");
  EXPECT_TRUE(definition.IsAccepted());
}

}  // namespace
