/*
 * Copies, resets, compares and recolours a paint record field by field, with the type deciding
 * which colour stops a recolouring touches.
 */
#include "model/render/Paint.h"

void Paint::Assign(const Paint& other) {
  if (this == &other) return;
  m_type = other.m_type;
  m_gradientType = other.m_gradientType;
  m_count = other.m_count;
  m_param = other.m_param;
  m_offsets = other.m_offsets;
  m_colors = other.m_colors;
}

void Paint::Clear() {
  m_type = ePaintNone;
  m_gradientType = 0;
  m_count = 0;
  m_param = 0;
  m_offsets.fill(0);
  m_colors.fill(DGColor());
}

bool Paint::operator==(const Paint& other) const {
  return m_type == other.m_type && m_gradientType == other.m_gradientType && m_count == other.m_count &&
         m_param == other.m_param && m_offsets == other.m_offsets && m_colors == other.m_colors;
}

// Only the type and stop 0 change; a former gradient's count, offsets and other stops remain and
// still count in operator==.
void Paint::SetSolidColor(DGColor color) {
  m_type = ePaintSolid;
  m_colors[0] = color;
}

void Paint::SetSingleRefColor(DGColor color) {
  int stops = m_count;
  if (m_type == ePaintSolid) stops = 1;
  if (m_type == ePaintHatch) stops = 2;
  // A count above kMaxStops stops at the array's end.
  for (int i = 0; i < stops && i < kMaxStops; ++i) m_colors[i].SetRefColor(color.GetColor(), color.ColorIndex());
}
