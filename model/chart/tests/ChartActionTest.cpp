// The chart's undo steps: what each records, undo and redo exchanging the
// recorded and the live settings, steps whose chart is gone, and ten mixed
// steps walked back to the original chart and forward again.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/chart/ChartAxisAction.h"
#include "model/chart/ChartLabelAction.h"
#include "model/chart/ChartLegendAction.h"
#include "model/chart/ChartPartsAction.h"
#include "model/chart/tests/ChartTestSupport.h"
#include "model/testing/HeadlessView.h"
#include "model/undo/ActionManager.h"

namespace {

using chart_test::AddSeries;
using chart_test::SameChartData;

// Steps find their chart through the document and its view, and a step without a view fails, so
// the fixture attaches one before the body of a test runs.
class ChartActionTest : public chart_test::ChartOnPage {
 protected:
  ChartActionTest() { document.SetDGView(&view); }
  // The view is a member of this class and dies before the base, which holds the document.
  // Detaching it here keeps the document from pointing at a destroyed view during the rest of the
  // teardown.
  ~ChartActionTest() override { document.SetDGView(nullptr); }

  // Files a step made before the change, as the chart's editors do.
  void File(Action* step) {
    ActionManager& manager = document.GetActionManager();
    // Steps undone earlier describe states that no longer follow from the chart once a new edit
    // starts, so they go before the new step is filed.
    manager.EmptyRedoStack();
    manager.AddUndoAction(step);
  }
  void Undo(int n = 1) { document.GetActionManager().Undo(n); }
  void Redo(int n = 1) { document.GetActionManager().Redo(n); }

  // A sample chart whose series and points carry label formats that tell
  // them apart.
  DGChart& LabelledChart() {
    // The sample has three series of four points. A series gets "s1" and its third point "s1p2",
    // so a format read back later names the part it came from.
    DGChart& chart = NewChart();
    chart.TestDefault();
    for (int s = 0; s < chart.GetSeriesCollection().Count(); ++s) {
      DGSeries& series = *chart.GetSeriesCollection()[s];
      series.m_labelFormat = L"s" + std::to_wstring(s);
      for (int p = 0; p < series.GetPoints().Count(); ++p)
        series.GetPoints()[p]->m_labelFormat = L"s" + std::to_wstring(s) + L"p" + std::to_wstring(p);
    }
    return chart;
  }

