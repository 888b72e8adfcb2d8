#pragma once
// The complete visual format of an item: fill, shadow and line, with the
// quick-style word that records which theme style the item follows (low
// byte: style index + 1) and which parts the user set by hand (higher bits).
#include <rapidxml/rapidxml.hpp>

#include "model/render/EffectFormat.h"
#include "model/render/LineFormat.h"
#include "model/render/format/Paint.h"

class DGStyle;

class ShapeFormat {
 public:
  // Protection bits of the quick-style word: parts a format command set by
  // hand, which re-applying a quick style or theme leaves alone.
  static constexpr unsigned kProtectFill = 0x100;
  static constexpr unsigned kProtectFillType = 0x200;
  static constexpr unsigned kProtectFillColors = 0x400;
  static constexpr unsigned kProtectLineFill = 0x800;
  static constexpr unsigned kProtectLineFillColors = 0x1000;
  static constexpr unsigned kProtectLineFillType = 0x2000;
  static constexpr unsigned kProtectLineWeight = 0x4000;
  static constexpr unsigned kProtectDash = 0x8000;
  static constexpr unsigned kProtectMarkers = 0x10000;
  static constexpr unsigned kProtectLineCap = 0x20000;
  static constexpr unsigned kProtectLineJoin = 0x40000;
  static constexpr unsigned kProtectLine = 0x80000;
  // Not a protection: a copied solid or hatch paint becomes tint-dependent.
  static constexpr unsigned kDependTint = 0x200000;

  // No fill, no shadow, the default line, no quick style.
  ShapeFormat() = default;

  // The fill unless keepFill, the effect unless keepEffect; always the line
  // and the quick-style word.
  void Assign(const ShapeFormat& src, bool keepFill, bool keepEffect);
  // Fill, shadow and line of an old file's style; the quick-style word
  // stays. Null does nothing.
  void AssignFromStyle(const DGStyle* style);
  bool operator==(const ShapeFormat& other) const;
  bool operator!=(const ShapeFormat& other) const { return !(*this == other); }

  int GetQuickMask() const { return m_nQuickMask; }
  // -1 for a negative word, else its low byte.
  int GetQuickIndex() const { return m_nQuickMask < 0 ? -1 : m_nQuickMask & 0xFF; }
  // The whole word becomes i for 0 to 49 and 0 otherwise.
  void SetQuickIndex(int i);
  // The low byte becomes i (0 to 255) and the top four bits are cleared; any
  // other i clears the word.
  void ModifyQuickIndex(int i);
  // Only while the format follows a quick style (word above 0).
  void AddQuickMask(unsigned bits);
  void RemoveQuickMask(unsigned bits) { m_nQuickMask = static_cast<int>(static_cast<unsigned>(m_nQuickMask) & ~bits); }
  void SetQuickMaskForce(int mask) { m_nQuickMask = mask; }

  // Printing needs an alpha channel for translucent gradients and blurred
  // shadows; translucent solid colours print without one.
  bool IsNeedAlphaPrint() const;
  // Grey fill, line and shadow, no longer tied to theme colours.
  void ToGray();

  // "ShapeFormat" with "QuickMask", then the fill, line and effect.
  // Nothing without a parent in a document.
  void SaveTo(rapidxml::xml_node<>* parent) const;
  // Reads the "ShapeFormat" element itself; flags carry the document
  // version. A missing part keeps its value. False only for a null element.
  bool Parse(const rapidxml::xml_node<>* element, unsigned flags);

  Paint m_fill;
  EffectFormat m_effect;
  LineFormat m_line;

 private:
  int m_nQuickMask = 0;
};
