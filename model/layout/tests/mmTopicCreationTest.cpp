// Topics put on a page from the mind-map shape library: the central topic,
// topics docked under a parent and topics made from lines of text, joined,
// laid out and undone as one step.
#include <memory>

#include <gtest/gtest.h>

#include "model/core/DGConnectTo.h"
#include "model/core/ShapeKinds.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/geometry/DGFlexibleLine.h"
#include "model/layout/mmManager.h"
#include "model/layout/tests/TopicLibraryView.h"
#include "model/library/LibraryFile.h"
#include "model/library/LibraryPaths.h"
#include "model/library/SymbolLibrary.h"
#include "model/text/DGText.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/tests/SavedStateRoundTrip.h"

namespace {

using Gdiplus::PointF;

using LibraryView = mm_test::TopicLibraryView;

// Builds maps through mmManager on the page of the saved-state fixture, with the topic shapes
// coming from a library view. The helpers then read the finished map back from the items' sub
// lists, pins and glue.
class mmTopicCreationTest : public saved_state::SavedStateTest {
 protected:
  // The topics listed in the item's sub list, in order.
  std::vector<DGItem*> Topics(const DGItem& item) {
    // The sub list itself holds connectors as well as topics, so its entries can't be counted as
    // topics directly.
    std::vector<DGItem*> topics;
    item.GetmmSubShapes(topics, false, false, false);
    return topics;
  }

  float PinX(DGItem& item) { return item.GetDGParentPin().X.ResultFloat(); }

  // The connector before the topic in the parent's sub list, glued from the
  // parent to the topic.
  ::testing::AssertionResult JoinedByConnector(const DGItem& parent, const DGItem& topic) {
    // The list is expected to run connector, topic, connector, topic, so the connector's ID stands
    // right before the topic's. A topic at the very front has no connector, and stepping back from
    // there would leave the list, hence the check before the lookup.
    const std::vector<int>& subs = parent.GetMiscSheet().SubLevel;
    const auto at = std::find(subs.begin(), subs.end(), static_cast<int>(topic.GetID()));
    if (at == subs.end() || at == subs.begin()) return ::testing::AssertionFailure() << "no connector before it";
    DGItem* connector = Item(static_cast<unsigned long>(*(at - 1)));
    if (!connector || !connector->IsConnector()) return ::testing::AssertionFailure() << "not a connector";
    // The join is stored twice: as glue records of the page, from the connector's two ends, and as
    // the super-shape ID in both the connector and the topic. Each is checked, since one could be
    // right while the other is not.
    const DGConnect* begin = page->GetConnectFrom(connector->GetID(), DGConnectTo::kPartBegin);
    const DGConnect* end = page->GetConnectFrom(connector->GetID(), DGConnectTo::kPartEnd);
    if (!begin || begin->ToShape != parent.GetID()) return ::testing::AssertionFailure() << "begin not on parent";
    if (!end || end->ToShape != topic.GetID()) return ::testing::AssertionFailure() << "end not on the topic";
    if (connector->GetMiscSheet().SuperLevel != static_cast<int>(parent.GetID()))
      return ::testing::AssertionFailure() << "connector's super-shape";
    if (topic.GetMiscSheet().SuperLevel != static_cast<int>(parent.GetID()))
      return ::testing::AssertionFailure() << "topic's super-shape";
    return ::testing::AssertionSuccess();
  }

