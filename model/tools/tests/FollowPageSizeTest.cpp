// What a change of the page's size ends with: cells that read the page's
// size follow it.
#include "model/tools/FollowPageSize.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/document/settings/DocConfig.h"

#include "model/testing/EditedPage.h"

namespace {

using edited_page::EditedPage;

class FollowPageSizeTest : public EditedPage {
 protected:
  // A box a tenth as wide as the page.
  DGRect& Follower() {
    DGRect& box = Box(10, 10);
    FValue& width = box.GetDGWidth();
    width.SetFormula("Page.Width*0.1");
    width.ClearPrecedents();
    width.BuildDependents();
    std::vector<FValue*> cells{&width};
    DGOpeAssist::UpdateFormulaValueHS(&box, cells, false, true);
    return box;
  }
};

// In a document whose page breaks never move, as the turn's own size
// stands.
TEST_F(FollowPageSizeTest, CellsReadingThePageSizeFollowATurnedPage) {
  document.GetDocConfig().AutoPageSize = false;
  DGRect& box = Follower();
  ASSERT_FLOAT_EQ(box.GetWidth(), page->GetWidth() / 10);
  page->SetPortrait(!page->IsPortrait());
  EXPECT_TRUE(FollowPageSize(*page));
  EXPECT_FLOAT_EQ(box.GetWidth(), page->GetWidth() / 10);
}

}  // namespace
