#pragma once
// One font style of a text scheme or a mind-map theme: size, bold, italic
// and underline, face, text colour and an optional back colour.
#include <string>

#include <rapidxml/rapidxml.hpp>

#include "model/render/TextFormat.h"

class FontScheme {
 public:
  static constexpr unsigned kBold = 0x1;
  static constexpr unsigned kItalic = 0x2;
  static constexpr unsigned kUnderline = 0x4;

  bool operator==(const FontScheme& other) const;
  bool operator!=(const FontScheme& other) const { return !(*this == other); }

  // A back colour counts when it has a theme index or tint, or is not the
  // no-highlight value.
  bool IsBackColorSet() const;
  // Colour, size and face from the format; its bold, italic and underline
  // set the matching bits, which are never cleared here.
  void TakeFrom(const TextFormat& format);
  // Colour, size, face, weight, italic and underline into the format; the
  // back colour only when it counts.
  void ApplyTo(TextFormat& format) const;

  // A "FontScheme" element. Nothing without a parent in a document.
  void SaveTo(rapidxml::xml_node<>* parent) const;
  // Empty attributes and missing colours keep their fields.
  void Parse(const rapidxml::xml_node<>& element);

  int m_size = 10;
  unsigned m_flags = 0;
  std::wstring m_faceName = L"Arial";
  DGColor m_color{Gdiplus::Color(0xFF000000)};
  DGColor m_backColor{Gdiplus::Color(TextFormat::kNoBackColor)};
};