  LibraryView library{document};
};

TEST_F(mmTopicCreationTest, TheCentralTopicSitsInTheMiddleOfThePage) {
  mmManager::mmCreateMainIdea(&library, L"");
  const std::vector<DGItem*> items = Items();
  ASSERT_EQ(items.size(), 1U);
  DGItem& central = *items[0];
  EXPECT_EQ(ShapeKinds::Of(central), ShapeKinds::kCentralTopic);
  EXPECT_EQ(central.GetName(), L"Main Idea");
  EXPECT_TRUE(central.GetLockFlag() & DGProtectionSheetU::kLockRotate);
  const Gdiplus::RectF box = central.GetOutline();
  EXPECT_NEAR(box.X + box.Width / 2, page->GetWidth() / 2, 1e-3);
  EXPECT_NEAR(box.Y + box.Height / 2, page->GetHeight() / 2, 1e-3);
  EXPECT_FALSE(Manager().CanUndo()) << "a new document's central topic is no step";
}

TEST_F(mmTopicCreationTest, NothingIsBuiltWithoutTheLibraryShape) {
  // With no shapes left in the view, the calls that take it find nothing to build from. The two
  // calls with the page pass the shape's text directly, once empty and once malformed, and must
  // not leave a half-made item on the page either.
  library.shapes.clear();
  mmManager::mmCreateMainIdea(&library, L"Cloud");
  mmManager::mmCreateMainIdea(page, "", "Empty");
  mmManager::mmCreateMainIdea(page, "<not an item", "Broken");
  EXPECT_EQ(mmManager::mmCreateMainTopic(&library), nullptr);
  EXPECT_TRUE(Items().empty());
  // Shows that the calls did turn to the library and failed there, rather than giving up before
  // asking.
  EXPECT_GT(library.asked, 0);
  mmManager::mmCreateMainIdea(static_cast<DGView*>(nullptr), L"");
  EXPECT_FALSE(mmManager::mmDockSingleTopic(&library, nullptr));
  EXPECT_EQ(mmManager::mmDockTopicTo(&library, nullptr), nullptr);
}

TEST_F(mmTopicCreationTest, AMapOfThreeTopicsAndTwoSubTopicsIsOneStep) {
  unsigned long centralID = 0;
  std::vector<unsigned long> topicIDs;
  ASSERT_TRUE(RoundTrip("map", [&] {
    DGOpeAssist::PreUndoAction(page, L"Map");
    mmManager::mmCreateMainIdea(&library, L"");
    DGItem* central = Items().at(0);
    centralID = central->GetID();
    // Creating the central topic records no undo step of its own, so it is added to the open
    // action by hand; otherwise undoing the map would not know of it. The action has to be open
    // here, between PreUndoAction and AddUndoAction.
    DGOpeAssist::s_pUndoAction->AddAddedItem(central);
    std::vector<DGItem*> topics;
    for (int i = 0; i < 3; ++i) topics.push_back(mmManager::mmDockTopicTo(&library, central));
    for (DGItem* topic : topics) topicIDs.push_back(topic->GetID());
    mmManager::mmTopicFromString(&library, topics[0], {L"one", L"two, \"quoted\""});
    DGOpeAssist::AddUndoAction();
  }));
  // The round trip ends with the step undone, so a single redo has to bring back the whole map.
  Manager().Redo(1);
  // Undone and redone: the items are found again by their IDs.
  DGItem* central = Item(centralID);
  ASSERT_NE(central, nullptr);
  const std::vector<DGItem*> mains = Topics(*central);
  ASSERT_EQ(mains.size(), 3U);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(mains[i]->GetID(), topicIDs[i]) << "sub-list order";
    EXPECT_EQ(ShapeKinds::Of(*mains[i]), 16);
    EXPECT_TRUE(JoinedByConnector(*central, *mains[i])) << i;
  }
  // Two topics fill the right side first, the third starts the left.
  EXPECT_GT(PinX(*mains[0]), PinX(*central));
  EXPECT_GT(PinX(*mains[1]), PinX(*central));
  EXPECT_LT(PinX(*mains[2]), PinX(*central));
  const std::vector<DGItem*> subs = Topics(*mains[0]);
  ASSERT_EQ(subs.size(), 2U);
  EXPECT_EQ(subs[0]->GetTextSheet().GetAt(0)->GetPlainText(), L"one");
  EXPECT_EQ(subs[1]->GetTextSheet().GetAt(0)->GetPlainText(), L"two, \"quoted\"");
  for (DGItem* sub : subs) {
    EXPECT_EQ(ShapeKinds::Of(*sub), ShapeKinds::kSubTopic);
    EXPECT_TRUE(JoinedByConnector(*mains[0], *sub));
    EXPECT_GT(PinX(*sub), PinX(*mains[0])) << "beyond their parent, away from the centre";
  }
  EXPECT_LT(subs[0]->GetOutline().Y, subs[1]->GetOutline().Y) << "in list order, downward";
}

// Lines under a central topic start on the side its layout fills next and
// enter the sub list after the last topic of that side; the layout keeps
// them there. Hanging maps alternate, left first: 1 left, 2 right, 3 left
// after 1, 4 right.
TEST_F(mmTopicCreationTest, LinesTakeTheSideTheLayoutFillsNext) {
  // Both fields go by place in the sub list, not by the text's number. For the hanging map the
  // list reads 1, 3, 2, 4: 1 and 3 on the left, then 2 and 4 on the right, which gives false,
  // false, true, true and the order 1324.
  struct SideCase {
    int layout;
    std::vector<bool> onRight;
    std::wstring order;
  };
  for (const SideCase& c : {SideCase{mmLytBalanced, {true, true, false, false}, L"1234"},
                            SideCase{mmLytHangBoth, {false, false, true, true}, L"1324"},
                            SideCase{mmLytTreeRight, {true, true, true, true}, L"1234"}}) {
    SCOPED_TRACE(c.layout);
    // Empties the layer of the case before, so that the first item found below is this case's
    // central topic.
    for (DGItem* item : Items()) page->GetActiveLayer()->RemoveChild(item);
    mmManager::mmCreateMainIdea(&library, L"");
    DGItem* central = Items().at(0);
    // Has to be set before the lines are added, because it decides which side each new topic
    // takes.
    central->GetMiscSheet().Layout = c.layout;
    mmManager::mmTopicFromString(&library, central, {L"1", L"2", L"3", L"4"});
    const std::vector<DGItem*> topics = Topics(*central);
    ASSERT_EQ(topics.size(), c.onRight.size());
    for (size_t i = 0; i < topics.size(); ++i) {
      EXPECT_EQ(topics[i]->GetTextSheet().GetAt(0)->GetPlainText(), c.order.substr(i, 1)) << "sub-list order";
      EXPECT_EQ(topics[i]->GetOutline().X > central->GetOutline().X, c.onRight[i]) << i;
      EXPECT_TRUE(JoinedByConnector(*central, *topics[i])) << i;
    }
  }
}

