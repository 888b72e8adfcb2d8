#include "model/formula/cells/FValueLinks.h"

#include <algorithm>

namespace {

constexpr size_t kFirstCapacity = 4;

}  // namespace

bool FValueLinks::Contains(const FValue* cell) const {
  if (m_index) return m_index->count(cell) != 0;
  return std::find(m_list.begin(), m_list.end(), cell) != m_list.end();
}

bool FValueLinks::Add(FValue* cell) {
  if (!cell || Contains(cell)) return false;
  if (m_holes > Size()) Squeeze();
  // Most cells link a handful of others: one allocation for them, not one
  // per doubling.
  if (m_list.capacity() == 0) m_list.reserve(kFirstCapacity);
  m_list.push_back(cell);
  if (m_index)
    m_index->emplace(cell, m_list.size() - 1);
  else if (m_list.size() >= kIndexFrom)
    BuildIndex();
  return true;
}

void FValueLinks::Remove(const FValue* cell) {
  if (!m_index) {
    const auto found = std::find(m_list.begin(), m_list.end(), cell);
    if (found != m_list.end()) m_list.erase(found);
    return;
  }
  const auto found = m_index->find(cell);
  if (found == m_index->end()) return;
  m_list[found->second] = nullptr;
  m_index->erase(found);
  ++m_holes;
}

void FValueLinks::Clear() {
  m_list.clear();
  m_index.reset();
  m_holes = 0;
}

std::vector<FValue*>& FValueLinks::List() {
  if (m_holes) Squeeze();
  return m_list;
}

FValue* FValueLinks::First() const {
  for (FValue* cell : m_list)
    if (cell) return cell;
  return nullptr;
}

void FValueLinks::Squeeze() {
  m_list.erase(std::remove(m_list.begin(), m_list.end(), nullptr), m_list.end());
  m_holes = 0;
  if (m_list.size() < kIndexFrom)
    m_index.reset();
  else
    BuildIndex();
}

void FValueLinks::BuildIndex() {
  if (!m_index) m_index = std::make_unique<std::unordered_map<const FValue*, size_t>>();
  m_index->clear();
  m_index->reserve(m_list.size() * 2);
  for (size_t i = 0; i < m_list.size(); ++i) m_index->emplace(m_list[i], i);
}
