#pragma once
// The theme parts the user picks from for as long as the program runs:
// colour sets, font sets, effect sets, themes and mind-map themes. Each of
// the first four comes from the user's file (or, while the user has none,
// the program's file of that name) followed by the program's preset file,
// in file order; only the user's own entries (predefined flag clear) are
// ever written back. The galleries address an entry by its position.
#include <string>

#include "model/render/ThemeColors.h"
#include "model/render/ThemeEffects.h"
#include "model/render/ThemeTexts.h"
#include "model/render/Themes.h"
#include "model/render/mmThemes.h"

class ThemeLists {
 public:
  // Both folders end with a separator: the user's configuration folder and
  // the program's, which alone holds the preset and mind-map theme files.
  ThemeLists(std::wstring userFolder, std::wstring programFolder);
  ThemeLists(const ThemeLists&) = delete;
  ThemeLists& operator=(const ThemeLists&) = delete;

  // Fills every list once, in the order the frame needs them: the
  // mind-map themes take their colours from the colour sets.
  void LoadAll();
  void LoadThemeColorSets();
  // The themes, then the mind-map themes, which get the colour sets.
  void LoadThemeSets();
  void LoadThemeEffectSets();
  void LoadThemeFontSets();

  // Write the user's entries to the user's file, or to the program's file
  // of that name when the user's cannot be written. False when neither
  // could; the list is unchanged either way.
  bool SaveThemeColorSets() const;
  bool SaveThemeFontSets() const;
  bool SaveThemeEffectSets() const;
  bool SaveThemeSets() const;

  // What a deletion did: nothing (a predefined entry or a position with
  // none), the entry removed and the list written, or the entry removed
  // but the list not written anywhere, so the next start brings it back.
  enum class Deletion { kRefused, kDeleted, kNotSaved };
  // Removes the user's theme at the position and writes the user's themes
  // back.
  Deletion DeleteUserTheme(int position);
  // Whether there is a theme at the position that the user may delete.
  bool IsUserTheme(int position) const;
  // The same for the colour sets.
  Deletion DeleteUserColorSet(int position);
  bool IsUserColorSet(int position) const;

  ThemeColors& GetColorSets() { return m_colorSets; }
  const ThemeColors& GetColorSets() const { return m_colorSets; }
  ThemeTexts& GetFontSets() { return m_fontSets; }
  const ThemeTexts& GetFontSets() const { return m_fontSets; }
  ThemeEffects& GetEffectSets() { return m_effectSets; }
  const ThemeEffects& GetEffectSets() const { return m_effectSets; }
  Themes& GetThemes() { return m_themes; }
  const Themes& GetThemes() const { return m_themes; }
  mmThemes& GetMindMapThemes() { return m_mindMapThemes; }

 private:
  template <typename List>
  void Load(List& list, const wchar_t* userFile, const wchar_t* presetFile);
  template <typename List>
  bool Save(const List& list, const wchar_t* userFile) const;

  std::wstring m_userFolder;
  std::wstring m_programFolder;
  ThemeColors m_colorSets;
  ThemeTexts m_fontSets;
  ThemeEffects m_effectSets;
  Themes m_themes;
  mmThemes m_mindMapThemes;
};
