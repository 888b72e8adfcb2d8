/*
 * Checks an effect scheme, a table of seven rows of shape formats, and the library that stores
 * such schemes. A shape's quick-style number picks a row for its line, fill and effect and a
 * colour row that replaces the placeholders. Numbers beyond the table go through the variant,
 * which names a row to use instead; with none set this is row 3. Scheme gives its rows different
 * weights, tints and shadows, so a result shows which row it came from.
 */
#include <string>

#include <gtest/gtest.h>

#include "model/render/ThemeColor.h"
#include "model/render/ThemeEffects.h"
#include "model/render/tests/DistinctColors.h"
#include "model/testing/ParsedXml.h"
#include "platform/core/Folders.h"
#include "platform/core/Paths.h"
#include "platform/testing/TestFolder.h"

namespace {

using Gdiplus::Color;

// Row r has line weight r + 1 and a placeholder fill with tint 10 * r.
ThemeEffect Scheme() {
  ThemeEffect scheme;
  scheme.SetName(L"Scheme");
  for (int row = 0; row < ThemeEffect::kRows; ++row) {
    ShapeFormat& format = scheme.RowAt(row);
    format.m_line.m_weight = static_cast<float>(row + 1);
    format.m_fill.SetType(Paint::ePaintSolid);
    format.m_fill.SetSolidColor(DGColor(Color(0xFF808080), 10 * row, ThemeColor::kPlaceholderIndex));
    format.m_effect.SetPreShadow(row + 1);
  }
  return scheme;
}

// Only the quick style is set, so whatever else differs from a default format afterwards came from
// the scheme.
ShapeFormat WithQuickStyle(int mask) {
  ShapeFormat format;
  format.SetQuickMaskForce(mask);
  return format;
}

TEST(ThemeEffectTest, QuickStylesTakeTheirRowInTheirColourColumn) {
  const ThemeEffect scheme = Scheme();
  const ThemeColor colors = DistinctColors();
  struct Case {
    int quick;
    int row;
    int colourRow;
  };
  // The number less one is split by seven: 10 gives 9, so row 1 and column 2, and columns start at
  // colour row 3, giving 5. For 49 this is row 6 and colour row 9. For 50 the row would be 7, past
  // the table, so the default row 3 is used with column 0.
  for (const Case& c : {Case{1, 0, 3}, Case{49, 6, 9}, Case{50, 3, 3}, Case{10, 1, 5}}) {
    ShapeFormat format = WithQuickStyle(c.quick);
    ASSERT_TRUE(scheme.ApplyShapeFmt(format, colors)) << c.quick;
    EXPECT_EQ(format.m_line.m_weight, static_cast<float>(c.row + 1)) << c.quick;
    // The tint comes from the effect row and the index from the colour row, which replaces the
    // placeholder index.
    DGColor expected(Color(0xFF808080), 10 * c.row, c.colourRow + 1);
    expected.SetRefColor(colors.GetColorByPos(c.colourRow, 0).ToColor(), -1);
    EXPECT_EQ(format.m_fill.GetColorAt(0), expected) << c.quick;
    EXPECT_EQ(format.m_effect, scheme.RowAt(c.row).m_effect) << c.quick;
    EXPECT_EQ(format.GetQuickMask(), c.quick);
  }
  // Neither value names a style, so the call answers false and must leave the format as it was.
  for (const int mask : {0, -1}) {
    ShapeFormat none = WithQuickStyle(mask);
    EXPECT_FALSE(scheme.ApplyShapeFmt(none, colors));
    EXPECT_EQ(none, WithQuickStyle(mask));
  }
}

TEST(ThemeEffectTest, AProtectedEffectStays) {
  // The bit 0x100000 keeps the shape's own effect and takes no part in the row: style 2 still gets
  // the line of row 0.
  ShapeFormat format = WithQuickStyle(0x100000 | 2);
  ASSERT_TRUE(Scheme().ApplyShapeFmt(format, DistinctColors()));
  EXPECT_EQ(format.m_effect, ShapeFormat().m_effect);
  EXPECT_EQ(format.m_line.m_weight, 1.0f);
}

TEST(ThemeEffectTest, RowsResolveThroughTheVariant) {
  ThemeEffect scheme = Scheme();
  ShapeFormat format;
  // Without a variant, 7 and -1 both lead to row 3, the same as asking for it directly.
  for (const int n : {7, -1, 3}) {
    ASSERT_TRUE(scheme.GetShapeFmt(format, n)) << n;
    EXPECT_EQ(format, scheme.RowAt(3)) << n;
  }
  const ShapeFormat before = format;
  EXPECT_FALSE(scheme.GetShapeFmt(format, -2));
  // A variant of 9 lies outside the seven rows. Lookups that go through it fail and leave the
  // format alone.
  scheme.SetVariant(9);  // a file may say anything
  EXPECT_FALSE(scheme.GetShapeFmt(format, 8));
  // Style 49 is row 6 and never consults the variant, while 50 needs it and fails.
  ShapeFormat quick = WithQuickStyle(49);
  EXPECT_TRUE(scheme.ApplyShapeFmt(quick, DistinctColors()));
  quick = WithQuickStyle(50);
  EXPECT_FALSE(scheme.ApplyShapeFmt(quick, DistinctColors()));
  EXPECT_EQ(format, before);
}

TEST(ThemeEffectTest, RowsByIndexStayInsideTheTable) {
  struct Case {
    int variant;
    int n;
    int row;
  };
  // Negative indices are row 0; a variant outside the table, as a file may
  // carry, answers the default row.
  for (const Case& c : {Case{-1, -5, 0}, Case{-1, 0, 0}, Case{-1, 6, 6}, Case{-1, 7, 3}, Case{2, 9, 2}, Case{9, 8, 3},
                        Case{-4, 100, 3}}) {
    ThemeEffect scheme = Scheme();
    scheme.SetVariant(c.variant);
    const ShapeFormat& row = scheme.RowAt(c.row);
    EXPECT_EQ(scheme.GetFillFmtByIdx(c.n), row.m_fill) << c.variant << ", " << c.n;
    EXPECT_EQ(scheme.GetLineFmtByIdx(c.n).m_weight, row.m_line.m_weight) << c.variant << ", " << c.n;
    EXPECT_EQ(scheme.GetEffectFmtByIdx(c.n), row.m_effect) << c.variant << ", " << c.n;
  }
}

TEST(ThemeEffectTest, ReferenceColoursBecomePlaceholders) {
  ThemeEffect scheme;
  const ThemeColor colors = DistinctColors();
  scheme.RowAt(2).m_fill.SetType(Paint::ePaintSolid);
  scheme.RowAt(2).m_fill.SetSolidColor(DGColor(Color(0xFF4F81BD)));
  // The match ignores alpha, here 0x80, and leads to the last shade of colour row 4.
  scheme.RowAt(6).m_line.m_paint.SetColorAt(3, DGColor(Color(0x80244061)));
  // One step away in blue, so it must stay a plain colour: only exact values are converted.
  scheme.RowAt(6).m_line.m_paint.SetColorAt(4, DGColor(Color(0xFF244062)));
  scheme.UpdateColorTint(colors);
  EXPECT_EQ(scheme.RowAt(2).m_fill.GetColorAt(0), colors.GetColorByPos(4, 0));
  EXPECT_EQ(scheme.RowAt(6).m_line.m_paint.GetColorAt(3), colors.GetColorByPos(4, 6));
  EXPECT_EQ(scheme.RowAt(6).m_line.m_paint.GetColorAt(4), DGColor(Color(0xFF244062)));
}

TEST(ThemeEffectTest, RoundTripsThroughItsElement) {
  for (const int variant : {-1, 2}) {
    ThemeEffect scheme = Scheme();
    scheme.SetVariant(variant);
    rapidxml::xml_document<> document;
    scheme.SaveTo(&document);
    const auto* element = document.first_node("ThemeEffect");
    EXPECT_EQ(element->first_attribute("Variant") != nullptr, variant != -1);
    ThemeEffect back;
    // A value that neither case writes, so a missing attribute can be told from one that was read.
    back.SetVariant(5);
    EXPECT_TRUE(back.Parse(element, 0x790));
    EXPECT_EQ(back.GetVariant(), variant == -1 ? 5 : variant);  // not written: left as it was
    // Evens out the variant, which a file without the attribute leaves at 5, so that the
    // comparison covers everything else.
    back.SetVariant(variant);
    EXPECT_EQ(back, scheme);
  }
}

TEST(ThemeEffectTest, ChildrenFillRowsByPosition) {
  const std::string row = "<ShapeFormat QuickMask=\"7\"/>";
  const ParsedXml xml("<ThemeEffect Name=\"E\">" + row + row + "<Other QuickMask=\"7\"/>" + row + "</ThemeEffect>");
  ThemeEffect scheme;
  EXPECT_TRUE(scheme.Parse(xml.Root(), 0x790));
  EXPECT_EQ(scheme.RowAt(1).GetQuickMask(), 7);
  // The foreign element is not read but still uses up row 2, so the last child lands in row 3.
  EXPECT_EQ(scheme.RowAt(2).GetQuickMask(), 0);
  EXPECT_EQ(scheme.RowAt(3).GetQuickMask(), 7);
  std::string eight;
  for (int i = 0; i < 8; ++i) eight += row;
  const ParsedXml tooMany("<ThemeEffect>" + eight + "</ThemeEffect>");
  ThemeEffect full;
  // Eight children do not fit seven rows. The parse reports failure, yet the rows filled before it
  // keep what was read.
  EXPECT_FALSE(full.Parse(tooMany.Root(), 0x790));
  EXPECT_EQ(full.RowAt(6).GetQuickMask(), 7);
  EXPECT_FALSE(full.Parse(nullptr, 0));
}

TEST(ThemeEffectTest, TheLibraryKeepsItsFile) {
  TestFolder folder;
  ThemeEffects library;
  ThemeEffect own = Scheme();
  ThemeEffect preset = Scheme();
  preset.SetPreDefine(true);
  library.AddEffTheme(preset);
  library.AddEffTheme(own);
  // Both schemes share a name, so the one added second is renamed, and it goes to the front.
  EXPECT_EQ(library[0].GetName(), L"Scheme1");
  const std::wstring path = Platform::WideFromPath(folder.Path() / "ThemeEffects.xml");
  // With false the predefined schemes are written, so only the preset is in the file.
  ASSERT_TRUE(library.SaveTo(path, false));
  ThemeEffects back;
  ASSERT_TRUE(back.Parse(path));
  ASSERT_EQ(back.GetCount(), 1);
  EXPECT_EQ(back[0], preset);
  EXPECT_EQ(back.GetThemeEffIdx(preset), 0);
  // Unlike the colour library, this one insists on its own root element and adds nothing from
  // another.
  EXPECT_FALSE(
      back.Parse(Platform::WideFromPath(folder.Write("other.xml", "<ThemeTexts><ThemeEffect/></ThemeTexts>"))));
  EXPECT_EQ(back.GetCount(), 1);
}

TEST(ThemeEffectTest, TheShippedEffectSchemesLoad) {
  ThemeEffects library;
  ASSERT_TRUE(library.Parse(Platform::WideFromPath(Platform::ProgramFolder() / "Config" / "ThemeEffects.xml")));
  ASSERT_EQ(library.GetCount(), 10);
  const ThemeColor colors = DistinctColors();
  for (int i = 0; i < library.GetCount(); ++i) {
    // 12 less one is 11, which is 1 times 7 plus 4. Colour row 3 plus 4 is 7, hence the index 8
    // expected of the line in each shipped scheme.
    ShapeFormat format = WithQuickStyle(12);  // row 1, column 4: Accent2
    ASSERT_TRUE(library[i].ApplyShapeFmt(format, colors)) << i;
    EXPECT_EQ(format.m_line.m_paint.GetColorAt(0).ColorIndex(), 8) << i;
  }
}

}  // namespace
