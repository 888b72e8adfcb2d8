/*
 * Translates between an axis' stored fields and the entries, flags and texts its pages show. The
 * Read functions copy an axis into a plain state. The Set functions check their input, take the
 * picked axis with its step filed, write the field and lay the chart out again. A false result
 * means that nothing was changed, either because the input was refused or because no axis is
 * picked.
 */
#include "app/format/chart/AxisOptionsValues.h"

#include <cmath>
#include <optional>

#include "app/format/chart/ChartNumberText.h"
#include "app/format/chart/ChartPageChange.h"
#include "model/chart/DGChart.h"
#include "model/render/format/ColorChannel.h"

namespace AxisOptions {

namespace {

Common ReadCommon(const DGAxis& axis) {
  Common common;
  common.majorTick = TickEntry(axis.m_majorTick);
  common.minorTick = TickEntry(axis.m_minorTick);
  common.crossing = CrossingEntry(axis.m_crossing);
  // The other crossings are stored as marker values, not positions, so no text is made for them.
  if (common.crossing == kCrossAtValue) common.crossingText = ChartNumberText::Shown(axis.m_crossing);
  common.reversed = axis.m_reversed;
  common.interlaced = axis.m_interlaced;
  common.interColor = axis.m_interColor;
  return common;
}

// The picked axis with its step filed, or null (nothing filed).
DGAxis* AxisForChange(DGChart& chart) {
  // Filing happens here, before the caller writes, so the step holds the old values. Callers must
  // check their input first, or a refusal would leave a step without a change.
  DGAxis* axis = chart.GetSeledAxis();
  if (axis) ChartPageChange::FileAxisOrLabelStep(chart);
  return axis;
}

// Forces full alpha whatever the top byte was: 0x00FF8000 becomes 0xFFFF8000.
constexpr uint32_t Opaque(uint32_t rgb) { return 0xFF000000u | (rgb & 0x00FFFFFFu); }

}  // namespace

// Entry 0 stands for no mark and covers both a disabled tick and a kind outside the known range.
// The other entries equal the enum values, which lets SetTick cast an entry straight back.
int TickEntry(const DGAxisTickMark& tick) {
  const int kind = tick.GetTickType();
  return tick.GetEnable() && kind >= eTickInside && kind <= eTickCross ? kind : 0;
}

// Exact comparison works because the markers are stored as they are, never calculated.
int CrossingEntry(double crossing) {
  if (crossing == ChartValue::kUnset) return kCrossAuto;
  if (crossing == ChartValue::kMinimum) return kCrossAtMinimum;
  if (crossing == ChartValue::kMaximum) return kCrossAtMaximum;
  return kCrossAtValue;
}

CategoryState ReadCategory(const DGAxis& axis) {
  CategoryState state;
  // Fills the shared base part of the state in place; the category fields follow below.
  static_cast<Common&>(state) = ReadCommon(axis);
  const double tick = axis.m_majorTick.GetInterval();
  // The tick is stored in axis units but shown as a count of categories: a tick of 6 on an
  // interval of 2 gives 3. An unset tick or an interval of zero or less keeps the state's default.
  if (tick != ChartValue::kUnset && axis.m_interval > 0) {
    const double ratio = ColorChannel::RoundHalfAway(tick / axis.m_interval);
    // A damaged record gives no absurd count: at least one, at most what
    // an int holds.
    if (std::isfinite(ratio)) state.tickInterval = static_cast<int>(std::fmin(std::fmax(ratio, 1), 1e9));
  }
  state.dataPosition = axis.m_dataPosition == 0 ? 0 : 1;
  state.margins = axis.m_margins;
  return state;
}

// The texts are filled for automatic limits too, so the page can show the number in use beside the
// automatic mark.
ValueState ReadValue(const DGAxis& axis) {
  ValueState state;
  static_cast<Common&>(state) = ReadCommon(axis);
  state.automatic[kMinimum] = axis.m_autoMin;
  state.automatic[kMaximum] = axis.m_autoMax;
  state.automatic[kMajorUnit] = axis.m_intervalMode == 0;
  state.automatic[kMinorUnit] = axis.IsSubIntervalAuto();
  state.text[kMinimum] = ChartNumberText::Shown(axis.m_minValue);
  state.text[kMaximum] = ChartNumberText::Shown(axis.m_maxValue);
  state.text[kMajorUnit] = ChartNumberText::Shown(axis.m_interval);
  state.text[kMinorUnit] = ChartNumberText::Shown(axis.GetSubInterval());
  return state;
}

bool SetTick(DGChart& chart, bool major, int entry) {
  if (entry < 0 || entry >= kTickEntries) return false;
  DGAxis* axis = AxisForChange(chart);
  if (!axis) return false;
  DGAxisTickMark& tick = major ? axis->m_majorTick : axis->m_minorTick;
  tick.SetEnable(entry != 0);
  // Entry 0 only disables the mark and leaves its kind as it was.
  if (entry != 0) tick.SetTickType(static_cast<Axis_Tick_Type>(entry));
  ChartPageChange::Relayout(chart);
  return true;
}

bool SetCrossing(DGChart& chart, int entry, const std::wstring& text) {
  if (entry < 0 || entry >= kCrossingEntries) return false;
  std::optional<double> crossing;
  switch (entry) {
    case kCrossAuto:
      crossing = ChartValue::kUnset;
      break;
    case kCrossAtMinimum:
      crossing = ChartValue::kMinimum;
      break;
    case kCrossAtMaximum:
      crossing = ChartValue::kMaximum;
      break;
    default:
      crossing = ChartNumberText::TypedValue(text);
  }
  // Text that gives no number is refused before the axis is taken, so no step is filed for it.
  if (!crossing) return false;
  DGAxis* axis = AxisForChange(chart);
  if (!axis) return false;
  axis->m_crossing = *crossing;
  ChartPageChange::Relayout(chart);
  return true;
}

bool SetInterlaced(DGChart& chart, bool interlaced, uint32_t rgb) {
  DGAxis* axis = AxisForChange(chart);
  if (!axis) return false;
  axis->m_interlaced = interlaced;
  // Switching the bands off keeps the stored colour.
  if (interlaced) axis->m_interColor = Opaque(rgb);
  ChartPageChange::Relayout(chart);
  return true;
}

bool SetInterColor(DGChart& chart, uint32_t rgb) {
  DGAxis* axis = AxisForChange(chart);
  if (!axis) return false;
  axis->m_interColor = Opaque(rgb);
  ChartPageChange::Relayout(chart);
  return true;
}

bool ToggleReversed(DGChart& chart) {
  // Reads the axis directly, because AxisForChange would file the smaller axis step.
  DGAxis* axis = chart.GetSeledAxis();
  if (!axis) return false;
  // The flip reaches both axes of the direction, more than an axis step
  // keeps: the step holds the whole plot area so that undo restores both.
  ChartPageChange::FileSeriesStep(chart, ChartPageChange::kAxisStepName);
  if (axis->m_type == eAxisPrimaryY || axis->m_type == eAxisSecondaryY)
    chart.SetYReverse();
  else
    chart.SetXReverse();
  ChartPageChange::Relayout(chart);
  return true;
}

bool SetTickInterval(DGChart& chart, int categories) {
  DGAxis* axis = AxisForChange(chart);
  if (!axis) return false;
  // The reverse of ReadCategory: 3 categories on an interval of 2 store 6, while 1 or less stores
  // the unset marker.
  const double interval = categories <= 1 ? ChartValue::kUnset : categories * axis->m_interval;
  // An axis whose own interval is still automatic gives no finite product.
  const double kept = std::isfinite(interval) && interval < ChartValue::kMaximum ? interval : ChartValue::kUnset;
  // Grid and tick get the same interval, so the grid lines stay on the marks.
  axis->m_majorGrid.SetInterval(kept);
  axis->m_majorTick.SetInterval(kept);
  ChartPageChange::Relayout(chart);
  return true;
}

bool SetDataPosition(DGChart& chart, int position) {
  DGAxis* axis = AxisForChange(chart);
  if (!axis) return false;
  // An unchanged position needs no new layout but still counts as success.
  if (axis->m_dataPosition != position) {
    axis->m_dataPosition = position;
    ChartPageChange::Relayout(chart);
  }
  return true;
}

bool SetMargins(DGChart& chart, bool margins) {
  DGAxis* axis = AxisForChange(chart);
  if (!axis) return false;
  axis->m_margins = margins;
  ChartPageChange::Relayout(chart);
  return true;
}

bool SetLimit(DGChart& chart, Limit limit, bool automatic, const std::wstring& text) {
  if (limit < kMinimum || limit >= kLimitCount) return false;
  std::optional<double> value;
  if (!automatic) {
    value = ChartNumberText::TypedValue(text);
    // A unit has to be above zero, while a minimum or maximum may be zero or negative.
    const bool unit = limit == kMajorUnit || limit == kMinorUnit;
    if (!value || (unit && *value <= 0)) return false;
  }
  DGAxis* axis = AxisForChange(chart);
  if (!axis) return false;
  switch (limit) {
    case kMinimum:
      // Going automatic changes only the flag; the stored number stays until something else
      // replaces it.
      axis->m_autoMin = automatic;
      if (value) axis->m_minValue = *value;
      break;
    case kMaximum:
      axis->m_autoMax = automatic;
      if (value) axis->m_maxValue = *value;
      break;
    case kMajorUnit:
      axis->m_intervalMode = automatic ? 0 : 1;
      if (value) axis->m_interval = *value;
      break;
    default:
      // The minor unit has no flag to set here: automatic is written as the unset marker in place
      // of a number.
      axis->SetSubInterval(value ? *value : ChartValue::kUnset);
  }
  ChartPageChange::Relayout(chart);
  return true;
}

}  // namespace AxisOptions
