// The topic commands' edits on a page of the view: each new topic, the
// sub-topics from lines, an item put into a topic and the place of its
// pictures is one undo step that undo, redo and undo again take back and
// forth exactly; what is refused files nothing.
#include "model/layout/MindMapTopicEdit.h"

#include <optional>

#include <gtest/gtest.h>

#include "model/core/ShapeKinds.h"
#include "model/layout/DGLayout.h"
#include "model/layout/mmManager.h"
#include "model/layout/tests/TopicLibraryView.h"
#include "model/tools/ItemUserCells.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/undo/tests/SavedStateRoundTrip.h"

namespace {

// The kind code expected of a topic that hangs directly under the central one.
constexpr int kMainTopic = 16;

class MindMapTopicEditTest : public saved_state::SavedStateTest {
 protected:
  // The topics listed in the item's sub list, in order.
  static std::vector<DGItem*> Below(const DGItem& item) {
    // The sub list also names the connectors, as pairs of connector and topic; only the topics are
    // wanted here, so their count and order can be compared directly.
    std::vector<DGItem*> topics;
    item.GetmmSubShapes(topics, false, false, false);
    return topics;
  }
  DGItem* Central() { return mmManager::mmGetCenterTopic(page); }

  // A central topic with one main topic, as the first topic command
  // leaves it; the main topic.
  DGItem& StartMap() {
    // With nothing selected on an empty page the command makes the central topic too, but returns
    // the main topic below it.
    DGItem* main = MindMapTopicEdit::InsertTopic(library, nullptr);
    // ASSERT_NE works only in functions that return void, so this helper has to use EXPECT_NE.
    EXPECT_NE(main, nullptr);
    return *main;
  }

  // Fails unless the edit filed nothing and left the saved page as it was.
  ::testing::AssertionResult NothingFiled(const std::function<void()>& edit) {
    // Both the saved page and the undo depth are taken before the edit, because an edit could
    // change the page without filing a step, or file a step that changes nothing.
    const std::string before = Snapshot();
    const int depth = Manager().GetUndoDepth();
    edit();
    if (Manager().GetUndoDepth() != depth) return ::testing::AssertionFailure() << "a step was filed";
    if (Snapshot() != before) return ::testing::AssertionFailure() << "the page changed";
    return ::testing::AssertionSuccess();
  }

