// Gradient settings of a paint: stops with their shape and parameter.
#include <algorithm>
#include <cmath>

#include "model/render/format/Paint.h"

// Gradients are set, read and adjusted through a few shared fields: m_gradientType picks the
// shape, m_param holds the angle of a linear gradient or else the centre preset, and colours and
// offsets lie in parallel arrays. SetGradient clears the paint before it fills them. The getters
// for each shape share GetPathGradient, which copies StopsInUse() entries into arrays that the
// caller must have made large enough.
void Paint::SetGradient(GradientType type, const DGColor* colors, const float* offsets, int n, float angle, int centre,
                        bool single) {
  Clear();
  m_type = single ? ePaintSingleGradient : ePaintGradient;
  m_gradientType = type;
  m_param = type == eGradientLinear ? angle : static_cast<float>(centre);
  SetColors(colors, offsets, n);
}

void Paint::GetLinearGradient(DGColor* colors, float* offsets, int& n, float& angle) const {
  GetPathGradient(colors, offsets, n);
  angle = m_param;
}

void Paint::GetRadialGradient(GradientType& type, DGColor* colors, float* offsets, int& n, int& centre) const {
  GetPathGradient(colors, offsets, n);
  type = static_cast<GradientType>(m_gradientType);
  centre = GetRadialIdx();
}

void Paint::GetPathGradient(DGColor* colors, float* offsets, int& n) const {
  n = StopsInUse();
  std::copy_n(m_colors.begin(), n, colors);
  std::copy_n(m_offsets.begin(), n, offsets);
}

// Only the values that belong to the shape are written: a linear gradient leaves centre alone, a
// path gradient both angle and centre, and the others angle.
void Paint::GetGradient(GradientType& type, DGColor* colors, float* offsets, int& n, float& angle, int& centre) const {
  type = static_cast<GradientType>(m_gradientType);
  if (m_gradientType == eGradientLinear)
    GetLinearGradient(colors, offsets, n, angle);
  else if (m_gradientType == eGradientPath)
    GetPathGradient(colors, offsets, n);
  else
    GetRadialGradient(type, colors, offsets, n, centre);
}

void Paint::SetLinearAngle(float angle) {
  if (IsGradient() && m_gradientType == eGradientLinear) m_param = angle;
}

void Paint::SetRadialIdx(int centre) {
  const bool centred = m_gradientType == eGradientRadial || m_gradientType == eGradientRectangular;
  if (centred && centre >= 0 && centre <= 4) m_param = static_cast<float>(centre);
}

void Paint::SwithSingleGradient(bool single) {
  if (single && m_type == ePaintGradient)
    m_type = ePaintSingleGradient;
  else if (!single && m_type == ePaintSingleGradient)
    m_type = ePaintGradient;
}

// Squeezes the offsets towards 1, the centre. For 100 by 100, g is about 0.705, so 0 becomes
// 0.295, 0.5 becomes 0.648 and 1 stays. Each further call squeezes again.
void Paint::UpdateRadOffsets(float width, float height) {
  if (!IsGradient() || m_gradientType != eGradientRadial) return;
  const float diagonal = std::sqrt(width * width + height * height);
  const float g = std::max(width, height) / (diagonal + 0.5f);
  for (int i = 0; i < StopsInUse(); ++i) m_offsets[i] = 1 - g * (1 - m_offsets[i]);
  // With no room for another stop, ExpandColors still repeats the first colour at 0 when drawing.
  if (m_offsets[0] != 0 && m_count < kMaxStops) InsertColorAt(0, DGColor(m_colors[0]), 0);
}

// Only colours change places; the offsets stay where they are.
void Paint::InvertColors() { std::reverse(m_colors.begin(), m_colors.begin() + StopsInUse()); }

// Unlike the member without arguments, this mirrors the offsets too: 0, 0.3, 1 becomes 0, 0.7, 1,
// still ascending.
void Paint::InvertColors(Gdiplus::Color* colors, float* offsets, int n) {
  for (int i = 0; i < n; ++i) offsets[i] = 1 - offsets[i];
  std::reverse(colors, colors + n);
  std::reverse(offsets, offsets + n);
}

bool Paint::IsNeedAlphaPrint() const {
  if (!IsGradient() || m_count < 2) return false;
  return std::any_of(m_colors.begin(), m_colors.begin() + StopsInUse(),
                     [](const DGColor& c) { return c.GetAlpha() < 255; });
}
