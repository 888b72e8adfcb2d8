/*
 * Moves a colour between its drawn value and the reference behind it, steered by the stored tint
 * code. SetRefColor applies the code to a new reference, and GetRefColor runs the inverse for the
 * same code.
 */
#include "model/render/format/DGColor.h"

#include "model/render/format/ColorUtil.h"

namespace {

// Codes 1 to 100 tint by code per cent, 101 to 200 shade by code - 100.
bool IsTintCode(int code) { return code >= 1 && code <= 100; }
// Code 125 is a shade by 25 per cent: 100 is subtracted before Fraction makes it 0.25.
bool IsShadeCode(int code) { return code >= 101 && code <= 200; }
float Fraction(int percent) { return static_cast<float>(percent) * 0.01f; }

}  // namespace

void DGColor::SetRefColor(Gdiplus::Color ref, int index) {
  Gdiplus::Color derived = ref;
  // Code 0 fits neither branch, so the reference's red, green and blue are taken unchanged.
  if (IsTintCode(m_nTint))
    derived = ColorUtil::Tint(ref, Fraction(m_nTint));
  else if (IsShadeCode(m_nTint))
    derived = ColorUtil::Shade(ref, Fraction(m_nTint - 100));
  m_value = Gdiplus::Color(GetAlpha(), derived.GetR(), derived.GetG(), derived.GetB());
  if (index != -1) SetIndex(index);
}

Gdiplus::Color DGColor::GetRefColor() const {
  Gdiplus::Color ref = m_value;
  if (IsTintCode(m_nTint))
    ref = ColorUtil::InvertTint(m_value, Fraction(m_nTint));
  else if (IsShadeCode(m_nTint))
    ref = ColorUtil::InvertShade(m_value, Fraction(m_nTint - 100));
  return Gdiplus::Color(255, ref.GetR(), ref.GetG(), ref.GetB());
}
