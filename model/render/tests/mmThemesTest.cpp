/*
 * Saves theme collections to files and reads them back, then checks how the reader treats odd,
 * foreign and missing input. Each test works on its own mmThemes object, and all but the last use
 * a temporary folder. The round trip compares two collections field by field through SameTheme;
 * the other tests read handwritten XML or the configuration file beside the program. Reading
 * appends to a collection, and a refused file adds nothing to it.
 */
#include <string>

#include <gtest/gtest.h>

#include "model/render/mmThemes.h"
#include "platform/core/Folders.h"
#include "platform/core/Paths.h"
#include "platform/testing/TestFolder.h"

namespace {

using Gdiplus::Color;

std::wstring Wide(const std::filesystem::path& path) { return Platform::WideFromPath(path); }

// The first field in which the themes differ, with both values.
template <class Value>
::testing::AssertionResult Same(const char* field, const Value& a, const Value& b) {
  if (a == b) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << field << " " << ::testing::PrintToString(a) << " differs from "
                                       << ::testing::PrintToString(b);
}

::testing::AssertionResult SameTheme(const mmTheme& a, const mmTheme& b) {
  // The braced list runs all the comparisons first, then the loop returns the first that failed.
  // The const_casts are there because GetPageBackgndClr is not a const method.
  for (auto same :
       {Same("ID", a.GetID(), b.GetID()), Same("shape style", a.GetShapeStyle(), b.GetShapeStyle()),
        Same("format schemes", a.FormatSchemes(), b.FormatSchemes()),
        Same("line schemes", a.LineSchemes(), b.LineSchemes()), Same("font schemes", a.FontSchemes(), b.FontSchemes()),
        Same("layout schemes", a.LayoutSchemes(), b.LayoutSchemes()),
        Same("page background", const_cast<mmTheme&>(a).GetPageBackgndClr(),
             const_cast<mmTheme&>(b).GetPageBackgndClr())})
    if (!same) return same;
  return ::testing::AssertionSuccess();
}

TEST(mmThemesTest, WrittenThemesReadBackEqual) {
  TestFolder folder;
  mmThemes themes;
  for (int id : {4, 9}) {
    mmTheme& theme = *themes.AddMMTheme();
    theme.SetID(id);
    // Gives 2 and 4, both different from the style 1 that a theme takes when none is given.
    theme.SetShapeStyle(id / 2);
    ShapeFormat format;
    format.m_line.m_weight = static_cast<float>(id);
    // Two formats against one line scheme, and the second format is a default one, so list lengths
    // and default values must survive as well.
    theme.FormatSchemes() = {format, ShapeFormat()};
    theme.LineSchemes() = {format};
    FontScheme font;
    font.m_size = id;
    theme.FontSchemes() = {font};
    theme.LayoutSchemes() = {id, 3};
    theme.SetPageBackgndClr(DGColor(Color(0xFF102030), 20, 3));
  }
  const std::wstring path = Wide(folder.Path() / "mm.xml");
  ASSERT_TRUE(themes.SaveTo(path, true));
  mmThemes back;
  ASSERT_TRUE(back.Parse(path));
  ASSERT_EQ(back.Count(), 2);
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(SameTheme(*back.GetMMThemeAt(i), *themes.GetMMThemeAt(i))) << i;
  const std::string written = TestFolder::Read(folder.Path() / "mm.xml");
  // rfind with position 0 matches only at the very start, so this fixes the root, its version, the
  // tab indents and the absence of an XML declaration before them.
  EXPECT_EQ(written.rfind("<mmThemes Version=\"7.9\">\n\t<mmTheme ID=\"4\">\n\t\t<mmFormatSchemeLst>", 0), 0u)
      << written;
  // The folder does not exist; saving reports failure instead of creating it.
  EXPECT_FALSE(themes.SaveTo(Wide(folder.Path() / "missing" / "x.xml"), true));
}

TEST(mmThemesTest, ReadingAppendsWhateverTheChildrenAreNamed) {
  TestFolder folder;
  const std::string text =
      "<mmThemes><A ID=\"3\"><mmLayoutSchemeLst><X CnntStyle=\"4\"/><Y/><Z CnntStyle=\"\"/></mmLayoutSchemeLst>"
      "<mmFormatSchemeLst><Q/></mmFormatSchemeLst><Display ShapeStyle=\"\"/></A><B ID=\"3\"/></mmThemes>";
  mmThemes themes;
  ASSERT_TRUE(themes.Parse(Wide(folder.Write("mm.xml", text))));
  ASSERT_EQ(themes.Count(), 2);
  const mmTheme& first = *themes.GetMMThemeAt(0);
  // X has the value 4, Y has no CnntStyle and Z an empty one. Both of the latter still add an
  // entry, with the value 0, so positions in the list keep matching levels.
  EXPECT_EQ(first.LayoutSchemes(), (std::vector<int>{4, 0, 0}));
  EXPECT_EQ(first.FormatSchemes().size(), 1u);
  // An empty ShapeStyle is read as 1, not 0.
  EXPECT_EQ(first.GetShapeStyle(), 1);
  // Both themes have the ID 3; the lookup returns the first.
  EXPECT_EQ(themes.GetMMThemeByID(3), themes.GetMMThemeAt(0));
  EXPECT_EQ(themes.GetMMThemeByID(5), nullptr);
  EXPECT_EQ(themes.GetMMThemeAt(2), nullptr);
  EXPECT_EQ(themes.GetMMThemeAt(-1), nullptr);
}

TEST(mmThemesTest, OnlyAnMmThemesRootIsRead) {
  TestFolder folder;
  mmThemes themes;
  // An empty file, text that is no XML, a root with different capitals and a root of another name
  // are all refused, even when themes lie inside.
  for (const char* text : {"", "not xml", "<MMThemes><mmTheme/></MMThemes>", "<Themes><mmTheme/></Themes>"})
    EXPECT_FALSE(themes.Parse(Wide(folder.Write("bad.xml", text)))) << text;
  EXPECT_FALSE(themes.Parse(Wide(folder.Path() / "none.xml")));
  EXPECT_EQ(themes.Count(), 0);
}

// Every shipped theme styles at least three levels and has its own ID.
TEST(mmThemesTest, TheShippedThemesLoad) {
  mmThemes themes;
  ASSERT_TRUE(themes.Parse(Wide(Platform::ProgramFolder() / "Config" / "mmThemes.xml")));
  ASSERT_GE(themes.Count(), 12);
  for (int i = 0; i < themes.Count(); ++i) {
    const mmTheme& theme = *themes.GetMMThemeAt(i);
    // The lookup returns the first theme with an ID, so getting this very theme back means no
    // earlier one shares it.
    EXPECT_EQ(themes.GetMMThemeByID(theme.GetID()), &theme) << i;
    EXPECT_GE(theme.FormatSchemes().size(), 3u) << i;
    // A topic takes its format and its font from the same level, so the two lists must be equally
    // long; line and layout schemes are paired in the same way for connectors.
    EXPECT_EQ(theme.FormatSchemes().size(), theme.FontSchemes().size()) << i;
    EXPECT_EQ(theme.LineSchemes().size(), theme.LayoutSchemes().size()) << i;
    EXPECT_GT(theme.FormatSchemes()[0].m_line.m_weight, 0.0f) << i;
  }
}

}  // namespace
