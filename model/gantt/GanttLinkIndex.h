#pragma once
// A Gantt chart's tasks and links indexed by task ID for the pushes of one
// change, in which neither tasks nor links come or go: a push through a
// long chain then finds each neighbour at once. The index keeps a copy of
// the rows and links it was made from and is made again only when the
// chart's differ, so that a change of a chart of thousands of linked tasks
// costs a comparison of its rows and links rather than a new index. Links
// appended since (a chain being linked, one link after another) join the
// index in place.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/gantt/DGGantt.h"

class GanttLinkIndex {
 public:
  // Indexes the rows and links unless it was made from equal ones.
  void Update(const std::vector<std::unique_ptr<DGGanttTask>>& tasks, const std::vector<DGGantt::sLink>& links);
  // The first task with the id; null for none.
  DGGanttTask* Task(int id) const;
  // The positions in the links of those that begin at the id (end at it
  // with `ending`), in link order.
  const std::vector<size_t>& LinksAt(int id, bool ending) const;

 private:
  struct Entry {
    DGGanttTask* task = nullptr;
    std::vector<size_t> beginning;
    std::vector<size_t> ending;
  };
  bool RowsMatch(const std::vector<std::unique_ptr<DGGanttTask>>& tasks) const;
  // Indexes the links appended since the index was made, when the others
  // are unchanged and the new ones' IDs have a place; false otherwise.
  bool Extend(const std::vector<DGGantt::sLink>& links);
  // The entry of the id, made when missing; null from Find for none.
  Entry& Add(int id);
  const Entry* Find(int id) const;

  // IDs are mostly the numbers 1 to the count of tasks made: entries then
  // stand in a vector by ID, from the lowest one, and only IDs spread far
  // apart (a damaged or edited file) take a hash map.
  std::vector<Entry> m_dense;
  int64_t m_lowest = 0;
  std::unordered_map<int, Entry> m_sparse;
  // What the index was made from: each row's task and ID, and the links.
  std::vector<std::pair<DGGanttTask*, int>> m_rows;
  std::vector<DGGantt::sLink> m_links;
};

template <class Visit>
void DGGantt::VisitLinked(int id, bool predecessors, Visit&& visit) const {
  const auto take = [&](const sLink& link) {
    if (predecessors ? link.EndID != id || !link.EFromB : link.BeginID != id || link.BFromB) return;
    if (DGGanttTask* task = GetTaskByID(predecessors ? link.BeginID : link.EndID)) visit(*task);
  };
  if (!m_linkIndexActive) {
    for (const sLink& link : Links) take(link);
    return;
  }
  for (const size_t position : m_linkIndex->LinksAt(id, predecessors)) take(Links[position]);
}
