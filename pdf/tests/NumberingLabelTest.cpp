// The labels in front of numbered paragraphs.
#include <gtest/gtest.h>

#include "pdf/NumberingLabels.h"

namespace {

// The index counts from zero, so index 2 gives "3.". Index 26 has no single letter left and index
// 30 lies past the last Roman numeral used, XXX, so both fall back to digits: "27." and "31.".
TEST(NumberingLabels, EachKindAndStyleAtItsPlace) {
  const struct {
    uint16_t kind, style;
    int index;
    const wchar_t* label;
  } cases[] = {
      {1, 0, 5, L"\u2022"},   {2, 0x200, 2, L"3."}, {2, 0, 0, L"1)"},  {3, 0x100, 0, L"(a)"},
      {4, 0x200, 1, L"B."},   {5, 0, 3, L"iv."},    {6, 0, 3, L"IV."}, {6, 0, 29, L"XXX."},
      {3, 0x200, 26, L"27."}, {6, 0, 30, L"31."},   {7, 0, 0, L""},    {0, 0, 0, L""},
  };
  for (const auto& c : cases) {
    PARAFORMAT2 format;
    format.wNumbering = c.kind;
    format.wNumberingStyle = c.style;
    EXPECT_EQ(NumberingLabel(format, c.index), c.label) << c.kind << " " << c.style << " " << c.index;
  }
}

}  // namespace
