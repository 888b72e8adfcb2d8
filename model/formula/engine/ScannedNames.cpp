/*
 * Serves look-ups from a map private to the calling thread, searched by string_view without
 * building a string.
 */
#include "model/formula/engine/ScannedNames.h"

ScannedNames& ScannedNames::OfThread() {
  static thread_local ScannedNames names;
  return names;
}

const std::vector<ScannedNames::Path>* ScannedNames::Find(std::string_view formula) const {
  const auto found = m_names.find(formula);
  return found == m_names.end() ? nullptr : &found->second;
}

void ScannedNames::Keep(std::string_view formula, std::vector<Path> names) {
  // Past either limit nothing is stored; a text already kept keeps its first list.
  if (formula.size() > kMaxTextLength || m_names.size() >= kMaxTexts) return;
  m_names.try_emplace(std::string(formula), std::move(names));
}
