#pragma once
// Gantt charts built in place for the exporters' tests: an empty chart and
// a two-week chart of a task, a milestone and a summary task.
#include <memory>
#include <string>

#include "model/document/format/OleDateTime.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/gantt/DGGantt.h"
#include "pdf/tests/ExportTestSupport.h"

namespace export_test {

constexpr float kChartWidth = 598;
constexpr float kChartHeight = 160;
constexpr int kDays = 14;

class GanttChartTest : public ExportTest {
 protected:
  GanttChartTest() { SizedPage(page, 700, 300); }

  // A chart with no columns, tasks or dates.
  DGGantt& EmptyChart(float width = kChartWidth, float height = kChartHeight) {
    return EmptyChartOn(*page, width, height);
  }

  // Two weeks from Monday 1 January 2024 by days under a tier of weeks;
  // an ID, a Task Name, a Priority and a Hyperlink column; a task, a
  // milestone and a summary task, the first linked to the second.
  DGGantt& TwoWeekChart() { return TwoWeekChartOn(*page); }

 public:
  // The same charts on a page of another test's document.
  static DGGantt& EmptyChartOn(DGPage& target, float width = kChartWidth, float height = kChartHeight) {
    auto* chart = new DGGantt;
    target.GetActiveLayer()->AppendChild(chart, true);
    Place(*chart, 20, 20, width, height);
    return *chart;
  }

  static DGGantt& TwoWeekChartOn(DGPage& target) {
    DGGantt& chart = EmptyChartOn(target);
    chart.StartDate = OleDateTime(2024, 1, 1, 0, 0, 0).Value();
    chart.FinishDate = chart.StartDate + kDays - 1;
    chart.MinorCell = kDays;
    chart.TitleHeight = 40;
    for (int day = 0; day < kDays; ++day) chart.MinorDates.push_back(chart.StartDate + day);
    chart.MajorDates = {chart.StartDate, chart.StartDate + 7};
    AddColumn(chart, 1, 40, L"ID");
    AddColumn(chart, DGGantt::kTaskNameColumn, 120, L"Task Name");
    AddColumn(chart, DGGantt::kPriorityColumn, 80, L"Priority");
    AddColumn(chart, DGGantt::kHyperlinkColumn, 50, L"Links");
    chart.BarFormat.m_fill.SetSolidColor(DGColor(Gdiplus::Color(0xFF1E90FF)));
    chart.ProgressFormat.m_fill.SetSolidColor(DGColor(Gdiplus::Color(0xFF32CD32)));
    DGGanttTask& design = AddTask(chart, 1, L"Design draft", {0, 10, 66, 10});
    design.PercentX = 30;
    design.Priority = 3;
    AddTask(chart, 2, L"Review meeting", {88, 10, 0, 10});
    DGGanttTask& build = AddTask(chart, 3, L"Build phase", {110, 10, 120, 10});
    build.SuperTask = true;
    build.Collapsed = true;
    chart.Links.push_back({1, 2});
    return chart;
  }

 protected:
  static std::unique_ptr<DGGanttText> Text(DGGantt& chart, const std::wstring& text, const Gdiplus::RectF& box) {
    auto cell = std::make_unique<DGGanttText>();
    cell->SetParent(&chart);
    cell->SetRect(box);
    cell->SetPlainText(text);
    return cell;
  }

  static void AddColumn(DGGantt& chart, int type, float width, const std::wstring& header) {
    const float left = chart.GetColPosX(type);
    auto column = std::make_unique<DGGantt::sColumn>();
    column->Type = type;
    column->Width = width;
    column->Header = Text(chart, header, Gdiplus::RectF(left, 0, width, chart.TitleHeight));
    chart.Columns.push_back(std::move(column));
  }

  // A row below the last, with a cell in every column: the task name in
  // the Task Name column, the others empty.
  static DGGanttTask& AddTask(DGGantt& chart, int id, const std::wstring& name, DGGanttTask::sBar bar) {
    auto task = std::make_unique<DGGanttTask>();
    task->ID = id;
    task->PosY = chart.TitleHeight + static_cast<float>(chart.Tasks.size()) * task->Height;
    task->Bar = bar;
    for (const auto& column : chart.Columns) {
      DGGanttCell cell;
      cell.Type = column->Type;
      if (column->Type == DGGantt::kTaskNameColumn)
        cell.Text =
            Text(chart, name, Gdiplus::RectF(chart.GetColPosX(column->Type), task->PosY, column->Width, task->Height));
      task->Cells.push_back(std::move(cell));
    }
    chart.Tasks.push_back(std::move(task));
    return *chart.Tasks.back();
  }

  static void AddWebLink(DGGanttTask& task, const std::wstring& address) {
    DGHyperLink* link = task.HyperLinks.AutoAddHyperLink();
    link->Type = DGHyperLink::kWeb;
    link->Address = address;
  }
};

}  // namespace export_test
