#pragma once
// The data chart: a shape whose geometry is a rounded frame and whose
// content is its series, drawn inside a plot area with up to four axes and
// a legend. The chart owns its legend, series and plot area. Everything
// the layout computes (CalcChartsParams) is derived state; the document
// keeps the frame and, inside the "Series" element, the series with their
// points and formats, the axes and the legend.
#include <string>
#include <vector>

#include "model/chart/ChartValueDrag.h"
#include "model/chart/DGChartArea.h"
#include "model/chart/DGLegend.h"
#include "model/chart/DGSeriesCollection.h"
#include "model/geometry/DGShape.h"

class DGChart : public DGShape {
 public:
  // Sub-selection kinds: which part of the chart is picked.
  static constexpr int kSubNone = 0;
  static constexpr int kSubSeries = 1;
  static constexpr int kSubPoint = 2;
  static constexpr int kSubSeriesLabels = 3;
  static constexpr int kSubPointLabel = 4;
  static constexpr int kSubLegend = 5;
  static constexpr int kSubPlotArea = 6;
  static constexpr int kSubAxisFirst = 7;  // 7 + Axis_Type
  static constexpr int kSubAxisLast = 10;

  DGChart();
  explicit DGChart(DGObject_Type type);
  ~DGChart() override;

  const DGChart* ObjToChart() const override { return this; }
  DGChart* ObjToChart() override { return this; }
  // The shape part, legend, series (deep), plot area and sub-selection;
  // nothing when other is not a chart.
  void Assign(const DGObject& other, int flags) override;
  DGObject* Clone(int flags) override;
  // The shape's record, then, with at least one series, the "Series"
  // element holding the series, axes and legend (DGChartXml.cpp).
  void SaveTo(rapidxml::xml_node<>* parent, unsigned flags) override;
  void OnBuildChild(const rapidxml::xml_node<>* element, unsigned flags, int index) override;
  // The item's completion, then the layout.
  void OnPostBuild(const rapidxml::xml_node<>* element, unsigned flags) override;
  // The item's transform with its move rounded to whole units.
  void UpdateTransform() override;
  // The frame and texts as any shape's; then, in the chart's own
  // coordinates, the plot area's bands and grids, the series, the axes and
  // the legend (DGChartDraw.cpp).
  void Draw(Gdiplus::Graphics& g, unsigned flags) override;
  // The whole chart rectangle is hit, not only its frame.
  bool IsPtOnObj(Gdiplus::PointF point, bool ignoreSelectLock) override;
  // The item's handling, then the layout for size and data changes; nothing
  // with flag bit 2.
  void ProcessEvents(DGMessage_Type msg, int flags) override;

  // Formats go to the sub-selected part, or to the item without one
  // (DGChartFormats.cpp).
  void SetFormat(const ShapeFormat& format, unsigned code) override;
  void SetLineFormat(const LineFormat& format, unsigned code) override;
  void SetFillFormat(const Paint& paint, unsigned code) override;
  void SetEffectFormat(const EffectFormat& effect, unsigned code) override;
  void SetTextFormat(const TextFormat& format, unsigned mask, bool force) override;
  void GetModifySFormats(std::vector<ShapeFormat*>& formats, unsigned code) override;
  void SetModifySFormats(std::vector<ShapeFormat*>& formats, unsigned code, int& index) override;
  // The format of the sub-selected part.
  void GetChartFormat(ShapeFormat& format) const;

  // A new chart's rounded frame over the page rectangle and its formats.
  void InitChart(float x, float y, float w, float h);
  // The sample series, labels and axis settings of an inserted chart.
  void TestDefault();
  // The layout pass: legend, plot area, axes, then the geometry of every
  // shown series. Nothing without series.
  void CalcChartsParams();
  // The chart's kind changes: every series, or with a series picked the
  // series that do not already combine with the request; a single-series
  // kind (and a doughnut asked for one series) shows its target alone and
  // switches the axes off. Lays the chart out; false when no series
  // changed its kind.
  bool SetChartType(Chart_Type type, Drawing_Style_3D style3D);
  // The gap width of every series, then the layout.
  void SetPointWidth(float width);

  void SetDrawingStyle(Drawing_Style style);
  void SetLabelStyle(Label_Style style);
  // Toggle the reversal of each horizontal (vertical) axis.
  void SetXReverse();
  void SetYReverse();
  // True when every series has that kind (and for no series).
  bool AllSeriesTypeIs(Chart_Type type) const;
  // True when no shown series needs axes.
  bool NoAxesChartType() const;
  std::wstring GetCategoryName(int index) const;

  // Sub-selection.
  void SelectSubItem(int kind, int series, int point);
  // The part under a page point (DGChartSubSelection.cpp).
  void SelectSubItem(Gdiplus::PointF pagePoint);
  // The picked part's outline in page coordinates, on whole units; false
  // when the chart is picked as a whole.
  bool GetSubItemPath(Gdiplus::GraphicsPath& path) const;
  // The picked part's handles in page coordinates and how the select tool
  // treats them (0 none, 2 corners or labels, 3 side middles, or the
  // series' own code); only a series fills the kinds and values.
  int GetControlPoints(std::vector<Gdiplus::PointF>& handles, std::vector<int>& kinds,
                       std::vector<float>& values) const;
  // The picked part as an undo step keeps it (DGChartSubSelection.cpp).
  std::unique_ptr<SubSelection> SaveSubSelection() const override;
  void RestoreSubSelection(const SubSelection& saved) override;
  int SelSubItemType() const { return m_subItemType; }
  int SelSeriesIndex() const { return m_selSeries; }
  int SelDataPointIndex() const { return m_selPoint; }
  // Dragging a handle of the picked series' (or point's) value end
  // changes that point's value (DGChartValueDrag.cpp). BeginValueDrag
  // takes the handle of the point at the page position; false when that
  // handle stands at no value end (a base side, a percentage kind, a kind
  // without a value axis), and the drag is left as it was. DragValue sets
  // the value the handle moved from the press to the now point (page
  // coordinates) stands for, against the axis scale at the drag's start,
  // and lays the chart out again.
  bool BeginValueDrag(int point, Gdiplus::PointF handle, ChartValueDrag& drag) const;
  void DragValue(const ChartValueDrag& drag, Gdiplus::PointF press, Gdiplus::PointF now);

