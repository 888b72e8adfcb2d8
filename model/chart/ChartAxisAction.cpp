/*
 * Swaps the picked axis's whole state with the saved copy, so running the step again reverses it.
 */
#include "model/chart/ChartAxisAction.h"

#include "model/chart/DGChart.h"

ChartAxisAction::ChartAxisAction(DGChart& chart, std::wstring name) : ChartAction(std::move(name), chart) {
  const DGAxis* axis = GetDocument() ? chart.GetSeledAxis() : nullptr;
  if (axis) m_saved.Assign(*axis);
}

bool ChartAxisAction::Exchange(DGChart& chart) {
  DGAxis* axis = chart.GetSeledAxis();
  if (!axis) return false;
  // Copied first, since Assign overwrites the state that m_saved must receive.
  const DGAxis live(*axis);
  axis->Assign(m_saved);
  m_saved.Assign(live);
  return true;
}
