// The sample chart inserted on a page: one step, centred where asked, that
// undo takes off the page and redo puts back as saved.
#include "model/chart/ChartInsertEdit.h"

#include <gtest/gtest.h>

#include "model/chart/DGChart.h"
#include "model/chart/DGSeriesCollection.h"
#include "model/undo/tests/SavedStateRoundTrip.h"

namespace {

class ChartInsertEditTest : public saved_state::SavedStateTest {};

TEST_F(ChartInsertEditTest, TheSampleChartIsOneStepCentredOnThePoint) {
  DGChart* chart = nullptr;
  EXPECT_TRUE(RoundTrip("insert", [&] { chart = ChartInsertEdit::InsertSampleChart(*page, {400, 300}); }));
  Manager().Redo(1);
  ASSERT_EQ(Items().size(), 1u);
  DGChart* shown = Items().front()->ObjToChart();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown, chart);
  const Gdiplus::PointF centre = shown->GetCenterPt();
  EXPECT_FLOAT_EQ(centre.X, 400);
  EXPECT_FLOAT_EQ(centre.Y, 300);
  EXPECT_FALSE(shown->GetSeriesCollection().Count() == 0);
}

}  // namespace
