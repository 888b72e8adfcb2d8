// The shape-sheet focus marker: where the cell being edited in the shape
// sheet acts on the page, drawn in red over the page.
#include "model/document/page/DGPage.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"

namespace {

constexpr Gdiplus::ARGB kFocusRed = 0xFFFF0000;
constexpr float kFocusSquare = 10;

}  // namespace

void DGToolSet::SetSSFocus(int kind, const std::array<Gdiplus::PointF, 4>& points) {
  m_ssFocusKind = kind;
  m_ssFocus = points;
}

void DGToolSet::DrawSSFocus(Gdiplus::Graphics& g) const {
  if (!m_page || (m_ssFocusKind != kFocusPoint && m_ssFocusKind != kFocusFigure)) return;
  const float s = m_page->GetDZFactor();
  const Gdiplus::Pen pen(Gdiplus::Color(kFocusRed), 3);
  if (m_ssFocusKind == kFocusPoint) {
    const Gdiplus::PointF c = DGTool::DevicePoint(m_ssFocus[0], s);
    g.DrawRectangle(&pen, c.X - kFocusSquare / 2, c.Y - kFocusSquare / 2, kFocusSquare, kFocusSquare);
    return;
  }
  Gdiplus::PointF figure[4];
  for (size_t i = 0; i < 4; ++i) figure[i] = DGTool::DevicePoint(m_ssFocus[i], s);
  g.DrawPolygon(&pen, figure, 4);
}
