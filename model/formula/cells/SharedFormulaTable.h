#pragma once
// One read-only formula record per text for the cells that read their
// formulas from files: most formulas of a page repeat across its shapes
// ("Width*0.5", "Text.T1.XTrans"), and a cell holds a shared record until
// its formula first runs or its text changes (FValue::SetFormulaShared).
//
// Threads that read documents at once share the table without a lock: a
// record enters a free slot by one compare-exchange (open addressing on a
// hash of the text, along a short probe run) and never leaves, so a cell
// may hold it on any thread without counting references. A text too long
// for the table, or whose probe run is full, finds no record. The table
// holds at most kSlotCount records of short texts, about half a megabyte.
#include <array>
#include <atomic>
#include <cstddef>
#include <string_view>

#include "model/formula/cells/FValue.h"

class SharedFormulaTable {
 public:
  static constexpr size_t kSlotCount = 4096;
  static constexpr size_t kMaxTextLength = 64;
  // The slots a text may take, from the one its hash names on.
  static constexpr size_t kProbeLength = 16;

  SharedFormulaTable() = default;
  SharedFormulaTable(const SharedFormulaTable&) = delete;
  SharedFormulaTable& operator=(const SharedFormulaTable&) = delete;
  // Deletes the records: no cell may hold one any more.
  ~SharedFormulaTable();

  // The table of every cell. It is never destroyed, as cells that live
  // until the process ends may still hold its records.
  static SharedFormulaTable& Process();

  // The record of the text, added when the table has none yet; null for an
  // empty text, one longer than kMaxTextLength, or when the probe run holds
  // other texts only.
  FValue::SharedFormula* Share(std::string_view text);

 private:
  std::array<std::atomic<FValue::SharedFormula*>, kSlotCount> m_slots{};
};
