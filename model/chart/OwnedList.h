#pragma once
// The ordered, owning pointer list behind the chart's collections (points,
// series, axis labels, legend columns), with their shared rules: null is
// never added, a negative insert index counts as 0 and one at or past the
// end as the last index (the element goes before the last one), and
// removing deletes. Adopt(element) is called on every element the list
// receives, so a collection can point it back at its owner.
#include <cstddef>
#include <memory>
#include <vector>

template <class T>
class OwnedList {
 public:
  OwnedList() = default;
  OwnedList(const OwnedList&) = delete;
  OwnedList& operator=(const OwnedList&) = delete;

  int Count() const { return static_cast<int>(m_items.size()); }
  bool IsEmpty() const { return m_items.empty(); }
  // Null outside 0..Count-1.
  T* operator[](int index) const {
    return index >= 0 && index < Count() ? m_items[static_cast<size_t>(index)].get() : nullptr;
  }
  // -1 when absent or null.
  int GetIndex(const T* item) const {
    if (!item) return -1;
    for (size_t i = 0; i < m_items.size(); ++i)
      if (m_items[i].get() == item) return static_cast<int>(i);
    return -1;
  }
  const std::vector<std::unique_ptr<T>>& Items() const { return m_items; }

  void Clear() { m_items.clear(); }
  // Deletes the first element that is this pointer; nothing when absent.
  void Remove(const T* item) {
    const int index = GetIndex(item);
    if (index >= 0) m_items.erase(m_items.begin() + index);
  }
  void RemoveAt(int index) {
    if (index >= 0 && index < Count()) m_items.erase(m_items.begin() + index);
  }
  void Reserve(size_t count) { m_items.reserve(count); }

 protected:
  template <class Adopt>
  T* AddOwned(std::unique_ptr<T> item, Adopt adopt) {
    if (!item) return nullptr;
    adopt(*item);
    m_items.push_back(std::move(item));
    return m_items.back().get();
  }
  template <class Adopt>
  T* InsertOwned(int index, std::unique_ptr<T> item, Adopt adopt) {
    if (!item) return nullptr;
    adopt(*item);
    if (m_items.empty()) {
      m_items.push_back(std::move(item));
      return m_items.back().get();
    }
    if (index < 0) index = 0;
    if (index >= Count()) index = Count() - 1;
    return m_items.insert(m_items.begin() + index, std::move(item))->get();
  }

  std::vector<std::unique_ptr<T>> m_items;
};
