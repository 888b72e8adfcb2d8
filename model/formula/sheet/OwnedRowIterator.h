#pragma once
// Walks a list of owned rows (std::unique_ptr) and yields plain pointers:
// callers see and change the rows while the list alone keeps them.
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

// List: the container that owns the rows.
template <class Row, class List = std::vector<std::unique_ptr<Row>>>
class OwnedRowIterator final {
 public:
  using Owned = typename List::const_iterator;
  using iterator_category = std::forward_iterator_tag;
  using value_type = Row*;
  using difference_type = std::ptrdiff_t;
  using pointer = Row* const*;
  using reference = Row*;

  OwnedRowIterator() = default;
  explicit OwnedRowIterator(Owned at) : m_at(at) {}

  Row* operator*() const { return m_at->get(); }
  OwnedRowIterator& operator++() {
    ++m_at;
    return *this;
  }
  OwnedRowIterator operator++(int) {
    OwnedRowIterator before = *this;
    ++m_at;
    return before;
  }
  bool operator==(const OwnedRowIterator& other) const = default;

 private:
  Owned m_at;
};
