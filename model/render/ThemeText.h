#pragma once
// A text scheme: the base text format of a theme and seven font styles,
// one per text style row. Quick text style n takes row n / 7 and colour
// column n % 7; row 3 is the default row and follows the base format.
#include <array>

#include <rapidxml/rapidxml.hpp>

#include "model/render/FontScheme.h"
#include "model/render/TextFormat.h"
#include "model/render/ThemeScheme.h"

class ThemeColor;

class ThemeText : public ThemeScheme {
 public:
  bool operator==(const ThemeText& other) const;
  bool operator!=(const ThemeText& other) const { return !(*this == other); }

  // Text style n applied to the format, keeping the fields its own format
  // mask protects; a theme-indexed row colour takes colour column n % 7 of
  // the scheme. False, leaving the format, for a negative n or a row that
  // resolves to none.
  bool ApplyTextFmt(TextFormat& format, const ThemeColor& colors, int n) const;
  // The format becomes row n's text format; a negative n, or a variant
  // outside -1 to 6 when it is used, leaves it.
  void GetTextFmt(TextFormat& format, int n) const;
  // A copy of the format becomes the base, and the default row follows it.
  void SetTextFormat(const TextFormat& format);
  const TextFormat& GetBaseTextFormat() const { return m_textFormat; }
  // Only the base colour; the font styles keep theirs.
  void SetBaseTextColor(const DGColor& color) { m_textFormat.m_color = color; }
  void UpdateDefaultScheme();

  FontScheme& FontSchemeAt(int row) { return m_fonts[static_cast<size_t>(row)]; }
  const FontScheme& FontSchemeAt(int row) const { return m_fonts[static_cast<size_t>(row)]; }

  // A "ThemeText" element: the base format, then the seven font styles.
  // Nothing without a parent in a document.
  void SaveTo(rapidxml::xml_node<>* parent) const;
  // Without a font style list every row follows the base format. False
  // only for a null element.
  bool Parse(const rapidxml::xml_node<>* element, unsigned flags);

 private:
  TextFormat RowFormat(int row) const;

  TextFormat m_textFormat;
  std::array<FontScheme, kRows> m_fonts;
};
