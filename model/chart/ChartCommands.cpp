/*
 * Turns gallery item numbers and ribbon commands into changes of a chart. The commands that alter
 * settings share one order: reject a bad item, file the undo step while the chart still has its
 * old state, then write the new values. Filing late would record the new state and leave undo with
 * nothing to restore. Legend commands file a ChartLegendAction, label commands a ChartLabelAction,
 * and changes of type, axis lines, layout or point width a ChartPartsAction. PickAxis only moves
 * the selection and files no step.
 */
#include "model/chart/ChartCommands.h"

#include <algorithm>
#include <array>
#include <utility>

#include "model/chart/ChartLabelAction.h"
#include "model/chart/ChartLayout.h"
#include "model/chart/ChartLegendAction.h"
#include "model/chart/ChartPartsAction.h"
#include "model/chart/DGChart.h"
#include "model/undo/ActionManager.h"

namespace {

constexpr wchar_t kLegendStepName[] = L"Legend Setting";
constexpr wchar_t kLabelStepName[] = L"Data Label Setting";

void FileLegendStep(DGChart& chart, ActionManager& steps) {
  steps.FileNewStep(new ChartLegendAction(chart, kLegendStepName));
}

// One of the legend's three-way settings (alignment or layout kind).
bool ChooseLegendChoice(DGChart& chart, ActionManager& steps, int item, int32_t DGLegend::*setting) {
  // Tested before filing, so a refused item leaves no empty step in the undo list.
  if (item < 0 || item > 2) return false;
  FileLegendStep(chart, steps);
  // The item number is stored unchanged, so the gallery order must match the numbering of the
  // legend field: item 2 as an alignment is what ChartLayout saves as "Far".
  chart.GetLegend().*setting = item;
  chart.CalcChartsParams();
  return true;
}

// The series whose kind the data label gallery follows: the picked one,
// the one shown alone, or the first.
const DGSeries* LabelReference(const DGChart& chart) {
  if (const DGSeries* picked = chart.GetSeledSeries()) return picked;
  const DGSeriesCollection& list = chart.GetSeriesCollection();
  // The solo index is -1 when no series is shown alone. The lookup has to give null for it, and
  // for index 0 of an empty list, for the fallbacks to work.
  if (const DGSeries* shown = list[chart.GetSoloSeries()]) return shown;
  return list[0];
}

// The cast gives both arms of the choice one type, so a reference to the axis's own object is
// returned and not a copy; SetEnable on the result changes the live axis.
DGAxisGrid& MajorLines(DGAxis& axis, bool ticks) {
  return ticks ? static_cast<DGAxisGrid&>(axis.m_majorTick) : axis.m_majorGrid;
}
DGAxisGrid& MinorLines(DGAxis& axis, bool ticks) {
  return ticks ? static_cast<DGAxisGrid&>(axis.m_minorTick) : axis.m_minorGrid;
}

}  // namespace

