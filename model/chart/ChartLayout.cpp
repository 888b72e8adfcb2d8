/*
 * Holds a chart's look as plain values: legend, axes, plot area and the settings of one reference
 * series. FromChart fills it from a chart and ToChart puts it on another, while SaveTo and Parse
 * carry it through a "ChartLayout" element and DrawLayout sketches it. The arrays tie these
 * together by position: slot i of the axes, plot values and series values means the same thing in
 * each method. ToChart does not lay the chart out, so the caller does that afterwards, as
 * ApplyLayout shows.
 */
#include "model/chart/ChartLayout.h"

#include "model/chart/ChartXml.h"
#include "model/chart/DGChart.h"
#include "model/formula/sheet/SectionXml.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/drawing/SolidBrush.h"

namespace {

using Node = rapidxml::xml_node<>;

// The series a layout is taken from or put on: the solo series, or the
// first one; null when there is none.
const DGSeries* ReferenceSeries(const DGChart& chart) {
  const DGSeriesCollection& list = chart.GetSeriesCollection();
  // A solo index of -1 means that no series is shown alone.
  const int index = chart.GetSoloSeries() == -1 ? 0 : chart.GetSoloSeries();
  return list[index];
}

// The order must match the list FromChart builds and kSeriesValueNames: m_basis is saved as
// "Value1" and m_edge as "Edge". Pointers are returned so that ToChart can write through them in a
// loop.
std::array<float*, 5> SeriesValues(DGSeries& series) {
  return {&series.m_basis, &series.m_plotDist, &series.m_innerRate, &series.m_rate, &series.m_edge};
}

// The three text functions and the name lists in Parse are inverses: style 1 is written as
// "Column" and read back as index 1. A number outside the known ones falls to the last choice, so
// a style of 7 is saved as "Table" and comes back as 2.
const char* StyleText(int style) { return style == 1 ? "Column" : style == 0 ? "Row" : "Table"; }
const char* DockingText(int docking) {
  return docking == 3 ? "Right" : docking == 2 ? "Bottom" : docking == 1 ? "Left" : "Top";
}
const char* AlignmentText(int alignment) { return alignment == 0 ? "Near" : alignment == 2 ? "Far" : "Center"; }

// The position of text among the names, or `fallback`.
template <size_t N>
int IndexOfName(std::string_view text, const std::array<std::string_view, N>& names, int fallback) {
  // The match is exact, including case; a text not in the list yields the fallback, which Parse
  // sets to the current value.
  for (size_t i = 0; i < N; ++i)
    if (text == names[i]) return static_cast<int>(i);
  return fallback;
}

// These names are paired with the value arrays by index. Reordering them would load values saved
// earlier into the wrong fields.
constexpr const char* kPlotFlagNames[] = {"Flag1", "Flag2", "Flag3", "Flag4"};
constexpr const char* kPlotValueNames[] = {"RotationX", "RotationY", "DepthRatio", "HeightRatio", "Perspective"};
constexpr const char* kSeriesValueNames[] = {"Value1", "Value2", "InnerRate", "Rate", "Edge"};

}  // namespace

void ChartLayout::FromChart(const DGChart* chart) {
  if (!chart) return;
  const DGLegend& legend = chart->GetLegend();
  legendEnable = legend.m_enable;
  legendInside = legend.m_insideChartArea;
  legendReversed = legend.m_reversed;
  legendStyle = legend.m_style;
  legendDocking = legend.m_docking;
  legendAlignment = legend.m_alignment;
  legendItems = legend.GetLegendItems();
  const DGChartArea& area = chart->GetChartArea();
  // Slot i belongs to the axis type kAxisOrder[i]. If the chart lacks that axis, FromAxis leaves
  // the slot unchanged.
  for (size_t i = 0; i < kAxisOrder.size(); ++i) axes[i].FromAxis(area.GetAxis(kAxisOrder[i]));
  for (size_t i = 0; i < plotFlags.size(); ++i) plotFlags[i] = area.m_view3D[i];
  plotValues = {area.m_rotationX, area.m_rotationY, area.m_depthRatio, area.m_heightRatio, area.m_perspective};
  const DGSeries* series = ReferenceSeries(*chart);
  // A chart without a reference series still gives its legend, axes and plot area; the series
  // fields keep what they had.
  if (!series) return;
  seriesKind = series->GetSeriesType();
  drawingStyle = series->GetDrawingStyle();
  style3D = series->GetDrawingStyle3D();
  markerKind = series->m_markerType;
  labelStyle = series->GetLabelStyle();
  seriesValues = {series->m_basis, series->m_plotDist, series->m_innerRate, series->m_rate, series->m_edge};
}

