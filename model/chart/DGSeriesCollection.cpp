// The series of a chart, each pointed back at it.
#include "model/chart/DGSeriesCollection.h"

#include <utility>

// Both ways in hand the new series to the base list with a callback that sets its m_chart to this
// list's owner; Assign goes through Add, so its copies point at this chart too.
DGSeries* DGSeriesCollection::Add(std::unique_ptr<DGSeries> series) {
  return AddOwned(std::move(series), [this](DGSeries& s) { s.m_chart = m_owner; });
}

DGSeries* DGSeriesCollection::Insert(int index, std::unique_ptr<DGSeries> series) {
  return InsertOwned(index, std::move(series), [this](DGSeries& s) { s.m_chart = m_owner; });
}

void DGSeriesCollection::Assign(const DGSeriesCollection& other) {
  // Clear would empty the source of a self-assignment before it could be copied.
  if (&other == this) return;
  Clear();
  Reserve(other.m_items.size());
  for (const auto& series : other.m_items)
    if (series) Add(std::make_unique<DGSeries>(*series));
}

void DGSeriesCollection::SwapXYValue() {
  for (const auto& series : m_items) {
    if (!series) continue;
    for (const auto& point : series->GetPoints().Items())
      if (point) std::swap(point->m_xValue, point->m_yValue);
  }
}
