/*
 * Finds tasks and link positions by ID in a single table, either a vector offset by the lowest ID
 * or a hash map; an empty m_dense means the map is in use. Update has to run before lookups
 * whenever rows or links changed: it keeps a table whose copies still match, lets Extend append
 * new links, and otherwise rebuilds. Entries hold plain task pointers and positions in the link
 * list, so they are good only for the rows and links last indexed.
 */
#include "model/gantt/GanttLinkIndex.h"

#include <algorithm>

namespace {

// The dense vector is used while it holds at most this many entries per
// task and link.
constexpr int64_t kDenseEntriesPerItem = 4;

}  // namespace

bool GanttLinkIndex::RowsMatch(const std::vector<std::unique_ptr<DGGanttTask>>& tasks) const {
  if (tasks.size() != m_rows.size()) return false;
  // The ID is compared as well as the pointer, since a task can be renumbered in place.
  for (size_t i = 0; i < tasks.size(); ++i)
    if (tasks[i].get() != m_rows[i].first || tasks[i]->ID != m_rows[i].second) return false;
  return true;
}

bool GanttLinkIndex::Extend(const std::vector<DGGantt::sLink>& links) {
  if (links.size() < m_links.size() || !std::equal(m_links.begin(), m_links.end(), links.begin())) return false;
  const auto indexed = [this](int id) {
    return m_dense.empty() || (id >= m_lowest && id - m_lowest < static_cast<int64_t>(m_dense.size()));
  };
  // Both ends of each new link are checked before anything is added, so a refusal leaves the index
  // unchanged. The vector cannot take an ID outside its range, whereas the map takes any.
  for (size_t i = m_links.size(); i < links.size(); ++i)
    if (!indexed(links[i].BeginID) || !indexed(links[i].EndID)) return false;
  for (size_t i = m_links.size(); i < links.size(); ++i) {
    Add(links[i].BeginID).beginning.push_back(i);
    Add(links[i].EndID).ending.push_back(i);
  }
  m_links.insert(m_links.end(), links.begin() + static_cast<std::ptrdiff_t>(m_links.size()), links.end());
  return true;
}

void GanttLinkIndex::Update(const std::vector<std::unique_ptr<DGGanttTask>>& tasks,
                            const std::vector<DGGantt::sLink>& links) {
  if (RowsMatch(tasks) && Extend(links)) return;
  m_rows.clear();
  for (const auto& task : tasks) m_rows.emplace_back(task.get(), task->ID);
  m_links = links;
  bool any = false;
  int64_t lowest = 0, highest = 0;
  const auto span = [&](int id) {
    lowest = any ? std::min<int64_t>(lowest, id) : id;
    highest = any ? std::max<int64_t>(highest, id) : id;
    any = true;
  };
  for (const auto& row : m_rows) span(row.second);
  for (const DGGantt::sLink& link : links) {
    span(link.BeginID);
    span(link.EndID);
  }
  m_dense.clear();
  m_sparse.clear();
  m_lowest = lowest;
  const int64_t items = static_cast<int64_t>(tasks.size() + links.size());
  // For 10 tasks and 9 links the limit is 4 * 20 = 80: IDs 1 to 80 differ by 79 and use the
  // vector, IDs 1 to 81 the map.
  if (any && highest - lowest < kDenseEntriesPerItem * (items + 1))
    m_dense.resize(static_cast<size_t>(highest - lowest + 1));
  for (const auto& [task, id] : m_rows) {
    Entry& entry = Add(id);
    // Among rows sharing an ID the first one wins.
    if (!entry.task) entry.task = task;
  }
  for (size_t i = 0; i < links.size(); ++i) {
    Add(links[i].BeginID).beginning.push_back(i);
    Add(links[i].EndID).ending.push_back(i);
  }
}

GanttLinkIndex::Entry& GanttLinkIndex::Add(int id) {
  // With the vector in use the id must lie in its range; Update and Extend ensure that before they
  // call.
  if (!m_dense.empty()) return m_dense[static_cast<size_t>(id - m_lowest)];
  return m_sparse[id];
}

const GanttLinkIndex::Entry* GanttLinkIndex::Find(int id) const {
  if (!m_dense.empty()) {
    const int64_t slot = id - m_lowest;
    return slot >= 0 && slot < static_cast<int64_t>(m_dense.size()) ? &m_dense[static_cast<size_t>(slot)] : nullptr;
  }
  const auto found = m_sparse.find(id);
  return found != m_sparse.end() ? &found->second : nullptr;
}

DGGanttTask* GanttLinkIndex::Task(int id) const {
  const Entry* entry = Find(id);
  return entry ? entry->task : nullptr;
}

const std::vector<size_t>& GanttLinkIndex::LinksAt(int id, bool ending) const {
  static const std::vector<size_t> kNone;
  const Entry* entry = Find(id);
  if (!entry) return kNone;
  return ending ? entry->ending : entry->beginning;
}
