/*
 * Covers the predefined gradients from both ends: Paint hands out the shipped records by index and
 * copies their stops into a paint, and PredefinedGradients::Load turns a text table into records.
 * Bad input is refused quietly throughout: an index out of range gives null or changes nothing,
 * and a damaged table gives no records.
 */
#include <gtest/gtest.h>

#include "model/render/format/Paint.h"
#include "platform/testing/TestFolder.h"

namespace {

TEST(PredefinedGradientsTest, ShippedTableHas82Records) {
  ASSERT_EQ(Paint::GetPredefinedGradientCount(), 82);
  EXPECT_EQ(Paint::GetPredefinedGradientStopList(82), nullptr);
  EXPECT_EQ(Paint::GetPredefinedGradientStopList(-1), nullptr);
  const GradientStopList* first = Paint::GetPredefinedGradientStopList(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->count, 2);
  EXPECT_EQ(first->colors[0], DGColor(Gdiplus::Color(0xFF0C76AF)));
  EXPECT_EQ(first->offsets[1], 1);
  EXPECT_EQ(first->colors[2], DGColor());  // beyond the stops: opaque white

  const GradientStopList* last = Paint::GetPredefinedGradientStopList(81);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->count, 8);
  EXPECT_EQ(last->offsets[5], 0.69f);
  EXPECT_EQ(last->colors[7], DGColor(Gdiplus::Color(0xFFF8B049)));
}

TEST(PredefinedGradientsTest, SetPredefinedColorsKeepsTheGeometry) {
  Paint paint;
  paint.SetGradient(Paint::eGradientRadial, nullptr, nullptr, 0, 0, 3, false);
  paint.SetPredefinedColors(81);
  EXPECT_EQ(paint.GetColorCount(), 8);
  EXPECT_EQ(paint.GetGradientType(), Paint::eGradientRadial);
  EXPECT_EQ(paint.GetRadialIdx(), 3);
  EXPECT_EQ(paint.GetColorAt(0).ToColor().GetValue(), 0xFFFC9FCBu);
  // Index 82 is one past the last record, so the eight stops of record 81 stay in place.
  paint.SetPredefinedColors(82);
  EXPECT_EQ(paint.GetColorCount(), 8);
}

TEST(PredefinedGradientsTest, DamagedTablesGiveNoRecords) {
  TestFolder folder;
  EXPECT_EQ(PredefinedGradients::Load(folder.Path() / "missing.txt").size(), 0u);
  // The comment line is skipped and a record may have a single stop, so three lines give two
  // records.
  EXPECT_EQ(PredefinedGradients::Load(folder.Write("good.txt", "# c\n0 000000 1 FFFFFF\n0 123456\n")).size(), 2u);
  // Each bad line follows a good record, yet the size must be 0: one bad line discards the whole
  // table.
  for (const char* bad :
       {"0 000000 1\n", "0 00000G 1 FFFFFF\n", "1.5 000000\n", "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17\n",
        "0 000000 0 000000 0 000000 0 000000 0 000000 0 000000 0 000000 0 000000 0 000000\n"})
    EXPECT_EQ(PredefinedGradients::Load(folder.Write("bad.txt", std::string("0 000000\n") + bad)).size(), 0u) << bad;
}

}  // namespace
