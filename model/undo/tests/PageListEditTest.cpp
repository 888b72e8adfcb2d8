// The page list's commands: a page added, renamed or removed is one step
// that undo takes back to the saved document; a new page takes over the
// active page's own settings only beside another page.
#include "model/undo/PageListEdit.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/undo/tests/SavedStateRoundTrip.h"

namespace {

// Has to differ from the back colour a new page gets by itself, or the single page case could not
// tell that nothing was taken over.
constexpr unsigned kOwnColour = 0xFF112233u;

class PageListEditTest : public saved_state::SavedStateTest {};

TEST_F(PageListEditTest, ANewPageFollowsTheActivePageOnlyBesideAnotherPage) {
  const struct {
    const char* name;
    int pagesBefore;
    bool takesOver;
  } cases[] = {{"single page", 1, false}, {"two pages", 2, true}};
  for (const auto& c : cases) {
    while (document.GetPagesCount() < c.pagesBefore) document.AppendPage(L"Other");
    document.SetActivePageIndex(0);
    page->SetPageBackColor(kOwnColour);
    DGPage* added = nullptr;
    EXPECT_TRUE(RoundTrip(c.name, [&] { added = PageListEdit::AddPage(document, L"Page-9"); }));
    // RoundTrip leaves the edit undone, so the redo puts the added page back into the list before
    // it is looked at.
    Manager().Redo(1);
    ASSERT_NE(added, nullptr);
    // The new page stands right behind the active first page, in front of "Other" when there is
    // one.
    EXPECT_EQ(document.GetPageByIndex(1), added) << c.name;
    EXPECT_EQ(added->GetName(), L"Page-9");
    EXPECT_EQ(added->GetPageBackColor() == kOwnColour, c.takesOver) << c.name;
    Manager().Undo(1);
  }
}

TEST_F(PageListEditTest, ARenameAndARemovalAreOneStepEach) {
  document.AppendPage(L"Page-2");
  EXPECT_TRUE(RoundTrip("rename", [&] { PageListEdit::RenamePage(document, *page, L"Plan"); }));
  // Redone so that the removal starts from the renamed document and is checked as a step of its
  // own.
  Manager().Redo(1);
  EXPECT_EQ(page->GetName(), L"Plan");
  EXPECT_TRUE(RoundTrip("remove", [&] { PageListEdit::RemovePage(document, 1); }));
  Manager().Redo(1);
  EXPECT_EQ(document.GetPagesCount(), 1);
}

TEST_F(PageListEditTest, AReorderIsOneStepAndAnOrderThatLosesAPageNone) {
  document.AppendPage(L"Page-2");
  document.AppendPage(L"Page-3");
  const struct {
    const char* name;
    std::vector<int> order;
    std::vector<std::wstring> names;
    bool filed;
  } cases[] = {
      {"reversed", {2, 1, 0}, {}, true},
      {"renamed by position", {1, 0, 2}, {L"A", L"B", L"C"}, true},
      {"a page twice", {0, 0, 1}, {}, false},
      {"names of another count", {1, 0, 2}, {L"A"}, false},
  };
  for (const auto& c : cases) {
    // RoundTrip needs a step to undo. A refused order files none, so those cases compare the stack
    // depth and the saved text directly. {0, 0, 1} would lose the third page, and {L"A"} names one
    // page of three.
    if (c.filed) {
      EXPECT_TRUE(RoundTrip(c.name, [&] { PageListEdit::ReorderPages(document, c.order, 0, c.names); }));
      continue;
    }
    const std::string before = Snapshot();
    const int depth = Manager().GetUndoDepth();
    PageListEdit::ReorderPages(document, c.order, 0, c.names);
    EXPECT_EQ(Manager().GetUndoDepth(), depth) << c.name;
    EXPECT_EQ(Snapshot(), before) << c.name;
  }
}

}  // namespace