  mm_test::TopicLibraryView library{document};
};

TEST_F(MindMapTopicEditTest, AFirstTopicDocksUnderANewCentralTopicAsOneStep) {
  DGItem* topic = nullptr;
  ASSERT_TRUE(RoundTrip("first topic", [&] { topic = MindMapTopicEdit::InsertTopic(library, nullptr); }));
  // The round trip ends on an undo, so the edit is redone once before its result can be looked at.
  Manager().Redo(1);
  ASSERT_NE(Central(), nullptr);
  const std::vector<DGItem*> mains = Below(*Central());
  ASSERT_EQ(mains.size(), 1U);
  EXPECT_EQ(ShapeKinds::Of(*mains[0]), kMainTopic);
}

// Which topic the new one docks under, by the command and the selection.
TEST_F(MindMapTopicEditTest, TopicsGoBesideTheSelectionAndSubTopicsBelowIt) {
  DGItem& main = StartMap();
  DGItem& other = Box(400, 400);
  struct Case {
    const char* name;
    // Both commands have the same signature, so one table can drive either of them.
    DGItem* (*edit)(DGView&, DGItem*);
    DGItem* selected;
    DGItem* parent;
  };
  const Case cases[] = {
      {"topic, nothing selected", MindMapTopicEdit::InsertTopic, nullptr, Central()},
      {"topic beside a main topic", MindMapTopicEdit::InsertTopic, &main, Central()},
      {"sub-topic below a main topic", MindMapTopicEdit::InsertSubtopic, &main, &main},
      {"sub-topic, nothing selected", MindMapTopicEdit::InsertSubtopic, nullptr, Central()},
      {"sub-topic, a plain shape selected", MindMapTopicEdit::InsertSubtopic, &other, Central()},
  };
  for (const Case& c : cases) {
    // The cases share one page, so the count is taken anew each time. The central topic starts
    // with 1 topic and has 2, 3, 4 and 5 after the cases that add to it; main goes from 0 to 1.
    const size_t count = Below(*c.parent).size();
    DGItem* topic = nullptr;
    EXPECT_TRUE(RoundTrip(c.name, [&] { topic = c.edit(library, c.selected); }));
    Manager().Redo(1);
    ASSERT_NE(topic, nullptr) << c.name;
    const std::vector<DGItem*> below = Below(*c.parent);
    EXPECT_EQ(below.size(), count + 1) << c.name;
    // A new topic goes to the end of its parent's list, not right after the selected one: in the
    // second case main is first of two, and the new topic becomes the third.
    EXPECT_EQ(below.back(), topic) << c.name;
  }
  EXPECT_EQ(ShapeKinds::Of(*Below(main).back()), ShapeKinds::kSubTopic);
}

TEST_F(MindMapTopicEditTest, ASubTopicBelowTheSelectionsReferenceMember) {
  DGItem& main = StartMap();
  DGMulSel& selection = *new DGMulSel(page, 0.0f, false);
  selection.SetParent(page->GetActiveLayer());
  // Main is added before the central topic, and the new sub-topic must hang under main although
  // the central topic is selected as well.
  selection.AddSubObj(&main);
  selection.AddSubObj(Central());
  DGItem* topic = MindMapTopicEdit::InsertSubtopic(library, &selection);
  // Released before the assertion, which would leave the test early on failure and keep the
  // selection's reference.
  selection.Release();
  ASSERT_NE(topic, nullptr);
  EXPECT_EQ(topic->GetSuperShape(), &main);
}

TEST_F(MindMapTopicEditTest, ACollapsedTargetIsShownAgainInTheSameStep) {
  DGItem& main = StartMap();
  // Gives main a branch, so that there is something to collapse.
  MindMapTopicEdit::InsertSubtopic(library, &main);
  DGLayout::Toggle(&main);
  // Without a collapsed start the checks below would pass without any expanding.
  ASSERT_TRUE(main.IsToggler());
  EXPECT_TRUE(RoundTrip("expanding sub-topic", [&] { MindMapTopicEdit::InsertSubtopic(library, &main); }));
  Manager().Redo(1);
  EXPECT_FALSE(main.IsToggler());
  // One undo must take back both the new topic and the expanding, which shows that they share a
  // step.
  Manager().Undo(1);
  EXPECT_TRUE(main.IsToggler()) << "the undo collapses it again";
}

TEST_F(MindMapTopicEditTest, NoSubTopicOnAnotherKindOfDiagramAndNoTopicWithoutTheLibrary) {
  page->SetSolution(eOrg, false);
  EXPECT_TRUE(NothingFiled([&] { EXPECT_EQ(MindMapTopicEdit::InsertSubtopic(library, nullptr), nullptr); }));
  // Back to a page without a set kind of diagram, so that the refusals below come from the emptied
  // library alone.
  page->SetSolution(eNone, false);
  library.shapes.clear();
  EXPECT_TRUE(NothingFiled([&] { EXPECT_EQ(MindMapTopicEdit::InsertTopic(library, nullptr), nullptr); }));
  EXPECT_TRUE(NothingFiled([&] { EXPECT_EQ(MindMapTopicEdit::InsertSubtopic(library, nullptr), nullptr); }));
}

TEST_F(MindMapTopicEditTest, SeveralSubTopicsFromLinesAreOneStep) {
  DGItem& main = StartMap();
  // The topic is looked up by its ID after the undo and redo instead of relying on the earlier
  // reference.
  const unsigned long id = main.GetID();
  EXPECT_TRUE(RoundTrip("lines", [&] { MindMapTopicEdit::AddTopics(library, main, {L"One", L"Two", L"Three"}); }));
  Manager().Redo(1);
  std::vector<std::wstring> texts;
  for (DGItem* sub : Below(*Item(id))) texts.push_back(sub->GetTextSheet().GetAt(0)->GetPlainText());
  EXPECT_EQ(texts, (std::vector<std::wstring>{L"One", L"Two", L"Three"}));
  // An empty list of lines must not leave an empty step behind.
  EXPECT_TRUE(NothingFiled([&] { MindMapTopicEdit::AddTopics(library, *Item(id), {}); }));
}

TEST_F(MindMapTopicEditTest, AnItemGoesIntoATopicAsOneStepAndATopicIsRefused) {
  DGItem& main = StartMap();
  for (const bool relayout : {false, true}) {
    // The box is created but put on no layer; the edit itself gives it its parent.
    auto* box = static_cast<DGRect*>(page->CreateObject("Rectangle", true));
    box->SetRectSize({0, 0}, {40, 30});
    // Without a value the item was refused; with one it holds the area to repaint.
    std::optional<Gdiplus::RectF> area;
    EXPECT_TRUE(
        RoundTrip("into the topic", [&] { area = MindMapTopicEdit::PutIntoTopic(*page, main, *box, relayout); }));
    Manager().Redo(1);
    ASSERT_TRUE(area.has_value());
    EXPECT_FALSE(area->IsEmptyArea());
    EXPECT_EQ(box->GetParent(), &main);
    EXPECT_EQ(ShapeKinds::Of(*box), ShapeKinds::kShapeInTopic);
  }
  DGItem* topic = DGItem::FromString(page, library.shapes["Sub Topic"], 0, "Topic");
  ASSERT_NE(topic, nullptr);
  // Relayout is asked for here too, so a refusal must also leave the rest of the map where it was.
  EXPECT_TRUE(NothingFiled([&] { EXPECT_FALSE(MindMapTopicEdit::PutIntoTopic(*page, main, *topic, true)); }));
}

TEST_F(MindMapTopicEditTest, APicturesPlaceIsOneStepOnItsTopic) {
  DGItem& main = StartMap();
  // Without an mmPP cell a topic has no picture place: reading gives no value, and setting one
  // changes nothing.
  EXPECT_EQ(MindMapTopicEdit::PicturePlace(main), std::nullopt);
  EXPECT_TRUE(NothingFiled([&] { EXPECT_TRUE(MindMapTopicEdit::SetPicturePlace(*page, main, 1).IsEmptyArea()); }));
  // Place 0 is a real value, distinct from having none, and makes both steps below true changes: 0
  // to 1, then 1 to 3.
  UserCellMadeIfMissing(main, "mmPP").SetResultInt(0);
  EXPECT_EQ(MindMapTopicEdit::PicturePlace(main), 0);
  const unsigned long id = main.GetID();
  for (const int place : {1, 3}) {
    EXPECT_TRUE(RoundTrip("place", [&] { MindMapTopicEdit::SetPicturePlace(*page, *Item(id), place); }));
    Manager().Redo(1);
    EXPECT_EQ(MindMapTopicEdit::PicturePlace(*Item(id)), place);
  }
  // The loop ended on a redo, so place 3 is in force and setting it again must file nothing.
  EXPECT_TRUE(NothingFiled([&] { MindMapTopicEdit::SetPicturePlace(*page, *Item(id), 3); })) << "the place it has";
}

}  // namespace
