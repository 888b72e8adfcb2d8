// The labels of a Gantt chart's two-tier time scale, in the text format of
// the Task Name column's header, and the shading of the non-working days
// below them.
#include <memory>
#include <string>
#include <vector>

#include "base/StringConversions.h"
#include "model/document/format/DataFormat.h"
#include "model/document/format/OleDateTime.h"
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

DGGanttText* TaskNameHeader(DGGantt& chart) {
  for (const auto& column : chart.Columns)
    if (column->Type == DGGantt::kTaskNameColumn) return column->Header.get();
  return nullptr;
}

// The left edge of entry i of a list of right edges.
float LeftOf(const std::vector<float>& rights, size_t i, const GanttLayout::Frame& frame) {
  return i == 0 ? frame.tableWidth : rights[i - 1];
}

}  // namespace

void Folioprint::ExportGanttLabels(DGGantt& gantt, const GanttLayout::Frame& frame, std::vector<float> majorTicks,
                                   std::vector<float> minorTicks) {
  DGGanttText* header = TaskNameHeader(gantt);
  if (!header) return;
  if (minorTicks.empty()) minorTicks = GanttLayout::DateTicks(gantt.MinorDates, frame);
  majorTicks.push_back(frame.width);
  minorTicks.push_back(frame.width);
  const std::wstring code = UTF8ToWCS(gantt.DateFormat.c_str());
  DGTextCell label;
  label.SetParent(&gantt);
  label.GetCellTextFormat().Assign(header->GetCellTextFormat());
  for (size_t i = 0; i < gantt.MajorDates.size() && i < majorTicks.size(); ++i) {
    const float left = LeftOf(majorTicks, i, frame);
    ExportGanttLabel(label, DataFormat::NumberToString(gantt.MajorDates[i], code, Data_Value_Type::Date),
                     RectF(left, 0, majorTicks[i] - left, frame.tier), gantt);
  }
  label.GetCellTextFormat().m_font.lfHeight -= 1;
  if (gantt.MinorUnit == DGGantt::kHour) {
    ExportGanttHourLabels(gantt, frame, minorTicks, label);
    return;
  }
  for (size_t i = 0; i < gantt.MinorDates.size() && i < minorTicks.size(); ++i) {
    const double date = gantt.MinorDates[i];
    const float left = LeftOf(minorTicks, i, frame), width = minorTicks[i] - left;
    std::wstring text = DataFormat::NumberToString(date, code, Data_Value_Type::Date);
    if (gantt.MinorUnit == DGGantt::kDay) {
      const OleDateTime day(date);
      text = day.IsValid() ? std::to_wstring(day.Day()) : std::wstring();
      if (!GanttLayout::IsWorkingDay(gantt, date))
        ShadeGanttDays(RectF(left, frame.title, width - 1, frame.height - frame.title));
    }
    ExportGanttLabel(label, text, RectF(left, frame.tier, width, frame.tier), gantt);
  }
}

void Folioprint::ExportGanttHourLabels(DGGantt& gantt, const GanttLayout::Frame& frame,
                                       const std::vector<float>& minorTicks, DGTextCell& label) {
  const GanttLayout::HourScale scale = GanttLayout::HourLabels(gantt, frame, minorTicks);
  for (const GanttLayout::HourScale::Label& hour : scale.labels)
    ExportGanttLabel(label, std::to_wstring(hour.hour), hour.box, gantt);
  for (const RectF& days : scale.shades) ShadeGanttDays(days);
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
