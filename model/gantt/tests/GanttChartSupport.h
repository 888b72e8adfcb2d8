#pragma once
// A Gantt chart made as the program makes one, on the active layer of a
// page, over a fortnight of days from Monday 1 January 2024, with helpers
// that give its tasks names and dates through the chart's own operations.
#include <string>

#include "model/document/format/OleDateTime.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/gantt/DGGantt.h"

namespace gantt_test {

// Monday 1 January 2024.
inline double Monday() { return OleDateTime(2024, 1, 1, 0, 0, 0).Value(); }

inline DGGantt& NewChart(DGPage& page, int tasks) {
  auto* chart = new DGGantt;
  page.GetActiveLayer()->AppendChild(chart, true);
  chart->InitGantt(0, tasks);
  chart->SetGanttDate(Monday(), Monday() + 13, DGGantt::kWeek, DGGantt::kDay, 480, 960, true);
  return *chart;
}

// The plain text of the task's first cell of the type; empty without one.
inline std::wstring CellText(const DGGanttTask& task, int type) {
  const DGGanttCell* cell = task.GetCellByType(type);
  return cell && cell->Text ? cell->Text->GetPlainText() : std::wstring();
}

inline void Name(DGGanttTask& task, const std::wstring& name) {
  task.GetCellByType(DGGantt::kTaskNameColumn)->Text->SetPlainText(name);
}

// The task starts `day` days after the chart's Monday and lasts `days`
// working days, done by the fraction.
inline void Schedule(DGGantt& chart, DGGanttTask& task, double day, double days, float done = 0) {
  chart.SetTaskSDate(&task, Monday() + day, false);
  chart.SetDuration(&task, days);
  chart.SetComplete(&task, done);
}

// Puts the chart's top left corner at (x, y) of the page.
inline void PlaceAt(DGGantt& chart, float x, float y) {
  chart.GetDGParentPin().SetResultPointF({x + chart.GetWidth() * 0.5f, y + chart.GetHeight() * 0.5f});
  chart.EvaluateTransFormula();
  chart.UpdateTransform();
  chart.UpdateOutline(false);
}

}  // namespace gantt_test