TEST_F(mmTopicCreationTest, TheFirstTopicOfAPageBringsItsCentralTopic) {
  DGOpeAssist::PreUndoAction(page, L"Topic");
  // The topic is put on the page with no parent, as a lone shape. Docking it then has to create
  // the central topic, join the two and change the topic's kind.
  DGItem* topic = DGItem::FromString(page, library.shapes["Sub Topic"], 0x10000, "Dropped");
  ASSERT_NE(topic, nullptr);
  page->AddObject(topic, false);
  ASSERT_TRUE(mmManager::mmDockSingleTopic(&library, topic));
  DGOpeAssist::AddUndoAction();
  DGItem* central = topic->GetSuperShape();
  ASSERT_NE(central, nullptr);
  EXPECT_EQ(ShapeKinds::Of(*central), ShapeKinds::kCentralTopic);
  EXPECT_EQ(ShapeKinds::Of(*topic), 16) << "a sub-topic under the centre becomes a main topic";
  EXPECT_TRUE(JoinedByConnector(*central, *topic));
  EXPECT_GT(PinX(*topic), PinX(*central));
}

TEST_F(mmTopicCreationTest, NumberedPagesMarkNewTopicsNumbered) {
  // Set before the topics are made, since the mark is checked on a topic that gets no further
  // change after docking.
  page->SetNumbLevel(1);
  mmManager::mmCreateMainIdea(&library, L"");
  DGItem* topic = mmManager::mmDockTopicTo(&library, Items().at(0));
  ASSERT_NE(topic, nullptr);
  EXPECT_TRUE(topic->GetUserSheet().GetByName("mmBullet", true)->Value.ResultBool());
}

TEST_F(mmTopicCreationTest, TheShippedLibraryHoldsTheTopicShapes) {
  std::string error;
  const std::unique_ptr<SymbolLibrary> shipped =
      ReadLibraryFile(ResolveLibraryPath(L"\\library\\Mind Map\\Mind Shapes.dgt"), "", error);
  ASSERT_NE(shipped, nullptr) << error;
  // The fixture's own shapes give way to those read from the file, so everything built below comes
  // from the shipped shapes. They are keyed by name, which makes the count of three a count of
  // distinct names.
  library.shapes.clear();
  for (const SymbolRecord& symbol : shipped->symbols) library.shapes[symbol.nameU] = symbol.xml;
  ASSERT_EQ(library.shapes.size(), 3U);

  mmManager::mmCreateMainIdea(&library, L"");
  DGItem* central = Items().at(0);
  // The test sets no layout itself, so this is what a new central topic starts with.
  EXPECT_EQ(central->GetMiscSheet().Layout, mmLytBalanced);
  DGItem* main = mmManager::mmDockTopicTo(&library, central);
  ASSERT_NE(main, nullptr);
  mmManager::mmTopicFromString(&library, main, {L"Detail"});
  const std::vector<DGItem*> subs = Topics(*main);
  ASSERT_EQ(subs.size(), 1U);
  for (DGItem* topic : {central, main, subs[0]}) {
    // The other tests use the first text and the mmBullet row of a topic without checking for
    // null, so a shape lacking either would not do as a topic.
    EXPECT_NE(topic->GetTextSheet().GetAt(0), nullptr);
    EXPECT_NE(topic->GetUserSheet().GetByName("mmBullet", true), nullptr);
  }
  EXPECT_EQ(ShapeKinds::Of(*main), 16);
  EXPECT_EQ(ShapeKinds::Of(*subs[0]), ShapeKinds::kSubTopic);
  EXPECT_EQ(subs[0]->GetTextSheet().GetAt(0)->GetPlainText(), L"Detail");
}

}  // namespace
