#include "model/formula/engine/CompiledFormulaCache.h"

#include "model/formula/engine/ExpProgram.h"

CompiledFormulaCache& CompiledFormulaCache::Process() {
  static CompiledFormulaCache* const cache = new CompiledFormulaCache;
  return *cache;
}

ExpProgramPtr CompiledFormulaCache::Compile(const std::string& formula) {
  if (formula.size() > kMaxTextLength) return ExpProgram::Compile(formula);
  std::shared_ptr<const ExpProgram> cached;
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (const auto found = m_programs.find(formula); found != m_programs.end()) cached = found->second;
  }
  if (cached) return cached->Copy();
  // Compiled outside the lock: two threads that miss the same text both
  // compile it, and the first to come back keeps its program.
  std::shared_ptr<const ExpProgram> compiled(ExpProgram::Compile(formula).release(), ExpProgramDeleter{});
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_programs.size() < kMaxPrograms) m_programs.try_emplace(formula, compiled);
  }
  return compiled->Copy();
}
