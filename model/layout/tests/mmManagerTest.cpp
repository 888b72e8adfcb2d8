/*
 * Checks the style that mmFlexoStyle gives a connector for a layout code, the style asked for and
 * the top flag, together with the vertical flag it hands back by reference.
 */
#include <gtest/gtest.h>

#include "model/layout/mmManager.h"

namespace {

struct Case {
  int layout;
  int style;
  bool top;
  int expected;
  bool vertical;
};

TEST(mmManagerTest, ConnectorStylesFollowTheLayout) {
  for (const Case& c : {
           Case{0, 0, true, 1, false},  // 0 counts as 12
           Case{12, 0, false, 7, false},
           Case{10, 2, false, 2, true},
           Case{11, 4, false, 5, false},
           Case{1, 0, false, 5, true},
           Case{1, 2, false, 2, false},
           Case{1, 6, false, 7, true},
           Case{1, 9, false, 9, true},  // any other style stays
           Case{5, 0, true, 1, true},
           Case{8, 0, false, 4, true},
           Case{9, 3, false, 3, false},
           Case{9, 7, false, 6, true},
           Case{3, 5, false, 1, false},
           Case{-4, 2, true, 1, false},
       }) {
    // Starts as the opposite of the expected value, so a call that leaves the flag unwritten fails
    // the check below.
    bool vertical = !c.vertical;
    EXPECT_EQ(mmManager::mmFlexoStyle(c.layout, static_cast<eFlexoStyle>(c.style), c.top, vertical), c.expected)
        << c.layout << "/" << c.style;
    EXPECT_EQ(vertical, c.vertical) << c.layout << "/" << c.style;
  }
}

}  // namespace
