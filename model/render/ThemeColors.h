#pragma once
// The library of colour schemes, read from and written to a theme colour
// file ("ThemeColors.xml" for the user's schemes, "PresetThemeColors.xml"
// for the predefined ones), and the process-wide pool of colours from which
// new shapes take random colours.
#include <string>
#include <vector>

#include "model/render/ThemeColor.h"
#include "model/render/ThemeLibrary.h"

class ThemeColors : public ThemeLibrary<ThemeColor> {
 public:
  ThemeColors() : ThemeLibrary("ThemeColors") {}

  // Appends the file's schemes; the first file with a "ColorPool" fills
  // the pool. False, with nothing added, when the file cannot be read or
  // parsed or has no root.
  bool Parse(const std::wstring& path);
  // Fills the pool from the element's children ("#RRGGBB" each) when it
  // is still empty; false when it already holds colours.
  static bool ParseColorPool(const rapidxml::xml_node<>* element, unsigned flags);
  // The schemes whose predefined flag differs from `predefined`. False when
  // the file cannot be created.
  bool SaveTo(const std::wstring& path, bool predefined) const { return SaveAll(path, predefined); }

  // Null when i is out of range.
  const ThemeColor* GetThemeClrAt(int i) const { return At(i); }
  ThemeColor* GetThemeClrAt(int i) { return At(i); }
  // The first scheme when i is out of range; the library must not be empty.
  const ThemeColor& operator[](int i) const { return AtOrFirst(i); }
  // The first equal scheme's index, or -1.
  int GetThemeClrIdx(const ThemeColor& theme) const { return IndexOf(theme); }
  const ThemeColor* GetThemeClrByName(const std::wstring& name) const { return ByName(name); }
  const ThemeColor* GetThemeClrByID(int id) const;

  // False for an empty name; otherwise the caller's scheme is renamed until
  // its name is unique and a copy goes to the front.
  bool AddClrTheme(ThemeColor& theme) { return Add(theme); }
  bool DeleteClrTheme(int i) { return Delete(i); }

  // A pool colour, reseeding the random sequence from the clock when asked;
  // `exclude` leaves out the pool's last nine colours. With too few
  // colours to choose from it chooses among the default palette's accents.
  static Gdiplus::Color GetRandColorFromPool(bool reseed, bool exclude);
  static std::vector<Gdiplus::Color> vecColorPool;
};
