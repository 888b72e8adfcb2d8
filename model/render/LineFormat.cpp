#include "model/render/LineFormat.h"

LineFormat::LineFormat() {
  m_paint.SetSolidColor(DGColor(Gdiplus::Color(0xFF3C5C74)));
  m_dash.SetID(1);
}

bool LineFormat::operator==(const LineFormat& other) const {
  return m_paint == other.m_paint && m_weight == other.m_weight && m_cap == other.m_cap && m_join == other.m_join &&
         m_miterLimit == other.m_miterLimit && m_dash == other.m_dash && m_beginMarker == other.m_beginMarker &&
         m_endMarker == other.m_endMarker;
}
