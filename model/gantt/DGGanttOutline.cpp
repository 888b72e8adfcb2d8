// The outline of a chart's tasks, which their levels alone define, and the
// queries of selection and table geometry.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "model/core/SubSelection.h"
#include "model/gantt/DGGantt.h"
#include "model/gantt/GanttLinkIndex.h"

namespace {

// Holds IDs rather than pointers, so a saved selection stays usable after the task objects have
// been replaced.
struct GanttSubSelection : SubSelection {
  std::vector<int> taskIDs;
};

}  // namespace

// Gives -1 for null or a task not in this chart. Callers that scan upwards from the index minus
// one then run no step at all.
int DGGantt::GetTaskIndex(const DGGanttTask* task) const {
  for (size_t i = 0; i < Tasks.size(); ++i)
    if (Tasks[i].get() == task) return static_cast<int>(i);
  return -1;
}

DGGanttTask* DGGantt::GetPrevTask(const DGGanttTask* task) const {
  const int index = GetTaskIndex(task);
  return index > 0 ? Tasks[static_cast<size_t>(index) - 1].get() : nullptr;
}

// The scan doesn't stop at rows of a lower level, so the task found may belong to another summary:
// with levels 0, 1, 0, 1 the last row finds the second.
DGGanttTask* DGGantt::GetPrevSameLvTask(const DGGanttTask* task) const {
  for (int i = GetTaskIndex(task) - 1; i >= 0; --i)
    if (Tasks[static_cast<size_t>(i)]->Level == task->Level) return Tasks[static_cast<size_t>(i)].get();
  return nullptr;
}

// A branch is the unbroken run of deeper rows below the task, at whatever depth: for levels 1, 2,
// 3, 1 the first row gets the next two. Results are appended in row order.
void DGGantt::GetSubTasks(const DGGanttTask* task, std::vector<DGGanttTask*>& out) const {
  const int index = GetTaskIndex(task);
  if (index < 0) return;
  for (size_t i = static_cast<size_t>(index) + 1; i < Tasks.size() && Tasks[i]->Level > task->Level; ++i)
    out.push_back(Tasks[i].get());
}

// The parent is the nearest earlier row of a lower level, which need not be exactly one less: a
// row of level 2 right below one of level 0 has that row as its parent.
DGGanttTask* DGGantt::GetSuperTask(const DGGanttTask* task) const {
  if (!task || task->Level <= 0) return nullptr;
  for (int i = GetTaskIndex(task) - 1; i >= 0; --i)
    if (Tasks[static_cast<size_t>(i)]->Level < task->Level) return Tasks[static_cast<size_t>(i)].get();
  return nullptr;
}

void DGGantt::GetAncestors(const DGGanttTask* task, std::vector<DGGanttTask*>& out) const {
  // Each step goes to an earlier row of a lower level, so the walk ends
  // whatever levels a file holds.
  for (DGGanttTask* up = GetSuperTask(task); up; up = GetSuperTask(up)) out.push_back(up);
}

// Tells whether candidate is an ancestor of task. One pass upwards visits the same rows as
// repeated GetSuperTask calls, without searching for the index again at each level.
bool DGGantt::IsSuperTask(const DGGanttTask* task, const DGGanttTask* candidate) const {
  if (!task || task->Level <= 0) return false;
  int level = task->Level;
  for (int i = GetTaskIndex(task) - 1; i >= 0; --i) {
    const DGGanttTask* earlier = Tasks[static_cast<size_t>(i)].get();
    if (earlier->Level >= level) continue;
    if (earlier == candidate) return true;
    if (earlier->Level <= 0) return false;
    level = earlier->Level;
  }
  return false;
}

DGGanttTask* DGGantt::GetTaskByID(int id) const {
  if (m_linkIndexActive) return m_linkIndex->Task(id);
  for (const auto& task : Tasks)
    if (task->ID == id) return task.get();
  return nullptr;
}

int DGGantt::GetSelectedCellNum() const {
  int count = 0;
  for (const auto& task : Tasks) count += task->IsSelected() ? 1 : 0;
  return count;
}

void DGGantt::GetSelectTasks(std::vector<DGGanttTask*>& out) const {
  for (const auto& task : Tasks)
    if (task->IsSelected()) out.push_back(task.get());
}

std::unique_ptr<SubSelection> DGGantt::SaveSubSelection() const {
  auto saved = std::make_unique<GanttSubSelection>();
  for (const auto& task : Tasks)
    if (task->IsSelected()) saved->taskIDs.push_back(task->ID);
  return saved;
}

// Replaces the selection rather than adding to it: tasks not in the saved list are deselected, and
// saved IDs no task has now are ignored. A selection saved by another kind of item changes
// nothing.
void DGGantt::RestoreSubSelection(const SubSelection& saved) {
  const auto* tasks = dynamic_cast<const GanttSubSelection*>(&saved);
  if (!tasks) return;
  const std::vector<int>& selected = tasks->taskIDs;
  for (const auto& task : Tasks)
    task->SetSelected(std::find(selected.begin(), selected.end(), task->ID) != selected.end());
}

// Null both when nothing is selected and when more than one task is.
DGGanttTask* DGGantt::GetMajorOpeTask() const {
  DGGanttTask* selected = nullptr;
  for (const auto& task : Tasks) {
    if (!task->IsSelected()) continue;
    if (selected) return nullptr;
    selected = task.get();
  }
  return selected;
}

DGGantt::sColumn* DGGantt::GetSelectedCol() const {
  for (const auto& column : Columns)
    if (column->selected) return column.get();
  return nullptr;
}

float DGGantt::GetColPosX(int type) const { return GetColPos(type).X; }

// X adds up the widths to the left of the first column of this type. With widths 40, 120 and 60,
// the second column gives X 40 and width 120. A type that no column has gives X 220 and width 0,
// which GetTableWidth relies on.
Gdiplus::RectF DGGantt::GetColPos(int type) const {
  Gdiplus::RectF position;
  for (const auto& column : Columns) {
    if (column->Type == type) {
      position.Width = column->Width;
      return position;
    }
    position.X += column->Width;
  }
  return position;
}

// Asks for a type no column may have, so that the sum runs over the whole table.
float DGGantt::GetTableWidth() const { return GetColPosX(-1); }

// Finds the lower edge of the row holding y and goes 5 above it. With a title of 40 and rows of
// 30, y 75 passes the edge at 70, stops at 100 and gives 95. Below the last row, the last edge is
// used.
float DGGantt::GetLinkMidY(float y) const {
  float boundary = TitleHeight;
  for (const auto& task : Tasks) {
    boundary += task->Height;
    if (boundary > y - 1) break;
  }
  return std::round(boundary - 5);
}
