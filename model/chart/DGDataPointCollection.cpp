// The points of a series, each pointed back at it.
#include "model/chart/DGDataPointCollection.h"

// The back pointer set here is what lets a point fall back to its series' label format and find
// its category name.
DGDataPoint* DGDataPointCollection::Add(std::unique_ptr<DGDataPoint> point) {
  return AddOwned(std::move(point), [this](DGDataPoint& p) { p.m_series = m_owner; });
}

DGDataPoint* DGDataPointCollection::AddXY(double x, double y) { return Add(std::make_unique<DGDataPoint>(x, y)); }

DGDataPoint* DGDataPointCollection::Insert(int index, std::unique_ptr<DGDataPoint> point) {
  return InsertOwned(index, std::move(point), [this](DGDataPoint& p) { p.m_series = m_owner; });
}

void DGDataPointCollection::Assign(const DGDataPointCollection& other) {
  // Clear would otherwise destroy the very points about to be copied.
  if (&other == this) return;
  Clear();
  Reserve(other.m_items.size());
  // A clone has no series until Add sets this list's owner. Null entries are dropped, so later
  // points move down.
  for (const auto& point : other.m_items)
    if (point) Add(point->Clone());
}

// Skips null entries; the result is null when no point is left.
DGDataPoint* DGDataPointCollection::Front() const {
  for (const auto& point : m_items)
    if (point) return point.get();
  return nullptr;
}

DGDataPoint* DGDataPointCollection::Back() const {
  for (auto it = m_items.rbegin(); it != m_items.rend(); ++it)
    if (*it) return it->get();
  return nullptr;
}
