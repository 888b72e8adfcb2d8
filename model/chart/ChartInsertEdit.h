#pragma once
// A new chart on the page, apart from any window: the sample chart with
// its series, labels and axis settings, placed by its centre and added as
// one undo step.
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGChart;
class DGPage;

namespace ChartInsertEdit {

// Null, with no step, when the page makes no chart.
DGChart* InsertSampleChart(DGPage& page, Gdiplus::PointF centre);

}  // namespace ChartInsertEdit
