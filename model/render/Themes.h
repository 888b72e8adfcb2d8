#pragma once
// The library of document themes, read from and written to a theme file
// ("Themes.xml" for the user's themes, "PresetThemes.xml" for the
// predefined ones) whose root is "Themes". It holds at most 30 themes once
// the user adds one.
#include <string>

#include "model/render/Theme.h"
#include "model/render/ThemeLibrary.h"

class Themes : public ThemeLibrary<Theme> {
 public:
  static constexpr int kMaxThemes = 30;

  Themes() : ThemeLibrary("Themes") {}

  bool Parse(const std::wstring& path) { return ParseAll(path); }
  bool SaveTo(const std::wstring& path, bool predefined) const { return SaveAll(path, predefined); }

  const Theme* GetThemeAt(int i) const { return At(i); }
  Theme* GetThemeAt(int i) { return At(i); }
  const Theme& operator[](int i) const { return AtOrFirst(i); }
  int GetThemeIdx(const Theme& theme) const { return IndexOf(theme); }
  const Theme* GetThemeByName(const std::wstring& name) const { return ByName(name); }
  // -1 stands for the first theme; a valid index gives that theme; any
  // other index the first theme marked default. Null when there is none.
  const Theme* GetDefaultTheme(int i) const;

  // False for an empty name; otherwise the caller's theme is renamed until
  // its name is unique, a full library gives up its last user theme, and a
  // copy goes to the front.
  bool AddTheme(Theme& theme) { return Add(theme, kMaxThemes); }
  bool DeleteTheme(int i) { return Delete(i); }
};
