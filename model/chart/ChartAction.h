#pragma once
// The base of the chart's undo steps: a step recorded from a chart keeps
// which chart of which page it was made for and the part picked in it,
// and each pass finds the chart again, picks that part and exchanges the
// recorded settings with the live ones, so one step serves undo and redo.
//
// The creator builds the step before the change, files it with
// EmptyRedoStack and AddUndoAction (which does not execute it) and then
// changes the chart.
#include <string>

#include "model/core/ShapeID.h"
#include "model/undo/Action.h"

class DGChart;

class ChartAction : public Action {
 public:
  bool Execute() override { return UnExecute(); }
  // False when the document, its view, the page or the item is gone; true
  // without change when the item is no longer a chart.
  bool UnExecute() override;

  // Picks the recorded part in the chart again.
  void SetChartSel(DGChart& chart) const;

 protected:
  // Records the chart's page, the chart and its picked part, and marks the
  // document modified; a chart on no page of a document gives a step that
  // holds nothing and whose passes fail.
  ChartAction(std::wstring name, DGChart& chart);

  // Exchanges the recorded settings with the chart's; false when the
  // chart has nothing to exchange with (the chart is then left as it is).
  virtual bool Exchange(DGChart& chart) = 0;

 private:
  ShapeID m_pageID = 0;
  ShapeID m_chartID = 0;
  int m_subItemType = 0;
  int m_selSeries = -1;
  int m_selPoint = -1;
};
