#pragma once
// The legend of a chart: a small table of the chart's series (or of the
// points of the one series a single-series kind shows alone) whose
// columns the item flags choose, docked to one side of the chart or laid
// over the plot. The chart lays it out, draws it and hit-tests it.
#include <cstdint>

#include "model/chart/DGLegendColumn.h"
#include "model/chart/SimpleFont.h"
#include "model/render/LineFormat.h"
#include "model/render/format/Paint.h"
#include "platform/gdiplus/Gdiplus.h"

class DGChart;

class DGLegend {
 public:
  // Item flags: one per column kind.
  static constexpr int kItemColor = 0x01;
  static constexpr int kItemName = 0x02;
  static constexpr int kItemAverage = 0x04;
  static constexpr int kItemSum = 0x08;
  static constexpr int kItemMaximum = 0x10;
  static constexpr int kItemMinimum = 0x20;

  // Enabled, column style, docked right and centred, colour and name
  // columns.
  DGLegend();
  // A copy that belongs to no chart.
  DGLegend(const DGLegend& other);
  DGLegend& operator=(const DGLegend&) = delete;

  // Every setting, the area and a deep copy of the columns; the chart
  // becomes null.
  void Assign(const DGLegend& other);
  bool SameSettings(const DGLegend& other) const;

  // Rebuilds the columns from item flags; above 3 also the column style.
  void SetLegendItems(int items);
  int GetLegendItems() const;
  DGChart* GetChart() const { return m_chart; }
  void SetChart(DGChart* chart) { m_chart = chart; }
  DGLegendColumnCollection& GetColumns() { return m_columns; }
  const DGLegendColumnCollection& GetColumns() const { return m_columns; }

  bool m_enable = true;
  bool m_insideChartArea = false;
  bool m_reversed = false;
  bool m_autoLayout = true;
  int32_t m_reserved = 0;
  int32_t m_style = 1;      // 0 row, 1 column, 2 table
  int32_t m_docking = 3;    // 0 top, 1 left, 2 bottom, 3 right
  int32_t m_alignment = 1;  // 0 near, 1 centre, 2 far
  Gdiplus::Rect m_area;
  float m_maxShare = 0.4f;
  Paint m_fill;
  LineFormat m_border;
  SimpleFont m_font;

 protected:
  friend class DGChart;
  // The row count and the texts of the text columns from the chart.
  void UpdateColumnsContent();
  // Measures the columns and docks the area inside rect.
  void CalcLegendArea(Gdiplus::Graphics& g, const Gdiplus::Rect& rect);
  void DrawLegend(Gdiplus::Graphics& g);
  // The row whose symbol holds the point, -1 elsewhere on the legend, -2
  // outside it.
  int IsOnLegendItem(Gdiplus::PointF point) const;

 private:
  DGLegendColumnCollection m_columns;
  DGChart* m_chart = nullptr;
};
