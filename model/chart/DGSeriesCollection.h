#pragma once
// The chart's owned, ordered series; every series it receives points back
// at the chart. Entries are never null when added through it, but readers
// skip null entries all the same.
#include <memory>

#include "model/chart/DGSeries.h"
#include "model/chart/OwnedList.h"

class DGSeriesCollection : public OwnedList<DGSeries> {
 public:
  explicit DGSeriesCollection(DGChart* owner = nullptr) : m_owner(owner) {}

  DGSeries* Add(std::unique_ptr<DGSeries> series);
  DGSeries* Insert(int index, std::unique_ptr<DGSeries> series);
  // Deep copies of other's series, owned by this list's chart.
  void Assign(const DGSeriesCollection& other);
  // Exchanges x and y of every point.
  void SwapXYValue();
  DGChart* GetOwner() const { return m_owner; }
  // Every shown series from the last to the first, so that the first lies
  // on top, then all their labels (DGSeriesDraw.cpp).
  void DrawSeries(Gdiplus::Graphics& g) const;
  // The series whose point (or label) lies under the position, with the
  // point's index; -1 for none (DGSeriesHitTest.cpp). Areas are tried from
  // the last one up, as they lie over each other.
  int IsOnDataPoint(Gdiplus::PointF at, int& index) const;
  int IsOnDataPointLabel(Gdiplus::PointF at, int& index) const;

 private:
  DGChart* m_owner;
};
