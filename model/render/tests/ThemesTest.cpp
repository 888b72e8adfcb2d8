/*
 * Checks the theme library: finding the default, adding under a size cap, deleting, and writing
 * and reading its file. AddTheme puts a theme at the front, may rename the caller's object to keep
 * names unique, and drops a theme from a full library if it can. The helpers therefore pass named
 * objects and fill the list backwards. The last test loads the shipped files and matches each
 * theme's schemes against the scheme libraries.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "model/render/ThemeColors.h"
#include "model/render/ThemeEffects.h"
#include "model/render/ThemeTexts.h"
#include "model/render/Themes.h"
#include "platform/core/Folders.h"
#include "platform/core/Paths.h"
#include "platform/testing/TestFolder.h"

namespace {

Theme NamedTheme(const std::wstring& name, bool predefined = false, bool isDefault = false) {
  Theme theme;
  theme.SetName(name);
  theme.SetPreDefine(predefined);
  theme.SetDefault(isDefault);
  return theme;
}

std::wstring WidePath(const std::filesystem::path& path) { return Platform::WideFromPath(path); }

// Themes "T0" ... in list order.
Themes Library(int count) {
  Themes library;
  for (int i = count - 1; i >= 0; --i) {
    Theme theme = NamedTheme(L"T" + std::to_wstring(i));
    library.AddTheme(theme);
  }
  return library;
}

// An index within the list wins. Index -1 gives the first theme when none is flagged; another
// index outside the list depends on the flag and gives null without one.
TEST(ThemesTest, TheDefaultThemeIsFoundByIndexOrByFlag) {
  Themes library = Library(2);
  EXPECT_EQ(library.GetDefaultTheme(-1), library.GetThemeAt(0));
  EXPECT_EQ(library.GetDefaultTheme(1), library.GetThemeAt(1));
  EXPECT_EQ(library.GetDefaultTheme(5), nullptr);
  library.GetThemeAt(1)->SetDefault(true);
  EXPECT_EQ(library.GetDefaultTheme(5), library.GetThemeAt(1));
  EXPECT_EQ(library.GetDefaultTheme(-2), library.GetThemeAt(1));
  EXPECT_EQ(Themes().GetDefaultTheme(-1), nullptr);
}

TEST(ThemesTest, AddingRenamesAndKeepsTheLibraryWithinItsCap) {
  Themes library = Library(Themes::kMaxThemes);
  // The last two themes are protected, so the search for one to drop has to pass over T29 and T28
  // and stops at T27.
  library.GetThemeAt(29)->SetPreDefine(true);
  library.GetThemeAt(28)->SetPreDefine(true);
  Theme added = NamedTheme(L"T3");
  ASSERT_TRUE(library.AddTheme(added));
  // T3 is taken, so a 1 is appended; T31 is free because the list ends at T29.
  EXPECT_EQ(added.GetName(), L"T31");
  ASSERT_EQ(library.GetCount(), Themes::kMaxThemes);
  EXPECT_EQ(library[0].GetName(), L"T31");
  EXPECT_EQ(library.GetThemeByName(L"T27"), nullptr);  // the last one not predefined
  EXPECT_NE(library.GetThemeByName(L"T28"), nullptr);
  // T26 was at 26 and moved down one place for the theme added at the front.
  EXPECT_EQ(library.GetThemeIdx(NamedTheme(L"T26")), 27);

  Theme unnamed = NamedTheme(L"");
  // A theme without a name is refused before room is made, so the full library loses nothing.
  EXPECT_FALSE(library.AddTheme(unnamed));
  EXPECT_EQ(library.GetCount(), Themes::kMaxThemes);
  // The last valid index is one below the count, so this one is refused.
  EXPECT_FALSE(library.DeleteTheme(Themes::kMaxThemes));
  EXPECT_TRUE(library.DeleteTheme(0));
  EXPECT_EQ(library.GetCount(), Themes::kMaxThemes - 1);
}

// No predefined theme may be dropped to make room, so the cap gives way and the new theme makes
// 31.
TEST(ThemesTest, AFullLibraryOfPredefinedThemesGrowsRatherThanLoseOne) {
  Themes library;
  for (int i = 0; i < Themes::kMaxThemes; ++i) {
    Theme theme = NamedTheme(L"P" + std::to_wstring(i), true);
    library.AddTheme(theme);
  }
  Theme added = NamedTheme(L"Mine");
  ASSERT_TRUE(library.AddTheme(added));
  EXPECT_EQ(library.GetCount(), Themes::kMaxThemes + 1);
}

TEST(ThemesTest, SavesTheChosenThemesAndReadsThemBackEqual) {
  TestFolder folder;
  Themes library;
  Theme preset = NamedTheme(L"Preset", true);
  Theme own = NamedTheme(L"Own", false, true);
  library.AddTheme(preset);
  library.AddTheme(own);
  // The flag selects one group, not all themes: true writes those that are not predefined, false
  // those that are. Each file therefore holds one theme.
  for (const bool predefined : {true, false}) {
    const std::wstring path = WidePath(folder.Path() / (predefined ? "user.xml" : "preset.xml"));
    ASSERT_TRUE(library.SaveTo(path, predefined));
    Themes back;
    ASSERT_TRUE(back.Parse(path));
    ASSERT_EQ(back.GetCount(), 1);
    EXPECT_EQ(back[0], predefined ? own : preset);
  }
  const std::string written = TestFolder::Read(folder.Path() / "user.xml");
  // A search from the end that may start only at position 0 is a prefix test, so the rest of the
  // file is free to differ.
  EXPECT_EQ(written.rfind("<Themes Version=\"7.9\">\n\t<Theme Name=\"Own\" PreDefine=\"FALSE\" Default=\"TRUE\">", 0),
            0u)
      << written;
  // Saving does not create the missing folder; it reports failure.
  EXPECT_FALSE(library.SaveTo(WidePath(folder.Path() / "missing" / "x.xml"), true));
}

TEST(ThemesTest, OnlyAThemesRootIsRead) {
  TestFolder folder;
  Themes library;
  // The root name is matched with its case, so a lower-case one fails like a foreign one. After
  // these failures the list is still empty.
  for (const char* text : {"", "not xml", "<themes><Theme Name=\"A\"/></themes>", "<Other><Theme Name=\"A\"/></Other>"})
    EXPECT_FALSE(library.Parse(WidePath(folder.Write("bad.xml", text)))) << text;
  EXPECT_FALSE(library.Parse(WidePath(folder.Path() / "none.xml")));
  EXPECT_EQ(library.GetCount(), 0);
  // Every child is a theme, whatever its name.
  ASSERT_TRUE(library.Parse(WidePath(folder.Write("any.xml", "<Themes><Theme Name=\"A\"/><X Name=\"B\"/></Themes>"))));
  ASSERT_EQ(library.GetCount(), 2);
  EXPECT_EQ(library[1].GetName(), L"B");
}

// The shipped themes join shipped schemes, one of them the default.
TEST(ThemesTest, TheShippedThemesLoadFromTheShippedSchemes) {
  const std::filesystem::path config = Platform::ProgramFolder() / "Config";
  Themes library;
  ThemeColors colors;
  ThemeEffects effects;
  ThemeTexts texts;
  ASSERT_TRUE(library.Parse(WidePath(config / "Themes.xml")));
  ASSERT_TRUE(colors.Parse(WidePath(config / "ThemeColors.xml")));
  ASSERT_TRUE(effects.Parse(WidePath(config / "ThemeEffects.xml")));
  ASSERT_TRUE(texts.Parse(WidePath(config / "ThemeFonts.xml")));
  // The pool is static and shared by the whole test program, so it is emptied here and leaves
  // nothing for other tests.
  ThemeColors::vecColorPool.clear();
  ASSERT_EQ(library.GetCount(), 20);
  std::set<std::wstring> names;
  for (int i = 0; i < library.GetCount(); ++i) {
    const Theme& theme = library[i];
    names.insert(theme.GetName());
    EXPECT_FALSE(theme.IsPreDefine()) << i;
    // Looking the schemes up in their own libraries shows that a theme's copy has not drifted from
    // the shipped scheme; a negative index would mean no match.
    EXPECT_GE(colors.GetThemeClrIdx(theme.GetThemeColor()), 0) << i;
    EXPECT_GE(effects.GetThemeEffIdx(theme.GetThemeEffect()), 0) << i;
    EXPECT_GE(texts.GetThemeTxtIdx(theme.GetThemeText()), 0) << i;
  }
  // The set drops duplicates, so 20 entries mean that the 20 names are unique.
  EXPECT_EQ(names.size(), 20u);
  // Index 100 is outside the list, so the answer comes from the default flag, which the first
  // theme must carry.
  EXPECT_EQ(library.GetDefaultTheme(100), library.GetThemeAt(0));
}

}  // namespace
