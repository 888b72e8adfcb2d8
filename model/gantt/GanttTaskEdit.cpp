/*
 * Wraps the chart's row edits as undo steps. Most functions follow one pattern: check that the
 * selection allows the edit, answer nothing if not, else hand GanttEditStep::Run a step name,
 * flags and a lambda that does the work. The checks come before Run, so a refused command leaves
 * no step behind. The tasks are gathered before the edit, and the lambdas use that list or its
 * first entry.
 */
#include "model/gantt/GanttTaskEdit.h"

#include <algorithm>

#include "model/core/TextIds.h"
#include "model/formula/sheet/DGHyperLink.h"
#include "model/gantt/DGGantt.h"
#include "model/gantt/GanttEditStep.h"

using GanttEditStep::kBefore;
using GanttEditStep::kEndsEditing;
using Gdiplus::RectF;

namespace GanttTaskEdit {

// False when nothing is selected, as any_of is for an empty list; AddComment then refuses as well.
bool LacksComment(const DGGantt& chart, bool back) {
  const std::vector<DGGanttTask*> tasks = chart.SelectedTasks();
  return std::any_of(tasks.begin(), tasks.end(),
                     [back](const DGGanttTask* task) { return !(back ? task->BackComment : task->FrontComment); });
}

std::optional<RectF> InsertTask(DGGantt& chart) {
  const std::vector<DGGanttTask*> tasks = chart.SelectedTasks();
  if (tasks.empty()) return std::nullopt;
  // The lambda copies the first task's pointer. The list is known not to be empty here, which
  // front() requires.
  return GanttEditStep::Run(chart, TextIds::Steps::kInsertTask, kEndsEditing,
                            [first = tasks.front()](DGGantt& edited) { edited.InsertTask(first, false); });
}

std::optional<RectF> InsertSubTask(DGGantt& chart) {
  const std::vector<DGGanttTask*> tasks = chart.SelectedTasks();
  if (tasks.empty()) return std::nullopt;
  return GanttEditStep::Run(chart, TextIds::Steps::kInsertSubtask, kEndsEditing,
                            [first = tasks.front()](DGGantt& edited) { edited.InsertSubTask(first); });
}

std::optional<RectF> DeleteTasks(DGGantt& chart) {
  const std::vector<DGGanttTask*> tasks = chart.SelectedTasks();
  if (tasks.empty()) return std::nullopt;
  // With kBefore the answer is the area from before the edit, since the deleted rows can't be
  // measured afterwards.
  return GanttEditStep::Run(chart, TextIds::Steps::kDeleteTasks, kEndsEditing | kBefore,
                            [&tasks](DGGantt& edited) { edited.DeleteTask(tasks); });
}

std::optional<RectF> Indent(DGGantt& chart) {
  // CanIdent stands in for the check for an empty selection; the edit itself gets null instead of
  // a task.
  if (!chart.CanIdent()) return std::nullopt;
  return GanttEditStep::Run(chart, TextIds::Steps::kIndent, kEndsEditing,
                            [](DGGantt& edited) { edited.IdentTask(nullptr); });
}

std::optional<RectF> Outdent(DGGantt& chart) {
  if (!chart.CanOutdent()) return std::nullopt;
  return GanttEditStep::Run(chart, TextIds::Steps::kOutdent, kEndsEditing,
                            [](DGGantt& edited) { edited.OutdentTask(nullptr); });
}

std::optional<RectF> Link(DGGantt& chart) {
  const std::vector<DGGanttTask*> tasks = chart.SelectedTasks();
  // A single task has no next one to be linked to, so fewer than two are refused before the chart
  // is asked.
  if (tasks.size() < 2 || !chart.CanLink()) return std::nullopt;
  return GanttEditStep::Run(chart, TextIds::Steps::kUnlinkTasks, 0,
                            [&tasks](DGGantt& edited) { edited.LinkTasks(tasks); });
}

std::optional<RectF> Unlink(DGGantt& chart) {
  const std::vector<DGGanttTask*> tasks = chart.SelectedTasks();
  if (tasks.empty() || !chart.CanUnlink()) return std::nullopt;
  return GanttEditStep::Run(chart, TextIds::Steps::kUnlinkTasks, 0,
                            [&tasks](DGGantt& edited) { edited.UnLinkTasks(tasks); });
}

std::optional<RectF> AddComment(DGGantt& chart, bool back) {
  if (!LacksComment(chart, back)) return std::nullopt;
  return GanttEditStep::Run(chart, back ? TextIds::Gantt::kRightLabel : TextIds::Gantt::kLeftLabel, kEndsEditing,
                            [back](DGGantt& edited) { edited.AddTaskText(nullptr, back); });
}

// Works on the task passed in, whatever is selected, so it has no check that could refuse.
std::optional<RectF> SetHyperlinks(DGGantt& chart, DGGanttTask& task, const std::vector<DGHyperLink>& links) {
  return GanttEditStep::Run(chart, TextIds::Steps::kEditHyperlinks, kEndsEditing, [&task, &links](DGGantt& edited) {
    task.HyperLinks.AssignFrom(links);
    // Looks at the count after the assignment. The column is added within the same step, so one
    // undo takes back both; an empty list leaves the columns as they are.
    if (task.HyperLinks.GetCount() > 0 && !edited.GetColumnByType(DGGantt::kHyperlinkColumn))
      edited.InsertColumn(edited.GetColumnByType(DGGantt::kIDColumn), DGGantt::kHyperlinkColumn, {});
  });
}

}  // namespace GanttTaskEdit
