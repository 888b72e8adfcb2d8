#pragma once
// The library of effect schemes, read from and written to a theme effect
// file ("ThemeEffects.xml" for the user's schemes, "PresetThemeEffects.xml"
// for the predefined ones) whose root is "ThemeEffects".
#include <string>

#include "model/render/ThemeEffect.h"
#include "model/render/ThemeLibrary.h"

class ThemeEffects : public ThemeLibrary<ThemeEffect> {
 public:
  ThemeEffects() : ThemeLibrary("ThemeEffects") {}

  bool Parse(const std::wstring& path) { return ParseAll(path); }
  bool SaveTo(const std::wstring& path, bool predefined) const { return SaveAll(path, predefined); }

  const ThemeEffect* GetThemeEffAt(int i) const { return At(i); }
  ThemeEffect* GetThemeEffAt(int i) { return At(i); }
  const ThemeEffect& operator[](int i) const { return AtOrFirst(i); }
  int GetThemeEffIdx(const ThemeEffect& theme) const { return IndexOf(theme); }
  bool AddEffTheme(ThemeEffect& theme) { return Add(theme); }
  bool DeleteEffTheme(int i) { return Delete(i); }
};
