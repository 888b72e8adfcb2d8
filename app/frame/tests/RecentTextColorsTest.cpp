// The recent text colours: ten at most, oldest first; a colour used again
// keeps its place.
#include <gtest/gtest.h>

#include <vector>

#include "app/frame/RecentTextColors.h"

namespace {

TEST(RecentTextColorsTest, TheEleventhNewColourPushesTheOldestOut) {
  RecentTextColors recent;
  for (long colour = 1; colour <= 10; ++colour) recent.Add(colour);
  recent.Add(3);
  EXPECT_EQ(recent.GetColors(), (std::vector<long>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10})) << "a listed colour stays put";
  recent.Add(11);
  EXPECT_EQ(recent.GetColors(), (std::vector<long>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

}  // namespace
