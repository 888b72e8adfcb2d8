#pragma once
// The settings of a Gantt chart as its date and format page chooses them:
// the time-scale units, the date range, the working hours and days, and
// the date, duration, currency and percent formats, applied to a chart as
// one undo step of its page (see GanttEditStep.h), or to a chart just
// built.
#include <array>
#include <string>

class DGGantt;

// The settings in the chart's terms.
struct GanttSettings {
  // Sunday first; at least one true.
  std::array<bool, 7> workDays{};
  // Whole OLE days.
  double startDay = 0;
  double finishDay = 0;
  // DGGantt's date units; the minor one finer than the major one.
  int majorUnit = 0;
  int minorUnit = 0;
  // Minutes after midnight of the working day's ends.
  int startMinutes = 0;
  int finishMinutes = 0;
  // UTF-8 format codes.
  std::string dateFormat;
  std::string durationFormat;
  std::string currencyFormat;
  std::string percentFormat;
};

namespace GanttSettingsEdit {

// The settings applied to the chart as one undo step, unless nothing
// changed or noUndo, when no step is filed. True when anything changed.
bool Apply(DGGantt& chart, const GanttSettings& settings, bool noUndo);

// The settings applied to a chart just built, whose layout is made anew
// whatever changed; no undo step.
void ApplyToNewChart(DGGantt& chart, const GanttSettings& settings);

}  // namespace GanttSettingsEdit
