#pragma once
// The owned, ordered points of a series; every point it receives points
// back at the series.
#include <memory>

#include "model/chart/DGDataPoint.h"
#include "model/chart/OwnedList.h"

class DGDataPointCollection : public OwnedList<DGDataPoint> {
 public:
  explicit DGDataPointCollection(DGSeries* owner = nullptr) : m_owner(owner) {}

  DGDataPoint* Add(std::unique_ptr<DGDataPoint> point);
  // A new point of those values (the constructor from two doubles).
  DGDataPoint* AddXY(double x, double y);
  DGDataPoint* Insert(int index, std::unique_ptr<DGDataPoint> point);
  // Copies of other's points, in order.
  void Assign(const DGDataPointCollection& other);
  // The first or last point that is not null; null when none.
  DGDataPoint* Front() const;
  DGDataPoint* Back() const;
  DGSeries* GetOwner() const { return m_owner; }

 private:
  DGSeries* m_owner;
};
