// The frame's theme lists: the user's file, or the program's file of that
// name while the user has none, followed by the program's presets; saves
// that keep only the user's entries and fall back to the program's folder;
// a user theme deleted for good and a predefined one refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/frame/ThemeLists.h"
#include "platform/core/Paths.h"
#include "platform/testing/TestFolder.h"

namespace {

using Names = std::vector<std::wstring>;

// The folders given to ThemeLists here end in a slash, which the bare path does not have.
std::wstring FolderOf(const std::filesystem::path& path) { return Platform::WideFromPath(path) + L"/"; }

// A theme file of the named themes, in that order, all with the flag.
void WriteThemes(const std::filesystem::path& file, const Names& names, bool predefined) {
  std::filesystem::create_directories(file.parent_path());
  Themes themes;
  // AddTheme puts a theme at the front, so the names are added from last to first: for Harbour,
  // Meadow the loop adds Meadow, then Harbour before it.
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    Theme theme;
    theme.SetName(*name);
    theme.SetPreDefine(predefined);
    themes.AddTheme(theme);
  }
  // The second argument is false for a preset file, whose flagged themes must be written too. A
  // failed ASSERT leaves only this helper; the calling test runs on with the failure recorded.
  ASSERT_TRUE(themes.SaveTo(Platform::WideFromPath(file), !predefined));
}

Names ThemeNames(const Themes& themes) {
  Names names;
  for (int i = 0; i < themes.GetCount(); ++i) names.push_back(themes.GetThemeAt(i)->GetName());
  return names;
}

class ThemeListsTest : public ::testing::Test {
 protected:
  // The user's folder exists but holds no file, so a test starts with Harbour and Meadow from the
  // program's file and Office and Paper from the presets.
  void SetUp() override {
    WriteThemes(program / "Themes.xml", {L"Harbour", L"Meadow"}, false);
    WriteThemes(program / "PresetThemes.xml", {L"Office", L"Paper"}, true);
    std::filesystem::create_directories(user);
  }
  // Reads everything from disk into a new ThemeLists, so the result is what the next start would
  // show and owes nothing to lists a test holds in memory.
  Names LoadedThemes() const {
    ThemeLists lists(FolderOf(user), FolderOf(program));
    lists.LoadAll();
    return ThemeNames(lists.GetThemes());
  }

  // Must stay above the two paths: members are initialised in the order they are declared, and
  // both paths are built from this folder.
  TestFolder folder;
  const std::filesystem::path user = folder.Path() / "user";
  const std::filesystem::path program = folder.Path() / "program";
};

TEST_F(ThemeListsTest, TheUsersFileOrTheProgramsComesBeforeThePresets) {
  EXPECT_EQ(LoadedThemes(), (Names{L"Harbour", L"Meadow", L"Office", L"Paper"})) << "no user file";
  // The file exists but holds no theme: its presence decides, not its content.
  folder.Write("user/Themes.xml", "");
  EXPECT_EQ(LoadedThemes(), (Names{L"Office", L"Paper"})) << "an empty user file still hides the program's";
  WriteThemes(user / "Themes.xml", {L"Mine"}, false);
  EXPECT_EQ(LoadedThemes(), (Names{L"Mine", L"Office", L"Paper"}));
}

TEST_F(ThemeListsTest, ASaveKeepsOnlyTheUsersOwnThemes) {
  ThemeLists lists(FolderOf(user), FolderOf(program));
  lists.LoadAll();
  // Index 1 is Meadow. Once flagged as predefined it no longer counts as the user's own, so the
  // save leaves it out.
  lists.GetThemes().GetThemeAt(1)->SetPreDefine(true);
  Theme added;
  added.SetName(L"Added");
  lists.GetThemes().AddTheme(added);
  ASSERT_TRUE(lists.SaveThemeSets());
  // Office and Paper appear once each, so the save did not copy the presets into the user's file.
  EXPECT_EQ(LoadedThemes(), (Names{L"Added", L"Harbour", L"Office", L"Paper"}));
}