namespace ChartCommands {

std::optional<TypeChoice> TypeOfGalleryItem(int item) {
  // The position in the table is the gallery item number, so entries cannot be reordered without
  // the gallery. Item 15, for example, gives eChartPie with eDraw3DPie, while item 14 is the same
  // kind drawn flat.
  static constexpr std::array<std::pair<Chart_Type, Drawing_Style_3D>, 23> kItems = {{
      {eChartColumn, eDraw3DFlat},   {eChartStackColumn, eDraw3DFlat}, {eChartStackColumnPer, eDraw3DFlat},
      {eChartBar, eDraw3DFlat},      {eChartStackBar, eDraw3DFlat},    {eChartStackBarPer, eDraw3DFlat},
      {eChartLine, eDraw3DFlat},     {eChartStackLine, eDraw3DFlat},   {eChartStackLinePer, eDraw3DFlat},
      {eChartArea, eDraw3DFlat},     {eChartStackArea, eDraw3DFlat},   {eChartStackAreaPer, eDraw3DFlat},
      {eChartLine, eDraw3DFlat},     {eChartLine, eDraw3DFlat},        {eChartPie, eDraw3DFlat},
      {eChartPie, eDraw3DPie},       {eChartMultiPie, eDraw3DFlat},    {eChartDoughnut, eDraw3DFlat},
      {eChartDoughnut, eDraw3DRing}, {eChartFunnel, eDraw3DFlat},      {eChartPyramid, eDraw3DFlat},
      {eChartFunnel, eDraw3DCone},   {eChartPyramid, eDraw3DCone},
  }};
  if (item < 0 || item >= static_cast<int>(kItems.size())) return std::nullopt;
  const auto [type, style3D] = kItems[static_cast<size_t>(item)];
  std::optional<Drawing_Style> drawing;
  // Items 12 and 13 have the same kind and 3-D style as item 6 and differ from it only in the
  // drawing style. For the other items it stays empty, and ChooseType then sets none.
  if (item == 12) drawing = static_cast<Drawing_Style>(11);
  if (item == 13) drawing = static_cast<Drawing_Style>(10);
  return TypeChoice{type, style3D, drawing};
}

int LegendItemBit(int commandId) {
  // The last two bits are not in rising order: command 31004 gives 0x20 and 31005 gives 0x10.
  // Command 31006 has index 6, past the end, and gives 0.
  static constexpr std::array<int, 6> kBits = {0x01, 0x02, 0x04, 0x08, 0x20, 0x10};
  const int index = commandId - 31000;
  return index >= 0 && index < static_cast<int>(kBits.size()) ? kBits[static_cast<size_t>(index)] : 0;
}

Label_Style GalleryLabelStyle(int seriesType, int item) {
  using Row = std::array<Label_Style, 4>;
  // Each row lists the styles in gallery order, with item 0 meaning no label. The same item
  // differs by kind: item 1 is eLabelOutside for a plain column but eLabelCentre for a stacked
  // one.
  static constexpr Row kColumns = {eLabelNone, eLabelOutside, eLabelCentre, eLabelInsideEnd};
  static constexpr Row kStacks = {eLabelNone, eLabelCentre, eLabelInsideEnd, eLabelInsideBase};
  static constexpr Row kPoints = {eLabelNone, eLabelAbove, eLabelBelow, eLabelAboveRight};
  static constexpr Row kCircles = {eLabelNone, eLabelCentre, eLabelOutside, eLabelRadial};
  static constexpr Row kFunnels = {eLabelNone, eLabelInsideRim, eLabelOutside, eLabelBeside};
  const Row* row = nullptr;
  // The plain kinds are tested before the wider IsColumnOrBar test, which leaves just the
  // remaining column and bar kinds to the stack row.
  if (seriesType == eChartColumn || seriesType == eChartBar)
    row = &kColumns;
  else if (ChartKinds::IsColumnOrBar(seriesType))
    row = &kStacks;
  else if (seriesType >= eChartArea && seriesType <= eChartPoint)
    row = &kPoints;
  else if (ChartKinds::IsCircular(seriesType))
    row = &kCircles;
  else if (seriesType == eChartFunnel || seriesType == eChartPyramid)
    row = &kFunnels;
  // A series kind without a row, or an item outside 0 to 3, gives eLabelDefault and not an error.
  if (!row || item < 0 || item > 3) return eLabelDefault;
  return (*row)[static_cast<size_t>(item)];
}

bool ChooseType(DGChart& chart, ActionManager& steps, int item, std::wstring stepName) {
  const std::optional<TypeChoice> choice = TypeOfGalleryItem(item);
  if (!choice) return false;
  steps.FileNewStep(new ChartPartsAction(chart, std::move(stepName)));
  chart.SetChartType(choice->type, choice->style3D);
  // The drawing style goes on after the type has been set, and the chart is laid out again to take
  // it in.
  if (choice->drawing) {
    chart.SetDrawingStyle(*choice->drawing);
    chart.CalcChartsParams();
  }
  return true;
}

bool ChooseLegendPosition(DGChart& chart, ActionManager& steps, int item) {
  if (item < 0 || item > 4) return false;
  FileLegendStep(chart, steps);
  DGLegend& legend = chart.GetLegend();
  // Hiding leaves m_docking alone, so the legend's side is still known while it is off. Otherwise
  // the docking number is the item less one: item 3 gives 2, the bottom.
  if (item == 0) {
    legend.m_enable = false;
  } else if (!legend.m_enable || legend.m_docking != item - 1) {
    legend.m_enable = true;
    legend.m_docking = item - 1;
  }
  chart.CalcChartsParams();
  return true;
}

bool ChooseLegendAlignment(DGChart& chart, ActionManager& steps, int item) {
  return ChooseLegendChoice(chart, steps, item, &DGLegend::m_alignment);
}

bool ChooseLegendLayout(DGChart& chart, ActionManager& steps, int item) {
  return ChooseLegendChoice(chart, steps, item, &DGLegend::m_style);
}

void ToggleLegendOverlay(DGChart& chart, ActionManager& steps) {
  FileLegendStep(chart, steps);
  chart.GetLegend().m_insideChartArea = !chart.GetLegend().m_insideChartArea;
  chart.CalcChartsParams();
}

void ToggleLegendItem(DGChart& chart, ActionManager& steps, int bit) {
  FileLegendStep(chart, steps);
  DGLegend& legend = chart.GetLegend();
  // Exclusive or flips just the given bit: 0x05 with bit 0x04 becomes 0x01, and the same call
  // again gives 0x05. The setter is used because a change of items can also switch the legend's
  // style.
  legend.SetLegendItems(legend.GetLegendItems() ^ bit);
  chart.CalcChartsParams();
}

bool ChooseAxisLines(DGChart& chart, ActionManager& steps, Axis_Type axisType, bool ticks, int item,
                     std::wstring stepName) {
  DGAxis* axis = chart.GetChartArea().GetAxis(axisType);
  if (!axis || item < 0 || item > 3) return false;
  // Item 1 sets major alone, item 2 minor alone and item 3 both; item 0 leaves both false.
  const bool major = item == 1 || item == 3;
  const bool minor = item >= 2;
  if (MajorLines(*axis, ticks).GetEnable() == major && MinorLines(*axis, ticks).GetEnable() == minor) return false;
  steps.FileNewStep(new ChartPartsAction(chart, std::move(stepName)));
  MajorLines(*axis, ticks).SetEnable(major);
  MinorLines(*axis, ticks).SetEnable(minor);
  // Tick marks take room beside the axis.
  chart.CalcChartsParams();
  return true;
}

bool ChooseDataLabels(DGChart& chart, ActionManager& steps, int item) {
  // The reference decides only which row of styles applies, not which parts change. With nothing
  // picked, a chart of mixed kinds gets one style on its series, chosen by the kind of the
  // reference series.
  const DGSeries* reference = LabelReference(chart);
  if (!reference || item < 0) return false;
  steps.FileNewStep(new ChartLabelAction(chart, kLabelStepName));
  const Label_Style style = GalleryLabelStyle(reference->GetSeriesType(), item);
  // Point, then series, then chart is the same order in which ChartLabelAction::Reached decides
  // what to record. The two must agree, or undo would miss parts changed here.
  if (DGDataPoint* point = chart.GetSeledDataPoint())
    point->SetLabelStyle(style);
  else if (DGSeries* series = chart.GetSeledSeries())
    series->SetLabelStyle(style);
  else
    chart.SetLabelStyle(style);
  chart.CalcChartsParams();
  return true;
}

bool ShowDataLabels(DGChart& chart, ActionManager& steps) {
  // A label pick is kept as it is. Any other pick becomes the point's label when a point index is
  // set, else the series' labels.
  int kind = chart.SelSubItemType();
  if (kind != DGChart::kSubSeriesLabels && kind != DGChart::kSubPointLabel)
    kind = chart.SelDataPointIndex() != -1 ? DGChart::kSubPointLabel : DGChart::kSubSeriesLabels;
  int seriesIndex = chart.SelSeriesIndex();
  // With no series picked and none shown alone, the solo index -1 is raised to 0, the first
  // series.
  if (kind == DGChart::kSubSeriesLabels && seriesIndex == -1) seriesIndex = std::max(chart.GetSoloSeries(), 0);
  bool changed = kind != chart.SelSubItemType() || seriesIndex != chart.SelSeriesIndex();
  if (changed) chart.SelectSubItem(kind, seriesIndex, chart.SelDataPointIndex());
  DGDataPoint* point = chart.GetSeledDataPoint();
  DGSeries* series = chart.GetSeledSeries();
  // When the pick yields neither point nor series, eLabelCentre stands in. It differs from
  // eLabelNone, so the block below is skipped and its else branch never meets a null series.
  const Label_Style current = point ? point->GetLabelStyle() : series ? series->GetLabelStyle() : eLabelCentre;
  if (current == eLabelNone) {
    // Filed after the new pick, so the step records the labels as the picked part and undo returns
    // to them.
    steps.FileNewStep(new ChartLabelAction(chart, kLabelStepName));
    if (point)
      point->SetDefaultLabelStyle();
    else
      series->SetDefaultLabelStyle();
    changed = true;
  }
  if (changed) chart.CalcChartsParams();
  return changed;
}

bool PickAxis(DGChart& chart, Axis_Type axis) {
  // Axis picks are numbered from kSubAxisFirst in Axis_Type order. Series and point are compared
  // with -1 too, as the axis is picked as a whole.
  const int kind = DGChart::kSubAxisFirst + axis;
  if (chart.SelSubItemType() == kind && chart.SelSeriesIndex() == -1 && chart.SelDataPointIndex() == -1) return false;
  chart.SelectSubItem(kind, -1, -1);
  return true;
}

void ApplyLayout(DGChart& chart, ActionManager& steps, const ChartLayout& layout, std::wstring stepName) {
  steps.FileNewStep(new ChartPartsAction(chart, std::move(stepName)));
  layout.ToChart(&chart);
  chart.CalcChartsParams();
}

bool ReducePointWidth(DGChart& chart, ActionManager& steps, std::wstring stepName) {
  const DGSeries* first = chart.GetSeriesCollection()[0];
  if (!first || first->GetBasis() <= 0) return false;
  steps.FileNewStep(new ChartPartsAction(chart, std::move(stepName)));
  // A basis of 12 becomes 7, and one of 3 stops at 0 instead of going to -2. The first series
  // supplies the value, but the chart's setter applies it.
  chart.SetPointWidth(std::max(first->GetBasis() - 5, 0.0f));
  return true;
}

}  // namespace ChartCommands
