/*
 * Places charts on a page of a test's own document, fills them with series and compares two of
 * them. ChartOnPage makes the document and page once per test, NewChart adds a further chart to
 * the page's active layer, and AddSeries appends to the chart it is given. Tests that read
 * laid-out values such as rectangles or radii call CalcChartsParams or change the chart type after
 * adding the series. SameChartData changes neither chart and stops at the first difference it
 * meets.
 */
#pragma once
// A chart placed on a document's page, and the small builders the chart
// tests share: series of given values and a comparison of two charts'
// data and settings.
#include <initializer_list>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "model/chart/DGChart.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/testing/ModifiedDocument.h"

namespace chart_test {

class ChartOnPage : public ::testing::Test {
 protected:
  ChartOnPage() : page(document.AppendPage(L"Charts")) {}

  // A new chart of 600 by 420 at (100, 80), set up as an inserted one
  // but without sample data.
  DGChart& NewChart(float w = 600, float h = 420) {
    // The cast is unchecked, so the name has to create a DGChart. The chart is handed to the layer
    // before InitChart sets it up and is not freed here.
    auto* chart = static_cast<DGChart*>(page->CreateObject("Chart", true));
    page->GetActiveLayer()->AppendChild(chart, true);
    chart->InitChart(100, 80, w, h);
    return *chart;
  }

  // The document has to stay declared before page: members are initialised in this order, and the
  // constructor takes page from the document. The pointer is not freed here.
  ModifiedDocument document;
  DGPage* page;
};

// A shown series of that kind with points (1, v1), (2, v2), ...
inline DGSeries& AddSeries(DGChart& chart, Chart_Type type, std::initializer_list<double> values,
                           const std::wstring& name = L"S") {
  // The values become y and x counts up from 1, so {3, 1, 2} gives (1, 3), (2, 1), (3, 2). The
  // returned reference is to the series the chart's collection now owns.
  auto series = std::make_unique<DGSeries>(name, type);
  double x = 1;
  for (double v : values) series->GetPoints().AddXY(x++, v);
  return *chart.GetSeriesCollection().Add(std::move(series));
}

// Data, formats and settings of two charts, part by part.
inline ::testing::AssertionResult SameChartData(const DGChart& a, const DGChart& b) {
  const DGSeriesCollection& sa = a.GetSeriesCollection();
  const DGSeriesCollection& sb = b.GetSeriesCollection();
  // Counts are compared before any index is used, here and for the points, because the loops run
  // to the first chart's count and read the second at the same index.
  if (sa.Count() != sb.Count())
    return ::testing::AssertionFailure() << "series counts " << sa.Count() << " and " << sb.Count();
  for (int i = 0; i < sa.Count(); ++i) {
    const DGSeries& x = *sa[i];
    const DGSeries& y = *sb[i];
    if (x.m_name != y.m_name || x.m_seriesType != y.m_seriesType || x.m_drawingStyle3D != y.m_drawingStyle3D ||
        x.m_visible != y.m_visible || x.m_categoryAxis != y.m_categoryAxis || x.m_valueAxis != y.m_valueAxis ||
        x.m_basis != y.m_basis || x.m_plotDist != y.m_plotDist || x.m_edge != y.m_edge || x.m_rate != y.m_rate ||
        x.m_innerRate != y.m_innerRate || !(x.m_fill == y.m_fill) || !(x.m_border == y.m_border) ||
        x.m_labelStyle != y.m_labelStyle || x.m_labelFormat != y.m_labelFormat || x.m_labelItems != y.m_labelItems ||
        x.m_labelDataType != y.m_labelDataType || !(x.m_labelFont == y.m_labelFont) ||
        x.m_drawingStyle != y.m_drawingStyle || !(x.m_labelFill == y.m_labelFill) ||
        !(x.m_labelLine == y.m_labelLine) || !(x.m_markerLine == y.m_markerLine))
      return ::testing::AssertionFailure() << "series " << i << " differs";
    if (x.GetPoints().Count() != y.GetPoints().Count())
      return ::testing::AssertionFailure() << "point counts of series " << i;
    for (int k = 0; k < x.GetPoints().Count(); ++k) {
      const DGDataPoint& p = *x.GetPoints()[k];
      const DGDataPoint& q = *y.GetPoints()[k];
      // Numbers are compared without a tolerance, so a value that was rounded on its way counts as
      // a difference.
      if (p.m_xValue != q.m_xValue || p.m_yValue != q.m_yValue || p.m_empty != q.m_empty || p.m_name != q.m_name ||
          !(p.m_fill == q.m_fill) || !(p.m_border == q.m_border) || p.m_labelStyle != q.m_labelStyle ||
          p.m_labelFormat != q.m_labelFormat || p.m_labelItems != q.m_labelItems ||
          p.m_labelDataType != q.m_labelDataType || p.m_offset != q.m_offset || p.m_markerType != q.m_markerType ||
          p.m_drawingStyle != q.m_drawingStyle)
        return ::testing::AssertionFailure() << "point " << k << " of series " << i << " differs";
    }
  }
  const DGChartArea& ca = a.GetChartArea();
  const DGChartArea& cb = b.GetChartArea();
  // Walks the axis numbers from the primary y to the primary x, which takes in the secondary axes
  // lying between them.
  for (int type = eAxisPrimaryY; type <= eAxisPrimaryX; ++type)
    if (!ca.GetAxis(type)->SameSettings(*cb.GetAxis(type))) return ::testing::AssertionFailure() << "axis " << type;
  if (!(ca.m_fill == cb.m_fill) || !(ca.m_border == cb.m_border)) return ::testing::AssertionFailure() << "plot area";
  if (!a.GetLegend().SameSettings(b.GetLegend())) return ::testing::AssertionFailure() << "legend";
  if (a.GetSoloSeries() != b.GetSoloSeries()) return ::testing::AssertionFailure() << "solo series";
  return ::testing::AssertionSuccess();
}

}  // namespace chart_test
