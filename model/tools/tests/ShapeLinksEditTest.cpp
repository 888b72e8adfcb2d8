// A shape's hyperlinks replaced and its action rows run: each one undo
// step between the saved pages; a row that is not there files nothing.
#include "model/tools/ShapeLinksEdit.h"

#include <gtest/gtest.h>

#include <string>

#include "model/formula/sheet/DGActionSheet.h"
#include "model/formula/sheet/DGHyperLink.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/undo/tests/SavedStateRoundTrip.h"

namespace {

// Replaces a box's links and runs its action rows through ShapeLinksEdit, with RoundTrip checking
// the saved page around each edit. The edit is undone when RoundTrip returns, so a test calls Redo
// before it looks at the box.
class ShapeLinksEditTest : public saved_state::SavedStateTest {
 protected:
  void AddAction(DGItem& item, const std::string& formula) {
    DGAction* row = item.GetActionSheet().AutoAddAction();
    row->SetMaster(&item);
    row->Action.SetFormulaForce(formula);
    row->Menu = "Run";
  }
};

TEST_F(ShapeLinksEditTest, TheLinksAreReplacedAsOneStep) {
  DGRect& box = Box(100, 100);
  box.GetHyperLinkSheet().AutoAddHyperLink()->Address = L"https://example.org/old";
  DGHyperLink link;
  link.Description = L"Next";
  link.SubAddress = L"Page-2";
  link.Type = DGHyperLink::kInDocument;
  // The same link is passed twice on purpose: duplicates are kept, and the old link is gone, so
  // the count is 2 and not 1 or 3.
  EXPECT_TRUE(RoundTrip("links", [&] { ShapeLinksEdit::SetHyperlinks(box, {link, link}); }));
  Manager().Redo(1);
  ASSERT_EQ(box.GetHyperLinkSheet().GetCount(), 2);
  EXPECT_EQ(box.GetHyperLinkSheet().GetAt(0)->SubAddress, L"Page-2");
}

TEST_F(ShapeLinksEditTest, AnActionRowRunsAsOneStep) {
  DGRect& box = Box(100, 100);
  AddAction(box, "SETF(\"Width\",33)");
  EXPECT_TRUE(RoundTrip("action", [&] { ShapeLinksEdit::RunAction(box, 0, page); }));
  Manager().Redo(1);
  EXPECT_FLOAT_EQ(box.GetWidth(), 33);
  // The outline has to follow the Width cell that the formula set.
  EXPECT_FLOAT_EQ(box.GetOutline().Width, 33);
}

TEST_F(ShapeLinksEditTest, ARowThatIsNotThereFilesNothing) {
  DGRect& box = Box(100, 100);
  AddAction(box, "SETF(\"Width\",33)");
  // Rows count from 0, so 1 is just past the only row.
  ShapeLinksEdit::RunAction(box, 1, page);
  EXPECT_EQ(Manager().GetUndoDepth(), 0);
  // 40 is the width the box was made with.
  EXPECT_FLOAT_EQ(box.GetWidth(), 40);
}

}  // namespace
