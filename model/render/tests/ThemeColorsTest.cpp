/*
 * Checks the library of colour schemes: adding and finding schemes, saving and reading them as XML
 * files, and drawing random colours from a pool. The schemes belong to one library object, while
 * the pool is static and filled by Parse, so the fixture empties it around each test. Files go
 * through a test folder, except for the last test, which loads the schemes installed with the
 * program.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "model/render/ThemeColors.h"
#include "platform/core/Folders.h"
#include "platform/core/Paths.h"
#include "platform/testing/TestFolder.h"

namespace {

using Gdiplus::Color;

// All entries are the same grey except entry 3, the fill, so one colour is enough to tell two
// schemes apart.
ThemeColor Named(const std::wstring& name, Gdiplus::ARGB fill = 0xFF2E6DA4, bool predefined = false) {
  Color colors[12];
  for (Color& color : colors) color = Color(0xFF808080);
  colors[3] = Color(fill);
  ThemeColor theme(name, colors, 12);
  theme.SetPreDefine(predefined);
  return theme;
}

std::wstring Wide(const std::filesystem::path& path) { return Platform::WideFromPath(path); }

// The pool is shared by the whole process; every test starts it empty.
class ThemeColorsTest : public ::testing::Test {
 protected:
  // Parse does not replace a pool that is already filled, so one left over from an earlier test
  // would hide the pool being read.
  void SetUp() override { ThemeColors::vecColorPool.clear(); }
  void TearDown() override { ThemeColors::vecColorPool.clear(); }
  TestFolder m_folder;
};

TEST_F(ThemeColorsTest, AddingRenamesUntilUniqueAndPutsTheCopyFirst) {
  ThemeColors library;
  ThemeColor blue = Named(L"Blue");
  ThemeColor blue1 = Named(L"Blue1");
  EXPECT_TRUE(library.AddClrTheme(blue));
  EXPECT_TRUE(library.AddClrTheme(blue1));
  ThemeColor again = Named(L"Blue");
  EXPECT_TRUE(library.AddClrTheme(again));
  // Blue is taken and becomes Blue1, which is taken too and becomes Blue11. The caller's object is
  // renamed along with the stored copy.
  EXPECT_EQ(again.GetName(), L"Blue11");
  EXPECT_EQ(library[0].GetName(), L"Blue11");
  ThemeColor unnamed = Named(L"");
  EXPECT_FALSE(library.AddClrTheme(unnamed));
  EXPECT_EQ(library.GetCount(), 3);
  // New schemes go to the front, so the order is now Blue11, Blue1, Blue.
  EXPECT_EQ(library.GetThemeClrIdx(blue1), 1);
  EXPECT_EQ(library.GetThemeClrByName(L"Blue"), library.GetThemeClrAt(2));
  EXPECT_EQ(library.GetThemeClrAt(3), nullptr);
  // The index operator answers an index past the end with the first scheme, whereas GetThemeClrAt
  // gives null.
  EXPECT_EQ(&library[7], &library[0]);
  EXPECT_FALSE(library.DeleteClrTheme(3));
  EXPECT_TRUE(library.DeleteClrTheme(0));
  EXPECT_EQ(library.GetCount(), 2);
}

// Saving with true keeps the user's schemes, with false the predefined
// ones; what is written reads back equal.
TEST_F(ThemeColorsTest, SavesTheChosenSchemesAndReadsThemBackEqual) {
  ThemeColors library;
  ThemeColor preset = Named(L"Preset", 0xFF112233, true);
  ThemeColor own = Named(L"Own", 0xFF445566);
  library.AddClrTheme(preset);
  library.AddClrTheme(own);
  for (const bool predefined : {true, false}) {
    const std::wstring path = Wide(m_folder.Path() / (predefined ? "user.xml" : "preset.xml"));
    ASSERT_TRUE(library.SaveTo(path, predefined));
    ThemeColors back;
    ASSERT_TRUE(back.Parse(path));
    ASSERT_EQ(back.GetCount(), 1);
    EXPECT_EQ(back[0], predefined ? own : preset);
  }
  // Compares the raw start of the file, fixing the version, the tab indent and Name as the first
  // attribute.
  const std::string written = TestFolder::Read(m_folder.Path() / "user.xml");
  EXPECT_EQ(written.rfind("<ThemeColors Version=\"7.9\">\n\t<ThemeColor Name=\"Own\"", 0), 0u) << written;
  // Saving does not create a missing folder.
  EXPECT_FALSE(library.SaveTo(Wide(m_folder.Path() / "missing" / "x.xml"), true));
}

TEST_F(ThemeColorsTest, UnreadableFilesAddNothing) {
  ThemeColors library;
  // The second text breaks off after a complete opening tag; its scheme A must not reach the
  // library, as the count of 0 confirms.
  for (const char* text : {"", "<ThemeColors><ThemeColor Name=\"A\">", "not xml"}) {
    EXPECT_FALSE(library.Parse(Wide(m_folder.Write("bad.xml", text)))) << text;
  }
  EXPECT_FALSE(library.Parse(Wide(m_folder.Path() / "none.xml")));
  EXPECT_EQ(library.GetCount(), 0);
  // Unknown children are skipped, and any root name is accepted.
  EXPECT_TRUE(
      library.Parse(Wide(m_folder.Write("odd.xml", "<Colors><Other/><ThemeColor Name=\"A\" ID=\"4\"/></Colors>"))));
  ASSERT_EQ(library.GetCount(), 1);
  EXPECT_EQ(library.GetThemeClrByID(4), library.GetThemeClrAt(0));
}

TEST_F(ThemeColorsTest, TheFirstPoolReadStays) {
  const auto pool = [this](const std::string& colors) {
    // Each call overwrites the same file, so only the library's own state can carry the first pool
    // over.
    return Wide(m_folder.Write("pool.xml", "<ThemeColors><ColorPool>" + colors + "</ColorPool></ThemeColors>"));
  };
  ThemeColors library;
  ASSERT_TRUE(library.Parse(pool("<C>bad</C><C>#102030</C><C></C><C>#zz</C>")));
  // Four elements give three entries. Bad text at the front is stored as black, and the two
  // elements after #102030 together add one repeat of it.
  const std::vector<Color> expected = {Color(0xFF000000), Color(0xFF102030), Color(0xFF102030)};
  EXPECT_EQ(ThemeColors::vecColorPool, expected);
  // The parse succeeds even though its pool is ignored.
  ASSERT_TRUE(library.Parse(pool("<C>#FFFFFF</C>")));
  EXPECT_EQ(ThemeColors::vecColorPool, expected);
}

// With no pool, or one holding no more than the excluded colours, random
// colours come from the default palette instead of a division by zero.
TEST_F(ThemeColorsTest, RandomColoursFallBackToTheDefaultPalette) {
  const std::set<Gdiplus::ARGB> palette = {0xFF2E6DA4, 0xFF1F4E79, 0xFFE07A2E, 0xFF5B9E47, 0xFF8A5BA8, 0xFF2FA3B5};
  for (const size_t size : {0, 9}) {
    // Black is not in the default palette, so a colour wrongly drawn from the pool would be
    // noticed.
    ThemeColors::vecColorPool.assign(size, Color(0xFF000000));
    for (int i = 0; i < 20; ++i)
      EXPECT_EQ(palette.count(ThemeColors::GetRandColorFromPool(i == 0, true).GetValue()), 1u) << size;
  }
  ThemeColors::vecColorPool.assign(9, Color(0xFF010101));
  // With false as the second argument nothing is excluded, and nine entries are enough to draw
  // from.
  EXPECT_EQ(ThemeColors::GetRandColorFromPool(false, false).GetValue(), 0xFF010101u);
  // Ten entries less the nine excluded leave one candidate, the first, so the new colour at the
  // end must not come up.
  ThemeColors::vecColorPool.push_back(Color(0xFF020202));
  for (int i = 0; i < 10; ++i) EXPECT_EQ(ThemeColors::GetRandColorFromPool(false, true).GetValue(), 0xFF010101u);
}

TEST_F(ThemeColorsTest, TheShippedSchemesLoadWithTheirPool) {
  ThemeColors library;
  ASSERT_TRUE(library.Parse(Wide(Platform::ProgramFolder() / "Config" / "ThemeColors.xml")));
  ASSERT_EQ(library.GetCount(), 20);
  std::set<int> ids;
  std::set<std::wstring> names;
  for (int i = 0; i < library.GetCount(); ++i) {
    ids.insert(library[i].GetID());
    names.insert(library[i].GetName());
    // Black is what an unreadable fill turns into, so it would point to a damaged entry.
    EXPECT_NE(library[i].GetColorByPos(3, 0).ToColor().GetValue(), 0xFF000000u) << i;
  }
  EXPECT_EQ(ids.size(), 20u);
  EXPECT_EQ(names.size(), 20u);
  // More than nine entries are needed for a draw with exclusion to use the pool at all.
  EXPECT_GT(ThemeColors::vecColorPool.size(), 9u);
}

}  // namespace
