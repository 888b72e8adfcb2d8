/*
 * Holds a palette of ten rows by seven cells in one flat array, with the shadow and text colours
 * behind the 70 cells. Column 0 of a row is its base, from which InitColors derives the other six
 * cells and their tint codes, so it has to run again after a base changes. Lookups turn a cell
 * into a colour that carries its row + 1 and tint, or a plain colour back into a cell number.
 */
#include "model/render/ThemeColor.h"

#include <algorithm>
#include <utility>

#include "model/render/format/ColorUtil.h"

namespace {

// The six variants of a row: a tint towards white (fraction above 0) or a
// shade towards black (below 0), and the tint code stored beside it.
struct Variant {
  float fraction;
  short code;
};
using Variants = std::array<Variant, 6>;

// Dark colours get tints, light colours shades, the middle both.
constexpr Variants kDark = {{{0.21f, 21}, {0.14f, 14}, {0.10f, 10}, {0.06f, 6}, {0.03f, 3}, {0.01f, 1}}};
constexpr Variants kMiddle = {{{0.8f, 80}, {0.6f, 60}, {0.4f, 40}, {0.2f, 20}, {-0.25f, -25}, {-0.5f, -50}}};
// Shades keeping 83, 68, 54, 43, 33 and 24 per cent; -31 is the code the
// files have always carried for 68.
constexpr Variants kLight = {
    {{-0.17f, -17}, {-0.32f, -31}, {-0.46f, -46}, {-0.57f, -57}, {-0.67f, -67}, {-0.76f, -76}}};

// Lightness is the mean of the largest and smallest channel, 0 to 255. Pure red gives 255 / 2 =
// 127 and takes the middle set; 50 and 200 themselves also belong to the middle.
const Variants& VariantsOf(Gdiplus::Color base) {
  const int lightness =
      (std::max({base.GetR(), base.GetG(), base.GetB()}) + std::min({base.GetR(), base.GetG(), base.GetB()})) / 2;
  if (lightness < 50) return kDark;
  if (lightness <= 200) return kMiddle;
  return kLight;
}

}  // namespace

ThemeColor::ThemeColor(std::wstring name, const Gdiplus::Color* colors, int count) : m_name(std::move(name)) {
  SetColors(colors, count);
}

// The array must hold twelve entries, whatever the count says.
void ThemeColor::SetColors(const Gdiplus::Color* colors, int /*count*/) {
  for (int row = 0; row < kRows; ++row) m_colors[row * kColumns] = colors[row].GetValue();
  // The input has text before shadow, while the member array keeps shadow at 70 and text at 71.
  m_colors[kText] = colors[kRows].GetValue();
  m_colors[kShadow] = colors[kRows + 1].GetValue();
  InitColors();
}

std::array<Gdiplus::Color, 12> ThemeColor::GetColors() const {
  std::array<Gdiplus::Color, 12> colors;
  for (int row = 0; row < kRows; ++row) colors[row] = Gdiplus::Color(m_colors[row * kColumns]);
  colors[kRows] = Gdiplus::Color(m_colors[kText]);
  colors[kRows + 1] = Gdiplus::Color(m_colors[kShadow]);
  return colors;
}

void ThemeColor::InitColors() {
  for (int row = 0; row < kRows; ++row) {
    const Gdiplus::Color base(m_colors[row * kColumns]);
    // A base carries tint 0, which tells it from its variants.
    m_tints[row * kColumns] = 0;
    const Variants& variants = VariantsOf(base);
    for (int k = 0; k < 6; ++k) {
      const Variant& variant = variants[k];
      // The sign of the fraction picks the direction; Shade takes the amount as a positive number.
      const Gdiplus::Color derived =
          variant.fraction > 0 ? ColorUtil::Tint(base, variant.fraction) : ColorUtil::Shade(base, -variant.fraction);
      m_colors[row * kColumns + k + 1] = derived.GetValue();
      m_tints[row * kColumns + k + 1] = variant.code;
    }
  }
}

DGColor ThemeColor::GetColorByPos(int row, int column) const {
  if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return DGColor(Gdiplus::Color(0xFFFFFFFF));
  // Row 3, column 2 is cell 23 and carries index 4.
  const int cell = row * kColumns + column;
  return DGColor(Gdiplus::Color(m_colors[cell]), m_tints[cell], row + 1);
}

bool ThemeColor::operator==(const ThemeColor& other) const {
  // Comparing column 0 is enough, as InitColors derives the other columns from it alone.
  for (int row = 0; row < kRows; ++row)
    if (m_colors[row * kColumns] != other.m_colors[row * kColumns]) return false;
  return m_bPreDefine == other.m_bPreDefine && m_name == other.m_name && m_id == other.m_id &&
         m_colors[kShadow] == other.m_colors[kShadow] && m_colors[kText] == other.m_colors[kText];
}

DGColor ThemeColor::GetColorByIdx(int cell) const {
  if (cell < 0 || cell >= kCells) return DGColor(Gdiplus::Color(0xFFFFFFFF));
  return GetColorByPos(cell / kColumns, cell % kColumns);
}

int ThemeColor::GetColorIndex(Gdiplus::Color color) const {
  // Alpha is dropped on both sides of the comparison.
  const Gdiplus::ARGB rgb = color.GetValue() & 0xFFFFFF;
  // When several cells match, the highest row wins and within it the lowest column: a base shared
  // by rows 3 and 5 gives cell 35. Shadow and text are not searched.
  for (int row = kRows - 1; row >= 0; --row)
    for (int column = 0; column < kColumns; ++column)
      if ((m_colors[row * kColumns + column] & 0xFFFFFF) == rgb) return row * kColumns + column;
  return -1;
}

// Index 4 reads cell 21, the base of row 3. On false the output colour is left unchanged.
bool ThemeColor::BaseOfIndex(int index, Gdiplus::Color& base) const {
  if (index >= 1 && index <= kRows)
    base = Gdiplus::Color(m_colors[(index - 1) * kColumns]);
  else if (index == kShadowIndex)
    base = Gdiplus::Color(m_colors[kShadow]);
  else if (index == kTextIndex)
    base = Gdiplus::Color(m_colors[kText]);
  else
    return false;
  return true;
}
