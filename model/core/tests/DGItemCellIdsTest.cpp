/*
 * Checks the numbering of an item's cells in both directions: GetValueByID leads from a number to
 * a cell and GetValueID leads back. The fixture adds one row to each of seven sections, because
 * many numbers name a cell inside a row and lead nowhere without it. The tests cover round trips,
 * numbers without a cell and cells without a number.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/testing/TestItem.h"
#include "model/text/DGText.h"

namespace {

class CellIdsTest : public ::testing::Test {
 protected:
  CellIdsTest() {
    item.GetActionSheet().AutoAddAction();
    item.GetCPointsSheet().AppendCPoint(std::make_unique<DGCPoint>());
    item.GetControlSheet().AutoAddControl();
    item.GetVariableSheet().AppendVariable(std::make_unique<DGVariable>());
    item.GetPropertySheet().AutoAddProperty();
    item.GetUserSheet().AutoAddVariant();
    item.GetTextSheet().AppendText(std::make_unique<DGText>(&item));
  }
  TestItem item;
};

TEST_F(CellIdsTest, EveryNumberedCellRoundTrips) {
  std::vector<int> ids;
  for (int id = 1; id <= 24; ++id) ids.push_back(id);
  for (int k = 0; k <= 5; ++k) ids.push_back(1000 + k);
  ids.insert(ids.end(), {5000, 5001, 15000, 15003, 20000, 20001, 20002, 25000});
  for (int k = 0; k <= 8; ++k) ids.push_back(10000 + k);
  for (int k = 0; k <= 8; ++k) ids.push_back(35000 + k);
  for (int id : ids) {
    FValue* cell = item.GetValueByID(id);
    ASSERT_NE(cell, nullptr) << id;
    EXPECT_EQ(item.GetValueID(cell), id);
  }
  // Round trips would still pass if two cells had swapped numbers in both directions, so a few
  // numbers are pinned to their cells.
  EXPECT_EQ(item.GetValueByID(1), &item.GetDGWidth());
  EXPECT_EQ(item.GetValueByID(14), &item.GetDGTrans());
  EXPECT_EQ(item.GetValueByID(24), &item.GetEventSheet().EventClick);
  EXPECT_EQ(item.GetValueByID(35002), &item.GetTextSheet().GetAt(0)->GetDGParentPin().X);
}

TEST_F(CellIdsTest, NumbersWithoutACellGiveNull) {
  // Some of these lie just past a run in use: 25 follows 24, 10009 follows 10008 and 35009 follows
  // 35008.
  for (int id : {0, -5, 25, 999, 1007, 1010, 5002, 10009, 15004, 15005, 20003, 25001, 25010, 30000, 34999, 35009, 35010,
                 40000, 2000000000})
    EXPECT_EQ(item.GetValueByID(id), nullptr) << id;
}

TEST_F(CellIdsTest, CellsThatAreNotTheItemsGiveMinusOne) {
  TestItem other;
  EXPECT_EQ(item.GetValueID(&other.GetDGWidth()), -1);
  // Belonging to the item is not enough: this variable cell and the begin tag are its own but have
  // no number.
  EXPECT_EQ(item.GetValueID(&item.GetVariableSheet().GetAt(0)->C), -1);
  EXPECT_EQ(item.GetValueID(&item.GetDGBeginTag()), -1);
  EXPECT_EQ(item.GetValueID(nullptr), -1);
}

}  // namespace
