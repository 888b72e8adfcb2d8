#pragma once
// What the drawing view asks its top-level window for the chart layouts
// the program offers for a chart: the main frame loads its layout list for
// the chart, as its layout gallery shows it, and answers with its library.
// The question is answered while it is processed; an unanswered one
// leaves no library, and the layout commands do nothing.
#include <wx/event.h>

class ChartLayoutLibrary;
class DGChart;

class ChartLayoutQuery : public wxEvent {
 public:
  explicit ChartLayoutQuery(const DGChart& chart);
  wxEvent* Clone() const override { return new ChartLayoutQuery(*this); }

  const DGChart& GetChart() const { return *m_chart; }
  ChartLayoutLibrary* library = nullptr;

 private:
  const DGChart* m_chart;
};

wxDECLARE_EVENT(EVT_CHART_LAYOUTS, ChartLayoutQuery);
