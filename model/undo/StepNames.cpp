/*
 * Holds the program's one lookup and turns text IDs into step names; without a lookup the name
 * counts as empty.
 */
#include "model/undo/StepNames.h"

namespace {

std::function<std::wstring(unsigned)>& Source() {
  static std::function<std::wstring(unsigned)> source;
  return source;
}

}  // namespace

void StepNames::SetSource(std::function<std::wstring(unsigned)> lookup) { Source() = std::move(lookup); }

std::wstring StepNames::Load(unsigned id) { return OrUnknown(Source() ? Source()(id) : std::wstring()); }
