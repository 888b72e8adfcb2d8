#pragma once
// The complete visual format of an item: fill, shadow and line, with the
// quick-style word that records which theme style the item follows (low
// byte: style index + 1) and which parts the user set by hand (higher bits).
#include "model/render/EffectFormat.h"
#include "model/render/LineFormat.h"
#include "model/render/format/Paint.h"

class ShapeFormat {
 public:
  ShapeFormat() = default;

  // The fill unless keepFill, the effect unless keepEffect; always the line
  // and the quick-style word.
  void Assign(const ShapeFormat& src, bool keepFill, bool keepEffect);
  bool operator==(const ShapeFormat& other) const;
  bool operator!=(const ShapeFormat& other) const { return !(*this == other); }

  int GetQuickMask() const { return m_nQuickMask; }
  void SetQuickMaskForce(int mask) { m_nQuickMask = mask; }
  void RemoveQuickMask(unsigned bits) { m_nQuickMask = static_cast<int>(static_cast<unsigned>(m_nQuickMask) & ~bits); }
  // -1 for a negative word, else its low byte.
  int GetQuickIndex() const { return m_nQuickMask < 0 ? -1 : m_nQuickMask & 0xFF; }

  Paint m_fill;
  EffectFormat m_effect;
  LineFormat m_line;

 private:
  int m_nQuickMask = 0;
};
