/*
 * Gives the Gantt tests a fixture that puts a chart on an edited page, and comparisons that decide
 * whether two charts are equal. NewChart builds the chart and remembers its ID, and the other
 * helpers find the chart again through that ID, so they work after an undo or redo too. Command
 * wraps one change so that it becomes a single undo step. SameChart checks the chart's own fields
 * and hands each pair of tasks to SameTask; both stop at the first difference and name it in the
 * failure message.
 */
#pragma once
// What the Gantt tests share: a chart on an edited page, tasks found and
// outlined by name, dates by calendar day, and charts compared field by
// field.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/core/XmlFlags.h"
#include "model/document/format/OleDateTime.h"
#include "model/document/page/DGLayer.h"
#include "model/gantt/DGGantt.h"
#include "model/testing/EditedPage.h"
#include "model/testing/ParsedXml.h"

namespace gantt_test {

// Monday 8 January 2024 and the days around it.
inline double Day(int year, int month, int day, int hour = 0, int minute = 0) {
  // Dates are counted in days with the time as a fraction, so subtracting 7 gives the same weekday
  // a week earlier and an hour of 12 adds 0.5.
  return OleDateTime(year, month, day, hour, minute, 0).Value();
}
inline const double kMonday = Day(2024, 1, 8);

class GanttChart : public edited_page::EditedPage {
 protected:
  // A new chart of `tasks` rows on the page, its scale over the weeks
  // around kMonday.
  DGGantt& NewChart(int tasks) {
    auto* chart = static_cast<DGGantt*>(page->CreateObject("Gantt", true));
    page->GetActiveLayer()->AppendChild(chart, true);
    chart->InitGantt(0, 0);
    chart->SetGanttDate(kMonday - 7, kMonday + 60, DGGantt::kMonth, DGGantt::kDay, 480, 960, true);
    // The chart's width is set by hand after the scale has changed, as the table's width and the
    // time area's together.
    chart->GetDGWidth().SetResultFloat(chart->GetTableWidth() + chart->GetTimeWidth());
    // Rows are inserted after the scale is set because their dates come from it. With a null task
    // and true each goes to the end, so IDs run from 1 in row order.
    for (int i = 0; i < tasks; ++i) chart->InsertTask(nullptr, true);
    // A later call makes Chart() and Row() answer for the newer chart, even if the earlier one is
    // still on the page.
    chartID = chart->GetID();
    return *chart;
  }
  // The chart read from its element onto the page; null when the element
  // made none.
  DGGantt* ReadChart(const std::string& text) {
    ParsedXml xml(text);
    DGLayer& layer = *page->GetActiveLayer();
    layer.OnBuildChild(xml.Root(), XmlFlags::WithVersion(0, 7, 9), 0);
    DGObject* last = layer.GetLastChild();
    return last ? last->ObjToGantt() : nullptr;
  }
  // NewChart must have run before, as there is no check for a missing chart.
  DGGantt& Chart() const { return *page->GetObjectByID(chartID)->ObjToGantt(); }
  // An index past the last row throws instead of reading outside the list.
  DGGanttTask& Row(size_t index) const { return *Chart().Tasks.at(index); }
  // The rows' levels in row order.
  std::vector<int> Levels() const {
    std::vector<int> levels;
    for (const auto& task : Chart().Tasks) levels.push_back(task->Level);
    return levels;
  }
  // The chart operation bracketed as the program's commands do.
  void Command(const std::function<void(DGGantt&)>& operation) {
    // The order matters: the step is opened and the chart handed over before the operation, and
    // the step is added once the change is finished. Each call adds one to the undo depth.
    DGOpeAssist::PreUndoAction(page, L"Gantt");
    DGOpeAssist::StartOperator(&Chart(), eMsgSize);
    operation(Chart());
    DGOpeAssist::UpdateOperateData();
    DGOpeAssist::FinishOperator();
    DGOpeAssist::AddUndoAction();
  }

