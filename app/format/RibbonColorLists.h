#pragma once
// The colour lists the ribbon's colour buttons show as groups: ten theme
// colours, their tints and shades in rows of ten, and ten standard
// colours, each with the name its tooltip shows. They start as fixed
// tables and follow the current theme once a theme fills them.
#include <wx/colour.h>

#include <string>
#include <vector>

class ThemeColor;

struct PaletteColor {
  wxColour colour;
  std::wstring name;
};

class RibbonColorLists {
 public:
  static constexpr int kColumns = 10;

  // The fixed tables: theme colours, five rows of tints and shades,
  // standard colours.
  void InitColorLists();
  // The theme colours become the scheme's ten base colours and the tints
  // and shades its six variant rows of them; the standard colours stay.
  void FillFromTheme(const ThemeColor& scheme);

  const std::vector<PaletteColor>& GetThemeColors() const { return m_themeColors; }
  const std::vector<PaletteColor>& GetTintsAndShades() const { return m_tintsAndShades; }
  const std::vector<PaletteColor>& GetStandardColors() const { return m_standardColors; }

 private:
  std::vector<PaletteColor> m_themeColors;
  std::vector<PaletteColor> m_tintsAndShades;
  std::vector<PaletteColor> m_standardColors;
};
