#include "model/formula/cells/SharedFormulaTable.h"

#include <functional>
#include <memory>

SharedFormulaTable::~SharedFormulaTable() {
  for (std::atomic<FValue::SharedFormula*>& slot : m_slots) delete slot.load(std::memory_order_relaxed);
}

SharedFormulaTable& SharedFormulaTable::Process() {
  static SharedFormulaTable* const table = new SharedFormulaTable;
  return *table;
}

FValue::SharedFormula* SharedFormulaTable::Share(std::string_view text) {
  if (text.empty() || text.size() > kMaxTextLength) return nullptr;
  // Made at the first free slot; a thread that loses the slot to another
  // looks at what the winner put there and, failing a match, goes on with
  // the same record.
  std::unique_ptr<FValue::SharedFormula> candidate;
  const size_t start = std::hash<std::string_view>{}(text);
  for (size_t step = 0; step < kProbeLength; ++step) {
    std::atomic<FValue::SharedFormula*>& slot = m_slots[(start + step) % kSlotCount];
    FValue::SharedFormula* held = slot.load(std::memory_order_acquire);
    if (!held) {
      if (!candidate) candidate = std::make_unique<FValue::SharedFormula>(text);
      if (slot.compare_exchange_strong(held, candidate.get(), std::memory_order_acq_rel, std::memory_order_acquire))
        return candidate.release();
    }
    if (held->Text() == text) return held;
  }
  return nullptr;
}
