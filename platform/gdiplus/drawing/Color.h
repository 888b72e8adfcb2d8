#pragma once
// A colour as one 32-bit ARGB word: alpha in the top byte, then red, green and
// blue. The default colour is opaque black.
#include <cstdint>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace Gdiplus {

using ARGB = uint32_t;

class Color {
 public:
  static constexpr int AlphaShift = 24;
  static constexpr int RedShift = 16;
  static constexpr int GreenShift = 8;
  static constexpr int BlueShift = 0;

  constexpr Color() = default;
  constexpr Color(BYTE r, BYTE g, BYTE b) : m_argb(MakeARGB(255, r, g, b)) {}
  constexpr Color(BYTE a, BYTE r, BYTE g, BYTE b) : m_argb(MakeARGB(a, r, g, b)) {}
  // Implicit: callers pass colours as their ARGB word.
  constexpr Color(ARGB argb) : m_argb(argb) {}

  constexpr BYTE GetA() const { return static_cast<BYTE>(m_argb >> AlphaShift); }
  constexpr BYTE GetR() const { return static_cast<BYTE>(m_argb >> RedShift); }
  constexpr BYTE GetG() const { return static_cast<BYTE>(m_argb >> GreenShift); }
  constexpr BYTE GetB() const { return static_cast<BYTE>(m_argb >> BlueShift); }
  constexpr BYTE GetAlpha() const { return GetA(); }
  constexpr BYTE GetRed() const { return GetR(); }
  constexpr BYTE GetGreen() const { return GetG(); }
  constexpr BYTE GetBlue() const { return GetB(); }

  constexpr ARGB GetValue() const { return m_argb; }
  constexpr void SetValue(ARGB argb) { m_argb = argb; }
  constexpr bool operator==(const Color& other) const { return m_argb == other.m_argb; }

  static constexpr ARGB MakeARGB(BYTE a, BYTE r, BYTE g, BYTE b) {
    return (ARGB(a) << AlphaShift) | (ARGB(r) << RedShift) | (ARGB(g) << GreenShift) | (ARGB(b) << BlueShift);
  }

 private:
  ARGB m_argb = 0xFF000000;
};

}  // namespace Gdiplus
