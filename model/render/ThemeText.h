#pragma once
// A text scheme: the base text format of a theme and seven font styles,
// one per text style row. Quick text style n takes row n / 7 and colour
// column n % 7; row 3 is the default row and follows the base format.
#include <array>
#include <string>
#include <utility>

#include <rapidxml/rapidxml.hpp>

#include "model/render/FontScheme.h"
#include "model/render/TextFormat.h"

class ThemeColor;

class ThemeText {
 public:
  static constexpr int kRows = 7;
  static constexpr int kDefaultRow = 3;

  bool operator==(const ThemeText& other) const;
  bool operator!=(const ThemeText& other) const { return !(*this == other); }

  const std::wstring& GetName() const { return m_name; }
  void SetName(std::wstring name) { m_name = std::move(name); }
  bool IsPreDefine() const { return m_bPreDefine; }
  void SetPreDefine(bool predefined) { m_bPreDefine = predefined; }
  int GetVariant() const { return m_variant; }
  void SetVariant(int variant) { m_variant = variant; }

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
  // Row n, n above 6 standing for the variant and -1 for the default row;
  // -1 when the row is none of 0 to 6.
  int ResolveRow(int n) const;
  TextFormat RowFormat(int row) const;

  bool m_bPreDefine = false;
  std::wstring m_name = L"SelfDefine1";
  int m_variant = -1;
  TextFormat m_textFormat;
  std::array<FontScheme, kRows> m_fonts;
};