  HeadlessView view;
};

// Flattens the recorded fields into their formats in recording order, where a series comes
// directly before its own points.
std::vector<std::wstring> RecordedFormats(const ChartLabelAction& step) {
  std::vector<std::wstring> formats;
  for (const auto& fields : step.GetRecorded()) formats.push_back(fields.format);
  return formats;
}

TEST_F(ChartActionTest, AxisStepExchangesThePickedAxis) {
  DGChart& chart = NewChart();
  chart.TestDefault();
  // The step takes its axis from the pick at the moment it is constructed, so the selection has to
  // come first.
  chart.SelectSubItem(DGChart::kSubAxisFirst + eAxisPrimaryY, -1, -1);
  const DGAxis before(chart.GetChartArea().m_axisY);
  File(new ChartAxisAction(chart, L"Axis Setting"));
  // Filing alone marks the document modified; the axis has not been changed yet.
  EXPECT_TRUE(document.IsModified());
  // This reference is read again after undo and redo, so the settings have to be exchanged inside
  // this axis object and not by putting another in its place.
  DGAxis& axis = chart.GetChartArea().m_axisY;
  axis.m_reversed = true;
  axis.m_majorTick.SetTickType(eTickCross);
  axis.m_labels.Add(L"new", 0, 1);
  chart.CalcChartsParams();
  // Copied after the recalculation, so it also holds whatever that changed on the axis.
  const DGAxis after(axis);
  // Undo and redo pick the axis again wherever the user went meanwhile.
  chart.SelectSubItem(DGChart::kSubLegend, -1, -1);
  // The second round shows that the exchange loses nothing: undo has to keep the new settings for
  // redo, and redo the old ones for the next undo.
  for (int round = 0; round < 2; ++round) {
    Undo();
    EXPECT_FALSE(axis.m_reversed);
    EXPECT_TRUE(axis.SameSettings(before));
    EXPECT_EQ(chart.SelSubItemType(), DGChart::kSubAxisFirst + eAxisPrimaryY);
    Redo();
    EXPECT_TRUE(axis.m_reversed);
    EXPECT_TRUE(axis.SameSettings(after));
  }
  // The exchange swaps settings, but the axis still has to belong to this chart's area and not to
  // that of a recorded copy.
  EXPECT_EQ(axis.GetChartArea(), &chart.GetChartArea());
}

TEST_F(ChartActionTest, LabelStepRecordsWhatThePickReaches) {
  // An empty `recorded` list stands for the whole chart, which is checked by size and samples
  // below. The point index 0 in the series case does not narrow the pick: all four points of the
  // series are expected.
  const struct {
    const char* name;
    int kind, series, point;
    std::vector<std::wstring> recorded;
  } cases[] = {
      {"one point", DGChart::kSubPointLabel, 1, 2, {L"s1p2"}},
      {"a series and its points", DGChart::kSubSeriesLabels, 2, 0, {L"s2", L"s2p0", L"s2p1", L"s2p2", L"s2p3"}},
      {"every series", DGChart::kSubNone, -1, -1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DGChart& chart = LabelledChart();
    chart.SelectSubItem(c.kind, c.series, c.point);
    // Built on the stack and never filed, since only what it records on construction matters here.
    ChartLabelAction step(chart, L"Data Label Setting");
    const std::vector<std::wstring> formats = RecordedFormats(step);
    if (c.recorded.empty()) {
      // Three series with four points each give 3 x (1 + 4) = 15 entries. Series s therefore
      // starts at 5s, which puts "s1" at 5 and the last point of "s2" at 14.
      ASSERT_EQ(formats.size(), 15u);
      EXPECT_EQ(formats[0], L"s0");
      EXPECT_EQ(formats[5], L"s1");
      EXPECT_EQ(formats[14], L"s2p3");
    } else {
      EXPECT_EQ(formats, c.recorded);
    }
  }
}

TEST_F(ChartActionTest, LabelStepRestoresEveryReachedPartWithoutPropagating) {
  DGChart& chart = LabelledChart();
  DGSeries& series = *chart.GetSeriesCollection()[0];
  // The pick names point 1, but series labels reach the series and all its points, so the edits to
  // point 3 below are covered by the step too.
  chart.SelectSubItem(DGChart::kSubSeriesLabels, 0, 1);
  const std::unique_ptr<DGObject> before(chart.Clone(0));
  File(new ChartLabelAction(chart, L"Data Label Setting"));
  series.SetLabelStyle(eLabelCentre);
  series.SetLabelItems(7);
  // Point 3 is set apart from its series after the series' own setters have run. The series is now
  // centred and this point outside, a difference that survives redo only if each part gets its own
  // recorded value back.
  series.GetPoints()[3]->m_labelFormat = L"0.0";
  series.GetPoints()[3]->m_labelStyle = eLabelOutside;
  const std::unique_ptr<DGObject> after(chart.Clone(0));
  Undo();
  EXPECT_TRUE(SameChartData(chart, *before->ObjToChart()));
  EXPECT_EQ(series.GetPoints()[3]->m_labelFormat, L"s0p3");
  Redo();
  EXPECT_TRUE(SameChartData(chart, *after->ObjToChart()));
  EXPECT_EQ(series.GetPoints()[3]->m_labelStyle, eLabelOutside) << "the series' style did not reach its points";
}

TEST_F(ChartActionTest, LegendStepRestoresEveryFlagExactly) {
  DGChart& chart = NewChart();
  chart.TestDefault();
  DGLegend& legend = chart.GetLegend();
  // Each value set here differs from what the edit below writes, so undo cannot pass by leaving a
  // field alone.
  legend.m_autoLayout = false;
  legend.SetLegendItems(7);
  legend.m_style = 0;  // a row legend with a value column
  const DGLegend before(legend);
  File(new ChartLegendAction(chart, L"Legend Setting"));
  legend.m_autoLayout = true;
  legend.m_docking = 1;
  legend.m_insideChartArea = true;
  legend.SetLegendItems(3);
  chart.CalcChartsParams();
  // Taken after the recalculation, so redo is compared with the legend as it stood when the edit
  // was complete.
  const DGLegend after(legend);
  Undo();
  EXPECT_FALSE(legend.m_autoLayout) << "the fourth flag as it was";
  EXPECT_EQ(legend.m_style, 0);
  EXPECT_EQ(legend.GetLegendItems(), 7);
  EXPECT_TRUE(legend.SameSettings(before));
  Redo();
  EXPECT_TRUE(legend.m_autoLayout);
  EXPECT_TRUE(legend.SameSettings(after));
}

TEST_F(ChartActionTest, StepsWhoseChartIsGoneFail) {
  // This chart was never put on a page. The step can still be built from it, but it finds no
  // document and reports failure in both directions.
  DGChart loose;
  ChartLegendAction unplaced(loose, L"Legend Setting");
  EXPECT_EQ(unplaced.GetDocument(), nullptr);
  EXPECT_FALSE(unplaced.UnExecute());
  EXPECT_FALSE(unplaced.Execute());

  DGChart& chart = NewChart();
  chart.TestDefault();
  ChartLegendAction noView(chart, L"Legend Setting");
  // The chart is still on its page here; taking the view away is enough to make the step fail. The
  // view goes back at once because the next case needs it.
  document.SetDGView(nullptr);
  EXPECT_FALSE(noView.UnExecute());
  document.SetDGView(&view);

  ChartLegendAction removed(chart, L"Legend Setting");
  // Succeeds while the chart is on the page, so the failure after the removal can only come from
  // the removal.
  EXPECT_TRUE(removed.UnExecute());
  // The chart reference is not used after this call; only the step is asked.
  chart.GetParent()->RemoveChild(&chart, true);
  EXPECT_FALSE(removed.UnExecute());
}

TEST_F(ChartActionTest, AxisStepMadeWithoutAPickedAxisChangesNothing) {
  DGChart& chart = NewChart();
  chart.TestDefault();
  // Nothing has been picked since the sample was made, so the step has no axis to record. It
  // reports success, unlike a step whose chart is gone, and leaves the later reversal in place.
  ChartAxisAction step(chart, L"Axis Setting");
  chart.GetChartArea().m_axisX.m_reversed = true;
  EXPECT_TRUE(step.UnExecute()) << "nothing to exchange is no failure";
  EXPECT_TRUE(chart.GetChartArea().m_axisX.m_reversed);
}

TEST_F(ChartActionTest, SeriesStepExchangesSeriesAndPlotAreaInPlace) {
  DGChart& chart = NewChart();
  chart.TestDefault();
  // The pick does not limit this step: the edits below also touch the plot area and another axis,
  // and undo has to bring all of them back.
  chart.SelectSubItem(DGChart::kSubPoint, 1, 2);
  const std::unique_ptr<DGObject> original(chart.Clone(0));
  File(new ChartPartsAction(chart, L"Series Setting"));
  // Used only for the edits. After undo and redo the series is fetched from the collection again,
  // because the exchange may leave another object at index 1.
  DGSeries& series = *chart.GetSeriesCollection()[1];
  series.SetGapSize(3);
  series.m_splitMode = 1;
  series.GetPoints()[2]->m_offset = 0.4f;
  chart.GetChartArea().m_rotationX = 90;
  chart.GetChartArea().m_axisY2.m_reversed = true;
  const std::unique_ptr<DGObject> changed(chart.Clone(0));
  // The collection's address is kept to show at the end that its contents were exchanged while the
  // collection object stayed the chart's own.
  const DGSeriesCollection* list = &chart.GetSeriesCollection();

  Undo();
  EXPECT_TRUE(SameChartData(chart, *original->ObjToChart()));
  EXPECT_EQ(chart.GetSeriesCollection()[1]->m_splitMode, 0);
  EXPECT_EQ(chart.GetChartArea().m_rotationX, 20);
  // Parts that come out of the step have to point back to the live chart, or later calls through
  // them would reach the wrong one.
  EXPECT_EQ(chart.GetChartArea().GetChart(), &chart);
  EXPECT_EQ(chart.GetSeriesCollection()[1]->GetChart(), &chart);
  Redo();
  EXPECT_TRUE(SameChartData(chart, *changed->ObjToChart()));
  EXPECT_EQ(chart.GetSeriesCollection()[1]->m_splitMode, 1);
  EXPECT_EQ(chart.GetChartArea().m_rotationX, 90);
  EXPECT_EQ(&chart.GetSeriesCollection(), list) << "the chart keeps its own lists";
}

TEST_F(ChartActionTest, PartsStepExchangesLegendAxesAndSeriesWhole) {
  DGChart& chart = LabelledChart();
  const std::unique_ptr<DGObject> before(chart.Clone(0));
  File(new ChartPartsAction(chart, L"Chart Type"));
  chart.SetChartType(eChartPie, eDraw3DPie);
  chart.GetLegend().m_docking = 1;
  chart.GetChartArea().m_axisY.m_majorGrid.SetEnable(false);
  const std::unique_ptr<DGObject> after(chart.Clone(0));
  for (int round = 0; round < 2; ++round) {
    Undo();
    EXPECT_TRUE(SameChartData(chart, *before->ObjToChart()));
    // The solo series has to follow the chart type: -1 before the change to a pie, and after redo
    // the value the copy of the changed chart holds.
    EXPECT_EQ(chart.GetSoloSeries(), -1);
    Redo();
    EXPECT_TRUE(SameChartData(chart, *after->ObjToChart()));
    EXPECT_EQ(chart.GetSoloSeries(), after->ObjToChart()->GetSoloSeries());
  }
  // By now the parts have been through four exchanges, so an owner left pointing at a recorded
  // copy would show here.
  EXPECT_EQ(chart.GetLegend().GetChart(), &chart);
  EXPECT_EQ(chart.GetChartArea().GetChart(), &chart);
  EXPECT_EQ(chart.GetChartArea().m_axisY.GetChartArea(), &chart.GetChartArea());
  EXPECT_EQ(chart.GetSeriesCollection()[0]->GetChart(), &chart);
}

TEST_F(ChartActionTest, TenMixedStepsWalkBackAndForth) {
  DGChart& chart = LabelledChart();
  // Entry 0 is the original chart and entry i + 1 the chart after edit i, so ten edits leave
  // eleven states.
  std::vector<std::unique_ptr<DGObject>> states;
  const auto keep = [&] { states.emplace_back(chart.Clone(0)); };
  // The order matters: the pick decides which axis the step records, the step has to be filed
  // while the old settings are live, and only then is the picked axis changed.
  const auto axisStep = [&](int axisType, auto change) {
    chart.SelectSubItem(DGChart::kSubAxisFirst + axisType, -1, -1);
    File(new ChartAxisAction(chart, L"Axis Setting"));
    change(*chart.GetSeledAxis());
  };
  const auto labelStep = [&](int kind, int series, int point, auto change) {
    chart.SelectSubItem(kind, series, point);
    File(new ChartLabelAction(chart, L"Data Label Setting"));
    change();
  };
  // A legend step needs no pick, as a chart has one legend.
  const auto legendStep = [&](auto change) {
    File(new ChartLegendAction(chart, L"Legend Setting"));
    change(chart.GetLegend());
  };
  DGSeriesCollection& series = chart.GetSeriesCollection();
  // The edits are stored and run one by one below, so that a state can be kept between them. The
  // kinds are mixed, and the first and last both change the primary Y axis, so a step that
  // recorded too much or too little would disturb its neighbours.
  const std::vector<std::function<void()>> edits = {
      [&] { axisStep(eAxisPrimaryY, [](DGAxis& a) { a.m_reversed = true; }); },
      [&] { labelStep(DGChart::kSubSeriesLabels, 1, 0, [&] { series[1]->SetLabelStyle(eLabelCentre); }); },
      [&] { legendStep([](DGLegend& l) { l.m_docking = 0; }); },
      [&] { axisStep(eAxisPrimaryX, [](DGAxis& a) { a.m_labels.Clear(); }); },
      [&] { labelStep(DGChart::kSubPointLabel, 0, 2, [&] { series[0]->GetPoints()[2]->SetLabelFormat(L"0.00"); }); },
      [&] { legendStep([](DGLegend& l) { l.SetLegendItems(5); }); },
      [&] { labelStep(DGChart::kSubNone, -1, -1, [&] { chart.SetLabelStyle(eLabelInsideBase); }); },
      [&] { axisStep(eAxisSecondaryY, [](DGAxis& a) { a.m_enable = false; }); },
      [&] { legendStep([](DGLegend& l) { l.m_enable = false; }); },
      [&] { axisStep(eAxisPrimaryY, [](DGAxis& a) { a.m_hideLabel = true; }); },
  };
  keep();
  for (const auto& edit : edits) {
    edit();
    // Recalculated before the state is kept, so the next step records a chart that is up to date.
    chart.CalcChartsParams();
    keep();
  }
  // One step for each edit; the walk below pairs steps with states by index and would mean nothing
  // otherwise.
  ASSERT_EQ(document.GetActionManager().GetUndoDepth(), 10);
  // Counts down from 9 to 0 with an unsigned index by testing before decrementing. Undoing edit i
  // leads back to state i.
  for (size_t i = edits.size(); i-- > 0;) {
    Undo();
    EXPECT_TRUE(SameChartData(chart, *states[i]->ObjToChart())) << "after undoing edit " << i;
  }
  // Redoing edit i - 1 leads to state i, so this loop starts at 1 and ends with the last state,
  // 10.
  for (size_t i = 1; i <= edits.size(); ++i) {
    Redo();
    EXPECT_TRUE(SameChartData(chart, *states[i]->ObjToChart())) << "after redoing edit " << i - 1;
  }
}

}  // namespace
