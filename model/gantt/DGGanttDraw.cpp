// Drawing a Gantt chart: the entry points that the page and the tools
// call; GanttPainter does the work in the chart's local units.
#include "model/document/page/DGPage.h"
#include "model/gantt/DGGantt.h"
#include "model/gantt/GanttPainter.h"
#include "model/geometry/ShapeDrawing.h"
#include "model/render/DrawFlags.h"
#include "platform/gdiplus/drawing/Graphics.h"

// Both entry points return early for a hidden chart or one with no page. Otherwise they paint
// between Save and Restore, so the chart's matrix does not carry over into what is drawn next.
void DGGantt::Draw(Gdiplus::Graphics& g, unsigned flags) {
  DGPage* page = GetPage();
  if (m_miscSheet.IsHidden() || !page) return;
  const Gdiplus::Matrix m = ShapeDrawing::DrawingMatrix(*this, *page, flags);
  const Gdiplus::GraphicsState state = g.Save();
  GanttPainter painter(*this, *page, g, flags);
  if (flags & DrawFlags::kItemsOnly) {
    // The matrix goes to one place only: onto the graphics when the global angle is 0, otherwise
    // to the painter, with the graphics left untransformed.
    const bool upright = GetGlobalAngle() == 0;
    if (upright) g.MultiplyTransform(&m);
    painter.PaintTexts(upright ? nullptr : &m);
  } else {
    // A local copy, so the format handed to the page for adjusting is not the stored m_format.
    ShapeFormat format = m_format;
    if (painter.NoneSelected()) page->SetPreShapeFmt(format, this);
    // Must come before MultiplyTransform: the effect is drawn without the chart's matrix on the
    // graphics, and the chart then paints over it.
    if (!(flags & DrawFlags::kNoShadow) && format.m_effect.GetMode() != Shadow::kNone)
      format.m_effect.Draw(this, g, flags | DrawFlags::kShadowUnderFill);
    g.MultiplyTransform(&m);
    painter.PaintChart(format);
  }
  g.Restore(state);
}

void DGGantt::DrawSelected(Gdiplus::Graphics& g, unsigned flags) {
  DGPage* page = GetPage();
  if (m_miscSheet.IsHidden() || !page) return;
  const Gdiplus::Matrix m = ShapeDrawing::DrawingMatrix(*this, *page, flags);
  const Gdiplus::GraphicsState state = g.Save();
  g.MultiplyTransform(&m);
  GanttPainter(*this, *page, g, flags).PaintSelection();
  g.Restore(state);
}
