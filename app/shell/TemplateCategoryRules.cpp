/*
 * Maps the picked template category to settings of a new document through one table, where the
 * first exact match applies and ends the search.
 */
#include "app/shell/TemplateCategoryRules.h"

#include <optional>

std::wstring g_strTemplateCategory;

namespace {

// Connectors of charts and maps cross each other without jumps drawn.
constexpr int kNoJumps = 5;

struct CategoryKind {
  const wchar_t* category;
  int solutionBit;
  std::optional<int> lineJumps;
  bool hideGrid;
};

constexpr CategoryKind kKinds[] = {
    {L"Organizational Chart", 2, kNoJumps, true},
    {L"Mind Map", 1, kNoJumps, true},
    {L"Floor Plans", 4, std::nullopt, false},
    {L"Gantt Chart", 8, std::nullopt, false},
    {L"Chart", 0, std::nullopt, true},
};

}  // namespace

namespace TemplateCategoryRules {

void ApplyTo(const std::wstring& category, DocConfig& config) {
  for (const CategoryKind& kind : kKinds) {
    // Whole names are compared, so "Gantt Chart" does not fall under "Chart".
    if (category != kind.category) continue;
    // Adds to the bits already set: 1 with 4 gives 5, and a bit of 0 changes nothing.
    config.SolMask |= kind.solutionBit;
    if (kind.lineJumps) config.ConLineJumpCode = *kind.lineJumps;
    if (kind.hideGrid) config.ShowGrid = false;
    return;
  }
}

}  // namespace TemplateCategoryRules
