#include "model/formula/cells/FValueLinks.h"

#include <algorithm>

namespace {

// A list that leaves the cell has already grown past its inline room:
// room for a few more before the first doubling.
constexpr size_t kSpillCapacity = 8;

}  // namespace

bool FValueLinks::Contains(const FValue* cell) const {
  if (!m_spill) return cell && std::find(m_inline, m_inline + kInline, cell) != m_inline + kInline;
  if (m_spill->index) return m_spill->index->count(cell) != 0;
  return std::find(m_spill->list.begin(), m_spill->list.end(), cell) != m_spill->list.end();
}

bool FValueLinks::Add(FValue* cell) {
  if (!cell || Contains(cell)) return false;
  if (!m_spill) {
    if (const size_t count = InlineCount(); count < kInline) {
      m_inline[count] = cell;
      return true;
    }
    MoveToSpill();
  }
  Spill& spill = *m_spill;
  if (spill.holes > Size()) Squeeze();
  spill.list.push_back(cell);
  if (spill.index)
    spill.index->emplace(cell, spill.list.size() - 1);
  else if (spill.list.size() >= kIndexFrom)
    BuildIndex();
  return true;
}

void FValueLinks::Remove(const FValue* cell) {
  if (!m_spill) {
    FValue** end = m_inline + kInline;
    FValue** found = cell ? std::find(m_inline, end, cell) : end;
    if (found == end) return;
    std::move(found + 1, end, found);
    end[-1] = nullptr;
    return;
  }
  Spill& spill = *m_spill;
  if (!spill.index) {
    const auto found = std::find(spill.list.begin(), spill.list.end(), cell);
    if (found != spill.list.end()) spill.list.erase(found);
    return;
  }
  const auto found = spill.index->find(cell);
  if (found == spill.index->end()) return;
  spill.list[found->second] = nullptr;
  spill.index->erase(found);
  ++spill.holes;
}

void FValueLinks::Clear() {
  std::fill(m_inline, m_inline + kInline, nullptr);
  // A spilled list keeps its vector, so that a reference from List()
  // stays valid.
  if (!m_spill) return;
  m_spill->list.clear();
  m_spill->index.reset();
  m_spill->holes = 0;
}

std::vector<FValue*>& FValueLinks::List() {
  if (!m_spill) MoveToSpill();
  if (m_spill->holes) Squeeze();
  return m_spill->list;
}

FValue* FValueLinks::First() const {
  for (size_t i = 0; i < SlotCount(); ++i)
    if (FValue* cell = Slot(i)) return cell;
  return nullptr;
}

void FValueLinks::MoveToSpill() {
  auto spill = std::make_unique<Spill>();
  spill->list.reserve(kSpillCapacity);
  spill->list.assign(m_inline, m_inline + InlineCount());
  std::fill(m_inline, m_inline + kInline, nullptr);
  m_spill = std::move(spill);
}

void FValueLinks::Squeeze() {
  Spill& spill = *m_spill;
  spill.list.erase(std::remove(spill.list.begin(), spill.list.end(), nullptr), spill.list.end());
  spill.holes = 0;
  if (spill.list.size() < kIndexFrom)
    spill.index.reset();
  else
    BuildIndex();
}

void FValueLinks::BuildIndex() {
  Spill& spill = *m_spill;
  if (!spill.index) spill.index = std::make_unique<std::unordered_map<const FValue*, size_t>>();
  spill.index->clear();
  spill.index->reserve(spill.list.size() * 2);
  for (size_t i = 0; i < spill.list.size(); ++i) spill.index->emplace(spill.list[i], i);
}
