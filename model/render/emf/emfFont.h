#pragma once
// The player's font: the drawing layer's font made from a logical font,
// with the metrics the text records place their characters by and the
// decorations (underline, strike-out) that the player draws itself.
#include <memory>

#include "platform/core/LogFont.h"
#include "platform/gdiplus/text/Font.h"

namespace Emf {

class emfFont {
 public:
  // Underline and strike-out are taken out of the logical font into the
  // flags; the drawing font is made without them. A face that is not
  // installed falls back as every font of the layer does.
  explicit emfFont(const LOGFONTW& logFont);

  static constexpr uint32_t Underline = 1;
  static constexpr uint32_t StrikeOut = 2;

  const Gdiplus::Font& Font() const { return *m_font; }
  // Metrics in logical units.
  float EmSize() const { return m_font->GetSize(); }
  float Ascent() const { return m_ascent; }
  float Descent() const { return m_descent; }
  float Leading() const { return m_leading; }
  uint32_t Flags() const { return m_flags; }
  // A decoration's thickness and its height above the baseline.
  float LineSize() const;
  float UnderlinePosition() const { return -LineSize() * 2; }
  float StrikeOutPosition() const { return m_ascent * 0.3F; }

 private:
  std::unique_ptr<Gdiplus::Font> m_font;
  float m_ascent = 0;
  float m_descent = 0;
  float m_leading = 0;
  uint32_t m_flags = 0;
};

}  // namespace Emf