  // Null unless the kind and the indices name an existing part.
  DGSeries* GetSeledSeries() const;
  DGDataPoint* GetSeledDataPoint() const;
  DGAxis* GetSeledAxis() const;

  DGLegend& GetLegend() { return m_legend; }
  const DGLegend& GetLegend() const { return m_legend; }
  DGSeriesCollection& GetSeriesCollection() { return m_series; }
  const DGSeriesCollection& GetSeriesCollection() const { return m_series; }
  DGChartArea& GetChartArea() { return m_chartArea; }
  const DGChartArea& GetChartArea() const { return m_chartArea; }
  // The series a single-series kind shows alone; -1 when all are shown.
  int GetSoloSeries() const { return m_soloSeries; }
  void SetSoloSeries(int index) { m_soloSeries = index; }
  unsigned GetPartsStyleMask() const { return m_partsStyleMask; }

 protected:
  // The chart's rectangle shared between legend and plot area, the axes
  // measured and placed.
  void CalcFrameLayout(Gdiplus::Graphics& g);
  // One mark per series, set for a missing or hidden one.
  void ResetDoneMarks();
  // The geometry of the shown series, by kind.
  void CalcSeriesGeometry(Gdiplus::Graphics& g);
  // Area, line and point kinds: each point at its category and value.
  void CalcSinglePoints(DGSeries& series);

  // The geometry of each kind: the series passed in with every shown
  // series of its family not yet done, which are then marked done
  // (DGChartGeometry.cpp, DGChartPieGeometry.cpp, DGChartFunnelGeometry.cpp).
  void CalcColumn(Gdiplus::Graphics& g, DGSeries& series);
  void CalcStackColumn(Gdiplus::Graphics& g, DGSeries& series);
  void CalcStackColumnPercent(Gdiplus::Graphics& g, DGSeries& series);
  void CalcBar(Gdiplus::Graphics& g, DGSeries& series);
  void CalcStackBar(Gdiplus::Graphics& g, DGSeries& series);
  void CalcStackBarPercent(Gdiplus::Graphics& g, DGSeries& series);
  void CalcStackLineArea(Gdiplus::Graphics& g, DGSeries& series);
  void CalcStackLineAreaPercent(Gdiplus::Graphics& g, DGSeries& series);
  void CalcDoughnut(Gdiplus::Graphics& g, DGSeries& series);
  void CalcPie(Gdiplus::Graphics& g, DGSeries& series);
  void CalcMultiPie(Gdiplus::Graphics& g, DGSeries& series);
  void CalcFunnel(Gdiplus::Graphics& g, DGSeries& series);
  void CalcPyramid(Gdiplus::Graphics& g, DGSeries& series);
  // The labels of the line, area and point kinds around their points.
  void PlacePointLabels(Gdiplus::Graphics& g, DGSeries& series);

  DGLegend m_legend;
  DGSeriesCollection m_series;
  DGChartArea m_chartArea;
  int m_soloSeries = -1;
  int m_subItemType = kSubNone;
  int m_selSeries = -1;
  int m_selPoint = -1;
  unsigned m_partsStyleMask = 0;
  std::vector<bool> m_doneMarks;

 private:
  void LinkParts();
  // The four sample categories of a new chart.
  static void SetSampleCategories(DGAxis& axis);
  // The type changes by family (DGChartTypeChange.cpp): the kinds on axes
  // (the category labels go to the vertical axis for bars), and a kind that
  // shows the target series alone.
  bool SetAxisSeriesType(Chart_Type type, Drawing_Style_3D style3D, bool bars);
  bool SetSoloSeriesType(int target, Chart_Type type, Drawing_Style_3D style3D);
  void SetAxesEnabled(bool enable);
  // The kind a click on a point (or label) picks: the whole series first,
  // then the single part.
  static int RefinedKind(int whole, int single, int series, int point, int previousKind, int previousSeries,
                         int previousPoint);
  // The shown series of the kind of `series` not yet laid out, in order;
  // called for the first of them, which leads the list.
  std::vector<DGSeries*> FamilyOf(const DGSeries& series) const;
  void MarkDone(const std::vector<DGSeries*>& family);
  // Columns (or bars) side by side, stacked (1) or as shares (2).
  void CalcColumnFamily(Gdiplus::Graphics& g, DGSeries& first, int stacking, bool bars);
  // Stacked lines and areas, by sums or by shares.
  void CalcStackedPoints(Gdiplus::Graphics& g, DGSeries& first, bool shares);
  // The segments of a funnel or pyramid and their labels.
  void CalcFunnelStack(Gdiplus::Graphics& g, DGSeries& series, bool pyramid);
  // A category's position, half an interval in when categories sit between ticks.
  float CategoryPixel(double x) const;
  // The sizes of the shown points' labels in a layout box of that size,
  // in point order (0 for points without a label); their rotation back to 0.
  std::vector<Gdiplus::SizeF> MeasureLabels(Gdiplus::Graphics& g, DGSeries& series, Gdiplus::SizeF layout);
  // The series' or point's format the sub-selection's line or fill change
  // reaches (DGChartFormats.cpp).
  DGDatePointAttribute* SelectedFormatTarget() const;
};
