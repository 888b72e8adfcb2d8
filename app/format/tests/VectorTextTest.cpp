// The vector text dialog's values without the dialog: the sizes a list
// entry may give and the style value.
#include <gtest/gtest.h>

#include "app/format/VectorText.h"

namespace {

TEST(VectorTextValuesTest, SizesOutsideWholePointsFromOneTo1638AreRefused) {
  int size = 24;
  for (const wchar_t* typed : {L"", L"0", L"1639", L"-6", L"12.5", L"big", L"99999999999", L" 8"})
    EXPECT_FALSE(VectorText::ReadSize(typed, size)) << typed;
  EXPECT_EQ(size, 24);
  EXPECT_TRUE(VectorText::ReadSize(L"144", size));
  EXPECT_EQ(size, 144);
  EXPECT_TRUE(VectorText::ReadSize(L"1638", size));
  EXPECT_EQ(VectorText::kSizeEntries[VectorText::kStartSizeEntry], VectorText::kStartSize);
  EXPECT_EQ(VectorText::StyleOf(false, false), 0);
  EXPECT_EQ(VectorText::StyleOf(true, false), 1);
  EXPECT_EQ(VectorText::StyleOf(true, true), 3);
}

}  // namespace
