/*
 * Records the label settings of the parts a change may reach and swaps them with the live ones on
 * each pass. Constructor and Exchange both walk the chart through Reached, so entry i of m_fields
 * belongs to the i-th part found; that match depends on the same pick and the same order.
 */
#include "model/chart/ChartLabelAction.h"

#include <algorithm>

#include "model/chart/DGChart.h"

namespace {

ChartLabelAction::LabelFields LabelFieldsOf(const DGDatePointAttribute& part) {
  return {part.m_labelStyle, part.m_labelItems, part.m_labelDataType, part.m_labelFormat};
}

void WriteLabelFields(DGDatePointAttribute& part, const ChartLabelAction::LabelFields& fields) {
  part.m_labelStyle = fields.style;
  part.m_labelItems = fields.items;
  part.m_labelDataType = fields.dataType;
  part.m_labelFormat = fields.format;
}

void AddLabelledParts(std::vector<DGDatePointAttribute*>& parts, DGSeries& series) {
  parts.push_back(&series);
  // The series precedes its points, and null points are skipped in recording and exchange alike,
  // which keeps the positions in step.
  const DGDataPointCollection& points = static_cast<const DGSeries&>(series).GetPoints();
  for (int i = 0; i < points.Count(); ++i)
    if (DGDataPoint* point = points[i]) parts.push_back(point);
}

}  // namespace

ChartLabelAction::ChartLabelAction(DGChart& chart, std::wstring name) : ChartAction(std::move(name), chart) {
  if (!GetDocument()) return;
  for (const DGDatePointAttribute* part : Reached(chart)) m_fields.push_back(LabelFieldsOf(*part));
}

std::vector<DGDatePointAttribute*> ChartLabelAction::Reached(const DGChart& chart) {
  std::vector<DGDatePointAttribute*> parts;
  if (DGDataPoint* point = chart.GetSeledDataPoint()) {
    parts.push_back(point);
  } else if (DGSeries* series = chart.GetSeledSeries()) {
    AddLabelledParts(parts, *series);
  } else {
    for (const auto& each : chart.GetSeriesCollection().Items())
      if (each) AddLabelledParts(parts, *each);
  }
  return parts;
}

bool ChartLabelAction::Exchange(DGChart& chart) {
  // UnExecute has already restored the recorded pick, so this walk reaches the same parts as the
  // constructor's.
  const std::vector<DGDatePointAttribute*> parts = Reached(chart);
  // The chart has the same series and points whenever the step runs, as
  // undo and redo run in order; a shorter walk exchanges what it finds.
  const size_t count = std::min(parts.size(), m_fields.size());
  for (size_t i = 0; i < count; ++i) {
    // The live values are copied out first, since the write below replaces them; they then become
    // the state for the opposite pass.
    LabelFields live = LabelFieldsOf(*parts[i]);
    WriteLabelFields(*parts[i], m_fields[i]);
    m_fields[i] = std::move(live);
  }
  return true;
}
