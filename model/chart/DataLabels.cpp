/*
 * Measures and paints the label of one point at a time. MeasureDataLabel only returns a size,
 * while DrawDataLabel paints into the point's m_labelRect, so that box has to be set before
 * drawing. Both build the font from the point's m_labelFont, which keeps the measured and the
 * drawn text alike.
 */
#include "model/chart/DataLabels.h"

#include <cmath>
#include <memory>

#include "model/chart/ChartText.h"
#include "model/chart/DGSeries.h"
#include "model/chart/SeriesFormats.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/text/Font.h"

void DrawDataLabel(Gdiplus::Graphics& g, const DGDataPoint& point, const DGSeries& series, LabelTurn turn) {
  const Gdiplus::RectF& box = point.m_labelRect;
  const int angle = point.m_labelFont.angle;
  const bool turned = turn == LabelTurn::kByFontAngle && angle != 0;
  Gdiplus::GraphicsState state{};
  if (turned) {
    // The rotation goes into the graphics' own transform, so fill, outline and text turn together.
    // The saved state must be restored at the end, or whatever is drawn next would be turned too.
    state = g.Save();
    Gdiplus::Matrix rotation;
    rotation.RotateAt(static_cast<float>(angle), Gdiplus::PointF(box.X + box.Width / 2, box.Y + box.Height / 2));
    g.MultiplyTransform(&rotation);
  }
  if (const Paint* fill = series_formats::LabelFill(point, series)) {
    // The brush is made from a size alone; this matrix moves it to the box's corner.
    Gdiplus::Matrix placed(1, 0, 0, 1, box.X, box.Y);
    if (const std::unique_ptr<Gdiplus::Brush> brush = fill->GetBrush(box.Width, box.Height, &placed))
      g.FillRectangle(brush.get(), box);
  }
  if (const LineFormat* line = series_formats::LabelLine(point, series)) {
    if (const std::unique_ptr<Gdiplus::Pen> pen = line->GetPen(box.Width, box.Height, nullptr, 1.0f))
      g.DrawRectangle(pen.get(), box);
  }
  chart_text::DrawCentred(g, point.GetLabelString(), MakeGdiFont(point.m_labelFont), box, point.m_labelFont.color);
  if (turned) g.Restore(state);
}

Gdiplus::SizeF MeasureDataLabel(Gdiplus::Graphics& g, const DGDataPoint& point, Gdiplus::SizeF layout) {
  const Gdiplus::Font font = MakeGdiFont(point.m_labelFont);
  // A layout side that is not positive sets no limit.
  const auto limit = [](float side) { return std::isfinite(side) && side > 0 ? side : 0.0f; };
  const Gdiplus::SizeF size =
      chart_text::Measure(g, point.GetLabelString(), font, {limit(layout.Width), limit(layout.Height)});
  return Gdiplus::SizeF(size.Width + 2, size.Height);
}
