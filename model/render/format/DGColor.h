#pragma once
// A colour of the format records: the ARGB value as drawn, the theme colour
// slot it came from (0: none) and how far it was tinted toward white (codes
// 1 to 100) or shaded toward black (101 to 200, code - 100 per cent), so that
// re-colouring with another theme can re-apply the same variant.
#include <algorithm>
#include <cstdint>

#include <rapidxml/rapidxml.hpp>

#include "platform/gdiplus/drawing/Color.h"

class DGColor {
 public:
  DGColor() = default;
  DGColor(unsigned char a, unsigned char r, unsigned char g, unsigned char b)
      : m_value(Gdiplus::Color::MakeARGB(a, r, g, b)) {}
  DGColor(Gdiplus::Color color) : m_value(color) {}
  // The value is kept as given; the tint is only remembered.
  DGColor(Gdiplus::Color color, int tint, int index) : m_value(color) {
    SetTint(tint);
    SetIndex(index);
  }

  bool operator==(const DGColor& other) const {
    return m_nColorIndex == other.m_nColorIndex && m_nTint == other.m_nTint && m_value == other.m_value;
  }
  bool operator!=(const DGColor& other) const { return !(*this == other); }

  Gdiplus::Color& GetColor() { return m_value; }
  const Gdiplus::Color& GetColor() const { return m_value; }
  Gdiplus::Color ToColor() const { return m_value; }
  operator Gdiplus::Color() const { return m_value; }
  void SetColor(Gdiplus::Color color) {
    m_value = color;
    m_nColorIndex = 0;
    m_nTint = 0;
  }
  void SetTintColor(Gdiplus::Color color, int tint, int index) {
    m_value = color;
    SetTint(tint);
    SetIndex(index);
  }

  unsigned char GetAlpha() const { return m_value.GetA(); }
  unsigned char GetR() const { return m_value.GetR(); }
  unsigned char GetG() const { return m_value.GetG(); }
  unsigned char GetB() const { return m_value.GetB(); }
  int GetTintCode() const { return m_nTint; }
  void SetAlpha(unsigned char alpha) { m_value = Gdiplus::Color(alpha, GetR(), GetG(), GetB()); }
  void SetRGB(unsigned char r, unsigned char g, unsigned char b) { m_value = Gdiplus::Color(GetAlpha(), r, g, b); }

  int ColorIndex() const { return m_nColorIndex; }
  void ClearColorIndex() { m_nColorIndex = 0; }

  // The signed tint: 0 to 100 toward white, -1 to -100 toward black.
  int GetTint() const { return m_nTint <= 100 ? m_nTint : 100 - m_nTint; }
  void SetTint(int tint) {
    m_nTint = static_cast<uint8_t>(tint < 0 ? 100 - std::max(tint, -100) : std::min(tint, 100));
  }

  // Re-derives the value from a reference colour by the stored tint or
  // shade code, keeping the value's alpha; index -1 keeps the theme index.
  void SetRefColor(Gdiplus::Color ref, int index);

  // The reference colour behind the value, undoing the tint or shade
  // (approximately: the forward transforms work in linear light); opaque.
  Gdiplus::Color GetRefColor() const;

  // Index, tint and red, green and blue from the other colour; alpha stays.
  void AssignNoAlpha(const DGColor& other) {
    m_nColorIndex = other.m_nColorIndex;
    m_nTint = other.m_nTint;
    SetRGB(other.GetR(), other.GetG(), other.GetB());
  }

  // A colour element: "Value" (#AARRGGBB), then "ThemeColor", "Tint" or
  // "Shade" when set. Nothing is written without a parent in a document.
  void SaveTo(rapidxml::xml_node<>* parent, const char* name) const;
  // A missing or malformed "Value" keeps the value; index and tint are
  // always read (0 when absent).
  void Parse(const rapidxml::xml_node<>* element);

  // Windows colour references hold 0x00BBGGRR.
  uint32_t ToColorRef() const { return GetR() | (GetG() << 8) | (GetB() << 16); }
  void FromColorRef(unsigned long colorRef) {
    SetColor(Gdiplus::Color(colorRef & 0xFF, (colorRef >> 8) & 0xFF, (colorRef >> 16) & 0xFF));
  }

 private:
  void SetIndex(int index) { m_nColorIndex = static_cast<uint8_t>(std::max(index, 0)); }

  uint8_t m_nColorIndex = 0;
  uint8_t m_nTint = 0;
  Gdiplus::Color m_value{0xFFFFFFFF};
};
