/*
 * Keeps a handle's position and state, hit-tests it and picks its colours from its style bits. The
 * pixel sizes n1 to n8 and the colours are static, so a change to them reaches every handle. The
 * sizes follow the DPI factor only once a handle has been made by the default constructor; the
 * other constructors leave them alone. Hit tests compare page positions, while the shared sizes
 * serve the drawing.
 */
#include "model/tools/DGCtrlPoint.h"

#include <cmath>

#include "model/document/support/CDPI.h"
#include "platform/gdiplus/geometry/Matrix.h"

using Gdiplus::Color;
using Gdiplus::PointF;

int DGCtrlPoint::n1 = 1;
int DGCtrlPoint::n2 = 2;
int DGCtrlPoint::n3 = 3;
int DGCtrlPoint::n4 = 4;
int DGCtrlPoint::n5 = 5;
int DGCtrlPoint::n6 = 6;
int DGCtrlPoint::n7 = 7;
int DGCtrlPoint::n8 = 8;

Color DGCtrlPoint::clrDefaultFrt = 0xFFFFFFFF;
Color DGCtrlPoint::clrDefaultBk = 0xFF5BD75B;
Color DGCtrlPoint::clrDefaultLine = 0xFF008000;
Color DGCtrlPoint::clrSelectedFrt = 0xFFFFFFFF;
Color DGCtrlPoint::clrSelectedBk = 0xFFFF9900;
Color DGCtrlPoint::clrSelectedLine = 0xFFE75C00;
Color DGCtrlPoint::clrRedFrt = 0xFFFFFFFF;
Color DGCtrlPoint::clrRedBk = 0xFFFF3C40;
Color DGCtrlPoint::clrRedLine = 0xFFD00003;
Color DGCtrlPoint::clrSubSelFrt = 0xFFD2E9FF;
Color DGCtrlPoint::clrSubSelBk = 0xFF4BA6FF;
Color DGCtrlPoint::clrSubSelLine = 0xFF006FBD;
Color DGCtrlPoint::clrGrayFrt = 0xFFFFFFFF;
Color DGCtrlPoint::clrGrayBk = 0xFFBFBFBF;
Color DGCtrlPoint::clrGrayLine = 0xFF606060;
Color DGCtrlPoint::clrTextFrt = 0xFFFFFFFF;
Color DGCtrlPoint::clrTextBk = 0xFFF238F9;
Color DGCtrlPoint::clrTextLine = 0xFFD000CF;
Color DGCtrlPoint::clrControlFrt = 0xFFFFFF99;
Color DGCtrlPoint::clrControlBk = 0xFFFFCC00;
Color DGCtrlPoint::clrControlLine = 0xFF444444;
Color DGCtrlPoint::clrChartFrt = 0xFFFFFFFF;
Color DGCtrlPoint::clrChartBk = 0xFFF238F9;
Color DGCtrlPoint::clrChartLine = 0xFFD000CF;

namespace {

void ScaleSharedSizes(float factor) {
  int* sizes[] = {&DGCtrlPoint::n1, &DGCtrlPoint::n2, &DGCtrlPoint::n3, &DGCtrlPoint::n4,
                  &DGCtrlPoint::n5, &DGCtrlPoint::n6, &DGCtrlPoint::n7, &DGCtrlPoint::n8};
  // Each size is worked out from k, not from its present value, so repeated calls do not add up.
  // At factor 1.5, n1 becomes 2 (from 1.5), n3 becomes 5 (from 4.5) and n8 becomes 12.
  for (int k = 1; k <= 8; ++k) *sizes[k - 1] = static_cast<int>(std::lround(static_cast<double>(k) * factor));
}

}  // namespace

DGCtrlPoint::DGCtrlPoint() {
  const float factor = GetDPI().GetDevScale();
  // At factor 1 the sizes are left as they are, which is 1 to 8 unless an earlier call scaled
  // them.
  if (factor != 1) ScaleSharedSizes(factor);
}

DGCtrlPoint::DGCtrlPoint(PointF pos, DGCpt_Type type, unsigned style) : m_style(style), m_type(type), m_pos(pos) {}

DGCtrlPoint::DGCtrlPoint(const DGCtrlPoint& other)
    : m_style(other.m_style), m_type(other.m_type), m_pos(other.m_pos), m_special(other.m_special) {}

// The frame size is not assigned: the target keeps its own, whereas a copy-constructed handle
// starts at 0.
DGCtrlPoint& DGCtrlPoint::operator=(const DGCtrlPoint& other) {
  m_style = other.m_style;
  m_type = other.m_type;
  m_pos = other.m_pos;
  m_special = other.m_special;
  return *this;
}

void DGCtrlPoint::Init(PointF pos, DGCpt_Type type, unsigned style) {
  m_pos = pos;
  m_type = type;
  m_style = style;
}

void DGCtrlPoint::OffsetPos(float dx, float dy) {
  m_pos.X += dx;
  m_pos.Y += dy;
}

void DGCtrlPoint::UpdatePos(const Gdiplus::Matrix& m) { m.TransformPoints(&m_pos, 1); }

void DGCtrlPoint::ModifyCptStyle(unsigned add, unsigned remove) {
  // Removal comes first, so a bit named in both arguments ends up set.
  m_style &= ~remove;
  m_style |= add;
}

bool DGCtrlPoint::IsPtInCpt(PointF p, float radius) const {
  // kHidden alone does not stop a hit, which is why kPutAway joins it with kNoHit.
  if (m_style & (kNoHit | kLocked)) return false;
  // A frame of size 5 tested with radius 3 is hit up to 8 units from its centre on each axis.
  if (m_type == eCptFrame) radius += static_cast<float>(m_size);
  return std::fabs(p.X - m_pos.X) <= radius && std::fabs(p.Y - m_pos.Y) <= radius;
}

bool DGCtrlPoint::IsPtInRect(const Gdiplus::RectF& r) const {
  // Both comparisons are strict, so a rectangle without width or height contains no handle.
  return r.X < m_pos.X && m_pos.X < r.X + r.Width && r.Y < m_pos.Y && m_pos.Y < r.Y + r.Height;
}

DGCtrlPoint::ColorSet DGCtrlPoint::GetColorSet() const {
  // The first bit that matches wins, so a handle both selected and grey shows the selected
  // colours. The set holds references to the static colours, which outlive the call.
  if (m_style & kSelected) return {clrSelectedFrt, clrSelectedBk, clrSelectedLine};
  if (m_style & kRed) return {clrRedFrt, clrRedBk, clrRedLine};
  if (m_style & kSubSelected) return {clrSubSelFrt, clrSubSelBk, clrSubSelLine};
  if (m_style & kGrey) return {clrGrayFrt, clrGrayBk, clrGrayLine};
  if (m_style & kText) return {clrTextFrt, clrTextBk, clrTextLine};
  if (m_style & kControl) return {clrControlFrt, clrControlBk, clrControlLine};
  if (m_style & kChart) return {clrChartFrt, clrChartBk, clrChartLine};
  return {clrDefaultFrt, clrDefaultBk, clrDefaultLine};
}
