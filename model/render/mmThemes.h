#pragma once
// The mind-map themes the program reads at start from "mmThemes.xml", and
// the colour-scheme library their colour variants come from.
#include <memory>
#include <string>
#include <vector>

#include "model/render/mmTheme.h"

class ThemeColors;

class mmThemes {
 public:
  mmThemes() = default;
  mmThemes(const mmThemes&) = delete;
  mmThemes& operator=(const mmThemes&) = delete;

  // Appends one theme per child of the root "mmThemes"; false, adding
  // nothing, when the file cannot be read or parsed or has another root.
  bool Parse(const std::wstring& path);
  // Every theme in order; the flag is not used. False when the file cannot
  // be created.
  bool SaveTo(const std::wstring& path, bool predefined) const;

  int Count() const { return static_cast<int>(m_themes.size()); }
  // Null when i is out of range.
  mmTheme* GetMMThemeAt(int i) const;
  // The first theme with that ID, or null.
  mmTheme* GetMMThemeByID(int id) const;
  // A new empty theme owned by this list, appended.
  mmTheme* AddMMTheme();

  void SetThemeColors(const ThemeColors* colors) { m_colors = colors; }
  const ThemeColors* GetThemeColors() const { return m_colors; }

 private:
  std::vector<std::unique_ptr<mmTheme>> m_themes;
  const ThemeColors* m_colors = nullptr;
};
