/*
 * Loads the theme lists from XML files in a user folder and a program folder, saves them and
 * deletes entries from them. Load reads a user file and a preset file into the same list, so the
 * predefined flag is what tells the entries apart afterwards: saving and deleting both go by it.
 * The mind map themes differ in that they come from the program folder alone and have no save.
 */
#include "app/frame/ThemeLists.h"

#include <filesystem>
#include <utility>

#include "platform/core/Paths.h"

namespace {

constexpr wchar_t kColorSetsFile[] = L"ThemeColors.xml";
constexpr wchar_t kPresetColorSetsFile[] = L"PresetThemeColors.xml";
constexpr wchar_t kFontSetsFile[] = L"ThemeFonts.xml";
constexpr wchar_t kPresetFontSetsFile[] = L"PresetThemeFonts.xml";
constexpr wchar_t kEffectSetsFile[] = L"ThemeEffects.xml";
constexpr wchar_t kPresetEffectSetsFile[] = L"PresetThemeEffects.xml";
constexpr wchar_t kThemesFile[] = L"Themes.xml";
constexpr wchar_t kPresetThemesFile[] = L"PresetThemes.xml";
constexpr wchar_t kMindMapThemesFile[] = L"mmThemes.xml";

// The saves write the entries whose predefined flag differs from this.
constexpr bool kUserEntriesOnly = true;

// With the error code passed, a path that cannot be examined counts as absent instead of throwing.
bool FileExists(const std::wstring& path) {
  std::error_code error;
  return std::filesystem::exists(Platform::PathFromWide(path), error);
}

}  // namespace

// File names are appended to the folders as they stand, so both must end with a separator.
ThemeLists::ThemeLists(std::wstring userFolder, std::wstring programFolder)
    : m_userFolder(std::move(userFolder)), m_programFolder(std::move(programFolder)) {}

void ThemeLists::LoadAll() {
  LoadThemeColorSets();
  LoadThemeSets();
  LoadThemeEffectSets();
  LoadThemeFontSets();
}

// A user file that exists hides the program's one of that name, even when
// it is empty or damaged: what the user saved last is what the user gets.
// Files that cannot be read add nothing, and the others are read all the
// same.
template <typename List>
void ThemeLists::Load(List& list, const wchar_t* userFile, const wchar_t* presetFile) {
  const std::wstring userPath = m_userFolder + userFile;
  list.Parse(FileExists(userPath) ? userPath : m_programFolder + userFile);
  list.Parse(m_programFolder + presetFile);
}

template <typename List>
bool ThemeLists::Save(const List& list, const wchar_t* userFile) const {
  // The program folder is tried only when saving to the user folder fails. Load picks up that copy
  // as long as no user file of the same name exists.
  return list.SaveTo(m_userFolder + userFile, kUserEntriesOnly) ||
         list.SaveTo(m_programFolder + userFile, kUserEntriesOnly);
}

void ThemeLists::LoadThemeColorSets() { Load(m_colorSets, kColorSetsFile, kPresetColorSetsFile); }

void ThemeLists::LoadThemeSets() {
  Load(m_themes, kThemesFile, kPresetThemesFile);
  m_mindMapThemes.Parse(m_programFolder + kMindMapThemesFile);
  // The themes are given the address of a member, which stays the same when the colour sets are
  // loaded again.
  m_mindMapThemes.SetThemeColors(&m_colorSets);
}

void ThemeLists::LoadThemeEffectSets() { Load(m_effectSets, kEffectSetsFile, kPresetEffectSetsFile); }

void ThemeLists::LoadThemeFontSets() { Load(m_fontSets, kFontSetsFile, kPresetFontSetsFile); }

bool ThemeLists::SaveThemeColorSets() const { return Save(m_colorSets, kColorSetsFile); }

bool ThemeLists::SaveThemeFontSets() const { return Save(m_fontSets, kFontSetsFile); }

bool ThemeLists::SaveThemeEffectSets() const { return Save(m_effectSets, kEffectSetsFile); }

bool ThemeLists::SaveThemeSets() const { return Save(m_themes, kThemesFile); }

// A position for which the list gives no theme counts as not the user's, so DeleteUserTheme
// refuses it.
bool ThemeLists::IsUserTheme(int position) const {
  const Theme* theme = m_themes.GetThemeAt(position);
  return theme && !theme->IsPreDefine();
}

// kNotSaved means that the theme is gone from the list in memory although neither folder took the
// file.
ThemeLists::Deletion ThemeLists::DeleteUserTheme(int position) {
  if (!IsUserTheme(position)) return Deletion::kRefused;
  m_themes.DeleteTheme(position);
  return SaveThemeSets() ? Deletion::kDeleted : Deletion::kNotSaved;
}

bool ThemeLists::IsUserColorSet(int position) const {
  const ThemeColor* colors = m_colorSets.GetThemeClrAt(position);
  return colors && !colors->IsPreDefine();
}

// Works like DeleteUserTheme: the check comes before the deletion, so a refusal leaves both the
// list and the file untouched.
ThemeLists::Deletion ThemeLists::DeleteUserColorSet(int position) {
  if (!IsUserColorSet(position)) return Deletion::kRefused;
  m_colorSets.DeleteClrTheme(position);
  return SaveThemeColorSets() ? Deletion::kDeleted : Deletion::kNotSaved;
}
