#include "model/formula/cells/CollectedDependents.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "model/formula/cells/FFloat.h"

namespace {

constexpr unsigned kMarks = CollectedDependents::kMarks;

// a feeds b and c, b feeds d, c feeds d and e: a small graph whose walk
// order (breadth first, each list in order) is a, b, c, d, e.
class Graph : public testing::Test {
 protected:
  Graph() {
    a.AddRelation(&b);
    a.AddRelation(&c);
    b.AddRelation(&d);
    c.AddRelation(&d);
    c.AddRelation(&e);
  }

  // Collects from a and clears every mark again, as a finished edit does.
  std::vector<FValue*> CollectFromA() {
    std::vector<FValue*> cells{&a};
    CollectedDependents::Collect(cells);
    for (FValue* cell : cells) {
      EXPECT_TRUE(cell->IsValFlag(FValue::kCaught) && cell->IsValFlag(FValue::kDirty));
      cell->ClearEMask();
    }
    return cells;
  }

  FFloat a, b, c, d, e;
};

TEST_F(Graph, EveryCollectionFollowsTheLinksAsTheyStand) {
  const std::vector<FValue*> walked{&a, &b, &c, &d, &e};
  EXPECT_EQ(CollectFromA(), walked);
  EXPECT_EQ(CollectFromA(), walked);

  c.RemoveDependent(&e);
  EXPECT_EQ(CollectFromA(), (std::vector<FValue*>{&a, &b, &c, &d}));

  auto late = std::make_unique<FFloat>();
  e.AddRelation(late.get());
  d.AddRelation(&e);
  EXPECT_EQ(CollectFromA(), (std::vector<FValue*>{&a, &b, &c, &d, &e, late.get()}));
  late.reset();
  EXPECT_EQ(CollectFromA(), walked);
}

// An edit run within another's triggers finds the outer edit's cells
// marked: it neither lists them nor walks through them, and leaves their
// marks and the marks of every cell it did not list as they were. Once the
// outer edit is done, the next collection walks through them again.
TEST_F(Graph, CellsMarkedBeforehandAreNeitherListedNorWalkedThrough) {
  const std::vector<FValue*> walked{&a, &b, &c, &d, &e};
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);  // the second round may replay the first's collections
    EXPECT_EQ(CollectFromA(), walked);
    c.AddValFlag(kMarks);
    std::vector<FValue*> cells{&a};
    CollectedDependents::Collect(cells);
    EXPECT_EQ(cells, (std::vector<FValue*>{&a, &b, &d}));
    EXPECT_TRUE(c.IsValFlag(FValue::kCaught) && c.IsValFlag(FValue::kDirty));
    EXPECT_FALSE(e.IsValFlag(kMarks));
    for (FValue* cell : {&a, &b, &c, &d}) cell->ClearEMask();
    EXPECT_EQ(CollectFromA(), walked);
  }
}

}  // namespace
