// The fixed colour tables of the colour buttons and their names.
#include <gtest/gtest.h>

#include "app/format/RibbonColorLists.h"

namespace {

TEST(RibbonColorLists, FixedTablesNameEachTintAfterItsThemeColour) {
  RibbonColorLists lists;
  lists.InitColorLists();
  // The fifty entries fit five rows of ten theme colours: index 32 is row 3, column 2, so the
  // third colour's fourth shade, and 49 is the last colour's last.
  ASSERT_EQ(lists.GetTintsAndShades().size(), 50u);
  EXPECT_EQ(lists.GetTintsAndShades()[0].name, L"White, Background 1, Darker 5%");
  EXPECT_EQ(lists.GetTintsAndShades()[32].name, L"Tan, Background 2, Darker 75%");
  EXPECT_EQ(lists.GetTintsAndShades()[49].name, L"Orange, Accent 6, Darker 50%");
  EXPECT_EQ(lists.GetTintsAndShades()[49].colour, wxColour(126, 77, 42));
  EXPECT_EQ(lists.GetStandardColors()[8].name, L"Black");
}

}  // namespace
