// The handles of the picked part of a selected data chart: one per control
// point the chart gives for the part, their figure and role marks chosen by
// the kind of points the chart reports.
#include <cmath>

#include "model/chart/DGChart.h"
#include "model/core/DGItem.h"
#include "model/tools/DGTool.h"

using Gdiplus::PointF;

namespace {

// The kinds of control points a chart reports for its picked part.
enum ChartPointKind {
  kPointFrames = 1,     // one frame per data point, hit with its radius
  kLabelPoints = 2,     // data labels: greyed, out of hit tests
  kSideMiddles = 3,     // the middles of a box's four sides
  kLeftRightPairs = 5,  // slanted sides of a funnel
  kTopBottomPairs = 6,  // upright sides of a funnel or pyramid
  kSlicePairs = 7,      // the two edges of a pie slice
};

// The roles a side handle plays, by the side it moves.
constexpr unsigned kTopSide = 0x200000;
constexpr unsigned kRightSide = 0x800000;
constexpr unsigned kBottomSide = 0x20000;
constexpr unsigned kLeftSide = 0x80000;
constexpr unsigned kSliceStart = 0x4000000;
constexpr unsigned kSliceEnd = 0x8000000;

// The state of the handle at position i of the list for the kind; 0 for a
// kind that makes no handles.
unsigned ChartHandleStyle(int kind, size_t i) {
  constexpr unsigned kSides[] = {kTopSide, kRightSide, kBottomSide, kLeftSide};
  const bool even = i % 2 == 0;
  switch (kind) {
    case kPointFrames:
      return DGCtrlPoint::kChart;
    case kLabelPoints:
      return DGCtrlPoint::kGrey | DGCtrlPoint::kNoHit;
    case kSideMiddles:
      return DGCtrlPoint::kChart | kSides[i % 4];
    case kLeftRightPairs:
      return DGCtrlPoint::kChart | (even ? kLeftSide : kRightSide);
    case kTopBottomPairs:
      return DGCtrlPoint::kChart | (even ? kTopSide : kBottomSide);
    case kSlicePairs:
      return DGCtrlPoint::kChart | (even ? kSliceStart : kSliceEnd);
    default:
      return 0;
  }
}

// The data point (or side) a handle stands for: the chart's id of the
// point, none for labels and for sides given without ids.
int ChartHandleIndex(int kind, const std::vector<int>& ids, size_t i) {
  if (kind == kLabelPoints || i >= ids.size()) return -1;
  return ids[i];
}

int RoundedRadius(const std::vector<float>& radii, size_t i) {
  return i < radii.size() ? static_cast<int>(std::lround(radii[i])) : 0;
}

}  // namespace

void DGTool::ClearChartPts() {
  for (const auto& handle : m_chartCpts) ForgetCpt(handle.get(), false);
  m_chartCpts.clear();
}

void DGTool::UpdateChartPts(bool rebuild) {
  if (rebuild) ClearChartPts();
  DGItem* item = GetActiveObj();
  const DGChart* chart = item ? item->ObjToChart() : nullptr;
  if (!chart || chart->SelSubItemType() == DGChart::kSubNone) return;
  std::vector<PointF> points;
  std::vector<int> ids;
  std::vector<float> radii;
  const int kind = chart->GetControlPoints(points, ids, radii);
  if (points.empty()) return;
  if (!rebuild) {
    // A layout that changed the number of points keeps the handles shown.
    if (points.size() != m_chartCpts.size()) return;
    for (size_t i = 0; i < points.size(); ++i) {
      m_chartCpts[i]->SetPos(points[i]);
      if (kind == kPointFrames) m_chartCpts[i]->SetSize(RoundedRadius(radii, i));
    }
    return;
  }
  if (ChartHandleStyle(kind, 0) == 0) return;
  for (size_t i = 0; i < points.size(); ++i) {
    const DGCpt_Type type = kind == kPointFrames ? eCptFrame : eCptSquare;
    auto handle = std::make_unique<DGCtrlPoint>(points[i], type, ChartHandleStyle(kind, i));
    handle->SetSpecial(ChartHandleIndex(kind, ids, i));
    if (kind == kPointFrames) handle->SetSize(RoundedRadius(radii, i));
    m_chartCpts.push_back(std::move(handle));
  }
}
