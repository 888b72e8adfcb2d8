#pragma once
// What every page of the Format Chart sheet does the same way when the user
// changes a value: the undo step is filed on the chart's document before
// anything is written (so it copies the state before the change), the value
// goes to the part picked in the chart, and the chart is laid out again and
// repainted. Without a document the change is still made, without a step.
#include <string>

class DGChart;
class DGDatePointAttribute;

namespace ChartPageChange {

// The steps' display names in the undo list.
inline constexpr const wchar_t* kAxisStepName = L"Axis Setting";
inline constexpr const wchar_t* kLabelStepName = L"Data Label Setting";
inline constexpr const wchar_t* kSeriesStepName = L"Series Setting";
inline constexpr const wchar_t* kRotationStepName = L"3-D Rotation";

// An axis step while an axis is picked, otherwise a data-label step.
void FileAxisOrLabelStep(DGChart& chart);
void FileLabelStep(DGChart& chart);
// A step holding the series and the plot area (shape parameters, drawing
// styles, 3-D view), under the name.
void FileSeriesStep(DGChart& chart, const wchar_t* name);

// Where label settings go: the picked data point, else the picked series;
// null when neither is picked.
DGDatePointAttribute* LabelTarget(const DGChart& chart);

// The layout pass, then the chart's area repainted in its document's view.
void Relayout(DGChart& chart);

}  // namespace ChartPageChange