  unsigned long chartID = 0;
};

// The fields that make two charts the same chart.
inline ::testing::AssertionResult SameTask(const DGGanttTask& a, const DGGanttTask& b) {
  const auto differ = [&](const char* what) {
    return ::testing::AssertionFailure() << "task " << a.ID << ": " << what;
  };
  if (a.ID != b.ID || a.Level != b.Level || a.SuperTask != b.SuperTask) return differ("id, level or summary");
  if (a.Start != b.Start || a.Finish != b.Finish || a.Duration != b.Duration) return differ("dates");
  // Numbers are compared exactly, since a copied or restored task should hold the very same
  // values, not ones computed again that come out close.
  if (a.Progress != b.Progress || a.Percent != b.Percent || a.SubDurSum != b.SubDurSum) return differ("progress");
  if (a.PosY != b.PosY || a.Height != b.Height || a.Bar.X != b.Bar.X || a.Bar.Width != b.Bar.Width)
    return differ("placement");
  if (a.Collapsed != b.Collapsed || a.Hidden != b.Hidden || a.Priority != b.Priority) return differ("flags");
  if (a.Cells.size() != b.Cells.size()) return differ("cell count");
  for (size_t i = 0; i < a.Cells.size(); ++i) {
    const DGGanttCell &x = a.Cells[i], &y = b.Cells[i];
    // The two negations compare only whether each side has a text, so below it is enough to test
    // one side before reading both.
    if (x.Type != y.Type || x.Value != y.Value || x.StrValue != y.StrValue || !x.Text != !y.Text) return differ("cell");
    if (x.Text && (x.Text->GetCellRtf() != y.Text->GetCellRtf() || x.Text->GetRect().X != y.Text->GetRect().X))
      return differ("cell text");
  }
  // For the comments only their presence counts; a difference in their text or position goes
  // unnoticed here.
  if (!a.BackComment != !b.BackComment || !a.FrontComment != !b.FrontComment) return differ("comments");
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult SameChart(const DGGantt& a, const DGGantt& b) {
  if (a.StartDate != b.StartDate || a.FinishDate != b.FinishDate || a.StartTime != b.StartTime ||
      a.FinishTime != b.FinishTime || a.MajorUnit != b.MajorUnit || a.MinorUnit != b.MinorUnit ||
      a.MinorCell != b.MinorCell || a.WorkDays != b.WorkDays || a.MaxID != b.MaxID || a.CellWidth != b.CellWidth)
    return ::testing::AssertionFailure() << "scale";
  if (a.DateFormat != b.DateFormat || a.DurationFormat != b.DurationFormat || a.PercentFormat != b.PercentFormat ||
      a.CurrencyFormat != b.CurrencyFormat || a.NumberFormat != b.NumberFormat)
    return ::testing::AssertionFailure() << "formats";
  // The order counts as well: the same links listed differently make the charts differ.
  if (a.Links != b.Links) return ::testing::AssertionFailure() << "links";
  if (a.Columns.size() != b.Columns.size()) return ::testing::AssertionFailure() << "column count";
  for (size_t i = 0; i < a.Columns.size(); ++i) {
    const DGGantt::sColumn &x = *a.Columns[i], &y = *b.Columns[i];
    if (x.Type != y.Type || x.Name != y.Name || x.Width != y.Width || x.DataType != y.DataType)
      return ::testing::AssertionFailure() << "column " << i;
  }
  // Equal counts are required before the loop, which reads both lists by the same index.
  if (a.Tasks.size() != b.Tasks.size()) return ::testing::AssertionFailure() << "task count";
  for (size_t i = 0; i < a.Tasks.size(); ++i)
    if (auto same = SameTask(*a.Tasks[i], *b.Tasks[i]); !same) return same;
  if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight()) return ::testing::AssertionFailure() << "size";
  return ::testing::AssertionSuccess();
}

}  // namespace gantt_test
