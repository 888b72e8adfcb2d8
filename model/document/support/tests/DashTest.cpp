/*
 * Checks that a dash id selects its pattern lengths and the matching pen settings, and that
 * clearing IdsMap empties it. A Dash holds an id, and both GetDashArray and ApplyToPen derive
 * their results from it. Id 0 means no line, 1 a solid line, and ids past 23 or below 0 have no
 * pattern.
 */
#include "model/document/support/Dash.h"

#include "model/document/support/IdsMap.h"
#include "platform/gdiplus/drawing/Pen.h"

#include <gtest/gtest.h>

namespace {

TEST(Dash, GivesThePatternLengthsOfEveryId) {
  const struct {
    int id;
    std::vector<float> lengths;
  } cases[] = {
      {0, {}},
      {1, {1}},
      {2, {11, 5}},
      {5, {11, 5, 2.5f, 5, 2.5f, 5}},
      {7, {25, 5, 6, 5}},
      {9, {6, 4}},
      {13, {6, 2.5f, 6, 2.5f, 2.5f, 2.5f}},
      {17, {2.5f, 10}},
      {22, {52, 10, 10, 10, 10, 10}},
      {23, {3.8f, 1.2f}},
      {24, {}},
      {-1, {}},
  };
  for (const auto& c : cases) {
    Dash dash;
    dash.SetID(c.id);
    // The leftover value proves that the array is replaced, not appended to, and emptied for ids
    // without a pattern.
    std::vector<float> lengths = {99};
    dash.GetDashArray(lengths);
    EXPECT_EQ(lengths, c.lengths) << c.id;
  }
}

TEST(Dash, ComparesAndClearsByIdOnly) {
  Dash a, b;
  EXPECT_EQ(a.GetID(), 0);
  a.SetID(4);
  EXPECT_FALSE(a == b);
  b = a;
  EXPECT_TRUE(a == b);
  a.Clear();
  EXPECT_EQ(a.GetID(), 0);
}

TEST(Dash, SetsThePensDashSettings) {
  using namespace Gdiplus;
  const struct {
    int id;
    DashStyle style;
    std::vector<float> lengths;
  } cases[] = {
      {1, DashStyleSolid, {}},
      {2, DashStyleCustom, {11, 5}},
      {5, DashStyleCustom, {11, 5, 2.5f, 5, 2.5f, 5}},
      {23, DashStyleCustom, {3.8f, 1.2f}},
      {24, DashStyleDot, {1, 1}},  // outside the table: the pen stays
      {-1, DashStyleDot, {1, 1}},
  };
  for (const auto& c : cases) {
    Pen pen(Color(0xFF102030), 3);
    // Starting from a dotted pen tells the cases apart: id 1 must reset it to solid with no
    // lengths, while an id outside the table must leave the dots and their {1, 1}.
    pen.SetDashStyle(DashStyleDot);
    Dash dash;
    dash.SetID(c.id);
    dash.ApplyToPen(pen);
    EXPECT_EQ(pen.GetDashStyle(), c.style) << c.id;
    EXPECT_EQ(pen.DashLengths(), c.lengths) << c.id;
    Color color;
    pen.GetColor(&color);
    EXPECT_EQ(color.GetValue(), 0xFF102030u) << c.id;
  }

  // No line: transparent, with its width and dash style kept.
  Pen pen(Color(0xFF102030), 3);
  pen.SetDashStyle(DashStyleDash);
  Dash none;
  none.ApplyToPen(pen);
  Color color;
  pen.GetColor(&color);
  // Alpha 0 is what hides the line; the colour below it becomes white.
  EXPECT_EQ(color.GetValue(), 0x00FFFFFFu);
  EXPECT_EQ(pen.GetWidth(), 3);
  EXPECT_EQ(pen.GetDashStyle(), DashStyleDash);
}

TEST(IdsMap, ClearingForgetsThePairsOfTheLastBuild) {
  // IdsMap is a global, so a pair put in here would stay for later users until ClearIdsMap runs.
  IdsMap[101] = 205;
  ClearIdsMap();
  EXPECT_TRUE(IdsMap.empty());
  EXPECT_EQ(IdsMap.count(101), 0u);
}

}  // namespace
