#pragma once
// A colour scheme: ten palette colours (White, Black, Background, Fill,
// Line, Accent1 to Accent5), each expanded into a row of itself and six
// lighter or darker variants, and the shadow and text colours. A DGColor
// names a row by its theme colour index (row + 1) and keeps its tint, so
// that re-colouring with another scheme can re-derive it.
//
// So far the scheme holds its palette; its library, XML and the format
// re-colouring come with the themes.
#include <array>
#include <string>

#include "model/render/format/DGColor.h"
#include "platform/gdiplus/Color.h"

class ThemeColor {
 public:
  static constexpr int kRows = 10;
  static constexpr int kColumns = 7;
  static constexpr int kCells = kRows * kColumns;

  // Every colour opaque black, no tints.
  ThemeColor() = default;
  // Twelve colours: White, Black, Background, Fill, Line, Accent1 to
  // Accent5, Text, Shadow; the count is not used.
  ThemeColor(std::wstring name, const Gdiplus::Color* colors, int count);
  void SetColors(const Gdiplus::Color* colors, int count);

  const std::wstring& GetName() const { return m_name; }
  // Row 0 to 9, column 0 to 6: the cell with index row + 1 and its tint;
  // outside, opaque white without index.
  DGColor GetColorByPos(int row, int column) const;

 private:
  static constexpr int kShadow = kCells;
  static constexpr int kText = kCells + 1;

  // Derives columns 1 to 6 of every row from its base colour in column 0.
  void InitColors();

  std::wstring m_name = L"SelfDefine1";
  std::array<short, kCells> m_tints{};
  std::array<Gdiplus::ARGB, kCells + 2> m_colors = Black();

  static std::array<Gdiplus::ARGB, kCells + 2> Black() {
    std::array<Gdiplus::ARGB, kCells + 2> colors;
    colors.fill(0xFF000000);
    return colors;
  }
};
