// The labels of a Gantt chart's two-tier time scale, in the text format of
// the Task Name column's header, and the shading of the non-working days
// below them.
#include <memory>
#include <string>
#include <vector>

#include "model/gantt/DGGantt.h"
#include "model/gantt/GanttLayout.h"
#include "pdf/Folioprint.h"

namespace {

using Gdiplus::RectF;

// Light sky blue, partly transparent.
constexpr double kShadeRed = 135 / 255.0;
constexpr double kShadeGreen = 206 / 255.0;
constexpr double kShadeBlue = 235 / 255.0;
constexpr double kShadeAlpha = 100 / 255.0;

}  // namespace

void Folioprint::ExportGanttLabels(DGGantt& gantt, const GanttLayout::Frame& frame, std::vector<float> majorTicks,
                                   std::vector<float> minorTicks) {
  DGGanttText* header = GanttLayout::TaskNameHeader(gantt);
  if (!header) return;
  DGTextCell label;
  label.SetParent(&gantt);
  label.GetCellTextFormat().Assign(header->GetCellTextFormat());
  const GanttLayout::ScaleLabels scale =
      GanttLayout::ScaleLabelsOf(gantt, frame, std::move(majorTicks), std::move(minorTicks));
  bool lowered = false;
  for (const GanttLayout::ScaleLabel& text : scale.labels) {
    if (text.lowerTier && !lowered) {
      label.GetCellTextFormat().m_font.lfHeight -= 1;
      lowered = true;
    }
    ExportGanttLabel(label, text.text, text.box, gantt);
  }
  // The shading of a day stops one unit short of its cell's right edge.
  const float inset = gantt.MinorUnit == DGGantt::kDay ? 1 : 0;
  for (const RectF& days : scale.shades) ShadeGanttDays(RectF(days.X, days.Y, days.Width - inset, days.Height));
}

void Folioprint::ExportGanttLabel(DGTextCell& label, const std::wstring& text, const RectF& box, DGGantt& gantt) {
  label.SetRect(box);
  label.SetPlainText(text);
  ExportCellText(&label, &gantt);
}

void Folioprint::ShadeGanttDays(const RectF& area) {
  cairo_t* cr = m_context.get();
  cairo_new_path(cr);
  cairo_rectangle(cr, area.X, area.Y, area.Width, area.Height);
  cairo_set_source_rgba(cr, kShadeRed, kShadeGreen, kShadeBlue, kShadeAlpha);
  cairo_fill(cr);
}
