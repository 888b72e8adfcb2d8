// The delete and cut commands' deletion: one undo step between the saved
// pages that spares what is locked against deletion and says so, and takes
// a group the deletion leaves empty.
#include "model/tools/DeleteEdit.h"

#include <gtest/gtest.h>

#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/geometry/DGGroup.h"
#include "model/tools/tests/SelectionPage.h"

namespace {

using DeleteEdit::Kept;
using selection_page::SelectionPage;

class DeleteEditTest : public SelectionPage {
 protected:
  DeleteEditTest() : firstID(Box(0, 0).GetID()), lockedID(Box(100, 0).GetID()), lastID(Box(200, 0).GetID()) {
    Item(lockedID)->SetLockFlag(DGProtectionSheetU::kLockDelete);
  }

  bool Gone(unsigned long id) const { return Item(id) == nullptr; }

  const unsigned long firstID;
  const unsigned long lockedID;
  const unsigned long lastID;
};

TEST_F(DeleteEditTest, OneItemOrTheUnlockedMembersGoAsOneStep) {
  const struct {
    const char* name;
    bool cut;
    bool selected;
    Kept kept;
  } cases[] = {
      {"delete one", false, false, Kept::kNothing},
      {"cut one", true, false, Kept::kNothing},
      {"delete members", false, true, Kept::kSomeMembers},
      {"cut members", true, true, Kept::kSomeMembers},
  };
  for (const auto& c : cases) {
    DGItem& target = c.selected ? static_cast<DGItem&>(Select({Item(firstID), Item(lockedID)})) : *Item(firstID);
    Kept kept = Kept::kTheItem;
    EXPECT_TRUE(RoundTrip(c.name, [&] { kept = c.cut ? DeleteEdit::Cut(target) : DeleteEdit::Delete(target); }));
    EXPECT_EQ(kept, c.kept) << c.name;
    Deselect();
    Manager().Redo(1);
    EXPECT_TRUE(Gone(firstID)) << c.name;
    EXPECT_FALSE(Gone(lockedID)) << c.name;
    Manager().Undo(1);
  }
}

TEST_F(DeleteEditTest, AnItemLockedAgainstDeletionStaysAndFilesNothing) {
  for (auto edit : {DeleteEdit::Cut, DeleteEdit::Delete}) {
    EXPECT_EQ(edit(*Item(lockedID)), Kept::kTheItem);
    EXPECT_FALSE(Manager().CanUndo());
  }
}

// The delete command takes the group the last member leaves empty; the
// cut takes the member alone.
TEST_F(DeleteEditTest, AGroupLeftEmptyGoesWithItsLastMember) {
  DGItem* inner = page->Group({Item(lastID)});
  ASSERT_NE(inner, nullptr);
  const unsigned long groupID = inner->GetID();
  EXPECT_TRUE(RoundTrip("delete", [&] { DeleteEdit::Delete(*Item(lastID)); }));
  Manager().Redo(1);
  EXPECT_TRUE(Gone(groupID));
}

}  // namespace
