#pragma once
// A colour scheme: ten palette colours (White, Black, Background, Fill,
// Line, Accent1 to Accent5), each expanded into a row of itself and six
// lighter or darker variants, and the shadow and text colours. A DGColor
// names a row by its theme colour index (row + 1; 11 the shadow, 12 the
// text colour) and keeps its tint, so that re-colouring with another
// scheme re-derives it.
#include <array>
#include <string>
#include <utility>

#include <rapidxml/rapidxml.hpp>

#include "model/render/format/DGColor.h"
#include "platform/gdiplus/drawing/Color.h"

class Paint;
class ShapeFormat;
class TextFormat;

class ThemeColor {
 public:
  static constexpr int kRows = 10;
  static constexpr int kColumns = 7;
  static constexpr int kCells = kRows * kColumns;
  static constexpr int kShadowIndex = 11;
  static constexpr int kTextIndex = 12;
  // The quick styles' placeholder: effect schemes are drawn in index 5.
  static constexpr int kPlaceholderIndex = 5;

  // Every colour opaque black, no tints.
  ThemeColor() = default;
  // Twelve colours: White, Black, Background, Fill, Line, Accent1 to
  // Accent5, Text, Shadow; the count is not used.
  ThemeColor(std::wstring name, const Gdiplus::Color* colors, int count);
  void SetColors(const Gdiplus::Color* colors, int count);
  // The twelve colours in SetColors' order.
  std::array<Gdiplus::Color, 12> GetColors() const;

  // Base colours, shadow, text, name, ID and predefined flag.
  bool operator==(const ThemeColor& other) const;
  bool operator!=(const ThemeColor& other) const { return !(*this == other); }

  int GetID() const { return m_id; }
  const std::wstring& GetName() const { return m_name; }
  void SetName(std::wstring name) { m_name = std::move(name); }
  bool IsPreDefine() const { return m_bPreDefine; }
  void SetPreDefine(bool predefined) { m_bPreDefine = predefined; }

  // The text colour, the colour of theme index 12.
  void SetTextColor(Gdiplus::Color color) { m_colors[kText] = color.GetValue(); }

  // Row 0 to 9, column 0 to 6: the cell with index row + 1 and its tint;
  // outside, opaque white without index.
  DGColor GetColorByPos(int row, int column) const;
  // Cell 0 to 69 (row * 7 + column), as GetColorByPos.
  DGColor GetColorByIdx(int cell) const;
  // The cell whose red, green and blue equal the colour's, searched from
  // the last row up; -1 when none.
  int GetColorIndex(Gdiplus::Color color) const;

  // Re-colouring with this scheme. ReplaceColor re-derives a colour of
  // index 1 to 12 with its own tint and is true for the palette rows only.
  bool ReplaceColor(DGColor& color) const;
  bool ApplyTextFmt(TextFormat& format) const;
  bool ApplyFillFmt(Paint& paint) const;
  bool ApplyShapeFmt(ShapeFormat& format) const;
  // Column colours of the quick styles: the placeholder colours of a shape
  // format, a text colour with any index, or every stop of a paint take
  // row `row` (0 to 9) with their own tints.
  void ShapeFmtColorCol(ShapeFormat& format, int row) const;
  void TextFmtColorCol(TextFormat& format, int row) const;
  void FillFmtColorCol(Paint& paint, int row) const;
  // The colour becomes the palette cell it matches, or a plain colour.
  void UpdateColorTint(DGColor& color, Gdiplus::Color value) const;
  // Every fill and line stop found in the palette becomes that cell.
  void UpdateColorTint(ShapeFormat& format) const;

  // A "ThemeColor" element with the colours as attributes. Nothing without
  // a parent in a document.
  void SaveTo(rapidxml::xml_node<>* parent) const;
  // Missing or malformed colours keep their value; always true.
  bool Parse(const rapidxml::xml_node<>* element, unsigned flags);

 private:
  static constexpr int kShadow = kCells;
  static constexpr int kText = kCells + 1;

  // Derives columns 1 to 6 of every row from its base colour in column 0.
  void InitColors();
  // The base colour behind an index 1 to 12; false for any other index.
  bool BaseOfIndex(int index, Gdiplus::Color& base) const;
  // Each of the paint's eight stops with index 1 to 10, re-derived.
  void ReplaceStops(Paint& paint) const;

  int m_id = 0;
  std::wstring m_name = L"SelfDefine1";
  bool m_bPreDefine = false;
  std::array<short, kCells> m_tints{};
  std::array<Gdiplus::ARGB, kCells + 2> m_colors = Black();

  static std::array<Gdiplus::ARGB, kCells + 2> Black() {
    std::array<Gdiplus::ARGB, kCells + 2> colors;
    colors.fill(0xFF000000);
    return colors;
  }
};