void ChartLayout::ToChart(DGChart* chart) const {
  if (!chart) return;
  DGLegend& legend = chart->GetLegend();
  legend.m_enable = legendEnable;
  legend.m_insideChartArea = legendInside;
  legend.m_reversed = legendReversed;
  // Not part of the layout: it is turned on whatever the chart had before.
  legend.m_autoLayout = true;
  // The items first: a mask with value columns switches the style, which
  // the layout's own style then overrides.
  legend.SetLegendItems(legendItems);
  legend.m_style = legendStyle;
  legend.m_docking = legendDocking;
  legend.m_alignment = legendAlignment;
  DGChartArea& area = chart->GetChartArea();
  for (size_t i = 0; i < kAxisOrder.size(); ++i) axes[i].ToAxis(area.GetAxis(kAxisOrder[i]));
  for (size_t i = 0; i < plotFlags.size(); ++i) area.m_view3D[i] = plotFlags[i];
  // Same order as the list in FromChart and as kPlotValueNames.
  area.m_rotationX = plotValues[0];
  area.m_rotationY = plotValues[1];
  area.m_depthRatio = plotValues[2];
  area.m_heightRatio = plotValues[3];
  area.m_perspective = plotValues[4];
  DGSeriesCollection& list = chart->GetSeriesCollection();
  const int solo = chart->GetSoloSeries();
  for (int i = 0; i < list.Count(); ++i) {
    DGSeries* series = list[i];
    // With a solo index of 2 only series 2 is considered; with -1 all are. Series of another kind
    // are passed over, since the drawing style and values were taken from a series of seriesKind.
    if (!series || (solo != -1 && i != solo) || series->GetSeriesType() != seriesKind) continue;
    series->m_drawingStyle = drawingStyle;
    series->SetDrawingStyle3D(style3D);
    series->m_markerType = markerKind;
    // The setter also passes the style on to the series' points, so labels set on single points
    // are replaced.
    series->SetLabelStyle(labelStyle);
    const std::array<float*, 5> fields = SeriesValues(*series);
    for (size_t v = 0; v < fields.size(); ++v) *fields[v] = seriesValues[v];
  }
}

