// The steps of pages and of the document's settings: each edit done, undone,
// redone and undone again against the document as it saves before and
// after, every undo and redo marking the document modified; reorder tables
// that do not fit the page list, and the last page, which stays.
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/testing/EditedPage.h"
#include "model/undo/AddPageAction.h"
#include "model/undo/DocAction.h"
#include "model/undo/DocConfigAction.h"
#include "model/undo/PageChangeAction.h"
#include "model/undo/PageFitAction.h"
#include "model/undo/PageOritationAction.h"
#include "model/undo/PageRenameAction.h"
#include "model/undo/RemovePageAction.h"
#include "model/undo/ReorderPageAction.h"
#include "platform/testing/TestFolder.h"

namespace {

using namespace edited_page;

// Pages "One", "Two" and "Three", the first one active.
class PageActionTest : public EditedPage {
 public:
  // Files a doing step through the manager, which executes it.
  void Do(Action* step) { Manager().DoAction(step); }
  // Files a snapshot step made before the change, as the commands do.
  void Record(Action* step) {
    // The step is filed without being executed. The caller builds it first and makes the change
    // afterwards, so the step's snapshot shows the old state.
    Manager().EmptyRedoStack();
    Manager().AddUndoAction(step);
  }

 protected:
  PageActionTest() {
    document.AppendPage(L"Two");
    document.AppendPage(L"Three");
    // Set explicitly, so that every test starts on the first page whatever appending does to the
    // active one.
    document.SetActivePageIndex(0);
  }

