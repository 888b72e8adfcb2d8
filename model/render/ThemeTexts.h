#pragma once
// The library of text schemes, read from and written to a theme font file
// ("ThemeFonts.xml" for the user's schemes, "PresetThemeFonts.xml" for the
// predefined ones).
#include <string>
#include <vector>

#include "model/render/ThemeText.h"

class ThemeTexts {
 public:
  // Appends every child of a "ThemeTexts" root as a scheme. False, with
  // nothing added, when the file cannot be read or parsed or its root has
  // another name.
  bool Parse(const std::wstring& path);
  // The schemes whose predefined flag differs from `predefined`. False when
  // the file cannot be created.
  bool SaveTo(const std::wstring& path, bool predefined) const;

  int GetCount() const { return static_cast<int>(m_themes.size()); }
  // Null when i is out of range.
  const ThemeText* GetThemeTxtAt(int i) const;
  ThemeText* GetThemeTxtAt(int i);
  // The first scheme when i is out of range; the library must not be empty.
  const ThemeText& operator[](int i) const;
  // The first equal scheme's index, or -1.
  int GetThemeTxtIdx(const ThemeText& theme) const;

  // False for an empty name; otherwise the caller's scheme is renamed until
  // its name is unique and a copy goes to the front.
  bool AddTxtTheme(ThemeText& theme);
  bool DeleteTxtTheme(int i);

 private:
  std::vector<ThemeText> m_themes;
};