// A small picture of where the layout puts things: the plot frame with
// the value axis' major grid, and the legend as a bar on its side.
void ChartLayout::DrawLayout(Gdiplus::Graphics& g, const Gdiplus::RectF& rect) const {
  using Gdiplus::RectF;
  const RectF inner(rect.X + 2, rect.Y + 2, rect.Width - 4, rect.Height - 4);
  // A rectangle 4 or less wide or high has nothing left after the margin of 2 on each side, and
  // nothing is drawn.
  if (inner.Width <= 0 || inner.Height <= 0) return;
  const Gdiplus::SolidBrush paper(Gdiplus::Color(0xFFFFFFFF));
  g.FillRectangle(&paper, inner);
  RectF plot(inner.X + inner.Width * 0.1f, inner.Y + inner.Height * 0.1f, inner.Width * 0.8f, inner.Height * 0.8f);
  if (legendEnable) {
    const float band = 0.25f;
    // The bar starts as the full plot frame, before the frame gives up any room, so its size is a
    // quarter of the original frame.
    RectF bar = plot;
    const bool sideways = legendDocking == 1 || legendDocking == 3;
    if (sideways) {
      bar.Width = plot.Width * band;
      if (!legendInside) plot.Width -= bar.Width;
      // For a plot from 10 to 90, the bar is 20 wide. Outside on the right, the plot has already
      // shrunk to end at 70 and the bar starts there; inside, the plot still ends at 90 and the
      // bar starts at 90 - 20 = 70. The bar lands in the same place, and only the plot differs.
      bar.X = legendDocking == 3 ? plot.GetRight() - (legendInside ? bar.Width : 0) : plot.X;
      // Moved only after bar.X has taken the old left edge; the other way round the bar would lie
      // over the plot.
      if (legendDocking == 1 && !legendInside) plot.X += bar.Width;
      bar.Height = plot.Height * 0.5f;
      bar.Y = plot.Y + plot.Height * 0.25f;
    } else {
      // The same steps turned by a quarter: the band is taken from the height, and the bar is half
      // the plot's width, centred on it.
      bar.Height = plot.Height * band;
      if (!legendInside) plot.Height -= bar.Height;
      bar.Y = legendDocking == 2 ? plot.GetBottom() - (legendInside ? bar.Height : 0) : plot.Y;
      if (legendDocking == 0 && !legendInside) plot.Y += bar.Height;
      bar.Width = plot.Width * 0.5f;
      bar.X = plot.X + plot.Width * 0.25f;
    }
    const Gdiplus::SolidBrush legendFill(Gdiplus::Color(0xFF4F81BD));
    g.FillRectangle(&legendFill, bar);
  }
  const Gdiplus::Pen frame(Gdiplus::Color(0xFF808080));
  g.DrawRectangle(&frame, plot);
  if (axes[1].enable && axes[1].majorGrid) {
    const Gdiplus::Pen grid(Gdiplus::Color(0xFFC0C0C0));
    for (int line = 1; line < 4; ++line) {
      // Three lines at a quarter, a half and three quarters of the height; the frame already draws
      // the ends.
      const float y = plot.Y + plot.Height * static_cast<float>(line) / 4;
      g.DrawLine(&grid, plot.X, y, plot.GetRight(), y);
    }
  }
}

void ChartLayout::SaveTo(Node* parent) const {
  Node* element = SectionXml::AppendElement(parent, "ChartLayout");
  if (!element) return;
  Node* legend = SectionXml::AppendElement(element, "Legend");
  SectionXml::AddAttribute(legend, "Enable", ChartXml::BoolText(legendEnable));
  // A hidden legend is saved with its Enable state alone. Parse then leaves the other legend
  // fields as they were in the record being filled.
  if (legendEnable) {
    SectionXml::AddAttribute(legend, "InsideChartArea", ChartXml::BoolText(legendInside));
    SectionXml::AddAttribute(legend, "Reversed", ChartXml::BoolText(legendReversed));
    SectionXml::AddAttribute(legend, "Style", StyleText(legendStyle));
    SectionXml::AddAttribute(legend, "Docking", DockingText(legendDocking));
    SectionXml::AddAttribute(legend, "Alignment", AlignmentText(legendAlignment));
    SectionXml::AddAttribute(legend, "Items", ChartXml::IntText(legendItems));
  }
  for (size_t i = 0; i < kAxisOrder.size(); ++i) axes[i].SaveTo(element, kAxisOrder[i]);
  Node* plot = SectionXml::AppendElement(element, "PlotArea");
  for (size_t i = 0; i < plotFlags.size(); ++i)
    SectionXml::AddAttribute(plot, kPlotFlagNames[i], ChartXml::BoolText(plotFlags[i]));
  for (size_t i = 0; i < plotValues.size(); ++i)
    SectionXml::AddAttribute(plot, kPlotValueNames[i], ChartXml::NumberText(plotValues[i]));
  Node* series = SectionXml::AppendElement(element, "Series");
  SectionXml::AddAttribute(series, "Kind", ChartXml::IntText(seriesKind));
  SectionXml::AddAttribute(series, "DrawingStyle", ChartXml::IntText(drawingStyle));
  SectionXml::AddAttribute(series, "Style3D", ChartXml::IntText(style3D));
  SectionXml::AddAttribute(series, "Marker", ChartXml::IntText(markerKind));
  SectionXml::AddAttribute(series, "LabelStyle", ChartXml::IntText(labelStyle));
  for (size_t i = 0; i < seriesValues.size(); ++i)
    SectionXml::AddAttribute(series, kSeriesValueNames[i], ChartXml::NumberText(seriesValues[i]));
}

