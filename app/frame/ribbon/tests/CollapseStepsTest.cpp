// How far the collapse order shrinks each panel of a page for the room the
// page has: along the order, until the panels fit, then back where the
// room left takes a panel whole again.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/frame/ribbon/RibbonCategoryPage.h"

namespace {

using Steps = std::optional<std::vector<size_t>>;

// Six panels as the Home tab has them: rows of parts with a full and a
// shrunk width, button panels with layouts between, a last panel that
// never shrinks. Full widths 100+200+150+180+300+80 and five gaps of 2.
const std::vector<std::vector<int>> kWidths = {{100, 60, 30}, {200, 40}, {150, 100, 40}, {180, 40}, {300, 40}, {80}};
constexpr int kOrder[] = {5, 5, 5, 4, 4, 2, 5, 5, 3, 5, 5, 1};
constexpr int kGap = 2;

TEST(CollapseSteps, TheOrderShrinksPanelsOneWidthAtATimeUntilTheyFitAndNoneNeedlessly) {
  const struct {
    int available;
    Steps steps;
  } cases[] = {
      {1020, std::vector<size_t>{0, 0, 0, 0, 0, 0}},  // all at full width
      {1019, std::vector<size_t>{0, 0, 0, 0, 1, 0}},  // the first shrinks first
      {760, std::vector<size_t>{0, 0, 0, 0, 1, 0}},
      {759, std::vector<size_t>{0, 0, 0, 1, 1, 0}},  // then the second named
      // Shrinking the third named leaves room for the second whole again.
      {619, std::vector<size_t>{0, 1, 0, 0, 1, 0}},
      {600, std::vector<size_t>{0, 1, 0, 0, 1, 0}},
      {599, std::vector<size_t>{0, 1, 0, 1, 1, 0}},
      {459, std::vector<size_t>{0, 1, 1, 1, 1, 0}},  // named again after its siblings
      {409, std::vector<size_t>{1, 1, 1, 1, 1, 0}},  // the last one named
      {370, std::vector<size_t>{1, 1, 1, 1, 1, 0}},
      {369, std::nullopt},  // narrower than the order reaches
  };
  for (const auto& c : cases) EXPECT_EQ(CollapseSteps(kWidths, kOrder, kGap, c.available), c.steps) << c.available;
}

// Panel 5 is named three times, but a row of parts has one shrunk width:
// the names past it do nothing, and a number without a panel neither.
TEST(CollapseSteps, NamesPastAPanelsLastWidthOrWithoutAPanelShrinkNothing) {
  constexpr int order[] = {2, 2, 2, 7, 0, 1};
  const std::vector<std::vector<int>> widths = {{50, 20}, {90, 30}};
  EXPECT_EQ(CollapseSteps(widths, order, 0, 50), (std::vector<size_t>{1, 1}));
  EXPECT_EQ(CollapseSteps(widths, order, 0, 49), std::nullopt);
}

}  // namespace
