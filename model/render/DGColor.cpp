/*
 * Recolours from a reference while keeping the current alpha.
 */
#include "model/render/DGColor.h"

#include "model/document/support/ColorUtil.h"

void DGColor::SetRefColor(Gdiplus::Color ref, int index) {
  Gdiplus::Color derived = ref;
  // A tint of 130 shades by 0.3; 0 or 201 leaves the reference unchanged.
  if (m_nTint >= 1 && m_nTint <= 100) derived = ColorUtil::Tint(ref, static_cast<float>(m_nTint) * 0.01f);
  else if (m_nTint >= 101 && m_nTint <= 200) derived = ColorUtil::Shade(ref, static_cast<float>(m_nTint - 100) * 0.01f);
  m_value = Gdiplus::Color(GetAlpha(), derived.GetR(), derived.GetG(), derived.GetB());
  // -1 keeps the stored index.
  if (index != -1) SetIndex(index);
}
