// A series: construction, copies, its points and the sums and ranges over
// them.
#include "model/chart/DGSeries.h"

#include <limits>

// Builds and copies series and computes the figures that the legend's value columns show. The
// point collection is given this series as owner from the start, so copied points refer to the new
// series and not to the source. Sums, averages and ranges share one walk that skips null and empty
// points.
DGSeries::DGSeries() : m_points(this) {}

DGSeries::DGSeries(const std::wstring& name, Chart_Type type) : m_name(name), m_seriesType(type), m_points(this) {
  // Bar kinds lie on their side, so the categories run along Y and the values along X.
  if (ChartKinds::IsBar(type)) {
    m_categoryAxis = eAxisPrimaryY;
    m_valueAxis = eAxisPrimaryX;
  }
}

// Assign does the rest of the copy; m_points must already know its owner by then.
DGSeries::DGSeries(const DGSeries& other) : DGDatePointAttribute(other), m_points(this) { Assign(other); }

DGSeries::~DGSeries() = default;

void DGSeries::Assign(const DGSeries& other) {
  // Without this check a series assigned to itself would lose its chart below.
  if (&other == this) return;
  DGDatePointAttribute::Assign(other);
  m_visible = other.m_visible;
  m_name = other.m_name;
  m_seriesType = other.m_seriesType;
  m_drawingStyle3D = other.m_drawingStyle3D;
  m_points.Assign(other.m_points);
  ForgetHitRects();
  m_categoryAxis = other.m_categoryAxis;
  m_valueAxis = other.m_valueAxis;
  m_basis = other.m_basis;
  m_plotDist = other.m_plotDist;
  m_center = other.m_center;
  m_center2 = other.m_center2;
  m_radius = other.m_radius;
  m_innerRadius = other.m_innerRadius;
  m_rate = other.m_rate;
  m_innerRate = other.m_innerRate;
  m_edge = other.m_edge;
  m_otherPoint = other.m_otherPoint ? other.m_otherPoint->Clone() : nullptr;
  // The clone needs the new owner set by hand, as it is not part of m_points.
  if (m_otherPoint) m_otherPoint->m_series = this;
  m_chart = nullptr;
}

DGDataPoint* DGSeries::GetDataPointAt(int index) const {
  const bool multi = m_seriesType == eChartMultiDoughnut || m_seriesType == eChartMultiPie;
  // The collective point sits one past the real ones: with five points, index 5 returns it. It is
  // null when none has been made.
  if (multi && index == m_points.Count()) return m_otherPoint.get();
  return m_points[index];
}

float DGSeries::GetOffset() const {
  const DGDataPoint* first = m_points.Front();
  return first ? first->m_offset : 0;
}

namespace {

// Calls take(point) for every point that is neither null nor empty.
template <class Take>
void ForValuedPoints(const DGDataPointCollection& points, Take take) {
  for (const auto& point : points.Items())
    if (point && !point->m_empty) take(*point);
}

// The range of one coordinate over the valued points; 0 and 0 for none.
template <class Value>
void ValueRange(const DGDataPointCollection& points, Value value, double& low, double& high) {
  low = 0;
  high = 0;
  // Lets the first value set both ends, so that values 5 and 9 give 5 to 9 and not 0 to 9.
  bool first = true;
  ForValuedPoints(points, [&](const DGDataPoint& point) {
    const double v = value(point);
    if (first || v < low) low = v;
    if (first || v > high) high = v;
    first = false;
  });
}

}  // namespace

double DGSeries::GetSumValue() const {
  double sum = 0;
  ForValuedPoints(m_points, [&sum](const DGDataPoint& point) { sum += point.m_yValue; });
  return sum;
}

double DGSeries::GetAvrageValue() const {
  double sum = 0;
  int count = 0;
  ForValuedPoints(m_points, [&](const DGDataPoint& point) {
    sum += point.m_yValue;
    ++count;
  });
  // No valued points give NaN here, while the sum gives 0.
  return count > 0 ? sum / count : std::numeric_limits<double>::quiet_NaN();
}

void DGSeries::GetYValueRangle(double& low, double& high) const {
  ValueRange(
      m_points, [](const DGDataPoint& p) { return p.m_yValue; }, low, high);
}

// A point marked empty is left out here too, whatever its x.
void DGSeries::GetXValueRangle(double& low, double& high) const {
  ValueRange(
      m_points, [](const DGDataPoint& p) { return p.m_xValue; }, low, high);
}
