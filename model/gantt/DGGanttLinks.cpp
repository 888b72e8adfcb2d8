// Links between tasks: made in order, removed, queried, and the tests that
// enable the link commands. A link refers to its tasks by ID; a link to an
// ID that no task has stays in the list and is passed over.
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "model/gantt/DGGantt.h"
#include "model/gantt/GanttLinkIndex.h"

// Appends the tasks that links beginning at this ID lead to. The vector isn't cleared first, so a
// caller can gather the successors of several tasks in one list.
void DGGantt::GetLinkFromTask(std::vector<DGGanttTask*>& out, int id) const {
  VisitLinked(id, false, [&](DGGanttTask& task) { out.push_back(&task); });
}

void DGGantt::GetLinkToTask(std::vector<DGGanttTask*>& out, int id) const {
  VisitLinked(id, true, [&](DGGanttTask& task) { out.push_back(&task); });
}

// The index object is made on first use and refreshed from the current tasks and links on later
// calls. While it is active, GetTaskByID answers from it, so tasks and links must not be added or
// removed until StopUsingLinkIndex.
void DGGantt::IndexLinks() {
  if (!m_linkIndex) m_linkIndex = std::make_unique<GanttLinkIndex>();
  m_linkIndex->Update(Tasks, Links);
  m_linkIndexActive = true;
}

void DGGantt::StopUsingLinkIndex() { m_linkIndexActive = false; }

bool DGGantt::IsLinked(int first, int second) const {
  return std::any_of(Links.begin(), Links.end(), [&](const sLink& link) {
    return (link.BeginID == first && link.EndID == second) || (link.BeginID == second && link.EndID == first);
  });
}

// Erases at most one link: the first in list order that joins the two tasks, whichever of them it
// begins at.
void DGGantt::RemoveLinks(int first, int second) {
  const auto found = std::find_if(Links.begin(), Links.end(), [&](const sLink& link) {
    return (link.BeginID == first && link.EndID == second) || (link.BeginID == second && link.EndID == first);
  });
  if (found != Links.end()) Links.erase(found);
}

void DGGantt::RemoveLinks(int id) {
  std::erase_if(Links, [id](const sLink& link) { return link.BeginID == id || link.EndID == id; });
}

DGGantt::LinkGraph DGGantt::MakeLinkGraph() const {
  LinkGraph graph;
  for (const sLink& link : Links) graph.emplace(link.BeginID, link.EndID);
  return graph;
}

// Depth-first search with its own stack, so a long chain can't exhaust the call stack. An ID
// enters the stack once, which ends the search even when the links already hold a cycle.
bool DGGantt::Reaches(const LinkGraph& successors, int from, int to) {
  std::unordered_set<int> seen{from};
  std::vector<int> open{from};
  while (!open.empty()) {
    const int id = open.back();
    open.pop_back();
    if (id == to) return true;
    const auto [first, last] = successors.equal_range(id);
    for (auto it = first; it != last; ++it)
      if (seen.insert(it->second).second) open.push_back(it->second);
  }
  return false;
}

// Links neighbours in the given order: 1, 2, 3 gives 1→2 and 2→3. A task skipped by the test below
// doesn't become prev, so for 1, a summary above it, then 2, the link made is 1→2.
void DGGantt::LinkTasks(const std::vector<DGGanttTask*>& tasks) {
  if (tasks.size() < 2) return;
  LinkGraph graph = MakeLinkGraph();
  DGGanttTask* prev = tasks.front();
  for (size_t i = 1; i < tasks.size(); ++i) {
    DGGanttTask* task = tasks[i];
    if (!prev || !task || task == prev || IsSuperTask(prev, task) || IsSuperTask(task, prev)) continue;
    // A link closing a cycle would have the tasks push each other later
    // without end.
    if (!IsLinked(prev->ID, task->ID) && !Reaches(graph, task->ID, prev->ID)) {
      Links.push_back({prev->ID, task->ID, false, true});
      // Later pairs must see the links just made. For 1, 2, 3, 1 the last pair is refused, because
      // 1 now reaches 3.
      graph.emplace(prev->ID, task->ID);
      if (const double next = GetNextValidDay(prev->Finish); next > task->Start) SetTaskSDate(task, next, false);
    }
    prev = task;
  }
}

void DGGantt::LinkTask(DGGanttTask* first, DGGanttTask* second) { LinkTasks({first, second}); }

// A single task loses its links in both directions. With several, a link goes only if both its
// ends are among them: given 1→2→3→4, passing 2 and 3 removes just 2→3.
void DGGantt::UnLinkTasks(const std::vector<DGGanttTask*>& tasks) {
  if (tasks.empty()) return;
  if (tasks.size() == 1) {
    if (tasks.front()) RemoveLinks(tasks.front()->ID);
    return;
  }
  std::unordered_set<int> ids;
  for (const DGGanttTask* task : tasks)
    if (task) ids.insert(task->ID);
  std::erase_if(Links, [&](const sLink& link) { return ids.contains(link.BeginID) && ids.contains(link.EndID); });
}

bool DGGantt::CanLink() const {
  std::vector<DGGanttTask*> selected;
  GetSelectTasks(selected);
  for (size_t i = 1; i < selected.size(); ++i)
    if (!IsLinked(selected[i - 1]->ID, selected[i]->ID)) return true;
  return false;
}

// Follows the same two cases as UnLinkTasks, so it is true exactly when that call on the selection
// would remove something.
bool DGGantt::CanUnlink() const {
  std::vector<DGGanttTask*> selected;
  GetSelectTasks(selected);
  if (selected.empty()) return false;
  if (selected.size() == 1)
    return std::any_of(Links.begin(), Links.end(), [id = selected.front()->ID](const sLink& link) {
      return link.BeginID == id || link.EndID == id;
    });
  std::unordered_set<int> ids;
  for (const DGGanttTask* task : selected) ids.insert(task->ID);
  return std::any_of(Links.begin(), Links.end(),
                     [&](const sLink& link) { return ids.contains(link.BeginID) && ids.contains(link.EndID); });
}
