// The layout commands' edits of a small map: the direction and connector
// style of a branch, the page's numbering and spacing, each one undo step
// that undo, redo and undo again take back and forth exactly, and none
// when nothing changes; and the document's connector lock.
#include "model/layout/MindMapLayoutEdit.h"

#include <functional>

#include <gtest/gtest.h>

#include "model/document/settings/DocConfig.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/formula/sheet/DGVariantSheet.h"
#include "model/layout/MindMapTopicEdit.h"
#include "model/layout/mmManager.h"
#include "model/layout/tests/TopicLibraryView.h"
#include "model/undo/tests/SavedStateRoundTrip.h"

namespace {

class MindMapLayoutEditTest : public saved_state::SavedStateTest {
 protected:
  // A central topic with two main topics, the first with a sub-topic.
  MindMapLayoutEditTest() {
    DGItem* main = MindMapTopicEdit::InsertTopic(library, nullptr);
    MindMapTopicEdit::InsertTopic(library, main);
    MindMapTopicEdit::InsertSubtopic(library, main);
  }

  DGItem& Central() { return *mmManager::mmGetCenterTopic(page); }

  // The edit filed one step that round-trips; it returned a changed area.
  ::testing::AssertionResult ChangedAsOneStep(const char* name, const std::function<Gdiplus::RectF()>& edit) {
    Gdiplus::RectF area;
    ::testing::AssertionResult result = RoundTrip(name, [&] { area = edit(); });
    Manager().Redo(1);
    if (result && area.IsEmptyArea()) return ::testing::AssertionFailure() << name << ": no area to repaint";
    return result;
  }

  // The edit returned no area, filed nothing and left the page as it was.
  ::testing::AssertionResult Unchanged(const char* name, const std::function<Gdiplus::RectF()>& edit) {
    const std::string before = Snapshot();
    const int depth = Manager().GetUndoDepth();
    if (!edit().IsEmptyArea()) return ::testing::AssertionFailure() << name << ": an area to repaint";
    if (Manager().GetUndoDepth() != depth) return ::testing::AssertionFailure() << name << ": a step was filed";
    if (Snapshot() != before) return ::testing::AssertionFailure() << name << ": the page changed";
    return ::testing::AssertionSuccess();
  }

  // The connectors joining the topics.
  std::vector<DGItem*> Connectors() const {
    std::vector<DGItem*> connectors;
    for (DGItem* item : Items())
      if (item->IsConnector()) connectors.push_back(item);
    return connectors;
  }

  mm_test::TopicLibraryView library{document};
};

TEST_F(MindMapLayoutEditTest, TheDirectionOfABranchIsOneStepAndTheSameOneNone) {
  EXPECT_TRUE(
      ChangedAsOneStep("direction", [&] { return MindMapLayoutEdit::SetDirection(*page, Central(), mmLytTreeLeft); }));
  EXPECT_EQ(Central().GetMiscSheet().Layout, mmLytTreeLeft);
  EXPECT_TRUE(
      Unchanged("same direction", [&] { return MindMapLayoutEdit::SetDirection(*page, Central(), mmLytTreeLeft); }));
}

TEST_F(MindMapLayoutEditTest, TheConnectorStyleOfABranchIsOneStepAndTheSameOneNone) {
  const auto style = static_cast<eFlexoStyle>(6);
  EXPECT_TRUE(ChangedAsOneStep("style", [&] { return MindMapLayoutEdit::SetConnectorStyle(*page, Central(), style); }));
  EXPECT_EQ(Central().GetMiscSheet().FlexoStyle, 6);
  EXPECT_TRUE(Unchanged("same style", [&] { return MindMapLayoutEdit::SetConnectorStyle(*page, Central(), style); }));
}

// Every topic below a central one takes a number; the step is filed also
// when no topic moves.
TEST_F(MindMapLayoutEditTest, NumberingSwitchesEveryTopicOnAndOffAndTheLevelComesBackWithUndo) {
  for (const bool numbered : {true, false}) {
    EXPECT_TRUE(RoundTrip(numbered ? "numbers on" : "numbers off", [&] { MindMapLayoutEdit::ToggleNumbering(*page); }));
    Manager().Redo(1);
    EXPECT_EQ(page->GetNumbLevel(), numbered ? -1 : 0);
    for (DGItem* item : Items()) {
      if (const DGVariant* bullet = item->GetUserSheet().GetByName("mmBullet", true)) {
        EXPECT_EQ(bullet->Value.ResultBool(), numbered && item != &Central()) << item->GetID();
      }
    }
  }
  Manager().Undo(1);
  EXPECT_EQ(page->GetNumbLevel(), -1);
}

TEST_F(MindMapLayoutEditTest, SpacingStepsStopAtTheirBoundsAndResetComesBack) {
  page->SetmmMajor(8);
  EXPECT_TRUE(ChangedAsOneStep("narrower", [&] { return MindMapLayoutEdit::ChangeSpacing(*page, true, true); }));
  EXPECT_EQ(page->GetmmMajor(), 0);
  EXPECT_TRUE(Unchanged("narrower still", [&] { return MindMapLayoutEdit::ChangeSpacing(*page, true, true); }));
  EXPECT_TRUE(ChangedAsOneStep("reset", [&] { return MindMapLayoutEdit::ResetSpacing(*page); }));
  EXPECT_GT(page->GetmmMajor(), 0);
  Manager().Undo(1);
  EXPECT_EQ(page->GetmmMajor(), 0) << "the page's spacing comes back with the step";
}

TEST_F(MindMapLayoutEditTest, TheConnectorLockFollowsTheDocumentsSettingWithoutAStep) {
  ASSERT_EQ(page->GetLayerByIndex(1), page->GetActiveLayer()) << "the topic layer";
  const std::vector<DGItem*> connectors = Connectors();
  ASSERT_EQ(connectors.size(), 3U);
  const bool locked = document.GetDocConfig().mmLockCon;
  const int depth = Manager().GetUndoDepth();
  for (const bool expected : {!locked, locked}) {
    document.SetModified(false);
    MindMapLayoutEdit::ToggleConnectorLock(document);
    EXPECT_EQ(document.GetDocConfig().mmLockCon, expected);
    EXPECT_TRUE(document.IsModified());
    for (const DGItem* connector : connectors)
      EXPECT_EQ(connector->IsLockFlag(DGProtectionSheetU::kLockSelect), expected);
  }
  EXPECT_EQ(Manager().GetUndoDepth(), depth);
}

}  // namespace
