#pragma once
// What the chart tools of the ribbon do to the active chart, without a
// window: each files its undo step before the change (so that undo gives
// the chart back exactly) and lays the chart out after it. A gallery item
// outside the gallery changes nothing and files nothing.
#include <optional>
#include <string>

#include "model/chart/ChartTypes.h"

class ActionManager;
class ChartLayout;
class DGChart;

namespace ChartCommands {

// The kind, 3-D style and, for the line items with markers, the drawing
// style of an item of the chart type gallery.
struct TypeChoice {
  Chart_Type type;
  Drawing_Style_3D style3D;
  std::optional<Drawing_Style> drawing;
};
std::optional<TypeChoice> TypeOfGalleryItem(int item);

// The legend's id of a legend item toggle (0x01 ... 0x10), 0 for others.
int LegendItemBit(int commandId);
// The label style the data label gallery's item gives a series kind.
Label_Style GalleryLabelStyle(int seriesType, int item);

bool ChooseType(DGChart& chart, ActionManager& steps, int item, std::wstring stepName);
// Item 0 hides the legend, 1 to 4 show it at the top, left, bottom or
// right.
bool ChooseLegendPosition(DGChart& chart, ActionManager& steps, int item);
bool ChooseLegendAlignment(DGChart& chart, ActionManager& steps, int item);
bool ChooseLegendLayout(DGChart& chart, ActionManager& steps, int item);
void ToggleLegendOverlay(DGChart& chart, ActionManager& steps);
void ToggleLegendItem(DGChart& chart, ActionManager& steps, int bit);
// The major and minor grid lines (or tick marks) of the axis: item 0 none,
// 1 major, 2 minor, 3 both. False, filing nothing, when they already are.
bool ChooseAxisLines(DGChart& chart, ActionManager& steps, Axis_Type axis, bool ticks, int item, std::wstring stepName);
// The style of the data label gallery's item on the picked point, else
// the picked series, else every series.
bool ChooseDataLabels(DGChart& chart, ActionManager& steps, int item);
// Picks the labels of the picked point or series (or of the shown or
// first series) and switches them on when they are off; true when the
// pick or the labels changed.
bool ShowDataLabels(DGChart& chart, ActionManager& steps);
// Picks the category axis (or the value axis) as a whole; true when the
// pick changed.
bool PickAxis(DGChart& chart, Axis_Type axis);
void ApplyLayout(DGChart& chart, ActionManager& steps, const ChartLayout& layout, std::wstring stepName);
// The gap of the first series' kind narrowed by 5, never below 0; false,
// filing nothing, when there is nothing to narrow.
bool ReducePointWidth(DGChart& chart, ActionManager& steps, std::wstring stepName);

}  // namespace ChartCommands