TEST_F(ThemeListsTest, ASaveFallsBackToTheProgramsFolder) {
  // A regular file stands where the user's folder should be, so nothing can be created below it,
  // whatever rights the test runs with.
  const std::filesystem::path blocked = folder.Write("blocked", "a file where the folder should be");
  ThemeLists lists(FolderOf(blocked), FolderOf(program));
  lists.LoadAll();
  ASSERT_EQ(lists.DeleteUserTheme(0), ThemeLists::Deletion::kDeleted);
  EXPECT_EQ(ThemeNames(lists.GetThemes()), (Names{L"Meadow", L"Office", L"Paper"}));
  // This reads through the real user folder, which still has no file, so Harbour can only be gone
  // because the program's file was rewritten.
  EXPECT_EQ(LoadedThemes(), (Names{L"Meadow", L"Office", L"Paper"})) << "the program's file was written";

  // Both folders now lie at or below a regular file, so there is nothing to load and nowhere to
  // save.
  ThemeLists nowhere(FolderOf(blocked), FolderOf(blocked / "program"));
  nowhere.LoadAll();
  EXPECT_FALSE(nowhere.SaveThemeSets());
  Theme mine;
  mine.SetName(L"Mine");
  nowhere.GetThemes().AddTheme(mine);
  EXPECT_EQ(nowhere.DeleteUserTheme(0), ThemeLists::Deletion::kNotSaved) << "reported, not silent";
  // Position 5 is past the end, and is refused before a save is tried.
  EXPECT_EQ(nowhere.DeleteUserTheme(5), ThemeLists::Deletion::kRefused);
}

TEST_F(ThemeListsTest, OnlyUserThemesAreDeleted) {
  // The four themes stand at 0 to 3: 1 is the user's Meadow, 2 the first preset, 4 one past the
  // end and -1 before the start.
  const struct {
    int position;
    bool deleted;
    Names left;
  } cases[] = {
      {1, true, {L"Harbour", L"Office", L"Paper"}},
      {2, false, {L"Harbour", L"Meadow", L"Office", L"Paper"}},
      {4, false, {L"Harbour", L"Meadow", L"Office", L"Paper"}},
      {-1, false, {L"Harbour", L"Meadow", L"Office", L"Paper"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    // The deleting case saves a list without Meadow to the user's folder; left there, it would
    // hide the program's file from the cases after it.
    std::filesystem::remove(user / "Themes.xml");
    ThemeLists lists(FolderOf(user), FolderOf(program));
    lists.LoadAll();
    EXPECT_EQ(lists.IsUserTheme(c.position), c.deleted);
    EXPECT_EQ(lists.DeleteUserTheme(c.position) == ThemeLists::Deletion::kDeleted, c.deleted);
    EXPECT_EQ(ThemeNames(lists.GetThemes()), c.left);
    EXPECT_EQ(LoadedThemes(), c.left) << "the next start";
  }
}

TEST_F(ThemeListsTest, OnlyUserColourSetsAreDeleted) {
  // Each pass writes one file with one set: Mine for the user's list, Stock for the presets.
  // Loaded, they stand at 0 and 1.
  for (const auto& [file, predefined] :
       {std::pair{"ThemeColors.xml", false}, std::pair{"PresetThemeColors.xml", true}}) {
    ThemeColors sets;
    ThemeColor set;
    set.SetName(predefined ? L"Stock" : L"Mine");
    set.SetPreDefine(predefined);
    sets.AddClrTheme(set);
    ASSERT_TRUE(sets.SaveTo(Platform::WideFromPath(program / file), !predefined));
  }
  ThemeLists lists(FolderOf(user), FolderOf(program));
  lists.LoadAll();
  ASSERT_EQ(lists.GetColorSets().GetCount(), 2);
  // The refusal is tried first, while Stock is still at 1; deleting Mine moves it to 0.
  EXPECT_EQ(lists.DeleteUserColorSet(1), ThemeLists::Deletion::kRefused) << "predefined";
  EXPECT_EQ(lists.DeleteUserColorSet(0), ThemeLists::Deletion::kDeleted);
  ThemeLists next(FolderOf(user), FolderOf(program));
  next.LoadAll();
  ASSERT_EQ(next.GetColorSets().GetCount(), 1);
  EXPECT_EQ(next.GetColorSets()[0].GetName(), L"Stock");
}

TEST_F(ThemeListsTest, MindMapThemesTakeTheColourSets) {
  ThemeLists lists(FolderOf(user), FolderOf(program));
  lists.LoadAll();
  // The addresses are compared, so the mind-map themes must refer to the very list the frame holds
  // and not to a copy of equal content.
  EXPECT_EQ(lists.GetMindMapThemes().GetThemeColors(), &lists.GetColorSets());
}

}  // namespace