  // The document as it saves.
  std::string Saved() {
    // Each call writes the same file again, so a caller that compares two states has to keep the
    // returned texts.
    const auto file = folder.Path() / "saved.dgx";
    EXPECT_TRUE(document.SaveTo(file.wstring(), true));
    return TestFolder::Read(file);
  }
  // IDs tell whether the same pages are still there in the same order, even if a page was replaced
  // by one with an equal name.
  std::vector<unsigned long> PageIDs() const {
    std::vector<unsigned long> ids;
    for (const DGPage* each : document.GetPages()) ids.push_back(each->GetID());
    return ids;
  }
  std::vector<std::wstring> PageNames() const {
    std::vector<std::wstring> names;
    for (const DGPage* each : document.GetPages()) names.push_back(each->GetName());
    return names;
  }
  TestFolder folder;
};

// The first line where the texts differ, with its number; empty when equal.
std::string FirstDifference(const std::string& a, const std::string& b) {
  std::istringstream left(a);
  std::istringstream right(b);
  std::string leftLine;
  std::string rightLine;
  for (int line = 1;; ++line) {
    const bool moreLeft = static_cast<bool>(std::getline(left, leftLine));
    const bool moreRight = static_cast<bool>(std::getline(right, rightLine));
    if (!moreLeft && !moreRight) return {};
    // A text that ends early counts as a difference too, even when all the lines before agree.
    if (moreLeft != moreRight || leftLine != rightLine)
      return "line " + std::to_string(line) + ": " + leftLine + " | " + rightLine;
  }
}

// One row of the table below. The edit gets the fixture so that it can file its step, through Do
// for a step that makes the change itself or through Record for a snapshot.
struct PageEdit {
  const char* name;
  // The page that undo shows active, made active before the edit.
  int active;
  // Makes the change and files its step.
  std::function<void(PageActionTest&, DGDocument&, DGPage&)> make;
};

// The active page of each row is chosen to match what undo leaves: the last of the three after an
// appended page is taken out, or the page that a removal brings back. Otherwise the undone
// document could differ from the saved one in its active page.
const PageEdit kPageEdits[] = {
    {"add a page at the end", 2,
     [](PageActionTest& t, DGDocument& d, DGPage&) { t.Do(new AddPageAction(&d, L"Four", 3)); }},
    {"add a page in front", 0,
     [](PageActionTest& t, DGDocument& d, DGPage&) { t.Do(new AddPageAction(&d, L"Zero", 0)); }},
    {"remove the middle page", 1, [](PageActionTest& t, DGDocument& d, DGPage&) { t.Do(new RemovePageAction(&d, 1)); }},
    {"remove the last page of three", 2,
     [](PageActionTest& t, DGDocument& d, DGPage&) { t.Do(new RemovePageAction(&d, 2)); }},
    {"reorder the pages", 0,
     [](PageActionTest& t, DGDocument& d, DGPage&) {
       t.Do(new ReorderPageAction(&d, {2, 0, 1}, 0));
     }},
    {"rename a page", 0,
     [](PageActionTest& t, DGDocument& d, DGPage& p) {
       // The step is given the page but not the new name, so it can only learn the name for redo
       // from the page itself when it is undone.
       t.Record(new PageRenameAction(&d, &p));
       p.SetName(L"Renamed");
     }},
    {"turn a page", 0,
     [](PageActionTest& t, DGDocument& d, DGPage& p) {
       t.Record(new PageOritationAction(&d, &p));
       // Asks for portrait when the page is wider than high and for landscape when it is higher
       // than wide, so the page really turns whichever way it starts.
       p.SetPortrait(p.GetHeight() < p.GetWidth());
     }},
    {"set a custom page size and margins", 0,
     [](PageActionTest& t, DGDocument& d, DGPage& p) {
       t.Record(new PageChangeAction(&d, &p, L"set-up"));
       // A failed ASSERT_TRUE leaves only this lambda, not the test that called it.
       ASSERT_TRUE(p.SetCustomPageSize(320, 180));
       // The margin belongs to the document's settings and not to the page, yet the one step has
       // to bring back both.
       d.GetDocConfig().PageMarginLeft = 12;
     }},
    {"choose another paper", 0,
     [](PageActionTest& t, DGDocument& d, DGPage& p) {
       t.Record(new PageChangeAction(&d, &p, L"paper"));
       // Picks 1 when the paper is 0 and 0 for any other, so the choice differs from the present
       // paper.
       p.SetPreDefinedPaper(p.GetPreDefinedPaper() == 0 ? 1 : 0);
     }},
    {"add tiles", 0,
     [](PageActionTest& t, DGDocument& d, DGPage& p) {
       t.Record(new PageChangeAction(&d, &p, L"tiles"));
       ASSERT_TRUE(p.SetPageBreaks(0, 0, 2, 3));
     }},
    {"change the line jumps", 0,
     [](PageActionTest& t, DGDocument& d, DGPage&) {
       t.Record(new DocConfigAction(&d, L"jumps", DocConfigAction::eDocConfigLineJumps));
       d.GetDocConfig().ConLineJumpStyle = 3;
     }},
    {"number the pages", 0,
     [](PageActionTest& t, DGDocument& d, DGPage&) {
       t.Record(new DocAction(&d, L"numbers", {}));
       d.SetPageNumbering(2, 1);
     }},
};

TEST_F(PageActionTest, EveryEditIsUndoneRedoneAndUndoneAgain) {
  for (const PageEdit& edit : kPageEdits) {
    SCOPED_TRACE(edit.name);
    // The edit before ended undone; its step goes.
    Manager().EmptyRedoStack();
    document.SetActivePageIndex(edit.active);
    const std::string before = Saved();
    edit.make(*this, document, *page);
    // The edit before was undone and its redo entry dropped, so the stack was empty: 1 means that
    // this edit filed exactly one step.
    ASSERT_EQ(Manager().GetUndoDepth(), 1);
    const std::string after = Saved();
    // With equal texts the comparisons below would hold even if undo did nothing.
    ASSERT_NE(before, after);
    // Ends undone, so the next edit starts from the original three pages. The second undo works on
    // what the redo left in the step.
    for (const bool undo : {true, false, true}) {
      document.SetModified(false);
      undo ? Manager().Undo(1) : Manager().Redo(1);
      EXPECT_EQ(FirstDifference(Saved(), undo ? before : after), "") << (undo ? "undo" : "redo");
      // The flag was cleared before the switch, so only the undo or redo can have set it. Saved()
      // runs in between, so saving this way must leave the flag alone.
      EXPECT_TRUE(document.IsModified());
    }
  }
}

// The fit moves the drawing as well as sizing the page: both come back.
TEST_F(PageActionTest, AFittedPageComesBackWithItsItemsWhereTheyWere) {
  Box(300, 200);
  Box(420, 260, 60, 80);
  const std::string before = Saved();
  Record(new PageFitAction(&document, page, L"fit"));
  page->PageFittoDrawings();
  const std::string after = Saved();
  ASSERT_NE(before, after);
  // Ends with a second redo, so the fit and the move of the items are checked twice in each
  // direction.
  for (const bool undo : {true, false, true, false}) {
    document.SetModified(false);
    undo ? Manager().Undo(1) : Manager().Redo(1);
    EXPECT_EQ(FirstDifference(Saved(), undo ? before : after), "") << (undo ? "undo" : "redo");
    EXPECT_TRUE(document.IsModified());
  }
}

TEST_F(PageActionTest, AnAddedPageComesBackAsTheSamePage) {
  // Index 3 equals the page count, which appends. It is the highest index the step accepts with
  // three pages.
  Manager().DoAction(new AddPageAction(&document, L"Four", 3));
  DGPage* added = document.GetPageByIndex(3);
  ASSERT_NE(added, nullptr);
  const unsigned long id = added->GetID();
  EXPECT_EQ(document.GetActivePage(), added);
  Manager().Undo(1);
  EXPECT_EQ(document.GetPagesCount(), 3);
  EXPECT_EQ(document.GetActivePageIndex(), 2) << "the new last page";
  Manager().Redo(1);
  // The same object and not a new page with the same name: the page outlives the undo, so pointers
  // to it still hold after the redo.
  EXPECT_EQ(document.GetPageByIndex(3), added);
  EXPECT_EQ(added->GetID(), id);
  EXPECT_EQ(document.GetActivePage(), added);
}

TEST_F(PageActionTest, ARemovedPageComesBackInPlaceAndActive) {
  DGPage* middle = document.GetPageByIndex(1);
  Manager().DoAction(new RemovePageAction(&document, 1));
  EXPECT_EQ(PageNames(), (std::vector<std::wstring>{L"One", L"Three"}));
  Manager().Undo(1);
  EXPECT_EQ(document.GetPageByIndex(1), middle);
  // The first page was active before the removal. Undo shows the page that came back instead of
  // returning to it.
  EXPECT_EQ(document.GetActivePage(), middle);
}

TEST_F(PageActionTest, AddingOutsideThePageListMakesNoPage) {
  // With three pages the valid positions are 0 to 3, so these are the nearest ones outside. A step
  // that fails when executed is not filed.
  for (const int index : {-1, 4}) {
    Manager().DoAction(new AddPageAction(&document, L"Four", index));
    EXPECT_EQ(Manager().GetUndoDepth(), 0) << index;
    EXPECT_EQ(document.GetPagesCount(), 3);
  }
}

TEST_F(PageActionTest, ReorderingBringsTheOldOrderBackAtUndo) {
  // Each entry names the old index of the page for that position: {2, 0, 1} puts Three first, then
  // One, then Two. The page at new position 0, Three, becomes active.
  Manager().DoAction(new ReorderPageAction(&document, {2, 0, 1}, 0));
  EXPECT_EQ(PageNames(), (std::vector<std::wstring>{L"Three", L"One", L"Two"}));
  EXPECT_EQ(document.GetActivePage()->GetName(), L"Three");
  Manager().Undo(1);
  EXPECT_EQ(PageNames(), (std::vector<std::wstring>{L"One", L"Two", L"Three"}));
  EXPECT_EQ(document.GetActivePage()->GetName(), L"One");
}

TEST_F(PageActionTest, NamesGivenWithAReorderAreUndoneWithIt) {
  const std::string saved = Saved();
  // The names go by new position. {1, 2, 0} gives Two, Three, One, so Two becomes P-1, Three P-2
  // and One P-3.
  Manager().DoAction(new ReorderPageAction(&document, {1, 2, 0}, 0, {L"P-1", L"P-2", L"P-3"}));
  EXPECT_EQ(PageNames(), (std::vector<std::wstring>{L"P-1", L"P-2", L"P-3"}));
  EXPECT_EQ(Manager().GetUndoDepth(), 1);
  Manager().Undo(1);
  EXPECT_EQ(PageNames(), (std::vector<std::wstring>{L"One", L"Two", L"Three"}));
  EXPECT_EQ(Saved(), saved);
  Manager().Redo(1);
  EXPECT_EQ(PageNames(), (std::vector<std::wstring>{L"P-1", L"P-2", L"P-3"}));
  // The order itself is valid, so only the number of names can make the step fail. The depth of 1
  // is the first reorder, redone above.
  Manager().DoAction(new ReorderPageAction(&document, {0, 1, 2}, 0, {L"only one name"}));
  EXPECT_EQ(Manager().GetUndoDepth(), 1) << "names must be one per page";
}

TEST_F(PageActionTest, AReorderTableThatIsNoPermutationFailsAndKeepsEveryPage) {
  // Repeated indexes, one too high, one negative, tables too short and too long, and an empty one.
  // {0, 0, 1} has the right length but would lose page 2.
  const std::vector<std::vector<int>> tables = {{0, 0, 1}, {2, 2, 2}, {0, 1, 3}, {-1, 0, 1}, {0, 1}, {0, 1, 2, 3}, {}};
  const std::vector<unsigned long> ids = PageIDs();
  for (const std::vector<int>& table : tables) {
    Manager().DoAction(new ReorderPageAction(&document, table, 0));
    EXPECT_EQ(Manager().GetUndoDepth(), 0);
    EXPECT_EQ(PageIDs(), ids);
  }
}

TEST_F(PageActionTest, AReorderWhosePagesWentAwayFailsAndKeepsEveryPage) {
  Manager().DoAction(new ReorderPageAction(&document, {2, 0, 1}, 0));
  ASSERT_EQ(Manager().GetUndoDepth(), 1);
  // Another page stands in for one the step knew: the count still fits.
  document.RemovePage(0);
  document.AppendPage(L"Stand-in");
  const std::vector<unsigned long> ids = PageIDs();
  Manager().Undo(1);
  EXPECT_EQ(Manager().GetUndoDepth() + Manager().GetRedoDepth(), 0) << "the step is dropped";
  EXPECT_EQ(PageIDs(), ids);
}

TEST_F(PageActionTest, SetUpUndoneKeepsTheZoomInForce) {
  const float width = page->GetWidth();
  Record(new PageChangeAction(&document, page, L"set-up"));
  ASSERT_TRUE(page->SetCustomPageSize(320, 180));
  // Zoomed after the step was made, so the zoom is no part of the edit: undo restores the width
  // and has to leave the factor at 2.
  page->Zoom(2);
  Manager().Undo(1);
  EXPECT_FLOAT_EQ(page->GetWidth(), width);
  EXPECT_FLOAT_EQ(page->GetUserZoomFactor(), 2);
}

TEST_F(PageActionTest, StepsOfAPageThatWentAwayFail) {
  DGPage* last = document.GetPageByIndex(2);
  Record(new PageRenameAction(&document, last));
  last->SetName(L"Renamed");
  // Removed directly on the document, without a step, so the rename on the stack now refers to a
  // page that is no longer in the list.
  document.RemovePage(2);
  document.SetModified(false);
  Manager().Undo(1);
  EXPECT_EQ(Manager().GetUndoDepth() + Manager().GetRedoDepth(), 0);
  EXPECT_FALSE(document.IsModified()) << "nothing changed";
}

// Built on EditedPage directly, which has a single page, where PageActionTest would add two more.
class LastPageTest : public EditedPage {};

TEST_F(LastPageTest, TheLastPageIsNeverRemoved) {
  document.SetModified(false);
  Manager().DoAction(new RemovePageAction(&document, 0));
  EXPECT_EQ(Manager().GetUndoDepth(), 0);
  EXPECT_EQ(document.GetPagesCount(), 1);
  EXPECT_EQ(document.GetPageByIndex(0), page);
  EXPECT_FALSE(document.IsModified()) << "the step records nothing";
}

}  // namespace
