/*
 * Carries a set of chosen settings into a chart, either as an undoable edit or as the setup of a
 * new one. Both ways set the time scale first, lay the chart out again from it and then set the
 * formats. The scale step also reports whether the working hours stayed, which the layout needs to
 * know.
 */
#include "model/gantt/GanttSettingsEdit.h"

#include "model/core/TextIds.h"
#include "model/gantt/DGGantt.h"
#include "model/gantt/GanttEditStep.h"

namespace {

// The dates, units, hours and working days into the chart; whether any of
// them changed, and whether the working hours stayed.
struct ScaleChange {
  bool changed = false;
  bool hoursKept = true;
};

ScaleChange SetScale(DGGantt& chart, const GanttSettings& settings) {
  ScaleChange change;
  // Compared before SetGanttDate hands the chart the new hours; afterwards the two sides would no
  // longer show a change.
  change.hoursKept = settings.startMinutes == chart.StartTime && settings.finishMinutes == chart.FinishTime;
  const bool minorChanged = settings.minorUnit != chart.MinorUnit;
  const bool dates = chart.SetGanttDate(
      settings.startDay, settings.finishDay, static_cast<DGGantt::eDateUnit>(settings.majorUnit),
      static_cast<DGGantt::eDateUnit>(settings.minorUnit), settings.startMinutes, settings.finishMinutes, minorChanged);
  // Kept in a variable of its own, so that a change of dates can't short-circuit the call away.
  const bool days = chart.SetWorkingDays(settings.workDays.data());
  change.changed = dates || days;
  return change;
}

bool SetFormats(DGGantt& chart, const GanttSettings& settings) {
  return chart.UpdateFormat(settings.dateFormat, settings.durationFormat, settings.percentFormat,
                            settings.currencyFormat);
}

}  // namespace

namespace GanttSettingsEdit {

bool Apply(DGGantt& chart, const GanttSettings& settings, bool noUndo) {
  bool changed = false;
  GanttEditStep::Try(chart, TextIds::Steps::kGanttOptions, 0, [&](DGGantt& edited) {
    const ScaleChange scale = SetScale(edited, settings);
    if (scale.changed) edited.UpdateGantt(scale.hoursKept, false);
    const bool formats = SetFormats(edited, settings);
    changed = scale.changed || formats;
    // The answer decides whether a step is filed. With noUndo it is false even after a change, so
    // the caller learns of the change through the captured variable.
    return changed && !noUndo;
  });
  return changed;
}

void ApplyToNewChart(DGGantt& chart, const GanttSettings& settings) {
  const ScaleChange scale = SetScale(chart, settings);
  // Runs without looking at scale.changed: a new chart needs its layout even when the settings
  // equal its defaults.
  chart.UpdateGantt(scale.hoursKept, true);
  SetFormats(chart, settings);
  chart.UpdateOutline(false);
}

}  // namespace GanttSettingsEdit
