/*
 * Checks the page's table of connection records: adding, removing, looking up and clearing them.
 * The fixture puts the same three records into a fresh page before each test, and a two-digit
 * number per record shows which are left and in what order. The last test builds its own page,
 * because clearing depends on the page's ID map as well as on the table.
 */
#include <gtest/gtest.h>

#include "model/document/page/tests/PageTestSupport.h"

using page_test::Box;

namespace {

DGConnect Record(unsigned from, unsigned to, int fromPart, std::string fromName = "") {
  return {from, to, std::move(fromName), "", fromPart, 0};
}

struct ConnectTable : ::testing::Test {
  void SetUp() override {
    page.AddConnects({Record(5, 7, 9), Record(5, 8, 12), Record(6, 5, 9)});
    // Record leaves the to part at zero, so it is set in the table itself for the lookups by to
    // part.
    page.GetConnects()[2].ToPart = 9;
  }
  // Packs a record into two digits, from item then to item: 5 to 7 gives 57. This is unambiguous
  // only for IDs below ten.
  std::vector<unsigned> Froms() {
    std::vector<unsigned> out;
    for (const DGConnect& record : page.GetConnects()) out.push_back(record.FromShape * 10 + record.ToShape % 10);
    return out;
  }
  DGPage page{nullptr};
};

TEST_F(ConnectTable, EqualRecordsAreAddedOnce) {
  page.AddConnect(Record(5, 7, 9));
  EXPECT_EQ(page.GetConnects().size(), 3u);
  page.AddConnect(Record(5, 7, 9, "Begin"));
  EXPECT_EQ(page.GetConnects().size(), 4u);
}

TEST_F(ConnectTable, RemovalsByPartKeepTheOrderOfTheRest) {
  EXPECT_TRUE(page.RemoveConnect(5, 12));
  EXPECT_EQ(Froms(), (std::vector<unsigned>{57, 65}));
  EXPECT_FALSE(page.RemoveConnect(5, 12));
  EXPECT_TRUE(page.RemoveConnectTo(5, DGPage::kAnyPart));
  EXPECT_EQ(Froms(), (std::vector<unsigned>{57}));
}

TEST_F(ConnectTable, AnyPartRemovesEveryRecordOfTheItem) {
  EXPECT_TRUE(page.RemoveConnect(5, DGPage::kAnyPart));
  EXPECT_EQ(Froms(), (std::vector<unsigned>{65}));
  EXPECT_FALSE(page.RemoveConnectTo(5, 12));
  EXPECT_TRUE(page.RemoveConnect(Record(6, 5, 9)) == false) << "the to part differs";
  DGConnect exact = Record(6, 5, 9);
  exact.ToPart = 9;
  EXPECT_TRUE(page.RemoveConnect(exact));
  EXPECT_TRUE(page.GetConnects().empty());
}

TEST_F(ConnectTable, QueriesTreatTheAnyPartAsAWildcardOnlyInLists) {
  // The single lookups take kAnyPart as an ordinary part number, which no record here has; the
  // lookup that fills a list matches both records from item 5.
  EXPECT_FALSE(page.IsConnected(5, DGPage::kAnyPart));
  EXPECT_TRUE(page.IsConnected(5, 12));
  EXPECT_EQ(page.GetConnectFrom(5, DGPage::kAnyPart), nullptr);
  EXPECT_EQ(page.GetConnectFrom(5, 12), &page.GetConnects()[1]);
  std::vector<DGConnect*> from;
  page.GetConnectFrom(5, DGPage::kAnyPart, from);
  EXPECT_EQ(from, (std::vector<DGConnect*>{&page.GetConnects()[0], &page.GetConnects()[1]}));
  std::vector<DGConnect*> to;
  page.GetConnectTo(5, 9, to);
  EXPECT_EQ(to, std::vector<DGConnect*>{&page.GetConnects()[2]});
}

TEST(PageConnectTest, RecordsOfMissingItemsAreCleared) {
  DGPage page(nullptr);
  page.AddConnects({Record(5, 7, 9), Record(6, 8, 9), Record(8, 7, 12), Record(9, 6, 12)});
  page.ClearInvalidConnect();
  EXPECT_TRUE(page.GetConnects().empty()) << "an empty ID map holds no item";

  Box items[4] = {Box({}), Box({}), Box({}), Box({})};
  for (unsigned id : {5u, 6u, 8u, 9u}) page.BindObjectToID(&items[id % 4], id);
  // Item 7 is not bound, so a record goes whether 7 is its from end or its to end. 6 to 8 and 9 to
  // 6 stay, in that order.
  page.AddConnects({Record(5, 7, 9), Record(6, 8, 9), Record(7, 5, 12), Record(9, 6, 12)});
  page.ClearInvalidConnect();
  ASSERT_EQ(page.GetConnects().size(), 2u);
  EXPECT_EQ(page.GetConnects()[0].FromShape, 6u);
  EXPECT_EQ(page.GetConnects()[1].FromShape, 9u);
  // The items are declared after the page and so die first; unbinding them keeps the page from
  // holding pointers to them while it is destroyed.
  for (unsigned id : {5u, 6u, 8u, 9u}) page.BindObjectToID(nullptr, id);
}

}  // namespace
