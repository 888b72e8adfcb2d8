#pragma once
// The compiled programs of the formula texts the process has compiled, so
// that a text held by many cells is parsed once: the default formulas of
// every text block, the rates of geometry rows and the formulas a file
// repeats across its shapes. A program depends on its text alone until it
// is bound to a cell, so the cache keeps one that never runs and hands out
// copies of it; each cell binds and changes its own copy, and nothing it
// does reaches the cached one or another cell's.
//
// Threads that read documents at once share the cache under a lock held
// for the look-up only. It keeps at most kMaxPrograms programs of texts up
// to kMaxTextLength; beyond that a text is compiled as if uncached.
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "model/formula/engine/ExpProgramPtr.h"

class CompiledFormulaCache {
 public:
  static constexpr size_t kMaxPrograms = 8192;
  static constexpr size_t kMaxTextLength = 256;

  CompiledFormulaCache() = default;
  CompiledFormulaCache(const CompiledFormulaCache&) = delete;
  CompiledFormulaCache& operator=(const CompiledFormulaCache&) = delete;

  // The cache of every cell; never destroyed, as cells may compile until
  // the process ends.
  static CompiledFormulaCache& Process();

  // A program of the caller's own, equal to what ExpProgram::Compile gives.
  ExpProgramPtr Compile(const std::string& formula);

 private:
  std::mutex m_mutex;
  // Shared, so that a copy is made outside the lock.
  std::unordered_map<std::string, std::shared_ptr<const ExpProgram>> m_programs;
};