// The ranges are those the chart's own record reads; a style value the
// series kinds do not know is harmless (it draws as the plain style).
void ChartLayout::Parse(const Node& element) {
  using ChartXml::Attribute;
  // A missing section leaves its fields untouched, so Parse overlays the record and does not reset
  // it.
  if (const Node* legend = SectionXml::First(element, "Legend")) {
    ChartXml::ReadBool(Attribute(*legend, "Enable"), legendEnable);
    ChartXml::ReadBool(Attribute(*legend, "InsideChartArea"), legendInside);
    ChartXml::ReadBool(Attribute(*legend, "Reversed"), legendReversed);
    // The position in the list is the stored number: "Row" is 0, "Column" 1 and "Table" 2.
    legendStyle = IndexOfName(Attribute(*legend, "Style"), std::array<std::string_view, 3>{"Row", "Column", "Table"},
                              legendStyle);
    legendDocking = IndexOfName(Attribute(*legend, "Docking"),
                                std::array<std::string_view, 4>{"Top", "Left", "Bottom", "Right"}, legendDocking);
    legendAlignment = IndexOfName(Attribute(*legend, "Alignment"),
                                  std::array<std::string_view, 3>{"Near", "Center", "Far"}, legendAlignment);
    ChartXml::ReadInt(Attribute(*legend, "Items"), legendItems);
    // Keeps the six bits that LegendItemBit hands out, 0x01 to 0x20; a saved 0x7F becomes 0x3F.
    legendItems &= 0x3F;
  }
  for (const Node* axis = SectionXml::First(element, "Axis"); axis; axis = axis->next_sibling("Axis")) {
    // An axis of no known type is left out.
    int32_t type = -1;
    ChartXml::ReadInt(Attribute(*axis, "Type"), type);
    // Matched by type and not by position, so the axes may come in a different order from the one
    // SaveTo writes. A second element of the same type is read over the first.
    for (size_t i = 0; i < kAxisOrder.size(); ++i)
      if (kAxisOrder[i] == type) axes[i].Parse(*axis);
  }
  if (const Node* plot = SectionXml::First(element, "PlotArea")) {
    for (size_t i = 0; i < plotFlags.size(); ++i) ChartXml::ReadBool(Attribute(*plot, kPlotFlagNames[i]), plotFlags[i]);
    for (size_t i = 0; i < plotValues.size(); ++i)
      ChartXml::ReadFloat(Attribute(*plot, kPlotValueNames[i]), plotValues[i]);
  }
  if (const Node* series = SectionXml::First(element, "Series")) {
    // The first and last enumerators bound what is accepted, and a value outside them keeps the
    // current one. A kind added past eChartPyramid needs this bound moved, or saved layouts of
    // that kind would not load it.
    ChartXml::ReadEnum(Attribute(*series, "Kind"), seriesKind, eChartColumn, eChartPyramid);
    ChartXml::ReadEnum(Attribute(*series, "DrawingStyle"), drawingStyle, eDrawInherit, eDrawFunnelProfile);
    ChartXml::ReadEnum(Attribute(*series, "Style3D"), style3D, eDraw3DFlat, eDraw3DSquare);
    // A marker of 9 is accepted, and one of 10 leaves the marker unchanged.
    ChartXml::ReadEnum(Attribute(*series, "Marker"), markerKind, 0, 9);
    ChartXml::ReadEnum(Attribute(*series, "LabelStyle"), labelStyle, eLabelNone, eLabelRadial);
    for (size_t i = 0; i < seriesValues.size(); ++i)
      ChartXml::ReadFloat(Attribute(*series, kSeriesValueNames[i]), seriesValues[i]);
  }
}
