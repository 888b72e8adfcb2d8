#include "model/render/ShapeFormat.h"

void ShapeFormat::Assign(const ShapeFormat& src, bool keepFill, bool keepEffect) {
  if (!keepFill) m_fill.Assign(src.m_fill);
  if (!keepEffect) m_effect.Assign(src.m_effect);
  m_line.Assign(src.m_line);
  m_nQuickMask = src.m_nQuickMask;
}

bool ShapeFormat::operator==(const ShapeFormat& other) const {
  return m_effect == other.m_effect && m_fill == other.m_fill && m_line == other.m_line &&
         m_nQuickMask == other.m_nQuickMask;
}
