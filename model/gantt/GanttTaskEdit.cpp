#include "model/gantt/GanttTaskEdit.h"

#include <algorithm>

#include "model/formula/sheet/DGHyperLink.h"
#include "model/gantt/DGGantt.h"
#include "model/gantt/GanttEditStep.h"

using GanttEditStep::kBefore;
using GanttEditStep::kEndsEditing;
using Gdiplus::RectF;

namespace {

// Language-library names of the steps.
constexpr unsigned kInsertTaskName = 3011;
constexpr unsigned kInsertSubTaskName = 3012;
constexpr unsigned kDeleteTaskName = 3013;
constexpr unsigned kIndentName = 3014;
constexpr unsigned kOutdentName = 3015;
constexpr unsigned kLinkName = 3017;
constexpr unsigned kHyperlinkName = 8427;
constexpr unsigned kFrontCommentName = 3045;
constexpr unsigned kBackCommentName = 3046;

}  // namespace

namespace GanttTaskEdit {

bool LacksComment(const DGGantt& chart, bool back) {
  const std::vector<DGGanttTask*> tasks = chart.SelectedTasks();
  return std::any_of(tasks.begin(), tasks.end(),
                     [back](const DGGanttTask* task) { return !(back ? task->BackComment : task->FrontComment); });
}

std::optional<RectF> InsertTask(DGGantt& chart) {
  const std::vector<DGGanttTask*> tasks = chart.SelectedTasks();
  if (tasks.empty()) return std::nullopt;
  return GanttEditStep::Run(chart, kInsertTaskName, kEndsEditing,
                            [first = tasks.front()](DGGantt& edited) { edited.InsertTask(first, false); });
}

std::optional<RectF> InsertSubTask(DGGantt& chart) {
  const std::vector<DGGanttTask*> tasks = chart.SelectedTasks();
  if (tasks.empty()) return std::nullopt;
  return GanttEditStep::Run(chart, kInsertSubTaskName, kEndsEditing,
                            [first = tasks.front()](DGGantt& edited) { edited.InsertSubTask(first); });
}

std::optional<RectF> DeleteTasks(DGGantt& chart) {
  const std::vector<DGGanttTask*> tasks = chart.SelectedTasks();
  if (tasks.empty()) return std::nullopt;
  return GanttEditStep::Run(chart, kDeleteTaskName, kEndsEditing | kBefore,
                            [&tasks](DGGantt& edited) { edited.DeleteTask(tasks); });
}

std::optional<RectF> Indent(DGGantt& chart) {
  if (!chart.CanIdent()) return std::nullopt;
  return GanttEditStep::Run(chart, kIndentName, kEndsEditing, [](DGGantt& edited) { edited.IdentTask(nullptr); });
}

std::optional<RectF> Outdent(DGGantt& chart) {
  if (!chart.CanOutdent()) return std::nullopt;
  return GanttEditStep::Run(chart, kOutdentName, kEndsEditing, [](DGGantt& edited) { edited.OutdentTask(nullptr); });
}

std::optional<RectF> Link(DGGantt& chart) {
  const std::vector<DGGanttTask*> tasks = chart.SelectedTasks();
  if (tasks.size() < 2 || !chart.CanLink()) return std::nullopt;
  return GanttEditStep::Run(chart, kLinkName, 0, [&tasks](DGGantt& edited) { edited.LinkTasks(tasks); });
}

std::optional<RectF> Unlink(DGGantt& chart) {
  const std::vector<DGGanttTask*> tasks = chart.SelectedTasks();
  if (tasks.empty() || !chart.CanUnlink()) return std::nullopt;
  return GanttEditStep::Run(chart, kLinkName, 0, [&tasks](DGGantt& edited) { edited.UnLinkTasks(tasks); });
}

std::optional<RectF> AddComment(DGGantt& chart, bool back) {
  if (!LacksComment(chart, back)) return std::nullopt;
  return GanttEditStep::Run(chart, back ? kBackCommentName : kFrontCommentName, kEndsEditing,
                            [back](DGGantt& edited) { edited.AddTaskText(nullptr, back); });
}

std::optional<RectF> SetHyperlinks(DGGantt& chart, DGGanttTask& task, const std::vector<DGHyperLink>& links) {
  return GanttEditStep::Run(chart, kHyperlinkName, kEndsEditing, [&task, &links](DGGantt& edited) {
    task.HyperLinks.AssignFrom(links);
    if (task.HyperLinks.GetCount() > 0 && !edited.GetColumnByType(DGGantt::kHyperlinkColumn))
      edited.InsertColumn(edited.GetColumnByType(DGGantt::kIDColumn), DGGantt::kHyperlinkColumn, {});
  });
}

}  // namespace GanttTaskEdit
