/*
 * Builds a sample chart around a point and hands it to the page as one undoable insertion. The
 * chart is sized and filled before it is added, so the step covers a finished item.
 */
#include "model/chart/ChartInsertEdit.h"

#include <memory>

#include "model/chart/DGChart.h"
#include "model/core/TextIds.h"
#include "model/document/page/DGPage.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/StepNames.h"

namespace {

// A new chart's size.
constexpr float kSampleWidth = 600;
constexpr float kSampleHeight = 420;

}  // namespace

namespace ChartInsertEdit {

DGChart* InsertSampleChart(DGPage& page, Gdiplus::PointF centre) {
  std::unique_ptr<DGChart> chart = page.Create<DGChart>("Chart");
  if (!chart) return nullptr;
  // A centre of (400, 300) puts the top left corner at (100, 90).
  chart->InitChart(centre.X - kSampleWidth / 2, centre.Y - kSampleHeight / 2, kSampleWidth, kSampleHeight);
  chart->TestDefault();
  // Ownership leaves the unique_ptr here, so it does not delete the chart when the function
  // returns.
  DGChart* inserted = chart.release();
  DGOpeAssist::AddShape(&page, inserted, StepNames::Load(TextIds::Steps::kInsert));
  return inserted;
}

}  // namespace ChartInsertEdit
