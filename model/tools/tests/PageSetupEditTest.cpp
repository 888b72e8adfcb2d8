// The page set-up edits of the galleries: a predefined paper, the
// orientation, the unit and the fit to the drawing are each one undo step
// between the saved pages; a paper outside the table files nothing.
#include "model/tools/PageSetupEdit.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/document/support/DGPreDefinedPaper.h"
#include "model/document/support/DGUnits.h"
#include "model/undo/tests/SavedStateRoundTrip.h"

namespace {

class PageSetupEditTest : public saved_state::SavedStateTest {
 protected:
  PageSetupEditTest() { Box(100, 100, 300, 200); }
};

TEST_F(PageSetupEditTest, EachEditIsOneStepBetweenTheSavedPages) {
  const bool portrait = page->IsPortrait();
  const struct {
    const char* name;
    std::function<void()> edit;
    std::function<bool()> done;
  } cases[] = {
      {"letter paper", [&] { EXPECT_TRUE(PageSetupEdit::SetPaper(document, *page, 0)); },
       [&] { return page->GetPreDefinedPaper() == 0; }},
      {"turned", [&] { PageSetupEdit::SetOrientation(document, *page, !portrait); },
       [&] { return page->IsPortrait() != portrait; }},
      {"centimetres", [&] { PageSetupEdit::SetUnit(document, *page, DGUnit_CM); },
       [&] { return page->GetPageUnit() == DGUnit_CM; }},
      {"fit to the drawing", [&] { PageSetupEdit::FitToDrawing(document, *page); },
       [&] { return page->GetWidth() < 600; }},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(RoundTrip(c.name, c.edit));
    Manager().Redo(1);
    EXPECT_TRUE(c.done()) << c.name;
    Manager().Undo(1);
  }
}

TEST_F(PageSetupEditTest, TheUnitThePageHasStillFilesAStep) {
  const int unit = page->GetPageUnit();
  PageSetupEdit::SetUnit(document, *page, unit);
  EXPECT_EQ(Manager().GetUndoDepth(), 1);
  EXPECT_EQ(page->GetPageUnit(), unit);
}

TEST_F(PageSetupEditTest, APaperOutsideTheTableFilesNothing) {
  for (const int paper : {-1, kPreDefinedPaperCount}) {
    EXPECT_FALSE(PageSetupEdit::SetPaper(document, *page, paper));
    EXPECT_FALSE(Manager().CanUndo());
  }
}

}  // namespace
