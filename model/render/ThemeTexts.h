#pragma once
// The library of text schemes, read from and written to a theme font file
// ("ThemeFonts.xml" for the user's schemes, "PresetThemeFonts.xml" for the
// predefined ones) whose root is "ThemeTexts".
#include <string>

#include "model/render/ThemeLibrary.h"
#include "model/render/ThemeText.h"

class ThemeTexts : public ThemeLibrary<ThemeText> {
 public:
  ThemeTexts() : ThemeLibrary("ThemeTexts") {}

  bool Parse(const std::wstring& path) { return ParseAll(path); }
  bool SaveTo(const std::wstring& path, bool predefined) const { return SaveAll(path, predefined); }

  const ThemeText* GetThemeTxtAt(int i) const { return At(i); }
  ThemeText* GetThemeTxtAt(int i) { return At(i); }
  const ThemeText& operator[](int i) const { return AtOrFirst(i); }
  int GetThemeTxtIdx(const ThemeText& theme) const { return IndexOf(theme); }
  bool AddTxtTheme(ThemeText& theme) { return Add(theme); }
  bool DeleteTxtTheme(int i) { return Delete(i); }
};
