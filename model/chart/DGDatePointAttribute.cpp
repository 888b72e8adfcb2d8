// The attribute defaults shared by series and points.
#include "model/chart/DGDatePointAttribute.h"

DGDatePointAttribute::DGDatePointAttribute() {
  m_fill.SetSolidColorForce(DGColor(Gdiplus::Color(0xFF0000FF)));
  m_labelLine.m_paint.Clear();
  m_labelFill.SetSolidColorForce(DGColor(Gdiplus::Color(0xB4FFB000)));
  m_labelFont.size = 12;
  m_labelFont.color = 0xFF323232;
}
