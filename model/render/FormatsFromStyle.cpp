// Item formats from the style records of the older layout, which items of
// older files name or carry.
#include "model/render/DGStyle.h"
#include "model/render/LineFormat.h"
#include "model/render/ShapeFormat.h"

void LineFormat::AssignFromStyle(const DGStyle* style) {
  if (!style) return;
  m_paint.Assign(style->m_stroke);
  m_weight = style->m_strokeWidth;
  m_cap = style->m_lineCap;
  m_join = style->m_lineJoin;
  m_miterLimit = style->m_miterLimit;
  m_dash = style->m_dash;
  m_beginMarker = style->m_startMarker;
  m_endMarker = style->m_endMarker;
}

void ShapeFormat::AssignFromStyle(const DGStyle* style) {
  if (!style) return;
  m_fill.Assign(style->m_fill);
  static_cast<Shadow&>(m_effect) = style->m_shadow;
  m_line.AssignFromStyle(style);
}
