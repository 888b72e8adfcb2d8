/*
 * Fills the colour lists of a palette either from fixed tables or from a theme's colour scheme.
 * InitColorLists sets all three lists, with names; FillFromTheme then replaces the theme colours
 * and their variants but leaves the standard colours as they were. In both cases the variants are
 * stored row by row, so the entry for a row and column is at row * kColumns + column.
 */
#include "app/format/RibbonColorLists.h"

#include <algorithm>
#include <array>

#include "model/render/ThemeColor.h"

namespace {

struct NamedRgb {
  unsigned char r, g, b;
  const wchar_t* name;
};

// The order is that of the columns in kTintRows, and each name also begins the names of the
// variants in its column. Moving an entry here means moving its column in every tint row.
constexpr std::array<NamedRgb, 10> kThemeColors{{{255, 255, 255, L"White, Background 1"},
                                                 {0, 0, 0, L"Black, Text 1"},
                                                 {238, 236, 225, L"Tan, Background 2"},
                                                 {31, 73, 125, L"Dark Blue, Text 2"},
                                                 {79, 129, 189, L"Blue, Accent 1"},
                                                 {192, 80, 77, L"Red, Accent 2"},
                                                 {155, 187, 89, L"Olive Green, Accent 3"},
                                                 {128, 100, 162, L"Purple, Accent 4"},
                                                 {75, 172, 198, L"Aqua, Accent 5"},
                                                 {245, 150, 70, L"Orange, Accent 6"}}};

// Per row the variant texts of column 1, column 2, column 3 and columns 4
// to 10, and the row's ten colours.
struct TintRow {
  // Four texts serve ten columns, because columns 4 to 10 share the last one.
  std::array<const wchar_t*, 4> variants;
  // Red, green and blue for each column, in the order of kThemeColors.
  std::array<std::array<unsigned char, 3>, 10> colours;
};

// The variants are stored ready-made and not calculated, so changing a base colour in kThemeColors
// leaves its tints and shades as they are. The row order here is the order in which they enter the
// list.
constexpr std::array<TintRow, 5> kTintRows{{
    {{L"Darker 5%", L"Lighter 50%", L"Darker 10%", L"Lighter 80%"},
     {{{242, 242, 242},
       {127, 127, 127},
       {221, 217, 195},
       {210, 218, 229},
       {217, 228, 240},
       {244, 219, 218},
       {234, 241, 221},
       {229, 223, 235},
       {216, 237, 242},
       {255, 234, 218}}}},
    {{L"Darker 15%", L"Lighter 35%", L"Darker 25%", L"Lighter 60%"},
     {{{215, 215, 215},
       {89, 89, 89},
       {196, 189, 151},
       {161, 180, 201},
       {179, 202, 226},
       {233, 184, 182},
       {213, 226, 188},
       {203, 191, 215},
       {176, 220, 231},
       {255, 212, 181}}}},
    {{L"Darker 25%", L"Lighter 25%", L"Darker 50%", L"Lighter 40%"},
     {{{190, 190, 190},
       {65, 65, 65},
       {148, 138, 84},
       {115, 143, 175},
       {143, 177, 213},
       {222, 149, 147},
       {192, 213, 155},
       {177, 160, 197},
       {137, 203, 218},
       {255, 191, 145}}}},
    {{L"Darker 35%", L"Lighter 15%", L"Darker 75%", L"Darker 25%"},
     {{{163, 163, 163},
       {42, 42, 42},
       {74, 69, 42},
       {20, 57, 92},
       {54, 96, 139},
       {149, 63, 60},
       {114, 139, 71},
       {97, 76, 119},
       {41, 128, 146},
       {190, 112, 59}}}},
    {{L"Darker 50%", L"Lighter 5%", L"Darker 75%", L"Darker 50%"},
     {{{126, 126, 126},
       {20, 20, 20},
       {30, 28, 17},
       {17, 40, 64},
       {38, 66, 94},
       {100, 44, 43},
       {77, 93, 49},
       {67, 53, 81},
       {31, 86, 99},
       {126, 77, 42}}}},
}};

constexpr std::array<NamedRgb, 10> kStandardColors{{{200, 15, 18, L"Dark Red"},
                                                    {255, 20, 24, L"Red"},
                                                    {255, 191, 40, L"Orange"},
                                                    {255, 255, 49, L"Yellow"},
                                                    {138, 207, 87, L"Light Green"},
                                                    {0, 175, 84, L"Green"},
                                                    {0, 174, 238, L"Light Blue"},
                                                    {0, 111, 189, L"Blue"},
                                                    {0, 36, 95, L"Black"},
                                                    {114, 50, 157, L"Purple"}}};

// A scheme's variant rows below its base colours.
constexpr int kVariantRows = 6;

// Keeps the table's order and makes the colours opaque, as wxColour does when given no alpha.
std::vector<PaletteColor> Listed(const std::array<NamedRgb, 10>& table) {
  std::vector<PaletteColor> colours;
  for (const NamedRgb& c : table) colours.push_back({wxColour(c.r, c.g, c.b), c.name});
  return colours;
}

// Only red, green and blue are taken over; the scheme colour's alpha is dropped. The name stays
// empty, so entries from a theme carry no text, unlike those of the fixed tables.
PaletteColor FromScheme(const ThemeColor& scheme, int row, int column) {
  const Gdiplus::Color value = scheme.GetColorByPos(row, column).ToColor();
  return {wxColour(value.GetR(), value.GetG(), value.GetB()), {}};
}

}  // namespace

void RibbonColorLists::InitColorLists() {
  m_themeColors = Listed(kThemeColors);
  m_standardColors = Listed(kStandardColors);
  // The other two lists are replaced by assignment, but this one is appended to, so without
  // clearing it a second call would double it.
  m_tintsAndShades.clear();
  for (const TintRow& row : kTintRows)
    for (int column = 0; column < kColumns; ++column) {
      const auto& rgb = row.colours[static_cast<size_t>(column)];
      // Columns counted from 0: 0 to 2 have their own text and 3 to 9 are held at index 3. Row 0,
      // column 4 gives "Blue, Accent 1, Lighter 80%" with the colour 217, 228, 240; row 1, column
      // 2 gives "Tan, Background 2, Darker 25%". The tables have ten columns, so kColumns must not
      // exceed ten.
      const wchar_t* variant = row.variants[static_cast<size_t>(std::min(column, 3))];
      m_tintsAndShades.push_back({wxColour(rgb[0], rgb[1], rgb[2]),
                                  std::wstring(kThemeColors[static_cast<size_t>(column)].name) + L", " + variant});
    }
}

// Can be called repeatedly, since both lists are emptied before they are refilled.
void RibbonColorLists::FillFromTheme(const ThemeColor& scheme) {
  m_themeColors.clear();
  m_tintsAndShades.clear();
  // The scheme is addressed with the slot first and the variant second, and variant 0 is the base
  // colour.
  for (int slot = 0; slot < kColumns; ++slot) m_themeColors.push_back(FromScheme(scheme, slot, 0));
  // The variant is the outer loop, so the first variant of every slot comes before the second of
  // any, matching the row-by-row order of InitColorLists. This gives six rows, where the fixed
  // table gives five.
  for (int variant = 1; variant <= kVariantRows; ++variant)
    for (int slot = 0; slot < kColumns; ++slot) m_tintsAndShades.push_back(FromScheme(scheme, slot, variant));
}
