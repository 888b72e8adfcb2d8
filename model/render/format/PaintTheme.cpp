// Theme re-colouring and quick-style assignment of a paint.
#include <algorithm>
#include <cstdlib>

#include "model/render/format/ColorUtil.h"
#include "model/render/format/Paint.h"

// Recolours a paint in place, or takes over another paint wholly or in part as a bit mask allows.
// RecoloredStops limits the reference colour and tint changes to the colours the type uses, so a
// texture is left alone. Solid and hatch paints have no gradient shape, and their m_gradientType
// instead marks a dependent tint; for gradients SetDependTint switches between the single and the
// ordinary type.
int Paint::RecoloredStops() const {
  if (m_type == ePaintSolid) return 1;
  if (m_type == ePaintHatch) return 2;
  if (m_type == ePaintTexture) return 0;
  return StopsInUse();
}

void Paint::SetDependTint(bool depend) {
  if (m_type == ePaintSolid || m_type == ePaintHatch)
    m_gradientType = depend ? eGradientDependTint : eGradientNone;
  else
    SwithSingleGradient(depend);
}

void Paint::SetSingleRefColor(DGColor color) {
  for (int i = 0; i < RecoloredStops(); ++i) m_colors[i].SetRefColor(color.GetColor(), color.ColorIndex());
}

void Paint::SetSingleGradientColor(DGColor color) {
  if (m_type != ePaintSingleGradient) return;
  for (int i = 0; i < StopsInUse(); ++i) m_colors[i].SetRefColor(color.GetColor(), color.ColorIndex());
}

void Paint::OffsetTint(int delta) {
  for (int i = 0; i < RecoloredStops(); ++i) {
    DGColor& stop = m_colors[i];
    const Gdiplus::Color ref = stop.GetRefColor();
    // The reference colour was read before this change and is set again after it, so the stop
    // keeps its base. A tint of 90 moved by 20 stops at 100.
    stop.SetTint(std::clamp(stop.GetTint() + delta, -100, 100));
    stop.SetRefColor(ref, stop.ColorIndex());
  }
}

// Picks the stop whose tint is nearest to zero; the first wins a tie. Tints 40, -10 and 10 choose
// the second stop, and if all are at 100 or -100 the first one stays chosen.
Gdiplus::Color Paint::GetRefColor() const {
  const int stops = m_type == ePaintSolid ? 1 : StopsInUse();
  int chosen = 0;
  int least = 100;
  for (int i = 0; i < stops; ++i) {
    const int tint = std::abs(m_colors[i].GetTint());
    if (tint < least) {
      least = tint;
      chosen = i;
    }
  }
  return m_colors[chosen].GetRefColor();
}

void Paint::ClearColorIndex() {
  for (DGColor& stop : m_colors) stop.ClearColorIndex();
}

void Paint::ToGray() {
  for (DGColor& stop : m_colors) stop.SetColor(ColorUtil::ToGray(stop.ToColor()));
}

namespace {

// Bits of the quick mask that protect a fill or a line's paint.
constexpr unsigned kKeepFill = 0x100;
constexpr unsigned kKeepFillType = 0x200;
constexpr unsigned kKeepFillColors = 0x400;
constexpr unsigned kKeepLine = 0x800;
constexpr unsigned kKeepLineColors = 0x1000;
constexpr unsigned kKeepLineType = 0x2000;
constexpr unsigned kTintDependent = 0x200000;

}  // namespace

void Paint::AssignQuickFill(const Paint& src, unsigned mask) {
  AssignQuick(src, mask, kKeepFill, kKeepFillColors, kKeepFillType);
}

void Paint::AssignQuickLineFill(const Paint& src, unsigned mask) {
  AssignQuick(src, mask, kKeepLine, kKeepLineColors, kKeepLineType);
}

// Either keepAll or both other bits together leave the paint untouched. With neither bit the
// source replaces everything; with one, only the unprotected half is taken.
void Paint::AssignQuick(const Paint& src, unsigned mask, unsigned keepAll, unsigned keepColors, unsigned keepType) {
  const bool colorsKept = (mask & keepColors) != 0;
  const bool typeKept = (mask & keepType) != 0;
  if ((mask & keepAll) != 0 || (colorsKept && typeKept)) return;
  if (!colorsKept && !typeKept) {
    Assign(src);
    if ((mask & kTintDependent) != 0 && (m_type == ePaintSolid || m_type == ePaintHatch))
      m_gradientType = eGradientDependTint;
    return;
  }
  // Shape and stops can be separated only when both paints are gradients; otherwise a partly
  // protected paint stays as it is.
  if (!IsGradient() || !src.IsGradient()) return;
  if (colorsKept) {
    m_type = src.m_type;
    m_gradientType = src.m_gradientType;
    m_param = src.m_param;
  } else {
    m_colors = src.m_colors;
    m_offsets = src.m_offsets;
    m_count = src.m_count;
  }
}
