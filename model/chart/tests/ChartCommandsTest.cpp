// The chart tools' rules without a window: each command on a sample chart
// is one undo step that gives back the saved page and is redone exactly;
// gallery items outside their gallery and choices already in force; the
// label styles by kind; the picked part the label commands reach.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "model/chart/ChartCommands.h"
#include "model/chart/ChartLayout.h"
#include "model/chart/tests/ChartTestSupport.h"
#include "model/testing/HeadlessView.h"
#include "model/testing/SavedXml.h"
#include "model/undo/ActionManager.h"

namespace {

// The base is built first, so the page and document exist when the chart is made in the
// initialiser list. The view is attached before the sample is filled in.
class ChartCommandsTest : public chart_test::ChartOnPage {
 protected:
  ChartCommandsTest() : chart(NewChart()) {
    document.SetDGView(&view);
    chart.TestDefault();
  }
  // The view is destroyed before the base's document, so the document has to let go of it first.
  ~ChartCommandsTest() override { document.SetDGView(nullptr); }
  ActionManager& Steps() { return document.GetActionManager(); }

  HeadlessView view;
  DGChart& chart;
};

// One command with its arguments bound, taking the chart and the undo manager so that the same
// entry can run against the fixture of the test.
struct CommandCase {
  const char* name;
  std::function<void(DGChart&, ActionManager&)> run;
};

// Each entry has to change the saved page and file exactly one step, so it must choose something
// the sample does not have yet. Legend position 3, for example, would not do, as the sample's
// legend is already there.
const CommandCase kCommands[] = {
    {"pie", [](DGChart& c, ActionManager& s) { ChartCommands::ChooseType(c, s, 14, L"Chart Type"); }},
    {"bars", [](DGChart& c, ActionManager& s) { ChartCommands::ChooseType(c, s, 3, L"Chart Type"); }},
    {"line with markers", [](DGChart& c, ActionManager& s) { ChartCommands::ChooseType(c, s, 12, L"Chart Type"); }},
    {"legend hidden", [](DGChart& c, ActionManager& s) { ChartCommands::ChooseLegendPosition(c, s, 0); }},
    {"legend left", [](DGChart& c, ActionManager& s) { ChartCommands::ChooseLegendPosition(c, s, 2); }},
    {"legend far", [](DGChart& c, ActionManager& s) { ChartCommands::ChooseLegendAlignment(c, s, 2); }},
    {"legend table", [](DGChart& c, ActionManager& s) { ChartCommands::ChooseLegendLayout(c, s, 2); }},
    {"legend overlay", [](DGChart& c, ActionManager& s) { ChartCommands::ToggleLegendOverlay(c, s); }},
    {"legend averages", [](DGChart& c, ActionManager& s) { ChartCommands::ToggleLegendItem(c, s, 0x04); }},
    {"no value grid",
     [](DGChart& c, ActionManager& s) { ChartCommands::ChooseAxisLines(c, s, eAxisPrimaryY, false, 0, L"Gridlines"); }},
    {"both category grids",
     [](DGChart& c, ActionManager& s) { ChartCommands::ChooseAxisLines(c, s, eAxisPrimaryX, false, 3, L"Gridlines"); }},
    {"minor value ticks",
     [](DGChart& c, ActionManager& s) { ChartCommands::ChooseAxisLines(c, s, eAxisPrimaryY, true, 2, L"Tick Marks"); }},
    {"data labels", [](DGChart& c, ActionManager& s) { ChartCommands::ChooseDataLabels(c, s, 2); }},
    {"labels shown",
     [](DGChart& c, ActionManager& s) {
       // The command files nothing for a picked label that already shows, so this case picks a
       // series whose labels are still to be shown.
       c.SelectSubItem(DGChart::kSubSeries, 2, -1);
       ChartCommands::ShowDataLabels(c, s);
     }},
    {"layout",
     [](DGChart& c, ActionManager& s) {
       // The layout is first read from the chart and then altered in three fields, so it stays
       // complete and what it changes comes from those fields.
       ChartLayout layout;
       layout.FromChart(&c);
       layout.legendDocking = 0;
       layout.axes[1].interlaced = true;
       layout.labelStyle = eLabelCentre;
       ChartCommands::ApplyLayout(c, s, layout, L"Chart Layout");
     }},
    {"narrower points", [](DGChart& c, ActionManager& s) { ChartCommands::ReducePointWidth(c, s, L"Point Width"); }},
};

TEST_F(ChartCommandsTest, EachCommandIsOneStepUndoneToTheSavedPage) {
  // Taken once for all cases: each one has to return the page to exactly this text before the next
  // begins.
  const std::string saved = SavedXml(*page);
  for (const CommandCase& c : kCommands) {
    SCOPED_TRACE(c.name);
    c.run(chart, Steps());
    // Stops the test on failure, because the undo and redo below need exactly this one step. The
    // count starts from 0 in each round, as the round before ended with its step undone.
    ASSERT_EQ(Steps().GetUndoDepth(), 1);
    const std::string changed = SavedXml(*page);
    // Guards the comparisons that follow: with an unchanged page, undo and redo would match
    // without doing anything.
    EXPECT_NE(changed, saved);
    Steps().Undo(1);
    EXPECT_EQ(SavedXml(*page), saved) << "undone";
    Steps().Redo(1);
    EXPECT_EQ(SavedXml(*page), changed) << "redone";
    // The second undo shows that redo left a step that can be undone again, and it returns the
    // page to its start for the next case.
    Steps().Undo(1);
    EXPECT_EQ(SavedXml(*page), saved);
    Steps().EmptyRedoStack();
    // The pick steers the label commands, so one left over from this case could change what the
    // next command reaches.
    chart.SelectSubItem(DGChart::kSubNone, -1, -1);
  }
}

TEST_F(ChartCommandsTest, ItemsOutsideTheGalleriesChangeNothing) {
  const std::string saved = SavedXml(*page);
  EXPECT_FALSE(ChartCommands::ChooseType(chart, Steps(), -1, L"Chart Type"));
  EXPECT_FALSE(ChartCommands::ChooseType(chart, Steps(), 23, L"Chart Type"));
  EXPECT_FALSE(ChartCommands::ChooseLegendPosition(chart, Steps(), 5));
  EXPECT_FALSE(ChartCommands::ChooseLegendAlignment(chart, Steps(), -1));
  EXPECT_FALSE(ChartCommands::ChooseLegendLayout(chart, Steps(), 3));
  EXPECT_FALSE(ChartCommands::ChooseAxisLines(chart, Steps(), eAxisPrimaryY, false, 4, L"Gridlines"));
  EXPECT_FALSE(ChartCommands::ChooseDataLabels(chart, Steps(), -1));
  // A refusal has to come before a step is filed, or the user would get an undo that does nothing.
  EXPECT_EQ(Steps().GetUndoDepth(), 0);
  EXPECT_EQ(SavedXml(*page), saved);
}

TEST_F(ChartCommandsTest, ChoicesAlreadyInForce) {
  // The sample's legend is at the bottom: the step is filed all the same
  // and its undo changes nothing.
  const std::string saved = SavedXml(*page);
  // Position 3 is docking 2, since index 0 of the gallery is used for hiding the legend.
  EXPECT_TRUE(ChartCommands::ChooseLegendPosition(chart, Steps(), 3));
  EXPECT_EQ(Steps().GetUndoDepth(), 1);
  EXPECT_EQ(SavedXml(*page), saved);
  Steps().Undo(1);
  EXPECT_EQ(SavedXml(*page), saved);
  // Lines already as chosen: no step, nothing to repaint.
  const DGAxis& values = chart.GetChartArea().m_axisY;
  // Item 3 stands for both major and minor lines, so it is the choice in force only when both are
  // on. Without this check the refusal below could have another cause.
  ASSERT_TRUE(values.m_majorGrid.GetEnable() && values.m_minorGrid.GetEnable());
  EXPECT_FALSE(ChartCommands::ChooseAxisLines(chart, Steps(), eAxisPrimaryY, false, 3, L"Gridlines"));
  EXPECT_EQ(Steps().GetUndoDepth(), 0);
  // Index 0 hides the legend; undo brings it back where it was.
  ChartCommands::ChooseLegendPosition(chart, Steps(), 0);
  // Hiding clears only the enable flag that is checked here; the docking checked after the undo
  // shows that the side was not lost.
  EXPECT_FALSE(chart.GetLegend().m_enable);
  Steps().Undo(1);
  EXPECT_TRUE(chart.GetLegend().m_enable);
  EXPECT_EQ(chart.GetLegend().m_docking, 2);
}

TEST_F(ChartCommandsTest, LabelStylesFollowTheReferenceKind) {
  // The same item gives different styles by chart type: item 3 is the inside end for type 4 but
  // the inside base for type 2. The last three pairs all expect the style of value 1.
  const struct {
    int type, item;
    Label_Style style;
  } cases[] = {{1, 1, eLabelOutside},   {4, 3, eLabelInsideEnd}, {2, 3, eLabelInsideBase}, {10, 3, eLabelAboveRight},
               {15, 2, eLabelOutside},  {17, 3, eLabelRadial},   {19, 1, eLabelInsideRim}, {20, 0, eLabelNone},
               {14, 2, Label_Style(1)}, {0, 0, Label_Style(1)},  {1, 4, Label_Style(1)}};
  for (const auto& c : cases)
    EXPECT_EQ(ChartCommands::GalleryLabelStyle(c.type, c.item), c.style) << c.type << " item " << c.item;
}

TEST_F(ChartCommandsTest, APickedPointAloneTakesTheLabelStyle) {
  // Item 3 gives this point the inside end style. The checks below then look at a neighbour in the
  // same series, the series itself and the point with the same index in another series, none of
  // which may change.
  chart.SelectSubItem(DGChart::kSubPointLabel, 1, 2);
  ChartCommands::ChooseDataLabels(chart, Steps(), 3);
  DGSeriesCollection& series = chart.GetSeriesCollection();
  EXPECT_EQ(series[1]->GetPoints()[2]->GetLabelStyle(), eLabelInsideEnd);
  EXPECT_EQ(series[1]->GetPoints()[1]->GetLabelStyle(), eLabelOutside);
  EXPECT_EQ(series[1]->GetLabelStyle(), eLabelOutside);
  EXPECT_EQ(series[0]->GetPoints()[2]->GetLabelStyle(), eLabelInsideRim);
}

TEST_F(ChartCommandsTest, ShowingLabelsWithoutAPickTakesTheFirstSeries) {
  // The first series' labels are hidden beforehand so that the command has something to show. With
  // nothing picked it falls back to that series and moves the pick to its labels.
  chart.GetSeriesCollection()[0]->SetLabelStyle(eLabelNone);
  EXPECT_TRUE(ChartCommands::ShowDataLabels(chart, Steps()));
  EXPECT_EQ(chart.SelSubItemType(), DGChart::kSubSeriesLabels);
  EXPECT_EQ(chart.SelSeriesIndex(), 0);
  // Checks only that a label shows, leaving open which style the command picks.
  EXPECT_NE(chart.GetSeriesCollection()[0]->GetPoints()[0]->GetLabelStyle(), eLabelNone);
  EXPECT_EQ(Steps().GetUndoDepth(), 1);
  // A picked point whose label shows: the pick stays and nothing is filed.
  chart.SelectSubItem(DGChart::kSubPointLabel, 1, 0);
  EXPECT_FALSE(ChartCommands::ShowDataLabels(chart, Steps()));
  // Still the one step from the first call.
  EXPECT_EQ(Steps().GetUndoDepth(), 1);
}

TEST_F(ChartCommandsTest, PointWidthNeverGoesBelowZero) {
  EXPECT_TRUE(ChartCommands::ReducePointWidth(chart, Steps(), L"Point Width"));
  // One reduction already brings the sample to the floor, so the second call has nothing to
  // change: it returns false and the step count stays at 1.
  EXPECT_EQ(chart.GetSeriesCollection()[0]->GetBasis(), 0);
  EXPECT_FALSE(ChartCommands::ReducePointWidth(chart, Steps(), L"Point Width"));
  EXPECT_EQ(Steps().GetUndoDepth(), 1);
}

}  // namespace
