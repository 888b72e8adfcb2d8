// The cached placement of a text block following its owner: moves shift the
// caches without a new layout, zooming scales the plain placing cells.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "model/core/DGItem.h"
#include "model/text/DGText.h"
#include "platform/gdiplus/Matrix.h"

namespace {

// Page offsets become whole editor-box units, halves away from zero.
int RoundOffset(float d) { return static_cast<int>(std::lround(d)); }

}  // namespace

void DGText::OffsetOutline(float dx, float dy) {
  m_outline.X += dx;
  m_outline.Y += dy;
}

void DGText::MoveUpdateText(float dx, float dy) {
  OffsetOutline(dx, dy);
  const int x = RoundOffset(dx);
  const int y = RoundOffset(dy);
  m_editLeft += x;
  m_editRight += x;
  m_editTop += y;
  m_editBottom += y;
}

void DGText::Zoom3(float factor) {
  for (FFloat* cell : {&m_parentPin.X, &m_parentPin.Y, &m_localPin.X, &m_localPin.Y, &m_width, &m_height})
    if (cell->IsNoFormula()) *cell *= factor;
  EvaluateFormula();
}

bool DGText::IsPtOnObj(Gdiplus::PointF point) const {
  if (IsTextEmpty() || !m_owner) return false;
  Gdiplus::Matrix toPage;
  m_owner->GetGlobalTransformWithoutScale(toPage);
  const Gdiplus::PointF pin = m_parentPin.ResultPointF();
  const Gdiplus::PointF anchor = m_localPin.ResultPointF();
  toPage.Translate(pin.X, pin.Y);
  toPage.Rotate(m_angle.ResultFloat());
  toPage.Translate(-anchor.X, -anchor.Y);
  if (toPage.Invert() != Gdiplus::Ok) return false;
  toPage.TransformPoints(&point);
  // Blocks that grow to the left or upwards have negative sizes.
  const float w = m_width.ResultFloat();
  const float h = m_height.ResultFloat();
  return point.X >= std::min(0.f, w) && point.X <= std::max(0.f, w) && point.Y >= std::min(0.f, h) &&
         point.Y <= std::max(0.f, h);
}
