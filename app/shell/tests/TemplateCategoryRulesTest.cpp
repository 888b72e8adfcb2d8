// A new document's diagram kind from the template group picked last.
#include "app/shell/TemplateCategoryRules.h"

#include <gtest/gtest.h>

namespace {

// Runs the category rules on a fresh configuration for each row, so no row inherits another's
// mask. The grid starts switched on: a false in the table means the rules turned it off, a true
// that it stayed on.
TEST(TemplateCategoryRules, EachGroupSetsItsKind) {
  const struct {
    const wchar_t* category;
    int solMask;
    int lineJumps;
    bool grid;
  } cases[] = {
      {L"Organizational Chart", 2, 5, false},
      {L"Mind Map", 1, 5, false},
      {L"Floor Plans", 4, 7, true},
      {L"Gantt Chart", 8, 7, true},
      {L"Chart", 0, 7, false},
      // Only the exact words name a kind.
      {L"mind map", 0, 7, true},
      {L"Mind Map ", 0, 7, true},
      {L"Basic", 0, 7, true},
      {L"", 0, 7, true},
  };
  for (const auto& c : cases) {
    DocConfig config;
    config.ShowGrid = true;
    TemplateCategoryRules::ApplyTo(c.category, config);
    EXPECT_EQ(config.SolMask, c.solMask) << c.category;
    EXPECT_EQ(config.ConLineJumpCode, c.lineJumps) << c.category;
    EXPECT_EQ(config.ShowGrid, c.grid) << c.category;
  }
}

TEST(TemplateCategoryRules, TheKindIsAddedToTheMaskTheDocumentHas) {
  DocConfig config;
  // The mask already holds 4 and the Gantt Chart group brings 8, so 4 | 8 gives 12; overwriting
  // the mask would give 8 and lose the earlier kind.
  config.SolMask = 4;
  TemplateCategoryRules::ApplyTo(L"Gantt Chart", config);
  EXPECT_EQ(config.SolMask, 12);
}

}  // namespace
